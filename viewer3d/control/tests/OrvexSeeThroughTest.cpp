// A frame of blocks seen through takes long on a large grid: between its batches the window's
// events run (user input held back), the label says a frame is being drawn, what asks for another
// paint meanwhile gives the frame up, and one paint of the latest view follows however many were
// asked for; a view switched off meanwhile lets go of everything once the frame is over. Keys
// and the mouse pressed while blocks are seen through ask for one paint once the events waiting
// are handled.

#include "OrvexControlHost.h"

#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTimer>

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
