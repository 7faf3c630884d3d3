#pragma once

#include "platform/runtime/GridContents.h"

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QTableView>

#include <optional>
#include <span>
#include <vector>

namespace ui {

class EditableGridCells;

// The editable grid the program's windows use for tables of values: a block of text cells
// whose first FixedRows rows and FixedCols columns are headings (greyed, never edited or
// selected), addressed by 0-based row and column as the cells of a spreadsheet are.
// Heading cells are ordinary cells, so the column titles live in row 0 and count in
// Rows(); Qt's own header bars stay hidden.
//
//   ui::EditableGrid grid;
//   grid.SetCols(3); grid.SetRows(1); grid.SetFixedRows(1); grid.SetFixedCols(0);
//   grid.SetTextMatrix(0, 0, "Easting");
//   grid.AddItem("1\t2\t3");           // a new last row from tab-separated texts
//   grid.SetEditable(true);            // the user may type into the non-heading cells
//
// Ctrl+C copies the selected cells as tab-separated lines, Ctrl+V pastes such text (rows ended
// by CR LF, LF or CR) from the current cell on (into editable cells only).
//
// The grid is a view over a store of its own that keeps each column's texts compactly
// (runtime/TextColumn.h) and the rare colours, bold cells and numbers beside them, so that it
// shows a whole imported table: no widget item per cell.
class EditableGrid : public QTableView {
    Q_OBJECT
public:
    explicit EditableGrid(QWidget* parent = nullptr);
    ~EditableGrid() override;

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols);

    // Text of a cell; "" for a cell never written. Out-of-range cells read "" and are
    // ignored when written.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // Texts already in UTF-8 written into the cells of rows x cols from (row, col) on (those
    // inside the grid), as SetTextMatrix writes each, texts row after row: for a window that
    // fills many rows from stored texts, a block of rows at a time.
    void SetTextsUtf8(int row, int col, int rows, int cols, std::span<const QByteArrayView> texts);

    // Every cell's text emptied, colours reset; rows, columns and sizes kept.
    void Clear();

    // The widest text written into a column since the column was made or the grid cleared, as
    // its characters tell: the longest, and of equally long ones the first with the fewest
    // narrow marks (a sign, a point, a comma, a space). A window that fills a list of millions
    // of rows sizes its columns from it without reading the rows again.
    QString WidestText(int col) const;
    // Each column as wide as a cell showing its widest text asks, in the grid's font, so that
    // a printout that follows the widths has room for every text; at most 60 characters wide,
    // so that a long note leaves the other columns their room.
    void FitColumnsToWidestTexts();

    // The current cell (the one a paste starts from); -1 when there is none.
    int Row() const { return currentIndex().row(); }
    int Col() const { return currentIndex().column(); }
    // Moves the current cell and leaves the selection as it is.
    void SetCurrentCell(int row, int col);

    // The selected block (the bounding box of the selected cells, in either direction);
    // all -1 when nothing is selected.
    struct CellRange {
        int firstRow = -1;
        int lastRow = -1;
        int firstCol = -1;
        int lastCol = -1;
        bool IsEmpty() const { return firstRow < 0; }
    };
    CellRange Selection() const;
    void SetSelection(int firstRow, int firstCol, int lastRow, int lastCol);
    // The selection spans every non-heading column: whole rows are selected.
    bool WholeRowsSelected() const;
    // The corner of the selection opposite the current cell (the current cell itself when
    // nothing else is selected); setting one selects the block from the current cell to it.
    int RowSel() const;
    int ColSel() const;
    void SetRowSel(int row);
    void SetColSel(int col);

    // The user may type into the non-heading cells.
    bool Editable() const { return m_editable; }
    void SetEditable(bool editable);

    // Sizes and positions in pixels of the grid's viewport; RowPos and ColPos give the top
    // and left edge of a row or column, scrolled rows and columns included.
    int RowHeight(int row) const { return rowHeight(row); }
    void SetRowHeight(int row, int height) { setRowHeight(row, height); }
    int ColWidth(int col) const { return columnWidth(col); }
    void SetColWidth(int col, int width) { setColumnWidth(col, width); }
    int RowPos(int row) const { return rowViewportPosition(row); }
    int ColPos(int col) const { return columnViewportPosition(col); }

    // Removes a row; the rows below move up. Out-of-range rows are ignored.
    void RemoveItem(int row);
    // Adds a row from tab-separated texts at index (the end when -1).
    void AddItem(const QString& tabSeparatedTexts, int index = -1);

    // A number shown rounded keeps its full value beside the text it is shown as, so that a
    // workbook gets the number itself; once the cell's text changes, it holds text only.
    void SetCellNumber(int row, int col, double value, const QString& shownAs);
    std::optional<double> CellNumber(int row, int col) const;

    QColor CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor& color);
    bool CellBold(int row, int col) const;
    void SetCellBold(int row, int col, bool bold);
    // A locked cell is never typed or pasted into, even in an editable grid.
    void SetCellLocked(int row, int col, bool locked);

    // The selected cells as clipboard text (runtime/GridText.h).
    QString SelectedText() const;
    void CopySelection() const;
    // Writes clipboard text from the current cell on; cells outside the grid or not
    // editable keep their texts. Returns the number of cells written.
    int PasteText(const QString& text);
    int PasteFromClipboard();

    // The names of a table widget's members, for the windows written with them.
    int rowCount() const { return Rows(); }
    int columnCount() const { return Cols(); }
    int currentRow() const { return Row(); }
    int currentColumn() const { return Col(); }
    // Makes the cell current and selects it, as a click does; (-1, -1) leaves no current cell.
    void setCurrentCell(int row, int col);

signals:
    // A cell's text was changed by the user (typing or pasting).
    void CellEdited(int row, int col);
    // The user clicked a cell.
    void cellClicked(int row, int col);
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class EditableGridCells;
    bool IsFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    bool IsWritableByUser(int row, int col) const;
    // The cells changed in a way no signal of the store says (fixed cells, editability).
    void RefreshAll();

    EditableGridCells* m_cells;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    bool m_editable = false;
};

// Shows the contents in the grid: its size, fixed rows and columns, texts, the full values of
// numbers shown rounded, bold cells and the column widths that were set (pixels); the cells the
// grid had before are dropped.
void LoadGridContents(EditableGrid& grid, const runtime::GridContents& contents);

} // namespace ui
