#pragma once

// The report sections that put the numbers behind the current result into a report: the
// result's own values, the sample data (of one contaminant or of the contaminants a pooled
// item stands for), a grid window's cells, the visible GIS layers, the cost per block and the
// polygons of the space definition, and whether the result shown was computed from the
// selected data only.

#include "app/reports/modGeostatisticalSections.h"
#include "app/picture/clsGISDraw.h"
#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Array1.h"

#include <QObject>
#include <QString>

#include <memory>

namespace modHTMLDocumenter {

// The loaded samples of the current contaminant, 1..Count.
struct LoadedSamples {
    long Count = 0;
    runtime::Array1<double> Easting, Northing, Depth, Value;
    runtime::Array1<bool> Included;
};

// The data column names of the roles Easting, Northing, Depth and Value.
struct SampleColumnNames {
    QString Easting, Northing, Depth, Value;
};

bool ResultUsesOnlySelectedData(const ProgramState& state = State());

// The imported column names of the roles Easting, Northing, Depth and Value.
SampleColumnNames SampleColumnNamesOf(const ProgramState& state = State());

// The values of the picture shown as a number table ("Point results", "Model values", "New
// Sample Locations", "Cost values"); a point or block picture with more than 100 included
// values gets a message instead and nothing is written. The column headings are the picture's
// axis titles, expanded from the program state.
void WriteAsciiResultTable(const QString& file, const ProgramState& state = State());

// The sample locations of the current pooled result, one value column per pooled contaminant
// (a location a contaminant has no sample at stays empty; of two samples at one location the
// later wins). Each contaminant's data are retrieved in turn; the current item's data, its
// inclusions and the current contaminant are as before afterwards.
void BuildPooledDataTable(const ContaminantList& pooled, TextTable& table, ProgramState& state = State());

// The contaminants of the current medium that the pooled risk selection picks under the
// risk parameters' analyte type and carcinogenic choice; none when the classes cannot be read.
void ListPooledRiskContaminants(long& count, ContaminantList& list, RiskBridge& risk,
                                const ProgramState& state = State());

// The contaminants of the current medium, in medium order, that are included in the selected
// analysis.
void ListIncludedContaminantsOfMedium(long& count, ContaminantList& list, const ProgramState& state = State());

void BuildDataValuesTable(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, TextTable& table,
                          bool onlySelected);
void WriteDataValues(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, const QString& file,
                     bool onlySelected);

void WriteVisibleGISLayers(const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers, long count,
                           const QString& file);
// A grid window's content (its heading row, then its rows) as a table; any object other than
// the program's editable grid adds nothing.
void WriteGridAsHTMLTable(const QString& file, const QString& title, QObject* grid);

void WriteCostInformation(const QString& file, double costPerBlock);
void WritePolygonStructure(bool threeD, bool spaceDefinitionApplied, const modPolygonalCode::WorkingPolygonArrays& polygons,
                           const QString& file, const QString& spaceDefinitionName);

} // namespace modHTMLDocumenter
