#include "platform/draw/painter/PaintSurface.h"

#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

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

// The resolution the pictures of FilledCells have where its cells are larger than that, and the
// pixels of one of its pictures (a band of whole rows of cells; a row at least).
constexpr double kCellPictureDotsPerInch = 300;
constexpr long kCellPicturePixels = 1L << 20;

// How many pixels of its picture each of `cells` cells gets that share `devicePixels` of a
// device of `pixelsPerInch`: 1 at least.
int PicturePixelsPerCell(double devicePixels, int cells, double pixelsPerInch)
{
    if (!(pixelsPerInch > 0) || !std::isfinite(devicePixels))
        return 1;
    const double wanted = std::abs(devicePixels) / pixelsPerInch * kCellPictureDotsPerInch;
    return int(std::clamp(std::floor(wanted / double(cells)), 1.0, 4096.0));
}

// Pictures of cells drawn unsmoothed and kept without loss, for as long as the object lives.
class PictureHints {
public:
    explicit PictureHints(QPainter& painter)
        : m_painter(painter), m_smooth(painter.testRenderHint(QPainter::SmoothPixmapTransform)),
          m_lossless(painter.testRenderHint(QPainter::LosslessImageRendering))
    {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
    }
    ~PictureHints()
    {
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
        m_painter.setRenderHint(QPainter::LosslessImageRendering, m_lossless);
    }
    PictureHints(const PictureHints&) = delete;
    PictureHints& operator=(const PictureHints&) = delete;

private:
    QPainter& m_painter;
    bool m_smooth;
    bool m_lossless;
};

} // namespace

QColor ToQColor(Color color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

PaintSurface::PaintSurface(QString name) : SurfaceState(std::move(name), 1, 1)
{
    m_font.setFamily(FontName());
    m_font.setPointSizeF(FontSize());
}

PaintSurface::~PaintSurface() = default;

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
    if (Clip().on)
        m_painter.setClipRect(Clip().deviceRect);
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

void PaintSurface::UsePen(QPainter& painter, Color color) { UsePen(painter, PenKey{color, DrawStyle(), DrawWidth()}); }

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

QPainter* PaintSurface::PainterEndingAt(double x, double y)
{
    MoveTo(x, y);
    return Painter();
}

QRectF PaintSurface::DeviceRect(double x1, double y1, double x2, double y2) const
{
    return QRectF(ToDevice({x1, y1}), ToDevice({x2, y2})).normalized();
}

void PaintSurface::Line(double x1, double y1, double x2, double y2, Color color)
{
    QPainter* painter = PainterEndingAt(x2, y2);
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
    std::vector<QLineF> lines;
    lines.reserve(std::min(segments.size(), kChunk));
    for (std::size_t start = 0; start < segments.size(); start += kChunk) {
        const std::size_t end = std::min(segments.size(), start + kChunk);
        lines.clear();
        for (std::size_t i = start; i < end; ++i) {
            const Segment& s = segments[i];
            lines.emplace_back(QLineF(ToDevice({s.x1, s.y1}), ToDevice({s.x2, s.y2})));
        }
        painter->drawLines(lines.data(), int(lines.size()));
    }
}

void PaintSurface::Box(double x1, double y1, double x2, double y2, Color color)
{
    QPainter* painter = PainterEndingAt(x2, y2);
    if (!painter)
        return;
    UsePen(*painter, color);
    UseBrush(*painter, FillStyle() == Fill::Solid, FillColor());
    painter->drawRect(DeviceRect(x1, y1, x2, y2));
}

void PaintSurface::FilledBox(double x1, double y1, double x2, double y2, Color color)
{
    QPainter* painter = PainterEndingAt(x2, y2);
    if (!painter)
        return;
    // Filled by pixel centres, so the boxes of a block grid tile without gaps or overlaps.
    painter->fillRect(DeviceRect(x1, y1, x2, y2), ToQColor(color));
}

void PaintSurface::FilledCells(double x1, double y1, double x2, double y2, int columns, int rows,
                               const CellRow& row)
{
    if (columns <= 0 || rows <= 0)
        return;
    std::vector<Color> colours(std::size_t(columns), kWhite);
    QPainter* painter = PainterEndingAt(x2, y2);
    if (!painter) {
        // Nothing to paint on: the rows are asked all the same, as boxes ask for their colours.
        for (int r = 0; r < rows; ++r)
            row(r, colours);
        return;
    }
    const QPointF first = ToDevice({x1, y1});
    const QPointF last = ToDevice({x2, y2});
    const int across = PicturePixelsPerCell(last.x() - first.x(), columns, PixelsPerInch());
    const int down = PicturePixelsPerCell(last.y() - first.y(), rows, PixelsPerInch());
    const int width = columns * across;
    const int bandRows = int(std::clamp(kCellPicturePixels / (long(width) * down), 1L, long(rows)));
    // The picture's rows and columns run down and to the right, whichever way the scale runs.
    const bool rightToLeft = last.x() < first.x();
    const bool bottomUp = last.y() < first.y();
    const auto edge = [&](int r) {
        return r == rows ? last.y() : ToDevice({x1, y1 + (y2 - y1) * r / rows}).y();
    };

    const PictureHints hints(*painter);
    for (int start = 0; start < rows; start += bandRows) {
        const int end = std::min(rows, start + bandRows);
        // A band after the first covers the last row of the one before again (in its colours,
        // still at hand), so that no seam shows between the two.
        const int from = start == 0 ? 0 : start - 1;
        QImage band(width, (end - from) * down, QImage::Format_RGB32);
        if (band.isNull())
            throw std::bad_alloc();
        for (int r = from; r < end; ++r) {
            if (r >= start)
                row(r, colours);
            const int top = (bottomUp ? end - 1 - r : r - from) * down;
            auto* line = reinterpret_cast<QRgb*>(band.scanLine(top));
            for (int c = 0; c < columns; ++c) {
                const Color colour = colours[std::size_t(c)];
                const QRgb pixel = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
                QRgb* cell = line + std::size_t(rightToLeft ? columns - 1 - c : c) * std::size_t(across);
                std::fill(cell, cell + across, pixel);
            }
            for (int d = 1; d < down; ++d)
                std::copy(line, line + width, reinterpret_cast<QRgb*>(band.scanLine(top + d)));
        }
        const QRectF target = QRectF(QPointF(first.x(), edge(from)), QPointF(last.x(), edge(end))).normalized();
        painter->drawImage(target, band);
    }
}

void PaintSurface::Circle(double x, double y, double radius, Color color)
{
    QPainter* painter = PainterEndingAt(x, y);
    if (!painter)
        return;
    // The radius is measured along x, so the circle stays round when the axes' scales differ.
    const double r = std::abs(ToDevice({x + radius, y}).x() - ToDevice({x, y}).x());
    UsePen(*painter, color);
    UseBrush(*painter, FillStyle() == Fill::Solid, FillColor());
    painter->drawEllipse(ToDevice({x, y}), r, r);
}

void PaintSurface::setFontName(const QString& value)
{
    SurfaceState::setFontName(value);
    m_font.setFamily(value);
    FontChanged();
}

void PaintSurface::setFontSize(double value)
{
    if (!(value > 0) || !std::isfinite(value))
        return;
    SurfaceState::setFontSize(value);
    m_font.setPointSizeF(value * TextMagnification());
    FontChanged();
}

void PaintSurface::setTextMagnification(double value)
{
    SurfaceState::setTextMagnification(value);
    m_font.setPointSizeF(FontSize() * TextMagnification());
    FontChanged();
}

double PaintSurface::PixelsPerInch() const
{
    const QPaintDevice* device = Device();
    return device && device->width() > 0 && device->logicalDpiY() > 0 ? double(device->logicalDpiY())
                                                                       : SurfaceState::PixelsPerInch();
}

void PaintSurface::setFontBold(bool value)
{
    SurfaceState::setFontBold(value);
    m_font.setBold(value);
    FontChanged();
}

void PaintSurface::setFontItalic(bool value)
{
    SurfaceState::setFontItalic(value);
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

// A device of no size is not measured: it has no resolution to measure with.
double PaintSurface::TextWidth(const QString& text) const
{
    if (Width() == 0)
        return 0;
    double pixels = 0;
    for (const QString& line : TextLines(text))
        pixels = std::max(pixels, Metrics().horizontalAdvance(line));
    return PixelsToUserX(pixels);
}

double PaintSurface::TextHeight(const QString& text) const
{
    if (Height() == 0)
        return 0;
    const qsizetype lines = text.count(u'\n') + 1;
    return PixelsToUserY(Metrics().height() * double(lines));
}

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
            UsePen(*painter, PenKey{ForeColor(), Pen::Solid, 1});
            const QFontMetricsF& metrics = Metrics();
            const QPointF topLeft = ToDevice({CurrentX(), CurrentY()});
            for (qsizetype i = 0; i < lines.size(); ++i)
                painter->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent() + i * metrics.height()),
                                  lines[i]);
        }
    }
    NextTextLine(TextHeight(QStringLiteral("X")) * double(lines.size()));
}

void PaintSurface::setClip(const ClipState& value)
{
    StoreClip(value);
    if (!m_painter.isActive())
        return;
    if (value.on)
        m_painter.setClipRect(value.deviceRect);
    else
        m_painter.setClipping(false);
}

} // namespace draw
