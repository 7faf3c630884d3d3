#include "app/modelling/modMinimumAndMaximum.h"

#include <QDate>
#include <QDateTime>
#include <QString>


namespace modMinimumAndMaximum {

namespace {

enum class Kind { Empty, Null, Number, Text, Other };

// Day number of a date counted from 30 December 1899, the program's date serial.
double DateSerial(const QDateTime& dt)
{
    static const QDate epoch(1899, 12, 30);
    const double days = double(epoch.daysTo(dt.date()));
    const double fraction = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

Kind KindOf(const QVariant& v)
{
    if (!v.isValid())
        return Kind::Empty;
    if (v.typeId() == QMetaType::Nullptr)
        return Kind::Null;
    if (v.typeId() == QMetaType::QString)
        return Kind::Text;
    return NumberOfVariant(v) ? Kind::Number : Kind::Other;
}

double NumberOf(const QVariant& v)
{
    return NumberOfVariant(v).value_or(0.0);
}

// a < b as a tri-state: nullopt when the comparison is not true because a value is null or
// of a kind that does not compare.
std::optional<bool> Less(const QVariant& a, const QVariant& b)
{
    Kind ka = KindOf(a);
    Kind kb = KindOf(b);
    if (ka == Kind::Null || kb == Kind::Null || ka == Kind::Other || kb == Kind::Other)
        return std::nullopt;
    if (ka == Kind::Empty && kb == Kind::Empty)
        return false;
    if (ka == Kind::Empty)
        return kb == Kind::Number ? 0.0 < NumberOf(b) : QString().compare(b.toString()) < 0;
    if (kb == Kind::Empty)
        return ka == Kind::Number ? NumberOf(a) < 0.0 : a.toString().compare(QString()) < 0;
    if (ka == Kind::Number && kb == Kind::Number)
        return NumberOf(a) < NumberOf(b);
    if (ka == Kind::Text && kb == Kind::Text)
        return a.toString().compare(b.toString()) < 0;
    return ka == Kind::Number; // a number is below any text
}

} // namespace

std::optional<double> NumberOfVariant(const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::QDate:
        return DateSerial(value.toDate().startOfDay(Qt::UTC));
    case QMetaType::QDateTime:
        return DateSerial(value.toDateTime());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

double MinimumOfTwoDoubles(double a, double b)
{
    return a <= b ? a : b;
}

double MaximumOfTwoDoubles(double a, double b)
{
    return a >= b ? a : b;
}

double MinimumOfTwo(double a, double b)
{
    return b < a ? b : a;
}

double MaximumOfTwo(double a, double b)
{
    return b > a ? b : a;
}

bool IsLessThan(const QVariant& a, const QVariant& b)
{
    return Less(a, b).value_or(false);
}

QVariant MinimumOfTwo(const QVariant& a, const QVariant& b)
{
    return IsLessThan(b, a) ? b : a;
}

QVariant MaximumOfTwo(const QVariant& a, const QVariant& b)
{
    return IsLessThan(a, b) ? b : a;
}

} // namespace modMinimumAndMaximum
