#include "HumanHealthWorkspace.h"

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/dialogs/frmSummedRiskReport.h"
#include "app/ui/forms/dialogs/frmTargetRisk.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/dao/JetSql.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "humanhealth/forms/frmHumanHealthRiskScenario.h"
#include "humanhealth/forms/frmRiskBasedResults.h"
#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/results/RiskResultsView.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/EditableGrid.h"
#include "platform/runtime/Progress.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/picture/MapWindowHost.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct HumanHealthTablesCommand : HumanHealthWorkspace {
    struct Table {
        qint32 display = 0;
        QStringList names;       // the first column below the headings
        QStringList firstRow;    // the first contaminant's row
        QString notes;
    };
    // Presses the Human Health item and reads the results window's grid, its display type and
    // the notes under it; the window is closed as a user closes it.
    Table TableOf(const QString& item, const QString& shot)
    {
        Table table;
        bool opened = false;
        WhenShown<humanhealth::frmRiskBasedResults>([&](humanhealth::frmRiskBasedResults* w) {
            opened = true;
            Keep(w, shot);
            table.display = w->View().TypeOfDisplay;
            ui::EditableGrid* grid = w->SpreadSheetEditor()->TheGrid();
            for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
                table.names << grid->TextMatrix(row, 0);
            for (int col = 0; col < grid->Cols(); ++col)
                table.firstRow << grid->TextMatrix(grid->FixedRows(), col);
            table.notes = w->Notes()->isVisibleTo(w) ? w->Notes()->toPlainText() : QString();
            w->close();
        });
        QAction* action = main->MenuItem(item);
        EXPECT_TRUE(action && action->isVisible() && action->isEnabled()) << item.toStdString();
        if (action)
            action->trigger();
        EXPECT_TRUE(opened) << item.toStdString();
        return table;
    }
    // "Pooled Data" chosen in the analyte selector.
    void ChoosePooledData()
    {
        QComboBox* analytes = main->AnalyteSelector();
        const int pooled = analytes->findText("Pooled Data");
        ASSERT_GE(pooled, 0);
        analytes->setCurrentIndex(pooled);
        emit analytes->activated(pooled);
    }
    double ResidentialSoil(int row)
    {
        dao::Recordset rs = State().WorkspaceDatabase.OpenRecordset(
            QStringLiteral("SELECT [Value] FROM [Residential Soil] WHERE [TableIndexer] = %1").arg(row));
        return rs.Fields(0).Value().toDouble();
    }
};

TEST_F(HumanHealthTablesCommand, TheThreeTablesOpenFromTheHumanHealthMenu)
{
    // Lead, a noncarcinogen, with an oral reference dose for soil: its adult soil ingestion goal
    // is THI x BWa x 365 x RfD / (1E-6 kg/mg x EF x IRa x FI), the duration cancelling.
    constexpr double rfd = 0.003;
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003' WHERE [Names] = 'Lead'");
    const double goal = 1.0 * ResidentialSoil(2) * 365 * rfd / (1E-6 * ResidentialSoil(9) * ResidentialSoil(4)
                                                              * ResidentialSoil(10));
    double shown = goal;
    const QString goalText = humanhealth::modRiskFunctions::FormattedRiskEntry(shown);

    const Table goals = TableOf("CalculateRBGsMenu", "hh-prg-table");
    EXPECT_EQ(goals.display, 2);
    EXPECT_TRUE(goals.names.join('|').contains("Lead")) << goals.names.join('|').toStdString();
    ASSERT_GE(goals.firstRow.size(), 3);
    EXPECT_EQ(goals.firstRow.at(2), goalText) << "adult hazard goal by hand " << goal;

    // The risk table: the adult's hazard quotient at the concentration shown, C / goal (the
    // concentration is shown to two digits, hence the tolerance).
    const Table risks = TableOf("DataRiskMenu", "hh-risk-table");
    EXPECT_EQ(risks.display, 1);
    EXPECT_TRUE(risks.names.join('|').contains("Lead"));
    ASSERT_GE(risks.firstRow.size(), 4);
    const double concentration = risks.firstRow.at(2).toDouble();
    ASSERT_GT(concentration, 0) << risks.firstRow.join('|').toStdString();
    EXPECT_NEAR(risks.firstRow.at(3).toDouble(), concentration / goal, 0.06 * concentration / goal)
        << risks.firstRow.join('|').toStdString();

    // The screen: "Yes" exactly where the concentration is above the goal.
    const Table screen = TableOf("ScreenMenu", "hh-screen-table");
    EXPECT_EQ(screen.display, 3);
    EXPECT_TRUE(screen.names.join('|').contains("Lead"));
    ASSERT_GE(screen.firstRow.size(), 4);
    EXPECT_EQ(screen.firstRow.at(3), concentration > goal ? "Yes" : "") << screen.firstRow.join('|').toStdString();
}

TEST_F(HumanHealthTablesCommand, ATableWhoseValueIsMissingSaysWhichAndForWhichContaminant)
{
    // Lead has no reference dose for soil: not evaluated; a blank fraction ingested: not computed.
    State().WorkspaceDatabase.Execute("UPDATE [Residential Soil] SET [Value] = NULL WHERE [TableIndexer] = 10");
    Table goals = TableOf("CalculateRBGsMenu", "hh-prg-table-not-evaluated");
    ASSERT_GE(goals.firstRow.size(), 3);
    EXPECT_EQ(goals.firstRow.at(2), "Not evaluated");
    // The lines name the kind of column: soil ingestion's hazard splits by age.
    const QString ingestion = "Lead, Soil Residential Ingestion, HQ (Adult) and HQ (Child): ";
    EXPECT_TRUE(goals.notes.contains(ingestion + "not evaluated: no Oral Reference Dose (RfDo)"))
        << goals.notes.toStdString();

    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003' WHERE [Names] = 'Lead'");
    goals = TableOf("CalculateRBGsMenu", "hh-prg-table-missing-value");
    EXPECT_EQ(goals.firstRow.at(2), "Not computed");
    EXPECT_TRUE(goals.notes.contains(ingestion + "not computed: Fraction Ingested (FI) missing in the scenario table "
                                                 "\"Residential Soil\"."))
        << goals.notes.toStdString();
}

// With exposures of a year the subchronic reference dose is in force: one stored as text makes
// the goal and the hazard that read it not computed, naming it, where a blank one leaves the
// chronic dose's numbers.
TEST_F(HumanHealthTablesCommand, ASubchronicDoseInForceStoredAsTextIsNamedInTheGoalAndRiskTables)
{
    dao::Database& db = State().WorkspaceDatabase;
    db.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003' WHERE [Names] = 'Lead'");
    // The adult's, the child's and the age-adjusted exposure durations.
    db.Execute("UPDATE [Residential Soil] SET [Value] = 1 WHERE [TableIndexer] IN (3, 7, 15)");
    const Table chronicGoals = TableOf("CalculateRBGsMenu", "hh-prg-table-short-exposure");
    const Table chronicRisks = TableOf("DataRiskMenu", "hh-risk-table-short-exposure");
    ASSERT_GE(chronicGoals.firstRow.size(), 3);
    ASSERT_GE(chronicRisks.firstRow.size(), 4);
    EXPECT_GT(chronicGoals.firstRow.at(2).toDouble(), 0) << chronicGoals.firstRow.join('|').toStdString();
    EXPECT_GT(chronicRisks.firstRow.at(3).toDouble(), 0) << chronicRisks.firstRow.join('|').toStdString();

    db.Execute("UPDATE [Chemical Parameters] SET [OralSubChronicReferenceDoseSoil] = 'n/a' WHERE [Names] = 'Lead'");
    const QString named = "not computed: Subchronic Reference Dose (SRfDo) not a number in the toxicological "
                          "profile of Lead.";
    const Table goals = TableOf("CalculateRBGsMenu", "hh-prg-table-subchronic-text");
    ASSERT_GE(goals.firstRow.size(), 3);
    EXPECT_EQ(goals.firstRow.at(2), "Not computed");
    EXPECT_TRUE(goals.notes.contains(named)) << goals.notes.toStdString();
    const Table risks = TableOf("DataRiskMenu", "hh-risk-table-subchronic-text");
    ASSERT_GE(risks.firstRow.size(), 4);
    EXPECT_EQ(risks.firstRow.at(3), "Not computed");
    EXPECT_TRUE(risks.notes.contains(named)) << risks.notes.toStdString();
}

// A contaminant none of whose samples was detected has no maximum detected value and no UCL95:
// its risk is not computed and the user hears why, where a concentration of 0 read as no risk.
TEST_F(HumanHealthTablesCommand, AContaminantNeverDetectedIsNotComputedNeverAZeroRisk)
{
    ProgramState& s = State();
    long lead = 0;
    for (long i = 1; i <= s.NumberOfContaminants; ++i)
        if (s.ContaminantNames(i) == "Lead")
            lead = i;
    ASSERT_GT(lead, 0);
    s.WorkspaceDatabase.Execute(
        "UPDATE [Selected Data] SET " + dao::JetSql::bracket(SelectedDataLayout::FromState(s).ColumnName(SelectedDataLayout::DetectRole)) +
            " = 0 WHERE [ChemicalId] = ?",
        {qint32(lead)});
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.3' WHERE [Names] = 'Zinc'");
    const QString notComputed = "Not computed for Lead (Minimum of Max Detect and UCL95: no detected values): its "
                                "representative concentration could not be had, so it is left out of the table.";

    // The soil item of both: Zinc's risk, and Lead named.
    s.CurrentContaminantIndex = s.NumberOfContaminants + s.MediaTypeOfContaminant(lead);
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    answers->AnswerMessage(ui::MsgResult::Ok, notComputed);
    const Table risks = TableOf("DataRiskMenu", "hh-risk-table-lead-never-detected");
    EXPECT_FALSE(risks.names.join('|').contains("Lead")) << risks.names.join('|').toStdString();
    EXPECT_TRUE(risks.names.join('|').contains("Zinc"));
    // The window's notes, and a report of the table, name Lead too.
    EXPECT_TRUE(risks.notes.contains("Not computed for Lead (Minimum of Max Detect and UCL95: no detected values): no "
                                     "representative concentration, so it has no row."))
        << risks.notes.toStdString();

    // Lead alone: the message, and no window.
    s.CurrentContaminantIndex = lead;
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    main->ControlMenuAndToolBarPropertiesOfMainForm();
    bool opened = false;
    WhenShown<humanhealth::frmRiskBasedResults>([&](humanhealth::frmRiskBasedResults* w) {
        opened = true;
        w->close();
    });
    answers->AnswerMessage(ui::MsgResult::Ok, notComputed);
    main->MenuItem("DataRiskMenu")->trigger();
    EXPECT_FALSE(opened);
}

TEST_F(HumanHealthTablesCommand, TargetValuesRefuseOutOfRangeEntriesWithOneMessageAndKeepTyping)
{
    QAction* item = main->MenuItem("mnuTargetRisk");
    ASSERT_TRUE(item && item->isVisible() && item->isEnabled());
    State().RiskParameters->setTargetRisk(1e-6);
    State().RiskParameters->setTargetIndex(1);
    const QString invalid = "Invalid entry.  The target index must be greater than zero and the target risk must be "
                            "in the range [0,1]";
    // Index 0, risk 1.5, risk -0.1, an empty box: each refused alike, nothing stored.
    const std::pair<QString, QString> refused[] = {{"0", "0.5"}, {"1", "1.5"}, {"1", "-0.1"}, {"", "0.5"}};
    for (std::size_t k = 0; k < std::size(refused); ++k)
        answers->AnswerMessage(ui::MsgResult::Ok, invalid);
    QString shownIndex;
    WhenShown<frmTargetRisk>([&](frmTargetRisk* w) {
        Keep(w, "hh-target-values");
        shownIndex = w->Text1(0)->text();
        EXPECT_EQ(w->windowTitle(), "Target Values");
        for (const auto& [index, risk] : refused) {
            w->Text1(0)->setText(index);
            w->Text1(1)->setText(risk);
            w->repaint();
            w->Command1()->click();
            EXPECT_TRUE(w->isVisible());
            // What was typed stays, however often the dialog paints.
            EXPECT_EQ(w->Text1(1)->text(), risk);
        }
        w->Text1(0)->setText("2");
        w->Text1(1)->setText("1");
        w->Command1()->click();
    });
    item->trigger();
    EXPECT_EQ(shownIndex, "1");
    EXPECT_DOUBLE_EQ(State().RiskParameters->TargetIndex(), 2);
    EXPECT_DOUBLE_EQ(State().RiskParameters->TargetRisk(), 1);

    // The close box keeps the stored values.
    WhenShown<frmTargetRisk>([&](frmTargetRisk* w) {
        EXPECT_EQ(w->Text1(0)->text(), "2");
        w->Text1(0)->setText("7");
        w->close();
    });
    item->trigger();
    EXPECT_DOUBLE_EQ(State().RiskParameters->TargetIndex(), 2);
}

TEST_F(HumanHealthTablesCommand, PointRiskAsksForTheScenarioThenStopsWithoutAGoalSayingWhy)
{
    QAction* item = main->MenuItem("PointRiskMenu");
    ASSERT_TRUE(item && item->isVisible() && item->isEnabled());
    bool scenario = false;
    WhenShown<humanhealth::frmHumanHealthRiskScenario>([&](humanhealth::frmHumanHealthRiskScenario* w) {
        scenario = true;
        Keep(w, "hh-point-risk-scenario");
        w->TheOKButton()->click();
    });
    // The fixture's lead has no reference dose for soil: no goal, and the message says why.
    answers->AnswerMessage(ui::MsgResult::Ok,
                           "No risk-based goal could be calculated:\nLead, Soil Residential Ingestion: not evaluated: no "
                           "Oral Reference Dose (RfDo) in the toxicological profile of Lead, so the contaminant is not "
                           "assessed by this route.");
    item->trigger();
    EXPECT_TRUE(scenario);
    Keep(main.get(), "hh-point-risk-stopped");
}

TEST_F(HumanHealthTablesCommand, PointRiskPostsTheRiskOfEachSampleOfAContaminantWithAReferenceDose)
{
    // Slot 3, the oral reference dose of soil.
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003' WHERE [Names] = 'Lead'");
    WhenShown<humanhealth::frmHumanHealthRiskScenario>(
        [](humanhealth::frmHumanHealthRiskScenario* w) { w->TheOKButton()->click(); });
    main->MenuItem("PointRiskMenu")->trigger();
    Keep(main.get(), "hh-point-risk");
    const ProgramState& s = State();
    EXPECT_EQ(s.PictureContent, 18);
    ASSERT_EQ(s.DataResultValues.UBound(), 2);
    EXPECT_GT(s.DataResultValues(1), 0);
    // Hazard grows with the concentration: 12.5 against 8.
    EXPECT_GT(s.DataResultValues(1), s.DataResultValues(2));
}

TEST_F(HumanHealthTablesCommand, DataScreenFlagsTheSamplesAtOrAboveTheGoal)
{
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.00034' WHERE [Names] = 'Lead'");
    WhenShown<humanhealth::frmHumanHealthRiskScenario>(
        [](humanhealth::frmHumanHealthRiskScenario* w) { w->TheOKButton()->click(); });
    QAction* item = main->MenuItem("DataScreenMenu");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    Keep(main.get(), "hh-data-screen");
    const ProgramState& s = State();
    EXPECT_EQ(s.PictureContent, 19);
    EXPECT_GT(s.DecisionValue, 0);
    ASSERT_EQ(s.DataScreenFlags.UBound(), 2);
    // A goal of about 10 between the two samples: 12.5 flagged, 8 not.
    EXPECT_GT(s.DecisionValue, 8);
    EXPECT_LT(s.DecisionValue, 12.5);
    for (long i = 1; i <= 2; ++i)
        EXPECT_EQ(s.DataScreenFlags(i), s.DataValues(i) >= s.DecisionValue) << i;
}

// Once the panel has stored its entries the area of concern is decided at the contaminant's
// goal: the scenario is asked, the goal is the threshold and the samples are posted as risks.
TEST_F(HumanHealthTablesCommand, AreaOfConcernIsDecidedAtTheHumanHealthGoal)
{
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.00034' WHERE [Names] = 'Lead'");
    EstimateByNearestNeighbourOnBlocksOf("10");
    frmControlPanel* panel = main->ControlPanel();
    panel->Model().SetText("txtPostRemedial", "0");
    int scenarios = 0;
    WhenShown<humanhealth::frmHumanHealthRiskScenario>([&](humanhealth::frmHumanHealthRiskScenario* w) {
        ++scenarios;
        w->TheOKButton()->click();
    });
    QAction* item = main->MenuItem("RemedialMenu");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    Keep(main.get(), "hh-area-of-concern");
    const ProgramState& s = State();
    ASSERT_EQ(s.PictureContent, 10);
    EXPECT_EQ(scenarios, 1);
    EXPECT_TRUE(s.UseAnalysisCriteria);
    // The goal lies between the two samples, as the data screen finds it.
    EXPECT_GT(s.DecisionThreshold, 8);
    EXPECT_LT(s.DecisionThreshold, 12.5);
    EXPECT_GT(s.BlocksToRemediate, 0);
    ASSERT_EQ(s.DataResultValues.UBound(), 2);
    EXPECT_GT(s.DataResultValues(1), s.DataResultValues(2));
    EXPECT_LT(s.DataResultValues(1), 12.5) << "a risk, not the concentration";
    EXPECT_TRUE(main->MapWindow()->windowTitle().contains("Block Scale Human Health Basis"))
        << main->MapWindow()->windowTitle().toStdString();

    // New target values change the goal the picture was decided at: it may no longer go into a
    // report as it stands.
    EXPECT_TRUE(main->mbEnableTheAddToReportButton);
    WhenShown<frmTargetRisk>([](frmTargetRisk* w) { w->Command1()->click(); });
    main->MenuItem("mnuTargetRisk")->trigger();
    EXPECT_FALSE(main->mbEnableTheAddToReportButton);
}

TEST_F(HumanHealthTablesCommand, RiskMapMapsTheRiskOfTheBlockEstimates)
{
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003' WHERE [Names] = 'Lead'");
    WhenShown<humanhealth::frmHumanHealthRiskScenario>(
        [](humanhealth::frmHumanHealthRiskScenario* w) { w->TheOKButton()->click(); });
    EstimateByNearestNeighbourOnBlocksOf("10");
    QAction* item = main->MenuItem("RiskMenu");
    ASSERT_TRUE(item && item->isVisible() && item->isEnabled());
    item->trigger();
    Keep(main.get(), "hh-risk-map");
    const ProgramState& s = State();
    ASSERT_EQ(s.PictureContent, 17);
    double largest = 0;
    for (double v : s.ResultValues)
        largest = std::max(largest, v);
    EXPECT_GT(largest, 0);
    EXPECT_GT(s.DataResultValues(1), s.DataResultValues(2));
}

TEST_F(HumanHealthTablesCommand, PooledRiskMapAndPointRiskSumTheMediumsContaminants)
{
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003'");
    // Both contaminants are noncarcinogens: the scenario picks them by that class.
    int scenarios = 0;
    auto noncarcinogenic = [&] {
        WhenShown<humanhealth::frmHumanHealthRiskScenario>([&](humanhealth::frmHumanHealthRiskScenario* w) {
            ++scenarios;
            w->Option(humanhealth::RiskScenarioDialogState::Group::Carcinogenic, 2)->click();
            w->TheOKButton()->click();
        });
    };
    ChoosePooledData();
    ProgramState& s = State();
    ASSERT_GT(s.CurrentContaminantIndex, s.NumberOfContaminants);
    // Two samples each: nearest neighbour estimates every block of a contaminant's part.
    for (long c = 1; c <= s.NumberOfContaminants; ++c)
        s.GeospatialParameters->Item(QString::number(c))
            ->setChosenInterpolationScheme(clsGeospatialParameters::NearestNeighbor);
    main->ControlPanel()->Model().SetText("SizeBox(0)", "10");
    main->ControlPanel()->Model().SetText("SizeBox(1)", "10");

    QStringList summarised;
    WhenShown<frmSummedRiskReport>([&](frmSummedRiskReport* w) {
        Keep(w, "hh-pooled-summary");
        for (int row = 1; row < w->Grid1()->Rows(); ++row)
            summarised << w->Grid1()->TextMatrix(row, 0);
        w->close();
    });
    noncarcinogenic();
    QAction* risk = main->MenuItem("RiskMenu");
    ASSERT_TRUE(risk && risk->isVisible() && risk->isEnabled());
    risk->trigger();
    Keep(main.get(), "hh-pooled-risk-map");
    // The scenario is asked once, by the panel's check before the step; the map itself asks nothing.
    EXPECT_EQ(scenarios, 1);
    EXPECT_EQ(summarised, (QStringList{"Lead", "Zinc"}));
    ASSERT_EQ(s.PictureContent, 17);
    // Each sample's hazard quotient, by hand: C x 1E-6 kg/mg x EF x IRa x FI / (BWa x 365 x RfD),
    // both contaminants' RfD being 0.003.
    const double perConcentration = 1E-6 * ResidentialSoil(9) * ResidentialSoil(4) * ResidentialSoil(10)
                                    / (ResidentialSoil(2) * 365 * 0.003);
    ASSERT_GT(perConcentration, 0);
    // The samples hold lead at 12.5 and 8 and zinc at 40 and 35 mg/kg; by nearest neighbour a
    // block takes at most one lead and one zinc sample (each estimate covers its own part), so its
    // pooled risk is one contaminant's or one of four sums.
    const std::vector<double> blockSums{8, 12.5, 35, 40, 8 + 35, 8 + 40, 12.5 + 35, 12.5 + 40};
    long estimated = 0;
    for (double v : s.ResultValues) {
        if (v <= -1E+19)
            continue;
        ++estimated;
        const double concentration = v / perConcentration;
        const bool isASum = std::any_of(blockSums.begin(), blockSums.end(),
                                        [&](double sum) { return std::abs(concentration - sum) <= sum * 1E-9; });
        EXPECT_TRUE(isASum) << "a block of " << concentration << " mg/kg summed";
    }
    EXPECT_GT(estimated, 0);

    // The samples' point risks: each location is measured by one contaminant only.
    noncarcinogenic();
    QAction* point = main->MenuItem("PointRiskMenu");
    ASSERT_TRUE(point && point->isEnabled());
    point->trigger();
    Keep(main.get(), "hh-pooled-point-risk");
    EXPECT_EQ(scenarios, 2);
    ASSERT_EQ(s.PictureContent, 18);
    ASSERT_EQ(s.DataResultValues.UBound(), s.NumberOfData);
    // Each sample's sum holds its one contaminant's adult hazard quotient.
    std::vector<double> concentrations;
    for (long i = 1; i <= s.NumberOfData; ++i)
        concentrations.push_back(s.DataResultValues(i) / perConcentration);
    std::sort(concentrations.begin(), concentrations.end());
    const std::vector<double> samples{8, 12.5, 35, 40};
    ASSERT_EQ(concentrations.size(), samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k)
        EXPECT_NEAR(concentrations[k], samples[k], samples[k] * 1E-9) << k;

    // The pooled area of concern judges the summed hazard quotients against the target health
    // index, not the target risk of carcinogens, and says so.
    for (long c = 1; c <= s.NumberOfContaminants; ++c)
        s.PostRemediationConcentrations(c) = 0;
    // An index between the hazard of lead alone (12.5 mg/kg at most) and any sum with zinc.
    const double index = 30 * perConcentration;
    s.RiskParameters->setTargetRisk(1E-6);
    s.RiskParameters->setTargetIndex(index);
    noncarcinogenic();
    summarised.clear();
    WhenShown<frmSummedRiskReport>([&](frmSummedRiskReport* w) {
        for (int row = 1; row < w->Grid1()->Rows(); ++row)
            summarised << w->Grid1()->TextMatrix(row, 0);
        w->close();
    });
    QAction* area = main->MenuItem("RemedialMenu");
    ASSERT_TRUE(area && area->isEnabled());
    area->trigger();
    Keep(main.get(), "hh-pooled-area-of-concern");
    ASSERT_EQ(s.PictureContent, 10);
    EXPECT_EQ(scenarios, 3);
    EXPECT_EQ(summarised, (QStringList{"Lead", "Zinc"}));
    EXPECT_EQ(s.DecisionThreshold, index);
    // Exactly the blocks whose summed hazard lies above the index.
    long above = 0, summed = 0;
    for (long b = 1; b <= s.EstimateValues.UBound(); ++b) {
        summed += s.EstimateValues(b) > 0 ? 1 : 0;
        above += s.EstimateValues(b) > index ? 1 : 0;
    }
    EXPECT_GT(s.BlocksToRemediate, 0);
    EXPECT_LT(s.BlocksToRemediate, summed);
    EXPECT_EQ(s.BlocksToRemediate, above);
    EXPECT_TRUE(main->StatusPanel2()->text().startsWith("Cleanup Goal: " + runtime::GeneralNumberText(index)))
        << main->StatusPanel2()->text().toStdString();
    // Zinc's samples cover a part of the grid only: the note names it with the blocks it leaves out.
    EXPECT_TRUE(main->StatusPanel2()->text().endsWith(
        "Decided at the Target Health Index (Noncarcinogens). Left out where its samples do not reach: Zinc (6 of "
        "36 blocks)."))
        << main->StatusPanel2()->text().toStdString();
}

// Under the scenario dialog's defaults (carcinogens, soil ingestion) zinc, a carcinogen without
// an oral slope factor, is not assessed: the pooled maps leave it out of their sums before it is
// estimated, name it, and are made from lead.
TEST_F(HumanHealthTablesCommand, PooledMapsUnderTheDefaultsLeaveOutAContaminantTheRouteDoesNotEvaluate)
{
    ProgramState& s = State();
    s.WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [TYPE] = 'Carcinogen'");
    s.WorkspaceDatabase.Execute(
        "UPDATE [Chemical Parameters] SET [OralSlopeFactorSoil] = '0.5' WHERE [Names] = 'Lead'");
    QComboBox* analytes = main->AnalyteSelector();
    const int pooled = analytes->findText("Pooled Data");
    ASSERT_GE(pooled, 0);
    analytes->setCurrentIndex(pooled);
    emit analytes->activated(pooled);
    for (long c = 1; c <= s.NumberOfContaminants; ++c)
        s.GeospatialParameters->Item(QString::number(c))
            ->setChosenInterpolationScheme(clsGeospatialParameters::NearestNeighbor);
    main->ControlPanel()->Model().SetText("SizeBox(0)", "10");
    main->ControlPanel()->Model().SetText("SizeBox(1)", "10");
    const auto defaults = [] {
        WhenShown<humanhealth::frmHumanHealthRiskScenario>(
            [](humanhealth::frmHumanHealthRiskScenario* w) { w->TheOKButton()->click(); });
    };
    std::vector<QStringList> rows;
    WhenShown<frmSummedRiskReport>([&](frmSummedRiskReport* w) {
        Keep(w, "hh-pooled-summary-not-evaluated");
        for (int row = 1; row < w->Grid1()->Rows(); ++row)
            rows.push_back({w->Grid1()->TextMatrix(row, 0), w->Grid1()->TextMatrix(row, 1)});
        w->close();
    });
    defaults();
    main->MenuItem("RiskMenu")->trigger();
    Keep(main.get(), "hh-pooled-risk-map-not-evaluated");
    ASSERT_EQ(s.PictureContent, 17) << main->MapWindow()->windowTitle().toStdString();
    EXPECT_EQ(s.RiskParameters->CarcId(), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"Lead", "0"}));
    EXPECT_EQ(rows[1].at(0), "Zinc");
    EXPECT_TRUE(rows[1].at(1).startsWith("Not evaluated: Zinc, Soil Residential Ingestion: not evaluated: no Oral "
                                         "Slope Factor (SFo)"))
        << rows[1].at(1).toStdString();
    EXPECT_TRUE(main->StatusPanel2()->text().endsWith(
        "Not evaluated by the chosen route, so left out of the sums: Zinc."))
        << main->StatusPanel2()->text().toStdString();
    // Only lead's part of the grid carries a risk.
    long risky = 0;
    for (double v : s.ResultValues)
        risky += v > 0 ? 1 : 0;
    EXPECT_GT(risky, 0);

    // The point risk: lead's two samples, zinc's excluded.
    defaults();
    main->MenuItem("PointRiskMenu")->trigger();
    ASSERT_EQ(s.PictureContent, 18);
    long posted = 0;
    for (long i = 1; i <= s.NumberOfData; ++i)
        posted += s.DataIsIncluded(i) ? 1 : 0;
    EXPECT_EQ(posted, 2);
    EXPECT_TRUE(main->StatusPanel2()->text().endsWith(
        "Not evaluated by the chosen route, so left out of the sums: Zinc."))
        << main->StatusPanel2()->text().toStdString();

    // The cost curve of the pooled item sums lead's risk alone.
    int summaries = 0;
    WhenShown<frmSummedRiskReport>([&](frmSummedRiskReport* w) {
        ++summaries;
        EXPECT_TRUE(w->Grid1()->TextMatrix(2, 1).startsWith("Not evaluated: Zinc"));
        w->close();
    });
    defaults();
    main->MenuItem("CostMenu")->trigger();
    Keep(main.get(), "hh-pooled-cost-not-evaluated");
    ASSERT_EQ(s.PictureContent, 12);
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(main->StatusPanel2()->text(), "Not evaluated by the chosen route, so left out of the sums: Zinc.");

    // The estimate-rank design of the pooled item ranks lead's risk alone.
    frmControlPanel* panel = main->ControlPanel();
    panel->Model().SetText("NumberOfNewSamplesTextBox", "2");
    auto* estimateRank = panel->findChild<QRadioButton*>("NewSamplesOption(1)");
    ASSERT_NE(estimateRank, nullptr);
    estimateRank->click();
    defaults();
    main->MenuItem("NewSampleMenu")->trigger();
    Keep(main.get(), "hh-pooled-design-not-evaluated");
    ASSERT_EQ(s.PictureContent, 13);
    EXPECT_FALSE(s.ANullPictureIsPresent);
    EXPECT_EQ(s.NewSamples.Identified, 2);
    EXPECT_TRUE(main->StatusPanel2()->text().endsWith(
        "Not evaluated by the chosen route, so left out of the sums: Zinc."))
        << main->StatusPanel2()->text().toStdString();

    // With lead's slope factor gone too, nothing is left to sum: the map is refused, naming why.
    s.WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralSlopeFactorSoil] = NULL");
    const auto noSlopeFactor = [](const QString& name) {
        return name + ", Soil Residential Ingestion: not evaluated: no Oral Slope Factor (SFo) in the toxicological "
                      "profile of " + name + ", so the contaminant is not assessed by this route.";
    };
    answers->AnswerMessage(ui::MsgResult::Ok, "None of the pooled contaminants is evaluated by the chosen route, so "
                                              "there is no risk to sum:\n" + noSlopeFactor("Lead") + "\n"
                                              + noSlopeFactor("Zinc"));
    defaults();
    main->MenuItem("RiskMenu")->trigger();
    Keep(main.get(), "hh-pooled-risk-map-none-evaluated");
    EXPECT_TRUE(s.ANullPictureIsPresent);
}

// Lead sampled over the whole site, hot in its north-east corner; zinc sampled on the western
// quarter only, as a metal analysed everywhere and another near its source would be.
struct PartlySampledSite : HumanHealthTablesCommand {
    QString SiteSamples() const override
    {
        QString csv = "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
        for (int x = 0; x <= 200; x += 50)
            for (int y = 0; y <= 100; y += 50) {
                csv += QString("Lead,7439-92-1,%1,%2,0,5,1,SO,1/5/2003\n").arg(x).arg(y);
                if (x <= 50)
                    csv += QString("Zinc,7440-66-6,%1,%2,0,30,1,SO,1/5/2003\n").arg(x).arg(y);
            }
        return folder.write("partly.csv", csv.toUtf8());
    }
};

// The estimate-rank design of "Pooled Data" places every sample asked for where zinc has no
// estimate at some of them, and says at which; zinc is given no datum there, so its map stays
// its own part.
TEST_F(PartlySampledSite, ThePooledDesignPlacesEverySampleAndNamesWhereAContaminantHasNoEstimate)
{
    ProgramState& s = State();
    s.WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003'");
    ChoosePooledData();
    for (long c = 1; c <= s.NumberOfContaminants; ++c)
        s.GeospatialParameters->Item(QString::number(c))
            ->setChosenInterpolationScheme(clsGeospatialParameters::NearestNeighbor);
    frmControlPanel* panel = main->ControlPanel();
    panel->Model().SetText("SizeBox(0)", "10");
    panel->Model().SetText("SizeBox(1)", "10");
    // More than zinc's part holds 15 m apart: the design goes on beyond it.
    panel->Model().SetText("NumberOfNewSamplesTextBox", "20");
    auto* separate = panel->findChild<QCheckBox*>("NewSampleSeparationCheckbox");
    ASSERT_NE(separate, nullptr);
    if (!separate->isChecked())
        separate->click();
    panel->Model().SetText("NewSampleSeparationDistanceTextBox", "15");
    auto* estimateRank = panel->findChild<QRadioButton*>("NewSamplesOption(1)");
    ASSERT_NE(estimateRank, nullptr);
    estimateRank->click();
    WhenShown<humanhealth::frmHumanHealthRiskScenario>([](humanhealth::frmHumanHealthRiskScenario* w) {
        w->Option(humanhealth::RiskScenarioDialogState::Group::Carcinogenic, 2)->click();
        w->TheOKButton()->click();
    });
    answers->AnswerMessage(ui::MsgResult::Ok, "A pooled contaminant without an estimate at a new sample location was "
                                              "given no extra datum there:\nZinc: ");
    main->MenuItem("NewSampleMenu")->trigger();
    Keep(main.get(), "hh-pooled-design-partly-sampled");
    ASSERT_EQ(s.PictureContent, 13) << main->MapWindow()->windowTitle().toStdString();
    EXPECT_FALSE(s.ANullPictureIsPresent);
    ASSERT_EQ(s.NewSamples.Identified, 20);

    // Zinc's samples lie at x 50 at most; its part of the 10 m grid ends at x 60.
    QStringList outside;
    for (long m = 1; m <= s.NewSamples.Identified; ++m)
        if (s.NewSamples.Easting(m) > 60)
            outside << QString("(%1, %2)").arg(s.NewSamples.Easting(m)).arg(s.NewSamples.Northing(m));
    ASSERT_FALSE(outside.isEmpty());
    ASSERT_LT(outside.size(), 20) << "some new samples in zinc's part too";
    ASSERT_FALSE(answers->Questions().empty());
    const QString message = answers->Questions().back().text;
    EXPECT_TRUE(message.endsWith("Zinc: " + QString::number(outside.size()) + " of the 20 locations, "
                                 + (outside.size() == 1 ? outside[0]
                                                        : QStringList(outside.mid(0, outside.size() - 1)).join(", ")
                                                              + " and " + outside.last())
                                 + "."))
        << message.toStdString();
    EXPECT_FALSE(message.contains("Lead")) << message.toStdString();
    EXPECT_TRUE(main->StatusPanel2()->text().endsWith("No estimate of Zinc at " + QString::number(outside.size())
                                                      + " of the 20 new sample locations: no extra datum of it there."))
        << main->StatusPanel2()->text().toStdString();
}

// Lead falling along the south edge of its samples (one more in the north-east), kriged under a
// Gaussian model: ordinary kriging's negative weights give the blocks beyond the last falling
// sample estimates below zero. Zinc is sampled twice.
struct KrigedLeadSite : HumanHealthTablesCommand {
    QString SiteSamples() const override
    {
        return folder.write("kriged.csv", "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                          "Lead,7439-92-1,105,205,0,10,1,SO,1/5/2003\n"
                                          "Lead,7439-92-1,115,205,0,5,1,SO,1/5/2003\n"
                                          "Lead,7439-92-1,125,205,0,1,1,SO,1/5/2003\n"
                                          "Lead,7439-92-1,135,225,0,1,1,SO,1/5/2003\n"
                                          "Zinc,7440-66-6,110,220,0,40,1,SO,12/31/2002\n"
                                          "Zinc,7440-66-6,130,210,0,35,1,SO,4/1/2003\n");
    }
    void KrigeLead()
    {
        frmControlPanel* panel = main->ControlPanel();
        auto pick = [&](const char* list, const char* item) {
            auto* box = panel->findChild<QComboBox*>(list);
            ASSERT_NE(box, nullptr) << list;
            box->setCurrentIndex(box->findText(item));
            emit box->activated(box->currentIndex());
        };
        pick("cmbInterpolationMethod", "Ordinary Kriging");
        pick("cmbFirstCorrelationModel", "Gaussian");
        auto& cells = panel->Model().CorrelationModelGrid();
        for (auto [row, text] : {std::pair{0, "60"}, {1, "60"}, {2, "0"}, {3, "1"}})
            EXPECT_TRUE(cells.EditCell(row, 1, text)) << row;
        panel->Model().SetText("txtNugget", "0");
        for (const char* radius : {"SearchParametersTextBox(0)", "SearchParametersTextBox(1)"})
            panel->Model().SetText(radius, "100");
        panel->Model().SetText("SizeBox(0)", "10");
        panel->Model().SetText("SizeBox(1)", "10");
    }
};

// The risk map of one contaminant shows how far its gridding has got, as the estimate does.
TEST_F(KrigedLeadSite, TheRiskMapOfOneContaminantShowsHowFarItsGriddingHasGot)
{
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003'");
    KrigeLead();
    // Blocks of a tenth of a metre: a grid of several tiles.
    main->ControlPanel()->Model().SetText("SizeBox(0)", "0.1");
    main->ControlPanel()->Model().SetText("SizeBox(1)", "0.1");
    WhenShown<humanhealth::frmHumanHealthRiskScenario>(
        [](humanhealth::frmHumanHealthRiskScenario* w) { w->TheOKButton()->click(); });
    const std::vector<int> shares = GriddingSharesShownWhile([&] { main->MenuItem("RiskMenu")->trigger(); });
    ASSERT_EQ(State().PictureContent, 17) << main->MapWindow()->windowTitle().toStdString();
    EXPECT_EQ(main->StatusText(), "Ready.");
    ASSERT_GE(shares.size(), 3u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 100);
}

TEST_F(KrigedLeadSite, EstimatesBelowZeroAreLeftOutOfTheRiskMapAndThePooledAreaOfConcern)
{
    ProgramState& s = State();
    s.WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003'");
    KrigeLead();
    WhenShown<humanhealth::frmHumanHealthRiskScenario>(
        [](humanhealth::frmHumanHealthRiskScenario* w) { w->TheOKButton()->click(); });
    main->MenuItem("RiskMenu")->trigger();
    Keep(main.get(), "hh-risk-map-below-zero");
    ASSERT_EQ(s.PictureContent, 17) << main->MapWindow()->windowTitle().toStdString();
    long mapped = 0;
    for (double v : s.ResultValues)
        mapped += v > 0 ? 1 : 0;
    EXPECT_GT(mapped, 0);
    EXPECT_TRUE(main->StatusPanel2()->text().endsWith(" below zero left out (no risk)."))
        << main->StatusPanel2()->text().toStdString();

    // The pooled area of concern sums zinc's hazard with lead's where lead's estimate is at or
    // above zero, and its summary row counts the others.
    QComboBox* analytes = main->AnalyteSelector();
    analytes->setCurrentIndex(analytes->findText("Pooled Data"));
    emit analytes->activated(analytes->currentIndex());
    for (long c = 1; c <= s.NumberOfContaminants; ++c)
        s.PostRemediationConcentrations(c) = 0;
    s.GeospatialParameters->Item(QString::number(2))->setChosenInterpolationScheme(
        clsGeospatialParameters::NearestNeighbor);
    main->ControlPanel()->Model().SetText("SizeBox(0)", "10");
    main->ControlPanel()->Model().SetText("SizeBox(1)", "10");
    s.RiskParameters->setTargetIndex(0.01);
    QStringList leadRow;
    WhenShown<frmSummedRiskReport>([&](frmSummedRiskReport* w) {
        Keep(w, "hh-pooled-summary-below-zero");
        leadRow = {w->Grid1()->TextMatrix(1, 0), w->Grid1()->TextMatrix(1, 1)};
        w->close();
    });
    WhenShown<humanhealth::frmHumanHealthRiskScenario>([](humanhealth::frmHumanHealthRiskScenario* w) {
        w->Option(humanhealth::RiskScenarioDialogState::Group::Carcinogenic, 2)->click();
        w->TheOKButton()->click();
    });
    main->MenuItem("RemedialMenu")->trigger();
    Keep(main.get(), "hh-pooled-area-of-concern-below-zero");
    ASSERT_EQ(s.PictureContent, 10) << main->MapWindow()->windowTitle().toStdString();
    ASSERT_EQ(leadRow.size(), 2);
    EXPECT_EQ(leadRow.at(0), "Lead");
    EXPECT_TRUE(leadRow.at(1).endsWith(" below zero, left out")) << leadRow.at(1).toStdString();
    EXPECT_TRUE(main->StatusPanel2()->text().contains(
        "Decided at the Target Health Index (Noncarcinogens). "))
        << main->StatusPanel2()->text().toStdString();
    EXPECT_TRUE(main->StatusPanel2()->text().contains(" below zero left out"))
        << main->StatusPanel2()->text().toStdString();
}

// The pooled area of concern with a contaminant kriged keeps the windows painted through every
// tile's run of that contaminant's grid, while the site-scale decision orders and judges the
// blocks, and while the picture is drawn.
TEST_F(HumanHealthTablesCommand, APooledAreaOfConcernByKrigingPulsesThroughItsTilesItsDecisionAndItsPicture)
{
    State().WorkspaceDatabase.Execute("UPDATE [Chemical Parameters] SET [OralReferenceDoseSoil] = '0.003'");
    ChoosePooledData();
    ProgramState& s = State();
    ASSERT_GT(s.CurrentContaminantIndex, s.NumberOfContaminants);
    // Lead by ordinary kriging with a spherical model; zinc by nearest neighbour.
    s.GeospatialParameters->Item("1")->setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
    s.GeospatialParameters->Item("2")->setChosenInterpolationScheme(clsGeospatialParameters::NearestNeighbor);
    clsBasicCorrelationModel& model = *s.StructuralModels->Item("1")->BasicCorrelationModels().Item(1);
    model.setlsCutoffKey(modModeling::OrdinaryKrigingKey());
    model.setNugget(1);
    model.FirstModel().setStructureId(1);
    model.FirstModel().setMajorRange(60);
    model.FirstModel().setMinorRange(60);
    model.FirstModel().setZRange(60);
    model.FirstModel().setHorizontalAngle(0);
    model.FirstModel().setVerticalAngle(0);
    model.FirstModel().setRotationAboutMajorAxis(0);
    model.FirstModel().setContribution(10);
    for (long c = 1; c <= s.NumberOfContaminants; ++c)
        s.PostRemediationConcentrations(c) = 0;
    // Decided on the summed hazard quotients, against the target hazard index.
    s.RiskParameters->setTargetIndex(0.05);
    main->ControlPanel()->Model().SelectOption("DecisionFrameworkOption", 1);  // the site scale

    struct Pulses {
        int lead = 0;      // while lead is estimated and its risks worked out
        int decision = 0;  // once every contaminant is estimated, until the picture is drawn
        int drawing = 0;
    };
    // The map on square blocks of `size`, pulsing at every reading of the clock.
    const auto press = [&](const QString& size) {
        main->ControlPanel()->Model().SetText("SizeBox(0)", size);
        main->ControlPanel()->Model().SetText("SizeBox(1)", size);
        WhenShown<humanhealth::frmHumanHealthRiskScenario>([](humanhealth::frmHumanHealthRiskScenario* w) {
            w->Option(humanhealth::RiskScenarioDialogState::Group::Carcinogenic, 2)->click();
            w->TheOKButton()->click();
        });
        // The summary shows once every contaminant is estimated.
        bool summarised = false;
        WhenShown<frmSummedRiskReport>([&](frmSummedRiskReport* w) {
            summarised = true;
            w->close();
        });
        s.PictureContent = 1;
        Pulses pulses;
        {
            const runtime::ScopedPulseOnEveryClockReading due;
            const runtime::ScopedPulseAction count([&] {
                if (main->StatusPanel2()->text().startsWith("Generating Graphic"))
                    ++pulses.drawing;
                else if (summarised && s.PictureContent != 10)
                    ++pulses.decision;
                else if (main->StatusText() == "Processing 1 out of 2 (Lead).")
                    ++pulses.lead;
            });
            main->MenuItem("RemedialMenu")->trigger();
        }
        EXPECT_EQ(s.PictureContent, 10) << main->MapWindow()->Host().GeneralMessageLabel().caption.toStdString();
        EXPECT_EQ(s.DecisionFramework, 2);
        EXPECT_GT(s.BlocksToRemediate, 0);
        return pulses;
    };
    // Lead's samples lie 50 m apart: one tile of 5 m blocks, 3 x 3 tiles of a quarter of a metre.
    const Pulses one = press("5");
    const Pulses many = press("0.25");
    EXPECT_GE(many.lead - one.lead, 9 - 1);
    EXPECT_GT(many.decision, 0);
    EXPECT_GT(many.drawing, 0);
}

} // namespace
