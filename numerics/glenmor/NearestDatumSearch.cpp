#include "numerics/glenmor/NearestDatumSearch.h"

namespace glenmor {

namespace {

constexpr std::uint32_t kLeafSize = 8;

// How far a centre coordinate lies outside [low, high] along one axis, formed as a datum's
// offset is: for a datum x at or above low, x - c is at least low - c after rounding too.
double gapTo(double c, double low, double high)
{
    if (c < low)
        return low - c;
    if (c > high)
        return c - high;
    return 0.0;
}

}  // namespace

NearestDatumSearch::NearestDatumSearch(const std::vector<Datum>& data) : data_(data)
{
    // A datum with a coordinate that is not a finite number is at no finite distance from
    // any centre, so it can never be the nearest.
    std::vector<std::uint32_t> order;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Datum& d = data[i];
        if (std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z))
            order.push_back(static_cast<std::uint32_t>(i));
    }
    numerics::BuildKdTree(
        order, kLeafSize,
        [&](std::uint32_t i, int axis) { return axis == 0 ? data[i].x : axis == 1 ? data[i].y : data[i].z; }, nodes_);
    // The leaves read their points one after another: in tree order they share cache lines.
    points_.reserve(order.size());
    for (const std::uint32_t i : order)
        points_.push_back({data[i].x, data[i].y, data[i].z, i});
}

double NearestDatumSearch::lowerBound(const numerics::KdTreeNode& node, double xc, double yc, double zc) const
{
    const double gx = gapTo(xc, node.low[0], node.high[0]);
    const double gy = gapTo(yc, node.low[1], node.high[1]);
    const double gz = gapTo(zc, node.low[2], node.high[2]);
    return std::sqrt(gx * gx + gy * gy + gz * gz);
}

std::size_t NearestDatumSearch::nearest(double xc, double yc, double zc, double farthest, Scratch& scratch) const
{
    // A centre that is not a finite number is at no finite distance from any datum.
    if (nodes_.empty() || !std::isfinite(xc) || !std::isfinite(yc) || !std::isfinite(zc)) {
        scratch.last = kNone;
        return kNone;
    }
    double best = farthest;
    std::size_t bestIndex = kNone;
    // Strictly nearer wins; at the same distance the earlier in the file.
    const auto consider = [&](std::size_t index, double distance) {
        if (distance < best || (bestIndex != kNone && distance == best && index < bestIndex)) {
            best = distance;
            bestIndex = index;
        }
    };
    if (scratch.last != kNone) {
        const Datum& d = data_[scratch.last];
        ++scratch.examined;
        consider(scratch.last, DatumDistance(d.x, d.y, d.z, xc, yc, zc));
    }

    // A box is passed over only when its bound exceeds the best distance: one at the same
    // distance may hold an earlier datum.
    auto& stack = scratch.stack;
    stack.clear();
    stack.push_back({lowerBound(nodes_[0], xc, yc, zc), 0});
    while (!stack.empty()) {
        const Scratch::Pending pending = stack.back();
        stack.pop_back();
        if (pending.bound > best)
            continue;
        const numerics::KdTreeNode& node = nodes_[pending.node];
        if (node.left == 0) {
            scratch.examined += node.end - node.begin;
            for (std::uint32_t i = node.begin; i < node.end; ++i) {
                const Point& p = points_[i];
                consider(p.index, DatumDistance(p.x, p.y, p.z, xc, yc, zc));
            }
            continue;
        }
        const double toLeft = lowerBound(nodes_[node.left], xc, yc, zc);
        const double toRight = lowerBound(nodes_[node.right], xc, yc, zc);
        // The nearer child is searched first, so it goes on the stack last.
        const bool leftFirst = toLeft <= toRight;
        const Scratch::Pending nearer{leftFirst ? toLeft : toRight, leftFirst ? node.left : node.right};
        const Scratch::Pending farther{leftFirst ? toRight : toLeft, leftFirst ? node.right : node.left};
        if (!(farther.bound > best))
            stack.push_back(farther);
        if (!(nearer.bound > best))
            stack.push_back(nearer);
    }
    scratch.last = bestIndex;
    return bestIndex;
}

}  // namespace glenmor
