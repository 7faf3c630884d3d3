#pragma once

// What the search's tests hold it to: the choice of a node's data made without super-blocks,
// rings or any bound on where to look (every datum's distance, in file order), and data laid out
// to work the search.

#include "numerics/varrow/SuperBlockSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace varrow::scan {

// What a node selects by a scan of every datum: those within the radius, nearest first and
// equal distances in file order, at most `octantLimit` per octant and `maximumData` in all.
inline std::vector<SelectedDatum> SelectedByAScanOfAllData(const DataColumns& data, float x0, float y0, float z0,
                                                           const RotationMatrix& m, float radius,
                                                           const SearchLimits& limits)
{
    std::vector<std::pair<float, std::size_t>> inside;
    for (std::size_t d = 0; d < data.size(); ++d) {
        const float h = AnisotropicSquaredDistance(x0, y0, z0, data.x[d], data.y[d], data.z[d], m);
        if (h <= radius * radius)
            inside.emplace_back(h, d);
    }
    std::sort(inside.begin(), inside.end());
    std::vector<SelectedDatum> selected;
    if (static_cast<std::int64_t>(inside.size()) < limits.minimumData)
        return selected;
    std::array<int, 8> perOctant{};
    for (const auto& [h, d] : inside) {
        if (static_cast<std::int32_t>(selected.size()) >= limits.maximumData)
            break;
        const float dx = data.x[d] - x0, dy = data.y[d] - y0, dz = data.z[d] - z0;
        const int octant = (dz < 0.0f ? 4 : 0)
                           + (dx <= 0.0f && dy > 0.0f ? 0 : dx > 0.0f && dy >= 0.0f ? 1 : dx < 0.0f && dy <= 0.0f ? 2 : 3);
        if (limits.octantLimit > 0 && ++perOctant[octant] > limits.octantLimit)
            continue;
        selected.push_back({dx, dy, dz, data.value[d]});
    }
    return selected;
}

// Each chosen datum whole, in order: where it lies from the node and its value.
inline std::vector<std::array<float, 4>> OffsetsAndValuesOf(const std::vector<SelectedDatum>& selected)
{
    std::vector<std::array<float, 4>> chosen;
    for (const SelectedDatum& s : selected)
        chosen.push_back({s.dx, s.dy, s.dz, s.value});
    return chosen;
}

inline std::vector<float> ValuesOf(const std::vector<SelectedDatum>& selected)
{
    std::vector<float> values;
    for (const SelectedDatum& s : selected)
        values.push_back(s.value);
    return values;
}

// `n` places over [0, width] x [0, height] (depth 0 unless `depth`), one in fifty at the place
// of the one before, the origin moved to (x0, y0).
inline DataColumns Site(std::size_t n, float width, float height, float depth, unsigned seed, float x0 = 0.0f,
                        float y0 = 0.0f)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f), v(0.0f, 100.0f);
    DataColumns d;
    for (std::size_t i = 0; i < n; ++i) {
        const bool again = i % 50 == 49;
        d.x.push_back(again ? d.x.back() : x0 + std::round(u(random) * width * 100.0f) / 100.0f);
        d.y.push_back(again ? d.y.back() : y0 + std::round(u(random) * height * 100.0f) / 100.0f);
        d.z.push_back(again ? d.z.back() : u(random) * depth);
        d.value.push_back(v(random));
    }
    return d;
}

// One datum more at each corner of the box from `low` to `high`, so that every octant of a node
// inside it holds one, the farthest ones beyond everything else.
inline DataColumns WithOneAtEveryCorner(DataColumns d, std::array<float, 3> low, std::array<float, 3> high)
{
    for (int corner = 0; corner < 8; ++corner) {
        d.x.push_back(corner & 1 ? high[0] : low[0]);
        d.y.push_back(corner & 2 ? high[1] : low[1]);
        d.z.push_back(corner & 4 ? high[2] : low[2]);
        d.value.push_back(2000.0f + static_cast<float>(corner));
    }
    return d;
}

}  // namespace varrow::scan
