#include "viewer3d/render/BlocksDrawing.h"

#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/render/BlockGeometry.h"
#include "viewer3d/scene/CThreeDGrid.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>

namespace viewer3d {

namespace {

constexpr float kNormals[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};

// The vertices one draw call sends: whole quads, and few enough that the driver's offsets into
// the arrays stay well inside 32 bits (a software rasterizer reads them so).
constexpr std::size_t kVerticesPerCall = std::size_t(1) << 22;

// The blocks between two calls of a preparation's step.
constexpr qint64 kBlocksPerStep = qint64(1) << 18;

// The centre of a node counted from 0.
struct NodeCentres {
    explicit NodeCentres(const CThreeDGrid& grid)
        : nx(grid.numberXValues()), ny(grid.numberYValues()), layer(qint64(nx) * ny)
    {
    }
    Vertex3 Centre(const CThreeDGrid& grid, qint64 at) const
    {
        return grid.NodeCentre(long(at % nx) + 1, long((at / nx) % ny) + 1, long(at / layer) + 1);
    }
    long nx, ny;
    qint64 layer;
};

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

// Sorts the faces by their depth, far first, and faces of one depth by their number, as sorting
// the pairs does; in passes over 16 bits of the depth each, which takes a fraction of a sort's
// time for the millions of faces of a large grid.
void SortByDepth(std::vector<std::pair<double, std::uint64_t>>& order,
                 std::vector<std::pair<double, std::uint64_t>>& scratch)
{
    if (order.size() < 256) {
        std::sort(order.begin(), order.end());
        return;
    }
    // A double's bits, turned so that their order as unsigned numbers is the numbers' order.
    const auto key = [](double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
    };
    scratch.resize(order.size());
    auto* from = &order;
    auto* to = &scratch;
    for (int shift = 0; shift < 64; shift += 16) {
        std::vector<std::size_t> count(std::size_t(1) << 16, 0);
        for (const auto& face : *from)
            ++count[(key(face.first) >> shift) & 0xFFFF];
        std::size_t at = 0;
        for (std::size_t& c : count) {
            const std::size_t n = c;
            c = at;
            at += n;
        }
        for (const auto& face : *from)
            (*to)[count[(key(face.first) >> shift) & 0xFFFF]++] = face;
        std::swap(from, to);
    }
    // Four passes leave the sorted faces where they began.
}

// Room for that many elements, unset, in a mapping of its own marked for large pages.
template <class T>
std::unique_ptr<T, LargeRoom> TakeLargeRoom(std::size_t count)
{
    LargeRoom release;
    release.bytes = std::max<std::size_t>(1, count * sizeof(T));
    void* room = mmap(nullptr, release.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(room, release.bytes, MADV_HUGEPAGE);
#endif
    return std::unique_ptr<T, LargeRoom>(static_cast<T*>(room), release);
}

} // namespace

void LargeRoom::operator()(void* room) const
{
    if (room)
        munmap(room, bytes);
}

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
        BuildSeeThrough(grid, blocks, step);
    }
    m_version = blocks.Version();
    ++m_builds;
}

void BlocksDrawing::Release()
{
    m_version = 0;
    for (auto& direction : m_faces)
        std::vector<OpaqueVertex>().swap(direction);
    m_seeThrough.reset();
    std::vector<std::pair<double, std::uint64_t>>().swap(m_order);
    std::vector<std::pair<double, std::uint64_t>>().swap(m_scratch);
    std::vector<qint64>().swap(m_seeThroughNodes);
    if (QOpenGLContext::currentContext()) {
        Textures& held = m_textures.Current();
        if (!held.names.empty())
            glDeleteTextures(GLsizei(held.names.size()), held.names.data());
        held = Textures();
    }
}

void BlocksDrawing::BuildOpaque(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool planes,
                                const std::function<void()>& step)
{
    m_planesAsFaces = planes;
    const long nx = grid.numberXValues(), ny = grid.numberYValues(), nz = grid.numberZValues();
    const qint64 layer = qint64(nx) * ny;
    const auto& words = blocks.Rgba();
    const auto shows = [&](qint64 at) { return (words[std::size_t(at)] >> 24) != 0; };
    const int first = planes ? 0 : 2;
    // Visits every shown block with the directions of its faces that can be seen: those
    // between it and an empty or outside neighbour (bottom, top, front, back, left, right).
    const auto visit = [&](const auto& faces) {
        qint64 at = 0, stepped = 0;
        for (long iz = 0; iz < nz; ++iz)
            for (long iy = 0; iy < ny; ++iy) {
                if (step && at - stepped >= kBlocksPerStep) {
                    stepped = at;
                    step();
                }
                for (long ix = 0; ix < nx; ++ix, ++at) {
                    if (!shows(at))
                        continue;
                    const bool seen[6] = {iz == 0 || !shows(at - layer),    iz + 1 == nz || !shows(at + layer),
                                          iy == 0 || !shows(at - nx),       iy + 1 == ny || !shows(at + nx),
                                          ix == 0 || !shows(at - 1),        ix + 1 == nx || !shows(at + 1)};
                    faces(at, ix, iy, iz, seen);
                }
            }
    };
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

void BlocksDrawing::BuildSeeThrough(const CThreeDGrid& grid, const DecidedBlocks& blocks,
                                    const std::function<void()>& step)
{
    for (auto& direction : m_faces)
        std::vector<OpaqueVertex>().swap(direction);
    const qint64 nodes = grid.Numberpoints();
    const std::size_t shown = std::size_t(blocks.ShownCount());
    std::vector<qint64>().swap(m_seeThroughNodes);
    m_seeThroughNodes.reserve(shown);
    for (qint64 at = 0; at < nodes; ++at) {
        if (step && at % kBlocksPerStep == 0 && at > 0)
            step();
        if (blocks.Rgba()[std::size_t(at)] >> 24)
            m_seeThroughNodes.push_back(at);
    }
    m_seeThrough = TakeLargeRoom<SeeThroughVertex>(24 * shown);
    std::vector<std::pair<double, std::uint64_t>>().swap(m_order);
    std::vector<std::pair<double, std::uint64_t>>().swap(m_scratch);
    m_order.reserve(6 * shown);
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
    const bool current = held.version == blocks.Version() && held.names.size() == std::size_t(tilesX * tilesY);
    if (!current) {
        if (!held.names.empty())
            glDeleteTextures(GLsizei(held.names.size()), held.names.data());
        held.names.assign(std::size_t(tilesX * tilesY), 0u);
        glGenTextures(GLsizei(held.names.size()), held.names.data());
    }

    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glEnable(GL_TEXTURE_2D);
    // A block that does not show leaves nothing, not even its depth.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    if (lit) {
        // Lit colour of a material of a quarter white, times the texel, times 4: the block's colour
        // lit as a face is lit; the specular light is added after the texture, as a face adds it.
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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(nx));

    const Vertex3 half = HalfBlock(grid);
    for (long ty = 0; ty < tilesY; ++ty)
        for (long tx = 0; tx < tilesX; ++tx) {
            const long x0 = tx * largest, y0 = ty * largest;
            const long w = std::min<long>(largest, nx - x0), h = std::min<long>(largest, ny - y0);
            glBindTexture(GL_TEXTURE_2D, held.names[std::size_t(ty * tilesX + tx)]);
            if (!current) {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopClientAttrib();
    glPopAttrib();
}

void BlocksDrawing::DrawSeeThrough(const CThreeDGrid& grid, const DecidedBlocks& blocks)
{
    // Blending needs the far faces first: every face's depth from the eye, sorted, then the faces
    // in that order, laid down one after another as they are drawn.
    const EyeDepth depthOf;
    const NodeCentres near(grid);
    const Vertex3 half = HalfBlock(grid);
    m_order.clear();
    std::uint64_t face = 0;
    for (const qint64 at : m_seeThroughNodes)
        for (const BoxFace& f : BoxFaces(near.Centre(grid, at), half)) {
            const Vertex3 mid{(f.corner[0].x + f.corner[2].x) / 2, (f.corner[0].y + f.corner[2].y) / 2,
                              (f.corner[0].z + f.corner[2].z) / 2};
            m_order.emplace_back(depthOf(mid), face++);
        }
    SortByDepth(m_order, m_scratch);
    if (m_order.empty())
        return;
    const auto& alphas = blocks.Alphas();
    SeeThroughVertex* out = m_seeThrough.get();
    for (const auto& [depth, which] : m_order) {
        const qint64 at = m_seeThroughNodes[std::size_t(which / 6)];
        const std::uint32_t word = blocks.Rgba()[std::size_t(at)];
        const long colour = long(word & 0xFFFFFF);
        const float rgba[4] = {float(modColorUtilities::RedFraction(colour)),
                               float(modColorUtilities::GreenFraction(colour)),
                               float(modColorUtilities::BlueFraction(colour)), alphas[std::size_t(at)]};
        const int f = int(which % 6);
        const BoxFace face = OneBoxFace(near.Centre(grid, at), half, f);
        for (const Vertex3& v : face.corner)
            *out++ = {float(v.x),
                      float(v.y),
                      float(v.z),
                      {rgba[0], rgba[1], rgba[2], rgba[3]},
                      {float(face.normal.x), float(face.normal.y), float(face.normal.z)}};
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    const std::size_t vertices = 4 * m_order.size();
    for (std::size_t first = 0; first < vertices; first += kVerticesPerCall) {
        const SeeThroughVertex& from = m_seeThrough.get()[first];
        glVertexPointer(3, GL_FLOAT, sizeof(SeeThroughVertex), &from.x);
        glColorPointer(4, GL_FLOAT, sizeof(SeeThroughVertex), from.rgba);
        glNormalPointer(GL_FLOAT, sizeof(SeeThroughVertex), from.normal);
        glDrawArrays(GL_QUADS, 0, GLsizei(std::min(kVerticesPerCall, vertices - first)));
    }
    glPopClientAttrib();
}

void BlocksDrawing::Draw(const CThreeDGrid& grid, const DecidedBlocks& blocks, bool lit, bool gridTextured)
{
    m_drewTextures = false;
    m_facesDrawn = 0;
    if (!blocks.Decided() || !grid.BoundingCube())
        return;
    Prepare(grid, blocks);
    if (!blocks.Opaque()) {
        DrawSeeThrough(grid, blocks);
        m_facesDrawn = qint64(m_order.size());
        return;
    }
    const bool planes = !m_planesAsFaces && !gridTextured && (!lit || LightingCarriedByTexture());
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
}

} // namespace viewer3d
