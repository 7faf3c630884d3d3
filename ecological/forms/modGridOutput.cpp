#include "ecological/forms/modGridOutput.h"

#include "components/quillet/Quillet.h"
#include "components/tamblor/GridToClipBoard.h"
#include "components/tamblor/Tamblor.h"
#include "platform/ui/EditableGrid.h"
#include "ecological/forms/EcoSetupForms.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolBar>

#include <algorithm>
#include <exception>

namespace modGridOutput {

namespace {

tamblor::GridPrintOptions EcologicalPages()
{
    tamblor::GridPrintOptions options;
    options.bodyRowsPerPage = kRowsPerPage;
    options.endEmptyDocument = true;
    options.abandonWhenTextTooTall = true;
    return options;
}

}  // namespace

bool AppendGridToHTMLReport(const QString& path, const QString& title, ui::EditableGrid& grid, QString& error)
{
    quillet::Quillet writer;
    return writer.MakeTableFromMSFlexGrid(path, title, &grid, &error);
}

void AddUniqueLongToList(com::ReportHandOver& reports, long report)
{
    reports.AddToListOfModifiedReports(report);
}

void ExportFlexGridToExcel(ui::EditableGrid& grid)
{
    QString error;
    tamblor::Tamblor grids;
    if (!grids.ExportGridToWorkbook(&grid, 0, grid.Rows() - 1, 0, grid.Cols() - 1, error))
        ui::MsgBox(QStringLiteral("An error has occurred. ") + error + QLatin1Char('.'));
}

void CopyGridRangeToClipboard(ui::EditableGrid& grid, int rowA, int rowB, int colA, int colB)
{
    tamblor::GridToClipBoard clipboard;
    clipboard.CopyContentsOfAnMSFlexGridToTheClipboard(&grid, rowA, rowB, colA, colB);
}

QString AskForOutputFileName(const QString& defaultName, const QString& extension)
{
    const QString pattern = QStringLiteral("*.") + extension;
    return tamblor::Tamblor::AskForOutputFile(defaultName, pattern + QLatin1Char('|') + pattern);
}

bool WriteGridToCSVFile(ui::EditableGrid& grid, const QString& path)
{
    tamblor::Tamblor grids;
    return grids.WriteGridToFile(&grid, path);
}

void PrintGridInPages(ui::EditableGrid& grid)
{
    tamblor::Tamblor grids;
    grids.WriteGridResultsToPrinter(&grid, EcologicalPages());
}

void PrintGridInPages(ui::EditableGrid& grid, draw::Surface& printer)
{
    tamblor::Tamblor grids;
    grids.WriteGridResultsToPrinter(&grid, printer, EcologicalPages());
}

void FitTextLeft(draw::Surface& printer, double margin, QString& text, double x1, double x2, double y1, double y2)
{
    // The box fit takes its margin as a share of the box's width.
    tamblor::Tamblor grids;
    grids.TextLeftJustifiedInABox(printer, x2 > x1 ? margin / (x2 - x1) : 0.0, text, x1, x2, y1, y2);
}

void FitTextCentered(draw::Surface& printer, double /*margin*/, QString& text, double x1, double x2, double y1,
                     double y2)
{
    // The centred fit keeps its own margin of a twentieth of the box.
    tamblor::Tamblor grids;
    grids.TextCenteredInABox(printer, 0.05, text, x1, x2, y1, y2);
}

runtime::TextMeasure GridTextMeasure(const ui::EditableGrid& grid)
{
    const QFontMetrics metrics = grid.fontMetrics();
    // A cell keeps a few pixels of margin on each side of its text.
    return [metrics](const QString& text) { return metrics.horizontalAdvance(text) + 8; };
}

QToolBar* MakeResultToolbar(QWidget* window, const ResultGridOutput& output)
{
    auto* toolbar = new QToolBar(window);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setFixedHeight(28);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char*, const char*> buttons[] = {{"PrintTool", "Print"},
                                                           {"CopyToFloppyTool", "Copy to File"},
                                                           {"AddToReport", "Add to Report"},
                                                           {"copy", "Copy To Clipboard"},
                                                           {"excel", "Export to Excel"}};
    for (const auto& [key, tip] : buttons) {
        QAction* action = toolbar->addAction(QString::fromLatin1(tip));
        action->setObjectName(QString::fromLatin1(key));
        action->setToolTip(QString::fromLatin1(tip));
        QObject::connect(action, &QAction::triggered, window,
                         [output, window, k = QString::fromLatin1(key)] { RunResultToolbarKey(k, output, window); });
    }
    return toolbar;
}

void RunResultToolbarKey(const QString& key, const ResultGridOutput& output, QWidget* window)
{
    if (const auto own = output.ownActions.find(key); own != output.ownActions.end()) {
        if (*own)
            (*own)();
        return;
    }
    if (!output.grid)
        return;
    ui::EditableGrid& grid = *output.grid;
    if (key == QLatin1String("PrintTool")) {
        try {
            PrintGridInPages(grid);
        } catch (const std::exception&) {
            ui::MsgBox(QStringLiteral("An error occured while printing."));
        }
    } else if (key == QLatin1String("CopyToFloppyTool")) {
        const QString path = AskForOutputFileName(output.csvName, QStringLiteral("csv"));
        if (!path.isEmpty())
            WriteGridToCSVFile(grid, path);
    } else if (key == QLatin1String("excel")) {
        ExportFlexGridToExcel(grid);
    } else if (key == QLatin1String("copy")) {
        CopyGridRangeToClipboard(grid, 0, grid.Rows() - 1, 0, grid.Cols() - 1);
    } else if (key == QLatin1String("AddToReport")) {
        AddGridToReport(output, window);
    }
}

void AddGridToReport(const ResultGridOutput& output, QWidget* window)
{
    if (!output.grid || !output.reports)
        return;
    com::ReportHandOver& reports = *output.reports;
    const long n = long(reports.ReportNames().size());
    if (n < 1) {
        ui::MsgBox(output.noReportMessage);
        return;
    }
    ecological::frmHTMLOptions chooser(window);
    chooser.ReportId = qint32(reports.CurrentReport());
    for (long i = 1; i <= n; ++i)
        chooser.setReportNames(qint32(i), reports.ReportName(i));
    chooser.ShowHTMLOptions();
    if (!chooser.Canceled) {
        const long report = chooser.ReportId;
        const QString file = reports.TemporaryFile(report);
        QString error;
        if (file.isEmpty())
            error = QStringLiteral("no working file was handed over for it");
        else if (!AppendGridToHTMLReport(file, output.reportTitle, *output.grid, error) && error.isEmpty())
            error = QStringLiteral("the file could not be written");
        // Only a report that really received the table is listed, so the program never marks
        // an untouched report changed.
        if (error.isEmpty()) {
            AddUniqueLongToList(reports, report);
            // A report reader sees why a cell is not a number, as the window's reader does.
            if (output.notes) {
                quillet::Quillet writer;
                for (const QString& note : output.notes())
                    if (!writer.AddLineOfText(file, note.toHtmlEscaped(), 0, true, false, false, true, &error)) {
                        if (error.isEmpty())
                            error = QStringLiteral("the notes under the table could not be written");
                        break;
                    }
            }
        }
        if (!error.isEmpty())
            ui::MsgBox(QStringLiteral("The table could not be added to the report \"") + reports.ReportName(report) +
                       QStringLiteral("\": ") + error + QStringLiteral("."));
    }
    chooser.UnloadHTMLOptions();
}

void PlaceGridAndNotes(QWidget& window, QWidget& grid, QPlainTextEdit& notes, int top)
{
    const int room = window.height() - top;
    const int notesHeight =
        notes.isVisibleTo(&window) ? std::min(notes.fontMetrics().lineSpacing() * 7 + 12, room / 2) : 0;
    if (room - notesHeight > 0)
        grid.setGeometry(0, top, window.width(), room - notesHeight);
    if (notesHeight > 0)
        notes.setGeometry(0, window.height() - notesHeight, window.width(), notesHeight);
}

}  // namespace modGridOutput
