/*
 * Keeps the cells of a parameter grid in one row-major vector and gives code and the user separate
 * ways to write to them. Cells are reached through At, which raises a subscript fault before the
 * vector is touched. Code may write at any time, while EditCell honours the read-only and enabled
 * flags. A write redraws nothing by itself: the caller ends a batch with Refresh, which runs the
 * bound handler if one is set.
 */
#include "app/ui/logic/controlpanel/ParameterGridModel.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

namespace uilogic {

ParameterGridModel::ParameterGridModel(int rows, int columns)
    : m_rows(rows), m_columns(columns), m_cells(std::size_t(rows) * std::size_t(columns))
{
}

const ParameterGridModel::Cell& ParameterGridModel::At(int row, int column) const
{
    const std::size_t r = RuntimeFault::CheckSubscript(row, 0, m_rows - 1);
    const std::size_t c = RuntimeFault::CheckSubscript(column, 0, m_columns - 1);
    // In a grid of 4 columns, row 2, column 1 is element 2 * 4 + 1 = 9. The column needs its own
    // check, since column 4 of row 1 would otherwise land on row 2.
    return m_cells[r * std::size_t(m_columns) + c];
}

ParameterGridModel::Cell& ParameterGridModel::At(int row, int column)
{
    return const_cast<Cell&>(std::as_const(*this).At(row, column));
}

void ParameterGridModel::SetCellValue(int row, int column, const QVariant& value)
{
    At(row, column).value = value;
}

QVariant ParameterGridModel::CellValue(int row, int column) const
{
    const QVariant& value = At(row, column).value;
    return value.isValid() ? value : QVariant(QString());
}

QString ParameterGridModel::CellText(int row, int column) const
{
    const QVariant& value = At(row, column).value;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Double:
    case QMetaType::Float:
        return runtime::NumberToText(value.toDouble());
    default:
        return value.toString();
    }
}

bool ParameterGridModel::EditCell(int row, int column, const QString& text)
{
    // The cell is looked up before the flags are tested, so a wrong subscript faults even on a
    // disabled grid.
    Cell& cell = At(row, column);
    if (cell.readOnly || !m_enabled)
        return false;
    cell.value = text;
    return true;
}

void ParameterGridModel::ClearColumns(int firstColumn, int lastColumn, int firstRow)
{
    for (int row = firstRow; row < m_rows; ++row) {
        // Writes past the read-only and enabled flags; a range whose last column lies before its
        // first clears nothing.
        for (int column = firstColumn; column <= lastColumn; ++column)
            SetCellText(row, column, QString());
    }
}

void ParameterGridModel::SetCellReadOnly(int row, int column, bool readOnly)
{
    At(row, column).readOnly = readOnly;
}

bool ParameterGridModel::CellIsReadOnly(int row, int column) const
{
    return At(row, column).readOnly;
}

void ParameterGridModel::SetCaptionTextColor(int row, int column, draw::Color color)
{
    At(row, column).captionColor = color;
}

draw::Color ParameterGridModel::CaptionTextColor(int row, int column) const
{
    return At(row, column).captionColor;
}

void ParameterGridModel::SetCurrentRow(int row)
{
    RuntimeFault::CheckSubscript(row, 0, m_rows - 1);
    m_currentRow = row;
}

void ParameterGridModel::SetCurrentColumn(int column)
{
    RuntimeFault::CheckSubscript(column, 0, m_columns - 1);
    m_currentColumn = column;
}

void ParameterGridModel::Refresh()
{
    if (m_refreshHandler)
        m_refreshHandler();
}

} // namespace uilogic
