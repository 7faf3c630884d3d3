#include "platform/ui/WidgetProgressSink.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(Progress, WidgetSinkShowsTextAndPercentage)
{
    QStatusBar statusBar;
    auto* bar = new QProgressBar;
    auto* label = new QLabel;
    ui::WidgetProgressSink sink(&statusBar, bar, label);
    sink.SetStatusText("Calculating . . . ");
    sink.SetPercent(42.6);
    EXPECT_EQ(statusBar.currentMessage(), "Calculating . . . ");
    EXPECT_EQ(label->text(), "Calculating . . . ");
    EXPECT_EQ(bar->value(), 43);
    sink.SetPercent(-5);
    EXPECT_EQ(bar->value(), 0);
    sink.EndProgress();
    EXPECT_TRUE(bar->isHidden());

    delete bar;
    delete label;
    sink.SetPercent(10); // widgets gone: dropped, no crash
    sink.SetStatusText("Ready");
    EXPECT_EQ(statusBar.currentMessage(), "Ready");
}

TEST(Progress, WidgetSinkShowsTheSecondPanelInItsLabel)
{
    QStatusBar statusBar;
    QLabel panel2;
    ui::WidgetProgressSink sink(&statusBar);
    sink.SetStatusText("Generating Graphic . . . ", 2); // no second panel yet: the status bar shows it
    EXPECT_EQ(statusBar.currentMessage(), "Generating Graphic . . . ");

    sink.setSecondPanel(&panel2);
    sink.SetStatusText("Ready");
    sink.SetStatusText("Cleanup goal 5/Blocks: 2 x 2 x 1=4", 2);
    EXPECT_EQ(panel2.text(), "Cleanup goal 5/Blocks: 2 x 2 x 1=4");
    EXPECT_EQ(statusBar.currentMessage(), "Ready");
}

// Long work that pulses lets a window repaint what waits to be painted, with no report of its
// own to the sink.
TEST(Progress, WidgetSinkRepaintsWhileLongWorkPulses)
{
    struct Counting : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(120, 80);
    window.show();
    for (int i = 0; i < 20 && window.paints == 0; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(window.paints, 0);
    QStatusBar statusBar;
    const runtime::ScopedProgressSink scope(std::make_shared<ui::WidgetProgressSink>(&statusBar));
    const int before = window.paints;
    window.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int i = 0; i < 64; ++i)
        runtime::Pulse();
    EXPECT_GT(window.paints, before);
}

} // namespace
