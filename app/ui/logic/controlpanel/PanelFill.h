#pragma once

// Filling the control panel's "Geo", "Data", "Decision" and "Sampling" entries for the current
// contaminant from its geospatial parameters and the per-contaminant arrays. The opposite
// direction is the panel's halfway load; filling and then loading without an edit leaves
// every stored value as it was (an unset vertical value comes back as the load's default).

#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Array1.h"

namespace uilogic {

// Fills the entries in a fixed order with FillingInTheForm up, running the method list's
// and "Use only selected data."'s handlers where a selection or tick would raise them.
// Nothing without a current contaminant.
void FillInTheForm(ControlPanelModel& panel, const clsGeospatialParameters& parameters, WindowInterface& windows,
                   ProgramState& s = State());

// Refills cmbInterpolationMethod (the four methods, "Natural Neighbor" for 2-D data too;
// "Not applicable" alone for a pooled item) and selects the stored scheme, running the
// method handler. A scheme the list does not offer (natural neighbour on 3-D data) selects
// the first item without the handler, so the stored scheme stays until the user picks one.
void FillInTheInterpolationMethodComboBox(ControlPanelModel& panel, long chemicalId, long numberOfContaminants,
                                          const clsGeospatialParameters& parameters, bool threeDimensional,
                                          WindowInterface& windows, ProgramState& s = State());

// Refills cmbJudgementalDesign with names 1 to n and selects the last name equal to the
// choice (case-sensitive), else the first entry, "(New)".
void FillInTheJudgementalComboBox(ControlPanelModel& panel, const runtime::Array1<QString>& designNames,
                                  const QString& designChoice);

} // namespace uilogic
