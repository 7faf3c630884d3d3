#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/frmOptions.h"
#include "viewer3d/scene/CView3D.h"

#include "platform/ui/ScriptedAnswererGuard.h"
#include "viewer3d/control/tests/OptionsTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace viewer3d;
using optionstest::KeepWindow;

namespace {

using Tab = frmOptions::Tab;

// The options window over a view of its own, as the control sets it up.
struct OptionsFixture {
    OptionsFixture() { dialog.setCView3D(&view); }
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < dialog.tabstripOptions()->count(); ++i)
            captions << dialog.tabstripOptions()->tabText(i);
        return captions;
    }
    // Clicks the tab as the user does; returns the tab frames then shown.
    std::vector<QGroupBox*> Select(const QString& caption)
    {
        QTabBar* strip = dialog.tabstripOptions();
        const int index = Captions().indexOf(caption);
        EXPECT_GE(index, 0) << caption.toStdString();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
        std::vector<QGroupBox*> shown;
        for (int i = 1; i <= dialog.lastFrameIndex(); ++i)
            if (dialog.frameControl(i)->parentWidget() == &dialog && !dialog.frameControl(i)->isHidden())
                shown.push_back(dialog.frameControl(i));
        return shown;
    }
    CView3D view;
    frmOptions dialog;
};

const QStringList kTabsWithoutLabels = {"Basic",  "Points",  "Slicing",     "Axes",
                                        "Scaling", "Mirrors", "Translation", "Perspective"};

} // namespace

namespace {

int Right(const QWidget* w)
{
    return w->x() + w->width();
}

} // namespace

TEST(frmOptionsWindow, AToolWindowWithoutMinimiseOrMaximiseThatLoadsWhenFirstShown)
{
    OptionsFixture f;
    EXPECT_FALSE(f.dialog.FormLoaded());
    EXPECT_EQ(f.dialog.windowTitle(), "Options - 3D");
    EXPECT_EQ(f.dialog.tabstripOptions(), nullptr);
    const Qt::WindowFlags flags = f.dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    f.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
    EXPECT_TRUE(f.dialog.FormLoaded());
    EXPECT_TRUE(f.dialog.ModeAdvanced());
    EXPECT_EQ(f.dialog.windowTitle(), "3D Options");
    EXPECT_EQ(f.Captions(), QStringList({"Basic", "Labels"}) + kTabsWithoutLabels.mid(1));
    EXPECT_FALSE(f.dialog.HasTabReference(Tab::Rotation));

    // Keeping it on top loads a window not yet loaded and sets the flag, without hiding it.
    OptionsFixture g;
    g.dialog.setKeepOnTop(true);
    EXPECT_TRUE(g.dialog.FormLoaded());
    EXPECT_TRUE(g.dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    g.dialog.setKeepOnTop(false);
    EXPECT_FALSE(g.dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(frmOptionsTabs, WithoutTheLabelsTabBeforeOrAfterTheLoadTheStripHasEightTabs)
{
    for (const bool afterLoad : {false, true}) {
        SCOPED_TRACE(afterLoad ? "after the load" : "before the load");
        OptionsFixture f;
        if (afterLoad)
            f.dialog.Load();
        f.dialog.setShowLabelsTab(false);
        f.dialog.Load();
        EXPECT_EQ(f.Captions(), kTabsWithoutLabels);
        EXPECT_FALSE(f.dialog.ShowLabelsTab());
        // The Labels frame is there even without its tab.
        ASSERT_NE(f.dialog.frameControl(f.dialog.idxFrameLabels), nullptr);
    }
}

TEST(frmOptionsTabs, EachTabShowsItsOwnFrameAndTheLabelsTabCanComeBack)
{
    OptionsFixture f;
    f.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
    const auto frameOf = [&](const QString& caption) {
        const std::map<QString, int> frames = {
            {"Basic", f.dialog.idxFrameBasic},           {"Labels", f.dialog.idxFrameLabels},
            {"Label", f.dialog.idxFrameLabels},          {"Points", f.dialog.idxFramePoints},
            {"Slicing", f.dialog.idxFrameSlicing},       {"Axes", f.dialog.idxFrameAxes},
            {"Scaling", f.dialog.idxFrameScaling},       {"Mirrors", f.dialog.idxFrameMirrors},
            {"Translation", f.dialog.idxFrameTranslation}, {"Perspective", f.dialog.idxFramePerspective},
            {"Rotation", f.dialog.idxFrameRotation}};
        return f.dialog.frameControl(frames.at(caption));
    };
    const auto everyTabShowsItsFrame = [&] {
        // From the last tab backwards, so that each click changes the selection.
        const QStringList captions = f.Captions();
        for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
            SCOPED_TRACE(it->toStdString());
            EXPECT_EQ(f.Select(*it), std::vector<QGroupBox*>{frameOf(*it)});
        }
    };
    everyTabShowsItsFrame();

    f.dialog.setShowLabelsTab(false);
    EXPECT_EQ(f.Captions(), kTabsWithoutLabels);
    everyTabShowsItsFrame();

    // Asked for again, the tab comes back at the end with its shorter caption.
    f.dialog.setShowLabelsTab(true);
    EXPECT_EQ(f.Captions(), kTabsWithoutLabels + QStringList{"Label"});
    everyTabShowsItsFrame();

    f.dialog.setShowRotationTab(true);
    EXPECT_EQ(f.Captions().last(), "Rotation");
    everyTabShowsItsFrame();
    f.dialog.setShowRotationTab(false);
    EXPECT_EQ(f.Captions(), kTabsWithoutLabels + QStringList{"Label"});
}

TEST(frmOptionsDigits, TheAnswerIsRoundedHalfToEvenAndOnlyANewCountInRangeIsTaken)
{
    const struct {
        const char* answer;
        long digits; // 0: refused
    } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"15", 15}, {" 7 ", 7}, {"0.4", 0}, {"3", 0}, {"16", 0},
        {"1e300", 0}, {"abc", 0}, {"", 0}, {"-2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        OptionsFixture f;
        f.view.setNumberDigitsforLabels(3);
        f.dialog.Load();
        QSignalSpy raised(&f.dialog, &frmOptions::NewNumberDigits);
        ui::ScriptedAnswererGuard user;
        user->AnswerInput(QString::fromLatin1(c.answer));
        QTest::mouseClick(f.dialog.cmdNumberDigits(), Qt::LeftButton);
        ASSERT_EQ(user->Questions().size(), 1u);
        EXPECT_EQ(user->Questions()[0].text, "Enter the number of digits to show (current value is 3) .");
        EXPECT_EQ(user->Questions()[0].title, "Get Number Digits for Labels");
        EXPECT_EQ(user->Questions()[0].defaultText, "");
        if (c.digits == 0) {
            EXPECT_EQ(raised.count(), 0);
            EXPECT_EQ(f.view.NumberDigitsforLabels(), 3);
            EXPECT_EQ(f.dialog.cmdNumberDigits()->text(), "Di&gits: 3");
            continue;
        }
        ASSERT_EQ(raised.count(), 1);
        EXPECT_EQ(raised[0][0].toLongLong(), c.digits);
        EXPECT_EQ(f.view.NumberDigitsforLabels(), c.digits);
        EXPECT_EQ(f.dialog.cmdNumberDigits()->text(), QStringLiteral("Di&gits: %1").arg(c.digits));
    }
}

TEST(frmOptionsDigits, AChangeOfTheViewShowsInTheOpenWindow)
{
    OptionsFixture f;
    f.dialog.Load();
    f.view.setNumberDigitsforLabels(6);
    EXPECT_EQ(f.dialog.cmdNumberDigits()->text(), "Di&gits: 6");
}

// The options window of a real control, reached with the options key of the 3-D view.
TEST(frmOptionsInControl, TheOptionsKeyShowsTheWindowAndItsCloseBoxOnlyHidesIt)
{
    Orvex control;
    ASSERT_FALSE(control.setupGrid(3, 3, 3, 0, 0, 0, 1, 1, 1, 0, 10, false).has_value());
    control.resize(240, 200);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    frmOptions* options = control.OptionsDialog();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->CView3D(), &control.getCView3D());
    EXPECT_FALSE(options->isVisible());

    ASSERT_NE(control.pbxToDrawOn(), nullptr);
    QTest::keyClick(control.pbxToDrawOn(), Qt::Key_O);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    KeepWindow(*options, "options-from-control");
    QTabBar* strip = options->tabstripOptions();

    // Titles set on the control show in the window at once.
    control.setXAxisTitle(QStringLiteral("Easting (m)"));
    EXPECT_EQ(options->txt_Labels(3)->text(), "Easting (m)");
    control.setSubtitle(QStringLiteral("Lead"));
    EXPECT_EQ(options->txt_Labels(2)->text(), "Lead");

    // The main program hides the labels tab while the window exists.
    control.setbShowLabelsTab(false);
    EXPECT_FALSE(control.bShowLabelsTab());
    EXPECT_EQ(strip->count(), 8);

    // The buttons reach the control: a zoom moves the camera one step.
    const double z = control.getCView3D().Translation().Z().Value();
    QTest::mouseClick(options->cmdZoomIn(), Qt::LeftButton);
    EXPECT_NE(control.getCView3D().Translation().Z().Value(), z);
    QTest::mouseClick(options->cmdZoomOut(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(control.getCView3D().Translation().Z().Value(), z);

    EXPECT_FALSE(options->close());
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(options->FormLoaded());
    QTest::keyClick(control.pbxToDrawOn(), Qt::Key_O);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->tabstripOptions(), strip);
    EXPECT_EQ(strip->count(), 8);
    // The key hides it again.
    QTest::keyClick(control.pbxToDrawOn(), Qt::Key_O);
    EXPECT_FALSE(options->isVisible());
}

TEST(frmOptionsControls, TheLoadCreatesEveryControlUnderItsIndex)
{
    OptionsFixture f;
    f.view.setbAutoUpdateZFar(false);
    QSignalSpy hidden(&f.dialog, &frmOptions::HideViewofView);
    f.dialog.setShowLabelsTab(false);
    f.dialog.Load();
    frmOptions& d = f.dialog;

    EXPECT_EQ(d.lastCheckBoxIndex(), 39);
    EXPECT_EQ(d.nextTextControlIndex(), 50);
    int labels = 0, texts = 0;
    for (int i = 1; i < d.nextTextControlIndex(); ++i) {
        labels += d.lblControl(i) != nullptr;
        texts += d.txtControl(i) != nullptr;
    }
    EXPECT_EQ(labels, 34);
    EXPECT_EQ(texts, 39);
    EXPECT_EQ(d.lastFrameIndex(), 12);

    // A pair shares its index; a heading has no box and a coefficient box no label.
    EXPECT_EQ(d.lblControl(d.idxTxtRotationAngleDelta[2])->text(), "Delta: Y-axis");
    EXPECT_NE(d.txtControl(d.idxTxtRotationAngleDelta[2]), nullptr);
    EXPECT_EQ(d.lblControl(d.idxTxtTranslationDelta[3])->text(), "Delta Z-axis");
    EXPECT_EQ(d.lblControl(d.idxTxtPerspective[2])->text().size(), d.lblControl(d.idxTxtPerspective[1])->text().size());
    // Without a view the boxes keep what they were made with.
    frmOptions bare;
    bare.Load();
    EXPECT_EQ(bare.txtControl(bare.idxTxtScaling[4])->text(), "font");
    EXPECT_EQ(bare.lblControl(bare.idxTxtMinimumValuetoView)->text(), "Minimum");
    EXPECT_EQ(d.lblControl(d.idxLblAxesColumnHeader[3])->text(), "#Ticks");
    EXPECT_EQ(d.txtControl(d.idxLblAxesColumnHeader[3]), nullptr);
    EXPECT_EQ(d.lblControl(d.idxTxtClipCoefficient[2][3]), nullptr);
    EXPECT_NE(d.txtControl(d.idxTxtClipCoefficient[2][3]), nullptr);
    EXPECT_EQ(d.idxLblPointSize, d.idxTxtPointSize);
    EXPECT_EQ(d.lblClippingPlanesName(2)->text(), "Plane 2");
    EXPECT_EQ(d.lblClippingPlanes(3)->text(), "d");
    EXPECT_EQ(d.lblAxesRowNames(2)->text(), "Y");
    EXPECT_EQ(d.txtAxesGrid(3, 2)->objectName(), "txtControlAxes_8");

    // The closest-axes box is its caption as the sizing label measures it and 20 more.
    QLabel sizing(QStringLiteral("Show closest axes only"), &d);
    sizing.setFont(d.lblForSizing()->font());
    sizing.adjustSize();
    EXPECT_EQ(d.chkboxControl(d.idxChkShowClosestAxesOnly)->width(), sizing.width() + 20);

    // The labels frame and its controls are there without the tab.
    EXPECT_NE(d.frameControl(d.idxFrameLabels), nullptr);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NE(d.txt_Labels(i), nullptr);
        EXPECT_NE(d.lbl_Labels(i), nullptr);
    }

    // Checked by the load, with what checking does.
    EXPECT_TRUE(d.chkboxControl(d.idxChkAutoZNearZFar)->isChecked());
    EXPECT_EQ(d.chkboxControl(d.idxChkAutoZNearZFar)->parentWidget(), d.frameControl(d.idxFramePerspective));
    EXPECT_TRUE(f.view.bAutoUpdateZFar());
    EXPECT_TRUE(d.chkboxControl(d.idxChkHideViewofView)->isChecked());
    EXPECT_EQ(hidden.count(), 1);
}

TEST(frmOptionsLayout, ScalingLabelsAndBasicFramesStandInTheirRowsAndColumns)
{
    OptionsFixture f;
    f.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
    frmOptions& d = f.dialog;
    KeepWindow(d, "options-basic");

    // The strip is 250 high whatever it holds; the window is as wide as the strip and 10 more.
    EXPECT_EQ(d.TabStripRect().height(), 250);
    EXPECT_EQ(d.width(), d.TabStripRect().width() + 10);

    // Scaling: rows two label heights apart, boxes in one column right of the widest caption.
    int widestScalingRight = 0;
    for (int row = 1; row <= 4; ++row)
        widestScalingRight = std::max(widestScalingRight, Right(d.lblControl(d.idxTxtScaling[size_t(row)])));
    for (int row = 1; row <= 4; ++row) {
        QLabel* label = d.lblControl(d.idxTxtScaling[size_t(row)]);
        QLineEdit* box = d.txtControl(d.idxTxtScaling[size_t(row)]);
        EXPECT_EQ(label->y(), 15 + (2 * row - 2) * label->height()) << row;
        EXPECT_EQ(box->x(), widestScalingRight + 5) << row;
        EXPECT_EQ(box->y(), label->y());
        EXPECT_EQ(box->toolTip(), label->toolTip());
    }
    EXPECT_EQ(d.lblControl(d.idxTxtScaling[2])->toolTip(),
              "Multiply Y values by this number prior to drawing (does not affect actual values).");

    // Labels frame: six labels of one width, boxes on one line reaching 5 past the frame.
    QGroupBox* labels = d.frameControl(d.idxFrameLabels);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(d.lbl_Labels(k)->width(), d.lbl_Labels(6)->width()) << k;
        EXPECT_EQ(d.txt_Labels(k)->x(), Right(d.lbl_Labels(k)) + 5);
        EXPECT_EQ(Right(d.txt_Labels(k)), labels->width() + 5);
    }
    EXPECT_EQ(d.lbl_Labels(1)->text(), "Main Title");
    EXPECT_EQ(d.txt_Labels(6)->toolTip(), "Set scale for axes font relative to default size.");

    // Basic frame: the second column at the widest check box, the third past the up-down.
    int checks = 0;
    for (int index : {d.idxChkTransparency, d.idxChkIsosurface, d.idxChkDrawCubesMoving, d.idxChkDrawMapMoving,
                      d.idxChkDrawNorthArrow})
        checks = std::max(checks, Right(d.chkboxControl(index)));
    EXPECT_EQ(d.cmdBackgroundColor()->x(), checks);
    EXPECT_EQ(d.cmdNumberDigits()->x(), checks);
    int second = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{d.cmdBackgroundColor(), d.cmdNumberDigits(), d.lblIsoLevel(),
                                                      d.txtIsoLevel(), d.upDownIsoLevel()})
        second = std::max(second, Right(w));
    EXPECT_EQ(d.upDownIsoLevel()->x(), Right(d.txtIsoLevel()));
    EXPECT_EQ(d.upDownIsoLevel()->BuddyControl(), d.txtIsoLevel());
    EXPECT_EQ(d.cmdZoomIn()->x(), second);
    EXPECT_EQ(d.cmdZoomOut()->y(), d.cmdZoomIn()->y() + d.cmdZoomIn()->height() + 1);

    // The value range under the check boxes, its boxes as wide as the wider label and 5.
    QGroupBox* range = d.frameViewValue();
    EXPECT_EQ(range->parentWidget(), d.frameControl(d.idxFrameBasic));
    EXPECT_EQ(range->title(), "Blocks with Value Between...");
    QLabel* lmin = d.lblControl(d.idxTxtMinimumValuetoView);
    QLabel* lmax = d.lblControl(d.idxTxtMaximumValuetoView);
    QLineEdit* tmin = d.txtControl(d.idxTxtMinimumValuetoView);
    QLineEdit* tmax = d.txtControl(d.idxTxtMaximumValuetoView);
    EXPECT_EQ(tmin->width(), std::max(lmin->width(), lmax->width()) + 5);
    EXPECT_EQ(tmax->width(), tmin->width());
    EXPECT_EQ(tmin->y(), lmin->y() - 2);
    EXPECT_EQ(tmax->y(), lmax->y() - 2);
    EXPECT_EQ(lmax->toolTip(), "Set the maximum value to view(if blocks are being drawn)");
    EXPECT_EQ(lmin->toolTip(), "Set the minimum value to view (if blocks are being drawn)");

    // Hidden for good.
    EXPECT_TRUE(d.chkboxControl(d.idxChkHideViewofView)->isHidden());
    EXPECT_TRUE(d.txtControl(d.idxTxtAlphaForTransparency)->isHidden());
    EXPECT_TRUE(d.frameButtons()->isHidden());
}

TEST(frmOptionsLayout, TheAdvancedSwitchMovesOnlyTheWindowsBottomEdge)
{
    OptionsFixture f;
    f.dialog.Load();
    frmOptions& d = f.dialog;
    const int top = d.TabStripRect().top();
    EXPECT_EQ(d.cmdAdvanced()->text(), "Hide Adva&nced");
    EXPECT_EQ(d.height(), top + 250 + 20);
    QTest::mouseClick(d.cmdAdvanced(), Qt::LeftButton);
    EXPECT_FALSE(d.ModeAdvanced());
    EXPECT_EQ(d.cmdAdvanced()->text(), "Adva&nced");
    EXPECT_EQ(d.height(), top + 20);
    QTest::mouseClick(d.cmdAdvanced(), Qt::LeftButton);
    EXPECT_EQ(d.cmdAdvanced()->text(), "Hide Adva&nced");
    EXPECT_EQ(d.height(), top + 250 + 20);
}

TEST(frmOptionsLayout, EveryShownControlOfTheBasicTabLiesInItsFrame)
{
    OptionsFixture f;
    f.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
    frmOptions& d = f.dialog;
    // Nothing but the strip and the selected tab's frame shows on the window itself.
    for (QWidget* child : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) {
            EXPECT_TRUE(child == d.tabstripOptions() || child == d.frameControl(d.idxFrameBasic))
                << child->objectName().toStdString();
        }
    for (QWidget* w : std::initializer_list<QWidget*>{d.lblIsoLevel(), d.txtIsoLevel(), d.upDownIsoLevel()})
        EXPECT_EQ(w->parentWidget(), d.frameControl(d.idxFrameBasic)) << w->objectName().toStdString();
    EXPECT_EQ(d.txtIsoLevel()->y(), d.lblIsoLevel()->y() + d.lblIsoLevel()->height() + 1);
}

TEST(frmOptionsLayout, PerspectiveRotationTranslationAndAxesRows)
{
    OptionsFixture f;
    f.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
    frmOptions& d = f.dialog;
    f.Select("Axes");
    KeepWindow(d, "options-axes");

    // Perspective: both first boxes 5 right of the field-of-view caption, Znear and Zfar 5 right of its box.
    QLabel* field = d.lblControl(d.idxTxtPerspective[1]);
    QLabel* aspect = d.lblControl(d.idxTxtPerspective[2]);
    QCheckBox* autoZ = d.chkboxControl(d.idxChkAutoZNearZFar);
    EXPECT_EQ(d.txtControl(d.idxTxtPerspective[1])->x(), Right(field) + 5);
    EXPECT_EQ(d.txtControl(d.idxTxtPerspective[2])->x(), Right(field) + 5);
    EXPECT_EQ(aspect->y(), autoZ->y() + autoZ->height() + 2 * aspect->height());
    for (int row : {3, 4}) {
        EXPECT_EQ(d.lblControl(d.idxTxtPerspective[size_t(row)])->x(), Right(d.txtControl(d.idxTxtPerspective[1])) + 5);
        EXPECT_EQ(d.lblControl(d.idxTxtPerspective[size_t(row)])->y(), d.txtControl(d.idxTxtPerspective[size_t(row - 2)])->y());
    }
    EXPECT_TRUE(autoZ->isChecked());

    // Rotation is fitted without its tab; Translation rows stand where its rows do, but for the step box.
    EXPECT_FALSE(d.HasTabReference(frmOptions::Tab::Rotation));
    EXPECT_EQ(d.frameControl(d.idxFrameRotation)->geometry(), d.frameControl(d.idxFrameTranslation)->geometry());
    for (int axis = 1; axis <= 3; ++axis) {
        for (int pick : {0, 1}) {
            auto index = [&](const std::array<int, 4>& a) { return a[size_t(axis)]; };
            QWidget* rotation = pick ? static_cast<QWidget*>(d.txtControl(index(d.idxTxtRotationAngle)))
                                     : d.lblControl(index(d.idxTxtRotationAngleDelta));
            QWidget* translation = pick ? static_cast<QWidget*>(d.txtControl(index(d.idxTxtTranslationValue)))
                                        : d.lblControl(index(d.idxTxtTranslationDelta));
            EXPECT_EQ(rotation->pos(), translation->pos()) << axis;
        }
        EXPECT_NE(d.txtControl(d.idxTxtRotationAngleDelta[size_t(axis)])->x(),
                  d.txtControl(d.idxTxtTranslationDelta[size_t(axis)])->x());
    }

    // Axes grid.
    auto heading = [&](int column) { return d.lblControl(d.idxLblAxesColumnHeader[size_t(column)]); };
    const int widest = std::max({heading(1)->sizeHint().width(), heading(2)->sizeHint().width(), heading(3)->sizeHint().width()});
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(heading(column)->width(), widest);
    for (int axis = 1; axis <= 3; ++axis) {
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(d.txtAxesGrid(axis, column)->width(), widest);
        const int rowTop = d.txtAxesGrid(axis, 1)->y();
        const struct {
            int check;
            int column;
        } ends[] = {{d.idxChkAxisInclude[size_t(axis)], 4}, {d.idxChkAxisAtMin[size_t(axis)], 5},
                    {d.idxChkAxisAtMax[size_t(axis)], 6}};
        for (const auto& end : ends) {
            QCheckBox* box = d.chkboxControl(end.check);
            EXPECT_EQ(box->width(), 20);
            EXPECT_EQ(box->y(), rowTop - 3);
            EXPECT_EQ(box->parentWidget(), d.frameControl(d.idxFrameAxes));
            EXPECT_LE(std::abs(box->x() + 10 - (heading(end.column)->x() + heading(end.column)->width() / 2)), 1);
        }
        EXPECT_EQ(d.txtAxesGrid(axis, 1)->x(), d.chkboxControl(d.idxChkAxisInclude[size_t(axis)])->x() + 25);
    }
    const struct {
        int axis, edge;
        const char* caption;
    } edges[] = {{1, 3, "(yMin,zMax)"}, {2, 2, "(xMax,zMin)"}, {3, 4, "(xMax,yMax)"}, {1, 1, "(yMin,zMin)"}};
    for (const auto& e : edges)
        EXPECT_EQ(d.chkboxControl(d.idxChkAxisMember[size_t(e.axis)][size_t(e.edge)])->text(), e.caption);
    // 80 wide, or wider where the font needs it so that no caption is cut off; touching.
    const int edgeWidth = d.chkboxControl(d.idxChkAxisMember[1][1])->width();
    EXPECT_GE(edgeWidth, 80);
    for (int axis = 1; axis <= 3; ++axis) {
        QLabel* name = d.lblControl(d.idxLblIndividualAxisName[size_t(axis)]);
        for (int edge = 1; edge <= 4; ++edge) {
            QCheckBox* box = d.chkboxControl(d.idxChkAxisMember[size_t(axis)][size_t(edge)]);
            EXPECT_EQ(box->width(), edgeWidth);
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_EQ(box->x(), 2 * name->width() + edgeWidth * (edge - 1));
        }
        EXPECT_LE(Right(d.chkboxControl(d.idxChkAxisMember[size_t(axis)][4])), d.frameControl(d.idxFrameAxes)->width());
    }
}

TEST(frmOptionsLayout, MirrorsAndSlicingRows)
{
    OptionsFixture f;
    f.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.dialog));
    frmOptions& d = f.dialog;
    f.Select("Slicing");
    KeepWindow(d, "options-slicing");

    // The count box is hidden, so its label is too and "Mirrored" stands alone at the top left.
    EXPECT_EQ(d.chkShowMirrors()->text(), "Mirrored");
    EXPECT_EQ(d.chkShowMirrors()->pos(), QPoint(0, 0));
    EXPECT_TRUE(d.lblNumberOfMirrors()->isHidden());
    EXPECT_TRUE(d.txtControl(d.idxTxtNumberMirrorReflections)->isHidden());

    QLabel sizing(&d);
    sizing.setFont(d.lblForSizing()->font());
    const auto widthOf = [&](const char* text) {
        sizing.setText(QString::fromLatin1(text));
        sizing.adjustSize();
        return sizing.width();
    };
    for (int plane = 0; plane < 3; ++plane) {
        QCheckBox* planeBox = d.chkboxControl(d.idxChkClipPlaneEnabled[size_t(plane)]);
        EXPECT_EQ(planeBox->width(), widthOf("12"));
        EXPECT_TRUE(planeBox->text().isEmpty());
        QLineEdit* first = d.txtControl(d.idxTxtClipCoefficient[size_t(plane)][0]);
        EXPECT_EQ(first->x(), int(planeBox->x() + 1.25 * planeBox->width()));
        for (int c = 0; c < 4; ++c) {
            QLineEdit* box = d.txtControl(d.idxTxtClipCoefficient[size_t(plane)][size_t(c)]);
            EXPECT_EQ(box->width(), widthOf("123456789"));
            if (c > 0) {
                EXPECT_EQ(box->x(), Right(d.txtControl(d.idxTxtClipCoefficient[size_t(plane)][size_t(c - 1)])));
            }
        }
    }
    QLineEdit* lastRow = d.txtControl(d.idxTxtClipCoefficient[2][0]);
    EXPECT_EQ(d.lblPlaneReminder()->y(), int(lastRow->y() + 1.25 * lastRow->height()));
    const QStringList lines = d.lblPlaneReminder()->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Plane formula:  a * x + b * y + c * z  + d = 0");
    EXPECT_EQ(d.cmdAdvanced()->toolTip(), "Show/Hide additonal options.");
}
