#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "lifecycle_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

using modCloseWorkspace::SaveAnswer;

class LifecycleDamagedFiles : public LifecycleFixture {
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        CreateAndOpen();
        ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    }

    void Change(const std::function<void(dao::Database&)>& change)
    {
        dao::Database db = dao::DbEngine::OpenDatabase(workspace);
        change(db);
        db.Close();
    }

    // Overwrites pages inside the file, leaving its header: it still looks like a database.
    static void Scramble(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 4 * 4096);
        file.seek(2 * 4096);
        file.write(QByteArray(2 * 4096, '\x55'));
    }

    // Gives the database layer's index of its field table the pages of its index table's
    // index and the other way round: every page is still in use once and every record reads,
    // so the quick check passes, but neither index holds what its table does.
    static void SwapFieldTableIndex(const QString& path)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        char* error = nullptr;
        // The sum of the two pages, held while each row takes it less its own.
        const int rc = sqlite3_exec(
            db,
            "PRAGMA writable_schema = ON;"
            "CREATE TEMP TABLE pages AS SELECT sum(rootpage) AS total FROM sqlite_schema"
            " WHERE name IN ('sqlite_autoindex_MSysPlexaFields_1', 'sqlite_autoindex_MSysPlexaIndexes_1');"
            "UPDATE sqlite_schema SET rootpage = (SELECT total FROM pages) - rootpage"
            " WHERE name IN ('sqlite_autoindex_MSysPlexaFields_1', 'sqlite_autoindex_MSysPlexaIndexes_1');"
            "PRAGMA writable_schema = OFF;",
            nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
        dao::Database check = dao::DbEngine::OpenDatabase(path, true);
        ASSERT_TRUE(check.QuickCheckProblems().isEmpty()) << "the damage must pass the quick check";
        ASSERT_FALSE(check.IntegrityProblems().isEmpty());
        check.Close();
    }
};

// A damaged number of reports is held against the report rows: the open is quick and tells
// the mismatch once.
TEST_F(LifecycleDamagedFiles, ADamagedReportCountIsToldOnce)
{
    folder.write("report.html", "<p>r</p>");
    Change([&](dao::Database& db) {
        modDatabaseOperations::OpenReportList reports;
        reports.alNumberOfReports = 1;
        reports.asHTMLReportNames = runtime::Array1<QString>::FromVector({QString(), "report.html"}, 0);
        reports.asHTMLReportDirectories = runtime::Array1<QString>::FromVector({QString(), folder.path()}, 0);
        modDatabaseOperations::SaveHTMLReportsTable(db, reports);
        db.Execute("UPDATE [HTMLReports] SET [NumberOfReports] = 2147483647 WHERE [TableIndexer] = 1");
    });
    QElapsedTimer timer;
    timer.start();
    const modOpenWorkspace::OpenResult opened = Open(workspace);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    ASSERT_EQ(opened.Messages.size(), 1) << opened.Messages.join('\n').toStdString();
    EXPECT_TRUE(opened.Messages[0].startsWith("The workspace lists 2147483647 reports, but holds 1."))
        << opened.Messages[0].toStdString();
    EXPECT_EQ(State().OpenReportList->alNumberOfReports, 1);
}

// Files that must not open for editing: one message naming the user's file, nothing loaded,
// the file unchanged.
TEST_F(LifecycleDamagedFiles, ADamagedFileIsRefusedWithOneMessage)
{
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* messageStart;
    } cases[] = {
        {"contaminant count beyond the rows",
         [&] { Change([](dao::Database& db) { ASSERT_TRUE(modDatabaseOperations::SaveNumberOfContaminants(db, 2147483647).ok()); }); },
         "The workspace table \"Miscellaneous\" gives 2147483647 contaminants, but \"Data Summary\" holds 12"},
        {"negative contaminant count",
         [&] { Change([](dao::Database& db) { ASSERT_TRUE(modDatabaseOperations::SaveNumberOfContaminants(db, -5).ok()); }); },
         "The workspace table \"Miscellaneous\" gives -5 contaminants"},
        {"scrambled pages", [&] { Scramble(workspace); }, "The file is damaged and cannot be opened for editing ("},
        {"an index out of step with its table", [&] { SwapFieldTableIndex(workspace); },
         "The file is damaged and cannot be opened for editing (row "},
    };
    const QByteArray sound = [&] {
        QFile f(workspace);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(workspace);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(sound);
        }
        c.damage();
        const QByteArray before = Digest(workspace);
        const modOpenWorkspace::OpenResult opened = Open(workspace);
        EXPECT_FALSE(opened.Succeeded);
        ASSERT_EQ(opened.Messages.size(), 1) << opened.Messages.join('\n').toStdString();
        EXPECT_TRUE(opened.Messages[0].startsWith(c.messageStart)) << opened.Messages[0].toStdString();
        EXPECT_TRUE(opened.Messages[0].endsWith(".  Error opening file " + workspace + "."));
        EXPECT_EQ(State().PlexaFileType, 0);
        EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
        EXPECT_EQ(Digest(workspace), before);
    }
}

// A working copy damaged while open is never written over the good file, and the message
// says it is damage, not another program holding the file.
TEST_F(LifecycleDamagedFiles, ADamagedWorkingCopyIsNeverSavedOverTheFile)
{
    const struct {
        const char* name;
        void (*damage)(const QString&);
    } cases[] = {
        {"scrambled pages", &Scramble},
        {"an index out of step with its table", &SwapFieldTableIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(workspace).Succeeded);
        const QByteArray before = Digest(workspace);
        ProgramState& s = State();
        s.WorkspaceDatabase.Close();
        ASSERT_NO_FATAL_FAILURE(c.damage(s.TemporaryWorkingFile));
        s.WorkspaceDatabase = dao::DbEngine::OpenWorkingCopy(s.TemporaryWorkingFile);
        s.PlexaFileType = 0;  // only the compaction: the table groups are not written again

        const modSaveWorkspace::SaveResult saved = Save();
        EXPECT_FALSE(saved.Succeeded);
        ASSERT_FALSE(saved.Messages.isEmpty());
        const QString message = saved.Messages.last();
        EXPECT_TRUE(message.startsWith("Error while saving " + workspace + ".  The workspace is damaged and cannot be "
                                       "saved.  The error is ("))
            << message.toStdString();
        EXPECT_FALSE(message.contains("another application")) << message.toStdString();
        EXPECT_EQ(Digest(workspace), before);
        EXPECT_TRUE(QDir(folder.path()).entryList({".site.pxa.*"}, QDir::Files | QDir::Hidden).isEmpty());
        dao::Database file = dao::DbEngine::OpenDatabase(workspace, true);
        EXPECT_TRUE(file.IntegrityProblems().isEmpty());
        file.Close();
    }
}

} // namespace
