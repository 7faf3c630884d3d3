#pragma once

// One x-y graph as the graph plotter draws it: numbered lines (1..NumberOfLines; slot 0 exists
// and is never drawn), each a polyline or a filled circle at every point, with the plot window,
// the surface's scale, the titles and label formats (inherited) and the surface itself.
//
// Everything is a stored value except the two counts. NumberOfLines allocates every per-line
// array afresh and the per-point arrays as (0..n, 0..0); each NumberOfValues re-allocates the
// per-point arrays of every line to the largest count set since the last NumberOfLines, erasing
// every stored point and text. So a caller sets the line count, then each line's count, then
// the values. A line or point number outside the allocated range is a subscript fault
// (RuntimeFault 9) and leaves the structure unchanged.

#include "app/picture/clsPictureTitleFormats.h"
#include "platform/draw/DrawSurface.h"

#include <QString>

#include <vector>

namespace graphics {

class MapWindowHost;

class clsGraphStructure : public clsPictureTitleFormats {
public:
    // ---- Counts.
    long NumberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(long n);
    long NumberOfValues(long line) const;
    void setNumberOfValues(long line, long count);

    // ---- Per line.
    long LineType(long line) const;  // 1 polyline, 0 a filled circle at every point
    void setLineType(long line, long value);
    long LineStyle(long line) const;  // pen style of a polyline: 0 solid, 1 dash
    void setLineStyle(long line, long value);
    draw::Color color(long line) const;
    void setcolor(long line, draw::Color value);
    long LineWidth(long line) const;  // pixels
    void setLineWidth(long line, long value);
    QString LegendName(long line) const;
    void setLegendName(long line, const QString& value);

    // ---- Per point.
    double XValues(long line, long point) const;
    void setXValues(long line, long point, double value);
    double YValues(long line, long point) const;
    void setYValues(long line, long point, double value);
    QString PointText(long line, long point) const;
    void setPointText(long line, long point, const QString& value);

    // ---- Stored values.
    bool CreateLegend = false;

    double ScaleLeft = 0;
    double Scaletop = 0;
    double ScaleWidth = 0;
    double ScaleHeight = 0;  // negative: y grows upward
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
    double HorizontalPlotMinimum = 0;
    double HorizontalPlotMaximum = 0;
    double VerticalPlotMinimum = 0;
    double VerticalPlotMaximum = 0;

    double LegendHorizontalPosition = 0;
    double TitleVerticalPosition = 0;
    double TitleHorizontalPosition = 0;
    QString TitleFontName;
    long TitleFontSize = 0;
    bool TitleFontBold = false;
    bool TitleFontItalic = false;
    QString TitleFontType;
    QString XTitleFontName;
    long XTitleFontSize = 0;
    bool XTitleFontBold = false;
    bool XTitleFontItalic = false;
    QString XTitleFontType;
    QString YTitleFontName;
    long YTitleFontSize = 0;
    bool YTitleFontBold = false;
    bool YTitleFontItalic = false;
    QString YTitleFontType;

    double PictureContent = 0;
    long PaperStyle = 0;  // 1 portrait, 2 landscape, applied on the printer

    // The surface drawn on (the map window's picture box or the printer), the window that
    // holds it and whose caption takes the main title, the window whose reference circle
    // sizes the markers, and a source picture box a caller named. None is owned.
    draw::Surface* PictureBox = nullptr;
    MapWindowHost* TheForm = nullptr;
    MapWindowHost* ReferenceObject = nullptr;
    draw::Surface* SourcePictureBox = nullptr;

private:
    struct Line {
        long type = 0;
        long style = 0;
        draw::Color colour = 0;
        long width = 0;
        QString legend;
        long count = 0;
    };
    struct Point {
        double x = 0;
        double y = 0;
        QString text;
    };

    const Line& LineAt(long line) const;
    Line& LineAt(long line);
    const Point& PointAt(long line, long point) const;
    Point& PointAt(long line, long point);

    long m_numberOfLines = 0;
    long m_highestCount = 0;
    bool m_allocated = false;
    std::vector<Line> m_lines;
    std::vector<std::vector<Point>> m_points;  // [line][point]
};

} // namespace graphics
