#include "app/ui/logic/controlpanel/ControlPanelModel.h"

#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

using namespace uilogic;

namespace {

TEST(ParameterGridModel, CellsReadBackAsPutAndRefuseTheUserWhereReadOnly)
{
    ParameterGridModel grid(7, 3);
    EXPECT_EQ(grid.CellValue(2, 1), QVariant(QString()));
    EXPECT_EQ(grid.CellText(2, 1), "");

    grid.SetCellNumber(0, 1, 0.1);
    grid.SetCellLong(1, 1, 42);
    grid.SetCellText(2, 1, "abc");
    EXPECT_EQ(grid.CellValue(0, 1), QVariant(0.1));
    EXPECT_EQ(grid.CellValue(1, 1), QVariant(qint32(42)));
    EXPECT_EQ(grid.CellText(0, 1), ".1") << "the program's one number-to-text form";
    EXPECT_EQ(grid.CellText(1, 1), "42");

    grid.SetCellReadOnly(3, 2, true);
    EXPECT_FALSE(grid.EditCell(3, 2, "9"));
    EXPECT_EQ(grid.CellText(3, 2), "");
    EXPECT_TRUE(grid.EditCell(3, 1, "9"));
    grid.SetEnabled(false);
    EXPECT_FALSE(grid.EditCell(3, 1, "10"));
    EXPECT_EQ(grid.CellText(3, 1), "9");
    grid.SetCellText(3, 2, "code may write");
    EXPECT_EQ(grid.CellText(3, 2), "code may write");

    EXPECT_EQ(grid.CaptionTextColor(4, 0), ParameterGridModel::BlackCaption);
    EXPECT_THROW(grid.SetCellText(7, 0, "x"), RuntimeFault);
    EXPECT_THROW(grid.CellText(0, 3), RuntimeFault);
    EXPECT_THROW(grid.SetCurrentRow(-1), RuntimeFault);
}

TEST(ControlPanelModel, ListsSelectOnlyWhatTheyHold)
{
    ControlPanelModel panel;
    EXPECT_EQ(panel.VariographyGrid().Rows(), 11);
    EXPECT_EQ(panel.CorrelationModelGrid().Rows(), 7);
    EXPECT_EQ(panel.VariographyGrid().Columns(), 3);

    EXPECT_EQ(panel.ListIndex("cmbDirection"), -1);
    EXPECT_THROW(panel.SetListIndex("cmbDirection", 0), RuntimeFault);
    panel.AddItem("cmbDirection", "Major");
    panel.AddItem("cmbDirection", "Minor");
    panel.SetListIndex("cmbDirection", 1);
    EXPECT_EQ(panel.ListText("cmbDirection"), "Minor");
    EXPECT_THROW(panel.SetListIndex("cmbDirection", 2), RuntimeFault);
    EXPECT_EQ(panel.ListIndex("cmbDirection"), 1);
    panel.ClearList("cmbDirection");
    EXPECT_EQ(panel.ListIndex("cmbDirection"), -1);
    EXPECT_EQ(panel.ListText("cmbDirection"), "");

    EXPECT_EQ(panel.SelectedOption("NonDetectOption"), -1);
    panel.SelectOption("NonDetectOption", 2);
    EXPECT_EQ(panel.SelectedOption("NonDetectOption"), 2);
}

} // namespace
