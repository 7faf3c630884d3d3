#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/HalfwayProtocol.h"
#include "app/ui/logic/controlpanel/PanelFill.h"

#include "CovarianceFixture.h"
#include "FakeWindows.h"

#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"
#include "app/ui/logic/controlpanel/VariographyGrid.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace uilogic;

namespace {

// The covariance fixture with what the panel's other tabs need: per-contaminant arrays,
// geospatial parameters for every item, an open workspace name and the design names.
struct PanelFixture : CovarianceFixture {
    FakeWindows windows;

    PanelFixture()
    {
        ProgramState& s = State();
        modContaminantArrays::DimensionContaminantArrays(s);
        for (long i = 1; i <= s.NumberOfContaminants + 9; ++i)
            s.GeospatialParameters->Add(QString::number(i), std::make_shared<clsGeospatialParameters>());
        s.WorkspaceFileName = "site.pxa";
        s.ThreeDimensionalFramework = true;
        s.UserDefinedSampleDesignNames = {"(New)", "North", "South"};
        s.JudgmentalDesignName = "(New)";
        SetupConeForm(panel, s);
    }

    static clsGeospatialParameters& Geo(long index = 1) { return *GeospatialParametersOf(State(), index); }

    // A contaminant with every Geo value entered.
    static void StoreFullGeo(long index, bool threeDimensional)
    {
        clsGeospatialParameters& p = Geo(index);
        p.setChosenInterpolationScheme(3);
        p.setXSize(10);
        p.setYSize(12.5);
        p.setZSize(threeDimensional ? 2 : 0);
        p.setSearchRadiusAlongMajorAxis(300);
        p.setSearchRadiusAlongMinorAxis(150.25);
        p.setVerticalSearchRadius(threeDimensional ? 20 : 1);
        p.setMajorAxisHorizontalSearchAngle(45);
        p.setMajorAxisVerticalSearchAngle(threeDimensional ? -30 : 0);
        p.setRotationAngleAboutMajorAxis(threeDimensional ? 15 : 0);
        p.setMinimumData(4);
        p.setMaximumData(16);
        p.setOctant(2);
        p.setInverseDistancePower(2.5);
    }

    void Fill() { FillInTheForm(panel, Geo(State().CurrentContaminantIndex), windows); }
    PanelCheck Check() { return HalfwayCheck(panel, windows); }
};

struct StoredGeo {
    double x, y, z, major, minor, vertical, xy, zAngle, rotation, power;
    qint32 minData, maxData, octant;
};

StoredGeo Snapshot(const clsGeospatialParameters& p)
{
    return {p.XSize(), p.YSize(), p.ZSize(), p.SearchRadiusAlongMajorAxis(), p.SearchRadiusAlongMinorAxis(),
            p.VerticalSearchRadius(), p.MajorAxisHorizontalSearchAngle(), p.MajorAxisVerticalSearchAngle(),
            p.RotationAngleAboutMajorAxis(), p.InverseDistancePower(), p.MinimumData(), p.MaximumData(), p.Octant()};
}

void ExpectSame(const StoredGeo& a, const StoredGeo& b)
{
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.major, b.major);
    EXPECT_EQ(a.minor, b.minor);
    EXPECT_EQ(a.vertical, b.vertical);
    EXPECT_EQ(a.xy, b.xy);
    EXPECT_EQ(a.zAngle, b.zAngle);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.power, b.power);
    EXPECT_EQ(a.minData, b.minData);
    EXPECT_EQ(a.maxData, b.maxData);
    EXPECT_EQ(a.octant, b.octant);
}

// ---- Fill then load without an edit.

struct RoundTripCase {
    const char* name;
    bool threeDimensional;
    bool everyValueEntered;
};

class FillLoadRoundTrip : public PanelFixture, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(FillLoadRoundTrip, LeavesEveryStoredValueAsItWas)
{
    const RoundTripCase& c = GetParam();
    ProgramState& s = State();
    s.DataIsThreeDimensional = c.threeDimensional;
    s.ThreeDimensionalFramework = c.threeDimensional;
    SetupConeForm(panel, s);
    if (c.everyValueEntered) {
        StoreFullGeo(1, c.threeDimensional);
        s.EcologicalDoseCriteria(1) = 0.125;
        s.PostRemediationConcentrations(1) = 3;
        s.RemedialConfidenceLevels(1) = 0.8;
        s.CostPerBlock(1) = 1500;
        s.CustomCleanupGoals(1) = 1E-05;
        s.PercentileRankParameters(1) = 0.95;
        s.NewSampleSeparationDistances(1) = 12.5;
        s.SeparateNewSamples(1) = true;
        s.UseOnlySelectedData(1) = true;
        s.NewSamplesRequested = 7;
        s.DecisionFramework = 2;
        s.EcologicalRiskParameters->setDecisionBasis(clsEcologicalRiskParameters::BasedOnDose);
    } else {
        clsGeospatialParameters& p = Geo();
        p.setChosenInterpolationScheme(1);
        for (auto set : {&clsGeospatialParameters::setXSize, &clsGeospatialParameters::setYSize,
                         &clsGeospatialParameters::setSearchRadiusAlongMajorAxis,
                         &clsGeospatialParameters::setSearchRadiusAlongMinorAxis,
                         &clsGeospatialParameters::setMajorAxisHorizontalSearchAngle,
                         &clsGeospatialParameters::setInverseDistancePower})
            (p.*set)(kUnset);
        p.setZSize(0);
        p.setMajorAxisVerticalSearchAngle(0);
        p.setRotationAngleAboutMajorAxis(0);
        p.setVerticalSearchRadius(1);
        p.setMinimumData(qint32(kUnset));
        p.setMaximumData(qint32(kUnset));
        p.setOctant(qint32(kUnset));
        for (auto* array : {&s.EcologicalDoseCriteria, &s.RemedialConfidenceLevels, &s.CostPerBlock,
                            &s.CustomCleanupGoals, &s.PercentileRankParameters})
            (*array)(1) = kUnset;
        s.NewSamplesRequested = qint32(kUnset);
        s.DecisionFramework = 1;
    }
    const StoredGeo before = Snapshot(Geo());
    const double dose = s.EcologicalDoseCriteria(1), post = s.PostRemediationConcentrations(1),
                 confidence = s.RemedialConfidenceLevels(1), cost = s.CostPerBlock(1), goal = s.CustomCleanupGoals(1),
                 rank = s.PercentileRankParameters(1), separation = s.NewSampleSeparationDistances(1);
    const qint32 scheme = Geo().ChosenInterpolationScheme(), requested = s.NewSamplesRequested,
                 framework = s.DecisionFramework;
    // The ecological options are shown, so the stored basis comes back from them.
    const qint32 basis = s.EcologicalRiskParameters->DecisionBasis();

    Fill();
    ASSERT_TRUE(Check().Ok);
    HalfwayLoad(panel);

    ExpectSame(Snapshot(Geo()), before);
    EXPECT_EQ(Geo().ChosenInterpolationScheme(), scheme);
    EXPECT_EQ(s.EcologicalDoseCriteria(1), dose);
    EXPECT_EQ(s.PostRemediationConcentrations(1), post);
    EXPECT_EQ(s.RemedialConfidenceLevels(1), confidence);
    EXPECT_EQ(s.CostPerBlock(1), cost);
    EXPECT_EQ(s.CustomCleanupGoals(1), goal);
    EXPECT_EQ(s.PercentileRankParameters(1), rank);
    EXPECT_EQ(s.NewSampleSeparationDistances(1), separation);
    EXPECT_EQ(s.NewSamplesRequested, requested);
    EXPECT_EQ(s.DecisionFramework, framework);
    EXPECT_EQ(s.EcologicalRiskParameters->DecisionBasis(), basis);
    EXPECT_EQ(s.UseOnlySelectedData(1), c.everyValueEntered);
    EXPECT_EQ(s.SeparateNewSamples(1), c.everyValueEntered);
    EXPECT_TRUE(s.DecisionParametersLoaded);
    EXPECT_TRUE(s.UseAnalysisCriteria);
}

INSTANTIATE_TEST_SUITE_P(StoredStates, FillLoadRoundTrip,
                         ::testing::Values(RoundTripCase{"entered2D", false, true},
                                           RoundTripCase{"entered3D", true, true},
                                           RoundTripCase{"unset2D", false, false},
                                           RoundTripCase{"unset3D", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Filling.

using PanelFill = PanelFixture;

TEST_F(PanelFill, AnUnsetItemKeepsTheGeoEntriesShownBeforeButEmptiesTheDose)
{
    ProgramState& s = State();
    StoreFullGeo(1, false);
    s.EcologicalDoseCriteria(1) = 4;
    Fill();
    s.CurrentContaminantIndex = 2;
    clsGeospatialParameters& unset = Geo(2);
    unset.setChosenInterpolationScheme(1);
    for (auto set : {&clsGeospatialParameters::setXSize, &clsGeospatialParameters::setSearchRadiusAlongMajorAxis,
                     &clsGeospatialParameters::setRotationAngleAboutMajorAxis})
        (unset.*set)(kUnset);
    unset.setMinimumData(qint32(kUnset));
    s.EcologicalDoseCriteria(2) = kUnset;
    Fill();
    EXPECT_EQ(panel.Text(Size(0)), "10");
    EXPECT_EQ(panel.Text(Search(0)), "300");
    EXPECT_EQ(panel.Text(Search(6)), "4");
    EXPECT_EQ(panel.Text(Search(5)), "0");  // rotation 0 of the first item stays
    EXPECT_EQ(panel.Text(PanelControl::txtDoseCriteria), "");
}

TEST_F(PanelFill, APooledItemShowsOnlyNotApplicableAndEmptySearchEntries)
{
    ProgramState& s = State();
    StoreFullGeo(1, false);
    s.PostRemediationConcentrations(1) = 3;
    Fill();
    s.CurrentContaminantIndex = s.NumberOfContaminants + 1;
    StoreFullGeo(s.CurrentContaminantIndex, false);
    s.PostRemediationConcentrations(s.CurrentContaminantIndex) = 99;
    Fill();
    EXPECT_EQ(panel.Items(PanelControl::cmbInterpolationMethod), QStringList{"Not applicable"});
    EXPECT_EQ(Geo(s.CurrentContaminantIndex).ChosenInterpolationScheme(), 1);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(panel.Text(Search(i)), "") << i;
    EXPECT_EQ(panel.Text(PanelControl::PowerTextBox), "");
    EXPECT_EQ(panel.Text(PanelControl::txtPostRemedial), "3");
}

TEST_F(PanelFill, MethodListBlockDepthSeparationAndDecisionScale)
{
    ProgramState& s = State();
    StoreFullGeo(1, true);
    s.ThreeDimensionalFramework = false;
    s.NewSampleSeparationDistances(1) = 0;
    s.DecisionFramework = 1;
    Fill();
    EXPECT_EQ(panel.ListCount(PanelControl::cmbInterpolationMethod), 5);
    EXPECT_EQ(panel.ListText(PanelControl::cmbInterpolationMethod), "Ordinary Kriging");
    EXPECT_EQ(panel.Text(Size(2)), "");
    EXPECT_EQ(panel.Text(PanelControl::NewSampleSeparationDistanceTextBox), "");
    EXPECT_EQ(panel.SelectedOption(PanelControl::DecisionFrameworkOption), 0);

    s.DataIsThreeDimensional = true;
    s.ThreeDimensionalFramework = true;
    s.NewSampleSeparationDistances(1) = 12.5;
    s.DecisionFramework = 2;
    Fill();
    EXPECT_EQ(panel.Items(PanelControl::cmbInterpolationMethod),
              (QStringList{"Nearest Neighbor", "Inverse Distance", "Ordinary Kriging", "Indicator Kriging"}));
    EXPECT_EQ(panel.Text(Size(2)), "2");
    EXPECT_EQ(panel.Text(PanelControl::NewSampleSeparationDistanceTextBox), "12.5");
    EXPECT_EQ(panel.SelectedOption(PanelControl::DecisionFrameworkOption), 1);
}

TEST_F(PanelFill, NaturalNeighbourOnThreeDimensionalDataSelectsTheFirstItemAndKeepsTheScheme)
{
    ProgramState& s = State();
    s.DataIsThreeDimensional = true;
    Geo().setChosenInterpolationScheme(5);
    Fill();
    EXPECT_EQ(panel.ListIndex(PanelControl::cmbInterpolationMethod), 0);
    EXPECT_EQ(Geo().ChosenInterpolationScheme(), 5);
    EXPECT_FALSE(windows.calls.contains("rules"));
}

TEST_F(PanelFill, DesignListSelectsTheLastExactMatchElseNew)
{
    ProgramState& s = State();
    s.UserDefinedSampleDesignNames = {"(New)", "North", "South", "North"};
    s.JudgmentalDesignName = "North";
    Fill();
    EXPECT_EQ(panel.ListIndex(PanelControl::cmbJudgementalDesign), 3);
    s.JudgmentalDesignName = "north";
    Fill();
    EXPECT_EQ(panel.ListIndex(PanelControl::cmbJudgementalDesign), 0);
}

TEST_F(PanelFill, NoCurrentContaminantChangesNothing)
{
    State().CurrentContaminantIndex = 0;
    panel.SetText(Size(0), "typed");
    FillInTheForm(panel, Geo(1), windows);
    EXPECT_EQ(panel.Text(Size(0)), "typed");
    EXPECT_EQ(panel.ListCount(PanelControl::cmbInterpolationMethod), 0);
    EXPECT_TRUE(windows.calls.isEmpty());
}

// ---- The light check.

struct CheckCase {
    const char* name;
    QString box;
    QString text;
    QString message;  // empty: passes
    QString focus;
};

class HalfwayCheckRules : public PanelFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(HalfwayCheckRules, FirstFaultGivesItsMessageAndFocus)
{
    const CheckCase& c = GetParam();
    panel.SetText(c.box, c.text);
    const PanelCheck verdict = Check();
    EXPECT_EQ(verdict.Ok, c.message.isEmpty());
    EXPECT_EQ(State().LastCheckPassed, verdict.Ok);
    EXPECT_EQ(verdict.Message, c.message);
    EXPECT_EQ(verdict.FocusControl, c.focus);
}

const QString kGeoFault = "You have not entered a correct value into the geospatial model parameter.";

INSTANTIATE_TEST_SUITE_P(
    Entries, HalfwayCheckRules,
    ::testing::Values(
        CheckCase{"DoseLetters", PanelControl::txtDoseCriteria, "x",
                  "You must enter a valid numerical entry for the eco decision dose criteria.", ""},
        CheckCase{"WidthLetters", Size(0), "wide", "You must enter valid numerical values into the grid specifications.",
                  Size(0)},
        CheckCase{"MajorRadiusLetters", Search(0), "far", kGeoFault, Search(0)},
        CheckCase{"MajorRadiusZero", Search(0), "0", "", ""},
        CheckCase{"MajorRadiusNegative", Search(0), "-5", "", ""},
        CheckCase{"MinDataFraction", Search(6), "12.5", "You must enter an integer value for the minimum data.",
                  Search(6)},
        CheckCase{"MinDataWholeWithPoint", Search(6), "12.0", "", ""},
        CheckCase{"MaxDataTooLarge", Search(7), "2147483647.5",
                  "The largest value possible for maximum number of data is 2147483647.", Search(7)},
        CheckCase{"OctantTooLarge", Search(8), "3000000000", "The largest value possible for the octant is 2147483647.",
                  Search(8)},
        CheckCase{"OctantLargest", Search(8), "2147483647", "", ""},
        CheckCase{"MinDataTooSmall", Search(6), "-3000000000",
                  "The smallest value possible for minimum number of data is -2147483648.", Search(6)},
        CheckCase{"PowerLetters", PanelControl::PowerTextBox, "p", "You must enter a valid numerical power value.",
                  PanelControl::PowerTextBox},
        CheckCase{"GoalLetters", Goal(), "g", "General analysis decision criteria must be numeric.", Goal()},
        CheckCase{"PostLetters", PanelControl::txtPostRemedial, "p",
                  "You must have a numerical value for the post remediation concentration.", ""},
        CheckCase{"ConfidenceLetters", PanelControl::RemedialConfidenceTextBox, "c",
                  "Confidence values must be numeric and between 0 and 1.", PanelControl::RemedialConfidenceTextBox},
        CheckCase{"CostBlanks", Cost(), "   ", "You must enter a valid cost/unit number > 0.", Cost()},
        CheckCase{"CostNegative", Cost(), "-3", "", ""},
        CheckCase{"SamplesFraction", PanelControl::NumberOfNewSamplesTextBox, "7.5",
                  "You must enter an integer value for the number of new samples.",
                  PanelControl::NumberOfNewSamplesTextBox},
        CheckCase{"SamplesLetters", PanelControl::NumberOfNewSamplesTextBox, "seven",
                  "You must enter a valid integer value for the number of new samples.",
                  PanelControl::NumberOfNewSamplesTextBox},
        CheckCase{"SamplesTooMany", PanelControl::NumberOfNewSamplesTextBox, "2147483648",
                  "The largest value possible for the number of new samples is 2147483647.",
                  PanelControl::NumberOfNewSamplesTextBox},
        CheckCase{"PercentileLetters", PanelControl::PercentileRankParameterTextBox, "a",
                  "For sampling design, confidence levels must be numeric and  between 0 and 1.",
                  PanelControl::PercentileRankParameterTextBox},
        CheckCase{"SeparationLetters", PanelControl::NewSampleSeparationDistanceTextBox, "a",
                  "You may enter only positive numbers for the minimum separation distance requirement.",
                  PanelControl::NewSampleSeparationDistanceTextBox},
        // Two-dimensional work leaves the vertical entries unjudged.
        CheckCase{"VerticalRadiusIn2D", Search(2), "v", "", ""},
        CheckCase{"ZAngleIn2D", Search(4), "z", "", ""},
        CheckCase{"RotationIn2D", Search(5), "r", "", ""},
        CheckCase{"DepthIn2D", Size(2), "d", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

using HalfwayProtocolTest = PanelFixture;

TEST_F(HalfwayProtocolTest, VerticalEntriesAreJudgedForThreeDimensionalData)
{
    State().DataIsThreeDimensional = true;
    panel.SetText(Search(4), "z");
    EXPECT_EQ(Check().FocusControl, Search(4));
    panel.SetText(Search(4), "");
    panel.SetText(Size(2), "d");
    EXPECT_EQ(Check().FocusControl, Size(2));
}

TEST_F(HalfwayProtocolTest, LogNormalOverAZeroDatumIsANoticeNotAFault)
{
    ProgramState& s = State();
    s.NumberOfData = 3;
    s.DataValues = runtime::Array1<double>(0, 3);
    s.DataValues(1) = 2;
    s.DataValues(2) = 0;
    s.DataValues(3) = -1;
    s.ContaminantIsLogTransformed(1) = true;
    panel.SetChecked(PanelControl::chkAssumeLogNormal, true);
    EXPECT_TRUE(Check().Ok);
    EXPECT_TRUE(s.LastCheckPassed);
    EXPECT_FALSE(panel.IsChecked(PanelControl::chkAssumeLogNormal));
    EXPECT_FALSE(s.ContaminantIsLogTransformed(1));
    EXPECT_EQ(windows.questions, QStringList{LogNormalNotice()});
}

TEST_F(HalfwayProtocolTest, EmptyBoxesStoreTheirDefaults)
{
    ProgramState& s = State();
    StoreFullGeo(1, true);
    s.PostRemediationConcentrations(1) = 3;
    ASSERT_TRUE(Check().Ok);
    HalfwayLoad(panel);
    const clsGeospatialParameters& p = Geo();
    for (double value : {p.XSize(), p.YSize(), p.SearchRadiusAlongMajorAxis(), p.SearchRadiusAlongMinorAxis(),
                         p.MajorAxisHorizontalSearchAngle(), double(p.MinimumData()), double(p.MaximumData()),
                         double(p.Octant()), p.InverseDistancePower(), double(s.NewSamplesRequested),
                         s.EcologicalDoseCriteria(1), s.CustomCleanupGoals(1), s.RemedialConfidenceLevels(1),
                         s.CostPerBlock(1), s.PercentileRankParameters(1)})
        EXPECT_EQ(value, kUnset);
    EXPECT_EQ(p.ZSize(), 0);
    EXPECT_EQ(p.MajorAxisVerticalSearchAngle(), 0);
    EXPECT_EQ(p.RotationAngleAboutMajorAxis(), 0);
    EXPECT_EQ(s.NewSampleSeparationDistances(1), 0);
    EXPECT_EQ(p.VerticalSearchRadius(), 1);
    EXPECT_EQ(s.PostRemediationConcentrations(1), 3);
}

TEST_F(HalfwayProtocolTest, CountsAreStoredRoundedAndTwoDimensionalBoxesStillStored)
{
    panel.SetText(Search(6), "12.0");
    panel.SetText(Search(2), "40");
    panel.SetText(Size(2), "3");
    ASSERT_TRUE(Check().Ok);
    HalfwayLoad(panel);
    EXPECT_EQ(Geo().MinimumData(), 12);
    EXPECT_EQ(Geo().VerticalSearchRadius(), 40);
    EXPECT_EQ(Geo().ZSize(), 3);
}

TEST_F(HalfwayProtocolTest, PooledItemStoresSizesAndDecisionValuesOnly)
{
    ProgramState& s = State();
    const long pooled = s.NumberOfContaminants + 1;
    s.CurrentContaminantIndex = pooled;
    StoreFullGeo(pooled, false);
    s.PostRemediationConcentrations(pooled) = 3;
    panel.SetText(Size(0), "5");
    panel.SetText(Search(0), "77");
    panel.SetText(PanelControl::PowerTextBox, "3");
    panel.SetText(PanelControl::txtPostRemedial, "8");
    panel.SetText(Cost(), "250");
    HalfwayLoad(panel);
    EXPECT_EQ(Geo(pooled).XSize(), 5);
    EXPECT_EQ(Geo(pooled).SearchRadiusAlongMajorAxis(), 300);
    EXPECT_EQ(Geo(pooled).InverseDistancePower(), 2.5);
    EXPECT_EQ(s.PostRemediationConcentrations(pooled), 3);
    EXPECT_EQ(s.CostPerBlock(pooled), 250);
}

TEST_F(HalfwayProtocolTest, WithoutContaminantOnlyTheDesignAndCountAreStored)
{
    ProgramState& s = State();
    s.CurrentContaminantIndex = 0;
    s.NewSamples.Append(1, 2, 0);
    s.DecisionFramework = 1;
    panel.SelectOption(PanelControl::NewSamplesOption, 4);
    panel.SetText(PanelControl::NumberOfNewSamplesTextBox, "9");
    panel.SelectOption(PanelControl::DecisionFrameworkOption, 1);
    HalfwayLoad(panel);
    EXPECT_EQ(s.SampleDesignMethod, 4);
    EXPECT_EQ(s.NewSamples.Identified, 0);
    EXPECT_EQ(s.NewSamplesRequested, 9);
    EXPECT_EQ(s.DecisionFramework, 1);
    EXPECT_FALSE(s.DecisionParametersLoaded);
    EXPECT_FALSE(s.UseAnalysisCriteria);
}

TEST_F(HalfwayProtocolTest, HiddenEcologicalOptionsResetTheBasis)
{
    ProgramState& s = State();
    panel.SetChecked(PanelControl::optEcoDecisionDoseBased, true);
    HalfwayLoad(panel);
    EXPECT_EQ(s.EcologicalRiskParameters->DecisionBasis(), clsEcologicalRiskParameters::BasedOnDose);
    panel.SetVisible(PanelControl::optEcoDecisionBenchmarkBased, false);
    HalfwayLoad(panel);
    EXPECT_EQ(s.EcologicalRiskParameters->DecisionBasis(), clsEcologicalRiskParameters::BasedOnBenchmark);
}

TEST_F(HalfwayProtocolTest, ShownCutoffWithoutModelStoresIntoNoOtherModel)
{
    ProgramState& s = State();
    SetCutoffs({0.5});
    // The cut-off value changes behind the tab's back: no model carries its key any more.
    Covariance().Cutoffs->setCutoffValue(1, 0.75);
    s.CurrentCutoffIndex = 1;
    panel.CorrelationModelGrid().SetCellText(MajorRangeRow, FirstStructureColumn, "55");
    panel.SetText(PanelControl::txtNugget, "0.2");
    HalfwayLoad(panel);
    for (const char* key : {"OK", ".5"})
        EXPECT_EQ(ModelOf(key)->Nugget(), kUnset) << key;

    StoreFullGeo(1, false);
    Geo().setChosenInterpolationScheme(4);
    const GeospatialCheck verdict =
        CheckGeospatialParameters(panel, Geo(), Covariance().Models->BasicCorrelationModels(), *Covariance().Cutoffs,
                                  false, kUnset, panel.ModelTypeMap, 1, false, false);
    EXPECT_FALSE(verdict.CanProceed);
    EXPECT_EQ(verdict.Description,
              "You must provide a valid semi-variogram model for each cutoff in indicator kriging (Cov tab)");
}

TEST_F(HalfwayProtocolTest, ContaminantModelsAndVariographyReachTheWorkingDatabase)
{
    ProgramState& s = State();
    testsupport::TempFolder folder;
    s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
    modDatabaseOperations::CreateCorrelationModelingTable(s.WorkspaceDatabase);
    modDatabaseOperations::CreateVariographyTable(s.WorkspaceDatabase);
    panel.SetText(PanelControl::txtNugget, "0.25");
    panel.VariographyGrid().SetCellText(LagNumberRow, MajorDirectionColumn, "6");
    HalfwayLoad(panel);

    clsCorrelationModels models;
    modDatabaseOperations::LoadCorrelationModel(s.WorkspaceDatabase, 1, models.BasicCorrelationModels());
    EXPECT_EQ(models.BasicCorrelationModels().BasicModelAssociatedWithCutoffKey("OK")->Nugget(), 0.25);
    clsSetOfVariographyParameters set;
    modDatabaseOperations::LoadVariographyParameters(s.WorkspaceDatabase, 1, set);
    EXPECT_EQ(set.VariographyParameterCollection()->VariographyParametersAssociatedWithAKey("OK")->MajorDirectionLagNumber(), 6);
    s.WorkspaceDatabase.Close();
}

// ---- The geospatial validator.

struct GeoCase {
    const char* name;
    qint32 scheme;
    bool threeDimensional;
    std::function<void(clsGeospatialParameters&)> change;
    QString message;  // empty: passes
};

class GeospatialValidator : public PanelFixture, public ::testing::WithParamInterface<GeoCase> {};

TEST_P(GeospatialValidator, FirstFailingRule)
{
    const GeoCase& c = GetParam();
    StoreFullGeo(1, true);
    // A complete exponential "OK" model; one cut-off with a complete model.
    SetCutoffs({0.5});
    for (const char* key : {"OK", ".5"}) {
        auto model = ModelOf(key);
        model->setNugget(0.1);
        clsBaseCorrelationModelParameters& first = model->FirstModel();
        first.setStructureId(clsBaseCorrelationModelParameters::Exponential);
        first.setMajorRange(50);
        first.setMinorRange(50);
        first.setHorizontalAngle(0);
        first.setContribution(1);
        first.setVerticalAngle(0);
        first.setZRange(5);
        first.setRotationAboutMajorAxis(0);
    }
    Geo().setChosenInterpolationScheme(c.scheme);
    c.change(Geo());
    // The tab shows cut-off 1 of another contaminant's grid: nothing is copied.
    const GeospatialCheck verdict =
        CheckGeospatialParameters(panel, Geo(), Covariance().Models->BasicCorrelationModels(), *Covariance().Cutoffs,
                                  c.threeDimensional, kUnset, panel.ModelTypeMap, 0, c.threeDimensional, true);
    EXPECT_EQ(verdict.CanProceed, c.message.isEmpty());
    EXPECT_EQ(verdict.Description, c.message);
}

void Unset(clsGeospatialParameters& p)
{
    p.setSearchRadiusAlongMajorAxis(kUnset);
    p.setMinimumData(qint32(kUnset));
    p.setInverseDistancePower(kUnset);
}

const QString kRadiusTooLarge = "You must enter an value greater less than or equal to 1E+14 for each search radius (Geo Tab).";
const QString kRadiusNotPositive = "You must enter an value greater than zero for each search radius (Geo Tab).";

INSTANTIATE_TEST_SUITE_P(
    Rules, GeospatialValidator,
    ::testing::Values(
        GeoCase{"NearestNeighbourPassesAnything", 1, true, Unset, ""},
        GeoCase{"NaturalNeighbourPassesAnything", 5, false, Unset, ""},
        GeoCase{"KrigingWithoutMajorRadius", 3, false, [](auto& p) { p.setSearchRadiusAlongMajorAxis(kUnset); },
                "You must enter a numerical value for the EastWest Radius(Geo Tab)"},
        GeoCase{"PowerIgnoredForKriging", 3, false, [](auto& p) { p.setInverseDistancePower(kUnset); }, ""},
        GeoCase{"PowerRequiredForInverseDistance", 2, false, [](auto& p) { p.setInverseDistancePower(kUnset); },
                "You must enter a numerical power value for inverse distance method(Geo Tab)."},
        GeoCase{"PowerOutOfRange", 2, false, [](auto& p) { p.setInverseDistancePower(4.5); },
                "You must enter a power value between 1 and 4(Geo Tab)."},
        GeoCase{"PowerAtBound", 2, false, [](auto& p) { p.setInverseDistancePower(4); }, ""},
        GeoCase{"MinEqualsMax", 3, false,
                [](auto& p) {
                    p.setMinimumData(8);
                    p.setMaximumData(8);
                },
                "The minimum number of data points must be less than the maximum number of data points(Geo Tab)."},
        GeoCase{"MinBelowMax", 3, false,
                [](auto& p) {
                    p.setMinimumData(7);
                    p.setMaximumData(8);
                },
                ""},
        GeoCase{"MinorRadiusTooLarge", 3, false, [](auto& p) { p.setSearchRadiusAlongMinorAxis(2E+14); },
                kRadiusTooLarge},
        GeoCase{"MinorRadiusZero", 3, false, [](auto& p) { p.setSearchRadiusAlongMinorAxis(0); }, kRadiusNotPositive},
        GeoCase{"RadiusAtBound", 3, false, [](auto& p) { p.setSearchRadiusAlongMajorAxis(1E+14); }, ""},
        GeoCase{"TwoDimensionalIgnoresVerticalValues", 3, false,
                [](auto& p) {
                    p.setMajorAxisVerticalSearchAngle(kUnset);
                    p.setRotationAngleAboutMajorAxis(500);
                    p.setVerticalSearchRadius(-1);
                },
                ""},
        GeoCase{"ThreeDimensionalZAngle", 3, true, [](auto& p) { p.setMajorAxisVerticalSearchAngle(10); },
                "You must enter a value between 0 and -180 for the Z Angle.  This is the dip below the horizontal(Geo "
                "Tab)."},
        GeoCase{"ThreeDimensionalRotationMissing", 3, true, [](auto& p) { p.setRotationAngleAboutMajorAxis(kUnset); },
                "You must enter a numerical value for the Rotation Angle(Geo Tab)."},
        GeoCase{"XYAngleOutOfRange", 3, false, [](auto& p) { p.setMajorAxisHorizontalSearchAngle(181); },
                "You must enter a positive value between 0 and 180 for the XY Angle, the angle of the major axis (Geo "
                "Tab)."},
        GeoCase{"IndicatorWithCompleteModels", 4, false, [](auto&) {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HalfwayProtocolTest, IndicatorKrigingWithoutCutoffsFailsBeforeAnyModel)
{
    StoreFullGeo(1, false);
    Geo().setChosenInterpolationScheme(4);
    const GeospatialCheck verdict =
        CheckGeospatialParameters(panel, Geo(), Covariance().Models->BasicCorrelationModels(), *Covariance().Cutoffs,
                                  false, kUnset, panel.ModelTypeMap, 0, false, false);
    EXPECT_EQ(verdict.Description, "You must have at least one cutoff to perform indicator kriging (Cov Tab).");
}

TEST_F(HalfwayProtocolTest, OrdinaryKrigingJudgesTheGridTheTabShows)
{
    StoreFullGeo(1, false);
    const auto check = [&] {
        return CheckGeospatialParameters(panel, Geo(), Covariance().Models->BasicCorrelationModels(),
                                         *Covariance().Cutoffs, false, kUnset, panel.ModelTypeMap, 0, false, false);
    };
    EXPECT_EQ(check().Description, "You must provide a valid semi-variogram model for ordinary kriging (Cov tab)");
    panel.SetText(PanelControl::txtNugget, "0.1");
    panel.SetListIndex(PanelControl::cmbFirstCorrelationModel, 2);
    for (int row = MajorRangeRow; row <= ContributionRow; ++row)
        panel.CorrelationModelGrid().SetCellText(row, FirstStructureColumn, row == ModelAngleRow ? "0" : "40");
    EXPECT_TRUE(check().CanProceed) << check().Description.toStdString();
    EXPECT_EQ(ModelOf("OK")->Nugget(), 0.1);
}

// ---- Method change and the check boxes.

struct MethodCase {
    const char* name;
    QString method;
    QStringList checkedMenus;
    bool pressesGrid;
};

class MethodChange : public PanelFixture, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(MethodChange, StoresTheSchemeAndRedrawsTheGridWhenThePictureCannotBeMade)
{
    const MethodCase& c = GetParam();
    windows.checkedMenus = c.checkedMenus;
    FillInTheInterpolationMethodComboBox(panel, 1, 2, Geo(), false, windows);
    windows.calls.clear();
    panel.SetListIndex(PanelControl::cmbInterpolationMethod, int(InterpolationMethodNames().indexOf(c.method)));
    cmbInterpolationMethod_Click(panel, windows);
    EXPECT_EQ(Geo().ChosenInterpolationScheme(), InterpolationMethodNames().indexOf(c.method) + 1);
    EXPECT_EQ(windows.calls.contains("key GridTool"), c.pressesGrid);
    EXPECT_EQ(windows.calls.last(), "rules");
}

INSTANTIATE_TEST_SUITE_P(
    Methods, MethodChange,
    ::testing::Values(MethodCase{"OrdinaryWithProbability", "Ordinary Kriging", {"ProbabilityMenu"}, false},
                      MethodCase{"InverseDistanceWithProbability", "Inverse Distance", {"ProbabilityMenu"}, true},
                      MethodCase{"NearestWithVariance", "Nearest Neighbor", {"VarianceMenu"}, true},
                      MethodCase{"NaturalWithProbability", "Natural Neighbor", {"ProbabilityMenu"}, true},
                      MethodCase{"NearestWithNoMap", "Nearest Neighbor", {}, false},
                      MethodCase{"IndicatorWithProbability", "Indicator Kriging", {"ProbabilityMenu"}, false},
                      MethodCase{"IndicatorWithVariance", "Indicator Kriging", {"VarianceMenu"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HalfwayProtocolTest, LogNormalClickWithoutWorkspaceChangesNothing)
{
    ProgramState& s = State();
    s.WorkspaceFileName.clear();
    s.NumberOfData = 1;
    s.DataValues = {0.0, -2.0};
    panel.SetChecked(PanelControl::chkAssumeLogNormal, true);
    chkAssumeLogNormal_Click(panel, windows);
    EXPECT_TRUE(panel.IsChecked(PanelControl::chkAssumeLogNormal));
    EXPECT_FALSE(s.ContaminantIsLogTransformed(1));
    EXPECT_TRUE(windows.calls.isEmpty());

    s.WorkspaceFileName = "site.pxa";
    chkAssumeLogNormal_Click(panel, windows);
    EXPECT_FALSE(panel.IsChecked(PanelControl::chkAssumeLogNormal));
    EXPECT_FALSE(s.ContaminantIsLogTransformed(1));
    EXPECT_EQ(windows.questions.size(), 1);
}

TEST_F(HalfwayProtocolTest, PooledGridListsTheSelectorsContaminants)
{
    ProgramState& s = State();
    s.ContaminantNames(1) = "Lead";
    s.ContaminantNames(2) = "Zinc";
    s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>(0, 2);
    s.ContaminantIsRegisteredForCurrentAnalysis(2) = true;
    const PooledContaminantGrid grid = FillTheMultipleModelGrid({2, 1});
    ASSERT_EQ(grid.Rows.size(), 3u);
    EXPECT_EQ(grid.Rows[0], (std::array<QString, 2>{"Name", "Matched"}));
    EXPECT_EQ(grid.Rows[1], (std::array<QString, 2>{"Zinc", "Yes"}));
    EXPECT_EQ(grid.Rows[2], (std::array<QString, 2>{"Lead", "No"}));
    EXPECT_EQ(PooledContaminantGrid::ColumnWidths(1001), (std::array<int, 2>{601, 400}));
}

} // namespace
