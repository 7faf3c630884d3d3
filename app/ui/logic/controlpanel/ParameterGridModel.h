#pragma once

#include "platform/draw/DrawSurface.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace uilogic {

// One of the control panel's parameter grids without its widget: a fixed number of rows and
// columns, cells addressed (row, column) from 0. A cell holds what was put into it — a text,
// a Double or a Long — and reads back exactly that; an empty cell reads as "". Each cell has
// a read-only flag and a caption text colour (black until set). The panel window's binding
// copies the cells to the grid widget on Refresh and puts the user's typing back through
// EditCell.
class ParameterGridModel {
public:
    static constexpr draw::Color GreyedCaption = draw::RGB(150, 150, 150);
    static constexpr draw::Color BlackCaption = draw::RGB(0, 0, 0);

    ParameterGridModel(int rows, int columns);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    // A cell outside the grid raises a subscript fault.
    void SetCellValue(int row, int column, const QVariant& value);
    void SetCellText(int row, int column, const QString& text) { SetCellValue(row, column, text); }
    void SetCellNumber(int row, int column, double value) { SetCellValue(row, column, value); }
    void SetCellLong(int row, int column, qint32 value) { SetCellValue(row, column, value); }
    // The value as put; an empty QString for a cell never written.
    QVariant CellValue(int row, int column) const;
    // The text the cell shows and the checks read: a Double through the program's one
    // number-to-text conversion (so the text parses back to the same number), a Long in
    // decimal digits, a text as it is.
    QString CellText(int row, int column) const;
    // The user's typing: refused (false, nothing changes) on a read-only cell or while the
    // grid is disabled.
    bool EditCell(int row, int column, const QString& text);
    // Every cell of columns first..last of every row becomes "".
    void ClearColumns(int firstColumn, int lastColumn, int firstRow = 0);

    void SetCellReadOnly(int row, int column, bool readOnly);
    bool CellIsReadOnly(int row, int column) const;
    void SetCaptionTextColor(int row, int column, draw::Color color);
    draw::Color CaptionTextColor(int row, int column) const;

    int CurrentRow() const { return m_currentRow; }
    void SetCurrentRow(int row);
    int CurrentColumn() const { return m_currentColumn; }
    void SetCurrentColumn(int column);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // Called after a batch of cell changes: the bound widget shows the new contents.
    void Refresh();
    void SetRefreshHandler(std::function<void()> handler) { m_refreshHandler = std::move(handler); }

private:
    struct Cell {
        QVariant value;
        bool readOnly = false;
        draw::Color captionColor = BlackCaption;
    };
    const Cell& At(int row, int column) const;
    Cell& At(int row, int column);

    int m_rows;
    int m_columns;
    std::vector<Cell> m_cells;
    int m_currentRow = 0;
    int m_currentColumn = 0;
    bool m_enabled = true;
    std::function<void()> m_refreshHandler;
};

} // namespace uilogic
