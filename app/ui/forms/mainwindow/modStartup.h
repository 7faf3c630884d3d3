#pragma once

#include <memory>

class frmTheMainForm;

// The program's start.
namespace modStartup {

// Shows the main window (maximised) and the start-up window, resets the workspace state,
// lists the recent workspaces in the File menu, shows the map window, places the control
// panel against the right edge of the main window and shows it, and unloads the start-up
// window. Messages of the modelling and drawing procedures are shown in message boxes from
// then on. Returns the main window, with no workspace open.
std::unique_ptr<frmTheMainForm> Main();

// Where the control panel's left edge goes: the frame's width less 1.05 times the panel's.
int ControlPanelLeft(int frameWidth, int panelWidth);

} // namespace modStartup
