/*
 * Copies the current contaminant's stored geospatial parameters and per-contaminant values into
 * the panel's boxes, ticks and lists. FillInTheForm drives the work and refills the design and
 * method lists first, through the two functions below it. Selecting a method or changing a tick
 * here does not run its handler by itself, so the code calls the handler where the stored state
 * has to follow. Per-contaminant arrays are read through ElementOr, so an array without the
 * element shows as unset, unticked or empty instead of failing.
 */
#include "app/ui/logic/controlpanel/PanelFill.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"

namespace uilogic {

namespace {

} // namespace

void FillInTheForm(ControlPanelModel& panel, const clsGeospatialParameters& p, WindowInterface& windows, ProgramState& s)
{
    const long c = s.CurrentContaminantIndex;
    if (c < 1)
        return;
    // Up until the function returns, so the handlers called below run while the fill is marked as
    // in progress.
    ScopedFlag filling(panel.FillingInTheForm);
    constexpr double unset = modModeling::UnsetValue;
    // Pooled items are numbered after the contaminants: with 12 contaminants, index 12 is the last
    // contaminant and 13 is pooled.
    const bool pooled = c > s.NumberOfContaminants;

    FillInTheJudgementalComboBox(panel, s.UserDefinedSampleDesignNames, s.JudgmentalDesignName);
    FillInTheInterpolationMethodComboBox(panel, c, s.NumberOfContaminants, p, s.DataIsThreeDimensional, windows, s);

    const bool useOnlySelected = ElementOr(s.UseOnlySelectedData, c, false);
    // Compared before SetChecked, because afterwards box and stored value would agree and the
    // handler would never run.
    const bool tickChanges = panel.IsChecked(PanelControl::chkUseOnlySelectedData) != useOnlySelected;
    panel.SetChecked(PanelControl::chkUseOnlySelectedData, useOnlySelected);
    if (tickChanges)
        chkUseOnlySelectedData_Click(windows, s);
    ShowOrEmpty(panel, PanelControl::txtDoseCriteria, ElementOr(s.EcologicalDoseCriteria, c, unset));
    ShowUnlessUnset(panel, SizeBoxName(0), p.XSize());
    ShowUnlessUnset(panel, SizeBoxName(1), p.YSize());
    if (s.ThreeDimensionalFramework)
        ShowUnlessUnset(panel, SizeBoxName(2), p.ZSize());
    else
        panel.SetText(SizeBoxName(2), QString());
    ShowUnlessUnset(panel, PanelControl::PowerTextBox, p.InverseDistancePower());
    panel.SetChecked(PanelControl::chkIncludeOnlyRegisteredContaminants, s.ShowOnlyRegisteredContaminants);

    if (pooled) {
        for (int i : {0, 6, 7, 3, 1, 4, 2, 5, 8})
            panel.SetText(SearchBoxName(i), QString());
        // The power was written above for pooled items too, so it has to be emptied again here.
        panel.SetText(PanelControl::PowerTextBox, QString());
    } else {
        ShowUnlessUnset(panel, SearchBoxName(0), p.SearchRadiusAlongMajorAxis());
        ShowUnlessUnset(panel, SearchBoxName(6), p.MinimumData());
        ShowUnlessUnset(panel, SearchBoxName(7), p.MaximumData());
        ShowUnlessUnset(panel, SearchBoxName(3), p.MajorAxisHorizontalSearchAngle());
        ShowUnlessUnset(panel, SearchBoxName(1), p.SearchRadiusAlongMinorAxis());
        ShowUnlessUnset(panel, SearchBoxName(4), p.MajorAxisVerticalSearchAngle());
        ShowUnlessUnset(panel, SearchBoxName(2), p.VerticalSearchRadius());
        // Tests greater-than, unlike the other boxes: a value below -999 also leaves the box's
        // text alone.
        if (p.RotationAngleAboutMajorAxis() > unset)
            panel.SetText(SearchBoxName(5), PanelNumberText(p.RotationAngleAboutMajorAxis()));
        ShowUnlessUnset(panel, SearchBoxName(8), p.Octant());
        ShowUnlessUnset(panel, PanelControl::PowerTextBox, p.InverseDistancePower());
        ShowUnlessUnset(panel, PanelControl::txtPostRemedial, ElementOr(s.PostRemediationConcentrations, c, unset));
    }

    // Stored frameworks count from 1 and the buttons from 0: framework 2 selects button 1. Any
    // other value passes -1, which is the index of neither button.
    panel.SelectOption(PanelControl::DecisionFrameworkOption,
                       s.DecisionFramework == 1 ? 0 : s.DecisionFramework == 2 ? 1 : -1);
    const qint32 basis = s.EcologicalRiskParameters ? s.EcologicalRiskParameters->DecisionBasis() : 0;
    panel.SetChecked(PanelControl::optEcoDecisionBenchmarkBased, basis == clsEcologicalRiskParameters::BasedOnBenchmark);
    panel.SetChecked(PanelControl::optEcoDecisionDoseBased, basis == clsEcologicalRiskParameters::BasedOnDose);

    ShowUnlessUnset(panel, PanelControl::NumberOfNewSamplesTextBox, s.NewSamplesRequested);
    ShowUnlessUnset(panel, PanelControl::RemedialConfidenceTextBox, ElementOr(s.RemedialConfidenceLevels, c, unset));
    ShowUnlessUnset(panel, ControlStateModel::ElementName(PanelControl::CostParameterTextBox, 0),
                    ElementOr(s.CostPerBlock, c, unset));
    ShowUnlessUnset(panel, ControlStateModel::ElementName(PanelControl::CustomCleanupGoalTextBox, 1),
                    ElementOr(s.CustomCleanupGoals, c, unset));
    ShowUnlessUnset(panel, PanelControl::PercentileRankParameterTextBox, ElementOr(s.PercentileRankParameters, c, unset));
    panel.SetChecked(PanelControl::NewSampleSeparationCheckbox, ElementOr(s.SeparateNewSamples, c, false));
    const double separation = ElementOr(s.NewSampleSeparationDistances, c, 0.0);
    // A missing element reads as 0, so it empties the box just as a stored 0 or -999 does.
    panel.SetText(PanelControl::NewSampleSeparationDistanceTextBox,
                  separation > 0 ? PanelNumberText(separation) : QString());
}

void FillInTheInterpolationMethodComboBox(ControlPanelModel& panel, long chemicalId, long numberOfContaminants,
                                          const clsGeospatialParameters& parameters, bool threeDimensional,
                                          WindowInterface& windows, ProgramState& s)
{
    const QString& list = PanelControl::cmbInterpolationMethod;
    panel.ClearList(list);
    if (numberOfContaminants < chemicalId) {
        // Picking "Not applicable" stores scheme 1, whatever the item held before.
        panel.AddItem(list, PooledMethodName());
        // Selected before the handler is called, so the handler finds the new row in place.
        panel.SetListIndex(list, 0);
        cmbInterpolationMethod_Click(panel, windows, s);
        return;
    }
    QStringList methods = InterpolationMethodNames();
    // The last name is natural neighbour, which 3-D data may not use. Dropping it from the end
    // keeps the rows of the other methods, and so the scheme-to-row arithmetic below, unchanged.
    if (threeDimensional)
        methods.removeLast();
    for (const QString& method : methods)
        panel.AddItem(list, method);
    // Schemes count from 1 and rows from 0: scheme 3 is row 2. On 3-D data, with three rows left,
    // scheme 4 gives index 3 and falls into the branch below.
    const int index = int(parameters.ChosenInterpolationScheme()) - 1;
    if (index < 0 || index >= panel.ListCount(list)) {
        panel.SetListIndex(list, 0);
        return;
    }
    panel.SetListIndex(list, index);
    cmbInterpolationMethod_Click(panel, windows, s);
}

void FillInTheJudgementalComboBox(ControlPanelModel& panel, const runtime::Array1<QString>& designNames,
                                  const QString& designChoice)
{
    const QString& list = PanelControl::cmbJudgementalDesign;
    panel.ClearList(list);
    int chosen = 0;
    if (designNames.IsAllocated()) {
        for (long i = 1; i <= designNames.UBound(); ++i) {
            // The count before AddItem is the row this name is about to take: for the third name
            // it is 2. There is no early exit, so a later equal name overrides an earlier one.
            if (designNames(i) == designChoice)
                chosen = panel.ListCount(list);
            panel.AddItem(list, designNames(i));
        }
    }
    // Without names the list stays empty and no row is selected.
    if (panel.ListCount(list) > 0)
        panel.SetListIndex(list, chosen);
}

} // namespace uilogic
