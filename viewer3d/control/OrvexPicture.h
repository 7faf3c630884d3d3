#pragma once

// The picture of the 3-D viewer (its pbxToDrawOn, and its view-of-view inset): a widget that
// shows a frame drawn with OpenGL off the screen, in a 2.1 compatibility context of its own, and
// read back. It shows either what the control painted last while the scene moves, or the still
// picture the control rendered and handed to it (AutoRedraw on), which it keeps showing until the
// next moving paint. A paint the control asks for draws at once into the picture's framebuffer,
// before the call returns, and the window shows the frame at its next paint.
//
// The window around it is painted as any other: Qt composes a window that holds an OpenGL widget
// through OpenGL for as long as the window lives, and where OpenGL is drawn in software (a remote
// or virtual display) each change of the main window's status text then cost some milliseconds
// instead of a fraction of one. The labels, titles and inset over the picture are ordinary
// widgets above it.
//
// A paint the window asks for shows the frame kept. Where none of the picture's size has been
// drawn (first shown, resized) the control's paint handler is asked for one once the window's
// paint is over.

#include "platform/draw/painter/FramePictureWidget.h"

#include <QImage>

#include <functional>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace viewer3d {

class OrvexPicture : public draw::FramePictureWidget {
    Q_OBJECT
public:
    explicit OrvexPicture(QWidget* parent = nullptr);
    ~OrvexPicture() override;

    // The control's moving paint, run with the picture's context current; false when the paint
    // was given up before its frame was whole (the frame shown stays as it was).
    std::function<bool()> PaintScene;
    // The paint handler of the control, for a frame the window wants and nobody drew; false
    // when it drew no whole frame (given up, or asked for again once a frame under way is over),
    // so that the frame shown stays as it was.
    std::function<bool()> PaintRequested;
    // Run with the context current before it goes, for what was made in it: the contexts share
    // their objects, which would outlive the context that alone knows them.
    std::function<void()> BeforeContextGoes;

    // Runs PaintScene now with the picture's context current and shows what it drew; false
    // before the picture was first shown. Hidden, the picture lets its context go; a paint
    // makes it another.
    bool PaintSceneNow();
    // True while the picture paints: a paint the control asks for then draws at once.
    bool Painting() const { return m_painting; }
    // While held, the picture keeps its context even when hidden (a frame drawn in it lets the
    // window's events run); let go, a picture hidden meanwhile lets its context go then.
    void HoldContext(bool hold);
    // Lets the context go now (unless a paint is under way), so that the next paint draws in a
    // new one: the software rasterizer gives back what it kept for the most it drew in a frame.
    void RenewContext();

    // With AutoRedraw the picture shows its persistent picture.
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool value);
    const QImage& Picture() const { return m_picture; }
    // Becomes the persistent picture and is shown at once.
    void setPicture(const QImage& picture);

    // The size in device pixels.
    QSize PixelSize() const;

    // The picture's context; none until the picture was first shown.
    QOpenGLContext* context() const { return m_context.get(); }
    // Makes the context current with the picture's framebuffer, of its size, bound; nothing
    // without a context.
    void makeCurrent();
    void doneCurrent();

    // The frame shown (the persistent picture with AutoRedraw), 32-bit RGB; a frame the window
    // wants is drawn first.
    QImage grabFramebuffer() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateContext();
    void ReleaseContext();
    bool ShowsPicture() const { return m_autoRedraw && !m_picture.isNull(); }
    // A frame of the picture's size has been read back.
    bool FrameFits() const;
    // The framebuffer into the frame shown.
    void ReadFrame();
    void AskForFrameLater();
    void DrawRequestedFrame();

    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    QImage m_frame;
    QImage m_picture;
    bool m_painting = false;
    bool m_autoRedraw = false;
    bool m_frameAsked = false;
    bool m_contextHeld = false;
    // A paint asked for while the picture painted was given up before its frame was whole.
    bool m_givenUp = false;
    // Hidden while its context was held: the context goes when the hold ends.
    bool m_releaseDue = false;
    // Shown at least once.
    bool m_shown = false;
};

} // namespace viewer3d
