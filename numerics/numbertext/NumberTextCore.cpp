#include "numerics/numbertext/NumberTextCore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace numbertext {

namespace {

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// The %.15G form of a value whose shortest round-trip digits are at most 15, laid out from
// those digits; false for any other value. Those digits are the value's rounding to 15:
// another decimal of 15 digits lies at least 10^-15 of the value away from them, and they
// lie within half a unit of the last place of a normal double, about 1.1 x 10^-16 of it.
// (A subnormal's last place is far coarser, so it is left to the rounding.) Most numbers
// written (coordinates to the centimetre, laboratory results) are of this kind, and their
// shortest digits cost a fraction of a rounding to a precision.
bool ShortGeneralDigits(double value, std::string& text)
{
    if (!(std::fabs(value) >= std::numeric_limits<double>::min()))
        return false;
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const bool negative = buffer[0] == '-';
    const char* mantissa = buffer + (negative ? 1 : 0);
    const char* e = std::find(mantissa, end, 'e');
    char digits[32];
    int count = 0;
    for (const char* c = mantissa; c != e; ++c)
        if (*c != '.')
            digits[count++] = *c;
    if (count > 15)
        return false;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);

    text.clear();
    if (negative)
        text += '-';
    if (exponent < -4 || exponent >= 15) {
        text.append(mantissa, e);
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits, static_cast<std::size_t>(count));
    } else if (count <= exponent + 1) {
        text.append(digits, static_cast<std::size_t>(count));
        text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        text.append(digits, static_cast<std::size_t>(exponent + 1));
        text += '.';
        text.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
    }
    return true;
}

// The %.15G form: 15 significant digits, trailing zeros dropped, exponent form for
// exponents of 15 and more or below -4, exponent with sign and at least two digits.
// std::to_chars never looks at the C locale.
std::string GeneralDigits(double value)
{
    if (value == 0)
        return "0";
    std::string text;
    if (ShortGeneralDigits(value, text))
        return text;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    text.assign(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

enum class ScanResult { NoNumber, Number, OutOfRange };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the first digit other than zero of a number as ScanNumber lays it out
// (sign, digits, point, digits, "E" and the exponent), whose mantissa is not all zeros. An
// exponent far beyond any double's is held at a billion.
long long LeadingDigitPlace(std::string_view number)
{
    long long place = 0;
    bool seen = false, afterPoint = false;
    std::size_t i = number[0] == '-' ? 1 : 0;
    for (; i < number.size() && number[i] != 'E'; ++i) {
        if (number[i] == '.')
            afterPoint = true;
        else if (afterPoint ? !seen : seen)
            place += afterPoint ? -1 : 1;
        seen |= number[i] > '0';
    }
    if (i == number.size())
        return place;
    ++i;
    const bool negative = number[i] == '-';
    if (number[i] == '-' || number[i] == '+')
        ++i;
    long long exponent = 0;
    for (; i < number.size(); ++i)
        exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
    return place + (negative ? -exponent : exponent);
}

// Reads sign, digits, point, digits and an optional exponent from position pos.
// end receives the position after the number.
ScanResult ScanNumber(std::string_view text, std::size_t pos, bool allowDExponent, std::size_t& end, double& value)
{
    std::string number;
    std::size_t i = pos;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool nonZeroMantissa = false;
    while (i < n && IsDigit(text[i])) {
        nonZeroMantissa |= text[i] != '0';
        number += text[i];
        ++mantissaDigits;
        ++i;
    }
    if (i < n && text[i] == '.') {
        number += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            nonZeroMantissa |= text[i] != '0';
            number += text[i];
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0)
        return ScanResult::NoNumber;
    if (i < n) {
        const char e = text[i];
        if (e == 'E' || e == 'e' || (allowDExponent && (e == 'D' || e == 'd'))) {
            std::size_t j = i + 1;
            std::string exponent = "E";
            if (j < n && (text[j] == '+' || text[j] == '-')) {
                exponent += text[j];
                ++j;
            }
            const std::size_t digitsStart = j;
            while (j < n && IsDigit(text[j])) {
                exponent += text[j];
                ++j;
            }
            // An exponent letter without digits is not part of the number.
            if (j > digitsStart) {
                number += exponent;
                i = j;
            }
        }
    }
    end = i;
    double parsed = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is no value at all. The value's size tells
        // which, not the exponent's sign ("0.000...01" has no exponent, "1000...0E-5" a
        // negative one): out of range, the first digit lies at 10^308 or above, or at 10^-324
        // or below.
        if (!nonZeroMantissa || LeadingDigitPlace(number) < 0) {
            value = number[0] == '-' ? -0.0 : 0.0;
            return ScanResult::Number;
        }
        // The 15-digit text of the largest double rounds above it; it still means that value.
        // One beyond even a long double's range lies far above it.
        long double wide = 0;
        const auto read = std::from_chars(number.data(), number.data() + number.size(), wide);
        constexpr long double largest = std::numeric_limits<double>::max();
        if (read.ec == std::errc() && std::fabs(wide) <= largest * (1 + 1e-14L)) {
            value = wide < 0 ? -double(largest) : double(largest);
            return ScanResult::Number;
        }
        return ScanResult::OutOfRange;
    }
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return ScanResult::NoNumber;
    value = parsed;
    return ScanResult::Number;
}

}  // namespace

std::string NumberToText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    std::string text = GeneralDigits(value);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

std::string GeneralNumberText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    return GeneralDigits(value);
}

namespace {

struct FieldShape {
    int width;           // characters of the field, blanks before the number included
    int significant;     // digits kept when rounding
    int exponentDigits;  // least digits of the exponent in exponent notation
};

constexpr FieldShape kSingleField{16, 7, 2};
constexpr FieldShape kDoubleField{25, 16, 3};
constexpr int kFixedBelowExponent = 7;  // fixed notation up to magnitudes below 10^7

void AppendPadded(std::string& text, const char* begin, const char* end, int width)
{
    const auto length = static_cast<int>(end - begin);
    if (length < width)
        text.append(static_cast<std::size_t>(width - length), ' ');
    text.append(begin, end);
}

// Writes straight into the text with no allocation of its own: the output files of a
// large grid hold tens of millions of these.
void AppendField(std::string& text, double value, const FieldShape& shape)
{
    if (!std::isfinite(value)) {
        const std::string word = NonFiniteText(value);
        AppendPadded(text, word.data(), word.data() + word.size(), shape.width);
        return;
    }
    // Round once to the significant digits; the rounded value decides the notation, so
    // 9999999.7 as a single becomes 1.000000E+07 rather than a fixed number of 8 digits.
    // The digits come as d.ddd...e[+-]xx, exactly those of printf's %.*e.
    char scientific[64];
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific,
                      shape.significant - 1)
            .ptr;
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific + (negative ? 1 : 0);
    const char* exponentText = mantissa + shape.significant + 1;  // the 'e'
    int exponent = 0;
    for (const char* c = exponentText + 2; c != end; ++c)
        exponent = exponent * 10 + (*c - '0');
    if (exponentText[1] == '-')
        exponent = -exponent;

    char number[64];
    char* out = number;
    if (negative)
        *out++ = '-';
    if (value != 0.0 && exponent >= 0 && exponent < kFixedBelowExponent) {
        // The first digit, then the digits after the point up to the exponent.
        *out++ = mantissa[0];
        out = std::copy(mantissa + 2, mantissa + 2 + exponent, out);
        *out++ = '.';
        out = std::copy(mantissa + 2 + exponent, exponentText, out);
        out = std::fill_n(out, exponent, '0');
    } else {
        out = std::copy(mantissa, exponentText, out);
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        char digits[8];
        char* digitsEnd = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        out = std::fill_n(out, std::max(0, shape.exponentDigits - static_cast<int>(digitsEnd - digits)), '0');
        out = std::copy(digits, digitsEnd, out);
    }
    AppendPadded(text, number, out, shape.width);
}

}  // namespace

void AppendSingleField(std::string& text, float value)
{
    AppendField(text, static_cast<double>(value), kSingleField);
}

void AppendDoubleField(std::string& text, double value)
{
    AppendField(text, value, kDoubleField);
}

std::string SingleField(float value)
{
    std::string text;
    AppendSingleField(text, value);
    return text;
}

std::string DoubleField(double value)
{
    std::string text;
    AppendDoubleField(text, value);
    return text;
}

std::optional<double> LeadingNumber(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    std::size_t end = 0;
    double value = 0;
    if (ScanNumber(text, start, true, end, value) != ScanResult::Number)
        return std::nullopt;
    return value + 0.0;
}

std::optional<double> WholeNumber(std::string_view text)
{
    std::size_t end = 0;
    double value = 0;
    if (ScanNumber(text, 0, false, end, value) != ScanResult::Number || end != text.size())
        return std::nullopt;
    return value + 0.0;
}

}  // namespace numbertext
