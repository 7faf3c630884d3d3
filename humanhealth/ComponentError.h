#pragma once

#include <QString>
#include <QtGlobal>

namespace humanhealth {

// How a failure of the human-health component reaches its caller: nothing crosses the
// component's boundary as an exception, so a member that can fail returns its error's number and
// description (number 0: no error).
struct ComponentError {
    qint32 Number = 0;
    QString Description;

    bool Failed() const { return Number != 0; }
};

} // namespace humanhealth
