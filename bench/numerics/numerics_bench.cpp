// Inverse-distance gridding of a 500 x 500 grid with 16 to 32 neighbours per node.
//
// The search radius shrinks as the data grow denser so that about the same number of data
// (48) lies within it at every density: the super-block search should then cost about the
// same per node whether there are 2,000 or 200,000 data, where a scan of all data would
// cost a hundred times more at the high end. "examined/node" counts the data whose distance
// a node computes; "run with files" times a complete run through id.par, temp.dat and
// id.out; "below min" counts nodes that found fewer than the minimum of data.
//
// Then a 3-D tile of 90 x 90 x 89 nodes with 5,000 data, where super-blocks sized by the
// grid are one node wide: the same search with super-blocks sized by the grid and by the
// data, side by side, with a check that both give the same output lines.
//
// Usage: numerics_bench [--tile | --tile-by-data]: the 3-D tile alone, or only its run
// with super-blocks sized by the data (best of three, for a profiler).

#include "numerics/varrow/InverseDistanceRun.h"
#include "numerics/varrow/varrow.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kNodes = 500;
constexpr int kMinimumData = 16;
constexpr int kMaximumData = 32;
constexpr double kDataWithinRadius = 48.0;
constexpr double kPi = 3.141592653589793;

varrow::DataColumns scatter(std::size_t n)
{
    std::mt19937 random(20240521u + static_cast<unsigned>(n));
    std::uniform_real_distribution<float> coordinate(0.0f, static_cast<float>(kNodes));
    std::lognormal_distribution<float> value(0.0f, 1.0f);
    varrow::DataColumns data;
    for (std::size_t i = 0; i < n; ++i) {
        data.x.push_back(coordinate(random));
        data.y.push_back(coordinate(random));
        data.z.push_back(1.0f);
        data.value.push_back(value(random));
    }
    return data;
}

varrow::InverseDistanceParameters parameters(float radius)
{
    varrow::InverseDistanceParameters p;
    p.dataFile = "temp.dat";
    p.columns = {1, 2, 3, 4};
    p.outputFile = "id.out";
    p.debugFile = "id.dbg";
    p.grid = {varrow::GridAxis{kNodes, 0.5f, 1.0f}, varrow::GridAxis{kNodes, 0.5f, 1.0f},
              varrow::GridAxis{1, 1.0f, 1.0f}};
    p.limits = {kMinimumData, kMaximumData, 0};
    p.radius = radius;
    p.horizontalAnisotropy = 1.0f;
    p.verticalAnisotropy = 1.0f;
    p.power = 2.0;
    return p;
}

void writeFiles(const fs::path& folder, const varrow::InverseDistanceParameters& p, const varrow::DataColumns& data)
{
    std::ofstream par(folder / "id.par");
    par << "'temp.dat'\n1 2 3 4\n'id.out'\n'id.dbg'\n"
        << kNodes << " .5 1\n" << kNodes << " .5 1\n1 1 1\n"
        << p.limits.minimumData << ' ' << p.limits.maximumData << "\n0\n" << p.radius << "\n0 0 0 1 1\n2\n";
    std::ofstream dat(folder / "temp.dat");
    dat.precision(9);
    for (std::size_t i = 0; i < data.size(); ++i)
        dat << data.x[i] << ' ' << data.y[i] << " 1 " << data.value[i] << '\n';
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The 3-D tile, both sizings (or only the one by the data); returns false when their
// outputs differ.
bool compareSuperBlockSizings(bool byDataOnly)
{
    std::mt19937 random(20240917u);
    std::uniform_real_distribution<float> horizontal(0.0f, 90.0f), vertical(0.0f, 89.0f);
    std::lognormal_distribution<float> value(0.0f, 1.0f);
    varrow::DataColumns data;
    for (int i = 0; i < 5000; ++i) {
        data.x.push_back(horizontal(random));
        data.y.push_back(horizontal(random));
        data.z.push_back(vertical(random));
        data.value.push_back(value(random));
    }
    varrow::InverseDistanceParameters p = parameters(12.0f);
    p.grid = {varrow::GridAxis{90, 0.5f, 1.0f}, varrow::GridAxis{90, 0.5f, 1.0f}, varrow::GridAxis{89, 0.5f, 1.0f}};
    const double nodes = 90.0 * 90.0 * 89.0;

    std::printf("\ninverse distance, 90 x 90 x 89 nodes, 5000 data, radius 12, %d to %d neighbours\n",
                kMinimumData, kMaximumData);
    std::printf("%-22s %12s %9s %14s %10s %12s\n", "super-blocks", "per axis", "template", "examined/node",
                "seconds", "nodes/s");
    std::string lines[2];
    double elapsed[2] = {};
    if (byDataOnly) {
        double best = 1e300, examined = 0.0;
        for (int round = 0; round < 3; ++round) {
            std::string text;
            const auto start = std::chrono::steady_clock::now();
            const varrow::SuperBlockSearch search = varrow::EstimateInverseDistanceGrid(
                p, data, [&](const varrow::NodeResult& node) { text += varrow::InverseDistanceOutputLine(node) + '\n'; });
            best = std::min(best, seconds(start));
            examined = static_cast<double>(search.examinedData()) / nodes;
        }
        std::printf("sized by the data: %.2f s, %.0f nodes/s, %.1f examined/node\n", best, nodes / best, examined);
        return true;
    }
    for (int s = 0; s < 2; ++s) {
        const auto sizing = s == 0 ? varrow::SuperBlockSizing::ByGrid : varrow::SuperBlockSizing::ByData;
        const auto start = std::chrono::steady_clock::now();
        const varrow::SuperBlockSearch search = varrow::EstimateInverseDistanceGrid(
            p, data, [&](const varrow::NodeResult& node) { lines[s] += varrow::InverseDistanceOutputLine(node) + '\n'; },
            sizing);
        elapsed[s] = seconds(start);
        const auto blocks = search.superBlocks();
        char perAxis[40];
        std::snprintf(perAxis, sizeof perAxis, "%d x %d x %d", blocks[0], blocks[1], blocks[2]);
        std::printf("%-22s %12s %9zu %14.1f %10.2f %12.0f\n", s == 0 ? "sized by the grid" : "sized by the data",
                    perAxis, search.templateSize(), static_cast<double>(search.examinedData()) / nodes, elapsed[s],
                    nodes / elapsed[s]);
    }
    std::printf("speed-up %.1fx, output %s\n", elapsed[0] / elapsed[1], lines[0] == lines[1] ? "identical" : "DIFFERS");
    return lines[0] == lines[1];
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    if (only == "--tile" || only == "--tile-by-data")
        return compareSuperBlockSizings(only == "--tile-by-data") ? 0 : 1;
    const fs::path folder = fs::temp_directory_path() / ("plexa-numerics-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const double nodes = static_cast<double>(kNodes) * kNodes;

    std::printf("inverse distance, %d x %d nodes, %d to %d neighbours, about %.0f data within the radius\n\n",
                kNodes, kNodes, kMinimumData, kMaximumData, kDataWithinRadius);
    std::printf("%8s %8s %9s %14s %22s %22s %12s\n", "data", "radius", "template", "examined/node",
                "search+estimate /s", "run with files /s", "below min");

    for (const std::size_t n : {2000u, 20000u, 200000u}) {
        const varrow::DataColumns data = scatter(n);
        const float radius = static_cast<float>(std::sqrt(kDataWithinRadius * nodes / (kPi * n)));
        const varrow::InverseDistanceParameters p = parameters(radius);

        std::size_t tooFewData = 0;
        auto start = std::chrono::steady_clock::now();
        const varrow::SuperBlockSearch search = varrow::EstimateInverseDistanceGrid(
            p, data, [&](const varrow::NodeResult& node) { tooFewData += node.tooFewData ? 1 : 0; });
        const double engine = seconds(start);

        writeFiles(folder, p, data);
        start = std::chrono::steady_clock::now();
        const varrow::GridRunStatus status = varrow::RunInverseDistance(folder);
        const double run = seconds(start);
        if (!status.ok()) {
            std::fprintf(stderr, "run failed: %s\n", status.message.c_str());
            fs::remove_all(folder);
            return 1;
        }

        std::printf("%8zu %8.2f %9zu %14.1f %22.0f %22.0f %12zu\n", n, radius, search.templateSize(),
                    static_cast<double>(search.examinedData()) / nodes, nodes / engine, nodes / run, tooFewData);
    }
    fs::remove_all(folder);
    return compareSuperBlockSizings(false) ? 0 : 1;
}
