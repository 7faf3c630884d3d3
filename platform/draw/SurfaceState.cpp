/*
 * Converts between user units and device pixels and moves the text position within the scale.
 * Width and Height are asked anew on each call, so a resized device takes effect at once while the
 * scale stays as set.
 */
#include "platform/draw/SurfaceState.h"

#include <cmath>

namespace draw {

SurfaceState::SurfaceState(QString name, double width, double height)
    : m_name(std::move(name)), m_width(width), m_height(height)
{
}

void SurfaceState::setTextMagnification(double value)
{
    // NaN fails the first comparison; isfinite keeps out infinity.
    if (value > 0 && std::isfinite(value))
        m_textMagnification = value;
}

void SurfaceState::setScale(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

QPointF SurfaceState::ToDevice(QPointF user) const
{
    const double px = m_width == 0 ? 0 : (user.x() - m_left) / m_width * Width();
    // A negative height flips the axis: with top 100, height -100 and 200 pixels, y = 75 lands at
    // pixel 50.
    const double py = m_height == 0 ? 0 : (user.y() - m_top) / m_height * Height();
    return {px, py};
}

QPointF SurfaceState::FromDevice(QPointF device) const
{
    const int w = Width();
    const int h = Height();
    const double x = w == 0 ? m_left : m_left + device.x() / w * m_width;
    const double y = h == 0 ? m_top : m_top + device.y() / h * m_height;
    return {x, y};
}

double SurfaceState::PixelsToUserX(double pixels) const
{
    const int w = Width();
    // The absolute value keeps text extents positive on a flipped scale.
    return w == 0 ? 0 : pixels * std::abs(m_width) / w;
}

double SurfaceState::PixelsToUserY(double pixels) const
{
    const int h = Height();
    return h == 0 ? 0 : pixels * std::abs(m_height) / h;
}

void SurfaceState::NextTextLine(double height)
{
    m_currentY += m_height < 0 ? -height : height;
    m_currentX = m_left;
}

void SurfaceState::HomeTextPosition()
{
    m_currentX = m_left;
    m_currentY = m_top;
}

} // namespace draw
