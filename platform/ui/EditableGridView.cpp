#include "platform/ui/EditableGridView.h"

#include "platform/runtime/GridText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace ui {

EditableGridView::EditableGridView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Fixed row heights: the view never measures every row of a large table.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultSectionSize(110);
}

bool EditableGridView::IsNewRowLine(int row) const
{
    return model() && row >= 0 && row < model()->rowCount() && model()->index(row, 0).data(NewRowRole).toBool();
}

int EditableGridView::Rows() const
{
    if (!model())
        return 0;
    const int rows = model()->rowCount();
    return rows > 0 && IsNewRowLine(rows - 1) ? rows - 1 : rows;
}

void EditableGridView::SetRows(int rows)
{
    if (!model())
        return;
    rows = std::max(0, rows);
    const int now = Rows();
    if (rows > now)
        model()->insertRows(now, rows - now);
    else if (rows < now)
        model()->removeRows(rows, now - rows);
}

int EditableGridView::Cols() const
{
    return model() ? model()->columnCount() : 0;
}

void EditableGridView::SetCols(int cols)
{
    if (!model())
        return;
    cols = std::max(0, cols);
    const int now = Cols();
    if (cols > now)
        model()->insertColumns(now, cols - now);
    else if (cols < now)
        model()->removeColumns(cols, now - cols);
}

QString EditableGridView::TextMatrix(int row, int col) const
{
    if (!model() || row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return {};
    return model()->index(row, col).data(Qt::EditRole).toString();
}

void EditableGridView::SetTextMatrix(int row, int col, const QString& text)
{
    if (model() && row >= 0 && col >= 0 && row < Rows() && col < Cols())
        model()->setData(model()->index(row, col), text, Qt::EditRole);
}

void EditableGridView::SetCurrentCell(int row, int col)
{
    if (model())
        setCurrentIndex(model()->index(row, col));
}

QString EditableGridView::CurrentCellText() const
{
    if (auto* line = qobject_cast<QLineEdit*>(m_editor.data()); line && m_editing == currentIndex())
        return line->text();
    return TextMatrix(Row(), Col());
}

EditableGridView::CellRange EditableGridView::Selection() const
{
    CellRange range;
    if (!selectionModel())
        return range;
    for (const QItemSelectionRange& r : selectionModel()->selection()) {
        if (range.IsEmpty()) {
            range = {r.top(), r.bottom(), r.left(), r.right()};
            continue;
        }
        range.firstRow = std::min(range.firstRow, r.top());
        range.lastRow = std::max(range.lastRow, r.bottom());
        range.firstCol = std::min(range.firstCol, r.left());
        range.lastCol = std::max(range.lastCol, r.right());
    }
    if (!range.IsEmpty())
        range.lastRow = std::min(range.lastRow, Rows() - 1);
    return range;
}

void EditableGridView::SetSelection(int firstRow, int firstCol, int lastRow, int lastCol)
{
    if (!model() || !selectionModel())
        return;
    selectionModel()->clearSelection();
    if (Rows() == 0 || Cols() == 0)
        return;
    auto rowIn = [this](int r) { return std::clamp(r, 0, Rows() - 1); };
    auto colIn = [this](int c) { return std::clamp(c, 0, Cols() - 1); };
    const QItemSelection block(model()->index(rowIn(std::min(firstRow, lastRow)), colIn(std::min(firstCol, lastCol))),
                               model()->index(rowIn(std::max(firstRow, lastRow)), colIn(std::max(firstCol, lastCol))));
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

QString EditableGridView::SelectedText() const
{
    const CellRange range = Selection();
    if (range.IsEmpty())
        return {};
    return runtime::GridTextOfBlock(range.lastRow - range.firstRow + 1, range.lastCol - range.firstCol + 1,
                                    [&](int r, int c) { return TextMatrix(range.firstRow + r, range.firstCol + c); });
}

bool EditableGridView::RemoveItem(int row)
{
    return model() && row >= 0 && row < Rows() && model()->removeRows(row, 1);
}

void EditableGridView::CellAt(int x, int y, int& row, int& col) const
{
    row = rowAt(y);
    col = columnAt(x);
    if (row < 0 || col < 0)
        row = col = -1;
}

EditableGridView::HitArea EditableGridView::HitTest(int x, int y) const
{
    int row = -1;
    int col = -1;
    CellAt(x, y, row, col);
    return row >= 0 ? HitCell : HitNothing;
}

void EditableGridView::CommitPendingEdit()
{
    if (m_editor && state() == QAbstractItemView::EditingState) {
        QWidget* editor = m_editor;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool EditableGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool started = QTableView::edit(index, trigger, event);
    if (started && index.isValid() && indexWidget(index) && indexWidget(index) != m_editor) {
        m_editor = indexWidget(index);
        m_editing = index;
        m_committed = false;
        m_editingNewRow = IsNewRowLine(index.row());
        if (m_editingNewRow) {
            m_rowsBeforeNewRow = model()->rowCount();
            emit NewRowEntryStarted();
        }
    }
    return started;
}

void EditableGridView::commitData(QWidget* editor)
{
    QTableView::commitData(editor);
    if (editor == m_editor)
        m_committed = true;
}

void EditableGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool ours = editor == m_editor;
    const QPersistentModelIndex edited = m_editing;
    const bool newRow = m_editingNewRow;
    const bool committed = m_committed;
    if (ours) {
        m_editor = nullptr;
        m_editing = QPersistentModelIndex();
        m_editingNewRow = false;
        m_committed = false;
    }
    QTableView::closeEditor(editor, hint);
    if (!ours)
        return;
    if (newRow)
        emit NewRowEntryEnded(model() && model()->rowCount() > m_rowsBeforeNewRow);
    else if (committed && edited.isValid())
        emit CellEdited(edited.row(), edited.column());
}

void EditableGridView::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->key(), event->modifiers());
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste))
        return; // the owner copies and pastes on KeyDown
    QTableView::keyPressEvent(event);
}

void EditableGridView::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(event->key(), event->modifiers());
    QTableView::keyReleaseEvent(event);
}

void EditableGridView::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    QTableView::mousePressEvent(event);
}

void EditableGridView::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().toPoint().x(), event->position().toPoint().y());
    QTableView::mouseMoveEvent(event);
}

} // namespace ui
