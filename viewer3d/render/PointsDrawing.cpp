#include "viewer3d/render/PointsDrawing.h"

#include "app/picture/ColorLegend.h"
#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/render/SceneDrawing.h"
#include "viewer3d/scene/CView3D.h"
#include "viewer3d/scene/PointGroups.h"

#include <GL/gl.h>

#include <algorithm>

namespace viewer3d {

namespace {

constexpr std::size_t kPointsPerStep = 1 << 16;

// One by one, each point under its selection name, for picking.
void DrawNamed(const std::vector<DrawnPoint>& points, long pointSize, bool borelines, double gridTopZ)
{
    glPointSize(GLfloat(std::max(1L, pointSize)));
    glPushName(0);
    for (const DrawnPoint& d : points) {
        const CDataPoint& p = *d.point;
        glLoadName(GLuint(p.SelectionName));
        glBegin(GL_POINTS);
        glVertex3d(p.X, p.y, p.Z);
        glEnd();
        if (borelines) {
            glBegin(GL_LINES);
            glVertex3d(p.X, p.y, p.Z);
            glVertex3d(p.X, p.y, gridTopZ);
            glEnd();
        }
    }
    glPopName();
}

} // namespace

PointsDrawing::GroupArrays& PointsDrawing::ArraysOf(const std::shared_ptr<PointGroup>& group, CView3D& view,
                                                    graphics::ColorLegend& legend, double minimum, double maximum,
                                                    double gridTopZ, const std::function<void()>& step)
{
    const auto& points = group->PointsToDraw(view, legend, minimum, maximum);
    GroupArrays& entry = m_arrays[group.get()];
    if (entry.group.lock() != group)
        entry = GroupArrays{group};
    const bool borelines = group->getDrawBoreline();
    if (entry.version == group->DrawnVersion() && entry.top == gridTopZ && entry.borelines == borelines)
        return entry;
    entry.positions.assign(3 * points.size(), 0.0f);
    entry.colours.assign(4 * points.size(), 0.0f);
    entry.lines.assign(borelines ? 6 * points.size() : 0, 0.0f);
    entry.lineColours.assign(borelines ? 8 * points.size() : 0, 0.0f);
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (step && k % kPointsPerStep == 0 && k > 0)
            step();
        const DrawnPoint& d = points[k];
        const CDataPoint& p = *d.point;
        const float at[3] = {float(p.X), float(p.y), float(p.Z)};
        const float colour[4] = {float(modColorUtilities::RedFraction(d.colour)),
                                 float(modColorUtilities::GreenFraction(d.colour)),
                                 float(modColorUtilities::BlueFraction(d.colour)), float(d.alpha)};
        std::copy(at, at + 3, &entry.positions[3 * k]);
        std::copy(colour, colour + 4, &entry.colours[4 * k]);
        if (borelines) {
            const float top[3] = {at[0], at[1], float(gridTopZ)};
            std::copy(at, at + 3, &entry.lines[6 * k]);
            std::copy(top, top + 3, &entry.lines[6 * k + 3]);
            std::copy(colour, colour + 4, &entry.lineColours[8 * k]);
            std::copy(colour, colour + 4, &entry.lineColours[8 * k + 4]);
        }
    }
    entry.version = group->DrawnVersion();
    entry.top = gridTopZ;
    entry.borelines = borelines;
    ++m_built;
    return entry;
}

void PointsDrawing::Prepare(PointGroups& groups, CView3D& view, graphics::ColorLegend& legend,
                            double minimumValueToView, double maximumValueToView, double gridTopZ,
                            const std::function<void()>& step)
{
    for (const auto& group : groups.Groups())
        if (group->GroupVisible())
            ArraysOf(group, view, legend, minimumValueToView, maximumValueToView, gridTopZ, step);
}

void PointsDrawing::Release()
{
    m_arrays.clear();
}

void PointsDrawing::SpitOutOpenGLCodeForAllGroups(PointGroups& groups, CView3D& view, graphics::ColorLegend& legend,
                                                  double minimumValueToView, double maximumValueToView,
                                                  double gridTopZ)
{
    // The arrays of groups that are gone.
    for (auto it = m_arrays.begin(); it != m_arrays.end();)
        it = it->second.group.expired() ? m_arrays.erase(it) : std::next(it);
    GLint renderMode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    const CLighting& lighting = view.LightingProperties();
    ApplyLighting(lighting);
    ApplyClipPlanes(view.clipPlaneInfo());
    for (const auto& group : groups.Groups()) {
        if (!group->GroupVisible())
            continue;
        if (renderMode == GL_SELECT) {
            DrawNamed(group->PointsToDraw(view, legend, minimumValueToView, maximumValueToView),
                      group->PointSize_Pixels(), group->getDrawBoreline(), gridTopZ);
            continue;
        }
        const GroupArrays& arrays =
            ArraysOf(group, view, legend, minimumValueToView, maximumValueToView, gridTopZ, {});
        if (arrays.positions.empty())
            continue;
        glPointSize(GLfloat(std::max(1L, group->PointSize_Pixels())));
        glPushAttrib(GL_CURRENT_BIT);
        // Lit, a point faces up as the tops of the blocks do, whatever normal the context was
        // left with by what it drew before (the last triangle of an isosurface, nothing in a
        // context made anew): under a scale of z that normal would be tilted and the points
        // dimmed or brightened by the history of the context.
        glNormal3f(0, 0, 1);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, arrays.positions.data());
        glColorPointer(4, GL_FLOAT, 0, arrays.colours.data());
        glDrawArrays(GL_POINTS, 0, GLsizei(arrays.positions.size() / 3));
        if (!arrays.lines.empty()) {
            glVertexPointer(3, GL_FLOAT, 0, arrays.lines.data());
            glColorPointer(4, GL_FLOAT, 0, arrays.lineColours.data());
            glDrawArrays(GL_LINES, 0, GLsizei(arrays.lines.size() / 3));
        }
        glPopClientAttrib();
        glPopAttrib();
    }
    RemoveClipPlanes();
    RemoveLighting(lighting);
}

void SelectionPick::Begin(long namesGiven)
{
    m_buffer.assign(std::size_t(kMinimumBufferSize + 5 * std::max(0L, namesGiven)), 0u);
    glSelectBuffer(GLsizei(m_buffer.size()), m_buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
}

long SelectionPick::End()
{
    const GLint hits = glRenderMode(GL_RENDER);
    if (hits < 1)
        return 0;
    return long(m_buffer[0] != 0 ? m_buffer[3] : m_buffer[6]);
}

} // namespace viewer3d
