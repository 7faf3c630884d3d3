#pragma once

#include "platform/ui/EditableGrid.h"

#include <QPointer>
#include <QString>
#include <QTableView>

namespace ui {

// The editable grid over a table model of the caller's: the same members as EditableGrid
// (rows, columns, cell texts by 0-based row and column, current cell, selection, sizes),
// without one widget item per cell, so that it shows tables of any size. The model keeps
// the cells; the grid shows them, edits them and reports what the user does.
//
// A model may end with a new-row line: its cells answer true for NewRowRole. Typing there is
// the new-row entry (NewRowEntryStarted, then NewRowEntryEnded), and Rows() does not count it.
// Cell back colours come from the model's BackgroundRole.
//
//   ui::EditableGridView grid;
//   grid.setModel(&cells);                 // a QAbstractTableModel that is editable
//   connect(&grid, &ui::EditableGridView::CellEdited, ...);
class EditableGridView : public QTableView {
    Q_OBJECT
public:
    // The role a model's new-row line answers true for.
    static constexpr int NewRowRole = Qt::UserRole + 1;
    // What lies at a point of the viewport.
    enum HitArea { HitNothing = 0, HitCell = 3 };

    explicit EditableGridView(QWidget* parent = nullptr);

    int Rows() const;
    // Adds empty rows at the end or removes rows from the end through the model.
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    int Row() const { return currentIndex().row(); }
    int Col() const { return currentIndex().column(); }
    void SetCurrentCell(int row, int col);
    // The text of the current cell, what is being typed into it included.
    QString CurrentCellText() const;

    using CellRange = EditableGrid::CellRange;
    CellRange Selection() const;
    void SetSelection(int firstRow, int firstCol, int lastRow, int lastCol);
    // The selected block as clipboard text (runtime/GridText.h).
    QString SelectedText() const;

    int RowHeight(int row) const { return rowHeight(row); }
    int ColWidth(int col) const { return columnWidth(col); }
    int RowPos(int row) const { return rowViewportPosition(row); }
    int ColPos(int col) const { return columnViewportPosition(col); }

    // Removes a row through the model, which may refuse; false when refused.
    bool RemoveItem(int row);

    // The cell at a point of the viewport (-1 where none) and what lies there.
    void CellAt(int x, int y, int& row, int& col) const;
    HitArea HitTest(int x, int y) const;

    // Ends an edit in progress and keeps what was typed, so that checks read it.
    void CommitPendingEdit();

signals:
    // The user ended an edit of a cell and it was kept.
    void CellEdited(int row, int col);
    void NewRowEntryStarted();
    // added: the new-row line became a row.
    void NewRowEntryEnded(bool added);
    // Keys pressed and released in the grid (not while a cell is being typed into).
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // Mouse presses and moves, in viewport coordinates.
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool IsNewRowLine(int row) const;
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editing;
    bool m_editingNewRow = false;
    bool m_committed = false;
    int m_rowsBeforeNewRow = 0;
};

} // namespace ui
