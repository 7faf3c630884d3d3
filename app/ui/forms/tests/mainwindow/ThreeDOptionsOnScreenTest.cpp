// The 3-D view's options window over the map window's real control: opened with its key,
// it shows the view the control draws and what the user sets there reaches that view.

#include "EstimationMapFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/frmOptions.h"
#include "viewer3d/control/frmPointRanges.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using viewer3d::CView3D;
using viewer3d::frmOptions;

namespace {

struct ThreeDOptionsOnScreen : EstimationMapFixture {
    void StartWithTheThreeDView()
    {
        StartWithEstimation();
        if (HasFatalFailure())
            return;
        QAction* threeD = main->MenuItem("mnuViewThreeD");
        ASSERT_NE(threeD, nullptr);
        threeD->setEnabled(true);
        threeD->trigger();
        ASSERT_TRUE(map->ThreeDViewer().bCanDisplay3D());
    }

    static void SelectTab(frmOptions& options, const QString& caption)
    {
        QTabBar* strip = options.tabstripOptions();
        for (int i = 0; i < strip->count(); ++i)
            if (strip->tabText(i) == caption) {
                QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    static void Enter(QLineEdit* box, const QString& text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

} // namespace

TEST_F(ThreeDOptionsOnScreen, TheOptionsKeyShowsTheControlsViewAndTheUsersEditsReachIt)
{
    StartWithTheThreeDView();
    viewer3d::Orvex& orvex = map->ThreeDViewer();
    CView3D& view = orvex.getCView3D();
    QTest::keyClick(orvex.pbxToDrawOn(), Qt::Key_O);
    frmOptions* options = orvex.OptionsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    // The map window keeps the labels to itself.
    EXPECT_EQ(options->tabstripOptions()->count(), 8);

    // The range the map hands over, and the level, in the Basic tab.
    EXPECT_EQ(options->lblControl(options->idxTxtMinimumValuetoView)->text(),
              "Min " + runtime::Format(view.HostMinimumValuetoView(), "0.0E+0"));
    const double middle = (view.HostMinimumValuetoView() + view.HostMaximumValuetoView()) / 2;
    Enter(options->txtIsoLevel(), runtime::NumberToText(middle));
    EXPECT_DOUBLE_EQ(view.dLevelToHitIfDrawingIsoSurface(), middle);
    EXPECT_TRUE(options->chkboxControl(options->idxChkIsosurface)->isEnabled());

    // The control's own point groups, drawn again as the user changes them.
    SelectTab(*options, "Points");
    QListWidget* groups = options->listPointGroups();
    ASSERT_TRUE(groups->isEnabled());
    ASSERT_EQ(groups->count(), 1);
    EXPECT_EQ(groups->item(0)->text(), "Default");
    QCheckBox* draw = options->chkboxControl(options->idxChkPointGroupDraw);
    EXPECT_TRUE(draw->isChecked());
    draw->click();
    EXPECT_FALSE(orvex.getPointGroup("Default")->GroupVisible());
    viewer3d::frmPointRanges* ranges = options->frmPointRanges();
    ranges->optPointRange(1)->click();
    EXPECT_EQ(view.PointRange().currentPointRangeOption(), 2);
    ranges->cmdUpdatePlot()->click();
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS")) {
        options->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/three-d-options-points.png");
        main->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/three-d-options-main.png");
    }

    // The axes' numbers, then the samples alone: no block or isosurface to choose.
    SelectTab(*options, "Axes");
    options->chkboxControl(options->idxChkAxisInclude[1])->click();
    EXPECT_FALSE(view.AxesForCube().bIsDrawingNumbers(1));
    State().PictureContent = 1;
    main->RedrawPicture(false);
    EXPECT_FALSE(options->chkboxControl(options->idxChkIsosurface)->isEnabled());
    EXPECT_FALSE(options->txtIsoLevel()->isEnabled());
}
