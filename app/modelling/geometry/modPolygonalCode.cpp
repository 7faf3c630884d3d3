#include "app/modelling/geometry/modPolygonalCode.h"

#include <algorithm>
#include <cmath>

namespace modPolygonalCode {

void ExtractPolygonLinesOfLevel(qint32 level, qint32 n, const PolygonLineArray& structure, LevelLines& out)
{
    LevelLines lines(n);
    for (qint32 i = 1; i <= n; ++i)
        for (int j = LineX1; j <= LineY2; ++j)
            lines(i, j) = structure(level, i, j);
    out = std::move(lines);
}

namespace {

// Easting where the sloped line (x1, y1)-(x2, y2) meets the northing y; the end points are
// returned exactly so that a vertex on the scan line is found where it is.
double EastingOnLine(double x1, double y1, double x2, double y2, double y)
{
    if (y == y1)
        return x1;
    if (y == y2)
        return x2;
    return x1 + (y - y1) * (x2 - x1) / (y2 - y1);
}

}  // namespace

std::vector<ScanLineStretch> InsideStretchesOfScanLine(double y, qint32 n, const LevelLines& lines)
{
    std::vector<double> crossings;
    std::vector<ScanLineStretch> stretches;
    crossings.reserve(std::size_t(std::max(n, 0)));
    for (qint32 i = 1; i <= n; ++i) {
        const double x1 = lines(i, LineX1), y1 = lines(i, LineY1);
        const double x2 = lines(i, LineX2), y2 = lines(i, LineY2);
        if (y < std::min(y1, y2) || y > std::max(y1, y2))
            continue;
        if (y1 == y2) {
            // A horizontal line on the scan line is boundary along its whole length.
            stretches.push_back({std::min(x1, x2), std::max(x1, x2)});
            continue;
        }
        const double x = EastingOnLine(x1, y1, x2, y2, y);
        stretches.push_back({x, x});
        if ((y1 > y) != (y2 > y))
            crossings.push_back(x);
    }
    SortRowCrossings(crossings);
    for (std::size_t k = 1; k < crossings.size(); k += 2)
        stretches.push_back({crossings[k - 1], crossings[k]});
    std::stable_sort(stretches.begin(), stretches.end(),
                     [](const ScanLineStretch& a, const ScanLineStretch& b) { return a.from < b.from; });
    return stretches;
}

bool PointIsInsidePolygon(double y, double x, qint32 n, const LevelLines& lines)
{
    for (const ScanLineStretch& s : InsideStretchesOfScanLine(y, n, lines)) {
        if (s.from > x)
            break;
        if (x <= s.to)
            return true;
    }
    return false;
}

void FindEndpointsOfEdgesAtVertex(qint32 p, qint32 n, double& ox, double& oy, double cx, double cy, double& fx,
                                  double& fy, const LevelLines& lines)
{
    bool atStart = cx == lines(p, LineX1) && cy == lines(p, LineY1);
    bool atEnd = cx == lines(p, LineX2) && cy == lines(p, LineY2);
    if (!atStart && !atEnd)
        return;
    if (atStart) {
        ox = lines(p, LineX2);
        oy = lines(p, LineY2);
    } else {
        ox = lines(p, LineX1);
        oy = lines(p, LineY1);
    }
    for (qint32 i = 1; i <= n; ++i) {
        if (i == p)
            continue;
        if (lines(i, LineX1) == cx && lines(i, LineY1) == cy) {
            fx = lines(i, LineX2);
            fy = lines(i, LineY2);
            return;
        }
        if (lines(i, LineX2) == cx && lines(i, LineY2) == cy) {
            fx = lines(i, LineX1);
            fy = lines(i, LineY1);
            return;
        }
    }
}

namespace {

// Direction of the line from the vertex to the other point; the constant 3.1415 and this
// order of operations give the values the map window has always compared against.
double EdgeDirection(double vx, double vy, double px, double py)
{
    const double dx = px - vx;
    const double dy = py - vy;
    if (dx == 0)
        return vy > py ? 90.0 : 270.0;
    const double a = std::fabs(std::atan(dy / dx)) * 180.0 / 3.1415;
    if (dx >= 0 && dy <= 0)
        return a;
    if (dx < 0 && dy <= 0)
        return 180.0 - a;
    if (dx < 0)
        return a + 180.0;
    return 360.0 - a;
}

}  // namespace

void ClassifyEdgeDirectionsAtVertex(double ox, double oy, double vx, double vy, double fx, double fy, double& d1,
                                    double& d2, qint32& code)
{
    d1 = EdgeDirection(vx, vy, ox, oy);
    d2 = EdgeDirection(vx, vy, fx, fy);
    if (d1 == 0 || d1 == 180 || d2 == 0 || d2 == 180)
        code = 1;
    else if ((d1 > 180 && d2 > 180) || (d1 < 180 && d2 < 180))
        code = 2;
    else
        code = 3;
}

void SortRowCrossings(std::vector<double>& crossings)
{
    std::stable_sort(crossings.begin(), crossings.end());
}

PolygonalExtents DeterminePolygonalExtents(const PolygonLineArray& structure, const runtime::Array1<qint32>& lineCounts,
                                           qint32 numberOfLevels)
{
    PolygonalExtents e;
    const qint32 levels = std::min({numberOfLevels, structure.UpperLevel(), qint32(lineCounts.UBound())});
    for (qint32 level = 1; level <= levels; ++level) {
        const qint32 lines = std::min(lineCounts(level), structure.UpperLine());
        for (qint32 line = 1; line <= lines; ++line) {
            e.XMinimum = std::min(e.XMinimum, structure(level, line, LineX1));
            e.XMaximum = std::max(e.XMaximum, structure(level, line, LineX2));
            e.YMinimum = std::min(e.YMinimum, structure(level, line, LineY1));
            e.YMaximum = std::max(e.YMaximum, structure(level, line, LineY2));
            e.ZMinimum = std::min(e.ZMinimum, structure(level, line, LineZLow));
            e.ZMaximum = std::max(e.ZMaximum, structure(level, line, LineZHigh));
        }
    }
    return e;
}

}  // namespace modPolygonalCode
