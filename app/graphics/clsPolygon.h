#pragma once

#include <QtGlobal>

#include <vector>

// One polygon of the Polygon Collection: its lines with their vertical bounds, and its
// horizontal extents.
//
// The lines are a two-dimensional table addressed (value, line): values 0..6 and lines 0..n,
// index 0 of either dimension unused; values 1 to 6 are x1, y1, x2, y2, z-low, z-high. Every
// index is checked; one outside the table raises the subscript fault.
class PolygonSides {
public:
    PolygonSides() = default;
    // Values 0..upperValue, lines 0..upperLine, all 0.
    PolygonSides(qint32 upperValue, qint32 upperLine);

    qint32 UpperValue() const { return upperValue_; }
    qint32 UpperLine() const { return upperLine_; }

    double& operator()(qint32 value, qint32 line) { return values_[Offset(value, line)]; }
    double operator()(qint32 value, qint32 line) const { return values_[Offset(value, line)]; }

private:
    std::size_t Offset(qint32 value, qint32 line) const;

    qint32 upperValue_ = -1;
    qint32 upperLine_ = -1;
    std::vector<double> values_;
};

class clsPolygon {
public:
    // Copies the table (it must reach value 6, else the subscript fault and nothing changes)
    // and computes the extents over lines 1..n: x from value 1, y from value 2, z from value
    // 5. A polygon without lines keeps the extents 1E+20 (minimum) and -1E+20 (maximum).
    void setSides(const PolygonSides& VertexArray);
    // A copy of the stored table, bounds as stored.
    PolygonSides Sides() const { return m_sides; }

    double MaximumX() const { return m_maxX; }
    double MaximumY() const { return m_maxY; }
    double MaximumZ() const { return m_maxZ; }
    double MinimumX() const { return m_minX; }
    double MinimumY() const { return m_minY; }
    double MinimumZ() const { return m_minZ; }

    // The number of lines: the upper bound of the line dimension.
    qint32 LineCount() const { return m_sides.UpperLine() < 0 ? 0 : m_sides.UpperLine(); }

private:
    PolygonSides m_sides;
    double m_maxX = 0;
    double m_maxY = 0;
    double m_maxZ = 0;
    double m_minX = 0;
    double m_minY = 0;
    double m_minZ = 0;
};
