#include "platform/draw/painter/ImageSurface.h"

#include <QPainter>

#include <algorithm>

namespace draw {

namespace {

QImage WhiteImage(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

ImageSurface::ImageSurface(int width, int height, QString name)
    : PaintSurface(std::move(name)), m_image(WhiteImage({width, height}))
{
    setScale(0, 0, std::max(0, width), std::max(0, height));
    HomeTextPosition();
}

ImageSurface::~ImageSurface() { EndPainting(); }

QPaintDevice* ImageSurface::Device() const { return m_image.isNull() ? nullptr : &m_image; }

void ImageSurface::PaintingStarted()
{
    if (m_onChanged)
        m_onChanged();
}

const QImage& ImageSurface::Image()
{
    // A copy taken while the painter is open would go on changing with the image.
    EndPainting();
    return m_image;
}

void ImageSurface::Resize(QSize size)
{
    size = size.expandedTo({0, 0});
    EndPainting();
    if (size == m_image.size() || (size.isEmpty() && m_image.isNull()))
        return;
    // A scale in pixels stays in pixels; a user scale is kept and now maps onto the new size.
    const bool pixelScale = ScaleLeft() == 0 && ScaleTop() == 0 && ScaleWidth() == Width() && ScaleHeight() == Height();
    QImage resized = WhiteImage(size);
    if (!resized.isNull() && !m_image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
    if (pixelScale)
        setScale(0, 0, size.width(), size.height());
    if (m_onChanged)
        m_onChanged();
}

void ImageSurface::Cls()
{
    FillDevice(Qt::white);
    HomeTextPosition();
}

void ImageSurface::Refresh()
{
    EndPainting();
    if (m_onChanged)
        m_onChanged();
}

} // namespace draw
