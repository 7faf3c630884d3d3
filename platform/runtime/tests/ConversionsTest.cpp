#include "platform/runtime/Conversions.h"

#include "platform/runtime/tests/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

TEST(Conversions, WholeNumbersRoundHalvesToEven)
{
    const struct {
        double value;
        qint32 expected;
    } cases[] = {{2.5, 2},        {3.5, 4},   {-2.5, -2},     {-3.5, -4},        {0.5, 0},
                 {1.5, 2},        {-0.5, 0},  {2.4999, 2},    {2.5001, 3},       {-7.6, -8},
                 {2147483647.4, 2147483647}, {-2147483648.5, -2147483647 - 1}, {1e9, 1000000000}};
    for (const auto& c : cases)
        EXPECT_EQ(runtime::CLng(c.value), c.expected) << c.value;
    EXPECT_EQ(runtime::CInt(32766.5), 32766);
    EXPECT_EQ(runtime::CInt(-32768.5), -32768);
    EXPECT_EQ(runtime::CInt(4.5), 4);
}

TEST(Conversions, WholeNumbersOutOfRangeOverflow)
{
    EXPECT_THROW(runtime::CLng(2147483647.5), std::overflow_error);
    EXPECT_THROW(runtime::CLng(-2147483649.0), std::overflow_error);
    EXPECT_THROW(runtime::CLng(1e20), std::overflow_error);
    EXPECT_THROW(runtime::CLng(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(runtime::CLng(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(runtime::CInt(32767.5), std::overflow_error);
    EXPECT_THROW(runtime::CInt(-40000), std::overflow_error);
}

TEST(Conversions, RoundToEvenAtDecimalPlaces)
{
    EXPECT_EQ(runtime::RoundToEven(2.5), 2);
    EXPECT_EQ(runtime::RoundToEven(-1.5), -2);
    EXPECT_DOUBLE_EQ(runtime::RoundToEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(runtime::RoundToEven(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(runtime::RoundToEven(1.005, 2), 1.0);
    EXPECT_DOUBLE_EQ(runtime::RoundToEven(2.346, 2), 2.35);
    EXPECT_DOUBLE_EQ(runtime::RoundToEven(1250, -2), 1200);
}

TEST(Conversions, BooleansReadFromWordsAndNumbers)
{
    const struct {
        const char* text;
        bool value;
        bool ok;
    } cases[] = {{"True", true, true},  {"TRUE", true, true},   {"false", false, true}, {" true ", true, true},
                 {"0", false, true},    {"-1", true, true},     {"2.5", true, true},    {"0.0", false, true},
                 {"1E-05", true, true}, {"yes", false, false},  {"", false, false},     {"Truex", false, false}};
    for (const auto& c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(runtime::TextToBoolean(QString::fromLatin1(c.text), &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    EXPECT_EQ(runtime::BooleanToText(true), "True");
    EXPECT_TRUE(runtime::TextToBoolean(runtime::BooleanToText(true)));
    EXPECT_FALSE(runtime::TextToBoolean(runtime::BooleanToText(false)));
}

} // namespace
