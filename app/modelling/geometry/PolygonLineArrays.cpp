/*
 * Keeps polygon lines in flat vectors and turns each set of subscripts into one checked position.
 * Sizing sets the bounds that the offset functions use for both the range checks and the stride,
 * so bounds and storage have to change together.
 */
#include "app/modelling/geometry/PolygonLineArrays.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace modPolygonalCode {

namespace {

[[noreturn]] void ThrowSubscript(const char* what, long index, long upper)
{
    throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " out of range 0 to "
                            + std::to_string(upper));
}

}  // namespace

void PolygonLineArray::ReDim(qint32 upperLevel, qint32 upperLine)
{
    // Checked before anything changes, so a refused call keeps the old contents.
    if (upperLevel < 0 || upperLine < 0)
        throw std::out_of_range("Polygon array bounds must not be negative");
    upperLevel_ = upperLevel;
    upperLine_ = upperLine;
    // Index 0 takes space too: bounds 30 and 300 give 31 * 301 * 7 = 65317 values.
    values_.assign(std::size_t(upperLevel + 1) * std::size_t(upperLine + 1) * 7, 0.0);
}

void PolygonLineArray::Reserve(qint32 upperLevel, qint32 upperLine)
{
    if (upperLevel <= upperLevel_ && upperLine <= upperLine_)
        return;
    // The larger bound of each dimension is kept, so growing one never shrinks the other: 30 by
    // 300 asked for 40 by 100 becomes 40 by 300.
    PolygonLineArray grown(std::max(upperLevel, upperLevel_), std::max(upperLine, upperLine_));
    // Copied by subscript because a larger line bound moves the start of every level after 0.
    for (qint32 level = 0; level <= upperLevel_; ++level)
        for (qint32 line = 0; line <= upperLine_; ++line)
            for (int value = 0; value <= LineZHigh; ++value)
                grown(level, line, value) = (*this)(level, line, value);
    *this = std::move(grown);
}

// The depth bounds of the line are left as they are.
void PolygonLineArray::SetLine(qint32 level, qint32 line, double x1, double y1, double x2, double y2)
{
    (*this)(level, line, LineX1) = x1;
    (*this)(level, line, LineY1) = y1;
    (*this)(level, line, LineX2) = x2;
    (*this)(level, line, LineY2) = y2;
}

std::size_t PolygonLineArray::Offset(qint32 level, qint32 line, int value) const
{
    // Each subscript is checked by itself, as a line past its bound could otherwise land inside
    // the next level.
    if (level < 0 || level > upperLevel_)
        ThrowSubscript("Polygon level", level, upperLevel_);
    if (line < 0 || line > upperLine_)
        ThrowSubscript("Polygon line", line, upperLine_);
    if (value < 0 || value > LineZHigh)
        ThrowSubscript("Polygon line value", value, LineZHigh);
    // With upperLine_ 300, (2, 5, 3) is (2 * 301 + 5) * 7 + 3 = 4252.
    return (std::size_t(level) * std::size_t(upperLine_ + 1) + std::size_t(line)) * 7 + std::size_t(value);
}

void LevelLines::ReDim(qint32 count)
{
    if (count < 0)
        throw std::out_of_range("Line count must not be negative");
    count_ = count;
    values_.assign(std::size_t(count + 1) * 5, 0.0);
}

std::size_t LevelLines::Offset(qint32 line, int value) const
{
    if (line < 0 || line > count_)
        ThrowSubscript("Level line", line, count_);
    // Stops at LineY2, so the depth subscripts are refused here.
    if (value < 0 || value > LineY2)
        ThrowSubscript("Level line value", value, LineY2);
    return std::size_t(line) * 5 + std::size_t(value);
}

}  // namespace modPolygonalCode
