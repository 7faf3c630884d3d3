#include "ManagerFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using graphics::clsLegend;

namespace {

std::vector<double> Thresholds(const clsLegend& legend)
{
    std::vector<double> t;
    for (int i = 1; i <= legend.NumberOfCategories(); ++i)
        t.push_back(legend.CategoryThreshold(i));
    return t;
}

std::vector<double> Colours(const clsLegend& legend)
{
    std::vector<double> c;
    for (int i = 1; i <= legend.NumberOfCategories(); ++i)
        c.push_back(legend.CategoryColor(i));
    return c;
}

// Positions made from depths carry rounding.
void ExpectPositions(const clsLegend& legend, const std::vector<double>& expected)
{
    const std::vector<double> t = Thresholds(legend);
    ASSERT_EQ(t.size(), expected.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(t[i], expected[i], 1E-12) << "threshold " << i + 1;
}

std::vector<double> Palette(clsLegend& legend)
{
    std::vector<double> p;
    for (int i = 1; i <= legend.LegendResolution(); ++i)
        p.push_back(legend.ColorPalette(i));
    return p;
}

// A categorical legend with the given visible thresholds; colour i is 10 * i.
void SetVisible(clsLegend& legend, const std::vector<double>& visible)
{
    const int n = int(visible.size()) + 2;
    legend.setNumberOfCategories(n);
    legend.setCategoryThreshold(1, -1E+20);
    for (std::size_t i = 0; i < visible.size(); ++i)
        legend.setCategoryThreshold(int(i) + 2, visible[i]);
    legend.setCategoryThreshold(n, 1E+20);
    for (int i = 1; i <= n; ++i)
        legend.setCategoryColor(i, 10.0 * i);
    legend.setEvenSpacing(false);
    graphics::CalculateVirtualLegendBoundaries(legend);
}

using LegendWindow = ManagerFixture;

} // namespace

TEST_F(LegendWindow, ANewWindowShowsTheDefaultContinuousLegendFixed)
{
    frmLegendManager& w = Open();
    EXPECT_EQ(w.windowTitle(), "Legends");
    EXPECT_EQ(ListEntries(), (QStringList{"Default Continuous", "Default Categorical", "Risk Scale",
                                          "Professional Judgment Scale", "(New Continuous Palette)",
                                          "(New Categorical)"}));
    EXPECT_EQ(w.cmbLegends()->currentIndex(), 0);
    EXPECT_TRUE(w.lblFixedContinuous()->isVisible());
    EXPECT_TRUE(w.lblFixedContinuous()->text().startsWith("Continuous legends apply the colorband spectrum"));
    EXPECT_TRUE(w.lblContinuousLegendMessage(0)->isVisible());
    EXPECT_EQ(w.lblContinuousLegendMessage(0)->text(), "Continuous");
    EXPECT_FALSE(w.lblContinuousLegendMessage(1)->isVisible());
    EXPECT_FALSE(w.lblFixedCategorical()->isVisible());
    EXPECT_TRUE(w.pbxLegend()->LoadedLines().empty());
    EXPECT_FALSE(w.pbxLegend()->HighlightBoxesVisible());
    EXPECT_FALSE(w.chkEvenSpacing()->isEnabled());
    EXPECT_FALSE(w.chkEvenSpacing()->isChecked());
    EXPECT_FALSE(w.Command1()->isEnabled());
    EXPECT_FALSE(w.DeleteKeyActive());
    // The band is drawn in the band's own place, in twips, with y growing upward.
    EXPECT_EQ(lastBandLegend, "Default Continuous");
    EXPECT_EQ(bandBox[0], 15);
    EXPECT_EQ(bandBox[1], 375);
    EXPECT_EQ(bandBox[2], 1710);
    EXPECT_EQ(bandBox[3], -4800);
}

TEST_F(LegendWindow, FixedAndEditableViews)
{
    Copy("Default Continuous", "Spectrum");
    Copy("Default Categorical", "Classes");
    frmLegendManager& w = Open();

    Choose("Risk Scale");  // an editable categorical legend with even spacing
    EXPECT_TRUE(w.chkEvenSpacing()->isEnabled());
    EXPECT_TRUE(w.chkEvenSpacing()->isChecked());
    EXPECT_TRUE(w.Command1()->isEnabled());
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(w.lblCategoricalLegendMessage(i)->isVisible()) << i;
    EXPECT_EQ(w.lblCategoricalLegendMessage(7)->text(),
              "Right mouse click on the legend, select a color from the color pallette, and press OK.");
    EXPECT_FALSE(w.lblFixedCategorical()->isVisible());
    // Labels 2..5 beside the band, spread evenly from the top of the band to its bottom.
    ASSERT_NE(w.lblCategoryLabel(5), nullptr);
    EXPECT_EQ(w.lblCategoryLabel(2)->text(), "1E-06");
    EXPECT_EQ(w.lblCategoryLabel(5)->text(), "0.001");
    EXPECT_EQ(w.lblCategoryLabel(2)->x(), (15 + 1881) / 15);
    const int gap1 = w.lblCategoryLabel(4)->y() - w.lblCategoryLabel(5)->y();
    const int gap2 = w.lblCategoryLabel(2)->y() - w.lblCategoryLabel(3)->y();
    EXPECT_NEAR(gap1, gap2, 1);
    EXPECT_GT(gap1, 50);

    Choose("Default Categorical");  // fixed: its flag shown, the box disabled
    EXPECT_FALSE(w.chkEvenSpacing()->isEnabled());
    EXPECT_FALSE(w.chkEvenSpacing()->isChecked());
    EXPECT_FALSE(w.Command1()->isEnabled());
    EXPECT_TRUE(w.lblFixedCategorical()->isVisible());
    EXPECT_EQ(w.lblFixedCategorical()->text(), "Categorical legends colour each value by the class whose thresholds "
                                                 "contain it; this legend cannot be edited.");
    EXPECT_EQ(w.lblCategoricalLegendMessage(0)->text(), "Categorical Legend");  // shown editable before
    EXPECT_FALSE(w.lblCategoricalLegendMessage(1)->isVisible());
    EXPECT_FALSE(w.lblCategoryLabel(5)->isVisible());

    Choose("Spectrum");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(w.lblContinuousLegendMessage(i)->isVisible()) << i;
    EXPECT_EQ(w.lblContinuousLegendMessage(0)->text(), "Continuous Legend");
    EXPECT_TRUE(w.lblContinuousLegendMessage(3)->font().bold());
    EXPECT_FALSE(w.lblCategoryLabel(2)->isVisible());
    EXPECT_FALSE(w.chkEvenSpacing()->isEnabled());
    EXPECT_FALSE(w.DeleteKeyActive());  // only its two ends
}

TEST_F(LegendWindow, EvenCategoriesFollowTheCheckBox)
{
    auto legend = Copy("Default Categorical", "Classes");
    SetVisible(*legend, {2, 3, 10});
    frmLegendManager& w = Open();
    Choose("Classes");
    const int byValue = w.lblCategoryLabel(3)->y();
    w.chkEvenSpacing()->click();
    EXPECT_TRUE(legend->EvenSpacing());
    const int even = w.lblCategoryLabel(3)->y();
    EXPECT_LT(even, byValue);  // 3 moves up to the middle of 2 and 10
    EXPECT_NEAR(even, (w.lblCategoryLabel(2)->y() + w.lblCategoryLabel(4)->y()) / 2.0, 1);
}

TEST_F(LegendWindow, NewLegendEntriesOpenTheDialogForTheirKind)
{
    frmLegendManager& w = Open();
    Choose("Risk Scale");
    int offered = 0;
    WhenDialogShown([&](frmNewLegendName* d) {
        offered = d->cmbLegends()->count();
        d->cmdCancel()->click();
    });
    Choose("(New Categorical)");
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(w.cmbLegends()->currentText(), "Risk Scale");
    EXPECT_EQ(legends.Count(), 4);

    WhenDialogShown([&](frmNewLegendName* d) {
        EXPECT_EQ(d->TypeOfLegend(), 1);
        d->txtNewLegendName()->setText("Spectrum");
        d->Command1()->click();
    });
    Choose("(New Continuous Palette)");
    EXPECT_EQ(ListEntries().indexOf("Spectrum"), ListEntries().indexOf("(New Continuous Palette)") - 1);
    EXPECT_EQ(w.cmbLegends()->currentText(), "Spectrum");
    EXPECT_EQ(lastBandLegend, "Spectrum");
    EXPECT_TRUE(w.lblContinuousLegendMessage(4)->isVisible());
}

TEST_F(LegendWindow, ApplyAndDeleteAskTheHost)
{
    Copy("Risk Scale", "Mine");
    frmLegendManager& w = Open();
    Choose("Default Categorical");
    w.Command2()->click();
    EXPECT_EQ(applied, (std::vector<QString>{"Default Categorical"}));

    Choose("Mine");
    ASSERT_TRUE(w.Command1()->isEnabled());
    // Delete works while the entry box is open; the box goes with the legend it belonged to.
    w.lblCategoryLabel_Click(2);
    ASSERT_TRUE(w.txtCategoryThreshold()->isVisible());
    w.Command1()->click();
    EXPECT_FALSE(w.txtCategoryThreshold()->isVisible());
    EXPECT_TRUE(w.cmbLegends()->isEnabled());
    w.txtCategoryThreshold()->setText("0.5");
    w.txtCategoryThreshold_KeyPress(Qt::Key_Return);
    EXPECT_EQ(legends.Item(1)->CategoryThreshold(2), 1);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].first, "Mine");
    EXPECT_EQ(deleted[0].second, "Default Continuous");
    EXPECT_FALSE(legends.Contains("Mine"));
    EXPECT_EQ(w.cmbLegends()->currentIndex(), 0);
    EXPECT_FALSE(ListEntries().contains("Mine"));

    // The fixed legends cannot be deleted, whatever calls the button.
    Choose("Default Categorical");
    w.Command1_Click();
    EXPECT_EQ(deleted.size(), 1u);
    EXPECT_TRUE(legends.Contains("Default Categorical"));
}

TEST_F(LegendWindow, AHostWithoutDeleteButWithResetToDefault)
{
    int resets = 0;
    LegendManagerSettings settings = Settings();
    settings.Delete = nullptr;
    settings.ResetToDefault = [&] {
        ++resets;
        graphics::CreateDefaultLegends(keys, legends);
    };
    Copy("Risk Scale", "Mine");
    frmLegendManager& w = Open(std::move(settings));
    EXPECT_FALSE(w.Command1()->isVisibleTo(&w));
    EXPECT_TRUE(w.cmdResetToDefault()->isVisibleTo(&w));
    Choose("Mine");

    answers->AnswerMessage(ui::MsgResult::No, "Reset legends to default (this will delete any legends you have created)?");
    w.cmdResetToDefault()->click();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(answers->Questions().back().defaultButton, ui::MsgDefault::Second);

    answers->AnswerMessage(ui::MsgResult::Yes);
    w.cmdResetToDefault()->click();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(ListEntries().contains("Mine"));
    EXPECT_EQ(w.cmbLegends()->currentIndex(), 0);
    EXPECT_EQ(lastBandLegend, "Default Continuous");
}

TEST_F(LegendWindow, ContinuousGestures)
{
    auto legend = Copy("Default Continuous", "Spectrum");
    frmLegendManager& w = Open();
    Choose("Spectrum");
    const std::vector<double> before = Palette(*legend);

    // A left press in the middle adds the point the band shows there.
    w.pbxLegend_MouseDown(Qt::LeftButton, 0.5);
    EXPECT_EQ(Thresholds(*legend), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(Colours(*legend), (std::vector<double>{380, 530, 680}));
    EXPECT_EQ(w.SelectedLine(), 2);
    EXPECT_TRUE(w.DeleteKeyActive());
    EXPECT_TRUE(w.pbxLegend()->HighlightBoxesVisible());
    EXPECT_DOUBLE_EQ(w.pbxLegend()->HighlightDepth(), 0.5);
    EXPECT_TRUE(w.pbxLegend()->LineWhite(2));
    w.pbxLegend_MouseUp(Qt::LeftButton, 0.5);
    EXPECT_FALSE(w.DraggingLine());
    EXPECT_FALSE(w.pbxLegend()->LineWhite(2));
    EXPECT_EQ(Palette(*legend), before);

    // A press within 2 % of a line takes it; a drag onto a neighbour stops short of it.
    w.pbxLegend_MouseDown(Qt::LeftButton, 0.8);  // adds 0.2
    w.pbxLegend_MouseUp(Qt::LeftButton, 0.8);
    ASSERT_EQ(legend->NumberOfCategories(), 4);
    w.pbxLegend_MouseDown(Qt::LeftButton, 0.515);
    EXPECT_EQ(w.SelectedLine(), 3);
    EXPECT_EQ(legend->NumberOfCategories(), 4);
    w.pbxLegend_MouseMove(Qt::LeftButton, 0.6);
    EXPECT_DOUBLE_EQ(legend->CategoryThreshold(3), 0.4);
    w.pbxLegend_MouseMove(Qt::LeftButton, 0.8);   // onto the line at 0.2
    w.pbxLegend_MouseMove(Qt::LeftButton, 0.95);  // past it
    EXPECT_DOUBLE_EQ(legend->CategoryThreshold(3), 0.4);
    EXPECT_NEAR(w.pbxLegend()->LineDepth(3), 0.6, 1E-12);
    w.pbxLegend_MouseUp(Qt::LeftButton, 0.95);
    EXPECT_EQ(Colours(*legend), (std::vector<double>{380, 440, 530, 680}));

    // Deleting the top line selects the lowest; deleting another selects the next one up.
    w.pbxLegend_MouseDown(Qt::LeftButton, 0.3);  // adds 0.7 as line 4
    w.pbxLegend_MouseUp(Qt::LeftButton, 0.3);
    ASSERT_EQ(w.SelectedLine(), 4);
    w.pbxLegend_KeyDown(Qt::Key_Delete);
    ExpectPositions(*legend, {0, 0.2, 0.4, 1});
    EXPECT_EQ(w.SelectedLine(), 2);
    EXPECT_NEAR(w.pbxLegend()->HighlightDepth(), 0.8, 1E-12);
    w.pbxLegend_KeyDown(Qt::Key_A);  // other keys do nothing
    EXPECT_EQ(legend->NumberOfCategories(), 4);
    w.pbxLegend_KeyDown(Qt::Key_Delete);
    ExpectPositions(*legend, {0, 0.4, 1});
    EXPECT_EQ(w.SelectedLine(), 2);

    // Deleting the only interior line leaves the ends: no lines, no boxes, no Delete key.
    w.pbxLegend_KeyDown(Qt::Key_Delete);
    EXPECT_EQ(Thresholds(*legend), (std::vector<double>{0, 1}));
    EXPECT_TRUE(w.pbxLegend()->LoadedLines().empty());
    EXPECT_FALSE(w.pbxLegend()->HighlightBoxesVisible());
    EXPECT_FALSE(w.DeleteKeyActive());
    w.pbxLegend_KeyDown(Qt::Key_Delete);
    EXPECT_EQ(legend->NumberOfCategories(), 2);
}

TEST_F(LegendWindow, TheSelectionFollowsTheLegendShown)
{
    auto many = Copy("Default Continuous", "Many");
    auto few = Copy("Default Continuous", "Few");
    auto fresh = Copy("Default Continuous", "Fresh");
    for (double p : {0.1, 0.2, 0.3, 0.4, 0.5})
        graphics::AddControlPoint(*many, p);
    graphics::AddControlPoint(*few, 0.3);
    graphics::AddControlPoint(*few, 0.6);
    graphics::AddControlPoint(*fresh, 0.6);
    frmLegendManager& w = Open();

    // No line chosen since loading: the boxes wait at the bottom edge.
    Choose("Fresh");
    EXPECT_TRUE(w.pbxLegend()->HighlightBoxesVisible());
    EXPECT_DOUBLE_EQ(w.pbxLegend()->HighlightDepth(), 1);
    EXPECT_EQ(w.pbxLegend()->LoadedLines(), (std::vector<int>{2}));

    Choose("Many");
    w.pbxLegend_MouseDown(Qt::LeftButton, 1 - 0.4);
    w.pbxLegend_MouseUp(Qt::LeftButton, 1 - 0.4);
    ASSERT_EQ(w.SelectedLine(), 5);
    Choose("Few");  // n = 4
    EXPECT_EQ(w.SelectedLine(), 2);
    EXPECT_DOUBLE_EQ(w.pbxLegend()->HighlightDepth(), 1 - 0.3);
    EXPECT_EQ(w.pbxLegend()->LoadedLines(), (std::vector<int>{2, 3}));
}

TEST_F(LegendWindow, FixedLegendsTakeNoGestures)
{
    frmLegendManager& w = Open();
    w.pbxLegend_MouseDown(Qt::LeftButton, 0.5);
    EXPECT_EQ(legends.Item(1)->NumberOfCategories(), 2);
    Choose("Default Categorical");
    w.pbxLegend_MouseDown(Qt::LeftButton, 0.5);
    EXPECT_EQ(legends.Item(2)->NumberOfCategories(), 5);
    w.lblCategoryLabel_Click(3);
    EXPECT_FALSE(w.txtCategoryThreshold()->isVisible());
}

TEST_F(LegendWindow, CategoricalClicksSplitAndRecolour)
{
    auto legend = Copy("Default Categorical", "Classes");
    SetVisible(*legend, {0, 10, 20});  // band 21 at the top to -1 at the bottom
    frmLegendManager& w = Open();
    Choose("Classes");
    const int drawn = bandDrawings;

    // A left click inside a class splits it into two of its colour and widens the bounds.
    w.pbxLegend_MouseDown(Qt::LeftButton, 13.0 / 22);  // the value 8 (21 - 22 d)
    w.pbxLegend_MouseUp(Qt::LeftButton, 0);
    ASSERT_EQ(legend->NumberOfCategories(), 6);
    EXPECT_NEAR(legend->CategoryThreshold(3), 8, 1E-12);
    EXPECT_EQ(legend->CategoryThreshold(4), 10);
    EXPECT_EQ(Colours(*legend), (std::vector<double>{10, 20, 20, 30, 40, 50}));
    EXPECT_GT(bandDrawings, drawn);
    EXPECT_EQ(w.lblCategoryLabel(3)->text(), "8");

    // A click exactly on a threshold adds nothing.
    legend->setVirtualCategoryTop(21);
    legend->setVirtualCategoryBottom(-1);
    w.pbxLegend_MouseDown(Qt::LeftButton, 0.5);  // the value 10
    EXPECT_EQ(legend->NumberOfCategories(), 6);

    // A right click recolours the class; Cancel leaves every colour and redraws.
    answers->CancelColor();
    const int beforeCancel = bandDrawings;
    w.pbxLegend_MouseDown(Qt::RightButton, 0.1);  // the class 10..20
    EXPECT_EQ(Colours(*legend), (std::vector<double>{10, 20, 20, 30, 40, 50}));
    EXPECT_GT(bandDrawings, beforeCancel);
    EXPECT_EQ(answers->Questions().back().defaultText, "#000000");  // black at first

    answers->AnswerColor(QColor(0, 128, 255));
    w.pbxLegend_MouseDown(Qt::RightButton, 0.1);
    EXPECT_EQ(legend->CategoryColor(4), graphics::RGBNumber(0, 128, 255));
    // The next colour dialog starts from the colour last chosen.
    answers->CancelColor();
    w.pbxLegend_MouseDown(Qt::RightButton, 0.95);
    EXPECT_EQ(answers->Questions().back().defaultText, "#0080ff");
    EXPECT_EQ(legend->CategoryColor(2), 20);
}

TEST_F(LegendWindow, TheThresholdEntryBox)
{
    auto four = Copy("Default Categorical", "Four");
    SetVisible(*four, {2, 3});
    auto five = Copy("Default Categorical", "Five");
    SetVisible(*five, {2, 3, 4});
    frmLegendManager& w = Open();
    QLineEdit* box = w.txtCategoryThreshold();

    Choose("Four");
    w.lblCategoryLabel_Click(3);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "3");
    EXPECT_FALSE(w.cmbLegends()->isEnabled());
    EXPECT_EQ(box->x(), w.lblCategoryLabel(3)->x());
    // Nine tenths of the way to the help column, though no continuous help has been shown.
    EXPECT_NEAR(box->width(), 0.9 * (w.width() / 2 - box->x()), 1);

    // Four thresholds: clearing is refused, and the old value comes back.
    answers->AnswerMessage(ui::MsgResult::Ok, "You must have at least 3 categories (two threshold values).");
    box->clear();
    w.txtCategoryThreshold_KeyPress(Qt::Key_Return);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "3");
    EXPECT_EQ(four->NumberOfCategories(), 4);

    // A value that would close the span is refused the same way.
    answers->AnswerMessage(ui::MsgResult::Ok, "You must have at least 3 categories (two threshold values.");
    box->setText("2");
    w.txtCategoryThreshold_KeyPress(Qt::Key_Return);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "3");
    EXPECT_EQ(Thresholds(*four), (std::vector<double>{-1E+20, 2, 3, 1E+20}));

    answers->AnswerMessage(ui::MsgResult::Ok, "You must enter a numerical value.");
    box->setText("three");
    w.txtCategoryThreshold_KeyPress(Qt::Key_Return);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "three");

    // Keys other than Enter do nothing; a second label waits for the box to close.
    w.txtCategoryThreshold_KeyPress(Qt::Key_Tab);
    w.lblCategoryLabel_Click(2);
    EXPECT_EQ(w.ThresholdBeingEdited(), 3);

    // A value taken closes the box and frees the list.
    box->setText("7");
    w.txtCategoryThreshold_KeyPress(Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(w.cmbLegends()->isEnabled());
    EXPECT_EQ(Thresholds(*four), (std::vector<double>{-1E+20, 2, 7, 1E+20}));

    Choose("Five");
    // The lowest visible threshold typed above all others moves to the top; colours stay.
    w.lblCategoryLabel_Click(2);
    box->setText("9");
    w.txtCategoryThreshold_KeyPress(Qt::Key_Enter);
    EXPECT_EQ(Thresholds(*five), (std::vector<double>{-1E+20, 3, 4, 9, 1E+20}));
    EXPECT_EQ(Colours(*five), (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_EQ(w.lblCategoryLabel(4)->text(), "9");

    // Five thresholds: clearing removes the threshold and the class above it.
    w.lblCategoryLabel_Click(3);
    box->clear();
    w.txtCategoryThreshold_KeyPress(Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Thresholds(*five), (std::vector<double>{-1E+20, 3, 9, 1E+20}));
    EXPECT_EQ(Colours(*five), (std::vector<double>{10, 20, 40, 50}));
    EXPECT_FALSE(w.lblCategoryLabel(4)->isVisible());
}
