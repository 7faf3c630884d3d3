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
// its own, an emission, a light brighter than the texture's scale, a positional light, fog) the
// plan's top and bottom are sent as faces too. A material the light passes through (its alpha below 1)
// blends each face with what lies behind it, so that the order of the faces shows: they are then
// sent block after block in the grid's node order, each block's faces in the order of BoxFaces.
//
// Blocks seen through are drawn back to front without sorting anything: the blocks are boxes on a
// lattice, and visiting it on each axis from its far end towards the eye's slab (from both ends
// where the eye lies within the grid's range on that axis), the eye's slab last, and within a
// block its faces turned away from the eye before those turned towards it, lays every face after
// all that lie behind it; so does laying, within each layer, its plane turned away from the eye
// before its rows and its plane turned towards the eye after them, and within each row likewise.
// Where the light (and no fog) lets a texture carry the blocks' colours, one float texel a block with its alpha
// (the layers' rows one after another), a layer's faces in one plane go as one textured face and
// a row's as one, and only the faces between the blocks of a row go one by one. Faces the driver
// would cull are not laid. The faces are laid from the decided blocks a batch at a time, the next
// batch on a helper thread while the driver takes the last, so that nothing per face is kept
// between frames; no more than two batches sent wait in the driver to be drawn, whatever the
// load or the frames given up. Between batches the drawing asks its caller whether to go on, so that a long
// frame can let the window's events run and be given up for a newer one.

#include "viewer3d/render/ContextLists.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace viewer3d {

class CThreeDGrid;
class DecidedBlocks;

// Asked between the batches of a frame that takes long: false gives the frame up.
using FrameStep = std::function<bool()>;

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
    // the scene's lighting is on (and set up). Blocks seen through ask step between their
    // batches; false when a step gave the frame up, and then nothing of the grid or the decision
    // is read again (the step may have let them go). The step may make another context current:
    // the drawing's own is current again when it goes on.
    bool Draw(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool lit, bool gridTextured,
              const FrameStep& step = {});
    // Lets go of the built geometry, and of the textures of the current context (other contexts'
    // go with their contexts or at their own Release).
    void Release();
    // Lets go of the textures of the current context only.
    void ReleaseTextures();

    // How many times geometry was built, for telling a rebuild from a reuse.
    long Builds() const { return m_builds; }
    // How the last Draw sent the top and bottom of the blocks: as textured planes or as faces.
    bool DrewPlanesAsTextures() const { return m_drewTextures; }
    // The faces sent as faces at the last Draw.
    qint64 FacesDrawn() const { return m_facesDrawn; }
    // The batches the last Draw of blocks seen through sent.
    int BatchesDrawn() const { return m_batchesDrawn; }

private:
    struct OpaqueVertex {
        float x, y, z;
        std::uint32_t rgba;
    };
    struct Textures {
        quint64 version = 0;
        // One float texture carrying each block's alpha, for blocks seen through.
        bool seeThrough = false;
        std::vector<unsigned> names;
    };
    void BuildOpaque(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool planes,
                     const std::function<void()>& step);
    void BuildSeeThrough(const CThreeDGrid& grid);
    void ReleaseSeeThroughAndNodeOrder();
    void DrawOpaqueFaces(int firstDirection) const;
    void DrawPlanes(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool lit);
    // The float texture of blocks seen through, bound: a texel a block, the layers' rows one
    // after another; 0 where the driver cannot hold it.
    unsigned SeeThroughAtlas(const CThreeDGrid& grid, const DecidedBlocks& blocks);
    bool DrawSeeThrough(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool texturable, const FrameStep& step);
    // The faces of opaque blocks under a material seen through, block after block in the grid's
    // node order.
    bool DrawInNodeOrder(const CThreeDGrid& grid, const DecidedBlocks& blocks, const FrameStep& step);
    // What a batch laid: its faces, and the row of blocks the next batch starts from.
    struct Laid {
        std::size_t quads = 0, nextRow = 0;
    };
    // Draws the batches `lay` lays from the first row on, the next laid on a helper thread while
    // the driver takes the last, asking the step between them; false when the step gave the
    // frame up or the blocks changed meanwhile.
    bool DrawInBatches(const std::function<Laid(float*, std::size_t)>& lay, std::size_t rows, std::size_t floats,
                       bool textured, const DecidedBlocks& blocks, const FrameStep& step);
    void AllocateBatches(const CThreeDGrid& grid);

    quint64 m_version = 0;
    // Whether the top and bottom faces are built as faces (not left to the textured planes).
    bool m_planesAsFaces = true;
    // Opaque faces by the direction they face (bottom, top, front, back, left, right), four
    // vertices a face.
    std::vector<OpaqueVertex> m_faces[6];
    // Blocks seen through: the lower and upper face of each block along each axis, as the faces'
    // corners take them.
    std::array<std::vector<float>, 3> m_low, m_high;
    // The room two batches are laid in, kept from one frame to the next while blocks are seen
    // through.
    std::unique_ptr<float[]> m_batch[2];
    std::size_t m_batchRoom = 0;
    ContextLists<Textures> m_textures;
    long m_builds = 0;
    bool m_drewTextures = false;
    qint64 m_facesDrawn = 0;
    int m_batchesDrawn = 0;
};

} // namespace viewer3d
