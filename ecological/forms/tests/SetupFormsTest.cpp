#include "ecological/EcologicalComponent.h"
#include "ecological/IEcologicalRiskSetup.h"
#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/tests/EcoFormsFixture.h"
#include "platform/com/ComRegistry.h"
#include "platform/testsupport/Fixtures.h"
#include "platform/testsupport/TempFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace ecological;

namespace {

using ecoforms::EcoFormsFixture;
using SetupForms = EcoFormsFixture;

std::shared_ptr<IEcologicalRiskSetup> CreateSetup()
{
    return com::CreateObject<IEcologicalRiskSetup>(QString::fromLatin1(kEcologicalRiskSetupClassId));
}

// A benchmark database: the fixture's tables with the sediment conversion factors it lacks.
struct BenchmarkFile {
    ecotest::EcoWorkspace source;
    BenchmarkFile()
    {
        ecotest::CreateTextTable(source.db(), "Ecological SD Conversion Factors", {"Parameter", "Value"});
    }
};

TEST_F(SetupForms, WizardWalksStartFileAndRegistrationIntoTheWorkspace)
{
    BenchmarkFile benchmark;
    testsupport::TempFolder folder;
    dao::Database site = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
    auto setup = CreateSetup();
    ASSERT_NE(setup, nullptr);
    setup->setSetOfContaminantNames(1, "Zinc");
    setup->setSetOfContaminantNames(2, "Pyrene");
    setup->setSetOfCasNumbers(1, "");
    setup->setSetOfCasNumbers(2, "");
    setup->setTargetDatabaseForRiskSetup(site);
    setup->setChemicalDatabaseName(benchmark.source.path());

    WhenShown<frmRiskWizardStartup_Step0>([](frmRiskWizardStartup_Step0* w) {
        ecoforms::Keep(w, "eco-step0");
        w->YesButton()->click();
    });
    WhenShown<frmRiskWizardFiles_Step1>([](frmRiskWizardFiles_Step1* w) {
        ecoforms::Keep(w, "eco-step1");
        w->NextButton()->click();
    });
    WhenShown<frmRiskWizardSetup_Step2>([](frmRiskWizardSetup_Step2* w) {
        // Both names are found by name alone: Partial Match, one line each.
        EXPECT_EQ(w->ContaminantBox(1)->count(), 2);
        EXPECT_FALSE(w->ContaminantBox(2)->isEnabled());
        w->RegisterAllButton()->click();
        EXPECT_EQ(w->RegisteredList()->count(), 2);
        EXPECT_FALSE(w->ContaminantBox(1)->isEnabled());
        ecoforms::Keep(w, "eco-step2");
        w->NextButton()->click();
    });
    setup->ShowRiskWizard();
    EXPECT_TRUE(setup->RiskIsNowSetup());
    EXPECT_FALSE(setup->SetupCanceled());
    EXPECT_TRUE(setup->OfficiallyMatched(2));
    EXPECT_EQ(setup->ResultantContaminantNames(2), "Pyrene");
    EXPECT_EQ(setup->SubsetRecordsetPointers(2), 2);
    site.TableDefs().Refresh();
    for (const QString& table : EcologicalSetupTables())
        EXPECT_TRUE(site.TableDefs().Contains(table)) << table.toStdString();
}

TEST_F(SetupForms, ACancelledRegistrationCancelsTheWizardAndWritesNothing)
{
    BenchmarkFile benchmark;
    testsupport::TempFolder folder;
    dao::Database site = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
    auto setup = CreateSetup();
    setup->setSetOfContaminantNames(1, "Zinc");
    setup->setSetOfCasNumbers(1, "");
    setup->setTargetDatabaseForRiskSetup(site);
    setup->setChemicalDatabaseName(benchmark.source.path());
    WhenShown<frmRiskWizardStartup_Step0>([](frmRiskWizardStartup_Step0* w) { w->YesButton()->click(); });
    WhenShown<frmRiskWizardFiles_Step1>([](frmRiskWizardFiles_Step1* w) { w->NextButton()->click(); });
    answers->AnswerMessage(ui::MsgResult::No, "Are you sure you want to terminate matching operations now?");
    answers->AnswerMessage(ui::MsgResult::Yes, "Are you sure you want to terminate matching operations now?");
    WhenShown<frmRiskWizardSetup_Step2>([](frmRiskWizardSetup_Step2* w) {
        w->CancelButton()->click();  // No: the page stays
        EXPECT_TRUE(w->isVisible());
        w->CancelButton()->click();
    });
    setup->ShowRiskWizard();
    EXPECT_FALSE(setup->RiskIsNowSetup());
    EXPECT_TRUE(setup->SetupCanceled());
    site.TableDefs().Refresh();
    EXPECT_TRUE(site.TableDefs().Names().isEmpty());
}

// An Access file picked as the benchmark database is read through a copy of its tables, as the
// import reads one; a database whose tables are no benchmark layout is refused naming the table
// and the user's file, and the workspace gets nothing.
TEST_F(SetupForms, AnAccessBenchmarkDatabaseIsReadAndOneOfAnotherLayoutIsRefused)
{
    testsupport::TempFolder folder;
    const QString access = folder.file("eco_toxdata.mdb");
    ASSERT_TRUE(QFile::copy(testsupport::AccessFixturePath(), access));
    dao::Database site = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
    auto setup = CreateSetup();
    setup->setSetOfContaminantNames(1, "Zinc");
    setup->setSetOfCasNumbers(1, "");
    setup->setTargetDatabaseForRiskSetup(site);
    setup->setChemicalDatabaseName(access);
    WhenShown<frmRiskWizardStartup_Step0>([](frmRiskWizardStartup_Step0* w) { w->YesButton()->click(); });
    WhenShown<frmRiskWizardFiles_Step1>([](frmRiskWizardFiles_Step1* w) {
        ecoforms::Keep(w, "eco-access-step1");
        w->NextButton()->click();
    });
    answers->AnswerMessage(ui::MsgResult::Ok, "The file holds none of the 13 ecological benchmark and reference tables. Source database: "
                                                  + access + " is missing necessary ecological information.");
    setup->ShowRiskWizard();
    EXPECT_FALSE(setup->RiskIsNowSetup());
    EXPECT_TRUE(answers->Failures().isEmpty()) << answers->Failures().join('\n').toStdString();
    site.TableDefs().Refresh();
    EXPECT_TRUE(site.TableDefs().Names().isEmpty());
}

TEST_F(SetupForms, WizardRefusesListsNotFilledAndTheFileStepChecksTheFile)
{
    auto setup = CreateSetup();
    setup->setSetOfContaminantNames(1, "Zinc");
    answers->AnswerMessage(ui::MsgResult::Ok, "Property SetOfCasNumbers has not been properly set.");
    setup->ShowRiskWizard();
    EXPECT_FALSE(setup->SetupCanceled());

    // Entries stored only at position 0 leave a list empty.
    auto atZero = CreateSetup();
    atZero->setSetOfContaminantNames(0, "Zinc");
    atZero->setSetOfCasNumbers(0, "1");
    answers->AnswerMessage(ui::MsgResult::Ok, "Property SetOfContaminantNames has not been properly set.");
    atZero->ShowRiskWizard();

    frmRiskWizardFiles_Step1 step;
    step.ChemicalDatabaseName = "/no/such/eco_toxdata.mdb";
    WhenShown<frmRiskWizardFiles_Step1>([this](frmRiskWizardFiles_Step1* w) {
        answers->AnswerMessage(ui::MsgResult::Ok, "The database you selected was not found.");
        w->NextButton()->click();
        EXPECT_TRUE(w->isVisible());
        answers->AnswerMessage(ui::MsgResult::Yes, "Are you sure you want to terminate the risk setup now?");
        w->CancelButton()->click();
    });
    step.SelectTheFiles();
    EXPECT_TRUE(step.SetupCanceled);
}

TEST_F(SetupForms, ARepeatedSetupThatSkipsTheBenchmarkPartWritesNothing)
{
    BenchmarkFile benchmark;
    testsupport::TempFolder folder;
    dao::Database site = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
    auto setup = CreateSetup();
    setup->setSetOfContaminantNames(1, "Zinc");
    setup->setSetOfCasNumbers(1, "");
    setup->setTargetDatabaseForRiskSetup(site);
    setup->setRiskHasBeenPreviouslySetup(true);
    setup->setChemicalDatabaseName(benchmark.source.path());
    WhenShown<frmRiskWizardStartup_Step0>([](frmRiskWizardStartup_Step0* w) { w->YesButton()->click(); });
    WhenShown<frmRiskWizardToxicologicalFile>([this](frmRiskWizardToxicologicalFile* w) {
        EXPECT_EQ(w->windowTitle(), "Risk Setup Wizard - Toxicological Setup");
        ecoforms::Keep(w, "eco-again");
        w->SkipButton()->click();
        EXPECT_EQ(w->windowTitle(), "Risk Setup Wizard - Scenario Setup");
        answers->AnswerMessage(ui::MsgResult::No, "Are you sure you want to terminate the risk setup now?");
        w->CancelButton()->click();
        EXPECT_TRUE(w->isVisible());
        w->SkipButton()->click();
    });
    setup->ShowRiskWizard();
    EXPECT_FALSE(setup->RiskIsNowSetup());
    EXPECT_FALSE(setup->SetupCanceled());
    EXPECT_FALSE(setup->ResetToxicologicalParameters());
    site.TableDefs().Refresh();
    EXPECT_TRUE(site.TableDefs().Names().isEmpty());
}

TEST_F(SetupForms, RemovalAsksAndReportsWhetherItRan)
{
    auto setup = CreateSetup();
    WhenShown<frmDeleteEcoSetup>([](frmDeleteEcoSetup* w) {
        ecoforms::Keep(w, "eco-delete");
        w->NoButton()->click();
    });
    EXPECT_FALSE(setup->DeleteEcoSetup(ws.db(), true));
    EXPECT_TRUE(ws.db().TableDefs().Contains(kSoilBenchmarks));
    EXPECT_TRUE(setup->DeleteEcoSetup(ws.db(), false));
    ws.db().TableDefs().Refresh();
    for (const QString& table : EcologicalSetupTables())
        EXPECT_FALSE(ws.db().TableDefs().Contains(table)) << table.toStdString();
}

TEST_F(SetupForms, VersionReportCountsAnalytesAndNamesWhatIsMissing)
{
    ws.db().Execute("DELETE FROM [Ecological SO Benchmarks]");
    ws.DropTable(kBenchmarkHierarchies);
    ws.SetCell(kBenchmarkVersion, "ID", "1", "Date", dao::Value());
    const QStringList labels = frmCheckEcoVersion::PopulateLabels(ws.db());
    EXPECT_EQ(labels[2], "Soil benchmark information exists for 0 contaminants.");
    EXPECT_EQ(labels[3], "Ecological benchmark hierarchy information is missing.");
    EXPECT_EQ(labels[7], "Benchmark information is from eco_toxdata.mdb version 3.2. Dated .");
    frmCheckEcoVersion window(ws.db());
    window.show();
    ecoforms::Keep(&window, "eco-version");
    answers->AnswerOpenDocument(true);
    emit window.WebPageLabel()->linkActivated(frmCheckEcoVersion::WebPage());
}

TEST_F(SetupForms, ReportNamesKeepsOkDisabledUntilAReportIsChosen)
{
    frmHTMLOptions options;
    options.setReportNames(1, "First");
    options.setReportNames(3, "Third");
    options.ReportId = 0;
    WhenShown<frmHTMLOptions>([](frmHTMLOptions* w) {
        EXPECT_EQ(w->Reports()->count(), 3);
        EXPECT_EQ(w->Reports()->itemText(1), "");
        EXPECT_FALSE(w->OkButton()->isEnabled());
        w->close();  // the close box does nothing
        EXPECT_TRUE(w->isVisible());
        w->Reports()->setCurrentIndex(2);
        ecoforms::Keep(w, "eco-report-names");
        w->OkButton()->click();
    });
    options.ShowHTMLOptions();
    EXPECT_FALSE(options.Canceled);
    EXPECT_EQ(options.ReportId, 3);

    options.ReportId = 9;  // above the names: the first is offered
    WhenShown<frmHTMLOptions>([](frmHTMLOptions* w) {
        EXPECT_EQ(w->Reports()->currentIndex(), 0);
        w->CancelButton()->click();
    });
    options.ShowHTMLOptions();
    EXPECT_TRUE(options.Canceled);
    options.UnloadHTMLOptions();
}

}  // namespace
