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

    // A picture for host that goes into it only at JoinHost, when the host is first shown. Qt
    // composes every paint of a window that holds an OpenGL widget through OpenGL, shown or not,
    // for as long as the window lives: where OpenGL is drawn in software (a remote or virtual
    // display) each change of a status text of the main window, whose map window holds the 3-D
    // view, then cost some ten milliseconds instead of a fraction of one. Until it joins, the
    // picture keeps what is asked of it (its geometry, whether it is shown) for then, and the
    // host deletes it when it goes.
    struct JoinOnShow {};
    OrvexPicture(QWidget* host, JoinOnShow);

    // Puts the picture into its host, as shown or hidden as it was asked to be; nothing after
    // the first time.
    void JoinHost();
    // False until JoinHost for a picture made to join its host.
    bool HasJoinedHost() const { return m_joined; }

    void setVisible(bool visible) override;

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
    QWidget* m_host = nullptr;
    bool m_joined = true;
    bool m_visibleWhenJoined = true;
    bool m_painting = false;
    bool m_frameDrawn = false;
    bool m_autoRedraw = false;
    QImage m_picture;
};

} // namespace viewer3d
