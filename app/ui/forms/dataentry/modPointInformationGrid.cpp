#include "app/ui/forms/dataentry/modPointInformationGrid.h"

#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/query/modDuplicates.h"
#include "app/modelling/SampleLocationIndex.h"
#include "app/workspace/import/modImportStaging.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TableDef.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/EditableGrid.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace modPointInformationGrid {

namespace {

using R = SelectedDataLayout;

// DuplicateID, ChemicalId, ContaminantIsIncluded and TableIndexer follow the import columns.
constexpr int kProgramFields = 4;

// Asks the memory for what is read soon, where the compiler can.
inline void FetchAhead(const void* at)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(at);
#else
    (void)at;
#endif
}

// The shown texts of rows read in the table's order and written to the grid in the points'
// order: each row's texts kept together, as UTF-8 each behind its length (one byte below 255),
// in chunks that never move, so that a row is read back from one place and the store grows
// without copying what it holds.
class StoredRows {
public:
    long Rows() const { return long(rowAt_.size()); }
    void Add(const std::vector<QByteArrayView>& cells)
    {
        std::size_t needed = 0;
        for (const QByteArrayView cell : cells)
            needed += LengthBytes(std::size_t(cell.size())) + std::size_t(cell.size());
        char* at = Room(needed);
        rowAt_.push_back(at);
        for (const QByteArrayView cell : cells) {
            const auto length = std::uint32_t(cell.size());
            if (length < 255) {
                *at++ = char(length);
            } else {
                *at++ = char(255);
                std::memcpy(at, &length, sizeof length);
                at += sizeof length;
            }
            if (length > 0)
                std::memcpy(at, cell.data(), length);
            at += length;
        }
    }
    // Where the row's texts lie, to be fetched ahead of reading them.
    const char* Where(long row) const { return rowAt_[std::size_t(row)]; }
    // The row's count texts, viewed where they lie.
    void Read(long row, int count, std::vector<QByteArrayView>& cells) const
    {
        cells.clear();
        const char* at = rowAt_[std::size_t(row)];
        for (int k = 0; k < count; ++k) {
            std::uint32_t length = std::uint8_t(*at++);
            if (length == 255) {
                std::memcpy(&length, at, sizeof length);
                at += sizeof length;
            }
            cells.emplace_back(at, qsizetype(length));
            at += length;
        }
    }

private:
    static constexpr std::size_t kChunk = std::size_t(1) << 20;
    static std::size_t LengthBytes(std::size_t length) { return length < 255 ? 1 : 1 + sizeof(std::uint32_t); }
    char* Room(std::size_t needed)
    {
        if (needed > kChunk) {
            // A row larger than a chunk has room of its own.
            large_.push_back(std::make_unique_for_overwrite<char[]>(needed));
            return large_.back().get();
        }
        if (chunks_.empty() || used_ + needed > kChunk) {
            chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunk));
            used_ = 0;
        }
        char* at = chunks_.back().get() + used_;
        used_ += needed;
        return at;
    }
    std::vector<std::unique_ptr<char[]>> chunks_, large_;
    std::size_t used_ = 0;  // of the last chunk
    std::vector<const char*> rowAt_;
};

// A field's text as a recordset's value gives it (Value::toString), in UTF-8: a stored text as
// it lies, anything else converted, the few distinct dates of a table each once, a stored
// double by its bits once among many (a place's coordinates recur for each contaminant). A
// column's text stays put until the reader moves on or the column is asked again. Serves one
// reader after another.
class FieldTexts {
public:
    explicit FieldTexts(int columns)
        : dates_(std::size_t(std::max(columns, 0))), converted_(std::size_t(std::max(columns, 0)))
    {
    }

    // Before the reader's first row.
    void ReadFrom(const dao::RowReader& rows) { rows_ = &rows; }
    // The texts of the row's first count fields. The stored doubles' are looked up last, their
    // places asked of the memory first.
    void Row(int count, std::vector<QByteArrayView>& cells)
    {
        // The doubles' texts of the row before may move.
        doubles_.MakeRoom();
        cells.assign(std::size_t(std::max(count, 0)), QByteArrayView());
        doubleColumns_.clear();
        for (int f = 0; f < count; ++f)
            if (rows_->StorageOf(f) == dao::RowReader::Storage::Double && rows_->DeclaredType(f) == dao::FieldType::Double) {
                doubles_.FetchAhead(rows_->Double(f));
                doubleColumns_.push_back(f);
            }
        for (int f = 0, next = 0; f < count; ++f) {
            if (next < int(doubleColumns_.size()) && doubleColumns_[std::size_t(next)] == f) {
                ++next;
                continue;
            }
            cells[std::size_t(f)] = Of(f);
        }
        for (const int f : doubleColumns_)
            cells[std::size_t(f)] = Of(f);
    }

    QByteArrayView Of(int column)
    {
        using Storage = dao::RowReader::Storage;
        const dao::RowReader& rows = *rows_;
        const Storage storage = rows.StorageOf(column);
        if (storage == Storage::Null)
            return {};
        const std::optional<dao::FieldType> type = rows.DeclaredType(column);
        if (storage == Storage::Text && type == dao::FieldType::Text) {
            const std::string_view text = rows.Text(column);
            const QByteArrayView utf8(text.data(), qsizetype(text.size()));
            // What QString would not keep as it is goes the long way.
            if (utf8.isValidUtf8() && !utf8.startsWith("\xEF\xBB\xBF"))
                return utf8;
        } else if (storage == Storage::Double && type == dao::FieldType::Double) {
            return doubles_.Of(rows.Double(column), converted_[std::size_t(column)]);
        } else if (type == dao::FieldType::Date) {
            auto& known = dates_[std::size_t(column)];
            key_.assign(1, char(storage));
            if (storage == Storage::Text || storage == Storage::Blob) {
                key_ += rows.Text(column);
            } else {
                const double number = storage == Storage::Double ? rows.Double(column) : double(rows.Integer(column));
                const qint64 integer = rows.Integer(column);
                key_.append(reinterpret_cast<const char*>(&number), sizeof number);
                key_.append(reinterpret_cast<const char*>(&integer), sizeof integer);
            }
            if (const auto found = known.find(key_); found != known.end())
                return found->second;
            QByteArray& text = converted_[std::size_t(column)];
            text = rows.Value(column).toString().toUtf8();
            if (known.size() < kDatesKept)
                return known.emplace(key_, text).first->second;
            return text;
        }
        QByteArray& text = converted_[std::size_t(column)];
        text = rows.Value(column).toString().toUtf8();
        return text;
    }

private:
    // dao::doubleText's UTF-8 by the double's bits, in open addressing; full, a double not yet
    // met is converted each time it comes.
    class DoubleTexts {
    public:
        // spare holds the text when it is not kept.
        QByteArrayView Of(double value, QByteArray& spare)
        {
            const auto bits = std::bit_cast<std::uint64_t>(value);
            for (std::size_t slot = SlotOf(bits);; slot = (slot + 1) & mask_) {
                Slot& at = slots_[slot];
                if (at.bits == bits && at.length != 0)
                    return {at.text, qsizetype(at.length)};
                if (at.length != 0)
                    continue;
                spare = dao::doubleText(value).toUtf8();
                // Kept while the table stays under seven tenths full, so that a free slot
                // always ends a probe.
                if (10 * (used_ + 1) > 7 * slots_.size() || std::size_t(spare.size()) > sizeof at.text)
                    return spare;
                at.bits = bits;
                at.length = std::uint8_t(spare.size());
                std::memcpy(at.text, spare.constData(), at.length);
                ++used_;
                return {at.text, qsizetype(at.length)};
            }
        }
        void FetchAhead(double value) const { modPointInformationGrid::FetchAhead(&slots_[SlotOf(std::bit_cast<std::uint64_t>(value))]); }
        // Grows the table once half full, up to its bound; between rows only, as it moves
        // the texts.
        void MakeRoom()
        {
            if (2 * used_ < slots_.size() || slots_.size() >= kMostSlots)
                return;
            std::vector<Slot> old(2 * slots_.size());
            old.swap(slots_);
            mask_ = slots_.size() - 1;
            for (const Slot& at : old) {
                if (at.length == 0)
                    continue;
                std::size_t slot = SlotOf(at.bits);
                while (slots_[slot].length != 0)
                    slot = (slot + 1) & mask_;
                slots_[slot] = at;
            }
        }

    private:
        // A text of 15 significant digits with sign, point and exponent fits.
        struct Slot {
            std::uint64_t bits = 0;
            std::uint8_t length = 0;  // 0 when free: no double's text is empty
            char text[23] = {};
        };
        std::size_t SlotOf(std::uint64_t bits) const
        {
            std::uint64_t h = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
            h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
            return std::size_t(h ^ (h >> 31)) & mask_;
        }
        static constexpr std::size_t kMostSlots = std::size_t(1) << 19;
        std::vector<Slot> slots_ = std::vector<Slot>(1024);
        std::size_t mask_ = 1023;
        std::size_t used_ = 0;
    };

    static constexpr std::size_t kDatesKept = 4096;
    const dao::RowReader* rows_ = nullptr;
    std::vector<std::unordered_map<std::string, QByteArray>> dates_;
    std::vector<QByteArray> converted_;  // by column, until it is asked again
    std::string key_;
    std::vector<int> doubleColumns_;  // of the row
    DoubleTexts doubles_;
};

} // namespace

QString GroupPlaceholder()
{
    return QStringLiteral("*****");
}

QColor GroupColor()
{
    return QColor(0, 0, 255);
}

void PrepareGridColumns(dao::Database& db, ui::EditableGrid& grid)
{
    const std::vector<dao::Field> fields = db.TableDefs().Item(QStringLiteral("Selected Data")).Fields();
    const int shown = std::max(0, int(fields.size()) - kProgramFields);
    grid.Clear();
    grid.SetRows(1);
    grid.SetCols(shown);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    // A depth or media column the workspace added is headed as the data editor heads it.
    for (int f = 0; f < shown; ++f)
        grid.SetTextMatrix(0, f, modImportStaging::ShownColumnName(fields[std::size_t(f)].Name()));
}

PointInformationContext PointInformationContext::FromState(const ProgramState& state)
{
    PointInformationContext context;
    context.ThreeDimensional = state.DataIsThreeDimensional;
    context.ThreeDimensionalFramework = state.ThreeDimensionalFramework;
    context.NumberOfContaminants = state.NumberOfContaminants;
    context.MediaData = *state.MediaData;
    context.NumberOfContaminantsInThisMedia = state.NumberOfMediaContaminants(context.MediaData.MediaID());
    context.ContaminantIsIncluded = state.ContaminantIsIncluded;
    context.MediaTypeContaminantArray = state.MediaTypeContaminantArray;
    context.QueryParameters = *state.QueryParameters;
    context.Layout = SelectedDataLayout::FromState(state);
    context.ContaminantNames = state.ContaminantNames;
    return context;
}

PickedPoints PickedPoints::One(double easting, double northing, double depth)
{
    PickedPoints points;
    points.Count = 1;
    points.Flags = runtime::Array1<bool>::FromVector({false, true}, 0);
    points.Eastings = runtime::Array1<double>::FromVector({0.0, easting}, 0);
    points.Northings = runtime::Array1<double>::FromVector({0.0, northing}, 0);
    points.Depths = runtime::Array1<double>::FromVector({0.0, depth}, 0);
    return points;
}

void FillPointInformationGrid(dao::Database& db, const PointInformationContext& context,
                              const PickedPoints& picked, clsDuplicatesData& duplicates, runtime::Array1<long>& rowContaminants,
                              ui::EditableGrid& grid)
{
    const SelectedDataLayout& layout = context.Layout;
    const qint32 nondetectOption = modDatabaseOperations::ReadNondetectOption(db);
    const long medium = context.MediaData.MediaID();

    std::vector<long> contaminants;
    for (long i = 1; i <= context.NumberOfContaminantsInThisMedia; ++i) {
        const long c = context.MediaTypeContaminantArray(i, medium);
        if (context.ContaminantIsIncluded(c))
            contaminants.push_back(c);
    }
    const auto depthOf = [&](long j) {
        return picked.Depths.IsAllocated() && j <= picked.Depths.UBound() ? picked.Depths(j) : 0.0;
    };
    std::vector<long> points;
    for (long j = 1; j <= picked.Count; ++j)
        if (picked.Flags(j))
            points.push_back(j);

    const long capacity = long(contaminants.size() * points.size());
    rowContaminants.ReDim(0, capacity);
    duplicates.setNumberOfData(qint32(capacity));

    const int shownColumns = grid.Cols();
    // The program's four fields follow the shown ones, TableIndexer last.
    const int duplicateField = shownColumns, chemicalField = shownColumns + 1, keyField = shownColumns + 3;
    std::vector<int> slotOf;  // by ChemicalId, the contaminant's place in the list; -1 for others
    for (std::size_t k = 0; k < contaminants.size(); ++k) {
        const long c = contaminants[k];
        if (c >= long(slotOf.size()))
            slotOf.resize(std::size_t(c) + 1, -1);
        slotOf[std::size_t(c)] = int(k);
    }
    if (contaminants.empty() || points.empty())
        return;
    const QString table = dao::JetSql::bracket(QStringLiteral("Selected Data"));
    // Each pass reads most of the table once: its pages are not kept.
    const dao::BoundedMemoryScope bounded(db);

    // First pass, over the included contaminants' rows under the query in the table's order: a
    // location's first row for each contaminant is the first met there (rows with an empty
    // coordinate match none).
    const long firstContaminant = *std::min_element(contaminants.begin(), contaminants.end());
    const long lastContaminant = *std::max_element(contaminants.begin(), contaminants.end());
    std::vector<std::vector<qint32>> firstRow(contaminants.size(), std::vector<qint32>(std::size_t(picked.Count + 1), -1));
    {
        // The listed locations, found again by their coordinates as each contaminant's rows pass.
        const SampleLocationIndex pickedLocations(picked.Count, context.ThreeDimensional, [&](long j) {
            return picked.Flags(j) ? SampleLocationIndex::Location{picked.Eastings(j), picked.Northings(j), depthOf(j)}
                                   : SampleLocationIndex::Location{std::nan(""), std::nan(""), 0.0};
        });
        const modDataQuery::DataQueryCriteria range = modDataQuery::BuildContaminantRangeScanCriteria(
            firstContaminant, lastContaminant, context.QueryParameters, layout);
        // Only the fields the pass reads, which saves the engine most of each row.
        int easting = int(layout.PrimaryDataColumns(R::EastingRole) - 1);
        int northing = int(layout.PrimaryDataColumns(R::NorthingRole) - 1);
        int depth = int(layout.PrimaryDataColumns(R::DepthRole) - 1);
        int chemicalAt = chemicalField, keyAt = keyField;
        QString fieldList = QStringLiteral("[Selected Data].*");
        const std::vector<dao::Field> fields = db.TableDefs().Item(QStringLiteral("Selected Data")).Fields();
        const auto inside = [&](int f) { return f >= 0 && f < int(fields.size()); };
        if (inside(easting) && inside(northing) && (!context.ThreeDimensional || inside(depth)) && inside(keyField)) {
            QStringList names;
            for (const int f : {easting, northing, chemicalField, keyField})
                names << table + QStringLiteral(".") + dao::JetSql::bracket(fields[std::size_t(f)].Name());
            if (context.ThreeDimensional)
                names << table + QStringLiteral(".") + dao::JetSql::bracket(fields[std::size_t(depth)].Name());
            fieldList = names.join(QStringLiteral(", "));
            easting = 0, northing = 1, chemicalAt = 2, keyAt = 3, depth = 4;
        }
        dao::RowReader rows(db, "SELECT " + fieldList + range.FromWhere(), range.Parameters);
        const auto coordinate = [&](int column) {
            using Storage = dao::RowReader::Storage;
            const Storage storage = rows.StorageOf(column);
            return storage == Storage::Double || storage == Storage::Integer ? rows.Double(column)
                                                                             : rows.Value(column).toDouble();
        };
        // Rows of one place often follow each other (a location's contaminants, a group): the
        // last place's points serve again. A row's place is looked up a few rows after it is
        // read and its first rows are updated a few after that, each asked of the memory
        // ahead: the first row is the lowest key, whatever the order the rows are taken in.
        double lastX = std::nan(""), lastY = lastX, lastZ = lastX;
        std::span<const SampleLocationIndex::Entry> atLast;
        struct Read {
            double x, y, z;
            qint32 key;
            std::vector<qint32>* first;
        };
        struct Update {
            qint32* of;
            qint32 key;
        };
        constexpr std::size_t kAhead = 8;
        std::vector<Read> reads;
        std::vector<Update> updates;
        std::size_t readsDone = 0, updatesDone = 0;
        // All but the keep latest updates made.
        const auto update = [&](std::size_t keep) {
            for (; updates.size() - updatesDone > keep; ++updatesDone) {
                qint32& of = *updates[updatesDone].of;
                if (of < 0 || updates[updatesDone].key < of)
                    of = updates[updatesDone].key;
            }
            if (updatesDone == updates.size() || updatesDone >= 64 * kAhead) {
                updates.erase(updates.begin(), updates.begin() + std::ptrdiff_t(updatesDone));
                updatesDone = 0;
            }
        };
        const auto lookUp = [&](const Read& read) {
            if (!(read.x == lastX && read.y == lastY && read.z == lastZ)) {
                atLast = pickedLocations.At(read.x, read.y, read.z);
                lastX = read.x;
                lastY = read.y;
                lastZ = read.z;
            }
            for (const SampleLocationIndex::Entry& point : atLast) {
                qint32* of = read.first->data() + point.Number;
                FetchAhead(of);
                updates.push_back({of, read.key});
            }
        };
        while (rows.Next()) {
            const qint64 c = rows.Integer(chemicalAt);
            if (c < 0 || c >= qint64(slotOf.size()) || slotOf[std::size_t(c)] < 0)
                continue;
            if (rows.IsNull(easting) || rows.IsNull(northing)
                || (context.ThreeDimensional && rows.IsNull(depth)))
                continue;
            const double x = coordinate(easting), y = coordinate(northing);
            const double z = context.ThreeDimensional ? coordinate(depth) : 0.0;
            pickedLocations.FetchAhead(x, y);
            reads.push_back({x, y, z, qint32(rows.Integer(keyAt)), &firstRow[std::size_t(slotOf[std::size_t(c)])]});
            if (reads.size() - readsDone > kAhead) {
                lookUp(reads[readsDone++]);
                update(kAhead);
            }
            if (readsDone == reads.size() || reads.size() >= 64 * kAhead) {
                reads.erase(reads.begin(), reads.begin() + std::ptrdiff_t(readsDone));
                readsDone = 0;
            }
        }
        for (; readsDone < reads.size(); ++readsDone)
            lookUp(reads[readsDone]);
        update(0);
    }

    // The grid's rows: each contaminant's in the order of the points.
    struct Wanted {
        qint32 key;
        qint32 r;
        qint32 point;
        qint32 stored = -1;  // its texts' row, for a plain sample
        qint32 groupId = 0;
    };
    std::vector<std::vector<Wanted>> wanted(contaminants.size());
    long r = -1;
    for (std::size_t k = 0; k < contaminants.size(); ++k)
        for (const long j : points)
            if (const qint32 key = firstRow[k][std::size_t(j)]; key >= 0) {
                ++r;
                rowContaminants(r) = contaminants[k];
                wanted[k].push_back({qint32(key), qint32(r), qint32(j)});
            }
    std::vector<std::vector<qint32>>().swap(firstRow);
    if (r < 0)
        return;
    grid.SetRows(int(r + 1) + grid.FixedRows());

    const QString keyColumn = table + QStringLiteral(".") + dao::JetSql::bracket(QStringLiteral("TableIndexer"));
    // The contaminant's own rows between its first and last wanted key, in key order.
    const QString chemical = table + QStringLiteral(".") + dao::JetSql::bracket(QStringLiteral("ChemicalId"));
    const QString byKey = QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN ? AND ? AND +%3 = ? ORDER BY %2")
                              .arg(table, keyColumn, chemical);
    std::vector<QByteArrayView> cells;
    FieldTexts texts(shownColumns);
    // The grid is written a block of rows at a time, from the texts where they lie.
    constexpr int kBlockRows = 2048;
    std::vector<QByteArrayView> block;
    block.reserve(std::size_t(kBlockRows) * std::size_t(shownColumns));
    std::vector<QByteArray> groupTexts;  // a block's group rows' own texts, until it is written
    int blockRow = 0;
    const auto writeBlock = [&] {
        if (!block.empty())
            grid.SetTextsUtf8(blockRow, 0, int(block.size() / std::size_t(shownColumns)), shownColumns, block);
        block.clear();
        groupTexts.clear();
    };
    const QByteArray placeholder = GroupPlaceholder().toUtf8();
    for (std::size_t k = 0; k < contaminants.size(); ++k) {
        std::vector<Wanted>& rowsOf = wanted[k];
        if (rowsOf.empty())
            continue;
        const long c = contaminants[k];
        // The contaminant's rows by key, each read once however many points share it: a plain
        // sample's texts as stored.
        std::vector<std::pair<qint32, qint32>> byKeyOrder;  // key, place in rowsOf
        byKeyOrder.reserve(rowsOf.size());
        for (std::size_t w = 0; w < rowsOf.size(); ++w)
            byKeyOrder.emplace_back(rowsOf[w].key, qint32(w));
        std::sort(byKeyOrder.begin(), byKeyOrder.end());
        StoredRows stored;
        bool grouped = false;
        {
            dao::RowReader rows(db, byKey,
                                {dao::Value(qint32(byKeyOrder.front().first)), dao::Value(qint32(byKeyOrder.back().first)),
                                 dao::Value(qint32(c))});
            texts.ReadFrom(rows);
            auto next = byKeyOrder.cbegin();
            while (next != byKeyOrder.cend() && rows.Next()) {
                const qint64 at = rows.Integer(keyField);
                while (next != byKeyOrder.cend() && next->first < at)
                    ++next;
                if (next == byKeyOrder.cend() || next->first != at)
                    continue;
                const qint32 groupId = rows.IsNull(duplicateField) ? 0 : qint32(rows.Integer(duplicateField));
                if (groupId == 0) {
                    texts.Row(shownColumns, cells);
                    stored.Add(cells);
                }
                grouped = grouped || groupId != 0;
                for (; next != byKeyOrder.cend() && next->first == at; ++next) {
                    Wanted& w = rowsOf[std::size_t(next->second)];
                    w.groupId = groupId;
                    w.stored = qint32(stored.Rows() - 1);
                }
            }
        }
        std::vector<std::pair<qint32, qint32>>().swap(byKeyOrder);
        // Every group of the contaminant from one statement, as the retrieval reads them.
        std::map<long, std::vector<modDuplicates::DuplicateGroupRow>> groups;
        if (grouped) {
            const modDataQuery::DataQueryCriteria criteria = modDataQuery::BuildDataQueryCriteria(
                context.MediaData, context.NumberOfContaminants, c, context.QueryParameters, layout);
            for (auto& [id, members] : modDuplicates::ReadDuplicateGroups(db, criteria, layout))
                groups.emplace(id, std::move(members));
        }

        // The contaminant's grid rows follow each other, in the points' order; their texts lie
        // in the table's, each fetched a few rows ahead of its turn.
        constexpr std::size_t kAhead = 16;
        std::vector<int> coloured;  // the group rows
        for (std::size_t w = 0; w < rowsOf.size(); ++w) {
            const Wanted& row = rowsOf[w];
            if (w + kAhead < rowsOf.size() && rowsOf[w + kAhead].groupId == 0)
                FetchAhead(stored.Where(rowsOf[w + kAhead].stored));
            const int gridRow = int(row.r) + grid.FixedRows();
            if (block.empty())
                blockRow = gridRow;
            if (row.groupId == 0) {
                stored.Read(row.stored, shownColumns, cells);
                block.insert(block.end(), cells.begin(), cells.end());
            } else {
                const long j = row.point;
                // The group as the analyses of this contaminant see it at this location.
                const auto members = groups.find(row.groupId);
                const modDuplicates::DuplicateGroupSelection selection = modDuplicates::ChooseDuplicateGroupRows(
                    members != groups.end() ? members->second : std::vector<modDuplicates::DuplicateGroupRow>(),
                    duplicates.DuplicateReductionOption());
                const modDuplicates::ReducedSample group =
                    modDuplicates::ReduceDuplicateGroup(selection, duplicates.ValueOption(), nondetectOption);
                duplicates.setDuplicateID(qint32(row.r), qint32(row.groupId));
                duplicates.setDuplicateResolvementID(qint32(row.r), selection.AppliedOption);

                const std::size_t first = block.size();
                block.insert(block.end(), std::size_t(shownColumns), QByteArrayView(placeholder));
                const auto roleCell = [&](R::Role role, const QString& text) {
                    if (!layout.HasColumn(role))
                        return;
                    const auto col = layout.PrimaryDataColumns(role) - 1;
                    if (col < 0 || col >= shownColumns)
                        return;
                    // Its bytes stay put as the vector grows, until the block is written.
                    groupTexts.push_back(text.toUtf8());
                    block[first + std::size_t(col)] = groupTexts.back();
                };
                roleCell(R::NameRole, context.ContaminantNames(c));
                roleCell(R::EastingRole, runtime::GeneralNumberText(picked.Eastings(j)));
                roleCell(R::NorthingRole, runtime::GeneralNumberText(picked.Northings(j)));
                roleCell(R::DetectRole, group.Detected ? QStringLiteral("1") : QStringLiteral("0"));
                if (context.ThreeDimensionalFramework)
                    roleCell(R::DepthRole, runtime::GeneralNumberText(depthOf(j)));
                roleCell(R::ValueRole, runtime::GeneralNumberText(group.Value));
                coloured.push_back(gridRow);
            }
            if (block.size() >= std::size_t(kBlockRows) * std::size_t(shownColumns))
                writeBlock();
        }
        writeBlock();
        for (const int gridRow : coloured)
            for (int col = 0; col < shownColumns; ++col)
                grid.SetCellForeColor(gridRow, col, GroupColor());
    }
}

} // namespace modPointInformationGrid
