// A frame of blocks seen through takes long on a large grid: between its batches the window's
// events run (a menu opens, a click or a key gives the frame up and is handled after it), the
// label says a frame is being drawn, what asks for another paint meanwhile gives the frame up,
// and one paint of the latest view follows however many were asked for; a view switched off
// meanwhile lets go of everything once the frame is over; a picture saved meanwhile is the
// picture of the view. Keys and the mouse pressed while blocks are seen through ask for one
// paint once the events waiting are handled.

#include "OrvexControlHost.h"

#include "platform/testsupport/DisplayInput.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace viewer3d::controltests {
namespace {

// 60 x 60 x 60 blocks of one value, seen through by it: a frame of several batches.
struct SeeThroughHost : ControlHost {
    SeeThroughHost()
    {
        Show();
        EXPECT_FALSE(SetUp(60));
        control.getCView3D().setbTransparencyDependsonValue(true);
        control.setSceneIsMoving(true);
        QObject::connect(&control, &Orvex::AnnounceMessage, [this](Orvex*, const QString& message) {
            if (message.trimmed() == QLatin1String("DONE PaintMainPictureEvent"))
                drawnAt.push_back(control.getCView3D().Rotation().ZAngle());
        });
        control.Refresh();
        drawnAt.clear();
    }
    // The rotation of the view each whole frame was drawn for.
    std::vector<double> drawnAt;
};

TEST(OrvexSeeThrough, AFrameLetsTheWindowRunAndTheLatestViewAskedMeanwhileIsDrawnOnce)
{
    SeeThroughHost h;
    ASSERT_TRUE(h.control.getCThreeDGrid().Decided(false).Decided());
    ASSERT_FALSE(h.control.getCThreeDGrid().Decided(false).Opaque());
    CRotation& turn = h.control.getCView3D().Rotation();
    const double first = turn.ZAngle();
    int stepsSeen = 0;
    QString label;
    // Runs at the frame's first step: three turns, each asking for a paint.
    QTimer::singleShot(0, [&] {
        ++stepsSeen;
        label = h.control.lblLoading()->isVisible() ? h.control.lblLoading()->text() : QString();
        for (int k = 1; k <= 3; ++k) {
            turn.setZAngle_Degrees(first + 10 * k);
            h.control.Refresh();
        }
    });
    h.control.Refresh();
    EXPECT_EQ(stepsSeen, 1) << "the frame let the window's events run";
    EXPECT_TRUE(label.startsWith(QLatin1String("Drawing"))) << qPrintable(label);
    EXPECT_EQ(h.Announced("GIVEN UP PaintMainPictureEvent"), 1);
    EXPECT_TRUE(h.drawnAt.empty()) << "the frame given up is not shown";
    EXPECT_FALSE(h.control.lblLoading()->isVisible());

    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(h.drawnAt.size(), 1u) << "one paint for the three asked";
    EXPECT_DOUBLE_EQ(h.drawnAt[0], first + 30);
    EXPECT_EQ(h.Picture(), [&] {
        h.control.Refresh();
        return h.Picture();
    }()) << "the frame shown is the whole frame of the latest view";
}

TEST(OrvexSeeThrough, KeysPressedWhileBlocksAreSeenThroughAskForOnePaintOfTheLatestView)
{
    SeeThroughHost h;
    CRotation& turn = h.control.getCView3D().Rotation();
    const double first = turn.ZAngle();
    for (int k = 0; k < 3; ++k)
        h.control.pbxToDrawOn_KeyDown(Qt::Key_Left, 0);
    EXPECT_TRUE(h.drawnAt.empty()) << "each key drew a frame of its own";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(h.drawnAt.size(), 1u);
    EXPECT_DOUBLE_EQ(h.drawnAt[0], first - 3 * turn.getZAngleDelta_Degrees());

    // Opaque blocks draw at every key, as before.
    h.control.getCView3D().setbTransparencyDependsonValue(false);
    QCoreApplication::processEvents();
    h.drawnAt.clear();
    h.control.pbxToDrawOn_KeyDown(Qt::Key_Left, 0);
    EXPECT_EQ(h.drawnAt.size(), 1u);
}

TEST(OrvexSeeThrough, SwitchedOffWhileAFrameIsDrawnItLetsGoOfEverythingOnceTheFrameIsOver)
{
    SeeThroughHost h;
    bool stillDecided = false;
    QTimer::singleShot(0, [&] {
        h.control.hide();
        // The frame under way still reads the blocks: they go when it is over.
        stillDecided = h.control.getCThreeDGrid().Decided(false).Decided();
    });
    h.control.Refresh();
    EXPECT_TRUE(stillDecided);
    EXPECT_EQ(h.Announced("GIVEN UP PaintMainPictureEvent"), 1);
    EXPECT_FALSE(h.control.getCThreeDGrid().Decided(false).Decided());
    EXPECT_TRUE(h.control.getCThreeDGrid().Decided(false).Alphas().empty());
    EXPECT_FALSE(h.control.Painter().Blocks(0).PreparedFor(h.control.getCThreeDGrid().Decided(false)));
    EXPECT_EQ(h.control.pbxToDrawOn()->context(), nullptr) << "the hidden picture let its context go";
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h.drawnAt.empty());
}

// The control in a main window with a File menu, blocks seen through by value under a preset
// material, whose faces go one by one: on this grid a frame takes several steps.
struct MenuWindowHost : ControlHost {
    MenuWindowHost()
    {
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("Save"));
        window.setCentralWidget(&control);
        window.resize(400, 360);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        control.getCView3D().setbDrawIsoSurface(false);
        EXPECT_FALSE(SetUp(100));
        control.getCView3D().setbTransparencyDependsonValue(true);
        CLighting& light = control.getCView3D().LightingProperties();
        light.setbUsePredefinedMaterial(true);
        light.setCurrentSelectedmaterialIfbUsematerial(enmMaterial_Emerald);
        control.setSceneIsMoving(true);
        QObject::connect(&control, &Orvex::AnnounceMessage, [this](Orvex*, const QString& message) {
            if (message.trimmed() == QLatin1String("DONE PaintMainPictureEvent"))
                drawnAt.push_back(control.getCView3D().Rotation().ZAngle());
        });
        control.Refresh();
        EXPECT_FALSE(control.Painter().Blocks(0).DrewPlanesAsTextures());
        control.pbxToDrawOn()->setFocus();
        drawnAt.clear();
        announced.clear();
    }
    ~MenuWindowHost() { window.takeCentralWidget(); }
    QPoint FileTitle() const
    {
        const QMenuBar* bar = window.menuBar();
        return bar->mapTo(&window, bar->actionGeometry(file->menuAction()).center());
    }
    QMainWindow window;
    QMenu* file = nullptr;
    std::vector<double> drawnAt;
};

// The user's own clicks and keys while a frame is drawn, as the display queues them: a click on
// the File menu opens it while the frame goes on, and a key then gives the frame up, so that the
// next picture drawn is the view the key asked for.
TEST(OrvexSeeThrough, DuringAFrameTheFileMenuOpensAndAKeyGivesItUpForTheLatestView)
{
    if (!testsupport::DisplayHasInput())
        GTEST_SKIP() << "needs an X display";
    MenuWindowHost h;
    QWindow* top = h.window.windowHandle();
    CRotation& turn = h.control.getCView3D().Rotation();
    const double first = turn.ZAngle();
    enum { Start, MenuAsked, KeyAsked } stage = Start;
    bool openedWhileDrawing = false;
    int steps = 0;
    QTimer during;
    during.setInterval(5);
    QObject::connect(&during, &QTimer::timeout, [&] {
        ++steps;
        const bool drawing = h.control.lblLoading()->isVisible();
        if (stage == Start && drawing) {
            ASSERT_TRUE(testsupport::QueueButton(top, h.FileTitle(), true));
            ASSERT_TRUE(testsupport::QueueButton(top, h.FileTitle(), false));
            stage = MenuAsked;
        } else if (stage == MenuAsked && h.file->isVisible()) {
            openedWhileDrawing = drawing && h.Announced("GIVEN UP PaintMainPictureEvent") == 0;
            Keep(h.window.screen()->grabWindow(0).toImage(), QStringLiteral("orvex-menu-during-frame"));
            // The menu closed, the left arrow turns the view.
            h.file->close();
            ASSERT_TRUE(testsupport::QueueKey(top, 0xff51, true));
            ASSERT_TRUE(testsupport::QueueKey(top, 0xff51, false));
            stage = KeyAsked;
        }
    });
    during.start();
    QElapsedTimer clock;
    clock.start();
    h.control.Refresh();
    EXPECT_TRUE(openedWhileDrawing) << "the menu opened only once the frame was over";
    EXPECT_EQ(h.Announced("GIVEN UP PaintMainPictureEvent"), 1) << "the key did not give the frame up";
    // The next picture may come before or after the call returns (the key is handled once the
    // frame is over): either way it is the first drawn, and the view the key asked for.
    while (h.drawnAt.empty() && clock.elapsed() < 30000)
        QCoreApplication::processEvents();
    during.stop();
    EXPECT_FALSE(h.file->isVisible());
    ASSERT_EQ(h.drawnAt.size(), 1u);
    EXPECT_DOUBLE_EQ(h.drawnAt[0], first - turn.getZAngleDelta_Degrees()) << "the next picture is not the latest view";
}

// A picture saved from within a frame seen through waits for the frame and is taken after it: the
// picture of the view, where it was empty when no still picture had been drawn before.
TEST(OrvexSeeThrough, APictureSavedWhileAFrameIsDrawnIsThePictureOfTheView)
{
    testsupport::TempFolder folder;
    SeeThroughHost h;
    const QString withinFrame = folder.file("within.jpg");
    ui::ScriptedAnswererGuard answers;
    answers->AnswerSaveFile(withinFrame);
    bool savedWithin = true;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(h.control.ToolbarButton("Save"), Qt::LeftButton);
        savedWithin = QFile::exists(withinFrame);
    });
    h.control.Refresh();
    EXPECT_FALSE(savedWithin) << "the save drew inside the frame";
    EXPECT_EQ(h.Announced("GIVEN UP PaintMainPictureEvent"), 0) << "the save gave up the frame it waits for";
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(withinFrame) && clock.elapsed() < 20000)
        QCoreApplication::processEvents();

    const QImage still = h.control.pbxToDrawOn()->Picture().convertToFormat(QImage::Format_RGB32);
    const QImage saved(withinFrame, "jpg");
    ASSERT_FALSE(saved.isNull());
    ASSERT_EQ(saved.size(), still.size());
    // The still picture of the view, but for what the compression changes.
    long off = 0;
    for (int y = 0; y < still.height(); ++y)
        for (int x = 0; x < still.width(); ++x) {
            const QColor a = saved.pixelColor(x, y), b = still.pixelColor(x, y);
            off += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    EXPECT_LT(double(off) / (3.0 * still.width() * still.height()), 3.0);
    EXPECT_EQ(answers->Questions().size(), 1u);
}

// A paint asked for while the picture to save is drawn (a frame of several steps) follows the
// save: it does not give up the frame the save waits for, which would leave nothing to save.
TEST(OrvexSeeThrough, APaintAskedWhileThePictureToSaveIsDrawnFollowsIt)
{
    testsupport::TempFolder folder;
    MenuWindowHost h;
    const QString file = folder.file("asked.jpg");
    ui::ScriptedAnswererGuard answers;
    answers->AnswerSaveFile(file);
    bool asked = false, askedWithin = false, drawn = false;
    QObject::connect(&h.control, &Orvex::AnnounceMessage, [&](Orvex*, const QString& message) {
        drawn = drawn || message.contains(QLatin1String("DONE Calling PaintMainPictureEvent in DrawingTesting"));
        // Announced as the still picture's frame is about to be drawn.
        if (asked || message.trimmed() != QLatin1String("DONE calling CallGLSetupForWhateverViewPorttoUse"))
            return;
        asked = true;
        QTimer::singleShot(0, [&] {
            askedWithin = !drawn;
            h.control.Refresh();
        });
    });
    QTest::mouseClick(h.control.ToolbarButton("Save"), Qt::LeftButton);
    EXPECT_TRUE(askedWithin);
    EXPECT_EQ(h.Announced("GIVEN UP PaintMainPictureEvent"), 0);
    const QImage saved(file, "jpg");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), h.control.pbxToDrawOn()->PixelSize());
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.drawnAt.empty()) << "the paint asked for did not follow";
}

// The textures names of the contexts' share group that are in use, read in a context of it.
int TexturesInTheShareGroup()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    context.setShareContext(QOpenGLContext::globalShareContext());
    if (!context.create() || !context.makeCurrent(&surface))
        return -1;
    int inUse = 0;
    for (GLuint name = 1; name <= 4096; ++name)
        inUse += glIsTexture(name) == GL_TRUE;
    context.doneCurrent();
    return inUse;
}

// A picture hidden by the window (minimised, say) lets its context go: the blocks' texture made
// in it goes too, and does not stay behind in the share group when the next showing makes
// another.
TEST(OrvexSeeThrough, APictureHiddenLetsGoOfTheTexturesMadeInItsContext)
{
    SeeThroughHost h;
    ASSERT_TRUE(h.control.Painter().Blocks(0).DrewPlanesAsTextures());
    const int drawn = TexturesInTheShareGroup();
    ASSERT_GT(drawn, 0);
    h.control.pbxToDrawOn()->hide();
    ASSERT_EQ(h.control.pbxToDrawOn()->context(), nullptr);
    EXPECT_LT(TexturesInTheShareGroup(), drawn);
    h.control.pbxToDrawOn()->show();
    h.control.Refresh();
    ASSERT_TRUE(h.control.Painter().Blocks(0).DrewPlanesAsTextures());
    EXPECT_EQ(TexturesInTheShareGroup(), drawn) << "each showing keeps one texture more";
}

} // namespace
} // namespace viewer3d::controltests
