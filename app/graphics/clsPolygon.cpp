/*
 * Keeps one polygon's table of line ends and derives its extents when the table is set. Reads and
 * writes of the table go through one checked offset, and the getters answer from stored values.
 */
#include "app/graphics/clsPolygon.h"

#include "platform/runtime/RuntimeFault.h"

#include <algorithm>

namespace {
constexpr double kFarAway = 1E+20;
constexpr qint32 kValuesPerLine = 6;
} // namespace

PolygonSides::PolygonSides(qint32 upperValue, qint32 upperLine)
    : upperValue_(std::max(-1, upperValue)), upperLine_(std::max(-1, upperLine)),
      values_(std::size_t(upperValue_ + 1) * std::size_t(upperLine_ + 1), 0.0)
{
}

std::size_t PolygonSides::Offset(qint32 value, qint32 line) const
{
    const std::size_t v = RuntimeFault::CheckSubscript(value, 0, upperValue_);
    const std::size_t l = RuntimeFault::CheckSubscript(line, 0, upperLine_);
    return l * std::size_t(upperValue_ + 1) + v;
}

void clsPolygon::setSides(const PolygonSides& VertexArray)
{
    if (VertexArray.UpperValue() < kValuesPerLine)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    PolygonSides copy(VertexArray.UpperValue(), VertexArray.UpperLine());
    for (qint32 c = 1; c <= kValuesPerLine; ++c)
        for (qint32 j = 1; j <= VertexArray.UpperLine(); ++j)
            copy(c, j) = VertexArray(c, j);
    // Replaced only once the copy is complete, so a fault above leaves the old table and extents.
    m_sides = copy;

    // Reversed start values let the first line set both ends.
    m_minX = m_minY = m_minZ = kFarAway;
    m_maxX = m_maxY = m_maxZ = -kFarAway;
    for (qint32 j = 1; j <= m_sides.UpperLine(); ++j) {
        m_minX = std::min(m_minX, m_sides(1, j));
        m_maxX = std::max(m_maxX, m_sides(1, j));
        m_minY = std::min(m_minY, m_sides(2, j));
        m_maxY = std::max(m_maxY, m_sides(2, j));
        m_minZ = std::min(m_minZ, m_sides(5, j));
        m_maxZ = std::max(m_maxZ, m_sides(5, j));
    }
}
