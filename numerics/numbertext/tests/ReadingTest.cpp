#include "numerics/numbertext/NumberTextCore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const double kLargest = std::numeric_limits<double>::max();
const double kSmallest = std::numeric_limits<double>::denorm_min();

std::string Zeros(int count) { return std::string(static_cast<std::size_t>(count), '0'); }

// A text of hundreds of digits, short enough to tell in a failure.
std::string Shown(const std::string& text)
{
    return text.size() > 40 ? text.substr(0, 20) + "..." + text.substr(text.size() - 20) : text;
}

// Both readings of one text: the strict one of the whole text, and the leading one, which takes
// a "D" exponent and stops at what follows.
void ExpectRead(const std::string& text, std::optional<double> expected)
{
    const std::optional<double> whole = numbertext::WholeNumber(text);
    std::string dForm = text;
    for (char& c : dForm)
        if (c == 'E' || c == 'e')
            c = 'D';
    const std::optional<double> leading = numbertext::LeadingNumber(" " + dForm + ", 7");
    for (const std::optional<double>& read : {whole, leading}) {
        ASSERT_EQ(read.has_value(), expected.has_value()) << (read ? *read : 0.0);
        if (expected)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected)) << *read;
    }
}

// A number beyond a double is refused, however far beyond and whatever its sign; one below the
// smallest is zero, however the text places its digits; the largest's 15-digit text is that value.
TEST(NumberReading, TellsTooLargeFromTooSmallByTheValuesSize)
{
    const std::optional<double> refused;
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"1e309", refused},
        {"-1e309", refused},
        {"1E400", refused},
        {"1e4933", refused},
        {"-1e4933", refused},
        {"1e5000", refused},
        {"-1e5000", refused},
        {"1e99999999999999999999", refused},
        {"1.7977e308", refused},
        {"1" + Zeros(400) + "e-5", refused},  // a negative exponent, yet 10^395
        {"-1" + Zeros(400) + "." + Zeros(3) + "E-80", refused},
        {"0." + Zeros(400) + "1e800", refused},
        {"1.79769313486232E+308", kLargest},
        {"-1.79769313486232E+308", -kLargest},
        {"1.7976931348623159e308", kLargest},
        {"179769313486232" + Zeros(296) + "e-2", kLargest},
        {"0." + Zeros(328) + "1", 0.0},  // no exponent, yet 10^-329
        {"-0." + Zeros(328) + "1", 0.0},
        {"." + Zeros(400) + "1e5", 0.0},
        {"1e-400", 0.0},
        {"-1E-400", 0.0},
        {"1e-99999999999999999999", 0.0},
        {"2e-324", 0.0},
        {"0e99999", 0.0},
        // In range, read as before.
        {"4.9e-324", kSmallest},
        {"-3e-324", -kSmallest},
        {"1.7976931348623158e308", kLargest},
        {"0." + Zeros(400) + "1e400", 0.1},
        {"1" + Zeros(300) + "e-300", 1.0},
        {"3.25", 3.25},
        {"-125", -125},
        {"2.5e-3", 0.0025},
        {".5", 0.5},
        {"-0", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown(c.text));
        ExpectRead(c.text, c.value);
    }
}

// Texts of every shape (digits before and after the point, runs of zeros, exponents or none)
// around both ends of the doubles read as the C library's correctly rounded conversion reads
// them: what it takes to infinity is refused, what it takes to zero is zero.
TEST(NumberReading, ReadsEveryShapeAsTheCLibraryRoundsIt)
{
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    ASSERT_NE(c, locale_t(nullptr));
    std::mt19937_64 random(20270115);
    std::uniform_int_distribution<int> digit(0, 9), count(0, 20), zeros(0, 420), exponent(-700, 700), shape(0, 3);
    for (int k = 0; k < 20000; ++k) {
        std::string text = shape(random) == 0 ? "-" : "";
        const auto digits = [&](int n) {
            for (int i = 0; i < n; ++i)
                text += static_cast<char>('0' + digit(random));
        };
        const int form = shape(random);
        digits(1 + count(random) / 4);
        if (form == 1)
            text += Zeros(zeros(random));
        text += '.';
        if (form == 2)
            text += Zeros(zeros(random));
        digits(count(random));
        if (form != 3)
            text += 'e' + std::to_string(form == 0 ? exponent(random) : exponent(random) / 2);
        const double expected = strtod_l(text.c_str(), nullptr, c);
        SCOPED_TRACE(Shown(text));
        ExpectRead(text, std::isinf(expected) ? std::nullopt : std::optional<double>(expected + 0.0));
    }
    freelocale(c);
}

}  // namespace
