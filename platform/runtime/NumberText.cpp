#include "platform/runtime/NumberText.h"


#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace runtime {

namespace {

QString NonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// The %.15G form: 15 significant digits, trailing zeros dropped, exponent form for
// exponents of 15 and more or below -4, exponent with sign and at least two digits.
// std::to_chars never looks at the C locale.
std::string GeneralDigits(double value)
{
    if (value == 0)
        return "0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

enum class ScanResult { NoNumber, Number, OutOfRange };

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Reads sign, digits, point, digits and an optional exponent from position pos.
// end receives the position after the number.
ScanResult ScanNumber(const QString& text, qsizetype pos, bool allowDExponent, qsizetype& end, double& value)
{
    std::string number;
    qsizetype i = pos;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool nonZeroMantissa = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        nonZeroMantissa |= text[i] != u'0';
        number += char(text[i].unicode());
        ++mantissaDigits;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            nonZeroMantissa |= text[i] != u'0';
            number += char(text[i].unicode());
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0)
        return ScanResult::NoNumber;
    bool negativeExponent = false;
    if (i < n) {
        const QChar e = text[i].toUpper();
        if (e == u'E' || (allowDExponent && e == u'D')) {
            qsizetype j = i + 1;
            std::string exponent = "E";
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                negativeExponent = text[j] == u'-';
                exponent += char(text[j].unicode());
                ++j;
            }
            const qsizetype digitsStart = j;
            while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
                exponent += char(text[j].unicode());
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
        // Too small to represent is zero; too large is no value at all.
        if (negativeExponent || !nonZeroMantissa) {
            value = number[0] == '-' ? -0.0 : 0.0;
            return ScanResult::Number;
        }
        // The 15-digit text of the largest double rounds above it; it still means that value.
        long double wide = 0;
        std::from_chars(number.data(), number.data() + number.size(), wide);
        constexpr long double largest = std::numeric_limits<double>::max();
        if (std::fabs(wide) <= largest * (1 + 1e-14L)) {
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

} // namespace

QString NumberToText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    std::string text = GeneralDigits(value);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString StrText(double value)
{
    QString text = NumberToText(value);
    if (!text.startsWith(u'-'))
        text.prepend(u' ');
    return text;
}

QString GeneralNumberText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const std::string text = GeneralDigits(value);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

double TextToNumber(const QString& text, bool* ok)
{
    qsizetype start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    qsizetype end = 0;
    double value = 0;
    const bool found = ScanNumber(text, start, true, end, value) == ScanResult::Number;
    if (ok)
        *ok = found;
    return found ? value + 0.0 : 0.0;
}

bool TryParseNumber(const QString& text, double& out)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    double value = 0;
    if (ScanNumber(trimmed, 0, false, end, value) != ScanResult::Number || end != trimmed.size())
        return false;
    out = value + 0.0;
    return true;
}

} // namespace runtime
