#include "viewer3d/control/OrvexPicture.h"

#include "viewer3d/render/modOpenGLState.h"

#include <QPainter>

#include <GL/gl.h>

namespace viewer3d {

OrvexPicture::OrvexPicture(QWidget* host, JoinOnShow) : OrvexPicture(nullptr)
{
    m_host = host;
    m_joined = false;
}

void OrvexPicture::JoinHost()
{
    if (m_joined)
        return;
    m_joined = true;
    const QRect placed = geometry();
    setParent(m_host);
    setGeometry(placed);
    QOpenGLWidget::setVisible(m_visibleWhenJoined);
}

void OrvexPicture::setVisible(bool visible)
{
    // Shown before it joins, the picture would be a window of its own.
    if (!m_joined) {
        m_visibleWhenJoined = visible;
        return;
    }
    QOpenGLWidget::setVisible(visible);
}

OrvexPicture::OrvexPicture(QWidget* parent) : QOpenGLWidget(parent)
{
    setObjectName("pbxToDrawOn");
    QSurfaceFormat format = SurfaceFormatFor(false);
    format.setVersion(2, 1);
    // Pixels are compared exactly by those who read the picture back.
    format.setSamples(0);
    setFormat(format);
    setFocusPolicy(Qt::StrongFocus);
    // A frame drawn outside the widget's paint stays until the next one.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

QSize OrvexPicture::PixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

bool OrvexPicture::PaintSceneNow()
{
    if (m_painting) {
        if (PaintScene)
            PaintScene();
        return true;
    }
    if (!context())
        return false;
    // Drawn now into the widget's own framebuffer, whether or not a sibling covers it; the
    // screen takes the frame at its next composition, which paints nothing more.
    makeCurrent();
    m_painting = true;
    if (PaintScene)
        PaintScene();
    m_painting = false;
    doneCurrent();
    m_frameDrawn = true;
    update();
    return true;
}

void OrvexPicture::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_frameDrawn = false;
    update();
}

void OrvexPicture::paintGL()
{
    if (m_frameDrawn) {
        m_frameDrawn = false;
        return;
    }
    m_painting = true;
    if (m_autoRedraw && !m_picture.isNull()) {
        // The scene leaves back faces culled and may leave polygons as lines; the painter's
        // quad would be culled or outlined.
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        QPainter painter(this);
        painter.drawImage(rect(), m_picture);
    } else if (PaintRequested) {
        PaintRequested();
    }
    m_painting = false;
}

} // namespace viewer3d
