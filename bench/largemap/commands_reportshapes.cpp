// The report viewer on report pages of shapes a page from elsewhere takes, opened by Reports > Open
// Report and then updated: a small page of cells spanning a wide row (one row of 1,000 cells and
// then 1,999 rows of one cell colspan=1000 rowspan=3, 97 KB), and a page of 1,000,000 paragraphs
// (43.9 MB). The map is not used.

#include "LargeMapBench.h"

#include "app/ui/forms/reports/frmEditHTMLReport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>

#include <functional>

namespace reportshapes {

bool WritePage(const QString& path, const QByteArray& head, const std::function<QByteArray(long)>& part, long parts,
               const QByteArray& tail)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray html = head;
    for (long i = 1; i <= parts; ++i) {
        html += part(i);
        if (html.size() > (1 << 20)) {
            file.write(html);
            html.clear();
        }
    }
    html += tail;
    file.write(html);
    return file.flush();
}

void LayOutTheViewer()
{
    QCoreApplication::processEvents();
    if (frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded())
        static_cast<void>(viewer->ReportViewer()->document()->documentLayout()->documentSize());
}

// The notes the viewer shows of what it leaves out, the first words of each.
QString NotesShown()
{
    frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded();
    if (!viewer)
        return QStringLiteral("no viewer");
    QStringList notes;
    for (const QString& line : viewer->ReportViewer()->toPlainText().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("not shown here")))
            notes << line.left(line.indexOf(QStringLiteral(" not shown here")));
    return notes.isEmpty() ? QStringLiteral("none") : notes.join(QStringLiteral("; "));
}

bench::RegisterLargeMapCommand shapes(
    "report-shapes",
    "Reports > Open Report and Update on a page of 2,000 rows of cells spanning a row of 1,000 (97 KB) and on one "
    "of 1,000,000 paragraphs (43.9 MB)",
    [](bench::LargeMapRun& run) {
        frmTheMainForm& main = run.Main();
        const QString folder = QDir(run.Folder()).filePath(QStringLiteral("shapes"));
        QDir().mkpath(folder);
        struct Shape {
            const char* open;
            const char* update;
            QString file;
            bool written;
        };
        const QString spans = QDir(folder).filePath(QStringLiteral("spans.html"));
        const QString paragraphs = QDir(folder).filePath(QStringLiteral("paragraphs.html"));
        const Shape pages[] = {
            {"report-spans-open", "report-spans-update", spans,
             WritePage(spans, "<html><body><table border=1><tr>" + QByteArray("<td>1</td>").repeated(1000) + "</tr>\n",
                       [](long) { return QByteArray("<tr><td colspan=1000 rowspan=3>x</td></tr>\n"); }, 1999,
                       "</table></body></html>\n")},
            {"report-paragraphs-open", "report-paragraphs-update", paragraphs,
             WritePage(paragraphs, "<html><body>\n",
                       [](long i) { return "<p>Paragraph " + QByteArray::number(qlonglong(i)) + " of the report page.</p>\n"; },
                       1'000'000, "</body></html>\n")},
        };
        for (const Shape& page : pages) {
            if (!page.written)
                bench::Fail(QStringLiteral("cannot write ") + page.file);
            run.Answers().AnswerOpenFile(page.file);
            run.Step(page.open, [&] {
                main.mnuOpenReport_Click();
                LayOutTheViewer();
            });
            if (!frmEditHTMLReport::Loaded() || !frmEditHTMLReport::Loaded()->isVisible())
                bench::Fail(QStringLiteral("the report viewer was not shown"));
            run.Step(page.update, [&] {
                main.mnuUpdateReportWindow_Click();
                LayOutTheViewer();
            });
            run.Note(QStringLiteral("%1 (%2 bytes): the viewer holds %3 characters; its notes: %4")
                         .arg(QFileInfo(page.file).fileName())
                         .arg(QFileInfo(page.file).size())
                         .arg(frmEditHTMLReport::Loaded()->ReportViewer()->document()->characterCount())
                         .arg(NotesShown()));
            // Reports > Close Report, so that the next page is the one shown.
            main.mnuCloseReport_Click();
            QCoreApplication::processEvents();
        }
        run.Note(QStringLiteral("%1 MiB resident after the steps").arg(bench::ResidentMiB(), 0, 'f', 1));
    });

}  // namespace reportshapes
