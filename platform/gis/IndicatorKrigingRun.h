#pragma once

#include "platform/gis/OrdinaryKrigingRun.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gis {

// One cut-off of "ik3d.par": its value, the share of the data at or below it, and the
// model of its indicator.
struct IndicatorCutoff {
    double value = 0.0;
    double globalCdf = 0.0;
    VariogramModel model;
};

struct IndicatorParameters : KrigingInputs {
    std::vector<IndicatorCutoff> cutoffs;
};

GridRunStatus ReadIndicatorParameters(const std::filesystem::path& folder, IndicatorParameters& p);

// The file the indicator run writes, whatever name its parameter file gives: the caller
// copies it onto the tile's own file.
inline constexpr const char* kIndicatorOutput = "ik3d.out";

GridRunStatus RunIndicatorKriging(const std::filesystem::path& folder, unsigned threads);

}  // namespace gis
