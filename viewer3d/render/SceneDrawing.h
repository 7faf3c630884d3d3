#pragma once

// The OpenGL drawing of the scene's objects in the fixed pipeline (immediate mode, display
// lists, GLU). Every drawer draws what the scene model decided; none decides it again. All of
// them need a current compatibility context.

#include "viewer3d/render/BlocksDrawing.h"
#include "viewer3d/scene/CClippingPlaneInfo.h"
#include "viewer3d/scene/CLighting.h"

#include <QSurfaceFormat>

namespace viewer3d {

class BlocksDrawing;
class CThreeDGrid;
class CView3D;
class clsCube;
class clsFrustrum;
class clsImageTexture;

// Whether a context of this format draws in the fixed pipeline the scene needs: OpenGL 2.1 or
// later without the core profile, at least 16 colour bits.
bool DrawsFixedPipelineInColour(const QSurfaceFormat& format);
// Whether a context of this format can draw the scene: the above, with a depth buffer of 16
// bits and a stencil bit.
bool SetupPixelFormat(const QSurfaceFormat& format);

// Clears colour, depth and stencil to the background (a packed RGB, red in the low byte).
void ClearToBackground(long backgroundColor);

// After a paint that ended half way (a host's answer failed): the matrix and attribute stacks
// back to their base, lighting, fog, texturing and clipping off, so the next paint starts as
// every paint does.
void RecoverFromFailedPaint();

// Sets every pixel's alpha to 1: blended pixels keep less, and a picture read back would take
// their colours as mixed with transparency.
void MakeFrameOpaque();

// The projection of the view: identity, the pick region when picking (window pixels, y from
// the bottom), the perspective, then the camera's translation.
struct PickRegion {
    double x = 0, y = 0, size = 0;
};
void LoadViewProjection(const CView3D& view, const PickRegion* pick = nullptr);

// The model-view of the view, pushed twice: the scene turns about the scaled centre of the
// cube, then is scaled. PopViewModelView undoes it.
void PushViewModelView(const CView3D& view, const clsCube* cube);
void PopViewModelView();

// The lights, material, fog and shading of the lighting, switched on for what draws next;
// RemoveLighting switches lighting, colour tracking and fog off again.
void ApplyLighting(const CLighting& lighting);
void RemoveLighting(const CLighting& lighting);

// The enabled clipping planes, in the coordinates of the current model-view.
void ApplyClipPlanes(const CClippingPlaneInfo& planes);
void RemoveClipPlanes();

// What DrawBlocksWithArrays decided for the grid: the value or the remediation blocks, each a box
// of one cell, drawn through the geometry the drawing keeps for the decision; or the isosurface.
// With alpha below 1 the faces (or triangles) are drawn back to front from the eye. Lighting and
// clipping of the view apply, and the grid's image texture when it has a picture, laid on the
// view's texture plane in the grid's paste mode. Nothing in selection mode. Blocks seen through
// ask step between their batches; false when a step gave the frame up.
bool DrawGridScene(const CThreeDGrid& grid, CView3D& view, bool selectionMode, BlocksDrawing& drawing,
                   bool remediationBlocks, bool isosurface, const FrameStep& step = {});

// The cube's six faces as lines (in the line colour unless its own colours are asked), the
// second face filled when asked; inside a saved attribute set. A texture is laid on the filled
// face with GL_MODULATE when one is given and asked for.
void SpitOutOpenGLCode_WireFrame(const clsCube& cube, const clsImageTexture* texture, bool useTexture,
                                 bool fillSecondFace, double alpha, bool useCubeColours, bool drawSpherePoints,
                                 bool drawEllipsoids, long lineColour);

// The frustum in eye coordinates: its side faces, an arrow along the line of sight and, with
// the border, black outlines; the near face and the top only when asked. Culling is off inside
// a saved attribute set.
void WriteOut_OpenGL_WITHGLBEGIN(const clsFrustrum& frustum, bool bDrawClosePlane, bool bDrawTop, bool bWithBorder);

} // namespace viewer3d
