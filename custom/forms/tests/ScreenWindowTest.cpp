// The screening results window as "Custom Screen Table" opens it, with its report addition.

#include "components/quillet/Quillet.h"
#include "custom/forms/CustomScreen.h"
#include "custom/forms/OstrelClasses.h"
#include "custom/forms/tests/OstrelFormsTestSupport.h"
#include "custom/tests/OstrelTestSupport.h"
#include "ecological/forms/EcoSetupForms.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

using namespace ostrel;

namespace {

using ostreltest::Keep;

template <class Form>
void WhenVisible(std::function<void(Form*)> answer)
{
    ostreltest::WhenShown<Form>(std::move(answer));
}

struct ScreenWindowTest : testing::Test {
    ostreltest::Workspace ws;
    ui::ScriptedAnswererGuard answers;
    std::shared_ptr<ICustomScreen> screen;

    ScreenWindowTest()
    {
        RegisterOstrelClasses();
        quillet::RegisterQuilletClasses();
        ws.db.Execute("CREATE TABLE [limits] ([Name] TEXT, [CAS] TEXT, [Soil] TEXT, [Water] TEXT, [TableIndexer] INTEGER)");
        ws.db.Execute("INSERT INTO [limits] VALUES ('Lead', '7439921', '10', '0.5', 1)");
        screen = com::CreateObject<ICustomScreen>(QString::fromLatin1(kCustomScreenClassId));
        screen->setCustomValues(ws.db, "limits");
        screen->setNamesFieldIndex(1);
        screen->setCASNumberFieldIndex(2);
    }
    void OpenReports(int n, long current)
    {
        for (int i = 1; i <= n; ++i) {
            screen->Reports().setReportName(i, QStringLiteral("Report %1").arg(i));
            screen->Reports().setTemporaryFile(i, ws.folder.write(QStringLiteral("tmp%1.html").arg(i), "<html>\n"));
        }
        screen->Reports().setCurrentReport(current);
    }
    std::vector<long> Noted()
    {
        std::vector<long> noted;
        for (long i = 1; i <= screen->Reports().NumberOfModifiedReports(); ++i) {
            long r = 0;
            screen->Reports().ModifiedReports(i, r);
            noted.push_back(r);
        }
        return noted;
    }
};

TEST_F(ScreenWindowTest, NoRowsSayThereIsNothingToScreen)
{
    answers->AnswerMessage(ui::MsgResult::Ok, "There are no items to screen against the custom values. Terminating . . .");
    screen->ShowScreeningResults();
    EXPECT_EQ(screen->Reports().NumberOfModifiedReports(), 0);
    long r = 0;
    EXPECT_FALSE(screen->Reports().ModifiedReports(1, r));
}

TEST_F(ScreenWindowTest, RowsWrittenOutOfOrderAreScreenedInRowOrder)
{
    screen->setCustomIndexes(3, 1);
    screen->setRepresentativeConcentrations(3, 5);
    screen->setContaminantNames(1, "Zinc");
    EXPECT_EQ(screen->CustomIndexes(5), 0);
    EXPECT_EQ(screen->CustomIndexes(3), 1);
    WhenVisible<frmOstrelTable>([](frmOstrelTable* w) {
        Keep(w, "custom-screen");
        ui::EditableGrid* grid = w->Grid();
        EXPECT_EQ(w->windowTitle(), "Custom Analysis");
        ASSERT_EQ(grid->Rows(), 4);
        EXPECT_EQ(grid->TextMatrix(0, 4), "Conc");
        EXPECT_EQ(grid->TextMatrix(1, 0), "Zinc (not matched)");
        EXPECT_EQ(grid->TextMatrix(3, 0), "Lead");
        EXPECT_EQ(grid->TextMatrix(3, 3), "Yes");
        EXPECT_EQ(grid->TextMatrix(3, 2), "");
        EXPECT_FALSE(w->ToolbarButton("Report")->isEnabled());
        w->close();
    });
    screen->ShowScreeningResults();
}

TEST_F(ScreenWindowTest, TheChosenReportTakesTheTableAndIsNotedOnce)
{
    screen->setCustomIndexes(1, 1);
    screen->setRepresentativeConcentrations(1, 5);
    OpenReports(3, 2);
    WhenVisible<frmOstrelTable>([](frmOstrelTable* w) {
        ASSERT_TRUE(w->ToolbarButton("Report")->isEnabled());
        WhenVisible<ecological::frmHTMLOptions>([](ecological::frmHTMLOptions* choice) {
            EXPECT_EQ(choice->Reports()->currentIndex(), 1);
            choice->Reports()->setCurrentIndex(2);
            choice->OkButton()->click();
        });
        w->ToolbarButton("Report")->trigger();
        // The next addition offers the report chosen last.
        WhenVisible<ecological::frmHTMLOptions>([](ecological::frmHTMLOptions* again) {
            EXPECT_EQ(again->Reports()->currentIndex(), 2);
            again->OkButton()->click();
        });
        w->ToolbarButton("Report")->trigger();
        w->close();
    });
    screen->ShowScreeningResults();
    EXPECT_THAT(Noted(), testing::ElementsAre(3));
    const QByteArray html = testsupport::FileBytes(ws.folder.file("tmp3.html"));
    EXPECT_EQ(html.count("<b>Custom Analysis</b>"), 2) << html.toStdString();
    EXPECT_EQ(testsupport::FileBytes(ws.folder.file("tmp2.html")), "<html>\n");
}

} // namespace
