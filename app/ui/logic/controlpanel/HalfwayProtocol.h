#pragma once

// The light check and the store of the control panel's entries before the current
// contaminant, the medium or the file changes: every caller runs HalfwayCheck and, only when
// it passed, HalfwayLoad, before it replaces the contaminant or saves.

#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"

namespace uilogic {

// Every entry present must be numeric and every count whole and within a Long; no other
// range is tested. Stops at the first fault and returns it (the message to show and the box
// to focus); sets s.LastCheckPassed to the verdict. A ticked "Assume lognormal" over a datum
// of 0 or below is no fault: the notice is told through the windows and the box cleared.
PanelCheck HalfwayCheck(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s = State());

// Stores every entry into the current contaminant's parameter objects and per-contaminant
// arrays and the program-wide decision and design values; for a contaminant (not a pooled
// item) also the shown covariance set, and writes its correlation models and variography
// sets into the open working database. Judges nothing: HalfwayCheck has passed.
void HalfwayLoad(const ControlPanelModel& panel, ProgramState& s = State());

} // namespace uilogic
