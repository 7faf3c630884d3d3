#pragma once

// A rich-text page printed as QTextDocument::print prints it, but beside the user-interface
// thread: laying out and painting the pages of a long report takes seconds, and the windows
// keep painting meanwhile.

class QPrinter;
class QTextDocument;

namespace draw {

// Prints a copy of the document on the printer, off this thread while this one pulses; the caller
// keeps showing the document itself. The pages are those QTextDocument::print makes of the
// document, with the pictures the document shows (its own print of a window's page loses the
// base address the pictures are found at, and prints the sign of a missing picture instead).
void PrintTextDocument(const QTextDocument& document, QPrinter& printer);

} // namespace draw
