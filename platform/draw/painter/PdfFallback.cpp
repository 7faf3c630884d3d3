#include "platform/draw/painter/PdfFallback.h"

#include "platform/runtime/Progress.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace draw {

QString PdfFileWithoutPrinter(const QString& besideFile, const QString& name)
{
    QString folder = besideFile.isEmpty() ? QString() : QFileInfo(besideFile).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString file = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(name).arg(n));
    return file;
}

void TellPrintedFile(const QString& pdfFile, const QString& what)
{
    if (pdfFile.isEmpty() || !QFileInfo(pdfFile).isFile())
        return;
    runtime::CurrentProgress().SetStatusText(what + QStringLiteral(" was printed to ") +
                                             QDir::toNativeSeparators(pdfFile));
}

} // namespace draw
