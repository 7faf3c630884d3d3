#include "viewer3d/render/AxesDrawing.h"

#include "platform/runtime/Format.h"
#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/scene/clsAxesForCube.h"

#include <QDataStream>
#include <QIODevice>
#include <QMatrix4x4>
#include <QVector3D>
#include <QVector4D>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace viewer3d {

namespace {

struct V {
    double x = 0, y = 0, z = 0;
};
V Of(const cls3DPoint& p) { return {p.x(), p.yValue(), p.z()}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Length(V a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
V Unit(V a)
{
    const double n = Length(a);
    return n > 0 ? a * (1 / n) : V{};
}
void Vertex(V a) { glVertex3d(a.x, a.y, a.z); }

QMatrix4x4 MatrixOf(GLenum which)
{
    std::array<double, 16> m{};
    glGetDoublev(which, m.data());
    QMatrix4x4 matrix;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            matrix(r, c) = float(m[std::size_t(c * 4 + r)]);
    return matrix;
}

// The camera's place in model coordinates: the point the whole transform sends to infinity
// straight ahead (clip coordinates (0, 0, 1, 0)), wherever the camera's shift is kept.
cls3DPoint CameraInModel()
{
    bool invertible = false;
    const QMatrix4x4 inverse = (MatrixOf(GL_PROJECTION_MATRIX) * MatrixOf(GL_MODELVIEW_MATRIX)).inverted(&invertible);
    if (!invertible)
        return {};
    const QVector4D p = inverse * QVector4D(0, 0, 1, 0);
    if (p.w() == 0)
        return {};
    return cls3DPoint(p.x() / p.w(), p.y() / p.w(), p.z() / p.w());
}

// Where the text of a number stands against its anchor, in ems: the base line a little below,
// so that digits and capitals stand centred on it.
constexpr double kBaseLineBelow = 0.35;
constexpr double kCapitalsAbove = 0.4;

// Draws a string centred on a model point, facing the screen, h eye units high.
void Billboard(const clsText3DOpenGL& text, const QFont& font, V at, double h, const QString& s)
{
    glPushMatrix();
    glTranslated(at.x, at.y, at.z);
    std::array<double, 16> m{};
    glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            m[std::size_t(c * 4 + r)] = c == r ? 1 : 0;
    glLoadMatrixd(m.data());
    glScaled(h, h, h);
    const double width = Text3DDrawing::StringWidth(font, s) * text.dFontScaleFactor();
    glTranslated(-width / 2, -kBaseLineBelow * text.dFontScaleFactor(), 0);
    Text3DDrawing::DrawString(text, s);
    glPopMatrix();
}

} // namespace

QRectF ScreenBoxOfNumber(const QMatrix4x4& modelView, const QMatrix4x4& projection, const QRect& viewport,
                         const QVector3D& anchor, double em, double widthEms)
{
    // The text faces the screen, so its box is upright in the eye's coordinates.
    const QVector3D eye = modelView.map(anchor);
    const double margin = em / 4;
    const double halfWidth = widthEms * em / 2 + margin;
    const double below = kBaseLineBelow * em + margin, above = kCapitalsAbove * em + margin;
    double left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    for (const double dx : {-halfWidth, halfWidth})
        for (const double dy : {-below, above}) {
            const QVector4D clip = projection * QVector4D(float(eye.x() + dx), float(eye.y() + dy), eye.z(), 1);
            if (clip.w() <= 0)
                return {};
            const double x = viewport.x() + (clip.x() / clip.w() + 1) / 2 * viewport.width();
            const double y = viewport.y() + (clip.y() / clip.w() + 1) / 2 * viewport.height();
            left = first ? x : std::min(left, x);
            right = first ? x : std::max(right, x);
            bottom = first ? y : std::min(bottom, y);
            top = first ? y : std::max(top, y);
            first = false;
        }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

std::vector<bool> NumbersThatFit(const std::vector<QRectF>& boxes, const std::vector<QRectF>& taken)
{
    const auto clearOf = [](const QRectF& box, const std::vector<QRectF>& others) {
        return box.isEmpty()
               || std::none_of(others.begin(), others.end(), [&](const QRectF& o) { return box.intersects(o); });
    };
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (clearOf(boxes[i], taken))
            free.push_back(i);
    std::vector<bool> drawn(boxes.size(), false);
    for (std::size_t step = 1; step <= free.size(); ++step) {
        std::vector<QRectF> kept;
        bool fits = true;
        for (std::size_t k = 0; k < free.size() && fits; k += step) {
            fits = clearOf(boxes[free[k]], kept);
            kept.push_back(boxes[free[k]]);
        }
        if (!fits)
            continue;
        for (std::size_t k = 0; k < free.size(); k += step)
            drawn[free[k]] = true;
        // The end of the range is worth showing where it has room.
        if (!drawn[free.back()] && clearOf(boxes[free.back()], kept))
            drawn[free.back()] = true;
        break;
    }
    return drawn;
}

void AxesDrawing::SpitOutOpenGLCode(clsAxesForCube& axes, bool selectionMode,
                                    const std::shared_ptr<clsText3DOpenGL>& text, bool zNegative,
                                    SelectionNames* names, bool forceFontUpdate, bool bUseDisplayList,
                                    const QString& numberFormat, bool bNextClosestForZAxis,
                                    double& returndLetterHeightUsed, double& returndLetterWidthUsed)
{
    if (!axes.IsSetUp() || !text)
        return;
    if (forceFontUpdate)
        text->forceUpdateOfDisplayListsNextCall();
    m_text.CreateDisplayListforUsetoDraw3DFonts(text, m_font);

    bool unnamed = false;
    for (int a = 1; a <= clsAxesForCube::kAxes; ++a)
        for (int m = 1; m <= clsAxesForCube::kMembers; ++m)
            unnamed = unnamed || axes.getAxis(a, m).SelectionName == 0;
    if (selectionMode && names && unnamed)
        axes.LoadSelectionNames(*names);

    // The cube from the edges the axes lie on.
    const V low{axes.getAxis(1, 1).StartPoint().x(), axes.getAxis(2, 1).StartPoint().yValue(),
                axes.getAxis(3, 1).StartPoint().z()};
    const V high{axes.getAxis(1, 1).EndPoint().x(), axes.getAxis(2, 1).EndPoint().yValue(),
                 axes.getAxis(3, 1).EndPoint().z()};
    std::array<double, 16> mv{};
    glGetDoublev(GL_MODELVIEW_MATRIX, mv.data());
    // The eye's length of a model unit along each axis, so text keeps its shape under scaling.
    const double unit = std::cbrt(std::abs(mv[0] * (mv[5] * mv[10] - mv[9] * mv[6]) - mv[4] * (mv[1] * mv[10] - mv[9] * mv[2])
                                           + mv[8] * (mv[1] * mv[6] - mv[5] * mv[2])));
    const double diagonal = Length(high - low);
    const double letter = diagonal / 30 * (unit > 0 ? unit : 1);
    returndLetterHeightUsed = letter * text->dFontScaleFactor();
    returndLetterWidthUsed = Text3DDrawing::StringWidth(m_font, QStringLiteral("0")) * returndLetterHeightUsed;

    const auto drawn = axes.ChooseMembersToDraw(CameraInModel(), bNextClosestForZAxis);
    if (!bUseDisplayList) {
        Draw(axes, drawn, *text, zNegative, numberFormat, letter);
        return;
    }
    // The list holds the text turned to the screen as it stands, so anything that moves the
    // scene or changes what the axes show makes it again.
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        // What is drawn depends on the room the numbers take on the screen too.
        std::array<double, 16> pr{};
        glGetDoublev(GL_PROJECTION_MATRIX, pr.data());
        std::array<GLint, 4> port{};
        glGetIntegerv(GL_VIEWPORT, port.data());
        for (double m : mv)
            out << m;
        for (double p : pr)
            out << p;
        for (GLint p : port)
            out << qint32(p);
        out << letter << text->dFontScaleFactor() << quintptr(text.get()) << m_font.toString() << numberFormat
            << zNegative << qint64(axes.Color()) << axes.XAxisTitle << axes.YAxisTitle << axes.ZAxisTitle
            << axes.bShowNorthArrow();
        for (int a = 1; a <= clsAxesForCube::kAxes; ++a)
            for (int m = 1; m <= clsAxesForCube::kMembers; ++m) {
                const clsaxis& member = axes.getAxis(a, m);
                out << drawn[std::size_t(a - 1)][std::size_t(m - 1)] << member.Minimum() << member.Maximum()
                    << qint64(member.NumberTicks()) << member.bIncludeNumberAtZMin << member.bIncludeNumberAtZMax
                    << qint64(member.SelectionName) << member.StartPoint().x() << member.StartPoint().yValue()
                    << member.StartPoint().z() << member.EndPoint().x() << member.EndPoint().yValue()
                    << member.EndPoint().z();
            }
    }
    AxesList& held = m_lists.Current();
    if (held.list && held.key == key) {
        glCallList(held.list);
        return;
    }
    if (!held.list)
        held.list = glGenLists(1);
    held.key = key;
    glNewList(held.list, GL_COMPILE_AND_EXECUTE);
    Draw(axes, drawn, *text, zNegative, numberFormat, letter);
    glEndList();
    ++m_built;
}

void AxesDrawing::Draw(const clsAxesForCube& axes, const std::array<std::array<bool, 4>, 3>& drawn,
                       const clsText3DOpenGL& text, bool zNegative, const QString& numberFormat, double letter)
{
    const V low{axes.getAxis(1, 1).StartPoint().x(), axes.getAxis(2, 1).StartPoint().yValue(),
                axes.getAxis(3, 1).StartPoint().z()};
    const V high{axes.getAxis(1, 1).EndPoint().x(), axes.getAxis(2, 1).EndPoint().yValue(),
                 axes.getAxis(3, 1).EndPoint().z()};
    const V centre = (low + high) * 0.5;
    const double tick = Length(high - low) / 50;
    // The numbers are thinned by the room they take on the screen, so that none covers another,
    // those of an axis drawn earlier included (a short axis seen end on would stack them all).
    const QMatrix4x4 modelView = MatrixOf(GL_MODELVIEW_MATRIX), projection = MatrixOf(GL_PROJECTION_MATRIX);
    std::array<GLint, 4> port{};
    glGetIntegerv(GL_VIEWPORT, port.data());
    const QRect viewport(port[0], port[1], port[2], port[3]);
    const double em = letter * text.dFontScaleFactor();
    std::vector<QRectF> taken;

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    for (int i = 0; i < 6; ++i)
        glDisable(GLenum(GL_CLIP_PLANE0 + i));
    const long colour = axes.Color();
    glColor4d(modColorUtilities::RedFraction(colour), modColorUtilities::GreenFraction(colour),
              modColorUtilities::BlueFraction(colour), 1);
    glPushName(0);

    const QString titles[3] = {axes.XAxisTitle, axes.YAxisTitle, axes.ZAxisTitle};
    for (int a = 1; a <= clsAxesForCube::kAxes; ++a)
        for (int m = 1; m <= clsAxesForCube::kMembers; ++m) {
            if (!drawn[std::size_t(a - 1)][std::size_t(m - 1)])
                continue;
            const clsaxis& member = axes.getAxis(a, m);
            glLoadName(GLuint(member.SelectionName));
            const V start = Of(member.StartPoint()), end = Of(member.EndPoint());
            const V along = end - start;
            // Outwards from the cube, across the edge.
            V out = start - centre;
            const V dir = Unit(along);
            const double share = out.x * dir.x + out.y * dir.y + out.z * dir.z;
            out = Unit(out - dir * share);

            glBegin(GL_LINES);
            Vertex(start);
            Vertex(end);
            const std::vector<double> ticks = member.TickValues();
            const double span = member.Maximum() - member.Minimum();
            std::vector<V> at;
            for (double value : ticks) {
                const double t = span != 0 ? (value - member.Minimum()) / span : 0;
                const V p = start + along * t;
                at.push_back(p);
                Vertex(p);
                Vertex(p + out * tick);
            }
            glEnd();

            std::vector<QString> numbers;
            std::vector<V> places;
            std::vector<QRectF> boxes;
            for (std::size_t i = 0; i < ticks.size(); ++i) {
                if ((i == 0 && !member.bIncludeNumberAtZMin) || (i + 1 == ticks.size() && !member.bIncludeNumberAtZMax))
                    continue;
                const double shown = a == 3 && zNegative ? -ticks[i] : ticks[i];
                numbers.push_back(runtime::Format(shown, numberFormat));
                places.push_back(at[i] + out * (tick * 4));
                boxes.push_back(ScreenBoxOfNumber(modelView, projection, viewport,
                                                  QVector3D(float(places.back().x), float(places.back().y),
                                                            float(places.back().z)),
                                                  em, Text3DDrawing::StringWidth(m_font, numbers.back())));
            }
            const std::vector<bool> fit = NumbersThatFit(boxes, taken);
            for (std::size_t k = 0; k < numbers.size(); ++k)
                if (fit[k]) {
                    Billboard(text, m_font, places[k], letter, numbers[k]);
                    taken.push_back(boxes[k]);
                }
            if (!titles[a - 1].isEmpty())
                Billboard(text, m_font, start + along * 0.5 + out * (tick * 12), letter, titles[a - 1]);
        }

    if (axes.bShowNorthArrow()) {
        glLoadName(0);
        // On the top face near its north-west corner, pointing along y.
        const double size = std::max(high.x - low.x, high.y - low.y) / 8;
        const V base{low.x + size, high.y - 1.5 * size, high.z};
        const V tip = base + V{0, size, 0};
        glBegin(GL_LINES);
        Vertex(base);
        Vertex(tip);
        glEnd();
        glBegin(GL_TRIANGLES);
        Vertex(tip);
        Vertex(tip + V{-size / 4, -size / 3, 0});
        Vertex(tip + V{size / 4, -size / 3, 0});
        glEnd();
        Billboard(text, m_font, tip + V{0, size / 3, 0}, letter, QStringLiteral("N"));
    }
    glPopName();
    glPopAttrib();
}

} // namespace viewer3d
