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
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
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

// The shown texts of rows read in the table's order and written to the grid in the points'
// order: each row's texts kept together, as UTF-8 each behind its length, so that a row is
// read back from one place.
struct StoredRows {
    std::vector<char> bytes;
    std::vector<std::size_t> rowStart;

    long Rows() const { return long(rowStart.size()); }
    void Add(const std::vector<QByteArrayView>& cells)
    {
        rowStart.push_back(bytes.size());
        for (const QByteArrayView cell : cells) {
            const auto length = std::uint32_t(cell.size());
            const char* size = reinterpret_cast<const char*>(&length);
            bytes.insert(bytes.end(), size, size + sizeof length);
            bytes.insert(bytes.end(), cell.begin(), cell.end());
        }
    }
    // The row's texts, viewed where they lie.
    void Read(long row, std::vector<QByteArrayView>& cells) const
    {
        cells.clear();
        std::size_t at = rowStart[std::size_t(row)];
        const std::size_t end = row + 1 < Rows() ? rowStart[std::size_t(row) + 1] : bytes.size();
        while (at < end) {
            std::uint32_t length = 0;
            std::memcpy(&length, bytes.data() + at, sizeof length);
            at += sizeof length;
            cells.emplace_back(bytes.data() + at, qsizetype(length));
            at += length;
        }
    }
};

// A field's text as a recordset's value gives it (Value::toString), in UTF-8: a stored text as
// it lies, anything else converted, the few distinct dates of a table each once. A column's
// text stays put until the reader moves on or the column is asked again.
class FieldTexts {
public:
    explicit FieldTexts(const dao::RowReader& rows, int columns)
        : rows_(rows), dates_(std::size_t(std::max(columns, 0))), converted_(std::size_t(std::max(columns, 0)))
    {
    }

    QByteArrayView Of(int column)
    {
        using Storage = dao::RowReader::Storage;
        const Storage storage = rows_.StorageOf(column);
        if (storage == Storage::Null)
            return {};
        const std::optional<dao::FieldType> type = rows_.DeclaredType(column);
        if (storage == Storage::Text && type == dao::FieldType::Text) {
            const std::string_view text = rows_.Text(column);
            const QByteArrayView utf8(text.data(), qsizetype(text.size()));
            // What QString would not keep as it is goes the long way.
            if (utf8.isValidUtf8() && !utf8.startsWith("\xEF\xBB\xBF"))
                return utf8;
        } else if (type == dao::FieldType::Date) {
            auto& known = dates_[std::size_t(column)];
            std::string key(1, char(storage));
            if (storage == Storage::Text || storage == Storage::Blob) {
                key += rows_.Text(column);
            } else {
                const double number = storage == Storage::Double ? rows_.Double(column) : double(rows_.Integer(column));
                const qint64 integer = rows_.Integer(column);
                key.append(reinterpret_cast<const char*>(&number), sizeof number);
                key.append(reinterpret_cast<const char*>(&integer), sizeof integer);
            }
            if (const auto found = known.find(key); found != known.end())
                return found->second;
            QByteArray& text = converted_[std::size_t(column)];
            text = rows_.Value(column).toString().toUtf8();
            if (known.size() < kDatesKept)
                return known.emplace(std::move(key), text).first->second;
            return text;
        }
        QByteArray& text = converted_[std::size_t(column)];
        text = rows_.Value(column).toString().toUtf8();
        return text;
    }

private:
    static constexpr std::size_t kDatesKept = 4096;
    const dao::RowReader& rows_;
    std::vector<std::unordered_map<std::string, QByteArray>> dates_;
    std::vector<QByteArray> converted_;  // by column, until it is asked again
};

void WriteRoleCell(ui::EditableGrid& grid, int row, const SelectedDataLayout& layout, R::Role role, const QString& text)
{
    if (layout.HasColumn(role))
        grid.SetTextMatrix(row, int(layout.PrimaryDataColumns(role) - 1), text);
}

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
    // The listed locations, found again by their coordinates as each contaminant's rows pass.
    const SampleLocationIndex pickedLocations(picked.Count, context.ThreeDimensional, [&](long j) {
        return picked.Flags(j) ? SampleLocationIndex::Location{picked.Eastings(j), picked.Northings(j), depthOf(j)}
                               : SampleLocationIndex::Location{std::nan(""), std::nan(""), 0.0};
    });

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
    // Each pass reads most of the table once: its pages are not kept.
    const dao::BoundedMemoryScope bounded(db);

    // First pass, over the included contaminants' rows under the query in the table's order: a
    // location's first row for each contaminant is the first met there (rows with an empty
    // coordinate match none).
    const long firstContaminant = *std::min_element(contaminants.begin(), contaminants.end());
    const long lastContaminant = *std::max_element(contaminants.begin(), contaminants.end());
    std::vector<std::vector<qint32>> firstRow(contaminants.size(), std::vector<qint32>(std::size_t(picked.Count + 1), -1));
    {
        const modDataQuery::DataQueryCriteria range = modDataQuery::BuildContaminantRangeScanCriteria(
            firstContaminant, lastContaminant, context.QueryParameters, layout);
        dao::RowReader rows(db, "SELECT [Selected Data].*" + range.FromWhere(), range.Parameters);
        const int easting = int(layout.PrimaryDataColumns(R::EastingRole) - 1);
        const int northing = int(layout.PrimaryDataColumns(R::NorthingRole) - 1);
        const int depth = int(layout.PrimaryDataColumns(R::DepthRole) - 1);
        const auto coordinate = [&](int column) {
            using Storage = dao::RowReader::Storage;
            const Storage storage = rows.StorageOf(column);
            return storage == Storage::Double || storage == Storage::Integer ? rows.Double(column)
                                                                             : rows.Value(column).toDouble();
        };
        // Rows of one place often follow each other (a location's contaminants, a group): the
        // last place's points serve again.
        double lastX = std::nan(""), lastY = lastX, lastZ = lastX;
        std::span<const SampleLocationIndex::Entry> atLast;
        while (rows.Next()) {
            const qint64 c = rows.Integer(chemicalField);
            if (c < 0 || c >= qint64(slotOf.size()) || slotOf[std::size_t(c)] < 0)
                continue;
            if (rows.IsNull(easting) || rows.IsNull(northing)
                || (context.ThreeDimensional && rows.IsNull(depth)))
                continue;
            const double x = coordinate(easting), y = coordinate(northing);
            const double z = context.ThreeDimensional ? coordinate(depth) : 0.0;
            std::vector<qint32>& first = firstRow[std::size_t(slotOf[std::size_t(c)])];
            const auto key = qint32(rows.Integer(keyField));
            if (!(x == lastX && y == lastY && z == lastZ)) {
                atLast = pickedLocations.At(x, y, z);
                lastX = x;
                lastY = y;
                lastZ = z;
            }
            for (const SampleLocationIndex::Entry& point : atLast) {
                qint32& of = first[std::size_t(point.Number)];
                if (of < 0 || key < of)
                    of = key;
            }
        }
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

    const QString table = dao::JetSql::bracket(QStringLiteral("Selected Data"));
    const QString keyColumn = table + QStringLiteral(".") + dao::JetSql::bracket(QStringLiteral("TableIndexer"));
    // The contaminant's own rows between its first and last wanted key, in key order.
    const QString chemical = table + QStringLiteral(".") + dao::JetSql::bracket(QStringLiteral("ChemicalId"));
    const QString byKey = QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN ? AND ? AND +%3 = ? ORDER BY %2")
                              .arg(table, keyColumn, chemical);
    std::vector<QByteArrayView> cells;
    for (std::size_t k = 0; k < contaminants.size(); ++k) {
        std::vector<Wanted>& rowsOf = wanted[k];
        if (rowsOf.empty())
            continue;
        const long c = contaminants[k];
        // The contaminant's rows by key, each read once however many points share it: a plain
        // sample's texts as stored.
        std::vector<Wanted*> byKeyOrder;
        for (Wanted& w : rowsOf)
            byKeyOrder.push_back(&w);
        std::stable_sort(byKeyOrder.begin(), byKeyOrder.end(),
                         [](const Wanted* a, const Wanted* b) { return a->key < b->key; });
        StoredRows stored;
        bool grouped = false;
        {
            dao::RowReader rows(db, byKey,
                                {dao::Value(qint32(byKeyOrder.front()->key)), dao::Value(qint32(byKeyOrder.back()->key)),
                                 dao::Value(qint32(c))});
            FieldTexts texts(rows, shownColumns);
            auto next = byKeyOrder.cbegin();
            while (next != byKeyOrder.cend() && rows.Next()) {
                const qint64 at = rows.Integer(keyField);
                while (next != byKeyOrder.cend() && (*next)->key < at)
                    ++next;
                if (next == byKeyOrder.cend() || (*next)->key != at)
                    continue;
                const qint32 groupId = rows.IsNull(duplicateField) ? 0 : qint32(rows.Integer(duplicateField));
                if (groupId == 0) {
                    cells.clear();
                    for (int f = 0; f < shownColumns; ++f)
                        cells.push_back(texts.Of(f));
                    stored.Add(cells);
                }
                grouped = grouped || groupId != 0;
                for (; next != byKeyOrder.cend() && (*next)->key == at; ++next) {
                    (*next)->groupId = groupId;
                    (*next)->stored = qint32(stored.Rows() - 1);
                }
            }
        }
        // Every group of the contaminant from one statement, as the retrieval reads them.
        std::map<long, std::vector<modDuplicates::DuplicateGroupRow>> groups;
        if (grouped) {
            const modDataQuery::DataQueryCriteria criteria = modDataQuery::BuildDataQueryCriteria(
                context.MediaData, context.NumberOfContaminants, c, context.QueryParameters, layout);
            for (auto& [id, members] : modDuplicates::ReadDuplicateGroups(db, criteria, layout))
                groups.emplace(id, std::move(members));
        }

        for (const Wanted& row : rowsOf) {
            const int gridRow = int(row.r) + grid.FixedRows();
            if (row.groupId == 0) {
                stored.Read(row.stored, cells);
                grid.SetRowTextsUtf8(gridRow, 0, cells);
                continue;
            }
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

            for (int col = 0; col < shownColumns; ++col) {
                grid.SetTextMatrix(gridRow, col, GroupPlaceholder());
                grid.SetCellForeColor(gridRow, col, GroupColor());
            }
            WriteRoleCell(grid, gridRow, layout, R::NameRole, context.ContaminantNames(c));
            WriteRoleCell(grid, gridRow, layout, R::EastingRole, runtime::GeneralNumberText(picked.Eastings(j)));
            WriteRoleCell(grid, gridRow, layout, R::NorthingRole, runtime::GeneralNumberText(picked.Northings(j)));
            WriteRoleCell(grid, gridRow, layout, R::DetectRole,
                          group.Detected ? QStringLiteral("1") : QStringLiteral("0"));
            if (context.ThreeDimensionalFramework)
                WriteRoleCell(grid, gridRow, layout, R::DepthRole, runtime::GeneralNumberText(depthOf(j)));
            WriteRoleCell(grid, gridRow, layout, R::ValueRole, runtime::GeneralNumberText(group.Value));
        }
    }
}

} // namespace modPointInformationGrid
