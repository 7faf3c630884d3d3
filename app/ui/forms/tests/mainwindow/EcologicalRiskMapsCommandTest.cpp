#include "FormsFixture.h"

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/picture/MapWindowHost.h"
#include "components/ulvane/Ulvane.h"
#include "ecological/forms/EcoChoiceForms.h"
#include "ecological/forms/EcoSetupForms.h"
#include "ecological/forms/EcologicalClasses.h"
#include "ecological/tests/EcoWorkspace.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A workspace of lead and zinc in soil with the ecological analysis set up and zinc chosen.
struct EcologicalRiskMapsCommand : FormsFixture {
    std::unique_ptr<ecotest::EcoWorkspace> benchmark;

    void SetUp() override
    {
        ecological::RegisterEcologicalClasses();
        ulvane::RegisterUlvaneClasses();
        benchmark = std::make_unique<ecotest::EcoWorkspace>();
        ecotest::CreateTextTable(benchmark->db(), "Ecological SD Conversion Factors", {"Parameter", "Value"});
        Start();
        ASSERT_EQ(CreateAndOpenWorkspace(WriteSamples()), "");
        WhenShown<ecological::frmRiskWizardStartup_Step0>(
            [](ecological::frmRiskWizardStartup_Step0* w) { w->YesButton()->click(); });
        WhenShown<ecological::frmRiskWizardFiles_Step1>([this](ecological::frmRiskWizardFiles_Step1* w) {
            answers->AnswerOpenFile(benchmark->path());
            w->BrowseButton()->click();
            w->NextButton()->click();
        });
        WhenShown<ecological::frmRiskWizardSetup_Step2>([](ecological::frmRiskWizardSetup_Step2* w) {
            w->RegisterAllButton()->click();
            w->NextButton()->click();
        });
        main->MenuItem("mnuEcologicalRiskSetup")->trigger();
        ASSERT_EQ(State().AnalysisTypes->SelectedAnalysis(), 3);
        QComboBox* analyte = main->AnalyteSelector();
        analyte->setCurrentIndex(analyte->findText("Zinc"));
        ASSERT_EQ(State().ContaminantNames(State().CurrentContaminantIndex), "Zinc");
    }

    // What a map step that stopped after its own message leaves: neither the error page's
    // heading nor its text, and no legend of an earlier picture.
    void ExpectEmptyPicture()
    {
        graphics::MapWindowHost& host = main->MapWindow()->Host();
        EXPECT_FALSE(host.NullPictureLabel().visible);
        EXPECT_FALSE(host.GeneralMessageLabel().visible) << host.GeneralMessageLabel().caption.toStdString();
        EXPECT_FALSE(host.ColorLegendBox()->Visible());
    }
};

// The user's cancel of the benchmark choice is no failure to show: the point risk and the data
// screen stop with an empty picture, not the error page.
TEST_F(EcologicalRiskMapsCommand, ACancelledBenchmarkChoiceStopsThePointRiskMapAndTheDataScreen)
{
    for (const char* menu : {"PointRiskMenu", "DataScreenMenu"}) {
        SCOPED_TRACE(menu);
        QAction* item = main->MenuItem(menu);
        ASSERT_TRUE(item && item->isVisible() && item->isEnabled());
        bool asked = false;
        WhenShown<ecological::frmBenchmarkScreening>([&](ecological::frmBenchmarkScreening* w) {
            asked = true;
            Keep(w, "eco-point-risk-benchmark");
            w->cmdCancel()->click();
        });
        item->trigger();
        Keep(main.get(), QStringLiteral("eco-%1-cancelled").arg(menu));
        EXPECT_TRUE(asked);
        EXPECT_NE(State().PictureContent, 18);
        EXPECT_TRUE(State().ANullPictureIsPresent);
        ExpectEmptyPicture();
    }
}

// Once the panel has stored its entries the area of concern is decided at the chosen benchmark
// and the samples are posted as their ratios to it.
TEST_F(EcologicalRiskMapsCommand, AreaOfConcernIsDecidedAtTheChosenBenchmark)
{
    EstimateByNearestNeighbourOnBlocksOf("10");
    frmControlPanel* panel = main->ControlPanel();
    panel->Model().SetText("txtPostRemedial", "0");
    bool asked = false;
    WhenShown<ecological::frmBenchmarkScreening>([&](ecological::frmBenchmarkScreening* w) {
        asked = true;
        w->optOneSource()->click();
        w->cmbChoices()->setCurrentIndex(w->cmbChoices()->findText("Plant Benchmark"));
        w->cmdOK()->click();
    });
    // Zinc's 40 and 35 lie under the plant benchmark of 50.
    answers->AnswerMessage(ui::MsgResult::Ok, "No area would require remediation under the specified circumstances.");
    QAction* item = main->MenuItem("RemedialMenu");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    Keep(main.get(), "eco-area-of-concern");
    const ProgramState& s = State();
    EXPECT_TRUE(asked);
    ASSERT_EQ(s.PictureContent, 10);
    EXPECT_EQ(s.DecisionThreshold, 50);
    ASSERT_EQ(s.DataResultValues.UBound(), 2);
    EXPECT_DOUBLE_EQ(s.DataResultValues(1), 0.8);
    EXPECT_DOUBLE_EQ(s.DataResultValues(2), 0.7);
}

// The soil doses of the samples and of the block estimates, from the Maps menu: the receptor and
// pathways asked each time; a cancelled choice stops the dose map with its own text.
TEST_F(EcologicalRiskMapsCommand, PointDoseAndDoseMapsTakeTheReceptorChosenForEachMap)
{
    EstimateByNearestNeighbourOnBlocksOf("10");
    int asked = 0;
    const auto soilIngestion = [&asked](bool cancel) {
        WhenShown<ecological::frmSelectTerrestrialPathways>([&asked, cancel](ecological::frmSelectTerrestrialPathways* w) {
            ++asked;
            if (cancel) {
                w->cmdCancel()->click();
                return;
            }
            w->chkExpPathways(1)->click();
            w->cmdOK()->click();
        });
    };
    const ProgramState& s = State();
    soilIngestion(false);
    QAction* point = main->MenuItem("mnuPointDose");
    ASSERT_TRUE(point && point->isVisible() && point->isEnabled());
    point->trigger();
    Keep(main.get(), "eco-point-dose");
    ASSERT_EQ(s.PictureContent, 32);
    ASSERT_EQ(s.DataResultValues.UBound(), 2);
    // Zinc's 40 takes in more than its 35.
    EXPECT_GT(s.DataResultValues(2), 0);
    EXPECT_GT(s.DataResultValues(1), s.DataResultValues(2));
    const double pointDose = s.DataResultValues(1);

    soilIngestion(false);
    QAction* map = main->MenuItem("mnuDoseMap");
    ASSERT_TRUE(map && map->isVisible() && map->isEnabled());
    map->trigger();
    Keep(main.get(), "eco-dose-map");
    ASSERT_EQ(s.PictureContent, 33);
    EXPECT_DOUBLE_EQ(s.DataResultValues(1), pointDose);
    double largest = 0;
    for (double v : s.ResultValues)
        largest = std::max(largest, v);
    // Nearest-neighbour blocks carry the samples' own doses.
    EXPECT_DOUBLE_EQ(largest, pointDose);

    // The user's own cancel is no failure to show: an empty picture, no error page.
    soilIngestion(true);
    map->trigger();
    Keep(main.get(), "eco-dose-map-cancelled");
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(s.ANullPictureIsPresent);
    ExpectEmptyPicture();
}

// With the default receptor's body weight empty, as the shipped table leaves it, a dose map says
// once which value it lacks and where to enter it, and the map stops with a dose text.
TEST_F(EcologicalRiskMapsCommand, ADoseMapNamesTheValueItLacksOnce)
{
    EstimateByNearestNeighbourOnBlocksOf("10");
    ASSERT_EQ(State().WorkspaceDatabase.Execute(
                  "UPDATE [Ecological Terrestrial Exposure Parameters SSL] SET [Body Weight (kg)] = NULL "
                  "WHERE [CommonName] = ?",
                  {dao::Value(ecotest::kRobin)}),
              1);
    WhenShown<ecological::frmSelectTerrestrialPathways>([](ecological::frmSelectTerrestrialPathways* w) {
        w->chkExpPathways(1)->click();
        w->cmdOK()->click();
    });
    answers->AnswerMessage(ui::MsgResult::Ok,
                           QStringLiteral("The daily dose of Zinc for %1 (SSL) could not be calculated: \"Body Weight "
                                          "(kg)\" of %1 is empty in \"Ecological Terrestrial Exposure Parameters "
                                          "SSL\" (Soil Ingestion).  Enter the values under Ecological > Configure "
                                          "Ecological Risk > Set Terrestrial Exposure Parameters.")
                               .arg(ecotest::kRobin));
    main->MenuItem("mnuDoseMap")->trigger();
    Keep(main.get(), "eco-dose-map-missing-body-weight");
    Keep(main->MapWindow(), "eco-dose-map-missing-body-weight-map-window");
    EXPECT_EQ(answers->PendingAnswers(), 0);
    EXPECT_TRUE(State().ANullPictureIsPresent);
    ExpectEmptyPicture();
}

} // namespace
