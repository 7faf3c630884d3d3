#pragma once

// Where a print job goes when no printer is set up, and how the user learns of it: every
// printing command names its PDF file by one rule and tells the file in the status bar.

#include <QString>

class QPrinter;

namespace draw {

// The PDF file for a printout of a kind ("picture", "table", "report") taken from `source`, the
// workspace or report it comes from: "<source's name> <kind>.pdf" beside the source, or
// "Plexa <kind>.pdf" in the user's documents folder (the home folder last) when there is no
// source or its folder is gone. Never an existing file: "... (2).pdf", "... (3).pdf" instead.
QString PdfFileWithoutPrinter(const QString& source, const QString& kind);

// A printer set up from the print dialog's choices that names no printer able to print, nor an
// output file, writes into `pdfFileWithoutPrinter` instead of printing nowhere.
void UsePdfFileWhereNoPrinter(QPrinter& printer, const QString& pdfFileWithoutPrinter);

// Once a job has ended: when it went into a PDF file that now exists, the status bar says
// "The <kind> was printed to <file>". A job on a printer, or one whose file was not written,
// says nothing.
void TellPrintedFile(const QString& pdfFile, const QString& kind);

} // namespace draw
