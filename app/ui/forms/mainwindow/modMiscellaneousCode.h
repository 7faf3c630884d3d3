#pragma once

#include "platform/runtime/Progress.h"
#include "platform/ui/WindowPlacement.h"

#include <functional>

#include <QPoint>
#include <QSize>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;
class QWidget;
namespace ui {
class EditableGrid;
}
namespace draw {
class Surface;
}

// Small helpers the windows and file commands share: placing windows, the folders file
// dialogs start in, and returning the program to the state without an open workspace.
namespace modMiscellaneousCode {

// Centres a top-level window on its screen; a window larger than the screen goes to the
// top or left edge, never beyond it.
using ui::CenterTheForm;
using ui::CenteredPosition;

// Repaints every child widget of a window at once.
void RefreshAllControls(QWidget* form);

// 0 when zero is true, else the value as it is.
QVariant ValueOrZero(const QVariant& value, bool zero);

// The folder in which the user last chose a workspace or layer file. It starts as the
// program folder.
QString WorkingFolder();
void SetWorkingFolder(const QString& folder);
// Remembers the folder of a file the user has just chosen as the working folder.
void RememberWorkingFolderOf(const QString& chosenPath);

// The folder the next file dialog opens in: the last folder the user chose a file in or
// opened a workspace from, else the open workspace's folder (modStartFolder). The process's
// current directory is never changed: file dialogs are told where to start instead.
QString DialogFolder();
// File dialogs start where modStartFolder says.
void ChangeToWorkingDirectory();
// File dialogs start in the program folder.
void ChangeToProgramDirectory();

// What the reset and set-up procedures do to the main window. The main window registers them
// while it exists, so these procedures need not know it (and work without any window).
struct MainWindowHooks {
    // Clears the control panel, shows the map window and disables the panel.
    std::function<void()> ClearForReset;
    // Applies the menu and toolbar enablement.
    std::function<void()> ApplyCommandRules;
    // Sets the control panel up for the open workspace.
    std::function<void()> SetupAnalyzeForm;
};
void SetMainWindowHooks(MainWindowHooks hooks);

// Back to the state with no workspace open: the state is released (closing the workspace
// and deleting its working copy) and created anew, the windows are cleared, the control
// panel is disabled and marked for its full set-up, and the command enablement is applied.
// Works without windows too (the window steps are then skipped).
void ResetWorkspaceState();

// Sets the control panel up again for the open workspace.
void ResetupTheAnalyzeForm();

// Opens a web page (`page` as the message names it: "the Plexa web site") in the desktop's
// browser. Where no browser could be started the user is told so and given the address, so
// that the command is never silent.
void OpenWebPage(const QString& address, const QString& page);

// The status bar's text while a long walk over counted items goes on, shown at the pulses and
// written only when it changes: "Listing block 1,200,000 of 4,002,000 . . .". Once the walk is
// over, "Ready." again where it said anything; a walk too short for a pulse leaves the status
// bar as it was.
class CountedStatus {
public:
    // what names the item: "Listing block", "Printing page".
    CountedStatus(const QString& what, qint64 total);
    ~CountedStatus();
    CountedStatus(const CountedStatus&) = delete;
    CountedStatus& operator=(const CountedStatus&) = delete;

    // The item the walk is at, counted from 1.
    void At(qint64 item) { m_item = item; }

private:
    void Show();

    QString m_what;
    QString m_total;
    qint64 m_item = 0;
    QString m_shown;
    // Last, so that it ends first.
    runtime::ScopedPulseAction m_ticking{[this] { Show(); }};
};

// The output of a grid whose first FixedRows rows hold the column captions (the last of
// them the one written) and whose other rows are the data rows. Each keeps the windows painted
// while it walks a long grid, the status bar saying which row or page it is at (CountedStatus).
// Every cell, captions first, as clipboard text (runtime/GridText.h).
QString GridContentsAsText(const ui::EditableGrid& grid);
void CopyGridContentsToClipboard(const ui::EditableGrid& grid);
// Asks for a comma-delimited file and writes the captions, then one line per data row with
// its first cell always in double quotes; every other field is quoted only where it must be
// (runtime::CsvField). Lines end in CR LF. A cancelled dialog writes nothing; a failure is told.
void WriteGridContentsToFile(const ui::EditableGrid& grid);
// The same lines into an open device; false when writing failed.
bool WriteGridContents(const ui::EditableGrid& grid, QIODevice& device);
// Prints the data rows in pages of 25 under the captions, each page scaled to the table of
// 25 rows with a tenth of its size as margin; on the printer chosen in Page Setup, else into
// "<workspace> table.pdf" beside the workspace, which the status bar then names. A failure is
// told and the job abandoned.
void PrintGridContents(const ui::EditableGrid& grid);
// The same pages on a surface, which the caller ends; a failure of the surface is raised.
void PrintGridContents(const ui::EditableGrid& grid, draw::Surface& printer);
// Fits a text between left and right less the inner margin and sets the print position that
// centres it in the box. A number is never shortened: where it does not fit, the printer's font
// is set smaller (down to half its size) for it, which the caller puts back once it is printed;
// a number that does not fit even so becomes a row of "#" marks. Any other text is shortened
// alternately at its end and its start (a text that does not fit with two characters is
// dropped).
void FitTextInPrintCell(draw::Surface& printer, double innerMarginFraction, QString& text, double left, double right,
                        double top, double bottom);
// The captions of data columns firstColumn..lastColumn, then data rows firstRow..lastRow of
// them, as the rows of a workbook saved where the user says (the dialog starting in
// DialogFolder), numbers at their full value in the form shown, then opened by the desktop's
// spreadsheet program; the user is told where it went. A failure is told; a block larger than a
// sheet holds is told before the file is asked for.
void ExportGridContentsToExcel(const ui::EditableGrid& grid, long firstRow, long lastRow, long firstColumn,
                               long lastColumn);
QList<QStringList> GridBlockAsRows(const ui::EditableGrid& grid, long firstRow, long lastRow, long firstColumn,
                                   long lastColumn);

} // namespace modMiscellaneousCode
