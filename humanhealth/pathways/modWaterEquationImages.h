#pragma once

#include "humanhealth/pathways/EquationImage.h"

#include <QList>

namespace humanhealth {

// The intake pictures of the drinking-water, water-inhalation and water-dermal pathways.
QList<EquationImage> WaterEquationImages();

} // namespace humanhealth
