#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "lifecycle_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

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

// A working copy damaged while open is never written over the good file.
TEST_F(LifecycleDamagedFiles, ADamagedWorkingCopyIsNeverSavedOverTheFile)
{
    ASSERT_TRUE(Open(workspace).Succeeded);
    const QByteArray before = Digest(workspace);
    ProgramState& s = State();
    s.WorkspaceDatabase.Close();
    Scramble(s.TemporaryWorkingFile);
    s.WorkspaceDatabase = dao::DbEngine::OpenWorkingCopy(s.TemporaryWorkingFile);
    s.PlexaFileType = 0;  // only the compaction: the table groups are not written again

    const modSaveWorkspace::SaveResult saved = Save();
    EXPECT_FALSE(saved.Succeeded);
    ASSERT_FALSE(saved.Messages.isEmpty());
    EXPECT_TRUE(saved.Messages.last().startsWith("Error while saving " + workspace + "."))
        << saved.Messages.last().toStdString();
    EXPECT_EQ(Digest(workspace), before);
    EXPECT_TRUE(QDir(folder.path()).entryList({".site.pxa.*"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
