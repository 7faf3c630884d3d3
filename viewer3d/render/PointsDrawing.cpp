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

void BuildGroupList(unsigned list, const std::vector<DrawnPoint>& points, long pointSize, bool borelines,
                    double gridTopZ)
{
    glNewList(list, GL_COMPILE);
    glPointSize(GLfloat(std::max(1L, pointSize)));
    glPushName(0);
    for (const DrawnPoint& d : points) {
        const CDataPoint& p = *d.point;
        glLoadName(GLuint(p.SelectionName));
        glColor4d(modColorUtilities::RedFraction(d.colour), modColorUtilities::GreenFraction(d.colour),
                  modColorUtilities::BlueFraction(d.colour), d.alpha);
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
    glEndList();
}

} // namespace

void PointsDrawing::SpitOutOpenGLCodeForAllGroups(PointGroups& groups, CView3D& view, graphics::ColorLegend& legend,
                                                  double minimumValueToView, double maximumValueToView,
                                                  double gridTopZ)
{
    Lists& lists = m_lists.Current();
    // Lists of groups that are gone.
    for (auto it = lists.begin(); it != lists.end();) {
        if (it->second.group.expired()) {
            glDeleteLists(it->second.list, 1);
            it = lists.erase(it);
        } else {
            ++it;
        }
    }
    const CLighting& lighting = view.LightingProperties();
    ApplyLighting(lighting);
    ApplyClipPlanes(view.clipPlaneInfo());
    for (const auto& group : groups.Groups()) {
        if (!group->GroupVisible())
            continue;
        const auto& points = group->PointsToDraw(view, legend, minimumValueToView, maximumValueToView);
        GroupList& entry = lists[group.get()];
        if (entry.group.lock() != group) {
            if (entry.list)
                glDeleteLists(entry.list, 1);
            entry = GroupList{group};
        }
        if (!entry.list || entry.version != group->DrawnVersion() || entry.top != gridTopZ
            || entry.size != group->PointSize_Pixels()) {
            if (!entry.list)
                entry.list = glGenLists(1);
            BuildGroupList(entry.list, points, group->PointSize_Pixels(), group->getDrawBoreline(), gridTopZ);
            entry.version = group->DrawnVersion();
            entry.top = gridTopZ;
            entry.size = group->PointSize_Pixels();
            ++m_built;
        }
        glCallList(entry.list);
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
