/*
 * Paints threshold lines and a pair of grey marker boxes over a colour band, and turns mouse and
 * key input into signals. Positions are depths, fractions of the widget's height from 0 at the top
 * to 1 at the bottom, so they hold when the band is resized. Callers load a line under an index
 * before changing it; setters ignore an index that isn't loaded. Input handlers only emit, so
 * nothing moves until the receiver calls back.
 */
#include "app/graphics/legendmanager/LegendBandWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// 120 twips at 15 twips a pixel.
constexpr int kBoxSide = 8;

} // namespace

LegendBandWidget::LegendBandWidget(QWidget* parent) : draw::PictureBoxWidget(QStringLiteral("pbxLegend"), parent)
{
    // The Delete key acts on the band only while it has the focus, which a press gives it.
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, move events arrive only while a button is held, so MouseMove means a drag.
    setMouseTracking(false);
    // The band shows colours only: the window places the threshold labels itself.
    Surface().setNoLabels(true);
}

void LegendBandWidget::LoadLine(int index, double depth)
{
    // Loading an index again reuses its entry: depth and visibility are reset, but the white flag
    // is kept.
    Line& line = m_lines[index];
    line.depth = depth;
    line.visible = true;
    update();
}

void LegendBandWidget::MoveLine(int index, double depth)
{
    auto it = m_lines.find(index);
    if (it == m_lines.end())
        return;
    it->second.depth = depth;
    update();
}

void LegendBandWidget::SetLineWhite(int index, bool white)
{
    auto it = m_lines.find(index);
    if (it == m_lines.end())
        return;
    it->second.white = white;
    update();
}

void LegendBandWidget::SetLineVisible(int index, bool visible)
{
    auto it = m_lines.find(index);
    if (it == m_lines.end())
        return;
    it->second.visible = visible;
    update();
}

void LegendBandWidget::UnloadLines()
{
    m_lines.clear();
    update();
}

bool LegendBandWidget::LineVisible(int index) const
{
    auto it = m_lines.find(index);
    return it != m_lines.end() && it->second.visible;
}

// An unknown index gives 0, the same as a line at the top edge.
double LegendBandWidget::LineDepth(int index) const
{
    auto it = m_lines.find(index);
    return it == m_lines.end() ? 0 : it->second.depth;
}

bool LegendBandWidget::LineWhite(int index) const
{
    auto it = m_lines.find(index);
    return it != m_lines.end() && it->second.white;
}

std::vector<int> LegendBandWidget::LoadedLines() const
{
    std::vector<int> indexes;
    for (const auto& [index, line] : m_lines)
        indexes.push_back(index);
    return indexes;
}

void LegendBandWidget::SetHighlightBoxes(bool visible, double depth)
{
    m_boxesVisible = visible;
    m_boxDepth = depth;
    update();
}

QRect LegendBandWidget::HighlightLeft() const
{
    // Centres the box on its row: at height 200, depth 0.5 is row 100 and the box covers rows 96
    // to 103.
    return QRect(0, PixelRowOf(m_boxDepth) - kBoxSide / 2, kBoxSide, kBoxSide);
}

QRect LegendBandWidget::HighlightRight() const
{
    return QRect(width() - kBoxSide, PixelRowOf(m_boxDepth) - kBoxSide / 2, kBoxSide, kBoxSide);
}

// The result isn't clamped: a drag beyond the widget gives depths below 0 or above 1.
double LegendBandWidget::DepthAt(double y) const { return height() > 0 ? y / double(height()) : 0; }

int LegendBandWidget::PixelRowOf(double depth) const { return int(std::lround(depth * double(height()))); }

void LegendBandWidget::paintEvent(QPaintEvent* event)
{
    // The base paints first, or it would cover the lines.
    draw::PictureBoxWidget::paintEvent(event);
    QPainter painter(this);
    for (const auto& [index, line] : m_lines) {
        if (!line.visible)
            continue;
        painter.setPen(line.white ? Qt::white : Qt::black);
        // Depth 1 maps to the row just below the widget; at height 200, row 200 becomes 199 and
        // stays visible.
        const int y = std::min(PixelRowOf(line.depth), height() - 1);
        painter.drawLine(0, y, width() - 1, y);
    }
    if (m_boxesVisible) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(192, 192, 192));
        painter.drawRect(HighlightLeft());
        painter.drawRect(HighlightRight());
    }
}

void LegendBandWidget::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->button(), DepthAt(event->position().y()));
}

void LegendBandWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no single causing button, so the held set is sent instead.
    emit MouseMove(event->buttons(), DepthAt(event->position().y()));
}

void LegendBandWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), DepthAt(event->position().y()));
}

void LegendBandWidget::keyPressEvent(QKeyEvent* event)
{
    // The base handler isn't called, so the key stays accepted and doesn't reach the parent
    // widget.
    emit KeyDown(event->key());
}
