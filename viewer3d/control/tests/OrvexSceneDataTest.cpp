// What the control keeps of a host's picture between paints: the blocks decided and built once
// and drawn again by every turn, decided again when the host says its arrays changed; the
// "Loading..." label of each set-up, started afresh; and nothing kept once the view is hidden.

#include "OrvexControlHost.h"

#include <QEvent>
#include <QLabel>

namespace viewer3d::controltests {
namespace {

// The texts the label showed, in order, as it was painted.
struct LabelTexts : QObject {
    explicit LabelTexts(QLabel* label) : label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label->text()))
            texts << label->text();
        return false;
    }
    QLabel* label;
    QStringList texts;
};

TEST(OrvexSceneData, ATurnDrawsTheBlocksBuiltBeforeAndARefreshWithChangedArraysBuildsThemAgain)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(3, 2));
    const BlocksDrawing& blocks = h.control.Painter().Blocks(0);
    const int asked = h.valueAndIncludeAsked;
    const long builds = blocks.Builds();
    ASSERT_GE(builds, 1);
    const QImage before = h.Picture();
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        h.control.pbxToDrawOn_KeyDown(key, 0);
    EXPECT_EQ(h.valueAndIncludeAsked, asked) << "a turn asks for no arrays";
    EXPECT_EQ(blocks.Builds(), builds) << "a turn builds nothing";

    // The host's values change: its Refresh has them decided and built again, in the new colour.
    for (double& v : h.values)
        v = 9;
    h.control.Refresh();
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 1);
    EXPECT_EQ(blocks.Builds(), builds + 1);
    EXPECT_NE(h.Picture(), before);
    h.control.pbxToDrawOn_KeyDown(Qt::Key_Left, 0);
    EXPECT_EQ(h.valueAndIncludeAsked, asked + 1);
    EXPECT_EQ(blocks.Builds(), builds + 1);
}

TEST(OrvexSceneData, EachSetUpStartsItsLabelAtLoadingAndItGrowsADotAStep)
{
    ControlHost h;
    h.Show();
    LabelTexts label(h.control.lblLoading());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        label.texts.clear();
        ASSERT_FALSE(h.SetUp(3));
        ASSERT_GE(label.texts.size(), 3);
        EXPECT_EQ(label.texts.first(), "Loading...") << "neither the dots of the set-up before nor Nothing Loaded";
        // A step shows one dot more; steps inside a paint show theirs at the next.
        for (int k = 1; k < label.texts.size(); ++k) {
            EXPECT_TRUE(label.texts[k].startsWith(label.texts[k - 1] + ".")) << qPrintable(label.texts[k]);
            EXPECT_EQ(QString(label.texts[k]).remove('.'), "Loading");
        }
        EXPECT_FALSE(h.control.lblLoading()->isVisible()) << "gone once the picture is drawn";
    }
}

// Held, the set-up and the settings after it paint nothing; the Refresh that ends the hold
// paints once, and the label stays up until then.
TEST(OrvexSceneData, AHeldHandOverPaintsOnceAtItsRefresh)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(3));
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        const long frames = h.control.FramesPainted();
        h.control.HoldPainting(true);
        h.control.deletePointGroups();
        h.control.addPoint(1, 1, 1, 5, QStringLiteral("Default"), QString(), true);
        ASSERT_FALSE(h.SetUp(3));
        EXPECT_TRUE(h.control.lblLoading()->isVisible());
        h.control.setXAxisTitle(QStringLiteral("Easting %1").arg(opening));
        h.control.setYAxisTitle(QStringLiteral("Northing %1").arg(opening));
        h.control.setblocksAndIsosurfaceEnabled(false);
        h.control.setblocksAndIsosurfaceEnabled(true);
        h.control.setcLegend(h.control.cLegend());
        EXPECT_EQ(h.control.FramesPainted(), frames);
        h.control.HoldPainting(false);
        h.control.Refresh();
        EXPECT_EQ(h.control.FramesPainted(), frames + 1);
        EXPECT_FALSE(h.control.lblLoading()->isVisible());
    }
}

TEST(OrvexSceneData, HiddenTheViewKeepsNothingOfThePicture)
{
    ControlHost h;
    h.Show();
    ASSERT_FALSE(h.SetUp(4));
    h.control.addPoint(1, 1, 1, 5);
    ASSERT_TRUE(h.control.getCThreeDGrid().Decided(false).Decided());
    ASSERT_TRUE(h.control.Painter().Blocks(0).PreparedFor(h.control.getCThreeDGrid().Decided(false)));
    h.control.hide();
    EXPECT_FALSE(h.control.getCThreeDGrid().Decided(false).Decided());
    EXPECT_TRUE(h.control.getCThreeDGrid().Decided(false).Rgba().empty());
    EXPECT_TRUE(h.control.PointGroupsCollection().Groups().empty());
    EXPECT_TRUE(h.control.pbxToDrawOn()->Picture().isNull());

    // Shown again with the next picture, it builds what it needs.
    h.control.show();
    const long builds = h.control.Painter().Blocks(0).Builds();
    ASSERT_FALSE(h.SetUp(4));
    EXPECT_GT(h.control.Painter().Blocks(0).Builds(), builds);
    EXPECT_TRUE(h.control.getCThreeDGrid().Decided(false).Decided());
}

} // namespace
} // namespace viewer3d::controltests
