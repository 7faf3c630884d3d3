/*
 * Turns a tile of per-node cut-off values into one result per node, driven by a parameter file in
 * the exchange folder. The run reads the parameters, resolves both file names, then pulls one
 * record per node through TileReader and passes each usable one to PostProcessNode. Results are
 * held in memory in node order and written out only once the whole tile has been read. The
 * parameter reader and writer share one line layout, so a change to either must be matched in the
 * other. Failures travel back as a GridRunStatus.
 */
#include "platform/gis/PostProcessingRun.h"

#include "platform/gis/OrdinaryKrigingRun.h"

#include <algorithm>
#include <new>

namespace gis {

namespace {

constexpr const char* kPostProcessingParameterFile = "postik.par";
constexpr const char* kPostProcessingDefaultOutput = "postik.out";

// Reads the tile file of the indicator run: one record of `width` numbers per node.
class TileReader {
public:
    TileReader(std::istream& in, std::string name) : reader_(in), name_(std::move(name)) {}

    bool next(std::size_t width, std::vector<double>& record)
    {
        if (reader_.read(width, values_) < width) {
            status_ = numerics::gridRunFailure(GridRunFault::EndOfFile, name_, reader_.linesRead() + 1,
                                               "the file ends before the values of every node were read");
            return false;
        }
        record.clear();
        for (const numerics::FreeFormatValue& v : values_) {
            const auto number = numerics::toDouble(v.text);
            if (!number) {
                // The fault carries the value's own line, since the reader has by now gone through
                // the whole record. The record is left partly filled, so it must not be used after
                // a false return.
                status_ = numerics::gridRunFailure(GridRunFault::BadValue, name_, v.line,
                                                   "\"" + v.text + "\" is not a number");
                return false;
            }
            record.push_back(*number);
        }
        return true;
    }

    // Tells the reason once next has returned false.
    const GridRunStatus& status() const { return status_; }

private:
    numerics::FreeFormatReader reader_;
    std::string name_;
    std::vector<numerics::FreeFormatValue> values_;
    GridRunStatus status_;
};

}  // namespace

// Each step is joined by &&, so the first failed read or check stops the rest and its fault stays
// in f.status(). On failure p may be partly filled and is not to be used.
GridRunStatus ReadPostProcessingParameters(const std::filesystem::path& folder, PostProcessingParameters& p)
{
    ParameterFile f(folder, kPostProcessingParameterFile);
    std::int32_t option = 0, count = 0;
    bool read = f.read({&p.tileFile}) && f.read({&p.outputFile}) && f.read({&option, &p.parameter})
                && f.require(option >= 0 && option <= 3, "the option must be 1, 2 or 3")
                && f.read({&count}) && f.require(count >= 0, "the number of cut-offs must not be negative");
    // Option 0 is accepted and taken as the mean.
    p.option = option == 0 ? PostOption::Mean : static_cast<PostOption>(option);
    p.cutoffs.clear();
    // A failed read ends the loop at once. Equal neighbouring cut-offs pass the check: 1, 2, 2 is
    // accepted, 1, 3, 2 is not.
    for (std::int32_t k = 0; read && k < count; ++k) {
        double cutoff = 0.0;
        read = f.read({&cutoff})
               && f.require(p.cutoffs.empty() || cutoff >= p.cutoffs.back(), "the cut-offs must be in increasing order");
        p.cutoffs.push_back(cutoff);
    }
    std::array<std::int32_t, 3>& nodes = p.nodes;
    nodes = {};
    read = read && f.skip(3)  // volume-support correction: off
           && f.skip(1)       // the data file: the tails need only the data's extremes
           && f.skip(4)       // its columns and trimming limits
           && f.read({&p.minimum, &p.maximum})
           && f.skip(2) && f.skip(2) && f.skip(2)  // linear lower tail, middle classes and upper tail
           && f.skip(1) && f.skip(1)               // integration points and a setting without use
           && f.read({&nodes[0]}) && f.require(nodes[0] >= 0, "the node count must not be negative")
           && f.read({&nodes[1]}) && f.require(nodes[1] >= 0, "the node count must not be negative")
           && f.read({&nodes[2]}) && f.require(nodes[2] >= 0, "the node count must not be negative")
           && f.require(numerics::isGridWithinBound(nodes[0], nodes[1], nodes[2]), numerics::gridTooLargeMessage());
    // The first factor is widened before multiplying, so the whole product is formed in 64 bits. A
    // zero count on any axis gives no nodes, and the run then writes an empty output.
    p.nodeCount = read ? static_cast<std::int64_t>(nodes[0]) * nodes[1] * nodes[2] : 0;
    return read ? GridRunStatus{} : f.status();
}

GridRunStatus WritePostProcessingParameters(const std::filesystem::path& folder, const PostProcessingParameters& p)
{
    using Quoted = ExchangeText::Quoted;
    using Verbatim = ExchangeText::Verbatim;
    ExchangeText text;
    text.line(Verbatim{p.tileFile})
        .line(Quoted{p.outputFile})
        .line(static_cast<std::int32_t>(p.option), p.parameter)
        .line(static_cast<std::int32_t>(p.cutoffs.size()));
    for (const double cutoff : p.cutoffs)
        text.line(cutoff);
    // From here the lines answer the reader's calls one for one: three numbers skipped, a file
    // name skipped, four numbers skipped, then the extremes that are really read. The later fixed
    // lines only hold their places.
    text.line(Verbatim{"0 1 0"})
        .line(Quoted{"temp.dat"})
        .line(4, 0, p.minimum, p.maximum)
        .line(p.minimum, p.maximum)
        .line(Verbatim{"1 1"})
        .line(Verbatim{"1 1"})
        .line(Verbatim{"1 1"})
        .line(100)
        .line(0)
        .line(p.nodes[0], 1)
        .line(p.nodes[1], 1)
        .line(p.nodes[2], 1);
    return WriteExchangeFile(folder, kPostProcessingParameterFile, text.text());
}

GridRunStatus RunPostProcessing(const std::filesystem::path& folder)
{
    // Done before anything can fail, so a failed run does not leave an earlier result under the
    // default name. The name in the parameters is not known yet.
    RemoveStaleOutput(folder / kPostProcessingDefaultOutput);
    try {
        PostProcessingParameters p;
        if (GridRunStatus status = ReadPostProcessingParameters(folder, p); !status.ok())
            return status;
        std::filesystem::path tilePath, outputPath;
        if (GridRunStatus status = numerics::inputInFolder(folder, p.tileFile, tilePath); !status.ok())
            return status;
        if (GridRunStatus status = numerics::pathInFolder(folder, p.outputFile, outputPath); !status.ok())
            return status;
        std::ifstream tile(tilePath);
        if (!tile)
            return numerics::gridRunFailure(GridRunFault::CannotOpen, p.tileFile, 0, "cannot open the file");
        TileReader reader(tile, p.tileFile);

        // The whole tile is checked before the output is created, so a short or damaged
        // tile file leaves no output behind.
        const std::size_t width = std::max<std::size_t>(p.cutoffs.size(), 1);
        // For 3,000,000 nodes the first reservation is 1,048,576 results, and the vector grows
        // from there.
        std::vector<double> results;
        // Grown as the tile is read: the count alone is no reason to take the memory.
        results.reserve(static_cast<std::size_t>(std::min<std::int64_t>(p.nodeCount, 1 << 20)));
        std::vector<double> record;
        for (std::int64_t node = 0; node < p.nodeCount; ++node) {
            if (!reader.next(width, record))
                return reader.status();
            // One negative value rejects the whole node: 0.2, -999, 0.9 gives kUnestimated. An
            // empty cut-off list does the same, so PostProcessNode is never called without
            // cut-offs.
            const bool unestimated =
                p.cutoffs.empty() || std::any_of(record.begin(), record.end(), [](double v) { return v < 0.0; });
            results.push_back(unestimated ? kUnestimated
                                          : PostProcessNode(record, p.cutoffs, p.minimum, p.maximum, p.option,
                                                            p.parameter));
        }

        OutputFile output;
        if (GridRunStatus status = output.open(outputPath, p.outputFile); !status.ok())
            return status;
        std::string text;
        for (const double v : results) {
            AppendNumber(text, v);
            text += '\n';
        }
        output.write(text);
        // The status of closing is the status of the run.
        return output.close();
    } catch (const std::bad_alloc&) {
        return numerics::gridRunFailure(GridRunFault::OutOfMemory, kPostProcessingParameterFile, 0,
                                        "the tile does not fit into memory");
    } catch (...) {
        return numerics::unexpectedFailure(kPostProcessingParameterFile, std::current_exception());
    }
}

}  // namespace gis
