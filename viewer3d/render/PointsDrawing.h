#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// The data points of the scene drawn from one array of positions and one of colours a group,
// built again when the group chose its shown points again (it was marked, its filter copy or the
// colour range changed), when the grid's top moved or the point size changed; the arrays serve
// every context. Picking draws the points one by one, each under its selection name.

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
    // What the next drawing needs, chosen and built now, outside any context; step is called
    // every few ten thousand points.
    void Prepare(PointGroups& groups, CView3D& view, graphics::ColorLegend& legend, double minimumValueToView,
                 double maximumValueToView, double gridTopZ, const std::function<void()>& step = {});
    // Lets go of every group's arrays.
    void Release();
    // How many groups' arrays were built in all, for telling a rebuild from a reuse.
    long ListsBuilt() const { return m_built; }

private:
    struct GroupArrays {
        std::weak_ptr<PointGroup> group;
        long version = -1;
        double top = 0;
        bool borelines = false;
        std::vector<float> positions; // three a point
        std::vector<float> colours;   // four a point
        std::vector<float> lines;     // six a point with bore lines
        std::vector<float> lineColours;
    };
    GroupArrays& ArraysOf(const std::shared_ptr<PointGroup>& group, CView3D& view, graphics::ColorLegend& legend,
                          double minimum, double maximum, double gridTopZ, const std::function<void()>& step);

    std::map<const PointGroup*, GroupArrays> m_arrays;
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
