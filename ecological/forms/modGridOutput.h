#pragma once

// The five toolbar actions every result window of the ecological component offers on its grid:
// print, save as a comma-separated file, export to a spreadsheet workbook, copy to the
// clipboard and append to one of the user's open reports; the save dialog they share; and the
// list of the reports a window appended to. They serve the grid helpers of the program's
// components (the report writer, the grid functions) and know nothing of the window.

#include "platform/com/ReportHandOver.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/GridContents.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QPlainTextEdit;
class QToolBar;
class QWidget;

namespace ui {
class EditableGrid;
}

namespace modGridOutput {

// Rows a printed page carries below the repeated header rows.
inline constexpr int kRowsPerPage = 30;

// The grid as an HTML table under the title, appended to the report's working file (created
// when missing); cell texts and the title are escaped. False with the cause when it could not.
bool AppendGridToHTMLReport(const QString& path, const QString& title, ui::EditableGrid& grid, QString& error);

// Adds the report to the list of modified reports unless it is there.
void AddUniqueLongToList(com::ReportHandOver& reports, long report);

// The grid in a new workbook the desktop then opens; a message when it could not be written or
// opened.
void ExportFlexGridToExcel(ui::EditableGrid& grid);

// The rectangle between the two rows and the two columns (in either order) on the clipboard:
// cells joined by tabs, rows by a carriage return.
void CopyGridRangeToClipboard(ui::EditableGrid& grid, int rowA, int rowB, int colA, int colB);

// The save dialog with the default name and the filter "*.<extension>"; an existing file is
// replaced only after Yes (No gives nothing, Cancel asks again). Empty when nothing is to be
// written.
QString AskForOutputFileName(const QString& defaultName, const QString& extension);

// Every row, header included, as comma-separated lines ended by CR LF: the first cell always
// quoted, the others when they need it, quotes inside doubled.
bool WriteGridToCSVFile(ui::EditableGrid& grid, const QString& path);

// The grid printed as one document on the program's printer (a PDF file beside the workspace
// where there is none), kRowsPerPage data rows a page under the header rows; a grid of header
// rows alone gives an empty document. The surface form prints on a given printer.
void PrintGridInPages(ui::EditableGrid& grid);
void PrintGridInPages(ui::EditableGrid& grid, draw::Surface& printer);

// A text fitted into a cell box on the printer: cut at its end (left, `margin` in the box's
// units) or alternately at its end and start (centred, a margin of a twentieth of the box), the
// print position set for it.
void FitTextLeft(draw::Surface& printer, double margin, QString& text, double x1, double x2, double y1, double y2);
void FitTextCentered(draw::Surface& printer, double margin, QString& text, double x1, double x2, double y1,
                     double y2);

// The widths of texts in the grid's font, a cell's padding included, as the grid builders
// measure them.
runtime::TextMeasure GridTextMeasure(const ui::EditableGrid& grid);

// What a result window's toolbar acts on.
struct ResultGridOutput {
    ui::EditableGrid* grid = nullptr;
    QString csvName;          // the save dialog's default name
    QString reportTitle;      // the heading of the table appended to a report
    QString noReportMessage;  // said when no report was handed over
    com::ReportHandOver* reports = nullptr;
    // The lines a report carries under the table (why some of its cells are not numbers); none
    // when absent.
    std::function<QStringList()> notes;
    // Keys whose action the window does itself (a chart saves and copies its picture).
    QMap<QString, std::function<void()>> ownActions;
};

// The result toolbar "Toolbar1": "PrintTool", "CopyToFloppyTool", "AddToReport", "copy" and
// "excel" (the keys are the actions' object names), each running RunResultToolbarKey.
QToolBar* MakeResultToolbar(QWidget* window, const ResultGridOutput& output);
// The action of a key (the window's own action where it has one): print (a failure that escapes the printing says so), save as CSV,
// append to a report, copy the whole grid, export it; any other key does nothing.
void RunResultToolbarKey(const QString& key, const ResultGridOutput& output, QWidget* window);
// Lays out a result window below top: the grid, and under it at the window's foot the notes
// while they are shown, up to seven lines high and never more than half the room.
void PlaceGridAndNotes(QWidget& window, QWidget& grid, QPlainTextEdit& notes, int top);

// "AddToReport": the user picks one of the handed-over reports; the grid, and the notes under
// it, are appended to that report's working file and the report is listed as modified once the
// append has succeeded.
void AddGridToReport(const ResultGridOutput& output, QWidget* window);

}  // namespace modGridOutput
