#pragma once

// The map-window family, window-free half: the mouse on the picture, the overlay and its
// geometry, the zoom state, the polygon tools and space definitions, the judgemental samples, and
// the models of the map window's dialogs (layers, format, data levels, cost lines).

// The mouse on the map picture: one state machine, driven by the program's mode flags, that
// turns presses, pointer moves and releases (in map units) into the picture tools (zoom box,
// shift, pointer read-out, point information, the pop-up menus), the drawing and dragging of
// the working polygon of the current level, and the placing and dragging of the points of a
// judgemental design.
//
// The controller owns no widget. It reads and changes the program state and the overlay
// model (zoom box, shift cross-hair, trace line, polygon lines, vertex circles, sample
// points); everything else goes through the interfaces below, which the map window
// implements. Drag feedback changes only the overlay: the picture is redrawn once, when a
// zoom or a shift is released.

#include "app/ui/logic/mapwindow/MapOverlayModel.h"
#include "app/ui/logic/mapwindow/MapWindowGeometry.h"

#include <QString>
#include <QtGlobal>

class ProgramState;

namespace draw {
class Surface;
}

namespace uilogic {

class PolygonDoubleClick;
class WindowInterface;

// The buttons as the picture's handlers count them: the left 1, the right 2; a pointer move
// reports the buttons held as their sum, so both held (3) is neither.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// A user-placed sample point is this many pixels across whatever the map's scale.
inline constexpr int kUserSamplePointPixels = 17;

// The names of the pop-up menus and of their items, as the main window holds them.
namespace MapMenu {
inline const QString PictureHelper = QStringLiteral("picturehelp");
inline const QString Polygon = QStringLiteral("PolygonMenu");
inline const QString Format = QStringLiteral("PictureFormat");
inline const QString CostLinePointerOn = QStringLiteral("mnuCostLinePointerOn");
inline const QString CostLineQuery = QStringLiteral("mnuCostLineQuery");
inline const QString Print = QStringLiteral("PicturePrinter");
inline const QString ZoomIn = QStringLiteral("ZoomMenu");
inline const QString ZoomOut = QStringLiteral("ZoomOutMenu");
inline const QString Restore = QStringLiteral("RestoreMenu");
inline const QString ShiftPicture = QStringLiteral("ShiftPictureMenu");
inline const QString CopyPolygon2 = QStringLiteral("CopyPolygonMenu2");
inline const QString PastePolygon2 = QStringLiteral("PastePolygonMenu2");
inline const QString InsertAVertex = QStringLiteral("InsertAVertexMenu");
inline const QString CopyPolygon = QStringLiteral("CopyPolygonMenu");
inline const QString PastePolygon = QStringLiteral("PastePolygonMenu");
} // namespace MapMenu

// The main window's two hidden pop-up menus as the map window uses them: an item is enabled,
// disabled, checked or unchecked by its name; Popup opens a menu at the pointer and returns
// at once, before the user chooses (the main window handles the choice).
class MapPopupMenus {
public:
    virtual ~MapPopupMenus() = default;
    virtual void SetItemEnabled(const QString& item, bool enabled) = 0;
    virtual void SetItemChecked(const QString& item, bool checked) = 0;
    virtual void Popup(const QString& menu) = 0;
};

// What the gestures need of the map window and of the windows it reaches.
class MapInteractionWindow {
public:
    virtual ~MapInteractionWindow() = default;
    // The picture box: its scale now and its size in pixels.
    virtual const draw::Surface& Picture() const = 0;
    // The scale of the picture last drawn on screen (the window's PictureScale values).
    virtual PictureScale StoredPictureScale() const = 0;
    virtual void setGISViewWasZoomed(bool value) = 0;
    // The legend box takes off the border it wears while the pointer is over it.
    virtual void HideLegendBorder() = 0;
    // Text for the last panel of the main window's status bar.
    virtual void StatusReadout(const QString& text) = 0;
    // The cost lines follow the pointer on the cost-benefit curve.
    virtual void MoveTheCostLines(double x, double y) = 0;
    // The control panel lists the samples within the tolerances of the point.
    virtual void ShowSinglePointID(float x, float y, double xTolerance, double yTolerance) = 0;
    // The control panel and the analysis selectors are disabled while a polygon is drawn.
    virtual void DisableAll() = 0;
    // Marks again which samples and blocks lie inside the working polygons.
    virtual void ConfigureSpatialInclusions() = 0;
    // The control panel's block-size and search-parameter boxes are painted again.
    virtual void RepaintPanelEntries() = 0;
};

class MapInteractionController {
public:
    // state: null for the program's state as it is at each event.
    MapInteractionController(MapOverlayModel& overlay, MapInteractionWindow& window, WindowInterface& windows,
                             MapPopupMenus& menus, ProgramState* state = nullptr);

    // The double click that ends drawing; the 300th edge ends drawing through it too. Null:
    // nothing ends the drawing but the user's own double click.
    void setPolygonDoubleClick(PolygonDoubleClick* handler) { m_doubleClick = handler; }
    // Other windows and menus from now on (a test's recorders).
    void setWindows(WindowInterface& windows) { m_windows = &windows; }
    void setMenus(MapPopupMenus& menus) { m_menus = &menus; }

    void mouseDown(int button, double x, double y);
    void mouseMove(int buttons, double x, double y);
    void mouseUp(double x, double y);

    // The user-placed sample picked last (0 none); the Delete key removes it.
    long SelectedUserSample() const { return m_selectedUserSample; }
    void setSelectedUserSample(long index) { m_selectedUserSample = index; }
    // The picked sample follows the pointer until the button is released.
    bool DraggingUserSample() const { return m_draggingUserSample; }

    // The tolerances of a pick: the reference circle's width and height in map units.
    double ReferenceWidth() const;
    double ReferenceHeight() const;

private:
    ProgramState& S() const;
    bool PolygonToolOn() const;
    bool ZoomModeOn() const;

    // Returns true when the click goes on with the picture tools.
    bool PolygonGesturesOnMouseDown(int button, double x, double y);
    void AddPolygonEdge(double x, double y);
    void PickVertex(int button, double x, double y);
    void PolygonGesturesOnMouseMove(int buttons, double x, double y);
    void StorePolygonOnMouseUp();

    void PickOrPlaceUserSample(double x, double y);
    void DragUserSample(double x, double y);

    void StartZoomBox(double x, double y);
    void FollowZoomBox(double x, double y);
    void CompleteZoomBox(double x, double y);
    void EndZoomModes();
    // True when a map has been drawn on screen, so that its scales can be zoomed and shifted.
    bool MapScalesAreKnown() const;
    void StartShift(double x, double y);
    void FollowShift(double x, double y);
    void CompleteShift(double x, double y);
    void PlaceShiftCrossHair(double x, double y);
    void EndShiftMode();
    void Readout(double x, double y);

    // The pop-up forms.
    void OpenPictureMenuWhilePlacingSamples();
    void OpenPictureMenuOnMap();
    void OpenPictureMenuWithPolygonTool();
    void OpenPictureMenuOnGraph();
    void OpenPolygonMenuToPaste();
    void OpenPolygonMenuOnEditedPolygon();

    double SamplePointWidth() const;
    double SamplePointHeight() const;

    MapOverlayModel& m_overlay;
    MapInteractionWindow& m_window;
    WindowInterface* m_windows;
    MapPopupMenus* m_menus;
    ProgramState* m_state;
    PolygonDoubleClick* m_doubleClick = nullptr;

    double m_shiftStartX = 0;
    double m_shiftStartY = 0;
    long m_selectedUserSample = 0;
    bool m_draggingUserSample = false;
};


// The text the 300th edge of a polygon shows.
QString TooManyEdgesText();

} // namespace uilogic
