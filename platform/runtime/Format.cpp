#include "platform/runtime/Format.h"

#include "platform/runtime/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

namespace {

// A non-negative value as its significant decimal digits: value = 0.digits * 10^point,
// that is, point is the number of digits in front of the decimal point. Zero has no
// digits.
struct Decimal {
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    static Decimal Of(double magnitude)
    {
        Decimal d;
        if (magnitude == 0)
            return d;
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
        const std::string text(buffer, result.ptr);
        const auto e = text.find('e');
        for (std::size_t i = 0; i < e; ++i)
            if (text[i] != '.')
                d.digits += text[i];
        d.point = std::stoi(text.substr(e + 1)) + 1;
        d.TrimTrailingZeros();
        return d;
    }

    void TrimTrailingZeros()
    {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            point = 0;
    }

    // Keeps the first keep digits, rounding halves away from zero.
    void RoundToDigits(int keep)
    {
        if (keep >= int(digits.size()))
            return;
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        const bool up = digits[std::size_t(keep)] >= '5';
        digits.resize(std::size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[std::size_t(i)] == '9')
                digits[std::size_t(i--)] = '0';
            if (i >= 0) {
                ++digits[std::size_t(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        TrimTrailingZeros();
    }

    // The digit at position index counted from the first significant digit; zeros outside.
    char DigitAt(int index) const
    {
        return index >= 0 && index < int(digits.size()) ? digits[std::size_t(index)] : '0';
    }
};

enum class Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal };

struct Token {
    Kind kind;
    QString text; // literal text, or the exponent letter followed by its sign
};

std::vector<Token> Tokenize(const QString& section)
{
    std::vector<Token> tokens;
    bool seenPoint = false;
    bool seenExponent = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'0') {
            tokens.push_back({Kind::Zero, {}});
        } else if (c == u'#') {
            tokens.push_back({Kind::Hash, {}});
        } else if (c == u'.' && !seenPoint && !seenExponent) {
            seenPoint = true;
            tokens.push_back({Kind::Point, {}});
        } else if (c == u',') {
            tokens.push_back({Kind::Comma, {}});
        } else if (c == u'%') {
            tokens.push_back({Kind::Percent, {}});
        } else if ((c == u'E' || c == u'e') && !seenExponent && i + 1 < section.size()
                   && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            seenExponent = true;
            tokens.push_back({Kind::Exponent, QString(c) + section[i + 1]});
            ++i;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                tokens.push_back({Kind::Literal, QString(section[++i])});
        } else if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            tokens.push_back({Kind::Literal, section.mid(i + 1, end - i - 1)});
            i = end;
        } else {
            tokens.push_back({Kind::Literal, QString(c)});
        }
    }
    return tokens;
}

bool IsDigitPlaceholder(Kind kind) { return kind == Kind::Zero || kind == Kind::Hash; }

// Splits a pattern at the semicolons that are not quoted or escaped.
QStringList Sections(const QString& pattern)
{
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        } else if (c == u';' && !quoted) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

QString Grouped(const std::string& digits)
{
    QString text;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            text += u',';
        text += QChar(digits[std::size_t(i)]);
    }
    return text;
}

struct Rendered {
    QString text;
    bool zero = true; // the value shown is zero after rounding
};

// Formats a non-negative magnitude with one section of a pattern.
Rendered RenderSection(double magnitude, const QString& section)
{
    const std::vector<Token> tokens = Tokenize(section);
    const int count = int(tokens.size());

    int exponentAt = count;
    for (int i = 0; i < count; ++i)
        if (tokens[std::size_t(i)].kind == Kind::Exponent) {
            exponentAt = i;
            break;
        }
    int pointAt = exponentAt;
    for (int i = 0; i < exponentAt; ++i)
        if (tokens[std::size_t(i)].kind == Kind::Point) {
            pointAt = i;
            break;
        }

    std::vector<int> integerPlaces, fractionPlaces, exponentPlaces;
    for (int i = 0; i < count; ++i) {
        if (!IsDigitPlaceholder(tokens[std::size_t(i)].kind))
            continue;
        if (i < pointAt)
            integerPlaces.push_back(i);
        else if (i < exponentAt)
            fractionPlaces.push_back(i);
        else
            exponentPlaces.push_back(i);
    }

    // Commas before the point: grouping when a digit placeholder follows, scaling otherwise.
    bool grouping = false;
    int scaling = 0;
    for (int i = 0; i < pointAt; ++i) {
        if (tokens[std::size_t(i)].kind != Kind::Comma)
            continue;
        if (!integerPlaces.empty() && integerPlaces.back() > i)
            grouping = true;
        else if (!integerPlaces.empty())
            ++scaling;
    }
    int percents = 0;
    for (const Token& t : tokens)
        if (t.kind == Kind::Percent)
            ++percents;

    double scaled = magnitude;
    for (int i = 0; i < percents; ++i)
        scaled *= 100;
    for (int i = 0; i < scaling; ++i)
        scaled /= 1000;

    const int fractionCount = int(fractionPlaces.size());
    int minimumInteger = 0;
    for (std::size_t j = 0; j < integerPlaces.size(); ++j)
        if (tokens[std::size_t(integerPlaces[j])].kind == Kind::Zero) {
            minimumInteger = int(integerPlaces.size() - j);
            break;
        }

    Decimal d = Decimal::Of(scaled);
    std::string integerDigits;
    std::string fractionDigits;
    QString exponentLead;   // the letter and the sign
    QString exponentDigits;
    const bool scientific = exponentAt < count;
    if (scientific) {
        int mantissaDigits = 0;
        for (int place : integerPlaces)
            if (tokens[std::size_t(place)].kind == Kind::Zero)
                ++mantissaDigits;
        mantissaDigits = std::max(1, mantissaDigits);
        int exponent = 0;
        if (!d.IsZero()) {
            d.RoundToDigits(mantissaDigits + fractionCount);
            exponent = d.point - mantissaDigits;
        }
        for (int i = 0; i < mantissaDigits; ++i)
            integerDigits += d.DigitAt(i);
        for (int i = 0; i < fractionCount; ++i)
            fractionDigits += d.DigitAt(mantissaDigits + i);

        const Token& e = tokens[std::size_t(exponentAt)];
        int minimumExponent = 0;
        for (int place : exponentPlaces)
            if (tokens[std::size_t(place)].kind == Kind::Zero)
                ++minimumExponent;
        exponentDigits = QString::number(std::abs(exponent)).rightJustified(std::max(1, minimumExponent), u'0');
        exponentLead = e.text.left(1);
        if (exponent < 0)
            exponentLead += u'-';
        else if (e.text[1] == u'+')
            exponentLead += u'+';
    } else {
        d.RoundToDigits(d.point + fractionCount);
        for (int i = 0; i < d.point; ++i)
            integerDigits += d.DigitAt(i);
        for (int i = 0; i < fractionCount; ++i)
            fractionDigits += d.DigitAt(d.point + i);
        if (int(integerDigits.size()) < minimumInteger)
            integerDigits.insert(0, std::size_t(minimumInteger) - integerDigits.size(), '0');
    }

    // What each integer placeholder shows, filled from the right; the leftmost one takes
    // any digits beyond the placeholders.
    std::vector<QString> shown(static_cast<std::size_t>(count));
    if (grouping && !integerPlaces.empty()) {
        shown[std::size_t(integerPlaces.front())] = Grouped(integerDigits);
    } else if (!integerPlaces.empty()) {
        const int places = int(integerPlaces.size());
        const int length = int(integerDigits.size());
        for (int j = 0; j < places; ++j) {
            const int place = integerPlaces[std::size_t(places - 1 - j)];
            if (j < length)
                shown[std::size_t(place)] = QChar(integerDigits[std::size_t(length - 1 - j)]);
        }
        if (length > places)
            shown[std::size_t(integerPlaces.front())].prepend(
                QString::fromLatin1(integerDigits.data(), length - places));
    }

    // Optional fraction digits drop off from the right while they are zeros.
    int keptFraction = fractionCount;
    while (keptFraction > 0 && tokens[std::size_t(fractionPlaces[std::size_t(keptFraction - 1)])].kind == Kind::Hash
           && fractionDigits[std::size_t(keptFraction - 1)] == '0')
        --keptFraction;
    for (int j = 0; j < keptFraction; ++j)
        shown[std::size_t(fractionPlaces[std::size_t(j)])] = QChar(fractionDigits[std::size_t(j)]);

    Rendered result;
    result.zero = d.IsZero();
    const QString unplacedInteger = integerPlaces.empty() && !integerDigits.empty()
        ? (grouping ? Grouped(integerDigits) : QString::fromLatin1(integerDigits.data(), qsizetype(integerDigits.size())))
        : QString();
    bool integerWritten = unplacedInteger.isEmpty();
    for (int i = 0; i < count; ++i) {
        const Token& t = tokens[std::size_t(i)];
        if (!integerWritten && (i == pointAt || i == exponentAt || IsDigitPlaceholder(t.kind))) {
            result.text += unplacedInteger;
            integerWritten = true;
        }
        switch (t.kind) {
        case Kind::Zero:
        case Kind::Hash:
            result.text += shown[std::size_t(i)];
            if (!exponentPlaces.empty() && i == exponentPlaces.front())
                result.text += exponentDigits;
            break;
        case Kind::Point:
            result.text += u'.';
            break;
        case Kind::Comma:
            break;
        case Kind::Percent:
            result.text += u'%';
            break;
        case Kind::Exponent:
            // The digits go to the first exponent placeholder, or here when there is none.
            result.text += exponentLead;
            if (exponentPlaces.empty())
                result.text += exponentDigits;
            break;
        case Kind::Literal:
            result.text += t.text;
            break;
        }
    }
    if (!integerWritten)
        result.text += unplacedInteger;
    return result;
}

// The pattern a named number format stands for; none for a name that is not one of them.
QString NamedPattern(const QString& name)
{
    const QString key = name.toLower();
    if (key == u"currency")
        return QStringLiteral("$#,##0.00;($#,##0.00)");
    if (key == u"fixed")
        return QStringLiteral("0.00");
    if (key == u"standard")
        return QStringLiteral("#,##0.00");
    if (key == u"percent")
        return QStringLiteral("0.00%");
    if (key == u"scientific")
        return QStringLiteral("0.00E+00");
    return {};
}

QString NamedFormat(double value, const QString& name, bool& known)
{
    known = true;
    const QString key = name.toLower();
    if (key == u"general number")
        return GeneralNumberText(value);
    if (const QString pattern = NamedPattern(name); !pattern.isEmpty())
        return Format(value, pattern);
    if (key == u"yes/no")
        return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (key == u"true/false")
        return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (key == u"on/off")
        return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    known = false;
    return {};
}

// A character of a section outside quotes and escapes that Format would show as itself
// where the pattern means a date, a time or a text.
bool IsDateTimeOrTextPlaceholder(QChar c)
{
    static const QString kPlaceholders = QStringLiteral("dmyhnswqct:/@&<>!");
    return kPlaceholders.contains(c.toLower());
}

// Visits the characters of a section that are not escaped or quoted, by their index, until a
// visit returns false; false when one did.
template <class Visit>
bool VisitUnquoted(const QString& section, Visit&& visit)
{
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\\') {
            ++i;
        } else if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            i = close < 0 ? section.size() : close;
        } else if (!visit(i)) {
            return false;
        }
    }
    return true;
}

bool IsExponentAt(const QString& section, qsizetype i)
{
    return (section[i] == u'E' || section[i] == u'e') && i + 1 < section.size()
           && (section[i + 1] == u'+' || section[i + 1] == u'-');
}

bool SectionIsSupported(const QString& section)
{
    return VisitUnquoted(section, [&section](qsizetype i) {
        const QChar c = section[i];
        if (c.toLower() == u'a') {
            // AM/PM, A/P and AMPM mark a time; any other "a" is shown as itself.
            const QString rest = section.mid(i).toLower();
            return !(rest.startsWith(u"am/pm") || rest.startsWith(u"a/p") || rest.startsWith(u"ampm"));
        }
        // The e of an exponent is no date or time.
        return IsExponentAt(section, i) || !IsDateTimeOrTextPlaceholder(c);
    });
}

} // namespace

bool IsSupportedNumberFormat(const QString& pattern)
{
    bool named = false;
    NamedFormat(0, pattern, named);
    if (named || pattern.isEmpty())
        return true;
    static const QStringList kDateAndTimeFormats{
        QStringLiteral("general date"), QStringLiteral("long date"), QStringLiteral("medium date"),
        QStringLiteral("short date"), QStringLiteral("long time"), QStringLiteral("medium time"),
        QStringLiteral("short time")};
    if (kDateAndTimeFormats.contains(pattern.toLower()))
        return false;
    const QStringList sections = Sections(pattern);
    if (sections.size() > 4)
        return false;
    return std::all_of(sections.begin(), sections.end(), SectionIsSupported);
}

QString Format(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        return NumberToText(value);
    if (pattern.isEmpty())
        return GeneralNumberText(value);
    bool known = false;
    const QString named = NamedFormat(value, pattern, known);
    if (known)
        return named;

    const QStringList sections = Sections(pattern);
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return RenderSection(-value, sections[1]).text;
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return RenderSection(0, sections[2]).text;
    const Rendered rendered = RenderSection(std::fabs(value), sections[0]);
    if (value < 0 && !rendered.zero)
        return u'-' + rendered.text;
    return rendered.text;
}

QString Format(const QString& text, const QString& pattern)
{
    double value = 0;
    if (!TryParseNumber(text, value))
        return text;
    return Format(value, pattern);
}

namespace {

// More decimals than this on a fixed pattern read worse than E notation.
constexpr int kMoreDecimals = 4;
constexpr int kMostSignificantDigits = 15;
constexpr int kENotationDigits = 3;

// Whether a section's mantissa is followed by an exponent; where its last digit placeholder and
// its point stand (-1 for none).
struct MantissaPlaces {
    bool exponent = false;
    qsizetype lastDigit = -1;
    qsizetype point = -1;
};

MantissaPlaces PlacesIn(const QString& section)
{
    MantissaPlaces places;
    VisitUnquoted(section, [&](qsizetype i) {
        const QChar c = section[i];
        if (IsExponentAt(section, i)) {
            places.exponent = true;
            return false;
        }
        if (c == u'0' || c == u'#')
            places.lastDigit = i;
        else if (c == u'.' && places.point < 0)
            places.point = i;
        return true;
    });
    return places;
}

// The pattern with one more decimal in the mantissa of each section that shows digits; none when
// its first section shows none.
std::optional<QString> WithOneMoreDecimal(const QString& pattern)
{
    QStringList sections = Sections(pattern);
    for (qsizetype k = 0; k < sections.size(); ++k) {
        QString& section = sections[k];
        const MantissaPlaces places = PlacesIn(section);
        if (places.lastDigit < 0) {
            if (k == 0)
                return std::nullopt;
            continue;
        }
        if (places.point < 0)
            section.insert(places.lastDigit + 1, QStringLiteral(".0"));
        else
            section.insert(places.lastDigit > places.point ? places.lastDigit + 1 : places.point + 1, u'0');
    }
    return sections.join(u';');
}

QString ShortestENotation(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return QString::fromLatin1(buffer, result.ptr - buffer).toUpper();
}

std::vector<QString> TextsIn(const NumberForm& form, const std::vector<double>& values)
{
    std::vector<QString> texts;
    texts.reserve(values.size());
    for (const double value : values)
        texts.push_back(form.Text(value));
    return texts;
}

bool NeighboursReadApart(const std::vector<double>& values, const std::vector<QString>& texts)
{
    for (std::size_t i = 1; i < values.size(); ++i)
        if (std::isfinite(values[i - 1]) && std::isfinite(values[i]) && values[i - 1] != values[i]
            && texts[i - 1] == texts[i])
            return false;
    return true;
}

bool AllFit(const std::vector<double>& values, const std::vector<QString>& texts, const NumberTextFits& fits)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (std::isfinite(values[i]) && !fits(texts[i]))
            return false;
    return true;
}

} // namespace

QString NumberForm::Text(double value) const
{
    if (shortest && std::isfinite(value))
        return ShortestENotation(value);
    return Format(value, pattern);
}

bool HasRoomForTheDigits(const QString& text)
{
    int whole = 0;
    for (const QChar c : text) {
        if (c == u'.' || c == u'E' || c == u'e')
            break;
        whole += c.isDigit() ? 1 : 0;
    }
    return whole <= kMostSignificantDigits;
}

NumberForm DistinctNumberForm(const std::vector<double>& values, const QString& pattern, const NumberTextFits& fits)
{
    const NumberTextFits room = fits ? fits : NumberTextFits(HasRoomForTheDigits);
    const bool general = pattern.isEmpty() || pattern.compare(u"general number", Qt::CaseInsensitive) == 0;
    const QString named = NamedPattern(pattern);
    bool otherName = false;
    NamedFormat(0, pattern, otherName);
    if (!general && named.isEmpty() && (otherName || !IsSupportedNumberFormat(pattern)))
        return {pattern};

    std::vector<QString> texts = TextsIn({pattern}, values);
    if (NeighboursReadApart(values, texts) && AllFit(values, texts, room))
        return {pattern};
    if (!general && AllFit(values, texts, room)) {
        QString more = named.isEmpty() ? pattern : named;
        const int most = PlacesIn(Sections(more).front()).exponent ? kMostSignificantDigits : kMoreDecimals;
        for (int extra = 1; extra <= most; ++extra) {
            const std::optional<QString> next = WithOneMoreDecimal(more);
            if (!next)
                break;
            more = *next;
            texts = TextsIn({more}, values);
            if (!AllFit(values, texts, room))
                break;
            if (NeighboursReadApart(values, texts))
                return {more};
        }
    }
    for (int digits = kENotationDigits; digits <= kMostSignificantDigits; ++digits) {
        const NumberForm exponent{QStringLiteral("0.") + QString(digits - 1, u'0') + QStringLiteral("E+0")};
        if (NeighboursReadApart(values, TextsIn(exponent, values)))
            return exponent;
    }
    return {QString(), true};
}

std::vector<QString> DistinctNumberTexts(const std::vector<double>& values, const QString& pattern,
                                         const NumberTextFits& fits)
{
    return TextsIn(DistinctNumberForm(values, pattern, fits), values);
}

} // namespace runtime
