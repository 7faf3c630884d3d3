#pragma once

#include "numerics/common/GridRunStatus.h"
#include "numerics/common/RecordReader.h"
#include "numerics/common/WorkFolder.h"
#include "platform/gis/NeighbourSearch.h"
#include "platform/gis/VariogramModel.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <span>
#include <vector>

namespace gis {

using numerics::GridRunFault;
using numerics::GridRunStatus;
using numerics::RecordField;

// One axis of a tile: node count, position of the first node and node spacing.
struct GridAxis {
    std::int32_t count = 0;
    double first = 0.0;
    double spacing = 0.0;

    bool operator==(const GridAxis&) const = default;
};

// The nodes of one tile, x fastest, then y, then z.
struct NodeGrid {
    std::array<GridAxis, 3> axes;

    // 0 for a grid beyond numerics::kMaxGridNodes, which the readers refuse.
    std::int64_t nodeCount() const;
    bool withinBound() const;
    Point node(std::int64_t index) const;
    bool operator==(const NodeGrid&) const = default;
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

// The bytes of the data file `name` of the folder; a file without a single byte is refused.
GridRunStatus ReadDataFileBytes(const std::filesystem::path& folder, const std::string& name, std::string& bytes);

// The data of a data file's bytes: records of four numbers up to the end, each a datum whose
// value lies within [minimum, maximum]. A first line holding one number alone (the
// indicator layout's header) is passed over.
GridRunStatus ParseDataFile(std::string_view bytes, const std::string& name, const std::array<std::int32_t, 4>& columns,
                            double minimum, double maximum, DataSet& data);

// One sample of the data file.
struct DataRecord {
    double x = 0.0, y = 0.0, z = 0.0, value = 0.0;

    bool operator==(const DataRecord&) const = default;
};

// The data file the drivers write for every routine ("temp.dat"): one sample per line, x y
// z value, or x y value in the layout without depths that the natural-neighbour routine
// reads. The indicator run's copy opens with a line holding its column count alone.
struct DataFileContents {
    bool withDepth = true;
    std::int32_t header = 0;  // 0: no header line
    std::vector<DataRecord> records;

    bool operator==(const DataFileContents&) const = default;
};

GridRunStatus WriteDataFile(const std::filesystem::path& folder, const std::string& name,
                            const DataFileContents& contents);

// Adds samples at the end of a data file already written, in its layout.
GridRunStatus AppendDataRecords(const std::filesystem::path& folder, const std::string& name, bool withDepth,
                                std::span<const DataRecord> records);

// Reads back every sample of a data file in the layout `withDepth` names, a header line
// included; no limits apply.
GridRunStatus ReadDataFileContents(const std::filesystem::path& folder, const std::string& name, bool withDepth,
                                   DataFileContents& contents);

// The text of an exchange file as the drivers write it: a record per line, values
// separated by blanks, lines ended by CR LF; numbers through the program's one
// number-to-text conversion, whole numbers in plain decimal, file names in quotes where
// the layout has them.
class ExchangeText {
public:
    struct Quoted {
        std::string_view name;
    };
    // Text taken as it stands: a name the layout leaves unquoted, or a fixed record.
    struct Verbatim {
        std::string_view text;
    };

    template <class... Values>
    ExchangeText& line(const Values&... values)
    {
        bool first = true;
        ((put(first, values)), ...);
        text_ += "\r\n";
        return *this;
    }
    // The node count, first node and spacing of an axis.
    ExchangeText& axis(const GridAxis& axis) { return line(axis.count, axis.first, axis.spacing); }
    // Azimuth, dip, rotation and the two ratios of the search ellipsoid.
    ExchangeText& ellipsoid(const SearchParameters& search);
    // Two lines per structure: type, range and contribution, then its ellipsoid.
    ExchangeText& structures(const VariogramModel& model);

    const std::string& text() const { return text_; }

private:
    void separate(bool& first);
    void put(bool& first, double value);
    void put(bool& first, std::int32_t value);
    void put(bool& first, std::int64_t value);
    void put(bool& first, Quoted value);
    void put(bool& first, Verbatim value);

    std::string text_;
};

// Writes `text` as the file `name` of the folder, replacing what was there.
GridRunStatus WriteExchangeFile(const std::filesystem::path& folder, const std::string& name, std::string_view text);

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
