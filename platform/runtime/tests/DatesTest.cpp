#include "platform/runtime/Dates.h"

#include "platform/runtime/tests/QStringPrinter.h"
#include "platform/testsupport/TimeZoneScope.h"

#include <gtest/gtest.h>

namespace {

TEST(Dates, ShortAndGeneralFormsAreMonthFirst)
{
    EXPECT_EQ(runtime::ShortDateText(QDate(2001, 3, 15)), "3/15/2001");
    EXPECT_EQ(runtime::ShortDateText(QDate(1998, 1, 5)), "1/5/1998");
    EXPECT_EQ(runtime::ShortDateText(QDate()), "");
    EXPECT_EQ(runtime::GeneralDateText(QDateTime(QDate(2024, 12, 15), QTime(16, 48, 12))), "12/15/2024 4:48:12 PM");
    EXPECT_EQ(runtime::GeneralDateText(QDateTime(QDate(2024, 12, 15), QTime(0, 5, 0))), "12/15/2024 12:05:00 AM");
    EXPECT_EQ(runtime::GeneralDateText(QDateTime(QDate(2024, 12, 15), QTime(12, 0, 9))), "12/15/2024 12:00:09 PM");
    EXPECT_EQ(runtime::GeneralDateText(QDateTime(QDate(2024, 12, 15), QTime(0, 0))), "12/15/2024");
}

TEST(Dates, ReadsTheCommonWrittenForms)
{
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"3/15/2001", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {" 1/5/1998 ", QDateTime(QDate(1998, 1, 5), QTime(0, 0))},
        {"03-15-01", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {"1/2/99", QDateTime(QDate(1999, 1, 2), QTime(0, 0))},
        {"1/2/29", QDateTime(QDate(2029, 1, 2), QTime(0, 0))},
        {"2001-03-15", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {"2001/3/15", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {"2001-03-15T10:30:00", QDateTime(QDate(2001, 3, 15), QTime(10, 30))},
        {"15-Mar-2001", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {"15 march 2001", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {"March 15, 2001", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {"Mar 15 2001", QDateTime(QDate(2001, 3, 15), QTime(0, 0))},
        {"12/15/2024 4:48:12 PM", QDateTime(QDate(2024, 12, 15), QTime(16, 48, 12))},
        {"12/15/2024 12:00:00 AM", QDateTime(QDate(2024, 12, 15), QTime(0, 0))},
        {"12/15/2024 12:30 pm", QDateTime(QDate(2024, 12, 15), QTime(12, 30))},
        {"12/15/2024 16:48", QDateTime(QDate(2024, 12, 15), QTime(16, 48))},
    };
    for (const auto& c : cases) {
        QDateTime out;
        ASSERT_TRUE(runtime::TryParseDateTime(QString::fromLatin1(c.text), out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(Dates, RefusesTextThatIsNoDate)
{
    const char* refused[] = {"", "abc", "2/30/2001", "13/1/2001", "3/15", "3/15/2001 25:00",
                             "3/15/2001 13:00 PM", "3/15-2001", "Foo 15, 2001", "3/15/2001 noon", "20010315"};
    for (const char* text : refused) {
        QDate out(1900, 1, 1);
        EXPECT_FALSE(runtime::TryParseDate(QString::fromLatin1(text), out)) << text;
        EXPECT_EQ(out, QDate(1900, 1, 1)) << text;
        EXPECT_FALSE(runtime::IsDate(QString::fromLatin1(text))) << text;
    }
}

TEST(Dates, DateReadingDropsTheTimeAndRoundTripsTheShortForm)
{
    QDate date;
    ASSERT_TRUE(runtime::TryParseDate("3/15/2001 4:48:12 PM", date));
    EXPECT_EQ(date, QDate(2001, 3, 15));
    for (const QDate& d : {QDate(2001, 1, 2), QDate(1999, 12, 31), QDate(2024, 2, 29)}) {
        QDate back;
        ASSERT_TRUE(runtime::TryParseDate(runtime::ShortDateText(d), back));
        EXPECT_EQ(back, d);
    }
}

// A year of fewer than four digits is written whole, so that the text reads back as the year
// it was: "3/10/24" would read as 2024, "3/10/999" not at all.
TEST(Dates, TheShortFormOfAnEarlyYearReadsBackAsThatYear)
{
    const struct {
        int year;
        const char* text;
    } cases[] = {{1, "3/10/0001"}, {24, "3/10/0024"}, {999, "3/10/0999"}, {1000, "3/10/1000"}, {2024, "3/10/2024"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const QDate date(c.year, 3, 10);
        EXPECT_EQ(runtime::ShortDateText(date), c.text);
        EXPECT_EQ(runtime::GeneralDateText(QDateTime(date, QTime(9, 5), Qt::UTC)), QString(c.text) + " 9:05:00 AM");
        QDate back;
        ASSERT_TRUE(runtime::TryParseDate(runtime::ShortDateText(date), back));
        EXPECT_EQ(back, date);
    }
}

// A date read is the clock on the wall: in the hour the local zone skips, or on a day whose
// midnight it skips, it is read and written back as under UTC, and a date interval's ends
// read there are the days written.
TEST(Dates, DatesInAnHourTheLocalZoneSkipsAreReadAsUnderUtc)
{
    struct Case {
        const char* text;
        const char* general;
        QDate day;
    };
    const Case cases[] = {{"3/10/2024 2:30 AM", "3/10/2024 2:30:00 AM", QDate(2024, 3, 10)},
                          {"2024-03-31T02:30:00", "3/31/2024 2:30:00 AM", QDate(2024, 3, 31)},
                          {"9/8/2024", "9/8/2024", QDate(2024, 9, 8)},
                          {"10-Mar-2024", "3/10/2024", QDate(2024, 3, 10)}};
    for (const char* zone : {"UTC", "America/New_York", "Europe/Berlin", "America/Santiago", "America/Havana"}) {
        testsupport::TimeZoneScope inZone(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.text);
            QDateTime read;
            ASSERT_TRUE(runtime::TryParseDateTime(c.text, read));
            EXPECT_TRUE(read.isValid());
            EXPECT_EQ(runtime::GeneralDateText(read).toStdString(), c.general);
            QDate day;
            ASSERT_TRUE(runtime::TryParseDate(c.text, day));
            EXPECT_EQ(day, c.day);
        }
    }
}

// The zone named once is the zone the machine has: the same local times, the same zone for
// Qt; a TZ the user set is left as it is.
TEST(Dates, TheLocalZoneReadOnceIsTheMachinesZone)
{
    const QByteArray saved = qgetenv("TZ");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QDateTime summer(QDate(2001, 7, 15), QTime(10, 30));
    const QDateTime winter(QDate(2001, 1, 15), QTime(10, 30));

    qunsetenv("TZ");
    const qint64 summerBefore = QDateTime(summer.date(), summer.time()).toSecsSinceEpoch();
    const qint64 winterBefore = QDateTime(winter.date(), winter.time()).toSecsSinceEpoch();
    runtime::ReadTheLocalTimeZoneOnce();
    EXPECT_EQ(QDateTime(summer.date(), summer.time()).toSecsSinceEpoch(), summerBefore);
    EXPECT_EQ(QDateTime(winter.date(), winter.time()).toSecsSinceEpoch(), winterBefore);

    qputenv("TZ", "UTC");
    runtime::ReadTheLocalTimeZoneOnce();
    EXPECT_EQ(qgetenv("TZ"), "UTC");

    if (wasSet)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
}

} // namespace
