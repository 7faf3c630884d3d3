#pragma once

// The one drawing surface every 2-D map, legend, graph and printed page is drawn on: a picture
// box's backing image, the printer, or a recorder in tests. Coordinates are user units of the
// scale rectangle (left, top, width, height); map and legend surfaces use a negative height so
// that y grows upward. Colours are whole RGB numbers red + 256 * green + 65536 * blue.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace draw {

using Color = std::int32_t;

constexpr Color RGB(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr Color kBlack = 0;
constexpr Color kWhite = RGB(255, 255, 255);

enum class Fill : std::int32_t { Solid = 0, Transparent = 1 };

// Pen styles as stored in settings: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
enum class Pen : std::int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

enum class Orientation : std::int32_t { Portrait = 1, Landscape = 2 };

// The colours of row `row` (from 0) of a field of cells, one an element of `colours`.
using CellRow = std::function<void(int row, std::span<Color> colours)>;

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A clip in device pixels; off when `on` is false. Saved before a clipped drawing and handed
// back afterwards, so that a failing drawing cannot leave its clip in force.
struct ClipState {
    bool on = false;
    QRectF deviceRect;
};

class Surface {
public:
    virtual ~Surface() = default;

    // Scale rectangle.
    virtual double ScaleLeft() const = 0;
    virtual double ScaleTop() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    virtual void setScaleLeft(double value) = 0;
    virtual void setScaleTop(double value) = 0;
    virtual void setScaleWidth(double value) = 0;
    virtual void setScaleHeight(double value) = 0;
    virtual void setScale(double left, double top, double width, double height) = 0;

    // Text position and text. Print writes with its top-left corner at the position, then moves
    // one line down and back to ScaleLeft; an empty text is a line feed.
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void setCurrentX(double value) = 0;
    virtual void setCurrentY(double value) = 0;
    virtual void Print(const QString& text) = 0;
    // Extent of a text in the current font, in user units (always positive).
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;

    virtual QString FontName() const = 0;
    virtual double FontSize() const = 0;
    virtual bool FontBold() const = 0;
    virtual bool FontItalic() const = 0;
    virtual void setFontName(const QString& value) = 0;
    virtual void setFontSize(double value) = 0;
    virtual void setFontBold(bool value) = 0;
    virtual void setFontItalic(bool value) = 0;
    // A factor on every font size when text is drawn and measured (a printed page sets its text
    // in proportion to the page); FontSize keeps the size asked for. 1 unless set.
    virtual double TextMagnification() const = 0;
    virtual void setTextMagnification(double value) = 0;
    // The device's pixels per inch, which decide how many pixels a point of text takes.
    virtual double PixelsPerInch() const = 0;

    // Fill and pen.
    virtual Fill FillStyle() const = 0;
    virtual void setFillStyle(Fill value) = 0;
    virtual Color FillColor() const = 0;
    virtual void setFillColor(Color value) = 0;
    virtual Color ForeColor() const = 0;
    virtual void setForeColor(Color value) = 0;
    virtual Pen DrawStyle() const = 0;
    virtual void setDrawStyle(Pen value) = 0;
    // Pen width in device pixels, whatever the scale.
    virtual int DrawWidth() const = 0;
    virtual void setDrawWidth(int pixels) = 0;

    // Primitives, in user units.
    virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
    // Many segments in one colour and the current pen: one call for a whole batch.
    virtual void Lines(std::span<const Segment> segments, Color color) = 0;
    // Rectangle between two corners, outlined in `color`, inside filled by the fill style and colour.
    virtual void Box(double x1, double y1, double x2, double y2, Color color) = 0;
    // Rectangle between two corners painted in one colour, outline included.
    virtual void FilledBox(double x1, double y1, double x2, double y2, Color color) = 0;
    // Circle with the radius measured along x, outlined in `color`, filled by the fill style.
    virtual void Circle(double x, double y, double radius, Color color) = 0;
    // Rectangle between two corners cut into `columns` x `rows` equal cells, each painted in one
    // colour, as FilledBox would paint each cell. `row` gives the colours of each row of cells,
    // asked once a row from the row along the edge at y1 onwards; it fills `colours` from x1
    // towards x2. Nothing without cells.
    virtual void FilledCells(double x1, double y1, double x2, double y2, int columns, int rows,
                             const CellRow& row) = 0;

    // Picture boxes: white, text position back to the scale origin. The printer ignores it.
    virtual void Cls() = 0;

    // Printer: orientation takes effect before the first page; EndDoc ends the job.
    virtual bool IsPrinter() const = 0;
    virtual void setOrientation(Orientation value) = 0;
    virtual void EndDoc() = 0;
    // Printer: ends the page and goes on on a fresh one. Other surfaces have no pages.
    virtual void NewPage() {}
    // Printer: abandons the job, so nothing of it is printed. Other surfaces ignore it.
    virtual void KillDoc() {}

    virtual QString Name() const = 0;
    virtual bool Visible() const = 0;
    virtual void setVisible(bool value) = 0;
    // Outer size in device pixels (the printable area for the printer).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Refresh() = 0;

    // A legend surface that shows colour bands only (no label text).
    virtual bool NoLabels() const = 0;
    virtual void setNoLabels(bool value) = 0;

    // User units <-> device pixels.
    virtual QPointF ToDevice(QPointF user) const = 0;
    virtual QPointF FromDevice(QPointF device) const = 0;

    virtual ClipState Clip() const = 0;
    virtual void setClip(const ClipState& value) = 0;
};

} // namespace draw
