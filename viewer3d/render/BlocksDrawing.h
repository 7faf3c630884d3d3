#pragma once

// The decided blocks of a grid drawn from geometry built once for a decision and kept for every
// paint of it: a turn, a zoom, a move or the view of view draws what was built, and nothing is
// made or freed per frame.
//
// Opaque blocks send only the faces that can be seen, those between a shown block and an empty or
// outside neighbour, gathered by the direction they face. A plan (one layer) sends its top and its
// bottom as one quad each, textured with the blocks' colours texel for texel (nearest texel, a
// block that does not show left out by its alpha), and its side faces as faces; where the
// lighting of the scene would colour a block otherwise than the texture can carry (a material of
// its own, an emission, a light brighter than the texture's scale, a positional light) the plan's
// top and bottom are sent as faces too. Blocks seen through send every face of every block, back
// to front from the eye, which is decided again at every paint.

#include "viewer3d/render/ContextLists.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace viewer3d {

class CThreeDGrid;
class DecidedBlocks;

// Lets go of room taken by a mapping of its own, of that many bytes.
struct LargeRoom {
    void operator()(void* room) const;
    std::size_t bytes = 0;
};

class BlocksDrawing {
public:
    BlocksDrawing() = default;
    BlocksDrawing(const BlocksDrawing&) = delete;
    BlocksDrawing& operator=(const BlocksDrawing&) = delete;

    // Builds what a paint of the decision needs whatever the camera, outside any context; step is
    // called every few hundred thousand blocks. Nothing when it is built for this decision.
    void Prepare(const CThreeDGrid& grid, const DecidedBlocks& blocks, const std::function<void()>& step = {});
    bool PreparedFor(const DecidedBlocks& blocks) const;
    // Draws the decision in the current context, built first when it is not; lit says whether
    // the scene's lighting is on (and set up).
    void Draw(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool lit, bool gridTextured);
    // Lets go of the built geometry, and of the textures of the current context (other contexts'
    // go with their contexts or at their own Release).
    void Release();

    // How many times geometry was built, for telling a rebuild from a reuse.
    long Builds() const { return m_builds; }
    // How the last Draw sent the top and bottom of the blocks: as textured planes or as faces.
    bool DrewPlanesAsTextures() const { return m_drewTextures; }
    // The faces sent as faces at the last Draw.
    qint64 FacesDrawn() const { return m_facesDrawn; }

private:
    struct OpaqueVertex {
        float x, y, z;
        std::uint32_t rgba;
    };
    struct SeeThroughVertex {
        float x, y, z;
        float rgba[4];
        float normal[3];
    };
    struct Textures {
        quint64 version = 0;
        std::vector<unsigned> names;
    };

    void BuildOpaque(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool planes,
                     const std::function<void()>& step);
    void BuildSeeThrough(const CThreeDGrid& grid, const DecidedBlocks& blocks, const std::function<void()>& step);
    void DrawOpaqueFaces(int firstDirection) const;
    void DrawPlanes(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool lit);
    void DrawSeeThrough(const CThreeDGrid& grid, const DecidedBlocks& blocks);

    quint64 m_version = 0;
    // Whether the top and bottom faces are built as faces (not left to the textured planes).
    bool m_planesAsFaces = true;
    // Opaque faces by the direction they face (bottom, top, front, back, left, right), four
    // vertices a face.
    std::vector<OpaqueVertex> m_faces[6];
    // Blocks seen through: the shown nodes (0-based) in order; every face of each, sorted by its
    // depth from the eye, laid into the vertices at each frame. The room is kept between frames.
    std::vector<qint64> m_seeThroughNodes;
    // Room for every face's vertices, left unfilled until a frame lays them: gigabytes on a grid
    // of millions of blocks, mapped in large pages where the system has them, so that laying
    // the first frame does not fault its pages in a few kilobytes at a time.
    std::unique_ptr<SeeThroughVertex, LargeRoom> m_seeThrough;
    std::vector<std::pair<double, std::uint64_t>> m_order, m_scratch;
    ContextLists<Textures> m_textures;
    long m_builds = 0;
    bool m_drewTextures = false;
    qint64 m_facesDrawn = 0;
};

} // namespace viewer3d
