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

#include "platform/draw/DrawSurface.h"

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

class PaintSurface : public Surface {
public:
    ~PaintSurface() override;
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    double ScaleLeft() const override { return m_left; }
    double ScaleTop() const override { return m_top; }
    double ScaleWidth() const override { return m_width; }
    double ScaleHeight() const override { return m_height; }
    void setScaleLeft(double value) override { m_left = value; }
    void setScaleTop(double value) override { m_top = value; }
    void setScaleWidth(double value) override { m_width = value; }
    void setScaleHeight(double value) override { m_height = value; }
    void setScale(double left, double top, double width, double height) override;

    double CurrentX() const override { return m_currentX; }
    double CurrentY() const override { return m_currentY; }
    void setCurrentX(double value) override { m_currentX = value; }
    void setCurrentY(double value) override { m_currentY = value; }
    void Print(const QString& text) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

    QString FontName() const override { return m_font.family(); }
    double FontSize() const override { return m_font.pointSizeF(); }
    bool FontBold() const override { return m_font.bold(); }
    bool FontItalic() const override { return m_font.italic(); }
    void setFontName(const QString& value) override;
    void setFontSize(double value) override;
    void setFontBold(bool value) override;
    void setFontItalic(bool value) override;

    Fill FillStyle() const override { return m_fillStyle; }
    void setFillStyle(Fill value) override { m_fillStyle = value; }
    Color FillColor() const override { return m_fillColor; }
    void setFillColor(Color value) override { m_fillColor = value; }
    Color ForeColor() const override { return m_foreColor; }
    void setForeColor(Color value) override { m_foreColor = value; }
    Pen DrawStyle() const override { return m_drawStyle; }
    void setDrawStyle(Pen value) override { m_drawStyle = value; }
    int DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int pixels) override { m_drawWidth = pixels < 1 ? 1 : pixels; }

    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Lines(std::span<const Segment> segments, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color) override;
    void FilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void Circle(double x, double y, double radius, Color color) override;

    QString Name() const override { return m_name; }
    void setName(const QString& value) { m_name = value; }
    bool Visible() const override { return m_visible; }
    void setVisible(bool value) override { m_visible = value; }
    // The device's size in pixels (the printable page for a printer); 0 when there is none.
    int Width() const override;
    int Height() const override;

    bool NoLabels() const override { return m_noLabels; }
    void setNoLabels(bool value) override { m_noLabels = value; }

    QPointF ToDevice(QPointF user) const override;
    QPointF FromDevice(QPointF device) const override;

    ClipState Clip() const override { return m_clip; }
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
    // Whether opening a painter failed since the last EndPainting (a printer that could not
    // start its job is not asked again for every primitive).
    bool PaintingFailed() const { return m_beginFailed; }
    // Fills the whole device with one colour, whatever the clip.
    void FillDevice(const QColor& color);
    // Moves the text position back to the origin of the scale.
    void HomeTextPosition();

private:
    struct PenKey {
        Color color = -1;
        Pen style = Pen::Solid;
        int width = 0;
        bool operator==(const PenKey&) const = default;
    };

    QRectF DeviceRect(double x1, double y1, double x2, double y2) const;
    // The current drawing style and width in a colour.
    void UsePen(QPainter& painter, Color color);
    void UsePen(QPainter& painter, const PenKey& key);
    void UseBrush(QPainter& painter, bool filled, Color color);
    const QFontMetricsF& Metrics() const;
    void FontChanged();
    double LineHeightUser() const;

    QPainter m_painter;
    bool m_beginFailed = false;
    // What the open painter holds, so that a batch of primitives in one state changes nothing.
    std::optional<PenKey> m_painterPen;
    std::optional<std::pair<bool, Color>> m_painterBrush;
    bool m_painterFontSet = false;

    QString m_name;
    bool m_visible = true;
    bool m_noLabels = false;
    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_height = 1;
    double m_currentX = 0;
    double m_currentY = 0;
    QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
    Fill m_fillStyle = Fill::Transparent;
    Color m_fillColor = 0;
    Color m_foreColor = 0;
    Pen m_drawStyle = Pen::Solid;
    int m_drawWidth = 1;
    ClipState m_clip;
};

} // namespace draw
