#include "GLSceneFixture.h"

#include "platform/runtime/Format.h"
#include "viewer3d/render/AxesDrawing.h"
#include "viewer3d/render/PointsDrawing.h"
#include "viewer3d/scene/SelectionNames.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

int Dark(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).value() < 128;
    return n;
}

// The axes of a 4 x 4 x 3 grid under the default camera.
struct AxesScene {
    AxesScene() : h(4, 4, 3)
    {
        Layered();
        h.view.AxesForCube().SetThingsUpUsingClsCube(*h.grid.BoundingCube(), true);
        axes.setFont(QFont(QStringLiteral("DejaVu Sans")));
    }
    void Layered()
    {
        h.Fill([](const Vertex3& c) { return c.z < 1 ? 1.0 : c.z < 2 ? 2.0 : 3.0; });
        h.Range(1, 3);
    }
    QImage Paint(GLTarget& target, bool selection = false, const PickRegion* pick = nullptr,
                 const std::function<void()>& before = {})
    {
        PaintScene(
            target, h.view, h.grid.BoundingCube(),
            [&] {
                if (before)
                    before();
                double height = 0, width = 0;
                axes.SpitOutOpenGLCode(h.view.AxesForCube(), selection, h.view.Text3D(), false, &names, false,
                                       useList, h.view.NumberFormatForLabels(), nextClosestForZ, height, width);
                letterHeight = height;
            },
            pick);
        return target.Image();
    }
    HostedGrid h;
    AxesDrawing axes;
    SelectionNames names;
    double letterHeight = 0;
    bool useList = false, nextClosestForZ = false;
};

TEST(AxesDrawing, AxesNumbersAndTitlesAreDrawnAndNotClipped)
{
    GLTarget target(300);
    ASSERT_TRUE(target.ok);
    AxesScene s;
    const QImage bare = s.Paint(target);
    EXPECT_GT(s.letterHeight, 0);
    s.h.view.AxesForCube().XAxisTitle = QStringLiteral("Easting");
    s.h.view.AxesForCube().YAxisTitle = QStringLiteral("Northing");
    s.h.view.AxesForCube().ZAxisTitle = QStringLiteral("Elevation");
    s.h.view.AxesForCube().setbShowNorthArrow(true);
    s.h.Decide();
    const QImage titled = s.Paint(target, false, nullptr, [&] { s.h.DrawDecided(); });
    Keep(titled, "axes");
    const QImage titledOnly = s.Paint(target);
    EXPECT_GT(Dark(titledOnly), Dark(bare) + 100);

    // A clipping plane that keeps nothing of the scene leaves the axes whole.
    s.h.view.clipPlaneInfo().setPlane_c(0, 1);
    s.h.view.clipPlaneInfo().setPlane_d(0, -100);
    s.h.view.clipPlaneInfo().setClipPlaneEnabled(0, true);
    const QImage clipped = s.Paint(target, false, nullptr, [&] { ApplyClipPlanes(s.h.view.clipPlaneInfo()); });
    EXPECT_EQ(Dark(clipped), Dark(titledOnly));
}

// A depth axis 5 units long seen side on from 60 units away, in a 400 x 300 viewport: its
// numbers, at a given height on the screen, keep their two ends and are thinned between them
// until none covers another.
TEST(AxesNumbers, TheNumbersOfAShortAxisAreThinnedUntilNoneCoversAnother)
{
    const QRect viewport(0, 0, 400, 300);
    QMatrix4x4 projection, modelView;
    projection.perspective(30, 400.0f / 300, 1, 1000);
    modelView.lookAt({0, -60, -2.5f}, {0, 0, -2.5f}, {0, 0, 1});
    // Eye units for a pixel at the axis's distance.
    const double pixel = 60 * std::tan(15 * M_PI / 180) / 150;
    const QFont font(QStringLiteral("DejaVu Sans"));
    const auto coverings = [](const std::vector<QRectF>& boxes) {
        int n = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                n += boxes[i].intersects(boxes[j]);
        return n;
    };
    const struct {
        int ticks;
        double emPixels;
        bool allFit;
    } cases[] = {{21, 12, false}, {11, 16, false}, {41, 9, false}, {3, 12, true}, {6, 6, true},
                 // An axis shorter than its two end numbers are high.
                 {5, 70, false}, {2, 90, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ticks << " ticks, " << c.emPixels << " px");
        std::vector<QRectF> boxes;
        for (int i = 0; i < c.ticks; ++i) {
            const double z = -5 + 5.0 * i / (c.ticks - 1);
            const QString number = QString::number(-z, 'E', 2);
            boxes.push_back(ScreenBoxOfNumber(modelView, projection, viewport, QVector3D(0, 0, float(z)),
                                              c.emPixels * pixel, Text3DDrawing::StringWidth(font, number)));
            // The box holds the text and its margin: about an em high, where the axis stands.
            EXPECT_GT(boxes.back().height(), c.emPixels * 0.75);
            EXPECT_LT(boxes.back().height(), c.emPixels * 1.5);
            EXPECT_TRUE(viewport.contains(boxes.back().center().toPoint()));
        }
        // The axis runs up the screen; its title stands to its right, at its middle.
        const QRectF title(boxes[boxes.size() / 2].center() + QPointF(c.emPixels, -c.emPixels / 2),
                           QSizeF(4 * c.emPixels, c.emPixels * 1.2));
        const auto placed = [&](const AxisTextPlaces& laid, bool withTitle) {
            std::vector<QRectF> shown;
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (laid.drawn[i])
                    shown.push_back(boxes[i].translated(laid.numberShifts[i]));
            if (withTitle)
                shown.push_back(title.translated(laid.titleShift));
            return shown;
        };
        const AxisTextPlaces laid = PlaceAxisTexts(boxes, {0, 1}, title, {1, 0}, {});
        ASSERT_EQ(laid.drawn.size(), boxes.size());
        EXPECT_TRUE(laid.drawn.front());
        EXPECT_TRUE(laid.drawn.back());
        EXPECT_EQ(coverings(placed(laid, true)), 0);
        const auto shown = std::count(laid.drawn.begin(), laid.drawn.end(), true);
        if (c.allFit)
            EXPECT_EQ(shown, c.ticks);
        // Only the ends move, and only outwards along the axis; the title never towards it.
        EXPECT_LE(laid.numberShifts.front().y(), 0);
        EXPECT_GE(laid.numberShifts.back().y(), 0);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(laid.numberShifts[i].x(), 0) << i;
            if (i > 0 && i + 1 < boxes.size())
                EXPECT_EQ(laid.numberShifts[i], QPointF()) << i;
        }
        EXPECT_GE(laid.titleShift.x(), 0);
        // Ends with room stay at their ticks.
        if (!boxes.front().intersects(boxes.back()))
            EXPECT_EQ(laid.numberShifts.front(), QPointF());

        // A number of an axis drawn before at the axis's foot: the foot's number moves off it,
        // the others leave it clear.
        const AxisTextPlaces beside = PlaceAxisTexts(boxes, {0, 1}, title, {1, 0}, {boxes.front()});
        EXPECT_TRUE(beside.drawn.front());
        EXPECT_TRUE(beside.drawn.back());
        std::vector<QRectF> all = placed(beside, true);
        all.push_back(boxes.front());
        EXPECT_EQ(coverings(all), 0);
    }
    // A title with no room beyond the numbers in the picture moves along the axis instead.
    const std::vector<QRectF> column{QRectF(100, 0, 60, 20), QRectF(100, 100, 60, 20), QRectF(100, 200, 60, 20)};
    const QRectF room(0, -100, 200, 400), title(140, 98, 50, 24);
    const AxisTextPlaces inRoom = PlaceAxisTexts(column, {0, 200}, title, {1, 0}, {}, room);
    const QRectF moved = title.translated(inRoom.titleShift);
    EXPECT_TRUE(room.contains(moved));
    EXPECT_TRUE(std::none_of(column.begin(), column.end(), [&](const QRectF& b) { return b.intersects(moved); }));
    EXPECT_GT(std::abs(inRoom.titleShift.y()), 0);
    EXPECT_LT(std::abs(inRoom.titleShift.y()), 200.0 / 6);
    // Without bounds it goes straight out.
    EXPECT_EQ(PlaceAxisTexts(column, {0, 200}, title, {1, 0}, {}).titleShift.y(), 0);

    // Behind the eye a number has no box, and is drawn where it stands.
    EXPECT_TRUE(ScreenBoxOfNumber(modelView, projection, viewport, QVector3D(0, -100, 0), 1, 3).isEmpty());
    const AxisTextPlaces unseen =
        PlaceAxisTexts({QRectF(), QRectF(0, 0, 10, 10), QRectF()}, {0, 1}, QRectF(), {}, {QRectF(0, 0, 10, 10)});
    EXPECT_EQ(unseen.drawn, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(unseen.numberShifts.front(), QPointF());
    // An axis seen end on parts its ends down and up.
    const AxisTextPlaces endOn = PlaceAxisTexts({QRectF(0, 0, 40, 10), QRectF(0, 0, 40, 10)}, {}, QRectF(), {}, {});
    EXPECT_LT(endOn.numberShifts.front().y(), 0);
    EXPECT_GT(endOn.numberShifts.back().y(), 0);
}

// A site of 2,000 x 2,000 m and 200 m deep under the default camera, its depth stretched as
// the user may: every axis keeps the numbers of its two ends near their ends, and no number
// covers another or a title, nor a title another.
// The axes of a plan of 4 x 4 x 4 blocks 50 units deep under the default camera.
struct AxesOfPlan {
    AxesOfPlan(double x, double dx, double y, double dy) : h(1, 1, 1), cube(h.view.AxesForCube())
    {
        h.grid.SetupGridGeometry(4, x, dx, 4, y, dy, 4, 0, 50, true);
        DefaultCamera(h.view, *h.grid.BoundingCube());
        cube.SetThingsUpUsingClsCube(*h.grid.BoundingCube(), true);
        axes.setFont(QFont(QStringLiteral("DejaVu Sans")));
    }
    HostedGrid h;
    clsAxesForCube& cube;
    AxesDrawing axes;
};

TEST(AxesNumbers, EveryAxisKeepsItsEndsAndNoTextCoversAnotherAtEveryDepthScale)
{
    GLTarget target(600);
    ASSERT_TRUE(target.ok);
    AxesOfPlan plan(0, 500, 0, 500);
    HostedGrid& h = plan.h;
    clsAxesForCube& cube = plan.cube;
    AxesDrawing& axes = plan.axes;
    cube.XAxisTitle = QStringLiteral("Easting");
    cube.YAxisTitle = QStringLiteral("Northing");
    cube.ZAxisTitle = QStringLiteral("Depth");
    for (const double depthScale : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0}) {
        SCOPED_TRACE(::testing::Message() << "Z-scale " << depthScale);
        h.view.Scaling().Z().SetValueQuietly(depthScale);
        // Where each drawn axis's ends fall on the screen.
        std::array<std::array<QPointF, 2>, 3> ends{};
        PaintScene(target, h.view, h.grid.BoundingCube(), [&] {
            double height = 0, width = 0;
            axes.SpitOutOpenGLCode(cube, false, h.view.Text3D(), true, nullptr, false, false,
                                   QStringLiteral("0.00E+0"), false, height, width);
            for (int a = 1; a <= 3; ++a)
                for (int m = 1; m <= 4; ++m)
                    if (cube.getAxis(a, m).bNumbersDrawnLastTime) {
                        const cls3DPoint& from = cube.getAxis(a, m).StartPoint();
                        const cls3DPoint& to = cube.getAxis(a, m).EndPoint();
                        const QPoint p = PixelOf({from.x(), from.yValue(), from.z()}, target.size);
                        const QPoint q = PixelOf({to.x(), to.yValue(), to.z()}, target.size);
                        ends[std::size_t(a - 1)] = {QPointF(p.x(), target.size - 1 - p.y()),
                                                    QPointF(q.x(), target.size - 1 - q.y())};
                    }
        });
        Keep(target.Image(), QStringLiteral("axes-depth-scale-%1").arg(depthScale));
        const auto& shown = axes.Shown();
        for (int a = 1; a <= 3; ++a) {
            const clsaxis& member = cube.getAxis(a, 1);
            const double sign = a == 3 ? -1 : 1;
            const QString endTexts[2] = {runtime::Format(sign * member.Minimum(), QStringLiteral("0.00E+0")),
                                         runtime::Format(sign * member.Maximum(), QStringLiteral("0.00E+0"))};
            for (int e = 0; e < 2; ++e) {
                const auto it = std::find_if(shown.begin(), shown.end(), [&](const AxesDrawing::ShownText& t) {
                    return t.axis == a && !t.title && t.text == endTexts[e];
                });
                if (it == shown.end()) {
                    ADD_FAILURE() << "axis " << a << " lacks " << endTexts[e].toStdString();
                    continue;
                }
                const QPointF tick = ends[std::size_t(a - 1)][std::size_t(e)];
                const QPointF off = it->box.center() - tick;
                EXPECT_LT(std::hypot(off.x(), off.y()), 4 * it->box.height())
                    << "axis " << a << ": " << endTexts[e].toStdString() << " stands off its end";
            }
            EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                    [&](const AxesDrawing::ShownText& t) { return t.axis == a && t.title; }),
                      1);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].box.intersects(shown[j].box))
                    << shown[i].text.toStdString() << " (axis " << shown[i].axis << ") covers "
                    << shown[j].text.toStdString() << " (axis " << shown[j].axis << ")";
    }
}

// Eastings of a site a few kilometres wide: in the three digits asked for, neighbouring ticks
// would read alike ("1.79E+5" twice); they take the digits their step needs, and no more where
// the step does not need them.
TEST(AxesNumbers, NeighbouringTicksNeverReadAlike)
{
    GLTarget target(600);
    ASSERT_TRUE(target.ok);
    AxesOfPlan plan(178605, 696.25, 329714, 1000);
    plan.cube.setAxisNumberTicks(1, 6);
    PaintScene(target, plan.h.view, plan.h.grid.BoundingCube(), [&] {
        double height = 0, width = 0;
        plan.axes.SpitOutOpenGLCode(plan.cube, false, plan.h.view.Text3D(), true, nullptr, false, false,
                                    QStringLiteral("0.00E+0"), false, height, width);
    });
    Keep(target.Image(), "axes-eastings");
    const std::vector<double> ticks = plan.cube.getAxis(1, 1).TickValues();
    ASSERT_EQ(ticks.size(), 6u);
    const QString asked = QStringLiteral("0.00E+0");
    ASSERT_EQ(runtime::Format(ticks[0], asked), runtime::Format(ticks[1], asked));
    for (int a = 1; a <= 3; ++a) {
        SCOPED_TRACE(a);
        std::vector<QString> texts;
        for (const AxesDrawing::ShownText& t : plan.axes.Shown())
            if (t.axis == a && !t.title)
                texts.push_back(t.text);
        ASSERT_FALSE(texts.empty());
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_NE(texts[i], texts[j]);
        if (a == 1)
            for (const QString& text : texts)
                EXPECT_EQ(text.indexOf(u'E'), 5) << text.toStdString() << ": four digits";
        if (a == 3)
            for (const QString& text : texts)
                EXPECT_LE(text.indexOf(u'E'), 4) << text.toStdString() << ": the digits asked for";
    }
}

TEST(Text3D, GlyphOutlinesAreCutAsFineAsAsked)
{
    const QFont font(QStringLiteral("DejaVu Sans"));
    const auto points = [](const std::vector<std::vector<QPointF>>& outlines) {
        std::size_t n = 0;
        for (const auto& o : outlines)
            n += o.size();
        return n;
    };
    const auto fine = Text3DDrawing::GlyphOutlines(font, QLatin1Char('O'), 0);
    const auto coarse = Text3DDrawing::GlyphOutlines(font, QLatin1Char('O'), 0.05);
    // The letter's outside and its hole.
    EXPECT_EQ(fine.size(), 2u);
    EXPECT_EQ(coarse.size(), 2u);
    EXPECT_GT(points(fine), 2 * points(coarse));
    // One em high at most, standing on the base line.
    for (const auto& o : fine)
        for (const QPointF& p : o) {
            EXPECT_GE(p.y(), -0.05);
            EXPECT_LE(p.y(), 1.0);
        }
    EXPECT_TRUE(Text3DDrawing::GlyphOutlines(font, QLatin1Char(' '), 0).empty());
}

TEST(AxesDrawing, TheGlyphListsAreBuiltOncePerContext)
{
    AxesScene s;
    {
        GLTarget target;
        ASSERT_TRUE(target.ok);
        s.Paint(target);
        EXPECT_EQ(s.axes.Text().GlyphListsBuilt(), 1);
        EXPECT_TRUE(glIsList(GLuint(s.h.view.Text3D()->ListBase() + 'A')));
        s.Paint(target);
        EXPECT_EQ(s.axes.Text().GlyphListsBuilt(), 1);
    }
    // The first context is gone; the next one builds its own, wherever it lies.
    GLTarget another;
    ASSERT_TRUE(another.ok);
    s.Paint(another);
    EXPECT_EQ(s.axes.Text().GlyphListsBuilt(), 2);
    // A rebuild asked for.
    s.h.view.Text3D()->forceUpdateOfDisplayListsNextCall();
    s.Paint(another);
    EXPECT_EQ(s.axes.Text().GlyphListsBuilt(), 3);
}

TEST(AxesDrawing, APickOnAnAxisNamesItsMemberFromTheHighRange)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    AxesScene s;
    s.Paint(target);
    // The drawn x member and where its middle lands.
    clsaxis* drawnX = nullptr;
    for (int m = 1; m <= 4; ++m)
        if (s.h.view.AxesForCube().getAxis(1, m).bNumbersDrawnLastTime)
            drawnX = &s.h.view.AxesForCube().getAxis(1, m);
    ASSERT_NE(drawnX, nullptr);
    // The middle of the edge, and the first number: four ticks out from the edge's start,
    // away from the cube's centre (2, 2, 1.5).
    const cls3DPoint mid = drawnX->MidPoint(), start = drawnX->StartPoint();
    const double dy = start.yValue() - 2, dz = start.z() - 1.5, across = std::hypot(dy, dz);
    const double out = std::sqrt(4 * 4 + 4 * 4 + 3 * 3) / 50 * 4;
    const double places[2][3] = {{mid.x(), mid.yValue(), mid.z()},
                                 {start.x(), start.yValue() + dy / across * out, start.z() + dz / across * out}};
    GLdouble at[2][2] = {};
    s.Paint(target, false, nullptr, [&] {
        GLdouble model[16], projection[16], wz;
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        for (int i = 0; i < 2; ++i)
            gluProject(places[i][0], places[i][1], places[i][2], model, projection, viewport, &at[i][0], &at[i][1], &wz);
    });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "edge" : "number");
        SelectionPick pick;
        pick.Begin();
        const PickRegion region{at[i][0], at[i][1], 4};
        s.Paint(target, true, &region);
        const long name = pick.End();
        EXPECT_GE(name, SelectionNames::kFirstObjectName);
        EXPECT_EQ(s.h.view.AxesForCube().GetMemberbyOpenGLName_ReturnNothingIfNotThere(name), drawnX);
        EXPECT_FALSE(SelectionNames::IsPointName(name));
    }
}

// Kept in a display list, the axes draw the same picture again from the list, and anything that
// changes what they show, or turns the scene, makes the list again.
TEST(AxesDrawing, ADisplayListServesUntilTheAxesOrTheTurnChange)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    AxesScene s;
    const QImage direct = s.Paint(target);
    s.useList = true;
    const QImage first = s.Paint(target);
    EXPECT_EQ(s.axes.ListsBuilt(), 1);
    EXPECT_EQ(first, direct);
    const QImage again = s.Paint(target);
    EXPECT_EQ(s.axes.ListsBuilt(), 1);
    EXPECT_EQ(again, direct);

    s.h.view.AxesForCube().SetColorPassLongColor(0x0000FF);
    const QImage red = s.Paint(target);
    EXPECT_EQ(s.axes.ListsBuilt(), 2);
    int reds = 0;
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            reds += SameColour(red.pixelColor(x, y), 255, 0, 0, 40);
    EXPECT_GT(reds, 50);

    s.h.view.Rotation().setZAngle_Degrees(-30);
    const QImage turned = s.Paint(target);
    EXPECT_EQ(s.axes.ListsBuilt(), 3);
    s.useList = false;
    EXPECT_EQ(s.Paint(target), turned);
}

// The z axis can stand on the edge second closest to the viewer.
TEST(AxesDrawing, TheZAxisCanTakeTheNextClosestEdge)
{
    GLTarget target;
    ASSERT_TRUE(target.ok);
    AxesScene s;
    const auto drawnZ = [&] {
        for (int m = 1; m <= 4; ++m)
            if (s.h.view.AxesForCube().getAxis(3, m).bNumbersDrawnLastTime)
                return m;
        return 0;
    };
    const auto darkNear = [](const QImage& image, const QPoint& p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(p.x() + dx, p.y() + dy).value() < 128)
                    return true;
        return false;
    };
    QPoint middle[5];
    const auto project = [&] {
        for (int m = 1; m <= 4; ++m) {
            const cls3DPoint mid = s.h.view.AxesForCube().getAxis(3, m).MidPoint();
            middle[m] = PixelOf({mid.x(), mid.yValue(), mid.z()}, target.size);
        }
    };
    const QImage closest = s.Paint(target, false, nullptr, project);
    const int closestMember = drawnZ();
    s.nextClosestForZ = true;
    const QImage next = s.Paint(target, false, nullptr, project);
    const int nextMember = drawnZ();
    ASSERT_NE(closestMember, 0);
    ASSERT_NE(nextMember, 0);
    EXPECT_NE(nextMember, closestMember);
    const cls3DPoint viewer = s.h.view.AxesForCube().getAxis(3, closestMember).MidPoint();
    EXPECT_EQ(s.h.view.AxesForCube().ClosestMember(3, viewer), closestMember);
    EXPECT_TRUE(darkNear(closest, middle[closestMember]));
    EXPECT_TRUE(darkNear(next, middle[nextMember]));
    EXPECT_FALSE(darkNear(next, middle[closestMember]));
}

} // namespace
