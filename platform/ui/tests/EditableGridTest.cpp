#include "platform/ui/EditableGrid.h"

#include "platform/runtime/Progress.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A 4 x 3 grid with one heading row and one heading column, the shape the data windows use.
struct HeadedGrid : ::testing::Test {
    ui::EditableGrid grid;
    void SetUp() override
    {
        grid.SetCols(3);
        grid.SetRows(4);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                grid.SetTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    }
};

Qt::ItemFlags Flags(const ui::EditableGrid& grid, int row, int col)
{
    return grid.model()->flags(grid.model()->index(row, col));
}

// Filling a long list keeps the windows painted, a few times a second at most.
TEST(EditableGrid, FillingTheCellsKeepsTheWindowsPainted)
{
    ui::EditableGrid grid;
    grid.SetCols(4);
    grid.SetRows(20);
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 4; ++c)
            grid.SetTextMatrix(r, c, QString::number(r * c));
    EXPECT_EQ(sink->Paints(), 1);
    EXPECT_EQ(grid.TextMatrix(19, 3), "57");
}

TEST_F(HeadedGrid, HeadingCellsAreNeverEditableOrSelectable)
{
    grid.SetEditable(true);
    EXPECT_FALSE(Flags(grid, 0, 2) & Qt::ItemIsEditable);
    EXPECT_FALSE(Flags(grid, 2, 0) & Qt::ItemIsSelectable);
    EXPECT_TRUE(Flags(grid, 2, 2) & Qt::ItemIsEditable);
    grid.SetEditable(false);
    EXPECT_FALSE(Flags(grid, 2, 2) & Qt::ItemIsEditable);
    // Rows added later take the same rules.
    grid.SetEditable(true);
    grid.SetRows(6);
    EXPECT_TRUE(Flags(grid, 5, 1) & Qt::ItemIsEditable);
    EXPECT_EQ(grid.TextMatrix(5, 1), "");
}

TEST_F(HeadedGrid, RemoveItemMovesRowsUpAndAddItemSplitsTabs)
{
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "2,1");
    grid.RemoveItem(7); // outside: nothing happens
    EXPECT_EQ(grid.Rows(), 3);

    grid.AddItem("a\tb\tc\td");
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 0), "a");
    EXPECT_EQ(grid.TextMatrix(3, 2), "c");
    grid.AddItem("x", 1);
    EXPECT_EQ(grid.TextMatrix(1, 0), "x");
    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
}

TEST_F(HeadedGrid, CopyAndPasteUseTabSeparatedLines)
{
    grid.SetSelection(1, 1, 2, 2);
    EXPECT_EQ(grid.SelectedText(), "1,1\t1,2\n2,1\t2,2\n");
    EXPECT_TRUE(grid.WholeRowsSelected());
    grid.CopySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), "1,1\t1,2\n2,1\t2,2\n");

    // A read-only grid takes nothing; an editable one writes from the selection's corner and
    // drops what falls outside the grid.
    grid.SetSelection(2, 1, 2, 1);
    EXPECT_EQ(grid.PasteText("p\tq\tr\nu\tv\n"), 0);
    grid.SetEditable(true);
    int edited = 0;
    QObject::connect(&grid, &ui::EditableGrid::CellEdited, [&edited](int, int) { ++edited; });
    EXPECT_EQ(grid.PasteText("p\tq\tr\r\nu\tv\r\n"), 4);
    EXPECT_EQ(grid.TextMatrix(2, 1), "p");
    EXPECT_EQ(grid.TextMatrix(2, 2), "q");
    EXPECT_EQ(grid.TextMatrix(3, 1), "u");
    EXPECT_EQ(grid.TextMatrix(3, 2), "v");
    EXPECT_EQ(edited, 4);
    // Writing from code is not a user edit.
    grid.SetTextMatrix(1, 1, "code");
    EXPECT_EQ(edited, 4);
}

TEST_F(HeadedGrid, ClearEmptiesTextsAndColoursButKeepsShape)
{
    grid.SetCellForeColor(2, 2, QColor(0, 0, 255));
    EXPECT_EQ(grid.CellForeColor(2, 2), QColor(0, 0, 255));
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_NE(grid.CellForeColor(2, 2), QColor(0, 0, 255));
}

// A window that fills millions of rows sizes its columns from each one's widest text, kept as
// the texts are written, one by one or a block at a time, and forgotten when the grid is
// cleared: the longest, of equally long ones that with fewer narrow marks. A column is as wide
// as a cell showing that text asks, and a long note no wider than sixty characters.
TEST_F(HeadedGrid, EachColumnTakesTheWidthOfItsWidestText)
{
    grid.SetTextMatrix(3, 1, "-0.133784367277514");
    const QByteArray note(400, 'x');
    const std::vector<QByteArrayView> block{"1", "0.0123456789012345", note, "2", "-0.999999999999999", "Zinc"};
    grid.SetTextsUtf8(1, 0, 2, 3, block);
    EXPECT_EQ(grid.WidestText(0).toStdString(), "0,0");  // the first of the widest
    EXPECT_EQ(grid.WidestText(1).toStdString(), "0.0123456789012345");
    EXPECT_EQ(grid.WidestText(2).toStdString(), note.toStdString());
    grid.SetTextMatrix(2, 1, "12345.6789012345");
    grid.SetTextMatrix(3, 1, "123456789012.345678");
    EXPECT_EQ(grid.WidestText(1).toStdString(), "123456789012.345678");

    grid.FitColumnsToWidestTexts();
    const QFontMetrics metrics = grid.fontMetrics();
    for (const QString text : {"0,0", "1,0", "0.0123456789012345", "-0.133784367277514", "123456789012.345678"}) {
        const int c = text.contains(',') ? 0 : 1;
        EXPECT_GT(grid.ColWidth(c), metrics.horizontalAdvance(text)) << text.toStdString();
    }
    EXPECT_LT(grid.ColWidth(1), metrics.horizontalAdvance("123456789012.345678") + 30);
    EXPECT_EQ(grid.ColWidth(2), 60 * metrics.averageCharWidth());

    grid.Clear();
    for (int c = 0; c < grid.Cols(); ++c)
        EXPECT_EQ(grid.WidestText(c), "") << c;
    // Six bytes but three characters: no wider than "Lead".
    grid.SetCols(4);
    grid.SetTextMatrix(1, 3, "Lead");
    grid.SetTextsUtf8(2, 3, 1, 1, std::vector<QByteArrayView>{"\u00b5\u00b5\u00b5"});
    EXPECT_EQ(grid.WidestText(3).toStdString(), "Lead");
}

} // namespace

#include "platform/runtime/GridText.h"

namespace {

TEST(GridText, ACellWithATabOrLineBreakIsCopiedQuotedAndPastedBackWhole)
{
    ui::EditableGrid grid;
    grid.SetCols(3);
    grid.SetRows(2);
    const QStringList cells{"Lead\tzinc", "line one\nline two", "\"quoted\""};
    for (int c = 0; c < 3; ++c)
        grid.SetTextMatrix(0, c, cells[c]);
    grid.SetTextMatrix(1, 0, "1.5");
    EXPECT_EQ(runtime::GridTextRow({"plain", "a\tb", "say \"hi\""}), "plain\t\"a\tb\"\tsay \"hi\"");
    grid.SetSelection(0, 0, 1, 2);
    const QString copied = grid.SelectedText();
    EXPECT_EQ(copied, "\"Lead\tzinc\"\t\"line one\nline two\"\t\"\"\"quoted\"\"\"\n1.5\t\t\n");
    const QList<QStringList> back = runtime::ParseGridText(copied);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], cells);
}

TEST(EditableGridNumbers, AFullValueRidesWithItsRoundedTextUntilTheTextChanges)
{
    runtime::GridContents contents;
    contents.SetRows(2);
    contents.SetCols(2);
    contents.SetNumber(1, 0, 75.1234, "75");
    contents.SetNumber(1, 1, 2.5, "2.5");
    contents.SetText(1, 1, "n/a");  // a text written over a number is text only
    ui::EditableGrid grid;
    ui::LoadGridContents(grid, contents);
    EXPECT_EQ(grid.TextMatrix(1, 0), "75");
    EXPECT_EQ(grid.CellNumber(1, 0), 75.1234);
    EXPECT_EQ(grid.CellNumber(1, 1), std::nullopt);
    EXPECT_EQ(grid.CellNumber(0, 0), std::nullopt);
    // Typed or pasted over, the cell holds what the user put there.
    grid.SetEditable(true);
    grid.SetSelection(1, 0, 1, 0);
    EXPECT_EQ(grid.PasteText("80"), 1);
    EXPECT_EQ(grid.CellNumber(1, 0), std::nullopt);
    grid.SetCellNumber(1, 0, 80.4, "80");
    grid.SetTextMatrix(1, 0, "81");
    EXPECT_EQ(grid.CellNumber(1, 0), std::nullopt);
}

TEST(EditableGridSelection, RowSelAndColSelSpanTheBlockFromTheCurrentCell)
{
    ui::EditableGrid grid;
    grid.SetCols(4);
    grid.SetRows(5);
    grid.SetFixedRows(1);
    grid.SetCurrentCell(3, 2);
    EXPECT_EQ(grid.RowSel(), 3);
    grid.SetRowSel(1);
    grid.SetColSel(0);
    EXPECT_EQ(grid.RowSel(), 1);
    EXPECT_EQ(grid.ColSel(), 0);
    const auto range = grid.Selection();
    EXPECT_EQ(range.firstRow, 1);
    EXPECT_EQ(range.lastRow, 3);
    EXPECT_EQ(range.firstCol, 0);
    EXPECT_EQ(range.lastCol, 2);
}

TEST(EditableGridPaste, ALoneCarriageReturnEndsARow)
{
    ui::EditableGrid grid;
    grid.SetCols(2);
    grid.SetRows(3);
    grid.SetEditable(true);
    grid.SetCurrentCell(0, 0);
    EXPECT_EQ(grid.PasteText("a\tb\rc\td"), 4);
    EXPECT_EQ(grid.TextMatrix(1, 1), "d");
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
}

// A grid built without a widget replaces what the grid showed, with its headings, bold cells and
// the widths that were set.
TEST_F(HeadedGrid, LoadsBuiltContents)
{
    runtime::GridContents contents;
    contents.SetCols(2);
    contents.SetRows(3);
    contents.SetFixedRows(1);
    contents.SetText(0, 0, "Analyte");
    contents.SetText(2, 1, "0.5");
    contents.SetBold(2, 1, true);
    contents.SetColWidth(1, 77);
    ui::LoadGridContents(grid, contents);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Analyte");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");  // the old "1,1" is gone
    EXPECT_EQ(grid.TextMatrix(2, 1), "0.5");
    EXPECT_TRUE(grid.CellBold(2, 1));
    EXPECT_FALSE(grid.CellBold(1, 1));
    EXPECT_EQ(grid.ColWidth(1), 77);
}

} // namespace

namespace {

// What the user types reaches the cell through the grid's own cell editor and is reported once;
// a heading cell and a locked cell take nothing.
TEST_F(HeadedGrid, ATypedTextIsKeptAndReportedOnlyWhereTheUserMayType)
{
    grid.resize(400, 300);
    grid.show();
    grid.SetEditable(true);
    std::vector<std::pair<int, int>> edited;
    QObject::connect(&grid, &ui::EditableGrid::CellEdited, [&edited](int r, int c) { edited.emplace_back(r, c); });

    grid.setCurrentCell(2, 2);
    grid.edit(grid.model()->index(2, 2));
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("12.5");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QCoreApplication::processEvents();  // the editor hands its text on from the event loop
    EXPECT_EQ(grid.TextMatrix(2, 2), "12.5");
    EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{2, 2}}));

    // The same text again is no change.
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(2, 2), "12.5"));
    EXPECT_EQ(edited.size(), 1u);
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 2), "heading"));
    grid.SetCellLocked(3, 2, true);
    EXPECT_FALSE(Flags(grid, 3, 2) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(3, 2), "locked"));
    grid.SetSelection(3, 1, 3, 1);
    EXPECT_EQ(grid.PasteText("a\tb"), 1);
    EXPECT_EQ(grid.TextMatrix(3, 1), "a");
    EXPECT_EQ(grid.TextMatrix(3, 2), "3,2");
    EXPECT_EQ(grid.TextMatrix(0, 2), "0,2");
}

// A number, a colour and bold stay with their cell as rows are removed and added above it.
TEST_F(HeadedGrid, WhatACellCarriesMovesWithItsRow)
{
    grid.SetCellNumber(2, 1, 2.125, "2.1");
    grid.SetCellForeColor(3, 2, QColor(255, 0, 0));
    grid.SetCellBold(2, 2, true);
    grid.RemoveItem(1);
    EXPECT_EQ(grid.CellNumber(1, 1), 2.125);
    EXPECT_EQ(grid.CellForeColor(2, 2), QColor(255, 0, 0));
    EXPECT_TRUE(grid.CellBold(1, 2));
    EXPECT_FALSE(grid.CellBold(2, 2));
    grid.AddItem("new", 1);
    EXPECT_EQ(grid.CellNumber(2, 1), 2.125);
    EXPECT_EQ(grid.CellNumber(1, 1), std::nullopt);
    EXPECT_EQ(grid.CellForeColor(3, 2), QColor(255, 0, 0));
    EXPECT_TRUE(grid.CellBold(2, 2));
    EXPECT_EQ(grid.TextMatrix(3, 2), "3,2");
    // Columns dropped take what their cells carried.
    grid.SetCols(2);
    grid.SetCols(3);
    EXPECT_NE(grid.CellForeColor(3, 2), QColor(255, 0, 0));
    EXPECT_FALSE(grid.CellBold(2, 2));
}

} // namespace
