/*
 * Sends real Qt mouse and key events to the legend window's widgets and checks that they reach its
 * handlers and change the legend. Band positions are given as depths, 0 at the top and 1 at the
 * bottom, and turned into pixels by a shared helper.
 */
#include "ManagerFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest/QTest>

namespace {

using LegendWindowEvents = ManagerFixture;

// The pixel row of a band depth.
QPoint At(const LegendBandWidget& band, double depth)
{
    // On a band 320 pixels high, depth 0.25 gives row 80 and depth 0.5 gives row 160.
    return QPoint(band.width() / 2, int(std::lround(depth * band.height())));
}

void Move(LegendBandWidget& band, double depth)
{
    const QPointF local = At(band, depth);
    // A move changes no button, hence NoButton, but reports the left one as held, as during a
    // drag.
    QMouseEvent move(QEvent::MouseMove, local, band.mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&band, &move);
}

} // namespace

TEST_F(LegendWindowEvents, PressDragReleaseAndDeleteOnTheBand)
{
    // A copy is used because the default legend is fixed and ignores presses.
    auto legend = Copy("Default Continuous", "Spectrum");
    frmLegendManager& w = Open();
    Choose("Spectrum");
    LegendBandWidget& band = *w.pbxLegend();
    ASSERT_EQ(band.height(), 320);

    QTest::mousePress(&band, Qt::LeftButton, Qt::NoModifier, At(band, 0.5));
    ASSERT_EQ(legend->NumberOfCategories(), 3);
    EXPECT_DOUBLE_EQ(legend->CategoryThreshold(2), 0.5);
    EXPECT_TRUE(w.DraggingLine());
    Move(band, 0.25);
    // Thresholds grow upward while depth grows downward: 1 - 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(legend->CategoryThreshold(2), 0.75);
    EXPECT_EQ(band.HighlightLeft().top() + band.HighlightLeft().height() / 2, 80);
    EXPECT_EQ(band.HighlightRight().right(), band.width() - 1);
    QTest::mouseRelease(&band, Qt::LeftButton, Qt::NoModifier, At(band, 0.25));
    EXPECT_FALSE(w.DraggingLine());
    EXPECT_TRUE(band.LineVisible(2));

    // The band has the focus from the press, so the Delete key reaches it.
    band.setFocus();
    QTest::keyClick(&band, Qt::Key_Delete);
    EXPECT_EQ(legend->NumberOfCategories(), 2);
    EXPECT_FALSE(band.HighlightBoxesVisible());
}

TEST_F(LegendWindowEvents, ALabelClickOpensTheEntryBoxAndEnterTakesIt)
{
    auto legend = Copy("Default Categorical", "Classes");
    frmLegendManager& w = Open();
    Choose("Classes");
    QLabel* label = w.lblCategoryLabel(3);
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::RightButton);
    QLineEdit* box = w.txtCategoryThreshold();
    ASSERT_TRUE(box->isVisible());
    // Typing then replaces the old value instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, "3.5");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(legend->CategoryThreshold(3), 3.5);
    EXPECT_EQ(w.lblCategoryLabel(3)->text(), "3.5");
}
