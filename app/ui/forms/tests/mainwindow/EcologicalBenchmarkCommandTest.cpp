#include "FormsFixture.h"

#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "ecological/forms/TerrestrialResultForms.h"
#include "ecological/forms/BenchmarkShowForms.h"
#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/EcologicalClasses.h"
#include "ecological/forms/frmSetPhysicalParameters.h"
#include "ecological/forms/frmSetTerrModelingContaminantParameters.h"
#include "ecological/forms/frmSetTerrSpeciesExposureParameters.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct EcologicalBenchmarkCommands : FormsFixture {
    std::unique_ptr<ecotest::EcoWorkspace> benchmark;

    void SetUp() override
    {
        ecological::RegisterEcologicalClasses();
        benchmark = std::make_unique<ecotest::EcoWorkspace>();
        ecotest::CreateTextTable(benchmark->db(), "Ecological SD Conversion Factors", {"Parameter", "Value"});
    }

    // The ecological analysis set up with every proposed match registered.
    void SetUpEcologicalRisk()
    {
        WhenShown<ecological::frmRiskWizardStartup_Step0>([](ecological::frmRiskWizardStartup_Step0* w) {
            w->YesButton()->click();
        });
        WhenShown<ecological::frmRiskWizardFiles_Step1>([this](ecological::frmRiskWizardFiles_Step1* w) {
            w->Text()->setText(benchmark->path());
            w->NextButton()->click();
        });
        WhenShown<ecological::frmRiskWizardSetup_Step2>([](ecological::frmRiskWizardSetup_Step2* w) {
            w->RegisterAllButton()->click();
            w->NextButton()->click();
        });
        main->MenuItem("mnuEcologicalRiskSetup")->trigger();
    }

    void MakeCurrent(const QString& name)
    {
        for (long i = 1; i <= State().NumberOfContaminants; ++i)
            if (State().ContaminantNames(i) == name)
                State().CurrentContaminantIndex = i;
        main->ControlMenuAndToolBarPropertiesOfMainForm();
    }

    static QStringList Rows(ui::EditableGrid* grid)
    {
        QStringList rows;
        for (int r = 0; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c);
            rows << cells.join('|');
        }
        return rows;
    }
};

TEST_F(EcologicalBenchmarkCommands, TheBenchmarkTableAndTheEcologicalEditorsOpenFromTheMenu)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    SetUpEcologicalRisk();
    ASSERT_EQ(State().AnalysisTypes->SelectedAnalysis(), 3);
    for (long i = 1; i <= State().NumberOfContaminants; ++i)
        if (State().ContaminantNames(i) == "Zinc")
            State().CurrentContaminantIndex = i;
    main->ControlMenuAndToolBarPropertiesOfMainForm();

    QAction* table = main->MenuItem("mnuViewBenchmarks");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isEnabled());
    bool shown = false;
    WhenShown<ecological::frmBenchmarkShowSO>([&shown](ecological::frmBenchmarkShowSO* w) {
        shown = true;
        Keep(w, "eco-benchmark-table");
        EXPECT_EQ(w->windowTitle(), "Soil Ecological Benchmark Retrieval (mg/kg)");
        EXPECT_EQ(w->Grid()->TextMatrix(1, 0), "Zinc");
        EXPECT_FALSE(w->ToolbarButton("AddToReport")->isEnabled()) << "no report is open";
        w->close();
    });
    table->trigger();
    EXPECT_TRUE(shown);

    QAction* physical = main->MenuItem("mnusetPhysicalParameters");
    ASSERT_NE(physical, nullptr);
    WhenShown<ecological::frmSetPhysicalParameters>([](ecological::frmSetPhysicalParameters* w) {
        Keep(w, "eco-physical-parameters");
        w->txtHardness()->setText("250");
        w->cmdOK()->click();
    });
    physical->trigger();
    dao::Recordset rs = State().WorkspaceDatabase.OpenRecordset(
        "SELECT [Value] FROM [Ecological Physical Parameters] WHERE [Parameter] = 'Hardness'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Fields(0).Value().toString(), "250");
    rs.Close();

    // The two terrestrial editors.
    QAction* species = main->MenuItem("mnuSetTerrestrialExposureParameters");
    ASSERT_NE(species, nullptr);
    ASSERT_TRUE(species->isEnabled());
    answers->AnswerMessage(ui::MsgResult::Ok, "Picture for species not found.");
    bool edited = false;
    WhenShown<ecological::frmSetTerrSpeciesExposureParameters>(
        [&edited](ecological::frmSetTerrSpeciesExposureParameters* w) {
            edited = true;
            Keep(w, "eco-species-editor");
            w->cmdExit()->click();
        });
    species->trigger();
    EXPECT_TRUE(edited);
    QAction* contaminants = main->MenuItem("mnuSetTerrestrialContaminantParameters");
    ASSERT_NE(contaminants, nullptr);
    ASSERT_TRUE(contaminants->isEnabled());
    WhenShown<ecological::frmSetTerrModelingContaminantParameters>(
        [](ecological::frmSetTerrModelingContaminantParameters* w) {
            EXPECT_EQ(w->cmbAnalyteName()->currentText(), "Zinc") << "the current contaminant";
            w->cmdExit()->click();
        });
    contaminants->trigger();
}

TEST_F(EcologicalBenchmarkCommands, ScreensRatiosAndDosesOpenFromTheMenuAndTheTableKeys)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    SetUpEcologicalRisk();
    ASSERT_EQ(State().AnalysisTypes->SelectedAnalysis(), 3);
    MakeCurrent("Zinc");
    // Screens take the screening statistic (the maximum, 40); ratios and doses the exposure
    // statistic, here the mean of 40 and 35.
    State().AnalysisTypes->setScreeningStatistic(3, 6);
    State().AnalysisTypes->setExposureStatistic(3, 17);

    QStringList screens, ratios, doses;
    const auto answerBenchmarkWindow = [&] {
        WhenShown<ecological::frmBenchmarkShowSO>([&](ecological::frmBenchmarkShowSO* w) {
            (w->Display() == ecological::BenchmarkDisplay::Screens ? screens : ratios) = Rows(w->Grid());
            Keep(w, w->Display() == ecological::BenchmarkDisplay::Screens ? "eco-screens" : "eco-ratios");
            w->close();
        });
    };
    answerBenchmarkWindow();
    QAction* screen = main->MenuItem("mnuBenchmarkScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isEnabled());
    screen->trigger();
    QAction* ratio = main->MenuItem("mnuCalculateRatios");
    ASSERT_NE(ratio, nullptr);
    ASSERT_TRUE(ratio->isEnabled());
    answerBenchmarkWindow();
    ratio->trigger();
    WhenShown<ecological::frmShowTerrDailyExposureDose>([&](ecological::frmShowTerrDailyExposureDose* w) {
        doses = Rows(w->Grid());
        Keep(w, "eco-doses");
        w->close();
    });
    QAction* dose = main->MenuItem("mnuShowDailyExposureDose");
    ASSERT_NE(dose, nullptr);
    ASSERT_TRUE(dose->isEnabled());
    dose->trigger();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_TRUE(screens[1].startsWith("Zinc|40|")) << screens[1].toStdString();
    ASSERT_EQ(ratios.size(), 2);
    EXPECT_TRUE(ratios[1].startsWith("Zinc|37.5|")) << ratios[1].toStdString();
    ASSERT_EQ(doses.size(), 2);
    EXPECT_TRUE(doses[1].startsWith("Zinc|37.5")) << doses[1].toStdString();

    // The table keys under the ecological analysis reach the same windows.
    const QStringList byMenu[] = {screens, ratios};
    screens.clear();
    ratios.clear();
    answerBenchmarkWindow();
    MainWindowCalls(main.get()).PressToolbarKey("TableScreenTool");
    answerBenchmarkWindow();
    MainWindowCalls(main.get()).PressToolbarKey("DataRiskTool");
    EXPECT_EQ(screens, byMenu[0]);
    EXPECT_EQ(ratios, byMenu[1]);
}

}  // namespace

namespace {

TEST_F(EcologicalBenchmarkCommands, AGriddedResultGivesItsIncludedBlocksAndAPooledGridNoWindow)
{
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    SetUpEcologicalRisk();
    MakeCurrent("Zinc");
    State().PictureContent = 8;
    State().ResultValues = {10, 30, 99};
    State().IncludeFlags = {true, true, false};

    QString screened, ratioed;
    WhenShown<ecological::frmBenchmarkShowSO>([&](ecological::frmBenchmarkShowSO* w) {
        screened = w->Grid()->TextMatrix(1, 1);
        w->close();
    });
    main->mnuBenchmarkScreen_Click();
    WhenShown<ecological::frmBenchmarkShowSO>([&](ecological::frmBenchmarkShowSO* w) {
        ratioed = w->Grid()->TextMatrix(1, 1);
        w->close();
    });
    main->mnuCalculateRatios_Click();
    EXPECT_EQ(screened, "30") << "the largest included block";
    EXPECT_EQ(ratioed, "20") << "the mean of the included blocks";

    // The pooled item's grid holds no one contaminant's concentration: said, and no window.
    State().CurrentContaminantIndex = State().NumberOfContaminants + 1;
    answers->AnswerMessage(ui::MsgResult::Ok, "The map shown sums the contaminants");
    main->mnuBenchmarkScreen_Click();
    EXPECT_EQ(Shown<ecological::frmBenchmarkShowSO>(), nullptr);
}

}  // namespace
