#include "app/picture/clsGraphStructure.h"

#include "platform/runtime/RuntimeFault.h"

#include <algorithm>

namespace graphics {

void clsGraphStructure::setNumberOfLines(long n)
{
    if (n < 0)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    m_lines.assign(std::size_t(n) + 1, Line{});
    m_points.assign(std::size_t(n) + 1, std::vector<Point>(1));
    m_numberOfLines = n;
    m_highestCount = 0;
    m_allocated = true;
}

const clsGraphStructure::Line& clsGraphStructure::LineAt(long line) const
{
    if (!m_allocated)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    return m_lines[RuntimeFault::CheckSubscript(qint32(line), 0, qint32(m_numberOfLines))];
}

clsGraphStructure::Line& clsGraphStructure::LineAt(long line)
{
    return const_cast<Line&>(std::as_const(*this).LineAt(line));
}

const clsGraphStructure::Point& clsGraphStructure::PointAt(long line, long point) const
{
    (void)LineAt(line);
    const auto& points = m_points[std::size_t(line)];
    return points[RuntimeFault::CheckSubscript(qint32(point), 0, qint32(points.size()) - 1)];
}

clsGraphStructure::Point& clsGraphStructure::PointAt(long line, long point)
{
    return const_cast<Point&>(std::as_const(*this).PointAt(line, point));
}

long clsGraphStructure::NumberOfValues(long line) const { return LineAt(line).count; }

void clsGraphStructure::setNumberOfValues(long line, long count)
{
    Line& target = LineAt(line);
    if (count < 0)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    target.count = count;
    for (long i = 1; i <= m_numberOfLines; ++i)
        m_highestCount = std::max(m_highestCount, m_lines[std::size_t(i)].count);
    m_points.assign(std::size_t(m_numberOfLines) + 1, std::vector<Point>(std::size_t(m_highestCount) + 1));
}

long clsGraphStructure::LineType(long line) const { return LineAt(line).type; }
void clsGraphStructure::setLineType(long line, long value) { LineAt(line).type = value; }
long clsGraphStructure::LineStyle(long line) const { return LineAt(line).style; }
void clsGraphStructure::setLineStyle(long line, long value) { LineAt(line).style = value; }
draw::Color clsGraphStructure::color(long line) const { return LineAt(line).colour; }
void clsGraphStructure::setcolor(long line, draw::Color value) { LineAt(line).colour = value; }
long clsGraphStructure::LineWidth(long line) const { return LineAt(line).width; }
void clsGraphStructure::setLineWidth(long line, long value) { LineAt(line).width = value; }
QString clsGraphStructure::LegendName(long line) const { return LineAt(line).legend; }
void clsGraphStructure::setLegendName(long line, const QString& value) { LineAt(line).legend = value; }

double clsGraphStructure::XValues(long line, long point) const { return PointAt(line, point).x; }
void clsGraphStructure::setXValues(long line, long point, double value) { PointAt(line, point).x = value; }
double clsGraphStructure::YValues(long line, long point) const { return PointAt(line, point).y; }
void clsGraphStructure::setYValues(long line, long point, double value) { PointAt(line, point).y = value; }
QString clsGraphStructure::PointText(long line, long point) const { return PointAt(line, point).text; }
void clsGraphStructure::setPointText(long line, long point, const QString& value) { PointAt(line, point).text = value; }

} // namespace graphics
