#pragma once

#include "app/modelling/geometry/PolygonLineArrays.h"

#include <QtGlobal>

#include <vector>

// Geometry of the polygons of a space definition or a selection: the inside test of one
// point and the stretches of a horizontal scan line that lie inside, on which the sample
// and block masks of an analysis rest.
//
// Inside rule. Along the scan line through the point, a polygon line is crossed when one of
// its end points lies strictly above the scan line and the other does not (half-open rule).
// A vertex on the scan line is thus counted once where the boundary passes through it and
// not at all (or twice) where it only touches it, and a horizontal line lying on the scan
// line adds no crossing; the crossings, sorted, bound the inside stretches in pairs.
// Boundary policy: a point on the boundary (on any line, a vertex or a horizontal line
// included) is inside.
namespace modPolygonalCode {

// One inside stretch of a scan line: every easting from..to, both ends included.
struct ScanLineStretch {
    double from = 0;
    double to = 0;
};

// Makes `out` lines 0..n (values 0..4, all 0) and copies x1, y1, x2, y2 of lines 1..n of
// the level. A level or line outside the structure raises std::out_of_range.
void ExtractPolygonLinesOfLevel(qint32 level, qint32 n, const PolygonLineArray& structure, LevelLines& out);

// The stretches of the scan line northing = y that lie inside the polygons formed by lines
// 1..n, or on their boundary, sorted by their start. They may overlap.
std::vector<ScanLineStretch> InsideStretchesOfScanLine(double y, qint32 n, const LevelLines& lines);

// True when the point (x, y) lies inside the polygons formed by lines 1..n or on their
// boundary. The northing comes first. No lines: outside.
bool PointIsInsidePolygon(double y, double x, qint32 n, const LevelLines& lines);

// For a crossing (cx, cy) at an end point of line p: (ox, oy) = the other end of line p,
// and (fx, fy) = the far end of the first other line (in line order) that has the same
// point as an end point. Comparisons are exact; when no line shares the point, or the point
// is not an end point of line p, the outputs keep their values.
void FindEndpointsOfEdgesAtVertex(qint32 p, qint32 n, double& ox, double& oy, double cx, double cy, double& fx,
                                  double& fy, const LevelLines& lines);

// The directions (degrees 0..360, measured with pi taken as 3.1415 as the map window always
// has) of the lines from the vertex (vx, vy) to (ox, oy) and to (fx, fy), and the vertex
// code: 1 when one line is horizontal, 2 when both lines leave the vertex on the same side
// of the horizontal through it, 3 when they leave it on opposite sides.
void ClassifyEdgeDirectionsAtVertex(double ox, double oy, double vx, double vy, double fx, double fy, double& d1,
                                    double& d2, qint32& code);

// The extents of every vertex of the polygons: over levels 1..numberOfLevels and lines
// 1..lineCounts(level), the smallest x1 and largest x2, the smallest y1 and largest y2, the
// smallest z-low and largest z-high (each vertex of a closed polygon starts one line and ends
// another, so these are the extents of all vertices). With no lines the minima stay 1E+20 and
// the maxima -1E+20. The level count is bounded by the arrays, so a count beyond them reads
// no data that is not there.
struct PolygonalExtents {
    double XMinimum = 1E+20;
    double XMaximum = -1E+20;
    double YMinimum = 1E+20;
    double YMaximum = -1E+20;
    double ZMinimum = 1E+20;
    double ZMaximum = -1E+20;
};
PolygonalExtents DeterminePolygonalExtents(const PolygonLineArray& structure, const runtime::Array1<qint32>& lineCounts,
                                           qint32 numberOfLevels);

// Sorts one row's crossings ascending in place; equal values keep their order. The list
// has no size limit.
void SortRowCrossings(std::vector<double>& crossings);

}  // namespace modPolygonalCode
