#pragma once

// One full paint of the scene into the current context: the fixed state, the background, the
// camera, then points, blocks (or the isosurface), the cube frame, the GIS layers and the
// axes, in the order and with the reductions a moving scene asks for. The same paint runs in
// selection mode for picking. It keeps the drawers whose display lists outlive a paint.

#include "viewer3d/render/AxesDrawing.h"
#include "viewer3d/render/BlocksDrawing.h"
#include "viewer3d/render/GISLayersDrawing.h"
#include "viewer3d/render/PointsDrawing.h"
#include "viewer3d/render/SceneDrawing.h"

#include <QString>

#include <functional>
#include <memory>

namespace viewer3d {

class CHasArraysImpl;
class CThreeDGrid;
class CView3D;
class PointGroups;
class SelectionNames;
class clsGISStructurePrints;
class clsImageTexture;
class clsText3DOpenGL;

// What a paint draws and how; the control holds all of it.
struct SceneToPaint {
    CView3D* view = nullptr;
    CThreeDGrid* grid = nullptr;
    // Asks the host for the arrays and has the grid decide its blocks.
    CHasArraysImpl* holder = nullptr;
    PointGroups* points = nullptr;
    clsGISStructurePrints* layers = nullptr;
    SelectionNames* names = nullptr;
    // The texture of the still picture's cube frame (the grid's own while moving).
    clsImageTexture* stillTexture = nullptr;
    // The text of axis numbers and titles while moving and in the still picture.
    std::shared_ptr<clsText3DOpenGL> movingText, stillText;
    bool sceneIsMoving = true;
    bool redrawAll = false;
    bool drawKrigBlocks = true;
    bool drawRemediationBlocks = false;
    bool blocksAndIsosurfaceEnabled = true;
    bool forceFontUpdate = false;
    // The steps of the paint, entered and left, for the control's trace; none when empty.
    std::function<void(const QString&)> enter, leave;
    // Asked between the batches of blocks seen through: false gives the paint up.
    FrameStep frameStep;
};

struct PaintRequest {
    int width = 0, height = 0;
    bool drawAxes = true;
    bool picking = false;
    // Window pixels, y up from the bottom edge.
    double pickX = 0, pickY = 0, pickSize = 0;
    bool drawBlocks = true;
};

class ScenePainter {
public:
    // False when the scene's frame step gave the paint up: the frame is then not whole, and nothing
    // of the scene was read after the step that gave it up.
    bool PaintMainPicture(SceneToPaint& scene, const PaintRequest& request);

    // The near and far planes that hold the grid's cube and the GIS layers, set on the view's
    // perspective; a near plane at 0 or before the camera becomes 1. Nothing without a cube.
    static void AutoUpdateZFar(CView3D& view, const CThreeDGrid* grid, const clsGISStructurePrints* layers);

    // The view of view: the scene from the second camera (scene.view) with the frustum of the
    // main camera, no data points; its blocks are drawn whatever blocksAndIsosurfaceEnabled says.
    bool PaintViewOfView(SceneToPaint& scene, const CView3D& mainView, const PaintRequest& request);
    // The inset's automatic planes: the far plane moves out to hold the scaled grid, the near
    // plane comes 1.25 radii before its centre; a near plane behind the camera becomes 1, one
    // of exactly 0 stays.
    static void AutoUpdateViewOfViewPlanes(CView3D& inset, const CThreeDGrid* grid);

    // What the next paint of the scene's blocks needs, decided and built now, outside any
    // context: the host is asked for its arrays where what they decided no longer holds, and the
    // faces are built; step is called every few hundred thousand blocks.
    void PrepareBlocks(SceneToPaint& scene, const std::function<void()>& step, bool whateverEnabled = false);
    // Lets go of the blocks' kept geometry and of the current context's textures.
    void ReleaseBlocks();
    // Lets go of the current context's textures of the blocks.
    void ReleaseBlockTextures();

    PointsDrawing& Points() { return m_points; }
    // The kept geometry of the value blocks (0) and of the remediation blocks (1).
    const BlocksDrawing& Blocks(int which) const { return m_blocks[which]; }
    GISLayersDrawing& Layers() { return m_layers; }
    AxesDrawing& Axes() { return m_axes; }

private:
    // The value blocks between the traces named, then the remediation blocks; false when the
    // scene's frame step gave the paint up.
    bool DrawBlocks(SceneToPaint& scene, long centreX, long centreY, bool picking, const QString& valueStep,
                    bool whateverEnabled = false);

    // Asks the host for its arrays where what they decided for that drawing step no longer holds.
    static void DecideBlocks(SceneToPaint& scene, bool remediation, long colour, long centreX, long centreY);

    BlocksDrawing m_blocks[2];
    PointsDrawing m_points;
    GISLayersDrawing m_layers;
    AxesDrawing m_axes;
};

} // namespace viewer3d
