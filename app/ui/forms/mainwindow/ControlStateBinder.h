#pragma once

#include "app/ui/logic/mainwindow/ControlStateModel.h"

class QWidget;

// Copies a control-state model onto the widgets and actions under root whose object name is
// the control's name ("SizeBox(2)" included). Only what the model holds is written, with the
// widgets' signals blocked: a change made by code raises no click. Returns how many controls
// of the model were found.
int BindControlStates(const uilogic::ControlStateModel& model, QWidget& root);
