#pragma once

#include <cstddef>
#include <vector>

// The data points of the scene drawn through one display list per group. A group's list is
// built again when the group chose its shown points again (it was marked, its filter copy or
// the colour range changed), when the grid's top moved or the point size changed. Every
// point's selection name is loaded inside the list, so the same list serves drawing and
// picking.

#include "viewer3d/render/ContextLists.h"

#include <map>
#include <memory>

namespace graphics {
class ColorLegend;
}

namespace viewer3d {

class CView3D;
class PointGroup;
class PointGroups;

class PointsDrawing {
public:
    // Draws every visible group, coloured over the range given; bore lines run up to gridTopZ.
    // Lighting and the view's clipping planes apply.
    void SpitOutOpenGLCodeForAllGroups(PointGroups& groups, CView3D& view, graphics::ColorLegend& legend,
                                       double minimumValueToView, double maximumValueToView, double gridTopZ);
    // How many lists were built in all, for telling a rebuild from a reuse.
    long ListsBuilt() const { return m_built; }

private:
    struct GroupList {
        std::weak_ptr<PointGroup> group;
        unsigned list = 0;
        long version = -1;
        double top = 0;
        long size = 0;
    };
    using Lists = std::map<const PointGroup*, GroupList>;
    ContextLists<Lists> m_lists;
    long m_built = 0;
};

// Picking in selection mode: Begin before a paint drawn with the pick region, End after it.
// The first hit record decides: its first name, or, when it carries no name, the first name of
// the second record. No hit (or more hit data than the buffer holds) gives 0.
class SelectionPick {
public:
    static constexpr int kMinimumBufferSize = 64;
    // Room for a hit of every name given out (a record of its count, two depths and a name
    // stack of up to two), so a dense cluster under the pointer cannot overflow the buffer.
    void Begin(long namesGiven = 0);
    long End();
    std::size_t BufferSize() const { return m_buffer.size(); }

private:
    std::vector<unsigned> m_buffer;
};

} // namespace viewer3d
