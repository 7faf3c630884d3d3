#include "platform/runtime/Dates.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace runtime {

namespace {

int MonthFromName(const QString& name)
{
    static const QStringList months = {QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
                                       QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
                                       QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
                                       QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    const QString lower = name.toLower();
    for (int i = 0; i < months.size(); ++i)
        if (lower == months[i] || (lower.size() == 3 && months[i].startsWith(lower)))
            return i + 1;
    return 0;
}

int FullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

// Reads "h:mm", "h:mm:ss" with an optional AM/PM; an empty text is midnight.
bool ParseTime(const QString& text, QTime& out)
{
    if (text.isEmpty()) {
        out = QTime(0, 0);
        return true;
    }
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?\\s*([AaPp][Mm])?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const QString half = match.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return false;
        if (half == u"AM" && hour == 12)
            hour = 0;
        else if (half == u"PM" && hour != 12)
            hour += 12;
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return false;
    out = time;
    return true;
}

} // namespace

QString ShortDateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    // A year below 1000 keeps its four digits: "3/10/24" would read back as 2024, and a year
    // of three digits would not read back at all.
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString GeneralDateText(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QString date = ShortDateText(dateTime.date());
    const QTime time = dateTime.time();
    if (time == QTime(0, 0))
        return date;
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1 %2:%3:%4 %5")
        .arg(date)
        .arg(hour12)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

bool TryParseDateTime(const QString& text, QDateTime& out)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression monthFirst(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{2}|\\d{4})(?:\\s+(.*))?$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})(?:(?:\\s+|T)(.*))?$"));
    static const QRegularExpression dayMonthName(
        QStringLiteral("^(\\d{1,2})[-\\s]([A-Za-z]+)[-\\s](\\d{2}|\\d{4})(?:\\s+(.*))?$"));
    static const QRegularExpression monthNameDay(
        QStringLiteral("^([A-Za-z]+)\\s+(\\d{1,2}),?\\s+(\\d{4})(?:\\s+(.*))?$"));

    int year = 0, month = 0, day = 0;
    QString rest;
    if (auto m = monthFirst.match(trimmed); m.hasMatch()) {
        month = m.captured(1).toInt();
        day = m.captured(3).toInt();
        year = FullYear(m.captured(4));
        rest = m.captured(5);
    } else if (auto m = yearFirst.match(trimmed); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(3).toInt();
        day = m.captured(4).toInt();
        rest = m.captured(5);
    } else if (auto m = dayMonthName.match(trimmed); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = MonthFromName(m.captured(2));
        year = FullYear(m.captured(3));
        rest = m.captured(4);
    } else if (auto m = monthNameDay.match(trimmed); m.hasMatch()) {
        month = MonthFromName(m.captured(1));
        day = m.captured(2).toInt();
        year = m.captured(3).toInt();
        rest = m.captured(4);
    } else {
        return false;
    }
    const QDate date(year, month, day);
    QTime time;
    if (!date.isValid() || !ParseTime(rest.trimmed(), time))
        return false;
    // A date read is the clock on the wall, in no zone: as a local time it would not exist
    // in the hour a change to summer time skips.
    out = QDateTime(date, time, Qt::UTC);
    return true;
}

bool TryParseDate(const QString& text, QDate& out)
{
    QDateTime dateTime;
    if (!TryParseDateTime(text, dateTime))
        return false;
    out = dateTime.date();
    return true;
}

bool IsDate(const QString& text)
{
    QDateTime ignored;
    return TryParseDateTime(text, ignored);
}

void ReadTheLocalTimeZoneOnce()
{
    static const char* const kZoneFile = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(kZoneFile)))
        return;
    // ":" followed by a path is the C library's form for a zone file; Qt reads it as the
    // system's own zone, as it would with TZ unset.
    qputenv("TZ", QByteArray(":") + kZoneFile);
}

} // namespace runtime
