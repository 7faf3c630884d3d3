#pragma once

class QWidget;

// Puts the windows into the state with no workspace open.
namespace modUserInterface {

// Clears the main window, the map window and the control panel (captions, check marks,
// status texts, every list, text box, grid and check box) and unloads every other window
// of the program. Steps whose window or control is absent are passed over.
void ResetUserInterface();

// Empties the data-bearing controls of one window: grids and lists cleared, texts emptied,
// check and option boxes unchecked, picture boxes cleared and disabled.
void ClearControls(QWidget* window);

} // namespace modUserInterface
