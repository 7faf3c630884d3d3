#include "platform/testsupport/TimeZoneScope.h"

#include <QtGlobal>

#include <ctime>

namespace testsupport {

TimeZoneScope::TimeZoneScope(const char* zone) : saved_(qgetenv("TZ")), wasSet_(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

TimeZoneScope::~TimeZoneScope()
{
    if (wasSet_)
        qputenv("TZ", saved_);
    else
        qunsetenv("TZ");
    tzset();
}

}  // namespace testsupport
