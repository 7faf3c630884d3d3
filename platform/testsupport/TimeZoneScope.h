#pragma once

#include <QByteArray>

namespace testsupport {

// Makes the named zone ("America/New_York", "UTC") the local time zone of the process for
// its lifetime, then puts back the TZ there was. The C library reads TZ again only on tzset,
// which both ends call.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone);
    ~TimeZoneScope();
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    QByteArray saved_;
    bool wasSet_ = false;
};

}  // namespace testsupport
