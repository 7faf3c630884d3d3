#include "FormsFixture.h"

#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "components/ulvane/Ulvane.h"
#include "components/ulvane/frmUlvane.h"
#include "humanhealth/forms/RegisterHumanHealthClasses.h"
#include "humanhealth/forms/frmRiskSetup.h"
#include "humanhealth/forms/frmRiskWizardFiles.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

struct HumanHealthSetupCommand : FormsFixture {
    QString tox, scenario;

    void SetUp() override
    {
        humanhealth::RegisterHumanHealthClasses();
        ulvane::RegisterUlvaneClasses();
        tox = folder.file("ToxicologicalProfiles.mdb");
        scenario = folder.file("ScenarioParameters.mdb");
        dao::Database t = dao::DbEngine::CreateDatabase(tox);
        t.SetSynchronousWrites(false);
        humanhealth::fixtures::CreateToxicologicalTable(
            t, {humanhealth::fixtures::ProfileRow(1, "Benzene", "71432"), humanhealth::fixtures::ProfileRow(2, "Lead", "7439921"),
                humanhealth::fixtures::ProfileRow(3, "Zinc", "7440666")});
        t.Close();
        dao::Database s = dao::DbEngine::CreateDatabase(scenario);
        s.SetSynchronousWrites(false);
        humanhealth::fixtures::BuildVersionTwoScenarioDatabase(s);
        s.Close();
    }

    // Rows of "Human Health Indexes": registered, name, CAS, index.
    QStringList Links()
    {
        QStringList rows;
        dao::Recordset rs = State().WorkspaceDatabase.OpenRecordset(
            "SELECT * FROM [Human Health Indexes] WHERE [TableIndexer] <= 2 ORDER BY [TableIndexer]");
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(rs.Fields("Officially Assigned").Value().toBool())
                        .arg(rs.Fields("Assigned Contaminant Names").Value().toString(),
                             rs.Fields("Assigned CasNumbers").Value().toString())
                        .arg(rs.Fields("Index").Value().toLong());
        return rows;
    }
};

TEST_F(HumanHealthSetupCommand, SetsUpFromTheSetupMenuAndRelinksFromTheHumanHealthMenu)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    QAction* setup = main->MenuItem("mnuHumanHealthRiskSetup");
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isEnabled());
    EXPECT_EQ(main->AnalysisTypeSelector()->findText("Human Health"), -1);

    WhenShown<humanhealth::frmRiskWizardStartup>([](humanhealth::frmRiskWizardStartup* w) {
        Keep(w, "hh-setup-start");
        w->YesButton()->click();
    });
    WhenShown<humanhealth::frmRiskWizardFiles>([this](humanhealth::frmRiskWizardFiles* w) {
        Keep(w, "hh-setup-files");
        answers->AnswerOpenFile(tox);
        w->BrowseButton(0)->click();
        answers->AnswerOpenFile(scenario);
        w->BrowseButton(1)->click();
        Keep(w, "hh-setup-files-chosen");
        w->NextButton()->click();
    });
    WhenShown<humanhealth::frmRiskSetup>([](humanhealth::frmRiskSetup* w) {
        Keep(w, "hh-setup-review");
        // Hyphenated CAS numbers: both contaminants are proposed by name.
        EXPECT_EQ(w->Contaminants(1)->count(), 2);
        w->RegisterAllButton()->click();
        Keep(w, "hh-setup-review-registered");
        w->NextButton()->click();
    });
    setup->trigger();
    Keep(main.get(), "hh-setup-main");

    EXPECT_EQ(main->AnalysisTypeSelector()->currentText(), "Human Health");
    EXPECT_EQ(State().AnalysisTypes->SelectedAnalysis(), 2);
    EXPECT_TRUE(State().AnalysisTypes->Setup(2));
    EXPECT_EQ(State().AnalysisTypes->ExposureStatistic(2), 20);
    EXPECT_EQ(State().AnalysisTypes->ScreeningStatistic(2), 16);
    EXPECT_EQ(Links(), (QStringList{"1|Lead|7439921|1", "1|Zinc|7440666|2"}));
    EXPECT_TRUE(State().WorkspaceDatabase.TableDefs().Contains("Residential Soil"));

    // The relink: the current contaminant's row now holds Benzene, and its links follow.
    QAction* relinkItem = main->MenuItem("ToxicologicalLinkMenu");
    ASSERT_NE(relinkItem, nullptr);
    ASSERT_TRUE(relinkItem->isEnabled());
    const long current = State().CurrentContaminantIndex;
    ASSERT_GE(current, 1);
    const long row = State().ContaminantMatchIndices(current);
    answers->AnswerOpenFile(tox);
    WhenShown<ulvane::frmUlvane>([](ulvane::frmUlvane* w) {
        Keep(w, "hh-relink");
        for (int i = 0; i < w->List1()->count(); ++i)
            if (w->List1()->item(i)->text().startsWith("Benzene"))
                w->List1()->setCurrentRow(i);
        w->SelectButton()->click();
    });
    relinkItem->trigger();
    EXPECT_EQ(State().ContaminantNames(current), "Benzene");
    EXPECT_EQ(State().ContaminantMatchIndices(current), row);
    EXPECT_TRUE(Links().contains(QStringLiteral("1|Benzene|71432|%1").arg(row))) << Links().join(", ").toStdString();
    dao::Recordset chemicals = State().WorkspaceDatabase.OpenRecordset("Chemical Parameters");
    chemicals.SetIndex("TableIndexer");
    chemicals.Seek("=", {static_cast<qint32>(row)});
    ASSERT_FALSE(chemicals.NoMatch());
    EXPECT_EQ(chemicals.Fields("Names").Value().toString(), "Benzene");
    chemicals.Close();

    // Under a medium outside the human-health ones the relink asks for nothing.
    const long medium = State().MediaTypeOfContaminant(current);
    State().MediaTypeOfContaminant(current) = 6;
    main->ToxicologicalLinkMenu_Click();
    State().MediaTypeOfContaminant(current) = medium;

    // A second setup that keeps the toxicological parameters keeps the links and the
    // statistics the user chose.
    State().AnalysisTypes->setExposureStatistic(2, 6);
    const QStringList links = Links();
    WhenShown<humanhealth::frmRiskWizardStartup>([](humanhealth::frmRiskWizardStartup* w) { w->YesButton()->click(); });
    WhenShown<humanhealth::frmRiskWizardToxicologicalFile>([](humanhealth::frmRiskWizardToxicologicalFile* w) {
        Keep(w, "hh-setup-again");
        w->SkipButton()->click();
        w->SkipButton()->click();
    });
    setup->trigger();
    EXPECT_EQ(Links(), links);
    EXPECT_EQ(State().AnalysisTypes->ExposureStatistic(2), 6);
    EXPECT_EQ(State().AnalysisTypes->ScreeningStatistic(2), 16);
    EXPECT_EQ(main->AnalysisTypeSelector()->currentText(), "Human Health");
}

} // namespace

namespace {

TEST_F(HumanHealthSetupCommand, RefreshingAfterAnAnalysisChangeKeepsTheLabelChoice)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    QComboBox* labels = main->LabelSelector();
    ASSERT_GT(labels->count(), 1);
    // "(None)" stays chosen through the refill.
    main->LabelCombo().ListIndex = main->LabelCombo().Items.indexOf("(None)");
    main->RefreshAfterAnalysisChange();
    EXPECT_EQ(labels->currentText(), "(None)");
    EXPECT_EQ(State().DataLabelChoice, labels->count() - 1);
    // Another choice is selected again from the remembered one.
    State().DataLabelChoice = 0;
    main->LabelCombo().ListIndex = 0;
    main->RefreshAfterAnalysisChange();
    EXPECT_EQ(labels->currentIndex(), 0);
    EXPECT_EQ(main->AnalyteSelector()->currentText(), State().ContaminantNames(State().CurrentContaminantIndex));
}

} // namespace
