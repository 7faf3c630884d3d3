#pragma once

#include "humanhealth/pathways/EquationImage.h"

#include <QList>

namespace humanhealth {

// The risk and goal pictures every pathway class names: "RiskModels/risk.jpg" and
// "RiskModels/hazard.jpg" (the goal member gives the bare name).
QList<EquationImage> FamilyEquationImages();

// Every picture any pathway class names, each file once: what the build draws beside the
// program. A class with pictures adds its EquationImages() here.
QList<EquationImage> AllEquationImages();

} // namespace humanhealth
