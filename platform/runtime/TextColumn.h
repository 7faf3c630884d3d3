#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {

// The texts of one column of a grid that may hold a whole imported table (a million rows and
// more), kept as UTF-8 in blocks of consecutive rows: about 4.5 bytes a cell beside the text
// itself, where a QString per cell costs 24 bytes and an allocation of its own (some 50 bytes
// for a short text in all). Reading or writing a cell touches one block; inserting or removing
// a row moves one text across each later block.
class TextColumn {
public:
    TextColumn() = default;
    TextColumn(TextColumn&&) noexcept = default;
    TextColumn& operator=(TextColumn&&) noexcept = default;

    int Rows() const { return rows_; }
    // Rows added at the end are empty; rows past the count go.
    void SetRows(int rows);

    // "" outside the column.
    QString Text(int row) const;
    bool IsEmpty(int row) const;
    // Ignored outside the column.
    void SetText(int row, const QString& text);
    // Text already in UTF-8, copied as it is.
    void SetUtf8(int row, QByteArrayView utf8);
    // count texts in UTF-8 into the rows from row on (those inside the column), the k-th at
    // texts[k * stride]: a block they cover whole is made once, to its exact size.
    void SetUtf8Rows(int row, int count, const QByteArrayView* texts, std::ptrdiff_t stride);

    // count empty rows before row (at the end when row is the count); ignored out of range.
    void InsertRows(int row, int count = 1);
    // count rows from row on (those inside the column).
    void RemoveRows(int row, int count = 1);
    // Every text emptied, the rows kept.
    void ClearTexts();

    // The bytes the column holds, its blocks included.
    std::size_t BytesHeld() const;

private:
    static constexpr int kBlockRows = 64;
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
        int count = 0;
        std::uint32_t ends[kBlockRows] = {};  // where each row's text ends in bytes

        std::uint32_t Begin(int i) const { return i == 0 ? 0 : ends[i - 1]; }
        std::uint32_t Length(int i) const { return ends[i] - Begin(i); }
        const char* Data(int i) const { return bytes.get() + Begin(i); }
        void Reserve(std::size_t needed);
        void Replace(int i, const char* text, std::uint32_t length);
        // A row before i (count < kBlockRows).
        void Insert(int i, const char* text, std::uint32_t length);
        void Erase(int i);
        // Gives back room a shrunken text left.
        void Fit();
    };
    bool Inside(int row) const { return row >= 0 && row < rows_; }
    const Block& BlockOf(int row) const { return blocks_[std::size_t(row / kBlockRows)]; }
    void InsertEmptyRow(int row);
    void RemoveRow(int row);

    std::vector<Block> blocks_;  // full but the last
    int rows_ = 0;
};

// The few cells of such a grid that carry something more (a colour, a number) are kept in a
// map by (row, column): as rows are inserted (by > 0) or removed (by < 0, the removed rows'
// entries erased first), the entries of the rows from `from` on move with them.
template <class CellMap>
void MoveCellRows(CellMap& cells, int from, int by)
{
    std::vector<typename CellMap::node_type> moved;
    for (auto it = cells.lower_bound({from, 0}); it != cells.end();)
        moved.push_back(cells.extract(it++));
    for (auto& node : moved) {
        node.key().first += by;
        cells.insert(std::move(node));
    }
}

} // namespace runtime
