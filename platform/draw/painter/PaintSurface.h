#pragma once

// The drawing surface on anything QPainter paints: the state of a surface (scale, pen, fill,
// font, text position, clip) and every primitive, shared by the picture box's backing image
// and the printer. Points are mapped to device pixels here and drawn without a painter
// transform, so pens stay their width in pixels and text stays upright whatever the scale.
//
// One painter stays open on the device from the first primitive until the device says
// otherwise (the image is shown or resized, the print job ends), and pen and brush are set
// only when they change: a block map of a quarter of a million boxes or a DXF layer of
// hundreds of thousands of segments is drawn this way on every resize.

#include "platform/draw/SurfaceState.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <optional>

class QPaintDevice;

namespace draw {

// A whole RGB number (red + 256 * green + 65536 * blue) as a colour; bytes above blue are
// not a colour and are ignored.
QColor ToQColor(Color color);

class PaintSurface : public SurfaceState {
public:
    ~PaintSurface() override;
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    void Print(const QString& text) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

    void setFontName(const QString& value) override;
    // A size of nothing cannot be set on a font; the size in force stays.
    void setFontSize(double value) override;
    void setFontBold(bool value) override;
    void setFontItalic(bool value) override;
    void setTextMagnification(double value) override;
    // The device's resolution; a device of no size is taken at the usual screen resolution.
    double PixelsPerInch() const override;

    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Lines(std::span<const Segment> segments, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color) override;
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    // The cells as pictures, each cell a whole number of their pixels across and down, at least
    // 300 pixels an inch (as fine as a printed page shows) and never fewer than one a cell,
    // drawn into the rectangle without smoothing and without lossy compression: the cells keep
    // their colours and edges however many they are, and a printer's writer holds a few
    // pictures instead of a rectangle a cell. A large field goes as bands of whole rows, each
    // picture of about a million pixels, so that the memory it takes stays small.
    void FilledCells(double x1, double y1, double x2, double y2, int columns, int rows,
                     const CellRow& row) override;
    void Circle(double x, double y, double radius, Color color) override;

    // The device's size in pixels (the printable page for a printer); 0 when there is none.
    int Width() const override;
    int Height() const override;

    void setClip(const ClipState& value) override;

protected:
    explicit PaintSurface(QString name);

    // What is painted on; null or of no size when there is nothing to paint on.
    virtual QPaintDevice* Device() const = 0;
    // Called each time a painter is about to open on the device (the device is about to
    // change), and when it could not open.
    virtual void PaintingStarted() {}
    virtual void PaintingCouldNotStart() {}

    // The open painter, opened on first use; null when the device cannot be painted.
    QPainter* Painter();
    bool IsPainting() const { return m_painter.isActive(); }
    // Ends the painter so that the device can be read, resized or the job ended.
    void EndPainting();
    // Fills the whole device with one colour, whatever the clip.
    void FillDevice(const QColor& color);

private:
    struct PenKey {
        Color color = -1;
        Pen style = Pen::Solid;
        int width = 0;
        bool operator==(const PenKey&) const = default;
    };

    // The painter for a primitive that leaves the text position at (x, y).
    QPainter* PainterEndingAt(double x, double y);
    QRectF DeviceRect(double x1, double y1, double x2, double y2) const;
    // The current drawing style and width in a colour.
    void UsePen(QPainter& painter, Color color);
    void UsePen(QPainter& painter, const PenKey& key);
    void UseBrush(QPainter& painter, bool filled, Color color);
    const QFontMetricsF& Metrics() const;
    void FontChanged();

    QPainter m_painter;
    bool m_beginFailed = false;
    // What the open painter holds, so that a batch of primitives in one state changes nothing.
    std::optional<PenKey> m_painterPen;
    std::optional<std::pair<bool, Color>> m_painterBrush;
    bool m_painterFontSet = false;

    QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
};

} // namespace draw
