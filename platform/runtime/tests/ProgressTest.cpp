#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

namespace {

TEST(Progress, RecordingSinkKeepsReportsInOrder)
{
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    {
        runtime::ScopedProgressSink scope(sink);
        runtime::CurrentProgress().SetStatusText("Loading . . . Legend Definitions.");
        runtime::CurrentProgress().SetPercent(50);
        runtime::CurrentProgress().SetPercent(150);
        runtime::CurrentProgress().SetStatusText("Ready");
        runtime::CurrentProgress().EndProgress();
    }
    EXPECT_EQ(sink->StatusTexts(), (QStringList{"Loading . . . Legend Definitions.", "Ready"}));
    EXPECT_EQ(sink->Percents(), (std::vector<double>{50, 100}));
    EXPECT_EQ(sink->LastStatusText(), "Ready");
    EXPECT_TRUE(sink->Ended());
    // Outside the scope the silent sink takes the reports.
    runtime::CurrentProgress().SetStatusText("elsewhere");
    EXPECT_EQ(sink->Reports().size(), 5u);
}

} // namespace
