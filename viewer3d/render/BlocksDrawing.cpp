#include "viewer3d/render/BlocksDrawing.h"

#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/render/BlockGeometry.h"
#include "viewer3d/scene/CThreeDGrid.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <future>
#include <system_error>

namespace viewer3d {

namespace {

constexpr float kNormals[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};

// The vertices one draw call sends: whole quads, and few enough that the driver's offsets into
// the arrays stay well inside 32 bits (a software rasterizer reads them so).
constexpr std::size_t kVerticesPerCall = std::size_t(1) << 22;

// The blocks between two calls of a preparation's step.
constexpr qint64 kBlocksPerStep = qint64(1) << 18;

// Whether a texel of the blocks' colour, modulated by the lit colour of a white-ish material and
// scaled, gives each block the colour the lighting gives it as a face: the lit colour is then
// linear in the block's colour (ambient and diffuse track it, no emission, no material of its
// own) and the same all over a plane (directional lights, the viewer at infinity), and within
// the texture's scale of 4.
bool LightingCarriedByTexture()
{
    if (!glIsEnabled(GL_COLOR_MATERIAL))
        return false;
    GLint tracked = 0, face = 0, localViewer = 0;
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &tracked);
    glGetIntegerv(GL_COLOR_MATERIAL_FACE, &face);
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &localViewer);
    if (tracked != GL_AMBIENT_AND_DIFFUSE || face != GL_FRONT_AND_BACK || localViewer)
        return false;
    GLfloat emission[2][4];
    glGetMaterialfv(GL_FRONT, GL_EMISSION, emission[0]);
    glGetMaterialfv(GL_BACK, GL_EMISSION, emission[1]);
    for (const auto& e : emission)
        if (e[0] != 0 || e[1] != 0 || e[2] != 0)
            return false;
    GLfloat sum[4];
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, sum);
    GLint lights = 8;
    glGetIntegerv(GL_MAX_LIGHTS, &lights);
    for (GLint i = 0; i < lights; ++i) {
        const GLenum light = GLenum(GL_LIGHT0 + i);
        if (!glIsEnabled(light))
            continue;
        GLfloat position[4], ambient[4], diffuse[4];
        glGetLightfv(light, GL_POSITION, position);
        if (position[3] != 0)
            return false;
        glGetLightfv(light, GL_AMBIENT, ambient);
        glGetLightfv(light, GL_DIFFUSE, diffuse);
        for (int c = 0; c < 3; ++c) {
            if (ambient[c] < 0 || diffuse[c] < 0)
                return false;
            sum[c] += ambient[c] + diffuse[c];
        }
    }
    return sum[0] <= 4 && sum[1] <= 4 && sum[2] <= 4 && sum[0] >= 0 && sum[1] >= 0 && sum[2] >= 0;
}

// Whether a texel a block, laid over a whole plane of blocks, gives each block the colour its own
// face would have. Fog cannot be carried: it is worked out from the eye's distance at each corner
// of a face, and the distance at a plane's far corners is not the distance at the blocks between
// them (where the plane passes the eye's depth, not remotely).
bool TextureCarriesColours(bool lit)
{
    return !glIsEnabled(GL_FOG) && (!lit || LightingCarriedByTexture());
}

// Whether the lit colour's alpha, which the blending takes, comes from a material below 1 and
// not from the blocks' own colours: the faces are then seen through whatever the blocks are.
bool MaterialSeenThrough()
{
    if (!glIsEnabled(GL_LIGHTING))
        return false;
    if (glIsEnabled(GL_COLOR_MATERIAL)) {
        GLint tracked = 0, face = 0;
        glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &tracked);
        glGetIntegerv(GL_COLOR_MATERIAL_FACE, &face);
        if ((tracked == GL_DIFFUSE || tracked == GL_AMBIENT_AND_DIFFUSE) && face == GL_FRONT_AND_BACK)
            return false;
    }
    GLfloat diffuse[2][4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse[0]);
    glGetMaterialfv(GL_BACK, GL_DIFFUSE, diffuse[1]);
    return diffuse[0][3] < 1 || diffuse[1][3] < 1;
}

// A colour byte as the faces' float colours take it: the fraction of 255, to the bit.
struct Fractions {
    Fractions()
    {
        for (int i = 0; i < 256; ++i)
            of[i] = float(double(i) / 255.0);
    }
    float of[256];
};
const Fractions kFraction;

// The faces a batch lays before it is drawn: a few milliseconds of the driver's work, and a few
// megabytes of room. Larger batches draw no faster and the room of the two, with what the driver
// holds of a batch, is what a frame seen through keeps above the opaque view's.
constexpr std::size_t kQuadsPerBatch = std::size_t(1) << 15;

// Where the eye is, in the grid's own coordinates: a point, or with a parallel projection the
// direction towards the viewer; and whether a face turned towards it shows counter-clockwise on
// the screen (not so under a mirroring model-view or projection). Taken from the whole of the
// projection and the model-view, wherever the camera's own move stands in them.
struct Eye {
    Eye()
    {
        std::array<double, 16> m{}, p{};
        glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
        glGetDoublev(GL_PROJECTION_MATRIX, p.data());
        // c = p m, row r column k at c[r][k].
        double c[4][4];
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) {
                double sum = 0;
                for (int j = 0; j < 4; ++j)
                    sum += p[std::size_t(j * 4 + r)] * m[std::size_t(k * 4 + j)];
                c[r][k] = sum;
            }
        const auto det3 = [](const double (&a)[3][3]) {
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                   + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        // The eye is where the clip x, y and w all vanish: the one direction the rows of x, y and w
        // are all perpendicular to.
        const int rows[3] = {0, 1, 3};
        double e[4];
        for (int drop = 0; drop < 4; ++drop) {
            double a[3][3];
            for (int r = 0; r < 3; ++r)
                for (int k = 0, kk = 0; k < 4; ++k)
                    if (k != drop)
                        a[r][kk++] = c[rows[r]][k];
            e[drop] = (drop % 2 ? -1 : 1) * det3(a);
        }
        // The determinant of c, expanded along its row of z (e holds that row's cofactors), and
        // how the clip z changes along e.
        double det = 0;
        for (int k = 0; k < 4; ++k)
            det += c[2][k] * e[k];
        atInfinity = e[3] == 0;
        if (atInfinity) {
            // Towards the viewer: the way the clip z falls, to the near plane.
            const double towards = det < 0 ? 1 : -1;
            for (int i = 0; i < 3; ++i)
                at[std::size_t(i)] = towards * e[i];
        } else {
            for (int i = 0; i < 3; ++i)
                at[std::size_t(i)] = e[i] / e[3];
        }
        // An ordinary projection has a negative determinant, and shows a face turned towards the
        // eye counter-clockwise.
        mirrored = det > 0;
    }
    std::array<double, 3> at{};
    bool atInfinity = false;
    bool mirrored = false;
};

// The blocks along one axis in the order they are laid, far from the eye first, each with which
// of its two faces (the lower and the upper along the axis) is turned towards the eye.
struct AxisOrder {
    std::vector<long> index;
    std::vector<std::uint8_t> lowToward, highToward;
};

AxisOrder OrderAlong(const std::vector<float>& low, const std::vector<float>& high, double eye, bool atInfinity)
{
    const long n = long(low.size());
    AxisOrder order;
    order.index.reserve(std::size_t(n));
    order.lowToward.assign(std::size_t(n), 0);
    order.highToward.assign(std::size_t(n), 0);
    // -1: wholly below the eye along the axis (its upper face turned towards it), +1 wholly above
    // (its lower face), 0: the eye within its slab (both faces turned away).
    std::vector<signed char> side(std::size_t(n), 0);
    for (long i = 0; i < n; ++i) {
        if (atInfinity)
            side[std::size_t(i)] = eye > 0 ? -1 : eye < 0 ? 1 : 0;
        else
            side[std::size_t(i)] = high[std::size_t(i)] <= eye ? -1 : low[std::size_t(i)] >= eye ? 1 : 0;
        order.lowToward[std::size_t(i)] = side[std::size_t(i)] > 0;
        order.highToward[std::size_t(i)] = side[std::size_t(i)] < 0;
    }
    const bool ascending = n < 2 || low.front() <= low.back();
    // Below the eye the lowest comes first, above it the highest; the eye's own slab last.
    const auto add = [&](signed char which, bool upwards) {
        const bool forward = upwards == ascending;
        for (long k = 0; k < n; ++k) {
            const long i = forward ? k : n - 1 - k;
            if (side[std::size_t(i)] == which)
                order.index.push_back(i);
        }
    };
    add(-1, true);
    add(1, false);
    add(0, true);
    return order;
}

// The corners of face f (0 bottom to 5 right) of a box, counter-clockwise seen from outside as
// OneBoxFace gives them: for each corner, whether it takes the upper (1) or the lower (0) end of
// the box along x, y and z.
constexpr std::uint8_t kCorner[6][4][3] = {
    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}};

// A box as its lower and upper ends along x, y and z.
using Box = float[3][2];

// The floats of a corner of a face coloured by its block: position, colour, normal.
constexpr std::size_t kColouredFloats = 10;
// The floats of a corner of a face coloured by the blocks' texture: position, texel, normal.
constexpr std::size_t kTexturedFloats = 8;

// The corners go in the order of face `corners`' (f itself, or the face of the same plane across
// the wall, so that two faces in one plane are the same two triangles), in the plane of face f.
struct CornersOf {
    CornersOf(int f, int corners) : table(kCorner[corners]), axis(2 - f / 2), side(std::uint8_t(f & 1)) {}
    std::uint8_t At(int corner, int a) const { return a == axis ? side : table[corner][a]; }
    const std::uint8_t (*table)[3];
    int axis;
    std::uint8_t side;
};

inline float* LayColouredFace(float* out, int f, int corners, const Box& box, const float (&rgba)[4])
{
    const CornersOf c(f, corners);
    for (int k = 0; k < 4; ++k) {
        *out++ = box[0][c.At(k, 0)];
        *out++ = box[1][c.At(k, 1)];
        *out++ = box[2][c.At(k, 2)];
        *out++ = rgba[0];
        *out++ = rgba[1];
        *out++ = rgba[2];
        *out++ = rgba[3];
        *out++ = kNormals[f][0];
        *out++ = kNormals[f][1];
        *out++ = kNormals[f][2];
    }
    return out;
}

// A face, or a row or layer of faces in one plane, with the texel coordinates its corners take
// at the lower and upper ends of the box along x (s) and y (t).
inline float* LayTexturedFace(float* out, int f, int corners, const Box& box, const float (&s)[2],
                              const float (&t)[2])
{
    const CornersOf c(f, corners);
    for (int k = 0; k < 4; ++k) {
        *out++ = box[0][c.At(k, 0)];
        *out++ = box[1][c.At(k, 1)];
        *out++ = box[2][c.At(k, 2)];
        *out++ = s[c.At(k, 0)];
        *out++ = t[c.At(k, 1)];
        *out++ = kNormals[f][0];
        *out++ = kNormals[f][1];
        *out++ = kNormals[f][2];
    }
    return out;
}

// The blocks' colours (and alphas) taken from their texels: lit, the lit colour of a material of
// a quarter white times the texel times 4, which is the block's colour lit as a face is lit, the
// specular light added after the texture as a face adds it; unlit, the texel itself. A block that
// does not show leaves nothing, not even its depth.
void TextureTheBlocks(bool lit)
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    if (lit) {
        glColor4f(0.25f, 0.25f, 0.25f, 1.0f);
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_PRIMARY_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 4.0f);
        glTexEnvf(GL_TEXTURE_ENV, GL_ALPHA_SCALE, 1.0f);
    } else {
        glColor4f(1, 1, 1, 1);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
}

// Texel for texel: the nearest, never a mix of two blocks.
void NearestTexels()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Visits the shown blocks of row iy of layer iz with the directions of their faces that can be
// seen: those between a block and an empty or outside neighbour (bottom, top, front, back, left,
// right).
template <class Faces>
void VisitShownInRow(const std::vector<std::uint32_t>& words, const long (&n)[3], long iy, long iz, const Faces& faces)
{
    const long nx = n[0], ny = n[1], nz = n[2];
    const qint64 layer = qint64(nx) * ny;
    const auto shows = [&](qint64 at) { return (words[std::size_t(at)] >> 24) != 0; };
    qint64 at = iz * layer + qint64(iy) * nx;
    for (long ix = 0; ix < nx; ++ix, ++at) {
        if (!shows(at))
            continue;
        const bool seen[6] = {iz == 0 || !shows(at - layer),    iz + 1 == nz || !shows(at + layer),
                              iy == 0 || !shows(at - nx),       iy + 1 == ny || !shows(at + nx),
                              ix == 0 || !shows(at - 1),        ix + 1 == nx || !shows(at + 1)};
        faces(at, ix, iy, iz, seen);
    }
}

// Visits every shown block in the grid's node order with the directions of its faces that can be
// seen; step is called every few hundred thousand blocks.
template <class Faces>
void VisitShownBlocks(const CThreeDGrid& grid, const std::vector<std::uint32_t>& words,
                      const std::function<void()>& step, const Faces& faces)
{
    const long n[3] = {grid.numberXValues(), grid.numberYValues(), grid.numberZValues()};
    qint64 at = 0, stepped = 0;
    for (long iz = 0; iz < n[2]; ++iz)
        for (long iy = 0; iy < n[1]; ++iy, at += n[0]) {
            if (step && at - stepped >= kBlocksPerStep) {
                stepped = at;
                step();
            }
            VisitShownInRow(words, n, iy, iz, faces);
        }
}

// The lower and upper face of every block along each axis. Two neighbours' faces between them are
// one plane, to the bit: the faces of the first block are where its box puts them, every later
// block's lower face is where the block before it ends.
void FacePlanes(const CThreeDGrid& grid, std::array<std::vector<float>, 3>& low, std::array<std::vector<float>, 3>& high)
{
    const Vertex3 half = HalfBlock(grid);
    const long n[3] = {grid.numberXValues(), grid.numberYValues(), grid.numberZValues()};
    for (int axis = 0; axis < 3; ++axis) {
        low[axis].resize(std::size_t(n[axis]));
        high[axis].resize(std::size_t(n[axis]));
        const double h = axis == 0 ? half.x : axis == 1 ? half.y : half.z;
        for (long i = 0; i < n[axis]; ++i) {
            const Vertex3 c = grid.NodeCentre(axis == 0 ? i + 1 : 1, axis == 1 ? i + 1 : 1, axis == 2 ? i + 1 : 1);
            const double at = axis == 0 ? c.x : axis == 1 ? c.y : c.z;
            low[axis][std::size_t(i)] = float(at - h);
            high[axis][std::size_t(i)] = float(at + h);
        }
        // Along a descending axis the block before ends at its lower face.
        const bool upwards = n[axis] < 2 || low[axis][0] <= low[axis][std::size_t(n[axis] - 1)];
        for (long i = 1; i < n[axis]; ++i) {
            if (upwards)
                low[axis][std::size_t(i)] = high[axis][std::size_t(i - 1)];
            else
                high[axis][std::size_t(i)] = low[axis][std::size_t(i - 1)];
        }
    }
}

} // namespace

bool BlocksDrawing::PreparedFor(const DecidedBlocks& blocks) const
{
    return m_version != 0 && m_version == blocks.Version();
}

void BlocksDrawing::Prepare(const CThreeDGrid& grid, const DecidedBlocks& blocks, const std::function<void()>& step)
{
    if (PreparedFor(blocks) || !blocks.Decided() || !grid.BoundingCube())
        return;
    if (blocks.Opaque()) {
        const bool plan = grid.numberZValues() == 1;
        BuildOpaque(grid, blocks, !plan, step);
    } else {
        BuildSeeThrough(grid);
    }
    m_version = blocks.Version();
    ++m_builds;
}

void BlocksDrawing::Release()
{
    m_version = 0;
    for (auto& direction : m_faces)
        std::vector<OpaqueVertex>().swap(direction);
    ReleaseSeeThroughAndNodeOrder();
    ReleaseTextures();
}

void BlocksDrawing::ReleaseSeeThroughAndNodeOrder()
{
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<float>().swap(m_low[axis]);
        std::vector<float>().swap(m_high[axis]);
    }
    m_batch[0].reset();
    m_batch[1].reset();
    m_batchRoom = 0;
}

void BlocksDrawing::ReleaseTextures()
{
    if (!QOpenGLContext::currentContext())
        return;
    Textures& held = m_textures.Current();
    if (!held.names.empty())
        glDeleteTextures(GLsizei(held.names.size()), held.names.data());
    held = Textures();
}

void BlocksDrawing::BuildOpaque(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool planes,
                                const std::function<void()>& step)
{
    m_planesAsFaces = planes;
    // What blocks seen through kept goes: an opaque decision draws from its faces alone.
    ReleaseSeeThroughAndNodeOrder();
    const auto& words = blocks.Rgba();
    const int first = planes ? 0 : 2;
    const auto visit = [&](const auto& faces) { VisitShownBlocks(grid, words, step, faces); };
    // Counted first, so that each direction's faces take their exact room.
    qint64 count[6] = {0, 0, 0, 0, 0, 0};
    visit([&](qint64, long, long, long, const bool(&seen)[6]) {
        for (int f = first; f < 6; ++f)
            count[f] += seen[f];
    });
    for (int f = 0; f < 6; ++f) {
        std::vector<OpaqueVertex>().swap(m_faces[f]);
        m_faces[f].reserve(std::size_t(4 * count[f]));
    }
    const Vertex3 half = HalfBlock(grid);
    visit([&](qint64 at, long ix, long iy, long iz, const bool(&seen)[6]) {
        bool any = false;
        for (int f = first; f < 6; ++f)
            any = any || seen[f];
        if (!any)
            return;
        const std::uint32_t word = words[std::size_t(at)];
        const auto faces = BoxFaces(grid.NodeCentre(ix + 1, iy + 1, iz + 1), half);
        for (int f = first; f < 6; ++f)
            if (seen[f])
                for (const Vertex3& v : faces[std::size_t(f)].corner)
                    m_faces[f].push_back({float(v.x), float(v.y), float(v.z), word});
    });
}

void BlocksDrawing::BuildSeeThrough(const CThreeDGrid& grid)
{
    for (auto& direction : m_faces)
        std::vector<OpaqueVertex>().swap(direction);
    FacePlanes(grid, m_low, m_high);
    AllocateBatches(grid);
}

void BlocksDrawing::DrawOpaqueFaces(int firstDirection) const
{
    glPushAttrib(GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (int f = firstDirection; f < 6; ++f) {
        const auto& vertices = m_faces[f];
        if (vertices.empty())
            continue;
        glNormal3fv(kNormals[f]);
        for (std::size_t first = 0; first < vertices.size(); first += kVerticesPerCall) {
            glVertexPointer(3, GL_FLOAT, sizeof(OpaqueVertex), &vertices[first].x);
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(OpaqueVertex), &vertices[first].rgba);
            glDrawArrays(GL_QUADS, 0, GLsizei(std::min(kVerticesPerCall, vertices.size() - first)));
        }
    }
    glPopClientAttrib();
    glPopAttrib();
}

void BlocksDrawing::DrawPlanes(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool lit)
{
    const long nx = grid.numberXValues(), ny = grid.numberYValues();
    GLint largest = 2048;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    largest = std::max<GLint>(largest, 64);
    const long tilesX = (nx + largest - 1) / largest, tilesY = (ny + largest - 1) / largest;
    Textures& held = m_textures.Current();
    const bool current = held.version == blocks.Version() && !held.seeThrough
                         && held.names.size() == std::size_t(tilesX * tilesY);
    if (!current) {
        if (!held.names.empty())
            glDeleteTextures(GLsizei(held.names.size()), held.names.data());
        held.names.assign(std::size_t(tilesX * tilesY), 0u);
        glGenTextures(GLsizei(held.names.size()), held.names.data());
    }

    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    TextureTheBlocks(lit);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(nx));

    const Vertex3 half = HalfBlock(grid);
    for (long ty = 0; ty < tilesY; ++ty)
        for (long tx = 0; tx < tilesX; ++tx) {
            const long x0 = tx * largest, y0 = ty * largest;
            const long w = std::min<long>(largest, nx - x0), h = std::min<long>(largest, ny - y0);
            glBindTexture(GL_TEXTURE_2D, held.names[std::size_t(ty * tilesX + tx)]);
            if (!current) {
                NearestTexels();
                glPixelStorei(GL_UNPACK_SKIP_PIXELS, GLint(x0));
                glPixelStorei(GL_UNPACK_SKIP_ROWS, GLint(y0));
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(w), GLsizei(h), 0, GL_RGBA,
                             GL_UNSIGNED_INT_8_8_8_8_REV, blocks.Rgba().data());
            }
            // The tile's corners are its outer blocks' face corners, to the bit, so that the
            // planes meet the side faces edge to edge.
            const Vertex3 low = grid.NodeCentre(x0 + 1, y0 + 1, 1), high = grid.NodeCentre(x0 + w, y0 + h, 1);
            const float xa = float(low.x - half.x), xb = float(high.x + half.x);
            const float ya = float(low.y - half.y), yb = float(high.y + half.y);
            const float za = float(low.z - half.z), zb = float(low.z + half.z);
            glBegin(GL_QUADS);
            glNormal3fv(kNormals[0]);
            glTexCoord2f(0, 0), glVertex3f(xa, ya, za);
            glTexCoord2f(0, 1), glVertex3f(xa, yb, za);
            glTexCoord2f(1, 1), glVertex3f(xb, yb, za);
            glTexCoord2f(1, 0), glVertex3f(xb, ya, za);
            glNormal3fv(kNormals[1]);
            glTexCoord2f(0, 0), glVertex3f(xa, ya, zb);
            glTexCoord2f(1, 0), glVertex3f(xb, ya, zb);
            glTexCoord2f(1, 1), glVertex3f(xb, yb, zb);
            glTexCoord2f(0, 1), glVertex3f(xa, yb, zb);
            glEnd();
        }
    held.version = blocks.Version();
    held.seeThrough = false;
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopClientAttrib();
    glPopAttrib();
}

unsigned BlocksDrawing::SeeThroughAtlas(const CThreeDGrid& grid, const DecidedBlocks& blocks)
{
    const long nx = grid.numberXValues(), rows = grid.numberYValues() * grid.numberZValues();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (nx > largest || rows > largest)
        return 0;
    Textures& held = m_textures.Current();
    if (held.version == blocks.Version() && held.seeThrough && held.names.size() == 1) {
        glBindTexture(GL_TEXTURE_2D, held.names[0]);
        return held.names[0];
    }
    if (!held.names.empty())
        glDeleteTextures(GLsizei(held.names.size()), held.names.data());
    held = Textures();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    NearestTexels();
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, GLsizei(nx), GLsizei(rows), 0, GL_RGBA, GL_FLOAT, nullptr);
    if (glGetError() != GL_NO_ERROR) {
        // No room for the texels, or no float texels at all: the faces carry their colours.
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &name);
        return 0;
    }
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    // A few megabytes of rows at a time, not all the grid's floats at once.
    const long chunk = std::max(1L, long((std::size_t(1) << 19) / std::size_t(nx)));
    std::vector<float> texels(std::size_t(4 * nx * std::min(chunk, rows)));
    const auto& words = blocks.Rgba();
    const auto& alphas = blocks.Alphas();
    for (long r0 = 0; r0 < rows; r0 += chunk) {
        const long n = std::min(chunk, rows - r0);
        float* out = texels.data();
        for (std::size_t at = std::size_t(r0 * nx), end = std::size_t((r0 + n) * nx); at < end; ++at, out += 4) {
            const std::uint32_t word = words[at];
            if (!(word >> 24)) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            out[0] = kFraction.of[word & 0xFF];
            out[1] = kFraction.of[(word >> 8) & 0xFF];
            out[2] = kFraction.of[(word >> 16) & 0xFF];
            // A shown block of alpha 0 still lays its depth, as its face does: the least alpha
            // above 0 passes the test and changes no colour.
            out[3] = std::max(alphas[at], FLT_MIN);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(r0), GLsizei(nx), GLsizei(n), GL_RGBA, GL_FLOAT, texels.data());
    }
    glPopClientAttrib();
    held.version = blocks.Version();
    held.seeThrough = true;
    held.names = {name};
    return name;
}

namespace {

// Asks the step, and makes the drawing's context and framebuffer current again after it: the
// events the step lets run may draw in other contexts.
bool StepAndComeBack(const FrameStep& step)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QSurface* surface = context ? context->surface() : nullptr;
    GLint framebuffer = 0;
    if (context)
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    const bool goOn = step();
    if (!context)
        return goOn;
    if (QOpenGLContext::currentContext() != context)
        context->makeCurrent(surface);
    GLint now = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &now);
    if (now != framebuffer)
        context->functions()->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    return goOn;
}

// The batches of a frame the driver holds at once. A software rasterizer takes a batch after the
// calling thread has set it up, and keeps the room of every batch set up and not yet drawn for as
// long as its context lives: where its threads fall behind (the machine busy, or frames given
// up one after the other, each leaving its batches to be drawn before the next frame's), that
// room would grow with every batch. Waiting, before a batch is sent, until all but the last one
// sent are drawn keeps it to a few batches whatever the load, and the rasterizer still draws one
// batch while the next is set up.
class BatchesInFlight {
public:
    BatchesInFlight()
    {
        if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
            m_fence = reinterpret_cast<PFNGLFENCESYNCPROC>(context->getProcAddress("glFenceSync"));
            m_wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(context->getProcAddress("glClientWaitSync"));
            m_delete = reinterpret_cast<PFNGLDELETESYNCPROC>(context->getProcAddress("glDeleteSync"));
        }
        if (!m_fence || !m_wait || !m_delete)
            m_fence = nullptr;
    }
    ~BatchesInFlight()
    {
        if (m_fence)
            for (std::size_t i = 0; i < m_count; ++i)
                m_delete(m_sent[i]);
    }
    BatchesInFlight(const BatchesInFlight&) = delete;
    BatchesInFlight& operator=(const BatchesInFlight&) = delete;

    void WaitForRoom()
    {
        if (m_count < kHeld)
            return;
        if (!m_fence) {
            glFinish();
            m_count = 0;
            return;
        }
        // However long it takes: the batch is drawn in the end.
        while (m_wait(m_sent[0], GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(1000000000)) == GL_TIMEOUT_EXPIRED) {
        }
        m_delete(m_sent[0]);
        for (std::size_t i = 1; i < m_count; ++i)
            m_sent[i - 1] = m_sent[i];
        --m_count;
    }
    void Sent()
    {
        if (!m_fence) {
            ++m_count;
            return;
        }
        if (GLsync sync = m_fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0))
            m_sent[m_count++] = sync;
    }

private:
    static constexpr std::size_t kHeld = 2;
    PFNGLFENCESYNCPROC m_fence = nullptr;
    PFNGLCLIENTWAITSYNCPROC m_wait = nullptr;
    PFNGLDELETESYNCPROC m_delete = nullptr;
    GLsync m_sent[kHeld] = {};
    std::size_t m_count = 0;
};

} // namespace

bool BlocksDrawing::DrawSeeThrough(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool texturable,
                                   const FrameStep& step)
{
    const long nx = grid.numberXValues(), ny = grid.numberYValues(), nz = grid.numberZValues();
    if (m_low[0].size() != std::size_t(nx) || m_low[1].size() != std::size_t(ny) || m_low[2].size() != std::size_t(nz)
        || !m_batch[0])
        BuildSeeThrough(grid);
    const Eye eye;
    const AxisOrder order[3] = {OrderAlong(m_low[0], m_high[0], eye.at[0], eye.atInfinity),
                                OrderAlong(m_low[1], m_high[1], eye.at[1], eye.atInfinity),
                                OrderAlong(m_low[2], m_high[2], eye.at[2], eye.atInfinity)};
    // The faces the driver would cull are not laid at all; which they are follows from whether a
    // face is turned towards the eye.
    const bool culling = glIsEnabled(GL_CULL_FACE);
    GLint cullFace = GL_BACK, frontFace = GL_CCW;
    glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
    glGetIntegerv(GL_FRONT_FACE, &frontFace);
    bool sent[2];  // turned away, turned towards
    for (int toward = 0; toward < 2; ++toward) {
        const bool counterClockwise = bool(toward) != eye.mirrored;
        const bool front = counterClockwise == (frontFace == GL_CCW);
        sent[toward] = !culling || (cullFace == GL_BACK ? front : cullFace == GL_FRONT ? !front : false);
    }
    // With nothing culled, the faces turned away are drawn too, each in the plane of its
    // neighbour's face turned towards the eye, which was laid before it: laid as the same two
    // triangles, the later is hidden by the depth test, always, where two faces in one plane
    // would each be in front of the other by a rounding. Culled faces keep their own turn.
    const bool sameTriangles = !culling;

    // Where the light lets a texture carry the blocks' colours and alphas, the faces of a row in
    // one plane go as one face and those of a layer in one plane as one, textured texel for texel
    // (one texel a block, the layers' rows one after another): only the faces between the blocks
    // of a row go one by one.
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT);
    const bool textured = texturable && SeeThroughAtlas(grid, blocks) != 0;
    if (textured)
        TextureTheBlocks(glIsEnabled(GL_LIGHTING));
    m_drewTextures = textured;
    const std::size_t floats = textured ? kTexturedFloats : kColouredFloats;

    const qint64 layer = qint64(nx) * ny;
    const std::size_t rows = std::size_t(ny) * std::size_t(nz);
    const auto& words = blocks.Rgba();
    const auto& alphas = blocks.Alphas();
    const auto& low = m_low;
    const auto& high = m_high;
    // The ends of a row along x and of a layer along y, and the texel coordinates there.
    const auto span = [&](int axis, long count, double first, double last, Box& box, float (&at)[2]) {
        const bool upwards = low[std::size_t(axis)].front() <= low[std::size_t(axis)].back();
        const std::size_t a = std::size_t(axis), n = std::size_t(count);
        box[axis][0] = upwards ? low[a][0] : low[a][n - 1];
        box[axis][1] = upwards ? high[a][n - 1] : high[a][0];
        at[0] = float(upwards ? first : last);
        at[1] = float(upwards ? last : first);
    };
    const double texelRows = double(rows);
    // Lays whole rows of blocks from the row given (the rows in the order of the layers, then of
    // the rows within a layer) until the batch is full.
    const auto lay = [&, textured, sameTriangles](float* room, std::size_t row) {
        float* out = room;
        const float* full = room + 4 * floats * kQuadsPerBatch;
        std::size_t quads = 0;
        const auto faceOf = [&](int f, const Box& box, const float (&rgba)[4], const float (&s)[2], const float (&t)[2]) {
            const int corners = sameTriangles ? f & ~1 : f;
            out = textured ? LayTexturedFace(out, f, corners, box, s, t) : LayColouredFace(out, f, corners, box, rgba);
            ++quads;
        };
        for (; row < rows && out < full; ++row) {
            const std::size_t kz = row / std::size_t(ny), ky = row % std::size_t(ny);
            const long iz = order[2].index[kz], iy = order[1].index[ky];
            const bool toward[6] = {bool(order[2].lowToward[std::size_t(iz)]), bool(order[2].highToward[std::size_t(iz)]),
                                    bool(order[1].lowToward[std::size_t(iy)]), bool(order[1].highToward[std::size_t(iy)]),
                                    false, false};
            const long texelRow = iz * ny + iy;
            const float rowT[2] = {float((double(texelRow) + 0.5) / texelRows), float((double(texelRow) + 0.5) / texelRows)};
            static constexpr float kNone[4] = {0, 0, 0, 0};
            // A layer's plane turned away from the eye before its rows, the one turned towards it
            // after them; a row's likewise around the faces between its blocks.
            Box layerBox{}, rowBox{};
            float layerS[2], layerT[2];
            if (textured) {
                span(0, nx, 0.0, 1.0, layerBox, layerS);
                span(1, ny, double(iz * ny) / texelRows, double((iz + 1) * ny) / texelRows, layerBox, layerT);
                layerBox[2][0] = low[2][std::size_t(iz)];
                layerBox[2][1] = high[2][std::size_t(iz)];
                std::memcpy(rowBox, layerBox, sizeof rowBox);
                rowBox[1][0] = low[1][std::size_t(iy)];
                rowBox[1][1] = high[1][std::size_t(iy)];
                if (ky == 0 && sent[0])
                    for (int f = 0; f < 2; ++f)
                        if (!toward[f])
                            faceOf(f, layerBox, kNone, layerS, layerT);
                if (sent[0])
                    for (int f = 2; f < 4; ++f)
                        if (!toward[f])
                            faceOf(f, rowBox, kNone, layerS, rowT);
            }
            Box box{{0, 0}, {low[1][std::size_t(iy)], high[1][std::size_t(iy)]}, {low[2][std::size_t(iz)], high[2][std::size_t(iz)]}};
            const std::size_t base = std::size_t(iz * layer + qint64(iy) * nx);
            for (const long ix : order[0].index) {
                const std::size_t at = base + std::size_t(ix);
                const std::uint32_t word = words[at];
                if (!(word >> 24))
                    continue;
                // The texture carries the colour and the alpha; the faces laid one by one, the
                // texel's place.
                float rgba[4] = {0, 0, 0, 0}, blockS[2] = {0, 0};
                if (textured) {
                    blockS[0] = blockS[1] = float((double(ix) + 0.5) / double(nx));
                } else {
                    rgba[0] = kFraction.of[word & 0xFF];
                    rgba[1] = kFraction.of[(word >> 8) & 0xFF];
                    rgba[2] = kFraction.of[(word >> 16) & 0xFF];
                    rgba[3] = alphas[at];
                }
                box[0][0] = low[0][std::size_t(ix)];
                box[0][1] = high[0][std::size_t(ix)];
                const bool xToward[2] = {bool(order[0].lowToward[std::size_t(ix)]),
                                         bool(order[0].highToward[std::size_t(ix)])};
                // The faces turned away first, then those turned towards the eye; with the texture
                // only those between the blocks of the row.
                for (int pass = 0; pass < 2; ++pass) {
                    if (!sent[pass])
                        continue;
                    if (!textured && pass == 0)
                        for (int f = 0; f < 4; ++f)
                            if (!toward[f])
                                faceOf(f, box, rgba, blockS, rowT);
                    for (int f = 4; f < 6; ++f)
                        if (xToward[f - 4] == bool(pass))
                            faceOf(f, box, rgba, blockS, rowT);
                    if (!textured && pass == 1)
                        for (int f = 3; f >= 0; --f)
                            if (toward[f])
                                faceOf(f, box, rgba, blockS, rowT);
                }
            }
            if (textured) {
                if (sent[1])
                    for (int f = 2; f < 4; ++f)
                        if (toward[f])
                            faceOf(f, rowBox, kNone, layerS, rowT);
                if (ky + 1 == std::size_t(ny) && sent[1])
                    for (int f = 0; f < 2; ++f)
                        if (toward[f])
                            faceOf(f, layerBox, kNone, layerS, layerT);
            }
        }
        return Laid{quads, row};
    };

    const bool whole = DrawInBatches(lay, rows, floats, textured, blocks, step);
    if (whole && textured)
        glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
    return whole;
}

bool BlocksDrawing::DrawInBatches(const std::function<Laid(float*, std::size_t)>& lay, std::size_t rows,
                                  std::size_t floats, bool textured, const DecidedBlocks& blocks, const FrameStep& step)
{
    // What a step may have done meanwhile, which ends the frame: the drawing let go (and perhaps
    // built again, into new batches), or the blocks decided anew.
    const quint64 version = m_version;
    const long builds = m_builds;
    const auto changed = [&] { return m_version != version || m_builds != builds || blocks.Version() != version; };
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(textured ? GL_TEXTURE_COORD_ARRAY : GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    const GLsizei stride = GLsizei(floats * sizeof(float));
    int which = 0;
    BatchesInFlight inFlight;
    Laid laid = lay(m_batch[0].get(), 0);
    for (;;) {
        std::future<Laid> next;
        if (laid.nextRow < rows) {
            try {
                next = std::async(std::launch::async, lay, m_batch[1 - which].get(), laid.nextRow);
            } catch (const std::system_error&) {
                // No thread to be had: the next batch is laid after this one is drawn.
                next = std::async(std::launch::deferred, lay, m_batch[1 - which].get(), laid.nextRow);
            }
        }
        const float* from = m_batch[which].get();
        if (laid.quads > 0) {
            glVertexPointer(3, GL_FLOAT, stride, from);
            if (textured)
                glTexCoordPointer(2, GL_FLOAT, stride, from + 3);
            else
                glColorPointer(4, GL_FLOAT, stride, from + 3);
            glNormalPointer(GL_FLOAT, stride, from + floats - 3);
            inFlight.WaitForRoom();
            glDrawArrays(GL_QUADS, 0, GLsizei(4 * laid.quads));
            inFlight.Sent();
            m_facesDrawn += qint64(laid.quads);
            ++m_batchesDrawn;
        }
        if (!next.valid())
            break;
        laid = next.get();
        which = 1 - which;
        // Nothing is being laid while the step lets the window's events run.
        if (step && (!StepAndComeBack(step) || changed())) {
            glPopClientAttrib();
            return false;
        }
    }
    glPopClientAttrib();
    return true;
}

bool BlocksDrawing::DrawInNodeOrder(const CThreeDGrid& grid, const DecidedBlocks& blocks, const FrameStep& step)
{
    const long n[3] = {grid.numberXValues(), grid.numberYValues(), grid.numberZValues()};
    const long ny = n[1];
    AllocateBatches(grid);
    const auto& words = blocks.Rgba();
    const auto& alphas = blocks.Alphas();
    const std::size_t rows = std::size_t(ny) * std::size_t(n[2]);
    const Vertex3 half = HalfBlock(grid);
    // Whole rows of blocks in the grid's node order from the row given until the batch is full,
    // each block's faces that can be seen in the order of BoxFaces, as they always went.
    const auto lay = [&](float* room, std::size_t row) {
        float* out = room;
        const float* full = room + 4 * kColouredFloats * kQuadsPerBatch;
        std::size_t quads = 0;
        for (; row < rows && out < full; ++row) {
            const long iz = long(row / std::size_t(ny)), iy = long(row % std::size_t(ny));
            VisitShownInRow(words, n, iy, iz, [&](qint64 at, long ix, long, long, const bool(&seen)[6]) {
                if (!(seen[0] || seen[1] || seen[2] || seen[3] || seen[4] || seen[5]))
                    return;
                const long colour = long(words[std::size_t(at)] & 0xFFFFFF);
                const float rgba[4] = {float(modColorUtilities::RedFraction(colour)),
                                       float(modColorUtilities::GreenFraction(colour)),
                                       float(modColorUtilities::BlueFraction(colour)),
                                       alphas.empty() ? 1.0f : alphas[std::size_t(at)]};
                const auto box = BoxFaces(grid.NodeCentre(ix + 1, iy + 1, iz + 1), half);
                for (int f = 0; f < 6; ++f) {
                    if (!seen[f])
                        continue;
                    for (const Vertex3& v : box[std::size_t(f)].corner) {
                        *out++ = float(v.x);
                        *out++ = float(v.y);
                        *out++ = float(v.z);
                        for (const float c : rgba)
                            *out++ = c;
                        for (const float normal : kNormals[f])
                            *out++ = normal;
                    }
                    ++quads;
                }
            });
        }
        return Laid{quads, row};
    };
    return DrawInBatches(lay, rows, kColouredFloats, false, blocks, step);
}

void BlocksDrawing::AllocateBatches(const CThreeDGrid& grid)
{
    // A batch, and the longest row of blocks (with its layer's planes) that may end it, in the
    // larger of the two kinds of corner.
    const std::size_t room =
        4 * kColouredFloats * (kQuadsPerBatch + 6 * std::size_t(std::max(1L, grid.numberXValues())) + 8);
    if (room != m_batchRoom || !m_batch[0]) {
        m_batch[0] = std::make_unique<float[]>(room);
        m_batch[1] = std::make_unique<float[]>(room);
        m_batchRoom = room;
    }
}

bool BlocksDrawing::Draw(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool lit, bool gridTextured,
                         const FrameStep& step)
{
    m_drewTextures = false;
    m_facesDrawn = 0;
    m_batchesDrawn = 0;
    if (!blocks.Decided() || !grid.BoundingCube())
        return true;
    Prepare(grid, blocks);
    if (!blocks.Opaque())
        return DrawSeeThrough(grid, blocks, !gridTextured && TextureCarriesColours(lit), step);
    if (lit && MaterialSeenThrough()) {
        // What lies behind each face shows through it: the faces go in the order they always went,
        // laid a batch at a time, so that nothing per face is kept and the frame asks its step.
        return DrawInNodeOrder(grid, blocks, step);
    }
    // The batches of a material seen through go with it.
    if (m_batch[0] && m_low[0].empty()) {
        m_batch[0].reset();
        m_batch[1].reset();
        m_batchRoom = 0;
    }
    const bool planes = !m_planesAsFaces && !gridTextured && TextureCarriesColours(lit);
    if (!m_planesAsFaces && !planes) {
        // The planes cannot be textured in this light: their faces are built after all.
        BuildOpaque(grid, blocks, true, {});
        ++m_builds;
    }
    if (planes) {
        DrawPlanes(grid, blocks, lit);
        m_drewTextures = true;
    }
    DrawOpaqueFaces(planes ? 2 : 0);
    for (int f = planes ? 2 : 0; f < 6; ++f)
        m_facesDrawn += qint64(m_faces[f].size() / 4);
    return true;
}

} // namespace viewer3d
