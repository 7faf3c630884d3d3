#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/designs/modSampleNodeQualification.h"

#include <QtGlobal>

// Design "Adaptive Fill": new samples in the largest spatial data gaps first.
namespace modAdaptiveFillDesign {

// Trail "\CalculateAdaptiveFillSampleLocations". Places up to `requested` samples one by one
// at the qualifying node farthest from every counted sample and every new sample placed so
// far (ties: the node visited first, x fastest). found is emptied first. Running out of
// nodes shows the "no (more) qualifying" message and ends normally with what was found.
void CalculateAdaptiveFillSampleLocations(qint32 requested, const clsGeospatialParameters& grid,
                                          const modSampleNodeQualification::DesignSamples& data,
                                          const modSampleNodeQualification::Separation& separation,
                                          const modSampleNodeQualification::SpatialSelection& selection,
                                          modSampleNodeQualification::NewSamples& found, clsErrorReport& report);

}  // namespace modAdaptiveFillDesign
