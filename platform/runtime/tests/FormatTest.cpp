#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include "platform/runtime/tests/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " in \"" << c.pattern << "\""; }

class FormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, GivesTheDisplayText)
{
    EXPECT_EQ(runtime::Format(GetParam().value, QString::fromLatin1(GetParam().pattern)),
              QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(NamedFormats, FormatCases,
    ::testing::Values(
        FormatCase{2.5, "Standard", "2.50"}, FormatCase{10000, "Standard", "10,000.00"},
        FormatCase{1234567.891, "Standard", "1,234,567.89"}, FormatCase{-1234.5, "Standard", "-1,234.50"},
        FormatCase{0.5, "Fixed", "0.50"}, FormatCase{1234.567, "fixed", "1234.57"},
        FormatCase{0.125, "Fixed", "0.13"}, FormatCase{2.675, "Fixed", "2.68"},
        FormatCase{-0.001, "Fixed", "0.00"}, FormatCase{0.5, "General Number", "0.5"},
        FormatCase{1e20, "General Number", "1E+20"}, FormatCase{0.5, "", "0.5"},
        FormatCase{0.5, "Percent", "50.00%"}, FormatCase{12345, "Scientific", "1.23E+04"},
        FormatCase{0.000123, "Scientific", "1.23E-04"}, FormatCase{0, "Scientific", "0.00E+00"},
        FormatCase{1234.5, "Currency", "$1,234.50"}, FormatCase{-1234.5, "Currency", "($1,234.50)"},
        FormatCase{3, "Yes/No", "Yes"}, FormatCase{0, "True/False", "False"}, FormatCase{-1, "On/Off", "On"}));

INSTANTIATE_TEST_SUITE_P(ExponentPatterns, FormatCases,
    ::testing::Values(
        FormatCase{12345, "#.###E-###", "1.235E4"}, FormatCase{-12345, "#.###E-###", "-1.235E4"},
        FormatCase{0.000012344, "#.###E-###", "1.234E-5"}, FormatCase{1000, "#.###E-###", "1.E3"},
        FormatCase{0, "#.###E-###", "0.E0"}, FormatCase{9.9996, "#.###E-###", "1.E1"},
        FormatCase{3.5e-5, "#.#E+##", "3.5E-5"}, FormatCase{1e-6, "#.#E+##", "1.E-6"},
        FormatCase{0.001, "#.#E+##", "1.E-3"}, FormatCase{1234, "#.#E+##", "1.2E+3"},
        FormatCase{0.000123, "#.##E-####", "1.23E-4"}, FormatCase{12345, "0.00E+0", "1.23E+4"},
        FormatCase{0.5, "0.00E+0", "5.00E-1"}, FormatCase{12345, "0.0E+0", "1.2E+4"},
        FormatCase{12345, "0.000E+00", "1.235E+04"}, FormatCase{1e-100, "0.0e-00", "1.0e-100"}));

INSTANTIATE_TEST_SUITE_P(DigitPatterns, FormatCases,
    ::testing::Values(
        FormatCase{12.345678, "###.####", "12.3457"}, FormatCase{0.00012345, "###.####", ".0001"},
        FormatCase{999.99996, "###.####", "1000."}, FormatCase{0, "###.####", "."},
        FormatCase{0, "###", ""}, FormatCase{0.4, "###", ""}, FormatCase{50, "###", "50"},
        FormatCase{99.5, "###", "100"}, FormatCase{2.5, "###", "3"}, FormatCase{1234.5, "##", "1235"},
        FormatCase{0.5, "0.0%", "50.0%"}, FormatCase{12.3456, "0.000", "12.346"},
        FormatCase{0.016, "0.000", "0.016"}, FormatCase{1234567, "#,##0", "1,234,567"},
        FormatCase{0, "#,##0", "0"}, FormatCase{999.5, "#,##0", "1,000"}, FormatCase{5, "#.##", "5."},
        FormatCase{5.5, ".00", "5.50"}, FormatCase{7, "000", "007"}, FormatCase{1234567, "0,", "1235"},
        FormatCase{1234567, "#,##0,.0", "1,234.6"}, FormatCase{0.004, "0.00", "0.00"},
        FormatCase{0.005, "0.00", "0.01"}));

INSTANTIATE_TEST_SUITE_P(SectionsAndLiterals, FormatCases,
    ::testing::Values(
        FormatCase{-5, "0.0;(0.0)", "(5.0)"}, FormatCase{5, "0.0;(0.0)", "5.0"},
        FormatCase{0, "0.0;(0.0);\"zero\"", "zero"}, FormatCase{-5, "0.0;;", "-5.0"},
        FormatCase{5, "\"$\"0.00 \\k", "$5.00 k"}, FormatCase{-5, "$0.00", "-$5.00"},
        FormatCase{3, "0 \"a;b\"", "3 a;b"}));

TEST(Format, TextHoldingANumberIsFormattedAndOtherTextKept)
{
    EXPECT_EQ(runtime::Format(QStringLiteral("2.5"), QStringLiteral("Standard")), "2.50");
    EXPECT_EQ(runtime::Format(QStringLiteral("1E+20"), QStringLiteral("#.###E-###")), "1.E20");
    EXPECT_EQ(runtime::Format(QStringLiteral("abc"), QStringLiteral("Fixed")), "abc");
    EXPECT_EQ(runtime::Format(QString(), QStringLiteral("Fixed")), "");
}

TEST(Format, RoundingForDisplayThroughPatternAndBack)
{
    // Values meant for reading are formatted with one of two patterns and read back.
    const auto roundForDisplay = [](double x) {
        const double a = std::fabs(x);
        const QString pattern = (a >= 1000 || a < 0.0001) ? QStringLiteral("#.###E-###") : QStringLiteral("###.####");
        return runtime::TextToNumber(runtime::Format(x, pattern));
    };
    EXPECT_DOUBLE_EQ(roundForDisplay(12.345678), 12.3457);
    EXPECT_DOUBLE_EQ(roundForDisplay(0.00012345), 0.0001);
    EXPECT_DOUBLE_EQ(roundForDisplay(0.000012344), 0.00001234);
    EXPECT_DOUBLE_EQ(roundForDisplay(999.99996), 1000);
    EXPECT_DOUBLE_EQ(roundForDisplay(-123456), -123500);
    EXPECT_DOUBLE_EQ(roundForDisplay(0), 0);
}

} // namespace

namespace {

struct SupportCase {
    const char* pattern;
    bool supported;
};

void PrintTo(const SupportCase& c, std::ostream* os) { *os << "\"" << c.pattern << "\""; }

class NumberFormatSupport : public ::testing::TestWithParam<SupportCase> {};

TEST_P(NumberFormatSupport, NamesWhatFormatDoesNotGiveItsMeaning)
{
    EXPECT_EQ(runtime::IsSupportedNumberFormat(QString::fromLatin1(GetParam().pattern)), GetParam().supported);
}

INSTANTIATE_TEST_SUITE_P(Patterns, NumberFormatSupport,
    ::testing::Values(
        SupportCase{"", true}, SupportCase{"General Number", true}, SupportCase{"currency", true},
        SupportCase{"Fixed", true}, SupportCase{"Standard", true}, SupportCase{"Percent", true},
        SupportCase{"Scientific", true}, SupportCase{"Yes/No", true}, SupportCase{"#.#E-###", true},
        SupportCase{"#.###E-###", true}, SupportCase{"#.##E+##", true}, SupportCase{"0.0e-00", true},
        SupportCase{"###.####", true}, SupportCase{"#,##0,.0", true}, SupportCase{"0.00%", true},
        SupportCase{"0.0;(0.0);\"zero\"", true}, SupportCase{"\"$\"0.00 \\k", true}, SupportCase{"$0.00", true},
        SupportCase{"0 \"a;b\"", true}, SupportCase{"0 \"mg/kg\"", true}, SupportCase{"0\\/0", true},
        SupportCase{"0;0;0;\"null\"", true}, SupportCase{"0.0 E", true},
        // Dates, times, texts and too many sections.
        SupportCase{"Short Date", false}, SupportCase{"long time", false}, SupportCase{"General Date", false},
        SupportCase{"dd/mm/yyyy", false}, SupportCase{"hh:nn:ss", false}, SupportCase{"0 mg/kg", false},
        SupportCase{"0.00 h", false}, SupportCase{"0 AM/PM", false}, SupportCase{"0 a/p", false},
        SupportCase{"@@@", false}, SupportCase{">&", false}, SupportCase{"!0", false},
        SupportCase{"0;0;0;0;0", false}, SupportCase{"0.0;ddd", false}));

} // namespace

namespace {

// Numbers shown side by side: a legend's labels from its top, an axis's ticks, a range's ends.
struct DistinctCase {
    const char* name;
    std::vector<double> values;
    const char* pattern;
    std::vector<const char*> texts;
};

void PrintTo(const DistinctCase& c, std::ostream* os) { *os << c.name; }

class DistinctNumbers : public ::testing::TestWithParam<DistinctCase> {};

TEST_P(DistinctNumbers, ReadApartAndBackBetweenTheirNeighbours)
{
    const DistinctCase& c = GetParam();
    const std::vector<QString> texts = runtime::DistinctNumberTexts(c.values, QString::fromLatin1(c.pattern));
    ASSERT_EQ(texts.size(), c.values.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], QString::fromLatin1(c.texts[i])) << "value " << i;
    if (QString::fromLatin1(c.pattern) == u"Yes/No")
        return;
    // Each text reads back to a number nearer its own value than either neighbour: a box or a
    // label given back keeps the range, and the order of the numbers.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        double back = 0;
        ASSERT_TRUE(runtime::TryParseNumber(QString(texts[i]).remove(u','), back)) << texts[i].toStdString();
        for (const std::size_t j : {i - 1, i + 1})
            if (j < texts.size() && c.values[j] != c.values[i])
                EXPECT_LT(std::abs(back - c.values[i]), std::abs(back - c.values[j]))
                    << texts[i].toStdString() << " reads nearer " << c.values[j];
    }
}

const double kAfterOne = std::nextafter(1.0, 2.0);

INSTANTIATE_TEST_SUITE_P(Ranges, DistinctNumbers,
    ::testing::Values(
        DistinctCase{"an ordinary legend reads as its format has it",
                     {1221.68, 977.38, 733.08, 488.78, 244.48, 0.18}, "Standard",
                     {"1,221.68", "977.38", "733.08", "488.78", "244.48", "0.18"}},
        DistinctCase{"zero to 1E-300 in fixed decimals",
                     {1E-300, 8E-301, 6E-301, 4E-301, 2E-301, 0}, "Fixed",
                     {"1.00E-300", "8.00E-301", "6.00E-301", "4.00E-301", "2.00E-301", "0.00E+0"}},
        DistinctCase{"up to the largest doubles, not 309 digits",
                     {1.7E+308, 1.36E+308, 1.02E+308, 6.8E+307, 3.4E+307, 0.5}, "Standard",
                     {"1.70E+308", "1.36E+308", "1.02E+308", "6.80E+307", "3.40E+307", "5.00E-1"}},
        DistinctCase{"every value above 1E+20", {3E+20, 2.5E+20, 2E+20}, "Fixed",
                     {"3.00E+20", "2.50E+20", "2.00E+20"}},
        DistinctCase{"every value below -1E+20", {-2E+20, -2.5E+20, -3E+20}, "Fixed",
                     {"-2.00E+20", "-2.50E+20", "-3.00E+20"}},
        DistinctCase{"a subnormal range", {2E-310, 1.8E-310, 1.6E-310, 1E-310}, "Fixed",
                     {"2.00E-310", "1.80E-310", "1.60E-310", "1.00E-310"}},
        DistinctCase{"eastings a tick apart take their digits from the step",
                     {178605, 179162, 179719, 180276, 180833, 181390}, "0.00E+0",
                     {"1.786E+5", "1.792E+5", "1.797E+5", "1.803E+5", "1.808E+5", "1.814E+5"}},
        DistinctCase{"in the user's own exponent form", {178605, 179162}, "Scientific", {"1.786E+05", "1.792E+05"}},
        DistinctCase{"a narrow fixed range takes decimals", {1.002, 1.0018, 1.0016, 1.001}, "Fixed",
                     {"1.0020", "1.0018", "1.0016", "1.0010"}},
        DistinctCase{"numbers apart only past 15 digits", {1, kAfterOne}, "General Number",
                     {"1E+00", "1.0000000000000002E+00"}},
        DistinctCase{"equal neighbours read alike", {5, 5, 2}, "Fixed", {"5.00", "5.00", "2.00"}},
        DistinctCase{"a format of words is kept", {1, 2}, "Yes/No", {"Yes", "Yes"}}));

} // namespace
