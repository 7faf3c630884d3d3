/*
 * Exercises databases as files on disk: opening, creating, read-only use, a lock held by another
 * connection, and writing a compacted copy. Several tests start from one helper that leaves a
 * closed database with one table and one row in the fixture's folder, and then reopen it by path
 * under different conditions. Refusals are mostly checked by error number, and several tests also
 * compare the file's bytes to show that a refused call left it unchanged. The last two tests cover
 * a database held in memory and a copy taken while a transaction is open.
 */
#include "DaoFixture.h"
#include "platform/testsupport/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using dao::DbEngine;
using dao::Value;

namespace {

class FilesTest : public DaoTest {
protected:
    // A database file with one table and one row, closed again.
    QString filledDatabase(const QString& name)
    {
        const QString path = folder.file(name);
        dao::Database made = DbEngine::CreateDatabase(path);
        made.TableDefs().Append(indexedTable("Previous Workspaces", {text("WorkspaceNames")}));
        auto rs = made.OpenRecordset("Previous Workspaces");
        rs.AddNew();
        // The row holds zero-length text rather than Null, so a test that later reads Value("")
        // also shows that the file keeps the two apart.
        rs.SetField("WorkspaceNames", "");
        rs.Update();
        made.Close();
        return path;
    }
};

TEST_F(FilesTest, OpenRefusesWhatIsNotADatabase)
{
    QDir(folder.path()).mkdir("sub");
    // The length 16 takes in the literal's closing NUL, because an SQLite file starts with these
    // 15 characters and a zero byte.
    QByteArray damaged("SQLite format 3", 16);
    // With the right first 16 bytes and 2000 bytes of filler, the file passes a look at the header
    // alone, so opening has to read further to refuse it.
    damaged.append(QByteArray(2000, '\x7f'));
    const struct {
        const char* label;
        QString path;
        int error;
    } cases[] = {
        {"missing file", folder.file("missing.pxa"), dao::err::FileNotFound},
        {"empty file", folder.write("empty.pxa", QByteArray()), dao::err::UnrecognizedFormat},
        {"comma-delimited text", folder.write("data.csv", "Name,Easting\nLead,1.5\n"), dao::err::UnrecognizedFormat},
        {"short file with the header", folder.write("short.pxa", QByteArray("SQLite format 3", 16)),
         dao::err::UnrecognizedFormat},
        {"damaged database", folder.write("damaged.pxa", damaged), dao::err::UnrecognizedFormat},
        {"a folder", folder.file("sub"), dao::err::CannotOpenFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Stays empty for the missing file and the folder, which have no bytes to compare after
        // the attempts.
        const QByteArray before = QFileInfo(c.path).isFile() ? [&] {
            QFile f(c.path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }() : QByteArray();
        // A writable and a read-only open must report the same error for each case.
        EXPECT_DAO_ERROR(DbEngine::OpenDatabase(c.path), c.error);
        EXPECT_DAO_ERROR(DbEngine::OpenDatabase(c.path, true), c.error);
        if (!before.isEmpty()) {
            QFile f(c.path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before);  // never turned into a database
        }
    }
    // The table above wrote data.csv, so this path is taken. Creating must refuse it even though
    // the file there is no database.
    EXPECT_DAO_ERROR(DbEngine::CreateDatabase(folder.file("data.csv")), dao::err::DatabaseExists);
}

TEST_F(FilesTest, ReadOnlyDatabaseRefusesWrites)
{
    const QString path = filledDatabase("store.ini");
    dao::Database ro = DbEngine::OpenDatabase(path, true);
    EXPECT_TRUE(ro.IsReadOnly());
    EXPECT_DAO_ERROR(ro.Execute("DELETE FROM [Previous Workspaces]"), dao::err::ReadOnly);
    auto rs = ro.OpenRecordset("Previous Workspaces");
    EXPECT_EQ(rs.Fields("WorkspaceNames").Value(), Value(""));
    // AddNew and SetField stand outside the error check and have to go through: the refusal is due
    // when Update tries to write.
    rs.AddNew();
    rs.SetField("WorkspaceNames", "x");
    EXPECT_DAO_ERROR(rs.Update(), dao::err::ReadOnly);
    EXPECT_DAO_ERROR(ro.TableDefs().Append(indexedTable("New", {text("a")})), dao::err::ReadOnly);

    // File permissions do not bind the superuser, which is how the tests run in CI: the
    // permission half then runs in a child process as an unprivileged user who owns the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QString why;
    // The callback sums up both attempts in one bool because it may run in a child process, where
    // a failed EXPECT would not be counted by this one.
    const bool refusedForWriting = testsupport::AsUnprivilegedUser(QFileInfo(path).absolutePath(), path, [&] {
        bool refused = false;
        try {
            DbEngine::OpenDatabase(path);
        } catch (const dao::DaoError& e) {
            // Any other error number leaves this false, so a refusal for the wrong reason fails
            // the test too.
            refused = e.number() == dao::err::CannotOpenFile;
        }
        bool readable = true;
        try {
            DbEngine::OpenDatabase(path, true).Close();
        } catch (const dao::DaoError&) {
            readable = false;
        }
        return refused && readable;
    }, &why);
    EXPECT_TRUE(refusedForWriting) << "a file without write permission must open read-only only " << qPrintable(why);
}

TEST_F(FilesTest, FileLockedByAnotherWriterIsInUse)
{
    const QString path = filledDatabase("locked.pxa");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once. A plain BEGIN would put it off until the first statement
    // that touches the file, and the open below would find nothing in its way.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_DAO_ERROR(DbEngine::OpenDatabase(path), dao::err::FileInUse);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same call must succeed once the lock is gone, which shows that the lock was the cause
    // and that the failed open left nothing blocking.
    EXPECT_NO_THROW(DbEngine::OpenDatabase(path));
}

TEST_F(FilesTest, CompactWritesANewFileWithEverything)
{
    const QString source = filledDatabase("work.tmp");
    const QString target = folder.file("saved.pxa");
    DbEngine::CompactDatabase(source, target);

    dao::Database copy = DbEngine::OpenDatabase(target);
    EXPECT_EQ(copy.TableDefs().Names(), QStringList({"Previous Workspaces"}));
    const auto t = copy.TableDefs().Item("Previous Workspaces");
    // Field properties and the primary index have to survive as well as the rows.
    EXPECT_TRUE(t.FieldByName("WorkspaceNames").AllowZeroLength());
    EXPECT_TRUE(t.IndexByName("TableIndexer").Primary());
    auto rs = copy.OpenRecordset("Previous Workspaces");
    EXPECT_EQ(rs.Fields("WorkspaceNames").Value(), Value(""));

    const QByteArray before = [&] {
        QFile f(target);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_DAO_ERROR(DbEngine::CompactDatabase(source, target), dao::err::DatabaseExists);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    const QString csv = folder.write("data.csv", "a,b\n1,2\n");
    EXPECT_DAO_ERROR(DbEngine::CompactDatabase(csv, folder.file("out.pxa")), dao::err::UnrecognizedFormat);
    EXPECT_DAO_ERROR(DbEngine::CompactDatabase(source, folder.file("no/such/folder/out.pxa")), dao::err::CannotOpenFile);
    // The refused compaction of the text file must not leave a target behind, not even an empty
    // one.
    EXPECT_FALSE(QFile::exists(folder.file("out.pxa")));
}

TEST_F(FilesTest, ADatabaseInMemoryIsWrittenOutWhole)
{
    dao::Database made = DbEngine::CreateMemoryDatabase();
    EXPECT_EQ(made.Name(), ":memory:");
    made.TableDefs().Append(indexedTable("Previous Workspaces", {text("WorkspaceNames")}));
    made.Execute("INSERT INTO [Previous Workspaces] ([WorkspaceNames]) VALUES (?)", {Value("first")});

    // Not while a transaction is open, and never over an existing file or into no folder.
    made.BeginTrans();
    // Any DaoError will do here; the error number is not part of the check.
    EXPECT_THROW(made.CompactInto(folder.file("open.pxa")), dao::DaoError);
    made.CommitTrans();
    EXPECT_FALSE(QFile::exists(folder.file("open.pxa")));
    const QString existing = folder.write("kept.pxa", "the user's file");
    EXPECT_DAO_ERROR(made.CompactInto(existing), dao::err::DatabaseExists);
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's file"));
    EXPECT_DAO_ERROR(made.CompactInto(folder.file("no/such/folder/out.pxa")), dao::err::CannotOpenFile);

    const QString target = folder.file("saved.pxa");
    made.CompactInto(target);
    // Closing the source first means that what is read below can come from the written file alone.
    made.Close();
    dao::Database copy = DbEngine::OpenDatabase(target);
    EXPECT_TRUE(copy.TableDefs().Item("Previous Workspaces").IndexByName("TableIndexer").Primary());
    EXPECT_TRUE(copy.QuickCheckProblems().isEmpty());
    auto rs = copy.OpenRecordset("Previous Workspaces");
    EXPECT_EQ(rs.Fields("WorkspaceNames").Value(), Value("first"));
}

TEST_F(FilesTest, CompactSeesOnlyCommittedWork)
{
    const QString source = filledDatabase("work.tmp");
    dao::Database work = DbEngine::OpenWorkingCopy(source);
    work.BeginTrans();
    work.Execute("DELETE FROM [Previous Workspaces]");
    // The DELETE is still uncommitted, so the copy must hold the one row. Seeing the open
    // transaction's work would make the count 0.
    DbEngine::CompactDatabase(source, folder.file("saved.pxa"));
    work.Rollback();
    // The Database returned here is a temporary that is gone after this statement, so the
    // recordset has to stay readable without it.
    auto rs = DbEngine::OpenDatabase(folder.file("saved.pxa")).OpenRecordset("SELECT Count(*) FROM [Previous Workspaces]");
    EXPECT_EQ(rs.Fields(0).Value(), Value(1));
}

}  // namespace
