#pragma once

// The printer as a drawing surface. The print job starts with the first thing drawn and ends
// with EndDoc; the page orientation can be chosen until the job has started. The scale maps
// onto the printable part of the page, and Width and Height are that part in device pixels.
// Cls does nothing: a printed page is never cleared. Where no printer is set up the page goes
// into a PDF file the caller names.

#include "platform/draw/painter/PaintSurface.h"

#include <QPrinter>
#include <QString>

#include <memory>

namespace ui {
struct PrintDialogResult;
}

namespace draw {

class PrinterSurface : public PaintSurface {
public:
    // Draws on the caller's printer, which must outlive the surface.
    explicit PrinterSurface(QPrinter& printer);
    // Draws on a printer set up from the print dialog's choices; when those name no printer
    // that can print (and no output file), the job goes into `pdfFileWithoutPrinter`.
    PrinterSurface(const ui::PrintDialogResult& choice, const QString& pdfFileWithoutPrinter);
    // Draws into a PDF file.
    explicit PrinterSurface(const QString& pdfFile);
    ~PrinterSurface() override;

    QPrinter& Printer() { return *m_printer; }
    // The PDF file the job goes into; empty when it goes to a printer.
    QString OutputFile() const;
    // Why the last job could not start (for the message a caller shows); empty when it did.
    QString FailureText() const { return m_failure; }

    void Cls() override {}
    bool IsPrinter() const override { return true; }
    void setOrientation(Orientation value) override;
    // Ends the job off this thread while this one pulses: the writer compresses and writes the
    // whole page only now.
    void EndDoc() override;
    // A new page once something was drawn on the current one; before that there is no page to end.
    void NewPage() override;
    // Abandons the job; a PDF file it was writing is removed.
    void KillDoc() override;
    void Refresh() override {}

protected:
    QPaintDevice* Device() const override { return m_printer; }
    void PaintingStarted() override { m_failure.clear(); }
    void PaintingCouldNotStart() override;

private:
    void UsePdfFile(const QString& file);
    void StartingScale();

    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter* m_printer;
    QString m_failure;
};

} // namespace draw
