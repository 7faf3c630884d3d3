#pragma once

#include "app/workspace/clsPictureProperties.h"

// Where the map window puts what it lays over the picture, in the picture's user scale
// (left SL, top ST, width SW, height SH; maps have SH < 0 and a box's top is its larger y).
namespace uilogic {

struct PictureScale {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// The left and top of a button of the given width whose right side lies 2 % of the picture's
// width inside its right edge and whose top lies 2 % of its height inside its top edge.
void ButtonPlace(const PictureScale& s, double buttonWidth, double& left, double& top);

// A legend box lying wholly right of the picture comes back flush with its right edge; one
// wholly below the bottom edge comes back to the top edge. Sums are compared as the single
// precision coordinates of the controls hold them.
void KeepLegendInside(const PictureScale& s, double legendWidth, double& legendLeft, double& legendTop);

// The new place of a legend box dropped at (x, y): moved by the pointer's travel since it was
// grabbed at (grabX, grabY).
void LegendDropPlace(double x, double y, double grabX, double grabY, double& left, double& top);

// The plan view with GIS layers keeps its map scale when the picture changes size: the zoom
// window keeps its top-left corner and follows the picture's new scale size (width, height),
// relative to the size at plot time. A zero plot-time size leaves that zoom dimension as it is.
// Returns false (nothing changed) unless the plan view with GIS layers is shown.
bool FollowTheWindowWithTheZoom(clsPictureProperties& picture, double width, double height, double& plotTimeWidth,
                                double& plotTimeHeight, const PictureScale& pictureScale);

} // namespace uilogic
