#pragma once

#include <vector>

// What lies on top of the map picture besides the drawing itself: the line controls that show
// the working polygon of the current level, and the circles that mark its vertices while they
// are edited, and the points of a judgemental design. The map window draws them from here; the polygon code places them. Element k of
// PolygonLineControls shows working line k + 1. Element 0 of each list always exists (hidden
// when unused), as a control array's first element does.
namespace uilogic {

// A border colour as red + 256 * green + 65536 * blue.
constexpr long OverlayRgb(int red, int green, int blue) { return long(red) + 256L * green + 65536L * blue; }
inline constexpr long OverlayBlack = OverlayRgb(0, 0, 0);
inline constexpr long OverlayRed = OverlayRgb(255, 0, 0);
inline constexpr long OverlayBlue = OverlayRgb(0, 0, 255);

struct OverlayLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    bool Visible = false;
    // Red while the whole polygon is picked during editing.
    long BorderColor = OverlayBlack;
};

struct OverlayCircle {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
    // Red on the picked vertex (or on all while the whole polygon is picked).
    long BorderColor = OverlayBlue;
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
