#pragma once

#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The arrays that hold the polygons of the map window: the working polygons being drawn,
// edited and applied, and the store of named space definitions. Levels, lines and values
// count from 1; index 0 of every dimension exists and holds no data.
namespace modPolygonalCode {

// The store's capacities, which the windows keep to.
inline constexpr qint32 MaximumSpaceDefinitions = 30;
inline constexpr qint32 MaximumPolygonLevels = 30;
inline constexpr qint32 MaximumLinesPerLevel = 300;

// The values of one polygon line.
enum PolygonLineValue : int {
    LineX1 = 1,     // easting of the start point
    LineY1 = 2,     // northing of the start point
    LineX2 = 3,     // easting of the end point
    LineY2 = 4,     // northing of the end point
    LineZLow = 5,   // smaller depth bound of the level
    LineZHigh = 6,  // larger depth bound of the level
};

// The lines of every level of one polygon set, addressed (level, line, value): levels 0 to
// UpperLevel, lines 0 to UpperLine, values 0 to 6. Every index is checked; an index outside
// the array raises std::out_of_range (a subscript fault for the error trail).
class PolygonLineArray {
public:
    PolygonLineArray() = default;
    PolygonLineArray(qint32 upperLevel, qint32 upperLine) { ReDim(upperLevel, upperLine); }

    // Discards the contents: levels 0..upperLevel, lines 0..upperLine, all 0.
    void ReDim(qint32 upperLevel, qint32 upperLine);
    // Grows the array to at least these bounds, keeping every value.
    void Reserve(qint32 upperLevel, qint32 upperLine);

    qint32 UpperLevel() const { return upperLevel_; }
    qint32 UpperLine() const { return upperLine_; }

    double& operator()(qint32 level, qint32 line, int value) { return values_[Offset(level, line, value)]; }
    double operator()(qint32 level, qint32 line, int value) const { return values_[Offset(level, line, value)]; }

    // Stores one line's start and end point into a level.
    void SetLine(qint32 level, qint32 line, double x1, double y1, double x2, double y2);

private:
    std::size_t Offset(qint32 level, qint32 line, int value) const;

    qint32 upperLevel_ = -1;
    qint32 upperLine_ = -1;
    std::vector<double> values_;
};

// The lines of one level as ExtractPolygonLinesOfLevel hands them to the inside test:
// lines 0 to Count, values 0 to 4 (x1, y1, x2, y2); line 0 and value 0 are 0.
class LevelLines {
public:
    LevelLines() = default;
    // Lines 0..count, all 0.
    explicit LevelLines(qint32 count) { ReDim(count); }
    void ReDim(qint32 count);

    qint32 Count() const { return count_; }
    double& operator()(qint32 line, int value) { return values_[Offset(line, value)]; }
    double operator()(qint32 line, int value) const { return values_[Offset(line, value)]; }

private:
    std::size_t Offset(qint32 line, int value) const;

    qint32 count_ = 0;
    std::vector<double> values_ = std::vector<double>(5, 0.0);
};

// The working polygons: the copy that is drawn, edited, shown and applied.
struct WorkingPolygonArrays {
    qint32 WorkingPolygonNumberOfLevels = 0;
    // Lines per level, levels 0..30.
    runtime::Array1<qint32> WorkingPolygonLineCount = runtime::Array1<qint32>(0, MaximumPolygonLevels);
    PolygonLineArray WorkingPolygon = PolygonLineArray(MaximumPolygonLevels, MaximumLinesPerLevel);
    qint16 CurrentPolygonLevel = 0;
};

}  // namespace modPolygonalCode
