#include "numerics/glenmor/glenmor.h"

#include "numerics/common/tests/LibraryExports.h"
#include "numerics/common/tests/ExchangeFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using glenmor::GridRunFault;

constexpr const char* kNoDatum = "  -1.000000020040877E+020";

class NearNeighbor : public numerics::testing::ExchangeFolder {
protected:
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
    const std::vector<std::string> expected{
        "        3.250000000000000", "        8.000000000000000", "  -2.500000000000000E-003",
        "        7.000000000000000", "        7.000000000000000", "        8.000000000000000",
    };
    EXPECT_EQ(output(), expected);
}

TEST_F(NearNeighbor, BlocksWithoutDataCarryTheNegativeFarthestDistance)
{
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
        fs::remove(path("nn.out"));
        expectFailure(run(c.grid, c.data), c.fault, c.file, c.line, "nn.out");
    }

    fs::remove(path("temp.dat"));
    write("nn.dat", "0 0 0\n1 1 1\n1 1 1\n1\n");
    expectFailure(glenmor::RunNearNeighbor(folder()), GridRunFault::CannotOpen, "temp.dat", 0, "nn.out");

    // A folder where the data file belongs.
    fs::create_directory(path("temp.dat"));
    expectFailure(glenmor::RunNearNeighbor(folder()), GridRunFault::CannotOpen, "temp.dat", 0, "nn.out");
}

TEST_F(NearNeighbor, ExportedFormWorksInTheCurrentDirectory)
{
    numerics::testing::LoadedLibrary library;
    ASSERT_TRUE(library.loaded()) << library.error();
    auto* exported = library.find<void()>("NearNeighborInterp");
    ASSERT_NE(exported, nullptr);

    write("nn.dat", "0 0 0\n1 1 1\n2 1 1\n1\n");
    write("temp.dat", "0 0 1 6\n");
    inFolder(exported);
    EXPECT_EQ(output(), std::vector<std::string>(2, "        6.000000000000000"));
}

}  // namespace
