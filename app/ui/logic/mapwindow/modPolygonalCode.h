#pragma once

// The map window's side of the space definitions: the working polygons against the store of
// named definitions (State().SpaceDefinitions), the check that their levels fit the picture's,
// and the line controls that show the working polygon of the current level on the map. The
// geometry they rest on (inside test, extents) is app/modelling/geometry/modPolygonalCode.h.

#include "app/modelling/geometry/modPolygonalCode.h"
#include "app/ui/logic/mapwindow/MapOverlayModel.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"

#include <QString>

namespace graphics {
class clsMapStructure;
}

namespace modPolygonalCode {

// The two texts of the store.
QString RenameQuestionText(const QString& name);
QString StoreIsFullText();
QString TooManyLinesText();

// Empties the working lines of every level 1 to 30 and sets their line counts to 0; the
// number of working levels stays.
void ClearWorkingPolygons(ProgramState& state = State());

// Stores the working polygons into the current space definition. A named definition that
// has not changed is left alone and nothing is asked; a changed one is either overwritten
// (No), stored as a new definition named through the new-name dialog (Yes), or left alone
// (Cancel). Yes with 30 definitions stored tells that no more can be kept and acts as Cancel.
// A definition without a name gets one through the dialog first.
void StoreWorkingPolygonsInSpaceDefinition(uilogic::WindowInterface& windows, ProgramState& state = State());

// True when the working polygons differ from the current definition: another number of
// levels or of lines on a level, or a value whose relative difference exceeds 0.00001
// (x and y always; the depth bounds only when the workspace has depth).
bool WorkingPolygonsDifferFromSpaceDefinition(const ProgramState& state = State());

// Sets SpaceDefinitionLayeringMismatch when the levels of the current definition (with the
// space-definition tool on) or of the working polygons (with the select tool on) do not fit
// the depth levels of a data picture or the block layers of a grid picture.
void CheckSpaceDefinitionLayering(ProgramState& state = State());

// Takes the working polygon of the current level back from the line controls on the map,
// with the slice's depth bounds. More than 300 lines: the message and nothing captured.
void CapturePolygonLinesFromMap(const uilogic::MapOverlayModel& overlay, uilogic::WindowInterface& windows,
                                ProgramState& state = State());

// Makes one line control per working line of the current level and places them.
void LoadPolygonLineControls(uilogic::MapOverlayModel& overlay, const ProgramState& state = State());
// Puts control i - 1 on working line i of the current level and shows it.
void PositionPolygonLineControls(uilogic::MapOverlayModel& overlay, const ProgramState& state = State());
// Hides every line control, none removed.
void HidePolygonLineControls(uilogic::MapOverlayModel& overlay);
// Removes every line control but the first, which is hidden; the vertex circles go too while
// a polygon is being edited. The flags are the caller's.
void UnloadPolygonLineControls(uilogic::MapOverlayModel& overlay, const ProgramState& state = State());

// Draws the working polygon of the current level in black on the map's picture box: only in
// the plan view, with a polygon tool on and the polygon finished or being edited.
void DrawPolygonOnPicture(graphics::clsMapStructure& map, const ProgramState& state = State());

// The new-name dialog's check of a typed name: the message that refuses it, or "" when it is
// accepted. Names are compared exactly, letter case included.
QString NewDefinitionNameRefusal(const QString& name, const SpaceDefinitionArrays& definitions);

} // namespace modPolygonalCode
