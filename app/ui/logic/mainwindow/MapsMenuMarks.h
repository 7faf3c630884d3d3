#pragma once

// The Maps menu's check mark and the reduced rule set of the null picture, written into a
// control-state model that the main window copies onto its actions.

#include "app/ui/logic/mainwindow/ControlStateModel.h"

#include <QString>

#include <vector>

namespace uilogic {

// Unchecks the twelve Maps items in their fixed order, then checks the item of the key (exact
// match); a key without an item leaves all twelve unchecked. "Point Dose" and "Dose" are
// never touched.
void AdjustMenuItemsAfterMappingButtonIsPressed(const QString& key, ControlStateModel& menus);

// The commands that need a result picture: toolbar keys and menu items.
const std::vector<QString>& ControlsDisabledForANullPicture();

// Disables exactly those; enables nothing and reads no state.
void SetEnabledAndDisabledPropertiesForANullPicture(ControlStateModel& controls);

} // namespace uilogic
