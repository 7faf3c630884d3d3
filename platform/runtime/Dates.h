#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates as text. The program writes dates month first whatever the machine's settings,
// so that a workspace means the same dates on every machine.
namespace runtime {

// The short date form M/d/yyyy: 1/5/1998, 12/15/2024, 3/10/0024. An invalid date gives "".
QString ShortDateText(const QDate& date);

// The general date form: the short date, a blank and the time as h:mm:ss AM/PM
// ("12/15/2024 4:48:12 PM"); the short date alone when the time is midnight.
QString GeneralDateText(const QDateTime& dateTime);

// Reads a date, with or without a time of day. Accepted, blanks around allowed:
//   month first with "/" or "-": 3/15/2001, 03-15-01 (a two-digit year 00-29 is 20xx,
//   30-99 is 19xx); year first: 2001-03-15, 2001/3/15, ISO 2001-03-15T10:30:00;
//   month names (full or three letters, any case): 15-Mar-2001, 15 March 2001,
//   March 15, 2001, Mar 15 2001;
//   each optionally followed by a time h:mm or h:mm:ss with an optional AM or PM.
// The date and time are the clock's on the wall, in no zone: out is in UTC, and exists in
// every zone (a time in the hour a change to summer time skips is kept as it is).
// Returns false, leaving out unchanged, for anything else or an impossible date (2/30/2001).
bool TryParseDateTime(const QString& text, QDateTime& out);

// TryParseDateTime keeping the date only (the time of day is dropped).
bool TryParseDate(const QString& text, QDate& out);

// Whether the text reads as a date.
bool IsDate(const QString& text);

// Every time in local time (the clock's, for the names of work files and the dates exports
// carry) asks the C library for the local time zone, which, while TZ is not set, looks at the
// zone file again each time: a stat of /etc/localtime per call. With TZ naming that file the
// zone is read once. Call it first thing in main; it does nothing where TZ is
// set already or no such file exists.
void ReadTheLocalTimeZoneOnce();

} // namespace runtime
