#include "platform/draw/painter/PdfFallback.h"

#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(PdfFallback, TheFileGoesBesideItsSourceAndNeverOverAnEarlierOne)
{
    testsupport::TempFolder folder;
    const QString workspace = folder.write("site.pxa", "workspace");
    EXPECT_EQ(draw::PdfFileWithoutPrinter(workspace, "table"), folder.file("site table.pdf"));
    folder.write("site table.pdf", "earlier");
    folder.write("site table (2).pdf", "earlier");
    EXPECT_EQ(draw::PdfFileWithoutPrinter(workspace, "table"), folder.file("site table (3).pdf"));

    // Without a source, or with its folder gone, an existing folder of the user's takes it.
    for (const QString& source : {QString(), folder.file("gone/site.pxa")}) {
        const QFileInfo file(draw::PdfFileWithoutPrinter(source, "report"));
        EXPECT_TRUE(QFileInfo(file.absolutePath()).isDir()) << file.absoluteFilePath().toStdString();
        EXPECT_NE(file.absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_TRUE(file.fileName().startsWith("Plexa report")) << file.fileName().toStdString();
    }
}

TEST(PdfFallback, TheStatusBarNamesAWrittenFileOnly)
{
    testsupport::TempFolder folder;
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    runtime::ScopedProgressSink scope(sink);
    const QString written = folder.write("site.pdf", "%PDF");
    draw::TellPrintedFile(written, "table");
    draw::TellPrintedFile(folder.file("not written.pdf"), "table");
    draw::TellPrintedFile(QString(), "table");
    EXPECT_EQ(sink->StatusTexts(), QStringList{"The table was printed to " + QDir::toNativeSeparators(written)});
}

} // namespace
