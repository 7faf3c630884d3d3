#pragma once

#include "app/ui/logic/mapwindow/MapOverlayModel.h"
#include "app/ui/logic/mapwindow/PolygonDoubleClick.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"

#include <QtGlobal>

#include <memory>

class ProgramState;
class clsPolygons;

namespace uilogic {

// What the polygon operations of the map window need of the windows beyond WindowInterface.
class PolygonWindows {
public:
    virtual ~PolygonWindows() = default;
    // Marks anew which samples and blocks lie inside the working polygons.
    virtual void ConfigureSpatialInclusions() = 0;
    // The control panel's DisableAll.
    virtual void DisableAll() = 0;
    // The map window's "Finished" button.
    virtual void SetFinishedEnabled(bool enabled) = 0;
    virtual void SetFinishedVisible(bool visible) = 0;
    // The screen's mouse pointer back to the default.
    virtual void DefaultScreenPointer() = 0;
    // Width and height of a vertex circle (the reference circle) in the picture's units.
    virtual void ReferenceCircleSize(double& width, double& height) = 0;
    // The overlay changed: the map window paints it again.
    virtual void OverlayChanged() = 0;
    // The polygons of the Polygon Collection window while it is open; null otherwise.
    virtual std::shared_ptr<clsPolygons> CollectionPolygons() = 0;
    // The user-placed sample picked last on the picture (its overlay index), 0 when none, and
    // forgetting it once it is gone.
    virtual long SelectedUserSample() const = 0;
    virtual void ForgetSelectedUserSample() = 0;
};

// Marks anew which samples and blocks of the current item lie inside the working polygons, for
// the picture shown. A mask that could not be made leaves the inclusion as it was.
void ConfigureSpatialInclusionsOfState(ProgramState& state);

// Key code of the Delete key.
inline constexpr int kDeleteKey = 46;

// The operations that change the polygon of the current level as a whole or move it from one
// state to the next: the double click, the vertex circles, "Finished", inserting and deleting
// vertices, paste, the drop of a Polygon Collection thumbnail, copy and the Delete key. Edge k
// + 1 of the polygon is overlay line k, vertex k its circle k. Every change of the lines ends
// with "apply and redraw": the lines are taken back from the overlay into the working polygon,
// the inclusions are marked anew and the picture is redrawn.
class PolygonEditing : public PolygonDoubleClick {
public:
    PolygonEditing(MapOverlayModel& overlay, WindowInterface& windows, PolygonWindows& map, ProgramState& state);

    void GraphicsPictureBox_DblClick() override;

    // A circle on vertex 1..n of the current level, the reference circle's size; the circles
    // there were are replaced.
    void SetTheVertices();
    // "Finished": the polygons are stored in the current space definition.
    void cmdFinishedDrawingPolygon_Click();
    // Splits the edge nearest to (InsertVertexX, InsertVertexY) at that point; nothing when
    // no edge is a candidate.
    void InsertAVertex();
    // The polygon clipboard becomes the polygon of the current level, with the depth bounds
    // of the slice shown.
    void PasteThePolygon();
    // A thumbnail of the Polygon Collection dropped on the picture: the polygon at that
    // position of the collection becomes the current level's (through the clipboard, which is
    // left marked empty). A position the collection does not hold changes nothing.
    void DropCollectionPolygon(int position);
    // The Delete key: the picked vertex (or the whole picked polygon), then the picked
    // user-placed sample.
    void GraphicsPictureBox_KeyDown(int keyCode, int shift);
    // Deletes the picked vertex (a polygon keeps at least three) or, when the whole polygon is
    // picked, the polygon, which also ends the editing.
    void PolygonalDeletion();
    // The current level's polygon into the polygon clipboard (x1, y1, x2, y2 a line).
    void CopyThePolygon();

    // The line control of the edge the last "Insert a Vertex" chose; -1 none.
    qint32 SelectedEdge() const { return m_selectedEdge; }

private:
    qint32 CurrentLineCount() const;
    void SetCurrentLineCount(qint32 n);
    void ApplyAndRedraw(bool inclusions);
    // The circles removed and the edges black again: the end of editing.
    void RemoveCirclesAndBlacken();
    // The overlay holds one control per working line of the current level (at least one).
    void EnsureLineControls();

    MapOverlayModel& m_overlay;
    WindowInterface& m_windows;
    PolygonWindows& m_map;
    ProgramState& m_s;
    qint32 m_selectedEdge = -1;
};

} // namespace uilogic
