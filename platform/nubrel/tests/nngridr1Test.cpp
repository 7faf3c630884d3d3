/*
 * Runs the whole gridding over files in a work folder and compares the rows read back with values
 * worked out by hand, several of them from linear data, which the interpolation reproduces. Other
 * cases cover the text form of the numbers, the faults reported for bad input, and equal output
 * for different thread counts. The fixture makes the call and parses the grid.
 */
#include "platform/nubrel/nngridr1.h"

#include "numerics/common/tests/ExchangeFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nubrel::GridRunFault;

// Fixes the two file names, so a case writes temp.dat, calls grid() and reads natn.out back
// through lines() or rows().
class NaturalNeighbourGrid : public numerics::testing::ExchangeFolder {
protected:
    // The call the natural-neighbour map makes, on a grid of whole cells.
    nubrel::GridRunStatus grid(double xmin, double xmax, double xstep, double ymin, double ymax, double ystep,
                               unsigned threads = 0) const
    {
        return nubrel::nngridr1(folder(), "temp.dat", "natn.out", xmin, xmax, xstep, ymin, ymax, ystep, 1, 0, 0,
                                threads);
    }

    // The rows after the six header lines, as numbers.
    std::vector<std::vector<double>> rows() const
    {
        const std::vector<std::string> text = lines("natn.out");
        EXPECT_GE(text.size(), 6u);
        std::vector<std::vector<double>> result;
        for (std::size_t i = 6; i < text.size(); ++i) {
            std::istringstream in(text[i]);
            result.emplace_back();
            for (double v; in >> v;)
                result.back().push_back(v);
        }
        return result;
    }

    static void expectRows(const std::vector<std::vector<double>>& actual,
                           const std::vector<std::vector<double>>& expected)
    {
        // The size checks return before the loops could index past a shorter grid. ASSERT works
        // only in a function returning void, so this one reports mismatches itself and returns
        // nothing.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t r = 0; r < expected.size(); ++r) {
            ASSERT_EQ(actual[r].size(), expected[r].size()) << "row " << r;
            for (std::size_t c = 0; c < expected[r].size(); ++c)
                EXPECT_NEAR(actual[r][c], expected[r][c], 1e-9) << "row " << r << ", column " << c;
        }
    }
};

TEST_F(NaturalNeighbourGrid, CellCentresTopRowFirstWithLinearPrecision)
{
    // 2x + 3y + 1 at five sites; cells of 5 over [0, 10]².
    write("temp.dat", "0 0 1\r\n10 0 21\r\n0 10 31\r\n10 10 51\r\n3 6 25\r\n");
    // Two by two cells with centres at 2.5 and 7.5. The top left one is (2.5, 7.5), which gives 5
    // + 22.5 + 1 = 28.5.
    ASSERT_TRUE(grid(0, 10, 5, 0, 10, 5).ok());
    EXPECT_EQ(lines("natn.out").size(), 8u);
    expectRows(rows(), {{28.5, 38.5}, {13.5, 23.5}});
}

TEST_F(NaturalNeighbourGrid, CellsBeyondTheHullHoldTheNoValueMarker)
{
    write("temp.dat", "0 0 1\n10 0 21\n0 10 31\n");
    ASSERT_TRUE(grid(0, 10, 5, 0, 10, 5).ok());
    // (2.5, 7.5) and (7.5, 2.5) lie on the hypotenuse; (7.5, 7.5) beyond it.
    expectRows(rows(), {{28.5, -9999}, {13.5, 23.5}});
    // Checked as text too: one blank between values, and a whole number written without a
    // fraction.
    EXPECT_EQ(lines("natn.out")[6], "28.5 -9999");
}

TEST_F(NaturalNeighbourGrid, FourByThreeGridOfTheMapDriver)
{
    // x + 100y over a hull wider than the grid.
    write("temp.dat", "-10 90 8990\n50 90 9050\n-10 120 11990\n50 120 12050\n");
    // 40 / 10 gives 4 columns and (115 - 100) / 5 gives 3 rows. The top left centre is (5, 112.5),
    // so its value is 5 + 11250 = 11255.
    ASSERT_TRUE(grid(0, 40, 10, 100, 115, 5).ok());
    std::vector<std::vector<double>> expected;
    for (double y : {112.5, 107.5, 102.5})
        expected.push_back({5 + 100 * y, 15 + 100 * y, 25 + 100 * y, 35 + 100 * y});
    expectRows(rows(), expected);
}

TEST_F(NaturalNeighbourGrid, ReadsTheLastNumberOfALineAsTheValueAndMergesTheSamePlace)
{
    // Four-value lines as the pooled map appends them, commas, ".5" forms and a blank line;
    // the site at (5, 5) is given twice and holds the mean.
    write("temp.dat",
          "-10 -10 0 100\r\n20,-10,0,100\r\n\r\n-10 20 100\r\n20 20 0 100\r\n5 5 0 .5\r\n5 5 1.5\r\n");
    // The one cell is centred on the repeated site, so it holds (0.5 + 1.5) / 2 = 1.
    ASSERT_TRUE(grid(0, 10, 10, 0, 10, 10).ok());
    expectRows(rows(), {{1.0}});
}

TEST_F(NaturalNeighbourGrid, WritesValuesInFullWithACapitalExponent)
{
    // The only cell centre is the site at (5, 5), so the cell holds that value unchanged.
    write("temp.dat", "0 0 1\n10 0 1\n0 10 1\n10 10 1\n5 5 -1.25e-7\n");
    ASSERT_TRUE(grid(0, 10, 10, 0, 10, 10).ok());
    EXPECT_EQ(lines("natn.out").back(), "-1.25E-07");
}

TEST_F(NaturalNeighbourGrid, NoCellHasAValueWithoutThreeDataOffOneLine)
{
    write("temp.dat", "0 0 1\n10 10 2\n20 20 3\n");
    // Data on one line are no failure: the run succeeds and writes a full grid of markers.
    ASSERT_TRUE(grid(0, 20, 10, 0, 10, 10).ok());
    expectRows(rows(), {{-9999, -9999}});
}

TEST_F(NaturalNeighbourGrid, FailsWithoutWritingAnything)
{
    const struct {
        const char* what;
        const char* data;  // nullptr: no data file
        const char* dataName;
        const char* outName;
        double xstep, ymax;
        GridRunFault fault;
        const char* file;
        int line;
    } cases[] = {
        {"missing data file", nullptr, "temp.dat", "natn.out", 5, 10, GridRunFault::CannotOpen, "temp.dat", 0},
        {"short line", "0 0 1\n10 0\n0 10 3\n", "temp.dat", "natn.out", 5, 10, GridRunFault::BadValue, "temp.dat", 2},
        {"not a number", "0 0 1\n10 0 2\n0 1O 3\n", "temp.dat", "natn.out", 5, 10, GridRunFault::BadValue,
         "temp.dat", 3},
        {"not a finite number", "0 0 nan\n", "temp.dat", "natn.out", 5, 10, GridRunFault::BadValue, "temp.dat", 1},
        {"x step of 0", "0 0 1\n", "temp.dat", "natn.out", 0, 10, GridRunFault::BadGrid, "natn.out", 0},
        {"no rows", "0 0 1\n", "temp.dat", "natn.out", 5, 0, GridRunFault::BadGrid, "natn.out", 0},
        {"data file outside the folder", "0 0 1\n", "../temp.dat", "natn.out", 5, 10, GridRunFault::CannotOpen,
         "../temp.dat", 0},
        {"output outside the folder", "0 0 1\n", "temp.dat", "sub/natn.out", 5, 10, GridRunFault::CannotWrite,
         "sub/natn.out", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the data file of the one before, so null data really means a
        // missing file.
        std::filesystem::remove(path("temp.dat"));
        if (c.data != nullptr)
            write("temp.dat", c.data);
        const auto status =
            nubrel::nngridr1(folder(), c.dataName, c.outName, 0, 10, c.xstep, 0, c.ymax, 5, 1, 0, 0);
        expectFailure(status, c.fault, c.file, c.line, "natn.out");
    }
}

TEST_F(NaturalNeighbourGrid, SameFileForAnyThreadCount)
{
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> place(0, 100), value(-5, 5);
    std::ostringstream data;
    data.precision(17);
    for (int i = 0; i < 300; ++i)
        data << place(random) << ' ' << place(random) << ' ' << value(random) << '\n';
    for (int i = 0; i <= 100; i += 20)  // a lattice: cocircular sites, centres on edges
        for (int j = 0; j <= 100; j += 20)
            data << i << ' ' << j << ' ' << value(random) << '\n';
    write("temp.dat", data.str());

    // 110 / 2.5 gives 44 columns and 110 / 5 gives 22 rows. The grid reaches 5 beyond the data on
    // each side, so cells holding the marker are compared as well. This run on one thread is the
    // reference.
    ASSERT_TRUE(grid(-5, 105, 2.5, -5, 105, 5, 1).ok());
    const std::vector<std::string> one = lines("natn.out");
    ASSERT_EQ(one.size(), 6u + 22u);
    for (unsigned threads : {3u, 8u}) {
        ASSERT_TRUE(grid(-5, 105, 2.5, -5, 105, 5, threads).ok());
        // Compared as text, so a difference in even the last digit of a value would show.
        EXPECT_EQ(lines("natn.out"), one) << threads << " threads";
    }
}

}  // namespace
