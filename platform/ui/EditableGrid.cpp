#include "platform/ui/EditableGrid.h"

#include "platform/runtime/GridText.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/TextColumn.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The widest text written into a column, as its characters tell without a font: the longest,
// and of equally long ones the one with the fewest narrow marks (a sign, a point, a comma, a
// space), so that "0.0123456789012345" wins over "-0.133784367277514", which a digit outweighs.
class WidestTextSoFar {
public:
    const QString& Text() const { return m_text; }
    void Clear() { *this = {}; }

    void Offer(const QString& text)
    {
        if (text.size() > m_text.size()) {
            int narrow = 0;
            for (const QChar c : text)
                narrow += IsNarrow(c.unicode()) ? 1 : 0;
            Take(text, narrow);
        } else if (text.size() == m_text.size() && m_narrow > 0) {
            // Of equally long texts the marks are counted only as far as the text may still win:
            // most of a long list ties.
            int narrow = 0;
            for (const QChar c : text)
                if (IsNarrow(c.unicode()) && ++narrow == m_narrow)
                    return;
            Take(text, narrow);
        }
    }
    // A text has no more characters than bytes: a shorter one in bytes is never decoded.
    void OfferUtf8(QByteArrayView text)
    {
        const bool longer = text.size() > m_text.size();
        if (!longer && (text.size() < m_text.size() || m_narrow == 0))
            return;
        int narrow = 0;
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                // Fewer characters than bytes: only one of more bytes may be wider.
                if (longer)
                    Offer(QString::fromUtf8(text));
                return;
            }
            if (IsNarrow(char16_t(c)) && ++narrow == m_narrow && !longer)
                return;
        }
        Take(QString::fromLatin1(text), narrow);
    }

private:
    static bool IsNarrow(char16_t c)
    {
        switch (c) {
        case u' ': case u'.': case u',': case u'-': case u':': case u';': case u'\'': case u'(': case u')': case u'/':
            return true;
        default:
            return false;
        }
    }
    void Take(QString text, int narrow)
    {
        m_text = std::move(text);
        m_narrow = narrow;
    }

    QString m_text;
    int m_narrow = 0;
};

} // namespace

// The grid's cells: each column's texts in a TextColumn, and beside them, by cell, the few
// things only some cells have.
class EditableGridCells final : public QAbstractTableModel {
public:
    explicit EditableGridCells(EditableGrid& grid) : QAbstractTableModel(&grid), m_grid(grid) {}

    struct Extras {
        std::optional<double> number;
        QString numberShownAs;  // the text the number was shown as when it was set
        QColor fore;            // invalid: the grid's text colour
        bool bold = false;
        bool locked = false;
        bool IsEmpty() const { return !number && !fore.isValid() && !bold && !locked; }
    };
    using Key = std::pair<int, int>;  // row, column

    int Rows() const { return m_rows; }
    int Cols() const { return int(m_columns.size()); }
    bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row < m_rows && col < Cols(); }

    QString Text(int row, int col) const
    {
        return Inside(row, col) ? m_columns[std::size_t(col)].Text(row) : QString();
    }
    void SetText(int row, int col, const QString& text)
    {
        if (!Inside(row, col))
            return;
        m_columns[std::size_t(col)].SetText(row, text);
        m_widest[std::size_t(col)].Offer(text);
        const QModelIndex cell = index(row, col);
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
    void SetTextsUtf8(int row, int col, int rows, int cols, std::span<const QByteArrayView> texts)
    {
        rows = std::min(rows, cols > 0 ? int(texts.size() / std::size_t(cols)) : 0);
        const int firstRow = std::max(row, 0), lastRow = std::min(row + rows, m_rows) - 1;
        const int firstCol = std::max(col, 0), lastCol = std::min(col + cols, Cols()) - 1;
        if (firstRow > lastRow || firstCol > lastCol)
            return;
        for (int c = firstCol; c <= lastCol; ++c) {
            m_columns[std::size_t(c)].SetUtf8Rows(row, rows, texts.data() + (c - col), cols);
            WidestTextSoFar& widest = m_widest[std::size_t(c)];
            for (int r = std::max(firstRow - row, 0); r <= lastRow - row; ++r)
                widest.OfferUtf8(texts[std::size_t(r) * std::size_t(cols) + std::size_t(c - col)]);
        }
        emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol), {Qt::DisplayRole, Qt::EditRole});
    }
    QString WidestText(int col) const
    {
        return col >= 0 && col < Cols() ? m_widest[std::size_t(col)].Text() : QString();
    }
    const Extras* ExtrasOf(int row, int col) const
    {
        const auto found = m_extras.find({row, col});
        return found == m_extras.end() ? nullptr : &found->second;
    }
    // Changes a cell's extras (inside the grid only) and shows the cell again.
    template <class Change>
    void ChangeExtras(int row, int col, Change change)
    {
        if (!Inside(row, col))
            return;
        Extras& extras = m_extras[{row, col}];
        change(extras);
        if (extras.IsEmpty())
            m_extras.erase({row, col});
        const QModelIndex cell = index(row, col);
        emit dataChanged(cell, cell);
    }

    void SetRows(int rows)
    {
        rows = std::max(0, rows);
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            for (runtime::TextColumn& column : m_columns)
                column.SetRows(rows);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            for (runtime::TextColumn& column : m_columns)
                column.SetRows(rows);
            m_extras.erase(m_extras.lower_bound({rows, 0}), m_extras.end());
            m_rows = rows;
            endRemoveRows();
        }
    }
    void SetCols(int cols)
    {
        cols = std::max(0, cols);
        if (cols > Cols()) {
            beginInsertColumns({}, Cols(), cols - 1);
            while (Cols() < cols) {
                m_columns.emplace_back();
                m_columns.back().SetRows(m_rows);
                m_widest.emplace_back();
            }
            endInsertColumns();
        } else if (cols < Cols()) {
            beginRemoveColumns({}, cols, Cols() - 1);
            m_columns.resize(std::size_t(cols));
            m_widest.resize(std::size_t(cols));
            std::erase_if(m_extras, [cols](const auto& cell) { return cell.first.second >= cols; });
            endRemoveColumns();
        }
    }
    void InsertRow(int row)
    {
        beginInsertRows({}, row, row);
        for (runtime::TextColumn& column : m_columns)
            column.InsertRows(row);
        ++m_rows;
        runtime::MoveCellRows(m_extras, row, +1);
        endInsertRows();
    }
    void RemoveRow(int row)
    {
        beginRemoveRows({}, row, row);
        for (runtime::TextColumn& column : m_columns)
            column.RemoveRows(row);
        --m_rows;
        m_extras.erase(m_extras.lower_bound({row, 0}), m_extras.lower_bound({row + 1, 0}));
        runtime::MoveCellRows(m_extras, row + 1, -1);
        endRemoveRows();
    }
    // Texts emptied and colours reset; bold cells, numbers and locks stay.
    void ClearTexts()
    {
        for (runtime::TextColumn& column : m_columns)
            column.ClearTexts();
        for (WidestTextSoFar& widest : m_widest)
            widest.Clear();
        for (auto it = m_extras.begin(); it != m_extras.end();) {
            it->second.fore = QColor();
            it = it->second.IsEmpty() ? m_extras.erase(it) : std::next(it);
        }
        ShowAllAgain();
    }
    void ShowAllAgain()
    {
        if (m_rows > 0 && Cols() > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, Cols() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Cols(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        const int col = index.column();
        if (!index.isValid() || !Inside(row, col))
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return Text(row, col);
        case Qt::BackgroundRole:
            return m_grid.IsFixed(row, col) ? QVariant(m_grid.palette().button()) : QVariant();
        case Qt::ForegroundRole: {
            const Extras* extras = ExtrasOf(row, col);
            return extras && extras->fore.isValid() ? QVariant(QBrush(extras->fore)) : QVariant();
        }
        case Qt::FontRole: {
            const Extras* extras = ExtrasOf(row, col);
            if (!extras || !extras->bold)
                return {};
            QFont bold = m_grid.font();
            bold.setBold(true);
            return bold;
        }
        default: return {};
        }
    }

    // Only the grid's cell editor writes here: a text the user typed.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !m_grid.IsWritableByUser(index.row(), index.column()))
            return false;
        const QString text = value.toString();
        if (text == Text(index.row(), index.column()))
            return true;
        SetText(index.row(), index.column(), text);
        emit m_grid.CellEdited(index.row(), index.column());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (m_grid.IsFixed(index.row(), index.column()))
            return flags;
        flags |= Qt::ItemIsSelectable;
        if (m_grid.IsWritableByUser(index.row(), index.column()))
            flags |= Qt::ItemIsEditable;
        return flags;
    }

private:
    EditableGrid& m_grid;
    std::vector<runtime::TextColumn> m_columns;
    // By column, the widest text written since the column was made or the texts cleared.
    std::vector<WidestTextSoFar> m_widest;
    int m_rows = 0;
    std::map<Key, Extras> m_extras;
};

EditableGrid::EditableGrid(QWidget* parent) : QTableView(parent), m_cells(new EditableGridCells(*this))
{
    setModel(m_cells);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                emit currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
            });
}

EditableGrid::~EditableGrid() = default;

int EditableGrid::Rows() const
{
    return m_cells->Rows();
}

void EditableGrid::SetRows(int rows)
{
    m_cells->SetRows(rows);
}

int EditableGrid::Cols() const
{
    return m_cells->Cols();
}

void EditableGrid::SetCols(int cols)
{
    m_cells->SetCols(cols);
}

void EditableGrid::RefreshAll()
{
    m_cells->ShowAllAgain();
}

void EditableGrid::SetFixedRows(int rows)
{
    m_fixedRows = std::max(0, rows);
    RefreshAll();
}

void EditableGrid::SetFixedCols(int cols)
{
    m_fixedCols = std::max(0, cols);
    RefreshAll();
}

void EditableGrid::SetEditable(bool editable)
{
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
    RefreshAll();
}

bool EditableGrid::IsWritableByUser(int row, int col) const
{
    if (!m_editable || !m_cells->Inside(row, col) || IsFixed(row, col))
        return false;
    const EditableGridCells::Extras* extras = m_cells->ExtrasOf(row, col);
    return !extras || !extras->locked;
}

QString EditableGrid::TextMatrix(int row, int col) const
{
    return m_cells->Text(row, col);
}

void EditableGrid::SetTextMatrix(int row, int col, const QString& text)
{
    // Filling the cells of a long list keeps the windows painted.
    runtime::Pulse();
    m_cells->SetText(row, col, text);
}

void EditableGrid::SetTextsUtf8(int row, int col, int rows, int cols, std::span<const QByteArrayView> texts)
{
    runtime::Pulse();
    m_cells->SetTextsUtf8(row, col, rows, cols, texts);
}

QString EditableGrid::WidestText(int col) const
{
    return m_cells->WidestText(col);
}

void EditableGrid::FitColumnsToWidestTexts()
{
    // The cell's own margins, as a cell showing the text asks for them, and the grid's line.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int line = showGrid() ? 1 : 0;
    const int widest = 60 * fontMetrics().averageCharWidth();
    for (int c = 0; c < Cols(); ++c) {
        option.text = WidestText(c);
        const int width = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() + line;
        SetColWidth(c, std::min(width, widest));
    }
}

void EditableGrid::Clear()
{
    m_cells->ClearTexts();
}

void EditableGrid::SetCurrentCell(int row, int col)
{
    selectionModel()->setCurrentIndex(m_cells->index(row, col), QItemSelectionModel::NoUpdate);
}

void EditableGrid::setCurrentCell(int row, int col)
{
    setCurrentIndex(m_cells->index(row, col));
}

EditableGrid::CellRange EditableGrid::Selection() const
{
    CellRange range;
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
    return range;
}

void EditableGrid::SetSelection(int firstRow, int firstCol, int lastRow, int lastCol)
{
    clearSelection();
    if (Rows() == 0 || Cols() == 0)
        return;
    auto rowIn = [this](int r) { return std::clamp(r, 0, Rows() - 1); };
    auto colIn = [this](int c) { return std::clamp(c, 0, Cols() - 1); };
    const QModelIndex topLeft = m_cells->index(rowIn(std::min(firstRow, lastRow)), colIn(std::min(firstCol, lastCol)));
    const QModelIndex bottomRight =
        m_cells->index(rowIn(std::max(firstRow, lastRow)), colIn(std::max(firstCol, lastCol)));
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::Select);
}

bool EditableGrid::WholeRowsSelected() const
{
    const CellRange range = Selection();
    return !range.IsEmpty() && range.firstCol == m_fixedCols && range.lastCol == Cols() - 1;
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
    if (row >= 0 && row < Rows())
        m_cells->RemoveRow(row);
}

void EditableGrid::AddItem(const QString& tabSeparatedTexts, int index)
{
    const int row = (index < 0 || index > Rows()) ? Rows() : index;
    m_cells->InsertRow(row);
    const QStringList texts = tabSeparatedTexts.split('\t');
    for (int c = 0; c < std::min<int>(int(texts.size()), Cols()); ++c)
        SetTextMatrix(row, c, texts[c]);
}

void EditableGrid::SetCellNumber(int row, int col, double value, const QString& shownAs)
{
    SetTextMatrix(row, col, shownAs);
    m_cells->ChangeExtras(row, col, [&](EditableGridCells::Extras& extras) {
        extras.number = value;
        extras.numberShownAs = shownAs;
    });
}

std::optional<double> EditableGrid::CellNumber(int row, int col) const
{
    const EditableGridCells::Extras* extras = m_cells->ExtrasOf(row, col);
    // A text typed, pasted or written over the number since is what the cell holds now.
    if (!extras || !extras->number || extras->numberShownAs != TextMatrix(row, col))
        return std::nullopt;
    return extras->number;
}

QColor EditableGrid::CellForeColor(int row, int col) const
{
    const EditableGridCells::Extras* extras = m_cells->ExtrasOf(row, col);
    return extras && extras->fore.isValid() ? extras->fore : palette().color(QPalette::Text);
}

void EditableGrid::SetCellForeColor(int row, int col, const QColor& color)
{
    m_cells->ChangeExtras(row, col, [&](EditableGridCells::Extras& extras) { extras.fore = color; });
}

bool EditableGrid::CellBold(int row, int col) const
{
    const EditableGridCells::Extras* extras = m_cells->ExtrasOf(row, col);
    return extras && extras->bold;
}

void EditableGrid::SetCellBold(int row, int col, bool bold)
{
    m_cells->ChangeExtras(row, col, [&](EditableGridCells::Extras& extras) { extras.bold = bold; });
}

void EditableGrid::SetCellLocked(int row, int col, bool locked)
{
    m_cells->ChangeExtras(row, col, [&](EditableGridCells::Extras& extras) { extras.locked = locked; });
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
    int startRow = Row();
    int startCol = Col();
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
    QTableView::keyPressEvent(event);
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
