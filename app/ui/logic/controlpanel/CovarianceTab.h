#pragma once

// The "Cov" tab of the control panel: its set-up for the current contaminant, the cut-off
// list and its switching, showing one covariance set (variography directions and correlation
// model of one cut-off key), and the hand-off to the indicator cut-off editor.
//
// The grids always show the set of State().CurrentCutoffIndex (0 the "OK" set, i indicator
// cut-off i). Their entries reach the parameter objects only when stored: on a cut-off
// switch, before the cut-off editor opens, and by the panel's halfway load
// (StoreShownCovariance). SetupConeForm overwrites the grids without storing them.

#include "app/modelling/parameters/clsCorrelationModels.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/clsSetOfVariographyParameters.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace uilogic {

// The modal indicator cut-off editor as the tab uses it. It works directly on the three
// objects and returns when closed; on return the cut-offs stand in strictly increasing order
// in slots 1 to NumberOfCutoffs, and every used cut-off's variography set and correlation
// model carry its key.
class IndicatorCutoffEditor {
public:
    virtual ~IndicatorCutoffEditor() = default;
    virtual void ShowCutoffEditor(colBasicCorrelationModels& models, clsIndicatorCutoffs& cutoffs,
                                  clsSetOfVariographyParameters& variography) = 0;
    virtual void UnloadTheForm() = 0;
};

// The covariance objects of one contaminant or pooled item.
struct ContaminantCovariance {
    std::shared_ptr<clsIndicatorCutoffs> Cutoffs;
    std::shared_ptr<clsCorrelationModels> Models;
    std::shared_ptr<clsSetOfVariographyParameters> Variography;
};
// Nothing when the state holds no such objects for the index (no workspace open, an index
// outside the contaminants and pooled items).
std::optional<ContaminantCovariance> CovarianceOf(const ProgramState& s, long contaminantIndex);

// The cut-off key of a cut-off position: "OK" for 0, else the cut-off value of that slot
// through the one key conversion.
QString CovarianceKey(long cutoffCounter, const clsIndicatorCutoffs& cutoffs);
// The correlation model of a cut-off position; null when no slot carries its key.
std::shared_ptr<clsBasicCorrelationModel> CorrelationModelOfCutoff(const ContaminantCovariance& covariance,
                                                                   long cutoffCounter);

// Lays both grids out, refills the model-type, direction and cut-off lists and shows the
// "OK" set of the current contaminant; for a pooled item (or no contaminant) empties every
// data cell and txtNugget and leaves the cut-off and direction lists as they were.
void SetupConeForm(ControlPanelModel& panel, ProgramState& s = State());

// Refills cmbCutoff: "OK", then each cut-off value that is set, and selects the position.
void FillInCutoffs(ControlPanelModel& panel, const clsIndicatorCutoffs& cutoffs, long position);

// Shows the covariance set of a cut-off position: the direction choice, the variography grid,
// the three hidden variogram options and the correlation model. A set or model that no slot
// carries under the position's key shows empty.
void FillInConeForm(ControlPanelModel& panel, bool threeDimensional, long cutoffCounter,
                    const std::vector<qint32>& modelTypeMap, bool showNumberOfPairs, bool includeZeroResults,
                    bool includeZeroPairs, const clsIndicatorCutoffs& cutoffs, const clsCorrelationModels& models,
                    const clsSetOfVariographyParameters& variography);

// Stores the shown set's entries into the current contaminant's objects of the key of
// State().CurrentCutoffIndex, unchecked; nothing goes into a slot of another key.
void StoreShownCovariance(const ControlPanelModel& panel, ProgramState& s = State());

// The user picked another entry of cmbCutoff (its list index is already the new one): the
// shown set is stored, then the picked one is shown.
void cmbCutoff_Click(ControlPanelModel& panel, ProgramState& s = State());

// The "Edit" button beside cmbCutoff: stores the shown set, runs the cut-off editor, shows
// the "OK" set again, releases the polygon tools and redraws the data map (for professional
// judgement the prior-mean map).
void cmdEditIndicatorCutoffs_Click(ControlPanelModel& panel, IndicatorCutoffEditor& editor, WindowInterface& windows,
                                   ProgramState& s = State());

} // namespace uilogic
