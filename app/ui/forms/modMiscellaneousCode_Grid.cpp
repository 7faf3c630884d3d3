/*
 * Turns a grid into text in two forms: tab-separated lines ended by a carriage return for the
 * clipboard, and comma-separated UTF-8 lines ended by CR LF for a file. Both begin with the
 * caption row. WriteGridContentsToFile asks for the path and passes the open file to
 * WriteGridContents, which can write to any QIODevice.
 */
#include "app/ui/forms/modCommonFileFunctions.h"
#include "app/ui/forms/modMiscellaneousCode.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

namespace modMiscellaneousCode {

namespace {

// The captions are in the last fixed row: two fixed rows give row 1, and a grid with one or none
// gives row 0.
int CaptionRow(const ui::EditableGrid& grid) { return std::max(grid.FixedRows(), 1) - 1; }

} // namespace

QString GridContentsAsText(const ui::EditableGrid& grid)
{
    QString text;
    for (int row = CaptionRow(grid); row < grid.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col)
            cells << grid.TextMatrix(row, col);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\r');
    }
    return text;
}

void CopyGridContentsToClipboard(const ui::EditableGrid& grid)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(GridContentsAsText(grid));
    }
}

bool WriteGridContents(const ui::EditableGrid& grid, QIODevice& device)
{
    const QByteArray lineEnd("\r\n");
    QStringList captions;
    for (int col = 0; col < grid.Cols(); ++col)
        captions << grid.TextMatrix(CaptionRow(grid), col);
    // write returns -1 on failure; ok then stops the loop before the next row.
    bool ok = device.write(captions.join(QLatin1Char(',')).toUtf8() + lineEnd) >= 0;
    for (int row = grid.FixedRows(); ok && row < grid.Rows(); ++row) {
        // The first column is quoted whatever it holds, the others only when they contain a comma:
        // Benzene, 5 and a,b become "Benzene",5,"a,b".
        QString line = QLatin1Char('"') + grid.TextMatrix(row, 0) + QLatin1Char('"');
        for (int col = 1; col < grid.Cols(); ++col) {
            const QString cell = grid.TextMatrix(row, col);
            line += QLatin1Char(',') + (cell.contains(QLatin1Char(',')) ? QLatin1Char('"') + cell + QLatin1Char('"') : cell);
        }
        ok = device.write(line.toUtf8() + lineEnd) >= 0;
    }
    return ok;
}

void WriteGridContentsToFile(const ui::EditableGrid& grid)
{
    QString path;
    if (!modCommonFileFunctions::GetCsvOutputFileName(path) || path.isEmpty())
        return;
    QFile file(path);
    // QFile buffers its output, so an error such as a full disk may not appear until flush, which
    // therefore counts towards ok.
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && WriteGridContents(grid, file)
                    && file.flush();
    file.close();
    if (!ok)
        ui::MsgBox(QStringLiteral(
            "Error writing to the output file.  Make sure the file is not in use by another application."));
}

} // namespace modMiscellaneousCode
