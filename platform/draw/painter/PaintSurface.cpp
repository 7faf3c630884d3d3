#include "platform/draw/painter/PaintSurface.h"

#include <QLineF>
#include <QPaintDevice>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

Qt::PenStyle ToQtPenStyle(Pen style)
{
    switch (style) {
    case Pen::Solid: return Qt::SolidLine;
    case Pen::Dash: return Qt::DashLine;
    case Pen::Dot: return Qt::DotLine;
    case Pen::DashDot: return Qt::DashDotLine;
    case Pen::DashDotDot: return Qt::DashDotDotLine;
    }
    // A style outside 0..4 read from old settings draws solid rather than nothing.
    return Qt::SolidLine;
}

QStringList TextLines(const QString& text) { return text.split(u'\n'); }

} // namespace

QColor ToQColor(Color color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

PaintSurface::PaintSurface(QString name) : m_name(std::move(name))
{
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPointSizeF(8.25);
}

PaintSurface::~PaintSurface() = default;

void PaintSurface::setScale(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

int PaintSurface::Width() const
{
    const QPaintDevice* device = Device();
    return device ? std::max(0, device->width()) : 0;
}

int PaintSurface::Height() const
{
    const QPaintDevice* device = Device();
    return device ? std::max(0, device->height()) : 0;
}

QPointF PaintSurface::ToDevice(QPointF user) const
{
    const double px = m_width == 0 ? 0 : (user.x() - m_left) / m_width * Width();
    const double py = m_height == 0 ? 0 : (user.y() - m_top) / m_height * Height();
    return {px, py};
}

QPointF PaintSurface::FromDevice(QPointF device) const
{
    const int w = Width();
    const int h = Height();
    const double x = w == 0 ? m_left : m_left + device.x() / w * m_width;
    const double y = h == 0 ? m_top : m_top + device.y() / h * m_height;
    return {x, y};
}

QPainter* PaintSurface::Painter()
{
    if (m_painter.isActive())
        return &m_painter;
    if (m_beginFailed)
        return nullptr;
    QPaintDevice* device = Device();
    if (!device || device->width() <= 0 || device->height() <= 0)
        return nullptr;
    PaintingStarted();
    if (!m_painter.begin(device)) {
        m_beginFailed = true;
        PaintingCouldNotStart();
        return nullptr;
    }
    m_painterPen.reset();
    m_painterBrush.reset();
    m_painterFontSet = false;
    if (m_clip.on)
        m_painter.setClipRect(m_clip.deviceRect);
    return &m_painter;
}

void PaintSurface::EndPainting()
{
    if (m_painter.isActive())
        m_painter.end();
    m_beginFailed = false;
}

void PaintSurface::FillDevice(const QColor& color)
{
    QPainter* painter = Painter();
    if (!painter)
        return;
    painter->save();
    painter->setClipping(false);
    painter->fillRect(QRect(0, 0, Width(), Height()), color);
    painter->restore();
}

void PaintSurface::HomeTextPosition()
{
    m_currentX = m_left;
    m_currentY = m_top;
}

void PaintSurface::UsePen(QPainter& painter, Color color) { UsePen(painter, PenKey{color, m_drawStyle, m_drawWidth}); }

void PaintSurface::UsePen(QPainter& painter, const PenKey& key)
{
    if (m_painterPen == key)
        return;
    QPen pen(ToQColor(key.color), key.width, ToQtPenStyle(key.style), Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    m_painterPen = key;
}

void PaintSurface::UseBrush(QPainter& painter, bool filled, Color color)
{
    const std::pair<bool, Color> key{filled, filled ? color : 0};
    if (m_painterBrush == key)
        return;
    painter.setBrush(filled ? QBrush(ToQColor(color)) : QBrush(Qt::NoBrush));
    m_painterBrush = key;
}

QRectF PaintSurface::DeviceRect(double x1, double y1, double x2, double y2) const
{
    return QRectF(ToDevice({x1, y1}), ToDevice({x2, y2})).normalized();
}

void PaintSurface::Line(double x1, double y1, double x2, double y2, Color color)
{
    m_currentX = x2;
    m_currentY = y2;
    QPainter* painter = Painter();
    if (!painter)
        return;
    UsePen(*painter, color);
    painter->drawLine(QLineF(ToDevice({x1, y1}), ToDevice({x2, y2})));
}

void PaintSurface::Lines(std::span<const Segment> segments, Color color)
{
    QPainter* painter = Painter();
    if (!painter || segments.empty())
        return;
    UsePen(*painter, color);
    // Mapped in chunks so that a very large layer needs no second copy of itself.
    constexpr std::size_t kChunk = 4096;
    QVarLengthArray<QLineF, kChunk> lines;
    for (std::size_t start = 0; start < segments.size(); start += kChunk) {
        const std::size_t end = std::min(segments.size(), start + kChunk);
        lines.clear();
        for (std::size_t i = start; i < end; ++i) {
            const Segment& s = segments[i];
            lines.append(QLineF(ToDevice({s.x1, s.y1}), ToDevice({s.x2, s.y2})));
        }
        painter->drawLines(lines.constData(), int(lines.size()));
    }
}

void PaintSurface::Box(double x1, double y1, double x2, double y2, Color color)
{
    m_currentX = x2;
    m_currentY = y2;
    QPainter* painter = Painter();
    if (!painter)
        return;
    UsePen(*painter, color);
    UseBrush(*painter, m_fillStyle == Fill::Solid, m_fillColor);
    painter->drawRect(DeviceRect(x1, y1, x2, y2));
}

void PaintSurface::FilledBox(double x1, double y1, double x2, double y2, Color color)
{
    m_currentX = x2;
    m_currentY = y2;
    QPainter* painter = Painter();
    if (!painter)
        return;
    // Filled by pixel centres, so the boxes of a block grid tile without gaps or overlaps.
    painter->fillRect(DeviceRect(x1, y1, x2, y2), ToQColor(color));
}

void PaintSurface::Circle(double x, double y, double radius, Color color)
{
    m_currentX = x;
    m_currentY = y;
    QPainter* painter = Painter();
    if (!painter)
        return;
    // The radius is measured along x, so the circle stays round when the axes' scales differ.
    const double r = m_width == 0 ? 0 : std::abs(radius / m_width * Width());
    UsePen(*painter, color);
    UseBrush(*painter, m_fillStyle == Fill::Solid, m_fillColor);
    painter->drawEllipse(ToDevice({x, y}), r, r);
}

void PaintSurface::setFontName(const QString& value)
{
    m_font.setFamily(value);
    FontChanged();
}

void PaintSurface::setFontSize(double value)
{
    // A size of nothing cannot be set on a font; the size in force stays.
    if (!(value > 0) || !std::isfinite(value))
        return;
    m_font.setPointSizeF(value);
    FontChanged();
}

void PaintSurface::setFontBold(bool value)
{
    m_font.setBold(value);
    FontChanged();
}

void PaintSurface::setFontItalic(bool value)
{
    m_font.setItalic(value);
    FontChanged();
}

void PaintSurface::FontChanged()
{
    m_metrics.reset();
    m_painterFontSet = false;
}

const QFontMetricsF& PaintSurface::Metrics() const
{
    if (!m_metrics) {
        // Measured for the device, whose resolution sets how many pixels a point is.
        QPaintDevice* device = Device();
        m_metrics.emplace(device ? QFontMetricsF(m_font, device) : QFontMetricsF(m_font));
    }
    return *m_metrics;
}

double PaintSurface::TextWidth(const QString& text) const
{
    const int w = Width();
    if (w == 0)
        return 0;
    double pixels = 0;
    for (const QString& line : TextLines(text))
        pixels = std::max(pixels, Metrics().horizontalAdvance(line));
    return pixels * std::abs(m_width) / w;
}

double PaintSurface::TextHeight(const QString& text) const
{
    const int h = Height();
    if (h == 0)
        return 0;
    const qsizetype lines = text.count(u'\n') + 1;
    return Metrics().height() * double(lines) * std::abs(m_height) / h;
}

double PaintSurface::LineHeightUser() const { return TextHeight(QStringLiteral("X")); }

void PaintSurface::Print(const QString& text)
{
    const QStringList lines = TextLines(text);
    if (!text.isEmpty()) {
        if (QPainter* painter = Painter()) {
            if (!m_painterFontSet) {
                painter->setFont(m_font);
                m_painterFontSet = true;
            }
            // Text is written in the fore colour whatever the drawing style and width.
            UsePen(*painter, PenKey{m_foreColor, Pen::Solid, 1});
            const QFontMetricsF& metrics = Metrics();
            const QPointF topLeft = ToDevice({m_currentX, m_currentY});
            for (qsizetype i = 0; i < lines.size(); ++i)
                painter->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent() + i * metrics.height()),
                                  lines[i]);
        }
    }
    // Down by what was written, in the direction the scale runs (up the page when the height
    // is negative), and back to the left of the scale.
    const double down = LineHeightUser() * double(lines.size());
    m_currentY += m_height < 0 ? -down : down;
    m_currentX = m_left;
}

void PaintSurface::setClip(const ClipState& value)
{
    m_clip = value;
    if (!m_painter.isActive())
        return;
    if (value.on)
        m_painter.setClipRect(value.deviceRect);
    else
        m_painter.setClipping(false);
}

} // namespace draw
