#include "app/ui/logic/mainwindow/CustomScreenRows.h"
#include "app/workspace/ProgramState.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomScreenRowsTest, AGriddedResultGivesItsLargestIncludedBlockForOneContaminantOnly)
{
    ProgramState s;
    s.NumberOfContaminants = 2;
    s.CurrentContaminantIndex = 2;
    s.ContaminantMatchIndices = runtime::Array1<long>(0, 11);
    s.ContaminantMatchIndices(2) = 5;
    s.ContaminantNames = runtime::Array1<QString>(0, 11);
    s.ContaminantNames(2) = "Zinc";
    s.ResultValues = runtime::Array1<double>(1, 4);
    s.IncludeFlags = runtime::Array1<bool>(1, 4);
    const double values[] = {3, 40, -1E+20, 12};
    const bool included[] = {true, false, true, true};
    for (long i = 1; i <= 4; ++i) {
        s.ResultValues(i) = values[i - 1];
        s.IncludeFlags(i) = included[i - 1];
    }
    const auto rows = uilogic::CustomScreenRows(s, true, 17);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].concentration, 12);
    EXPECT_EQ(rows[0].customIndex, 5);
    EXPECT_EQ(rows[0].name, "Zinc");
    s.CurrentContaminantIndex = 3;
    EXPECT_TRUE(uilogic::CustomScreenRows(s, true, 17).empty());
}

} // namespace
