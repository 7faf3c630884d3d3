#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/maps/modMapProducts.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/workspace/maps/modMapProductsOfState.h"

#include <memory>

// The correlation plot of the current item over the program state: its samples, the
// variography set of the cut-off slot shown (State().CurrentCutoffIndex), the control panel's
// zero-point switches in; the state's variogram tables and inclusion flags out.
namespace modCorrelationPlotsOfState {

// The variography set of the current contaminant for the slot shown: key "OK" for slot 0,
// else the slot's cut-off value as a key; null when no slot carries that key.
std::shared_ptr<clsVariographyParameters> CurrentVariographyParameters();

// Ordinary data. A contaminant without variography set, grid or cut-offs records the lookup
// fault on the trail.
void DevelopCorrelationPlot(const modMapProducts::StatusText& status,
                            const modMapProductsOfState::WorkingPolygon& polygon, bool& success,
                            clsErrorReport& report);

// A professional-judgement item: the supporting samples (the contaminant
// State().SoftDataIndexes of the item) are retrieved from the workspace; the sample arrays
// take the used ones and SupportingDataIncludeFlags their flags.
void DevelopBayesianCorrelationPlot(const modMapProducts::StatusText& status,
                                    const modMapProductsOfState::WorkingPolygon& polygon,
                                    double probabilisticThreshold, bool& success, clsErrorReport& report);

}  // namespace modCorrelationPlotsOfState
