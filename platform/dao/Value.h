#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace dao {

enum class ValueType { Null, Boolean, Integer, Long, Double, Text, Date };

// The date and clock time as a Date holds them.
inline QDateTime wallClock(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

// One database value: Null or a Boolean, Integer (16-bit), Long (32-bit), Double, Text or
// Date. Null and the zero-length text are different values.
//
// Conversions follow the engine's rules: a number in text is read as the program reads
// every number it is given (runtime::TryParseNumber: "." the decimal mark whatever the
// machine's locale, no group separators, a magnitude too small for a double zero);
// Booleans are -1 (true) and 0 as numbers; a Date as a number is days since 30 December
// 1899 with the time of day as the fraction. A value that does not convert raises DaoError
// 3421, one out of range 3349, and converting Null to anything but text raises 94
// (toString() gives "" for Null).
//
// A Date is a date and a time of day as a clock on the wall shows them, in no time zone: a
// local date-time given is taken by its date and clock time, and every Date is held in UTC,
// so that none is lost in the hour a change of the local zone skips.
class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(std::int16_t i) : v_(i) {}
    Value(std::int32_t l) : v_(l) {}
    Value(long l);       // Long when it fits, else Double
    Value(long long l);  // Long when it fits, else Double
    Value(double d) : v_(d) {}
    Value(const QString& s) : v_(s) {}
    Value(const char* s) : v_(QString::fromUtf8(s)) {}
    Value(const QDateTime& d) : v_(d.timeSpec() == Qt::UTC ? d : wallClock(d.date(), d.time())) {}
    Value(const QDate& d) : v_(wallClock(d, QTime(0, 0))) {}

    static Value Null() { return Value(); }

    ValueType type() const { return static_cast<ValueType>(v_.index()); }
    bool isNull() const { return type() == ValueType::Null; }

    bool toBool() const;
    std::int16_t toInteger() const;
    std::int32_t toLong() const;
    double toDouble() const;
    QString toString() const;
    QDateTime toDate() const;

    // The value as the given type (Null stays Null); raises as the to...() members do.
    Value convertedTo(ValueType target) const;

    // Same type and same value; numbers of different types compare by value and Null
    // equals Null (this is identity, not SQL comparison).
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, QString, QDateTime> v_;
};

// Reads a date the way the engine accepts dates in text: ISO 8601 ("2003-01-02",
// "2003-01-02 13:04:05", with "T" too) or the US forms "1/2/2003", "1/2/03",
// "1/2/2003 1:04:05 PM" (month first, as in date literals of SQL).
std::optional<QDateTime> parseDateText(const QString& text);

// A Double as text: up to 15 significant digits, "." decimal mark, "E" exponent.
QString doubleText(double d);

}  // namespace dao
