#include "app/ui/forms/dataentry/modPointInformationGrid.h"

#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/query/modDuplicates.h"
#include "app/modelling/SampleLocationIndex.h"
#include "app/workspace/import/modImportStaging.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TableDef.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/EditableGrid.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace modPointInformationGrid {

namespace {

using R = SelectedDataLayout;

// DuplicateID, ChemicalId, ContaminantIsIncluded and TableIndexer follow the import columns.
constexpr int kProgramFields = 4;

// The first row of a contaminant at each picked location that has one (rows under the query
// with an empty coordinate match none): its shown fields as stored and its duplicate group.
// The rows arrive in the table's order and leave in the points' order, so each row's texts are
// kept together, as UTF-8 each behind its length: a row is read back from one place.
struct RowsAtPickedLocations {
    std::vector<char> bytes;
    std::vector<std::size_t> rowStart;
    std::vector<long> duplicateIds;
    std::vector<long> rowOfPoint;  // per picked point, its row here; -1 when none

    long Rows() const { return long(rowStart.size()); }
    void Add(const std::vector<QByteArrayView>& cells, long duplicateId)
    {
        rowStart.push_back(bytes.size());
        for (const QByteArrayView cell : cells) {
            const auto length = std::uint32_t(cell.size());
            const char* size = reinterpret_cast<const char*>(&length);
            bytes.insert(bytes.end(), size, size + sizeof length);
            bytes.insert(bytes.end(), cell.begin(), cell.end());
        }
        duplicateIds.push_back(duplicateId);
    }
    // The row's first `count` texts (fewer when it has fewer), viewed where they lie.
    void Read(long row, int count, std::vector<QByteArrayView>& cells) const
    {
        cells.clear();
        std::size_t at = rowStart[std::size_t(row)];
        const std::size_t end = row + 1 < Rows() ? rowStart[std::size_t(row) + 1] : bytes.size();
        for (int cell = 0; cell < count && at < end; ++cell) {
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

// One pass over the contaminant's rows, each looked up among the picked locations.
RowsAtPickedLocations ReadRowsAtPickedLocations(dao::RowReader& rows, const SelectedDataLayout& layout,
                                                bool threeDimensional, const SampleLocationIndex& picked,
                                                long pointCount)
{
    RowsAtPickedLocations found;
    found.rowOfPoint.assign(std::size_t(pointCount + 1), -1);
    const int shown = rows.ColumnCount() - kProgramFields;
    const int duplicateId = shown;  // the first of the program's fields
    const int easting = int(layout.PrimaryDataColumns(R::EastingRole) - 1);
    const int northing = int(layout.PrimaryDataColumns(R::NorthingRole) - 1);
    const int depth = int(layout.PrimaryDataColumns(R::DepthRole) - 1);
    const auto coordinate = [&](int column) {
        using Storage = dao::RowReader::Storage;
        const Storage storage = rows.StorageOf(column);
        return storage == Storage::Double || storage == Storage::Integer ? rows.Double(column)
                                                                         : rows.Value(column).toDouble();
    };
    FieldTexts texts(rows, shown);
    std::vector<QByteArrayView> cells;
    while (rows.Next()) {
        if (rows.IsNull(easting) || rows.IsNull(northing) || (threeDimensional && rows.IsNull(depth)))
            continue;
        const double x = coordinate(easting), y = coordinate(northing);
        const double z = threeDimensional ? coordinate(depth) : 0.0;
        long row = -1;
        for (const SampleLocationIndex::Entry& point : picked.At(x, y, z)) {
            long& of = found.rowOfPoint[std::size_t(point.Number)];
            if (of >= 0)
                continue;  // the location's first row is the one shown
            if (row < 0) {
                row = found.Rows();
                cells.clear();
                for (int f = 0; f < shown; ++f)
                    cells.push_back(texts.Of(f));
                found.Add(cells, rows.IsNull(duplicateId) ? 0 : long(rows.Integer(duplicateId)));
            }
            of = row;
        }
    }
    return found;
}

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
    std::vector<QByteArrayView> cells;
    long r = -1;
    for (const long c : contaminants) {
        const modDataQuery::DataQueryCriteria criteria = modDataQuery::BuildDataQueryCriteria(
            context.MediaData, context.NumberOfContaminants, c, context.QueryParameters, layout);
        RowsAtPickedLocations rows;
        {
            // The contaminant's rows sorted by key: with the sort held to a few megabytes.
            const dao::BoundedMemoryScope bounded(db);
            dao::RowReader found(db, modDataQuery::SelectedDataQuery(context.NumberOfContaminants, c, criteria, layout),
                                 criteria.Parameters);
            rows = ReadRowsAtPickedLocations(found, layout, context.ThreeDimensional, pickedLocations, picked.Count);
        }
        if (rows.duplicateIds.empty())
            continue;
        // The contaminant's rows, in the order of the points, added to the grid at once.
        long hits = 0;
        bool grouped = false;
        for (const long j : points)
            if (const long row = rows.rowOfPoint[std::size_t(j)]; row >= 0) {
                ++hits;
                grouped = grouped || rows.duplicateIds[std::size_t(row)] != 0;
            }
        grid.SetRows(int(r + 1 + hits) + grid.FixedRows());
        // Every group of the contaminant from one statement, as the retrieval reads them.
        std::map<long, std::vector<modDuplicates::DuplicateGroupRow>> groups;
        if (grouped)
            for (auto& [id, members] : modDuplicates::ReadDuplicateGroups(db, criteria, layout))
                groups.emplace(id, std::move(members));

        for (const long j : points) {
            const long row = rows.rowOfPoint[std::size_t(j)];
            if (row < 0)
                continue;
            ++r;
            const int gridRow = int(r) + grid.FixedRows();
            rowContaminants(r) = c;
            const long groupId = rows.duplicateIds[std::size_t(row)];

            if (groupId == 0) {
                rows.Read(row, shownColumns, cells);
                grid.SetRowTextsUtf8(gridRow, 0, cells);
                continue;
            }

            // The group as the analyses of this contaminant see it at this location.
            const auto members = groups.find(groupId);
            const modDuplicates::DuplicateGroupSelection selection = modDuplicates::ChooseDuplicateGroupRows(
                members != groups.end() ? members->second : std::vector<modDuplicates::DuplicateGroupRow>(),
                duplicates.DuplicateReductionOption());
            const modDuplicates::ReducedSample group =
                modDuplicates::ReduceDuplicateGroup(selection, duplicates.ValueOption(), nondetectOption);
            duplicates.setDuplicateID(qint32(r), qint32(groupId));
            duplicates.setDuplicateResolvementID(qint32(r), selection.AppliedOption);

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
