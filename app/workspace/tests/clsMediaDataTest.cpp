#include "app/modelling/clsErrorReport.h"
#include "app/workspace/clsMediaData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(clsMediaData, FreshInstanceHoldsTheFixedTable)
{
    clsMediaData m;
    EXPECT_EQ(m.MediaID(), 0);
    EXPECT_TRUE(m.MediaString(0).isEmpty());
    EXPECT_TRUE(m.FullMediaName(0).isEmpty());
    const char* codes[] = {"SW", "SO", "GW", "SD", "BIO", "SOFT", "AIR", "PJ", "Basic"};
    const char* names[] = {"Surfacewater", "Soil", "Groundwater", "Sediment", "Biota", "Soft Data", "Air",
                           "Professional Judgment", "Basic"};
    for (qint32 id = 1; id <= 9; ++id) {
        EXPECT_EQ(m.MediaString(id), QString::fromLatin1(codes[id - 1]));
        EXPECT_EQ(m.FullMediaName(id), QString::fromLatin1(names[id - 1]));
        EXPECT_FALSE(m.MediaIsAvailable(id));
    }
    EXPECT_FALSE(m.MediaAreAvailableForEcological());
    EXPECT_FALSE(m.MediaAreAvailableForHumanHealth());
}

TEST(clsMediaData, AvailabilityRules)
{
    struct Case {
        std::vector<qint32> available;
        bool ecological, humanHealth;
    };
    const Case cases[] = {
        {{3}, false, true},
        {{5}, true, false},
        {{1}, true, true},
        {{2}, true, true},
        {{4}, true, true},
        {{6, 7, 8, 9}, false, false},
    };
    for (const Case& c : cases) {
        clsMediaData m;
        for (qint32 id : c.available)
            m.setMediaIsAvailable(id, true);
        EXPECT_EQ(m.MediaAreAvailableForEcological(), c.ecological) << c.available.front();
        EXPECT_EQ(m.MediaAreAvailableForHumanHealth(), c.humanHealth) << c.available.front();
    }
}

TEST(clsMediaData, IndexOutsideTheTableFaults)
{
    clsMediaData m;
    for (qint32 index : {-1, 10}) {
        clsErrorReport report;
        RunUnderErrorTrail(report, QStringLiteral("SelectMedium"), [&] { m.MediaString(index); });
        EXPECT_EQ(report.ErrorID(), 9) << index;
        clsErrorReport again;
        RunUnderErrorTrail(again, QStringLiteral("SelectMedium"), [&] { m.setMediaIsAvailable(index, true); });
        EXPECT_EQ(again.ErrorID(), 9) << index;
    }
}

} // namespace
