#pragma once

// The risk and dose map products of the current item over the program state: its samples,
// grid and settings in, ResultValues, DataResultValues and the inclusions out; the values
// through the risk bridge the program holds.

#include "app/modelling/designs/RiskBridge.h"
#include "app/workspace/maps/modMapProductsOfState.h"

#include <functional>

namespace modRiskMapsOfState {

using modMapProductsOfState::WorkingPolygon;
using Tell = std::function<void(const QString&)>;

// "The pooled risk maps are not part of this build."
QString PooledRiskMapsAbsentText();

void DevelopContouredRiskMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell, bool& success,
                             clsErrorReport& report);
void DevelopContouredEcologicalDoseMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell,
                                       bool& success, clsErrorReport& report);
void DevelopTotalPointRiskMap(RiskBridge& risk, const Tell& tell, bool& success, clsErrorReport& report);
void DevelopPointDoseMap(RiskBridge& risk, const Tell& tell, bool& success, clsErrorReport& report);
// The data screen of the human-health or ecological analysis: its decision value through the
// bridge, then the samples at or above it flagged.
void DevelopDataScreenMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell, clsErrorReport& report);

} // namespace modRiskMapsOfState
