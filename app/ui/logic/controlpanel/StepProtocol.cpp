/*
 * Decides whether a modelling step, named by its code, may run on the panel's present entries, and
 * then loads those entries into the program state. CheckForm runs the checks in a fixed order and
 * stops at the first failure, ShowStepCheck tells the user about it, and LoadTheForm derives the
 * stored grid and brings the slices within it. The checks try block sizes and search entries on a
 * scratch grid, so a refused entry does not reach the stored one. A pooled item has no parameters
 * of its own, so its road checks each contaminant behind it instead. The verdict is shared through
 * LastCheckPassed.
 */
#include "app/ui/logic/controlpanel/StepProtocol.h"

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/designs/modPooledContaminantSelection.h"
#include "app/modelling/geometry/modPolygonalCode.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/interpolation/modGridSpecification.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"
#include "app/ui/logic/controlpanel/CovarianceTab.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/HalfwayProtocol.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/controlpanel/VariographyGrid.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/query/modSelectedDataLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>

namespace uilogic {

namespace {

// A position in the cmbInterpolationMethod list, to be compared with ListIndex only. The pooled
// check reads the stored scheme and compares it with clsGeospatialParameters::IndicatorKriging
// instead.
constexpr int kIndicatorKrigingListIndex = 3;


bool IsOneOf(long code, std::initializer_list<long> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The number is the 1-based one of StepCheckMessage; focus names the box the failure belongs to
// and may be left out.
PanelCheck Fail(int number, const QString& focus = {}) { return PanelCheck::Failed(StepCheckMessage(number), focus); }

// A failure already told (or needing no word).
PanelCheck FailSilently() { return PanelCheck::Failed(QString()); }

// A polygon still being drawn does not count: until it is finished or opened for editing, grids
// are laid over the data extent.
bool PolygonIsApplied(const ProgramState& s) { return s.PolygonIsFinished || s.PolygonIsBeingEdited; }

struct Extent {
    double EastingMinimum = 0, EastingMaximum = 0;
    double NorthingMinimum = 0, NorthingMaximum = 0;
    double VerticalMinimum = 0, VerticalMaximum = 0;
};

// Without a known extent all six bounds are 0, and it is left to the grid routine to accept or
// refuse them.
Extent DataExtentOf(const ProgramState& s)
{
    if (!s.DataSpatialExtent)
        return {};
    const clsDataSpatialExtent& e = *s.DataSpatialExtent;
    return {e.EastingMinimum(), e.EastingMaximum(), e.NorthingMinimum(),
            e.NorthingMaximum(), e.VerticalMinimum(), e.VerticalMaximum()};
}

// The horizontal bounds of the working polygons over the grid's layers, the vertical ones
// of the data. A grid not derived yet still has one layer of polygons; where no line exists
// the data extent stands, so no grid is ever laid over the empty bounds (1E+20 / -1E+20).
Extent PolygonExtentOf(const ProgramState& s, qint32 storedLayers)
{
    Extent extent = DataExtentOf(s);
    const auto polygon = modPolygonalCode::DeterminePolygonalExtents(
        s.WorkingPolygons.WorkingPolygon, s.WorkingPolygons.WorkingPolygonLineCount, std::max<qint32>(storedLayers, 1));
    if (polygon.XMinimum > polygon.XMaximum || polygon.YMinimum > polygon.YMaximum)
        return extent;
    extent.EastingMinimum = polygon.XMinimum;
    extent.EastingMaximum = polygon.XMaximum;
    extent.NorthingMinimum = polygon.YMinimum;
    extent.NorthingMaximum = polygon.YMaximum;
    return extent;
}

// Writes the derived specification into the grid it is given, so the caller chooses what changes:
// CheckBlockGrid passes a scratch object, LoadTheForm the stored parameters. The far corner and
// the changed flag are of no use here and are dropped; only success is returned.
bool DeriveGrid(const Extent& e, clsGeospatialParameters& grid, const ProgramState& s)
{
    double farX = 0, farY = 0, farZ = 0;
    bool changed = false, succeeded = false;
    modGridSpecification::CalculateGridSpecifications(e.EastingMinimum, e.EastingMaximum, e.NorthingMinimum,
                                                      e.NorthingMaximum, e.VerticalMinimum, e.VerticalMaximum, grid,
                                                      s.StartEstimationAtDepthZero, farX, farY, farZ, changed,
                                                      succeeded);
    return succeeded;
}

// Whether the empirical CDF of the values at the cut-offs rises strictly; no values: false.
bool CdfRisesStrictly(const runtime::Array1<double>& values, qint32 count, const clsIndicatorCutoffs& cutoffs)
{
    // An empty set has no distribution to test. Callers that want to let a contaminant without
    // data pass must look at the count before they call, as the pooled check does.
    if (count < 1)
        return false;
    runtime::Array1<double> cutoffValues;
    cutoffs.ReturnTheEntireArray(cutoffValues);
    runtime::Array1<double> cdf;
    modInterpolationIndicatorKriging::CalculateEmpiricalCDFAtCutoffs(cutoffs.NumberOfCutoffs(), cutoffValues, values,
                                                                     cdf);
    qint32 first = 0, second = 0;
    bool rising = true;
    // Strictly means that each cut-off must take in more data than the one before: 0.2, 0.5, 0.9
    // passes, while 0.2, 0.5, 0.5 fails because no datum falls between the last two cut-offs.
    modGridSpecification::CheckCutoffsAreStrictlyIncreasing(cutoffs.NumberOfCutoffs(), cdf, first, second, rising);
    return rising;
}

// The values of the data to estimate from: every datum, or only the selected ones.
runtime::Array1<double> CompactedValues(const runtime::Array1<double>& values, const runtime::Array1<double>& eastings,
                                        const runtime::Array1<double>& northings,
                                        const runtime::Array1<double>& depths, const runtime::Array1<bool>& selected,
                                        bool threeDimensional, bool onlySelected, qint32& count,
                                        clsErrorReport& report)
{
    runtime::Array1<double> outValues, outEastings, outNorthings, outDepths;
    // The count is set before the early return, so a caller sees 0 and not a left-over number when
    // no values were ever loaded.
    count = 0;
    if (!values.IsAllocated())
        return outValues;
    // The coordinates are compacted along with the values because the routine works on whole
    // points; only the values are handed back, with count telling how many there are.
    modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        values, eastings, northings, depths, selected, threeDimensional, outValues, outEastings, outNorthings,
        outDepths, onlySelected, count, report);
    return outValues;
}

// The indicator-kriging test of the current contaminant over the state's data.
bool CurrentCdfRisesStrictly(const ControlPanelModel& panel, const clsIndicatorCutoffs& cutoffs, ProgramState& s,
                             clsErrorReport& report)
{
    qint32 count = 0;
    const auto values = CompactedValues(s.DataValues, s.DataX, s.DataY, s.DataZ, s.DataIsIncluded,
                                        s.DataIsThreeDimensional,
                                        panel.IsChecked(PanelControl::chkUseOnlySelectedData), count, report);
    return CdfRisesStrictly(values, count, cutoffs);
}

bool DesignIs(const ControlPanelModel& panel, NewSampleDesign design)
{
    return panel.SelectedOption(PanelControl::NewSamplesOption) == design;
}

// The scratch grid's search entries: numeric entries only, the rest unset.
void CopySearchEntries(const ControlPanelModel& panel, bool threeDimensional, clsGeospatialParameters& p)
{
    // Every search field is first marked as unset, so a box that is empty or holds no number can
    // be told from a real entry and no default of the parameter class passes for something the
    // user typed.
    p.setInverseDistancePower(kUnsetEntry);
    p.setSearchRadiusAlongMajorAxis(kUnsetEntry);
    p.setSearchRadiusAlongMinorAxis(kUnsetEntry);
    p.setMajorAxisVerticalSearchAngle(kUnsetEntry);
    p.setRotationAngleAboutMajorAxis(kUnsetEntry);
    p.setVerticalSearchRadius(kUnsetEntry);
    p.setMajorAxisHorizontalSearchAngle(kUnsetEntry);
    p.setMinimumData(qint32(kUnsetEntry));
    p.setMaximumData(qint32(kUnsetEntry));
    p.setOctant(qint32(kUnsetEntry));
    const auto number = [&](const QString& box) { return EntryNumber(panel, box); };
    // HalfwayCheck has kept the counts within a Long.
    const auto count = [](double value) { return qint32(std::nearbyint(value)); };
    if (const auto v = number(PanelControl::PowerTextBox))
        p.setInverseDistancePower(*v);
    if (const auto v = number(SearchBoxName(0)))
        p.setSearchRadiusAlongMajorAxis(*v);
    if (const auto v = number(SearchBoxName(1)))
        p.setSearchRadiusAlongMinorAxis(*v);
    // The boxes for the vertical radius and the two angles out of the horizontal plane count only
    // for three-dimensional data. For flat data they stay unset, even when text from an earlier
    // workspace is still in them.
    if (threeDimensional) {
        if (const auto v = number(SearchBoxName(2)))
            p.setVerticalSearchRadius(*v);
        if (const auto v = number(SearchBoxName(5)))
            p.setRotationAngleAboutMajorAxis(*v);
        if (const auto v = number(SearchBoxName(4)))
            p.setMajorAxisVerticalSearchAngle(*v);
    }
    if (const auto v = number(SearchBoxName(3)))
        p.setMajorAxisHorizontalSearchAngle(*v);
    if (const auto v = number(SearchBoxName(6)))
        p.setMinimumData(count(*v));
    if (const auto v = number(SearchBoxName(7)))
        p.setMaximumData(count(*v));
    if (const auto v = number(SearchBoxName(8)))
        p.setOctant(count(*v));
}

// Block sizes and the scratch grid (codes with a block grid). Empty outcome message and
// failure: the grid routine has told why.
PanelCheck CheckBlockGrid(long code, const ControlPanelModel& panel, const ProgramState& s,
                          clsGeospatialParameters& scratch)
{
    const bool threeD = s.DataIsThreeDimensional;
    // Length and width are needed in every case, the height only for three-dimensional data. A box
    // without a number and a number that is not positive get different messages.
    for (int i = 0; i <= (threeD ? 2 : 1); ++i) {
        const auto value = EntryNumber(panel, SizeBoxName(i));
        if (!value)
            return Fail(1);
        if (!(*value > 0))
            return Fail(2);
    }
    scratch.setXSize(EntryNumberOr(panel, SizeBoxName(0), kUnsetEntry));
    scratch.setYSize(EntryNumberOr(panel, SizeBoxName(1), kUnsetEntry));
    // Flat data may have no block height, so a missing one becomes 0 here and not the unset mark.
    scratch.setZSize(EntryNumberOr(panel, SizeBoxName(2), 0));
    // The grid has to be derived before the layer limit below is tested, because NumberOfZ follows
    // from the extent and the block height.
    if (scratch.XSize() != kUnsetEntry && scratch.YSize() != kUnsetEntry) {
        const auto stored = GeospatialParametersOf(s, s.CurrentContaminantIndex);
        // The layer count of the stored grid tells how many layers of working polygons to search;
        // without stored parameters 0 is passed, which PolygonExtentOf raises to 1.
        const Extent extent =
            PolygonIsApplied(s) ? PolygonExtentOf(s, stored ? stored->NumberOfZ() : 0) : DataExtentOf(s);
        if (!DeriveGrid(extent, scratch, s))
            return FailSilently();
    }
    // The limit holds for these codes only, and for code 13 unless the design is AdaptiveFill.
    // Exactly 50 layers pass and 51 fail; code 7 has its grid derived but is not limited.
    const bool verticalLimit = IsOneOf(code, {8, 9, 10, 12, 14, 17, 33}) || (code == 13 && !DesignIs(panel, AdaptiveFill));
    if (verticalLimit && scratch.NumberOfZ() > 50)
        return Fail(3);
    return PanelCheck::Passed();
}

// The search neighbourhood, the models and, under indicator kriging, the CDF of the
// current contaminant's data.
PanelCheck CheckSearchNeighbourhood(ControlPanelModel& panel, ProgramState& s, clsGeospatialParameters& scratch,
                                    clsErrorReport& report)
{
    const long c = s.CurrentContaminantIndex;
    const bool threeD = s.DataIsThreeDimensional;
    CopySearchEntries(panel, threeD, scratch);
    const auto stored = GeospatialParametersOf(s, c);
    // The scheme is not among the entries copied above, so it is taken from the stored parameters;
    // the check that follows receives it as part of the scratch object.
    if (stored)
        scratch.setChosenInterpolationScheme(stored->ChosenInterpolationScheme());
    const auto covariance = CovarianceOf(s, c);
    if (!covariance)
        return PanelCheck::Failed("You must provide a valid semi-variogram model (Cov tab).");
    const GeospatialCheck geo = CheckGeospatialParameters(
        panel, scratch, covariance->Models->BasicCorrelationModels(), *covariance->Cutoffs, threeD, kUnsetEntry,
        panel.ModelTypeMap, s.CurrentCutoffIndex, threeD, false);
    // Tested ahead of the result in geo, so when both fail the user is told about the cut-offs
    // first. The short-circuit keeps the data from being compacted under any other interpolation
    // method.
    if (panel.ListIndex(PanelControl::cmbInterpolationMethod) == kIndicatorKrigingListIndex &&
        !CurrentCdfRisesStrictly(panel, *covariance->Cutoffs, s, report))
        return Fail(5);
    if (!geo.CanProceed)
        return PanelCheck::Failed(geo.Description);
    return PanelCheck::Passed();
}

// The new-sample entries of steps before the pooled road's end: the goal under
// "Uncertainty", the separation and the count.
PanelCheck CheckNewSampleEntries(const ControlPanelModel& panel, const ProgramState& s)
{
    // Without analysis types the value is 0, which matches none of the cases tested, so the goal
    // is not asked for.
    const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
    if (DesignIs(panel, Uncertainty) && analysis == 1 && !EntryNumber(panel, GoalBoxName()))
        return Fail(6, GoalBoxName());
    // Under the judgmental design neither a separation distance nor a count is required.
    if (DesignIs(panel, Judgmental))
        return PanelCheck::Passed();
    const QString& distanceBox = PanelControl::NewSampleSeparationDistanceTextBox;
    if (panel.IsChecked(PanelControl::NewSampleSeparationCheckbox)) {
        const auto distance = EntryNumber(panel, distanceBox);
        if (!distance || !(*distance > 0))
            return Fail(7, distanceBox);
    }
    const QString& countBox = PanelControl::NumberOfNewSamplesTextBox;
    // An empty box and a box whose text is not a number are told apart, so this test has to come
    // before the number is read.
    if (panel.Text(countBox).isEmpty())
        return Fail(8, countBox);
    const auto count = EntryNumber(panel, countBox);
    if (!count)
        return Fail(9, countBox);
    // Only the rounded count is tested here: 0.4 rounds to 0 and is refused, while 0.6 rounds to 1
    // and passes. CheckDecisionEntries runs later for the same step and refuses 0.6 because it is
    // not whole.
    if (std::nearbyint(*count) < 1)
        return Fail(10, countBox);
    return PanelCheck::Passed();
}

// The last group of checks, run for single contaminants and pooled items alike. Each block applies
// to its own codes, and a code that none of them names passes.
PanelCheck CheckDecisionEntries(long code, const ControlPanelModel& panel, const ProgramState& s)
{
    const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
    const qint32 medium = CurrentMedium(s);
    if ((code == 9 || code == 10) && analysis == 1 && !EntryNumber(panel, GoalBoxName()))
        return Fail(11, GoalBoxName());
    // The dose criterion is asked for only when all conditions meet: one of these codes, analysis
    // 3, medium 2 and the dose-based option switched on.
    const bool doseCodes = IsOneOf(code, {9, 10, 12}) || (code == 13 && DesignIs(panel, Uncertainty));
    if (doseCodes && analysis == 3 && medium == 2 && panel.IsChecked(PanelControl::optEcoDecisionDoseBased) &&
        !EntryNumber(panel, PanelControl::txtDoseCriteria))
        return Fail(12);
    if (code == 10 || code == 12) {
        const auto stored = GeospatialParametersOf(s, s.CurrentContaminantIndex);
        const qint32 scheme = stored ? stored->ChosenInterpolationScheme() : 0;
        // The confidence matters only for the first decision framework together with scheme 3 or
        // 4. For a contaminant without stored parameters the scheme counts as 0 and the box is not
        // looked at.
        if (panel.SelectedOption(PanelControl::DecisionFrameworkOption) == 0 && (scheme == 3 || scheme == 4)) {
            const auto confidence = EntryNumber(panel, PanelControl::RemedialConfidenceTextBox);
            if (!confidence)
                return Fail(13);
            // Both ends are excluded: 0.95 passes, 0 and 1 do not. The percentile further down
            // allows both ends.
            if (!(*confidence > 0 && *confidence < 1))
                return Fail(14);
        }
    }
    if (code == 12) {
        const auto cost = EntryNumber(panel, CostBoxName());
        if (!cost)
            return Fail(15, CostBoxName());
        if (!(*cost > 0))
            return Fail(16, CostBoxName());
    }
    if (code == 13 && !DesignIs(panel, Judgmental)) {
        const QString& countBox = PanelControl::NumberOfNewSamplesTextBox;
        const double count = EntryNumberOr(panel, countBox, 0);
        // Compares the entry with its own floor to find fractions: 12 equals 12 and passes, 12.5
        // differs from 12 and fails. The range from 1 to 1000 is tested only once the number is
        // known to be whole.
        if (count != std::floor(count))
            return Fail(17, countBox);
        if (count < 1 || count > 1000)
            return Fail(18, countBox);
        if (DesignIs(panel, PercentileRank)) {
            const QString& box = PanelControl::PercentileRankParameterTextBox;
            const auto percentile = EntryNumber(panel, box);
            if (!percentile || *percentile < 0 || *percentile > 1)
                return Fail(19, box);
        }
    }
    return PanelCheck::Passed();
}

// Runs the checks in the order the later ones rely on: the general entries first, then the block
// grid, then either the search neighbourhood or the pooled contaminants, and last the entries for
// new samples and decisions. The first failure returns at once, so at most one message reaches the
// user. The pointer shape travels in the outcome and is not set here.
StepOutcome CheckSteps(long code, ControlPanelModel& panel, StepCheckServices& services, ProgramState& s)
{
    StepOutcome outcome;
    const long c = s.CurrentContaminantIndex;
    clsErrorReport report;
    report.setErrorLocation(QStringLiteral("CheckForm"));
    panel.VariographyGrid().SetCurrentRow(0);
    panel.CorrelationModelGrid().SetCurrentColumn(0);

    // Has to come first: CopySearchEntries converts the data counts to qint32 without a range test
    // of its own and relies on this check having bounded them.
    outcome.Check = HalfwayCheck(panel, services.Windows, s);
    if (!outcome.Check.Ok)
        return outcome;

    if (code == 5) {
        outcome.Check = CheckVariographyParameters(panel, s.DataIsThreeDimensional);
        if (!outcome.Check.Ok)
            return outcome;
        outcome.Check = CheckCorrelationModelParameters(panel, s.DataIsThreeDimensional, report);
        if (!outcome.Check.Ok)
            return outcome;
    }

    // One scratch object serves both stages: CheckBlockGrid puts in the sizes and the derived
    // grid, and CheckSearchNeighbourhood adds the search entries. Codes 23 to 29 skip the first
    // stage and reach the second without block sizes.
    clsGeospatialParameters scratch;
    if (IsOneOf(code, {7, 8, 9, 10, 12, 13, 14, 17, 33})) {
        outcome.Check = CheckBlockGrid(code, panel, s, scratch);
        if (!outcome.Check.Ok)
            return outcome;
    }

    // An index above the number of contaminants stands for a pooled item: with 12 contaminants, 12
    // is the last single one and 13 is pooled.
    const bool pooled = c > s.NumberOfContaminants;
    // Code 13 needs the models only for the designs that remain here; AdaptiveFill and Judgmental
    // go on without the search and pooled checks.
    const bool sampleDesignModels = !DesignIs(panel, AdaptiveFill) && !DesignIs(panel, Judgmental);
    if (!pooled) {
        if ((code == 10 || code == 12) && panel.Text(PanelControl::txtPostRemedial).isEmpty()) {
            outcome.Check = Fail(4);
            return outcome;
        }
        const bool searchCodes = IsOneOf(code, {8, 9, 10, 12, 14, 17, 33}) || (code >= 23 && code <= 29) ||
                                 (code == 13 && sampleDesignModels);
        if (searchCodes) {
            outcome.Check = CheckSearchNeighbourhood(panel, s, scratch, report);
            if (!outcome.Check.Ok)
                return outcome;
        }
    } else if (IsOneOf(code, {10, 12, 17}) || (code == 13 && sampleDesignModels)) {
        const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
        if (analysis == 2) {
            // The scenario selection may open a dialog, so the normal pointer is asked for first
            // and the hourglass only after a scenario has been chosen.
            outcome.Pointer = PointerShape::Default;
            // A report of its own, so that the error test below sees this selection only and
            // nothing recorded by the earlier checks.
            clsErrorReport scenario;
            services.Risk.SelectHumanHealthScenario(qint32(c), scenario);
            if (scenario.ErrorID() != 0) {
                // The dialog has told why; without a risk component there was no dialog.
                outcome.Check = services.Risk.IsSetUp() ? FailSilently() : PanelCheck::Failed(RiskBridgeNotSetUpText());
                return outcome;
            }
            outcome.Pointer = PointerShape::Hourglass;
            s.RiskScenarioIsPossible = 1;
        }
        outcome.Check = CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(
            panel, services.Risk, services.Data, s);
        if (!outcome.Check.Ok) {
            // On a failure here the hourglass requested above must not stay, as no calculation
            // follows.
            outcome.Pointer = PointerShape::Default;
            return outcome;
        }
    }

    if (code == 13) {
        outcome.Check = CheckNewSampleEntries(panel, s);
        if (!outcome.Check.Ok)
            return outcome;
    }
    outcome.Check = CheckDecisionEntries(code, panel, s);
    return outcome;
}

} // namespace

// The texts are numbered from 1 as the Fail calls use them, so number 3 reads element 2. Their
// order is fixed by those calls: a new text belongs at the end, with the array size raised. A
// number outside 1 to 19 makes at() throw std::out_of_range.
QString StepCheckMessage(int number)
{
    static const std::array<const char*, 19> texts = {
        "Before you can perform any geospatial modeling, you must enter valid numerical values for the block length, "
        "width, and height (if three dimensional). These are located on the control panel under the Geospatial tab",
        "You must enter an integer value greater than zero for block length, width, and height (located on the control "
        "panel.)",
        "Number of blocks in the vertical direction may not exceed 50.",
        "You must specify a valid post remedial concentration when choosing a remedial design or performing a cost "
        "benefit analysis.",
        "During calculation of global CDF values required to perform indicator kriging, it was discovered that CDF "
        "values are not in strict increasing order. The indicator cutoffs set while performing experimental variography "
        "or correlation modeling may not be sufficient here.  Make sure cutoffs are in ascending order and the number "
        "of data falling below each cutoff increases with each cutoff value. This condition can result in errors in "
        "calculation or the software itself. To fix this condition, you will need to return to experimental variography "
        "or correlation modeling and choose different cutoffs.  If you have a polygon turned on with Use Only Selected "
        "Data chosen on the Geospatial tab, make sure you click this option in the variography and correlation windows "
        "as well.",
        "When choosing the Uncertainty option for secondary sampling design, you must enter a threshold limit when using "
        "the Concentration basis(Decision Tab on the Control Panel).",
        "When choosing to separte your new samples by a minimum distance, you must provide a valid minimum separation "
        "distance value (control panel).",
        "You must enter the number of new samples (control panel).",
        "You must enter the number of new samples(control panel).",
        "You must enter a positive value for the number of new samples(control panel).",
        "When choosing the custom cleanup option for mapping probabilities or defining remedial zones, you must enter a "
        "general analysis goal(control panel).",
        "You must enter a valid numerical dose criteria when using dose based decision modeling.",
        "When choosing the block scale framework in remedial design, you must enter a confidence value (control panel).",
        "The probability value must be greater than 0 and less than 1 for the block scale framework in remedial "
        "design(control panel).",
        "You must enter a valid cost/unit number(control panel).",
        "You must enter a cost/block greater than zero(control panel).",
        "You must enter an integer value for the number of new samples(control panel).",
        "You must enter an integer value greater than 0 and less than or equal to 1000 for the number of new "
        "samples(control panel).",
        "When choosing the percentile approach, you must enter a percentile value from to 0 and 1 in the box adjacent to "
        "the percentile rank choice (control panel).",
    };
    return QString::fromUtf8(texts.at(std::size_t(number - 1)));
}

StepOutcome CheckForm(long code, ControlPanelModel& panel, StepCheckServices& services, ProgramState& s)
{
    // Without a current item no step can run: a verdict left from an earlier check must not
    // let one through.
    if (s.CurrentContaminantIndex < 1)
        return {FailSilently(), PointerShape::Unchanged};
    // The verdict is stored even before it is shown, so code that reads LastCheckPassed directly
    // agrees with the outcome returned.
    StepOutcome outcome = CheckSteps(code, panel, services, s);
    s.LastCheckPassed = outcome.Check.Ok;
    return outcome;
}

bool ShowStepCheck(const StepOutcome& outcome, WindowInterface& windows, ProgramState& s)
{
    // An empty message marks a failure the user has already heard about, or one that needs no
    // word; it still blocks the step through the return value.
    if (!outcome.Check.Ok && !outcome.Check.Message.isEmpty())
        windows.Tell(outcome.Check.Message);
    // Needed although CheckForm stores the verdict too: its early return without a current item
    // leaves the flag as it was.
    s.LastCheckPassed = outcome.Check.Ok;
    return outcome.Check.Ok;
}

bool WorkspaceDataSource::Retrieve(long contaminantIndex, modDataQuery::AnalysisDataArrays& data)
{
    // The three objects are dereferenced in the call below, so a workspace that lacks one of them
    // is reported as having no data.
    if (!s_.QueryParameters || !s_.MediaData || !s_.DuplicatesData)
        return false;
    try {
        // The extent goes into a local object, so reading another contaminant's data does not
        // replace the extent held in the state, on which the grids are based.
        clsDataSpatialExtent extent;
        modDataQuery::RetrieveDataArraysForAnalysis(s_.WorkspaceDatabase, contaminantIndex, *s_.QueryParameters,
                                                    SelectedDataLayout::FromState(s_), s_.NumberOfContaminants,
                                                    *s_.MediaData, *s_.DuplicatesData, s_.ContaminantNames,
                                                    s_.ThreeDimensionalFramework, data, extent);
        return true;
    } catch (const std::exception&) {
        // The reason for the fault is dropped and the caller learns only that there is no data;
        // the pooled check then raises its own error with the contaminant's name.
        return false;
    }
}

namespace {

// Restores the current index on every way out of the pooled check.
class IndexRestorer {
public:
    explicit IndexRestorer(ProgramState& s) : s_(s), saved_(s.CurrentContaminantIndex) {}
    ~IndexRestorer() { s_.CurrentContaminantIndex = saved_; }
    // A copy would write the saved index back a second time, at the end of its own life.
    IndexRestorer(const IndexRestorer&) = delete;
    IndexRestorer& operator=(const IndexRestorer&) = delete;

private:
    ProgramState& s_;
    long saved_;
};

QString NameOf(const ProgramState& s, long c)
{
    return HasElement(s.ContaminantNames, c) ? s.ContaminantNames(c) : QString();
}

// The selected data of one contaminant under the map window's polygons, in local flags.
runtime::Array1<bool> SelectedDataOf(const modDataQuery::AnalysisDataArrays& data, const clsGeospatialParameters& grid,
                                     const ProgramState& s, clsErrorReport& report)
{
    SampleSet samples;
    samples.Values = data.Value;
    samples.Eastings = data.Easting;
    samples.Northings = data.Northing;
    samples.Depths = data.Depth;
    samples.ThreeDimensional = data.ThreeDimensional;
    samples.Included = data.IncludeID;
    // With neither tool on, no polygon limits the data and the inclusion flags that came with it
    // are returned as they are.
    if (!(s.SelectToolOn || s.SpaceDefinitionToolOn))
        return samples.Included;
    const runtime::Array1<qint32> levelCounts = modMapProductsOfState::DataLevelCountsOfState(s);
    runtime::Array1<bool> blocks;
    // The polygons are applied to the local sample set, whose flags are returned. The block flags
    // are also filled in but not used, and the inclusion flags of the current item in the state
    // stay untouched.
    modInterpolationInclusion::ConfigureSpatialInclusions(1, qint32(data.NumberOfData), levelCounts, s.ZDataLevels,
                                                          grid, nullptr, s.WorkingPolygons.WorkingPolygonLineCount,
                                                          s.WorkingPolygons.WorkingPolygon, samples, blocks, report);
    return samples.Included;
}

// Selects the contaminants that make up the pooled item and tests each in turn: a post-remediation
// value, valid covariance parameters and, under indicator kriging, cut-offs that fit its data. The
// first contaminant that fails ends the check with a message that names it. Missing parameters or
// data are thrown as exceptions, which the caller turns into a failed check.
PanelCheck CheckPooledContaminants(const ControlPanelModel& panel, RiskBridge& risk, ContaminantDataSource& source,
                                   ProgramState& s)
{
    clsErrorReport report;
    const qint32 medium = CurrentMedium(s);
    const modPooledContaminantSelection::PooledCandidates candidates =
        modDecisionMapsOfState::PooledCandidatesOf(s, medium);
    qint32 n = 0;
    runtime::Array1<qint32> list;
    std::vector<modPooledContaminantSelection::NotEvaluatedContaminant> notEvaluated;
    // Without risk parameters nothing is selected; n stays 0, the loop does not run and the
    // message at the end is given.
    if (s.RiskParameters)
        modPooledContaminantSelection::SelectContaminantsForPooledRisk(*s.RiskParameters, candidates, risk, n, list,
                                                                       report, &notEvaluated);
    // Contaminants that fit the profile but that its route cannot assess: the user hears why.
    if (n == 0 && !notEvaluated.empty())
        return PanelCheck::Failed(modPooledContaminantSelection::NoneEvaluatedText(notEvaluated));

    long passed = 0;
    for (qint32 k = 1; k <= n; ++k) {
        const long c = list(k);
        // Moves the program to the contaminant being tested. The returns and exceptions in this
        // loop would leave it there, on a contaminant the user did not select, if the caller did
        // not hold an IndexRestorer.
        s.CurrentContaminantIndex = c;
        const QString name = NameOf(s, c);
        // A missing element and an unset one mean the same to the user, so both ask for the value;
        // the order keeps the array from being read outside its bounds.
        if (!HasElement(s.PostRemediationConcentrations, c) || s.PostRemediationConcentrations(c) == kUnsetEntry)
            return PanelCheck::Failed("Contaminant " + name +
                                      " does not have a post remediation value specified.  You must choose this "
                                      "contaminant and enter the value before proceeding.");
        const auto grid = GeospatialParametersOf(s, c);
        const auto covariance = CovarianceOf(s, c);
        if (!grid || !covariance)
            throw std::runtime_error("the parameters of " + name.toStdString() + " are missing");
        const GeospatialCheck geo = CheckGeospatialParameters(
            panel, *grid, covariance->Models->BasicCorrelationModels(), *covariance->Cutoffs, s.DataIsThreeDimensional,
            kUnsetEntry, panel.ModelTypeMap, s.CurrentCutoffIndex, s.ThreeDimensionalFramework, true);
        if (!geo.CanProceed)
            return PanelCheck::Failed("Error while modeling. Error = " + geo.Description + " for " + name +
                                      ". Pooled modeling will now terminated until this error is corrected.  To fix "
                                      "the problem, select " +
                                      name + " and adjust the covariance parameters on the control panel.");
        // Only indicator kriging uses cut-offs. For the other schemes the contaminant is done
        // here, which also saves reading its data from the database.
        if (grid->ChosenInterpolationScheme() != clsGeospatialParameters::IndicatorKriging) {
            ++passed;
            continue;
        }
        modDataQuery::AnalysisDataArrays data;
        if (!source.Retrieve(c, data))
            throw std::runtime_error("the data of " + name.toStdString() + " cannot be retrieved");
        const runtime::Array1<bool> selected = SelectedDataOf(data, *grid, s, report);
        qint32 count = 0;
        const auto values =
            CompactedValues(data.Value, data.Easting, data.Northing, data.Depth, selected, data.ThreeDimensional,
                            panel.IsChecked(PanelControl::chkUseOnlySelectedData), count, report);
        // The count is tested first because CdfRisesStrictly returns false for an empty set. A
        // contaminant with no data in the selection therefore passes and does not block the
        // others.
        if (count < 1 || CdfRisesStrictly(values, count, *covariance->Cutoffs)) {
            ++passed;
            continue;
        }
        return PanelCheck::Failed(
            "During calculation of global CDF values required to perform indicator kriging, it was discovered that CDF "
            "values are not in strict increasing order for " +
            name +
            ".  The indicator cutoffs set in the covariance parameter tab may not be sufficient here.  Make sure the "
            "number of data falling below each cutoff increases with each cutoff value. This condition can result in "
            "errors in calculation or the software itself. To fix this condition, you will need to return to the "
            "covariance tab and choose different cutoffs.");
    }
    if (passed == 0)
        return PanelCheck::Failed("No contaminants fit the requested risk profile or no contaminants have any data "
                                  "within the selected region (check your polygon).");
    return PanelCheck::Passed();
}

} // namespace

PanelCheck CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(
    const ControlPanelModel& panel, RiskBridge& risk, ContaminantDataSource& data, ProgramState& s)
{
    // Made outside the try block, so it lives until the function returns and puts the index back
    // after a normal result and after a caught exception alike.
    IndexRestorer restore(s);
    try {
        // The check throws when parameters or data are missing. Catching that here turns it into
        // an ordinary failed check, so CheckSteps can reset the pointer and the user reads the
        // reason in the message.
        return CheckPooledContaminants(panel, risk, data, s);
    } catch (const std::exception& fault) {
        return PanelCheck::Failed("An error (" + QString::fromStdString(fault.what()) +
                                  ") has occured while checking the CDF for pooled contaminants with an IK "
                                  "interpolant.  Plexa is terminating this request for now.");
    }
}

// Loads the panel into the state for the step that is about to run, then derives the current
// contaminant's stored grid in place and fits the slices to it. The order matters: the slices are
// compared with block counts that exist only after the derivation. It does nothing without a
// current item, and it overwrites LastCheckPassed with the result of the derivation.
LoadOutcome LoadTheForm(long code, const ControlPanelModel& panel, ProgramState& s)
{
    LoadOutcome outcome;
    const long c = s.CurrentContaminantIndex;
    if (c < 1)
        return outcome;
    s.JudgmentalDesignName = panel.ListText(PanelControl::cmbJudgementalDesign);
    HalfwayLoad(panel, s);
    // The criterion is kept per contaminant, while the risk parameters hold a single value, so it
    // has to be copied each time for the contaminant now current.
    if (s.EcologicalRiskParameters && HasElement(s.EcologicalDoseCriteria, c))
        s.EcologicalRiskParameters->setDoseCriteria(s.EcologicalDoseCriteria(c));

    // Stays true when there is no grid to derive, as for an item without stored parameters or with
    // unset block sizes, so such a step is not stopped here.
    bool gridOk = true;
    const auto grid = GeospatialParametersOf(s, c);
    if (grid && grid->XSize() != kUnsetEntry && grid->YSize() != kUnsetEntry) {
        // These four codes use the full data extent even while a polygon is applied; the others
        // follow the polygon when there is one.
        const bool dataExtent = IsOneOf(code, {1, 18, 19, 20}) || !PolygonIsApplied(s);
        const Extent extent = dataExtent ? DataExtentOf(s) : PolygonExtentOf(s, grid->NumberOfZ());
        gridOk = DeriveGrid(extent, *grid, s);
    }

    if (IsOneOf(code, {7, 8, 9, 10, 12, 13, 14, 17})) {
        // A slice kept from an earlier grid is brought within the grid now derived.
        const auto slice = [&](runtime::Array1<long>& indexes, qint32 blocks) {
            if (!HasElement(indexes, c))
                return;
            long& index = indexes(c);
            // An unset, zero or negative index becomes the first slice, because layers are counted
            // from 1.
            if (index == long(kUnsetEntry) || index <= 0)
                index = 1;
            // Applied only after a successful derivation, since the block count is not dependable
            // otherwise. With 8 blocks now, a kept index of 12 becomes 8 and an index of 5 stays.
            if (gridOk && grid && blocks >= 1 && index > blocks)
                index = blocks;
        };
        slice(s.CurrentXLayerIndex, grid ? grid->NumberOfX() : 0);
        slice(s.CurrentYLayerIndex, grid ? grid->NumberOfY() : 0);
        slice(s.CurrentZLayerIndex, grid ? grid->NumberOfZ() : 0);
    }
    // CheckSteps marks the scenario as possible only after a human-health selection; for this
    // design on a pooled item it is marked here whatever the analysis.
    if (code == 13 && panel.SelectedOption(PanelControl::NewSamplesOption) == EstimateRank &&
        c > s.NumberOfContaminants) {
        outcome.Pointer = PointerShape::Hourglass;
        s.RiskScenarioIsPossible = 1;
    }
    outcome.Ok = gridOk;
    s.LastCheckPassed = gridOk;
    return outcome;
}

void DecisionFrameworkOption_Click(WindowInterface& windows) { windows.ApplyRules(); }

void RemedialConfidenceTextBox_Change() {}

void NewSampleSeparationCheckbox_Click(WindowInterface& windows, const ProgramState& s)
{
    // The new-sample picture on show was drawn with the earlier setting, so the offer to add it to
    // the report is withdrawn; other pictures do not depend on this box and keep theirs.
    if (s.PictureContent == modSampleNodeQualification::NewSamplePictureContent)
        windows.WithdrawAddToReport();
    windows.ApplyRules();
}

void NewSampleSeparationDistanceTextBox_Change(WindowInterface& windows, const ProgramState& s)
{
    if (s.PictureContent == modSampleNodeQualification::NewSamplePictureContent)
        windows.WithdrawAddToReport();
}

// Changing the design makes a new-sample picture on show out of date in the same way as a change
// of the separation. The rules are not run from here.
void NewSamplesOption_Click(WindowInterface& windows, const ProgramState& s)
{
    if (s.PictureContent == modSampleNodeQualification::NewSamplePictureContent)
        windows.WithdrawAddToReport();
}

void chkPrintLayerWithNewSampleLocation_Click(const ControlPanelModel& panel, ProgramState& s)
{
    s.ShowSampleDepthValue = panel.IsChecked(chkPrintLayerWithNewSampleLocation);
}

} // namespace uilogic
