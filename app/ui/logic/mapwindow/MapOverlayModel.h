#pragma once

#include "platform/draw/DrawSurface.h"

#include <vector>

// What lies on top of the map picture besides the drawing itself: the line controls that show
// the working polygon of the current level, and the circles that mark its vertices while they
// are edited, and the points of a judgemental design, and the marks of the zoom and shift
// tools. The map window draws them from here; the polygon code and the mouse gestures place
// them. Element k of PolygonLineControls shows working line k + 1. Element 0 of each list
// always exists (hidden when unused), as a control array's first element does.
namespace uilogic {

// The colours the editing gestures give lines and circles.
inline constexpr draw::Color OverlayBlack = draw::kBlack;
inline constexpr draw::Color OverlayRed = draw::RGB(255, 0, 0);
inline constexpr draw::Color OverlayBlue = draw::RGB(0, 0, 255);

struct OverlayLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    bool Visible = false;
    // Red while the whole polygon is picked during editing.
    draw::Color Colour = OverlayBlack;
};

struct OverlayCircle {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
    // Red on the picked vertex (or on all while the whole polygon is picked).
    draw::Color Colour = OverlayBlue;
};

// A rectangle on the picture: its left and top edges (the top is its larger y) and its size,
// both positive; dashed while it is being dragged out.
struct OverlayBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
    bool Dashed = false;
    int BorderWidth = 1;
};

// A user-placed sample point, at its centre in map units; it keeps its on-screen size.
struct OverlaySamplePoint {
    double Easting = 0;
    double Northing = 0;
    bool Visible = false;
    bool Picked = false;
};

struct MapOverlayModel {
    std::vector<OverlayLine> PolygonLineControls = std::vector<OverlayLine>(1);
    std::vector<OverlayCircle> VertexCircle = std::vector<OverlayCircle>(1);
    // Element k shows the judgemental point whose key is the text of k; element 0 is the
    // never-shown template. A deleted point keeps its element, hidden, so keys never repeat.
    std::vector<OverlaySamplePoint> JudgementalSamplePoint = std::vector<OverlaySamplePoint>(1);

    // The picture tools' marks: the zoom box being dragged, the dotted line from where a shift
    // drag started to the pointer, and the shift cross-hair through the pointer.
    OverlayBox ZoomBox;
    OverlayLine TraceLine;
    OverlayLine XShiftLine;
    OverlayLine YShiftLine;

    // The visible line controls.
    int VisibleLineCount() const
    {
        int n = 0;
        for (const OverlayLine& line : PolygonLineControls)
            n += line.Visible ? 1 : 0;
        return n;
    }
};

} // namespace uilogic
