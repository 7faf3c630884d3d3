#pragma once

#include "platform/gis/ExchangeFiles.h"
#include "platform/gis/IndicatorDistribution.h"

#include <array>
#include <cstdint>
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
    std::array<std::int32_t, 3> nodes{};  // along x, y and z
    std::int64_t nodeCount = 0;           // their product, as read
};

GridRunStatus ReadPostProcessingParameters(const std::filesystem::path& folder, PostProcessingParameters& p);

// Writes "postik.par" into the folder; the data's extremes serve as the trimming limits too.
GridRunStatus WritePostProcessingParameters(const std::filesystem::path& folder, const PostProcessingParameters& p);

GridRunStatus RunPostProcessing(const std::filesystem::path& folder);

}  // namespace gis
