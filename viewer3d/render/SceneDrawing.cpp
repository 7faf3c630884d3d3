/*
 * Turns what the scene model decided into OpenGL fixed-pipeline calls: projection, model-view,
 * lights, fog, clipping planes, grid picture, isosurface, wire cube and frustum. DrawGridScene
 * switches on lighting, clipping and texture, draws either the isosurface or the blocks through
 * BlocksDrawing, then switches the same three off by hand. The state these functions share is the
 * current context itself, so order counts: the model-view must be in place before clipping planes
 * are given, and each push or apply needs its matching pop or remove. RecoverFromFailedPaint
 * restores the base state when a paint broke off between such a pair.
 */
#include "viewer3d/render/SceneDrawing.h"

#include "viewer3d/render/BlockGeometry.h"
#include "viewer3d/render/BlocksDrawing.h"

#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/scene/CThreeDGrid.h"
#include "viewer3d/scene/CView3D.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/scene/clsFrustrum.h"
#include "viewer3d/scene/clsImageTexture.h"

#include <QImage>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace viewer3d {

namespace {

// Takes a packed RGB with red in the low byte, so 0x0000FF is red and 0xFF0000 blue. With colour
// tracking on, this call also sets the tracked material property.
void Colour(long rgb, double alpha)
{
    glColor4d(modColorUtilities::RedFraction(rgb), modColorUtilities::GreenFraction(rgb),
              modColorUtilities::BlueFraction(rgb), alpha);
}

// Draws the triangles in immediate mode with one colour and a normal at each corner. Culling and
// the two-sided light setting are read first and put back at the end, since no attribute set is
// saved around them.
void DrawIsosurface(const CThreeDGrid& grid)
{
    const auto& triangles = grid.IsosurfaceTriangles();
    // Seen through, the surface's far side must be laid down before its near side.
    std::vector<std::uint32_t> order(triangles.size());
    // An opaque surface keeps this stored order, as the depth buffer sorts out what hides what.
    // Only the index list is ever rearranged; the grid's own triangles stay as they are.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = std::uint32_t(i);
    // Blending mixes each triangle with what is already in the frame, so below alpha 1 the drawing
    // order shows in the result.
    if (grid.IsosurfaceAlpha() < 1) {
        // Made anew for every drawing because the order depends on the viewpoint. The model-view
        // must therefore already be the one the surface is drawn with.
        const EyeDepth depthOf;
        std::vector<double> depth(triangles.size());
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const auto& c = triangles[i].corner;
            // One depth stands for the whole triangle, taken at its centroid: corners with x of 0,
            // 3 and 6 give x = 3.
            depth[i] = depthOf({(c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3,
                                (c[0].z + c[1].z + c[2].z) / 3});
        }
        // Ascending depth means the farthest triangle comes first, so the depth value grows
        // towards the eye. Depths are worked out beforehand, which spares the sort from computing
        // them at each comparison.
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] < depth[b]; });
    }
    // Unlike a block, a level surface is an open sheet wherever it meets the grid's edge, so
    // culling its back faces would hide it from every viewpoint on its higher side (a plume
    // rising to the ground surface seen from above). Both sides are drawn and lit.
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    GLint twoSided = GL_FALSE;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    glDisable(GL_CULL_FACE);
    // With two-sided lighting the normal is reversed for back faces, so the side turned away from
    // the stored normals is lit as well instead of staying dark.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    Colour(grid.IsosurfaceColor(), grid.IsosurfaceAlpha());
    glBegin(GL_TRIANGLES);
    for (std::uint32_t i : order) {
        const IsoTriangle& t = triangles[i];
        for (int v = 0; v < 3; ++v) {
            glNormal3d(t.normal[v].x, t.normal[v].y, t.normal[v].z);
            glVertex3d(t.corner[v].x, t.corner[v].y, t.corner[v].z);
        }
    }
    glEnd();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided);
    if (culling)
        glEnable(GL_CULL_FACE);
}

// Any kind other than linear or exponential falls to GL_EXP2, so glFogi gets a valid mode even for
// an unknown value.
GLenum FogMode(enmFogKind kind)
{
    switch (kind) {
    case enmFogKind_Linear:
        return GL_LINEAR;
    case enmFogKind_Exponential:
        return GL_EXP;
    default:
        return GL_EXP2;
    }
}

// An unlisted value tracks ambient and diffuse together, which is also OpenGL's own default for
// glColorMaterial.
GLenum TrackedMaterial(enmMaterialPropertiesWithRGBA property)
{
    switch (property) {
    case enmMaterialProperty_Ambient:
        return GL_AMBIENT;
    case enmMaterialProperty_Diffuse:
        return GL_DIFFUSE;
    case enmMaterialProperty_Specular:
        return GL_SPECULAR;
    case enmMaterialProperty_Emission:
        return GL_EMISSION;
    default:
        return GL_AMBIENT_AND_DIFFUSE;
    }
}

// Gathers the four channels in the red, green, blue, alpha order that glMaterialfv reads.
RGBA MaterialOf(const CLighting& lighting, enmMaterialPropertiesWithRGBA property)
{
    return {lighting.getMaterialPropertyRGBA(property, enmRGBA_Red), lighting.getMaterialPropertyRGBA(property, enmRGBA_Green),
            lighting.getMaterialPropertyRGBA(property, enmRGBA_Blue), lighting.getMaterialPropertyRGBA(property, enmRGBA_Alpha)};
}

// A texture made from the picture file for one drawing; 0 when the picture cannot be read.
GLuint TextureFromPicture(const QString& file)
{
    QImage image(file);
    if (image.isNull())
        return 0;
    // Four bytes a pixel in R, G, B, A order match GL_RGBA with GL_UNSIGNED_BYTE and leave no
    // padding at the row ends. The flip is needed because QImage stores the top row first while
    // OpenGL takes the first row as the bottom.
    image = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint name = 0;
    glGenTextures(1, &name);
    // The texture stays bound on return; callers rely on this when they set its wrapping and draw
    // with it. They also own the name and must delete it.
    glBindTexture(GL_TEXTURE_2D, name);
    // Only level 0 is uploaded, and the default minifying filter wants mipmaps: without this line
    // the texture would be incomplete and would not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.constBits());
    return name;
}

// The grid's picture laid over its blocks or isosurface. The coordinates come from the model
// position on the view's texture plane (0 xy, 1 xz, 2 yz), the picture fitting the bounding
// cube as many times along each side of the plane as the view asks; the grid's paste mode
// combines it with the decided colours. 0 when there is no picture to lay.
GLuint ApplyGridTexture(const CThreeDGrid& grid, const CView3D& view)
{
    const clsImageTexture* texture = grid.ImageTexture().get();
    const clsCube* cube = grid.BoundingCube();
    if (!texture || !cube || texture->PictureFile().isEmpty())
        return 0;
    const GLuint name = TextureFromPicture(texture->PictureFile());
    if (!name)
        return 0;
    // Coordinates run past 1 when the picture fits more than once, and repeating turns them into
    // tiles.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLint(grid.HowToPaste()));
    // The cube's sides may be stored either way round, so the lower end is found with min and the
    // extent with abs.
    const double low[3] = {std::min(cube->xleft(), cube->xRight()), std::min(cube->yBottom(), cube->ytop()),
                           std::min(cube->zBottom(), cube->zTop())};
    const double size[3] = {std::abs(cube->xRight() - cube->xleft()), std::abs(cube->ytop() - cube->yBottom()),
                            std::abs(cube->zTop() - cube->zBottom())};
    // Each row names the two model axes that feed S and T: plane 1 takes x for S and z for T. A
    // plane outside 0 to 2 is treated as xy.
    static constexpr int kPlaneAxes[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const long plane = view.WhichPlaneToPasteTextureOn();
    const int* axes = kPlaneAxes[plane >= 0 && plane <= 2 ? plane : 0];
    const double repeats[2] = {view.NumberTimesTextureWidthFitsinBoundingCube(),
                               view.NumberTimesTextureHeightFitsinBoundingCube()};
    const GLenum coordinate[2] = {GL_S, GL_T};
    for (int i = 0; i < 2; ++i) {
        const int a = axes[i];
        // The coordinate becomes (position - low) / size * repeats. With x from 100 to 300 and 2
        // repeats the scale is 0.01, so x = 100 gives 0, 200 gives 1 and 300 gives 2. A cube flat
        // along the axis gets scale 0 and a constant coordinate, not a division by zero.
        const double scale = size[a] > 0 ? repeats[i] / size[a] : 0;
        GLdouble equation[4] = {0, 0, 0, -low[a] * scale};
        equation[a] = scale;
        // Object-linear generation reads the vertex before the model-view is applied, so the
        // picture stays fixed to the grid while the scene turns or is scaled.
        glTexGeni(coordinate[i], GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        glTexGendv(coordinate[i], GL_OBJECT_PLANE, equation);
    }
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glEnable(GL_TEXTURE_2D);
    return name;
}

// Takes the name ApplyGridTexture returned; for 0 nothing was switched on, so nothing is undone.
void RemoveGridTexture(GLuint name)
{
    if (!name)
        return;
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &name);
}

} // namespace

// Expects the format of a created context: a default-built QSurfaceFormat states version 2.0 and
// fails the version test.
bool DrawsFixedPipelineInColour(const QSurfaceFormat& format)
{
    // OpenGL ES is refused here, while the default type passes and is left to the tests below.
    if (format.renderableType() != QSurfaceFormat::OpenGL && format.renderableType() != QSurfaceFormat::DefaultRenderableType)
        return false;
    if (format.profile() == QSurfaceFormat::CoreProfile)
        return false;
    const auto version = format.version();
    if (version.first < 2 || (version.first == 2 && version.second < 1))
        return false;
    // Alpha bits are not counted. A 5-6-5 format adds up to exactly 16 and passes.
    return format.redBufferSize() + format.greenBufferSize() + format.blueBufferSize() >= 16;
}

// The depth buffer settles which surface is in front.
bool SetupPixelFormat(const QSurfaceFormat& format)
{
    return DrawsFixedPipelineInColour(format) && format.depthBufferSize() >= 16 && format.stencilBufferSize() >= 1;
}

// glClear obeys the write masks, so colour, depth and stencil writing must be on when this is
// called.
void ClearToBackground(long backgroundColor)
{
    glClearColor(GLclampf(modColorUtilities::RedFraction(backgroundColor)),
                 GLclampf(modColorUtilities::GreenFraction(backgroundColor)),
                 GLclampf(modColorUtilities::BlueFraction(backgroundColor)), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Expects to run outside glBegin and glEnd, where state queries and pops are allowed. On a context
// already at its base the loops do nothing.
void RecoverFromFailedPaint()
{
    GLint depth = 0;
    // The attribute stacks come first, because popping them brings back saved enables and the
    // saved matrix mode; done later, that would undo the resets below. Their base depth is 0, and
    // popping further would raise an underflow error.
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
    for (; depth > 0; --depth)
        glPopAttrib();
    glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &depth);
    for (; depth > 0; --depth)
        glPopClientAttrib();
    for (const auto& [mode, depthName] : {std::pair<GLenum, GLenum>{GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH},
                                          std::pair<GLenum, GLenum>{GL_PROJECTION, GL_PROJECTION_STACK_DEPTH}}) {
        glMatrixMode(mode);
        glGetIntegerv(depthName, &depth);
        // A matrix stack at rest holds one matrix, so the loop stops at 1: a depth of 3 takes two
        // pops.
        for (; depth > 1; --depth)
            glPopMatrix();
    }
    // Popping worked on the projection stack last, so the mode is set back to model-view for the
    // code that follows.
    glMatrixMode(GL_MODELVIEW);
    for (GLenum capability : {GLenum(GL_LIGHTING), GLenum(GL_COLOR_MATERIAL), GLenum(GL_FOG), GLenum(GL_TEXTURE_2D),
                              GLenum(GL_TEXTURE_GEN_S), GLenum(GL_TEXTURE_GEN_T)})
        glDisable(capability);
    RemoveClipPlanes();
}

void MakeFrameOpaque()
{
    // Saves the colour mask and the clear colour, both changed below, so that the next clear and
    // drawing find them as they were.
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    // With only alpha writable, the clear leaves red, green and blue untouched. It must run after
    // the last blended drawing, which could lower alpha again.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
}

// Replaces the projection matrix without saving the old one and leaves GL_PROJECTION as the
// current mode; PushViewModelView switches to the model-view itself.
void LoadViewProjection(const CView3D& view, const PickRegion* pick)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (pick) {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Must be multiplied in before the perspective, as it enlarges the small region around the
        // pointer to the whole viewport. It reads the current viewport, which has to be set by
        // then.
        gluPickMatrix(pick->x, pick->y, pick->size, pick->size, viewport);
    }
    const CPerspective& p = view.Perspective();
    gluPerspective(p.FieldofView(), p.Aspect(), p.ZNear(), p.ZFar());
    const CTranslation& t = view.Translation();
    // The camera's offset goes into the projection, so the model-view is left with the turning and
    // scaling of the scene alone.
    glTranslated(t.X().Value(), t.y().Value(), t.Z().Value());
}

// Multiplies onto the current model-view, which the caller must have set. Without a cube there is
// no centre to turn about, and only the scaling is applied.
void PushViewModelView(const CView3D& view, const clsCube* cube)
{
    glMatrixMode(GL_MODELVIEW);
    // The two pushes are matched by the two pops in PopViewModelView; changing one side alone
    // would leave the stack unbalanced after each paint.
    glPushMatrix();
    glPushMatrix();
    const double sx = view.Scaling().X().Value(), sy = view.Scaling().y().Value(), sz = view.Scaling().Z().Value();
    if (cube) {
        // Vertices meet these steps in reverse: scaled, moved so the centre is at the origin,
        // turned, moved back. As scaling comes first, the centre must be scaled too: a z midpoint
        // of 5 with sz = 2 lies at 10, and stays at 10 through any turn.
        glTranslated(sx * cube->xMidPoint(), sy * cube->yMidPoint(), sz * cube->zMidPoint());
        std::array<double, 16> turn{};
        view.Rotation().GetRotationMatrix(turn);
        glMultMatrixd(turn.data());
        glTranslated(-sx * cube->xMidPoint(), -sy * cube->yMidPoint(), -sz * cube->zMidPoint());
    }
    glScaled(sx, sy, sz);
}

void PopViewModelView()
{
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopMatrix();
}

// Fog and shade model are set before the lighting test, so they take effect even when lighting is
// off. The early returns leave the rest of the state as it was.
void ApplyLighting(const CLighting& lighting)
{
    if (lighting.bFogEnabled()) {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, GLint(FogMode(lighting.enmFogModel())));
        glFogf(GL_FOG_DENSITY, lighting.FogDensity_Exp_andExp2_Only());
        const RGBA fog{lighting.FogColorByRGBA(enmRGBA_Red), lighting.FogColorByRGBA(enmRGBA_Green),
                       lighting.FogColorByRGBA(enmRGBA_Blue), lighting.FogColorByRGBA(enmRGBA_Alpha)};
        glFogfv(GL_FOG_COLOR, fog.data());
    }
    glShadeModel(lighting.enmShadingModelValue() == enmShadingModel_Flat ? GL_FLAT : GL_SMOOTH);
    if (!lighting.getIsLightingEnabled())
        return;
    glEnable(GL_LIGHTING);
    for (int i = 0; i < CLighting::kLights; ++i) {
        const GLenum light = GLenum(GL_LIGHT0 + i);
        if (!lighting.bLightIsEnabled(i)) {
            // Lights keep their enabled state between paints, so a light now turned off must be
            // disabled explicitly.
            glDisable(light);
            continue;
        }
        glEnable(light);
        const std::pair<enmLightingComponent, GLenum> components[] = {{enmLightingComponent_Ambient, GL_AMBIENT},
                                                                      {enmLightingComponent_Diffuse, GL_DIFFUSE},
                                                                      {enmLightingComponent_Specular, GL_SPECULAR}};
        for (const auto& [component, name] : components) {
            RGBA c{};
            // The cast relies on the channel enum numbering red, green, blue and alpha from 0 to
            // 3, the order glLightfv expects.
            for (int ch = 0; ch < 4; ++ch)
                c[std::size_t(ch)] = lighting.getLightComponentRGBA(i, component, enmRGBA(ch));
            glLightfv(light, name, c.data());
        }
        glLightf(light, GL_SPOT_CUTOFF, lighting.lightSpotCutOff_0_to_180(i));
    }
    if (lighting.bUsePredefinedMaterial()) {
        // With tracking off, the colours sent for each block or triangle no longer reach the
        // material, so under lighting the preset's look replaces them.
        glDisable(GL_COLOR_MATERIAL);
        const PredefinedMaterial& m = PredefinedMaterialOf(lighting.CurrentSelectedmaterialIfbUsematerial());
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient.data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m.diffuse.data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, m.specular.data());
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.shininess);
        // A preset gives off no light of its own, whatever emission the context kept from the
        // material drawn before it.
        static constexpr RGBA kNoEmission{0, 0, 0, 1};
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, kNoEmission.data());
        return;
    }
    const std::pair<enmMaterialPropertiesWithRGBA, GLenum> properties[] = {
        {enmMaterialProperty_Ambient, GL_AMBIENT}, {enmMaterialProperty_Diffuse, GL_DIFFUSE},
        {enmMaterialProperty_Specular, GL_SPECULAR}, {enmMaterialProperty_Emission, GL_EMISSION}};
    // The tracked property is left to the colours drawn: set here as well, it would stand
    // until the drawn colour next changes.
    const enmMaterialPropertiesWithRGBA tracked = lighting.bTrackColorMaterial();
    for (const auto& [property, name] : properties) {
        // When ambient and diffuse are tracked together, both are skipped and only specular and
        // emission are set. When diffuse alone is tracked, ambient is set here too.
        const bool isTracked = property == tracked
                               || (tracked == enmMaterialProperty_AmbientAndDiffuse
                                   && (property == enmMaterialProperty_Ambient || property == enmMaterialProperty_Diffuse));
        if (isTracked)
            continue;
        const RGBA c = MaterialOf(lighting, property);
        glMaterialfv(GL_FRONT_AND_BACK, name, c.data());
    }
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS,
                lighting.bEnableMaterialShininess() ? lighting.materialShininess_1_to_128_ShiniestIs128() : 0.0f);
    // The colour of what is drawn (the legend's) stands for the tracked property.
    glColorMaterial(GL_FRONT_AND_BACK, TrackedMaterial(lighting.bTrackColorMaterial()));
    // Enabled only after glColorMaterial has chosen the property: enabling at once copies the
    // current colour into whatever property is then tracked, which might be one just set above.
    glEnable(GL_COLOR_MATERIAL);
}

// Must be given the same lighting as ApplyLighting, since its fog flag decides whether fog is
// switched off. Single lights may stay enabled; they do nothing without GL_LIGHTING, and the next
// lit drawing sets each of them again.
void RemoveLighting(const CLighting& lighting)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    if (lighting.bFogEnabled())
        glDisable(GL_FOG);
}

// Visits all planes and disables the unused ones, so none is left over from an earlier view.
void ApplyClipPlanes(const CClippingPlaneInfo& planes)
{
    for (int i = 0; i < CClippingPlaneInfo::kPlanes; ++i) {
        const GLenum plane = GLenum(GL_CLIP_PLANE0 + i);
        if (!planes.clipPlaneEnabled(i)) {
            glDisable(plane);
            continue;
        }
        const GLdouble equation[4] = {planes.getPlane_a(i), planes.getPlane_b(i), planes.getPlane_c(i),
                                      planes.getPlane_d(i)};
        // OpenGL transforms the equation by the model-view current at this call and keeps the
        // result, so later matrix changes do not move the plane. Points where ax + by + cz + d is
        // at least 0 are kept.
        glClipPlane(plane, equation);
        glEnable(plane);
    }
}

void RemoveClipPlanes()
{
    for (int i = 0; i < CClippingPlaneInfo::kPlanes; ++i)
        glDisable(GLenum(GL_CLIP_PLANE0 + i));
}

bool DrawGridScene(const CThreeDGrid& grid, CView3D& view, bool selectionMode, BlocksDrawing& drawing,
                   bool remediationBlocks, bool isosurface, const FrameStep& step)
{
    // Skipping the grid counts as a finished drawing, hence true: only a step that gave the frame
    // up yields false.
    if (selectionMode)
        return true;
    const CLighting& lighting = view.LightingProperties();
    ApplyLighting(lighting);
    ApplyClipPlanes(view.clipPlaneInfo());
    // Stays bound for the drawing below; 0 tells the blocks drawing that no picture applies.
    const GLuint texture = ApplyGridTexture(grid, view);
    bool drawn = true;
    if (isosurface)
        DrawIsosurface(grid);
    else
        drawn = drawing.Draw(grid, grid.Decided(remediationBlocks), lighting.getIsLightingEnabled(), texture != 0, step);
    // Runs for a frame that was given up as well, so that what draws next does not inherit
    // texture, planes or lights.
    RemoveGridTexture(texture);
    RemoveClipPlanes();
    RemoveLighting(lighting);
    return drawn;
}

void SpitOutOpenGLCode_WireFrame(const clsCube& cube, const clsImageTexture* texture, bool useTexture,
                                 bool fillSecondFace, double alpha, bool useCubeColours, bool drawSpherePoints,
                                 bool drawEllipsoids, long lineColour)
{
    // Covers the polygon mode, enables, colour and texture binding changed below. Matrices are not
    // part of it, so each glPushMatrix here has its own pop.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const Vertex3 centre{cube.xMidPoint(), cube.yMidPoint(), cube.zMidPoint()};
    // Half extents, the distance from the centre to each face: a cube 10 wide in x gives 5.
    const Vertex3 half{(cube.xRight() - cube.xleft()) / 2, (cube.ytop() - cube.yBottom()) / 2,
                       (cube.zTop() - cube.zBottom()) / 2};
    const auto faces = BoxFaces(centre, half);
    // Each face in a colour of its own when the cube's colours are asked for.
    static constexpr long kFaceColours[6] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};

    // The filled face is drawn before the outlines, which then go over it. A picture that cannot
    // be read leaves the face plainly coloured.
    if (fillSecondFace) {
        GLuint name = 0;
        if (useTexture && texture && !texture->PictureFile().isEmpty())
            name = TextureFromPicture(texture->PictureFile());
        if (name) {
            glEnable(GL_TEXTURE_2D);
            // Modulating multiplies the picture by the face colour: white keeps its colours and
            // lets alpha through, while the cube's own colour tints it.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        }
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        Colour(useCubeColours ? kFaceColours[1] : 0xFFFFFF, alpha);
        // The four corners of the face take the picture's corners in turn, so the picture covers
        // the face exactly once.
        static constexpr double kTex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        glBegin(GL_QUADS);
        glNormal3d(faces[1].normal.x, faces[1].normal.y, faces[1].normal.z);
        for (int c = 0; c < 4; ++c) {
            glTexCoord2d(kTex[c][0], kTex[c][1]);
            glVertex3d(faces[1].corner[std::size_t(c)].x, faces[1].corner[std::size_t(c)].y,
                       faces[1].corner[std::size_t(c)].z);
        }
        glEnd();
        if (name) {
            glDisable(GL_TEXTURE_2D);
            glDeleteTextures(1, &name);
        }
    }

    // In line mode each quad gives its four edges, so neighbouring faces both draw the edge they
    // share. With the cube's colours on, the later face decides that edge's colour wherever its
    // lines pass the depth test.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glBegin(GL_QUADS);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        Colour(useCubeColours ? kFaceColours[f] : lineColour, alpha);
        for (const Vertex3& v : faces[f].corner)
            glVertex3d(v.x, v.y, v.z);
    }
    glEnd();

    if (drawSpherePoints || drawEllipsoids) {
        GLUquadric* quadric = gluNewQuadric();
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        Colour(lineColour, alpha);
        if (drawSpherePoints) {
            // A small sphere on every corner of the cube.
            const double radius = cube.LengthOfDiagonal() / 100;
            for (int c = 0; c < 8; ++c) {
                glPushMatrix();
                // The bits of c choose the side on each axis: c = 5 is binary 101, giving xRight,
                // yBottom and zTop. Counting from 0 to 7 reaches each corner once.
                glTranslated(c & 1 ? cube.xRight() : cube.xleft(), c & 2 ? cube.ytop() : cube.yBottom(),
                             c & 4 ? cube.zTop() : cube.zBottom());
                gluSphere(quadric, radius, 8, 8);
                glPopMatrix();
            }
        }
        if (drawEllipsoids) {
            // The ellipsoid inscribed in the cube.
            glPushMatrix();
            glTranslated(centre.x, centre.y, centre.z);
            // A sphere of radius 1 stretched by the half extents touches all six faces: a 10 by 4
            // by 2 cube gives semi-axes 5, 2 and 1.
            glScaled(half.x, half.y, half.z);
            gluSphere(quadric, 1, 24, 16);
            glPopMatrix();
        }
        gluDeleteQuadric(quadric);
    }
    glPopAttrib();
}

// Vertices are in eye coordinates, with the eye at the origin looking down negative z, so the
// caller's model-view decides where the frustum appears.
void WriteOut_OpenGL_WITHGLBEGIN(const clsFrustrum& frustum, bool bDrawClosePlane, bool bDrawTop, bool bWithBorder)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The sides may be seen from within or without, and culling would drop those turned away.
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    const auto n = frustum.NearCorners();
    const auto f = frustum.FarCorners();
    // Corners 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left: side c joins c and c + 1.
    const auto side = [&](int c) {
        // The remainder closes the ring: side 3 joins corner 3 to corner 0. The near edge is
        // walked forward and the far edge backward, so the quad does not cross itself.
        const int d = (c + 1) % 4;
        glVertex3d(n[c].x, n[c].y, n[c].z);
        glVertex3d(n[d].x, n[d].y, n[d].z);
        glVertex3d(f[d].x, f[d].y, f[d].z);
        glVertex3d(f[c].x, f[c].y, f[c].z);
    };
    // Side 2 joins top-right to top-left and is therefore the top.
    static constexpr int kTop = 2;
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The alpha of 0.5 shows as transparency only if the caller has blending on.
    glColor4d(0.8, 0.8, 0.2, 0.5);
    glBegin(GL_QUADS);
    for (int c = 0; c < 4; ++c)
        if (c != kTop || bDrawTop)
            side(c);
    if (bDrawClosePlane)
        for (const EyePoint& p : n)
            glVertex3d(p.x, p.y, p.z);
    glEnd();

    // The line of sight, with an arrow head at the far end.
    const double length = frustum.ZFar();
    // The arrow scales with the frustum. For a far distance of 100 and a half height there of 40,
    // head is 10: the tip lies at z = -100 and the base at z = -80, from x = -10 to 10.
    const double head = frustum.HalfHeightAt(length) / 4;
    glColor4d(1, 0, 0, 1);
    glBegin(GL_LINES);
    glVertex3d(0, 0, 0);
    glVertex3d(0, 0, -length);
    glEnd();
    glBegin(GL_TRIANGLES);
    glVertex3d(0, 0, -length);
    glVertex3d(-head, 0, -length + 2 * head);
    glVertex3d(head, 0, -length + 2 * head);
    glEnd();

    if (bWithBorder) {
        glColor4d(0, 0, 0, 1);
        // The same quads are sent again as outlines, with the same tests for top and near face, so
        // the border matches the faces that were filled.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glBegin(GL_QUADS);
        for (int c = 0; c < 4; ++c)
            if (c != kTop || bDrawTop)
                side(c);
        if (bDrawClosePlane)
            for (const EyePoint& p : n)
                glVertex3d(p.x, p.y, p.z);
        glEnd();
    }
    glPopAttrib();
}

} // namespace viewer3d
