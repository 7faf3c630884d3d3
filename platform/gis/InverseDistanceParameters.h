#pragma once

#include "platform/gis/ExchangeFiles.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace gis {

// What "id.par" asks of the inverse-distance library, in its line order. The library
// reads the file with its own reader; this one gives the file back as written.
struct InverseDistanceParameters {
    std::string dataFile = "temp.dat";
    std::array<std::int32_t, 4> columns{1, 2, 3, 4};
    std::string outputFile = "id.out";
    std::string debugFile = "id.dbg";
    NodeGrid grid;
    SearchParameters search;
    double power = 2.0;
};

GridRunStatus ReadInverseDistanceParameters(const std::filesystem::path& folder, InverseDistanceParameters& p);

GridRunStatus WriteInverseDistanceParameters(const std::filesystem::path& folder, const InverseDistanceParameters& p);

}  // namespace gis
