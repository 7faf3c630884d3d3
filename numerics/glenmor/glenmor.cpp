/*
 * Reads the grid and then the data into memory, and lets worker threads find the nearest datum for
 * each block centre while the lines go out in block order. The steps depend on each other:
 * readGrid supplies the data count that readData needs, and writeGrid opens the output only once
 * both have succeeded. Failures travel back as a GridRunStatus, and exceptions thrown on the way
 * are turned into one in RunNearNeighbor.
 */
#include "numerics/glenmor/glenmor.h"

#include "numerics/glenmor/NearestDatumSearch.h"

#include "numerics/common/NodeRunner.h"
#include "numerics/common/RecordReader.h"
#include "numerics/common/WorkFolder.h"
#include "numerics/numbertext/NumberTextCore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <new>
#include <vector>

namespace glenmor {

namespace {

using numerics::gridRunFailure;
using numerics::RecordReader;

constexpr const char* kGridFile = "nn.dat";
constexpr const char* kDataFile = "temp.dat";
constexpr const char* kOutputFile = "nn.out";

// The single-precision number nearest 1e20, widened: no datum is ever farther, and a block
// without any datum nearer carries its negative.
constexpr double kFarthest = static_cast<double>(1e20f);

// The contents of nn.dat, one line each for lower, size, count and dataCount, in that order. The
// arrays are indexed by axis: 0 for x, 1 for y, 2 for z.
struct Grid {
    std::array<double, 3> lower{};  // lower edge of the first block
    std::array<double, 3> size{};
    std::array<std::int32_t, 3> count{};
    std::int32_t dataCount = 0;
};

GridRunStatus readGrid(const std::filesystem::path& folder, Grid& grid)
{
    std::filesystem::path path;
    if (GridRunStatus status = numerics::inputInFolder(folder, kGridFile, path); !status.ok())
        return status;
    std::ifstream in(path);
    if (!in)
        return gridRunFailure(GridRunFault::CannotOpen, kGridFile, 0, "cannot open the file");
    RecordReader r(in, kGridFile);
    // Each braced list takes one line of the file. The && stops at the first line that fails, so
    // r.status() describes that line.
    const bool read = r.read({&grid.lower[0], &grid.lower[1], &grid.lower[2]})
                      && r.read({&grid.size[0], &grid.size[1], &grid.size[2]})
                      && r.read({&grid.count[0], &grid.count[1], &grid.count[2]}) && r.read({&grid.dataCount});
    if (!read)
        return r.status();
    for (const std::int32_t n : grid.count) {
        if (n < 0)
            return gridRunFailure(GridRunFault::BadGrid, kGridFile, 3, "a negative number of blocks");
    }
    // Must pass before writeGrid multiplies the counts: the product of three 32-bit counts can
    // exceed 64 bits.
    if (!numerics::isGridWithinBound(grid.count[0], grid.count[1], grid.count[2]))
        return gridRunFailure(GridRunFault::BadGrid, kGridFile, 3, numerics::gridTooLargeMessage());
    if (grid.dataCount < 0)
        return gridRunFailure(GridRunFault::BadValue, kGridFile, 4, "a negative number of data");
    return {};
}

GridRunStatus readData(const std::filesystem::path& folder, std::int32_t count, std::vector<Datum>& data)
{
    std::filesystem::path path;
    if (GridRunStatus status = numerics::inputInFolder(folder, kDataFile, path); !status.ok())
        return status;
    std::ifstream in(path);
    if (!in)
        return gridRunFailure(GridRunFault::CannotOpen, kDataFile, 0, "cannot open the file");
    RecordReader r(in, kDataFile);
    // The count comes from a file: grow with what is really there rather than trusting it
    // for one large allocation up front.
    data.clear();
    data.reserve(static_cast<std::size_t>(std::min<std::int32_t>(count, 1 << 20)));
    // Reads exactly count lines and leaves later ones untouched; a file that ends sooner fails
    // with the reader's status.
    for (std::int32_t i = 0; i < count; ++i) {
        Datum d{};
        if (!r.read({&d.x, &d.y, &d.z, &d.value}))
            return r.status();
        data.push_back(d);
    }
    return {};
}

// The index starts at 1: with lower edge 0 and size 10, index 2 gives 0 + 10 + 5 = 15. The sum is
// formed in double and rounded to single last, so distances are measured from the rounded centre;
// 4123456.3 becomes 4123456.25.
float blockCentre(const Grid& grid, int axis, std::int32_t index)
{
    return static_cast<float>(grid.lower[axis] + (index - 1) * grid.size[axis] + grid.size[axis] / 2.0);
}

GridRunStatus writeGrid(const std::filesystem::path& folder, const Grid& grid, const std::vector<Datum>& data,
                        unsigned threads)
{
    // Opening empties an existing output file at once, which is why all input has to be read by
    // now.
    std::ofstream out(folder / kOutputFile, std::ios::trunc);
    if (!out)
        return gridRunFailure(GridRunFault::CannotWrite, kOutputFile, 0, "cannot create the file");
    const NearestDatumSearch search(data);
    // Blocks in file order: z outermost, x innermost.
    const std::int64_t nx = grid.count[0], ny = grid.count[1];
    const std::int64_t blocks = nx * ny * grid.count[2];
    // One Scratch per worker, since a search changes it; the search object and the data are shared
    // and only read.
    std::vector<NearestDatumSearch::Scratch> workers(numerics::ResolveThreadCount(threads));
    numerics::EstimateNodesInOrder(
        blocks, workers,
        [&](NearestDatumSearch::Scratch& scratch, std::int64_t block, std::string& text) {
            // Unpacks the running number into indices from 1, x fastest: with nx = 3 and ny = 2,
            // block 4 gives i = 2, j = 2, k = 1.
            const auto i = static_cast<std::int32_t>(block % nx) + 1;
            const auto j = static_cast<std::int32_t>(block / nx % ny) + 1;
            const auto k = static_cast<std::int32_t>(block / (nx * ny)) + 1;
            const std::size_t nearest = search.nearest(blockCentre(grid, 0, i), blockCentre(grid, 1, j),
                                                       blockCentre(grid, 2, k), kFarthest, scratch);
            numbertext::AppendDoubleField(text, nearest == NearestDatumSearch::kNone ? -kFarthest : data[nearest].value);
            text += '\n';
        },
        [&](const std::string& lines) { out.write(lines.data(), static_cast<std::streamsize>(lines.size())); });
    // Closing flushes what is still buffered, so a disk that fills up at the very end shows only
    // in the check after it.
    out.close();
    if (out.fail())
        return gridRunFailure(GridRunFault::CannotWrite, kOutputFile, 0, "cannot write the file");
    return {};
}

}  // namespace

GridRunStatus RunNearNeighbor(const std::filesystem::path& folder, unsigned threads)
{
    try {
        Grid grid;
        if (GridRunStatus status = readGrid(folder, grid); !status.ok())
            return status;
        std::vector<Datum> data;
        if (GridRunStatus status = readData(folder, grid.dataCount, data); !status.ok())
            return status;
        return writeGrid(folder, grid, data, threads);
    } catch (const std::bad_alloc&) {
        return gridRunFailure(GridRunFault::OutOfMemory, kDataFile, 0, "the data do not fit into memory");
    } catch (...) {
        return numerics::unexpectedFailure(kGridFile, std::current_exception());
    }
}

}  // namespace glenmor

extern "C" void NearNeighborInterp()
{
    // The caller of the exported form learns of a failure from the missing output file.
    glenmor::RunNearNeighbor(std::filesystem::path("."));
}
