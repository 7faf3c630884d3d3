#include "platform/draw/painter/TextDocumentPrint.h"

#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A PDF as the printer wrote it, less the moment it was written.
QByteArray PdfWithoutDate(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    static const QRegularExpression date(QStringLiteral(R"(/CreationDate \([^)]*\))"));
    return QString::fromLatin1(bytes).remove(date).toLatin1();
}

void PrintInto(const QString& file, const std::function<void(QPrinter&)>& print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    print(printer);
}

// A report page of several sheets as the report viewer shows it (the browser reads its pictures
// from the report's folder).
struct ReportPage {
    testsupport::TempFolder folder;
    QTextBrowser browser;

    explicit ReportPage(bool picture)
    {
        QString html = "<p><b>Data</b></p>";
        if (picture) {
            QImage shot(120, 80, QImage::Format_RGB32);
            shot.fill(Qt::darkCyan);
            EXPECT_TRUE(shot.save(folder.file("PlexaPic1.jpg"), "JPG"));
            html += "<img src=\"PlexaPic1.jpg\">";
        }
        html += "<table border=1>";
        for (int r = 1; r <= 400; ++r)
            html += QStringLiteral("<tr><td>%1</td><td>333611</td><td>Lead &lt;Pb&gt;</td><td>3.7E+0</td></tr>").arg(r);
        html += "</table><p>The end.</p>";
        browser.document()->setBaseUrl(QUrl::fromLocalFile(folder.path() + "/"));
        browser.setHtml(html);
    }
    QTextDocument& Page() { return *browser.document(); }
};

TEST(TextDocumentPrint, PrintsThePagesTheDocumentsOwnPrintMakesAndKeepsTheWindowsPainting)
{
    ReportPage report(false);
    PrintInto(report.folder.file("own.pdf"), [&](QPrinter& printer) { report.Page().print(&printer); });
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    {
        const runtime::ScopedProgressSink scope(sink);
        const runtime::ScopedPulseOnEveryClockReading everyReading;
        PrintInto(report.folder.file("beside.pdf"),
                  [&](QPrinter& printer) { draw::PrintTextDocument(report.Page(), printer); });
    }
    EXPECT_GT(sink->Paints(), 0);
    const QByteArray own = PdfWithoutDate(report.folder.file("own.pdf"));
    EXPECT_GT(own.count("/Type /Page\n"), 3);
    EXPECT_EQ(PdfWithoutDate(report.folder.file("beside.pdf")), own);
    // The page shown is left as it was.
    EXPECT_EQ(report.Page().toPlainText().count("333611"), 400);
}

// The report's picture is printed, not the sign of a missing one.
TEST(TextDocumentPrint, ThePicturesOfTheReportsFolderArePrinted)
{
    ReportPage report(true);
    PrintInto(report.folder.file("report.pdf"),
              [&](QPrinter& printer) { draw::PrintTextDocument(report.Page(), printer); });
    const QByteArray pdf = PdfWithoutDate(report.folder.file("report.pdf"));
    EXPECT_TRUE(pdf.contains("/Width 120\n/Height 80"));
    EXPECT_FALSE(pdf.contains("/Width 16\n/Height 16"));
}

} // namespace
