#include "viewer3d/render/ScenePainter.h"

#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/clsGISStructurePrints.h"
#include "viewer3d/render/modOpenGLState.h"
#include "viewer3d/scene/CHasArraysImpl.h"
#include "viewer3d/scene/CThreeDGrid.h"
#include "viewer3d/scene/CView3D.h"
#include "viewer3d/scene/PointGroups.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace viewer3d {

void ScenePainter::AutoUpdateZFar(CView3D& view, const CThreeDGrid* grid, const clsGISStructurePrints* layers)
{
    CPerspective& perspective = view.Perspective();
    const clsCube* cube = grid ? grid->BoundingCube() : nullptr;
    if (cube) {
        const cls3DPoint c = cube->CenterPoint();
        const double sx = view.Scaling().X().Value(), sy = view.Scaling().y().Value(), sz = view.Scaling().Z().Value();
        const bool withLayers = layers && layers->Count() > 0;
        double radius = cube->RadiusforBoundingSphereCenteredAtMidPoint_Scaled(sx, sy, sz);
        if (withLayers)
            radius = std::max(radius, layers->MaximumDistanceToLayerCorners(c, sx, sy, sz));
        const double tz = view.Translation().Z().Value();
        const double d = std::abs(-tz - sz * c.z());
        double zFar = d + 1.5 * radius, zNear = d - 1.5 * radius;
        if (withLayers) {
            const double toTop = std::abs(sz * c.z() - layers->MaximumLayerZ());
            const double toBottom = std::abs(sz * c.z() - layers->MinimumLayerZ());
            zFar = std::max({zFar, d + toTop, d + toBottom});
            zNear = std::min({zNear, d - toTop, d - toBottom});
        }
        perspective.setZFar(zFar);
        perspective.setZNear(zNear);
    }
    if (perspective.ZNear() <= 0)
        perspective.setZNear(1);
}

namespace {

// Runs a step of the paint between its two trace lines.
template <class Step>
void Traced(const SceneToPaint& scene, const QString& enter, const QString& leave, Step step)
{
    if (scene.enter)
        scene.enter(enter);
    step();
    if (scene.leave)
        scene.leave(leave);
}

} // namespace

bool ScenePainter::DrawBlocks(SceneToPaint& scene, long centreX, long centreY, bool picking, const QString& valueStep,
                              bool whateverEnabled)
{
    if (!scene.grid || !scene.holder || !(scene.blocksAndIsosurfaceEnabled || whateverEnabled))
        return true;
    // The host is asked for its arrays only when what they decided no longer holds: a turn, a
    // zoom or a move draws what was decided and built before.
    bool drawn = true;
    const auto draw = [&](bool remediation, long colour) {
        DecideBlocks(scene, remediation, colour, centreX, centreY);
        drawn = DrawGridScene(*scene.grid, *scene.view, picking, m_blocks[remediation ? 1 : 0], remediation,
                              !remediation && scene.view->bDrawIsoSurface(), scene.frameStep);
    };
    if (scene.drawKrigBlocks)
        Traced(scene, valueStep, QStringLiteral("DONE ") + valueStep, [&] { draw(false, -1); });
    if (drawn && scene.drawRemediationBlocks)
        draw(true, scene.grid->RemediationColor());
    return drawn;
}

void ScenePainter::DecideBlocks(SceneToPaint& scene, bool remediation, long colour, long centreX, long centreY)
{
    if (!scene.holder->DecidedFor(*scene.grid, *scene.view, remediation, colour))
        scene.holder->SpitOutOpenGLCode(scene.grid, centreX, centreY, scene.view, remediation, colour, GL_MODULATE);
}

void ScenePainter::PrepareBlocks(SceneToPaint& scene, const std::function<void()>& step, bool whateverEnabled)
{
    if (!scene.grid || !scene.holder || !scene.view || !scene.grid->BoundingCube()
        || !(scene.blocksAndIsosurfaceEnabled || whateverEnabled))
        return;
    const bool both[2] = {scene.drawKrigBlocks, scene.drawRemediationBlocks};
    for (int remediation = 0; remediation < 2; ++remediation) {
        if (!both[remediation])
            continue;
        DecideBlocks(scene, remediation, remediation ? scene.grid->RemediationColor() : -1, 0, 0);
        if (remediation || !scene.view->bDrawIsoSurface())
            m_blocks[remediation].Prepare(*scene.grid, scene.grid->Decided(remediation), step);
    }
}

void ScenePainter::ReleaseBlocks()
{
    for (BlocksDrawing& blocks : m_blocks)
        blocks.Release();
}

void ScenePainter::ReleaseBlockTextures()
{
    for (BlocksDrawing& blocks : m_blocks)
        blocks.ReleaseTextures();
}

bool ScenePainter::PaintMainPicture(SceneToPaint& scene, const PaintRequest& request)
{
    if (!scene.view)
        return true;
    CView3D& view = *scene.view;
    const long centreX = std::lround(request.width / 2.0), centreY = std::lround(request.height / 2.0);

    InitializeOpenGLState(request.width, request.height, !view.bTransparencyDependsonValue(), true, false, true, true,
                          true);
    glEnable(GL_POLYGON_OFFSET_FILL);
    ClearToBackground(view.BackgroundColor());

    if (scene.grid)
        scene.grid->setBlockAlphaForTransparency(view.Alpha_for_Transparency());
    if (view.bAutoUpdateZFar())
        AutoUpdateZFar(view, scene.grid, scene.layers);
    const PickRegion pick{request.pickX, request.pickY, request.pickSize};
    LoadViewProjection(view, request.picking ? &pick : nullptr);

    const clsCube* cube = scene.grid ? scene.grid->BoundingCube() : nullptr;
    PushViewModelView(view, cube);

    const bool moving = scene.sceneIsMoving || scene.redrawAll;
    if (scene.points && (!scene.sceneIsMoving || scene.redrawAll || view.bDrawCubesWhenMoving()))
        Traced(scene, QStringLiteral("Drawing points"), QStringLiteral("DONE Drawing points"), [&] {
            graphics::ColorLegend* legend = scene.holder ? scene.holder->ColorLegend().get() : nullptr;
            if (legend && scene.grid)
                m_points.SpitOutOpenGLCodeForAllGroups(*scene.points, view, *legend, view.HostMinimumValuetoView(),
                                                       view.HostMaximumValuetoView(), scene.grid->zMax());
        });
    const long complement = modColorUtilities::ComplementColor(view.BackgroundColor());
    // The frame stands out on the background, as the titles do.
    const long frame = modColorUtilities::ReadableColorOn(view.BackgroundColor());
    if (moving) {
        Traced(scene, QStringLiteral("Moving, Wireframe for blocks"), QStringLiteral("DONE Moving, Wireframe for blocks"),
               [&] {
                   if (cube)
                       SpitOutOpenGLCode_WireFrame(*cube, scene.grid->ImageTexture().get(), false, false, 1, false,
                                                   false, false, frame);
               });
        Traced(scene, QStringLiteral("Moving, OpenGL for GIS Layers"),
               QStringLiteral("DONE Moving, OpenGL for GIS Layers"), [&] {
                   if (scene.layers && (view.bDrawGISMapWhenMoving() || scene.redrawAll))
                       m_layers.WriteOpenGLforONLayers(*scene.layers, false, complement, &view.clipPlaneInfo());
               });
        if (view.bDrawCubesWhenMoving() || scene.redrawAll)
            if (request.drawBlocks && !DrawBlocks(scene, centreX, centreY, request.picking,
                                                  QStringLiteral("Moving, ClsHasNeededArrays SpitOutOpenGLCode "))) {
                PopViewModelView();
                return false;
            }
    } else {
        if (request.drawBlocks && !DrawBlocks(scene, centreX, centreY, request.picking,
                                              QStringLiteral("Not Moving, ClsHasNeededArrays SpitOutOpenGLCode "))) {
            PopViewModelView();
            return false;
        }
        if (cube)
            SpitOutOpenGLCode_WireFrame(*cube, scene.stillTexture, false, false, 1, false, false, false, frame);
        Traced(scene, QStringLiteral("Not Moving, GIS Layers"), QStringLiteral("DONE Not Moving, GIS Layers"), [&] {
            if (scene.layers)
                m_layers.WriteOpenGLforONLayers(*scene.layers, false, complement, &view.clipPlaneInfo());
        });
    }

    const QString axesStep = QStringLiteral(
        "Drawing axes (mvarbSceneIsMoving = False) or (mvarbSceneIsMoving And mvarCurrentVertexPicked Is Nothing)");
    Traced(scene, axesStep, QStringLiteral("DONE ") + axesStep, [&] {
        if (!request.drawAxes)
            return;
        double letterHeight = 0, letterWidth = 0;
        const auto& text = scene.sceneIsMoving ? scene.movingText : scene.stillText;
        m_axes.SpitOutOpenGLCode(view.AxesForCube(), request.picking, text ? text : view.Text3D(),
                                 view.bZValuesShouldbeDisplayedNegativeofValue(), scene.names, scene.forceFontUpdate,
                                 false, view.NumberFormatForLabels(), false, letterHeight, letterWidth);
    });
    PopViewModelView();
    MakeFrameOpaque();
    glFlush();
    return true;
}

void ScenePainter::AutoUpdateViewOfViewPlanes(CView3D& inset, const CThreeDGrid* grid)
{
    if (!inset.bAutoUpdateZFar())
        return;
    CPerspective& perspective = inset.Perspective();
    if (const clsCube* cube = grid ? grid->BoundingCube() : nullptr) {
        const double t = std::abs(inset.Translation().Z().Value());
        const double r = cube->RadiusforBoundingSphereCenteredAtMidPoint();
        const double m = inset.Scaling().CurrentMaximumScaleDimension();
        // The test and the plane agree, so a scaled scene is not cut off at its far side.
        if (t + m * r > perspective.ZFar())
            perspective.setZFar(t + m * r);
        perspective.setZNear(t - 1.25 * r);
    }
    if (perspective.ZNear() < 0)
        perspective.setZNear(1);
}

bool ScenePainter::PaintViewOfView(SceneToPaint& scene, const CView3D& mainView, const PaintRequest& request)
{
    if (!scene.view)
        return true;
    CView3D& view = *scene.view;
    const long centreX = std::lround(request.width / 2.0), centreY = std::lround(request.height / 2.0);
    InitializeOpenGLState(request.width, request.height, !view.bTransparencyDependsonValue(), true, false, true, true,
                          true);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 0.2f);
    ClearToBackground(view.BackgroundColor());

    AutoUpdateViewOfViewPlanes(view, scene.grid);
    const PickRegion pick{request.pickX, request.pickY, request.pickSize};
    LoadViewProjection(view, request.picking ? &pick : nullptr);
    const clsCube* cube = scene.grid ? scene.grid->BoundingCube() : nullptr;
    PushViewModelView(view, cube);

    WriteOut_OpenGL_WITHGLBEGIN(mainView.Perspective().Frustrum(), false, false, true);
    if (request.drawAxes) {
        double letterHeight = 0, letterWidth = 0;
        const auto& text = scene.sceneIsMoving ? scene.movingText : scene.stillText;
        m_axes.SpitOutOpenGLCode(view.AxesForCube(), request.picking, text ? text : view.Text3D(),
                                 view.bZValuesShouldbeDisplayedNegativeofValue(), scene.names, scene.forceFontUpdate,
                                 false, view.NumberFormatForLabels(), false, letterHeight, letterWidth);
    }
    const long complement = modColorUtilities::ComplementColor(view.BackgroundColor());
    const long frame = modColorUtilities::ReadableColorOn(view.BackgroundColor());
    const auto drawLayers = [&] {
        if (scene.layers)
            m_layers.WriteOpenGLforONLayers(*scene.layers, false, complement, &view.clipPlaneInfo());
    };
    if (scene.sceneIsMoving || scene.redrawAll) {
        Traced(scene, QStringLiteral("Moving, Wireframe for blocks"), QStringLiteral("DONE Moving, Wireframe for blocks"),
               [&] {
                   if (cube)
                       SpitOutOpenGLCode_WireFrame(*cube, scene.grid->ImageTexture().get(), false, false, 1, false,
                                                   false, false, frame);
               });
        Traced(scene, QStringLiteral("Moving, OpenGL for GIS Layers"),
               QStringLiteral("DONE Moving, OpenGL for GIS Layers"), [&] {
                   if (mainView.bDrawGISMapWhenMoving() || scene.redrawAll)
                       drawLayers();
               });
        if (cube && (view.bDrawCubesWhenMoving() || scene.redrawAll) && request.drawBlocks) {
            if (scene.drawKrigBlocks)
                Traced(scene, QStringLiteral("Moving, BoundingCube.WireFrame "),
                       QStringLiteral("DONE Moving, BoundingCube.WireFrame "), [&] {
                           SpitOutOpenGLCode_WireFrame(*cube, scene.grid->ImageTexture().get(), false, false, 1, false,
                                                       false, false, frame);
                       });
            if (!DrawBlocks(scene, centreX, centreY, request.picking,
                            QStringLiteral("Moving, ClsHasNeededArrays SpitOutOpenGLCode "), true)) {
                PopViewModelView();
                return false;
            }
        }
    } else {
        if (request.drawBlocks && !DrawBlocks(scene, centreX, centreY, request.picking,
                                              QStringLiteral("Not Moving, ClsHasNeededArrays SpitOutOpenGLCode "), true)) {
            PopViewModelView();
            return false;
        }
        if (cube)
            SpitOutOpenGLCode_WireFrame(*cube, nullptr, false, false, 1, false, false, false, frame);
        Traced(scene, QStringLiteral("Not Moving, GIS Layers"), QStringLiteral("DONE Not Moving, GIS Layers"),
               drawLayers);
    }
    PopViewModelView();
    MakeFrameOpaque();
    glFlush();
    return true;
}

} // namespace viewer3d
