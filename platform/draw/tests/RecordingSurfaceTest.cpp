#include "platform/draw/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

using draw::Event;
using draw::RecordingSurface;

TEST(RecordingSurface, MapsItsScaleAndWritesDownIt)
{
    RecordingSurface surface(400, 400);
    surface.setScale(0, 100, 100, -100);
    EXPECT_EQ(surface.ToDevice({25, 75}), QPointF(100, 100));
    EXPECT_EQ(surface.FromDevice({100, 100}), QPointF(25, 75));
    const double line = surface.TextHeight(QStringLiteral("X"));
    EXPECT_NEAR(line, 1.2 * 8.25 * 96 / 72 / 4, 1e-12);
    surface.setCurrentX(40);
    surface.setCurrentY(50);
    surface.Print(QStringLiteral("first"));
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_NEAR(surface.CurrentY(), 50 - line, 1e-12);
    surface.Print(QString());
    EXPECT_EQ(surface.Texts(), QList<QString>{QStringLiteral("first")});
}

TEST(RecordingSurface, StampsTheStateInForceAndClearsOnlyOnScreen)
{
    RecordingSurface screen(200, 100);
    screen.setFillStyle(draw::Fill::Solid);
    screen.setDrawWidth(0);
    screen.Box(1, 2, 3, 4, draw::kWhite);
    ASSERT_EQ(screen.RecordsOf(Event::Box).size(), 1u);
    EXPECT_EQ(screen.RecordsOf(Event::Box)[0].fillStyle, draw::Fill::Solid);
    EXPECT_EQ(screen.RecordsOf(Event::Box)[0].drawWidth, 1);
    EXPECT_EQ(screen.CurrentX(), 3);
    screen.Cls();
    EXPECT_EQ(screen.RecordsOf(Event::Clear).size(), 1u);
    EXPECT_EQ(screen.CurrentY(), 0);

    RecordingSurface printer(200, 100, true);
    printer.Line(0, 0, 5, 6, draw::kBlack);
    printer.Cls();
    EXPECT_TRUE(printer.RecordsOf(Event::Clear).empty());
    EXPECT_EQ(printer.CurrentY(), 6);

    RecordingSurface empty(0, 0);
    EXPECT_EQ(empty.TextWidth(QStringLiteral("text")), 0);
    EXPECT_EQ(empty.ToDevice({5, 5}), QPointF(0, 0));
}

} // namespace
