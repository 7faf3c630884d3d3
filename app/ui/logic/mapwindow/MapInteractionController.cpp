/*
 * Turns each press, move and release on the map picture into one gesture, chosen by mode flags and
 * by the code of the picture being shown. Sample placing comes first and shuts out the rest; then
 * come polygon work, the zoom box and the shift. Vertex drags, zoom boxes and shifts span three
 * events: the press records where they start, moves alter the overlay, and the release commits the
 * result to the working polygon or the picture scale. Their progress is held partly in the program
 * state and partly in the overlay and the controller's own members, so the handlers depend on
 * events arriving in that order.
 */
#include "app/ui/logic/mapwindow/MapInteractionController.h"

#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/picture/MapWindowHost.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/ui/logic/mapwindow/PictureZoomState.h"
#include "app/ui/logic/mapwindow/PolygonDoubleClick.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/ui/logic/mapwindow/modJudgementalSamples.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace uilogic {

namespace {

using modPolygonalCode::LineX1;
using modPolygonalCode::LineY1;
using modPolygonalCode::MaximumLinesPerLevel;

constexpr draw::Color kRed = draw::RGB(255, 0, 0);
constexpr draw::Color kBlue = draw::RGB(0, 0, 255);

bool In(qint32 code, std::initializer_list<qint32> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The picture contents each step leaves out or serves.
bool NoPolygonGestures(qint32 c) { return In(c, {2, 4, 5, 6, 12, 13}); }
// These codes are all in NoPolygonGestures too, so one right click never opens both the graph form
// and the map form of the picture menu.
bool GraphPopup(qint32 c) { return In(c, {2, 5, 12, 13}); }
bool PostsSamples(qint32 c) { return In(c, {1, 7, 8, 9, 10, 14, 17, 18, 19, 20, 32, 33}); }
bool NoReadout(qint32 c) { return In(c, {2, 4, 6, 12, 15}); }
// The same codes as NoReadout with 13 added: on 13 the pointer is read out, but a release stores
// no polygon.
bool NoCapture(qint32 c) { return In(c, {2, 4, 6, 12, 13, 15}); }

// Map units per pixel of the picture, across and down (positive).
double UnitsPerPixel(double scaleSize, int pixels) { return pixels > 0 ? std::abs(scaleSize) / pixels : 0; }

// A step of a pointer move that fails (a level or a line that is not there) is passed over:
// the next one runs.
template <class Step>
void IgnoringFailure(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Both ends count as inside, so a click exactly on the edge of a tolerance still picks.
bool Within(double v, double low, double high) { return low <= v && v <= high; }

} // namespace

QString TooManyEdgesText()
{
    return QStringLiteral("You cannot exceed ") + QString::number(MaximumLinesPerLevel) +
           QStringLiteral("edges per polygon.  You will not be able to add any more edges to this particular polygon.");
}

// Only references and pointers are kept, so everything passed in must outlive the controller.
MapInteractionController::MapInteractionController(MapOverlayModel& overlay, MapInteractionWindow& window,
                                                   WindowInterface& windows, MapPopupMenus& menus, ProgramState* state)
    : m_overlay(overlay), m_window(window), m_windows(&windows), m_menus(&menus), m_state(state)
{
}

ProgramState& MapInteractionController::S() const { return m_state ? *m_state : State(); }

bool MapInteractionController::PolygonToolOn() const { return S().SelectToolOn || S().SpaceDefinitionToolOn; }

bool MapInteractionController::ZoomModeOn() const { return S().ZoomInMode || S().ZoomOutMode; }

double MapInteractionController::ReferenceWidth() const
{
    const draw::Surface& p = m_window.Picture();
    return graphics::kReferenceCircleWidthPixels * UnitsPerPixel(p.ScaleWidth(), p.Width());
}

double MapInteractionController::ReferenceHeight() const
{
    const draw::Surface& p = m_window.Picture();
    return graphics::kReferenceCircleHeightPixels * UnitsPerPixel(p.ScaleHeight(), p.Height());
}

// At 2 map units per pixel the 17 pixels of a sample point make 34 units, so a pick reaches 17
// units to either side of its centre. The value is worked out on each call because a zoom changes
// the scale.
double MapInteractionController::SamplePointWidth() const
{
    const draw::Surface& p = m_window.Picture();
    return kUserSamplePointPixels * UnitsPerPixel(p.ScaleWidth(), p.Width());
}

double MapInteractionController::SamplePointHeight() const
{
    const draw::Surface& p = m_window.Picture();
    return kUserSamplePointPixels * UnitsPerPixel(p.ScaleHeight(), p.Height());
}

// ---- The three handlers.

void MapInteractionController::mouseDown(int button, double x, double y)
{
    ProgramState& s = S();
    // Only a right click on the cost-benefit curve offers the cost-line items.
    m_menus->SetItemEnabled(MapMenu::CostLinePointerOn, false);
    // Both items are switched off on each press because the menu keeps its item states between
    // openings, and OpenPictureMenuOnMap and OpenPictureMenuWithPolygonTool do not set these two.
    m_menus->SetItemEnabled(MapMenu::CostLineQuery, false);

    if (s.PlacingUserDefinedSamples) {
        if (button == kLeftButton)
            PickOrPlaceUserSample(x, y);
        else if (button == kRightButton)
            OpenPictureMenuWhilePlacingSamples();
        return;
    }

    const qint32 content = s.PictureContent;
    if (!NoPolygonGestures(content)) {
        // A zoom mode suspends the polygon tool, so a box can be dragged in the middle of a
        // drawing without adding points to it.
        if (PolygonToolOn() && !ZoomModeOn()) {
            if (!PolygonGesturesOnMouseDown(button, x, y))
                return;
        } else if (button == kRightButton) {
            OpenPictureMenuOnMap();
        }
    }

    if (button == kLeftButton) {
        // Shift takes precedence over zoom when both flags are set: no box is started and the
        // press begins a shift instead.
        if (ZoomModeOn() && !s.ShiftMode)
            StartZoomBox(x, y);
        if (!ZoomModeOn() && !s.ShiftMode && PostsSamples(content))
            m_window.ShowSinglePointID(float(x), float(y), ReferenceWidth() / 2, ReferenceHeight() / 2);
        if (s.ShiftMode)
            StartShift(x, y);
    }

    if (button == kRightButton && GraphPopup(content))
        OpenPictureMenuOnGraph();
}

void MapInteractionController::mouseMove(int buttons, double x, double y)
{
    ProgramState& s = S();
    IgnoringFailure([&] { m_window.HideLegendBorder(); });
    // Without an open workspace there is nothing to read out or drag; the legend border is still
    // taken off first.
    if (s.WorkspaceFileName.isEmpty())
        return;
    if (s.PlacingUserDefinedSamples) {
        IgnoringFailure([&] { DragUserSample(x, y); });
        return;
    }
    const qint32 content = s.PictureContent;
    if (!NoReadout(content)) {
        IgnoringFailure([&] { Readout(x, y); });
        // Not wrapped as a whole, because this method guards its own steps one by one; a single
        // guard here would let one missing line cancel the rest of the drag.
        if (PolygonToolOn() && !ZoomModeOn() && !s.ShiftMode)
            PolygonGesturesOnMouseMove(buttons, x, y);
        if (ZoomModeOn() && s.ZoomBoxIsBeingDrawn)
            IgnoringFailure([&] { FollowZoomBox(x, y); });
        if (s.ShiftMode)
            IgnoringFailure([&] { FollowShift(x, y); });
    }
    // Code 12 is in NoReadout, so on this picture the cost lines are the only thing that follows
    // the pointer.
    if (content == 12)
        IgnoringFailure([&] { m_window.MoveTheCostLines(x, y); });
}

void MapInteractionController::mouseUp(double x, double y)
{
    ProgramState& s = S();
    if (s.PlacingUserDefinedSamples) {
        // Placing samples uses no picture tool: a shift or zoom left on from before must not
        // act on the release of a sample.
        m_draggingUserSample = false;
        return;
    }
    // SelectedVertex is above 0 only when the press hit a vertex, so releasing after a miss does
    // not store the polygon again.
    if (!NoCapture(s.PictureContent) && PolygonToolOn() && !ZoomModeOn() && s.PolygonIsBeingEdited &&
        s.SelectedVertex > 0)
        StorePolygonOnMouseUp();
    if (ZoomModeOn() && s.ZoomBoxIsBeingDrawn)
        CompleteZoomBox(x, y);
    if (s.ShiftMode)
        CompleteShift(x, y);
}

// ---- Polygons.

bool MapInteractionController::PolygonGesturesOnMouseDown(int button, double x, double y)
{
    ProgramState& s = S();
    auto& w = s.WorkingPolygons;
    const qint32 n = w.WorkingPolygonLineCount(w.CurrentPolygonLevel);

    // An empty level starts a polygon: the click is its first point, unless the clipboard
    // offers a polygon to paste there.
    if (n == 0 && ((s.SelectToolOn && s.PolygonIsFinished) || (s.SpaceDefinitionToolOn && !s.PolygonIsBeingEdited))) {
        if (button == kRightButton && s.PolygonClipboardFilled) {
            OpenPolygonMenuToPaste();
            s.PolygonIsBeingDrawn = false;
            return false;
        }
        // Control falls through to the next test, so the click that starts the drawing also stores
        // its first point.
        s.PolygonIsBeingDrawn = true;
        m_window.DisableAll();
    }

    if (s.PolygonIsBeingDrawn) {
        AddPolygonEdge(x, y);
        return false;
    }
    if (s.PolygonIsBeingEdited) {
        PickVertex(button, x, y);
        return false;
    }
    if (button == kRightButton) {
        OpenPictureMenuWithPolygonTool();
        return false;
    }
    return true;
}

void MapInteractionController::AddPolygonEdge(double x, double y)
{
    ProgramState& s = S();
    auto& w = s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    const qint32 before = w.WorkingPolygonLineCount(level);
    // The working polygon holds no more lines: a further click adds nothing.
    if (before >= MaximumLinesPerLevel)
        return;
    const qint32 n = before + 1;
    w.WorkingPolygonLineCount(level) = n;

    std::vector<OverlayLine>& lines = m_overlay.PolygonLineControls;
    // The list needs n + 1 entries because of the closing line at 0. It grows but is not shrunk
    // here, so entries of an earlier, longer polygon can remain; the reset below clears the one
    // being reused. References into the list are taken only after this resize, which may move its
    // storage.
    if (lines.size() <= std::size_t(n))
        lines.resize(std::size_t(n) + 1);
    OverlayLine& edge = lines[std::size_t(n)];
    edge = OverlayLine{};
    edge.X1 = edge.X2 = x;
    edge.Y1 = edge.Y2 = y;
    // The edge before ends where this click is, wherever the rubber band last was.
    if (n > 1) {
        lines[std::size_t(n - 1)].X2 = x;
        lines[std::size_t(n - 1)].Y2 = y;
    }
    OverlayLine& closing = lines[0];
    closing.X2 = lines[1].X1;
    closing.Y2 = lines[1].Y1;
    closing.X1 = edge.X2;
    closing.Y1 = edge.Y2;
    closing.Colour = draw::kBlack;
    closing.Visible = true;
    edge.Visible = true;

    // The limit ends the drawing by the same route as a user's double click. The count and lines
    // are already complete at this point, so the handler sees the full polygon.
    if (n == MaximumLinesPerLevel) {
        m_windows->Tell(TooManyEdgesText());
        if (m_doubleClick)
            m_doubleClick->GraphicsPictureBox_DblClick();
    }
}

// Takes the first vertex whose reference-sized box holds the click, so of overlapping vertices the
// lowest number wins. The colours announce the drag that follows: a left press turns one circle
// red for moving a single vertex, a right press turns the whole polygon red for moving all of it.
void MapInteractionController::PickVertex(int button, double x, double y)
{
    ProgramState& s = S();
    auto& w = s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    const qint32 n = std::min(w.WorkingPolygonLineCount(level), MaximumLinesPerLevel);
    const double halfWidth = ReferenceWidth() / 2;
    const double halfHeight = ReferenceHeight() / 2;

    // Cleared before the search so that a miss leaves nothing selected; moves and the release both
    // test for a value above 0.
    s.SelectedVertex = 0;
    for (qint32 i = 1; i <= n; ++i) {
        const double xi = w.WorkingPolygon(level, i, LineX1);
        const double yi = w.WorkingPolygon(level, i, LineY1);
        if (!Within(x, xi - halfWidth, xi + halfWidth) || !Within(y, yi - halfHeight, yi + halfHeight))
            continue;
        s.SelectedVertex = qint16(i);
        if (button == kLeftButton) {
            // Circles are numbered like vertices, from 1, so vertex i owns circle i.
            for (std::size_t k = 0; k < m_overlay.VertexCircle.size(); ++k)
                m_overlay.VertexCircle[k].Colour = k == std::size_t(i) ? kRed : kBlue;
            for (OverlayLine& line : m_overlay.PolygonLineControls)
                line.Colour = draw::kBlack;
        } else if (button == kRightButton) {
            for (OverlayCircle& circle : m_overlay.VertexCircle)
                circle.Colour = kRed;
            for (OverlayLine& line : m_overlay.PolygonLineControls)
                line.Colour = kRed;
        }
        break;
    }

    if (button == kRightButton && s.SelectedVertex == 0) {
        // Remembers the clicked place for the insert item of the menu, since the pointer will have
        // moved by the time the user chooses.
        s.InsertVertexX = x;
        s.InsertVertexY = y;
        OpenPolygonMenuOnEditedPolygon();
    }
}

void MapInteractionController::PolygonGesturesOnMouseMove(int buttons, double x, double y)
{
    ProgramState& s = S();
    auto& w = s.WorkingPolygons;
    std::vector<OverlayLine>& lines = m_overlay.PolygonLineControls;
    qint32 n = 0;
    IgnoringFailure([&] { n = w.WorkingPolygonLineCount(w.CurrentPolygonLevel); });
    const auto line = [&](qint32 k) -> OverlayLine& { return lines.at(std::size_t(k)); };

    // The rubber band: the last edge and the closing line meet at the pointer.
    if (s.PolygonIsBeingDrawn) {
        IgnoringFailure([&] {
            line(n).X2 = x;
            line(n).Y2 = y;
        });
        IgnoringFailure([&] {
            line(0).X1 = x;
            line(0).Y1 = y;
        });
    }

    const qint32 v = s.SelectedVertex;
    if (!s.PolygonIsBeingEdited || v <= 0)
        return;
    const double width = ReferenceWidth();
    const double height = ReferenceHeight();
    if (buttons == kLeftButton) {
        // One vertex: the line that starts there and the line before it, which ends there.
        IgnoringFailure([&] {
            line(v - 1).X1 = x;
            line(v - 1).Y1 = y;
        });
        IgnoringFailure([&] {
            OverlayLine& before = line(v == 1 ? n - 1 : v - 2);
            before.X2 = x;
            before.Y2 = y;
        });
        IgnoringFailure([&] {
            OverlayCircle& circle = m_overlay.VertexCircle.at(std::size_t(v));
            circle.Left = x - width / 2;
            // Map y grows upward, so the top of the circle is the larger y, half a height above
            // the centre.
            circle.Top = y + height / 2;
            circle.Width = width;
            circle.Height = height;
        });
    } else if (buttons == kRightButton) {
        // The whole polygon, so that the picked vertex stays under the pointer.
        IgnoringFailure([&] {
            // The step is measured from where the vertex is now, not from the press, and must be
            // taken before the loop moves that line. With the vertex at 10 and the pointer at 13
            // the step is 3; when the pointer reaches 15 the next step is 2, so the moves add up
            // without drifting.
            const double dx = x - line(v - 1).X1;
            const double dy = y - line(v - 1).Y1;
            for (qint32 k = 0; k < n && std::size_t(k) < lines.size(); ++k) {
                lines[std::size_t(k)].X1 += dx;
                lines[std::size_t(k)].Y1 += dy;
                lines[std::size_t(k)].X2 += dx;
                lines[std::size_t(k)].Y2 += dy;
            }
            for (qint32 k = 1; k <= n && std::size_t(k) < m_overlay.VertexCircle.size(); ++k) {
                m_overlay.VertexCircle[std::size_t(k)].Left += dx;
                m_overlay.VertexCircle[std::size_t(k)].Top += dy;
            }
        });
    }
}

void MapInteractionController::StorePolygonOnMouseUp()
{
    ProgramState& s = S();
    // The dragged lines must be captured before the inclusions are worked out, since those are
    // judged against the working polygons.
    modPolygonalCode::CapturePolygonLinesFromMap(m_overlay, *m_windows, s);
    if (s.PictureContent != 11)
        m_window.ConfigureSpatialInclusions();
}

// ---- User-placed samples.

void MapInteractionController::PickOrPlaceUserSample(double x, double y)
{
    ProgramState& s = S();
    s.JudgementalDesignIsSaved = false;
    m_windows->ApplyRules();

    std::vector<OverlaySamplePoint>& points = m_overlay.JudgementalSamplePoint;
    const std::size_t m = points.size();
    m_draggingUserSample = false;
    if (m_selectedUserSample >= 0 && std::size_t(m_selectedUserSample) < m)
        points[std::size_t(m_selectedUserSample)].Picked = false;
    m_selectedUserSample = 0;

    const double halfWidth = SamplePointWidth() / 2;
    const double halfHeight = SamplePointHeight() / 2;
    // Every point under the click turns blue; the last of them is the one picked.
    for (std::size_t i = 1; i < m; ++i) {
        OverlaySamplePoint& p = points[i];
        if (!p.Visible || !Within(x, p.Easting - halfWidth, p.Easting + halfWidth) ||
            !Within(y, p.Northing - halfHeight, p.Northing + halfHeight))
            continue;
        m_draggingUserSample = true;
        m_selectedUserSample = long(i);
        p.Picked = true;
    }
    // A pick ends here. A newly placed sample, by contrast, is neither selected nor draggable
    // until it is pressed again.
    if (m_selectedUserSample != 0)
        return;

    if (!s.UserSamples)
        s.UserSamples = std::make_shared<colUserSamples>();
    const clsPictureProperties* picture = s.PictureProperties.get();
    // In three dimensions the sample goes to the middle of the displayed depth range: limits of 10
    // and 20 give 15. Otherwise, or without picture properties, the depth is 0.
    const double depth = s.DataIsThreeDimensional && picture ? (picture->ZCrossMin + picture->ZCrossMax) / 2 : 0;
    modJudgementalSamples::PlaceUserSample(*s.UserSamples, m_overlay, x, y, depth);
}

void MapInteractionController::DragUserSample(double x, double y)
{
    if (!m_draggingUserSample)
        return;
    // The checked access throws if the selected point no longer exists; mouseMove passes over that
    // failure.
    OverlaySamplePoint& p = m_overlay.JudgementalSamplePoint.at(std::size_t(m_selectedUserSample));
    p.Easting = x;
    p.Northing = y;
    ProgramState& s = S();
    // The overlay index written as text is the key of the stored sample, so point 3 belongs to key
    // "3". Both copies move together, which keeps the design in step with what is shown.
    const QString key = QString::number(m_selectedUserSample);
    if (s.UserSamples && s.UserSamples->Contains(key)) {
        clsUserSample& sample = *s.UserSamples->Item(key);
        sample.Easting = x;
        sample.Northing = y;
    }
}

// ---- Zoom box.

void MapInteractionController::StartZoomBox(double x, double y)
{
    ProgramState& s = S();
    // Stays set for the whole zoom gesture; EndZoomModes clears it.
    s.ControlPanelSetupSuppressed = true;
    s.ZoomBoxStartX = x;
    s.ZoomBoxStartY = y;
    s.ZoomBoxIsBeingDrawn = true;
    m_overlay.ZoomBox = OverlayBox{x, y, 0, 0, true, true, 1};
}

void MapInteractionController::FollowZoomBox(double x, double y)
{
    ProgramState& s = S();
    s.ZoomBoxEndX = x;
    s.ZoomBoxEndY = y;
    OverlayBox& box = m_overlay.ZoomBox;
    // Keeps the sizes positive whichever way the box is dragged, with Top as the larger y. From a
    // start at (10,20) to a pointer at (4,26), Left is 4, Top is 26, and width and height are both
    // 6.
    box.Top = y > s.ZoomBoxStartY ? y : s.ZoomBoxStartY;
    box.Height = std::abs(s.ZoomBoxStartY - y);
    box.Left = x >= s.ZoomBoxStartX ? s.ZoomBoxStartX : x;
    box.Width = std::abs(s.ZoomBoxStartX - x);
}

// Zero means a scale was never set. The test is for non-zero, not positive, because a map's height
// is negative. Callers dereference PictureProperties right after a true result, so the null test
// has to stay in here.
bool MapInteractionController::MapScalesAreKnown() const
{
    const clsPictureProperties* p = S().PictureProperties.get();
    const PictureScale stored = m_window.StoredPictureScale();
    return p && p->ZoomScaleWidth != 0 && p->ZoomScaleHeight != 0 && stored.Width != 0 && stored.Height != 0;
}

void MapInteractionController::EndZoomModes()
{
    ProgramState& s = S();
    s.ZoomInMode = false;
    s.ZoomOutMode = false;
    m_menus->SetItemChecked(MapMenu::ZoomIn, false);
    m_menus->SetItemChecked(MapMenu::ZoomOut, false);
    s.ControlPanelSetupSuppressed = false;
    m_window.RepaintPanelEntries();
}

void MapInteractionController::CompleteZoomBox(double x, double y)
{
    ProgramState& s = S();
    s.ZoomBoxEndX = x;
    s.ZoomBoxEndY = y;
    OverlayBox& box = m_overlay.ZoomBox;
    box.Dashed = false;
    box.BorderWidth = 2;
    box.Visible = false;
    s.ZoomBoxIsBeingDrawn = false;

    // Before any map was drawn there is no view to zoom: the box only ends the mode.
    if (!MapScalesAreKnown()) {
        EndZoomModes();
        return;
    }
    // Non-null because MapScalesAreKnown has just returned true.
    clsPictureProperties& picture = *s.PictureProperties;

    const double xmin = std::min(s.ZoomBoxStartX, s.ZoomBoxEndX);
    const double xmax = std::max(s.ZoomBoxStartX, s.ZoomBoxEndX);
    const double ymin = std::min(s.ZoomBoxEndY, s.ZoomBoxStartY);
    const double ymax = std::max(s.ZoomBoxEndY, s.ZoomBoxStartY);
    // A click without a drag, or a perfectly flat box, gives no extent and would divide by zero
    // below. The scale then stays as it is, but the picture is still redrawn and the mode still
    // ends.
    if (xmax != xmin && ymax != ymin) {
        double left = xmin, right = xmax, bottom = ymin, top = ymax;
        if (!s.ZoomInMode) {
            // Zooming out shrinks the whole view into the box: the new view is as many times
            // the old one as the old one is the box, and the old view sits where the box was.
            const PictureScale v = m_window.StoredPictureScale();
            // With a view from 0 to 100 and a box from 40 to 60, fx is 5, left becomes -200 and
            // right 300. The new view is 500 wide and the old one fills its middle fifth, just as
            // the box filled the old view. The minus sign in fy makes up for the negative height.
            const double fx = v.Width / (xmax - xmin);
            const double fy = -v.Height / (ymax - ymin);
            const double viewBottom = v.Top + v.Height;
            left = v.Left - (xmin - v.Left) * fx;
            right = v.Left + v.Width + (v.Left + v.Width - xmax) * fx;
            bottom = viewBottom - (ymin - viewBottom) * fy;
            top = v.Top + (v.Top - ymax) * fy;
        }
        double fitTop = 0, fitHeight = 0, fitWidth = 0, fitLeft = 0;
        // The extent is fitted to the picture box before it is used; when the fit reports failure
        // the scale is left untouched.
        if (modGraphicFunctionsLibrary::FitExtentToPictureBox(m_window.Picture(), left, right, bottom, top, fitTop, fitHeight, fitWidth,
                                            fitLeft))
            ZoomToScale(picture, fitLeft, fitTop, fitWidth, fitHeight);
    }
    if (picture.ZoomScaleWidth == 0 || picture.ZoomScaleHeight == 0)
        return;

    picture.ThePictureIsZoomed = true;
    if (picture.ShowingXY && picture.ShowingGIS)
        m_window.setGISViewWasZoomed(true);
    m_windows->Redraw(false);
    // The polygon being drawn is made of the drawing's own lines, which keep their map places.
    if ((s.PictureContent < 11 || s.PictureContent > 12) && picture.ShowingXY && PolygonToolOn() &&
        !s.PolygonIsBeingDrawn)
        IgnoringFailure([&] { modPolygonalCode::PositionPolygonLineControls(m_overlay, s); });
    EndZoomModes();
}

// ---- Shift.

void MapInteractionController::EndShiftMode()
{
    ProgramState& s = S();
    s.ShiftMode = false;
    m_menus->SetItemChecked(MapMenu::ShiftPicture, false);
    m_overlay.XShiftLine.Visible = false;
    m_overlay.YShiftLine.Visible = false;
    m_overlay.TraceLine.Visible = false;
}

// Sets positions only and leaves visibility to the callers: the vertical line spans the full scale
// height at x, the horizontal one the full width at y.
void MapInteractionController::PlaceShiftCrossHair(double x, double y)
{
    const draw::Surface& p = m_window.Picture();
    m_overlay.XShiftLine.X1 = x;
    m_overlay.XShiftLine.Y1 = p.ScaleTop();
    m_overlay.XShiftLine.X2 = x;
    m_overlay.XShiftLine.Y2 = p.ScaleTop() + p.ScaleHeight();
    m_overlay.YShiftLine.X1 = p.ScaleLeft();
    m_overlay.YShiftLine.Y1 = y;
    m_overlay.YShiftLine.X2 = p.ScaleLeft() + p.ScaleWidth();
    m_overlay.YShiftLine.Y2 = y;
}

void MapInteractionController::StartShift(double x, double y)
{
    // Before any map was drawn there is no view to shift.
    if (!MapScalesAreKnown()) {
        EndShiftMode();
        return;
    }
    S().PictureProperties->ThePictureIsZoomed = true;
    PlaceShiftCrossHair(x, y);
    m_shiftStartX = x;
    m_shiftStartY = y;
    // The trace line starts with both ends at the press; later moves shift only its second end, so
    // it shows the distance dragged.
    m_overlay.TraceLine = OverlayLine{x, y, x, y, true};
}

void MapInteractionController::FollowShift(double x, double y)
{
    if (!MapScalesAreKnown()) {
        EndShiftMode();
        return;
    }
    S().PictureProperties->ThePictureIsZoomed = true;
    PlaceShiftCrossHair(x, y);
    // The cross-hair becomes visible on the first move in shift mode, whether or not a button is
    // held.
    m_overlay.XShiftLine.Visible = true;
    m_overlay.YShiftLine.Visible = true;
    m_overlay.TraceLine.X2 = x;
    m_overlay.TraceLine.Y2 = y;
}

void MapInteractionController::CompleteShift(double x, double y)
{
    if (!MapScalesAreKnown()) {
        EndShiftMode();
        return;
    }
    clsPictureProperties& picture = *S().PictureProperties;
    const draw::Surface& p = m_window.Picture();
    // The map follows the pointer: a drag to the right shows what lay further left.
    ZoomToScale(picture, picture.ZoomScaleLeft + (m_shiftStartX - x), picture.ZoomScaleTop + (m_shiftStartY - y),
                p.ScaleWidth(), p.ScaleHeight());
    m_overlay.YShiftLine.Visible = false;
    m_overlay.XShiftLine.Visible = false;
    m_overlay.TraceLine.X2 = x;
    m_overlay.TraceLine.Y2 = y;
    m_overlay.TraceLine.Visible = false;
    m_windows->Redraw(false);
}

// ---- Read-out.

void MapInteractionController::Readout(double x, double y)
{
    const clsPictureProperties* p = S().PictureProperties.get();
    const QString xFormat = p ? p->CurrentXAxisNumberFormat : QString();
    const QString yFormat = p ? p->CurrentYAxisNumberFormat : QString();
    m_window.StatusReadout("(" + runtime::Format(x, xFormat) + " ," + runtime::Format(y, yFormat) + ")");
}

// ---- Pop-up forms.

void MapInteractionController::OpenPictureMenuWhilePlacingSamples()
{
    for (const QString& item : {MapMenu::CopyPolygon2, MapMenu::PastePolygon2, MapMenu::ShiftPicture, MapMenu::ZoomIn,
                                MapMenu::ZoomOut, MapMenu::Restore, MapMenu::CostLinePointerOn, MapMenu::CostLineQuery})
        m_menus->SetItemEnabled(item, false);
    m_menus->Popup(MapMenu::PictureHelper);
}

void MapInteractionController::OpenPictureMenuOnMap()
{
    const ProgramState& s = S();
    m_menus->SetItemEnabled(MapMenu::CopyPolygon2, false);
    m_menus->SetItemEnabled(MapMenu::PastePolygon2, false);
    // This menu also opens during a zoom mode with a polygon tool on, so a drawing or an edit may
    // still be in progress; shifting is withheld until it ends.
    m_menus->SetItemEnabled(MapMenu::ShiftPicture, !s.PolygonIsBeingDrawn && !s.PolygonIsBeingEdited);
    for (const QString& item : {MapMenu::ZoomIn, MapMenu::ZoomOut, MapMenu::Restore})
        m_menus->SetItemEnabled(item, true);
    m_menus->Popup(MapMenu::PictureHelper);
}

void MapInteractionController::OpenPictureMenuWithPolygonTool()
{
    const ProgramState& s = S();
    const auto& w = s.WorkingPolygons;
    // Copying needs a real polygon: three edges enable the item, two do not. This menu is reached
    // only when no polygon is being drawn or edited, so the shift and zoom items need no further
    // test.
    m_menus->SetItemEnabled(MapMenu::CopyPolygon2, w.WorkingPolygonLineCount(w.CurrentPolygonLevel) > 2);
    m_menus->SetItemEnabled(MapMenu::PastePolygon2, s.PolygonClipboardFilled);
    for (const QString& item : {MapMenu::ShiftPicture, MapMenu::ZoomIn, MapMenu::ZoomOut, MapMenu::Restore})
        m_menus->SetItemEnabled(item, true);
    m_menus->Popup(MapMenu::PictureHelper);
}

void MapInteractionController::OpenPictureMenuOnGraph()
{
    for (const QString& item : {MapMenu::CopyPolygon2, MapMenu::PastePolygon2, MapMenu::ShiftPicture, MapMenu::ZoomIn,
                                MapMenu::ZoomOut, MapMenu::Restore})
        m_menus->SetItemEnabled(item, false);
    // On the other graphs both cost-line items stay disabled.
    const bool costCurve = S().PictureContent == 12;
    m_menus->SetItemEnabled(MapMenu::CostLinePointerOn, costCurve);
    m_menus->SetItemEnabled(MapMenu::CostLineQuery, costCurve);
    m_menus->Popup(MapMenu::PictureHelper);
}

void MapInteractionController::OpenPolygonMenuToPaste()
{
    // The level is empty when this opens, so there is nothing to copy and no edge to take a new
    // vertex.
    m_menus->SetItemEnabled(MapMenu::CopyPolygon, false);
    m_menus->SetItemEnabled(MapMenu::InsertAVertex, false);
    m_menus->SetItemEnabled(MapMenu::PastePolygon, true);
    m_menus->Popup(MapMenu::Polygon);
}

void MapInteractionController::OpenPolygonMenuOnEditedPolygon()
{
    const ProgramState& s = S();
    const auto& w = s.WorkingPolygons;
    const qint32 n = w.WorkingPolygonLineCount(w.CurrentPolygonLevel);
    // A new vertex adds an edge, so the item is withheld once the level is full.
    m_menus->SetItemEnabled(MapMenu::InsertAVertex, n < MaximumLinesPerLevel);
    m_menus->SetItemEnabled(MapMenu::CopyPolygon, n > 2);
    m_menus->SetItemEnabled(MapMenu::PastePolygon, s.PolygonClipboardFilled);
    m_menus->Popup(MapMenu::Polygon);
}

} // namespace uilogic
