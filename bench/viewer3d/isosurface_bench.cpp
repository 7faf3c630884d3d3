// Times the isosurface of a smooth field with several blobs, as a kriged plume looks: the
// whole build on 128 x 128 x 64 nodes, and a step of the level on 50 x 50 x 20 nodes (what
// the U and D keys do). Prints milliseconds, the best of a few runs.

#include "viewer3d/scene/CThreeDGrid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

using namespace viewer3d;

namespace {

runtime::Array1<double> Plume(const CThreeDGrid& g)
{
    runtime::Array1<double> values(1, long(g.Numberpoints()));
    const double sx = g.numberXValues(), sy = g.numberYValues(), sz = g.numberZValues();
    for (long k = 1; k <= g.numberZValues(); ++k)
        for (long j = 1; j <= g.numberYValues(); ++j)
            for (long i = 1; i <= g.numberXValues(); ++i) {
                const double x = i / sx, y = j / sy, z = k / sz;
                double v = 0;
                const double centres[3][3] = {{0.3, 0.4, 0.5}, {0.7, 0.6, 0.4}, {0.5, 0.2, 0.7}};
                for (const auto& c : centres) {
                    const double d2 = (x - c[0]) * (x - c[0]) + (y - c[1]) * (y - c[1]) + (z - c[2]) * (z - c[2]);
                    v += 100 * std::exp(-d2 * 20);
                }
                values(long(g.NodeNumber(i, j, k))) = v + 5 * std::sin(17 * x) * std::cos(13 * y);
            }
    return values;
}

template <class Step>
double BestMilliseconds(int runs, Step&& step)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}

} // namespace

int main()
{
    CThreeDGrid large;
    large.SetupGridGeometry(128, 0, 10, 128, 0, 10, 64, 0, 2, true);
    const auto largeValues = Plume(large);
    const double build = BestMilliseconds(3, [&] { (void)large.PrepareIsosurface(largeValues, 40, false); });
    std::printf("isosurface 128 x 128 x 64 nodes: %.1f ms, %zu triangles\n", build, large.IsosurfaceTriangles().size());
    const double fancy = BestMilliseconds(3, [&] { (void)large.PrepareIsosurface(largeValues, 40, true); });
    std::printf("the same with gradient normals: %.1f ms\n", fancy);

    CThreeDGrid small;
    small.SetupGridGeometry(50, 0, 10, 50, 0, 10, 20, 0, 2, true);
    const auto smallValues = Plume(small);
    double level = 30;
    const double step = BestMilliseconds(10, [&] {
        level += 0.9;
        (void)small.PrepareIsosurface(smallValues, level, false);
    });
    std::printf("level step 50 x 50 x 20 nodes: %.2f ms, %zu triangles\n", step, small.IsosurfaceTriangles().size());
    return 0;
}
