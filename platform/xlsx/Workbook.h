#pragma once

// Cells handed to the user's spreadsheet program: a workbook of one sheet, saved where the user
// says, then opened with the desktop's application for it. A number is stored at its full
// value, with a decimal point whatever locale the process runs in, and shown as the grid
// showed it (the text's shape becomes the cell's number format);
// any other text is stored as text, whatever it spells ("INF" may name a sampling location);
// empty cells are left empty, and so are the cells of a number that is not finite (NaN or an
// infinity, and the text shown for it unless it is a note of its own). Text is made fit for the
// workbook's XML first: characters no workbook can hold (NUL, U+FFFE, U+FFFF, halves of
// surrogate pairs) are left out, and a literal "_xHHHH_" is written so that it reads back as
// itself rather than as the character it would name.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace xlsx {

struct Cell {
    QString text;                  // as the grid shows it
    std::optional<double> number;  // the full value behind a rounded text

    Cell() = default;
    Cell(const QString& shown) : text(shown) {}
    Cell(const char* shown) : text(QString::fromUtf8(shown)) {}
    Cell(const QString& shown, double value) : text(shown), number(value) {}
};

// rows[r][c] goes to the sheet's cell r, c (the first cell is A1).
using Row = QList<Cell>;
using Cells = QList<Row>;

Cells CellsOfTexts(const QList<QStringList>& texts);

// The number format that shows a value the way the text shows it: "0.00" for "75.10",
// "0.0E+0" for "7.5E+1", "#,##0" for "1,234"; empty when the text is not a plain number.
QString DisplayedNumberFormat(const QString& text);

// Why a block of rows x columns cannot go into one sheet ("1048577 rows are more than a sheet
// holds"); empty when it fits. Cheap: a caller asks before it builds or asks anything.
QString BeyondASheet(qint64 rows, qint64 columns);

// Writes the workbook into path, replacing a file there only once the new one is whole and on
// the disk; the file has the permissions any file saved there gets (an existing one keeps its
// own). It is built in the build folder first, so that nothing is left beside path should the
// process end meanwhile. False with the cause (naming the file) when it could not be written.
bool WriteWorkbook(const Cells& rows, const QString& path, QString& error);

// Where workbooks are built: the folder the function names at each workbook (the program gives
// its work folder, which a later start-up sweeps should the process end meanwhile); unless set,
// the system's temporary folder.
void SetBuildFolder(std::function<QString()> folder);

struct SaveOutcome {
    bool cancelled = false;
    QString path;   // where the workbook went
    QString error;  // why it could not be written; empty otherwise
};

// Asks where to save the workbook (the dialog starting in startFolder on defaultName; ".xlsx"
// is added to a name without an extension), writes it, opens it with the desktop's program and
// tells the user where it went (and, when no program opened it, that it is to be opened from
// there). A failure is handed back, not told.
SaveOutcome SaveWorkbook(const Cells& rows, const QString& startFolder, const QString& defaultName);

} // namespace xlsx
