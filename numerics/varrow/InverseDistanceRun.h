#pragma once

#include "numerics/common/GridRunStatus.h"
#include "numerics/varrow/SuperBlockSearch.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varrow {

// The run parameters of id.par, in its line order.
struct InverseDistanceParameters {
    std::string dataFile;                 // line 1
    std::array<std::int32_t, 4> columns{};  // line 2: x, y, z, value (0 or less: x, y, z from the first node)
    std::string outputFile;               // line 3
    std::string debugFile;                // line 4
    std::array<GridAxis, 3> grid{};       // lines 5 to 7
    SearchLimits limits;                  // lines 8 (minimum, maximum) and 9 (octant limit)
    float radius = 0.0f;                  // line 10
    float azimuth = 0.0f, dip = 0.0f, rotation = 0.0f;  // line 11
    float horizontalAnisotropy = 0.0f, verticalAnisotropy = 0.0f;
    double power = 0.0;                   // line 12
};

// Reads id.par from the folder and checks that its grid can be laid out.
numerics::GridRunStatus ReadInverseDistanceParameters(const std::filesystem::path& folder,
                                                      InverseDistanceParameters& parameters);

// Reads the data file id.par names: records of four numbers until the end of the file,
// taking x, y, z and the value from the columns of id.par. A file holding the very bytes of
// the last one read the same way gives the data read then (the tiles of a map all read the
// data of the whole map).
numerics::GridRunStatus ReadInverseDistanceData(const std::filesystem::path& folder,
                                                const InverseDistanceParameters& parameters,
                                                std::shared_ptr<const DataColumns>& data);
// The same into a copy of the data.
numerics::GridRunStatus ReadInverseDistanceData(const std::filesystem::path& folder,
                                                const InverseDistanceParameters& parameters, DataColumns& data);

// The result at one node: too few data (written as a single-precision -999) or an
// estimate (written as a double, -999 included).
struct NodeResult {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    bool tooFewData = false;
    double estimate = 0.0;
};

// Searches and estimates every node, z outermost and x innermost, handing each result to
// `emit` in that order. Returns the search so callers can inspect its work.
SuperBlockSearch EstimateInverseDistanceGrid(const InverseDistanceParameters& parameters, const DataColumns& data,
                                             const std::function<void(const NodeResult&)>& emit,
                                             SuperBlockSizing sizing = SuperBlockSizing::ByData);

// The output lines of every node in that order, estimated on `threads` threads (every core
// for 0) and handed to `write` a stretch of whole lines at a time. The text is the same
// for any number of threads. Returns the search so callers can inspect its work.
SuperBlockSearch WriteInverseDistanceGrid(const InverseDistanceParameters& parameters, const DataColumns& data,
                                          unsigned threads, const std::function<void(const std::string&)>& write);

// The estimates of a map run as tiles, each tile with its own parameters (of one data file,
// read the same way, and one search): every tile's nodes, in its order, as the run of its
// parameters alone would write them to its output file and a reader of that file would read
// them back (the value field's text parsed), estimated on `threads` threads (every core for
// 0) on one search over the data reaching the whole map. The data a node selects, and their
// order, are those its tile's own run selects. False when the tiles differ in anything but
// their grids: each then needs a run of its own.
bool EstimateInverseDistanceTiles(const std::vector<InverseDistanceParameters>& tiles, const DataColumns& data,
                                  unsigned threads, std::vector<std::vector<double>>& written,
                                  numerics::GridRunStatus& status);

// The value field of a node's output line as a reader of the file reads it back.
std::optional<double> WrittenEstimate(const NodeResult& node);

// The output line of one node: x, y and z in single fields of 16, the value in a double
// field of 25 (or a single field of 16 for too few data), separated by commas.
std::string InverseDistanceOutputLine(const NodeResult& node);
// The same line and its line end, appended to `text`.
void AppendInverseDistanceOutputLine(std::string& text, const NodeResult& node);

}  // namespace varrow
