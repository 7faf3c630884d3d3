#pragma once

// The faces of an axis-aligned box, as both the blocks and the cube frame draw them; the half
// block of a grid; the depth of a point from the eye.

#include "viewer3d/scene/CThreeDGrid.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

namespace viewer3d {

// One face of a box: four corners counter-clockwise seen from outside, and its normal.
struct BoxFace {
    std::array<Vertex3, 4> corner;
    Vertex3 normal;
};

// The six faces of the box centre +- half, in the order bottom, top, front, back, left, right.
inline BoxFace OneBoxFace(const Vertex3& c, const Vertex3& h, int face);

inline std::array<BoxFace, 6> BoxFaces(const Vertex3& c, const Vertex3& h)
{
    return {OneBoxFace(c, h, 0), OneBoxFace(c, h, 1), OneBoxFace(c, h, 2), OneBoxFace(c, h, 3), OneBoxFace(c, h, 4),
            OneBoxFace(c, h, 5)};
}

// One face of the six (0 bottom to 5 right), the same to the bit as BoxFaces gives it.
inline BoxFace OneBoxFace(const Vertex3& c, const Vertex3& h, int face)
{
    const double x0 = c.x - h.x, x1 = c.x + h.x, y0 = c.y - h.y, y1 = c.y + h.y, z0 = c.z - h.z, z1 = c.z + h.z;
    switch (face) {
    case 0:
        return {{{{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}}, {0, 0, -1}};
    case 1:
        return {{{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}}, {0, 0, 1}};
    case 2:
        return {{{{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}}, {0, -1, 0}};
    case 3:
        return {{{{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}}, {0, 1, 0}};
    case 4:
        return {{{{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}}, {-1, 0, 0}};
    default:
        return {{{{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}}, {1, 0, 0}};
    }
}

// Half a block along each axis, as the grid's bounding cube divides.
inline Vertex3 HalfBlock(const CThreeDGrid& grid)
{
    const clsCube* cube = grid.BoundingCube();
    if (!cube)
        return {};
    return {(cube->xRight() - cube->xleft()) / (2.0 * double(std::max(1L, grid.numberXValues()))),
            (cube->ytop() - cube->yBottom()) / (2.0 * double(std::max(1L, grid.numberYValues()))),
            (cube->zTop() - cube->zBottom()) / (2.0 * double(std::max(1L, grid.numberZValues())))};
}

// The depth of a point in eye space (larger is nearer the eye) under the current model-view.
struct EyeDepth {
    EyeDepth() { glGetDoublev(GL_MODELVIEW_MATRIX, m.data()); }
    double operator()(const Vertex3& p) const { return m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]; }
    std::array<double, 16> m{};
};

} // namespace viewer3d
