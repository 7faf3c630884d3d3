// The custom values in the spreadsheet window, as the program's "Custom Values Table" shows
// them: edits written back only with OK, the toolbar's report addition noted for the program.

#include "components/quillet/Quillet.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "custom/forms/OstrelClasses.h"
#include "custom/forms/ViewCustomValues.h"
#include "custom/forms/tests/OstrelFormsTestSupport.h"
#include "custom/tests/OstrelTestSupport.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <gmock/gmock.h>

using namespace ostrel;

namespace {

void WhenSheetShown(std::function<void(frmGeneralSpreadsheet*)> answer)
{
    ostreltest::WhenShown<frmGeneralSpreadsheet>(std::move(answer));
}

struct ValuesWindowTest : testing::Test {
    ostreltest::Workspace ws;
    ui::ScriptedAnswererGuard answers;
    std::shared_ptr<IViewCustomValues> view;
    std::unique_ptr<dao::Recordset> rows;
    QString report;

    ValuesWindowTest()
    {
        RegisterOstrelClasses();
        quillet::RegisterQuilletClasses();
        ws.db.Execute("CREATE TABLE [limits] ([Name] TEXT, [CAS] TEXT, [Soil] TEXT, [TableIndexer] INTEGER)");
        ws.db.Execute("INSERT INTO [limits] VALUES ('Lead', '7439921', '400', 1), ('Zinc', '7440666', '1000', 2)");
        rows = std::make_unique<dao::Recordset>(ws.db.OpenRecordset(
            "SELECT * FROM [limits] WHERE [limits].[TableIndexer] = ? OR [limits].[TableIndexer] = ?",
            dao::RecordsetType::Dynaset, {dao::Value(1), dao::Value(2)}));
        view = com::CreateObject<IViewCustomValues>(QString::fromLatin1(kViewCustomValuesClassId));
        view->setRecordSet(rows.get());
        view->setFieldsToSuppress(1, 3);
        view->setFieldsToBeFixed(1, 0);
        view->setFieldsToBeFixed(2, 1);
        view->setUserCaption("Viewing limits values.");
        view->setNumberOfFixedRows(3);
        report = ws.folder.write("tmp1.html", "<html>\n");
    }
    QStringList Soil() { return ws.Rows("limits"); }
};

TEST_F(ValuesWindowTest, OkWritesTheEditsAndTheCloseBoxDoesNot)
{
    WhenSheetShown([](frmGeneralSpreadsheet* w) {
        EXPECT_EQ(w->windowTitle(), "Viewing limits values.");
        ui::EditableGrid* grid = w->Editor()->TheGrid();
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->FixedCols(), 2);
        EXPECT_EQ(grid->Cols(), 3);
        EXPECT_FALSE(w->ToolbarButton("AddToReport")->isEnabled());
        // Grid, then buttons half a button below it and half a button above the bottom edge.
        EXPECT_EQ(w->Editor()->y(), w->Toolbar()->height());
        EXPECT_EQ(w->Editor()->height(), w->height() - w->Toolbar()->height() - 2 * w->OkButton()->height());
        EXPECT_NEAR(w->OkButton()->y(), w->height() - w->OkButton()->height() * 1.5, 1.0);
        w->Editor()->setCellValue(1, 2, "450");
        w->close();
    });
    view->ViewCustomValuesInASpreadSheet();
    EXPECT_THAT(Soil(), testing::ElementsAre("Lead|7439921|400|1", "Zinc|7440666|1000|2"));
    EXPECT_EQ(view->NumberOfFixedRows(), 3);

    WhenSheetShown([](frmGeneralSpreadsheet* w) {
        w->Editor()->setCellValue(1, 2, "450");
        w->OkButton()->click();
    });
    view->ViewCustomValuesInASpreadSheet();
    EXPECT_THAT(Soil(), testing::ElementsAre("Lead|7439921|450|1", "Zinc|7440666|1000|2"));
    EXPECT_EQ(view->Reports().NumberOfModifiedReports(), 0);
}

TEST_F(ValuesWindowTest, AReadOnlyGridSaysSoOnOk)
{
    view->setReadOnly(true);
    answers->AnswerMessage(ui::MsgResult::Ok, "Data is read only.");
    WhenSheetShown([](frmGeneralSpreadsheet* w) { w->OkButton()->click(); });
    view->ViewCustomValuesInASpreadSheet();
    EXPECT_THAT(Soil(), testing::ElementsAre("Lead|7439921|400|1", "Zinc|7440666|1000|2"));
}

TEST_F(ValuesWindowTest, TheGridIsAddedToTheOneOpenReport)
{
    view->Reports().setReportName(1, "Site report");
    view->Reports().setTemporaryFile(1, report);
    view->Reports().setCurrentReport(1);
    WhenSheetShown([](frmGeneralSpreadsheet* w) {
        ASSERT_TRUE(w->ToolbarButton("AddToReport")->isEnabled());
        w->ToolbarButton("AddToReport")->trigger();
        w->CancelButton()->click();
    });
    view->ViewCustomValuesInASpreadSheet();
    long noted = 0;
    ASSERT_EQ(view->Reports().NumberOfModifiedReports(), 1);
    ASSERT_TRUE(view->Reports().ModifiedReports(1, noted));
    EXPECT_EQ(noted, 1);
    const QByteArray html = testsupport::FileBytes(report);
    EXPECT_TRUE(html.contains("Viewing limits values.")) << html.toStdString();
    EXPECT_TRUE(html.contains("<td>Zinc</td>")) << html.toStdString();
}

} // namespace
