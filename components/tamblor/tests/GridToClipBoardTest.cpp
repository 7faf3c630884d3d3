#include "components/tamblor/GridToClipBoard.h"

#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using tamblor::GridToClipBoard;

// Four rows (a heading and three body rows) by three columns.
struct ClipboardGrid : ::testing::Test {
    ui::EditableGrid grid;
    GridToClipBoard clip;
    void SetUp() override
    {
        grid.SetCols(3);
        grid.SetRows(4);
        grid.SetFixedRows(1);
        const QStringList texts{"h0", "h1", "h2", "a", "b", "x", "c", "d", "y", "e", "f", "z"};
        for (int i = 0; i < texts.size(); ++i)
            grid.SetTextMatrix(i / 3, i % 3, texts[i]);
        clip.setMSFlexGrid(&grid);
    }
    QStringList Column(int col) const
    {
        QStringList out;
        for (int r = 0; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, col);
        return out;
    }
};

TEST_F(ClipboardGrid, CopyJoinsCellsByTabAndEndsEveryRowWithALineFeedInEitherOrder)
{
    ui::ScriptedAnswererGuard answers;
    clip.CopyContentsOfAnMSFlexGridToTheClipboard(&grid, 1, 2, 0, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "a\tb\nc\td\n");
    QApplication::clipboard()->clear();
    clip.CopyContentsOfAnMSFlexGridToTheClipboard(&grid, 2, 1, 1, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "a\tb\nc\td\n");
}

TEST_F(ClipboardGrid, ABlockOutsideTheGridIsToldAndTheClipboardKept)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, ") while copying to clipboard. Copy terminating.");
    QApplication::clipboard()->setText("mine");
    clip.CopyContentsOfAnMSFlexGridToTheClipboard(&grid, 1, 9, 0, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "mine");
}

TEST_F(ClipboardGrid, PastingGrowsRowsAsNeededAndMarksTheNewOne)
{
    struct Case {
        const char* name;
        QString text;
        int startRow, startCol;
        QStringList col0, col1;
        int rowSel, colSel;
    };
    const Case cases[] = {
        {"second-last row", "p\tq\rr\ts", 2, 0, {"h0", "a", "p", "r"}, {"h1", "b", "q", "s"}, 3, 1},
        {"last row", "p\tq\rr\ts", 3, 0, {"h0", "a", "c", "p", "r"}, {"h1", "b", "d", "q", "s"}, 4, 1},
        {"a lone value in the last row", "v", 3, 1, {"h0", "a", "c", "e", "(new)"}, {"h1", "b", "d", "v", ""}, 3, 1},
        {"CR LF rows", "p\tq\r\nr\ts\r\n", 1, 0, {"h0", "p", "r", "e"}, {"h1", "q", "s", "f"}, 2, 1},
        {"LF rows", "p\nr", 1, 1, {"h0", "a", "c", "e"}, {"h1", "p", "r", "f"}, 2, 1},
        {"empty text in the last row", "", 3, 1, {"h0", "a", "c", "e", "(new)"}, {"h1", "b", "d", "f", ""}, 3, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        ui::ScriptedAnswererGuard answers;
        grid.SetCurrentCell(c.startRow, c.startCol);
        clip.PasteText(c.text, grid, true, false);
        EXPECT_EQ(Column(0), c.col0) << c.name;
        EXPECT_EQ(Column(1), c.col1) << c.name;
        EXPECT_EQ(grid.RowSel(), c.rowSel) << c.name;
        EXPECT_EQ(grid.ColSel(), c.colSel) << c.name;
    }
}

// A block pastes the same whatever ends its rows (CR, LF or CR LF) and whether or not its last
// row is ended: the same cells, the same rows added, the same block selected.
TEST_F(ClipboardGrid, EveryLineEndPastesTheSameBlock)
{
    struct Case {
        const char* name;
        int startRow;
        QStringList col0, col1, col2;
        int rowSel;
    };
    const Case cases[] = {
        {"two columns from the second-last row", 2, {"h0", "a", "p", "r"}, {"h1", "b", "q", "s"}, {"h2", "x", "y", "z"}, 3},
        {"two columns from the last row", 3, {"h0", "a", "c", "p", "r"}, {"h1", "b", "d", "q", "s"}, {"h2", "x", "y", "z", ""},
         4},
    };
    for (const Case& c : cases)
        for (const char* end : {"\r", "\n", "\r\n"})
            for (const bool ended : {false, true}) {
                SCOPED_TRACE(QString("%1, %2, %3").arg(c.name, QString(end).toUtf8().toHex(), ended ? "ended" : "unended")
                                 .toStdString());
                SetUp();
                ui::ScriptedAnswererGuard answers;
                grid.SetCurrentCell(c.startRow, 0);
                clip.PasteText(QString("p\tq") + end + "r\ts" + (ended ? end : ""), grid, true, false);
                EXPECT_EQ(Column(0), c.col0);
                EXPECT_EQ(Column(1), c.col1);
                EXPECT_EQ(Column(2), c.col2);
                EXPECT_EQ(grid.RowSel(), c.rowSel);
                EXPECT_EQ(grid.ColSel(), 1);
            }
}

TEST_F(ClipboardGrid, ABlockTooWideForTheCurrentCellChangesNothing)
{
    for (const QString& text : {QString("p\tq"), QString("p\tq\r"), QString("p\tq\rr\ts")}) {
        SetUp();
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok,
                               "From the current cell, there aren't enough columns to paste the available information.");
        grid.SetCurrentCell(3, 2);
        clip.PasteText(text, grid, true, false);
        EXPECT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.Cols(), 3);
        EXPECT_EQ(grid.TextMatrix(3, 2), "z");
    }
    SetUp();
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok,
                           "From the current cell, there aren't enough rows to paste the available information.");
    grid.SetCurrentCell(3, 0);
    clip.PasteText("p", grid, false, false);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 0), "e");
}

TEST_F(ClipboardGrid, CtrlKeysCopyAndPasteOnlyWhileCtrlIsDown)
{
    ui::ScriptedAnswererGuard answers;
    QLineEdit box;
    grid.SetCurrentCell(1, 0);
    QApplication::clipboard()->setText("k");

    clip.KeyDownResponse(tamblor::kKeyV, 0, 0, 0, 0, &box);
    EXPECT_EQ(grid.TextMatrix(1, 0), "a");
    EXPECT_FALSE(clip.Pasted());

    clip.KeyDownResponse(tamblor::kKeyCtrl, 0, 0, 0, 0);
    clip.KeyDownResponse(tamblor::kKeyV, 0, 0, 0, 0, &box);
    EXPECT_EQ(grid.TextMatrix(1, 0), "k");
    EXPECT_EQ(box.text(), "k");
    EXPECT_TRUE(clip.Pasted());

    clip.KeyDownResponse(tamblor::kKeyC, 2, 2, 0, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "c\td\n");
    EXPECT_FALSE(clip.Pasted());

    clip.KeyUpResponse(tamblor::kKeyCtrl);
    QApplication::clipboard()->setText("later");
    clip.KeyDownResponse(tamblor::kKeyV, 0, 0, 0, 0);
    EXPECT_EQ(grid.TextMatrix(1, 0), "k");

    QObject notAGrid;
    clip.setMSFlexGrid(&notAGrid);
    EXPECT_EQ(clip.MSFlexGrid(), &grid);
}

} // namespace
