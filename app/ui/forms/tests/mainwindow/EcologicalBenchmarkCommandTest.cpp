#include "FormsFixture.h"

#include "app/risk/modEcologicalCommands.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "ecological/forms/TerrestrialResultForms.h"
#include "ecological/forms/BenchmarkShowForms.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/forms/BrowseForms.h"
#include "ecological/forms/frmHistogramChart.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/EcologicalClasses.h"
#include "ecological/forms/frmSetPhysicalParameters.h"
#include "ecological/forms/frmSetTerrModelingContaminantParameters.h"
#include "ecological/forms/frmSetTerrSpeciesExposureParameters.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/ui/EditableGrid.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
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

namespace {

TEST_F(EcologicalBenchmarkCommands, TheHistogramAndTheBrowseItemsOpenFromTheMenu)
{
    // Three soil types in the hierarchy the set-up copies.
    runtime::Array1<QString> soil;
    for (const char* type : {"Plant Benchmark", "Mammal NOAEL", "Avian NOAEL"})
        soil.Append(QString::fromLatin1(type));
    modDatabaseRoutines::WriteStringArrayToColumn(benchmark->db(), "Ecological Benchmark Hierarchies", "Soil Choices",
                                                  soil);
    Start();
    ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
    SetUpEcologicalRisk();
    MakeCurrent("Zinc");

    const runtime::Array1<QString> analyte = modEcologicalCommands::HistogramAnalyte(State());
    ASSERT_EQ(analyte.LBound(), 0);
    ASSERT_EQ(analyte.UBound(), 1);
    EXPECT_EQ(analyte(0), "");
    EXPECT_EQ(analyte(1), "Zinc");

    QAction* histogram = main->MenuItem("mnuShowBenchmarkHistogram");
    ASSERT_NE(histogram, nullptr);
    ASSERT_TRUE(histogram->isEnabled());
    QStringList bars;
    WhenShown<ecological::frmHistogramChart>([&](ecological::frmHistogramChart* w) {
        EXPECT_EQ(w->Title(), "Soil Benchmarks for Zinc");
        EXPECT_EQ(w->YAxisText(), "mg/kg");
        bars = Rows(w->MSFlexGrid1());
        Keep(w, "eco-histogram-linear");
        w->cmbScale()->setCurrentIndex(2);
        Keep(w, "eco-histogram-log10");
        w->close();
    });
    histogram->trigger();
    EXPECT_EQ(bars, QStringList({"Benchmark|Value", "Plant Benchmark|50", "Mammal NOAEL|160", "Avian NOAEL|14.5"}));

    // Browse > "Benchmark Table From ...": the benchmark file picked, Zinc chosen, its soil
    // table, then the browse window again, cancelled.
    QAction* tables = main->MenuItem("mnuViewAllBenchmarks");
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(tables->isEnabled());
    answers->AnswerOpenFile(benchmark->path());
    QString shownTable;
    bool cancelled = false;
    WhenShown<ecological::frmBrowseTables>([&](ecological::frmBrowseTables* w) {
        EXPECT_TRUE(w->MediumButton(ecological::Soil)->isChecked()) << "opens on the medium shown";
        Keep(w, "eco-browse-tables");
        QListWidget* list = w->lstAnalyteList();
        list->clearSelection();
        list->item(list->count() - 1)->setSelected(true);
        WhenShown<ecological::frmBenchmarkShowSO>([&](ecological::frmBenchmarkShowSO* table) {
            shownTable = table->Grid()->TextMatrix(1, 0);
            table->close();
            WhenShown<ecological::frmBrowseTables>([&](ecological::frmBrowseTables* again) {
                cancelled = true;
                again->cmdCancel()->click();
            });
        });
        w->cmdOK()->click();
    });
    tables->trigger();
    EXPECT_EQ(shownTable, "Zinc");
    EXPECT_TRUE(cancelled);

    // Browse > "Benchmark Histogram From ...": sediment Cadmium from the picked file.
    QAction* browsed = main->MenuItem("mnuBrowseBenchmarkHistogramFrom");
    ASSERT_NE(browsed, nullptr);
    answers->AnswerOpenFile(benchmark->path());
    QString title, footnote;
    WhenShown<ecological::frmBrowseHistograms>([&](ecological::frmBrowseHistograms* w) {
        w->MediumButton(ecological::Sediment)->click();
        QListWidget* list = w->lstAnalyteList();
        const QList<QListWidgetItem*> cadmium = list->findItems("Cadmium", Qt::MatchExactly);
        ASSERT_EQ(cadmium.size(), 1);
        list->setCurrentRow(list->row(cadmium.first()));
        Keep(w, "eco-browse-histograms");
        WhenShown<ecological::frmHistogramChart>([&](ecological::frmHistogramChart* chart) {
            title = chart->Title();
            footnote = chart->Footnote();
            Keep(chart, "eco-browsed-histogram");
            chart->close();
            WhenShown<ecological::frmBrowseHistograms>([](ecological::frmBrowseHistograms* again) { again->close(); });
        });
        w->cmdOK()->click();
    });
    browsed->trigger();
    EXPECT_EQ(title, "Sediment Benchmarks for Cadmium");
    EXPECT_EQ(footnote, "Organic Carbon = 0.01");
}

TEST_F(EcologicalBenchmarkCommands, APooledItemHandsItsMatchedIncludedContaminantsByTheStatistic)
{
    Start();
    // Both contaminants sampled at the same two places, so the pooled picture shows them all.
    const QString samples = folder.write("pooled.csv", "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                                       "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                                       "Lead,7439-92-1,150,250,0,8,1,SO,3/1/2003\n"
                                                       "Zinc,7440-66-6,100,200,0,40,1,SO,12/31/2002\n"
                                                       "Zinc,7440-66-6,150,250,0,35,1,SO,4/1/2003\n");
    ASSERT_EQ(CreateAndOpenWorkspace(samples), "");
    SetUpEcologicalRisk();
    ProgramState& s = State();
    long lead = 0, zinc = 0;
    for (long i = 1; i <= s.NumberOfContaminants; ++i) {
        (s.ContaminantNames(i) == "Lead" ? lead : zinc) = i;
        s.ContaminantIsIncluded(i) = true;
    }
    ASSERT_GT(lead, 0);
    ASSERT_GT(zinc, 0);
    // Lead has no benchmark row: it is matched here as a user's rematch would.
    s.ContaminantIsRegisteredForCurrentAnalysis(lead) = true;
    s.CurrentContaminantIndex = s.NumberOfContaminants + s.MediaTypeOfContaminant(lead);
    modDataQuery::RetrieveDataArraysForAnalysis(s);

    const auto pairs = [](const modEcologicalCommands::WindowInput& input) {
        QStringList list;
        for (long i = 1; i <= input.Analytes.UBound(); ++i)
            list << input.Analytes(i) + "=" + QString::number(input.Concentrations(i));
        list.sort();
        return list;
    };
    // Screens by the maximum, ratios and doses by the mean, of each contaminant's samples.
    modEcologicalCommands::WindowInput input = modEcologicalCommands::ConcentrationWindowInput(s, true, false, 6);
    EXPECT_TRUE(input.Refusal.isEmpty()) << input.Refusal.toStdString();
    EXPECT_EQ(pairs(input), QStringList({"Lead=12.5", "Zinc=40"}));
    input = modEcologicalCommands::ConcentrationWindowInput(s, false, false, 17);
    EXPECT_EQ(pairs(input), QStringList({"Lead=10.25", "Zinc=37.5"}));

    // An excluded or unmatched contaminant is not handed over.
    s.ContaminantIsIncluded(lead) = false;
    input = modEcologicalCommands::ConcentrationWindowInput(s, true, false, 6);
    EXPECT_EQ(pairs(input), QStringList({"Zinc=40"}));
    s.ContaminantIsIncluded(lead) = true;
    s.ContaminantIsRegisteredForCurrentAnalysis(zinc) = false;
    input = modEcologicalCommands::ConcentrationWindowInput(s, true, false, 6);
    EXPECT_EQ(pairs(input), QStringList({"Lead=12.5"}));
    s.ContaminantIsRegisteredForCurrentAnalysis(lead) = false;
    input = modEcologicalCommands::ConcentrationWindowInput(s, true, false, 6);
    EXPECT_FALSE(input.Analytes.IsAllocated());
    EXPECT_EQ(input.Refusal, modEcologicalCommands::NoMatchedContaminantText());
}

}  // namespace
