#include "platform/draw/painter/PictureBoxWidget.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using draw::PictureBoxWidget;

TEST(PictureBoxWidget, ItsSurfaceIsItsSizeAndShowsWhatIsDrawn)
{
    PictureBoxWidget box(QStringLiteral("GraphicsPictureBox"));
    box.resize(400, 400);
    draw::ImageSurface& surface = box.Surface();
    EXPECT_EQ(surface.Width(), 400);
    EXPECT_EQ(surface.Height(), 400);
    EXPECT_EQ(surface.Name(), "GraphicsPictureBox");
    surface.setScale(0, 100, 100, -100);
    surface.FilledBox(0, 0, 50, 50, draw::RGB(0, 0, 255));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(100, 300), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(300, 100), qRgb(255, 255, 255));
}

TEST(PictureBoxWidget, ResizingKeepsTheDrawingAndAsksForAnother)
{
    PictureBoxWidget box;
    box.resize(100, 100);
    box.show();
    box.Surface().FilledBox(0, 0, 100, 100, draw::kBlack);
    int resized = 0;
    QObject::connect(&box, &PictureBoxWidget::Resized, [&resized] { ++resized; });
    box.resize(150, 120);
    EXPECT_EQ(resized, 1);
    const QImage& image = box.Surface().Image();
    EXPECT_EQ(image.size(), QSize(150, 120));
    EXPECT_EQ(image.pixel(99, 99), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(120, 110), qRgb(255, 255, 255));
}

TEST(PictureBoxWidget, AChildBoxSitsInTheParentsUnitsWithAScaleOfItsOwn)
{
    PictureBoxWidget box;
    box.resize(400, 400);
    box.Surface().setScale(0, 100, 100, -100);
    PictureBoxWidget* legend = box.AddChild(QStringLiteral("pbxColorLegend"));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(box.Child(QStringLiteral("pbxColorLegend")), legend);
    EXPECT_FALSE(legend->Surface().Visible());

    legend->MoveChild(75, 90, 20, -50); // a y-up scale: the height runs down the picture
    EXPECT_EQ(legend->geometry(), QRect(300, 40, 80, 200));
    draw::ImageSurface& band = legend->Surface();
    EXPECT_EQ(band.Width(), 80);
    EXPECT_EQ(band.Height(), 200);
    band.setScale(0, 1, 1, -1);
    EXPECT_EQ(band.ToDevice({1, 0}), QPointF(80, 200));
    EXPECT_EQ(box.Surface().ToDevice({25, 75}), QPointF(100, 100));

    band.setVisible(true);
    EXPECT_TRUE(band.Visible());
    band.FilledBox(0, 0, 1, 0.5, draw::RGB(255, 0, 0));
    EXPECT_EQ(box.Surface().Image().pixel(340, 200), qRgb(255, 255, 255)); // the parent's own image
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(340, 200), qRgb(255, 0, 0));  // lower half of the band
    EXPECT_EQ(shown.pixel(340, 60), qRgb(255, 255, 255));

    band.setVisible(false);
    EXPECT_EQ(box.grab().toImage().pixel(340, 200), qRgb(255, 255, 255));
}

} // namespace
