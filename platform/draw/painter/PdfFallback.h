#pragma once

// Where a print job goes when no printer is set up, and how the user learns of it: every
// printing command names its PDF file by one rule and tells the file in the status bar.

#include <QString>

namespace draw {

// `name`.pdf beside `besideFile` (the workspace or report the printout comes from); in the
// user's documents folder when there is no such file or its folder is gone, in the home
// folder last. Never an existing file: "name (2).pdf", "name (3).pdf", ... instead.
QString PdfFileWithoutPrinter(const QString& besideFile, const QString& name);

// Once a job has ended: when it went into a PDF file that now exists, the status bar says
// "<what> was printed to <file>". A job on a printer, or one whose file was not written,
// says nothing.
void TellPrintedFile(const QString& pdfFile, const QString& what);

} // namespace draw
