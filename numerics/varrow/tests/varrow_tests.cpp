/*
 * Pins the text that goes out and comes in: fixed-width number fields and node lines on the output
 * side, free-format records on the input side. The output tests compare whole strings, so padding
 * and exponent digits matter as much as the value. The reading tests run a RecordReader over
 * in-memory streams, then call the text-to-number conversions directly, where an empty optional
 * means the text was refused. The last test loads the built library and looks up names in it.
 */
#include "numerics/common/RecordReader.h"
#include "numerics/common/tests/LibraryExports.h"
#include "numerics/numbertext/NumberTextCore.h"
#include "numerics/varrow/InverseDistanceRun.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>

namespace {

using numerics::GridRunFault;
using numerics::RecordReader;

TEST(OutputFields, WriteFixedOrExponentFormInTheirWidths)
{
    // Single fields are 16 characters wide and double fields 25, in either form. Zero and
    // magnitudes below 1 take the exponent form, and singles return to it from 1e7 up.
    const struct {
        bool single;
        double value;
        const char* expected;
    } cases[] = {
        {true, 0.5, "    5.000000E-01"},
        {true, 12.5, "       12.500000"},
        {true, 1.0, "        1.000000"},
        {true, -999.0, "     -999.000000"},
        {true, 0.0, "    0.000000E+00"},
        {true, 9999999.0, "  9999999.000000"},
        {true, 1e7, "    1.000000E+07"},
        {true, 123456.789, "   123456.800000"},     // rounded to 7 significant digits, then padded
        {true, 0.99999994, "    9.999999E-01"},
        {true, 9999999.6, "    1.000000E+07"},
        {true, -2.5e-5, "   -2.500000E-05"},
        {false, 3.25, "        3.250000000000000"},
        {false, -1.0000000200408773e20, "  -1.000000020040877E+020"},
        {false, 0.001, "   1.000000000000000E-003"},
        {false, 1234567.125, "  1234567.125000000000000"},
        {false, -999.0, "     -999.000000000000000"},
        {false, 2.0 / 3.0, "   6.666666666666666E-001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The narrowing to float comes before the formatting and can change the form: 9999999.6
        // becomes the single 10000000, so it prints as 1.000000E+07 and not in fixed form.
        const std::string text = c.single ? numbertext::SingleField(static_cast<float>(c.value))
                                          : numbertext::DoubleField(c.value);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(OutputFields, NodeLineHasItsSeventySixCharacters)
{
    varrow::NodeResult node;
    node.x = 12.5f;
    node.y = 22.5f;
    node.z = 1.0f;
    node.estimate = 3.25;
    const std::string line = varrow::InverseDistanceOutputLine(node);
    EXPECT_EQ(line, "       12.500000,       22.500000,        1.000000,        3.250000000000000");
    // Three single fields of 16, a double field of 25 and three commas: 48 + 25 + 3 = 76.
    EXPECT_EQ(line.size(), 76u);

    // With too few data the last column shrinks to the 16-character single form, so this line has
    // 67 characters, not 76.
    node.tooFewData = true;
    node.estimate = -999.0;
    EXPECT_EQ(varrow::InverseDistanceOutputLine(node),
              "       12.500000,       22.500000,        1.000000,     -999.000000");
}

TEST(FreeFormatRecords, ReadValuesAcrossLinesSeparatorsAndQuotes)
{
    // The records mix CRLF and LF endings, blanks around commas, a D exponent, and a doubled quote
    // that stands for one quote inside a quoted text.
    std::istringstream in("'temp.dat'   \r\n"
                          "1,2 , 3\n"
                          "4 99 99\n"
                          "  .5 -.25 1E+20 2.5D+01\r\n"
                          "'C:\\some dir\\It''s here.dat  '\n");
    RecordReader r(in, "id.par");
    std::string name;
    std::int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    float half = 0.0f;
    double quarter = 0.0, large = 0.0, fortran = 0.0;
    std::string quoted;
    ASSERT_TRUE(r.read({&name}));
    EXPECT_EQ(name, "temp.dat");
    // Too few values on a line: the read goes on to the next; the rest of that line is dropped.
    ASSERT_TRUE(r.read({&c1, &c2, &c3, &c4}));
    EXPECT_EQ((std::array{c1, c2, c3, c4}), (std::array{1, 2, 3, 4}));
    // Starts at .5, which shows that the unread 99 99 did not leak into this record.
    ASSERT_TRUE(r.read({&half, &quarter, &large, &fortran}));
    EXPECT_EQ(half, 0.5f);
    EXPECT_EQ(quarter, -0.25);
    EXPECT_EQ(large, 1e20);
    EXPECT_EQ(fortran, 25.0);
    ASSERT_TRUE(r.read({&quoted}));
    EXPECT_EQ(quoted, "C:\\some dir\\It's here.dat");
    // Running out of input before a record begins is a plain End; running out inside one is the
    // EndOfFile fault tested below.
    EXPECT_EQ(r.next({&half}), RecordReader::Outcome::End);
}

TEST(FreeFormatRecords, ReportTheLineOfABadValueOrOfAnEarlyEnd)
{
    const struct {
        const char* text;
        GridRunFault fault;
        int line;
    } cases[] = {
        {"1 2\nx 3\n", GridRunFault::BadValue, 2},
        {"2.5 1 1\n", GridRunFault::BadValue, 1},  // a whole number was wanted
        {"1 2\n\n", GridRunFault::EndOfFile, 3},  // ends inside the record
        {"1 nan 1\n", GridRunFault::BadValue, 1},
        {"1 1e39 1\n", GridRunFault::BadValue, 1},     // beyond single precision
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        RecordReader r(in, "data.dat");
        // The target types decide what is refused: 2.5 fails because the first target is an
        // integer, and 1e39 because the third fields' neighbours are singles, whose largest value
        // is about 3.4e38.
        std::int32_t first = 0;
        float second = 0.0f, third = 0.0f;
        EXPECT_FALSE(r.read({&first, &second, &third}));
        EXPECT_EQ(r.status().fault, c.fault);
        EXPECT_EQ(r.status().line, c.line);
        EXPECT_EQ(r.status().file, "data.dat");
    }
}

TEST(FreeFormatRecords, TinyNumbersReadAsZeroOrSubnormal)
{
    // An empty optional never equals 0.0, so this also proves that the underflowing text was
    // accepted.
    EXPECT_EQ(numerics::toDouble("1e-400"), 0.0);
    EXPECT_GT(*numerics::toSingle("1e-40"), 0.0f);
    EXPECT_FALSE(numerics::toDouble("1e400").has_value());
    EXPECT_EQ(numerics::toInt32("+7"), 7);
    EXPECT_FALSE(numerics::toInt32("3000000000").has_value());
}

// The 15-digit text the program writes for the largest double reads back as it, as the
// program's own reader takes it; a text beyond that rounding is still refused.
TEST(FreeFormatRecords, TheWrittenTextOfTheLargestDoubleReadsBackAsIt)
{
    // The largest double is about 1.7976931348623157E+308, so its 15-digit text is rounded up past
    // it and an ordinary conversion would overflow.
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(numerics::toDouble("1.79769313486232E+308"), largest);
    EXPECT_EQ(numerics::toDouble("-1.79769313486232D+308"), -largest);
    EXPECT_FALSE(numerics::toDouble("1.7976931348624E+308").has_value());
    EXPECT_FALSE(numerics::toDouble("1.8E+308").has_value());
    EXPECT_FALSE(numerics::toDouble("1.79769313486232E+308x").has_value());
}

// A single is the nearest single to the decimal text; a text whose double lies beyond the
// largest single is refused, even where the nearest single would be the largest.
TEST(FreeFormatRecords, SinglesAreTheNearestSingleUpToTheLargest)
{
    // 3.4028235e38 lies just above this value, about 3.40282347e38, and is refused although it
    // would round to it. 16777217 is halfway between two singles and goes to the even one,
    // 16777216.
    constexpr float largest = std::numeric_limits<float>::max();
    const struct {
        const char* text;
        std::optional<float> single;
    } cases[] = {
        {"0.1", 0.1f},
        {"16777217", 16777216.0f},
        {"+1.5", 1.5f},
        {"-2.5D-3", -2.5e-3f},
        {"3.4028234e38", largest},
        {"-3.4028234e38", -largest},
        {"3.4028235e38", std::nullopt},
        {"-3.4028235e38", std::nullopt},
        {"1e-46", 0.0f},
        {"inf", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"1.5x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numerics::toSingle(c.text), c.single);
    }
}

TEST(InverseDistanceExport, IsExportedByNameAndKeepsItsHelpersPrivate)
{
    numerics::testing::LoadedLibrary library;
    // Stops here if loading failed, since the lookups below need a loaded library.
    ASSERT_TRUE(library.loaded()) << library.error();
    EXPECT_NE(library.find<void()>("inversedistance"), nullptr);
    EXPECT_EQ(library.find<void()>("_ZN10numbertext17AppendSingleFieldERNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEf"),
              nullptr);
}

}  // namespace
