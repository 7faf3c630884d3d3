#include "viewer3d/render/Text3DDrawing.h"

#include <QFontMetricsF>
#include <QOpenGLContext>
#include <QPainterPath>
#include <QTransform>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace viewer3d {

namespace {

// Glyphs are laid out at this pixel size and scaled down to one em.
constexpr double kLayoutPixels = 256;

QFont LayoutFont(const QFont& font)
{
    QFont f = font;
    f.setPixelSize(int(kLayoutPixels));
    return f;
}

// The vertices the tessellator is handed and makes live until the list is compiled.
struct TessVertices {
    std::deque<std::array<GLdouble, 3>> held;
    GLdouble* Hold(double x, double y, double z)
    {
        held.push_back({x, y, z});
        return held.back().data();
    }
};

void TessBegin(GLenum type) { glBegin(type); }
void TessEnd() { glEnd(); }
// With an edge-flag callback the tessellator hands out separate triangles only.
void TessEdgeFlag(GLboolean) {}
void TessVertex(void* vertex) { glVertex3dv(static_cast<const GLdouble*>(vertex)); }
void TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data)
{
    *out = static_cast<TessVertices*>(data)->Hold(coords[0], coords[1], coords[2]);
}

using Outline = std::vector<QPointF>;

} // namespace

std::vector<std::vector<QPointF>> Text3DDrawing::GlyphOutlines(const QFont& font, QChar c, double deviation)
{
    QPainterPath path;
    path.addText(0, 0, LayoutFont(font), QString(c));
    // Curves are cut into lines half a unit from the true outline; scaled so that half a unit
    // is the deviation asked for (in ems), finest at no deviation.
    const double scale = deviation > 0 ? std::clamp(0.5 / (deviation * kLayoutPixels), 1.0 / 16, 16.0) : 4.0;
    std::vector<std::vector<QPointF>> outlines;
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(scale, scale))) {
        std::vector<QPointF> o;
        for (const QPointF& p : polygon)
            o.emplace_back(p.x() / (scale * kLayoutPixels), -p.y() / (scale * kLayoutPixels));
        // The polygon repeats its first point at the end.
        if (o.size() > 1 && o.front() == o.back())
            o.pop_back();
        if (o.size() >= 3)
            outlines.push_back(std::move(o));
    }
    return outlines;
}

namespace {

void TessellateFace(GLUtesselator* tess, const std::vector<Outline>& outlines, double z, bool facingUp,
                    TessVertices& vertices)
{
    glNormal3d(0, 0, facingUp ? 1 : -1);
    gluTessNormal(tess, 0, 0, facingUp ? 1 : -1);
    gluTessBeginPolygon(tess, &vertices);
    for (const Outline& o : outlines) {
        gluTessBeginContour(tess);
        for (const QPointF& p : o) {
            GLdouble* v = vertices.Hold(p.x(), p.y(), z);
            gluTessVertex(tess, v, v);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
}

} // namespace

bool Text3DDrawing::CreateDisplayListforUsetoDraw3DFonts(const std::shared_ptr<clsText3DOpenGL>& shared,
                                                         const QFont& font)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || !shared)
        return false;
    clsText3DOpenGL& text = *shared;
    if (!text.CreateDisplayListforUsetoDraw3DFonts(quintptr(context), text.ListBase(), text.Kind(),
                                                   text.MaximalChordalDeviationfromTrueOutlines(),
                                                   text.ExtrusionValueintheNegativeZDirection()))
        return false;
    // A later context at the same address holds none of these lists.
    std::weak_ptr<clsText3DOpenGL> held = shared;
    QObject::connect(
        context, &QOpenGLContext::aboutToBeDestroyed, context,
        [held, context] {
            if (auto t = held.lock(); t && t->BuiltForContext() == quintptr(context))
                t->forceUpdateOfDisplayListsNextCall();
        },
        Qt::SingleShotConnection);

    const QFontMetricsF metrics(LayoutFont(font));
    const double extrusion = text.ExtrusionValueintheNegativeZDirection();
    const bool polygons = text.Kind() == enmFont_Polygons;
    GLUtesselator* tess = gluNewTess();
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&TessEnd));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&TessCombine));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(&TessEdgeFlag));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    for (long code = 0; code < clsText3DOpenGL::kGlyphs; ++code) {
        const QChar c = QChar(ushort(code));
        const std::vector<Outline> outlines =
            code < 32 ? std::vector<Outline>{} : GlyphOutlines(font, c, text.MaximalChordalDeviationfromTrueOutlines());
        TessVertices vertices;
        glNewList(GLuint(text.ListBase() + code), GL_COMPILE);
        if (polygons) {
            TessellateFace(tess, outlines, 0, true, vertices);
            if (extrusion != 0) {
                TessellateFace(tess, outlines, -extrusion, false, vertices);
                // The sides as separate triangles: strips and fans break the software
                // rasterizer's selection mode.
                glBegin(GL_TRIANGLES);
                for (const Outline& o : outlines)
                    for (std::size_t i = 0; i < o.size(); ++i) {
                        const QPointF& p = o[i];
                        const QPointF& q = o[(i + 1) % o.size()];
                        glVertex3d(p.x(), p.y(), 0);
                        glVertex3d(p.x(), p.y(), -extrusion);
                        glVertex3d(q.x(), q.y(), 0);
                        glVertex3d(q.x(), q.y(), 0);
                        glVertex3d(p.x(), p.y(), -extrusion);
                        glVertex3d(q.x(), q.y(), -extrusion);
                    }
                glEnd();
            }
        }
        // The fill covers only the pixels whose centres it holds, so a stroke thinner than a
        // pixel may hold none and vanish ("+" reading "-"); a line lights a pixel wherever it
        // passes, so the outline drawn over the fill keeps every stroke at every size.
        glNormal3d(0, 0, 1);
        for (const Outline& o : outlines) {
            glBegin(GL_LINE_LOOP);
            for (const QPointF& p : o)
                glVertex3d(p.x(), p.y(), 0);
            glEnd();
        }
        glTranslated(metrics.horizontalAdvance(c) / kLayoutPixels, 0, 0);
        glEndList();
    }
    gluDeleteTess(tess);
    ++m_built;
    return true;
}

void Text3DDrawing::DrawString(const clsText3DOpenGL& text, const QString& string)
{
    const QByteArray bytes = string.toLatin1();
    if (bytes.isEmpty())
        return;
    glPushAttrib(GL_LIST_BIT | GL_LINE_BIT);
    glListBase(GLuint(text.ListBase()));
    glLineWidth(GLfloat(kOutlinePixels));
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_LINE_STIPPLE);
    glPushMatrix();
    glScaled(text.dFontScaleFactor(), text.dFontScaleFactor(), text.dFontScaleFactor());
    glCallLists(GLsizei(bytes.size()), GL_UNSIGNED_BYTE, bytes.constData());
    glPopMatrix();
    glPopAttrib();
}

double Text3DDrawing::StringWidth(const QFont& font, const QString& string)
{
    return QFontMetricsF(LayoutFont(font)).horizontalAdvance(string) / kLayoutPixels;
}

} // namespace viewer3d
