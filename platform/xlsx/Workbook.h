#pragma once

// Cells handed to the desktop's spreadsheet program: a new workbook of one sheet, written into
// the program folder's "workbooks" folder under a name of its own, then opened with the
// desktop's application for it. A cell whose whole text reads as a number ("." decimal) is
// written as a number, any other as text; empty cells are left empty. Text is made fit for the
// workbook's XML first: characters no workbook can hold (NUL, U+FFFE, U+FFFF, halves of
// surrogate pairs) are left out, and a literal "_xHHHH_" is written so that it reads back as
// itself rather than as the character it would name.

#include <QList>
#include <QString>
#include <QStringList>

namespace xlsx {

// rows[r][c] goes to the sheet's cell r, c (the first cell is A1).
using Cells = QList<QStringList>;

// Writes a new workbook and gives its path. False with the cause (naming the file) when it
// could not be written; nothing half-written is left behind.
bool WriteNewWorkbook(const Cells& rows, QString& path, QString& error);

// Writes a new workbook and opens it with the desktop's spreadsheet program.
bool ShowNewWorkbook(const Cells& rows, QString& error);

// The folder new workbooks go into (created when missing).
QString WorkbookFolder();

} // namespace xlsx
