#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "lifecycle_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using modCloseWorkspace::SaveAnswer;
using modDatabaseOperations::OpenReportList;

class LifecycleReportCopies : public LifecycleFixture {
protected:
    // Stores the reports (folder, name) in the closed workspace's report list.
    void StoreReports(const std::vector<std::pair<QString, QString>>& list)
    {
        OpenReportList reports;
        reports.asHTMLReportNames.ReDim(1, long(list.size()));
        reports.asHTMLReportDirectories.ReDim(1, long(list.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            reports.asHTMLReportDirectories(long(i + 1)) = list[i].first;
            reports.asHTMLReportNames(long(i + 1)) = list[i].second;
        }
        reports.alNumberOfReports = long(list.size());
        dao::Database db = dao::DbEngine::OpenDatabase(workspace);
        modDatabaseOperations::SaveHTMLReportsTable(db, reports);
        db.Close();
    }

    static QStringList FilesIn(const QString& path)
    {
        return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The copies live in the user's folders: they never replace a file there, and they go when the
// workspace is closed, reopened or the program ends.
TEST_F(LifecycleReportCopies, CopiesNeverOverwriteAndGoWithTheWorkspace)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    const QString reportsFolder = folder.file("reports");
    QDir().mkpath(reportsFolder);
    folder.write("reports/first.html", "<p>first</p>");
    folder.write("reports/second.html", "<p>second</p>");
    // Files of the user's that carry the names copies once had.
    folder.write("reports/tmp1.html", "mine 1");
    folder.write("reports/tmp2.html", "mine 2");
    const QStringList before = FilesIn(reportsFolder);
    StoreReports({{reportsFolder, "first.html"}, {reportsFolder, "second.html"}});

    for (const char* ending : {"close", "reopen", "exit"}) {
        SCOPED_TRACE(ending);
        const modOpenWorkspace::OpenResult opened = Open(workspace);
        ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
        EXPECT_TRUE(opened.Messages.isEmpty()) << opened.Messages.join('\n').toStdString();
        const OpenReportList& reports = *State().OpenReportList;
        ASSERT_EQ(reports.alNumberOfReports, 2);
        EXPECT_EQ(Content(reports.asTemporaryHTMLFiles(1)), "<p>first</p>");
        EXPECT_EQ(Content(reports.asTemporaryHTMLFiles(2)), "<p>second</p>");
        EXPECT_NE(reports.asTemporaryHTMLFiles(1), reports.asTemporaryHTMLFiles(2));
        EXPECT_EQ(Content(folder.file("reports/tmp1.html")), "mine 1");
        EXPECT_EQ(Content(folder.file("reports/tmp2.html")), "mine 2");

        if (QString(ending) == "close")
            ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
        else if (QString(ending) == "reopen")
            ASSERT_TRUE(Open(workspace).Succeeded);
        else
            ASSERT_TRUE(modCloseWorkspace::ExitTheProgram(SaveAnswer::No).Closed);
        if (QString(ending) == "reopen")
            modGlobalVariables::ReleaseGlobalVariables(State());
        EXPECT_EQ(FilesIn(reportsFolder), before);
        modGlobalVariables::InitializeGlobalVariables(State());
    }
}

// A report that cannot be copied is left out with the one message, and the others open.
TEST_F(LifecycleReportCopies, AReportThatCannotBeCopiedIsLeftOutWithTheMessage)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    folder.write("kept.html", "<p>kept</p>");
    // A readable file in a folder where nobody, not even the superuser, can create a file.
    StoreReports({{"/proc/self", "status"}, {folder.path(), "kept.html"}});

    const modOpenWorkspace::OpenResult opened = Open(workspace);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    ASSERT_EQ(opened.Messages.size(), 1);
    EXPECT_TRUE(opened.Messages[0].startsWith("An error has occured while incorporating previously created reports."))
        << opened.Messages[0].toStdString();
    const OpenReportList& reports = *State().OpenReportList;
    ASSERT_EQ(reports.alNumberOfReports, 1);
    EXPECT_EQ(reports.asHTMLReportNames(1), "kept.html");
    EXPECT_EQ(Content(reports.asTemporaryHTMLFiles(1)), "<p>kept</p>");
}

// Copies a crashed run left beside the reports go at the next open; a running copy's stay, and
// so does every file not named as a copy.
TEST_F(LifecycleReportCopies, OpeningSweepsTheCopiesOfEndedRuns)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const QString reportsFolder = folder.file("reports");
    QDir().mkpath(reportsFolder);
    folder.write("reports/first.html", "<p>first</p>");
    const QString crashed = QStringLiteral("tmp%1_").arg(ended);
    folder.write("reports/" + crashed + "1.html", "left");
    folder.write("reports/" + crashed + "2.html", "left");
    const QString running = QStringLiteral("tmp%1_7.html").arg(QCoreApplication::applicationPid());
    folder.write("reports/" + running, "a running copy's");
    folder.write("reports/" + crashed + "1.htm", "mine");
    folder.write("reports/tmp1.html", "mine");
    StoreReports({{reportsFolder, "first.html"}});

    ASSERT_TRUE(Open(workspace).Succeeded);
    const QStringList files = FilesIn(reportsFolder);
    EXPECT_FALSE(files.contains(crashed + "1.html"));
    EXPECT_FALSE(files.contains(crashed + "2.html"));
    for (const QString& kept : {running, crashed + "1.htm", QStringLiteral("tmp1.html"), QStringLiteral("first.html")})
        EXPECT_TRUE(files.contains(kept)) << kept.toStdString();
}

} // namespace
