#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace humanhealth {

// A two-dimensional array of texts indexed from 0 in both dimensions up to explicit upper
// bounds, as the documentation members resize and fill the caller's array.
class StringArray2 {
public:
    StringArray2() = default;
    StringArray2(int upperRow, int upperColumn) { Resize(upperRow, upperColumn); }

    // Discards the contents: every cell of rows 0..upperRow and columns 0..upperColumn is empty.
    void Resize(int upperRow, int upperColumn)
    {
        upperRow_ = upperRow;
        upperColumn_ = upperColumn;
        cells_.assign(std::size_t(upperRow + 1 > 0 ? upperRow + 1 : 0) * std::size_t(upperColumn + 1 > 0 ? upperColumn + 1 : 0),
                      QString());
    }
    // Upper bound of the first (row) or second (column) index; -1 while empty.
    int UpperRow() const { return upperRow_; }
    int UpperColumn() const { return upperColumn_; }

    const QString& operator()(int row, int column) const { return cells_.at(Index(row, column)); }
    QString& operator()(int row, int column) { return cells_.at(Index(row, column)); }

    // Columns 1.. of one row, for comparisons.
    QStringList Row(int row) const
    {
        QStringList texts;
        for (int column = 1; column <= upperColumn_; ++column)
            texts << (*this)(row, column);
        return texts;
    }

private:
    std::size_t Index(int row, int column) const
    {
        if (row < 0 || column < 0 || row > upperRow_ || column > upperColumn_)
            throw std::out_of_range("StringArray2 index outside its bounds");
        return std::size_t(row) * std::size_t(upperColumn_ + 1) + std::size_t(column);
    }

    int upperRow_ = -1;
    int upperColumn_ = -1;
    std::vector<QString> cells_;
};

} // namespace humanhealth
