#pragma once

// The rule of the "Target Values" dialog: the target health index of noncarcinogens must be
// above 0, the target risk of carcinogens within [0, 1]; an empty or non-numeric box fails.

#include <QString>

namespace uilogic {

// "Invalid entry.  The target index must be greater than zero and the target risk must be in
// the range [0,1]"
QString InvalidTargetValuesText();

// True, with the two numbers, when both texts pass.
bool CheckTargetValues(const QString& indexText, const QString& riskText, double& targetIndex, double& targetRisk);

} // namespace uilogic
