#include "viewer3d/scene/CThreeDGrid.h"

#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/scene/CView3D.h"

#include <algorithm>
#include <cmath>

namespace viewer3d {

namespace {

Vertex3 Minus(const Vertex3& a, const Vertex3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vertex3 Plus(const Vertex3& a, const Vertex3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vertex3 Times(const Vertex3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const Vertex3& a, const Vertex3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vertex3 Cross(const Vertex3& a, const Vertex3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vertex3 Unit(const Vertex3& a)
{
    const double n = std::sqrt(Dot(a, a));
    return n > 0 ? Times(a, 1 / n) : Vertex3{};
}
double TetrahedronVolume(const Vertex3& a, const Vertex3& b, const Vertex3& c, const Vertex3& d)
{
    return std::abs(Dot(Minus(b, a), Cross(Minus(c, a), Minus(d, a)))) / 6.0;
}

bool Missing(double value) { return !std::isfinite(value) || value <= CThreeDGrid::kMissing; }

// The six tetrahedra of a cell around its diagonal from corner 0 to corner 7; corner c sits
// at (c & 1, (c >> 1) & 1, (c >> 2) & 1) of the cell.
constexpr int kTetrahedra[6][4] = {{0, 1, 3, 7}, {0, 1, 5, 7}, {0, 2, 3, 7}, {0, 2, 6, 7}, {0, 4, 5, 7}, {0, 4, 6, 7}};

// One corner of a tetrahedron while the surface is built.
struct Corner {
    qint64 node; // 0-based
    long i, j, k;
    double value;
    Vertex3 at;
};

class SurfaceBuilder {
public:
    SurfaceBuilder(const double* values, std::array<long, 3> n, std::array<double, 3> first,
                   std::array<double, 3> delta, double level, bool fancy, std::vector<IsoTriangle>& out,
                   const std::function<void(qint64)>& step)
        : m_v(values), m_n(n), m_first(first), m_delta(delta), m_level(level), m_fancy(fancy), m_out(out),
          m_step(step)
    {
    }

    double volumeAbove = 0;
    double volumeGood = 0;

    void Build()
    {
        const long nx = m_n[0], ny = m_n[1], nz = m_n[2];
        const double cellVolume = std::abs(m_delta[0] * m_delta[1] * m_delta[2]);
        Corner c[8];
        for (long k = 0; k + 1 < nz; ++k)
            for (long j = 0; j + 1 < ny; ++j, m_step(qint64(nx) * (j + qint64(k) * ny)))
                for (long i = 0; i + 1 < nx; ++i) {
                    bool anyMissing = false;
                    double low = m_level, high = m_level;
                    bool first = true;
                    for (int corner = 0; corner < 8; ++corner) {
                        Corner& x = c[corner];
                        x.i = i + (corner & 1);
                        x.j = j + ((corner >> 1) & 1);
                        x.k = k + ((corner >> 2) & 1);
                        x.node = x.i + qint64(x.j) * nx + qint64(x.k) * nx * ny;
                        x.value = m_v[x.node];
                        if (Missing(x.value)) {
                            anyMissing = true;
                            continue;
                        }
                        low = first ? x.value : std::min(low, x.value);
                        high = first ? x.value : std::max(high, x.value);
                        first = false;
                    }
                    if (!anyMissing) {
                        volumeGood += cellVolume;
                        // Wholly on one side of the level: no surface in the cell.
                        if (low >= m_level) {
                            volumeAbove += cellVolume;
                            continue;
                        }
                        if (high < m_level)
                            continue;
                    }
                    for (int corner = 0; corner < 8; ++corner)
                        c[corner].at = Position(c[corner].i, c[corner].j, c[corner].k);
                    for (const auto& t : kTetrahedra) {
                        const Corner* q[4] = {&c[t[0]], &c[t[1]], &c[t[2]], &c[t[3]]};
                        if (Missing(q[0]->value) || Missing(q[1]->value) || Missing(q[2]->value)
                            || Missing(q[3]->value))
                            continue;
                        Tetrahedron(q, cellVolume / 6.0);
                    }
                }
    }

private:
    Vertex3 Position(long i, long j, long k) const
    {
        return {m_first[0] + double(i) * m_delta[0], m_first[1] + double(j) * m_delta[1],
                m_first[2] + double(k) * m_delta[2]};
    }

    double ValueAt(long i, long j, long k) const { return m_v[i + qint64(j) * m_n[0] + qint64(k) * m_n[0] * m_n[1]]; }

    // Central differences where both neighbours have values, one-sided where one has.
    Vertex3 Gradient(const Corner& c) const
    {
        double g[3];
        const long at[3] = {c.i, c.j, c.k};
        for (int axis = 0; axis < 3; ++axis) {
            long lowIndex[3] = {at[0], at[1], at[2]};
            long highIndex[3] = {at[0], at[1], at[2]};
            --lowIndex[axis];
            ++highIndex[axis];
            const bool hasLow = at[axis] > 0 && !Missing(ValueAt(lowIndex[0], lowIndex[1], lowIndex[2]));
            const bool hasHigh = at[axis] + 1 < m_n[axis] && !Missing(ValueAt(highIndex[0], highIndex[1], highIndex[2]));
            const double lowValue = hasLow ? ValueAt(lowIndex[0], lowIndex[1], lowIndex[2]) : c.value;
            const double highValue = hasHigh ? ValueAt(highIndex[0], highIndex[1], highIndex[2]) : c.value;
            const int steps = int(hasLow) + int(hasHigh);
            g[axis] = steps == 0 ? 0 : (highValue - lowValue) / (double(steps) * m_delta[axis]);
        }
        return {g[0], g[1], g[2]};
    }

    // Where the level crosses the edge, always measured from the node of the lower number, so
    // that the cells on both sides of a face find the very same point.
    Vertex3 Crossing(const Corner* a, const Corner* b, Vertex3* gradient) const
    {
        if (b->node < a->node)
            std::swap(a, b);
        const double t = (m_level - a->value) / (b->value - a->value);
        if (gradient) {
            const Vertex3 ga = Gradient(*a), gb = Gradient(*b);
            *gradient = Plus(ga, Times(Minus(gb, ga), t));
        }
        return Plus(a->at, Times(Minus(b->at, a->at), t));
    }

    void Emit(const Vertex3 (&p)[3], const Vertex3 (&g)[3], const Vertex3& towardsLower)
    {
        IsoTriangle tri;
        tri.corner = {p[0], p[1], p[2]};
        Vertex3 face = Cross(Minus(p[1], p[0]), Minus(p[2], p[0]));
        std::array<Vertex3, 3> grad = {g[0], g[1], g[2]};
        if (Dot(face, towardsLower) < 0) {
            std::swap(tri.corner[1], tri.corner[2]);
            std::swap(grad[1], grad[2]);
            face = Times(face, -1);
        }
        const Vertex3 flat = Unit(face);
        for (int v = 0; v < 3; ++v) {
            const Vertex3 n = m_fancy ? Unit(Times(grad[v], -1)) : flat;
            tri.normal[v] = Dot(n, n) > 0 ? n : flat;
        }
        m_out.push_back(tri);
    }

    void Tetrahedron(const Corner* const (&q)[4], double volume)
    {
        const Corner* in[4];
        const Corner* out[4];
        int nIn = 0, nOut = 0;
        for (const Corner* c : q)
            (c->value >= m_level ? in[nIn++] : out[nOut++]) = c;
        if (nOut == 0) {
            volumeAbove += volume;
            return;
        }
        if (nIn == 0)
            return;

        Vertex3 inCentre{}, outCentre{};
        for (int a = 0; a < nIn; ++a)
            inCentre = Plus(inCentre, Times(in[a]->at, 1.0 / nIn));
        for (int a = 0; a < nOut; ++a)
            outCentre = Plus(outCentre, Times(out[a]->at, 1.0 / nOut));
        const Vertex3 towardsLower = Minus(outCentre, inCentre);
        Vertex3* wantGradient = nullptr;
        Vertex3 g[4];

        if (nIn == 1 || nOut == 1) {
            const Corner* lone = nIn == 1 ? in[0] : out[0];
            const Corner* const* others = nIn == 1 ? out : in;
            Vertex3 p[3], gg[3];
            double product = 1;
            for (int a = 0; a < 3; ++a) {
                wantGradient = m_fancy ? &g[a] : nullptr;
                p[a] = Crossing(lone, others[a], wantGradient);
                gg[a] = g[a];
                product *= (m_level - lone->value) / (others[a]->value - lone->value);
            }
            volumeAbove += nIn == 1 ? volume * product : volume * (1 - product);
            Emit(p, gg, towardsLower);
            return;
        }

        // Two in, two out: a flat quadrilateral, e11 e12 e22 e21 around its edge.
        const Corner *p1 = in[0], *p2 = in[1], *q1 = out[0], *q2 = out[1];
        const Vertex3 e11 = Crossing(p1, q1, m_fancy ? &g[0] : nullptr);
        const Vertex3 e12 = Crossing(p1, q2, m_fancy ? &g[1] : nullptr);
        const Vertex3 e22 = Crossing(p2, q2, m_fancy ? &g[2] : nullptr);
        const Vertex3 e21 = Crossing(p2, q1, m_fancy ? &g[3] : nullptr);
        volumeAbove += TetrahedronVolume(p1->at, p2->at, e21, e22) + TetrahedronVolume(p1->at, e11, e12, e22)
                       + TetrahedronVolume(p1->at, e11, e22, e21);
        Emit({e11, e12, e22}, {g[0], g[1], g[2]}, towardsLower);
        Emit({e11, e22, e21}, {g[0], g[2], g[3]}, towardsLower);
    }

    const double* m_v;
    std::array<long, 3> m_n;
    std::array<double, 3> m_first;
    std::array<double, 3> m_delta;
    double m_level;
    bool m_fancy;
    std::vector<IsoTriangle>& m_out;
    const std::function<void(qint64)>& m_step;
};

// Every decision's number, over all grids, so that a drawing kept for one grid cannot take
// another grid's decision for its own.
quint64 g_decisions = 0;

// The nodes between two calls of the work step.
constexpr qint64 kNodesPerStep = qint64(1) << 18;

} // namespace

void CThreeDGrid::SetupGridGeometry(long nx, double xBegin, double xDelta, long ny, double yBegin, double yDelta,
                                    long nz, double zBegin, double zDelta, bool bZIsDepth, double XTwiddle,
                                    double YTwiddle, double ZTwiddle)
{
    if (bZIsDepth) {
        zBegin = -zBegin;
        zDelta = -zDelta;
    }
    const double begin[3] = {xBegin + XTwiddle, yBegin + YTwiddle, zBegin + ZTwiddle};
    m_n = {nx, ny, nz};
    m_delta = {xDelta, yDelta, zDelta};
    for (int a = 0; a < 3; ++a)
        m_first[a] = begin[a] + m_delta[a] / 2;
    m_cube.emplace(begin[0], begin[1], begin[2], begin[0] + double(nx) * xDelta, begin[1] + double(ny) * yDelta,
                   begin[2] + double(nz) * zDelta);
    ReleaseDecisions();
    if (nx >= 2 && ny >= 2 && nz >= 2)
        AllNumberValuesSetToAtLeastTwo();
    else
        NumberValuesSetToLessThanTwo();
}

qint64 CThreeDGrid::NodeNumber(long ix, long iy, long iz) const
{
    return qint64(ix) + qint64(iy - 1) * m_n[0] + qint64(iz - 1) * m_n[0] * m_n[1];
}

Vertex3 CThreeDGrid::NodeCentre(long ix, long iy, long iz) const
{
    return {m_first[0] + double(ix - 1) * m_delta[0], m_first[1] + double(iy - 1) * m_delta[1],
            m_first[2] + double(iz - 1) * m_delta[2]};
}

double CThreeDGrid::MaximumVolumeIsosurfaceIfNoBadPoints() const
{
    if (m_n[0] < 2 || m_n[1] < 2 || m_n[2] < 2)
        return 0;
    return double(m_n[0] - 1) * double(m_n[1] - 1) * double(m_n[2] - 1) * std::abs(m_delta[0] * m_delta[1] * m_delta[2]);
}

std::optional<ControlError> CThreeDGrid::CheckLength(const runtime::Array1<double>& values, const char* what) const
{
    if (qint64(values.Count()) == Numberpoints())
        return std::nullopt;
    return OrvexErrors::MakeControlError(
        ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID, QStringLiteral("CThreeDGrid"),
        QStringLiteral("the %1 array has %2 elements, the grid %3 points")
            .arg(QLatin1String(what))
            .arg(values.Count())
            .arg(Numberpoints()));
}

bool CThreeDGrid::IsosurfaceIsCurrentFor(double isoLevel, bool fancyNormals) const
{
    return m_isoBuilt && m_isoLevel == isoLevel && m_isoFancy == fancyNormals;
}

std::optional<ControlError> CThreeDGrid::PrepareIsosurface(const runtime::Array1<double>& values, double isoLevel,
                                                           bool fancyNormals)
{
    if (auto error = CheckLength(values, "value"))
        return error;
    m_triangles.clear();
    m_volumeAbove = m_volumeGood = 0;
    m_isoLevel = isoLevel;
    m_isoFancy = fancyNormals;
    m_isoBuilt = true;
    if (m_n[0] < 2 || m_n[1] < 2 || m_n[2] < 2 || values.Count() == 0)
        return std::nullopt;
    qint64 stepped = 0;
    const std::function<void(qint64)> step = [&](qint64 done) {
        if (done - stepped >= kNodesPerStep) {
            stepped = done;
            Step(done);
        }
    };
    SurfaceBuilder builder(&*values.begin(), m_n, m_first, m_delta, isoLevel, fancyNormals, m_triangles, step);
    builder.Build();
    m_volumeAbove = builder.volumeAbove;
    m_volumeGood = builder.volumeGood;
    return std::nullopt;
}

void CThreeDGrid::Step(qint64)
{
    if (m_workStep)
        m_workStep();
}

void CThreeDGrid::ArraysChanged()
{
    ++m_arraysVersion;
    m_isoBuilt = false;
}

void CThreeDGrid::ReleaseDecisions()
{
    for (DecidedBlocks& d : m_decided)
        d = DecidedBlocks();
    std::vector<IsoTriangle>().swap(m_triangles);
    m_isoBuilt = false;
    m_isoColoured = false;
    m_showsIsosurface = false;
    m_volumeAbove = m_volumeGood = 0;
}

DecidedBlocks::Key CThreeDGrid::KeyFor(const CView3D& view, bool bRemediationBlocks, long rgbColor,
                                       quint64 legendStamp) const
{
    DecidedBlocks::Key key;
    key.arrays = m_arraysVersion;
    key.byValue = view.bTransparencyDependsonValue();
    key.blockAlpha = m_blockAlpha;
    if (bRemediationBlocks) {
        key.colour = rgbColor;
        return key;
    }
    key.legend = legendStamp;
    key.low = view.MinimumValuetoView();
    key.high = view.MaximumValuetoView();
    key.hostLow = view.HostMinimumValuetoView();
    key.hostHigh = view.HostMaximumValuetoView();
    return key;
}

bool CThreeDGrid::DecidedFor(const CView3D& view, bool bRemediationBlocks, long rgbColor, quint64 legendStamp) const
{
    DecidedBlocks::Key key = KeyFor(view, bRemediationBlocks, rgbColor, legendStamp);
    if (view.bDrawIsoSurface() && !bRemediationBlocks) {
        // The surface's colour and alpha follow its level, not the range to view.
        key.low = key.high = view.dLevelToHitIfDrawingIsoSurface();
        return m_isoColoured && m_isoKey == key
               && IsosurfaceIsCurrentFor(view.dLevelToHitIfDrawingIsoSurface(), view.bUseFancyVertexNormalCalculation());
    }
    const DecidedBlocks& decided = Decided(bRemediationBlocks);
    return decided.Decided() && decided.m_key == key;
}

std::optional<ControlError> CThreeDGrid::DrawBlocksWithArrays(const runtime::Array1<double>& values,
                                                              const runtime::Array1<bool>& includes,
                                                              const runtime::Array1<double>& remediation,
                                                              graphics::ColorLegend& legend, long, long, const CView3D& view,
                                                              bool bRemediationBlocks, long rgbColor, long howToPaste,
                                                              quint64 legendStamp)
{
    if (auto error = CheckLength(values, "value"))
        return error;
    if (qint64(includes.Count()) != Numberpoints())
        return OrvexErrors::MakeControlError(ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID, QStringLiteral("CThreeDGrid"),
                                             QStringLiteral("the include array does not fit the grid"));
    if (bRemediationBlocks)
        if (auto error = CheckLength(remediation, "remediation"))
            return error;

    const double hostMinimum = view.HostMinimumValuetoView();
    const double hostMaximum = view.HostMaximumValuetoView();
    const auto alphaOf = [&](double value) {
        return view.bTransparencyDependsonValue()
                   ? modColorUtilities::ScaleValueToBand(value, hostMinimum, hostMaximum)
                   : m_blockAlpha;
    };

    m_howToPaste = howToPaste;
    m_showsIsosurface = view.bDrawIsoSurface() && !bRemediationBlocks;
    DecidedBlocks::Key key = KeyFor(view, bRemediationBlocks, rgbColor, legendStamp);
    if (m_showsIsosurface) {
        const double level = view.dLevelToHitIfDrawingIsoSurface();
        if (!IsosurfaceIsCurrentFor(level, view.bUseFancyVertexNormalCalculation()))
            if (auto error = PrepareIsosurface(values, level, view.bUseFancyVertexNormalCalculation()))
                return error;
        m_isoColour = legend.InterpretColorLegend(level, hostMinimum, hostMaximum);
        m_isoAlpha = alphaOf(level);
        key.low = key.high = level;
        m_isoKey = key;
        m_isoColoured = true;
        return std::nullopt;
    }

    DecidedBlocks& decided = m_decided[bRemediationBlocks ? 1 : 0];
    // The words of the last decision are overwritten in place: a decision made again for every
    // paint of a changed range would otherwise hand its memory back and take it again.
    const std::size_t nodes = std::size_t(Numberpoints());
    decided.m_rgba.resize(nodes);
    decided.m_alpha.clear();
    decided.m_shown = 0;
    const double low = view.MinimumValuetoView();
    const double high = view.MaximumValuetoView();
    // The includes are not held in one piece: they are walked in step.
    auto include = includes.begin();
    const double* value = &*values.begin();
    const double* mark = bRemediationBlocks ? &*remediation.begin() : nullptr;
    const std::uint32_t shownBit = 0xFF000000u;
    for (std::size_t at = 0; at < nodes; ++at, ++include) {
        if (at % std::size_t(kNodesPerStep) == 0 && at > 0)
            Step(qint64(at));
        std::uint32_t word = 0;
        double alpha = 1;
        if (*include) {
            if (bRemediationBlocks) {
                const double m = mark[at];
                if (m != 0 && !Missing(m)) {
                    word = shownBit | (std::uint32_t(rgbColor) & 0xFFFFFFu);
                    alpha = m_blockAlpha;
                }
            } else {
                const double v = value[at];
                if (!Missing(v) && v >= low && v <= high) {
                    word = shownBit
                           | (std::uint32_t(legend.InterpretColorLegend(v, hostMinimum, hostMaximum)) & 0xFFFFFFu);
                    alpha = alphaOf(v);
                }
            }
        }
        decided.m_rgba[at] = word;
        if (word) {
            ++decided.m_shown;
            if (alpha != 1 && decided.m_alpha.empty()) {
                // The first block seen through: every block from now on carries its alpha.
                decided.m_alpha.assign(nodes, 1.0f);
            }
            if (!decided.m_alpha.empty())
                decided.m_alpha[at] = float(alpha);
        }
    }
    // Blocks no longer seen through give their alphas' room back.
    if (decided.m_alpha.empty())
        std::vector<float>().swap(decided.m_alpha);
    decided.m_version = ++g_decisions;
    decided.m_key = key;
    return std::nullopt;
}

} // namespace viewer3d
