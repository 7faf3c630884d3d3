#include "platform/runtime/Conversions.h"

#include "platform/runtime/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace runtime {

namespace {

template <class Int>
Int ToWholeNumber(double value, const char* typeName)
{
    if (std::isnan(value))
        throw std::overflow_error(std::string("Overflow converting NaN to ") + typeName);
    const double rounded = RoundToEven(value);
    if (rounded < double(std::numeric_limits<Int>::min()) || rounded > double(std::numeric_limits<Int>::max()))
        throw std::overflow_error(std::string("Overflow converting ") + NumberToText(value).toStdString() + " to "
                                  + typeName);
    return Int(rounded);
}

} // namespace

qint32 CLng(double value) { return ToWholeNumber<qint32>(value, "a 32-bit integer"); }

qint16 CInt(double value) { return ToWholeNumber<qint16>(value, "a 16-bit integer"); }

double RoundToEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (decimals == 0) {
        const double floor = std::floor(value);
        const double rest = value - floor;
        if (rest > 0.5)
            return floor + 1;
        if (rest < 0.5)
            return floor + 0.0;
        return std::fmod(floor, 2.0) == 0 ? floor + 0.0 : floor + 1;
    }
    // Work on the 15-digit decimal text so that 0.125 (stored a hair off) is a true half.
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double decimalValue = 0;
    std::from_chars(buffer, written.ptr, decimalValue);
    const double scale = std::pow(10.0, decimals);
    const double scaled = decimalValue * scale;
    // The scaled value may carry a binary hair; snap it to 15 digits again before deciding.
    written = std::to_chars(buffer, buffer + sizeof buffer, scaled, std::chars_format::scientific, 14);
    double snapped = 0;
    std::from_chars(buffer, written.ptr, snapped);
    return RoundToEven(snapped) / scale;
}

bool TextToBoolean(const QString& text, bool* ok)
{
    const QString trimmed = text.trimmed();
    bool found = true;
    bool result = false;
    double number = 0;
    if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0)
        result = true;
    else if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0)
        result = false;
    else if (TryParseNumber(trimmed, number))
        result = number != 0;
    else
        found = false;
    if (ok)
        *ok = found;
    return result;
}

QString BooleanToText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace runtime
