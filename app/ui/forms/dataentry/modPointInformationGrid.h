#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QColor>
#include <QString>

class clsDuplicatesData;
namespace ui {
class EditableGrid;
}

// The information grid of a pooled item: what every included contaminant of the current
// medium has at each picked location, a duplicate group shown as the value the analyses
// give it.
namespace modPointInformationGrid {

// What the information grid reads of the workspace: copies, so that a window can keep them
// for a later click.
struct PointInformationContext {
    bool ThreeDimensional = false;          // locations are matched on depth too
    bool ThreeDimensionalFramework = false; // depths are read
    long NumberOfContaminants = 0;
    long NumberOfContaminantsInThisMedia = 0;
    runtime::Array1<bool> ContaminantIsIncluded;
    MediaContaminantArray MediaTypeContaminantArray;
    clsMediaData MediaData;
    clsQueryParameters QueryParameters;
    SelectedDataLayout Layout;
    runtime::Array1<QString> ContaminantNames;

    // The current medium, query, layout and contaminant lists of the program state.
    static PointInformationContext FromState(const ProgramState& state);
};

// The picked locations: elements 1..Count of the arrays; a location is listed when its flag
// is true. Depths may be left without elements for two-dimensional data.
struct PickedPoints {
    long Count = 0;
    runtime::Array1<bool> Flags;
    runtime::Array1<double> Eastings;
    runtime::Array1<double> Northings;
    runtime::Array1<double> Depths;

    static PickedPoints One(double easting, double northing, double depth);
};

// The text every cell of a duplicate group's row starts with, and the colour of that row.
QString GroupPlaceholder();
QColor GroupColor();

// The grid's columns: one per field of "Selected Data" but the program's trailing four,
// titled with the field names in row 0 (a fixed row); no data rows.
void PrepareGridColumns(dao::Database& db, ui::EditableGrid& grid);

// Adds one grid row (below the heading row, data row r at grid row r + 1) per included
// contaminant of the medium and picked location where that contaminant has a sample under
// the query, contaminants in the medium's order, locations in order within each. A plain
// sample shows its fields as stored. A sample of a duplicate group shows the group reduced
// under the reduction and value options of duplicates and the workspace's non-detect
// option: "*****" in blue in every cell, then name, easting, northing, detect flag ("1" or
// "0", when the data have a detect column), depth (when depths are read) and value written
// over it. duplicates.NumberOfData becomes (included contaminants) x (listed locations),
// DuplicateID(r) the group shown in data row r and DuplicateResolvementID(r) the reduction
// option applied to it (0 and 0 for a plain sample); rowContaminants(r) the contaminant
// of data row r. Entries beyond the rows filled stay 0. Database errors are raised.
void FillPointInformationGrid(dao::Database& db, const PointInformationContext& context,
                              const PickedPoints& points, clsDuplicatesData& duplicates, runtime::Array1<long>& rowContaminants,
                              ui::EditableGrid& grid);

} // namespace modPointInformationGrid
