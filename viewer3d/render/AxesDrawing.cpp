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
#include <optional>
#include <utility>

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

// Draws a string centred on a model point moved by a shift in the eye's units across the
// screen, facing the screen, h eye units high.
void Billboard(const clsText3DOpenGL& text, const QFont& font, V at, QPointF shift, double h, const QString& s)
{
    glPushMatrix();
    glTranslated(at.x, at.y, at.z);
    std::array<double, 16> m{};
    glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            m[std::size_t(c * 4 + r)] = c == r ? 1 : 0;
    glLoadMatrixd(m.data());
    glTranslated(shift.x(), shift.y(), 0);
    glScaled(h, h, h);
    const double width = Text3DDrawing::StringWidth(font, s) * text.dFontScaleFactor();
    glTranslated(-width / 2, -kBaseLineBelow * text.dFontScaleFactor(), 0);
    Text3DDrawing::DrawString(text, s);
    glPopMatrix();
}

QVector3D Vector(V a) { return QVector3D(float(a.x), float(a.y), float(a.z)); }

// The screen's pixels under a model point (y upwards); none at or behind the eye.
std::optional<QPointF> ScreenPoint(const QMatrix4x4& modelView, const QMatrix4x4& projection, const QRect& viewport,
                                   V at)
{
    const QVector4D clip = projection * QVector4D(modelView.map(Vector(at)), 1);
    if (clip.w() <= 0)
        return std::nullopt;
    return QPointF(viewport.x() + (clip.x() / clip.w() + 1) / 2 * viewport.width(),
                   viewport.y() + (clip.y() / clip.w() + 1) / 2 * viewport.height());
}

// The shift in the eye's units, at the depth of a model point, that moves what stands there by
// the given pixels: at one depth the screen follows the eye's x and y in proportion.
QPointF EyeShift(const QMatrix4x4& modelView, const QMatrix4x4& projection, const QRect& viewport, V at,
                 QPointF pixels)
{
    const QVector4D clip = projection * QVector4D(modelView.map(Vector(at)), 1);
    const double perX = projection(0, 0) * viewport.width() / 2, perY = projection(1, 1) * viewport.height() / 2;
    if (clip.w() <= 0 || perX == 0 || perY == 0)
        return {};
    return {pixels.x() * clip.w() / perX, pixels.y() * clip.w() / perY};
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
    // The glyphs' outline reaches half its width beyond them.
    const double outline = Text3DDrawing::kOutlinePixels / 2;
    return QRectF(QPointF(left, bottom), QPointF(right, top)).adjusted(-outline, -outline, outline, outline);
}

namespace {

bool ClearOf(const QRectF& box, const std::vector<QRectF>& others)
{
    return box.isEmpty() || std::none_of(others.begin(), others.end(), [&](const QRectF& o) { return box.intersects(o); });
}

QPointF UnitOnScreen(QPointF p)
{
    const double n = std::hypot(p.x(), p.y());
    return n > 1e-9 ? p / n : QPointF();
}

// How far a text may move to find room, in steps of an eighth of its height: eight heights.
constexpr int kMostSteps = 64;

} // namespace

AxisTextPlaces PlaceAxisTexts(const std::vector<QRectF>& numbers, QPointF along, const QRectF& title, QPointF away,
                              const std::vector<QRectF>& taken, const QRectF& room)
{
    // A text that stood in the picture stays in it where it can.
    const auto inRoom = [&room](const QRectF& box, const QRectF& where) {
        return room.isEmpty() || box.isEmpty() || room.contains(box) || !room.contains(where);
    };
    const std::size_t n = numbers.size();
    AxisTextPlaces places{std::vector<bool>(n, false), std::vector<QPointF>(n), QPointF()};
    // An axis seen end on has no direction on the screen: its ends part downwards and upwards.
    QPointF ahead = UnitOnScreen(along);
    if (ahead.isNull())
        ahead = QPointF(0, 1);
    double height = 0;
    for (const QRectF& box : numbers)
        height = std::max(height, box.height());
    const double step = height / 8;
    std::vector<QRectF> kept;

    if (n > 0) {
        const std::size_t last = n - 1;
        // Steps outwards, beyond the axis's end; fewer than none go back along the axis.
        const auto shiftOf = [&](std::size_t i, int steps) { return (i == 0 ? -ahead : ahead) * (steps * step); };
        const auto moved = [&](std::size_t i, int steps) { return numbers[i].translated(shiftOf(i, steps)); };
        const std::size_t endOf[2] = {0, last};
        // Back along the axis an end goes a third of the way to its neighbour at most, so that it
        // still reads as its own tick's.
        int mostBack[2] = {0, 0};
        if (n > 1 && step > 0)
            for (std::size_t e = 0; e < 2; ++e) {
                const QPointF gap = numbers[endOf[e]].center() - numbers[e == 0 ? 1 : last - 1].center();
                mostBack[e] = std::min(kMostSteps, int(std::hypot(gap.x(), gap.y()) / 3 / step));
            }
        std::array<std::vector<bool>, 2> clearOfTaken;
        for (std::size_t e = 0; e < 2; ++e)
            for (int steps = -kMostSteps; steps <= kMostSteps; ++steps)
                clearOfTaken[e].push_back(ClearOf(moved(endOf[e], steps), taken)
                                          && inRoom(moved(endOf[e], steps), numbers[endOf[e]]));
        // The least moving of both ends, shared between them as evenly as it can be and outwards
        // before back along the axis, that leaves them clear of each other and of the taken boxes,
        // in the picture; failing that, clear of each other at least.
        const auto endSteps = [&](bool withTaken) -> std::optional<std::pair<int, int>> {
            const auto fits = [&](int first, int second) {
                if (withTaken && !clearOfTaken[0][std::size_t(first + kMostSteps)])
                    return false;
                if (last == 0)
                    return true;
                return (!withTaken || clearOfTaken[1][std::size_t(second + kMostSteps)])
                       && ClearOf(moved(last, second), {moved(0, first)});
            };
            for (int total = 0; total <= 2 * kMostSteps; ++total)
                for (int skew = total % 2; skew <= total; skew += 2)
                    for (const int firstSize : {(total + skew) / 2, (total - skew) / 2}) {
                        const int secondSize = total - firstSize;
                        if (firstSize > kMostSteps || secondSize > kMostSteps || (last == 0 && secondSize != 0))
                            continue;
                        for (const int first : {firstSize, -firstSize})
                            for (const int second : {secondSize, -secondSize})
                                if (first >= -mostBack[0] && second >= -mostBack[1] && fits(first, second))
                                    return std::pair{first, second};
                    }
            return std::nullopt;
        };
        std::optional<std::pair<int, int>> ends = endSteps(true);
        if (!ends)
            ends = endSteps(false);
        const auto [first, second] = ends.value_or(std::pair{0, 0});
        places.drawn[0] = places.drawn[last] = true;
        places.numberShifts[0] = shiftOf(0, first);
        places.numberShifts[last] = shiftOf(last, second);
        kept.push_back(moved(0, first));
        if (last > 0)
            kept.push_back(moved(last, second));

        std::vector<bool> free(n, false);
        for (std::size_t i = 1; i < last; ++i)
            free[i] = ClearOf(numbers[i], taken) && ClearOf(numbers[i], kept);
        // A step of the whole axis leaves only the ends, which always fit.
        for (std::size_t every = 1; every < n; ++every) {
            std::vector<QRectF> chosen;
            bool fits = true;
            for (std::size_t i = every; i < last && fits; i += every)
                if (free[i]) {
                    fits = ClearOf(numbers[i], chosen);
                    chosen.push_back(numbers[i]);
                }
            if (!fits)
                continue;
            for (std::size_t i = every; i < last; i += every)
                places.drawn[i] = free[i];
            kept.insert(kept.end(), chosen.begin(), chosen.end());
            break;
        }
    }

    // Out from the axis where the title stands off it, else across the axis; then along the
    // axis too, the least moving first.
    QPointF outwards = UnitOnScreen(away);
    if (outwards.isNull())
        outwards = QPointF(ahead.y(), -ahead.x());
    const double titleStep = std::max(height, title.height()) / 8;
    // Along the axis it keeps to the axis's middle third, where it reads as the axis's title.
    const int mostSideways =
        titleStep > 0 ? std::min(kMostSteps, int(std::hypot(along.x(), along.y()) / 6 / titleStep)) : 0;
    const auto titleShift = [&](bool withinRoom) -> std::optional<QPointF> {
        for (int total = 0; total <= kMostSteps + mostSideways; ++total)
            for (int across = std::min(total, kMostSteps); across >= std::max(0, total - mostSideways); --across)
                for (const int sideways : {total - across, across - total}) {
                    const QPointF shift = (outwards * across + ahead * sideways) * titleStep;
                    const QRectF box = title.translated(shift);
                    if (ClearOf(box, kept) && ClearOf(box, taken) && (!withinRoom || inRoom(box, title)))
                        return shift;
                }
        return std::nullopt;
    };
    std::optional<QPointF> shift = titleShift(true);
    if (!shift)
        shift = titleShift(false);
    places.titleShift = shift.value_or(QPointF());
    return places;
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
    // The numbers and titles are laid out by the room they take on the screen, so that none
    // covers another, those of an axis drawn earlier included (a short axis seen end on would
    // stack them all).
    const QMatrix4x4 modelView = MatrixOf(GL_MODELVIEW_MATRIX), projection = MatrixOf(GL_PROJECTION_MATRIX);
    std::array<GLint, 4> port{};
    glGetIntegerv(GL_VIEWPORT, port.data());
    const QRect viewport(port[0], port[1], port[2], port[3]);
    const double em = letter * text.dFontScaleFactor();
    std::vector<QRectF> taken;
    m_shown.clear();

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

            // The digits come from the ticks' step: neighbouring ticks never read alike.
            std::vector<double> shown;
            for (const double value : ticks)
                shown.push_back(a == 3 && zNegative ? -value : value);
            const std::vector<QString> tickTexts = runtime::DistinctNumberTexts(shown, numberFormat);
            std::vector<QString> numbers;
            std::vector<V> places;
            std::vector<QRectF> boxes;
            for (std::size_t i = 0; i < ticks.size(); ++i) {
                if ((i == 0 && !member.bIncludeNumberAtZMin) || (i + 1 == ticks.size() && !member.bIncludeNumberAtZMax))
                    continue;
                numbers.push_back(tickTexts[i]);
                places.push_back(at[i] + out * (tick * 4));
                boxes.push_back(ScreenBoxOfNumber(modelView, projection, viewport, Vector(places.back()), em,
                                                  Text3DDrawing::StringWidth(m_font, numbers.back())));
            }
            const QString& title = titles[a - 1];
            const V titlePlace = start + along * 0.5 + out * (tick * 12);
            const QRectF titleBox = title.isEmpty() ? QRectF()
                                                    : ScreenBoxOfNumber(modelView, projection, viewport,
                                                                        Vector(titlePlace), em,
                                                                        Text3DDrawing::StringWidth(m_font, title));
            const auto onScreen = [&](V p) { return ScreenPoint(modelView, projection, viewport, p); };
            const auto from = onScreen(start), to = onScreen(end), middle = onScreen(start + along * 0.5),
                       titleAt = onScreen(titlePlace);
            const AxisTextPlaces laid = PlaceAxisTexts(boxes, from && to ? *to - *from : QPointF(), titleBox,
                                                       middle && titleAt ? *titleAt - *middle : QPointF(), taken,
                                                       QRectF(viewport));
            for (std::size_t k = 0; k < numbers.size(); ++k)
                if (laid.drawn[k]) {
                    const QPointF shift = laid.numberShifts[k];
                    Billboard(text, m_font, places[k],
                              EyeShift(modelView, projection, viewport, places[k], shift), letter, numbers[k]);
                    taken.push_back(boxes[k].translated(shift));
                    m_shown.push_back({a, false, numbers[k], taken.back()});
                }
            if (!title.isEmpty()) {
                Billboard(text, m_font, titlePlace,
                          EyeShift(modelView, projection, viewport, titlePlace, laid.titleShift), letter, title);
                taken.push_back(titleBox.translated(laid.titleShift));
                m_shown.push_back({a, true, title, taken.back()});
            }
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
        Billboard(text, m_font, tip + V{0, size / 3, 0}, {}, letter, QStringLiteral("N"));
    }
    glPopName();
    glPopAttrib();
}

} // namespace viewer3d
