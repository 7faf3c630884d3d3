#include "viewer3d/Modules/modWindowOnTop.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ViewerWindowOnTop, StaysInPlaceAndShownWhileItsBandChanges)
{
    QWidget window;
    window.setGeometry(40, 50, 200, 120);
    window.show();
    viewer3d::modWindowOnTop::EnabledDisableMakeWindowonTop(&window, true);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(200, 120));
    viewer3d::modWindowOnTop::EnabledDisableMakeWindowonTop(&window, false);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    viewer3d::modWindowOnTop::EnabledDisableMakeWindowonTop(nullptr, true);
}

} // namespace
