#include "platform/ui/EditableGrid.h"

#include "platform/runtime/GridText.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

namespace {

// A cell's full value and the text it was shown as when it was set.
constexpr int kNumberRole = Qt::UserRole + 40;
constexpr int kNumberShownAsRole = Qt::UserRole + 41;

} // namespace

EditableGrid::EditableGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_writingFromCode)
            emit CellEdited(item->row(), item->column());
    });
}

void EditableGrid::SetRows(int rows)
{
    const int previous = rowCount();
    setRowCount(std::max(0, rows));
    for (int r = previous; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            ApplyCellFlags(r, c);
}

void EditableGrid::SetCols(int cols)
{
    const int previous = columnCount();
    setColumnCount(std::max(0, cols));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = previous; c < columnCount(); ++c)
            ApplyCellFlags(r, c);
}

void EditableGrid::SetFixedRows(int rows)
{
    m_fixedRows = std::max(0, rows);
    ApplyAllCellFlags();
}

void EditableGrid::SetFixedCols(int cols)
{
    m_fixedCols = std::max(0, cols);
    ApplyAllCellFlags();
}

void EditableGrid::SetEditable(bool editable)
{
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
    ApplyAllCellFlags();
}

QTableWidgetItem* EditableGrid::ItemAt(int row, int col)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return nullptr;
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        const bool wasWriting = std::exchange(m_writingFromCode, true);
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
        m_writingFromCode = wasWriting;
        ApplyCellFlags(row, col);
    }
    return cell;
}

void EditableGrid::ApplyCellFlags(int row, int col)
{
    QTableWidgetItem* cell = ItemAt(row, col);
    if (!cell)
        return;
    const bool wasWriting = std::exchange(m_writingFromCode, true);
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (IsFixed(row, col)) {
        cell->setBackground(palette().button());
    } else {
        flags |= Qt::ItemIsSelectable;
        if (m_editable)
            flags |= Qt::ItemIsEditable;
        cell->setBackground(QBrush());
    }
    cell->setFlags(flags);
    m_writingFromCode = wasWriting;
}

void EditableGrid::ApplyAllCellFlags()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            ApplyCellFlags(r, c);
}

bool EditableGrid::IsWritableByUser(int row, int col) const
{
    return m_editable && row >= 0 && col >= 0 && row < rowCount() && col < columnCount() && !IsFixed(row, col);
}

QString EditableGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void EditableGrid::SetTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* cell = ItemAt(row, col);
    if (!cell)
        return;
    const bool wasWriting = std::exchange(m_writingFromCode, true);
    cell->setText(text);
    m_writingFromCode = wasWriting;
}

void EditableGrid::Clear()
{
    const bool wasWriting = std::exchange(m_writingFromCode, true);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c)) {
                cell->setText(QString());
                cell->setForeground(QBrush());
            }
    m_writingFromCode = wasWriting;
}

void EditableGrid::SetCurrentCell(int row, int col)
{
    setCurrentCell(row, col, QItemSelectionModel::NoUpdate);
}

EditableGrid::CellRange EditableGrid::Selection() const
{
    CellRange range;
    for (const QTableWidgetSelectionRange& r : selectedRanges()) {
        if (range.IsEmpty()) {
            range = {r.topRow(), r.bottomRow(), r.leftColumn(), r.rightColumn()};
            continue;
        }
        range.firstRow = std::min(range.firstRow, r.topRow());
        range.lastRow = std::max(range.lastRow, r.bottomRow());
        range.firstCol = std::min(range.firstCol, r.leftColumn());
        range.lastCol = std::max(range.lastCol, r.rightColumn());
    }
    return range;
}

void EditableGrid::SetSelection(int firstRow, int firstCol, int lastRow, int lastCol)
{
    clearSelection();
    if (rowCount() == 0 || columnCount() == 0)
        return;
    auto rowIn = [this](int r) { return std::clamp(r, 0, rowCount() - 1); };
    auto colIn = [this](int c) { return std::clamp(c, 0, columnCount() - 1); };
    setRangeSelected(QTableWidgetSelectionRange(rowIn(std::min(firstRow, lastRow)), colIn(std::min(firstCol, lastCol)),
                                                rowIn(std::max(firstRow, lastRow)), colIn(std::max(firstCol, lastCol))),
                     true);
}

bool EditableGrid::WholeRowsSelected() const
{
    const CellRange range = Selection();
    return !range.IsEmpty() && range.firstCol == m_fixedCols && range.lastCol == columnCount() - 1;
}

int EditableGrid::RowSel() const
{
    const CellRange range = Selection();
    if (range.IsEmpty())
        return Row();
    return range.firstRow == Row() ? range.lastRow : range.firstRow;
}

int EditableGrid::ColSel() const
{
    const CellRange range = Selection();
    if (range.IsEmpty())
        return Col();
    return range.firstCol == Col() ? range.lastCol : range.firstCol;
}

void EditableGrid::SetRowSel(int row)
{
    const int col = ColSel();
    SetSelection(Row(), Col(), row, col);
}

void EditableGrid::SetColSel(int col)
{
    const int row = RowSel();
    SetSelection(Row(), Col(), row, col);
}

void EditableGrid::RemoveItem(int row)
{
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

void EditableGrid::AddItem(const QString& tabSeparatedTexts, int index)
{
    const int row = (index < 0 || index > rowCount()) ? rowCount() : index;
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c)
        ApplyCellFlags(row, c);
    const QStringList texts = tabSeparatedTexts.split('\t');
    for (int c = 0; c < std::min<int>(int(texts.size()), columnCount()); ++c)
        SetTextMatrix(row, c, texts[c]);
}

void EditableGrid::SetCellNumber(int row, int col, double value, const QString& shownAs)
{
    SetTextMatrix(row, col, shownAs);
    QTableWidgetItem* cell = ItemAt(row, col);
    if (!cell)
        return;
    const bool wasWriting = std::exchange(m_writingFromCode, true);
    cell->setData(kNumberRole, value);
    cell->setData(kNumberShownAsRole, shownAs);
    m_writingFromCode = wasWriting;
}

std::optional<double> EditableGrid::CellNumber(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    if (!cell)
        return std::nullopt;
    const QVariant value = cell->data(kNumberRole);
    // A text typed, pasted or written over the number since is what the cell holds now.
    if (!value.isValid() || cell->data(kNumberShownAsRole).toString() != cell->text())
        return std::nullopt;
    return value.toDouble();
}

QColor EditableGrid::CellForeColor(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    if (!cell || cell->foreground().style() == Qt::NoBrush)
        return palette().color(QPalette::Text);
    return cell->foreground().color();
}

void EditableGrid::SetCellForeColor(int row, int col, const QColor& color)
{
    if (QTableWidgetItem* cell = ItemAt(row, col)) {
        const bool wasWriting = std::exchange(m_writingFromCode, true);
        cell->setForeground(color);
        m_writingFromCode = wasWriting;
    }
}

void EditableGrid::SetCellBold(int row, int col, bool bold)
{
    if (QTableWidgetItem* cell = ItemAt(row, col)) {
        const bool wasWriting = std::exchange(m_writingFromCode, true);
        QFont font = cell->font();
        font.setBold(bold);
        cell->setFont(font);
        m_writingFromCode = wasWriting;
    }
}

QString EditableGrid::SelectedText() const
{
    const CellRange range = Selection();
    if (range.IsEmpty())
        return {};
    return runtime::GridTextOfBlock(range.lastRow - range.firstRow + 1, range.lastCol - range.firstCol + 1,
                                    [&](int r, int c) { return TextMatrix(range.firstRow + r, range.firstCol + c); });
}

void EditableGrid::CopySelection() const
{
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(SelectedText());
}

int EditableGrid::PasteText(const QString& text)
{
    int startRow = currentRow();
    int startCol = currentColumn();
    const CellRange range = Selection();
    if (!range.IsEmpty()) {
        startRow = range.firstRow;
        startCol = range.firstCol;
    }
    if (startRow < 0 || startCol < 0)
        return 0;
    int written = 0;
    const QList<QStringList> lines = runtime::ParseGridText(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList& cells = lines[i];
        for (int j = 0; j < cells.size(); ++j) {
            const int r = startRow + i;
            const int c = startCol + j;
            if (!IsWritableByUser(r, c))
                continue;
            SetTextMatrix(r, c, cells[j]);
            ++written;
            emit CellEdited(r, c);
        }
    }
    return written;
}

int EditableGrid::PasteFromClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    return clipboard ? PasteText(clipboard->text()) : 0;
}

void EditableGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (m_editable)
            PasteFromClipboard();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void LoadGridContents(EditableGrid& grid, const runtime::GridContents& contents)
{
    grid.SetRows(0);
    grid.SetCols(0);
    grid.SetCols(contents.Cols());
    grid.SetRows(contents.Rows());
    grid.SetFixedRows(contents.FixedRows());
    grid.SetFixedCols(contents.FixedCols());
    for (int r = 0; r < contents.Rows(); ++r) {
        for (int c = 0; c < contents.Cols(); ++c) {
            if (const std::optional<double> number = contents.Number(r, c))
                grid.SetCellNumber(r, c, *number, contents.Text(r, c));
            else
                grid.SetTextMatrix(r, c, contents.Text(r, c));
            if (contents.Bold(r, c))
                grid.SetCellBold(r, c, true);
        }
    }
    for (int c = 0; c < contents.Cols(); ++c) {
        if (contents.ColWidth(c) >= 0)
            grid.SetColWidth(c, contents.ColWidth(c));
    }
}

} // namespace ui
