/*
 * Checks that replacing a workspace file either happens whole or not at all. MakeDatabase builds
 * small databases that differ in their table name, a modWorkspaceFiles function replaces one by
 * another, and the result is judged from the disk: by raw bytes, by a directory listing, or by
 * opening the target again. Each test works in its own temporary folder.
 */
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The table name is the mark by which a test later tells whose content a file holds. The database
// is closed before the path is returned, so that the replacement finds no connection of the test
// on the file.
QString MakeDatabase(const QString& path, const QString& table)
{
    dao::Database db = dao::DbEngine::CreateDatabase(path);
    db.Execute("CREATE TABLE [" + table + "] ([Name] TEXT)");
    db.Execute("INSERT INTO [" + table + "] ([Name]) VALUES (?)", {dao::Value(QStringLiteral("kept"))});
    db.Close();
    return path;
}

// A replacement that cannot be finished leaves the user's file as it was and nothing beside it.
TEST(LifecycleWorkspaceFiles, AFailedReplacementLeavesTheTargetUntouched)
{
    testsupport::TempFolder folder;
    struct Case {
        const char* name;
        std::function<bool(const QString& target, QString& error)> replace;
    };
    const QString notADatabase = folder.write(QStringLiteral("notes.txt"), "just some text\n");
    const QString missing = folder.file(QStringLiteral("absent.pxa"));
    const std::vector<Case> cases = {
        {"compacting a file that is no database",
         [&](const QString& t, QString& e) { return modWorkspaceFiles::CompactReplacing(notADatabase, t, e); }},
        {"compacting a missing file",
         [&](const QString& t, QString& e) { return modWorkspaceFiles::CompactReplacing(missing, t, e); }},
        {"copying a missing file",
         [&](const QString& t, QString& e) { return modWorkspaceFiles::CopyReplacing(missing, t, e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new target under the same name, which is why the loop removes it at
        // its end.
        const QString target = MakeDatabase(folder.file(QStringLiteral("site.pxa")), QStringLiteral("Original"));
        const QByteArray before = Bytes(target);
        QString error;
        EXPECT_FALSE(c.replace(target, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Bytes(target), before);
        EXPECT_FALSE(QFile::exists(modWorkspaceFiles::PendingPath(target)));
        // The listing also takes in hidden files and matches any name containing ".saving", so a
        // leftover is found even under a name other than the one PendingPath gives.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".saving")),
                  QStringList{});
        QFile::remove(target);
    }
}

TEST(LifecycleWorkspaceFiles, ACompactedReplacementKeepsTheTargetsPermissions)
{
    testsupport::TempFolder folder;
    const QString source = MakeDatabase(folder.file(QStringLiteral("work.tmp")), QStringLiteral("Updated"));
    const QString target = MakeDatabase(folder.file(QStringLiteral("site.pxa")), QStringLiteral("Original"));
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(target, permissions);
    QString error;
    ASSERT_TRUE(modWorkspaceFiles::CompactReplacing(source, target, error)) << error.toStdString();
    // The mask drops the user digit of Qt's flags: a file readable and writable by its owner and
    // readable by its group reports 0x6640, which becomes the expected 0x6040.
    const QFile::Permissions ownerGroupOther(0x7077);  // the user bits mirror the owner's for us
    EXPECT_EQ(QFile::permissions(target) & ownerGroupOther, permissions);
    dao::Database db = dao::DbEngine::OpenDatabase(target, true);
    // The pair of checks shows that the content was replaced, not merged: the source's table is
    // there and the target's own is gone.
    EXPECT_TRUE(db.TableDefs().Contains(QStringLiteral("Updated")));
    EXPECT_FALSE(db.TableDefs().Contains(QStringLiteral("Original")));
    db.Close();
    EXPECT_FALSE(QFile::exists(modWorkspaceFiles::PendingPath(target)));
}

} // namespace
