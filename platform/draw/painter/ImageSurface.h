#pragma once

// The persistent image of a picture box as a drawing surface: what is drawn stays on the image
// until it is cleared, and the box shows the image. Cls paints it white; a print job's
// orientation and end mean nothing here.

#include "platform/draw/painter/PaintSurface.h"

#include <QImage>
#include <QSize>

#include <functional>

namespace draw {

class ImageSurface : public PaintSurface {
public:
    // A white image of `width` x `height` pixels whose scale is its pixels.
    explicit ImageSurface(int width = 0, int height = 0, QString name = {});
    ~ImageSurface() override;

    // The image as drawn so far (drawing goes on afterwards as before).
    const QImage& Image();
    // A new size in pixels: what was drawn stays where it fits, the rest is white. A scale in
    // pixels follows the new size; any other scale is kept and now maps onto the new size, so
    // callers redraw.
    void Resize(QSize size);
    // Called whenever the image is about to change, and on Refresh: the box repaints.
    void setOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }

    void Cls() override;
    bool IsPrinter() const override { return false; }
    void setOrientation(Orientation) override {}
    void EndDoc() override {}
    void Refresh() override;

protected:
    QPaintDevice* Device() const override;
    void PaintingStarted() override;

private:
    mutable QImage m_image;
    std::function<void()> m_onChanged;
};

} // namespace draw
