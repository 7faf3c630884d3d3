#pragma once

#include "platform/gis/ExchangeFiles.h"
#include "platform/gis/IndicatorDistribution.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gis {

// What "postik.par" asks for. Option 0 (which no caller should send) is taken as the mean.
struct PostProcessingParameters {
    std::string tileFile;
    std::string outputFile;
    PostOption option = PostOption::Mean;
    double parameter = 0.0;
    std::vector<double> cutoffs;
    double minimum = 0.0, maximum = 0.0;
    std::int64_t nodeCount = 0;
};

GridRunStatus ReadPostProcessingParameters(const std::filesystem::path& folder, PostProcessingParameters& p);

GridRunStatus RunPostProcessing(const std::filesystem::path& folder);

}  // namespace gis
