#include "viewer3d/control/OrvexPicture.h"

#include "viewer3d/render/modOpenGLState.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPaintEvent>
#include <QPainter>

#include <GL/gl.h>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#ifndef GL_UNSIGNED_INT_8_8_8_8_REV
#define GL_UNSIGNED_INT_8_8_8_8_REV 0x8367
#endif

namespace viewer3d {

OrvexPicture::OrvexPicture(QWidget* parent) : draw::FramePictureWidget(parent)
{
    setObjectName("pbxToDrawOn");
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the whole picture with its frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

OrvexPicture::~OrvexPicture()
{
    if (!m_context)
        return;
    // The framebuffer goes with its context current; the context before its surface.
    if (m_context->makeCurrent(m_surface.get()))
        m_framebuffer.reset();
    m_context->doneCurrent();
    m_context.reset();
}

void OrvexPicture::CreateContext()
{
    QSurfaceFormat format = SurfaceFormatFor(false);
    format.setVersion(2, 1);
    // Pixels are compared exactly by those who read the picture back.
    format.setSamples(0);
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    surface->create();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    // The scene and its inset share their display lists, as the program asks of every context.
    context->setShareContext(QOpenGLContext::globalShareContext());
    if (!surface->isValid() || !context->create())
        return;
    m_surface = std::move(surface);
    m_context = std::move(context);
}

void OrvexPicture::showEvent(QShowEvent* event)
{
    draw::FramePictureWidget::showEvent(event);
    m_shown = true;
    if (!m_context)
        CreateContext();
}

void OrvexPicture::hideEvent(QHideEvent* event)
{
    draw::FramePictureWidget::hideEvent(event);
    // Nothing shows the frame while the picture is hidden; the next showing draws another in a
    // context of its own. The context goes too: a software rasterizer keeps, for as long as a
    // context lives, room for the most it ever drew in one frame (a quarter of a million points
    // take some hundred megabytes), and what was built in it goes with it.
    if (m_painting || m_contextHeld)
        m_releaseDue = true;
    else
        ReleaseContext();
    m_frame = QImage();
}

void OrvexPicture::ReleaseContext()
{
    m_releaseDue = false;
    if (!m_context)
        return;
    QOpenGLContext* before = QOpenGLContext::currentContext();
    if (before == m_context.get())
        before = nullptr;
    QSurface* beforeSurface = before ? before->surface() : nullptr;
    if (m_context->makeCurrent(m_surface.get())) {
        if (BeforeContextGoes)
            BeforeContextGoes();
        m_framebuffer.reset();
    }
    m_context->doneCurrent();
    m_context.reset();
    m_surface.reset();
    // A paint of another picture under way goes on in its own context.
    if (before)
        before->makeCurrent(beforeSurface);
}

void OrvexPicture::RenewContext()
{
    if (!m_painting && !m_contextHeld)
        ReleaseContext();
}

void OrvexPicture::HoldContext(bool hold)
{
    m_contextHeld = hold;
    if (!hold && !m_painting && m_releaseDue && !isVisible())
        ReleaseContext();
}

QSize OrvexPicture::PixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void OrvexPicture::makeCurrent()
{
    if (!m_context || !m_context->makeCurrent(m_surface.get()))
        return;
    const QSize size = PixelSize().expandedTo(QSize(1, 1));
    if (!m_framebuffer || m_framebuffer->size() != size) {
        m_framebuffer.reset();
        m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        m_framebuffer->bind();
        // A picture nothing was drawn into yet is black.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    m_framebuffer->bind();
}

void OrvexPicture::doneCurrent()
{
    if (m_context)
        m_context->doneCurrent();
}

bool OrvexPicture::FrameFits() const
{
    return !m_frame.isNull() && m_frame.size() == PixelSize();
}

void OrvexPicture::ReadFrame()
{
    if (!m_framebuffer || QOpenGLContext::currentContext() != m_context.get())
        return;
    const QSize size = m_framebuffer->size();
    QImage frame(size, QImage::Format_RGB32);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // Each pixel as one 0xAARRGGBB word, which is how the image holds it.
    glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, frame.bits());
    // Rows come bottom up; the picture is opaque whatever alpha the blending left.
    frame.mirror(false, true);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] |= 0xff000000u;
    }
    frame.setDevicePixelRatio(devicePixelRatioF());
    m_frame = std::move(frame);
}

bool OrvexPicture::PaintSceneNow()
{
    // A picture hidden after it was shown draws again, in a context made for it anew.
    if (!m_context && m_shown)
        CreateContext();
    if (!m_context)
        return false;
    makeCurrent();
    if (m_painting) {
        // Drawn into the frame the running paint reads back when it ends, if it is whole.
        if (PaintScene && !PaintScene())
            m_givenUp = true;
        return true;
    }
    m_painting = true;
    const bool whole = !PaintScene || PaintScene();
    m_painting = false;
    if (m_releaseDue && !isVisible()) {
        // Hidden while it drew: nothing is shown, and the context goes now.
        ReleaseContext();
        return true;
    }
    // The paint may have made another context current (the inset's, a still picture's).
    makeCurrent();
    if (whole)
        ReadFrame();
    doneCurrent();
    update();
    return true;
}

void OrvexPicture::setAutoRedraw(bool value)
{
    if (value == m_autoRedraw)
        return;
    m_autoRedraw = value;
    update();
}

void OrvexPicture::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void OrvexPicture::DrawRequestedFrame()
{
    if (!m_context || m_painting || !PaintRequested)
        return;
    makeCurrent();
    m_painting = true;
    m_givenUp = false;
    const bool whole = PaintRequested();
    m_painting = false;
    if (m_releaseDue && !isVisible()) {
        ReleaseContext();
        return;
    }
    makeCurrent();
    if (whole && !m_givenUp)
        ReadFrame();
    doneCurrent();
    update();
}

void OrvexPicture::AskForFrameLater()
{
    if (m_frameAsked || !m_context)
        return;
    m_frameAsked = true;
    // Not inside the window's paint: the control's paint may ask its host for arrays and
    // announce its steps, and the host may paint other widgets meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_frameAsked = false;
            if (isVisible() && !ShowsPicture() && !FrameFits())
                DrawRequestedFrame();
        },
        Qt::QueuedConnection);
}

void OrvexPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (ShowsPicture()) {
        painter.drawImage(rect(), m_picture);
        return;
    }
    if (!FrameFits()) {
        painter.fillRect(event->rect(), Qt::black);
        AskForFrameLater();
    }
    if (!m_frame.isNull())
        painter.drawImage(QPointF(0, 0), m_frame);
}

QImage OrvexPicture::grabFramebuffer()
{
    if (ShowsPicture()) {
        QImage shown = m_picture.convertToFormat(QImage::Format_RGB32);
        const QSize size = PixelSize();
        if (shown.size() != size && !size.isEmpty())
            shown = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return shown;
    }
    if (!FrameFits() && !m_painting)
        DrawRequestedFrame();
    return m_frame;
}

} // namespace viewer3d
