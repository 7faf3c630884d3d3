#pragma once

// The control panel's point information ("Info" tab): which samples lie under a click on the
// map, and the rows of the two-column grid ("Field", "Value") that lists them. A sample that
// stands for several rows (a resolved duplicate group, or a location of a pooled item) shows
// its summarised value cells in blue; a click on one opens the rows behind it.
//
// Both halves are pure: the hit test works on the sample arrays and the view's slice, the
// layout on the identified samples and a reader of a stored row.

#include "app/workspace/ProgramState.h"
#include "app/workspace/clsPictureProperties.h"
#include "platform/dao/Value.h"
#include "platform/runtime/Array1.h"

#include <array>

#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace uilogic {

// The samples under the click point (x, y), indices into the sample arrays (1..count) in
// data order. A sample is under the click when x lies within its horizontal coordinate
// -/+ xTolerance and y within its vertical coordinate -/+ yTolerance, the bounds rounded to
// single precision. Three-dimensional data: only samples inside the slice of the view shown
// (bounds included), every one under the click. Otherwise the first in data order only.
std::vector<long> FindSamplesUnderClick(float x, float y, double xTolerance, double yTolerance,
                                        const runtime::Array1<double>& eastings,
                                        const runtime::Array1<double>& northings,
                                        const runtime::Array1<double>& depths, long count, bool threeDimensional,
                                        const clsPictureProperties& view);

// One grid cell: its text and whether it is a blue cell that opens a window.
struct PointInformationCell {
    QString Text;
    bool Blue = false;
};

// The grid: Rows() rows of two cells; row 0 is "Field", "Value".
struct PointInformationLayout {
    std::vector<std::array<PointInformationCell, 2>> Rows;
    int RowCount() const { return int(Rows.size()); }
};

// What the layout reads of the current data and picture.
struct PointInformationSource {
    long NumberOfDataColumns = 0;
    runtime::Array1<QString> DataColumnNames;  // 1..NumberOfDataColumns
    runtime::Array1<long> PrimaryColumnIndex;  // roles 0..8
    bool DepthColumnExists = false;
    bool PooledItem = false;
    bool ProfessionalJudgment = false;  // medium 8: the points get no rows
    qint32 PictureContent = 0;
    QString ItemName;  // the current item's name
    runtime::Array1<long> TableIndexer;
    runtime::Array1<double> Easting;
    runtime::Array1<double> Northing;
    runtime::Array1<double> Depth;
    runtime::Array1<double> Value;
    runtime::Array1<double> PlottedValue;
    // The fields of the stored row with this TableIndexer under the current query, in column
    // order; nothing when the row is not found.
    std::function<std::optional<std::vector<dao::Value>>(long tableIndexer)> ReadStoredRow;

    static PointInformationSource FromState(const ProgramState& s);
};

// The rows for the identified samples: (N + 2) x k + 1 rows; each point fills N column rows,
// "Plotted Value", and an empty row. No identified sample: two empty rows.
PointInformationLayout LayoutPointInformation(const std::vector<long>& identified, const PointInformationSource& source);

// The identified point that grid row r belongs to (1-based), for N data columns.
long PointOfGridRow(long row, long numberOfDataColumns);

// Whether a plain click on the map asks for point information: one of the pictures that post
// samples is shown and none of the map window's click modes (zoom, shift, select, space
// definitions, polygons, placing samples) is on.
bool PointInformationApplies(const ProgramState& s);

// The text every summarised value cell starts with, for a pooled item and a duplicate group.
QString PooledText();

} // namespace uilogic
