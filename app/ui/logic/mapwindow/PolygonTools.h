#pragma once

#include "app/ui/logic/mapwindow/MapOverlayModel.h"
#include "app/ui/logic/mapwindow/PolygonEditing.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"

#include <QString>
#include <QtGlobal>

class ProgramState;

namespace uilogic {

// What the main window's side of the two polygon tools needs of the windows beyond the
// polygon operations'.
class PolygonToolWindows : public PolygonWindows {
public:
    // The map window shown, and restored when minimised.
    virtual void ShowAndRestoreMap() = 0;
    // The check mark of Tools > "Select".
    virtual void SetSelectMenuChecked(bool checked) = 0;
    // The pressed state of a toolbar key.
    virtual void SetToolbarKeyPressed(const QString& key, bool pressed) = 0;
    // "Shift Picture" unchecked and its three lines hidden.
    virtual void LeaveShiftPicture() = 0;
    virtual void CrossHairPointer() = 0;
    virtual void HourglassPointer() = 0;
    // The screen's and the map picture's pointers back to the default.
    virtual void DefaultPointers() = 0;
    // The Space Definition Manager, modal; returns when it has been hidden or closed.
    virtual void ShowSpaceDefinitionManager() = 0;
    // Unloads the Polygon Collection window when it is loaded.
    virtual void UnloadPolygonCollection() = 0;
    // Panel 1 of the status bar, refreshed at once.
    virtual void SetStatusText(const QString& text) = 0;
    // A message box with the critical icon and OK.
    virtual void CriticalWarning(const QString& text, const QString& title) = 0;
};

// The site-scale warning and its title.
QString SiteScaleWarningText();
QString SiteScaleWarningTitle();
// The refusal of a polygon tool on a picture with more levels than the polygons may have.
QString TooManyPolygonLevelsText(qint32 levels);
// The plan-view levels of the picture shown: its data levels or its grid's layers; -1 for a
// picture of neither kind.
qint32 LevelsOfPicture(const ProgramState& s);

// The main window's side of the Select tool and the space-definition tool: switching them on
// and off, preparing the levels, full inclusion and redraw when a tool goes off, the
// site-scale warning, the release before a new data query and the applied polygonal view.
class PolygonTools {
public:
    PolygonTools(MapOverlayModel& overlay, WindowInterface& windows, PolygonToolWindows& tools, ProgramState& state);

    void SelectToolControl();
    void SpaceDefinitionManagerControl();
    void TurnOffSelectToolForNewDataQuery();
    void TurnOffSpaceDefinitionManagerForNewDataQuery();
    void SiteScaleWarningDueToSpaceDefinitionChange();
    void SetupPolygonalViewState();

    // The number of levels the picture shown has for polygons (depth levels of a data
    // picture, grid layers of a grid picture); -1 on any other picture.

private:
    // Refuses (with the message) a picture with more levels than the polygons may have.
    bool RefusedForTooManyLevels();
    // CurrentPolygonLevel and WorkingPolygonNumberOfLevels from the picture; the line counts
    // of its levels made 0 when asked.
    void LevelSetUp(bool clearLineCounts);
    void FullInclusion();
    void RemovePolygonControls(bool withCircles);
    // The working polygons of every depth level (3-D data) or of the current level emptied.
    void ClearSelectionPolygons();
    // The Select tool off: its flags, its check mark, its controls, its polygons, the collection.
    void ReleaseSelectTool();
    // The line controls (and the circles while editing) removed, the pointers and the key back.
    void ReleaseSpaceDefinitionControls();
    // The working polygons stored in the current definition and cleared; the flags cleared.
    void StoreDefinitionPolygons();
    // The picture's own command runs again (data map, grid map, point risk), or a redraw.
    void RedrawAfterRelease(bool withPointRisk);

    MapOverlayModel& m_overlay;
    WindowInterface& m_windows;
    PolygonToolWindows& m_tools;
    ProgramState& m_s;
};

} // namespace uilogic
