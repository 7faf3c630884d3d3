// The options window over the scene model: values loaded from the view, what the user types
// or clicks committed into it, the point groups and the point filter. No OpenGL: a stand-in for
// the control answers the window's calls the way the control does.

#include "viewer3d/control/OptionsHost.h"
#include "viewer3d/control/frmOptions.h"
#include "viewer3d/control/frmPointRanges.h"
#include "viewer3d/control/tests/OptionsTestSupport.h"
#include "viewer3d/scene/CView3D.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace viewer3d;
using optionstest::KeepWindow;
using optionstest::MakeActive;
using optionstest::ShowsWhole;

namespace {

// The control's side as the window sees it: titles that reload the window when set, the
// point groups, and a count of full repaints.
class StandInControl : public QObject, public OptionsHost {
public:
    explicit StandInControl(CView3D& view) : m_view(view) { view.setParentControl(this); }

    QString Maintitle() const override { return titles[0]; }
    void setMaintitle(const QString& value) override { SetTitle(0, value, true); }
    QString Subtitle() const override { return titles[1]; }
    void setSubtitle(const QString& value) override { SetTitle(1, value, true); }
    QString XAxisTitle() const override { return titles[2]; }
    void setXAxisTitle(const QString& value) override { SetTitle(2, value, false); }
    QString YAxisTitle() const override { return titles[3]; }
    void setYAxisTitle(const QString& value) override { SetTitle(3, value, false); }
    QString ZAxisTitle() const override { return titles[4]; }
    void setZAxisTitle(const QString& value) override { SetTitle(4, value, false); }
    QString LegendNumberFormat() const override { return legendFormat; }
    PointGroups& PointGroupsCollection() override { return groups; }
    void Refresh() override { ++refreshes; }

    std::array<QString, 5> titles{"Main", "Sub", "East", "North", "Depth"};
    QString legendFormat = QStringLiteral("0.00E+0");
    PointGroups groups;
    int refreshes = 0;
    frmOptions* dialog = nullptr;

private:
    void SetTitle(int which, const QString& value, bool always)
    {
        if (!always && titles[size_t(which)] == value)
            return;
        titles[size_t(which)] = value;
        if (dialog)
            dialog->LoadValuesIntoControls(&m_view);
    }
    CView3D& m_view;
};

struct ValuesFixture {
    ValuesFixture()
    {
        view.SetMinandMaxValuetoViewQuietly(0, 100);
        control.dialog = &dialog;
        dialog.setCView3D(&view);
        view.CView3DChanged.connect([this](CView3D*, enmPropertiesChangedThatCanBePassed kind) { changes.push_back(kind); });
    }
    void Show()
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // Clicks the tab as the user does.
    void Select(const QString& caption)
    {
        QTabBar* strip = dialog.tabstripOptions();
        for (int i = 0; i < strip->count(); ++i)
            if (strip->tabText(i) == caption) {
                QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    // Replaces the box's text by typing, without Enter.
    static void Type(QLineEdit* box, const QString& text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void Enter(QLineEdit* box, const QString& text)
    {
        Type(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Types into the box, then moves on with Tab as a user leaving it does.
    void TypeAndLeave(QLineEdit* box, const QString& text)
    {
        ASSERT_TRUE(MakeActive(dialog));
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box->hasFocus());
        Type(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_FALSE(box->hasFocus());
    }
    QLineEdit* Box(int index) const { return dialog.txtControl(index); }
    QCheckBox* Check(int index) const { return dialog.chkboxControl(index); }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2)); }

    CView3D view;
    StandInControl control{view};
    frmOptions dialog;
    std::vector<enmPropertiesChangedThatCanBePassed> changes;
};

} // namespace

TEST(frmOptionsLoading, TheLoadShowsTheViewWithoutWritingAnythingBack)
{
    ValuesFixture f;
    f.view.SetMinandMaxValuetoViewQuietly(0.00123, 45600);
    f.view.setNumberDigitsforLabels(3);
    f.view.Text3D()->setdFontScaleFactor(1.5);
    f.view.setWhichPlaneToPasteTextureOn(1);
    f.view.setdLevelToHitIfDrawingIsoSurface(4.25);
    f.view.Perspective().setZFar(750);
    f.view.clipPlaneInfo().setPlane_d(2, -12.5);
    f.view.setNumberTimesMirrorsReflect(3);
    QSignalSpy hidden(&f.dialog, &frmOptions::HideViewofView);
    f.dialog.Load();
    frmOptions& d = f.dialog;

    // Checking the two boxes at the load ran their handling, once each.
    EXPECT_TRUE(f.view.bAutoUpdateZFar());
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_FALSE(d.LoadingValues());

    EXPECT_EQ(d.lblControl(d.idxTxtMinimumValuetoView)->text(), "Min 1.2E-3");
    EXPECT_EQ(d.lblControl(d.idxTxtMaximumValuetoView)->text(), "Max 4.6E+4");
    EXPECT_EQ(d.cmdNumberDigits()->text(), "Di&gits: 3");
    EXPECT_EQ(d.cmdFontScale()->text(), "Axes Font Scale: 1.50E+0");
    EXPECT_TRUE(d.optTexture(1)->isChecked());
    EXPECT_EQ(d.txtIsoLevel()->text(), "4.25E+0") << "as the legend labels it";
    EXPECT_EQ(f.Box(d.idxTxtPerspective[4])->text(), "750");
    EXPECT_EQ(f.Box(d.idxTxtClipCoefficient[2][3])->text(), "-12.5");
    EXPECT_EQ(f.Box(d.idxTxtNumberMirrorReflections)->text(), "3");
    EXPECT_EQ(f.Box(d.idxTxtMinimumValuetoView)->text(), "1.23E-3") << "as the legend labels it";
    EXPECT_EQ(d.txt_Labels(3)->text(), "East");
    EXPECT_EQ(d.txt_Labels(6)->text(), "1.5");

    // The check boxes take the view's flags; their handlers would have changed the axes, which
    // set a flag on all four edges where the view has it on one.
    clsAxesForCube& axes = f.view.AxesForCube();
    for (int member = 1; member <= 4; ++member) {
        axes.getAxis(1, member).bIncludeNumberAtZMin = member == 2;
        axes.getAxis(2, member).bDrawNumbers = member == 3;
    }
    f.view.setbDrawIsoSurface(true);
    f.view.setbDrawCubesWhenMoving(false);
    f.changes.clear();
    d.LoadValuesIntoControls(&f.view);
    EXPECT_TRUE(f.changes.empty());
    EXPECT_TRUE(f.Check(d.idxChkAxisAtMin[1])->isChecked());
    EXPECT_TRUE(f.Check(d.idxChkAxisInclude[2])->isChecked());
    EXPECT_TRUE(f.Check(d.idxChkAxisMember[2][3])->isChecked());
    EXPECT_FALSE(f.Check(d.idxChkAxisMember[2][1])->isChecked());
    EXPECT_TRUE(f.Check(d.idxChkIsosurface)->isChecked());
    EXPECT_FALSE(f.Check(d.idxChkDrawCubesMoving)->isChecked());
    EXPECT_FALSE(axes.getAxis(1, 1).bIncludeNumberAtZMin);
    EXPECT_FALSE(axes.getAxis(2, 1).bDrawNumbers);
    // Closest axes only: the edge boxes wait until it is cleared.
    EXPECT_FALSE(f.Check(d.idxChkAxisMember[1][1])->isEnabled());
}

TEST(frmOptionsLoading, ALoadWithoutAViewOrBeforeTheWindowLeavesTheClicksWorking)
{
    ValuesFixture f;
    // Set before the window exists, the view loads nothing and holds nothing back.
    EXPECT_FALSE(f.dialog.LoadingValues());
    f.dialog.Load();
    f.dialog.LoadValuesIntoControls(nullptr);
    EXPECT_FALSE(f.dialog.LoadingValues());
    f.Show();
    f.Click(f.Check(f.dialog.idxChkDrawNorthArrow));
    EXPECT_TRUE(f.view.bDrawNorthArrow());
}

TEST(frmOptionsLoading, TheBlocksAndIsosurfaceSwitchReachesTheWindowBeforeAndAfterItsLoad)
{
    ValuesFixture f;
    f.dialog.updateBlocksAndIsosurfaceEnabledBasedOnValue(false);
    f.dialog.Load();
    frmOptions& d = f.dialog;
    const auto enabled = [&] {
        std::vector<bool> states;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f.Check(d.idxChkIsosurface), f.Check(d.idxChkDrawCubesMoving), d.frameViewValue(),
                 d.lblControl(d.idxTxtMinimumValuetoView), f.Box(d.idxTxtMaximumValuetoView), d.lblIsoLevel(),
                 d.txtIsoLevel(), d.upDownIsoLevel()})
            states.push_back(w->isEnabled());
        return states;
    };
    EXPECT_EQ(enabled(), std::vector<bool>(8, false));
    EXPECT_TRUE(f.Check(d.idxChkTransparency)->isEnabled());
    d.updateBlocksAndIsosurfaceEnabledBasedOnValue(true);
    EXPECT_EQ(enabled(), std::vector<bool>(8, true));
}

// Boxes whose text is not a number: restored from the view, kept as typed, or the whole window
// reloaded.
TEST(frmOptionsCommit, TextThatIsNotANumberIsRestoredKeptOrReloadsTheWindow)
{
    ValuesFixture f;
    f.view.Perspective().setZFar(750);
    f.Show();
    frmOptions& d = f.dialog;

    f.Select("Perspective");
    QLineEdit* zFar = f.Box(d.idxTxtPerspective[4]);
    f.Enter(zFar, "far");
    EXPECT_EQ(zFar->text(), "750");

    f.Select("Slicing");
    QLineEdit* coefficient = f.Box(d.idxTxtClipCoefficient[1][2]);
    f.Enter(coefficient, "abc");
    EXPECT_EQ(coefficient->text(), "abc");
    EXPECT_EQ(f.view.clipPlaneInfo().getPlane_c(1), 0);

    // A bad axes box brings every control back from the main view, typed text included.
    f.Select("Axes");
    QLineEdit* ticks = d.txtAxesGrid(2, 3);
    const QString shownTicks = ticks->text();
    f.Type(ticks, "99");
    f.Type(zFar, "123");
    f.Enter(d.txtAxesGrid(1, 1), "x");
    EXPECT_EQ(ticks->text(), shownTicks);
    EXPECT_EQ(zFar->text(), "750");
    EXPECT_EQ(d.txtAxesGrid(1, 1)->text(), "0");

    // The level box is restored from the view.
    f.Select("Basic");
    f.view.setdLevelToHitIfDrawingIsoSurface(2.5);
    f.Enter(d.txtIsoLevel(), "level");
    EXPECT_EQ(d.txtIsoLevel()->text(), "2.50E+0");
}

TEST(frmOptionsCommit, NumbersReachTheViewAndItsChangeRefillsTheWindow)
{
    ValuesFixture f;
    f.view.SetMinandMaxValuetoViewQuietly(10, 100);
    f.Show();
    frmOptions& d = f.dialog;
    d.setShowRotationTab(true);

    f.Select("Rotation");
    QLineEdit* yAngle = f.Box(d.idxTxtRotationAngle[2]);
    f.Type(yAngle, "33");
    f.changes.clear();
    f.Enter(f.Box(d.idxTxtRotationAngle[1]), "45");
    EXPECT_EQ(f.view.Rotation().XAngle(), 45);
    EXPECT_EQ(f.changes, std::vector{enmPropertiesChangedThatCanBePassed_Rotation_ValuesChanged});
    EXPECT_EQ(yAngle->text(), "0");

    // Below the host's minimum the view keeps the host's; the box keeps what was typed.
    f.Select("Basic");
    QLineEdit* minimum = f.Box(d.idxTxtMinimumValuetoView);
    f.Enter(minimum, "2");
    EXPECT_EQ(f.view.MinimumValuetoView(), 10);
    EXPECT_EQ(minimum->text(), "2");
    d.LoadValuesIntoControls(&f.view);
    EXPECT_EQ(minimum->text(), "1.00E+1");

    // The axis minimum is kept as typed and shown rounded.
    f.Select("Axes");
    f.Enter(d.txtAxesGrid(1, 1), "12.6");
    EXPECT_EQ(f.view.AxesForCube().getAxis(1, 1).Minimum(), 12.6);
    d.LoadValuesIntoControls(&f.view);
    EXPECT_EQ(d.txtAxesGrid(1, 1)->text(), "13");

    f.Select("Translation");
    f.Enter(f.Box(d.idxTxtTranslationDelta[3]), "0.5");
    EXPECT_EQ(f.view.Translation().Z().delta(), 0.5);
    f.Select("Scaling");
    f.Enter(f.Box(d.idxTxtScaling[2]), "2.25");
    EXPECT_EQ(f.view.Scaling().y().Value(), 2.25);
}

// The value range and the isolevel read as the legend labels them, and the axes' ranges as
// whole numbers, each box showing its number whole from the first character; a range or level
// box left as it was loaded keeps the view's exact value.
TEST(frmOptionsLoading, RangeBoxesShowTheirWholeNumberInTheLegendsFormatFromItsStart)
{
    ValuesFixture f;
    f.view.SetMinandMaxValuetoViewQuietly(93.8612345391565, 178555);
    f.view.setdLevelToHitIfDrawingIsoSurface(966.431942695782);
    f.view.AxesForCube().setAxisMinimum(1, 178555);
    f.view.AxesForCube().setAxisMaximum(1, 181355);
    f.view.AxesForCube().setAxisMinimum(3, -2);
    f.Show();
    frmOptions& d = f.dialog;
    QLineEdit* minimum = f.Box(d.idxTxtMinimumValuetoView);
    QLineEdit* maximum = f.Box(d.idxTxtMaximumValuetoView);
    QLineEdit* level = d.txtIsoLevel();
    const struct {
        const char* format;
        const char* minimum;
        const char* maximum;
        const char* level;
    } cases[] = {
        {"0.00E+0", "9.39E+1", "1.79E+5", "9.66E+2"},
        {"#,##0.000", "93.861", "178,555.000", "966.432"},
        {"0.0000000000", "93.8612345392", "178555.0000000000", "966.4319426958"},
        // A format the program cannot show: the general number form.
        {"dd/mm/yy", "93.8612345391565", "178555", "966.431942695782"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        f.control.legendFormat = QString::fromLatin1(c.format);
        d.LoadValuesIntoControls(&f.view);
        f.Select("Basic");
        KeepWindow(d, QStringLiteral("options-range-%1").arg(QString::fromLatin1(c.format).remove('/')));
        EXPECT_EQ(minimum->text(), c.minimum);
        EXPECT_EQ(maximum->text(), c.maximum);
        for (QLineEdit* box : {minimum, maximum}) {
            EXPECT_TRUE(ShowsWhole(*box));
            EXPECT_LE(box->x() + box->width(), d.frameViewValue()->width()) << "inside its frame";
        }
        EXPECT_EQ(level->text(), c.level);
        EXPECT_TRUE(ShowsWhole(*level));
        // Its arrows at its right, the zoom buttons beside them.
        EXPECT_EQ(d.upDownIsoLevel()->x(), level->x() + level->width());
        EXPECT_LE(d.upDownIsoLevel()->x() + d.upDownIsoLevel()->width(), d.cmdZoomIn()->x());
        f.Select("Axes");
        KeepWindow(d, QStringLiteral("options-axes-%1").arg(QString::fromLatin1(c.format).remove('/')));
        EXPECT_EQ(d.txtAxesGrid(1, 1)->text(), "178555");
        EXPECT_EQ(d.txtAxesGrid(1, 2)->text(), "181355");
        for (int axis = 1; axis <= 3; ++axis)
            for (int column = 1; column <= 3; ++column)
                EXPECT_TRUE(ShowsWhole(*d.txtAxesGrid(axis, column))) << axis << "," << column;
        // The columns stand side by side.
        EXPECT_LE(d.txtAxesGrid(1, 1)->x() + d.txtAxesGrid(1, 1)->width(), d.txtAxesGrid(1, 2)->x());
        EXPECT_LE(d.txtAxesGrid(1, 3)->x() + d.txtAxesGrid(1, 3)->width(),
                  d.chkboxControl(d.idxChkAxisAtMin[1])->x());

        // Enter, or leaving the box, without a change keeps the exact value.
        f.Select("Basic");
        ASSERT_TRUE(MakeActive(d));
        minimum->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(minimum, Qt::Key_Return);
        QTest::keyClick(minimum, Qt::Key_Tab);
        EXPECT_EQ(f.view.MinimumValuetoView(), 93.8612345391565);
        EXPECT_EQ(f.view.MaximumValuetoView(), 178555);
        QTest::keyClick(level, Qt::Key_Return);
        EXPECT_EQ(f.view.dLevelToHitIfDrawingIsoSurface(), 966.431942695782);
    }
    // A number typed is taken as typed and shown in the legend's format.
    f.control.legendFormat = QStringLiteral("0.00E+0");
    f.Enter(minimum, "100.5");
    EXPECT_EQ(f.view.MinimumValuetoView(), 100.5);
    f.Enter(level, "500.25");
    EXPECT_EQ(f.view.dLevelToHitIfDrawingIsoSurface(), 500.25);
    d.LoadValuesIntoControls(&f.view);
    EXPECT_EQ(minimum->text(), "1.01E+2");
    EXPECT_EQ(level->text(), "5.00E+2");
}

TEST(frmOptionsCommit, TheFontScaleIsAnnouncedOnlyWhenItChanges)
{
    ValuesFixture f;
    f.view.Text3D()->setdFontScaleFactor(1);
    f.Show();
    frmOptions& d = f.dialog;
    QSignalSpy scale(&d, &frmOptions::FontScaleChange);
    f.Select("Scaling");
    QLineEdit* font = f.Box(d.idxTxtScaling[4]);
    f.Enter(font, "1");
    EXPECT_EQ(scale.count(), 0);
    f.Enter(font, "1.75");
    ASSERT_EQ(scale.count(), 1);
    EXPECT_EQ(scale[0][0].toDouble(), 1.75);
    EXPECT_EQ(f.view.Text3D()->dFontScaleFactor(), 1.75);

    // The labels tab's box does the same, and restores text that is not a number.
    f.Select("Labels");
    f.Enter(d.txt_Labels(6), "1.75");
    EXPECT_EQ(scale.count(), 1);
    f.Enter(d.txt_Labels(6), "2");
    EXPECT_EQ(scale.count(), 2);
    f.Enter(d.txt_Labels(6), "big");
    EXPECT_EQ(d.txt_Labels(6)->text(), "2");
}

TEST(frmOptionsCommit, WholeCountsAreRoundedHalfToEvenAndKeptWithinTheirLimits)
{
    const struct {
        const char* typed;
        long mirrors; // -1: refused, the box shows the view's count again
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"1000", 1000}, {"1000.4", 1000}, {"1001", -1}, {"1e300", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ValuesFixture f;
        f.view.setNumberTimesMirrorsReflect(7);
        f.Show();
        frmOptions& d = f.dialog;
        // The control lets the user set the count: the box shows with its label.
        d.CurrentTextControl()->setVisible(true);
        d.lblNumberOfMirrors()->setVisible(true);
        f.Select("Mirrors");
        QLineEdit* count = d.CurrentTextControl();
        EXPECT_EQ(count, f.Box(d.idxTxtNumberMirrorReflections));
        f.Enter(count, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.view.NumberTimesMirrorsReflect(), c.mirrors < 0 ? 7 : c.mirrors);
        if (c.mirrors < 0) {
            EXPECT_EQ(count->text(), "7");
        }

        f.Select("Axes");
        const long ticks = f.view.AxesForCube().getAxisNumberTicks(3);
        f.Enter(d.txtAxesGrid(3, 3), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.view.AxesForCube().getAxisNumberTicks(3), c.mirrors < 0 ? ticks : c.mirrors);
        EXPECT_EQ(d.txtAxesGrid(3, 3)->text(), QString::number(f.view.AxesForCube().getAxisNumberTicks(3)));
    }
    // Text that is not a number stays in the count box.
    ValuesFixture f;
    f.Show();
    f.dialog.CurrentTextControl()->setVisible(true);
    f.Select("Mirrors");
    f.Enter(f.dialog.CurrentTextControl(), "many");
    EXPECT_EQ(f.dialog.CurrentTextControl()->text(), "many");
}

// The perspective and alpha boxes refuse what their own tool tips rule out, silently.
TEST(frmOptionsCommit, NumbersOutsideTheirLimitsAreRefusedByRestoringTheBox)
{
    const struct {
        const char* name;
        int row; // perspective row, 0 for alpha
        const char* typed;
        bool taken;
    } cases[] = {
        {"aspect 0", 2, "0", false},    {"aspect 0.5", 2, "0.5", true}, {"znear 0", 3, "0", false},
        {"znear -1", 3, "-1", false},   {"znear at zfar", 3, "1000", false}, {"znear 2", 3, "2", true},
        {"zfar at znear", 4, "1", false}, {"zfar 1.5", 4, "1.5", true}, {"alpha 1.5", 0, "1.5", false},
        {"alpha -0.1", 0, "-0.1", false}, {"alpha 0.3", 0, "0.3", true}, {"field of view small", 1, "0.001", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValuesFixture f;
        f.Show();
        frmOptions& d = f.dialog;
        const int index = c.row ? d.idxTxtPerspective[size_t(c.row)] : d.idxTxtAlphaForTransparency;
        const auto value = [&] {
            CPerspective& p = f.view.Perspective();
            return c.row == 1 ? p.FieldofView()
                   : c.row == 2 ? p.Aspect()
                   : c.row == 3 ? p.ZNear()
                   : c.row == 4 ? p.ZFar()
                                : f.view.Alpha_for_Transparency();
        };
        const double before = value();
        f.Select("Perspective");
        // The alpha box never shows; its commit is reached the same way all the same.
        f.Enter(f.Box(index), QString::fromLatin1(c.typed));
        if (c.taken) {
            EXPECT_EQ(value(), QString::fromLatin1(c.typed).toDouble());
        } else {
            EXPECT_EQ(value(), before);
            EXPECT_EQ(f.Box(index)->text(), QString::number(before));
        }
    }
}

TEST(frmOptionsCommit, NumbersAreReadWithADecimalPointWhateverTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ValuesFixture f;
    f.Show();
    f.Select("Translation");
    QLineEdit* x = f.Box(f.dialog.idxTxtTranslationValue[1]);
    f.Enter(x, "2.5");
    EXPECT_EQ(f.view.Translation().X().Value(), 2.5);
    f.Enter(x, "3,5");
    EXPECT_EQ(f.view.Translation().X().Value(), 2.5);
    EXPECT_EQ(x->text(), "2.5");
    QLocale::setDefault(previous);
}

TEST(frmOptionsCommit, LeavingABoxCommitsItExceptTheLevelWhichWantsEnter)
{
    ValuesFixture f;
    f.Show();
    frmOptions& d = f.dialog;
    f.Select("Basic");
    f.TypeAndLeave(d.txtIsoLevel(), "7");
    EXPECT_EQ(f.view.dLevelToHitIfDrawingIsoSurface(), 0);
    EXPECT_EQ(d.txtIsoLevel()->text(), "7");

    f.Select("Perspective");
    f.TypeAndLeave(f.Box(d.idxTxtPerspective[1]), "30");
    EXPECT_EQ(f.view.Perspective().FieldofView(), 30);
    f.Select("Axes");
    f.TypeAndLeave(d.txtAxesGrid(2, 2), "40");
    EXPECT_EQ(f.view.AxesForCube().getAxisMaximum(2), 40);
    f.Select("Labels");
    f.TypeAndLeave(d.txt_Labels(4), "Northing");
    EXPECT_EQ(f.control.titles[3], "Northing");
}

TEST(frmOptionsCommit, TitlesGoToTheControlWhichReloadsTheWindow)
{
    ValuesFixture f;
    f.Show();
    frmOptions& d = f.dialog;
    f.Select("Labels");
    f.Type(d.txt_Labels(2), "not yet");
    f.Enter(d.txt_Labels(1), "Site A");
    EXPECT_EQ(f.control.titles[0], "Site A");
    EXPECT_EQ(d.txt_Labels(2)->text(), "Sub");
    f.Enter(d.txt_Labels(5), "Depth (m)");
    EXPECT_EQ(f.control.titles[4], "Depth (m)");

    // A view without a control has no titles to set.
    CView3D lone;
    d.setCView3DCurrentlyViewing(&lone);
    f.Enter(d.txt_Labels(1), "Lost");
    EXPECT_EQ(f.control.titles[0], "Site A");
    d.setCView3DCurrentlyViewing(&f.view);
}

TEST(frmOptionsCommit, EachCheckBoxSetsItsOwnPartOfTheView)
{
    ValuesFixture f;
    f.Show();
    frmOptions& d = f.dialog;
    CView3D& v = f.view;
    clsAxesForCube& axes = v.AxesForCube();
    const struct {
        const char* tab;
        QAbstractButton* box;
        std::function<bool()> state;
    } cases[] = {
        {"Basic", f.Check(d.idxChkTransparency), [&] { return v.bTransparencyDependsonValue(); }},
        {"Basic", f.Check(d.idxChkIsosurface), [&] { return v.bDrawIsoSurface(); }},
        {"Basic", f.Check(d.idxChkDrawCubesMoving), [&] { return v.bDrawCubesWhenMoving(); }},
        {"Basic", f.Check(d.idxChkDrawMapMoving), [&] { return v.bDrawGISMapWhenMoving(); }},
        {"Basic", f.Check(d.idxChkDrawNorthArrow), [&] { return v.bDrawNorthArrow(); }},
        {"Perspective", f.Check(d.idxChkAutoZNearZFar), [&] { return v.bAutoUpdateZFar(); }},
        {"Slicing", f.Check(d.idxChkClipPlaneEnabled[1]), [&] { return v.clipPlaneInfo().clipPlaneEnabled(1); }},
        {"Mirrors", d.chkShowMirrors(), [&] { return v.bShowMirrors(); }},
        {"Axes", f.Check(d.idxChkAxisAtMin[1]), [&] { return axes.getIncludeNumberonAxisAtZMin(1); }},
        {"Axes", f.Check(d.idxChkAxisAtMax[2]), [&] { return axes.getIncludeNumberonAxisAtZMax(2); }},
        {"Axes", f.Check(d.idxChkAxisInclude[3]), [&] { return axes.bIsDrawingNumbers(3); }},
        {"Axes", f.Check(d.idxChkShowClosestAxesOnly), [&] { return axes.bShowClosestAxesOnly(); }},
        {"Axes", f.Check(d.idxChkAxisMember[2][3]), [&] { return axes.getAxis(2, 3).bDrawNumbers; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        f.Select(QString::fromLatin1(c.tab));
        ASSERT_TRUE(c.box->isEnabled());
        const bool before = c.state();
        EXPECT_EQ(c.box->isChecked(), before);
        f.Click(c.box);
        EXPECT_EQ(c.state(), !before);
        EXPECT_EQ(c.box->isChecked(), !before);
    }
    // Clearing closest-only freed the edge boxes.
    EXPECT_TRUE(f.Check(d.idxChkAxisMember[1][1])->isEnabled());
}

TEST(frmOptionsCommit, TheTexturePlaneLoadsItsButtonAndItsClickStoresTheSamePlane)
{
    ValuesFixture f;
    f.view.setWhichPlaneToPasteTextureOn(1);
    f.changes.clear();
    f.dialog.Load();
    frmOptions& d = f.dialog;
    EXPECT_TRUE(d.optTexture(1)->isChecked());
    EXPECT_EQ(d.optTexture(1)->text(), "xz");
    EXPECT_EQ(f.view.WhichPlaneToPasteTextureOn(), 1);
    EXPECT_EQ(std::count(f.changes.begin(), f.changes.end(),
                         enmPropertiesChangedThatCanBePassed_WhichPlaneToPasteTextureOn),
              0);
    // Never shown: the frame stays hidden right of the strip, its boxes below the picture key.
    EXPECT_TRUE(d.frameControl(15)->isHidden());
    EXPECT_EQ(d.frameControl(15)->x(), d.TabStripRect().right() + 1);
    EXPECT_EQ(d.txtTextureWidthRepeats()->parentWidget(), d.frameControl(15));
    EXPECT_EQ(d.txtTextureWidthRepeats()->y(), d.cmdTexture()->y() + d.cmdTexture()->height());
    EXPECT_EQ(d.frameControl(16)->y(), d.txtTextureHeightRepeats()->y() + d.txtTextureHeightRepeats()->height());
    d.optTexture(2)->click();
    EXPECT_EQ(f.view.WhichPlaneToPasteTextureOn(), 2);
}

// ---------------------------------------------------------------------------------------------
// The Points tab

TEST(frmOptionsPoints, TheGroupsAreListedInTheirOrderAndTheFirstIsShownUntouched)
{
    ValuesFixture f;
    f.control.groups.createGroup("A")->setGroupVisible(false);
    f.control.groups.getGroup("A")->setDrawBoreline(true);
    f.control.groups.getGroup("A")->setPointSize_Pixels(7);
    f.control.groups.createGroup("B");
    f.Show();
    frmOptions& d = f.dialog;
    f.Select("Points");
    KeepWindow(d, "options-points");
    QListWidget* list = d.listPointGroups();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "A");
    EXPECT_EQ(list->item(1)->text(), "B");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(f.Check(d.idxChkPointGroupDraw)->isChecked());
    EXPECT_TRUE(f.Check(d.idxChkPointGroupDrawBorelines)->isChecked());
    EXPECT_FALSE(f.Check(d.idxChkPointGroupTransparency)->isChecked());
    EXPECT_EQ(f.Box(d.idxTxtPointSize)->text(), "7");
    EXPECT_EQ(d.lblControl(d.idxLblPointSize)->text(), "Size (pixels)");
    EXPECT_EQ(f.control.refreshes, 0);
    EXPECT_FALSE(f.control.groups.getGroup("A")->GroupVisible());

    // Choosing B shows its options; a click sets the group and repaints at once.
    QApplication::processEvents();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(f.Check(d.idxChkPointGroupDraw)->isChecked());
    EXPECT_EQ(f.Box(d.idxTxtPointSize)->text(), "5");
    f.Click(f.Check(d.idxChkPointGroupTransparency));
    EXPECT_TRUE(f.control.groups.getGroup("B")->getTransparencyBasedOnValue());
    EXPECT_EQ(f.control.refreshes, 1);
    f.Click(f.Check(d.idxChkPointGroupDraw));
    EXPECT_FALSE(f.control.groups.getGroup("B")->GroupVisible());
    EXPECT_EQ(f.control.refreshes, 2);
}

TEST(frmOptionsPoints, ThePointSizeIsRoundedAndSizesBelowOnePixelAreRefused)
{
    const struct {
        const char* typed;
        long size; // 0: refused, the box shows the group's size again
    } cases[] = {{"2.5", 2}, {"3", 3}, {"0.5", 0}, {"0", 0}, {"1000", 1000}, {"1001", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ValuesFixture f;
        f.control.groups.createGroup("Wells")->setPointSize_Pixels(6);
        f.Show();
        frmOptions& d = f.dialog;
        f.Select("Points");
        QLineEdit* size = f.Box(d.idxTxtPointSize);
        f.Enter(size, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.control.groups.getGroup("Wells")->PointSize_Pixels(), c.size ? c.size : 6);
        EXPECT_EQ(f.control.refreshes, c.size ? 1 : 0);
        if (!c.size) {
            EXPECT_EQ(size->text(), "6");
        }
    }
    // Leaving the box, or text that is not a number, commits nothing and keeps the text.
    ValuesFixture f;
    f.control.groups.createGroup("Wells");
    f.Show();
    f.Select("Points");
    QLineEdit* size = f.Box(f.dialog.idxTxtPointSize);
    f.TypeAndLeave(size, "9");
    f.Enter(size, "big");
    EXPECT_EQ(size->text(), "big");
    EXPECT_EQ(f.control.groups.getGroup("Wells")->PointSize_Pixels(), PointGroup::kDefaultPointSize);
}

TEST(frmOptionsPoints, WithoutAControlTheListSaysSoUntilAControlOwnsTheView)
{
    ValuesFixture f;
    f.view.setParentControl(nullptr);
    f.Show();
    frmOptions& d = f.dialog;
    f.Select("Points");
    QListWidget* list = d.listPointGroups();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "No Data Points");
    EXPECT_FALSE(list->isEnabled());
    // Nothing to set for the line.
    f.Click(f.Check(d.idxChkPointGroupDraw));
    EXPECT_EQ(f.control.refreshes, 0);

    // Once the view has its control, the next visit lists its (no) groups, enabled.
    f.view.setParentControl(&f.control);
    f.Select("Basic");
    f.Select("Points");
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(d.frameControl(d.idxFramePoints)->isVisible());
}

TEST(frmOptionsPoints, TheFilterPanelSeedsItsBoundsOnceAndEachOptionOpensItsOwnBoxes)
{
    ValuesFixture f;
    f.view.SetMinandMaxValuetoViewQuietly(1, 50);
    f.Show();
    frmOptions& d = f.dialog;
    frmPointRanges& p = *d.frmPointRanges();
    CPointRange& range = f.view.PointRange();
    // The first load seeds the bounds from the range to view; the option stays.
    EXPECT_EQ(range.currentPointRangeAtLeast(), 1);
    EXPECT_EQ(range.currentPointRangeBetween_Lower(), 1);
    EXPECT_EQ(range.currentPointRangeAtMost(), 50);
    EXPECT_EQ(range.currentPointRangeBetween_Upper(), 50);
    EXPECT_EQ(range.currentPointRangeOption(), 0);
    EXPECT_TRUE(p.optPointRange(3)->isChecked());
    EXPECT_EQ(p.txtPointRange_AtMost()->text(), "50");
    f.view.SetMinandMaxValuetoViewQuietly(2, 60);
    d.LoadValuesIntoControls(&f.view);
    EXPECT_EQ(range.currentPointRangeAtLeast(), 1);

    f.Select("Points");
    const auto enabledBoxes = [&] {
        return std::vector<bool>{p.txtPointRange_AtLeast()->isEnabled(), p.txtPointRange_AtMost()->isEnabled(),
                                 p.txtPointRange_Between(0)->isEnabled(), p.txtPointRange_Between(1)->isEnabled()};
    };
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(4, false));
    f.Click(p.optPointRange(0));
    EXPECT_EQ(range.currentPointRangeOption(), 1);
    f.Enter(p.txtPointRange_AtLeast(), "20");
    EXPECT_EQ(range.currentPointRangeAtLeast(), 20);
    EXPECT_TRUE(range.includeValue(20));
    EXPECT_FALSE(range.includeValue(19.99));

    // At most: only its box; the at-least bound stays and applies again when chosen.
    f.Click(p.optPointRange(1));
    EXPECT_EQ(range.currentPointRangeOption(), 2);
    EXPECT_EQ(enabledBoxes(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(range.currentPointRangeAtLeast(), 20);
    f.Click(p.optPointRange(0));
    EXPECT_FALSE(range.includeValue(10));

    // Between 10 and 5: both stored as typed, and nothing passes.
    f.Click(p.optPointRange(2));
    EXPECT_EQ(range.currentPointRangeOption(), 3);
    EXPECT_EQ(enabledBoxes(), (std::vector<bool>{false, false, true, true}));
    f.Enter(p.txtPointRange_Between(0), "10");
    f.Enter(p.txtPointRange_Between(1), "5");
    EXPECT_EQ(range.currentPointRangeBetween_Lower(), 10);
    EXPECT_EQ(range.currentPointRangeBetween_Upper(), 5);
    for (double value : {4.0, 5.0, 7.5, 10.0, 11.0})
        EXPECT_FALSE(range.includeValue(value)) << value;
    f.Enter(p.txtPointRange_Between(1), "many");
    EXPECT_EQ(p.txtPointRange_Between(1)->text(), "5");

    f.Click(p.optPointRange(3));
    EXPECT_EQ(range.currentPointRangeOption(), 0);
    EXPECT_EQ(enabledBoxes(), std::vector<bool>(4, false));
    KeepWindow(d, "options-points-filter");
}

TEST(frmOptionsPoints, SyncingWithTheLevelChoosesAtLeastAndShowsTheLevel)
{
    ValuesFixture f;
    f.view.setdLevelToHitIfDrawingIsoSurface(4.2);
    f.Show();
    frmOptions& d = f.dialog;
    frmPointRanges& p = *d.frmPointRanges();
    CPointRange& range = f.view.PointRange();
    f.Select("Points");
    f.Click(p.optPointRange(1));
    f.Click(p.chkPointRange_SyncWithLevel());
    EXPECT_TRUE(f.view.bSyncPointRangeWithIsosurfaceLevel());
    EXPECT_TRUE(p.chkPointRange_SyncWithLevel()->isChecked());
    EXPECT_TRUE(p.optPointRange(0)->isChecked());
    EXPECT_EQ(range.currentPointRangeOption(), 1);
    EXPECT_EQ(range.currentPointRangeAtLeast(), 4.2);
    EXPECT_EQ(p.txtPointRange_AtLeast()->text(), "4.2");
    EXPECT_TRUE(p.txtPointRange_AtLeast()->isEnabled());

    // The bound follows the level while synchronised.
    f.view.setdLevelToHitIfDrawingIsoSurface(6);
    EXPECT_EQ(p.txtPointRange_AtLeast()->text(), "6");

    f.Click(p.chkPointRange_SyncWithLevel());
    EXPECT_FALSE(f.view.bSyncPointRangeWithIsosurfaceLevel());
    EXPECT_FALSE(p.chkPointRange_SyncWithLevel()->isChecked());
    EXPECT_TRUE(p.optPointRange(0)->isChecked());
    EXPECT_EQ(range.currentPointRangeAtLeast(), 6);
}

TEST(frmOptionsPoints, UpdatePlotAsksTheControlForARepaintUnderTheHourglass)
{
    ValuesFixture f;
    f.Show();
    frmOptions& d = f.dialog;
    f.Select("Points");
    Qt::CursorShape during = Qt::ArrowCursor;
    int asked = 0;
    QObject::connect(&d, &frmOptions::UserWantsToUpdatePlot, [&](frmOptions* sender) {
        EXPECT_EQ(sender, &d);
        ++asked;
        if (QApplication::overrideCursor())
            during = QApplication::overrideCursor()->shape();
    });
    QPushButton* update = d.frmPointRanges()->cmdUpdatePlot();
    EXPECT_EQ(update->text(), "Update Plot");
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(frmOptionsPoints, TheListTakesTheTopLeftQuarterAndTheFilterTheLowerHalf)
{
    ValuesFixture f;
    f.Show();
    frmOptions& d = f.dialog;
    QGroupBox* points = d.frameControl(d.idxFramePoints);
    QListWidget* list = d.listPointGroups();
    EXPECT_EQ(list->parentWidget(), points);
    EXPECT_EQ(list->geometry(), QRect(0, 0, points->width() / 2, points->height() / 2));
    QWidget* ranges = d.frmPointRanges();
    EXPECT_EQ(ranges->geometry(), QRect(0, list->height(), points->width(), points->height() - list->height()));
    QGroupBox* group = d.frameControl(d.idxFramePointGroupOptions);
    EXPECT_EQ(group->geometry(), QRect(list->width(), 0, points->width() - list->width(), ranges->y()));
    QLabel* sizeLabel = d.lblControl(d.idxLblPointSize);
    EXPECT_EQ(sizeLabel->y(), f.Check(d.idxChkPointGroupTransparency)->geometry().bottom() + 1);
    EXPECT_EQ(f.Box(d.idxTxtPointSize)->x(), sizeLabel->geometry().right() + 1);
}

// Every box the user can see holds a value of the view, whatever tab shows it.
// Ends that read alike in the legend's form show the digits that tell them apart, so that a box
// given back keeps the range; so do the captions of the host's range.
TEST(frmOptionsLoading, RangeEndsThatReadAlikeTakeTheDigitsThatTellThemApart)
{
    const struct {
        double minimum, maximum;
        const char *minimumText, *maximumText, *minimumCaption, *maximumCaption;
    } cases[] = {
        {0, 1E-300, "0.00E+0", "1.00E-300", "Min 0.0E+0", "Max 1.0E-300"},
        {1.72E+308, 1.74E+308, "1.72E+308", "1.74E+308", "Min 1.72E+308", "Max 1.74E+308"},
        {0.18, 1221.68, "0.18", "1221.68", "Min 1.8E-1", "Max 1.2E+3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximumText);
        ValuesFixture f;
        f.control.legendFormat = QStringLiteral("Fixed");
        f.view.SetMinandMaxValuetoViewQuietly(c.minimum, c.maximum);
        f.Show();
        frmOptions& d = f.dialog;
        QLineEdit* minimum = f.Box(d.idxTxtMinimumValuetoView);
        QLineEdit* maximum = f.Box(d.idxTxtMaximumValuetoView);
        EXPECT_EQ(minimum->text(), c.minimumText);
        EXPECT_EQ(maximum->text(), c.maximumText);
        EXPECT_EQ(d.lblControl(d.idxTxtMinimumValuetoView)->text(), c.minimumCaption);
        EXPECT_EQ(d.lblControl(d.idxTxtMaximumValuetoView)->text(), c.maximumCaption);
        // Typed back as they read, each sets its end to a number that keeps the range.
        f.Enter(maximum, QString::fromLatin1(c.maximumText));
        f.Enter(minimum, QString::fromLatin1(c.minimumText));
        EXPECT_LT(f.view.MinimumValuetoView(), f.view.MaximumValuetoView());
        EXPECT_EQ(f.view.MinimumValuetoView(), c.minimum);
        EXPECT_EQ(f.view.MaximumValuetoView(), c.maximum);
    }
}

TEST(frmOptionsLoading, EveryShownBoxOfEveryTabHoldsALoadedValue)
{
    ValuesFixture f;
    f.view.SetMinandMaxValuetoViewQuietly(0.5, 250);
    f.view.Perspective().setFieldofView(30);
    f.view.Translation().X().setdelta(2);
    f.view.clipPlaneInfo().setClipPlaneEnabled(0, true);
    f.view.clipPlaneInfo().setPlane_c(0, 1);
    f.view.setdLevelToHitIfDrawingIsoSurface(42);
    f.control.groups.createGroup("Wells");
    f.Show();
    frmOptions& d = f.dialog;
    d.setShowRotationTab(true);
    d.CurrentTextControl()->setVisible(true);
    d.lblNumberOfMirrors()->setVisible(true);
    const QStringList unloaded = {"", "Text1", "labels", "min", "max", "font"};
    QTabBar* strip = d.tabstripOptions();
    for (int i = 0; i < strip->count(); ++i) {
        const QString tab = strip->tabText(i);
        SCOPED_TRACE(tab.toStdString());
        f.Select(tab);
        KeepWindow(d, "options-loaded-" + tab.toLower());
        int shown = 0;
        for (QLineEdit* box : d.findChildren<QLineEdit*>())
            if (box->isVisible()) {
                ++shown;
                EXPECT_FALSE(unloaded.contains(box->text())) << box->objectName().toStdString();
            }
        EXPECT_GT(shown, 0);
    }
}

TEST(frmOptionsPoints, ABoundCommittedWithEnterKeepsTheFocusInItsBox)
{
    ValuesFixture f;
    f.Show();
    f.Select("Points");
    frmPointRanges& p = *f.dialog.frmPointRanges();
    f.Click(p.optPointRange(0));
    QLineEdit* atLeast = p.txtPointRange_AtLeast();
    ASSERT_TRUE(MakeActive(f.dialog));
    atLeast->setFocus(Qt::MouseFocusReason);
    f.Enter(atLeast, "3");
    EXPECT_EQ(f.view.PointRange().currentPointRangeAtLeast(), 3);
    EXPECT_TRUE(atLeast->hasFocus());
}
