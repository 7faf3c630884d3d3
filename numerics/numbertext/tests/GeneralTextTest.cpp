#include "numerics/numbertext/NumberTextCore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

// printf's %.15G, the form both texts follow, kept here as the reference they must match.
std::string PrintfGeneral(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

// The table form drops the zero before the point.
std::string PrintfTableForm(double value)
{
    std::string text = PrintfGeneral(value);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

void ExpectBothForms(double value)
{
    ASSERT_EQ(numbertext::GeneralNumberText(value), PrintfGeneral(value)) << std::hexfloat << value;
    ASSERT_EQ(numbertext::NumberToText(value), PrintfTableForm(value)) << std::hexfloat << value;
}

// Numbers of few digits (coordinates, laboratory results) and numbers of many alike, at
// every decimal exponent, on both sides of where the form turns to exponents, and at the
// ends of the doubles: the text is printf's to the letter.
TEST(GeneralText, MatchesPrintfOnNumbersOfFewAndManyDigits)
{
    for (const double v : {1.0, -1.0, 0.5, -0.25, 1e15, 999999999999999.0, 1e15 - 1, 123456789012345.0,
                           1234567890123456.0, 1e-4, 1e-5, 0.00012345, 0.000099999, 1e100, 1e-100, 5e-324,
                           std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min() * 12345, 0.1 + 0.2, 1.0 / 3.0, 570.86,
                           11.6638, 2.5e-3, 1e21, 1.5e300, 9.999999999999995e14, 9.9999999999999995e-5})
        ExpectBothForms(v);

    std::mt19937_64 random(20261219u);
    std::uniform_int_distribution<int> digits(1, 17), exponent(-330, 310);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, 99999999999999999ull);
    int compared = 0;
    for (int i = 0; i < 400000; ++i) {
        // A decimal of 1 to 17 digits at a decimal exponent, read as the nearest double.
        const int n = digits(random);
        std::uint64_t m = mantissa(random);
        for (int d = 17; d > n; --d)
            m /= 10;
        char text[64];
        std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(m), exponent(random));
        const double decimal = std::strtod(text, nullptr) * (i % 2 == 0 ? 1 : -1);
        const double bits = std::bit_cast<double>(random());
        for (const double v : {decimal, bits}) {
            if (std::isfinite(v) && v != 0) {
                ExpectBothForms(v);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 700000);
}

}  // namespace
