#pragma once

#include "numerics/common/GridRunStatus.h"
#include "numerics/common/RecordReader.h"
#include "platform/gis/NeighbourSearch.h"
#include "platform/gis/VariogramModel.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gis {

using numerics::GridRunFault;
using numerics::GridRunStatus;
using numerics::RecordField;

// A file named in a parameter file: a bare name lies in the work folder.
std::filesystem::path InFolder(const std::filesystem::path& folder, const std::string& name);

// One axis of a tile: node count, position of the first node and node spacing.
struct GridAxis {
    std::int32_t count = 0;
    double first = 0.0;
    double spacing = 0.0;
};

// The nodes of one tile, x fastest, then y, then z.
struct NodeGrid {
    std::array<GridAxis, 3> axes;

    std::int64_t nodeCount() const;
    Point node(std::int64_t index) const;
};

// Records of one parameter file of the work folder, with the checks of their values: a
// value out of its range fails the read like a value that is not a number, naming the file
// and line. A file that cannot be opened fails every read.
class ParameterFile {
public:
    ParameterFile(const std::filesystem::path& folder, const std::string& name);

    bool read(std::initializer_list<RecordField> fields);
    // Reads and drops a record of `count` values (1, 2, 3, 4 or 9), of any kind.
    bool skip(std::size_t count);
    // Fails the file at the line last read unless `condition` holds.
    bool require(bool condition, const std::string& what);

    bool readGridAxis(GridAxis& axis);
    bool readDataLimits(SearchParameters& search);
    bool readOctantLimit(SearchParameters& search);
    bool readSearchRadius(SearchParameters& search);
    bool readSearchEllipsoid(SearchParameters& search);
    // Reads the structures of a model whose count line gave `count` and `nugget`.
    bool readModel(std::int32_t count, double nugget, VariogramModel& model);
    // The four data columns (x, y, z, value), each 1 to 4.
    bool readColumns(std::array<std::int32_t, 4>& columns);

    const GridRunStatus& status() const { return failed_ ? invalid_ : reader_.status(); }

private:
    std::ifstream in_;
    numerics::RecordReader reader_;
    GridRunStatus invalid_;
    bool failed_ = false;
};

// Reads the data file: records of four numbers up to its end, each a datum whose value
// lies within [minimum, maximum]. A first line holding one number alone (the indicator
// layout's header) is passed over. A file without a single line is refused.
GridRunStatus ReadDataFile(const std::filesystem::path& folder, const std::string& name,
                           const std::array<std::int32_t, 4>& columns, double minimum, double maximum,
                           DataSet& data);

// An output written whole or not at all: a file that is not closed successfully is
// removed, so a failed run never leaves a partial output for the caller to read.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    GridRunStatus open(const std::filesystem::path& path, std::string name);
    void write(std::string_view text) { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    GridRunStatus close();

private:
    std::ofstream out_;
    std::filesystem::path path_;
    std::string name_;
    bool open_ = false;
};

// Appends the shortest text that reads back as exactly `value`.
void AppendNumber(std::string& text, double value);

// Removes an output left by an earlier run, so a run that fails leaves none behind.
void RemoveStaleOutput(const std::filesystem::path& path);

}  // namespace gis
