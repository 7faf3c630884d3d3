#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace numerics {

// A node of a k-d tree over points kept in an order of the tree's own: the box of its
// points, their run [begin, end) in that order, and its children (0 for a leaf: the root
// is node 0 and no node's child).
struct KdTreeNode {
    std::array<double, 3> low{}, high{};
    std::uint32_t begin = 0, end = 0;
    std::uint32_t left = 0, right = 0;
};

namespace detail {

template <class Coordinate>
std::uint32_t BuildKdTreeNode(std::vector<std::uint32_t>& order, std::uint32_t begin, std::uint32_t end,
                              std::uint32_t leafSize, const Coordinate& coordinate, std::vector<KdTreeNode>& nodes)
{
    const auto self = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back({});
    KdTreeNode node;
    node.begin = begin;
    node.end = end;
    for (int a = 0; a < 3; ++a)
        node.low[a] = node.high[a] = coordinate(order[begin], a);
    for (std::uint32_t i = begin; i < end; ++i) {
        for (int a = 0; a < 3; ++a) {
            const double c = coordinate(order[i], a);
            node.low[a] = std::min(node.low[a], c);
            node.high[a] = std::max(node.high[a], c);
        }
    }
    if (end - begin > leafSize) {
        int axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (node.high[a] - node.low[a] > node.high[axis] - node.low[axis])
                axis = a;
        }
        const std::uint32_t middle = begin + (end - begin) / 2;
        std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end,
                         [&](std::uint32_t a, std::uint32_t b) { return coordinate(a, axis) < coordinate(b, axis); });
        node.left = BuildKdTreeNode(order, begin, middle, leafSize, coordinate, nodes);
        node.right = BuildKdTreeNode(order, middle, end, leafSize, coordinate, nodes);
    }
    nodes[self] = node;
    return self;
}

}  // namespace detail

// The tree over the points `order` names, in `nodes` (none when `order` is empty); `order`
// is rearranged into the tree's order. Each node splits at the median along the widest
// side of its box, down to leaves of at most `leafSize` points. coordinate(point, axis)
// gives coordinate `axis` (0 to 2) of a point `order` names.
template <class Coordinate>
void BuildKdTree(std::vector<std::uint32_t>& order, std::uint32_t leafSize, const Coordinate& coordinate,
                 std::vector<KdTreeNode>& nodes)
{
    nodes.clear();
    if (order.empty())
        return;
    nodes.reserve(2 * (order.size() / leafSize + 1));
    detail::BuildKdTreeNode(order, 0, static_cast<std::uint32_t>(order.size()), leafSize, coordinate, nodes);
}

}  // namespace numerics
