// A report that holds every block of the large map: the Information window opened on the whole
// map as Tools > Information opens it, its Add to Report into a new report, and then the report
// viewer showing that page, its Update, Save Report and the workspace's File > Save As.

#include "LargeMapBench.h"

#include "app/reports/frmDocumentationOptions.h"
#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/reports/frmAddNewReport.h"
#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "platform/ui/EditableGrid.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

// A namespace of its own: the command files are built as one unit.
namespace reportcommand {

// Answers the next modal window of the type once it shows, from the event loop it runs in.
template <class Window>
std::shared_ptr<QTimer> WhenShown(std::function<void(Window&)> answer)
{
    auto poll = std::make_shared<QTimer>();
    poll->setInterval(5);
    std::weak_ptr<QTimer> held = poll;
    QObject::connect(poll.get(), &QTimer::timeout, [held, answer = std::move(answer)] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window)
            return;
        if (const auto p = held.lock())
            p->stop();
        answer(*window);
    });
    poll->start();
    return poll;
}

// Whatever the viewer lays out of its page counts to the step that showed it.
void LayOutTheViewer()
{
    QCoreApplication::processEvents();
    if (frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded())
        static_cast<void>(viewer->ReportViewer()->document()->documentLayout()->documentSize());
}

QString CurrentPage()
{
    const auto& reports = State().OpenReportList;
    return reports && reports->alReportId >= 1 ? reports->asTemporaryHTMLFiles(reports->alReportId) : QString();
}

double MiB(qint64 bytes) { return double(bytes) / double(1 << 20); }

bench::RegisterLargeMapCommand report(
    "report",
    "File > Save As without a report; the Information window on every block, its Add to Report into a new report, "
    "then the viewer showing the page, Update, Save Report and File > Save As",
    [](bench::LargeMapRun& run) {
        frmTheMainForm& main = run.Main();
        run.Note(QStringLiteral("before the steps: %1 MiB in use by malloc, %2 MiB resident")
                     .arg(bench::MallocInUseMiB(), 0, 'f', 1)
                     .arg(bench::ResidentMiB(), 0, 'f', 1));
        // File > Save As before any report is open: what the save costs of itself.
        const QString plain = QDir(run.Folder()).filePath(QStringLiteral("plain.pxa"));
        run.Answers().AnswerSaveFile(plain);
        run.Step("workspace-save-as-no-report", [&] { main.SaveAsMenu_Click(); });
        if (!QFileInfo::exists(plain))
            bench::Fail(QStringLiteral("File > Save As wrote no workspace"));
        // Reports > New Report, its dialog answered with a name and a folder of the run's own.
        const QString folder = QDir(run.Folder()).filePath(QStringLiteral("reports"));
        QDir().mkpath(folder);
        const auto newReport = WhenShown<frmAddNewReport>([&](frmAddNewReport& dialog) {
            dialog.txtReportName()->setText(QStringLiteral("site"));
            dialog.txtFolder()->setText(folder);
            dialog.cmdOK()->click();
        });
        main.mnuNewReport_Click();
        const ProgramState& s = State();
        if (!s.OpenReportList || s.OpenReportList->alNumberOfReports != 1)
            bench::Fail(QStringLiteral("no new report was opened"));

        // Tools > Information on the map as drawn: every block is listed. While it is shown,
        // its Add to Report with the "Update Reports" dialog confirmed as it opens.
        long rows = 0;
        bool added = false;
        const auto information = WhenShown<frmInfoGrid>([&](frmInfoGrid& window) {
            rows = window.Grid()->Rows();
            QAction* add = window.ToolbarButton(QStringLiteral("AddToReport"));
            if (!add || !add->isEnabled())
                bench::Fail(QStringLiteral("the Information window offers no Add to Report"));
            run.Step("report-add", [&] {
                const auto confirm = WhenShown<frmDocumentationOptions>([&](frmDocumentationOptions& dialog) {
                    added = true;
                    dialog.cmdAddToReport()->click();
                });
                add->trigger();
                LayOutTheViewer();
            });
            window.close();
        });
        QAction* menu = main.MenuItem(QStringLiteral("InformationMenu"));
        if (!menu || !menu->isEnabled())
            bench::Fail(QStringLiteral("Tools > Information is not offered"));
        menu->trigger();
        if (!added)
            bench::Fail(QStringLiteral("the Information window was not added to the report"));
        const QString page = CurrentPage();
        const qint64 bytes = QFileInfo(page).size();
        run.Note(QStringLiteral("the Information window listed %1 grid rows; the page holds %2 bytes (%3 MiB)")
                     .arg(rows)
                     .arg(bytes)
                     .arg(MiB(bytes), 0, 'f', 1));

        // The viewer made afresh, as after the workspace is opened again, and shown by Reports >
        // Show Report Viewer: it reads the page and lays out what it shows of it.
        if (frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded())
            viewer->CloseReportViewer();
        State().ReportViewer.reset();
        QCoreApplication::processEvents();
        run.Step("report-viewer", [&] {
            main.NoteBookMenu_Click();
            LayOutTheViewer();
        });
        if (!frmEditHTMLReport::Loaded())
            bench::Fail(QStringLiteral("the report viewer was not shown"));

        run.Step("report-update", [&] {
            main.mnuUpdateReportWindow_Click();
            LayOutTheViewer();
        });
        run.Step("report-save", [&] {
            main.mnuSaveReport_Click();
            LayOutTheViewer();
        });
        const QString saved = QDir(State().OpenReportList->asHTMLReportDirectories(1))
                                  .filePath(State().OpenReportList->asHTMLReportNames(1));
        if (QFileInfo(saved).size() != bytes)
            bench::Fail(QStringLiteral("the saved report holds %1 bytes, its page %2")
                            .arg(QFileInfo(saved).size())
                            .arg(bytes));

        // File > Save As, its file question answered with a workspace of the run's folder.
        const QString copy = QDir(run.Folder()).filePath(QStringLiteral("copy.pxa"));
        run.Answers().AnswerSaveFile(copy);
        run.Step("workspace-save-as", [&] {
            main.SaveAsMenu_Click();
            LayOutTheViewer();
        });
        if (!QFileInfo::exists(copy))
            bench::Fail(QStringLiteral("File > Save As wrote no workspace"));
        run.Note(QStringLiteral("after the steps: the page %1 bytes, the saved report %2 bytes, %3 MiB in use by "
                                "malloc, %4 MiB resident")
                     .arg(QFileInfo(CurrentPage()).size())
                     .arg(QFileInfo(saved).size())
                     .arg(bench::MallocInUseMiB(), 0, 'f', 1)
                     .arg(bench::ResidentMiB(), 0, 'f', 1));
    });

}  // namespace reportcommand
