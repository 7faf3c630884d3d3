#pragma once

// Clipboard text of a block of grid cells, the one form every grid copies and pastes: cells of
// a row separated by tabs, every row (the last too) ended by a line feed, as spreadsheet
// programs on this platform read and write it. A pasted row may end with CR LF, a lone LF or a
// lone CR alike (text from other programs and from older copies). A cell that holds a tab or a
// line break is quoted, as spreadsheet programs write and read it: between double quotes, a
// double quote inside doubled.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace runtime {

// The rows of a clipboard text; "" gives none, and a final line end adds no empty row. A cell
// that opens with a double quote is read as quoted only when a closing quote ends it before the
// next tab or line break; otherwise its quote is plain text.
QList<QStringList> ParseGridText(const QString& text);

// One cell as grid text: quoted when it holds a tab or a line break, or begins with a double
// quote (so that it reads back as itself); otherwise as it is.
QString GridTextCell(const QString& cell);

// One row of cells as grid text, tab-separated, without a line break.
QString GridTextRow(const QStringList& cells);

// The clipboard text of a block of rows by columns whose cells cell(row, column) gives (both
// counted from 0 within the block).
QString GridTextOfBlock(int rows, int columns, const std::function<QString(int row, int column)>& cell);

} // namespace runtime
