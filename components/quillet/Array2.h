#pragma once

#include <vector>

namespace quillet {

// A table of values addressed from 1 by row and column, as report tables are built:
// rows 1..UpperRow(), columns 1..UpperCol().
template <class T>
class Array2 {
public:
    Array2() = default;
    Array2(int upperRow, int upperCol, const T& fill = T())
        : m_rows(upperRow > 0 ? upperRow : 0), m_cols(upperCol > 0 ? upperCol : 0),
          m_cells(std::size_t(m_rows) * std::size_t(m_cols), fill)
    {
    }
    int UpperRow() const { return m_rows; }
    int UpperCol() const { return m_cols; }
    const T& operator()(int row, int col) const { return m_cells.at(Index(row, col)); }
    T& operator()(int row, int col) { return m_cells.at(Index(row, col)); }

private:
    std::size_t Index(int row, int col) const
    {
        if (row < 1 || col < 1 || row > m_rows || col > m_cols)
            return m_cells.size(); // out of range: at() refuses it
        return std::size_t(row - 1) * std::size_t(m_cols) + std::size_t(col - 1);
    }
    int m_rows = 0;
    int m_cols = 0;
    std::vector<T> m_cells;
};

} // namespace quillet
