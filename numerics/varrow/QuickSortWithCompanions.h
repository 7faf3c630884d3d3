#pragma once

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

namespace varrow {

// Sorts keys[first..last] ascending (positions inclusive, from 0) and permutes every
// companion like the keys. A quickersort with the middle element as pivot and an explicit
// stack; it is not stable, and the search's choice between data at equal distance follows
// from its exact steps, so those steps are kept as they are.
template <class Keys, class... Companions>
void QuickSortWithCompanions(std::ptrdiff_t first, std::ptrdiff_t last, Keys& a, Companions&... c)
{
    const auto exchange = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
        std::swap(a[x], a[y]);
        (std::swap(c[x], c[y]), ...);
    };

    // The larger part of each split waits on the stack and the smaller is split next, so
    // the stack never holds more than log2 of the segment length.
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> pending;
    pending.reserve(64);
    std::ptrdiff_t i = first;
    std::ptrdiff_t j = last;
    for (;;) {
        if (j - i >= 2) {
            const std::ptrdiff_t p = (i + j) / 2;
            const auto t = a[p];
            a[p] = a[i];
            const auto tc = std::make_tuple(c[p]...);
            ((c[p] = c[i]), ...);

            std::ptrdiff_t q = j;
            std::ptrdiff_t k = i;
            for (;;) {
                ++k;
                if (k > q)
                    break;
                if (a[k] <= t)
                    continue;
                bool exchanged = false;
                for (;;) {
                    if (a[q] < t) {
                        exchange(k, q);
                        --q;
                        exchanged = true;
                        break;
                    }
                    --q;
                    if (q > k)
                        continue;
                    q = k - 1;
                    break;
                }
                if (!exchanged)
                    break;
            }

            a[i] = a[q];
            a[q] = t;
            std::apply([&](const auto&... saved) { ((c[i] = c[q], c[q] = saved), ...); }, tc);

            if (2 * q > i + j) {
                pending.emplace_back(i, q - 1);
                i = q + 1;
            } else {
                pending.emplace_back(q + 1, j);
                j = q - 1;
            }
            continue;
        }
        if (j - i == 1 && a[i] > a[j])
            exchange(i, j);
        if (pending.empty())
            return;
        std::tie(i, j) = pending.back();
        pending.pop_back();
    }
}

}  // namespace varrow
