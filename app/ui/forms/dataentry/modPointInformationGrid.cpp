#include "app/ui/forms/dataentry/modPointInformationGrid.h"

#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/query/modDuplicates.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/EditableGrid.h"

#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

namespace modPointInformationGrid {

namespace {

using R = SelectedDataLayout;

// DuplicateID, ChemicalId, ContaminantIsIncluded and TableIndexer follow the import columns.
constexpr int kProgramFields = 4;

using Location = std::tuple<double, double, double>;

// One row of a contaminant: its shown fields as stored, its group, its location.
struct StoredRow {
    QStringList cells;
    long duplicateId = 0;
};

// The contaminant's rows under the query, each location keyed by its stored Doubles (depth
// only for three-dimensional data); the first row of a location is the one shown. Rows with
// an empty coordinate can match no location.
std::map<Location, StoredRow> ReadRowsByLocation(dao::Recordset& rows, const SelectedDataLayout& layout,
                                                 bool threeDimensional)
{
    std::map<Location, StoredRow> byLocation;
    if (rows.IsEOF())
        return byLocation;
    const int shown = rows.FieldCount() - kProgramFields;
    const int easting = int(layout.PrimaryDataColumns(R::EastingRole) - 1);
    const int northing = int(layout.PrimaryDataColumns(R::NorthingRole) - 1);
    const int depth = int(layout.PrimaryDataColumns(R::DepthRole) - 1);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const dao::Value x = rows.Fields(easting).Value();
        const dao::Value y = rows.Fields(northing).Value();
        const dao::Value z = threeDimensional ? rows.Fields(depth).Value() : dao::Value(0.0);
        if (x.isNull() || y.isNull() || z.isNull())
            continue;
        const Location key{x.toDouble(), y.toDouble(), z.toDouble()};
        if (byLocation.count(key))
            continue;
        StoredRow row;
        for (int f = 0; f < shown; ++f)
            row.cells << rows.Fields(f).Value().toString();
        const dao::Value group = rows.Fields(QStringLiteral("DuplicateID")).Value();
        row.duplicateId = group.isNull() ? 0 : long(group.toLong());
        byLocation.emplace(key, std::move(row));
    }
    return byLocation;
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
    for (int f = 0; f < shown; ++f)
        grid.SetTextMatrix(0, f, fields[std::size_t(f)].Name());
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
    std::vector<long> points;
    for (long j = 1; j <= picked.Count; ++j)
        if (picked.Flags(j))
            points.push_back(j);

    const long capacity = long(contaminants.size() * points.size());
    rowContaminants.ReDim(0, capacity);
    duplicates.setNumberOfData(qint32(capacity));

    const int shownColumns = grid.Cols();
    long r = -1;
    for (const long c : contaminants) {
        std::map<Location, StoredRow> rows;
        {
            dao::Recordset found = modDataQuery::OpenSelectedDataRecordset(
                db, context.MediaData, context.NumberOfContaminants, c, context.QueryParameters, layout);
            rows = ReadRowsByLocation(found, layout, context.ThreeDimensional);
        }
        if (rows.empty())
            continue;
        for (const long j : points) {
            const double x = picked.Eastings(j);
            const double y = picked.Northings(j);
            const double z = picked.Depths.IsAllocated() && j <= picked.Depths.UBound()
                                 ? picked.Depths(j)
                                 : 0.0;
            const auto hit = rows.find(Location{x, y, context.ThreeDimensional ? z : 0.0});
            if (hit == rows.end())
                continue;
            ++r;
            const int gridRow = int(r) + grid.FixedRows();
            grid.SetRows(gridRow + 1);
            rowContaminants(r) = c;
            const StoredRow& stored = hit->second;

            if (stored.duplicateId == 0) {
                for (int col = 0; col < shownColumns && col < stored.cells.size(); ++col)
                    grid.SetTextMatrix(gridRow, col, stored.cells[col]);
                continue;
            }

            // The group as the analyses of this contaminant see it at this location.
            const modDataQuery::DataQueryCriteria criteria = modDataQuery::BuildDataQueryCriteria(
                context.MediaData, context.NumberOfContaminants, c, context.QueryParameters, layout);
            const modDuplicates::DuplicateGroupSelection selection = modDuplicates::SelectDuplicateGroupRecords(
                db, criteria, duplicates.DuplicateReductionOption(), stored.duplicateId, layout);
            const modDuplicates::ReducedSample group =
                modDuplicates::ReduceDuplicateGroup(selection, duplicates.ValueOption(), nondetectOption);
            duplicates.setDuplicateID(qint32(r), qint32(stored.duplicateId));
            duplicates.setDuplicateResolvementID(qint32(r), selection.AppliedOption);

            for (int col = 0; col < shownColumns; ++col) {
                grid.SetTextMatrix(gridRow, col, GroupPlaceholder());
                grid.SetCellForeColor(gridRow, col, GroupColor());
            }
            WriteRoleCell(grid, gridRow, layout, R::NameRole, context.ContaminantNames(c));
            WriteRoleCell(grid, gridRow, layout, R::EastingRole, runtime::GeneralNumberText(x));
            WriteRoleCell(grid, gridRow, layout, R::NorthingRole, runtime::GeneralNumberText(y));
            WriteRoleCell(grid, gridRow, layout, R::DetectRole,
                          group.Detected ? QStringLiteral("1") : QStringLiteral("0"));
            if (context.ThreeDimensionalFramework)
                WriteRoleCell(grid, gridRow, layout, R::DepthRole, runtime::GeneralNumberText(z));
            WriteRoleCell(grid, gridRow, layout, R::ValueRole, runtime::GeneralNumberText(group.Value));
        }
    }
}

} // namespace modPointInformationGrid
