#include "app/ui/logic/controlpanel/HalfwayProtocol.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"
#include "app/ui/logic/controlpanel/CovarianceTab.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/controlpanel/VariographyGrid.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"

#include <cmath>
#include <limits>

namespace uilogic {

namespace {

constexpr double kLargestLong = std::numeric_limits<qint32>::max();
constexpr double kSmallestLong = std::numeric_limits<qint32>::min();


bool PresentButNotNumeric(const ControlPanelModel& panel, const QString& box)
{
    return !panel.Text(box).isEmpty() && !EntryNumber(panel, box);
}

// The limits and wholeness of a count box that holds a number; what Long cannot hold is
// refused before it could overflow the store.
PanelCheck CheckCount(const ControlPanelModel& panel, const QString& box, const QString& what,
                      const QString& notWholeMessage)
{
    const auto value = EntryNumber(panel, box);
    if (!value)
        return PanelCheck::Passed();
    if (*value > kLargestLong)
        return PanelCheck::Failed("The largest value possible for " + what + " is 2147483647.", box);
    if (*value < kSmallestLong)
        return PanelCheck::Failed("The smallest value possible for " + what + " is -2147483648.", box);
    if (*value != std::round(*value))
        return PanelCheck::Failed(notWholeMessage, box);
    return PanelCheck::Passed();
}

// The log-normal assumption cannot stand over a datum of 0 or below: the user is told, the
// box cleared, and its click handling records the change for the current contaminant.
void DropLogNormalOverNonPositiveData(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s)
{
    if (!panel.IsChecked(PanelControl::chkAssumeLogNormal) || !SomeDatumIsNotPositive(s))
        return;
    windows.Tell(LogNormalNotice());
    panel.SetChecked(PanelControl::chkAssumeLogNormal, false);
    chkAssumeLogNormal_Click(panel, windows, s);
}

PanelCheck JudgeEntries(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s)
{
    const bool threeD = s.DataIsThreeDimensional;
    if (PresentButNotNumeric(panel, PanelControl::txtDoseCriteria))
        return PanelCheck::Failed("You must enter a valid numerical entry for the eco decision dose criteria.");
    for (int i = 0; i <= (threeD ? 2 : 1); ++i) {
        if (PresentButNotNumeric(panel, SizeBoxName(i)))
            return PanelCheck::Failed("You must enter valid numerical values into the grid specifications.", SizeBoxName(i));
    }
    for (int i = 0; i <= 8; ++i) {
        if (!threeD && (i == 2 || i == 4 || i == 5))
            continue;
        if (PresentButNotNumeric(panel, SearchBoxName(i)))
            return PanelCheck::Failed("You have not entered a correct value into the geospatial model parameter.",
                                      SearchBoxName(i));
    }
    for (const PanelCheck& count :
         {CheckCount(panel, SearchBoxName(6), "minimum number of data", "You must enter an integer value for the minimum data."),
          CheckCount(panel, SearchBoxName(7), "maximum number of data",
                     "You must enter an integer value for the maximum number of data."),
          CheckCount(panel, SearchBoxName(8), "the octant",
                     "You must enter integer values for the octant option.  The octant parameter is the maximum number "
                     "of data you wish to use in each quadrant surrounding the node.")}) {
        if (!count.Ok)
            return count;
    }
    if (PresentButNotNumeric(panel, PanelControl::PowerTextBox))
        return PanelCheck::Failed("You must enter a valid numerical power value.", PanelControl::PowerTextBox);
    for (int column : {FirstStructureColumn, SecondStructureColumn}) {
        const PanelCheck grid = HalfwayCheckCorrelationModelParametersForParticularModel(panel, column, threeD);
        if (!grid.Ok)
            return grid;
    }
    for (bool major : {true, false}) {
        const PanelCheck grid = HalfwayCheckVariographyParametersForSpecifiedDirection(panel, threeD, major);
        if (!grid.Ok)
            return grid;
    }
    DropLogNormalOverNonPositiveData(panel, windows, s);
    if (PresentButNotNumeric(panel, GoalBoxName()))
        return PanelCheck::Failed("General analysis decision criteria must be numeric.", GoalBoxName());
    if (PresentButNotNumeric(panel, PanelControl::txtPostRemedial))
        return PanelCheck::Failed("You must have a numerical value for the post remediation concentration.");
    if (PresentButNotNumeric(panel, PanelControl::RemedialConfidenceTextBox))
        return PanelCheck::Failed("Confidence values must be numeric and between 0 and 1.",
                                  PanelControl::RemedialConfidenceTextBox);
    if (PresentButNotNumeric(panel, CostBoxName()))
        return PanelCheck::Failed("You must enter a valid cost/unit number > 0.", CostBoxName());
    const QString& samples = PanelControl::NumberOfNewSamplesTextBox;
    if (PresentButNotNumeric(panel, samples))
        return PanelCheck::Failed("You must enter a valid integer value for the number of new samples.", samples);
    const PanelCheck sampleCount = CheckCount(panel, samples, "the number of new samples",
                                              "You must enter an integer value for the number of new samples.");
    if (!sampleCount.Ok)
        return sampleCount;
    if (PresentButNotNumeric(panel, PanelControl::PercentileRankParameterTextBox))
        return PanelCheck::Failed("For sampling design, confidence levels must be numeric and  between 0 and 1.",
                                  PanelControl::PercentileRankParameterTextBox);
    if (PresentButNotNumeric(panel, PanelControl::NewSampleSeparationDistanceTextBox))
        return PanelCheck::Failed("You may enter only positive numbers for the minimum separation distance requirement.",
                                  PanelControl::NewSampleSeparationDistanceTextBox);
    return PanelCheck::Passed();
}

template <class T>
void StoreElement(runtime::Array1<T>& array, long c, T value)
{
    if (HasElement(array, c))
        array(c) = value;
}

// The shown covariance set into the objects of its key, each half written to the working
// database at once. A key no model carries stores no model: the full check then finds it
// incomplete.
void StoreCovariance(const ControlPanelModel& panel, ProgramState& s, long c)
{
    const auto covariance = CovarianceOf(s, c);
    if (!covariance)
        return;
    const bool save = s.WorkspaceDatabase.IsOpen();
    if (const auto model = CorrelationModelOfCutoff(*covariance, s.CurrentCutoffIndex))
        LoadCorrelationModelParameters(panel, *model, s.DataIsThreeDimensional, panel.ModelTypeMap);
    if (save)
        modDatabaseOperations::SaveCorrelationModel(s.WorkspaceDatabase, qint32(c), *covariance->Models);
    LoadVariography(panel, *covariance->Variography, s.CurrentCutoffIndex, s.DataIsThreeDimensional,
                    *covariance->Cutoffs, s.ShowNumberOfPairedPoints, s.ShowZeroValuedPoints, s.ShowZeroPairedPoints);
    if (save)
        modDatabaseOperations::SaveVariographyParameters(s.WorkspaceDatabase, qint32(c), *covariance->Variography);
}

} // namespace

PanelCheck HalfwayCheck(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s)
{
    s.LastCheckPassed = true;
    const PanelCheck verdict = JudgeEntries(panel, windows, s);
    s.LastCheckPassed = verdict.Ok;
    return verdict;
}

void HalfwayLoad(const ControlPanelModel& panel, ProgramState& s)
{
    constexpr double unset = modModeling::UnsetValue;
    const qint32 design = panel.SelectedOption(PanelControl::NewSamplesOption);
    // Locations found by another design are dropped; those of the design still chosen stay
    // with the picture they were drawn in, which a store before a save must not empty.
    if (design >= 1 && design <= 6 && design != s.SampleDesignMethod) {
        s.SampleDesignMethod = design;
        s.NewSamples.Clear();
    }
    s.NewSamplesRequested = EntryCountOr(panel, PanelControl::NumberOfNewSamplesTextBox, qint32(unset));
    const long c = s.CurrentContaminantIndex;
    if (c < 1)
        return;

    StoreElement(s.UseOnlySelectedData, c, panel.IsChecked(PanelControl::chkUseOnlySelectedData));
    if (s.EcologicalRiskParameters) {
        // Hidden options leave the benchmark basis, whatever they showed before.
        if (!panel.IsVisible(PanelControl::optEcoDecisionBenchmarkBased))
            s.EcologicalRiskParameters->setDecisionBasis(clsEcologicalRiskParameters::BasedOnBenchmark);
        else if (panel.IsChecked(PanelControl::optEcoDecisionBenchmarkBased))
            s.EcologicalRiskParameters->setDecisionBasis(clsEcologicalRiskParameters::BasedOnBenchmark);
        else if (panel.IsChecked(PanelControl::optEcoDecisionDoseBased))
            s.EcologicalRiskParameters->setDecisionBasis(clsEcologicalRiskParameters::BasedOnDose);
    }
    StoreElement(s.EcologicalDoseCriteria, c, EntryNumberOr(panel, PanelControl::txtDoseCriteria, unset));
    StoreElement(s.ContaminantIsLogTransformed, c, panel.IsChecked(PanelControl::chkAssumeLogNormal));

    const auto p = GeospatialParametersOf(s, c);
    if (p) {
        p->setXSize(EntryNumberOr(panel, SizeBoxName(0), unset));
        p->setYSize(EntryNumberOr(panel, SizeBoxName(1), unset));
        p->setZSize(EntryNumberOr(panel, SizeBoxName(2), 0));
    }
    if (c <= s.NumberOfContaminants) {
        StoreCovariance(panel, s, c);
        if (const auto post = EntryNumber(panel, PanelControl::txtPostRemedial))
            StoreElement(s.PostRemediationConcentrations, c, *post);
        if (p) {
            p->setSearchRadiusAlongMajorAxis(EntryNumberOr(panel, SearchBoxName(0), unset));
            p->setMinimumData(EntryCountOr(panel, SearchBoxName(6), qint32(unset)));
            p->setMaximumData(EntryCountOr(panel, SearchBoxName(7), qint32(unset)));
            p->setOctant(EntryCountOr(panel, SearchBoxName(8), qint32(unset)));
            p->setMajorAxisHorizontalSearchAngle(EntryNumberOr(panel, SearchBoxName(3), unset));
            p->setSearchRadiusAlongMinorAxis(EntryNumberOr(panel, SearchBoxName(1), unset));
            p->setMajorAxisVerticalSearchAngle(EntryNumberOr(panel, SearchBoxName(4), 0));
            p->setRotationAngleAboutMajorAxis(EntryNumberOr(panel, SearchBoxName(5), 0));
            p->setVerticalSearchRadius(EntryNumberOr(panel, SearchBoxName(2), 1));
            p->setInverseDistancePower(EntryNumberOr(panel, PanelControl::PowerTextBox, unset));
        }
    }
    const int framework = panel.SelectedOption(PanelControl::DecisionFrameworkOption);
    if (framework == 0 || framework == 1)
        s.DecisionFramework = framework + 1;
    s.DecisionParametersLoaded = true;
    // From the first store on, decision pictures take the selected analysis' goal and titles;
    // only a workspace reset returns it to the concentration basis.
    s.UseAnalysisCriteria = true;
    StoreElement(s.CustomCleanupGoals, c, EntryNumberOr(panel, GoalBoxName(), unset));
    StoreElement(s.RemedialConfidenceLevels, c, EntryNumberOr(panel, PanelControl::RemedialConfidenceTextBox, unset));
    StoreElement(s.CostPerBlock, c, EntryNumberOr(panel, CostBoxName(), unset));
    StoreElement(s.SeparateNewSamples, c, panel.IsChecked(PanelControl::NewSampleSeparationCheckbox));
    StoreElement(s.NewSampleSeparationDistances, c,
                 EntryNumberOr(panel, PanelControl::NewSampleSeparationDistanceTextBox, 0));
    StoreElement(s.PercentileRankParameters, c,
                 EntryNumberOr(panel, PanelControl::PercentileRankParameterTextBox, unset));
}

} // namespace uilogic
