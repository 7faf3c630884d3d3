/*
 * Checks the wording of the message for a workspace file that cannot be opened, one text for a
 * file that denies reading and another for an absent one, with the denial tried as a user whom
 * permissions bind.
 */
#include "app/ui/forms/modFileCommands.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs check as a user whom file permissions bind: here when this process is not the
// superuser, else in a child process dropped to "nobody", which may pass through folder.
bool AsUnprivilegedUser(const QString& folder, const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check();
    const passwd* nobody = ::getpwnam("nobody");
    // Mode 0711 lets other users pass through the folder to a known path without listing it, so
    // only the file's own mode decides the outcome.
    if (!nobody || ::chmod(QFile::encodeName(folder).constData(), 0711) != 0) {
        ADD_FAILURE() << "no user \"nobody\" to drop to";
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups go first and the user last, because a process that has given up the superuser may
        // no longer change its groups.
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0;
        ::_exit(dropped && ::geteuid() != 0 && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileCommands, AFileThatCannotBeReadIsNamedAsSuch)
{
    testsupport::TempFolder folder;
    const QString path = folder.write("locked.pxa", "SQLite format 3");
    // Write-only for the owner too, so the check also holds when no user is dropped.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    const QString expected = "The file " + path + " cannot be read (access denied).  Try again.";
    EXPECT_TRUE(AsUnprivilegedUser(folder.path(), [&] {
        const QString message = modFileCommands::OpenProblemMessage(path);
        if (message != expected)
            std::fprintf(stderr, "got: %s\n", qPrintable(message));
        return message == expected;
    }));
    EXPECT_EQ(modFileCommands::OpenProblemMessage(folder.file("absent.pxa")), "File was not found. Try again.");
}

} // namespace
