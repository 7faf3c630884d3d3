/*
 * Chooses an unused PDF name, redirects a printer that cannot print into it, and reports the
 * written file. The name is chosen before the job and the report made after it, as both test the
 * disk when called.
 */
#include "platform/draw/painter/PdfFallback.h"

#include "platform/runtime/Progress.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

namespace draw {

QString PdfFileWithoutPrinter(const QString& source, const QString& kind)
{
    const QFileInfo from(source);
    QString folder = source.isEmpty() ? QString() : from.absolutePath();
    // Only the last suffix is dropped: "a.b.dat" with kind "table" gives "a.b table".
    QString name = from.completeBaseName() + QLatin1Char(' ') + kind;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        name = QStringLiteral("Plexa ") + kind;
    }
    QString file = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    // Counting starts at 2 because the unnumbered name is the first.
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(name).arg(n));
    return file;
}

void UsePdfFileWhereNoPrinter(QPrinter& printer, const QString& pdfFileWithoutPrinter)
{
    // Where printing has no printer, Qt's printer starts out as a PDF writer without a file.
    const bool pdfWithoutFile = printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    const bool noPrinter = printer.outputFormat() == QPrinter::NativeFormat
        && (printer.printerName().isEmpty() || !printer.isValid());
    // A PDF file already chosen, or a valid named printer, stays as set.
    if (!pdfWithoutFile && !noPrinter)
        return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFileWithoutPrinter);
}

void TellPrintedFile(const QString& pdfFile, const QString& kind)
{
    // An empty path or a file never written leaves the status text unchanged.
    if (pdfFile.isEmpty() || !QFileInfo(pdfFile).isFile())
        return;
    runtime::CurrentProgress().SetStatusText(QStringLiteral("The ") + kind + QStringLiteral(" was printed to ") +
                                             QDir::toNativeSeparators(pdfFile));
}

} // namespace draw
