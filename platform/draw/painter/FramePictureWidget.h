#pragma once

// A picture whose frame is drawn off the screen and shown as an image (the 3-D view's scene):
// saving or reporting it takes the frame itself, read back whole, without the widgets that lie
// over it.

#include <QImage>
#include <QWidget>

namespace draw {

class FramePictureWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~FramePictureWidget() override;

    // The frame shown, in device pixels; null before one could be drawn.
    virtual QImage grabFramebuffer() = 0;
};

} // namespace draw
