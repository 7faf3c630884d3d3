#pragma once

// The picture of the 3-D viewer (its pbxToDrawOn): an OpenGL widget of a 2.1 compatibility
// context. It shows either what the control paints straight into it while the scene moves, or
// the still picture the control rendered off-screen and handed to it (AutoRedraw on), which it
// keeps showing until the next moving paint. A paint the window itself asks for goes to the
// control's paint handler; one the control asks for draws at once into the widget's
// framebuffer, before the call returns, and the screen shows it at its next composition.

#include <QImage>
#include <QOpenGLWidget>

#include <functional>

namespace viewer3d {

class OrvexPicture : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit OrvexPicture(QWidget* parent = nullptr);

    // The control's moving paint, run inside the widget's paint with its context current.
    std::function<void()> PaintScene;
    // The paint handler of the control, for paints the window asks for.
    std::function<void()> PaintRequested;

    // Runs PaintScene now with the widget's context current; false before the widget had a
    // context (it was never shown).
    bool PaintSceneNow();
    // True while the widget paints: a paint the control asks for then draws at once.
    bool Painting() const { return m_painting; }

    // With AutoRedraw the widget shows its persistent picture.
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool value) { m_autoRedraw = value; }
    const QImage& Picture() const { return m_picture; }
    // Becomes the persistent picture and is shown at once.
    void setPicture(const QImage& picture);

    // The size in device pixels.
    QSize PixelSize() const;

protected:
    void paintGL() override;

private:
    bool m_painting = false;
    bool m_frameDrawn = false;
    bool m_autoRedraw = false;
    QImage m_picture;
};

} // namespace viewer3d
