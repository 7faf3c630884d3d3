/*
 * Puts small output files into the work folder and checks what the interpolation modules' readers
 * make of them: no-value markers, row order, log back-transforms and fault numbers. A reading test
 * first writes the file under the name its reader opens, then passes the reader an array and
 * compares the whole result. The two OutputFileReader tests work on text in memory and compare
 * doubles bit by bit. The last test builds its arrays in place and checks the count, the success
 * flag and the messages caught by the fixture's sink. The check it calls remembers what it has
 * told between calls, so the order of those calls matters.
 */
#include "app/modelling/interpolation/OutputFileReader.h"
#include "app/modelling/interpolation/modInterpolationInverseDistance.h"
#include "app/modelling/interpolation/modInterpolationNeighbors.h"
#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"
#include "app/modelling/interpolation/modInterpolationPostIK.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/tests/drivers_TestSupport.h"
#include "numerics/numbertext/NumberTextCore.h"
#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

using namespace driverstest;
using modInterpolationTiles::GridTile;

namespace {

class ReadBackTest : public DriversTest {};

// The readers take a tile even when the run is not divided. This one spans the grid and leaves the
// tile's other fields at their defaults.
GridTile WholeGridTile(const clsGeospatialParameters& g)
{
    GridTile t;
    t.nx = g.NumberOfX();
    t.ny = g.NumberOfY();
    t.nz = g.NumberOfZ();
    return t;
}

TEST_F(ReadBackTest, InverseDistanceMarkers)
{
    // The fourth number of each line is the estimate. Only the exact -999 becomes Unset here:
    // -999.5 comes through as a value. The lines also mix separators with and without blanks.
    const clsGeospatialParameters g = Grid(3, 1);
    WriteWorkFile(QStringLiteral("id.out"), "5,0,1,-999\r\n15,0,1,-999.5\r\n25, 0, 1, 3.25\r\n");
    runtime::Array1<double> estimates(1, 3);
    modInterpolationInverseDistance::ReadInverseDistanceResults(WholeGridTile(g), g, estimates);
    EXPECT_EQ(estimates, Values({Unset, -999.5, 3.25}));
}

TEST_F(ReadBackTest, OrdinaryKrigingLogNormalBackTransform)
{
    const clsGeospatialParameters g = Grid(5, 1);
    // The fourth number is the estimate and the fifth the variance, each with its own marker:
    // block 3 has a variance without an estimate, block 4 the reverse. The negative variance of
    // block 5 is kept as read while no back-transform is asked for.
    WriteWorkFile(QStringLiteral("kt3d.out"),
                  "5 5 1 1 .5\n15 5 1 2 0\n25 5 1 -999 3\n35 5 1 1.5 -999\n45 5 1 1.5 -0.25\n");
    runtime::Array1<double> e(1, 5), v(1, 5);
    modInterpolationOrdinaryKriging::ReadOrdinaryKrigingResults(WholeGridTile(g), g, false, e, v);
    EXPECT_EQ(e, Values({1, 2, Unset, 1.5, 1.5}));
    EXPECT_EQ(v, Values({.5, 0, 3, Unset, -.25}));

    // The same file with the back-transform. For block 1, estimate 1 and variance 0.5 give exp(1 +
    // 0.5 / 2) = 3.490343, and the variance becomes exp(2 * 1 + 0.5) * (exp(0.5) - 1) = 7.903043.
    modInterpolationOrdinaryKriging::ReadOrdinaryKrigingResults(WholeGridTile(g), g, true, e, v);
    EXPECT_NEAR(e(1), 3.490343, 1e-6);
    EXPECT_NEAR(v(1), 7.903043, 1e-6);
    // With variance 0 the correction drops out: the estimate is plain exp(2), and the factor
    // exp(0) - 1 makes the new variance 0.
    EXPECT_DOUBLE_EQ(e(2), std::exp(2.0));
    EXPECT_EQ(v(2), 0);
    EXPECT_EQ(e(3), Unset);  // no estimate: untouched
    EXPECT_EQ(v(3), 3);
    // An estimate without a usable variance stays on the log scale nowhere: unestimated.
    EXPECT_EQ(e(4), Unset);
    // The variance -0.25 counts as unusable too, so both numbers of block 5 are dropped, although
    // the plain reading above kept them.
    EXPECT_EQ(e(5), Unset);
    EXPECT_EQ(v(5), Unset);
}

TEST_F(ReadBackTest, TilesOfOneRunAreBackTransformedOnce)
{
    // 100 columns make one tile of 90 and one of 10. Both are read into the same whole-grid
    // arrays, so blocks 1 to 90 already hold back-transformed values when the second tile arrives.
    const clsGeospatialParameters g = Grid(100, 1);
    GridTile first;
    first.nx = 90;
    first.ny = 1;
    first.nz = 1;
    GridTile second = first;
    // The second column of tiles, which places its 10 blocks at 91 to 100 of the grid.
    second.column = 2;
    second.nx = 10;
    runtime::Array1<double> e(1, 100), v(1, 100);
    QByteArray out;
    for (int i = 0; i < 90; ++i)
        out += "0 0 1 0 0\n";
    // Both tiles use the same file name, so the first must be read before the second overwrites
    // it.
    WriteWorkFile(QStringLiteral("kt3d.out"), out);
    modInterpolationOrdinaryKriging::ReadOrdinaryKrigingResults(first, g, true, e, v);
    out.clear();
    for (int i = 0; i < 10; ++i)
        out += "0 0 1 0 0\n";
    WriteWorkFile(QStringLiteral("kt3d.out"), out);
    modInterpolationOrdinaryKriging::ReadOrdinaryKrigingResults(second, g, true, e, v);
    for (long i = 1; i <= 100; ++i)
        ASSERT_EQ(e(i), 1.0) << i;  // exp(0) once, not exp(exp(0))
}

TEST_F(ReadBackTest, ShortMissingAndNonNumericOutputs)
{
    const clsGeospatialParameters g = Grid(2, 1);
    runtime::Array1<double> e(1, 2);
    struct Case {
        const char* content;
        qint32 fault;
    };
    // No file gives 53. One line for two blocks runs out of numbers, 62. A second line whose
    // estimate is x gives 13.
    const std::vector<Case> cases{{nullptr, 53}, {"1 1 1 4\n", 62}, {"1 1 1 4\n1 1 1 x\n", 13}};
    for (const Case& c : cases) {
        // Removed before each case so that the null content really means a missing file, wherever
        // that case stands in the list.
        QFile::remove(modWorkFolder::WorkFile(QStringLiteral("id.out")));
        if (c.content)
            WriteWorkFile(QStringLiteral("id.out"), c.content);
        clsErrorReport report;
        // The reader reports by throwing. The trail turns the fault into the report's number,
        // which is what the cases compare.
        RunUnderErrorTrail(report, QStringLiteral("Read"), [&] {
            modInterpolationInverseDistance::ReadInverseDistanceResults(WholeGridTile(g), g, e);
        });
        EXPECT_EQ(report.ErrorID(), c.fault);
    }
}

TEST_F(ReadBackTest, NearestNeighborNoDatum)
{
    // One value per line, without coordinates. The marker is a magnitude, not one exact number:
    // -1E+19 already counts as no datum, while -9.9E+18 is still a value.
    WriteWorkFile(QStringLiteral("nn.out"), "  -1.000000020040877E+020\n  2.5\n -1E+19\n -9.9E+18\n");
    runtime::Array1<double> e(1, 4);
    modInterpolationNeighbors::ReadNearestNeighborResults(4, e);
    EXPECT_EQ(e, Values({Unset, 2.5, Unset, -9.9e18}));
}

TEST_F(ReadBackTest, NaturalNeighborRowsFromTheTop)
{
    // YSize differs from XSize so that mixing up the axes would show: the far edges are 0 + 4 * 10
    // = 40 and 100 + 3 * 5 = 115, the outer edges of the grid and not block centres.
    clsGeospatialParameters g = Grid(4, 3, 0, 100, 10);
    g.setYSize(5);
    const auto call = modInterpolationNeighbors::NaturalNeighborCallArguments(g);
    EXPECT_EQ(call.dataFile, QStringLiteral("temp.dat"));
    EXPECT_EQ(call.outFile, QStringLiteral("natn.out"));
    EXPECT_EQ(std::vector<double>({call.xmin, call.xmax, call.xstep, call.ymin, call.ymax, call.ystep}),
              std::vector<double>({0, 40, 10, 100, 115, 5}));
    EXPECT_EQ(call.option1, 1);
    EXPECT_EQ(call.option2, 0);
    EXPECT_EQ(call.option3, 0);

    // Six header lines are skipped, then the northernmost row comes first. The last line therefore
    // fills blocks 1 to 4 and the first line of numbers blocks 9 to 12. Only -9999 is a marker
    // here; -9998 is a value.
    WriteWorkFile(QStringLiteral("natn.out"),
                  "h1\nh2\nh3\nh4\nh5\nh6\n9 10 11 12\n5 6 -9998 8\n1 2 3 -9999\n");
    // Passed in unallocated: the reader gives it its size from the grid.
    runtime::Array1<double> e;
    modInterpolationNeighbors::ReadNaturalNeighborResults(g, e);
    EXPECT_EQ(e, Values({1, 2, 3, Unset, 5, 6, -9998, 8, 9, 10, 11, 12}));
}

TEST_F(ReadBackTest, PostProcessingMarkersAndProbabilities)
{
    WriteWorkFile(QStringLiteral("postik.out"), "1.3\n-999\n-0.1\n.4\n");
    struct Case {
        qint32 option;
        std::vector<double> expected;
    };
    // Option 2 limits the results to 0 to 1, so 1.3 becomes 1 and -0.1 becomes 0. The marker must
    // be recognised before the limiting, or -999 would turn into 0. Options 1 and 3 leave the
    // values as they are.
    for (const Case& c : std::vector<Case>{{2, {1, Unset, 0, .4}}, {1, {1.3, Unset, -.1, .4}}, {3, {1.3, Unset, -.1, .4}}}) {
        runtime::Array1<double> results(1, 4);
        clsErrorReport report;
        modInterpolationPostIK::ReadPostIKResults(4, 1, 1, 4, 1, 1, 1, 90, c.option, results, report);
        EXPECT_EQ(report.ErrorID(), 0);
        EXPECT_EQ(results.ToVector(), c.expected) << c.option;
    }
}

// Every form of number an output file may hold, and what is refused: "Type mismatch" (13) for a
// token that is not a number, "Input past end of file" (62) where the numbers run out.
TEST(OutputFileReader, ReadsEveryFormOfNumberAndRefusesWhatIsNone)
{
    // The largest double written with 15 digits, 1.79769313486232E+308, is rounded up past the
    // double range. It must still read as the largest double, whereas 1E400 is refused.
    const double largest = std::numeric_limits<double>::max();
    struct Case {
        std::string text;
        double value;  // NaN where the reading is refused
    };
    const double refused = std::numeric_limits<double>::quiet_NaN();
    // Enough zeros to leave the double range without a large exponent: 0.(zeros)1 is 1E-329 and
    // reads as 0, even with E+3, while 1(zeros)E-5 is 1E+323 and is refused.
    const std::string zeros(328, '0');
    const std::vector<Case> cases{
        {"3.250000000000000", 3.25},
        {"5.000000E-01", 0.5},
        {"-1.250000000000000E+002", -125},
        {"1.5E3", 1500},
        {"1.5e3", 1500},
        {"1.5D3", 1500},
        {"1.5d+03", 1500},
        {"2.5E-3", 0.0025},
        {"+2.5", 2.5},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"-999", -999},
        {"-0", 0},
        {"-0.000000000000000E+000", 0},
        {"1E-400", 0},
        {"-1D-400", 0},
        {"0." + zeros + "1", 0},  // beyond range by its size, whatever its exponent's sign
        {"-0." + zeros + "1", 0},
        {"-0." + zeros + "1E+3", 0},
        {"1.79769313486232E+308", largest},
        {"-1.79769313486232e308", -largest},
        {"\v7\f", 7},  // blanks the separators leave, trimmed as Qt trims
        {"1E400", refused},
        {"1e4933", refused},
        {"-1e4933", refused},
        {"1e5000", refused},
        {"-1D5000", refused},
        {"1" + zeros + "E-5", refused},
        {"x", refused},
        {"inf", refused},
        {"-inf", refused},
        {"nan", refused},
        {"infinity", refused},
        {"1e", refused},
        {"1E+", refused},
        {"E5", refused},
        {"D5", refused},
        {".", refused},
        {"-", refused},
        {"--1", refused},
        {"+-1", refused},
        {"1.5.3", refused},
        {"0x10", refused},
        {"1.5E3x", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text stands between a 1 and a 2 with mixed separators, so a token split wrongly or
        // read too far shows up in the neighbouring reads.
        OutputFileReader reader = OutputFileReader::OfText(QByteArray("1, ") + c.text.c_str() + " \t2\r\n");
        EXPECT_EQ(reader.Next(), 1);
        if (std::isnan(c.value)) {
            try {
                reader.Next();
                ADD_FAILURE() << "read as a number";
            } catch (const RuntimeFault& fault) {
                EXPECT_EQ(fault.number(), RuntimeFault::TypeMismatch);
            }
            continue;
        }
        const double read = reader.Next();
        // Compared as bits because == would accept -0.0 for 0. The cases written as -0 must read
        // as plain positive zero.
        EXPECT_EQ(std::bit_cast<quint64>(read), std::bit_cast<quint64>(c.value)) << read;
        EXPECT_EQ(reader.Next(), 2);
        try {
            reader.Next();
            ADD_FAILURE() << "a number after the last";
        } catch (const RuntimeFault& fault) {
            EXPECT_EQ(fault.number(), RuntimeFault::InputPastEndOfFile);
        }
    }
}

// The fields the routines write, and the shortest form of each value, with every exponent letter
// a routine may use: each reads to the double the C library's correctly rounded conversion gives
// its text, to the bit.
TEST(OutputFileReader, ReadsTheRoutinesFieldsToTheBit)
{
    // The expected values need a point as decimal separator whatever locale the process runs in,
    // hence a locale of their own.
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    ASSERT_NE(c, locale_t(nullptr));
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    // The low end reaches subnormal numbers and zero. At the high end values stay below 1E+301, so
    // each one is finite.
    std::uniform_int_distribution<int> exponent(-320, 300);
    QByteArray file;
    std::vector<double> expected;
    // Writes one text four times, once per exponent letter. The expected value comes from the
    // unchanged text, since strtod does not know D as an exponent. The text must carry a capital
    // E, because no other letter is replaced.
    const auto add = [&](std::string text) {
        for (const char letter : {'E', 'e', 'D', 'd'}) {
            std::string written = text;
            for (char& ch : written)
                if (ch == 'E')
                    ch = letter;
            file += QByteArray::fromStdString(written) + (letter == 'd' ? "\n" : ",");
            expected.push_back(strtod_l(text.c_str(), nullptr, c));
        }
    };
    for (int k = 0; k < 4000; ++k) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        add(numbertext::DoubleField(value));
        // A value beyond the range of a float, about 3.4E+38, has no single-precision field to
        // write.
        if (std::isfinite(float(value)))
            add(numbertext::SingleField(float(value)));
        // to_chars writes no terminating zero, so one is put at the end it returns. Its lower-case
        // e is then made a capital for add.
        char shortest[64];
        *std::to_chars(shortest, shortest + sizeof shortest, value).ptr = 0;
        std::string text = shortest;
        for (char& ch : text)
            if (ch == 'e')
                ch = 'E';
        add(text);
    }
    freelocale(c);
    OutputFileReader reader = OutputFileReader::OfText(file);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const double read = reader.Next();
        // Adding 0.0 turns an expected -0.0 into +0.0, which is what the reader gives, and changes
        // no other value.
        ASSERT_EQ(std::bit_cast<quint64>(read), std::bit_cast<quint64>(expected[i] + 0.0)) << i << ": " << read;
    }
}

class UnestimatedTest : public DriversTest {};

TEST_F(UnestimatedTest, CountsIncludedBlocksAndTellsTheUser)
{
    const QString none = QStringLiteral("None of the estimates where possible.  Check the parameters and try again.");
    struct Case {
        std::vector<double> estimates;
        std::vector<bool> included;
        bool show;
        qint32 count;
        bool success;
        QString message;
    };
    // Slot 0 is unused so that the indices match block numbers. The cases drop it with begin() +
    // 1.
    std::vector<double> ten(11, 1.0);
    ten[1] = ten[4] = ten[7] = Unset;
    // This marker lies in a block that is not included, so the expected count is 3 and not 4.
    ten[10] = -999;
    std::vector<bool> tenIncluded(11, true);
    tenIncluded[10] = false;
    // Success is lost when no included block has an estimate, which also holds when no block is
    // included and the count is 0. Without show, the count still comes back but there is no
    // message and success stays true. The value -998.9999 is close to the marker but counts as an
    // estimate.
    const std::vector<Case> cases{
        {{ten.begin() + 1, ten.end()}, {tenIncluded.begin() + 1, tenIncluded.end()}, true, 3, true,
         QStringLiteral("There were 3 unestimated point(s) that will not be included in the analysis. You may want to "
                        "check the parameters and try again if this is an unexpected result.  Continuing . . .")},
        {{Unset, -999}, {true, true}, true, 2, false, none},
        {{1, 2}, {false, false}, true, 0, false, none},
        {{Unset, -999}, {true, true}, false, 2, true, QString()},
        {{-998.9999, 5}, {true, true}, true, 0, true, QString()},
    };
    // What has been told outlives a single call, so it is cleared to keep earlier checks from
    // silencing a message expected here.
    modInterpolationRuns::ForgetToldUnestimatedPoints();
    for (const Case& c : cases) {
        messages.clear();
        const auto e = runtime::Array1<double>::FromVector(c.estimates);
        runtime::Array1<bool> flags(1, long(c.included.size()));
        for (std::size_t i = 0; i < c.included.size(); ++i)
            flags(long(i + 1)) = c.included[i];
        bool success = true;
        qint32 count = -1;
        modInterpolationRuns::CheckForUnestimatedValues(e, flags, c.show, success, count);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(success, c.success);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_EQ(messages, std::vector<QString>{c.message});
        }
    }

    // A map drawn again from the same estimates does not tell them again; other estimates do,
    // and so does the same estimation in a workspace opened afresh.
    const auto tell = [&](std::vector<double> values) {
        messages.clear();
        const auto e = runtime::Array1<double>::FromVector(values);
        runtime::Array1<bool> flags(1, long(values.size()));
        for (long i = 1; i <= flags.UBound(); ++i)
            flags(i) = true;
        bool success = true;
        qint32 count = -1;
        modInterpolationRuns::CheckForUnestimatedValues(e, flags, true, success, count);
        // The count is returned even when the message is held back.
        EXPECT_EQ(count, 1);
        return messages.size();
    };
    modInterpolationRuns::ForgetToldUnestimatedPoints();
    EXPECT_EQ(tell({1, Unset, 2}), 1u);
    EXPECT_EQ(tell({1, Unset, 2}), 0u);
    // One changed estimate is enough to be told again, though the number of unestimated points is
    // the same.
    EXPECT_EQ(tell({1, Unset, 3}), 1u);
    modInterpolationRuns::ForgetToldUnestimatedPoints();
    EXPECT_EQ(tell({1, Unset, 3}), 1u);
}

}  // namespace
