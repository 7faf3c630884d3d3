#include "components/tamblor/Tamblor.h"

#include "components/tamblor/GridToClipBoard.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modStartFolder.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/draw/painter/PdfFallback.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/runtime/DelimitedText.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"
#include "platform/xlsx/Workbook.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <exception>

namespace tamblor {

namespace {

constexpr double kCellMargin = 0.05;

ui::EditableGrid* AsGrid(QObject* object) { return qobject_cast<ui::EditableGrid*>(object); }

// Stops a print job that a fit gave up.
struct JobAbandoned {};

} // namespace

QString Tamblor::AskForOutputFile(const QString& defaultName, const QString& filter)
{
    for (;;) {
        ui::FileDialogRequest request;
        request.defaultName = defaultName;
        request.filter = filter;
        request.filterIndex = 1;
        request.initialFolder = modStartFolder::StartFolder();
        const ui::FileDialogResult chosen = ui::CurrentServices().SaveFile(request);
        if (chosen.cancelled || chosen.fileName.isEmpty())
            return {};
        modStartFolder::RememberFolderOf(chosen.fileName);
        const QFileInfo info(chosen.fileName);
        if (info.isDir()) {
            ui::MsgBox(QStringLiteral("An error (") + QStringLiteral("\"%1\" is a folder").arg(chosen.fileName) +
                       QStringLiteral(") has occured in checking the selected file.  Please check the format of the "
                                      "file and file path and retry or make sure no other application is using it."));
            return {};
        }
        if (!info.exists())
            return chosen.fileName;
        switch (ui::MsgBox(chosen.fileName + QStringLiteral(" already exists.  Do you want to replace it?"),
                           ui::MsgButtons::YesNoCancel)) {
        case ui::MsgResult::Yes:
            return chosen.fileName;
        case ui::MsgResult::Cancel:
            continue;
        default:
            return {};
        }
    }
}

namespace {

// The printed grid's geometry in grid pixels, measured from the grid's top-left corner
// whatever is scrolled.
struct Layout {
    std::vector<double> left, width, top, height;
    double L = 0, R = 0, h = 0;

    explicit Layout(const ui::EditableGrid& grid)
    {
        double x = 0;
        for (int c = 0; c < grid.Cols(); ++c) {
            left.push_back(x);
            width.push_back(grid.ColWidth(c));
            x += grid.ColWidth(c);
        }
        double y = 0;
        for (int r = 0; r < grid.Rows(); ++r) {
            top.push_back(y);
            height.push_back(grid.RowHeight(r));
            y += grid.RowHeight(r);
        }
        R = x;
        h = grid.Rows() > 0 ? grid.RowHeight(0) : 0;
    }
    double Top(int row) const { return row < int(top.size()) ? top[row] : (top.empty() ? 0 : top.back() + height.back()); }
};

// Places the text position and trims the text; `warned` keeps the too-small-font message to
// once a print job (null: a lone call, which may say it). True when the text is taller than
// its box.
bool Place(draw::Surface& printer, double margin, QString& text, double l, double r, double t, double b,
           bool leftJustified, bool* warned)
{
    const double m = (r - l) * margin;
    const bool tooTall = b - t < printer.TextHeight(text);
    if (tooTall) {
        if (!warned || !*warned)
            ui::MsgBox(QStringLiteral("Illegal FontSize! try another one"));
        if (warned)
            *warned = true;
    }
    const double room = r - l - m;
    if (leftJustified) {
        while (!text.isEmpty() && printer.TextWidth(text) > room)
            text.chop(1);
    } else {
        bool fromEnd = true;
        while (!text.isEmpty() && printer.TextWidth(text) > room) {
            if (text.size() <= 2) {
                text.clear();
                return tooTall;
            }
            if (fromEnd)
                text.chop(1);
            else
                text.remove(0, 1);
            fromEnd = !fromEnd;
        }
    }
    printer.setCurrentY((t + b) / 2 - printer.TextHeight(text) / 2);
    printer.setCurrentX(leftJustified ? l + m : (l + r) / 2 - printer.TextWidth(text) / 2);
    return tooTall;
}

class GridPrinter {
public:
    GridPrinter(const ui::EditableGrid& grid, draw::Surface& printer, const GridPrintOptions& options)
        : m_grid(grid), m_printer(printer), m_options(options), m_at(grid)
    {
        m_options.bodyRowsPerPage = std::max(1, m_options.bodyRowsPerPage);
    }

    void Run()
    {
        const int F = m_grid.FixedRows();
        const int rows = m_grid.Rows();
        const int perPage = m_options.bodyRowsPerPage;
        if (rows <= F || m_grid.Cols() == 0) {
            if (m_options.endEmptyDocument)
                m_printer.EndDoc();
            return;
        }
        const int body = rows - F;
        const int pages = (body + perPage - 1) / perPage;
        try {
            for (int page = 0; page < pages; ++page) {
                const int first = F + page * perPage;
                const int last = std::min(first + perPage - 1, rows - 1);
                ScalePrinterToGrid(perPage);
                PrintFixedRows();
                PrintBodyRows(first, last);
                if (page + 1 < pages)
                    m_printer.NewPage();
            }
        } catch (const JobAbandoned&) {
            m_printer.KillDoc();
            return;
        }
        m_printer.EndDoc();
    }

private:
    void ScalePrinterToGrid(int rowsPerPage)
    {
        double sl = m_at.L, sw = m_at.R - m_at.L, st = m_at.Top(0), sh = m_at.h * (rowsPerPage + 2);
        sl -= 0.1 * sw;
        sw += 0.2 * sw;
        st -= 0.1 * sh;
        sh += 0.2 * sh;
        m_printer.setScale(sl, st, sw, sh);
        m_printer.setDrawStyle(draw::Pen::Solid);
    }

    void Cell(const QString& cellText, double l, double r, double t, double b, bool leftJustified)
    {
        QString text = cellText;
        const bool tooTall = Place(m_printer, kCellMargin, text, l, r, t, b, leftJustified, &m_warned);
        if (tooTall && leftJustified && m_options.abandonWhenTextTooTall)
            throw JobAbandoned{};
        if (!text.isEmpty())
            m_printer.Print(text);
    }

    void PrintFixedRows()
    {
        const int F = m_grid.FixedRows();
        const int cols = m_grid.Cols();
        m_printer.setFontBold(true);
        for (int i = 0; i < F; ++i) {
            for (int j = 0; j < cols; ++j) {
                const QString text = m_grid.TextMatrix(i, j);
                if (text.isEmpty())
                    continue;
                const double l = m_at.left[j];
                double r = l + m_at.width[j];
                const double t = m_at.top[i];
                const double b = t + m_at.height[i];
                const bool leftJustified = j == 0 || (i == 0 && F > 2);
                // A heading of the top row spans the empty heading cells after it.
                if (leftJustified && i == 0)
                    for (int k = j + 1; k < cols && m_grid.TextMatrix(0, k).isEmpty(); ++k)
                        r += m_at.width[k];
                Cell(text, l, r, t, b, leftJustified);
                m_printer.Line(l, t, l, b, draw::kBlack);
            }
            m_printer.Line(m_at.L, i * m_at.h, m_at.R, i * m_at.h, draw::kBlack);
        }
        m_printer.Line(m_at.L, m_at.Top(0), m_at.L, m_at.Top(F), draw::kBlack);
        m_printer.Line(m_at.R, m_at.Top(0), m_at.R, m_at.Top(F), draw::kBlack);
        m_printer.Line(m_at.L, m_at.Top(0), m_at.R, m_at.Top(0), draw::kBlack);
    }

    void PrintBodyRows(int first, int last)
    {
        const int F = m_grid.FixedRows();
        const int n = last - first + 1;
        const double h = m_at.h;
        m_printer.setFontBold(false);
        for (int j = 0; j < m_grid.Cols(); ++j)
            m_printer.Line(m_at.left[j], F * h, m_at.left[j], (F + n) * h, draw::kBlack);
        m_printer.Line(m_at.R, F * h, m_at.R, (F + n) * h, draw::kBlack);
        for (int d = 0; d <= n; ++d)
            m_printer.Line(m_at.L, (F + d) * h, m_at.R, (F + d) * h, draw::kBlack);
        for (int k = 0; k < n; ++k) {
            const int slot = F + k;
            const double t = m_at.top[slot];
            const double b = t + m_at.height[slot];
            for (int j = 0; j < m_grid.Cols(); ++j) {
                const QString text = m_grid.TextMatrix(first + k, j);
                if (text.isEmpty())
                    continue;
                m_printer.setFontBold(j == 0);
                Cell(text, m_at.left[j], m_at.left[j] + m_at.width[j], t, b, j == 0);
            }
        }
        m_printer.setFontBold(false);
    }

    const ui::EditableGrid& m_grid;
    draw::Surface& m_printer;
    GridPrintOptions m_options;
    Layout m_at;
    bool m_warned = false;
};

void PrintingFailed(const QString& description)
{
    ui::MsgBox(QStringLiteral("An error (") + description +
               QStringLiteral(") occurred while printing.  Terminating print job."));
}

} // namespace

Tamblor::Tamblor(QObject* parent) : QObject(parent) {}

void Tamblor::WriteGridResultsToFile(QObject* aMSFlexGrid)
{
    if (!AsGrid(aMSFlexGrid))
        return;
    const QString path =
        AskForOutputFile(QStringLiteral("*.csv"), QStringLiteral("Comma Delimited(*.csv)|*.csv|All Files(*.*)|*.*"));
    if (!path.isEmpty())
        WriteGridToFile(aMSFlexGrid, path);
}

bool Tamblor::WriteGridToFile(QObject* aMSFlexGrid, const QString& path)
{
    const ui::EditableGrid* grid = AsGrid(aMSFlexGrid);
    if (!grid)
        return false;
    QByteArray bytes;
    for (int r = 0; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        bytes += runtime::CsvLine(cells, true).toUtf8() + "\r\n";
    }
    // Written whole or not at all: a failure never leaves a cut-off file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ui::MsgBox(QStringLiteral(
            "Error writing to the output file.  Make sure the file is not in use by another application."));
        return false;
    }
    return true;
}

void Tamblor::UpdateRecordSetWithMSFLexGrid(QObject* aMSFlexGrid, dao::Recordset* arsRecordSet,
                                            const std::vector<qint32>& alColumnToFieldMapping, bool& abOk)
{
    abOk = false;
    const ui::EditableGrid* grid = AsGrid(aMSFlexGrid);
    if (!grid || !arsRecordSet || !arsRecordSet->IsOpen())
        return;
    try {
        arsRecordSet->MoveFirst();
    } catch (const dao::DaoError&) {
        return;
    }
    try {
        // Every record or none: a record that fails undoes the ones before it.
        dao::Transaction transaction(*arsRecordSet);
        for (int row = 1; !arsRecordSet->IsEOF(); ++row) {
            if (row >= grid->Rows())
                throw dao::DaoError(dao::err::NoCurrentRecord,
                                    QStringLiteral("the grid has no row %1 for record %1").arg(row));
            arsRecordSet->Edit();
            try {
                for (int c = 0; c < grid->Cols(); ++c) {
                    if (c >= int(alColumnToFieldMapping.size()))
                        throw dao::DaoError(dao::err::ItemNotFound,
                                            QStringLiteral("column %1 has no field to go into").arg(c));
                    // A blank cell is no value, not a zero or an empty text.
                    const QString text = grid->TextMatrix(row, c);
                    arsRecordSet->SetField(alColumnToFieldMapping[c],
                                           text.trimmed().isEmpty() ? dao::Value::Null() : dao::Value(text));
                }
                arsRecordSet->Update();
            } catch (...) {
                if (arsRecordSet->GetEditMode() != dao::EditMode::None)
                    arsRecordSet->CancelUpdate();
                throw;
            }
            arsRecordSet->MoveNext();
        }
        transaction.Commit();
        abOk = true;
    } catch (const dao::DaoError& e) {
        ui::MsgBox(QStringLiteral("An error (") + e.description() +
                   QStringLiteral(" has occured while updating the recordset. Terminating . . ."));
    }
}

void Tamblor::ExportGridToExcel(QObject* aMSFlexGrid, qint32 alRowStart, qint32 alRowEnd, qint32 alColStart,
                                qint32 alColEnd)
{
    QString error;
    if (!ExportGridToWorkbook(aMSFlexGrid, alRowStart, alRowEnd, alColStart, alColEnd, error))
        ui::MsgBox(QStringLiteral("An error (") + error + QStringLiteral(") occured while writing the workbook."));
}

bool Tamblor::ExportGridToWorkbook(QObject* aMSFlexGrid, qint32 alRowStart, qint32 alRowEnd, qint32 alColStart,
                                   qint32 alColEnd, QString& error)
{
    const ui::EditableGrid* grid = AsGrid(aMSFlexGrid);
    if (!grid)
        return true;
    // A block no sheet holds is refused before the file is asked for or a cell is made.
    error = xlsx::BeyondASheet(std::max<qint64>(qint64(alRowEnd) - alRowStart + 1, 0),
                               std::max<qint64>(qint64(alColEnd) - alColStart + 1, 0));
    if (!error.isEmpty())
        return false;
    xlsx::Cells cells;
    for (int r = alRowStart; r <= alRowEnd; ++r) {
        runtime::Pulse();
        xlsx::Row row;
        for (int c = alColStart; c <= alColEnd; ++c) {
            const std::optional<double> number = grid->CellNumber(r, c);
            row << (number ? xlsx::Cell(grid->TextMatrix(r, c), *number) : xlsx::Cell(grid->TextMatrix(r, c)));
        }
        cells << row;
    }
    const xlsx::SaveOutcome saved = xlsx::SaveWorkbook(cells, modStartFolder::StartFolder(),
                                                       modStartFolder::OfferedName(QStringLiteral("table.xlsx")));
    error = saved.error;
    modStartFolder::RememberFolderOf(saved.path);
    return error.isEmpty();
}

void Tamblor::WriteGridResultsToPrinter(QObject* aMSFlexGrid, bool landscape)
{
    GridPrintOptions options;
    options.landscape = landscape;
    WriteGridResultsToPrinter(aMSFlexGrid, options);
}

void Tamblor::WriteGridResultsToPrinter(QObject* aMSFlexGrid, draw::Surface& printer)
{
    WriteGridResultsToPrinter(aMSFlexGrid, printer, GridPrintOptions{});
}

void Tamblor::WriteGridResultsToPrinter(QObject* aMSFlexGrid, const GridPrintOptions& options)
{
    if (!AsGrid(aMSFlexGrid))
        return;
    ui::PrintDialogResult choice = ui::ProgramPrinterChoice();
    choice.landscape = choice.landscape || options.landscape;
    draw::PrinterSurface printer(choice,
                                 draw::PdfFileWithoutPrinter(State().WorkspaceFileName, QStringLiteral("table")));
    WriteGridResultsToPrinter(aMSFlexGrid, printer, options);
    draw::TellPrintedFile(printer.OutputFile(), QStringLiteral("table"));
}

void Tamblor::WriteGridResultsToPrinter(QObject* aMSFlexGrid, draw::Surface& printer, const GridPrintOptions& options)
{
    const ui::EditableGrid* grid = AsGrid(aMSFlexGrid);
    if (!grid)
        return;
    try {
        GridPrinter(*grid, printer, options).Run();
    } catch (const std::exception& e) {
        printer.KillDoc();
        PrintingFailed(QString::fromUtf8(e.what()));
        return;
    }
    if (auto* real = dynamic_cast<draw::PrinterSurface*>(&printer); real && !real->FailureText().isEmpty()) {
        printer.KillDoc();
        PrintingFailed(real->FailureText());
    }
}

void Tamblor::PlaceRecordSetIntoAnMSFlexGrid(QObject* aMSFlexGrid, dao::Recordset* arsRecordSet,
                                             qint32 alNumberOfFixedRows, qint32 alNumberOfFixedColumns,
                                             const std::vector<qint32>& alFieldToColumnMapping, qint32 alHiddenId,
                                             bool& abOk)
{
    abOk = false;
    ui::EditableGrid* grid = AsGrid(aMSFlexGrid);
    if (!grid)
        return;
    grid->Clear();
    const int count = modCommonDatabase::SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(arsRecordSet);
    if (count < 1) {
        abOk = true;
        return;
    }
    grid->SetRows(count + 1);
    if (grid->Rows() > alNumberOfFixedRows) {
        grid->SetFixedRows(alNumberOfFixedRows);
    } else {
        ui::MsgBox(QStringLiteral("You don't have enough rows to have %1 fixed rows. Providing as many fixed rows as "
                                  "permitted.")
                       .arg(alNumberOfFixedRows));
        grid->SetFixedRows(grid->Rows() - 1);
    }
    if (alFieldToColumnMapping.empty()) {
        ui::MsgBox(QStringLiteral("You must provide a mapping array from the recordset to the grid columns.  "
                                  "Terminating . . ."));
        return;
    }
    std::vector<int> visible;
    for (int k = 0; k < int(alFieldToColumnMapping.size()); ++k)
        if (alFieldToColumnMapping[k] != alHiddenId)
            visible.push_back(k);
    if (visible.empty()) {
        ui::MsgBox(QStringLiteral("You must have at least one visible field. Terminating . . ."));
        return;
    }
    try {
        grid->SetCols(int(visible.size()));
        grid->SetFixedCols(std::min<int>(grid->Cols() - 1, alNumberOfFixedColumns));
        for (int k : visible) {
            const int column = alFieldToColumnMapping[k];
            if (column < 0 || column >= grid->Cols())
                throw dao::DaoError(dao::err::ItemNotFound,
                                    QStringLiteral("field %1 is mapped to column %2, which the grid does not have")
                                        .arg(k)
                                        .arg(column));
            grid->SetTextMatrix(0, column, arsRecordSet->Fields(k).Name());
        }
        arsRecordSet->MoveFirst();
        for (int row = 1; !arsRecordSet->IsEOF() && row < grid->Rows(); ++row) {
            for (int k : visible) {
                const dao::Value value = arsRecordSet->Fields(k).Value();
                if (!value.isNull())
                    grid->SetTextMatrix(row, alFieldToColumnMapping[k], value.toString());
            }
            arsRecordSet->MoveNext();
        }
    } catch (const dao::DaoError& e) {
        ui::MsgBox(QStringLiteral("An error (") + e.description() +
                   QStringLiteral(") has occured while processing the information. Terminating . . ."));
        return;
    }
    abOk = true;
}

void Tamblor::PlaceGeneralArrayElementsIntoAMSFlexGrid(const std::vector<QStringList>& asArray, QObject* aMSFlexGrid,
                                                       bool abByRow, qint32 alFixedRows, qint32 alFixedColumns,
                                                       bool& abOk, QString* error)
{
    abOk = false;
    ui::EditableGrid* grid = AsGrid(aMSFlexGrid);
    if (!grid)
        return;
    const int first = int(asArray.size());
    const int second = first > 0 ? int(asArray[0].size()) : 0;
    for (const QStringList& inner : asArray)
        if (inner.size() != second) {
            if (error)
                *error = QStringLiteral("The table's rows are not all of one length.");
            return;
        }
    grid->SetRows(abByRow ? second : first);
    grid->SetCols(abByRow ? first : second);
    for (int i = 0; i < first; ++i)
        for (int j = 0; j < second; ++j)
            grid->SetTextMatrix(abByRow ? j : i, abByRow ? i : j, asArray[i][j]);
    grid->SetFixedCols(alFixedColumns < grid->Cols() ? alFixedColumns : 0);
    grid->SetFixedRows(alFixedRows < grid->Rows() ? alFixedRows : 0);
    if (error)
        error->clear();
    abOk = true;
}

void Tamblor::TextLeftJustifiedInABox(draw::Surface& printer, double adCellMargin, QString& asTableString,
                                      double adLeftLine, double adRightLine, double adTopLine, double adBottomLine)
{
    Place(printer, adCellMargin, asTableString, adLeftLine, adRightLine, adTopLine, adBottomLine, true, nullptr);
}

void Tamblor::TextCenteredInABox(draw::Surface& printer, double adCellMargin, QString& asTableString,
                                 double adLeftLine, double adRightLine, double adTopLine, double adBottomLine)
{
    Place(printer, adCellMargin, asTableString, adLeftLine, adRightLine, adTopLine, adBottomLine, false, nullptr);
}

void RegisterTamblorClasses()
{
    com::Registry& registry = com::Registry::Instance();
    registry.RegisterType<Tamblor>(QString::fromLatin1(kTamblorClassId));
    registry.RegisterType<GridToClipBoard>(QString::fromLatin1(kGridToClipBoardClassId));
}

} // namespace tamblor
