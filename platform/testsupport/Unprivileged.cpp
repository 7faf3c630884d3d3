#include "platform/testsupport/Unprivileged.h"

#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

bool AsUnprivilegedUser(const QString& folder, const QString& owned, const std::function<bool()>& check,
                        QString* why)
{
    if (::geteuid() != 0)
        return check();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        *why = QStringLiteral("no user \"nobody\" to drop to");
        return false;
    }
    if (!owned.isEmpty() && ::chown(QFile::encodeName(owned).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
        *why = QStringLiteral("the file cannot be handed to \"nobody\"");
        return false;
    }
    if (::chmod(QFile::encodeName(folder).constData(), 0711) != 0) {
        *why = QStringLiteral("the folder cannot be opened to \"nobody\"");
        return false;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
        ::_exit(dropped && ::geteuid() != 0 && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
