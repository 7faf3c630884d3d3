/*
 * Holds the editor's cells in three parallel stores, texts by column, error ids row after row and
 * colours in a sparse map, and reports changes to views through Qt's model signals. Resize,
 * DeleteRow and InsertRow must alter all three together and keep m_rows and m_cols in step, since
 * InRange and At rest on those counts. Changes of shape sit between the matching begin and end
 * calls. m_valueChanges rises with changes of text or shape, not with errors or colours, so a
 * caller can compare two readings to learn whether texts may have changed.
 */
#include "app/ui/logic/dataentry/DataEditorGridModel.h"

#include <algorithm>

namespace uilogic {

DataEditorGridModel::DataEditorGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Does the resizing without telling any view; SetRows and SetCols wrap it in the signals. The old
// m_rows and m_cols are needed until the errors are copied, so they are assigned last.
void DataEditorGridModel::Resize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    ++m_valueChanges;
    if (rows < m_rows)
        m_colors.erase(m_colors.lower_bound({rows, 0}), m_colors.end());
    if (cols < m_cols)
        std::erase_if(m_colors, [cols](const auto& cell) { return cell.first.second >= cols; });
    m_values.resize(std::size_t(cols));
    for (runtime::TextColumn& column : m_values)
        column.SetRows(rows);
    // Errors lie row after row, so with the same column count rows can be added or cut at the end
    // without moving the rest. With another width each kept cell moves: going from 2 to 4 columns,
    // cell (1, 1) goes from index 3 to index 5, and At still computes the old index because m_cols
    // has not changed yet.
    if (cols == m_cols) {
        m_errors.resize(std::size_t(rows) * std::size_t(cols), 0);
        m_rows = rows;
        return;
    }
    std::vector<ErrorId> errors(std::size_t(rows) * std::size_t(cols), 0);
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            errors[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = m_errors[At(r, c)];
    m_errors = std::move(errors);
    m_rows = rows;
    m_cols = cols;
    while (m_headings.size() < cols)
        m_headings << QString();
    while (m_headings.size() > cols)
        m_headings.removeLast();
}

void DataEditorGridModel::SetRows(int rows)
{
    rows = std::max(0, rows);
    // Rows come and go at the end without a reset, so that a view keeps its current cell.
    if (rows > m_rows) {
        // Qt takes inclusive row numbers: growing from 3 to 5 rows announces 3 to 4, which puts
        // the new rows before the new-row line.
        beginInsertRows({}, m_rows, rows - 1);
        Resize(rows, m_cols);
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        Resize(rows, m_cols);
        endRemoveRows();
    }
}

void DataEditorGridModel::SetCols(int cols)
{
    beginResetModel();
    Resize(m_rows, cols);
    endResetModel();
}

void DataEditorGridModel::Clear()
{
    beginResetModel();
    ++m_valueChanges;
    m_rows = 0;
    m_cols = 0;
    m_values.clear();
    m_errors.clear();
    m_colors.clear();
    // Entry 0 must stay the empty text, because cells added later start with id 0.
    m_errorTexts = {QString()};
    m_headings.clear();
    endResetModel();
}

QString DataEditorGridModel::Value(int row, int col) const
{
    return InRange(row, col) ? m_values[std::size_t(col)].Text(row) : QString();
}

void DataEditorGridModel::SetValue(int row, int col, const QString& text)
{
    if (!InRange(row, col))
        return;
    ++m_valueChanges;
    m_values[std::size_t(col)].SetText(row, text);
    const QModelIndex cell = index(row, col);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void DataEditorGridModel::SetRowValues(int row, std::vector<QString>&& texts)
{
    if (row < 0 || row >= m_rows)
        return;
    ++m_valueChanges;
    const int n = std::min<int>(int(texts.size()), m_cols);
    for (int c = 0; c < n; ++c)
        m_values[std::size_t(c)].SetText(row, texts[std::size_t(c)]);
    if (n > 0)
        emit dataChanged(index(row, 0), index(row, n - 1), {Qt::DisplayRole, Qt::EditRole});
}

// Returns the id of a text, adding the text to the table the first time it is seen. Entries are
// not removed one by one, so ids held by cells stay right until Clear drops cells and table
// together.
DataEditorGridModel::ErrorId DataEditorGridModel::ErrorIdOf(const QString& text)
{
    const auto found = std::find(m_errorTexts.begin(), m_errorTexts.end(), text);
    if (found != m_errorTexts.end())
        return ErrorId(found - m_errorTexts.begin());
    m_errorTexts.push_back(text);
    return ErrorId(m_errorTexts.size() - 1);
}

QString DataEditorGridModel::ErrorText(int row, int col) const
{
    return InRange(row, col) ? m_errorTexts[m_errors[At(row, col)]] : QString();
}

void DataEditorGridModel::SetErrorText(int row, int col, const QString& text)
{
    if (InRange(row, col))
        m_errors[At(row, col)] = ErrorIdOf(text);
}

void DataEditorGridModel::SetAllErrorTexts(const QString& text)
{
    std::fill(m_errors.begin(), m_errors.end(), ErrorIdOf(text));
}

QColor DataEditorGridModel::BackColor(int row, int col) const
{
    const auto found = m_colors.find({row, col});
    if (!InRange(row, col) || found == m_colors.end())
        return {};
    return QColor::fromRgba(found->second);
}

void DataEditorGridModel::SetBackColor(int row, int col, const QColor& color)
{
    if (!InRange(row, col))
        return;
    if (color.isValid())
        m_colors[{row, col}] = color.rgba();
    else
        m_colors.erase({row, col});
    const QModelIndex cell = index(row, col);
    emit dataChanged(cell, cell, {Qt::BackgroundRole});
}

void DataEditorGridModel::SetHeading(int col, const QString& text)
{
    if (col < 0 || col >= m_cols)
        return;
    m_headings[col] = text;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

void DataEditorGridModel::SetAllowAddNew(bool allow)
{
    if (allow == m_allowAddNew)
        return;
    beginResetModel();
    m_allowAddNew = allow;
    endResetModel();
}

bool DataEditorGridModel::DeleteRow(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    // The veto comes before beginRemoveRows, because once that is called the removal has to be
    // completed with endRemoveRows.
    if (BeforeDelete && BeforeDelete(row))
        return false;
    beginRemoveRows({}, row, row);
    ++m_valueChanges;
    const auto first = std::ptrdiff_t(At(row, 0));
    for (runtime::TextColumn& column : m_values)
        column.RemoveRows(row);
    m_errors.erase(m_errors.begin() + first, m_errors.begin() + first + m_cols);
    // The deleted row's colours go first, then the colours below move up: after deleting row 2, an
    // entry at (3, 1) is found at (2, 1). The other way round would mix both rows.
    m_colors.erase(m_colors.lower_bound({row, 0}), m_colors.lower_bound({row + 1, 0}));
    runtime::MoveCellRows(m_colors, row + 1, -1);
    --m_rows;
    endRemoveRows();
    return true;
}

void DataEditorGridModel::InsertRow(int row)
{
    if (row < 0 || row > m_rows)
        row = m_rows;
    beginInsertRows({}, row, row);
    ++m_valueChanges;
    const auto first = std::ptrdiff_t(std::size_t(row) * std::size_t(m_cols));
    for (runtime::TextColumn& column : m_values)
        column.InsertRows(row);
    m_errors.insert(m_errors.begin() + first, std::size_t(m_cols), ErrorId(0));
    runtime::MoveCellRows(m_colors, row, +1);
    ++m_rows;
    endInsertRows();
}

int DataEditorGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows + (m_allowAddNew ? 1 : 0);
}

int DataEditorGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant DataEditorGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int col = index.column();
    // This role is answered ahead of the range test, since the new-row line is row m_rows and
    // InRange refuses it.
    if (role == NewRowRole)
        return row == m_rows && m_allowAddNew;
    if (!InRange(row, col))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Value(row, col);
    case ErrorTextRole: return ErrorText(row, col);
    case Qt::BackgroundRole: {
        const QColor color = BackColor(row, col);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    default: return {};
    }
}

bool DataEditorGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (index.row() == m_rows && m_allowAddNew) {
        // Leaving a new-row cell empty appends nothing. Otherwise InsertRow has already raised
        // m_rows when the text is written: with 5 rows the new one is row 5, and m_rows - 1 is
        // then 5. The signal follows once the text is in place.
        if (value.toString().isEmpty())
            return false;
        InsertRow(m_rows);
        SetValue(m_rows - 1, index.column(), value.toString());
        emit NewRowAppended(m_rows - 1);
        return true;
    }
    if (!InRange(index.row(), index.column()))
        return false;
    SetValue(index.row(), index.column(), value.toString());
    return true;
}

QVariant DataEditorGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return Heading(section);
    if (section == m_rows && m_allowAddNew)
        return QStringLiteral("*");
    return section + 1;
}

Qt::ItemFlags DataEditorGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool DataEditorGridModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 0 || row < 0 || row > m_rows)
        return false;
    for (int i = 0; i < count; ++i)
        InsertRow(row + i);
    return true;
}

bool DataEditorGridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 0 || row < 0 || row + count > m_rows)
        return false;
    // Rows go from the last to the first, so the numbers of those still to be deleted do not
    // shift. A row that BeforeDelete keeps ends the loop with false, with the rows below it
    // already gone.
    for (int i = count - 1; i >= 0; --i)
        if (!DeleteRow(row + i))
            return false;
    return true;
}

bool DataEditorGridModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    // Columns are accepted only at the right end, the one place where SetCols adds them.
    if (parent.isValid() || count < 0 || column != m_cols)
        return false;
    SetCols(m_cols + count);
    return true;
}

bool DataEditorGridModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 0 || column + count != m_cols)
        return false;
    SetCols(m_cols - count);
    return true;
}

} // namespace uilogic
