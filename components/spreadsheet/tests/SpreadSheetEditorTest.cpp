#include "components/spreadsheet/SpreadSheetEditor.h"
#include "components/spreadsheet/modSupportingCode.h"

#include "platform/com/ComRegistry.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QFileInfo>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using spreadsheet::SpreadSheetEditor;

TEST(FieldMappings, FixedFieldsComeFirstAndSuppressedOnesGetNoColumn)
{
    struct Case {
        std::vector<qint32> fixed, suppressed;
        std::vector<qint32> fieldToColumn, columnToField;
    };
    const Case cases[] = {
        {{0, 2}, {0, 0}, {-1, 1, 0, 2}, {2, 1, 3}},
        {{0, 1, 3}, {}, {2, 0, 3, 1}, {1, 3, 0, 2}},
        {{7}, {9}, {0, 1, 2, 3}, {0, 1, 2, 3}}, // only the unused entry 0: both lists empty
    };
    for (const Case& c : cases) {
        ui::ScriptedAnswererGuard answers;
        std::vector<qint32> f2c, c2f;
        ASSERT_TRUE(spreadsheet::SetUpFieldAndColumnMappings(4, c.fixed, c.suppressed, -1, f2c, c2f));
        EXPECT_EQ(f2c, c.fieldToColumn);
        EXPECT_EQ(c2f, c.columnToField);
    }
}

TEST(FieldMappings, ListsThatCannotBeShownAreRefused)
{
    struct Case {
        std::vector<qint32> fixed, suppressed;
        QString message;
    };
    const Case cases[] = {
        {{0, 1}, {0, 1}, "User is requesting a field to be both hidden and fixed at the same time. This is not allowed."},
        {{0, 1, 1}, {}, ") has occured while processing the recordset information. Terminating . . ."},
        {{0, 4}, {}, ") has occured while processing the recordset information. Terminating . . ."},
    };
    for (const Case& c : cases) {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, c.message);
        std::vector<qint32> f2c{9}, c2f{9};
        EXPECT_FALSE(spreadsheet::SetUpFieldAndColumnMappings(4, c.fixed, c.suppressed, -1, f2c, c2f));
        EXPECT_EQ(f2c, std::vector<qint32>{9});
    }
}

TEST(SpreadSheetProperties, SizesAndCellsFollowTheirRules)
{
    SpreadSheetEditor sheet;
    sheet.setCols(2);
    sheet.setRows(5);
    sheet.setFixedRows(4);
    sheet.setRows(0);
    EXPECT_EQ(sheet.Rows(), 5);
    sheet.setRows(3);
    EXPECT_EQ(sheet.Rows(), 3);
    EXPECT_EQ(sheet.FixedRows(), 2);

    sheet.setRows(4);
    sheet.setRow(10);
    EXPECT_EQ(sheet.Rows(), 11);
    EXPECT_EQ(sheet.Row(), 10);

    sheet.setFixedCols(1);
    sheet.setFixedCols(2);
    EXPECT_EQ(sheet.FixedCols(), 1);

    sheet.setRows(5);
    EXPECT_FALSE(sheet.CellValue(5, 0).has_value());
    EXPECT_EQ(sheet.CellValue(4, 1), QString());
    sheet.setCellValue(7, 2, "x");
    EXPECT_EQ(sheet.Rows(), 8);
    EXPECT_EQ(sheet.Cols(), 3);
    EXPECT_EQ(sheet.CellValue(7, 2), QString("x"));

    spreadsheet::RegisterSpreadSheetClasses();
    EXPECT_NE(com::Registry::Instance().Create("Spreadsheet.SpreadSheetEditor"), nullptr);
}

struct SheetOnRecords : ::testing::Test {
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("t.sqlite"));
    std::unique_ptr<dao::Recordset> rs;
    SpreadSheetEditor sheet;

    void SetUp() override
    {
        dao::TableDef t("Samples");
        t.AppendField(dao::Field("ID", dao::FieldType::Long));
        t.AppendField(dao::Field("Name", dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("Site", dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("Value", dao::FieldType::Double));
        db.TableDefs().Append(t);
        for (int i = 1; i <= 3; ++i)
            db.Execute("INSERT INTO [Samples] VALUES (?, ?, ?, ?)",
                       {i, QString("n%1").arg(i), QString("s%1").arg(i), i * 1.5});
        rs = std::make_unique<dao::Recordset>(
            db.OpenRecordset("SELECT * FROM [Samples] ORDER BY [ID]", dao::RecordsetType::Dynaset));
        sheet.resize(500, 300);
        sheet.show();
        // Site fixed, ID hidden: columns Site | Name | Value.
        sheet.ViewTheRecordSet(rs.get(), {0, 2}, {0, 0}, 1);
    }
    QStringList Stored(const QString& field)
    {
        QStringList out;
        auto read = db.OpenRecordset("SELECT * FROM [Samples] ORDER BY [ID]", dao::RecordsetType::Snapshot);
        for (read.MoveFirst(); !read.IsEOF(); read.MoveNext())
            out << read.Fields(field).Value().toString();
        return out;
    }
    void Type(const QString& text)
    {
        sheet.Text1()->setFocus();
        sheet.Text1()->selectAll();
        sheet.Text1()->insert(text); // as typing does: textEdited
    }
    void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(sheet.TheGrid(), &event);
    }
};

TEST_F(SheetOnRecords, TheRecordsetIsShownWithTheEditBoxOverTheFirstEditableCell)
{
    ui::EditableGrid& grid = *sheet.TheGrid();
    EXPECT_EQ(sheet.FieldToColumnMapping(), (std::vector<qint32>{-1, 1, 0, 2}));
    EXPECT_EQ(sheet.ColumnToFieldMapping(), (std::vector<qint32>{2, 1, 3}));
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Site");
    EXPECT_EQ(grid.TextMatrix(2, 1), "n2");
    EXPECT_EQ(grid.TextMatrix(3, 2), "4.5");
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(sheet.Row(), 1);
    EXPECT_EQ(sheet.Col(), 1);
    EXPECT_TRUE(sheet.Text1()->isVisible());
    EXPECT_EQ(sheet.Text1()->text(), "n1");
    const QRect cell(grid.viewport()->mapTo(&sheet, QPoint(grid.ColPos(1), grid.RowPos(1))),
                     QSize(grid.ColWidth(1), grid.RowHeight(1)));
    EXPECT_EQ(sheet.Text1()->geometry(), cell);
}

TEST_F(SheetOnRecords, TypedTextReachesTheCellOnLeavingItAndTheRecordsetOnlyWhenAsked)
{
    ui::ScriptedAnswererGuard answers;
    Type("edited");
    sheet.setRow(2);
    EXPECT_EQ(sheet.TheGrid()->TextMatrix(1, 1), "edited");
    EXPECT_EQ(sheet.Text1()->text(), "n2");
    EXPECT_EQ(Stored("Name"), (QStringList{"n1", "n2", "n3"}));
    // The last edit, still in the box, is written too.
    Type("last");
    sheet.UpdateRecordSetNow();
    EXPECT_EQ(Stored("Name"), (QStringList{"edited", "last", "n3"}));
}

TEST_F(SheetOnRecords, ScrollingKeepsWhatWasTyped)
{
    for (int r = 0; r < 40; ++r)
        sheet.setCellValue(4 + r, 0, "extra");
    QApplication::processEvents(); // the grid lays out its new rows
    Type("kept");
    ASSERT_GT(sheet.TheGrid()->verticalScrollBar()->maximum(), 5);
    sheet.TheGrid()->verticalScrollBar()->setValue(5);
    EXPECT_EQ(sheet.TheGrid()->TextMatrix(1, 1), "kept");
    EXPECT_FALSE(sheet.Text1()->isVisible()); // its cell has scrolled out of view
}

TEST_F(SheetOnRecords, ReadOnlyRefusesEditsAndWritingBack)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "Data is read only.");
    sheet.setReadOnly(true);
    EXPECT_FALSE(sheet.Text1()->isVisible());
    sheet.Text1()->setText("ignored");
    sheet.setRow(3);
    EXPECT_EQ(sheet.TheGrid()->TextMatrix(1, 1), "n1");
    sheet.UpdateRecordSetNow();
    EXPECT_EQ(Stored("Name"), (QStringList{"n1", "n2", "n3"}));
}

TEST_F(SheetOnRecords, RefusedRecordsetsLeaveTheGridAsItWas)
{
    auto empty = db.OpenRecordset("SELECT * FROM [Samples] WHERE [ID] > 99", dao::RecordsetType::Dynaset);
    struct Case {
        dao::Recordset* recordset;
        std::vector<qint32> fixed, suppressed;
        QString message;
    };
    const Case cases[] = {
        {nullptr, {}, {}, "The recordset has not been set. You must pass a non-empty recordset to the spreadsheet."},
        {&empty, {}, {}, "The recordset has no records. You must pass a non-empty recordset to the spreadsheet."},
        {rs.get(), {0, 1}, {0, 1}, "User is requesting a field to be both hidden and fixed at the same time."},
    };
    for (const Case& c : cases) {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, c.message);
        sheet.ViewTheRecordSet(c.recordset, c.fixed, c.suppressed, 1);
        EXPECT_EQ(sheet.TheGrid()->TextMatrix(2, 1), "n2");
        EXPECT_EQ(sheet.ColumnToFieldMapping(), (std::vector<qint32>{2, 1, 3}));
    }
}

TEST_F(SheetOnRecords, CtrlCWithOneCellCopiesTheWholeGridAndCtrlVPastesAtTheBox)
{
    ui::ScriptedAnswererGuard answers;
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    Key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Site\tName\tValue\ns1\tn1\t1.5\ns2\tn2\t3\ns3\tn3\t4.5\n");
    QApplication::clipboard()->setText("p\tq");
    Key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    Key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(sheet.TheGrid()->TextMatrix(1, 1), "p");
    EXPECT_EQ(sheet.TheGrid()->TextMatrix(1, 2), "q");
    EXPECT_EQ(sheet.Text1()->text(), "p");
    Key(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier);
    EXPECT_EQ(sheet.TheGrid()->Rows(), 4);
}

TEST_F(SheetOnRecords, AWorkbookTakesOnlyABlockInsideTheGrid)
{
    {
        ui::ScriptedAnswererGuard answers; // no workbook is opened
        sheet.ExportGridToExcel(0, sheet.Rows(), 0, 1);
    }
    ui::ScriptedAnswererGuard answers;
    answers->AnswerSaveFile(folder.file("block.xlsx"));
    answers->AnswerOpenDocument(true);
    answers->AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as");
    sheet.ExportGridToExcel(0, sheet.Rows() - 1, 0, 1);
    EXPECT_TRUE(QFileInfo::exists(folder.file("block.xlsx")));
}

} // namespace
