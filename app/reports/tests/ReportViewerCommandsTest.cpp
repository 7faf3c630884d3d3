#include "app/reports/ReportViewerCommands.h"

#include "app/reports/ReportPageForDisplay.h"
#include "app/reports/ReportSourceText.h"
#include "app/reports/modAddToReport.h"
#include "app/reports/tests/ReportGolden.h"
#include "app/reports/tests/ReportSampleState.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/EditableGrid.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/ReturnsWithin.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <utility>

namespace {

using modDatabaseOperations::OpenReportList;
using ui::MsgResult;

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The window as a record of what the commands made it show.
struct FakeView : reports::ReportViewerView {
    QString sourceFile;
    std::optional<QString> edited;
    QString page;
    QString base;
    QString wholePage;
    QString caption;
    bool controlsEnabled = true;
    bool closeButton = true;
    bool otherButtons = true;
    bool hidden = false;
    bool unchecked = false;
    int menuRebuilds = 0;
    int enablements = 0;
    int prints = 0;
    std::optional<reports::NewReport> newReport;
    QStringList directoriesOffered;
    std::optional<QString> reportFile;

    // What the source box shows: the user's text, or the text of its file.
    QString Source() const
    {
        return edited ? *edited : sourceFile.isEmpty() ? QString() : QString::fromLatin1(testsupport::FileBytes(sourceFile));
    }
    // The user types the text into the source box.
    void Type(const QString& text) { edited = text; }

    QString SourceFile() const override { return sourceFile; }
    bool SourceIsEdited() const override { return edited.has_value(); }
    modHTMLDocumenter::EditedSource EditedText() const override { return {edited.value_or(QString())}; }
    void SetSourceFile(const QString& file) override
    {
        sourceFile = file;
        edited.reset();
    }
    void ShowPage(const QString& html, const QString& folder, const QString& file) override
    {
        page = html;
        base = folder;
        wholePage = file;
    }
    void ResetPage() override
    {
        page.clear();
        base.clear();
    }
    void SetCaption(const QString& text) override { caption = text; }
    void SetControlsEnabled(bool enabled) override { controlsEnabled = enabled; }
    void SetToolbarEnabled(bool close, bool others) override
    {
        closeButton = close;
        otherButtons = others;
    }
    void SetWindowSizes() override {}
    void SetupWindowsMenu() override { ++menuRebuilds; }
    void BeginLoading() override {}
    void EndLoading() override {}
    void MainWindowEnablement() override { ++enablements; }
    void UncheckShowReportViewer() override { unchecked = true; }
    void HideViewer() override { hidden = true; }
    std::optional<reports::NewReport> AskForNewReport(const QStringList& directories) override
    {
        directoriesOffered = directories;
        return newReport;
    }
    bool AskForReportFile(QString& path) override
    {
        if (!reportFile)
            return false;
        path = *reportFile;
        return true;
    }
    void PrintPage() override { ++prints; }
};

class ReportViewerLogic : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    ui::ScriptedAnswererGuard answers;
    FakeView view;
    reports::ReportViewerCommands commands{view};

    void SetUp() override { State().WorkspaceDatabase = dao::DbEngine::CreateMemoryDatabase(); }

    OpenReportList& List() { return commands.List(); }

    // A report file in a folder of its own, put on the list with its temporary copy.
    void Open(const QString& dir, const QString& name, const QByteArray& content)
    {
        Write(folder.file(dir + "/" + name), content);
        bool ok = false;
        modOpenReportList::AddReportToList(folder.file(dir), name, List(), ok);
        ASSERT_TRUE(ok);
    }

    QString Temporary(long i) { return List().asTemporaryHTMLFiles(i); }

    // Folders stand where the report's copy and its recovery file are written (the tests run
    // with rights no file mode refuses).
    void BlockTheCopy(long i)
    {
        const QFileInfo copy(Temporary(i));
        ASSERT_TRUE(QFile::remove(copy.filePath()));
        ASSERT_TRUE(QDir().mkpath(copy.filePath()));
        ASSERT_TRUE(QDir().mkpath(copy.absolutePath() + "/" + copy.completeBaseName() + "rec.html"));
    }
    QString ReportFile(long i) { return modOpenReportList::ReportFilePath(List(), i); }
};

TEST_F(ReportViewerLogic, WithoutReportsTheWindowShowsNoneAndEveryButtonIsOff)
{
    commands.Load();
    EXPECT_EQ(view.caption, "Report - (None)");
    EXPECT_FALSE(view.closeButton);
    EXPECT_FALSE(view.otherButtons);
    EXPECT_FALSE(view.controlsEnabled);
    EXPECT_EQ(view.Source(), "");
    EXPECT_EQ(view.base, "");
    EXPECT_EQ(List().alReportId, 0);
}

TEST_F(ReportViewerLogic, LoadingShowsTheFirstReportWithItsFolderAsBase)
{
    Open("one", "one.html", "<p>one \xe9</p>");
    Open("two", "two.html", "<p>two</p>");
    List().alReportId = 2;
    commands.Load();
    EXPECT_EQ(List().alReportId, 1);
    EXPECT_EQ(view.Source(), QString::fromUtf8("<p>one \u00e9</p>"));
    EXPECT_EQ(view.page, view.Source());
    EXPECT_EQ(view.base, folder.file("one"));
    EXPECT_EQ(view.wholePage, List().asTemporaryHTMLFiles(1));
    EXPECT_EQ(view.caption, "Report - " + QDir::toNativeSeparators(ReportFile(1)) + ".");
    EXPECT_TRUE(view.closeButton);
    EXPECT_TRUE(view.otherButtons);
}

TEST_F(ReportViewerLogic, UpdateWritesTheSourceAndThenShowsTheFirstReport)
{
    for (const char* name : {"r1", "r2", "r3"})
        Open(name, QString(name) + ".html", QByteArray("<p>") + name + "</p>");
    commands.Load();
    commands.mnuReportName_Click(3);
    ASSERT_EQ(view.Source(), "<p>r3</p>");
    view.Type("<p>r3 edited</p>");
    commands.mnuUpdateReport_Click();
    EXPECT_EQ(testsupport::FileBytes(Temporary(3)), "<p>r3 edited</p>");
    EXPECT_EQ(testsupport::FileBytes(ReportFile(3)), "<p>r3</p>");
    EXPECT_EQ(List().alReportId, 1);
    EXPECT_EQ(view.Source(), "<p>r1</p>");
    EXPECT_GE(view.enablements, 1);
}

TEST_F(ReportViewerLogic, SwitchingWritesTheShownSourceBeforeTheOtherReportIsLoaded)
{
    Open("r1", "r1.html", "<p>r1</p>");
    Open("r2", "r2.html", "<p>r2</p>");
    commands.Load();
    view.Type("<p>r1 typed</p>");
    commands.SourceEdited();
    commands.mnuReportName_Click(2);
    EXPECT_EQ(testsupport::FileBytes(Temporary(1)), "<p>r1 typed</p>");
    EXPECT_TRUE(List().abHTMLFileHasChanged(1));
    EXPECT_FALSE(List().abHTMLFileHasChanged(2));
    EXPECT_EQ(List().alReportId, 2);
    EXPECT_EQ(view.Source(), "<p>r2</p>");
    EXPECT_EQ(view.base, folder.file("r2"));
}

TEST_F(ReportViewerLogic, SaveAllCopiesEveryTemporaryFileChangedOrNot)
{
    Open("r1", "r1.html", "<p>r1</p>");
    Open("r2", "r2.html", "<p>r2</p>");
    commands.Load();
    // A component appended to the second report's copy; nothing marked it changed.
    Write(Temporary(2), "<p>r2</p><p>appended</p>");
    view.Type("<p>r1 typed</p>");
    commands.SourceEdited();
    commands.mnuSaveAll_Click();
    EXPECT_EQ(testsupport::FileBytes(ReportFile(1)), "<p>r1 typed</p>");
    EXPECT_EQ(testsupport::FileBytes(ReportFile(2)), "<p>r2</p><p>appended</p>");
    EXPECT_FALSE(List().abHTMLFileHasChanged(1));
}

// A report whose file cannot be replaced (a folder stands where it is) is closed only once it
// has been saved, under the recovery's other name; otherwise it stays with its changes.
TEST_F(ReportViewerLogic, CloseReportWithChangesClosesOnlyWhatWasSaved)
{
    struct Case {
        MsgResult recovery;
        bool closed;
    };
    for (const Case c : {Case{MsgResult::No, false}, Case{MsgResult::Cancel, false}, Case{MsgResult::Yes, true}}) {
        SCOPED_TRACE(int(c.recovery));
        const QString dir = QString("site%1").arg(int(c.recovery));
        Open(dir, "site.html", "<p>saved</p>");
        List().alReportId = List().alNumberOfReports;
        commands.LoadTheFile();
        view.Type("<p>typed</p>");
        commands.SourceEdited();
        ASSERT_TRUE(QFile::remove(ReportFile(List().alReportId)));
        ASSERT_TRUE(QDir().mkpath(ReportFile(List().alReportId)));

        const long before = List().alNumberOfReports;
        answers->AnswerMessage(MsgResult::Yes, "site.html has been changed. Do you wish to save your changes before "
                                               "closing?")
            .AnswerMessage(c.recovery, "The report will be saved as siteSafelySaved.html");
        if (c.recovery == MsgResult::No)
            answers->AnswerMessage(MsgResult::Ok, "Report not saved.");
        if (c.recovery == MsgResult::Cancel)
            answers->AnswerMessage(MsgResult::Ok, "Save canceled.  Report not saved.");
        commands.mnuCloseReport_Click();

        EXPECT_EQ(List().alNumberOfReports, c.closed ? before - 1 : before);
        if (c.closed)
            EXPECT_EQ(testsupport::FileBytes(folder.file(dir + "/siteSafelySaved.html")), "<p>typed</p>");
        else
            EXPECT_TRUE(List().abHTMLFileHasChanged(List().alReportId));
        EXPECT_EQ(answers->PendingAnswers(), 0);
    }
}

TEST_F(ReportViewerLogic, CloseReportOffersTheSaveOnlyForAChangedReport)
{
    Open("r1", "r1.html", "<p>r1</p>");
    Open("r2", "r2.html", "<p>r2</p>");
    commands.Load();
    commands.mnuReportName_Click(2);
    // Unchanged: closed without a question; its copy stays on disk; report 1 is shown.
    const QString copy = Temporary(2);
    commands.mnuCloseReport_Click();
    EXPECT_EQ(List().alNumberOfReports, 1);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(view.Source(), "<p>r1</p>");

    // Changed, No: closed without saving.
    view.Type("<p>r1 typed</p>");
    commands.SourceEdited();
    answers->AnswerMessage(MsgResult::No, "r1.html has been changed.");
    commands.mnuCloseReport_Click();
    EXPECT_EQ(List().alNumberOfReports, 0);
    EXPECT_EQ(testsupport::FileBytes(folder.file("r1/r1.html")), "<p>r1</p>");
    EXPECT_EQ(view.caption, "Report - (None)");
    EXPECT_FALSE(view.closeButton);
}

// The source cannot be written to the copy nor to the recovery file: the report is closed, and
// the window must not go on holding its text as if it were the next report's.
// The disk takes no more than part of the page: Save Report names the report's file and the
// cause, the report stays open with the edit, and once there is room the next Save Report writes
// it. Nothing is left in the report's folder but the report and its copy, and once the list is
// let go of with the workspace, the report alone.
TEST_F(ReportViewerLogic, AnEditIsKeptThroughASaveTheDiskCannotTake)
{
    const QByteArray page = "<html><body>" + QByteArray(200'000, 'x') + "</body></html>\r\n";
    Open("r1", "r1.html", page);
    commands.Load();
    const QString edit = QString::fromLatin1(page) + "<p>typed</p>";
    view.Type(edit);
    List().abHTMLFileHasChanged(1) = true;
    const QString report = ReportFile(1);
    {
        // Files grow to 100 KB at most; the write that would pass it fails rather than kill.
        struct sigaction ignore {}, before {};
        ignore.sa_handler = SIG_IGN;
        ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &before), 0);
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        limit.rlim_cur = 100'000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        answers->AnswerMessage(MsgResult::Ok, "An error (File too large) occured while updating the temporary file for "
                                              "r1.html")
            .AnswerMessage(MsgResult::Ok, "The changes to the report " + QDir::toNativeSeparators(report)
                                              + " could not be written (File too large).  The report stays open with "
                                                "them in the HTML source box: make room on the disk and save the "
                                                "report again.");
        bool ok = true;
        commands.SaveTheFile(ok);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        sigaction(SIGXFSZ, &before, nullptr);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(answers->PendingAnswers(), 0);
    ASSERT_EQ(List().alNumberOfReports, 1);
    EXPECT_EQ(view.Source(), edit);
    EXPECT_TRUE(List().abHTMLFileHasChanged(1));
    EXPECT_EQ(testsupport::FileBytes(report), page);
    QStringList besideTheReport{QFileInfo(report).fileName(), QFileInfo(Temporary(1)).fileName()};
    besideTheReport.sort();
    EXPECT_EQ(QDir(folder.file("r1")).entryList(QDir::Files | QDir::Hidden, QDir::Name), besideTheReport);

    commands.mnuSaveReport_Click();
    EXPECT_EQ(testsupport::FileBytes(report), edit.toLatin1());
    EXPECT_FALSE(List().abHTMLFileHasChanged(1));
    modOpenReportList::ReleaseReportList(List());
    EXPECT_EQ(QDir(folder.file("r1")).entryList(QDir::Files | QDir::Hidden), QStringList{"r1.html"});
}

TEST_F(ReportViewerLogic, ACopyThatCannotBeReadClosesItsReportWithTheMessage)
{
    Open("r1", "r1.html", "<p>r1</p>");
    Open("r2", "r2.html", "<p>r2</p>");
    commands.Load();
    const QString copy = Temporary(2);
    ASSERT_TRUE(QFile::remove(copy));
    answers->AnswerMessage(MsgResult::Ok, "An error has occured while opening the temporary file (" +
                                              QDir::toNativeSeparators(copy) + ").  for the report r2.html.");
    commands.mnuReportName_Click(2);
    EXPECT_EQ(List().alNumberOfReports, 1);
    EXPECT_EQ(List().alReportId, 1);
    EXPECT_EQ(view.Source(), "<p>r1</p>");
}

// Reading a page handles events as it goes (a timer, a component's report, a posted event may
// change the list): what the read was for is taken again after it, and the window shows the
// list as it then is.
TEST_F(ReportViewerLogic, WhatChangesWhileAPageIsReadIsTakenAsItIsAfterTheRead)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        QString shown;
    };
    for (const Case& c : std::vector<Case>{
             {"every report closed",
              [&] {
                  while (List().alNumberOfReports > 0) {
                      long position = 1;
                      bool removed = false;
                      modOpenReportList::RemoveReportFromList(position, List(), removed);
                  }
              },
              ""},
             {"another list in its place",
              [&] {
                  State().OpenReportList = std::make_shared<OpenReportList>();
                  Open("r9", "r9.html", "<p>r9</p>");
              },
              "<p>r9</p>"},
             {"the report's copy moved",
              [&] {
                  Write(folder.file("r1/moved.html"), "<p>r1 moved</p>");
                  List().asTemporaryHTMLFiles(1) = folder.file("r1/moved.html");
              },
              "<p>r1 moved</p>"}}) {
        SCOPED_TRACE(c.what);
        State().OpenReportList = std::make_shared<OpenReportList>();
        Open("r1", "r1.html", "<p>r1</p>");
        Open("r2", "r2.html", "<p>r2</p>");
        commands.Load();
        commands.mnuReportName_Click(2);
        ASSERT_EQ(view.page, "<p>r2</p>");
        bool changed = false;
        {
            const runtime::ScopedPulseOnEveryClockReading due;
            const runtime::ScopedPulseAction during([&] {
                if (!std::exchange(changed, true))
                    c.change();
            });
            commands.mnuUpdateReport_Click();
        }
        ASSERT_TRUE(changed) << "the read did not pulse";
        EXPECT_EQ(view.page, c.shown);
        EXPECT_EQ(view.Source(), c.shown);
        EXPECT_EQ(List().alReportId, c.shown.isEmpty() ? 0 : 1);
        EXPECT_EQ(view.caption.contains("(None)"), c.shown.isEmpty()) << view.caption.toStdString();
    }
}

TEST_F(ReportViewerLogic, CloseViewerHidesOnlyOnceTheSourceIsWritten)
{
    commands.Load();
    EXPECT_TRUE(commands.CloseReportViewer());
    EXPECT_TRUE(view.hidden);

    Open("r1", "r1.html", "<p>r1</p>");
    commands.Load();
    view.hidden = view.unchecked = false;
    view.Type("<p>kept</p>");
    EXPECT_TRUE(commands.CloseReportViewer());
    EXPECT_TRUE(view.hidden && view.unchecked);
    EXPECT_EQ(testsupport::FileBytes(Temporary(1)), "<p>kept</p>");

    // The copy cannot be written; the recovery writes beside it, so make that fail too.
    view.hidden = view.unchecked = false;
    Open("r2", "r2.html", "<p>r2</p>");
    commands.mnuReportName_Click(2);
    BlockTheCopy(2);
    answers->AnswerMessage(MsgResult::Ok, "occured while updating the temporary file")
        .AnswerMessage(MsgResult::Ok, "could not be written (");
    EXPECT_FALSE(commands.CloseReportViewer());
    EXPECT_FALSE(view.hidden);
    EXPECT_FALSE(view.unchecked);
}

TEST_F(ReportViewerLogic, NewReportInAnOpenReportsDirectoryIsRefusedByExactText)
{
    Open("site", "site.html", "<p>site</p>");
    commands.Load();
    struct Case {
        QString directory;
        bool added;
    };
    for (const Case& c : {Case{folder.file("site"), false}, Case{folder.file("Site"), true}}) {
        SCOPED_TRACE(c.directory.toStdString());
        Write(c.directory + "/other.html", "<p>other</p>");
        const long before = List().alNumberOfReports;
        view.newReport = reports::NewReport{c.directory, "other.html"};
        if (!c.added)
            answers->AnswerMessage(MsgResult::Ok,
                                   "A report in this directory (site.html) is already open.  There should be only one "
                                   "report per report directory.  Otherwise references to graphic images can become "
                                   "unpredictable.");
        commands.mnuNewReport_Click();
        EXPECT_EQ(view.directoriesOffered.first(), folder.file("site"));
        EXPECT_EQ(List().alNumberOfReports, c.added ? before + 1 : before);
    }
    EXPECT_EQ(List().alReportId, 2);
    EXPECT_EQ(view.Source(), "<p>other</p>");
}

TEST_F(ReportViewerLogic, OpenReportAddsAFileEvenInAnOpenReportsDirectory)
{
    Open("site", "site.html", "<p>site</p>");
    commands.Load();
    view.Type("<p>site typed</p>");
    Write(folder.file("site/second.html"), "<p>second</p>");
    view.reportFile = QDir::toNativeSeparators(folder.file("site/second.html"));
    commands.mnuOpenReport_Click();
    ASSERT_EQ(List().alNumberOfReports, 2);
    EXPECT_EQ(List().asHTMLReportDirectories(2), folder.file("site"));
    EXPECT_EQ(List().asHTMLReportNames(2), "second.html");
    EXPECT_EQ(List().alReportId, 2);
    EXPECT_EQ(view.Source(), "<p>second</p>");
    // The report shown before had its source written first.
    EXPECT_EQ(testsupport::FileBytes(Temporary(1)), "<p>site typed</p>");

    view.reportFile = QString("second.html");
    answers->AnswerMessage(MsgResult::Ok, "Error opening this report.");
    commands.mnuOpenReport_Click();
    EXPECT_EQ(List().alNumberOfReports, 2);
}

// Opening a report that is open already (under whatever spelling) shows the open one: a
// second copy would be saved too, over the edits made in the first.
TEST_F(ReportViewerLogic, OpenReportOfAnOpenReportShowsItInsteadOfASecondCopy)
{
    Open("site", "site.html", "<p>site</p>");
    Open("other", "other.html", "<p>other</p>");
    commands.Load();
    view.Type("<p>site typed</p>");
    commands.SourceEdited();
    commands.mnuReportName_Click(2);
    ASSERT_TRUE(QFile::link(folder.file("site/site.html"), folder.file("link.html")));
    for (const QString& spelling : {folder.file("site/site.html"), folder.file("other/../site/site.html"),
                                    folder.file("link.html")}) {
        SCOPED_TRACE(spelling.toStdString());
        commands.mnuReportName_Click(2);
        view.reportFile = QDir::toNativeSeparators(spelling);
        commands.mnuOpenReport_Click();
        EXPECT_EQ(List().alNumberOfReports, 2);
        EXPECT_EQ(List().alReportId, 1);
        EXPECT_EQ(view.Source(), "<p>site typed</p>");
    }
    // New Report of the same file through another spelling of its folder.
    ASSERT_TRUE(QFile::link(folder.file("site"), folder.file("sitelink")));
    commands.mnuReportName_Click(2);
    view.newReport = reports::NewReport{folder.file("sitelink"), "site.html"};
    commands.mnuNewReport_Click();
    EXPECT_EQ(List().alNumberOfReports, 2);
    EXPECT_EQ(List().alReportId, 1);

    commands.mnuSaveAll_Click();
    EXPECT_EQ(testsupport::FileBytes(ReportFile(1)), "<p>site typed</p>");
    EXPECT_EQ(QDir(folder.file("site")).entryList(QDir::Files).size(), 2) << "the report and its one copy";
}

// A pipe chosen as a report is refused at once; the copy never waits for a writer.
TEST_F(ReportViewerLogic, OpenReportOfAPipeIsRefusedWithoutWaiting)
{
    commands.Load();
    QDir().mkpath(folder.file("site"));
    const QString pipe = folder.file("site/site.html");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    view.reportFile = pipe;
    // One answer: the child's run takes its own copy of it.
    answers->AnswerMessage(MsgResult::Ok, "An error occured (the file cannot be read) while adding this report");
    ASSERT_TRUE(testsupport::ReturnsWithin(std::chrono::seconds(20), [&] { commands.mnuOpenReport_Click(); }))
        << "the open waited on the pipe";
    commands.mnuOpenReport_Click();
    EXPECT_EQ(List().alNumberOfReports, 0);
    EXPECT_EQ(QDir(folder.file("site")).entryList(QDir::Files), QStringList());
}

TEST_F(ReportViewerLogic, AReportThatCannotBeCopiedIsNotAdded)
{
    commands.Load();
    view.reportFile = folder.file("gone/gone.html");
    QDir().mkpath(folder.file("gone"));
    answers->AnswerMessage(MsgResult::Ok, "while adding this report to Plexa.  Plexa will now remove this report");
    commands.mnuOpenReport_Click();
    EXPECT_EQ(List().alNumberOfReports, 0);
    EXPECT_EQ(QDir(folder.file("gone")).entryList(QDir::Files), QStringList());
}

TEST_F(ReportViewerLogic, ToolbarKeysRunTheirCommands)
{
    Open("r1", "r1.html", "<p>r1</p>");
    commands.Load();
    commands.Toolbar1_ButtonClick("ViewHTML");
    EXPECT_TRUE(commands.ShowHTMLSource());
    commands.Toolbar1_ButtonClick("ViewHTML");
    EXPECT_FALSE(commands.ShowHTMLSource());
    commands.Toolbar1_ButtonClick("Print");
    EXPECT_EQ(view.prints, 1);
    view.Type("<p>r1 saved</p>");
    commands.Toolbar1_ButtonClick("SaveHTML");
    EXPECT_EQ(testsupport::FileBytes(ReportFile(1)), "<p>r1 saved</p>");
    EXPECT_EQ(view.page, "<p>r1 saved</p>");
    commands.Toolbar1_ButtonClick("CloseViewer");
    EXPECT_TRUE(view.hidden && view.unchecked);
}

// The name is a file name only: anything that would place the report outside its own folder
// in the chosen one is refused before a folder is made.
TEST_F(ReportViewerLogic, NewReportNamesMakeTheReportsOwnFolder)
{
    const QString invalid = "Invalid report name.  Please enter just your report name into the entry box without any "
                            "path information.  Your path information should be entered in the drive and folder "
                            "boxes below.";
    struct Case {
        QString name;
        QString directory;  // inside the chosen folder; empty when refused
        QString file;
        QString message;
        QString title;
    };
    const Case cases[] = {
        {"site", "site", "site.html", {}, "site"},
        {"a.b.html", "a", "a.b.html", {}, "a.b"},
        {"", {}, {}, "You must enter a report name."},
        {"../../x", {}, {}, invalid},
        {"sub/x", {}, {}, invalid},
        {"sub\\x", {}, {}, invalid},
        {"c:x", {}, {}, invalid},
        {".hidden", {}, {}, invalid},
        {"a..html", {}, {}, invalid},
    };
    const QString chosen = folder.file("W");
    QDir().mkpath(chosen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const reports::NewReportOutcome outcome = reports::CreateNewReport(chosen, c.name);
        EXPECT_EQ(outcome.message, c.message);
        if (c.directory.isEmpty())
            continue;
        const QString page = chosen + "/" + c.directory + "/" + c.file;
        EXPECT_EQ(outcome.report.directory, chosen + "/" + c.directory);
        EXPECT_EQ(outcome.report.name, c.file);
        const QByteArray written = testsupport::FileBytes(page);
        // The page is titled with the report's name, not the path of its file.
        EXPECT_TRUE(written.startsWith("<html>\r\n<head>\r\n<title>" + c.title.toUtf8() + "</title>\r\n"))
            << written.constData();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"W"});
}

TEST_F(ReportViewerLogic, NewReportKeepsAnExistingFileAndReportsWhatCannotBeMade)
{
    const QString chosen = folder.file("W");
    Write(chosen + "/site/site.html", "<p>mine</p>");
    reports::NewReportOutcome outcome = reports::CreateNewReport(chosen, "site");
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(testsupport::FileBytes(chosen + "/site/site.html"), "<p>mine</p>");

    // A file stands where the report's folder would go; a chosen folder that is not there.
    Write(chosen + "/plan", "x");
    outcome = reports::CreateNewReport(chosen, "plan.html");
    EXPECT_TRUE(outcome.message.startsWith("The folder " + QDir::toNativeSeparators(chosen + "/plan") +
                                           " for the report could not be created ("))
        << outcome.message.toStdString();
    outcome = reports::CreateNewReport(folder.file("nowhere"), "site");
    EXPECT_TRUE(outcome.message.contains("No such file or directory")) << outcome.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.file("nowhere")));
}

// An information window's block list as the window fills it (captions, then row, column, layer,
// centre and value, a block not estimated among them), with here and there a cell of the text an
// imported column may hold: markup, a character beyond Latin-1, one beyond the 16-bit plane, none.
void FillInformationGrid(ui::EditableGrid& grid, int rows)
{
    const QStringList captions{"Row", "Column", "Layer", "Easting", "Northing", "Vertical", "Value"};
    grid.SetCols(int(captions.size()));
    grid.SetRows(rows + 1);
    grid.SetFixedRows(1);
    for (int c = 0; c < captions.size(); ++c)
        grid.SetTextMatrix(0, c, captions[c]);
    const QString odd[] = {"R&D <5> \"q\"", QString::fromUtf8("caf\u00e9 \u20ac 5"), QString::fromUtf8("\U0001F600 1"), ""};
    for (int r = 1; r <= rows; ++r) {
        const int row = 1 + (r - 1) / 40, column = 1 + (r - 1) % 40;
        grid.SetTextMatrix(r, 0, QString::number(row));
        grid.SetTextMatrix(r, 1, QString::number(column));
        grid.SetTextMatrix(r, 2, "1");
        grid.SetTextMatrix(r, 3, runtime::GeneralNumberText(12.5 * column - 6.25));
        grid.SetTextMatrix(r, 4, runtime::GeneralNumberText(12.5 * row - 6.25));
        grid.SetTextMatrix(r, 5, "0.5");
        grid.SetTextMatrix(r, 6, r % 7 == 0   ? QString("Not Estimated")
                                 : r % 11 == 0 ? odd[(r / 11) % 4]
                                               : runtime::GeneralNumberText(1.0 / r + r * 0.03125));
    }
}

QByteArray Sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// One report, "site.html" as New Report starts it, shown in the viewer over the generators'
// sample state, for the information window's grid to go into.
class InformationTableReport : public ReportViewerLogic {
protected:
    QByteArray started;

    void SetUp() override
    {
        reportstesting::UseSampleState(State());
        const reports::NewReportOutcome created = reports::CreateNewReport(folder.path(), "site");
        ASSERT_EQ(created.message, "");
        started = testsupport::FileBytes(created.report.directory + "/" + created.report.name);
        bool ok = false;
        modOpenReportList::AddReportToList(created.report.directory, created.report.name, List(), ok);
        ASSERT_TRUE(ok);
    }

    // The window's Add to Report, its dialog confirmed with the ticks its table offers (or the
    // result alone).
    void AddToReport(ui::EditableGrid& grid, bool resultOnly)
    {
        ProgramState& s = State();
        clsDocumentationTracker& t = *s.DocumentationObjects->Item("InformationTable");
        t.setResultObject(&grid);
        modHTMLDocumenter::OfferReports(t, List());
        modHTMLDocumenter::EnableForResult(t, "InformationTable");
        if (resultOnly)
            for (long k = 2; k <= clsDocumentationTracker::kNumberOfDocumentationOptions; ++k)
                t.setDocumentationOptionChecked(k, false);
        modHTMLDocumenter::ReportServices services;
        services.MapWindowCaption = [] { return QStringLiteral("Lead - Ordinary Kriging"); };
        services.ViewerSource = &view;
        services.ShowReport = [this](long report) { commands.ReloadReport(report); };
        modHTMLDocumenter::AddChosenComponents(t, 1, List(), services);
    }

    // The digest of the page shown, the name of the report's file its notes give (which differs
    // from run to run) left out.
    QByteArray ShownDigest()
    {
        QString shown = view.page;
        const QUrl whole = QUrl::fromLocalFile(QFileInfo(ReportFile(1)).absoluteFilePath());
        shown.replace(whole.toString(QUrl::FullyEncoded).toHtmlEscaped(), "PAGE");
        shown.replace(QDir::toNativeSeparators(whole.toLocalFile()).toHtmlEscaped(), "PAGE");
        return Sha256(shown.toUtf8());
    }
};

// Add to Report of the grid writes the page it has always written, and what follows on the page
// (the viewer showing it, Update, the workspace's save, Save Report) keeps it byte for byte. The
// larger grid's page runs far beyond what the writer and the viewer take in one piece; what the
// viewer shows of it is as it was too, where no small table follows the cut one. The golden file
// and the digests were recorded from the program before the page was written and read piece by
// piece.
TEST_F(InformationTableReport, ThePageAndEveryCopyOfItStayAsTheyWere)
{
    struct Case {
        int rows;
        bool resultOnly;
        const char* golden;
        QByteArray page;   // the page's digest
        QByteArray shown;  // what the viewer shows of it; empty where the small tables now show whole
    };
    const Case cases[] = {
        {60, false, "information_table.html", "f0695785cc0d0fdf17ff8bb77d2ba7d5a07671f6a48ec5bf8d5e75a3c55a467c",
         "ea14326c3bc649a220f29192774a07ae7a42d51bacc2ecb143a3bd4f383cfbf3"},
        {20000, false, nullptr, "b01203f22b90cf2a3e7274eea603ebab537f982a823622e1c6457e2508f755a3", {}},
        {20000, true, nullptr, "dfd7114112d497a2003d7f5f0349ff12068868e7e0a49f68005361124a3a3c4d",
         "054520ec5dd97f5701cdc7e818c06f841e85b497f148180d3cdb2e27ff992264"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Write(ReportFile(1), started);
        Write(Temporary(1), started);
        commands.Load();
        ui::EditableGrid grid;
        FillInformationGrid(grid, c.rows);
        AddToReport(grid, c.resultOnly);
        const QByteArray page = testsupport::FileBytes(Temporary(1));
        if (c.golden)
            EXPECT_EQ(page.toStdString(),
                      reportstesting::Content(QStringLiteral(PLEXA_REPORTS_GOLDEN_DIR) + "/" + c.golden).toStdString());
        EXPECT_EQ(Sha256(page), c.page);
        EXPECT_EQ(view.wholePage, Temporary(1));
        if (!c.shown.isEmpty())
            EXPECT_EQ(ShownDigest(), c.shown);

        commands.mnuUpdateReport_Click();
        EXPECT_EQ(Sha256(testsupport::FileBytes(Temporary(1))), c.page);
        if (!c.shown.isEmpty())
            EXPECT_EQ(ShownDigest(), c.shown);

        modHTMLDocumenter::ReportFiles files(List(), State().WorkspaceDatabase, &view,
                                             [this](long report) { commands.ReloadReport(report); });
        EXPECT_TRUE(modDatabaseOperations::SaveHTMLReports(State().WorkspaceDatabase, List(), &files).ok());
        EXPECT_EQ(Sha256(testsupport::FileBytes(ReportFile(1))), c.page);

        Write(ReportFile(1), started);
        commands.mnuSaveReport_Click();
        EXPECT_EQ(Sha256(testsupport::FileBytes(ReportFile(1))), c.page);
        EXPECT_EQ(Sha256(testsupport::FileBytes(Temporary(1))), c.page);
    }
}

// While the large grid's page is written into the report, read for the viewer and saved, the
// status bar says so, with how far writing and reading have got; each command ends on the ready
// text.
TEST_F(InformationTableReport, TheStatusBarSaysWhatIsDoneWithThePage)
{
    State().ReadyStatusText = "Ready";
    commands.Load();
    ui::EditableGrid grid;
    FillInformationGrid(grid, 20000);
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    const runtime::ScopedPulseOnEveryClockReading everyReading;
    // The texts of a command, each by its phrase (the percentages aside).
    const auto phrases = [&] {
        QStringList shown;
        for (const QString& text : sink->StatusTextsOf(1)) {
            const QString phrase = text.section(" . . .", 0, 0);
            if (shown.isEmpty() || shown.last() != phrase)
                shown << phrase;
        }
        sink = std::make_shared<runtime::RecordingProgressSink>();
        runtime::SetProgressSink(sink);
        return shown;
    };
    AddToReport(grid, true);
    const QStringList texts = sink->StatusTextsOf(1);
    EXPECT_GT(texts.filter(QRegularExpression("^Writing the report \\. \\. \\. [0-9]+%$")).size(), 2);
    EXPECT_EQ(phrases(), (QStringList{"Writing the report", "Reading the report", "Ready"}));
    commands.mnuSaveReport_Click();
    EXPECT_EQ(phrases(), (QStringList{"Saving the report", "Ready"}));
    commands.mnuUpdateReport_Click();
    EXPECT_EQ(phrases(), (QStringList{"Reading the report", "Ready"}));
}

TEST(ReportViewerPlacement, TheSourceTakesAFifthBelowThePage)
{
    const reports::ReportViewerPlacement big = reports::PlaceReportViewer(QSize(800, 600), 30, false);
    EXPECT_FALSE(big.sourceVisible);
    EXPECT_EQ(big.page, QRect(0, 45, 800, 555));
    const reports::ReportViewerPlacement small = reports::PlaceReportViewer(QSize(800, 600), 30, true);
    EXPECT_EQ(small.page, QRect(0, 30, 800, 444));
    EXPECT_EQ(small.source, QRect(0, 474, 800, 111));
    // A window lower than the toolbar keeps a page of one unit.
    EXPECT_EQ(reports::PlaceReportViewer(QSize(300, 20), 30, false).page.height(), 1);
}

} // namespace

namespace {

void GrowTo(const QString& path, qint64 bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.resize(bytes));
}

} // namespace

// The source box takes a page up to its limit. A larger one is named with its size before
// anything of it is built: the box stays hidden, and a box shown hides when the report shown next
// is too large for it; the file stays the source.
TEST_F(ReportViewerLogic, TheSourceBoxNamesAPageLargerThanItHolds)
{
    struct Case {
        qint64 bytes;
        bool shown;
    };
    const Case cases[] = {{12, true}, {reports::kSourceBoxLimitBytes, true}, {reports::kSourceBoxLimitBytes + 1, false}};
    Open("r", "r.html", "<p>r</p>\r\n");
    commands.Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        GrowTo(Temporary(1), c.bytes);
        if (!c.shown)
            answers->AnswerMessage(ui::MsgResult::Ok,
                                   "The report " + QDir::toNativeSeparators(ReportFile(1))
                                       + " is 100.0 MB (100,000,001 bytes), more than the 100 MB the HTML source box "
                                         "holds.  Open the report in a text editor to see or change its source.");
        commands.Toolbar1_ButtonClick("ViewHTML");
        EXPECT_EQ(commands.ShowHTMLSource(), c.shown);
        if (commands.ShowHTMLSource())
            commands.Toolbar1_ButtonClick("ViewHTML");
    }

    GrowTo(Temporary(1), 12);
    Open("large", "large.html", "<p>large</p>\r\n");
    GrowTo(Temporary(2), reports::kSourceBoxLimitBytes + 1);
    commands.Toolbar1_ButtonClick("ViewHTML");
    ASSERT_TRUE(commands.ShowHTMLSource());
    answers->AnswerMessage(ui::MsgResult::Ok, "The report " + QDir::toNativeSeparators(ReportFile(2)) + " is 100.0 MB");
    commands.mnuReportName_Click(2);
    EXPECT_FALSE(commands.ShowHTMLSource());
    EXPECT_EQ(view.sourceFile, Temporary(2));
}
