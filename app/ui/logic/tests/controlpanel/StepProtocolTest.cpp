/*
 * Exercises the checks made before a modelling step runs and the load that prepares its grid. The
 * fixture fills the shared program state and the panel with entries that pass, and a test then
 * spoils one of them and looks at the first message, the control to focus and LastCheckPassed.
 * CheckForm judges a step by its numeric code and works on a scratch grid, while LoadTheForm
 * stores the grid and brings the slice indexes into range. For a pooled item the stored parameters
 * of its contaminants are judged one by one, after which the pooled item's own data must be in
 * place again. Fakes supply the windows, the risk component and the contaminant data.
 */
#include "app/ui/logic/controlpanel/StepProtocol.h"

#include "CovarianceFixture.h"
#include "FakeWindows.h"

#include "app/modelling/modModellingMessages.h"
#include "app/modelling/interpolation/modGridSpecification.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/workspace/modContaminantArrays.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace uilogic;

namespace {

// Chooses a scenario, or cancels; the toxicological classes make every contaminant a
// carcinogen.
struct FakeRiskBridge final : RiskBridge {
    // When set, the scenario call is still logged and then stops its report, as if the user had
    // cancelled the choice.
    bool cancel = false;
    QStringList calls;

    bool IsSetUp() const override { return true; }
    bool CalculateRiskValuesForOneContaminant(qint32, bool, const runtime::Array1<double>&, runtime::Array1<double>&,
                                              QString&) override
    {
        return false;
    }
    bool CalculateSingleRiskValue(qint32, bool, double, double&, QString&) override { return false; }
    double CalculatePRGValue(qint32) override { return 0; }
    void SelectHumanHealthScenario(qint32 index, clsErrorReport& report) override
    {
        // Logged before the cancel is looked at, so a cancelled choice can be told from one that
        // was never offered.
        calls << QString("scenario %1").arg(index);
        if (cancel)
            report.Stop("cancelled");
    }
    bool RetrieveEcologicalDecisionValue(const QString&, double&) override { return false; }
    bool RetrieveCustomCriterionValue(qint32, qint32&, double&, QString&) override { return false; }
    bool RetrieveBenchmarkRatioValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                      QString&) override
    {
        return false;
    }
    bool RetrieveDailyDoseValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                 QString&) override
    {
        return false;
    }
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>& indexes, std::vector<bool>& radionuclide,
                                                std::vector<bool>& carcinogen, std::vector<bool>& noncarcinogen,
                                                QString&) override
    {
        calls << "classes";
        // The three answers are sized to the indexes asked for, one element for each contaminant.
        radionuclide.assign(indexes.size(), false);
        carcinogen.assign(indexes.size(), true);
        noncarcinogen.assign(indexes.size(), false);
        return true;
    }
};

// Two-dimensional data of each contaminant, given as values on a diagonal.
struct FakeDataSource final : ContaminantDataSource {
    std::map<long, std::vector<double>> values;
    // Shows whose data were asked for, which lets a test prove that a method without need of data
    // reads none.
    std::vector<long> retrieved;

    bool Retrieve(long index, modDataQuery::AnalysisDataArrays& data) override
    {
        retrieved.push_back(index);
        // An index without an entry gets an empty vector from the map, and so yields zero data
        // rather than an error.
        const std::vector<double>& v = values[index];
        const long n = long(v.size());
        data.NumberOfData = n;
        data.ThreeDimensional = false;
        // Arrays run from 0 to n with the data in 1 to n, and element 0 is left unused.
        for (auto* a : {&data.Value, &data.Easting, &data.Northing, &data.Depth})
            a->ReDim(0, n);
        data.IncludeID.ReDim(0, n);
        for (long i = 1; i <= n; ++i) {
            // Shifts from the vector's count from 0 to the arrays' count from 1: for {0.5, 0.7, 3,
            // 4} the second datum is 0.7 at easting 2 and northing 2.
            data.Value(i) = v[std::size_t(i - 1)];
            data.Easting(i) = data.Northing(i) = double(i);
            data.IncludeID(i) = true;
        }
        return true;
    }
};

// Three-dimensional data over 0..100 x 0..100 x 0..51 of contaminant 1 (of two), nearest
// neighbour, every entry valid for a step unless a test says otherwise.
struct StepFixture : CovarianceFixture {
    FakeWindows windows;
    FakeRiskBridge risk;
    FakeDataSource data;
    // Must follow the three fakes it is built from, because members are initialised in the order
    // of their declaration.
    StepCheckServices services{windows, risk, data};
    QStringList shown;
    // Collects messages that modelling routines show by themselves, apart from those returned in
    // an outcome. It is declared after shown, so the list exists before the sink is made and is
    // destroyed after it.
    modModellingMessages::ScopedMessageSink sink{[this](const QString& text) { shown << text; }};

    StepFixture()
    {
        ProgramState& s = State();
        modContaminantArrays::DimensionContaminantArrays(s);
        for (long i = 1; i <= s.NumberOfContaminants + 9; ++i)
            s.GeospatialParameters->Add(QString::number(i), std::make_shared<clsGeospatialParameters>());
        Geo(1).setChosenInterpolationScheme(1);
        s.ThreeDimensionalFramework = true;
        s.DataIsThreeDimensional = true;
        // The depth of 51 is chosen for the layer limit: blocks of 2 give 26 layers, since 25.5 is
        // rounded up, and blocks of 1 give 51, one more than allowed.
        SetExtent(0, 100, 0, 100, 0, 51);
        s.AnalysisTypes->setSelectedAnalysis(1);
        s.MediaData->setMediaID(2);
        s.ContaminantNames(1) = "Lead";
        s.ContaminantNames(2) = "Zinc";
        s.NumberOfData = 2;
        for (auto* a : {&s.DataValues, &s.DataX, &s.DataY, &s.DataZ})
            a->ReDim(0, 2);
        s.DataIsIncluded.ReDim(0, 2);
        for (long i = 1; i <= 2; ++i) {
            // The value 9 and the count of 2 also serve as a mark: the pooled tests look for them
            // to see that the current data were put back.
            s.DataValues(i) = 9;
            s.DataX(i) = s.DataY(i) = s.DataZ(i) = double(i);
            s.DataIsIncluded(i) = true;
        }
        SetSizes("10", "10", "2");
        // From here on the panel gets an entry for each check that the steps make under nearest
        // neighbour, so that a test has to spoil just the one it is about.
        panel.SetText(PanelControl::txtPostRemedial, "5");
        panel.SetText(Goal(), "7");
        panel.SetText(Cost(), "100");
        panel.SetText(PanelControl::RemedialConfidenceTextBox, "0.8");
        panel.SelectOption(PanelControl::DecisionFrameworkOption, 0);
        panel.SelectOption(PanelControl::NewSamplesOption, EstimateRank);
        panel.SetText(PanelControl::NumberOfNewSamplesTextBox, "5");
        SetupConeForm(panel, s);
    }

    static clsGeospatialParameters& Geo(long index) { return *GeospatialParametersOf(State(), index); }
    static void SetExtent(double e0, double e1, double n0, double n1, double z0, double z1)
    {
        clsDataSpatialExtent& e = *State().DataSpatialExtent;
        e.setEastingMinimum(e0);
        e.setEastingMaximum(e1);
        e.setNorthingMinimum(n0);
        e.setNorthingMaximum(n1);
        e.setVerticalMinimum(z0);
        e.setVerticalMaximum(z1);
    }
    void SetSizes(const QString& x, const QString& y, const QString& z)
    {
        panel.SetText(Size(0), x);
        panel.SetText(Size(1), y);
        panel.SetText(Size(2), z);
    }
    // A square polygon on level 1 that the map window has applied.
    static void ApplyPolygon(double from, double to)
    {
        ProgramState& s = State();
        auto& w = s.WorkingPolygons;
        w.WorkingPolygonNumberOfLevels = 1;
        // Four sides, each starting where the one before ended, with the last returning to the
        // first corner. The flag that marks the polygon as applied is set once the sides are
        // complete.
        w.WorkingPolygonLineCount(1) = 4;
        w.WorkingPolygon.SetLine(1, 1, from, from, to, from);
        w.WorkingPolygon.SetLine(1, 2, to, from, to, to);
        w.WorkingPolygon.SetLine(1, 3, to, to, from, to);
        w.WorkingPolygon.SetLine(1, 4, from, to, from, from);
        s.PolygonIsFinished = true;
    }
    // Ordinary kriging with every search entry and a complete "OK" model on the tab.
    void OrdinaryKrigingOnTheTab()
    {
        // Switches to plan data, for which search entries 2, 4 and 5 can stay empty. Callers that
        // need three dimensions must set the flag again afterwards.
        State().DataIsThreeDimensional = false;
        Geo(1).setChosenInterpolationScheme(3);
        for (int i : {0, 1, 3, 6, 7, 8})
            panel.SetText(Search(i), i == 6 ? "2" : i == 7 ? "8" : "40");
        panel.SetText(PanelControl::txtNugget, "0.1");
        panel.SetListIndex(PanelControl::cmbFirstCorrelationModel, 2);
        // Fills each row of the first structure from the major range to the contribution; a row
        // left empty would make the model incomplete. The angle gets 0 and the others 40.
        for (int row = MajorRangeRow; row <= ContributionRow; ++row)
            panel.CorrelationModelGrid().SetCellText(row, FirstStructureColumn, row == ModelAngleRow ? "0" : "40");
    }
    StepOutcome Check(long code) { return CheckForm(code, panel, services); }
};

// ---- Block sizes and the block grid.

struct SizeCase {
    // The name becomes part of the test's name, so it has to be unique in its list and made of
    // letters, digits or underscores.
    const char* name;
    long code;
    QStringList sizes;
    bool threeDimensional;
    int design;
    QString message;  // empty: passes
};

class BlockSizes : public StepFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BlockSizes, FirstFaultOfTheSizes)
{
    const SizeCase& c = GetParam();
    // Written over the values of the fixture, whose constructor has already run when the test body
    // starts.
    State().DataIsThreeDimensional = c.threeDimensional;
    SetSizes(c.sizes[0], c.sizes[1], c.sizes[2]);
    panel.SelectOption(PanelControl::NewSamplesOption, c.design);
    const StepOutcome outcome = Check(c.code);
    // The verdict, the message and the shared flag have to agree: an empty message goes with a
    // pass in all three.
    EXPECT_EQ(outcome.Check.Message, c.message);
    EXPECT_EQ(outcome.Check.Ok, c.message.isEmpty());
    EXPECT_EQ(State().LastCheckPassed, c.message.isEmpty());
}

// The text for entries that are not numbers; an empty box gives StepCheckMessage(1) instead.
const QString kHalfwaySizes = "You must enter valid numerical values into the grid specifications.";

// The 51 layers show that the limit depends on the step: code 8 refuses them, code 7 accepts them,
// and code 13 accepts them for adaptive fill but not for ranked samples. The boxes are judged in
// order, so an empty first box is reported before a zero in the second. The depth box counts only
// for three-dimensional data, and code 1 asks for no sizes at all.
INSTANTIATE_TEST_SUITE_P(
    Steps, BlockSizes,
    ::testing::Values(
        SizeCase{"FiftyOneLayersForAnAreaMap", 8, {"10", "10", "1"}, true, EstimateRank, StepCheckMessage(3)},
        SizeCase{"FiftyOneLayersForTheBlockGrid", 7, {"10", "10", "1"}, true, EstimateRank, ""},
        SizeCase{"FiftyOneLayersForAdaptiveFill", 13, {"10", "10", "1"}, true, AdaptiveFill, ""},
        SizeCase{"FiftyOneLayersForRankedSamples", 13, {"10", "10", "1"}, true, EstimateRank, StepCheckMessage(3)},
        SizeCase{"ZeroSize", 8, {"10", "0", "2"}, true, EstimateRank, StepCheckMessage(2)},
        SizeCase{"NegativeSize", 8, {"-1", "10", "2"}, true, EstimateRank, StepCheckMessage(2)},
        SizeCase{"FirstBoxEmptyBeforeSecondZero", 8, {"", "0", "2"}, true, EstimateRank, StepCheckMessage(1)},
        SizeCase{"DepthEmpty", 8, {"10", "10", ""}, true, EstimateRank, StepCheckMessage(1)},
        SizeCase{"LettersAreTheLightChecks", 8, {"abc", "10", "2"}, true, EstimateRank, kHalfwaySizes},
        SizeCase{"FractionalSizes", 8, {"2.5", "2.5", "2"}, true, EstimateRank, ""},
        SizeCase{"PlanDataIgnoreTheDepthBox", 8, {"10", "10", ""}, false, EstimateRank, ""},
        SizeCase{"NoGridForAPictureWithoutOne", 1, {"", "", ""}, true, EstimateRank, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepFixture, ExactlyFiftyLayersPass)
{
    // A depth of 50 in blocks of 1 gives 50 layers, so the limit itself is still allowed.
    SetExtent(0, 100, 0, 100, 0, 50);
    SetSizes("10", "10", "1");
    EXPECT_TRUE(Check(8).Check.Ok);
}

TEST_F(StepFixture, AGridThatCannotBeLaidOutFailsWithTheRoutinesOwnMessageOnly)
{
    // An extent of 100 in blocks of 1E-12 would need 1E+14 columns. The sizes are positive numbers
    // and pass the entry checks, so the failure comes from laying out the grid.
    SetSizes("1E-12", "1E-12", "2");
    const StepOutcome outcome = Check(8);
    EXPECT_FALSE(outcome.Check.Ok);
    // The layout routine has already shown its own text, so the outcome carries none; otherwise
    // the user would see two messages for one fault.
    EXPECT_TRUE(outcome.Check.Message.isEmpty());
    EXPECT_EQ(shown, QStringList{QStringLiteral("An error occured while calculating the grid specifications.  This may have occured due to a "
                              "block size that was too large or too small.  Adjust the block size and try again.")});
    EXPECT_FALSE(State().LastCheckPassed);
}

TEST_F(StepFixture, AnAppliedPolygonBoundsTheScratchGridNotTheStoredOne)
{
    // 51 layers over the data, but the polygon is what the grid spans horizontally: a grid
    // of 1E+10 blocks over the data extent would be refused, one over the polygon is not.
    SetExtent(0, 1E+7, 0, 1E+7, 0, 10);
    // One stored layer, matching the single level on which ApplyPolygon draws.
    Geo(1).setNumberOfZ(1);
    SetSizes("0.001", "0.001", "2");
    // Over the data 1E+7 / 0.001 gives 1E+10 columns, which is refused. Over the polygon 50 /
    // 0.001 gives 50,000, which is accepted.
    EXPECT_FALSE(Check(8).Check.Ok);
    // Drops the message of the refused grid, so that the later check for an empty list concerns
    // the second run alone.
    shown.clear();
    ApplyPolygon(0, 50);
    EXPECT_TRUE(Check(8).Check.Ok) << Check(8).Check.Message.toStdString();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Geo(1).NumberOfX(), 0);  // the stored grid is left alone
}

TEST_F(StepFixture, NoCurrentItemFailsEvenAfterAPass)
{
    // Starts from a pass left by an earlier step: the check has to clear it, or the next step
    // would go ahead without a current item.
    State().LastCheckPassed = true;
    State().CurrentContaminantIndex = 0;
    const StepOutcome outcome = Check(8);
    EXPECT_FALSE(outcome.Check.Ok);
    EXPECT_TRUE(outcome.Check.Message.isEmpty());
    // With no text to show, the result is still false and no window is opened.
    EXPECT_FALSE(ShowStepCheck(outcome, windows));
    EXPECT_FALSE(State().LastCheckPassed);
    EXPECT_TRUE(windows.questions.isEmpty());
}

// ---- Indicator kriging's CDF over the current data.

TEST_F(StepFixture, IndicatorKrigingWithNoSelectedDatumFails)
{
    SetCutoffs({1});
    Geo(1).setChosenInterpolationScheme(4);
    // No set-up has run here, so the method list is filled by hand. List positions count from 0,
    // which makes position 3 the fourth method, in line with the stored scheme 4.
    panel.ClearList(PanelControl::cmbInterpolationMethod);
    for (const QString& name : InterpolationMethodNames())
        panel.AddItem(PanelControl::cmbInterpolationMethod, name);
    panel.SetListIndex(PanelControl::cmbInterpolationMethod, 3);
    panel.SetChecked(PanelControl::chkUseOnlySelectedData, true);
    // Only selected data may be used and both are deselected, so no value is left from which to
    // work out the CDF.
    State().DataIsIncluded(1) = State().DataIsIncluded(2) = false;
    const StepOutcome outcome = Check(8);
    EXPECT_EQ(outcome.Check.Message, StepCheckMessage(5));
}

// ---- New samples.

struct SampleCase {
    // An empty message stands for a pass, and then the focus is empty as well.
    const char* name;
    int design;
    QString count;
    QString percentile;
    QString message;
    QString focus;
};

class NewSampleEntries : public StepFixture, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(NewSampleEntries, FirstFaultAndItsFocus)
{
    const SampleCase& c = GetParam();
    // The design decides which boxes are read: the percentile counts for PercentileRank, and
    // Judgmental reads neither box.
    panel.SelectOption(PanelControl::NewSamplesOption, c.design);
    panel.SetText(PanelControl::NumberOfNewSamplesTextBox, c.count);
    panel.SetText(PanelControl::PercentileRankParameterTextBox, c.percentile);
    const StepOutcome outcome = Check(13);
    EXPECT_EQ(outcome.Check.Message, c.message);
    EXPECT_EQ(outcome.Check.FocusControl, c.focus);
}

const QString kCountBox = PanelControl::NumberOfNewSamplesTextBox;
const QString kPercentileBox = PanelControl::PercentileRankParameterTextBox;

INSTANTIATE_TEST_SUITE_P(
    Steps, NewSampleEntries,
    ::testing::Values(
        SampleCase{"Empty", EstimateRank, "", "", StepCheckMessage(8), kCountBox},
        SampleCase{"Letters", EstimateRank, "abc", "",
                   "You must enter a valid integer value for the number of new samples.", kCountBox},
        SampleCase{"Fraction", EstimateRank, "2.5", "", "You must enter an integer value for the number of new samples.",
                   kCountBox},
        SampleCase{"Zero", EstimateRank, "0", "", StepCheckMessage(10), kCountBox},
        SampleCase{"JustAboveTheLimit", EstimateRank, "1001", "", StepCheckMessage(18), kCountBox},
        SampleCase{"FarAboveTheLimit", EstimateRank, "50000", "", StepCheckMessage(18), kCountBox},
        SampleCase{"LimitAndPercentileOne", PercentileRank, "1000", "1", "", ""},
        SampleCase{"PercentileAboveOne", PercentileRank, "10", "1.01", StepCheckMessage(19), kPercentileBox},
        SampleCase{"PercentileMissing", PercentileRank, "10", "", StepCheckMessage(19), kPercentileBox},
        SampleCase{"JudgmentalSkipsCountAndPercentile", Judgmental, "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepFixture, SeparationNeedsAPositiveDistanceUnlessJudgmental)
{
    panel.SetChecked(PanelControl::NewSampleSeparationCheckbox, true);
    // An empty distance and a zero are refused alike, with the same message and focus.
    for (const QString& distance : {QString(), QString("0")}) {
        panel.SetText(PanelControl::NewSampleSeparationDistanceTextBox, distance);
        const StepOutcome outcome = Check(13);
        EXPECT_EQ(outcome.Check.Message, StepCheckMessage(7));
        EXPECT_EQ(outcome.Check.FocusControl, PanelControl::NewSampleSeparationDistanceTextBox);
    }
    // The distance box still holds "0" at this point, so the pass comes from the design alone.
    panel.SelectOption(PanelControl::NewSamplesOption, Judgmental);
    EXPECT_TRUE(Check(13).Check.Ok);
}

// ---- Decision entries.

TEST_F(StepFixture, ConfidenceIsJudgedOnlyUnderKrigingAtTheBlockScale)
{
    // A confidence of 1 is out of range, yet it is reported only when it is used: scheme 2 passes
    // with it, and scheme 3 fails with message 14.
    panel.SetText(PanelControl::RemedialConfidenceTextBox, "1");
    Geo(1).setChosenInterpolationScheme(2);
    // In three dimensions all nine search entries are filled, so that nothing but the confidence
    // could make the step fail.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8})
        panel.SetText(Search(i), i == 6 ? "2" : i == 7 ? "8" : i == 4 ? "-10" : "40");
    panel.SetText(PanelControl::PowerTextBox, "2");
    EXPECT_TRUE(Check(10).Check.Ok) << Check(10).Check.Message.toStdString();
    OrdinaryKrigingOnTheTab();
    EXPECT_EQ(Check(10).Check.Message, StepCheckMessage(14));
    // The confidence still reads "1"; leaving the block scale is what makes the step pass.
    panel.SelectOption(PanelControl::DecisionFrameworkOption, 1);
    EXPECT_TRUE(Check(10).Check.Ok);
}

// One box is overwritten in each case, and the other entries keep the passing values of the
// fixture.
struct DecisionCase {
    const char* name;
    long code;
    QString box;
    QString text;
    QString message;
    QString focus;
};

class DecisionEntries : public StepFixture, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionEntries, FirstFaultAndItsFocus)
{
    const DecisionCase& c = GetParam();
    panel.SetText(c.box, c.text);
    const StepOutcome outcome = Check(c.code);
    EXPECT_EQ(outcome.Check.Message, c.message);
    EXPECT_EQ(outcome.Check.FocusControl, c.focus);
}

// A missing cost and a cost of zero have separate messages. The missing post-remedial value names
// no control to focus. The same empty goal fails code 9 and passes code 8, which does not use it.
INSTANTIATE_TEST_SUITE_P(
    Steps, DecisionEntries,
    ::testing::Values(DecisionCase{"CostZero", 12, Cost(), "0", StepCheckMessage(16), Cost()},
                      DecisionCase{"CostMissing", 12, Cost(), "", StepCheckMessage(15), Cost()},
                      DecisionCase{"PostRemedialMissing", 10, PanelControl::txtPostRemedial, "", StepCheckMessage(4), ""},
                      DecisionCase{"GoalMissingForProbability", 9, Goal(), "", StepCheckMessage(11), Goal()},
                      DecisionCase{"GoalNotNeededForAreaMaps", 8, Goal(), "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepFixture, DoseCriteriaForSoilUnderTheEcologicalAnalysis)
{
    // Together with medium 2 from the fixture, analysis 3 and the dose option make the dose
    // criterion a required entry, so the check fails until the box is filled.
    State().AnalysisTypes->setSelectedAnalysis(3);
    panel.SetChecked(PanelControl::optEcoDecisionDoseBased, true);
    EXPECT_EQ(Check(9).Check.Message, StepCheckMessage(12));
    panel.SetText(PanelControl::txtDoseCriteria, "3");
    EXPECT_TRUE(Check(9).Check.Ok);
}

// ---- The pooled item.

struct PooledFixture : StepFixture {
    PooledFixture()
    {
        ProgramState& s = State();
        // Index 3 lies just past the two contaminants and is a pooled item. The loop below gives
        // both contaminants what the pooled check looks at, so that it passes as it stands.
        s.CurrentContaminantIndex = 3;
        s.ContaminantMatchIndices.ReDim(0, s.NumberOfContaminants + 9);
        s.NumberOfMediaContaminants(2) = 2;
        for (long c : {1, 2}) {
            s.MediaTypeContaminantArray(c, 2) = qint32(c);
            s.ContaminantIsIncluded(c) = true;
            s.ContaminantIsRegisteredForCurrentAnalysis(c) = true;
            s.ContaminantMatchIndices(c) = c;
            s.PostRemediationConcentrations(c) = 10;
            Geo(c).setChosenInterpolationScheme(1);
        }
        s.RiskParameters->setRadId(3);
        s.RiskParameters->setCarcId(1);
    }
    PanelCheck PooledCheck() { return CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(panel, risk, data); }
    // The pooled item's own data and index are what they were.
    static void ExpectPooledItemIntact()
    {
        // Judging a contaminant can bring in its own data, so the check has to restore the index,
        // the count and the values. The contaminants' data in the tests have four values, which
        // would show up here against the count of 2.
        EXPECT_EQ(State().CurrentContaminantIndex, 3);
        EXPECT_EQ(State().NumberOfData, 2);
        EXPECT_EQ(State().DataValues(1), 9.0);
    }
};

TEST_F(PooledFixture, NoFittingContaminant)
{
    State().ContaminantIsIncluded(1) = State().ContaminantIsIncluded(2) = false;
    EXPECT_EQ(PooledCheck().Message, "No contaminants fit the requested risk profile or no contaminants have any data "
                                     "within the selected region (check your polygon).");
    ExpectPooledItemIntact();
}

TEST_F(PooledFixture, SecondContaminantWithoutPostRemedialValueIsNamed)
{
    // Contaminant 1 keeps its value, so the message must name the second one, which shows that the
    // check goes on past the first.
    State().PostRemediationConcentrations(2) = kUnset;
    EXPECT_EQ(PooledCheck().Message, "Contaminant Zinc does not have a post remediation value specified.  You must "
                                     "choose this contaminant and enter the value before proceeding.");
    ExpectPooledItemIntact();
}

TEST_F(PooledFixture, StoredModelIsJudgedNotTheTab)
{
    OrdinaryKrigingOnTheTab();  // a complete model on the tab, of contaminant 1
    // The helper has set contaminant 1 to kriging; going back to nearest neighbour leaves Zinc as
    // the only contaminant that needs a model.
    Geo(1).setChosenInterpolationScheme(1);
    State().DataIsThreeDimensional = false;
    clsGeospatialParameters& zinc = Geo(2);
    zinc.setChosenInterpolationScheme(3);
    // Zinc gets complete search entries but no model. If the check read the tab, the full model
    // there would let it pass.
    zinc.setSearchRadiusAlongMajorAxis(40);
    zinc.setSearchRadiusAlongMinorAxis(40);
    zinc.setMajorAxisHorizontalSearchAngle(0);
    zinc.setMinimumData(2);
    zinc.setMaximumData(8);
    zinc.setOctant(2);
    EXPECT_EQ(PooledCheck().Message.toStdString(),
              "Error while modeling. Error = You must provide a valid semi-variogram model for ordinary kriging (Cov "
              "tab) for Zinc. Pooled modeling will now terminated until this error is corrected.  To fix the problem, "
              "select Zinc and adjust the covariance parameters on the control panel.");
    ExpectPooledItemIntact();
}

TEST_F(PooledFixture, NearestNeighbourWithEmptySearchEntriesPasses)
{
    EXPECT_TRUE(PooledCheck().Ok);
    // Nearest neighbour needs no CDF, so no contaminant's data may be fetched.
    EXPECT_TRUE(data.retrieved.empty());
}

TEST_F(PooledFixture, IndicatorCutoffsWithAFlatCdfFailNamingTheContaminantAndKeepThePooledData)
{
    // The cutoffs are entered while contaminant 1 is current, and the index then goes back to the
    // pooled item that the check starts from.
    State().CurrentContaminantIndex = 1;
    SetCutoffs({1, 2, 5});
    State().CurrentContaminantIndex = 3;
    clsGeospatialParameters& lead = Geo(1);
    lead.setChosenInterpolationScheme(4);
    // Indicator kriging needs a model for each cutoff. All of them are made complete here, so the
    // CDF is the one thing left that can fail.
    for (auto key : {"OK", "1", "2", "5"}) {
        auto model = ModelOf(key);
        model->setNugget(0.1);
        clsBaseCorrelationModelParameters& first = model->FirstModel();
        first.setStructureId(clsBaseCorrelationModelParameters::Exponential);
        first.setMajorRange(50);
        first.setMinorRange(50);
        first.setHorizontalAngle(0);
        first.setContribution(1);
    }
    lead.setSearchRadiusAlongMajorAxis(40);
    lead.setSearchRadiusAlongMinorAxis(40);
    lead.setMajorAxisHorizontalSearchAngle(0);
    lead.setMinimumData(2);
    lead.setMaximumData(8);
    lead.setOctant(2);
    State().DataIsThreeDimensional = false;
    // For the cutoffs 1, 2 and 5 the shares of data at or below them are 2/4, 2/4 and 4/4. The
    // first two are equal, so the CDF is not strictly increasing.
    data.values[1] = {0.5, 0.7, 3, 4};
    State().LastCheckPassed = false;
    const PanelCheck verdict = PooledCheck();
    EXPECT_TRUE(verdict.Message.startsWith("During calculation of global CDF values required to perform indicator "
                                           "kriging, it was discovered that CDF values are not in strict increasing "
                                           "order for Lead.  The indicator cutoffs"))
        << verdict.Message.toStdString();
    // Contaminant 2 stays on nearest neighbour, so its data are not fetched.
    EXPECT_EQ(data.retrieved, std::vector<long>{1});
    ExpectPooledItemIntact();
    EXPECT_FALSE(State().LastCheckPassed);
    // Moving one value to 1.5 separates the first two cutoffs: the shares become 1/4, 2/4 and 4/4,
    // and the check passes.
    data.values[1] = {0.5, 1.5, 3, 4};
    EXPECT_TRUE(PooledCheck().Ok);
    // The pooled check returns its verdict and leaves the shared flag alone, so even a pass does
    // not raise it.
    EXPECT_FALSE(State().LastCheckPassed);
    ExpectPooledItemIntact();
}

TEST_F(PooledFixture, AreaMapSkipsTheSearchAndPooledChecks)
{
    // With no contaminant included the pooled check would fail, so the pass of code 8 shows that
    // it was skipped. Code 17 does run it and fails.
    State().ContaminantIsIncluded(1) = State().ContaminantIsIncluded(2) = false;
    EXPECT_TRUE(Check(8).Check.Ok);
    EXPECT_FALSE(risk.calls.contains("classes"));
    EXPECT_FALSE(Check(17).Check.Ok);
}

TEST_F(PooledFixture, HumanHealthScenarioComesBeforeThePooledCheckAndItsCancelStopsTheStep)
{
    State().AnalysisTypes->setSelectedAnalysis(2);
    StepOutcome outcome = Check(10);
    EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message.toStdString();
    // The scenario is chosen for the pooled index 3 first, and the classes are read after that.
    EXPECT_EQ(risk.calls, (QStringList{"scenario 3", "classes"}));
    EXPECT_EQ(outcome.Pointer, PointerShape::Hourglass);
    EXPECT_EQ(State().RiskScenarioIsPossible, 1);

    risk.calls.clear();
    risk.cancel = true;
    // Reset because the run before raised it; a cancelled choice must leave it at 0.
    State().RiskScenarioIsPossible = 0;
    outcome = Check(10);
    EXPECT_FALSE(outcome.Check.Ok);
    // A cancel stops the step without a text, and the classes are not read any more.
    EXPECT_TRUE(outcome.Check.Message.isEmpty());
    EXPECT_EQ(risk.calls, QStringList{"scenario 3"});
    EXPECT_EQ(State().RiskScenarioIsPossible, 0);

    // A bridge that is not set up fails with a text of its own, unlike a cancel.
    RiskBridgeNotSetUp none;
    StepCheckServices without{windows, none, data};
    EXPECT_EQ(CheckForm(10, panel, without).Check.Message, QStringLiteral("The risk component is not set up, so no risk value can be calculated."));
}

// ---- The load.

TEST_F(StepFixture, LoadDerivesTheGridAndKeepsSlicesWithinIt)
{
    ProgramState& s = State();
    // One index below the range, one inside it and one above: in the 10 x 10 x 26 grid, 0 becomes
    // 1, 3 stays, and 40 becomes 10.
    s.CurrentZLayerIndex(1) = 0;
    s.CurrentYLayerIndex(1) = 3;
    s.CurrentXLayerIndex(1) = 40;
    const LoadOutcome outcome = LoadTheForm(8, panel);
    EXPECT_TRUE(outcome.Ok);
    EXPECT_TRUE(s.LastCheckPassed);
    EXPECT_EQ(Geo(1).NumberOfX(), 10);
    // 51 / 2 is 25.5, and the last layer is counted in full.
    EXPECT_EQ(Geo(1).NumberOfZ(), 26);
    EXPECT_EQ(s.CurrentZLayerIndex(1), 1);
    EXPECT_EQ(s.CurrentYLayerIndex(1), 3);
    EXPECT_EQ(s.CurrentXLayerIndex(1), 10);

    // Under code 33 the load leaves the slices alone, so the 0 stays as it is.
    s.CurrentZLayerIndex(1) = 0;
    LoadTheForm(33, panel);
    EXPECT_EQ(s.CurrentZLayerIndex(1), 0);
}

TEST_F(StepFixture, LoadExtentFollowsThePolygonOnlyForGridPictures)
{
    ApplyPolygon(20, 60);
    Geo(1).setNumberOfZ(1);
    // Code 19 lays the grid over the data, 100 / 10 = 10 columns, although a polygon has been
    // applied.
    LoadTheForm(19, panel);
    EXPECT_EQ(Geo(1).NumberOfX(), 10);
    LoadTheForm(8, panel);
    // The polygon from 20 to 60 gives 40 / 10 = 4 columns starting at 20. The depth still comes
    // from the data, hence the 26 layers.
    EXPECT_EQ(Geo(1).NumberOfX(), 4);
    EXPECT_EQ(Geo(1).XBegin(), 20);
    EXPECT_EQ(Geo(1).NumberOfZ(), 26);
    SetSizes("5", "5", "2");
    LoadTheForm(5, panel);
    // With blocks of 5 the same polygon gives 40 / 5 = 8 columns, so code 5 follows it too.
    EXPECT_EQ(Geo(1).NumberOfX(), 8);
}

TEST_F(StepFixture, LoadWithoutSizesDerivesNoGridButSetsUnsetSlices)
{
    SetSizes("", "", "");
    State().CurrentXLayerIndex(1) = long(kUnset);
    // A stored count that the empty boxes could not produce. It has to survive, while the unset
    // slice still becomes 1 and the load succeeds.
    Geo(1).setNumberOfX(7);
    EXPECT_TRUE(LoadTheForm(7, panel).Ok);
    EXPECT_EQ(Geo(1).NumberOfX(), 7);
    EXPECT_EQ(State().CurrentXLayerIndex(1), 1);
}

TEST_F(StepFixture, LoadFailsWhenTheGridCannotBeLaidOut)
{
    SetSizes("1E-12", "1E-12", "2");
    const LoadOutcome outcome = LoadTheForm(8, panel);
    // Unlike missing sizes, a grid that cannot be laid out makes the load fail. The stored count
    // stays at 0, so no half-finished grid is left behind.
    EXPECT_FALSE(outcome.Ok);
    EXPECT_FALSE(State().LastCheckPassed);
    EXPECT_EQ(Geo(1).NumberOfX(), 0);
    EXPECT_EQ(shown, QStringList{QStringLiteral("An error occured while calculating the grid specifications.  This may have occured due to a "
                              "block size that was too large or too small.  Adjust the block size and try again.")});
}

TEST_F(StepFixture, LoadWithoutCurrentItemTouchesNothing)
{
    State().CurrentContaminantIndex = 0;
    State().LastCheckPassed = true;
    EXPECT_FALSE(LoadTheForm(8, panel).Ok);
    // Here the load differs from CheckForm: with no current item it returns a failure but leaves
    // the flag of the last check as it was.
    EXPECT_TRUE(State().LastCheckPassed);
}

TEST_F(PooledFixture, LoadOfRankedSamplesOnAPooledItemPreparesTheRiskScenario)
{
    // For a pooled item the load of code 13 prepares the risk scenario and asks for the hourglass;
    // for a single contaminant it does neither.
    EXPECT_EQ(LoadTheForm(13, panel).Pointer, PointerShape::Hourglass);
    EXPECT_EQ(State().RiskScenarioIsPossible, 1);
    State().RiskScenarioIsPossible = 0;
    State().CurrentContaminantIndex = 1;
    EXPECT_EQ(LoadTheForm(13, panel).Pointer, PointerShape::Unchanged);
    EXPECT_EQ(State().RiskScenarioIsPossible, 0);
}

// ---- Entry handlers.

TEST_F(StepFixture, SampleEntryHandlersWithdrawTheReportOnlyOverTheNewSampleMap)
{
    // Outside picture 13 the three handlers leave the report alone, and one "rules" entry is all
    // that remains.
    State().PictureContent = 8;
    NewSampleSeparationCheckbox_Click(windows);
    NewSamplesOption_Click(windows);
    NewSampleSeparationDistanceTextBox_Change(windows);
    EXPECT_EQ(windows.calls, QStringList{"rules"});
    windows.calls.clear();
    State().PictureContent = 13;
    NewSampleSeparationCheckbox_Click(windows);
    NewSamplesOption_Click(windows);
    NewSampleSeparationDistanceTextBox_Change(windows);
    // Over the new-sample map each of the three calls withdraws the report, and the rules still
    // run just once.
    EXPECT_EQ(windows.calls, (QStringList{"report off", "rules", "report off", "report off"}));

    // The handler reads the box from the panel, so the box has to be set before the call.
    panel.SetChecked(chkPrintLayerWithNewSampleLocation, true);
    chkPrintLayerWithNewSampleLocation_Click(panel);
    EXPECT_TRUE(State().ShowSampleDepthValue);
}

} // namespace
