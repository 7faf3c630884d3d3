#include "numerics/common/FixedFields.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace numerics {

namespace {

struct FieldShape {
    int width;          // characters of the field, blanks before the number included
    int significant;    // digits kept when rounding
    int exponentDigits; // digits of the exponent in exponent notation
};

constexpr FieldShape kSingle{16, 7, 2};
constexpr FieldShape kDouble{25, 16, 3};
constexpr int kFixedBelowExponent = 7;  // fixed notation up to magnitudes below 10^7

std::string field(double value, const FieldShape& shape)
{
    // Round once to the significant digits; the rounded value decides the notation, so
    // 9999999.7 as a single becomes 1.000000E+07 rather than a fixed number of 8 digits.
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.*E", shape.significant - 1, value);
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific + (negative ? 1 : 0);
    const char* exponentText = std::strchr(mantissa, 'E');
    const int exponent = std::atoi(exponentText + 1);

    std::string digits;  // the significant digits without the point
    for (const char* c = mantissa; c != exponentText; ++c) {
        if (*c != '.')
            digits += *c;
    }

    std::string number = negative ? "-" : "";
    const int decimals = shape.significant - 1;
    if (value != 0.0 && exponent >= 0 && exponent < kFixedBelowExponent) {
        number += digits.substr(0, exponent + 1);
        number += '.';
        std::string fraction = digits.substr(exponent + 1);
        fraction.append(decimals - fraction.size(), '0');
        number += fraction;
    } else {
        number += digits.substr(0, 1);
        number += '.';
        number += digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%0*d", exponent < 0 ? '-' : '+', shape.exponentDigits,
                      exponent < 0 ? -exponent : exponent);
        number += tail;
    }
    if (static_cast<int>(number.size()) < shape.width)
        number.insert(0, shape.width - number.size(), ' ');
    return number;
}

}  // namespace

std::string singleField(float value)
{
    return field(static_cast<double>(value), kSingle);
}

std::string doubleField(double value)
{
    return field(value, kDouble);
}

}  // namespace numerics
