/*
 * Estimates every node of a grid, or of several tiles of one map, by inverse distance from data
 * found near it. The parameters come first, since they name the data file and decide how its four
 * columns are taken; the parsed data then feed one search that the threads of a run share. The
 * single-grid, threaded text and tile paths all go through EstimateNode, so they compute a node
 * the same way and differ in what becomes of the result: a callback, output text, or the number
 * read back from that text. Parsed data are also held between calls, keyed by the file's bytes and
 * the way they were read.
 */
#include "numerics/varrow/InverseDistanceRun.h"

#include "numerics/common/KeptDataFile.h"
#include "numerics/common/NodeRunner.h"
#include "numerics/common/RecordReader.h"
#include "numerics/common/RecordStretches.h"
#include "numerics/common/WorkFolder.h"
#include "numerics/numbertext/NumberTextCore.h"
#include "numerics/varrow/InverseDistanceEstimate.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <fstream>
#include <thread>

namespace varrow {

using numerics::GridRunFault;
using numerics::GridRunStatus;
using numerics::gridRunFailure;
using numerics::RecordReader;

namespace {

constexpr const char* kParameterFile = "id.par";
// Equal in value to kNoEstimate, so the number alone does not tell the two cases apart:
// NodeResult::tooFewData does, and it also picks the field format.
constexpr float kTooFewDataMarker = -999.0f;
constexpr int kFirstGridLine = 5;

// Stops at the first axis that fails. Passing means at least one node along each axis, which
// EstimateNode needs when it divides by the x count and by the nodes per layer.
GridRunStatus checkGrid(const InverseDistanceParameters& p)
{
    static constexpr const char* kAxisNames[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        const GridAxis& g = p.grid[axis];
        const int line = kFirstGridLine + axis;
        const std::string name = kAxisNames[axis];
        if (g.count < 1)
            return gridRunFailure(GridRunFault::BadGrid, kParameterFile, line, "no nodes along " + name);
        const float blockSize = SuperBlockSearch::SuperBlockSize(g);
        // The block size derived from the axis is tested as well as the spacing, since a spacing
        // other than 0 does not prove that size usable. The test of the spacing itself refuses 0
        // but lets a negative value through.
        if (g.spacing == 0.0f || blockSize == 0.0f || !std::isfinite(blockSize))
            return gridRunFailure(GridRunFault::BadGrid, kParameterFile, line, "the node spacing along " + name
                                                                                  + " is 0");
    }
    if (!numerics::isGridWithinBound(p.grid[0].count, p.grid[1].count, p.grid[2].count))
        return gridRunFailure(GridRunFault::BadGrid, kParameterFile, kFirstGridLine + 2,
                              numerics::gridTooLargeMessage());
    return {};
}

GridRunStatus checkColumns(const InverseDistanceParameters& p)
{
    // Each record holds four numbers: the coordinates may come from the grid instead
    // (column 0 or less), the value may not.
    const auto [cx, cy, cz, cv] = p.columns;
    // These limits keep record[c - 1] inside the four numbers of a record when the data are
    // parsed: column 4 reads record[3], and a coordinate column of 0 or less is not used as an
    // index.
    if (cx > 4 || cy > 4 || cz > 4 || cv < 1 || cv > 4)
        return gridRunFailure(GridRunFault::BadValue, kParameterFile, 2,
                              "the data columns must lie between 1 and 4");
    return {};
}

}  // namespace

// When a check of the columns or the grid fails, p still holds the values read, so callers must go
// by the status and not by the contents of p.
GridRunStatus ReadInverseDistanceParameters(const std::filesystem::path& folder, InverseDistanceParameters& p)
{
    std::filesystem::path path;
    if (GridRunStatus status = numerics::inputInFolder(folder, kParameterFile, path); !status.ok())
        return status;
    std::ifstream in(path);
    if (!in)
        return gridRunFailure(GridRunFault::CannotOpen, kParameterFile, 0, "cannot open the file");
    RecordReader r(in, kParameterFile);
    auto& [x, y, z] = p.grid;
    // Each braced group is one line of the file, so the order of these calls is the file format.
    // The && chain stops at the first line that fails, and r.status() then reports that one.
    const bool read = r.read({&p.dataFile})
                      && r.read({&p.columns[0], &p.columns[1], &p.columns[2], &p.columns[3]})
                      && r.read({&p.outputFile}) && r.read({&p.debugFile})
                      && r.read({&x.count, &x.first, &x.spacing}) && r.read({&y.count, &y.first, &y.spacing})
                      && r.read({&z.count, &z.first, &z.spacing})
                      && r.read({&p.limits.minimumData, &p.limits.maximumData}) && r.read({&p.limits.octantLimit})
                      && r.read({&p.radius})
                      && r.read({&p.azimuth, &p.dip, &p.rotation, &p.horizontalAnisotropy, &p.verticalAnisotropy})
                      && r.read({&p.power});
    if (!read)
        return r.status();
    // Columns are checked before the grid, so a file with faults in both is reported for its
    // columns.
    if (GridRunStatus columns = checkColumns(p); !columns.ok())
        return columns;
    return checkGrid(p);
}

namespace {

// What the data read from a file depend on besides its bytes: the columns of id.par, and
// the first node's coordinate along an axis that takes it instead of a column (as bits, so
// that -0 and 0 stay apart).
struct DataReading {
    std::array<std::int32_t, 4> columns{};
    // Stays 0 for an axis read from a column, so grids with different origins can still share the
    // same parsed data.
    std::array<std::uint32_t, 3> fromGrid{};
    bool operator==(const DataReading&) const = default;
};

// With columns 1, 2, 0, 4 only fromGrid[2] is filled, from the first z node. Two runs that differ
// in their x origin then compare equal, while two that differ in their z origin do not, because
// their data would get different z values.
DataReading ReadingOf(const InverseDistanceParameters& p)
{
    DataReading reading{p.columns, {}};
    for (int axis = 0; axis < 3; ++axis)
        if (p.columns[axis] <= 0)
            reading.fromGrid[axis] = std::bit_cast<std::uint32_t>(p.grid[axis].first);
    return reading;
}

// The function-local static is built on first use and shared by every caller in the process, which
// is what lets one tile's run reuse the data parsed for another.
numerics::KeptDataFile<DataReading, DataColumns>& KeptData()
{
    static numerics::KeptDataFile<DataReading, DataColumns> kept;
    return kept;
}

// Appends one entry to all four columns for each record, so index i means the same record in each.
// Input that has lines but yields no record succeeds with no data; input without a line fails.
GridRunStatus ParseInverseDistanceRecords(std::string_view bytes, const InverseDistanceParameters& p,
                                          DataColumns& data)
{
    numerics::MemoryInput in(bytes);
    RecordReader r(in, p.dataFile);
    std::array<float, 4> record{};
    // Captures the record by reference, so each call sees the numbers that r.next has just stored.
    const auto column = [&](int axis) {
        const std::int32_t c = p.columns[axis];
        return c <= 0 ? p.grid[axis].first : record[c - 1];
    };
    for (;;) {
        const auto outcome = r.next({&record[0], &record[1], &record[2], &record[3]});
        if (outcome == RecordReader::Outcome::Failed)
            return r.status();
        if (outcome == RecordReader::Outcome::End)
            break;
        data.x.push_back(column(0));
        data.y.push_back(column(1));
        data.z.push_back(column(2));
        data.value.push_back(record[p.columns[3] - 1]);
    }
    // A data file without a single line is refused: a run on it can only be a fault of
    // whoever wrote the file.
    if (data.size() == 0 && r.linesRead() == 0)
        return gridRunFailure(GridRunFault::EndOfFile, p.dataFile, 1, "the data file is empty");
    return {};
}

// Each stretch of the file is parsed into a part of its own, and the parts are then appended to
// `data` in sequence. `data` is not cleared here, so the caller passes it empty.
GridRunStatus ParseInverseDistanceData(const std::string& bytes, const InverseDistanceParameters& p,
                                       DataColumns& data)
{
    std::vector<DataColumns> parts;
    if (GridRunStatus status = numerics::ReadInStretches(
            bytes, parts,
            [&](std::string_view stretch, DataColumns& part) { return ParseInverseDistanceRecords(stretch, p, part); });
        !status.ok())
        return status;
    // Summing the sizes first lets each column be allocated once before the parts are copied in.
    std::size_t total = 0;
    for (const DataColumns& part : parts)
        total += part.size();
    for (std::vector<float>* column : {&data.x, &data.y, &data.z, &data.value})
        column->reserve(total);
    for (const DataColumns& part : parts) {
        data.x.insert(data.x.end(), part.x.begin(), part.x.end());
        data.y.insert(data.y.end(), part.y.begin(), part.y.end());
        data.z.insert(data.z.end(), part.z.begin(), part.z.end());
        data.value.insert(data.value.end(), part.value.begin(), part.value.end());
    }
    return {};
}

}  // namespace

GridRunStatus ReadInverseDistanceData(const std::filesystem::path& folder, const InverseDistanceParameters& p,
                                      std::shared_ptr<const DataColumns>& data)
{
    // Cleared first so that every failing return leaves the pointer null; the copying overload
    // relies on that.
    data.reset();
    std::filesystem::path path;
    if (GridRunStatus status = numerics::inputInFolder(folder, p.dataFile, path); !status.ok())
        return status;
    std::string bytes;
    switch (numerics::ReadWholeFile(path, bytes)) {
    case numerics::WholeFile::CannotOpen:
        return gridRunFailure(GridRunFault::CannotOpen, p.dataFile, 0, "cannot open the data file");
    case numerics::WholeFile::CannotRead:
        return gridRunFailure(GridRunFault::CannotOpen, p.dataFile, 0, "the data file cannot be read");
    case numerics::WholeFile::Read: break;
    }
    const DataReading reading = ReadingOf(p);
    // The lookup compares the file's contents, so the whole file is read even when its data are
    // already held. A file rewritten with other bytes is therefore parsed anew.
    if ((data = KeptData().find(bytes, reading)))
        return {};
    auto parsed = std::make_shared<DataColumns>();
    // Returning here keeps a failed parse out of the kept data and leaves `data` null.
    if (GridRunStatus status = ParseInverseDistanceData(bytes, p, *parsed); !status.ok())
        return status;
    // The caller's pointer is taken before `parsed` is moved from on the next statement. Both then
    // share one object, which callers can only read because the pointer is to const.
    data = parsed;
    KeptData().keep(std::move(bytes), reading, std::move(parsed));
    return {};
}

GridRunStatus ReadInverseDistanceData(const std::filesystem::path& folder, const InverseDistanceParameters& p,
                                      DataColumns& data)
{
    data = {};
    std::shared_ptr<const DataColumns> read;
    GridRunStatus status = ReadInverseDistanceData(folder, p, read);
    // On failure `read` is null and `data` stays empty, as reset above.
    if (read)
        data = *read;
    return status;
}

namespace {

// A thread's own buffers, each on cache lines of its own: the count of examined data changes
// at every node.
struct alignas(64) NodeWorker {
    // Passed to the search at each node; it also carries the count of examined data that
    // GridEstimator::finish adds up.
    SuperBlockSearch::Scratch scratch;
    // Reused from node to node, which saves a new allocation for each one.
    std::vector<SelectedDatum> selected;
};

// Node `index` of the grid of `p` (from 0, x fastest, then y, then z) searched in `search`
// and estimated.
NodeResult EstimateNode(const InverseDistanceParameters& p, const RotationMatrix& matrix,
                        const SuperBlockSearch& search, std::int64_t index, NodeWorker& worker)
{
    const auto& [gx, gy, gz] = p.grid;
    // Widened before multiplying, so the product is formed in 64 bits.
    const std::int64_t perLayer = static_cast<std::int64_t>(gx.count) * gy.count;
    // Splits the index into its three positions. On a grid of 10 by 5 by 3 nodes a layer has 50,
    // so index 73 gives ix = 73 % 10 = 3, iy = 23 / 10 = 2 and iz = 73 / 50 = 1. Each result is
    // below its axis count and fits 32 bits.
    const auto ix = static_cast<std::int32_t>(index % gx.count);
    const auto iy = static_cast<std::int32_t>(index % perLayer / gx.count);
    const auto iz = static_cast<std::int32_t>(index / perLayer);
    NodeResult node;
    // Computed from the first node and not by adding up spacings, so a node's coordinates do not
    // depend on which nodes were done before it or on which thread.
    node.x = gx.first + static_cast<float>(ix) * gx.spacing;
    node.y = gy.first + static_cast<float>(iy) * gy.spacing;
    node.z = gz.first + static_cast<float>(iz) * gz.spacing;
    search.SearchSuperBlocks(node.x, node.y, node.z, p.limits, worker.selected, worker.scratch);
    // The size is made signed so that a negative minimum compares as a negative number. With a
    // minimum of 0 and nothing selected, 0 < 0 is false, and the estimate becomes kNoEstimate
    // instead of the marker.
    node.tooFewData = static_cast<std::int64_t>(worker.selected.size()) < p.limits.minimumData;
    node.estimate = node.tooFewData ? kTooFewDataMarker
                                    : EstimateInverseDistanceAtNode(worker.selected, matrix, p.radius, p.power);
    return node;
}

// The cast on the first factor carries the whole product into 64 bits.
std::int64_t NodeCount(const InverseDistanceParameters& p)
{
    return static_cast<std::int64_t>(p.grid[0].count) * p.grid[1].count * p.grid[2].count;
}

// What a run shares among its threads: the search and the parameters behind each node.
class GridEstimator {
public:
    // The search holds only the data within reach of the grid: the drivers run a tile of a
    // map at a time on the data of the whole map.
    GridEstimator(const InverseDistanceParameters& p, const DataColumns& data, SuperBlockSizing sizing)
        : p_(p),
          matrix_(BuildSearchRotationMatrix(p.azimuth, p.dip, p.rotation, p.horizontalAnisotropy,
                                            p.verticalAnisotropy)),
          search_(p.grid, DataReachingGrid(p.grid, data, matrix_, p.radius * p.radius), matrix_,
                  p.radius * p.radius, sizing)
    {
    }

    using Worker = NodeWorker;

    std::int64_t nodeCount() const { return NodeCount(p_); }

    // Puts its working data in `worker` alone, so concurrent calls each need a different one.
    NodeResult estimate(std::int64_t index, Worker& worker) const
    {
        return EstimateNode(p_, matrix_, search_, index, worker);
    }

    // The search, with the work of `workers` counted in.
    SuperBlockSearch finish(const std::vector<Worker>& workers)
    {
        // The threads count in their own scratch while estimating, so this must wait until they
        // are done.
        for (const Worker& worker : workers)
            search_.addExamined(worker.scratch);
        // A member is not moved by a plain return, hence the explicit move. The estimator has no
        // search afterwards, so finish must be its last call.
        return std::move(search_);
    }

private:
    // Held by reference: the parameters must outlive the estimator.
    const InverseDistanceParameters& p_;
    // Must stay declared before search_, whose initialiser uses it, since members are built in
    // declaration order.
    RotationMatrix matrix_;
    SuperBlockSearch search_;
};

}  // namespace

// Runs on the calling thread with a single worker. The result passed to `emit` is a temporary, so
// a callback that wants it later must copy it.
SuperBlockSearch EstimateInverseDistanceGrid(const InverseDistanceParameters& p, const DataColumns& data,
                                             const std::function<void(const NodeResult&)>& emit,
                                             SuperBlockSizing sizing)
{
    GridEstimator estimator(p, data, sizing);
    std::vector<GridEstimator::Worker> workers(1);
    const std::int64_t count = estimator.nodeCount();
    for (std::int64_t index = 0; index < count; ++index)
        emit(estimator.estimate(index, workers.front()));
    return estimator.finish(workers);
}

SuperBlockSearch WriteInverseDistanceGrid(const InverseDistanceParameters& p, const DataColumns& data,
                                          unsigned threads, const std::function<void(const std::string&)>& write)
{
    GridEstimator estimator(p, data, SuperBlockSizing::ByData);
    // One worker for each thread; finish later sums the counts over all of them.
    std::vector<GridEstimator::Worker> workers(numerics::ResolveThreadCount(threads));
    numerics::EstimateNodesInOrder(
        estimator.nodeCount(), workers,
        [&](GridEstimator::Worker& worker, std::int64_t index, std::string& text) {
            AppendInverseDistanceOutputLine(text, estimator.estimate(index, worker));
        },
        write);
    return estimator.finish(workers);
}

namespace {

// Whether two tiles' runs differ in nothing but their grids.
bool SameRunBesidesGrid(const InverseDistanceParameters& a, const InverseDistanceParameters& b)
{
    // Floating-point settings are compared as bits, which keeps -0 and 0 apart and lets a NaN
    // equal itself. Comparing the readings also separates tiles that take a coordinate from their
    // own first node, as their data would differ. Output and debug file names may differ, since
    // neither enters an estimate.
    return a.dataFile == b.dataFile && ReadingOf(a) == ReadingOf(b) && a.limits.minimumData == b.limits.minimumData
           && a.limits.maximumData == b.limits.maximumData && a.limits.octantLimit == b.limits.octantLimit
           && std::bit_cast<std::uint32_t>(a.radius) == std::bit_cast<std::uint32_t>(b.radius)
           && std::bit_cast<std::uint32_t>(a.azimuth) == std::bit_cast<std::uint32_t>(b.azimuth)
           && std::bit_cast<std::uint32_t>(a.dip) == std::bit_cast<std::uint32_t>(b.dip)
           && std::bit_cast<std::uint32_t>(a.rotation) == std::bit_cast<std::uint32_t>(b.rotation)
           && std::bit_cast<std::uint32_t>(a.horizontalAnisotropy) == std::bit_cast<std::uint32_t>(b.horizontalAnisotropy)
           && std::bit_cast<std::uint32_t>(a.verticalAnisotropy) == std::bit_cast<std::uint32_t>(b.verticalAnisotropy)
           && std::bit_cast<std::uint64_t>(a.power) == std::bit_cast<std::uint64_t>(b.power);
}

// An axis over the nodes of every tile along it, with a node to spare on each side of an axis
// the tiles lay differently: the data reaching it hold those reaching any tile's node however
// the tile's coordinates were rounded. Only which data the search holds and how it buckets
// them follow from it, neither of which changes what a node selects.
GridAxis AxisOverTiles(const std::vector<InverseDistanceParameters>& tiles, int axis)
{
    const GridAxis& first = tiles.front().grid[axis];
    bool same = true;
    double low = first.first, high = first.first;
    for (const InverseDistanceParameters& t : tiles) {
        const GridAxis& g = t.grid[axis];
        // Spacing is not compared here: the caller has already required it to be equal in all
        // tiles.
        same = same && g.count == first.count && std::bit_cast<std::uint32_t>(g.first) == std::bit_cast<std::uint32_t>(first.first);
        const double a = g.first;
        // The last node in the same single-precision arithmetic as EstimateNode. With a negative
        // spacing it lies below the first, so both ends go into the minimum and the maximum.
        const double b = g.first + static_cast<float>(std::max(g.count - 1, 0)) * g.spacing;
        low = std::min({low, a, b});
        high = std::max({high, a, b});
    }
    // Tiles that share this axis keep it exactly as given, with no spare nodes and with the sign
    // of its spacing.
    if (same)
        return first;
    const double spacing = std::fabs(static_cast<double>(first.spacing));
    GridAxis over;
    over.spacing = static_cast<float>(spacing);
    over.first = static_cast<float>(low - spacing);
    // Tiles at 0 to 90 and 100 to 190 with spacing 10 give low 0 and high 190, so first is -10 and
    // count is 19 + 3 = 22, which puts the last node at 200. Rounding up covers tiles whose
    // origins are not a whole number of spacings apart. The spacing must not be 0, which checkGrid
    // refuses.
    over.count = static_cast<std::int32_t>(std::ceil((high - low) / spacing)) + 3;
    return over;
}

}  // namespace

bool EstimateInverseDistanceTiles(const std::vector<InverseDistanceParameters>& tiles, const DataColumns& data,
                                  unsigned threads, std::vector<std::vector<double>>& written,
                                  numerics::GridRunStatus& status)
{
    // Set before any return, so a false result comes with an ok status and one empty vector for
    // each tile. A true result still needs its status checked.
    status = {};
    written.assign(tiles.size(), {});
    if (tiles.empty())
        return true;
    // Equal spacing is required on top of equal settings, because AxisOverTiles lays the map out
    // with the first tile's spacing.
    for (const InverseDistanceParameters& t : tiles)
        if (!SameRunBesidesGrid(t, tiles.front()) || t.grid[0].spacing != tiles.front().grid[0].spacing
            || t.grid[1].spacing != tiles.front().grid[1].spacing || t.grid[2].spacing != tiles.front().grid[2].spacing)
            return false;
    // After the check above the first tile can stand for all of them in everything but the grid.
    const InverseDistanceParameters& p = tiles.front();
    const std::array<GridAxis, 3> map{AxisOverTiles(tiles, 0), AxisOverTiles(tiles, 1), AxisOverTiles(tiles, 2)};
    const RotationMatrix matrix =
        BuildSearchRotationMatrix(p.azimuth, p.dip, p.rotation, p.horizontalAnisotropy, p.verticalAnisotropy);
    const float squaredRadius = p.radius * p.radius;
    const SuperBlockSearch search(map, DataReachingGrid(map, data, matrix, squaredRadius), matrix, squaredRadius,
                                  SuperBlockSizing::ByDataOverMap);

    // The tiles go to the threads one at a time; each tile's values land in its own vector.
    std::atomic<std::size_t> nextTile{0};
    // Raised by the first estimate that cannot be read back. Other threads look at it only before
    // starting a tile, so they finish the one in hand.
    std::atomic<bool> unreadable{false};
    const auto work = [&] {
        // Lives for the whole of a thread's work. Its count of examined data is not collected, as
        // this function returns no search.
        NodeWorker worker;
        // The atomic increment gives each tile to exactly one thread. A thread stops when its
        // number reaches tiles.size() or the flag is up.
        for (std::size_t t = nextTile++; t < tiles.size() && !unreadable; t = nextTile++) {
            const std::int64_t count = NodeCount(tiles[t]);
            // No lock is needed: `written` already has its full size, and only the thread that
            // took tile t touches this element.
            std::vector<double>& values = written[t];
            values.resize(static_cast<std::size_t>(count));
            for (std::int64_t index = 0; index < count; ++index) {
                const std::optional<double> value =
                    WrittenEstimate(EstimateNode(tiles[t], matrix, search, index, worker));
                if (!value) {
                    unreadable = true;
                    return;
                }
                values[static_cast<std::size_t>(index)] = *value;
            }
        }
    };
    // More threads than tiles would have nothing to do, so 3 tiles use at most 3 threads. Capping
    // the tile count at 1024 first makes the narrowing cast exact and also bounds the threads.
    const unsigned count = std::min<unsigned>(numerics::ResolveThreadCount(threads),
                                              static_cast<unsigned>(std::min<std::size_t>(tiles.size(), 1024)));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (unsigned k = 1; k < count; ++k)
        pool.emplace_back(work);
    work();
    // The threads use locals of this function by reference, so they must end before it returns,
    // and before the flag is read for the status.
    for (std::thread& t : pool)
        t.join();
    // The return value stays true here, since false tells the caller to run each tile separately.
    // The vectors in `written` may be only partly filled.
    if (unreadable)
        status = gridRunFailure(GridRunFault::BadValue, p.outputFile, 0, "an estimate cannot be read back");
    return true;
}

namespace {

void AppendFields(std::string& text, const NodeResult& node)
{
    numbertext::AppendSingleField(text, node.x);
    text += ',';
    numbertext::AppendSingleField(text, node.y);
    text += ',';
    numbertext::AppendSingleField(text, node.z);
    text += ',';
    // Narrowing the marker back to single precision is exact, as it was widened from a float.
    if (node.tooFewData)
        numbertext::AppendSingleField(text, static_cast<float>(node.estimate));
    else
        numbertext::AppendDoubleField(text, node.estimate);
}

}  // namespace

std::string InverseDistanceOutputLine(const NodeResult& node)
{
    std::string line;
    AppendFields(line, node);
    return line;
}

// Must choose the field format by the same test as AppendFields, or the tile values would part
// from what the output file holds. Passing through text also means the result carries the rounding
// of the printed digits.
std::optional<double> WrittenEstimate(const NodeResult& node)
{
    // The field as it stands in the file, then as its reader takes a number: its blanks
    // dropped, upper case, a "D" exponent read as "E".
    std::string field;
    field.reserve(32);
    if (node.tooFewData)
        numbertext::AppendSingleField(field, static_cast<float>(node.estimate));
    else
        numbertext::AppendDoubleField(field, node.estimate);
    // Trims by moving two positions inward and leaves the string as it is; a field of blanks alone
    // ends with begin == end.
    std::size_t begin = 0, end = field.size();
    while (begin < end && (field[begin] == ' ' || field[begin] == '\t'))
        ++begin;
    while (end > begin && (field[end - 1] == ' ' || field[end - 1] == '\t'))
        --end;
    for (std::size_t c = begin; c < end; ++c) {
        char ch = field[c];
        // Upper case comes before the test for 'D', so a lower-case exponent is caught too:
        // "1.5d+02" turns into "1.5D+02" and then "1.5E+02".
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        if (ch == 'D')
            ch = 'E';
        field[c] = ch;
    }
    return numbertext::WholeNumber(std::string_view(field).substr(begin, end - begin));
}

// Appending lets a thread gather many lines in one string before they are written.
void AppendInverseDistanceOutputLine(std::string& text, const NodeResult& node)
{
    AppendFields(text, node);
    text += '\n';
}

}  // namespace varrow
