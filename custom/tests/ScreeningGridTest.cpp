#include "custom/screening/modScreeningGrid.h"
#include "custom/tests/OstrelTestSupport.h"

#include <gmock/gmock.h>

using namespace ostrel;
using modScreeningGrid::ScreeningRow;

namespace {

struct ScreeningGridTest : testing::Test {
    ostreltest::Workspace ws;
    ScreeningGridTest()
    {
        ws.db.Execute("CREATE TABLE [it's] ([Name] TEXT, [CAS] TEXT, [Soil] TEXT, [Water] TEXT, [TableIndexer] INTEGER)");
        ws.db.Execute("INSERT INTO [it's] VALUES ('Lead', '7439921', '10', '0.5', 1), (NULL, NULL, '5', 'n/a', 2)");
    }
    modScreeningGrid::ScreeningGrid Build(std::vector<ScreeningRow> rows, qint32 cas = 2)
    {
        return modScreeningGrid::BuildScreeningGrid(ws.db, "it's", rows, 1, cas);
    }
};

TEST_F(ScreeningGridTest, ACellIsMarkedWhereTheConcentrationExceedsItsValue)
{
    const auto grid = Build({{5, 1, "Lead"}, {5, 2, "Zinc"}, {10.5, 1, "Lead"}});
    EXPECT_THAT(grid.header, testing::ElementsAre("Name", "CAS", "Soil", "Water", "Conc"));
    ASSERT_EQ(grid.rows.size(), 3u);
    EXPECT_THAT(grid.rows[0], testing::ElementsAre("Lead", "7439921", "", "Yes", "5"));
    // Equal to the value: no mark; text that is no number and Null: empty.
    EXPECT_THAT(grid.rows[1], testing::ElementsAre("", "", "", "", "5"));
    EXPECT_THAT(grid.rows[2], testing::ElementsAre("Lead", "7439921", "Yes", "Yes", "10.5"));
}

TEST_F(ScreeningGridTest, AContaminantWithoutARowSaysSoInsteadOfLookingBelowEveryValue)
{
    const auto grid = Build({{1000, 0, "Benzene"}, {1000, 9, "Toluene"}});
    EXPECT_THAT(grid.rows[0], testing::ElementsAre("Benzene (not matched)", "", "", "", "1000"));
    EXPECT_THAT(grid.rows[1], testing::ElementsAre("Toluene (not matched)", "", "", "", "1000"));
}

TEST_F(ScreeningGridTest, WithoutACasColumnTheSecondColumnIsScreenedToo)
{
    const auto grid = Build({{1E+10, 1, "Lead"}}, -1);
    EXPECT_THAT(grid.rows[0], testing::ElementsAre("Lead", "Yes", "Yes", "Yes", "10000000000"));
    EXPECT_THROW(modScreeningGrid::BuildScreeningGrid(ws.db, "gone", {{1, 1, "x"}}, 1, 2), dao::DaoError);
}

} // namespace
