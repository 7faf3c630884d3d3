// The import wizard driven as a user drives it: the set-up created by its class identifier,
// every page answered by clicks, the matching window included.

#include "custom/forms/OstrelClasses.h"
#include "custom/forms/OstrelForms.h"
#include "custom/forms/tests/OstrelFormsTestSupport.h"
#include "custom/tests/OstrelTestSupport.h"
#include "components/risksetup/forms/frmContaminantMatching.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gmock/gmock.h>

#include <functional>

using namespace ostrel;

namespace {

using ostreltest::Keep;
using ostreltest::WhenShown;

struct SetupWindowsTest : testing::Test {
    ostreltest::Workspace ws{{{"Lead", "7439921"}, {"Zinc", "7440-66-6"}, {"Benzene", "71432"}}};
    ui::ScriptedAnswererGuard answers;
    QString csv;
    QString name;
    qint32 namesColumn = 99;
    qint32 casColumn = 99;
    bool ok = false;

    SetupWindowsTest()
    {
        RegisterOstrelClasses();
        csv = ws.Csv("limits.old.csv", "Name,CAS,Soil\nlead,7439921,400\nZINC,7440666,1000\n");
    }

    void Run()
    {
        QString failure;
        auto setup = com::CreateObject<ISetupOstrel>(QString::fromLatin1(kSetupOstrelClassId), &failure);
        ASSERT_TRUE(setup) << failure.toStdString();
        setup->SetupAOstrel(ws.db, "General Indexes", ostreltest::kNameField, ostreltest::kCasField, name, namesColumn,
                            casColumn, ok);
    }

    static void StartupNext()
    {
        WhenShown<frmOstrelStartup>([](frmOstrelStartup* page) {
            Keep(page, "ostrel-startup");
            QTest::mouseClick(page->NextButton(), Qt::LeftButton);
        });
    }
    // Browse answered by the file dialog, then Next.
    void FileByBrowse(const QString& path, std::function<void()> then)
    {
        answers->AnswerOpenFile(path);
        WhenShown<frmOstrelFileName>([then](frmOstrelFileName* page) {
            QTest::mouseClick(page->BrowseButton(), Qt::LeftButton);
            Keep(page, "ostrel-file");
            if (then)
                then();
            QTest::mouseClick(page->NextButton(), Qt::LeftButton);
        });
    }
};

TEST_F(SetupWindowsTest, EveryPageClickedThroughToARegisteredAnalysis)
{
    StartupNext();
    FileByBrowse(csv, [] {
        WhenShown<frmColumnDefinitionsForOstrel>([](frmColumnDefinitionsForOstrel* page) {
            EXPECT_EQ(page->CasNumbersList()->count(), 4);
            EXPECT_EQ(page->CasNumbersList()->itemText(3), "(none)");
            EXPECT_EQ(page->NamesList()->count(), 3);
            page->CasNumbersList()->setCurrentIndex(1);
            emit page->CasNumbersList()->activated(1);
            Keep(page, "ostrel-columns");
            WhenShown<risksetup::frmContaminantMatching>([](risksetup::frmContaminantMatching* match) {
                EXPECT_EQ(match->windowTitle(), "Contaminant Identification Results");
                // Matched: Lead; the choices listed in the order given after "(None)".
                EXPECT_EQ(match->Contaminants(ecosetup::Matched)->itemText(0), "Lead (7439921)");
                EXPECT_EQ(match->Records(ecosetup::Matched)->itemText(1), "lead (7439921)");
                EXPECT_EQ(match->Records(ecosetup::Matched)->itemText(2), "ZINC (7440666)");
                Keep(match, "ostrel-matching");
                QTest::mouseClick(match->RegisterButton(), Qt::LeftButton);
                QTest::mouseClick(match->NextButton(), Qt::LeftButton);
            });
            QTest::mouseClick(page->NextButton(), Qt::LeftButton);
        });
    });
    Run();
    ASSERT_TRUE(ok);
    EXPECT_EQ(name, "limits");
    EXPECT_EQ(namesColumn, 0);
    EXPECT_EQ(casColumn, 1);
    EXPECT_THAT(ws.Rows("limits Indexes"),
                testing::ElementsAre("1|True|lead|7439921|1", "2|False|Zinc|7440-66-6|0", "3|False|Benzene|71432|0"));
}

TEST_F(SetupWindowsTest, ATakenNameAsksAgainAndCancelOnTheMatchingLeavesNothing)
{
    ws.db.Execute("CREATE TABLE [limits] (x TEXT)");
    StartupNext();
    FileByBrowse(csv, [] {
        WhenShown<frmOstrelNameAlreadyExists>([](frmOstrelNameAlreadyExists* page) {
            EXPECT_TRUE(page->NameEntry()->text().isEmpty());
            QTest::mouseClick(page->OkButton(), Qt::LeftButton);  // empty: stays
            EXPECT_TRUE(page->isVisible());
            QTest::keyClicks(page->NameEntry(), "Screening 1");
            Keep(page, "ostrel-name");
            WhenShown<frmColumnDefinitionsForOstrel>([](frmColumnDefinitionsForOstrel* columns) {
                WhenShown<risksetup::frmContaminantMatching>([](risksetup::frmContaminantMatching* match) {
                    QTest::mouseClick(match->CancelButton(), Qt::LeftButton);
                });
                QTest::mouseClick(columns->NextButton(), Qt::LeftButton);
            });
            QTest::mouseClick(page->OkButton(), Qt::LeftButton);
        });
    });
    answers->AnswerMessage(ui::MsgResult::Yes, "Are you sure you want to terminate matching operations now?");
    Run();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ws.Has("Screening 1"));
    EXPECT_THAT(ws.Fields("limits"), testing::ElementsAre("x"));
}

TEST_F(SetupWindowsTest, AMissingFileKeepsTheFilePageAndItsCloseBoxCancels)
{
    StartupNext();
    WhenShown<frmOstrelFileName>([this](frmOstrelFileName* page) {
        QTest::keyClicks(page->FileNameEntry(), ws.folder.file("gone.csv"));
        QTest::mouseClick(page->NextButton(), Qt::LeftButton);
        EXPECT_TRUE(page->isVisible());
        page->close();
    });
    answers->AnswerMessage(ui::MsgResult::Ok, "The database you selected was not found.");
    Run();
    EXPECT_FALSE(ok);
    EXPECT_THAT(ws.db.TableDefs().Names(), testing::ElementsAre("General Indexes"));
}

TEST_F(SetupWindowsTest, CancelOnTheColumnPageDropsTheValuesTable)
{
    StartupNext();
    FileByBrowse(csv, [] {
        WhenShown<frmColumnDefinitionsForOstrel>([](frmColumnDefinitionsForOstrel* page) {
            QTest::mouseClick(page->CancelButton(), Qt::LeftButton);
        });
    });
    Run();
    EXPECT_FALSE(ok);
    EXPECT_THAT(ws.db.TableDefs().Names(), testing::ElementsAre("General Indexes"));
}

TEST_F(SetupWindowsTest, CancelOnTheOpeningPageEndsAtOnce)
{
    WhenShown<frmOstrelStartup>([](frmOstrelStartup* page) { QTest::mouseClick(page->CancelButton(), Qt::LeftButton); });
    Run();
    EXPECT_FALSE(ok);
}

} // namespace
