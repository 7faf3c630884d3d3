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

// What "ik3d.par" asks for. The output named on its line 5 is carried, not used: see
// kIndicatorOutput.
struct IndicatorParameters : KrigingInputs {
    std::string outputFile;
    std::vector<IndicatorCutoff> cutoffs;
};

GridRunStatus ReadIndicatorParameters(const std::filesystem::path& folder, IndicatorParameters& p);

// Writes "ik3d.par" into the folder with the blocks of the first `blocks` cut-offs (every
// one by default); the count line gives every cut-off whatever `blocks` is. A driver that
// finds no model for a cut-off stops the file there before it reports the fault.
GridRunStatus WriteIndicatorParameters(const std::filesystem::path& folder, const IndicatorParameters& p,
                                       std::size_t blocks = static_cast<std::size_t>(-1));

// The file the indicator run writes, whatever name its parameter file gives: the caller
// copies it onto the tile's own file.
inline constexpr const char* kIndicatorOutput = "ik3d.out";

GridRunStatus RunIndicatorKriging(const std::filesystem::path& folder, unsigned threads);

}  // namespace gis
