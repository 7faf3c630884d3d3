#include "app/ui/forms/mainwindow/modFileCommands.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/testsupport/Unprivileged.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

TEST(FileCommands, AFileThatCannotBeReadIsNamedAsSuch)
{
    testsupport::TempFolder folder;
    const QString path = folder.write("locked.pxa", "SQLite format 3");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    const QString expected = "The file " + path + " cannot be read (access denied).  Try again.";
    QString why;
    EXPECT_TRUE(testsupport::AsUnprivilegedUser(folder.path(), {}, [&] {
        const QString message = modFileCommands::OpenProblemMessage(path);
        if (message != expected)
            std::fprintf(stderr, "got: %s\n", qPrintable(message));
        return message == expected;
    }, &why)) << qPrintable(why);
    EXPECT_EQ(modFileCommands::OpenProblemMessage(folder.file("absent.pxa")), "File was not found. Try again.");
}

} // namespace
