/*
 * Drives the report viewer through the main window's menus and toolbars against real report files
 * in a temporary folder, then checks widgets, file bytes and the questions put to the user. Open
 * writes a report and puts it on the list held in the shared state, and the tests then show the
 * viewer and fetch it through Viewer(). Replies to message boxes and dialogs are queued on answers
 * before the command that asks for them. The list counts from 1 and gives each report a working
 * copy beside its file; edits reach that copy first and the report itself on saving. Anonymous
 * helpers build large or extreme pages and inspect how the text document lays them out.
 */
#include "FormsFixture.h"

#include "app/reports/ReportSourceText.h"
#include "app/reports/frmDocumentationOptions.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/forms/reports/frmAddNewReport.h"
#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QToolBar>

namespace {

using modDatabaseOperations::OpenReportList;
using ui::MsgResult;

// Base fixture for the viewer tests. The program is started in SetUp, but no report is opened and
// no viewer shown, so a test decides both and their order.
struct ReportViewerWindow : FormsFixture {
    void SetUp() override { Start(); }

    OpenReportList& List()
    {
        // The list is made on first use. A test that resets the shared pointer therefore gets an
        // empty list from its next List() call, which AHostilePageIsShownWithinTheViewersBudget
        // uses to make every page report number 1.
        if (!State().OpenReportList)
            State().OpenReportList = std::make_shared<OpenReportList>();
        return *State().OpenReportList;
    }

    // A report file in a folder of its own, on the list with its temporary copy.
    QString Open(const QString& dir, const QString& name, const QByteArray& content)
    {
        QDir().mkpath(folder.file(dir));
        const QString path = folder.file(dir + "/" + name);
        QFile file(path);
        // The function returns a value, so the fatal ASSERT macros cannot be used here: they need
        // a function returning void. A failure is recorded and the test runs on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the bytes to disk before the list reads the file for its working copy.
        file.close();
        bool ok = false;
        modOpenReportList::AddReportToList(folder.file(dir), name, List(), ok);
        EXPECT_TRUE(ok);
        return path;
    }

    // Null until a viewer has been shown and again after the workspace state is reset, so callers
    // test the pointer first or show the viewer beforehand.
    frmEditHTMLReport* Viewer() { return frmEditHTMLReport::Loaded(); }
    // The checkable "Show Report Viewer" item; its mark is compared with the viewer's visibility
    // throughout.
    QAction* Show() { return main->MenuItem("NoteBookMenu"); }
};

TEST_F(ReportViewerWindow, WithoutAReportTheViewerShowsNoneAndEveryButtonIsOff)
{
    main->show();
    main->ShowTheReportViewer();
    frmEditHTMLReport* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Report - (None)");
    // The viewer sits in a frame, its parent widget, which carries the same title. Closing,
    // resizing and most of the screenshots go through that frame.
    EXPECT_EQ(viewer->parentWidget()->windowTitle(), "Report - (None)");

    QStringList keys, tips;
    QList<int> separators;
    const QList<QAction*> actions = viewer->Toolbar1()->actions();
    // Positions count separators as well. Separators at 1 and 4 among seven actions give the
    // groups CloseViewer, then SaveHTML and Print, then ViewHTML and Update.
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator()) {
            separators << i;
            continue;
        }
        keys << actions[i]->objectName();
        tips << actions[i]->toolTip();
        EXPECT_FALSE(actions[i]->isEnabled()) << actions[i]->objectName().toStdString();
    }
    EXPECT_EQ(keys, (QStringList{"CloseViewer", "SaveHTML", "Print", "ViewHTML", "Update"}));
    EXPECT_EQ(tips, (QStringList{"Close Report Viewer", "Save Report", "Print Page", "View HTML Source",
                                 "Update Report"}));
    EXPECT_EQ(separators, (QList<int>{1, 4}));
    EXPECT_FALSE(viewer->ReportViewer()->isEnabled());
    EXPECT_FALSE(viewer->HTMLSourceCodeBox()->isVisible());
    Keep(main.get(), "report_viewer_empty");
}

// The report's bytes come back as they were when nobody typed; typed text is saved in the
// report's encoding, its line ends kept.
TEST_F(ReportViewerWindow, TheSourceBoxSavesWhatItLoadedByteForByteAndEditsInTheReportsEncoding)
{
    // Latin-1 bytes: E9 is é and A0 a no-break space. The literal is split before the 5 because a
    // hex escape takes every hex digit that follows, so "\xa05" would be read as one escape.
    const QByteArray original = "<html>\r\n<body bgcolor=\"#FFFFFF\">\r\n<p>Bl\xe9\xa0" "5&nbsp</p>\r\n";
    const QString report = Open("site", "site.html", original);
    main->ShowTheReportViewer();
    frmEditHTMLReport* viewer = Viewer();
    EXPECT_FALSE(List().abHTMLFileHasChanged(1));
    EXPECT_EQ(viewer->windowTitle(), "Report - " + QDir::toNativeSeparators(report) + ".");

    // The page renders the writer's bare "&nbsp" as a space; the file keeps it.
    EXPECT_EQ(viewer->ReportViewer()->toPlainText().trimmed(), QString::fromUtf8("Bl\u00e9 5"));
    // Nothing was typed, so the save must return the CRLF ends, the raw A0 byte and the unfinished
    // "&nbsp" exactly. Writing back the decoded text would risk all three.
    viewer->ToolbarButton("SaveHTML")->trigger();
    EXPECT_EQ(testsupport::FileBytes(report), original);

    viewer->ToolbarButton("ViewHTML")->trigger();
    QPlainTextEdit* source = viewer->HTMLSourceCodeBox();
    ASSERT_TRUE(source->isVisible());
    // The source box has to sit directly below the page. QRect::bottom() is top + height - 1, so
    // two widgets that touch differ by 1, and a result of 2 or more means a gap.
    EXPECT_LT(source->geometry().top() - viewer->ReportViewer()->geometry().bottom(), 2);
    Keep(viewer->parentWidget(), "report_viewer_source");
    QTextCursor end = source->textCursor();
    end.movePosition(QTextCursor::End);
    source->setTextCursor(end);
    // The event carries its text itself, so a character without a key code of its own can be
    // typed. Omega is outside Latin-1, which forces the save to find another way to write it.
    QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u03a9"));
    QApplication::sendEvent(source, &omega);
    EXPECT_TRUE(List().abHTMLFileHasChanged(1));
    viewer->ToolbarButton("SaveHTML")->trigger();
    // U+03A9 is 937 in decimal, so the letter is saved as a numeric character reference. The bytes
    // before it stay as they were, and saving clears the changed flag that typing had raised.
    EXPECT_EQ(testsupport::FileBytes(report), original + "&#937;");
    EXPECT_FALSE(List().abHTMLFileHasChanged(1));
}

// Covers relative picture names: the page names only the file, so it can be found only if the
// document's base URL is the report's folder.
TEST_F(ReportViewerWindow, PicturesResolveInTheReportsFolderUntilTheLastReportCloses)
{
    Open("site", "site.html", "<html>\r\n<body>\r\n<p>\r\n<img src = \"PlexaPic1.jpg\">\r\n</p>\r\n");
    // The picture is written after the report joins the list but before the viewer is shown, so it
    // is on disk by the time the page loads.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.file("site/PlexaPic1.jpg"), "JPG"));
    main->show();
    main->ShowTheReportViewer();
    QTextBrowser* page = Viewer()->ReportViewer();
    const QVariant image = page->document()->resource(QTextDocument::ImageResource, QUrl("PlexaPic1.jpg"));
    // The document may hold the resource as an image or as a pixmap. Both are accepted, and the
    // size must be that of the file, 40 by 30.
    const QImage shown = image.value<QImage>().isNull() ? image.value<QPixmap>().toImage() : image.value<QImage>();
    EXPECT_EQ(shown.size(), QSize(40, 30));
    Keep(main.get(), "report_viewer_picture");

    main->mnuCloseReport_Click();
    EXPECT_EQ(List().alNumberOfReports, 0);
    // With the last report gone the base URL is empty, so a relative name no longer leads into the
    // closed report's folder.
    EXPECT_TRUE(page->document()->baseUrl().isEmpty());
    EXPECT_EQ(Viewer()->windowTitle(), "Report - (None)");
}

TEST_F(ReportViewerWindow, TheCloseBoxHidesTheViewerAndShowReportViewerBringsItBackAsItWas)
{
    Open("site", "site.html", "<p>site</p>");
    main->show();
    main->NoteBookMenu_Click();
    EXPECT_TRUE(Show()->isChecked());
    frmEditHTMLReport* viewer = Viewer();
    ASSERT_TRUE(viewer && viewer->isVisible());
    // Changes the source without saving, so the test can tell whether hiding the viewer loses
    // text.
    viewer->HTMLSourceCodeBox()->setPlainText("<p>typed</p>");

    // close() returns false because the frame refuses to close and hides instead. The viewer
    // object lives on, which is why the same pointer and the typed text are found when it is shown
    // again.
    EXPECT_FALSE(viewer->parentWidget()->close());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(Show()->isChecked());
    // Hiding writes the source to the working copy, so the text is on disk although nobody pressed
    // Save.
    EXPECT_EQ(testsupport::FileBytes(List().asTemporaryHTMLFiles(1)), "<p>typed</p>");

    main->NoteBookMenu_Click();
    EXPECT_TRUE(Show()->isChecked());
    EXPECT_EQ(Viewer(), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->HTMLSourceCodeBox()->toPlainText(), "<p>typed</p>");
}

// Covers a hide that cannot store the source: the viewer must stay on screen so that the text in
// it is not lost.
TEST_F(ReportViewerWindow, ShowReportViewerOffWhileTheSourceCannotBeWrittenKeepsTheViewer)
{
    Open("site", "site.html", "<p>site</p>");
    main->show();
    main->NoteBookMenu_Click();
    const QString copy = List().asTemporaryHTMLFiles(1);
    ASSERT_TRUE(QFile::remove(copy));
    // A directory now has the working copy's name, so the name cannot be opened as a file for
    // writing.
    ASSERT_TRUE(QDir().mkpath(copy));
    // The same is done to a second name beside it, the copy's base name followed by "rec.html":
    // for a copy x.html that is xrec.html.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath() + "/" + QFileInfo(copy).completeBaseName() + "rec.html"));
    // Both replies are queued before the click, since the command puts up the two messages while
    // it runs.
    answers->AnswerMessage(MsgResult::Ok, "occured while updating the temporary file for site.html")
        .AnswerMessage(MsgResult::Ok, "could not be written (");
    main->NoteBookMenu_Click();
    EXPECT_TRUE(Viewer()->isVisible());
    // The click took the mark off although the viewer stayed. The next click therefore turns it on
    // again and finds the viewer still shown, rather than trying a second time to hide it.
    EXPECT_FALSE(Show()->isChecked());

    main->NoteBookMenu_Click();
    EXPECT_TRUE(Show()->isChecked());
    EXPECT_TRUE(Viewer()->isVisible());
}

namespace {

// A report of a heading and rows rows of six cells, as the report writer writes a data table.
QByteArray DataTableReport(int rows)
{
    // The heading row comes first, so the table has rows + 1 rows and the one at index r holds r
    // in its last column. In lines the page is 12 up to the end of the heading row, 8 for each
    // data row and 2 at the end. Body and html are left unclosed.
    QByteArray html = "<html>\r\n<body>\r\n<b>Data</b>\r\n<table width=600 border=1>\r\n<tr>\r\n<td>Easting</td>\r\n"
                      "<td>Northing</td>\r\n<td>Depth</td>\r\n<td>Contaminant</td>\r\n<td>Value</td>\r\n"
                      "<td>Status</td>\r\n</tr>\r\n";
    for (int r = 1; r <= rows; ++r)
        html += "<tr>\r\n<td>" + QByteArray::number(181000 + r) + "</td>\r\n<td>333611</td>\r\n<td>0</td>\r\n"
                "<td>Lead &lt;Pb&gt;</td>\r\n<td>3.7E+0</td>\r\n<td>" + QByteArray::number(r) + "</td>\r\n</tr>\r\n";
    return html + "</table>\r\n<p>The end.</p>\r\n";
}

} // namespace

// Tries both ways to print: the toolbar button with the dialog cancelled, then the menu command
// with an output file chosen.
TEST_F(ReportViewerWindow, PrintPageGoesThroughThePrintDialog)
{
    // Pages enough that laying them out starts the toolkit's timers.
    Open("site", "site.html", DataTableReport(600));
    main->ShowTheReportViewer();
    answers->CancelPrint();
    Viewer()->ToolbarButton("Print")->trigger();
    ui::PrintDialogResult choice;
    choice.outputFile = folder.file("report.pdf");
    answers->AnswerPrint(choice);
    // What the toolkit says meanwhile, which goes to the terminal the program was started from.
    static QStringList said;
    said.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        said << text;
    });
    main->mnuPrintReport_Click();
    // The earlier handler goes back before the checks, so that nothing said afterwards is
    // collected. The list must be empty: any toolkit message while printing fails the test.
    qInstallMessageHandler(before);
    EXPECT_GT(QFileInfo(folder.file("report.pdf")).size(), 0);
    EXPECT_EQ(said, QStringList());
    // It stays when the mouse leaves the menu or the toolbar, which tells the window of an empty tip.
    QStatusTipEvent left{QString()};
    QApplication::sendEvent(Viewer()->Toolbar1(), &left);
    EXPECT_EQ(main->StatusText(), "The report was printed to " + QDir::toNativeSeparators(folder.file("report.pdf")));
}

TEST_F(ReportViewerWindow, PrintPageStartsOnThePrinterChosenInPageSetup)
{
    Open("site", "site.html", "<p>printed</p>");
    main->ShowTheReportViewer();
    ui::SetProgramPrinterName(QStringLiteral("Plotter on the second floor"));
    answers->CancelPrint();
    Viewer()->ToolbarButton("Print")->trigger();
    // The printer name is set for the whole program, not for this window, so it is put back before
    // the checks; otherwise later tests would start with it.
    ui::SetProgramPrinterName({});
    QStringList printers;
    // All questions are recorded in one list, so the print questions are picked out by kind. The
    // comparison also demands that there was exactly one.
    for (const ui::Question& q : answers->Questions())
        if (q.kind == ui::QuestionKind::Print)
            printers << q.printerName;
    EXPECT_EQ(printers, QStringList{"Plotter on the second floor"});
}

TEST_F(ReportViewerWindow, PrintPageProposesTheFileBesideTheReport)
{
    Open("site", "site.html", "<p>printed</p>");
    main->ShowTheReportViewer();
    answers->CancelPrint();
    Viewer()->ToolbarButton("Print")->trigger();
    ASSERT_EQ(answers->Questions().back().kind, ui::QuestionKind::Print);
    // The proposal is the report's own folder and base name with " report.pdf" added:
    // site/site.html gives "site/site report.pdf".
    EXPECT_EQ(answers->Questions().back().defaultText, folder.file("site/site report.pdf"));
}

TEST_F(ReportViewerWindow, ReleasingTheStateUnloadsTheViewer)
{
    main->ShowTheReportViewer();
    // QPointer turns null when its object is destroyed, so the deletion can be seen; a plain
    // pointer would be left dangling. No event loop runs between the reset and the checks, so the
    // viewer and its frame must be gone when the call returns.
    QPointer<frmEditHTMLReport> viewer = Viewer();
    QPointer<QWidget> frame = viewer->parentWidget();
    modMiscellaneousCode::ResetWorkspaceState();
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(State().ReportViewer, nullptr);
    // Showing the viewer again has to build a new one from the cleared state.
    main->ShowTheReportViewer();
    EXPECT_NE(Viewer(), nullptr);
}

TEST_F(ReportViewerWindow, NewReportAsksForTheNameAndFolderAndOpensTheReport)
{
    const QString chosen = folder.file("W");
    QDir().mkpath(chosen);
    // A name with a path is refused and the dialog stays; the next answer is the good one.
    answers->AnswerMessage(MsgResult::Ok, "Invalid report name.").AnswerFolder(chosen);
    // Set inside the dialog callback and checked after the command, when the dialog itself can no
    // longer be asked.
    bool stayed = false;
    // Registered before mnuNewReport_Click because the dialog appears during that call. The
    // callback holds references to locals of the test, which are still alive then.
    WhenShown<frmAddNewReport>([&](frmAddNewReport* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Add New Report");
        dialog->txtReportName()->setText("../x");
        dialog->cmdOK()->click();
        stayed = dialog->isVisible();
        dialog->cmdChooseFolder()->click();
        dialog->txtReportName()->setText("site");
        Keep(dialog, "add_new_report");
        dialog->cmdOK()->click();
    });
    main->mnuNewReport_Click();
    EXPECT_TRUE(stayed);
    // Fatal because the lines below ask the list for entry 1.
    ASSERT_EQ(List().alNumberOfReports, 1);
    // The name serves twice: "site" in folder W gives the directory W/site and in it the file
    // site.html.
    EXPECT_EQ(List().asHTMLReportDirectories(1), chosen + "/site");
    EXPECT_EQ(List().asHTMLReportNames(1), "site.html");
    EXPECT_TRUE(testsupport::FileBytes(chosen + "/site/site.html").startsWith("<html>"));
    EXPECT_TRUE(Show()->isChecked());
    EXPECT_EQ(main->ReportNameMenuItem(1)->text(), "site.html");
    EXPECT_TRUE(Viewer()->ToolbarButton("CloseViewer")->isEnabled());

    // Cancel adds nothing. The next report is offered the folder used last, not the program's.
    QString offered;
    WhenShown<frmAddNewReport>([&](frmAddNewReport* dialog) {
        // The box shows the folder with the platform's separators, while chosen uses forward
        // slashes, so the text is converted before the comparison.
        offered = QDir::fromNativeSeparators(dialog->findChild<QLineEdit*>("Dir1")->text());
        dialog->txtReportName()->setText("other");
        dialog->cmdCanceled()->click();
    });
    main->mnuNewReport_Click();
    EXPECT_EQ(offered, chosen);
    EXPECT_EQ(List().alNumberOfReports, 1);
    EXPECT_FALSE(QFileInfo::exists(chosen + "/other"));
}

// Adds an open workspace to the viewer fixture. The base SetUp has to come first because it starts
// the program in which the workspace is opened.
struct ReportsMenu : ReportViewerWindow {
    void SetUp() override
    {
        ReportViewerWindow::SetUp();
        // The Reports menu lists the reports while a workspace is open.
        ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    }
};

TEST_F(ReportsMenu, ChoosingTheCheckedReportChangesNothingAndAnotherSwitches)
{
    Open("r1", "r1.html", "<p>r1</p>");
    Open("r2", "r2.html", "<p>r2</p>");
    main->show();
    main->NoteBookMenu_Click();
    // Hides the viewer while both reports stay on the list, so that a viewer brought back by
    // mistake would be noticed below.
    ASSERT_TRUE(Viewer()->CloseReportViewer());
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    QAction* first = main->ReportNameMenuItem(1);
    QAction* second = main->ReportNameMenuItem(2);
    ASSERT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(first->text(), "r1.html");
    // The first report is the current one although r2 was added last; opening another does not
    // switch to it.
    EXPECT_TRUE(first->isChecked());
    EXPECT_TRUE(main->MenuItem("mnuReportNameSeparator")->isVisible());
    // Pops the menu up for a screenshot only on request through the environment. Nothing is
    // checked inside, so results are the same with and without it.
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS")) {
        QMenu* menu = main->findChild<QMenu*>("mnureportsItems");
        menu->popup(main->mapToGlobal(QPoint(300, 30)));
        Keep(menu, "reports_menu");
        menu->hide();
    }

    // Choosing the current report must leave its mark on and must not bring the hidden viewer
    // back.
    first->trigger();
    EXPECT_FALSE(Viewer()->isVisible());
    EXPECT_FALSE(Show()->isChecked());
    EXPECT_TRUE(first->isChecked());

    second->trigger();
    EXPECT_TRUE(Viewer()->isVisible());
    EXPECT_EQ(List().alReportId, 2);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(Viewer()->HTMLSourceCodeBox()->toPlainText(), "<p>r2</p>");
    // With the viewer shown the report commands are on; the menu's "Show Report Viewer" hides it.
    EXPECT_TRUE(main->MenuItem("mnuSaveReport")->isEnabled());
    Show()->trigger();
    EXPECT_FALSE(Show()->isChecked());
    EXPECT_FALSE(Viewer()->isVisible());
    EXPECT_FALSE(main->MenuItem("mnuSaveReport")->isEnabled());
}

TEST_F(ReportsMenu, TheListGrowsPastTheItemsTheWindowWasBuiltWith)
{
    // Seven reports, more than the menu items made in advance, so further items have to be added
    // as the list grows.
    for (int i = 1; i <= 7; ++i)
        Open(QString("r%1").arg(i), QString("r%1.html").arg(i), QByteArray("<p>r") + QByteArray::number(i) + "</p>");
    main->show();
    main->ShowTheReportViewer();
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    QAction* seventh = main->ReportNameMenuItem(7);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->text(), "r7.html");
    QMenu* menu = main->findChild<QMenu*>("mnureportsItems");
    // Stands for the user opening the menu without a popup on screen. It is sent again after the
    // switch, before the mark of the seventh item is read.
    emit menu->aboutToShow();
    EXPECT_TRUE(seventh->isVisible());
    seventh->trigger();
    EXPECT_EQ(List().alReportId, 7);
    emit menu->aboutToShow();
    EXPECT_TRUE(seventh->isChecked());
}

TEST_F(ReportsMenu, SavingTheWorkspaceCopiesAChangedReportBackFromTheViewer)
{
    const QString report = Open("site", "site.html", "<p>site</p>");
    main->ShowTheReportViewer();
    QTest::keyClicks(Viewer()->HTMLSourceCodeBox(), "<p>typed</p>");
    ASSERT_TRUE(List().abHTMLFileHasChanged(1));
    // Taken from the box instead of being written out, so the test does not depend on where the
    // caret stood and the typed text went in.
    const QString typed = Viewer()->HTMLSourceCodeBox()->toPlainText();

    main->SaveWorkspace_Click();
    // Text and report are plain ASCII on one line, so the Latin-1 bytes of the box are the whole
    // file expected after saving the workspace.
    EXPECT_EQ(testsupport::FileBytes(report), typed.toLatin1());
    EXPECT_FALSE(List().abHTMLFileHasChanged(1));
    EXPECT_EQ(Viewer()->HTMLSourceCodeBox()->toPlainText(), typed);
}

} // namespace

// The toolbar's "Add to Report" on a data map: the dialog offers the open report, and its
// "Add to Report" appends the picture with its caption to the report's working copy, which
// the viewer then shows.
TEST_F(ReportsMenu, AddToReportAppendsTheDataMapToTheReportAndShowsIt)
{
    const QString report = Open("site", "site.html", "<html><body><p>site</p>\n");
    main->show();
    main->TheMainToolBar_ButtonClick("DataTool");
    ASSERT_EQ(State().PictureContent, 1);
    // The item may be absent; if it exists it has to be visible before the command is used.
    ASSERT_TRUE(main->MenuItem("AddToReport") == nullptr || main->MenuItem("AddToReport")->isVisible());
    bool offered = false;
    WhenShown<frmDocumentationOptions>([&](frmDocumentationOptions* dialog) {
        offered = true;
        Keep(dialog, "update_reports");
        dialog->cmdAddToReport()->click();
    });
    main->TheMainToolBar_ButtonClick("AddToReport");
    // Shows that the dialog really appeared. Its callback would otherwise be skipped in silence,
    // and the checks below would fail for a less obvious reason.
    ASSERT_TRUE(offered);
    // Reads the working copy, not the report: the figure is appended there and the changed flag
    // raised, while the picture file itself goes into the report's folder.
    const QByteArray copy = testsupport::FileBytes(List().asTemporaryHTMLFiles(1));
    EXPECT_TRUE(copy.contains("Figure: ")) << copy.toStdString();
    EXPECT_TRUE(copy.contains("PlexaPic")) << "the picture is linked";
    EXPECT_FALSE(QDir(folder.file("site")).entryList({"PlexaPic*.jpg"}).isEmpty()) << "and written";
    EXPECT_TRUE(List().abHTMLFileHasChanged(1));
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_TRUE(Viewer()->isVisible());
    EXPECT_TRUE(Viewer()->HTMLSourceCodeBox()->toPlainText().contains("Figure: "));
}

namespace {

// Looks at the direct children of the root frame only, so a table nested in another is not found.
// Returns null for a page without tables, which callers check before using the result.
QTextTable* FirstTable(QTextDocument* document)
{
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The lines the viewer lays the text of a table cell out on.
QStringList LinesOfCell(QTextBrowser* page, QTextTable* table, int row, int column)
{
    // Asking for the size makes the document finish its layout; without it the block's lines might
    // not have been worked out yet.
    page->document()->documentLayout()->documentSize(); // lays the page out
    // Takes the first block of the cell, which is enough for cells that hold one paragraph.
    const QTextBlock block = table->cellAt(row, column).firstCursorPosition().block();
    QStringList lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        // Trimming drops the space left at the end of a wrapped line, so joining the lines with
        // one space gives back the original text.
        lines << block.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines;
}

} // namespace

// A table of many columns in the report writer's fixed width: the viewer keeps every word whole
// and widens the table, where it used to split "Cadmium" and "3.7E+0" inside the word.
TEST_F(ReportViewerWindow, WordsInNarrowColumnsStayWhole)
{
    // Fifteen columns share a width of 900, about 60 each before borders and padding, too narrow
    // for some of the words.
    QByteArray html = "<html>\r\n<body>\r\n<table width=900 border=1>\r\n<tr>\r\n";
    const QList<QByteArray> headings{"Statistic", "Cadmium",   "Copper",  "Lead",       "Zinc",
                                     "Not evaluated", "3.7E+0", "Elevation", "Distance", "Organic matter",
                                     "Flooding frequency", "Soil type", "Lime", "Land use", "Distance to river"};
    for (const QByteArray& heading : headings)
        html += "<td>" + heading + "</td>\r\n";
    html += "</tr>\r\n<tr>\r\n";
    for (int c = 0; c < headings.size(); ++c)
        html += "<td>1.234567E+02</td>\r\n";
    html += "</tr>\r\n</table>\r\n";
    const QString report = Open("meuse", "meuse.html", html);
    main->show();
    main->ShowTheReportViewer();
    QTextBrowser* page = Viewer()->ReportViewer();
    QTextTable* table = FirstTable(page->document());
    ASSERT_NE(table, nullptr);
    // A cell of one word keeps to one line; one of several may wrap only between them.
    for (int c = 0; c < headings.size(); ++c) {
        const QString heading = QString::fromLatin1(headings[c]);
        // A break between words disappears in the join, while a break inside one leaves a space:
        // "Cad" and "mium" would give "Cad mium" and fail.
        EXPECT_EQ(LinesOfCell(page, table, 0, c).join(' '), heading);
        if (!heading.contains(' '))
            EXPECT_EQ(LinesOfCell(page, table, 0, c).size(), 1) << headings[c].constData();
        EXPECT_EQ(LinesOfCell(page, table, 1, c), QStringList{"1.234567E+02"}) << c;
    }
    // A page wider than its view shows that the table grew beyond the given width instead of
    // squeezing its words.
    EXPECT_GT(page->horizontalScrollBar()->maximum(), 0);
    Keep(Viewer()->parentWidget(), "report_viewer_whole_words");
    // The file keeps what the writer wrote.
    Viewer()->ToolbarButton("SaveHTML")->trigger();
    EXPECT_EQ(testsupport::FileBytes(report), html);
}

// A data table far beyond what the viewer lays out quickly: the page shows its first rows and
// says where the rest stands, its link opens the whole report in the web browser, and the file
// and the source box keep every row.
TEST_F(ReportViewerWindow, ALargeTableIsShownAsFarAsTheViewerLaysItOutQuickly)
{
    // With the heading row the table has 12,001 rows, the last number in the note expected below.
    const int rows = 12'000;
    const QByteArray html = DataTableReport(rows);
    const QString report = Open("large", "large.html", html);
    main->show();
    main->ShowTheReportViewer();
    frmEditHTMLReport* viewer = Viewer();
    QTextBrowser* page = viewer->ReportViewer();
    QTextTable* table = FirstTable(page->document());
    ASSERT_NE(table, nullptr);
    EXPECT_GT(table->rows(), 1000);
    EXPECT_LT(table->rows(), rows / 2);
    const int shown = table->rows();
    // Row 0 is the heading, so the last row shown holds its own index. If 2,000 rows were shown,
    // the last would read 1999 and the note would begin at "Rows 2,001". This proves that the rows
    // shown are the first ones, without gaps.
    EXPECT_EQ(table->cellAt(shown - 1, 5).firstCursorPosition().block().text(), QString::number(shown - 1));
    const QString text = page->toPlainText();
    // The English locale is named so that the thousands separators do not depend on the machine
    // running the test.
    EXPECT_TRUE(text.contains(QStringLiteral("Rows %1 to 12,001 of this table").arg(QLocale(QLocale::English).toString(shown + 1))))
        << text.right(600).toStdString();
    EXPECT_TRUE(text.trimmed().endsWith("The end.")) << text.right(100).toStdString();
    // The box must hold all data rows and the heading row, however few the page shows.
    EXPECT_EQ(viewer->HTMLSourceCodeBox()->toPlainText().count("<tr>"), rows + 1);
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum() - page->height() / 2);
    Keep(viewer->parentWidget(), "report_viewer_large_table");

    // The note names the report's file, which a user can open after the working copy is gone, on
    // paper too; its link opens the working copy, which sits beside the report and holds every
    // row with the changes not yet saved.
    const QString copy = List().asTemporaryHTMLFiles(1);
    const QUrl link = QUrl::fromLocalFile(QFileInfo(report).absoluteFilePath());
    EXPECT_TRUE(text.contains("(" + QDir::toNativeSeparators(QFileInfo(report).absoluteFilePath()) + ")"));
    EXPECT_FALSE(text.contains(QFileInfo(copy).fileName()));
    EXPECT_TRUE(page->toHtml().contains("href=\"" + link.toString(QUrl::FullyEncoded) + "\""));
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(report).absolutePath());
    answers->AnswerOpenDocument(true);
    // The signal is sent directly in place of a mouse click. It carries the report's address, yet
    // the question recorded must name the working copy.
    emit page->anchorClicked(link);
    EXPECT_EQ(answers->Questions().back().kind, ui::QuestionKind::OpenDocument);
    EXPECT_EQ(answers->Questions().back().text, QUrl::fromLocalFile(QFileInfo(copy).absoluteFilePath()).toString());
    EXPECT_EQ(testsupport::FileBytes(copy), html);
    // Without a browser the user learns where the report is.
    answers->AnswerOpenDocument(false);
    answers->AnswerMessage(MsgResult::Ok, "No web browser could be started to show the report.  Its page is " +
                                              QDir::toNativeSeparators(QFileInfo(report).absoluteFilePath()) + ";");
    emit page->anchorClicked(link);
    // Any other link does nothing, as before.
    const std::size_t questions = answers->Questions().size();
    emit page->anchorClicked(QUrl("other.html"));
    EXPECT_EQ(answers->Questions().size(), questions);

    viewer->ToolbarButton("SaveHTML")->trigger();
    EXPECT_EQ(testsupport::FileBytes(report), html);
}

// The source of a large page is read beside the window, the status bar saying so, into a box
// that scrolls over every line; a word typed at its end is saved beside the window with the
// report's bytes around it.
TEST_F(ReportViewerWindow, TheSourceOfALargePageIsFilledAndSavedBesideTheWindow)
{
    const QByteArray html = DataTableReport(3'000);
    const QString report = Open("large", "large.html", html);
    main->show();
    main->ShowTheReportViewer();
    frmEditHTMLReport* viewer = Viewer();
    // Collects the status texts sent while the commands run, so they can be checked after the
    // status bar has moved on.
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    {
        // The braces limit the pulse scope to this one command; saving below gets a scope of its
        // own.
        const runtime::ScopedPulseOnEveryClockReading everyReading;
        viewer->ToolbarButton("ViewHTML")->trigger();
    }
    EXPECT_TRUE(sink->StatusTexts().join('|').contains("Reading the report's source . . .")) << sink->StatusTexts().join('|').toStdString();
    QPlainTextEdit* source = viewer->HTMLSourceCodeBox();
    ASSERT_TRUE(source->isVisible());
    // One more than the line ends, since the page ends with one and an empty last line follows.
    // For 3,000 rows that is 14 + 8 * 3,000 = 24,014 line ends and 24,015 lines.
    const int lines = int(html.count('\n')) + 1;
    EXPECT_EQ(source->toPlainText(), QString::fromLatin1(html).replace("\r\n", "\n"));
    viewer->parentWidget()->resize(900, 700);
    // lineCount counts lines as laid out, so one that wrapped in a narrow box would count twice;
    // the frame is widened first.
    EXPECT_EQ(source->document()->lineCount(), lines);
    EXPECT_GT(source->verticalScrollBar()->maximum(), lines - 100);
    // Several source lines share one text block: 24,015 lines must take fewer than 750 blocks,
    // while the scroll bar still reaches all of them.
    EXPECT_LT(source->document()->blockCount(), lines / 32);

    QTextCursor end = source->textCursor();
    end.movePosition(QTextCursor::End);
    source->setTextCursor(end);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("<p>checked</p>"));
    QApplication::sendEvent(source, &typed);
    {
        const runtime::ScopedPulseOnEveryClockReading everyReading;
        viewer->ToolbarButton("SaveHTML")->trigger();
    }
    EXPECT_TRUE(sink->StatusTexts().join('|').contains("Writing the report . . ."));
    // The page ends with a line end, so the typed text stands on the last line with nothing after
    // it.
    EXPECT_EQ(testsupport::FileBytes(report), html + "<p>checked</p>");
    // The page shows the edit.
    EXPECT_TRUE(viewer->ReportViewer()->toPlainText().trimmed().endsWith("checked"));
}

// A page of one long line: the box shows it in pieces it lays out quickly, before and after
// Update; a character typed into the line and a line end typed where the box parts it are saved
// with the report's bytes around them and nothing else.
TEST_F(ReportViewerWindow, ALongLineIsShownInPiecesAndSavedWithTheUsersEditsAlone)
{
    QByteArray line = "<html><body><table><tr>";
    for (int i = 0; i < 5000; ++i)
        line += "<td>" + QByteArray::number(i) + "</td>";
    const QByteArray html = line + "</tr></table></body></html>\r\n";
    const QString report = Open("line", "line.html", html);
    main->show();
    main->ShowTheReportViewer();
    frmEditHTMLReport* viewer = Viewer();
    viewer->ToolbarButton("ViewHTML")->trigger();
    QPlainTextEdit* source = viewer->HTMLSourceCodeBox();
    ASSERT_TRUE(source->isVisible());
    // Counts the blocks and checks the length of each on the way. Line separators are taken out
    // first because they stand for line ends inside a block and are not part of the piece's text.
    const auto pieces = [&] {
        int count = 0;
        for (QTextBlock block = source->document()->firstBlock(); block.isValid(); block = block.next()) {
            EXPECT_LE(block.text().remove(QChar::LineSeparator).size(), reports::kSourcePieceChars);
            ++count;
        }
        return count;
    };
    // The division rounds down, so any remainder needs one more piece than the quotient.
    EXPECT_GT(pieces(), int(html.size()) / reports::kSourcePieceChars);

    const int piece = reports::kSourcePieceChars;
    QTextCursor cursor(source->document());
    // The position comes from the block because each block boundary also takes a position in the
    // document; 2 * piece + 7 would land too early.
    cursor.setPosition(source->document()->findBlockByNumber(2).position() + 7);
    source->setTextCursor(cursor);
    QTest::keyClicks(source, "Q");
    // Looked up after the Q was typed, since that moved every later block by one position.
    cursor.setPosition(source->document()->findBlockByNumber(4).position());
    source->setTextCursor(cursor);
    QTest::keyClick(source, Qt::Key_Return);
    viewer->ToolbarButton("SaveHTML")->trigger();
    // Two full pieces and 7 characters, the Q, then 2 * piece - 7 characters up to offset 4 *
    // piece, where Return was pressed. With pieces of 1,000 that is 2,007 characters, Q, 1,993
    // characters, CRLF and the rest. The boundaries that the box made itself add nothing.
    const QByteArray typed = html.left(2 * piece + 7) + "Q" + html.mid(2 * piece + 7, 2 * piece - 7) + "\r\n"
                             + html.mid(4 * piece);
    // Compared with == inside EXPECT_TRUE so that a failure prints two sizes instead of two pages
    // of some 64,000 bytes.
    EXPECT_TRUE(testsupport::FileBytes(report) == typed) << testsupport::FileBytes(report).size() << " " << typed.size();

    viewer->ToolbarButton("Update")->trigger();
    ASSERT_TRUE(viewer->HTMLSourceCodeBox()->isVisible());
    EXPECT_GT(pieces(), int(html.size()) / reports::kSourcePieceChars);
}

namespace {

// The frames (tables) a page lays out: the widest grid and the deepest nesting.
void Measure(QTextFrame* frame, int depth, int& columns, int& rows, int& deepest)
{
    for (QTextFrame* child : frame->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(child);
        if (table) {
            columns = std::max(columns, table->columns());
            rows = std::max(rows, table->rows());
        }
        deepest = std::max(deepest, depth + 1);
        Measure(child, depth + 1, columns, rows, deepest);
    }
}

// A report page written in pieces: head, then body repeated, then tail.
void WritePage(const QString& path, const QByteArray& head, const QByteArray& body, qint64 times, const QByteArray& tail)
{
    QFile file(path);
    // A failure here leaves this function only; the calling test carries on with the next step.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(head);
    // Writes about 1 MB at a time instead of building the whole page in memory. The inner max
    // avoids dividing by zero for an empty body, and the outer one keeps at least one repetition
    // so that the loop advances. A 14-byte cell gives 1,048,576 / 14 = 74,898 repetitions a piece.
    const qint64 perPiece = std::max<qint64>(1, (1 << 20) / std::max<qsizetype>(1, body.size()));
    const QByteArray piece = body.repeated(perPiece);
    // The last piece is cut to what is left: ten million cells take 133 full pieces of 74,898 and
    // one of 38,566.
    for (qint64 done = 0; done < times; done += perPiece)
        file.write(done + perPiece <= times ? piece : body.repeated(times - done));
    file.write(tail);
}

} // namespace

// The pages of a report folder that came from elsewhere, which used to end or hang the program:
// each is shown, with what the viewer lays out bounded and a note of what it leaves out.
TEST_F(ReportViewerWindow, AHostilePageIsShownWithinTheViewersBudget)
{
    const QByteArray row = "<tr><td>1</td><td>2</td><td>3</td></tr>\n";
    // One page to try: the middle part is repeated times times between head and tail. A null note
    // means that no particular note is looked for.
    struct Page {
        const char* name;
        QByteArray head, body;
        qint64 times;
        QByteArray tail;
        const char* note;
    };
    // The texts expected follow from the sizes: of ten million cells 1,000 are kept, which leaves
    // the 9,999,000 named. The divisions are opened by the repeated body and closed in the tail.
    const Page pages[] = {
        {"colspan=100000 in a table of 3,000 rows", "<table border=1><tr><td colspan=100000>wide</td></tr>\n", row, 3000,
         "</table><p>The end.</p>", "of this table"},
        {"colspan=99999999", "<table border=1><tr><td colspan=99999999>wide</td></tr>\n", row, 20,
         "</table><p>The end.</p>", nullptr},
        {"a line of 100 MB: ten million cells in one row", "<table border=1><tr>", "<td>12345</td>", 10'000'000,
         "</tr></table><p>The end.</p>", "Cells beyond the 1,000th of a row of this table (9,999,000 cells in 1 rows)"},
        {"200,000 nested divisions", "", "<div>", 200'000,
         "deep" + QByteArray("</div>").repeated(200'000) + "<p>The end.</p>", "nested more than 100 elements"},
    };
    main->show();
    int n = 0;
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        // Drops the previous page's list, so that this report becomes number 1 of a new one.
        State().OpenReportList.reset();
        const QString dir = folder.file(QStringLiteral("hostile%1").arg(++n));
        QDir().mkpath(dir);
        WritePage(dir + "/hostile.html", p.head, p.body, p.times, p.tail);
        bool ok = false;
        modOpenReportList::AddReportToList(dir, "hostile.html", List(), ok);
        ASSERT_TRUE(ok);
        List().alReportId = 1;
        // The first page creates the viewer. Later ones load into the same window, so a page also
        // has to replace whatever the one before it left there.
        if (Viewer())
            Viewer()->LoadTheFile();
        else
            main->ShowTheReportViewer();
        QTextBrowser* page = Viewer()->ReportViewer();
        EXPECT_EQ(Viewer()->windowTitle(), "Report - " + QDir::toNativeSeparators(dir + "/hostile.html") + ".");
        int columns = 0, rows = 0, deepest = 0;
        Measure(page->document()->rootFrame(), 0, columns, rows, deepest);
        EXPECT_LE(columns, 1001);
        // The first page has one wide row and 3,000 ordinary ones, which makes 3,001.
        EXPECT_LE(rows, 3001);
        EXPECT_LE(deepest, 8);
        EXPECT_LT(page->document()->characterCount(), 2'000'000);
        const QString text = page->toPlainText();
        if (p.note)
            EXPECT_TRUE(text.contains(QString::fromLatin1(p.note))) << text.right(500).toStdString();
        // The closing paragraph comes after the oversized part on each page, so leaving something
        // out must not cut off what follows it.
        EXPECT_TRUE(text.contains("The end.")) << text.right(300).toStdString();
        // Lays the page out, scrolls near its end and lets pending events run, so that a page too
        // heavy to lay out or draw would show itself here.
        page->document()->documentLayout()->documentSize();
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum() - page->height() / 2);
        QApplication::processEvents();
        Keep(Viewer()->parentWidget(), QStringLiteral("report_viewer_hostile_%1").arg(n));
    }
}
