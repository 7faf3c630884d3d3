#include "platform/runtime/GridContents.h"

#include <gtest/gtest.h>

namespace {

TEST(GridContents, ResizeKeepsCellsInsideAndIgnoresCellsOutside)
{
    runtime::GridContents grid;
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 1);
    grid.SetCols(3);
    grid.SetRows(2);
    grid.SetText(1, 2, "x");
    grid.SetBold(1, 2, true);
    grid.SetColWidth(2, 40);
    grid.SetText(5, 5, "outside");
    EXPECT_EQ(grid.Text(5, 5), "");
    EXPECT_EQ(grid.ColWidth(0), -1);

    grid.SetRows(4);
    EXPECT_EQ(grid.Text(1, 2), "x");
    EXPECT_TRUE(grid.Bold(1, 2));
    grid.SetCols(2);
    EXPECT_EQ(grid.ColWidth(2), -1);
    grid.SetCols(3);
    EXPECT_EQ(grid.Text(1, 2), "");  // a column dropped and added again starts empty
    EXPECT_FALSE(grid.Bold(1, 2));

    grid.SetFixedRows(1);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
}

}  // namespace
