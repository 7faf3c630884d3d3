#pragma once

// The report sections that put the numbers behind the current result into a report: the
// sample data, the visible GIS layers, the cost per block and the polygons of the space
// definition, and whether the result shown was computed from the selected data only.

#include "app/reports/modGeostatisticalSections.h"
#include "app/graphics/common/clsGISDraw.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Array1.h"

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

// The contaminants of the current medium, in medium order, that are included in the selected
// analysis.
void ListIncludedContaminantsOfMedium(long& count, ContaminantList& list, const ProgramState& state = State());

void BuildDataValuesTable(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, TextTable& table,
                          bool onlySelected);
void WriteDataValues(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, const QString& file,
                     bool onlySelected);

void WriteVisibleGISLayers(const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers, long count,
                           const QString& file);
void WriteCostInformation(const QString& file, double costPerBlock);
void WritePolygonStructure(bool threeD, bool spaceDefinitionApplied, const modPolygonalCode::WorkingPolygonArrays& polygons,
                           const QString& file, const QString& spaceDefinitionName);

} // namespace modHTMLDocumenter
