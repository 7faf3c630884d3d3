#include "platform/gis/NeighbourSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace gis {

namespace {

constexpr std::uint32_t kLeafSize = 8;

// An object rather than a function, so the heap and sort calls inline the comparison.
constexpr struct {
    bool operator()(const NeighbourSearch::Candidate& a, const NeighbourSearch::Candidate& b) const
    {
        return a.squaredDistance < b.squaredDistance || (a.squaredDistance == b.squaredDistance && a.index < b.index);
    }
} nearerFirst;

// Squared distance from q to the box [low, high]; 0 inside it.
double squaredDistanceToBox(const Point& q, const Point& low, const Point& high)
{
    double sum = 0.0;
    for (int a = 0; a < 3; ++a) {
        const double d = q[a] < low[a] ? low[a] - q[a] : (q[a] > high[a] ? q[a] - high[a] : 0.0);
        sum += d * d;
    }
    return sum;
}

}  // namespace

int OctantOf(double dx, double dy, double dz)
{
    const int base = dz < 0.0 ? 4 : 0;
    if (dx <= 0.0 && dy > 0.0)
        return base + 1;
    if (dx > 0.0 && dy >= 0.0)
        return base + 2;
    if (dx < 0.0 && dy <= 0.0)
        return base + 3;
    return base + 4;
}

NeighbourSearch::NeighbourSearch(const DataSet& data, const SearchParameters& parameters, SearchMethod method)
    : data_(data),
      parameters_(parameters),
      method_(method),
      matrix_(BuildAxisMatrix(parameters.azimuth, parameters.dip, parameters.rotation, parameters.horizontalRatio,
                              parameters.verticalRatio)),
      squaredRadius_(parameters.radius * parameters.radius)
{
    const auto n = static_cast<std::uint32_t>(data.size());
    indices_.resize(n);
    std::iota(indices_.begin(), indices_.end(), 0u);
    points_.reserve(n);
    for (const Point& p : data.position)
        points_.push_back(Apply(matrix_, p));
    numerics::BuildKdTree(indices_, kLeafSize, [&](std::uint32_t i, int axis) { return points_[i][axis]; }, nodes_);
    // The leaves read their points one after another: in tree order they share cache lines.
    std::vector<Point> inTreeOrder(n);
    for (std::uint32_t i = 0; i < n; ++i)
        inTreeOrder[i] = points_[indices_[i]];
    points_ = std::move(inTreeOrder);
    treePosition_.resize(n);
    for (std::uint32_t i = 0; i < n; ++i)
        treePosition_[indices_[i]] = i;
}

void NeighbourSearch::collect(const Point& q, std::vector<Candidate>& found) const
{
    if (nodes_.empty())
        return;
    std::vector<std::uint32_t> stack;
    stack.reserve(64);
    stack.push_back(0);
    while (!stack.empty()) {
        const TreeNode& node = nodes_[stack.back()];
        stack.pop_back();
        if (squaredDistanceToBox(q, node.low, node.high) > squaredRadius_)
            continue;
        if (node.left == 0) {
            for (std::uint32_t i = node.begin; i < node.end; ++i) {
                const double d2 = SquaredDistance(points_[i], q);
                if (d2 <= squaredRadius_)
                    found.push_back({d2, indices_[i]});
            }
        } else {
            stack.push_back(node.right);
            stack.push_back(node.left);
        }
    }
}

bool NeighbourSearch::select(const Point& node, std::vector<Candidate>& found, std::vector<std::uint32_t>& selected,
                             Hint* hint) const
{
    return method_ == SearchMethod::Nearest ? nearest(node, found, selected, hint)
                                            : collectAndSort(node, found, selected);
}

// The selection rule: nearest first (ties in file order), at most the octant limit from
// each octant, at most the maximum in all. The data it keeps from an octant are that
// octant's nearest, up to the limit and the maximum; so the search keeps, per octant, a
// bounded heap of the nearest seen so far, and passes over every box of the tree farther
// than what any heap could still take. Without octants a heap costs more than it saves: the
// data within the bound go into a buffer of twice the maximum, which, when full, keeps its
// nearest half and takes the farthest of those as the new bound.
bool NeighbourSearch::nearest(const Point& node, std::vector<Candidate>& found,
                              std::vector<std::uint32_t>& selected, Hint* hint) const
{
    found.clear();
    selected.clear();
    const auto minimum = static_cast<std::size_t>(std::max(parameters_.minimumData, 0));
    const auto maximum = static_cast<std::size_t>(std::max(parameters_.maximumData, 0));
    if (nodes_.empty() || maximum == 0)
        return minimum == 0;
    const bool octants = parameters_.octantLimit > 0;
    const std::size_t groups = octants ? 8 : 1;
    const std::size_t capacity =
        std::min({points_.size(), maximum, octants ? static_cast<std::size_t>(parameters_.octantLimit) : maximum});
    found.resize(octants ? groups * capacity : 2 * capacity);
    std::array<std::size_t, 8> count{};
    std::array<double, 8> bound;  // beyond this a group takes nothing more
    bound.fill(squaredRadius_);
    double reach = squaredRadius_;  // the largest bound of any group

    const Point q = Apply(matrix_, node);
    // Without octants the last node's chosen data are `capacity` data within the farthest of
    // them from this node, so this node's nearest `capacity` lie within it too: a bound close
    // to the final one from the start, and a search that passes over most of the tree. The
    // distances are the very ones the scan below computes, so the bound needs no slack.
    bool hinted = false;
    if (hint && hint->full && !octants && hint->chosen.size() == capacity) {
        double farthest = 0.0;
        for (const std::uint32_t i : hint->chosen)
            farthest = std::max(farthest, SquaredDistance(points_[i], q));
        if (farthest < reach) {
            bound[0] = reach = farthest;
            hinted = true;
        }
    }
    // Depth-first, nearer child first; the tree is at most 33 levels deep, so the stack
    // holds at most 34 entries.
    std::array<std::pair<std::uint32_t, double>, 72> stack;
    std::size_t top = 0;
    stack[top++] = {0u, squaredDistanceToBox(q, nodes_[0].low, nodes_[0].high)};
    while (top > 0) {
        const auto [at, boxDistance] = stack[--top];
        if (boxDistance > reach)
            continue;
        const TreeNode& tree = nodes_[at];
        if (tree.left != 0) {
            const TreeNode& left = nodes_[tree.left];
            const TreeNode& right = nodes_[tree.right];
            const double dl = squaredDistanceToBox(q, left.low, left.high);
            const double dr = squaredDistanceToBox(q, right.low, right.high);
            const bool leftFirst = dl <= dr;
            const std::pair<std::uint32_t, double> nearer{leftFirst ? tree.left : tree.right, leftFirst ? dl : dr};
            const std::pair<std::uint32_t, double> farther{leftFirst ? tree.right : tree.left, leftFirst ? dr : dl};
            if (farther.second <= reach)
                stack[top++] = farther;
            if (nearer.second <= reach)
                stack[top++] = nearer;
            continue;
        }
        for (std::uint32_t i = tree.begin; i < tree.end; ++i) {
            const double d2 = SquaredDistance(points_[i], q);
            if (d2 > reach)
                continue;
            const std::uint32_t index = indices_[i];
            if (!octants) {
                // The bound is never beyond the radius here.
                found[count[0]++] = {d2, index};
                if (count[0] == found.size()) {
                    const auto last = found.begin() + static_cast<std::ptrdiff_t>(capacity - 1);
                    std::nth_element(found.begin(), last, found.end(), nearerFirst);
                    count[0] = capacity;
                    bound[0] = reach = last->squaredDistance;
                }
                continue;
            }
            const Point& p = data_.position[index];
            const auto g = static_cast<std::size_t>(OctantOf(p[0] - node[0], p[1] - node[1], p[2] - node[2]) - 1);
            const Candidate c{d2, index};
            Candidate* heap = found.data() + g * capacity;
            if (count[g] < capacity) {
                if (d2 > squaredRadius_)
                    continue;
                heap[count[g]++] = c;
                std::push_heap(heap, heap + count[g], nearerFirst);
                if (count[g] < capacity)
                    continue;
            } else if (nearerFirst(c, heap[0])) {
                std::pop_heap(heap, heap + capacity, nearerFirst);
                heap[capacity - 1] = c;
                std::push_heap(heap, heap + capacity, nearerFirst);
            } else {
                continue;
            }
            bound[g] = heap[0].squaredDistance;
            reach = *std::max_element(bound.begin(), bound.end());
        }
    }

    // Never so, but a bound that was too close must not change the choice: look again unbounded.
    if (hinted && count[0] < capacity) {
        hint->full = false;
        return nearest(node, found, selected, hint);
    }
    std::size_t total = count[0];
    if (octants) {
        total = 0;
        for (std::size_t g = 0; g < groups; ++g) {
            std::copy_n(found.begin() + static_cast<std::ptrdiff_t>(g * capacity), count[g],
                        found.begin() + static_cast<std::ptrdiff_t>(total));
            total += count[g];
        }
    }
    found.resize(total);
    std::sort(found.begin(), found.end(), nearerFirst);
    if (hint) {
        hint->full = !octants && total >= capacity;
        hint->chosen.clear();
        if (hint->full) {
            for (std::size_t i = 0; i < capacity; ++i)
                hint->chosen.push_back(treePosition_[found[i].index]);
        }
    }
    if (std::min(total, maximum) < minimum)
        return false;
    for (std::size_t i = 0; i < total && i < maximum; ++i)
        selected.push_back(found[i].index);
    return true;
}

bool NeighbourSearch::collectAndSort(const Point& node, std::vector<Candidate>& found,
                                     std::vector<std::uint32_t>& selected) const
{
    found.clear();
    selected.clear();
    collect(Apply(matrix_, node), found);
    const auto minimum = static_cast<std::size_t>(std::max(parameters_.minimumData, 0));
    const auto maximum = static_cast<std::size_t>(std::max(parameters_.maximumData, 0));
    if (parameters_.octantLimit <= 0) {
        const std::size_t k = std::min(found.size(), maximum);
        std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(k), found.end(), nearerFirst);
        for (std::size_t i = 0; i < k; ++i)
            selected.push_back(found[i].index);
    } else {
        std::sort(found.begin(), found.end(), nearerFirst);
        std::array<std::int32_t, 9> perOctant{};
        for (const Candidate& c : found) {
            if (selected.size() >= maximum)
                break;
            const Point& p = data_.position[c.index];
            const int octant = OctantOf(p[0] - node[0], p[1] - node[1], p[2] - node[2]);
            if (perOctant[octant] >= parameters_.octantLimit)
                continue;
            ++perOctant[octant];
            selected.push_back(c.index);
        }
    }
    // The minimum guards the estimate, so it counts the data the estimate will use.
    if (selected.size() < minimum) {
        selected.clear();
        return false;
    }
    return true;
}

}  // namespace gis
