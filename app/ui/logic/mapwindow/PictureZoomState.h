#pragma once

// When the map shows the stored zoom rectangle instead of the picture's full extent
// (ThePictureIsZoomed) and which plane it shows. A zoom made on the plan view with GIS layers
// survives a trip through the depth views: the map window keeps it in its own
// GISViewWasZoomed and hands it back here when the plan view returns.

#include "app/workspace/clsPictureProperties.h"

namespace uilogic {

enum class PicturePlane { EastingNorthing, EastingDepth, NorthingDepth };

// The control panel's set-up for a workspace: the plan view.
void SelectPlanView(clsPictureProperties& picture);
// The Perspective commands. The depth views are never zoomed; back on the plan view with
// layers shown the map takes the window's flag, without layers it stays as it was.
void ChangePerspective(clsPictureProperties& picture, PicturePlane plane, bool gisViewWasZoomed);
// "Restore": the full extent again.
void RestorePicture(clsPictureProperties& picture);
// A zoom box completed or a shift drag made: the map shows the given scale from now on.
void ZoomToScale(clsPictureProperties& picture, double left, double top, double width, double height);
// The map window resized: the plan view with layers keeps its present scale as the zoom
// rectangle; true when it did, which the window keeps as its GISViewWasZoomed.
bool KeepScaleOnResize(clsPictureProperties& picture, double left, double top, double width, double height);
// Show Layers toggled, and the layer control window's changes applied.
void ShowLayers(clsPictureProperties& picture, bool show, bool gisViewWasZoomed);
void ApplyLayerControl(clsPictureProperties& picture, bool gisViewWasZoomed);

} // namespace uilogic
