#pragma once

// The full check of the control panel before a map step, the load that follows it, and the
// check of every contaminant a pooled item stands for. The map-command road runs CheckForm
// and, only when it passed, LoadTheForm, and runs its routine only when that load passed too.
//
// The checks show nothing themselves: they return the first fault (message and the box to
// focus) and the pointer shape to leave; ShowStepCheck shows it and sets LastCheckPassed.

#include "app/modelling/designs/RiskBridge.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/modDataQuery.h"

#include <QString>

namespace uilogic {

// "Show sample depth value" on the "Sampling" tab.
inline const QString chkPrintLayerWithNewSampleLocation = QStringLiteral("chkPrintLayerWithNewSampleLocation");

// The data of one contaminant for the current medium and query, retrieved into arrays of
// the caller's: the current item's data in the state stay as they are.
class ContaminantDataSource {
public:
    virtual ~ContaminantDataSource() = default;
    // False when the data cannot be retrieved.
    virtual bool Retrieve(long contaminantIndex, modDataQuery::AnalysisDataArrays& data) = 0;
};

// The retrieval over the open workspace of the state.
class WorkspaceDataSource final : public ContaminantDataSource {
public:
    explicit WorkspaceDataSource(ProgramState& s = State()) : s_(s) {}
    bool Retrieve(long contaminantIndex, modDataQuery::AnalysisDataArrays& data) override;

private:
    ProgramState& s_;
};

// What the checks reach beyond the panel and the state.
struct StepCheckServices {
    WindowInterface& Windows;
    RiskBridge& Risk;
    ContaminantDataSource& Data;
};

enum class PointerShape { Unchanged, Default, Hourglass };

struct StepOutcome {
    PanelCheck Check;
    PointerShape Pointer = PointerShape::Unchanged;
};

// The options of NewSamplesOption.
enum NewSampleDesign : int {
    EstimateRank = 1,
    PercentileRank = 2,
    Uncertainty = 3,
    VarianceRank = 4,
    AdaptiveFill = 5,
    Judgmental = 6,
};

// The messages of CheckForm, by number (1..19).
QString StepCheckMessage(int number);

// Whether the panel's entries allow the map step of this picture-content code. Runs
// HalfwayCheck first (LastCheckPassed follows it), then the code's rules; the first failing
// rule is the outcome. A failure with an empty message has been told already (the grid
// routine's message, the scenario dialog) or needs none (no current item). Changes no entry
// and no stored parameter; on the pooled human-health road the scenario chosen and
// RiskScenarioIsPossible stay.
StepOutcome CheckForm(long code, ControlPanelModel& panel, StepCheckServices& services, ProgramState& s = State());

// Shows the outcome's message through the windows and sets LastCheckPassed to its verdict;
// the focus and the pointer are the window's. Returns the verdict.
bool ShowStepCheck(const StepOutcome& outcome, WindowInterface& windows, ProgramState& s = State());

// Every contaminant the current pooled item stands for has a post-remedial value, a search
// neighbourhood and stored models CheckGeospatialParameters accepts, and, under indicator
// kriging, cut-offs whose CDF over its data rises strictly. Each contaminant's data are
// retrieved into local arrays, so the pooled item's data and block flags never change.
// The current index is moved while it runs and restored on every way out. Never sets
// LastCheckPassed: the caller decides from the result.
PanelCheck CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(
    const ControlPanelModel& panel, RiskBridge& risk, ContaminantDataSource& data, ProgramState& s = State());

// Loads the panel's entries (HalfwayLoad) and derives the current item's block grid from
// the data extent or the applied polygon; grid codes get their slice indices set and kept
// within the derived grid. Fails (false, LastCheckPassed false) when the grid cannot be laid
// out: the grid routine has told why and the step must not run on an empty grid. Without a
// current item nothing is loaded and the result is false.
struct LoadOutcome {
    bool Ok = false;
    PointerShape Pointer = PointerShape::Unchanged;
};
LoadOutcome LoadTheForm(long code, const ControlPanelModel& panel, ProgramState& s = State());

// Handlers of the decision-scale and sample-design entries.
void DecisionFrameworkOption_Click(WindowInterface& windows);
void RemedialConfidenceTextBox_Change();
void NewSampleSeparationCheckbox_Click(WindowInterface& windows, const ProgramState& s = State());
void NewSampleSeparationDistanceTextBox_Change(WindowInterface& windows, const ProgramState& s = State());
void NewSamplesOption_Click(WindowInterface& windows, const ProgramState& s = State());
void chkPrintLayerWithNewSampleLocation_Click(const ControlPanelModel& panel, ProgramState& s = State());

} // namespace uilogic
