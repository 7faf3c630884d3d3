#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include "platform/runtime/tests/QStringPrinter.h"

#include <gtest/gtest.h>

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
