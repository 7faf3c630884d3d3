#include "platform/dao/Value.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/NumberText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace dao {

namespace {

const QDate kDateZero(1899, 12, 30);

[[noreturn]] void conversionError(const QString& what, const char* target)
{
    throw DaoError(err::TypeConversion,
                   QStringLiteral("Data type conversion error: '%1' is not a %2.").arg(what, QLatin1String(target)));
}

[[noreturn]] void overflow(double d, const char* target)
{
    throw DaoError(err::NumericOverflow,
                   QStringLiteral("Numeric field overflow: %1 does not fit in %2.").arg(doubleText(d), QLatin1String(target)));
}

[[noreturn]] void nullError()
{
    throw DaoError(err::InvalidUseOfNull, QStringLiteral("Invalid use of Null."));
}

// The program's one reader of number text, the one that checks every value entered or
// imported: a stored text a check accepted reads to the same value here, to the bit, and one
// it refuses ("1,000", "Inf") is no number here either.
std::optional<double> parseNumber(const QString& text)
{
    double d = 0;
    if (!runtime::TryParseNumber(text, d))
        return std::nullopt;
    return d;
}

double dateToSerial(const QDateTime& dt)
{
    const double days = static_cast<double>(kDateZero.daysTo(dt.date()));
    const double fraction = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the zero date the fraction still counts forward from midnight.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime serialToDate(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 2958465.0)
        overflow(serial, "Date");
    const double whole = std::trunc(serial);
    const double fraction = std::fabs(serial - whole);
    qint64 msecs = std::llround(fraction * 86400000.0);
    QDate date = kDateZero.addDays(static_cast<qint64>(whole));
    if (msecs >= 86400000) {
        msecs -= 86400000;
        date = date.addDays(serial >= 0 ? 1 : -1);
    }
    return wallClock(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

// Rounds as the engine does when a number becomes a whole number: halves to even.
double roundHalfEven(double d)
{
    return std::nearbyint(d);
}

std::optional<bool> parseBool(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* yes : {"true", "yes", "on"})
        if (t.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* no : {"false", "no", "off"})
        if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    if (auto d = parseNumber(t))
        return *d != 0.0;
    return std::nullopt;
}

int expandYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// Reads the form dates are stored in, "yyyy-MM-dd HH:mm:ss" with up to three digits of
// milliseconds, from characters that at(i) returns; nothing when the text has another form.
template <class CharAt>
std::optional<std::pair<QDate, QTime>> readStoredForm(qsizetype size, CharAt at)
{
    if (size != 19 && (size < 21 || size > 23))
        return std::nullopt;
    auto digits = [&](qsizetype from, qsizetype count, int& value) {
        value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = at(i);
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + int(c - u'0');
        }
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    if (!digits(0, 4, y) || at(4) != u'-' || !digits(5, 2, mo) || at(7) != u'-' || !digits(8, 2, d) || at(10) != u' '
        || !digits(11, 2, h) || at(13) != u':' || !digits(14, 2, mi) || at(16) != u':' || !digits(17, 2, sec))
        return std::nullopt;
    if (size > 19) {
        if (at(19) != u'.' || !digits(20, size - 20, ms))
            return std::nullopt;
        for (qsizetype i = size - 20; i < 3; ++i)
            ms *= 10;  // ".5" is 500 milliseconds
    }
    return std::pair(QDate(y, mo, d), QTime(h, mi, sec, ms));
}

// Making a date-time from a date and a time costs more than finding it again: a table's
// dates repeat, so each distinct date and time is made once per thread.
std::optional<QDateTime> madeOnce(const std::optional<std::pair<QDate, QTime>>& parts)
{
    if (!parts || !parts->first.isValid() || !parts->second.isValid())
        return std::nullopt;
    thread_local std::unordered_map<qint64, QDateTime> made;
    const qint64 key = parts->first.toJulianDay() * 86400000 + parts->second.msecsSinceStartOfDay();
    auto found = made.find(key);
    if (found != made.end())
        return found->second;
    if (made.size() >= 100000)
        made.clear();
    return made.emplace(key, wallClock(parts->first, parts->second)).first->second;
}

}  // namespace

namespace detail {

std::optional<QDateTime> storedFormDate(const char* utf8, qsizetype size)
{
    const auto parts = readStoredForm(size, [utf8](qsizetype i) { return char16_t(static_cast<unsigned char>(utf8[i])); });
    if (!parts)
        return std::nullopt;
    return madeOnce(parts);
}

}  // namespace detail

Value::Value(long l) : Value(static_cast<long long>(l)) {}

Value::Value(long long l)
{
    if (l >= std::numeric_limits<std::int32_t>::min() && l <= std::numeric_limits<std::int32_t>::max())
        v_ = static_cast<std::int32_t>(l);
    else
        v_ = static_cast<double>(l);
}

QString doubleText(double d)
{
    if (d == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(d, 'g', 15);
    return s.toUpper();
}

std::optional<QDateTime> parseDateText(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?$)"));
    static const QRegularExpression us(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?(?:\s*([AaPp])[Mm])?)?$)"));
    static const QRegularExpression timeOnly(QStringLiteral(
        R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?(?:\s*([AaPp])[Mm])?$)"));
    const QString t = text.trimmed();
    if (const auto stored = readStoredForm(t.size(), [&t](qsizetype i) { return t.at(i).unicode(); }))
        return madeOnce(stored);

    auto build = [](int y, int mo, int d, int h, int mi, int s, int ms, QChar ampm) -> std::optional<QDateTime> {
        if (!ampm.isNull()) {
            if (h < 1 || h > 12)
                return std::nullopt;
            const bool pm = ampm.toLower() == QLatin1Char('p');
            h = (h % 12) + (pm ? 12 : 0);
        }
        const QDate date(y, mo, d);
        const QTime time(h, mi, s, ms);
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return wallClock(date, time);
    };

    if (auto m = iso.match(t); m.hasMatch()) {
        QString msText = m.captured(7);
        const int ms = msText.isEmpty() ? 0 : msText.leftJustified(3, QLatin1Char('0')).toInt();
        return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                     m.captured(5).toInt(), m.captured(6).toInt(), ms, QChar());
    }
    if (auto m = us.match(t); m.hasMatch()) {
        const QString ampm = m.captured(7);
        return build(expandYear(m.captured(3).toInt(), m.captured(3).size()), m.captured(1).toInt(),
                     m.captured(2).toInt(), m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0,
                     ampm.isEmpty() ? QChar() : ampm.at(0));
    }
    if (auto m = timeOnly.match(t); m.hasMatch()) {
        const QString ampm = m.captured(4);
        return build(kDateZero.year(), kDateZero.month(), kDateZero.day(), m.captured(1).toInt(),
                     m.captured(2).toInt(), m.captured(3).toInt(), 0, ampm.isEmpty() ? QChar() : ampm.at(0));
    }
    return std::nullopt;
}

bool Value::toBool() const
{
    switch (type()) {
    case ValueType::Null: nullError();
    case ValueType::Boolean: return std::get<bool>(v_);
    case ValueType::Text:
        if (auto b = parseBool(std::get<QString>(v_)))
            return *b;
        conversionError(std::get<QString>(v_), "Boolean");
    default: return toDouble() != 0.0;
    }
}

std::int16_t Value::toInteger() const
{
    const std::int32_t l = toLong();
    if (l < std::numeric_limits<std::int16_t>::min() || l > std::numeric_limits<std::int16_t>::max())
        overflow(l, "Integer");
    return static_cast<std::int16_t>(l);
}

std::int32_t Value::toLong() const
{
    switch (type()) {
    case ValueType::Integer: return std::get<std::int16_t>(v_);
    case ValueType::Long: return std::get<std::int32_t>(v_);
    default: break;
    }
    const double d = roundHalfEven(toDouble());
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
        overflow(d, "Long");
    return static_cast<std::int32_t>(d);
}

double Value::toDouble() const
{
    switch (type()) {
    case ValueType::Null: nullError();
    case ValueType::Boolean: return std::get<bool>(v_) ? -1.0 : 0.0;
    case ValueType::Integer: return std::get<std::int16_t>(v_);
    case ValueType::Long: return std::get<std::int32_t>(v_);
    case ValueType::Double: return std::get<double>(v_);
    case ValueType::Date: return dateToSerial(std::get<QDateTime>(v_));
    case ValueType::Text: break;
    }
    if (auto d = parseNumber(std::get<QString>(v_)))
        return *d;
    conversionError(std::get<QString>(v_), "number");
}

QString Value::toString() const
{
    switch (type()) {
    case ValueType::Null: return QString();
    case ValueType::Boolean: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case ValueType::Integer: return QString::number(std::get<std::int16_t>(v_));
    case ValueType::Long: return QString::number(std::get<std::int32_t>(v_));
    case ValueType::Double: return doubleText(std::get<double>(v_));
    case ValueType::Text: return std::get<QString>(v_);
    case ValueType::Date: break;
    }
    const QDateTime& dt = std::get<QDateTime>(v_);
    const QLocale c = QLocale::c();
    const bool hasTime = dt.time() != QTime(0, 0);
    if (dt.date() == kDateZero && hasTime)
        return c.toString(dt.time(), QStringLiteral("h:mm:ss AP"));
    QString s = c.toString(dt.date(), QStringLiteral("M/d/yyyy"));
    if (hasTime)
        s += QLatin1Char(' ') + c.toString(dt.time(), QStringLiteral("h:mm:ss AP"));
    return s;
}

QDateTime Value::toDate() const
{
    switch (type()) {
    case ValueType::Null: nullError();
    case ValueType::Date: return std::get<QDateTime>(v_);
    case ValueType::Text:
        if (auto d = parseDateText(std::get<QString>(v_)))
            return *d;
        conversionError(std::get<QString>(v_), "date");
    default: return serialToDate(toDouble());
    }
}

Value Value::convertedTo(ValueType target) const
{
    if (isNull() || target == type())
        return *this;
    switch (target) {
    case ValueType::Null: return Value();
    case ValueType::Boolean: return Value(toBool());
    case ValueType::Integer: return Value(toInteger());
    case ValueType::Long: return Value(toLong());
    case ValueType::Double: return Value(toDouble());
    case ValueType::Text: return Value(toString());
    case ValueType::Date: return Value(toDate());
    }
    return *this;
}

bool Value::operator==(const Value& other) const
{
    auto numeric = [](ValueType t) {
        return t == ValueType::Integer || t == ValueType::Long || t == ValueType::Double;
    };
    if (numeric(type()) && numeric(other.type()))
        return toDouble() == other.toDouble();
    if (type() != other.type())
        return false;
    switch (type()) {
    case ValueType::Null: return true;
    case ValueType::Boolean: return std::get<bool>(v_) == std::get<bool>(other.v_);
    case ValueType::Text: return std::get<QString>(v_) == std::get<QString>(other.v_);
    case ValueType::Date: {
        const QDateTime& a = std::get<QDateTime>(v_);
        const QDateTime& b = std::get<QDateTime>(other.v_);
        return a.date() == b.date() && a.time() == b.time();
    }
    default: return false;
    }
}

}  // namespace dao
