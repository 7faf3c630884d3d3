#include "platform/runtime/NumberText.h"

#include <QLocale>
#include "platform/runtime/tests/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TextCase {
    double value;
    const char* text;
};

class NumberToTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToTextCases, WritesTheTableForm)
{
    EXPECT_EQ(runtime::NumberToText(GetParam().value), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, NumberToTextCases,
    ::testing::Values(
        TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{1, "1"}, TextCase{-3, "-3"}, TextCase{100, "100"},
        TextCase{12.5, "12.5"}, TextCase{0.5, ".5"}, TextCase{-0.25, "-.25"}, TextCase{0.0001, ".0001"},
        TextCase{0.00012, ".00012"}, TextCase{1e-5, "1E-05"}, TextCase{-1e-5, "-1E-05"},
        TextCase{1.5e-7, "1.5E-07"}, TextCase{1e20, "1E+20"}, TextCase{-1e20, "-1E+20"},
        TextCase{1e100, "1E+100"}, TextCase{1e14, "100000000000000"},
        TextCase{123456789012345, "123456789012345"}, TextCase{1e15, "1E+15"},
        TextCase{1234567890123456, "1.23456789012346E+15"}, TextCase{0.1 + 0.2, ".3"},
        TextCase{1.0 / 3, ".333333333333333"}, TextCase{2.0 / 3, ".666666666666667"},
        TextCase{-1234.5678, "-1234.5678"}));

TEST(NumberText, StrTextPutsABlankBeforeNonNegativeValues)
{
    EXPECT_EQ(runtime::StrText(0.5), " .5");
    EXPECT_EQ(runtime::StrText(3), " 3");
    EXPECT_EQ(runtime::StrText(0), " 0");
    EXPECT_EQ(runtime::StrText(-2), "-2");
}

TEST(NumberText, GeneralNumberTextKeepsTheZeroBeforeThePoint)
{
    EXPECT_EQ(runtime::GeneralNumberText(0.5), "0.5");
    EXPECT_EQ(runtime::GeneralNumberText(-0.25), "-0.25");
    EXPECT_EQ(runtime::GeneralNumberText(0.01), "0.01");
    EXPECT_EQ(runtime::GeneralNumberText(7.8), "7.8");
    EXPECT_EQ(runtime::GeneralNumberText(100), "100");
    EXPECT_EQ(runtime::GeneralNumberText(1e-5), "1E-05");
    EXPECT_EQ(runtime::GeneralNumberText(-1e20), "-1E+20");
}

TEST(NumberText, NonFiniteValuesHaveNamesThatDoNotReadBack)
{
    EXPECT_EQ(runtime::NumberToText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(runtime::NumberToText(std::numeric_limits<double>::infinity()), "Inf");
    EXPECT_EQ(runtime::NumberToText(-std::numeric_limits<double>::infinity()), "-Inf");
    double out = 7;
    EXPECT_FALSE(runtime::TryParseNumber("Inf", out));
    EXPECT_FALSE(runtime::TryParseNumber("NaN", out));
    EXPECT_EQ(out, 7);
}

TEST(NumberText, EveryWrittenTextReadsBackToTheSameText)
{
    // Cut-off keys are rebuilt from stored values and must equal the stored keys.
    const double values[] = {0.1, 1.0 / 3, 1e20, -1e20, 1e-5, 123.456, -0.25, 2.5e-310, 6.02214076e23,
                             std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(), 0.1 + 0.2, 987654321.123456789};
    for (double v : values) {
        const QString text = runtime::NumberToText(v);
        double back = 0;
        ASSERT_TRUE(runtime::TryParseNumber(text, back)) << text.toStdString();
        EXPECT_EQ(runtime::NumberToText(back), text);
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << text.toStdString();
    }
}

struct ReadCase {
    const char* text;
    double value;
    bool ok;
};

class TextToNumberCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberCases, ReadsTheLeadingNumber)
{
    bool ok = !GetParam().ok;
    EXPECT_EQ(runtime::TextToNumber(QString::fromLatin1(GetParam().text), &ok), GetParam().value)
        << GetParam().text;
    EXPECT_EQ(ok, GetParam().ok) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, TextToNumberCases,
    ::testing::Values(ReadCase{"", 0, false}, ReadCase{"abc", 0, false}, ReadCase{".", 0, false},
                      ReadCase{"-", 0, false}, ReadCase{"12", 12, true}, ReadCase{"  12abc", 12, true},
                      ReadCase{" \t3.5", 3.5, true}, ReadCase{"-.25", -0.25, true}, ReadCase{"+7", 7, true},
                      ReadCase{"1E+20", 1e20, true}, ReadCase{"-1E+20", -1e20, true},
                      ReadCase{"1e3x", 1000, true}, ReadCase{"1D2", 100, true}, ReadCase{"1e", 1, true},
                      ReadCase{"1E+", 1, true}, ReadCase{"1,5", 1, true}, ReadCase{"5.", 5, true},
                      ReadCase{"1000.", 1000, true}, ReadCase{"1.E-6", 1e-6, true}, ReadCase{"1e400", 0, false},
                      ReadCase{"1e-400", 0, true}, ReadCase{"-0", 0, true}));

TEST(NumberText, StrictReadingTakesOnlyAWholeNumber)
{
    const struct {
        const char* text;
        double value;
    } accepted[] = {{" 1.5 ", 1.5}, {".5", 0.5}, {"-.25", -0.25}, {"1E+20", 1e20}, {"-1E+20", -1e20},
                    {"1E-05", 1e-5}, {"1e-3", 0.001}, {"5.", 5}, {"+3", 3}, {"0", 0}, {"\t42\t", 42}};
    for (const auto& c : accepted) {
        double out = -1;
        EXPECT_TRUE(runtime::TryParseNumber(QString::fromLatin1(c.text), out)) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    const char* refused[] = {"", " ", ".", "-", "1.5x", "1,000", "1e", "1E+", "0x10", "1D2",
                             "--1", "1 2", "1e400", "inf", "nan", "$5", "1.2.3"};
    for (const char* text : refused) {
        double out = 99;
        EXPECT_FALSE(runtime::TryParseNumber(QString::fromLatin1(text), out)) << text;
        EXPECT_EQ(out, 99) << text;
    }
}

TEST(NumberText, ConversionsIgnoreTheMachineLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = runtime::NumberToText(1234.5);
    double back = 0;
    const bool read = runtime::TryParseNumber("1234.5", back);
    QLocale::setDefault(previous);
    EXPECT_EQ(text, "1234.5");
    EXPECT_TRUE(read);
    EXPECT_EQ(back, 1234.5);
}

} // namespace
