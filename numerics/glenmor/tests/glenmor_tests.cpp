/*
 * Holds the tree search and the file-to-file run against a plain scan of all data, which serves as
 * the reference. The first tests call NearestDatumSearch directly on generated data, looking at
 * ties, unreachable data and the number of distances computed. The later ones write nn.dat and
 * temp.dat into an exchange folder, run the gridding and compare nn.out line by line, as text.
 * Random data come from fixed seeds, so a failing case can be repeated.
 */
#include "numerics/glenmor/glenmor.h"

#include "numerics/glenmor/NearestDatumSearch.h"

#include "numerics/common/tests/LibraryExports.h"
#include "numerics/common/tests/ExchangeFolder.h"
#include "numerics/numbertext/NumberTextCore.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using glenmor::GridRunFault;

constexpr const char* kNoDatum = "  -1.000000020040877E+020";
// Seventeen significant digits, enough to give the very double that 1e20f widens to, so that the
// bound here equals the one the gridding uses.
constexpr double kFarthest = 1.0000000200408773e20;

using glenmor::Datum;
using glenmor::NearestDatumSearch;

// Every datum in file order, keeping only a strictly nearer one.
std::size_t nearestByScan(const std::vector<Datum>& data, double xc, double yc, double zc)
{
    // Starting from the farthest distance rather than from the first datum leaves kNone when all
    // data lie at that distance or beyond.
    std::size_t found = NearestDatumSearch::kNone;
    double nearest = kFarthest;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Datum& d = data[i];
        const double distance =
            std::sqrt((d.x - xc) * (d.x - xc) + (d.y - yc) * (d.y - yc) + (d.z - zc) * (d.z - zc));
        // Strictly less keeps the earliest of several data at one distance. It is also false for a
        // NaN or infinite distance, so such data are never chosen.
        if (distance < nearest) {
            nearest = distance;
            found = i;
        }
    }
    return found;
}

// Data of several shapes: on a lattice with repeated places, so that many data lie at the
// same distance from a centre; scattered in 3-D; at large coordinates; with data far
// beyond any centre or without a finite coordinate.
enum class Shape { Lattice, Scattered3D, LargeCoordinates, WithUnreachable };

std::vector<Datum> makeData(Shape shape, unsigned seed, int count)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> cell(0, 12);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Datum> data;
    for (int i = 0; i < count; ++i) {
        Datum d{};
        // The value encodes the position, so datum 7 carries 7.5 and a wrong choice shows in the
        // written output even between two data at the same place.
        d.value = i + 0.5;
        switch (shape) {
        case Shape::Lattice:
            // Only 13 x 13 = 169 places exist, so 300 data are bound to repeat some of them.
            d = {static_cast<double>(cell(random)), static_cast<double>(cell(random)), 1.0, d.value};
            break;
        case Shape::Scattered3D:
            d = {-20 + 140 * unit(random), -20 + 140 * unit(random), -5 + 30 * unit(random), d.value};
            break;
        case Shape::LargeCoordinates:
            d = {512345.5 + 100 * unit(random), 4123456.25 + 100 * unit(random), 1.0, d.value};
            break;
        case Shape::WithUnreachable: {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            const double inf = std::numeric_limits<double>::infinity();
            // Each row is out of reach in its own way: beyond the farthest distance, NaN, infinite
            // along y or z, or so large that squaring overflows to infinity.
            const double odd[][3] = {{2e20, 5, 1}, {nan, 5, 1}, {5, inf, 1}, {5, 5, -inf}, {-1e300, 1e300, 1}};
            // Every fifth datum takes the next odd row: i = 0 the first, i = 5 the second, i = 25
            // the first again. A count of 1 therefore yields nothing but an unreachable datum,
            // which one of the search cases relies on.
            if (i % 5 == 0) {
                const auto& o = odd[(i / 5) % 5];
                d = {o[0], o[1], o[2], d.value};
            } else {
                d = {static_cast<double>(cell(random)), static_cast<double>(cell(random)), 1.0, d.value};
            }
            break;
        }
        }
        data.push_back(d);
    }
    return data;
}

TEST(NearestDatumSearch, FindsTheDatumAScanOfAllDataFinds)
{
    const struct {
        const char* what;
        Shape shape;
        int count;
        double low, high;  // the range of the centres along x and y
        double zLow, zHigh;
    } cases[] = {
        {"lattice with ties", Shape::Lattice, 300, -3, 15, 1, 1},
        {"lattice, centres above the layer", Shape::Lattice, 40, -3, 15, -2, 4},
        {"scattered in 3-D, centres inside and out", Shape::Scattered3D, 2000, -60, 160, -20, 40},
        {"large coordinates", Shape::LargeCoordinates, 1500, 512300, 512500, 1, 1},
        {"data nothing can reach", Shape::WithUnreachable, 400, -3, 15, 0, 2},
        {"only data nothing can reach", Shape::WithUnreachable, 1, -3, 15, 0, 2},
    };
    for (unsigned seed : {1u, 2u, 3u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            std::vector<Datum> data = makeData(c.shape, seed, c.count);
            const NearestDatumSearch search(data);
            // A second generator with another seed, so the centres do not repeat the random
            // sequence that placed the data.
            std::mt19937_64 random(seed * 7919);
            std::uniform_real_distribution<double> along(c.low, c.high), depth(c.zLow, c.zHigh);
            std::uniform_int_distribution<int> half(-6, 30);
            NearestDatumSearch::Scratch scratch;
            for (int q = 0; q < 400; ++q) {
                // Centres in a row, as blocks come; every third one on the lattice's half steps,
                // every seventh one on a datum.
                double xc = along(random), yc = along(random), zc = depth(random);
                if (q % 3 == 0) {
                    // For the range -3 to 15 the factor (high - low) / 18 is 1, so the centres
                    // fall on steps of 0.5 from -6 to 12. A centre at x = 2.5 is then equally far
                    // from lattice columns 2 and 3. Other ranges stretch the steps in proportion.
                    xc = c.low + half(random) * 0.5 * (c.high - c.low) / 18;
                    yc = c.low + half(random) * 0.5 * (c.high - c.low) / 18;
                }
                // Comes after the half steps and overrides them, as at q = 21. Only x has to be
                // finite: at q = 35 the unreachable shape supplies the centre (5, inf, 1), for
                // which the scan finds no datum.
                if (q % 7 == 0 && std::isfinite(data[q % data.size()].x)) {
                    const Datum& d = data[q % data.size()];
                    xc = d.x, yc = d.y, zc = d.z;
                }
                const std::size_t expected = nearestByScan(data, xc, yc, zc);
                ASSERT_EQ(search.nearest(xc, yc, zc, kFarthest, scratch), expected) << xc << ' ' << yc << ' ' << zc;
                // The shared scratch carries state over from the previous centre, while this one
                // starts empty. Both must agree with the scan, so reuse may change the cost of a
                // search but not its answer.
                NearestDatumSearch::Scratch fresh;
                ASSERT_EQ(search.nearest(xc, yc, zc, kFarthest, fresh), expected) << xc << ' ' << yc << ' ' << zc;
            }
        }
    }
}

TEST(NearestDatumSearch, TiesGoToTheEarliestDatumInTheFile)
{
    // Four data at distance 5 from (0, 0, 1) and a later copy of the second; the tree orders
    // them by position, not by file.
    const std::vector<Datum> data{{3, 4, 1, 1}, {-3, -4, 1, 2}, {5, 0, 1, 3}, {0, -5, 1, 4}, {-3, -4, 1, 5}};
    // Two arrangements put different places first, so an answer of 0 in both cannot come from the
    // order in which the tree happens to visit them.
    for (int order = 0; order < 2; ++order) {
        std::vector<Datum> arranged = data;
        if (order == 1)
            std::swap(arranged[0], arranged[3]);  // the earliest is now (0, -5)
        const NearestDatumSearch search(arranged);
        NearestDatumSearch::Scratch scratch;
        EXPECT_EQ(search.nearest(0, 0, 1, kFarthest, scratch), 0u);
        // From the last datum found onward, an earlier one at the same distance still wins.
        scratch.last = 4;
        // Datum 4 is itself at distance 5, so no datum is strictly nearer than the one remembered;
        // the search has to weigh equal distances as well.
        EXPECT_EQ(search.nearest(0, 0, 1, kFarthest, scratch), 0u);
        // At a repeated place the earlier copy.
        EXPECT_EQ(search.nearest(-3, -4, 1, kFarthest, scratch), 1u);
    }
    // No datum strictly nearer than the farthest distance, and no finite centre.
    const std::vector<Datum> far{{kFarthest, 0, 0, 1}};
    NearestDatumSearch::Scratch scratch;
    EXPECT_EQ(NearestDatumSearch(far).nearest(0, 0, 0, kFarthest, scratch), NearestDatumSearch::kNone);
    EXPECT_EQ(NearestDatumSearch(data).nearest(std::numeric_limits<double>::infinity(), 0, 1, kFarthest, scratch),
              NearestDatumSearch::kNone);
}

TEST(NearestDatumSearch, ExaminesFewDataPerCentre)
{
    const std::vector<Datum> data = makeData(Shape::Scattered3D, 5, 20000);
    const NearestDatumSearch search(data);
    NearestDatumSearch::Scratch scratch;
    int centres = 0;
    // Four layers of 80 x 80 give 25,600 centres, walked with x innermost as the blocks are. The
    // single scratch adds up the distances of all of them, so the limit is 2,560,000 where a scan
    // would need 512 million.
    for (double z = 0.5; z < 20; z += 5) {
        for (double y = -10; y < 110; y += 1.5) {
            for (double x = -10; x < 110; x += 1.5, ++centres)
                search.nearest(x, y, z, kFarthest, scratch);
        }
    }
    // A scan would compute 20,000 distances for each.
    EXPECT_LT(scratch.examined, 100u * static_cast<std::uint64_t>(centres));
}

class NearNeighbor : public numerics::testing::ExchangeFolder {
protected:
    // Replaces both input files on each call and runs with the default number of threads.
    glenmor::GridRunStatus run(const std::string& nnDat, const std::string& tempDat)
    {
        write("nn.dat", nnDat);
        write("temp.dat", tempDat);
        return glenmor::RunNearNeighbor(folder());
    }

    std::vector<std::string> output() const { return lines("nn.out"); }
};

TEST_F(NearNeighbor, GivesEachBlockTheValueOfTheNearestDatum)
{
    // Blocks of 10 x 10 from (0, 0), one layer centred at z = 1: centres (5, 5), (15, 5),
    // (25, 5), (5, 15), (15, 15), (25, 15).
    const std::string grid = "0 0 .5\r\n10 10 1\r\n3 2 1\r\n4\r\n";
    const std::string data = "5 5 1 3.25\r\n"      // exactly at the first centre
                             "14 16 1 7\r\n"       // as near to (15, 15) as the next,
                             "16 14 1 8\r\n"       // which is later in the file
                             "32 2 1 -2.5E-3\r\n"  // outside the grid, nearest to (25, 5)
                             "25 5 1 999\r\n";     // beyond n: never read
    ASSERT_TRUE(run(grid, data).ok());
    // Block (15, 5) gets 8 because (16, 14) is about 9.06 away, against 10 for (5, 5) and 11.05
    // for (14, 16). The fifth datum sits exactly on the centre (25, 5), so reading past the
    // announced four would put 999 in the third line.
    const std::vector<std::string> expected{
        "        3.250000000000000", "        8.000000000000000", "  -2.500000000000000E-003",
        "        7.000000000000000", "        7.000000000000000", "        8.000000000000000",
    };
    EXPECT_EQ(output(), expected);
}

// The whole file against a scan of every datum for every block, on any number of threads:
// a grid of three layers over data inside and beyond it, with repeated places.
TEST_F(NearNeighbor, WritesWhatAScanOfAllDataWritesOnAnyNumberOfThreads)
{
    for (unsigned seed : {4u, 5u}) {
        SCOPED_TRACE(seed);
        const Shape shape = seed == 4 ? Shape::Lattice : Shape::Scattered3D;
        std::vector<Datum> data = makeData(shape, seed, 700);
        std::string tempDat;
        for (const Datum& d : data) {
            for (double v : {d.x, d.y, d.z, d.value}) {
                char buffer[40];
                // Without a precision, to_chars writes the shortest text that reads back as the
                // same double, so the run works on exactly the data the scan sees. That takes at
                // most 24 characters.
                tempDat.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
                tempDat += ' ';
            }
            tempDat += "\n";
        }
        // Edges at -2.5 and sizes of 0.5 along x and y put many centres at equal distances
        // from lattice points.
        const double lower[3] = {-2.5, -2.5, shape == Shape::Lattice ? 0.0 : -5.0};
        // The layer centres lie at z = 0.5, 1.5 and 2.5 around the lattice's z = 1, or at 0, 10
        // and 20 across scattered data reaching from -5 to 25.
        const double size[3] = {0.5, 0.75, shape == Shape::Lattice ? 1.0 : 10.0};
        const int count[3] = {37, 23, 3};
        std::vector<std::string> expected;
        // Same nesting and same indices from 1 as the output file, 37 x 23 x 3 = 2553 lines in
        // all.
        for (int k = 1; k <= count[2]; ++k) {
            for (int j = 1; j <= count[1]; ++j) {
                for (int i = 1; i <= count[0]; ++i) {
                    const int index[3] = {i, j, k};
                    double centre[3];
                    for (int a = 0; a < 3; ++a)
                        centre[a] = static_cast<float>(lower[a] + (index[a] - 1) * size[a] + size[a] / 2.0);
                    const std::size_t n = nearestByScan(data, centre[0], centre[1], centre[2]);
                    expected.push_back(numbertext::DoubleField(n == NearestDatumSearch::kNone ? -kFarthest
                                                                                              : data[n].value));
                }
            }
        }
        // The x and y figures and the block counts are typed out here a second time and must
        // change together with the arrays above. to_string keeps six decimals, enough for the
        // whole numbers used along z.
        const std::string nnDat = "-2.5 -2.5 " + std::to_string(lower[2]) + "\n.5 .75 " + std::to_string(size[2])
                                  + "\n37 23 3\n" + std::to_string(data.size()) + "\n";
        write("nn.dat", nnDat);
        write("temp.dat", tempDat);
        // Calls the gridding directly because run() offers no thread count. The input files stay
        // as they are, and each round writes the output anew.
        for (unsigned threads : {1u, 2u, 8u}) {
            SCOPED_TRACE(threads);
            ASSERT_TRUE(glenmor::RunNearNeighbor(folder(), threads).ok());
            EXPECT_EQ(output(), expected);
        }
    }
}

TEST_F(NearNeighbor, BlocksWithoutDataCarryTheNegativeFarthestDistance)
{
    // 2 x 1 x 2 blocks give four lines. With a count of 0 no datum is read, so an empty data file
    // is enough, but it still has to be there to open.
    ASSERT_TRUE(run("0 0 0\n1 1 1\n2 1 2\n0\n", "").ok());
    EXPECT_EQ(output(), std::vector<std::string>(4, kNoDatum));
}

TEST_F(NearNeighbor, ReportsTheFileAndLineThatFailedAndWritesNothing)
{
    const struct {
        const char* what;
        std::string grid, data;
        GridRunFault fault;
        const char* file;
        int line;
    } cases[] = {
        {"grid file ends early", "0 0 0\n1 1 1\n2 2 1\n", "", GridRunFault::EndOfFile, "nn.dat", 4},
        {"block count not whole", "0 0 0\n1 1 1\n2 2.5 1\n1\n", "", GridRunFault::BadValue, "nn.dat", 3},
        {"negative block count", "0 0 0\n1 1 1\n2 -2 1\n1\n", "", GridRunFault::BadGrid, "nn.dat", 3},
        {"negative data count", "0 0 0\n1 1 1\n2 2 1\n-1\n", "", GridRunFault::BadValue, "nn.dat", 4},
        {"fewer data than announced", "0 0 0\n1 1 1\n2 2 1\n3\n", "1 1 1 1\n2 2 1 2\n", GridRunFault::EndOfFile,
         "temp.dat", 3},
        {"datum not a number", "0 0 0\n1 1 1\n2 2 1\n2\n", "1 1 1 1\n2 2 one 2\n", GridRunFault::BadValue,
         "temp.dat", 2},
        {"more than 100 million blocks", "0 0 0\n1 1 1\n2147483647 2147483647 1\n1\n", "1 1 1 1\n",
         GridRunFault::BadGrid, "nn.dat", 3},
        {"block counts whose product passes 64 bits", "0 0 0\n1 1 1\n2147483647 2147483647 2147483647\n1\n",
         "1 1 1 1\n", GridRunFault::BadGrid, "nn.dat", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes any earlier output, so a file found after the run can only come from that run.
        fs::remove(path("nn.out"));
        expectFailure(run(c.grid, c.data), c.fault, c.file, c.line, "nn.out");
    }

    fs::remove(path("temp.dat"));
    // The last case left a grid that is refused, and the grid is read first; a valid one is needed
    // for the run to get as far as the missing data file.
    write("nn.dat", "0 0 0\n1 1 1\n1 1 1\n1\n");
    expectFailure(glenmor::RunNearNeighbor(folder()), GridRunFault::CannotOpen, "temp.dat", 0, "nn.out");

    // A folder where the data file belongs.
    fs::create_directory(path("temp.dat"));
    // Some platforms let a stream open a directory and fail only on reading; the expected fault is
    // CannotOpen all the same.
    expectFailure(glenmor::RunNearNeighbor(folder()), GridRunFault::CannotOpen, "temp.dat", 0, "nn.out");
}

TEST_F(NearNeighbor, ExportedFormWorksInTheCurrentDirectory)
{
    numerics::testing::LoadedLibrary library;
    ASSERT_TRUE(library.loaded()) << library.error();
    // Looks the function up by its plain name in the loaded library, so this covers the export
    // itself and not just the code behind it.
    auto* exported = library.find<void()>("NearNeighborInterp");
    ASSERT_NE(exported, nullptr);

    write("nn.dat", "0 0 0\n1 1 1\n2 1 1\n1\n");
    write("temp.dat", "0 0 1 6\n");
    // The exported form takes no path and works on ".", so the exchange folder has to be the
    // current directory during the call. It returns nothing, which leaves the output file as the
    // only evidence of success.
    inFolder(exported);
    EXPECT_EQ(output(), std::vector<std::string>(2, "        6.000000000000000"));
}

}  // namespace
