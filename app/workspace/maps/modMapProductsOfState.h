#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "app/modelling/maps/modMapProducts.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

// The map products of the current contaminant over the program state: its samples, grid,
// models, cut-offs and control-panel switches in, the state's block and sample arrays out.
// The map-command road calls these; modelling itself never reads the state.
namespace modMapProductsOfState {

// The polygon restriction of the select and space-definition tools: whether one of them is
// on, and the working polygon's line counts per level and lines.
struct WorkingPolygon {
    bool RestrictionIsOn = false;
    const runtime::Array1<qint32>* LineCounts = nullptr;
    const modPolygonalCode::PolygonLineArray* Lines = nullptr;
};

// A contaminant without grid, models or cut-offs records the lookup fault on the trail.
void DevelopEstimationMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                          clsErrorReport& report);
void DevelopVarianceMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                        clsErrorReport& report);
void DevelopGridMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                    clsErrorReport& report);
void DevelopDataPlotMap(const WorkingPolygon& polygon, clsErrorReport& report);

}  // namespace modMapProductsOfState
