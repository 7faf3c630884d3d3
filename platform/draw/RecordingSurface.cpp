#include "platform/draw/RecordingSurface.h"

#include <cmath>

namespace draw {

namespace {
constexpr double kPixelsPerPoint = 96.0 / 72.0;
}

RecordingSurface::RecordingSurface(int width, int height, bool isPrinter, QString name)
    : m_deviceWidth(width > 0 ? width : 0), m_deviceHeight(height > 0 ? height : 0), m_isPrinter(isPrinter),
      m_name(std::move(name)), m_width(m_deviceWidth), m_height(m_deviceHeight) {}

std::vector<Record> RecordingSurface::RecordsOf(Event event) const {
    std::vector<Record> out;
    for (const Record& r : m_records)
        if (r.event == event) out.push_back(r);
    return out;
}

QList<QString> RecordingSurface::Texts() const {
    QList<QString> out;
    for (const Record& r : m_records)
        if (r.event == Event::Text) out.append(r.text);
    return out;
}

void RecordingSurface::setScale(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

Record RecordingSurface::Stamp(Event event) const {
    Record r;
    r.event = event;
    r.fillStyle = m_fillStyle;
    r.fillColor = m_fillColor;
    r.drawStyle = m_drawStyle;
    r.drawWidth = m_drawWidth;
    r.fontName = m_fontName;
    r.fontSize = m_fontSize;
    r.fontBold = m_fontBold;
    r.fontItalic = m_fontItalic;
    r.clip = m_clip;
    return r;
}

void RecordingSurface::Print(const QString& text) {
    if (!text.isEmpty()) {
        Record r = Stamp(Event::Text);
        r.x1 = m_currentX;
        r.y1 = m_currentY;
        r.text = text;
        r.color = m_foreColor;
        m_records.push_back(std::move(r));
    }
    // One line down in the direction the scale runs (y up when the height is negative).
    double lineHeight = TextHeight(QStringLiteral("X"));
    m_currentY += (m_height < 0 ? -lineHeight : lineHeight);
    m_currentX = m_left;
}

double RecordingSurface::TextWidth(const QString& text) const {
    if (m_deviceWidth == 0) return 0;
    double pixels = 0.6 * m_fontSize * kPixelsPerPoint * text.size();
    return pixels * std::abs(m_width) / m_deviceWidth;
}

double RecordingSurface::TextHeight(const QString& text) const {
    if (m_deviceHeight == 0) return 0;
    qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    double pixels = 1.2 * m_fontSize * kPixelsPerPoint * lines;
    return pixels * std::abs(m_height) / m_deviceHeight;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Color color) {
    Record r = Stamp(Event::Line);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.color = color;
    m_records.push_back(std::move(r));
    m_currentX = x2;
    m_currentY = y2;
}

void RecordingSurface::Lines(std::span<const Segment> segments, Color color) {
    Record r = Stamp(Event::Lines);
    r.segments.assign(segments.begin(), segments.end());
    r.color = color;
    m_records.push_back(std::move(r));
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Color color) {
    Record r = Stamp(Event::Box);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.color = color;
    m_records.push_back(std::move(r));
    m_currentX = x2;
    m_currentY = y2;
}

void RecordingSurface::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    Record r = Stamp(Event::FilledBox);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.color = color;
    m_records.push_back(std::move(r));
    m_currentX = x2;
    m_currentY = y2;
}

void RecordingSurface::Circle(double x, double y, double radius, Color color) {
    Record r = Stamp(Event::Circle);
    r.x1 = x;
    r.y1 = y;
    r.radius = radius;
    r.color = color;
    m_records.push_back(std::move(r));
    m_currentX = x;
    m_currentY = y;
}

void RecordingSurface::Cls() {
    if (m_isPrinter) return;
    m_records.push_back(Stamp(Event::Clear));
    m_currentX = m_left;
    m_currentY = m_top;
}

void RecordingSurface::setOrientation(Orientation value) {
    Record r = Stamp(Event::Orientation);
    r.orientation = value;
    m_records.push_back(std::move(r));
}

void RecordingSurface::EndDoc() { m_records.push_back(Stamp(Event::EndDocument)); }

void RecordingSurface::setDeviceSize(int width, int height) {
    m_deviceWidth = width > 0 ? width : 0;
    m_deviceHeight = height > 0 ? height : 0;
}

void RecordingSurface::Refresh() { m_records.push_back(Stamp(Event::Refresh)); }

QPointF RecordingSurface::ToDevice(QPointF user) const {
    double px = m_width == 0 ? 0 : (user.x() - m_left) / m_width * m_deviceWidth;
    double py = m_height == 0 ? 0 : (user.y() - m_top) / m_height * m_deviceHeight;
    return {px, py};
}

QPointF RecordingSurface::FromDevice(QPointF device) const {
    double x = m_deviceWidth == 0 ? m_left : m_left + device.x() / m_deviceWidth * m_width;
    double y = m_deviceHeight == 0 ? m_top : m_top + device.y() / m_deviceHeight * m_height;
    return {x, y};
}

void RecordingSurface::setClip(const ClipState& value) {
    m_clip = value;
    Record r = Stamp(Event::ClipChanged);
    m_records.push_back(std::move(r));
}

} // namespace draw
