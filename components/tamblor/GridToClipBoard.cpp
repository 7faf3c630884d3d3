#include "components/tamblor/GridToClipBoard.h"

#include "platform/runtime/GridText.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <algorithm>

namespace tamblor {

GridToClipBoard::GridToClipBoard(QObject* parent) : QObject(parent) {}

void GridToClipBoard::KeyUpResponse(qint32 alKeyCode)
{
    if (alKeyCode == kKeyCtrl)
        m_ctrl = false;
}

QObject* GridToClipBoard::MSFlexGrid() const { return m_grid.data(); }

void GridToClipBoard::setMSFlexGrid(QObject* grid)
{
    if (auto* editable = qobject_cast<ui::EditableGrid*>(grid))
        m_grid = editable;
}

void GridToClipBoard::KeyDownResponse(qint32 alKeyCode, qint32 alRowSelectionStart, qint32 alRowSelectionEnd,
                                      qint32 alColumnSelectionStart, qint32 alColumnSelectionEnd,
                                      QLineEdit* atxtTextBoxSittingOnTheInitialPastePoint)
{
    m_pasted = false;
    if (alKeyCode == kKeyC && m_ctrl)
        CopyContentsOfAnMSFlexGridToTheClipboard(m_grid.data(), alRowSelectionStart, alRowSelectionEnd,
                                                 alColumnSelectionStart, alColumnSelectionEnd);
    if (alKeyCode == kKeyV && m_ctrl) {
        PasteContentsOfTheClipBoardToTheMSFlexGrid(m_grid.data(), true, false, atxtTextBoxSittingOnTheInitialPastePoint);
        m_pasted = true;
    }
    if (alKeyCode == kKeyCtrl)
        m_ctrl = true;
}

bool GridToClipBoard::BlockText(const ui::EditableGrid& grid, qint32 rowStart, qint32 rowEnd, qint32 colStart,
                                qint32 colEnd, QString& text, QString& error)
{
    const int r1 = std::min(rowStart, rowEnd), r2 = std::max(rowStart, rowEnd);
    const int c1 = std::min(colStart, colEnd), c2 = std::max(colStart, colEnd);
    if (r1 < 0 || c1 < 0 || r2 >= grid.Rows() || c2 >= grid.Cols()) {
        error = QStringLiteral("the block of rows %1 to %2 and columns %3 to %4 lies outside the grid")
                    .arg(r1)
                    .arg(r2)
                    .arg(c1)
                    .arg(c2);
        return false;
    }
    text = runtime::GridTextOfBlock(r2 - r1 + 1, c2 - c1 + 1,
                                    [&](int r, int c) { return grid.TextMatrix(r1 + r, c1 + c); });
    return true;
}

void GridToClipBoard::CopyContentsOfAnMSFlexGridToTheClipboard(QObject* aMSFlexGrid, qint32 alRowStart,
                                                               qint32 alRowEnd, qint32 alColumnStart,
                                                               qint32 alColumnEnd)
{
    const auto* grid = qobject_cast<ui::EditableGrid*>(aMSFlexGrid);
    if (!grid)
        return;
    QString text, error;
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        error = QStringLiteral("there is no clipboard");
    if (error.isEmpty() && BlockText(*grid, alRowStart, alRowEnd, alColumnStart, alColumnEnd, text, error)) {
        clipboard->setText(text);
        return;
    }
    ui::MsgBox(QStringLiteral("Error (") + error + QStringLiteral(") while copying to clipboard. Copy terminating."));
}

void GridToClipBoard::PasteContentsOfTheClipBoardToTheMSFlexGrid(QObject* agrdMSFlexGrid, bool abAllowRowsToExpand,
                                                                 bool abAllowColumnsToExpand, QLineEdit* atxtTextBox)
{
    auto* grid = qobject_cast<ui::EditableGrid*>(agrdMSFlexGrid);
    if (!grid)
        return;
    QClipboard* clipboard = QApplication::clipboard();
    PasteText(clipboard ? clipboard->text() : QString(), *grid, abAllowRowsToExpand, abAllowColumnsToExpand,
              atxtTextBox);
}

void GridToClipBoard::PasteText(const QString& text, ui::EditableGrid& grid, bool abAllowRowsToExpand,
                                bool abAllowColumnsToExpand, QLineEdit* atxtTextBox)
{
    const QList<QStringList> rows = runtime::ParseGridText(text);
    // The widest row, and the rows the paste is taken to need: one per row but the last, and one
    // more when no row before the last held more than one cell (so a lone value or a single line
    // needs one). A final line end closes the last row and changes nothing, so a copied block
    // measures the same with or without it. Pasting into the last row therefore always leaves a
    // fresh "(new)" row below.
    const int lastRow = int(rows.size()) - 1;
    int endedWidth = 1;
    for (int i = 0; i < lastRow; ++i)
        endedWidth = std::max(endedWidth, int(rows[i].size()));
    const int needRows = std::max(lastRow, 0) + (endedWidth == 1 ? 1 : 0);
    const int needCols = std::max(endedWidth, rows.isEmpty() ? 1 : int(rows.last().size()));

    const int row = grid.Row();
    const int col = grid.Col();
    if (row < 0 || col < 0)
        return;
    const int freeCols = grid.Cols() - col;
    const int freeRows = grid.Rows() - row;
    if (freeCols < needCols) {
        if (!abAllowColumnsToExpand) {
            ui::MsgBox(QStringLiteral(
                "From the current cell, there aren't enough columns to paste the available information."));
            return;
        }
        grid.SetCols(grid.Cols() + needCols - freeCols);
    }
    if (needRows >= freeRows) {
        if (!abAllowRowsToExpand) {
            ui::MsgBox(
                QStringLiteral("From the current cell, there aren't enough rows to paste the available information."));
            return;
        }
        grid.SetRows(grid.Rows() + needRows - freeRows + 1);
        grid.SetTextMatrix(grid.Rows() - 1, 0, QStringLiteral("(new)"));
    }
    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows[i].size(); ++j)
            grid.SetTextMatrix(row + i, col + j, rows[i][j]);
    // The pasted block stays selected.
    grid.SetRowSel(row + std::max(lastRow, 0));
    grid.SetColSel(rows.isEmpty() ? col : col + int(rows.last().size()) - 1);
    if (atxtTextBox)
        atxtTextBox->setText(grid.TextMatrix(row, col));
}

} // namespace tamblor
