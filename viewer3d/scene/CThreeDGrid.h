#pragma once

// The block grid of the 3-D view: nx x ny x nz nodes, each the centre of a block. Node
// (ix, iy, iz), counted from 1, is number ix + (iy - 1) nx + (iz - 1) nx ny; every array the
// host hands over holds one element per node in that order. The bounding cube runs from each
// axis's begin to begin + n x delta; with z as depth the z begin and step are negated; the
// offsets ("twiddles") are added to the begins.
//
// What a paint draws is decided here without drawing: the blocks to show with their colours
// and alphas, or the isosurface (triangles and normals) at the view's level. The isosurface
// is built by marching tetrahedra: each cell of 2 x 2 x 2 nodes splits into six tetrahedra
// around its main diagonal, so neighbouring cells meet face to face; a tetrahedron touching a
// missing node (-1E+20 or not a number) is left out. Triangles face the lower values: seen
// from that side they run counter-clockwise.

#include "app/picture/ColorLegend.h"
#include "platform/runtime/Array1.h"
#include "viewer3d/Modules/OrvexErrors.h"
#include "viewer3d/scene/SceneEvent.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/scene/clsImageTexture.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace viewer3d {

class CView3D;

struct Vertex3 {
    double x = 0, y = 0, z = 0;
};

struct IsoTriangle {
    std::array<Vertex3, 3> corner;
    std::array<Vertex3, 3> normal; // of unit length, towards lower values
};

// What a paint shows of the grid's blocks, decided once from the host's arrays and kept for
// every paint until something that decides it changes: for every node whether its block shows,
// its colour and its alpha. The colours are held one word a node in the grid's node order, red in
// the low byte and 255 in the high byte where the block shows (0 where it does not), so that each
// layer of them is at once an RGBA picture of the layer's blocks.
class DecidedBlocks {
public:
    // Nodes counted from 1.
    bool Shows(qint64 node) const { return Word(node) >> 24 != 0; }
    long Colour(qint64 node) const { return long(Word(node) & 0xFFFFFF); }
    double Alpha(qint64 node) const { return m_alpha.empty() ? 1.0 : double(m_alpha[std::size_t(node - 1)]); }
    qint64 ShownCount() const { return m_shown; }
    // Every shown block has alpha 1.
    bool Opaque() const { return m_alpha.empty(); }
    const std::vector<std::uint32_t>& Rgba() const { return m_rgba; }
    // One alpha a node; empty while every shown block is opaque.
    const std::vector<float>& Alphas() const { return m_alpha; }
    // A number of its own for every decision, so that a drawing made from one can tell it is out
    // of date; 0 before the first.
    quint64 Version() const { return m_version; }
    bool Decided() const { return m_version != 0; }

private:
    friend class CThreeDGrid;
    std::uint32_t Word(qint64 node) const { return m_rgba.empty() ? 0 : m_rgba[std::size_t(node - 1)]; }

    // What the decision was made for.
    struct Key {
        quint64 arrays = 0, legend = 0;
        double low = 0, high = 0, hostLow = 0, hostHigh = 0, blockAlpha = 1;
        bool byValue = false;
        long colour = 0;
        bool operator==(const Key&) const = default;
    };
    Key m_key;
    std::vector<std::uint32_t> m_rgba;
    std::vector<float> m_alpha;
    qint64 m_shown = 0;
    quint64 m_version = 0;
};

class CThreeDGrid {
public:
    // Values at or below this mark a node without a value.
    static constexpr double kMissing = -1E+20;

    CThreeDGrid() = default;
    CThreeDGrid(const CThreeDGrid&) = delete;
    CThreeDGrid& operator=(const CThreeDGrid&) = delete;

    void SetupGridGeometry(long nx, double xBegin, double xDelta, long ny, double yBegin, double yDelta, long nz,
                           double zBegin, double zDelta, bool bZIsDepth, double XTwiddle = 0, double YTwiddle = 0,
                           double ZTwiddle = 0);
    long numberXValues() const { return m_n[0]; }
    long numberYValues() const { return m_n[1]; }
    long numberZValues() const { return m_n[2]; }
    // The length every handed-over array must have.
    qint64 Numberpoints() const { return qint64(m_n[0]) * qint64(m_n[1]) * qint64(m_n[2]); }
    // Nothing before the first set-up.
    const clsCube* BoundingCube() const { return m_cube ? &*m_cube : nullptr; }
    double zMax() const { return m_cube ? m_cube->zTop() : 0; }

    qint64 NodeNumber(long ix, long iy, long iz) const;
    Vertex3 NodeCentre(long ix, long iy, long iz) const;

    long RemediationColor() const { return m_remediationColor; }
    void setRemediationColor(long value) { m_remediationColor = value; }
    double BlockAlphaForTransparency() const { return m_blockAlpha; }
    void setBlockAlphaForTransparency(double value) { m_blockAlpha = value; }
    const std::shared_ptr<clsImageTexture>& ImageTexture() const { return m_texture; }
    void setImageTexture(std::shared_ptr<clsImageTexture> value) { m_texture = std::move(value); }

    // Decides what a paint of the grid shows for the view: the isosurface when the view draws
    // one (built again when its level or normals differ from the built ones), else the blocks.
    // Value blocks: included nodes with a value inside the range to view, in the legend's
    // colour over the host's range. Remediation blocks: included nodes whose remediation
    // value is not 0, in the given colour. Alpha: by value when the view says so, else the
    // grid's block alpha. Arrays of another length than the grid's give an error and change
    // nothing. The legend stamp tells one legend (or one state of it) from another.
    std::optional<ControlError> DrawBlocksWithArrays(const runtime::Array1<double>& values,
                                                     const runtime::Array1<bool>& includes,
                                                     const runtime::Array1<double>& remediation, graphics::ColorLegend& legend,
                                                     long viewpointXPixels, long viewpointYPixels, const CView3D& view,
                                                     bool bRemediationBlocks, long rgbColor, long howToPaste,
                                                     quint64 legendStamp = 0);
    // The blocks decided last for value blocks or for remediation blocks.
    const DecidedBlocks& Decided(bool remediationBlocks) const { return m_decided[remediationBlocks ? 1 : 0]; }
    // Whether what a paint of the view shows was decided for it as it stands (the same arrays,
    // range, legend, colour and alpha; the same isosurface), so that the paint can draw it again
    // without asking the host for its arrays.
    bool DecidedFor(const CView3D& view, bool bRemediationBlocks, long rgbColor, quint64 legendStamp) const;
    // The host's arrays may have changed: the next paint asks for them again.
    void ArraysChanged();
    // Lets go of what was decided and the isosurface (the geometry stays); the next paint
    // decides again.
    void ReleaseDecisions();
    // Called every few hundred thousand nodes while a decision or an isosurface is made, so that
    // a long one can show that it goes on.
    void setWorkStep(std::function<void()> step) { m_workStep = std::move(step); }
    const std::function<void()>& WorkStep() const { return m_workStep; }
    // Whether the last decision was the isosurface.
    bool ShowsIsosurface() const { return m_showsIsosurface; }
    // How the image texture combines with the decided colours (an OpenGL texture environment
    // mode: GL_MODULATE, GL_DECAL, GL_REPLACE or GL_BLEND), as the last decision asked.
    long HowToPaste() const { return m_howToPaste; }

    // Builds the isosurface triangles of the level and the volumes. A grid with fewer than
    // two nodes along an axis builds nothing.
    std::optional<ControlError> PrepareIsosurface(const runtime::Array1<double>& values, double isoLevel,
                                                  bool fancyNormals);
    const std::vector<IsoTriangle>& IsosurfaceTriangles() const { return m_triangles; }
    bool IsosurfaceIsCurrentFor(double isoLevel, bool fancyNormals) const;
    long IsosurfaceColor() const { return m_isoColour; }
    double IsosurfaceAlpha() const { return m_isoAlpha; }

    double VolumeAboveCurrentLevel() const { return m_volumeAbove; }
    // The cells without a missing node.
    double MaximumVolumeIsosurface() const { return m_volumeGood; }
    double MaximumVolumeIsosurfaceIfNoBadPoints() const;

    SceneEvent<> AllNumberValuesSetToAtLeastTwo;
    SceneEvent<> NumberValuesSetToLessThanTwo;

private:
    std::optional<ControlError> CheckLength(const runtime::Array1<double>& values, const char* what) const;

    std::array<long, 3> m_n{0, 0, 0};
    std::array<double, 3> m_first{0, 0, 0}; // centre of node 1 along each axis
    std::array<double, 3> m_delta{0, 0, 0};
    std::optional<clsCube> m_cube;
    long m_remediationColor = 0xC0C0C0;
    double m_blockAlpha = 1;
    std::shared_ptr<clsImageTexture> m_texture;

    DecidedBlocks::Key KeyFor(const CView3D& view, bool bRemediationBlocks, long rgbColor, quint64 legendStamp) const;
    void Step(qint64 done);

    std::array<DecidedBlocks, 2> m_decided;
    quint64 m_arraysVersion = 1;
    std::function<void()> m_workStep;
    bool m_showsIsosurface = false;
    // What the isosurface's colour and alpha were found for.
    DecidedBlocks::Key m_isoKey;
    bool m_isoColoured = false;
    long m_howToPaste = 8448;
    std::vector<IsoTriangle> m_triangles;
    bool m_isoBuilt = false;
    double m_isoLevel = 0;
    bool m_isoFancy = false;
    long m_isoColour = 0;
    double m_isoAlpha = 1;
    double m_volumeAbove = 0;
    double m_volumeGood = 0;
};

} // namespace viewer3d
