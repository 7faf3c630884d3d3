#include "FormsFixture.h"

#include "app/reports/frmDocumentationOptions.h"
#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "app/workspace/reports/modOpenReportList.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using ui::MsgResult;

// A close of the main window that comes while a command handles events in its pulses (from a
// timer here; in use, from the end of the session or a posted event) waits until the command
// has returned, and is then carried out with the usual save question.
struct CloseDuringCommand {
    const char* name;
    // Runs the command; close() posts the close so that it comes in the command's first pulse.
    std::function<void(struct CloseInAPulse&, const std::function<void()>& close)> run;
    // What the command leaves when it has run whole.
    std::function<void(struct CloseInAPulse&)> whole;
};

void PrintTo(const CloseDuringCommand& command, std::ostream* out) { *out << command.name; }

struct CloseInAPulse : FormsFixture, ::testing::WithParamInterface<CloseDuringCommand> {
    QString report, saveAs;
    bool commandRunning = false;
    bool closeAskedWhileRunning = false;

    void SetUp() override
    {
        Start();
        // Sixty samples: the report's data table is written in rows that pulse.
        QString csv = "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
        for (int i = 0; i < 60; ++i)
            csv += QString("Lead,7439-92-1,%1,%2,0,%3,1,SO,1/5/2003\n").arg(100 + 7 * i).arg(200 + 3 * (i % 11)).arg(i + 1);
        ASSERT_EQ(CreateAndOpenWorkspace(folder.write("samples.csv", csv.toUtf8())), "");
        QDir().mkpath(folder.file("site"));
        report = folder.file("site/site.html");
        QFile page(report);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>site</p>\r\n");
        page.close();
        bool ok = false;
        modOpenReportList::AddReportToList(folder.file("site"), "site.html", *State().OpenReportList, ok);
        ASSERT_TRUE(ok);
        saveAs = folder.file("renamed.pxa");
        main->show();
        main->ShowTheReportViewer();
        main->TheMainToolBar_ButtonClick("DataTool");
        ASSERT_EQ(State().PictureContent, 1);
    }

    // The command as the program runs it: from its event loop, with every reading of the pulse
    // clock finding a pulse due.
    void RunFromTheEventLoop(const std::function<void()>& command)
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            const runtime::ScopedPulseOnEveryClockReading due;
            commandRunning = true;
            command();
            commandRunning = false;
            EXPECT_TRUE(main->isVisible()) << "closed inside the command";
            EXPECT_TRUE(State().WorkspaceDatabase.IsOpen()) << "closed inside the command";
            loop.quit();
        });
        loop.exec();
    }

    // Posts the close; it comes at the first events handled. It saves the workspace (under the
    // name it then has) and the report.
    std::function<void()> CloseSoon()
    {
        return [this] {
            answers->AnswerMessage(MsgResult::Yes, "Would you like to save the changes you made to ");
            QTimer::singleShot(0, main.get(), [this] {
                closeAskedWhileRunning = closeAskedWhileRunning || commandRunning;
                main->close();
            });
        };
    }

    QStringList WorkingCopies() const
    {
        return QDir(folder.file("site")).entryList({"tmp*.html"}, QDir::Files);
    }
};

TEST_P(CloseInAPulse, WaitsUntilTheCommandHasReturnedAndIsThenCarriedOut)
{
    const CloseDuringCommand& command = GetParam();
    RunFromTheEventLoop([&] { command.run(*this, CloseSoon()); });
    ASSERT_TRUE(closeAskedWhileRunning) << "the close did not come while the command ran";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->isVisible(); }, 10000)) << "the close was not carried out";
    EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(WorkingCopies(), QStringList()) << "a working copy stays beside the report";
    command.whole(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CloseInAPulse,
    ::testing::Values(
        CloseDuringCommand{"Update",
                           [](CloseInAPulse& t, const std::function<void()>& close) {
                               close();
                               t.main->mnuUpdateReportWindow_Click();
                               EXPECT_TRUE(frmEditHTMLReport::Loaded()->HTMLSourceCodeBox()->toPlainText().contains(
                                   "<p>site</p>"));
                           },
                           [](CloseInAPulse& t) { EXPECT_EQ(testsupport::FileBytes(t.report), "<html><body><p>site</p>\r\n"); }},
        CloseDuringCommand{"AddToReport",
                           [](CloseInAPulse& t, const std::function<void()>& close) {
                               bool offered = false;
                               t.WhenShown<frmDocumentationOptions>([&](frmDocumentationOptions* dialog) {
                                   offered = true;
                                   close();
                                   dialog->cmdAddToReport()->click();
                               });
                               t.main->TheMainToolBar_ButtonClick("AddToReport");
                               EXPECT_TRUE(offered);
                           },
                           [](CloseInAPulse& t) {
                               // Saved whole: the data table of every sample and what follows it.
                               const QByteArray saved = testsupport::FileBytes(t.report);
                               EXPECT_TRUE(saved.startsWith("<html><body><p>site</p>\r\n"));
                               EXPECT_TRUE(saved.contains("<b>DATA Values</b>"));
                               EXPECT_EQ(saved.count("<tr>"), saved.count("</tr>"));
                               EXPECT_GE(saved.count("<tr>"), 61);
                               EXPECT_EQ(saved.count("<table"), saved.count("</table>"));
                           }},
        CloseDuringCommand{"SaveAs",
                           [](CloseInAPulse& t, const std::function<void()>& close) {
                               t.answers->AnswerSaveFile(t.saveAs);
                               close();
                               t.main->SaveAsMenu_Click();
                               EXPECT_EQ(State().WorkspaceFileName, t.saveAs);
                           },
                           [](CloseInAPulse& t) {
                               EXPECT_TRUE(QFileInfo(t.saveAs).isFile());
                               EXPECT_EQ(QDir(t.folder.path()).entryList({"*.pxa*"}, QDir::Files),
                                         (QStringList{"renamed.pxa", "site.pxa"}));
                           }}),
    [](const ::testing::TestParamInfo<CloseDuringCommand>& info) { return std::string(info.param.name); });

} // namespace
