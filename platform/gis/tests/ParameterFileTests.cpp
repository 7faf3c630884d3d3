#include "platform/gis/GisRoutines.h"
#include "platform/gis/tests/GisFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace gis::testing {
namespace {

enum class Routine { Krig, IK, PostIK };

struct FailureCase {
    const char* name;
    Routine routine;
    std::string file;        // the file changed
    int line;                // its line replaced; 0 removes the file, -1 empties it
    std::string text;        // the replacement
    GridRunFault fault;
    std::string failingFile;
    int failingLine;
};

class CleanFailure : public GisFolder {
protected:
    void writeStandardFiles(const FailureCase& c)
    {
        files_ = {{"kt3d.par", KrigingParameterLines()},
                  {"ik3d.par", IndicatorParameterLines()},
                  {"postik.par", PostProcessingParameterLines()},
                  {"temp.dat", {"0 0 1 1", "10 0 1 3"}},
                  {"ik3d11.out", {".2 .5 .9"}}};
        for (auto& [name, lines] : files_) {
            if (name == c.file && c.line > 0)
                lines[static_cast<std::size_t>(c.line - 1)] = c.text;
            if (name != c.file || c.line > 0)
                writeLines(name, lines, name == "temp.dat" ? "\r\n" : "\n");
            else if (c.line < 0)
                write(name, "");
            else
                std::filesystem::remove(path(name));
        }
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> files_;
};

TEST_F(CleanFailure, EachFaultIsReportedAndNoOutputIsLeft)
{
    using F = GridRunFault;
    const FailureCase cases[] = {
        {"missing parameter file", Routine::Krig, "kt3d.par", 0, "", F::CannotOpen, "kt3d.par", 0},
        {"missing data file", Routine::Krig, "temp.dat", 0, "", F::CannotOpen, "temp.dat", 0},
        {"empty data file", Routine::Krig, "temp.dat", -1, "", F::EndOfFile, "temp.dat", 1},
        {"short last data line", Routine::Krig, "temp.dat", 2, "10 0 1", F::EndOfFile, "temp.dat", 3},
        {"text for a number in the data", Routine::Krig, "temp.dat", 1, "0 0 1 x", F::BadValue, "temp.dat", 1},
        {"short last parameter line", Routine::Krig, "kt3d.par", 24, "0 0 0 1", F::EndOfFile, "kt3d.par", 25},
        {"text for the radius", Routine::Krig, "kt3d.par", 13, "abc", F::BadValue, "kt3d.par", 13},
        {"data column beyond 4", Routine::Krig, "kt3d.par", 2, "1 2 3 5", F::BadValue, "kt3d.par", 2},
        {"negative node count", Routine::Krig, "kt3d.par", 7, "-1 5 1", F::BadValue, "kt3d.par", 7},
        {"negative minimum of data", Routine::Krig, "kt3d.par", 11, "-1 64", F::BadValue, "kt3d.par", 11},
        {"maximum of data below 1", Routine::Krig, "kt3d.par", 11, "1 0", F::BadValue, "kt3d.par", 11},
        {"search radius 0", Routine::Krig, "kt3d.par", 13, "0", F::BadValue, "kt3d.par", 13},
        {"unset search anisotropy", Routine::Krig, "kt3d.par", 14, "0 0 0 -999 1", F::BadValue, "kt3d.par", 14},
        {"five structures", Routine::Krig, "kt3d.par", 22, "5 0", F::BadValue, "kt3d.par", 22},
        {"negative structure count", Routine::Krig, "kt3d.par", 22, "-1 0", F::BadValue, "kt3d.par", 22},
        {"negative nugget", Routine::Krig, "kt3d.par", 22, "1 -.1", F::BadValue, "kt3d.par", 22},
        {"unknown structure type", Routine::Krig, "kt3d.par", 23, "4 10 1", F::BadValue, "kt3d.par", 23},
        {"unset structure type", Routine::Krig, "kt3d.par", 23, "-999 10 1", F::BadValue, "kt3d.par", 23},
        {"range 0", Routine::Krig, "kt3d.par", 23, "1 0 1", F::BadValue, "kt3d.par", 23},
        {"negative sill", Routine::Krig, "kt3d.par", 23, "1 10 -1", F::BadValue, "kt3d.par", 23},
        {"unset anisotropy", Routine::Krig, "kt3d.par", 24, "0 0 0 -999 1", F::BadValue, "kt3d.par", 24},
        {"horizontal anisotropy 0", Routine::Krig, "kt3d.par", 24, "0 0 0 0 1", F::BadValue, "kt3d.par", 24},
        {"vertical anisotropy 0", Routine::Krig, "kt3d.par", 24, "0 0 0 1 0", F::BadValue, "kt3d.par", 24},
        {"missing indicator parameters", Routine::IK, "ik3d.par", 0, "", F::CannotOpen, "ik3d.par", 0},
        {"indicator radius negative", Routine::IK, "ik3d.par", 12, "-5", F::BadValue, "ik3d.par", 12},
        {"text for the octant limit", Routine::IK, "ik3d.par", 14, "x", F::BadValue, "ik3d.par", 14},
        {"negative cut-off count", Routine::IK, "ik3d.par", 17, "-1", F::BadValue, "ik3d.par", 17},
        {"cut-offs out of order", Routine::IK, "ik3d.par", 21, "1 .75 1 0", F::BadValue, "ik3d.par", 21},
        {"second cut-off's model incomplete", Routine::IK, "ik3d.par", 22, "1 -999 1", F::BadValue, "ik3d.par", 22},
        {"indicator data short", Routine::IK, "temp.dat", 2, "10 0", F::EndOfFile, "temp.dat", 3},
        {"missing post-processing parameters", Routine::PostIK, "postik.par", 0, "", F::CannotOpen, "postik.par", 0},
        {"missing tile file", Routine::PostIK, "ik3d11.out", 0, "", F::CannotOpen, "ik3d11.out", 0},
        {"short tile file", Routine::PostIK, "ik3d11.out", 1, ".2 .5", F::EndOfFile, "ik3d11.out", 2},
        {"text in the tile file", Routine::PostIK, "ik3d11.out", 1, ".2 nan? .9", F::BadValue, "ik3d11.out", 1},
        {"unknown option", Routine::PostIK, "postik.par", 3, "4 1", F::BadValue, "postik.par", 3},
        {"post-processing cut-offs out of order", Routine::PostIK, "postik.par", 6, "0", F::BadValue, "postik.par", 6},
        {"negative tile width", Routine::PostIK, "postik.par", 17, "-1 1", F::BadValue, "postik.par", 17},
        {"data file named as a folder", Routine::Krig, "kt3d.par", 1, "'sub'", F::CannotOpen, "sub", 0},
        {"indicator data file named as a folder", Routine::IK, "ik3d.par", 1, "'sub'", F::CannotOpen, "sub", 0},
        {"tile file named as a folder", Routine::PostIK, "postik.par", 1, "sub", F::CannotOpen, "sub", 0},
        {"data file above the work folder", Routine::Krig, "kt3d.par", 1, "'../temp.dat'", F::BadValue, "../temp.dat",
         0},
        {"data file by absolute path", Routine::IK, "ik3d.par", 1, "'/etc/hostname'", F::BadValue, "/etc/hostname",
         0},
        {"output in a subfolder", Routine::Krig, "kt3d.par", 4, "'sub/kt3d.out'", F::BadValue, "sub/kt3d.out", 0},
        {"output named ..", Routine::Krig, "kt3d.par", 4, "'..'", F::BadValue, "..", 0},
        {"tile file above the work folder", Routine::PostIK, "postik.par", 1, "../ik3d11.out", F::BadValue,
         "../ik3d11.out", 0},
        {"post-processing output by absolute path", Routine::PostIK, "postik.par", 2, "'/tmp/postik.out'",
         F::BadValue, "/tmp/postik.out", 0},
        {"a grid of more than 100 million nodes", Routine::Krig, "kt3d.par", 7, "2147483647 5 1", F::BadValue,
         "kt3d.par", 9},
        {"an indicator grid of more than 100 million nodes", Routine::IK, "ik3d.par", 9, "100000001 1 1",
         F::BadValue, "ik3d.par", 10},
    };
    // A folder where a file is named.
    std::filesystem::create_directory(path("sub"));
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeStandardFiles(c);
        // An output of an earlier run must not survive a failed one.
        const char* output = c.routine == Routine::Krig ? "kt3d.out" : c.routine == Routine::IK ? "ik3d.out" : "postik.out";
        write(output, "1 2 3 4 5\n");
        const GridRunStatus status = c.routine == Routine::Krig ? DoKrig(folder())
                                     : c.routine == Routine::IK ? DoIK(folder())
                                                                : DoPostIK(folder());
        expectFailure(status, c.fault, c.failingFile, c.failingLine, output);
    }
}

// Node counts whose product passes 2^31 or 2^63 are refused, not wrapped round into a
// small or negative count that would let a run succeed with an empty output.
TEST_F(CleanFailure, GridsBeyondTheBoundAreRefusedWhateverTheirProduct)
{
    const std::string huge = "2147483647";
    const struct {
        const char* name;
        Routine routine;
        std::vector<std::pair<int, std::string>> changes;
        int failingLine;
    } cases[] = {
        {"kriging, product beyond 64 bits", Routine::Krig, {{7, huge + " 5 1"}, {8, huge + " 0 1"}, {9, huge + " 1 1"}}, 9},
        {"kriging, product beyond 32 bits", Routine::Krig, {{7, "65536 5 1"}, {8, "65536 0 1"}}, 9},
        {"indicator, product beyond 64 bits", Routine::IK, {{8, huge + " 5 1"}, {9, huge + " 0 1"}, {10, huge + " 1 1"}}, 10},
        {"post-processing, huge by huge by 1", Routine::PostIK, {{17, huge + " 1"}, {18, huge + " 1"}}, 19},
        {"post-processing, product beyond 64 bits", Routine::PostIK,
         {{17, huge + " 1"}, {18, huge + " 1"}, {19, huge + " 1"}}, 19},
    };
    writeStandardFiles({"none", Routine::Krig, "", 0, "", GridRunFault::None, "", 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* file = c.routine == Routine::Krig ? "kt3d.par" : c.routine == Routine::IK ? "ik3d.par" : "postik.par";
        const auto lines = c.routine == Routine::Krig ? KrigingParameterLines()
                           : c.routine == Routine::IK ? IndicatorParameterLines()
                                                      : PostProcessingParameterLines();
        writeLines(file, Changed(lines, c.changes));
        const char* output = c.routine == Routine::Krig ? "kt3d.out" : c.routine == Routine::IK ? "ik3d.out" : "postik.out";
        const GridRunStatus status = c.routine == Routine::Krig ? DoKrig(folder())
                                     : c.routine == Routine::IK ? DoIK(folder())
                                                                : DoPostIK(folder());
        expectFailure(status, GridRunFault::BadValue, file, c.failingLine, output);
        writeLines(file, lines);
    }
}

TEST_F(CleanFailure, StandardFilesRunCleanly)
{
    // The fixture's files themselves are sound, so each failure above is the change's.
    writeStandardFiles({"none", Routine::Krig, "", 0, "", GridRunFault::None, "", 0});
    EXPECT_TRUE(DoKrig(folder()).ok());
    EXPECT_TRUE(DoIK(folder()).ok());
    EXPECT_TRUE(DoPostIK(folder()).ok());
    EXPECT_TRUE(exists("kt3d.out") && exists("ik3d.out") && exists("postik.out"));
}

}  // namespace
}  // namespace gis::testing
