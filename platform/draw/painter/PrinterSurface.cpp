#include "platform/draw/painter/PrinterSurface.h"

#include "platform/draw/painter/PdfFallback.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>

namespace draw {

PrinterSurface::PrinterSurface(QPrinter& printer) : PaintSurface(QStringLiteral("Printer")), m_printer(&printer)
{
    StartingScale();
}

PrinterSurface::PrinterSurface(const ui::PrintDialogResult& choice, const QString& pdfFileWithoutPrinter)
    : PaintSurface(QStringLiteral("Printer")), m_ownPrinter(std::make_unique<QPrinter>()),
      m_printer(m_ownPrinter.get())
{
    ui::ApplyToPrinter(choice, *m_printer);
    UsePdfFileWhereNoPrinter(*m_printer, pdfFileWithoutPrinter);
    StartingScale();
}

PrinterSurface::PrinterSurface(const QString& pdfFile)
    : PaintSurface(QStringLiteral("Printer")), m_ownPrinter(std::make_unique<QPrinter>()),
      m_printer(m_ownPrinter.get())
{
    UsePdfFile(pdfFile);
    StartingScale();
}

PrinterSurface::~PrinterSurface()
{
    // A job still open when the surface goes is ended, so that its page is not lost.
    EndPainting();
}

void PrinterSurface::UsePdfFile(const QString& file)
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(file);
}

void PrinterSurface::StartingScale()
{
    setScale(0, 0, Width(), Height());
    HomeTextPosition();
}

QString PrinterSurface::OutputFile() const
{
    return m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : QString();
}

void PrinterSurface::setOrientation(Orientation value)
{
    // The page is laid out once the job has started.
    if (IsPainting())
        return;
    m_printer->setPageOrientation(value == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrinterSurface::PaintingCouldNotStart()
{
    const QString file = OutputFile();
    if (file.isEmpty())
        m_failure = QStringLiteral("The printer \"%1\" could not start the print job.").arg(m_printer->printerName());
    else
        m_failure = QStringLiteral("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(file));
}

void PrinterSurface::EndDoc()
{
    // Seconds for a page of a quarter of a million posted samples; the job touches no window.
    runtime::RunWhilePulsing([this] { EndPainting(); });
}

void PrinterSurface::NewPage()
{
    if (IsPainting())
        m_printer->newPage();
}

void PrinterSurface::KillDoc()
{
    if (!IsPainting())
        return;
    const QString file = OutputFile();
    m_printer->abort();
    EndPainting();
    if (!file.isEmpty())
        QFile::remove(file);
}

} // namespace draw
