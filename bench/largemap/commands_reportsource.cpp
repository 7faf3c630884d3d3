// The report viewer on a page of PLEXA_LARGEMAP_SOURCE_MB megabytes (30 by default), written as the report
// writer writes a data table, or with PLEXA_LARGEMAP_SOURCE_SHAPE=line as one row of cells on one
// line: View HTML Source, a character typed in the middle of the source, Update with the source
// shown, a word typed at the end of the source and Save Report, then Print Page into a PDF. The
// page is written by the command, not by Add to Report, so that its size does not follow the
// map's.

#include "LargeMapBench.h"

#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "app/workspace/reports/modOpenReportList.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace reportsource {

// A report of one data table of rows of six cells, one tag to a line, lines ending in CR LF.
bool WriteDataTablePage(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray html = "<html>\r\n<head>\r\n<title>site</title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
                      "<br><b>Data</b>\r\n<table width=600 border=1>\r\n<tr>\r\n<td>Easting</td>\r\n"
                      "<td>Northing</td>\r\n<td>Depth</td>\r\n<td>Contaminant</td>\r\n<td>Value</td>\r\n"
                      "<td>Status</td>\r\n</tr>\r\n";
    qint64 written = 0;
    for (long r = 1; written + html.size() < bytes; ++r) {
        html += "<tr>\r\n<td>" + QByteArray::number(181000 + r % 4000) + "</td>\r\n<td>"
                + QByteArray::number(333000 + r / 4000) + "</td>\r\n<td>0</td>\r\n<td>Lead &lt;Pb&gt;</td>\r\n<td>"
                + QByteArray::number(1.0 + double(r % 997) / 7.0, 'E', 6) + "</td>\r\n<td>&nbsp</td>\r\n</tr>\r\n";
        if (html.size() > (1 << 20)) {
            written += file.write(html);
            html.clear();
        }
    }
    html += "</table>\r\n</body>\r\n</html>\r\n";
    written += file.write(html);
    return file.flush() && written > 0;
}

// A report of one table row of cells, all of it on one line.
bool WriteOneLinePage(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray html = "<html><head><title>site</title></head><body><table border=1><tr>";
    const QByteArray tail = "</tr></table></body></html>\r\n";
    qint64 written = 0;
    for (long c = 1; written + html.size() + tail.size() < bytes; ++c) {
        html += "<td>" + QByteArray::number(c) + "</td>";
        if (html.size() > (1 << 20)) {
            written += file.write(html);
            html.clear();
        }
    }
    written += file.write(html + tail);
    return file.flush() && written > 0;
}

bool OneLine() { return qEnvironmentVariable("PLEXA_LARGEMAP_SOURCE_SHAPE") == QLatin1String("line"); }

qint64 PageBytes()
{
    bool ok = false;
    const double mb = qEnvironmentVariable("PLEXA_LARGEMAP_SOURCE_MB").toDouble(&ok);
    return qint64((ok && mb > 0 ? mb : 30.0) * 1e6);
}

QString CurrentCopy()
{
    const auto& reports = State().OpenReportList;
    return reports && reports->alReportId >= 1 ? reports->asTemporaryHTMLFiles(reports->alReportId) : QString();
}

bench::RegisterLargeMapCommand source(
    "report-source",
    "the report viewer on a data-table page of 30 MB (PLEXA_LARGEMAP_SOURCE_MB; PLEXA_LARGEMAP_SOURCE_SHAPE=line: "
    "one line): View HTML Source, a character typed, Update, a word typed and Save Report, then Print Page into a PDF",
    [](bench::LargeMapRun& run) {
        frmTheMainForm& main = run.Main();
        const QString folder = QDir(run.Folder()).filePath(QStringLiteral("source"));
        QDir().mkpath(folder);
        const QString report = QDir(folder).filePath(QStringLiteral("source.html"));
        if (!(OneLine() ? WriteOneLinePage(report, PageBytes()) : WriteDataTablePage(report, PageBytes())))
            bench::Fail(QStringLiteral("cannot write ") + report);
        const qint64 bytes = QFileInfo(report).size();
        QByteArray original;
        if (QFile page(report); page.open(QIODevice::ReadOnly))
            original = page.readAll();
        run.Note(QStringLiteral("the page: %1 bytes%2").arg(bytes).arg(OneLine() ? QStringLiteral(" on one line") : QString()));

        // Reports > Open Report, its file question answered with the page: the viewer reads it and
        // lays out what it shows of it.
        run.Answers().AnswerOpenFile(report);
        run.Step("report-source-open", [&] {
            main.mnuOpenReport_Click();
            QCoreApplication::processEvents();
        });
        const ProgramState& s = State();
        if (!s.OpenReportList || s.OpenReportList->alNumberOfReports != 1)
            bench::Fail(QStringLiteral("the report was not opened"));
        frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded();
        if (!viewer || !viewer->isVisible())
            bench::Fail(QStringLiteral("the report viewer was not shown"));

        run.Step("report-source-show", [&] {
            viewer->ToolbarButton(QStringLiteral("ViewHTML"))->trigger();
            QCoreApplication::processEvents();
        });
        QPlainTextEdit* box = viewer->HTMLSourceCodeBox();
        if (!box->isVisible() || box->document()->characterCount() < bytes / 2)
            bench::Fail(QStringLiteral("the source box shows %1 characters of the page's %2 bytes")
                            .arg(box->document()->characterCount())
                            .arg(bytes));

        // A character typed in the middle of the source, as a user types it: the box lays out
        // again what holds it.
        QTextCursor middle = box->textCursor();
        middle.setPosition(box->document()->characterCount() / 2);
        box->setTextCursor(middle);
        run.Step("report-source-type", [&] {
            QKeyEvent character(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("Q"));
            QCoreApplication::sendEvent(box, &character);
            QCoreApplication::processEvents();
        });
        // Update with the source shown: the page and the box are filled again from the edited source.
        run.Step("report-source-update", [&] {
            viewer->ToolbarButton(QStringLiteral("Update"))->trigger();
            QCoreApplication::processEvents();
        });
        box = viewer->HTMLSourceCodeBox();
        if (!box->isVisible() || QFileInfo(CurrentCopy()).size() != bytes + 1)
            bench::Fail(QStringLiteral("Update wrote %1 bytes, the page and the character %2")
                            .arg(QFileInfo(CurrentCopy()).size())
                            .arg(bytes + 1));

        // A word typed at the end of the source, as a user types it, then Save Report.
        QTextCursor end = box->textCursor();
        end.movePosition(QTextCursor::End);
        box->setTextCursor(end);
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("<!-- checked -->"));
        QCoreApplication::sendEvent(box, &typed);
        run.Step("report-source-save", [&] {
            viewer->ToolbarButton(QStringLiteral("SaveHTML"))->trigger();
            QCoreApplication::processEvents();
        });
        const qint64 saved = QFileInfo(report).size();
        // Exactly the page with the character and the word, wherever the box parts its lines.
        QByteArray written;
        if (QFile page(report); page.open(QIODevice::ReadOnly))
            written = page.readAll();
        qsizetype at = 0;
        while (at < original.size() && at < written.size() && original[at] == written[at])
            ++at;
        if (written.mid(at, 1) != "Q" || written.mid(at + 1) != original.mid(at) + "<!-- checked -->")
            bench::Fail(QStringLiteral("the saved report is not the page with the character typed at byte %1 and the word")
                            .arg(at));
        if (saved != bytes + 17)
            bench::Fail(QStringLiteral("the saved report holds %1 bytes, the page, the character and the word %2")
                            .arg(saved)
                            .arg(bytes + 17));

        const QString pdf = QDir(run.Folder()).filePath(QStringLiteral("report.pdf"));
        ui::PrintDialogResult choice;
        choice.cancelled = false;
        choice.outputFile = pdf;
        run.Answers().AnswerPrint(choice);
        run.Step("report-print", [&] {
            viewer->ToolbarButton(QStringLiteral("Print"))->trigger();
            QCoreApplication::processEvents();
        });
        if (QFileInfo(pdf).size() <= 0)
            bench::Fail(QStringLiteral("Print Page wrote no PDF"));
        run.Note(QStringLiteral("saved: %1 bytes; Print Page: a PDF of %2 bytes; %3 MiB resident after the steps")
                     .arg(saved)
                     .arg(QFileInfo(pdf).size())
                     .arg(bench::ResidentMiB(), 0, 'f', 1));
    });

}  // namespace reportsource
