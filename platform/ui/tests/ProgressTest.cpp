#include "platform/ui/Progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

TEST(Progress, RecordingSinkKeepsReportsInOrder)
{
    auto sink = std::make_shared<ui::RecordingProgressSink>();
    {
        ui::ScopedProgressSink scope(sink);
        ui::CurrentProgress().SetStatusText("Loading . . . Legend Definitions.");
        ui::CurrentProgress().SetPercent(50);
        ui::CurrentProgress().SetPercent(150);
        ui::CurrentProgress().SetStatusText("Ready");
        ui::CurrentProgress().EndProgress();
    }
    EXPECT_EQ(sink->StatusTexts(), (QStringList{"Loading . . . Legend Definitions.", "Ready"}));
    EXPECT_EQ(sink->Percents(), (std::vector<double>{50, 100}));
    EXPECT_EQ(sink->LastStatusText(), "Ready");
    EXPECT_TRUE(sink->Ended());
    // Outside the scope the silent sink takes the reports.
    ui::CurrentProgress().SetStatusText("elsewhere");
    EXPECT_EQ(sink->Reports().size(), 5u);
}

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

} // namespace
