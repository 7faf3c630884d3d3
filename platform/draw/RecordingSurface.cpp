/*
 * Turns drawing calls into Records appended to a single log, which tests read back whole or
 * filtered by kind. A record starts in Stamp, which copies the settings in force, and the calling
 * method then adds its own geometry, text or colours. Pen, fill and font changes are not logged
 * themselves; they show only in the records that follow. Most primitives also move the text
 * position, so the order of calls affects where a later Print is recorded.
 */
#include "platform/draw/RecordingSurface.h"

namespace draw {

namespace {
// A point is 1/72 inch, so at 96 pixels per inch a 12 point font is 16 pixels high.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

int NotNegative(int value) { return value > 0 ? value : 0; }
}

// The scale starts equal to the device size, one user unit to a pixel, until a caller sets
// another. Negative sizes become 0, which the mappings in the base class handle.
RecordingSurface::RecordingSurface(int width, int height, bool isPrinter, QString name)
    : SurfaceState(std::move(name), NotNegative(width), NotNegative(height)), m_deviceWidth(NotNegative(width)),
      m_deviceHeight(NotNegative(height)), m_isPrinter(isPrinter)
{
}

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

Record RecordingSurface::Stamp(Event event) const {
    Record r;
    r.event = event;
    r.fillStyle = FillStyle();
    r.fillColor = FillColor();
    r.drawStyle = DrawStyle();
    r.drawWidth = DrawWidth();
    r.fontName = FontName();
    r.fontSize = FontSize();
    r.fontBold = FontBold();
    r.fontItalic = FontItalic();
    r.clip = Clip();
    return r;
}

// The record takes the position before the move to the next line, so it holds the top-left corner
// of the text.
void RecordingSurface::Print(const QString& text) {
    if (!text.isEmpty()) {
        Record r = Stamp(Event::Text);
        r.x1 = CurrentX();
        r.y1 = CurrentY();
        r.text = text;
        r.color = ForeColor();
        m_records.push_back(std::move(r));
    }
    // Runs for an empty text too, which leaves no record but still feeds a line.
    NextTextLine(TextHeight(QStringLiteral("X")));
}

// At 8.25 points a character is 0.6 * 8.25 * 4/3 = 6.6 pixels wide; on a device 400 pixels wide
// with a scale width of 100 that makes 1.65 user units.
double RecordingSurface::TextWidth(const QString& text) const {
    return PixelsToUserX(0.6 * FontSize() * TextMagnification() * kPixelsPerPoint * text.size());
}

double RecordingSurface::TextHeight(const QString& text) const {
    // An empty text still measures one line.
    qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return PixelsToUserY(1.2 * FontSize() * TextMagnification() * kPixelsPerPoint * lines);
}

void RecordingSurface::Corners(Event event, double x1, double y1, double x2, double y2, Color color) {
    Record r = Stamp(event);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.color = color;
    m_records.push_back(std::move(r));
    MoveTo(x2, y2);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Color color) {
    Corners(Event::Line, x1, y1, x2, y2, color);
}

// The segments are copied because a span only borrows the caller's memory. The text position stays
// where it was.
void RecordingSurface::Lines(std::span<const Segment> segments, Color color) {
    Record r = Stamp(Event::Lines);
    r.segments.assign(segments.begin(), segments.end());
    r.color = color;
    m_records.push_back(std::move(r));
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Color color) {
    Corners(Event::Box, x1, y1, x2, y2, color);
}

void RecordingSurface::FilledBox(double x1, double y1, double x2, double y2, Color color) {
    Corners(Event::FilledBox, x1, y1, x2, y2, color);
}

void RecordingSurface::FilledCells(double x1, double y1, double x2, double y2, int columns, int rows,
                                   const CellRow& row) {
    if (columns <= 0 || rows <= 0)
        return;
    // Widened before multiplying, so that a large grid does not overflow int.
    std::vector<Color> cells(std::size_t(columns) * std::size_t(rows));
    // Each row gets its own slice: with 3 columns, row 1 fills cells 3 to 5. The callback runs
    // before anything is logged, so one that throws leaves no half-filled record.
    for (int r = 0; r < rows; ++r)
        row(r, std::span<Color>(cells).subspan(std::size_t(r) * std::size_t(columns), std::size_t(columns)));
    Corners(Event::FilledCells, x1, y1, x2, y2, 0);
    // Corners has just appended this record, so it is the last one; the reference holds only until
    // the next append.
    Record& r = m_records.back();
    r.columns = columns;
    r.rows = rows;
    r.cells = std::move(cells);
}

void RecordingSurface::Circle(double x, double y, double radius, Color color) {
    Record r = Stamp(Event::Circle);
    r.x1 = x;
    r.y1 = y;
    r.radius = radius;
    r.color = color;
    m_records.push_back(std::move(r));
    MoveTo(x, y);
}

void RecordingSurface::Cls() {
    if (m_isPrinter) return;
    m_records.push_back(Stamp(Event::Clear));
    HomeTextPosition();
}

void RecordingSurface::setOrientation(Orientation value) {
    Record r = Stamp(Event::Orientation);
    r.orientation = value;
    m_records.push_back(std::move(r));
}

void RecordingSurface::EndDoc() { m_records.push_back(Stamp(Event::EndDocument)); }

void RecordingSurface::NewPage() { m_records.push_back(Stamp(Event::NewPage)); }

void RecordingSurface::KillDoc() { m_records.push_back(Stamp(Event::KillDocument)); }

void RecordingSurface::setDeviceSize(int width, int height) {
    m_deviceWidth = NotNegative(width);
    m_deviceHeight = NotNegative(height);
}

void RecordingSurface::Refresh() { m_records.push_back(Stamp(Event::Refresh)); }

void RecordingSurface::setClip(const ClipState& value) {
    // Stored first, since Stamp copies the clip in force and the record must carry the new one.
    StoreClip(value);
    m_records.push_back(Stamp(Event::ClipChanged));
}

} // namespace draw
