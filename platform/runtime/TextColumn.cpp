#include "platform/runtime/TextColumn.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace runtime {

void TextColumn::Block::Reserve(std::size_t needed)
{
    if (needed <= capacity)
        return;
    // Offsets within a block are 32-bit: 64 texts of 64 MiB each would pass them, and take
    // more memory than a text of this column can ever be given.
    if (needed > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    // A quarter more than asked: a block filled a row at a time grows in few steps and wastes
    // little once full.
    const std::size_t grown = std::min<std::size_t>(std::numeric_limits<std::uint32_t>::max(),
                                                    std::max(needed, std::size_t(capacity) + capacity / 4 + 32));
    std::unique_ptr<char[]> larger(new char[grown]);
    if (size > 0)
        std::memcpy(larger.get(), bytes.get(), size);
    bytes = std::move(larger);
    capacity = std::uint32_t(grown);
}

void TextColumn::Block::Fit()
{
    if (capacity <= size + size / 2 + 64)
        return;
    std::unique_ptr<char[]> fitted(size > 0 ? new char[size] : nullptr);
    if (size > 0)
        std::memcpy(fitted.get(), bytes.get(), size);
    bytes = std::move(fitted);
    capacity = size;
}

void TextColumn::Block::Replace(int i, const char* text, std::uint32_t length)
{
    const std::uint32_t begin = Begin(i);
    const std::uint32_t end = ends[i];
    const std::int64_t delta = std::int64_t(length) - std::int64_t(end - begin);
    Reserve(std::size_t(std::int64_t(size) + delta));
    if (delta != 0 && size > end)
        std::memmove(bytes.get() + begin + length, bytes.get() + end, size - end);
    if (length > 0)
        std::memcpy(bytes.get() + begin, text, length);
    for (int j = i; j < count; ++j)
        ends[j] = std::uint32_t(std::int64_t(ends[j]) + delta);
    size = std::uint32_t(std::int64_t(size) + delta);
    if (delta < 0)
        Fit();
}

void TextColumn::Block::Insert(int i, const char* text, std::uint32_t length)
{
    const std::uint32_t begin = Begin(i);
    Reserve(std::size_t(size) + length);
    if (length > 0) {
        if (size > begin)
            std::memmove(bytes.get() + begin + length, bytes.get() + begin, size - begin);
        std::memcpy(bytes.get() + begin, text, length);
    }
    for (int j = count; j > i; --j)
        ends[j] = ends[j - 1] + length;
    ends[i] = begin + length;
    ++count;
    size += length;
}

void TextColumn::Block::Erase(int i)
{
    const std::uint32_t begin = Begin(i);
    const std::uint32_t length = ends[i] - begin;
    if (length > 0 && size > ends[i])
        std::memmove(bytes.get() + begin, bytes.get() + ends[i], size - ends[i]);
    for (int j = i; j + 1 < count; ++j)
        ends[j] = ends[j + 1] - length;
    --count;
    size -= length;
}

void TextColumn::SetRows(int rows)
{
    rows = std::max(0, rows);
    if (rows < rows_) {
        blocks_.resize(std::size_t((rows + kBlockRows - 1) / kBlockRows));
        if (!blocks_.empty()) {
            Block& last = blocks_.back();
            last.count = rows - int(blocks_.size() - 1) * kBlockRows;
            last.size = last.ends[last.count - 1];
            last.Fit();
        }
        // Room is given back only once the blocks fill less than half of it, so that a
        // column shrunk and grown by a row at a time does not move its blocks each time.
        if (blocks_.capacity() > 2 * blocks_.size() + 16)
            blocks_.shrink_to_fit();
        rows_ = rows;
        return;
    }
    // Grown by half again (never to the exact count): a grid filled a row at a time moves
    // each block a bounded number of times, not once per block added after it, and a grid
    // of a million rows wastes at most a third of its blocks' room.
    const std::size_t needed = std::size_t((rows + kBlockRows - 1) / kBlockRows);
    if (needed > blocks_.capacity())
        blocks_.reserve(std::max(needed, blocks_.capacity() + blocks_.capacity() / 2));
    while (rows_ < rows) {
        if (rows_ % kBlockRows == 0)
            blocks_.emplace_back();
        Block& last = blocks_.back();
        const int added = std::min(kBlockRows - last.count, rows - rows_);
        std::fill(last.ends + last.count, last.ends + last.count + added, last.size);
        last.count += added;
        rows_ += added;
    }
}

QString TextColumn::Text(int row) const
{
    if (!Inside(row))
        return {};
    const Block& block = BlockOf(row);
    const int i = row % kBlockRows;
    const std::uint32_t length = block.Length(i);
    return length == 0 ? QString() : QString::fromUtf8(block.Data(i), qsizetype(length));
}

bool TextColumn::IsEmpty(int row) const
{
    return !Inside(row) || BlockOf(row).Length(row % kBlockRows) == 0;
}

void TextColumn::SetText(int row, const QString& text)
{
    if (!Inside(row))
        return;
    Block& block = blocks_[std::size_t(row / kBlockRows)];
    const int i = row % kBlockRows;
    // Most texts of an imported table are short and ASCII: they are copied as they are,
    // without the allocation of a conversion.
    constexpr qsizetype kShort = 4096;
    const qsizetype length = text.size();
    if (length <= kShort) {
        char ascii[kShort];
        const QChar* chars = text.constData();
        qsizetype n = 0;
        while (n < length && chars[n].unicode() < 0x80) {
            ascii[n] = char(chars[n].unicode());
            ++n;
        }
        if (n == length) {
            block.Replace(i, ascii, std::uint32_t(length));
            return;
        }
    }
    const QByteArray utf8 = text.toUtf8();
    if (std::size_t(utf8.size()) > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    block.Replace(i, utf8.constData(), std::uint32_t(utf8.size()));
}

void TextColumn::SetUtf8(int row, QByteArrayView utf8)
{
    if (!Inside(row))
        return;
    if (std::size_t(utf8.size()) > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    blocks_[std::size_t(row / kBlockRows)].Replace(row % kBlockRows, utf8.data(), std::uint32_t(utf8.size()));
}

void TextColumn::SetUtf8Rows(int row, int count, const QByteArrayView* texts, std::ptrdiff_t stride)
{
    if (count <= 0)
        return;
    if (row < 0) {
        texts += std::ptrdiff_t(-row) * stride;
        count += row;
        row = 0;
    }
    count = std::min(count, rows_ - row);
    while (count > 0) {
        Block& block = blocks_[std::size_t(row / kBlockRows)];
        const int first = row % kBlockRows;
        const int n = std::min(count, block.count - first);
        if (first == 0 && n == block.count) {
            std::size_t total = 0;
            for (int i = 0; i < n; ++i)
                total += std::size_t(texts[std::ptrdiff_t(i) * stride].size());
            if (total > std::numeric_limits<std::uint32_t>::max())
                throw std::bad_alloc();
            std::unique_ptr<char[]> bytes(total > 0 ? new char[total] : nullptr);
            std::uint32_t at = 0;
            for (int i = 0; i < n; ++i) {
                const QByteArrayView text = texts[std::ptrdiff_t(i) * stride];
                if (!text.isEmpty())
                    std::memcpy(bytes.get() + at, text.data(), std::size_t(text.size()));
                at += std::uint32_t(text.size());
                block.ends[i] = at;
            }
            block.bytes = std::move(bytes);
            block.size = block.capacity = at;
        } else {
            for (int i = 0; i < n; ++i)
                SetUtf8(row + i, texts[std::ptrdiff_t(i) * stride]);
        }
        texts += std::ptrdiff_t(n) * stride;
        row += n;
        count -= n;
    }
}

void TextColumn::InsertEmptyRow(int row)
{
    if (rows_ % kBlockRows == 0)
        blocks_.emplace_back();
    // Each full block from the row's on hands its last text to the front of the next.
    const std::size_t first = std::size_t(row / kBlockRows);
    for (std::size_t k = blocks_.size() - 1; k > first; --k) {
        Block& previous = blocks_[k - 1];
        const int last = previous.count - 1;
        blocks_[k].Insert(0, previous.Data(last), previous.Length(last));
        previous.Erase(last);
    }
    blocks_[first].Insert(row % kBlockRows, nullptr, 0);
    ++rows_;
}

void TextColumn::RemoveRow(int row)
{
    const std::size_t first = std::size_t(row / kBlockRows);
    blocks_[first].Erase(row % kBlockRows);
    // Each later block hands its first text to the end of the one before.
    for (std::size_t k = first + 1; k < blocks_.size(); ++k) {
        Block& next = blocks_[k];
        blocks_[k - 1].Insert(blocks_[k - 1].count, next.Data(0), next.Length(0));
        next.Erase(0);
    }
    if (blocks_.back().count == 0)
        blocks_.pop_back();
    --rows_;
}

void TextColumn::InsertRows(int row, int count)
{
    if (row < 0 || row > rows_ || count <= 0)
        return;
    if (row == rows_) {
        SetRows(rows_ + count);
        return;
    }
    for (int k = 0; k < count; ++k)
        InsertEmptyRow(row);
}

void TextColumn::RemoveRows(int row, int count)
{
    if (!Inside(row) || count <= 0)
        return;
    count = std::min(count, rows_ - row);
    if (row + count == rows_) {
        SetRows(row);
        return;
    }
    for (int k = 0; k < count; ++k)
        RemoveRow(row);
}

void TextColumn::ClearTexts()
{
    for (Block& block : blocks_) {
        std::fill(block.ends, block.ends + block.count, 0u);
        block.size = 0;
        block.Fit();
    }
}

std::size_t TextColumn::BytesHeld() const
{
    std::size_t bytes = blocks_.capacity() * sizeof(Block);
    for (const Block& block : blocks_)
        bytes += block.capacity;
    return bytes;
}

} // namespace runtime
