/*
 * Edits the working polygon of the current level in response to double clicks, the Delete key and
 * the insert, copy, paste and drop commands. Double clicks move the state flags from drawing to
 * finished, to editing and back to finished. Inserting and deleting change the overlay's line
 * controls first and then have ApplyAndRedraw capture them into the working arrays, while pasting
 * fills the arrays and loads the controls from them. Vertex i is the start of edge i, with its
 * circle at index i and its line control at index i - 1.
 */
#include "app/ui/logic/mapwindow/PolygonEditing.h"

#include "app/graphics/clsPolygons.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/ui/logic/mapwindow/modJudgementalSamples.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modMapProductsOfState.h"

#include <algorithm>
#include <cmath>

namespace uilogic {

namespace {

using namespace modPolygonalCode;

// Start value for distance searches, larger than any distance expected on a map.
constexpr double kFarAway = 1E+20;

// Pictures on which a double click means nothing to a polygon: the histograms, code 4 and
// the cost-benefit curve.
bool IgnoresDoubleClick(qint32 content) { return content == 2 || content == 4 || content == 6 || content == 12; }

// Both ends count as inside, and a and b may come in either order.
bool IsBetween(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

} // namespace

// Recomputes which samples and blocks the working polygons include. The work is done on local
// copies, and the state receives them after a run without errors; otherwise the previous flags
// stay as they were.
void ConfigureSpatialInclusionsOfState(ProgramState& s)
{
    const auto grid = GeospatialParametersOf(s, s.CurrentContaminantIndex);
    if (!grid || s.NumberOfData < 1)
        return;
    SampleSet samples = modMapProductsOfState::SampleSetOfState(s);
    const runtime::Array1<qint32> levelCounts = modMapProductsOfState::DataLevelCountsOfState(s);
    runtime::Array1<bool> blocks;
    clsErrorReport report;
    modInterpolationInclusion::ConfigureSpatialInclusions(
        s.PictureContent, qint32(s.NumberOfData), levelCounts, s.ZDataLevels, *grid, nullptr,
        s.WorkingPolygons.WorkingPolygonLineCount, s.WorkingPolygons.WorkingPolygon, samples, blocks, report);
    if (report.ErrorID() != 0)
        return;
    s.DataIsIncluded = samples.Included;
    s.IncludeFlags = blocks;
}

PolygonEditing::PolygonEditing(MapOverlayModel& overlay, WindowInterface& windows, PolygonWindows& map,
                               ProgramState& state)
    : m_overlay(overlay), m_windows(windows), m_map(map), m_s(state)
{
}

// The clamp lets callers use the result as a loop bound or size without testing the stored count
// again.
qint32 PolygonEditing::CurrentLineCount() const
{
    const WorkingPolygonArrays& w = m_s.WorkingPolygons;
    return std::clamp<qint32>(w.WorkingPolygonLineCount(w.CurrentPolygonLevel), 0, MaximumLinesPerLevel);
}

void PolygonEditing::SetCurrentLineCount(qint32 n)
{
    WorkingPolygonArrays& w = m_s.WorkingPolygons;
    w.WorkingPolygonLineCount(w.CurrentPolygonLevel) = n;
}

// Loads the controls when there are fewer than edges. Element 0 must exist even for a polygon
// without edges, hence the minimum of 1.
void PolygonEditing::EnsureLineControls()
{
    if (qint32(m_overlay.PolygonLineControls.size()) < std::max<qint32>(1, CurrentLineCount()))
        LoadPolygonLineControls(m_overlay, m_s);
}

// The order matters: the controls must exist before they are captured, and the inclusions come
// after the capture because they depend on the working polygon lines. The redraw comes last so
// that it shows the new state.
void PolygonEditing::ApplyAndRedraw(bool inclusions)
{
    EnsureLineControls();
    CapturePolygonLinesFromMap(m_overlay, m_windows, m_s);
    if (inclusions)
        m_map.ConfigureSpatialInclusions();
    m_map.OverlayChanged();
    m_windows.Redraw(false);
}

void PolygonEditing::RemoveCirclesAndBlacken()
{
    // Element 0 stays as the placeholder that keeps circle numbers equal to vertex numbers.
    m_overlay.VertexCircle.resize(1);
    for (OverlayLine& line : m_overlay.PolygonLineControls)
        line.Colour = OverlayBlack;
    m_map.OverlayChanged();
}

// Each call makes at most one step, since the flags set in one branch would otherwise satisfy the
// next one. If the select tool is on but none of its three cases applies, control goes on to the
// space definition tool.
void PolygonEditing::GraphicsPictureBox_DblClick()
{
    ProgramState& s = m_s;
    if (IgnoresDoubleClick(s.PictureContent) || s.PlacingUserDefinedSamples)
        return;
    const qint32 n = CurrentLineCount();
    // The line that followed the pointer since the last click lies after the drawn edges.
    const auto removePointerLine = [this, n] {
        // With 3 edges and 4 controls the fourth is dropped. Without edges the limit is 1, so
        // element 0 remains.
        if (qint32(m_overlay.PolygonLineControls.size()) > std::max<qint32>(1, n))
            m_overlay.PolygonLineControls.pop_back();
        m_map.OverlayChanged();
    };

    if (s.SelectToolOn) {
        if (s.PolygonIsBeingDrawn) {
            s.PolygonIsBeingDrawn = false;
            m_map.DefaultScreenPointer();
            s.SpaceDefinitionIsBeingDrawn = false;
            s.PolygonIsBeingEdited = false;
            s.PolygonIsFinished = true;
            if (n >= 1) {
                ApplyAndRedraw(s.PictureContent != 11);
                removePointerLine();
            }
            m_windows.ApplyRules();
            return;
        }
        // For picture contents 13 and 5 a finished polygon does not enter editing here.
        if (s.PolygonIsFinished && s.PictureContent != 13 && s.PictureContent != 5) {
            SetTheVertices();
            s.PolygonIsFinished = false;
            s.PolygonIsBeingEdited = true;
            s.SpaceDefinitionIsBeingDrawn = false;
            m_map.DisableAll();
            m_map.DefaultScreenPointer();
            return;
        }
        if (s.PolygonIsBeingEdited) {
            RemoveCirclesAndBlacken();
            s.PolygonIsBeingEdited = false;
            s.PolygonIsFinished = true;
            s.SpaceDefinitionIsBeingDrawn = false;
            m_windows.ApplyRules();
            m_windows.Redraw(false);
            return;
        }
    }

    if (s.SpaceDefinitionToolOn) {
        // Unlike with the select tool, the polygon is not marked finished here: the definition is
        // still being drawn until cmdFinishedDrawingPolygon_Click ends it, and that command is
        // enabled now.
        if (s.PolygonIsBeingDrawn) {
            s.PolygonIsBeingDrawn = false;
            m_map.DefaultScreenPointer();
            if (n >= 1) {
                ApplyAndRedraw(s.PictureContent != 11);
                removePointerLine();
            }
            m_windows.ApplyRules();
            m_map.SetFinishedEnabled(true);
            return;
        }
        // Editing can start in two situations: in the middle of drawing a definition, once the
        // current level has an edge, or after the polygon has been finished.
        if ((n >= 1 && s.SpaceDefinitionIsBeingDrawn && !s.PolygonIsBeingEdited) || s.PolygonIsFinished) {
            SetTheVertices();
            s.PolygonIsFinished = false;
            s.PolygonIsBeingEdited = true;
            if (s.SelectToolOn)
                s.SpaceDefinitionIsBeingDrawn = false;
            m_map.SetFinishedEnabled(false);
            m_map.DisableAll();
        } else if (s.PolygonIsBeingEdited) {
            RemoveCirclesAndBlacken();
            // The finish command comes back if the definition was still being drawn when editing
            // began; otherwise the polygon returns to the finished state below.
            m_map.SetFinishedEnabled(s.SpaceDefinitionIsBeingDrawn);
            s.PolygonIsBeingEdited = false;
            if (!s.SpaceDefinitionIsBeingDrawn)
                s.PolygonIsFinished = true;
            m_windows.ApplyRules();
            m_windows.Redraw(false);
        }
    }
    m_map.DefaultScreenPointer();
}

// Rebuilds the circles from the working arrays, one on the start point of each edge. Northing
// grows upwards, so the top is the centre plus half the height: a circle of size 10 around (100,
// 200) gets left 95 and top 205.
void PolygonEditing::SetTheVertices()
{
    const WorkingPolygonArrays& w = m_s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    double width = 0, height = 0;
    m_map.ReferenceCircleSize(width, height);
    m_overlay.VertexCircle.resize(1);
    for (qint32 i = 1; i <= CurrentLineCount(); ++i) {
        OverlayCircle circle;
        circle.Left = w.WorkingPolygon(level, i, LineX1) - width / 2;
        circle.Top = w.WorkingPolygon(level, i, LineY1) + height / 2;
        circle.Width = width;
        circle.Height = height;
        circle.Visible = true;
        circle.Colour = OverlayBlue;
        m_overlay.VertexCircle.push_back(circle);
    }
    m_map.OverlayChanged();
}

// Ends the drawing of a space definition. The state flags are settled before the polygons are
// stored and the rules applied, so both steps run with the finished state.
void PolygonEditing::cmdFinishedDrawingPolygon_Click()
{
    m_s.SpaceDefinitionIsBeingDrawn = false;
    m_s.PolygonIsBeingEdited = false;
    m_s.PolygonIsFinished = true;
    m_map.SetFinishedVisible(false);
    StoreWorkingPolygonsInSpaceDefinition(m_windows, m_s);
    m_windows.ApplyRules();
}

// Splits the edge nearest to the stored insert point into two edges that meet there. Nearness is
// the smaller of the vertical and the horizontal distance to the edge, not the perpendicular one.
void PolygonEditing::InsertAVertex()
{
    const WorkingPolygonArrays& w = m_s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    const double px = m_s.InsertVertexX;
    const double py = m_s.InsertVertexY;
    const qint32 n = CurrentLineCount();
    m_selectedEdge = -1;
    // The edges stop at 300; "Insert a Vertex" is not offered there, and no call makes more.
    if (n >= MaximumLinesPerLevel)
        return;

    double minimum = kFarAway;
    for (qint32 i = 1; i <= n; ++i) {
        const double x1 = w.WorkingPolygon(level, i, LineX1), y1 = w.WorkingPolygon(level, i, LineY1);
        const double x2 = w.WorkingPolygon(level, i, LineX2), y2 = w.WorkingPolygon(level, i, LineY2);
        double d = kFarAway;
        // For an edge from (0, 0) to (10, 5) and the point (4, 3), the edge passes at y = 2, a
        // distance of 1. The horizontal test below finds x = 6, a distance of 2, so 1 is kept. The
        // x1 != x2 test also guards the division.
        if (x1 != x2 && IsBetween(px, x1, x2)) {
            const double ye = (y2 - y1) / (x2 - x1) * (px - x2) + y2;
            d = std::fabs(py - ye);
        } else if (x1 == x2) {
            d = std::fabs(px - x1);
        }
        if (y1 != y2 && IsBetween(py, y1, y2)) {
            const double xe = (py - y2) * (x2 - x1) / (y2 - y1) + x2;
            d = std::min(d, std::fabs(px - xe));
        } else if (y1 == y2 && std::fabs(py - y2) < d) {
            d = std::fabs(py - y2);
        }
        // The strict comparison keeps the first of equally near edges. The stored edge number
        // counts from 0, as the line controls do.
        if (d < minimum) {
            minimum = d;
            m_selectedEdge = i - 1;
        }
    }
    // Without edges, or with none alongside the point, nothing has been changed yet and the
    // polygon stays as it is.
    if (m_selectedEdge < 0)
        return;

    const qint32 e = m_selectedEdge;
    EnsureLineControls();
    std::vector<OverlayLine>& lines = m_overlay.PolygonLineControls;
    // Cuts any control beyond the drawn edges, so that the one added below lands exactly at index
    // n.
    lines.resize(std::size_t(n));
    std::vector<OverlayCircle>& circles = m_overlay.VertexCircle;
    // A circle for every vertex, so that the shifts below address existing elements.
    circles.resize(std::size_t(n + 1));

    OverlayLine added;
    added.Colour = lines[0].Colour;
    lines.push_back(added);
    OverlayCircle newCircle;
    newCircle.Width = 4 * m_s.PlotRadius;
    newCircle.Height = 4 * m_s.PlotRadius;
    circles.push_back(newCircle);

    for (qint32 k = n; k >= e + 2; --k) {
        lines[std::size_t(k)].X1 = lines[std::size_t(k - 1)].X1;
        lines[std::size_t(k)].Y1 = lines[std::size_t(k - 1)].Y1;
        lines[std::size_t(k)].X2 = lines[std::size_t(k - 1)].X2;
        lines[std::size_t(k)].Y2 = lines[std::size_t(k - 1)].Y2;
    }
    // These references are taken after the push_back, because growing the vector may move its
    // elements.
    OverlayLine& split = lines[std::size_t(e)];
    OverlayLine& after = lines[std::size_t(e + 1)];
    after.X1 = px;
    after.Y1 = py;
    // The old end point must be handed on before the split edge is shortened to the new vertex.
    after.X2 = split.X2;
    after.Y2 = split.Y2;
    split.X2 = px;
    split.Y2 = py;
    // The added control starts hidden and the shifts copy coordinates alone, so the last one has
    // to be shown explicitly.
    lines[std::size_t(n)].Visible = true;

    // The circles shift in the same way, one index higher than the lines. With 4 edges and e = 1
    // the new vertex is number 3, the start of line control 2.
    for (qint32 k = n + 1; k >= e + 3; --k) {
        circles[std::size_t(k)].Left = circles[std::size_t(k - 1)].Left;
        circles[std::size_t(k)].Top = circles[std::size_t(k - 1)].Top;
    }
    // The offset of two radii is half the circle's size of four, which centres it on the point.
    circles[std::size_t(e + 2)].Left = px - 2 * m_s.PlotRadius;
    circles[std::size_t(e + 2)].Top = py + 2 * m_s.PlotRadius;
    circles[std::size_t(n + 1)].Visible = true;

    SetCurrentLineCount(n + 1);
    ApplyAndRedraw(true);
}

// Replaces the current level's polygon by the clipboard's lines. The arrays are filled before the
// controls are loaded from them, and the clipboard itself is not changed.
void PolygonEditing::PasteThePolygon()
{
    WorkingPolygonArrays& w = m_s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    UnloadPolygonLineControls(m_overlay, m_s);

    const runtime::Array1<runtime::Array1<double>>& clip = m_s.PolygonClipboardLines;
    qint32 n = qint32(std::lround(m_s.PolygonClipboardLineCount));
    // Only lines the clipboard holds are pasted, and no more than a polygon may have.
    n = std::clamp<qint32>(n, 0, std::min<qint32>(MaximumLinesPerLevel, qint32(clip.UBound())));
    SetCurrentLineCount(n);
    // The clipboard carries no depths, so each pasted line takes the picture's present depth
    // range, or 0 when there are no picture properties.
    const double zLow = m_s.PictureProperties ? m_s.PictureProperties->ZCrossMin : 0;
    const double zHigh = m_s.PictureProperties ? m_s.PictureProperties->ZCrossMax : 0;
    for (qint32 i = 1; i <= n; ++i) {
        // A clipboard line with fewer than four values is filled up with zeros.
        for (int v = LineX1; v <= LineY2; ++v)
            w.WorkingPolygon(level, i, v) = clip(i).UBound() >= v ? clip(i)(v) : 0;
        w.WorkingPolygon(level, i, LineZLow) = zLow;
        w.WorkingPolygon(level, i, LineZHigh) = zHigh;
    }
    LoadPolygonLineControls(m_overlay, m_s);
    // The pasted polygon may have another number of vertices, so the circles of the old one cannot
    // be kept.
    if (m_s.PolygonIsBeingEdited)
        SetTheVertices();
    ApplyAndRedraw(true);
}

// Puts a polygon of the collection on the current level by way of the clipboard, so that
// PasteThePolygon does the work. The clipboard's earlier lines are replaced, and it is marked as
// not filled afterwards. A position outside 1 to the collection's count changes nothing.
void PolygonEditing::DropCollectionPolygon(int position)
{
    const std::shared_ptr<clsPolygons> polygons = m_map.CollectionPolygons();
    if (!polygons || position < 1 || position > polygons->Count())
        return;
    m_s.PolygonIsBeingDrawn = false;
    const PolygonSides sides = polygons->Item(position)->Sides();
    const qint32 m = std::clamp<qint32>(sides.UpperLine(), 0, MaximumLinesPerLevel);
    SetCurrentLineCount(m);
    // Lines and values are addressed from 1; element 0 exists but stays unused, also when the
    // polygon has no sides.
    runtime::Array1<runtime::Array1<double>> clip(0, m);
    for (qint32 i = 0; i <= m; ++i)
        clip(i).ReDim(0, 4);
    for (qint32 i = 1; i <= m; ++i)
        for (int v = 1; v <= 4; ++v)
            clip(i)(v) = sides(v, i);
    m_s.PolygonClipboardLines = clip;
    m_s.PolygonClipboardLineCount = m;
    m_s.PolygonClipboardFilled = true;
    PasteThePolygon();
    m_s.PolygonClipboardFilled = false;
}

void PolygonEditing::GraphicsPictureBox_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode != kDeleteKey)
        return;
    // Deleting a vertex does not end the method: a picked sample point is handled as well if
    // samples are being placed.
    if (m_s.PolygonIsBeingEdited && m_s.SelectedVertex > 0)
        PolygonalDeletion();
    if (!m_s.PlacingUserDefinedSamples)
        return;
    // The sample picked last: of overlapping points every one hit turns blue, but only the
    // picked one goes.
    std::vector<OverlaySamplePoint>& points = m_overlay.JudgementalSamplePoint;
    const long k = m_map.SelectedUserSample();
    // Index 0 is the template, and a hidden point has already been deleted, so neither can be
    // removed here.
    if (k < 1 || std::size_t(k) >= points.size() || !points[std::size_t(k)].Visible)
        return;
    points[std::size_t(k)].Picked = false;
    if (m_s.UserSamples)
        modJudgementalSamples::DeleteUserSample(*m_s.UserSamples, m_overlay, QString::number(k));
    else
        points[std::size_t(k)].Visible = false;
    // Without this the map would still hold the number of a point that is no longer shown.
    m_map.ForgetSelectedUserSample();
    m_map.OverlayChanged();
}

// Deletes the whole polygon or the picked vertex. The colour of the first line tells the two
// apart, since red lines mean that the whole polygon is picked.
void PolygonEditing::PolygonalDeletion()
{
    std::vector<OverlayLine>& lines = m_overlay.PolygonLineControls;
    std::vector<OverlayCircle>& circles = m_overlay.VertexCircle;
    if (lines.empty())
        lines.resize(1);

    if (lines[0].Colour == OverlayRed) {
        circles.resize(1);
        lines.resize(1);
        lines[0].Visible = false;
        SetCurrentLineCount(0);
        m_s.SelectedVertex = 0;
        m_selectedEdge = -1;
        ApplyAndRedraw(true);
        // Editing is still on at this point, so the double-click step takes the branch that ends
        // it, unless the picture content ignores double clicks.
        GraphicsPictureBox_DblClick();
        return;
    }

    const qint32 n = CurrentLineCount();
    const qint32 b = m_s.SelectedVertex;
    // At least three edges must remain, so a triangle loses no vertex.
    if (n < 4 || b < 1 || b > n)
        return;
    EnsureLineControls();
    // Exact sizes are needed because the last line and the last circle are removed at the end.
    lines.resize(std::size_t(n));
    circles.resize(std::size_t(n + 1));

    const auto moveCircle = [&circles](qint32 to, qint32 from) {
        circles[std::size_t(to)].Left = circles[std::size_t(from)].Left;
        circles[std::size_t(to)].Top = circles[std::size_t(from)].Top;
        circles[std::size_t(to)].Colour = OverlayBlue;
    };
    // The last vertex takes the place of the first. For A, B, C, D with edges AB, BC, CD, DA,
    // deleting A turns AB into DB, and dropping DA leaves DB, BC, CD.
    if (b == 1) {
        moveCircle(1, n);
        lines[0].X1 = lines[std::size_t(n - 1)].X1;
        lines[0].Y1 = lines[std::size_t(n - 1)].Y1;
    } else {
        for (qint32 k = b; k <= n - 1; ++k)
            moveCircle(k, k + 1);
        // The edge before the vertex is extended to the end of the edge after it. Deleting C (b =
        // 3) from A, B, C, D turns BC into BD; the loop then moves DA down over CD.
        lines[std::size_t(b - 2)].X2 = lines[std::size_t(b - 1)].X2;
        lines[std::size_t(b - 2)].Y2 = lines[std::size_t(b - 1)].Y2;
        // Runs upwards, so each line is read before it is overwritten. For the last vertex the
        // loop does not run, as the edge to drop is already the last one.
        for (qint32 k = b - 1; k <= n - 2; ++k) {
            const OverlayLine& next = lines[std::size_t(k + 1)];
            OverlayLine& line = lines[std::size_t(k)];
            line.X1 = next.X1;
            line.Y1 = next.Y1;
            line.X2 = next.X2;
            line.Y2 = next.Y2;
            line.Colour = OverlayBlack;
        }
    }
    circles.pop_back();
    lines.pop_back();
    // The count must fall before ApplyAndRedraw; with the old one EnsureLineControls would find a
    // control too few and load them anew.
    SetCurrentLineCount(n - 1);
    // The number stays on the vertex after the deleted one; past the last vertex it would
    // address a circle that no longer exists.
    m_s.SelectedVertex = qint16(std::min<qint32>(b, n - 1));
    ApplyAndRedraw(true);
}

// Copies the four end point coordinates of each edge and leaves the depths out, since pasting sets
// them anew. A level without edges still marks the clipboard as filled, with a count of 0.
void PolygonEditing::CopyThePolygon()
{
    const WorkingPolygonArrays& w = m_s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    const qint32 n = CurrentLineCount();
    runtime::Array1<runtime::Array1<double>> clip(0, n);
    for (qint32 i = 0; i <= n; ++i)
        clip(i).ReDim(0, 4);
    for (qint32 i = 1; i <= n; ++i)
        for (int v = 1; v <= 4; ++v)
            clip(i)(v) = w.WorkingPolygon(level, i, v);
    m_s.PolygonClipboardLines = clip;
    m_s.PolygonClipboardLineCount = n;
    m_s.PolygonClipboardFilled = true;
}

} // namespace uilogic
