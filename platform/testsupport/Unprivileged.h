#pragma once

#include <QString>

#include <functional>

namespace testsupport {

// Runs check as a user whom file permissions bind, so a test of a refused read or write means
// the same as root (how CI runs) as it does for anyone else. Not as the superuser: check runs
// here. As the superuser: a child process hands `owned` (when given) to "nobody", lets that
// user pass through `folder`, drops to it and runs check; the result is the child's.
// Returns false with the reason in *why when no such user can be had.
bool AsUnprivilegedUser(const QString& folder, const QString& owned, const std::function<bool()>& check,
                        QString* why);

}  // namespace testsupport
