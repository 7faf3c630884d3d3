#pragma once

// The risk and dose map products of the current item over the program state: its samples,
// grid and settings in, ResultValues, DataResultValues and the inclusions out; the values
// through the risk bridge the program holds.

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/designs/modPooledContaminantSelection.h"
#include "app/workspace/maps/modMapProductsOfState.h"

#include <functional>

namespace modRiskMapsOfState {

using modMapProductsOfState::WorkingPolygon;
using Tell = std::function<void(const QString&)>;

using modPooledContaminantSelection::PooledRiskServices;

// A pooled item's risk map and point risk sum its contaminants through pooled; without it a
// pooled item stops.
void DevelopContouredRiskMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell, bool& success,
                             clsErrorReport& report, PooledRiskServices* pooled = nullptr);
void DevelopContouredEcologicalDoseMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell,
                                       bool& success, clsErrorReport& report);
void DevelopTotalPointRiskMap(RiskBridge& risk, const Tell& tell, bool& success, clsErrorReport& report,
                              PooledRiskServices* pooled = nullptr);
void DevelopPointDoseMap(RiskBridge& risk, const Tell& tell, bool& success, clsErrorReport& report);
// The data screen of the human-health or ecological analysis: its decision value through the
// bridge, then the samples at or above it flagged.
void DevelopDataScreenMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell, clsErrorReport& report);

} // namespace modRiskMapsOfState
