#pragma once

#include "app/workspace/query/clsQueryParameters.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <utility>
#include <vector>

// The utilities the data-editing commands use around the sample tables: copying the rows to
// be edited into the scratch table "Temporary Selected Data", writing edited rows back into
// "Selected Data", and measuring the data again afterwards (extent, levels, query box,
// boundaries, contaminant count). They keep no state between calls.
namespace modDataManagerUtilities {

inline const QString TemporarySelectedDataTable = QStringLiteral("Temporary Selected Data");
inline const QString SelectedDataTable = QStringLiteral("Selected Data");

// Re-creates "Temporary Selected Data" with every field of "Selected Data" and a primary
// unique index "TableIndexer", holding: no row (contaminantIndex 0), every sample whose media
// field (0-based position mediaFieldPosition) holds mediumCode (a pooled item, index above
// numberOfContaminants), or the contaminant's samples. All or nothing: ok is true only when
// the table is complete; otherwise the previous table is left as it was and error says why.
void BuildTemporarySelectedData(dao::Database& db, long mediaFieldPosition, long numberOfContaminants,
                                const QString& mediumCode, long contaminantIndex, bool& ok, QString* error = nullptr);

// Replaces, in target, the rows of every ChemicalID that occurs in source by all rows of
// source (every field but source's last, TableIndexer, which target numbers itself), leaving
// each contaminant's rows in the order of source's. Where source's rows still carry the
// numbers of the contaminant's rows in target (copied from it, rows added numbered after
// them), only the rows that differ are changed, the rows gone removed and the added appended,
// so the rows kept keep their numbers; otherwise all are removed and appended anew. One
// transaction: on a failure nothing has changed and the failure is raised. An empty source
// changes nothing.
void ReplaceRowsByChemicalID(dao::Database& db, const QString& targetTable, const QString& sourceTable);

// The smallest and largest value of the field at the 0-based position, Null cells skipped; a
// field of Nulls gives 1E+20 and -1E+20. Read from an index on the field when one leads with
// it, else by one pass over the table. An empty table, or an extreme that is not a number, is
// raised before minimum and maximum change.
void FindFieldRange(dao::Database& db, const QString& table, long fieldPosition, double& minimum, double& maximum);
// The same for several fields (minimum, maximum), the fields without an index in one pass.
std::vector<std::pair<double, double>> FindFieldRanges(dao::Database& db, const QString& table,
                                                       const std::vector<long>& fieldPositions);

// After rows of temporaryTable have entered the data set: sets the three-dimensional flag
// when the vertical bounds differ (never clears it), rebuilds the levels from the bounds
// (BuildCoordinateLevels), sets the query box from them, and stores the levels, the bounds
// and numberOfContaminants ("X Levels", "Y Levels", "Z Levels", "Global Boundaries",
// "Miscellaneous") in one transaction. An empty temporaryTable changes nothing. Failures are
// raised; the tables are then as before.
void RecomputeDataExtentsAndLevels(dao::Database& db, const QString& temporaryTable, long numberOfContaminants,
                                   double eastingMaximum, double eastingMinimum, double northingMaximum,
                                   double northingMinimum, double verticalMaximum, double verticalMinimum,
                                   bool& threeDimensional, clsQueryParameters& query, runtime::Array1<double>& xLevels,
                                   runtime::Array1<double>& yLevels, runtime::Array1<double>& zLevels,
                                   runtime::Array1<long>& levelCounts);

// Makes each axis's levels (elements 1..n) cover its bounds: an axis whose count is 0 gets
// five evenly spaced levels from minimum to maximum; two equal levels are spread to the
// bounds; a bound beyond the last or first level is added at that end; a single level is
// doubled. levelCounts(0..2) become the new numbers of levels.
void BuildCoordinateLevels(double eastingMinimum, double eastingMaximum, double northingMinimum,
                           double northingMaximum, double verticalMinimum, double verticalMaximum,
                           runtime::Array1<double>& xLevels, runtime::Array1<double>& yLevels,
                           runtime::Array1<double>& zLevels, runtime::Array1<long>& levelCounts);

// The query box from the levels: Beginning = element 1, Ending = the last element, per axis.
void SetQueryParametersFromLevels(clsQueryParameters& query, const runtime::Array1<double>& xLevels,
                                  const runtime::Array1<double>& yLevels, const runtime::Array1<double>& zLevels);

// What FindGridCellAtPoint needs to know of a grid: its rows and columns, the top of each row
// and left edge of each column, and their sizes, in the grid's own units.
class GridGeometry {
public:
    virtual ~GridGeometry() = default;
    virtual long Rows() const = 0;
    virtual long Cols() const = 0;
    virtual double RowPos(long row) const = 0;
    virtual double ColPos(long col) const = 0;
    virtual double RowHeight(long row) const = 0;
    virtual double ColWidth(long col) const = 0;
};

// The cell under the point (x, y); -1 for a row or column where there is none. A point on
// the border between two rows or columns belongs to the upper or left one.
void FindGridCellAtPoint(double x, double y, const GridGeometry& grid, long& row, long& column);

} // namespace modDataManagerUtilities
