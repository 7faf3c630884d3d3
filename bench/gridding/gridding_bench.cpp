// Nearest-neighbour gridding of a 1000 x 1000 block grid (a million blocks) through its
// files, and the experimental variogram with ten lags spanning a tenth of the site, in any
// direction and along an azimuth within 22.5 degrees, for 10,000, 50,000 and 250,000
// samples over a 1000 x 1000 site.
//
// "growth" is the exponent of the time between 50,000 and 250,000 samples: 1 where the time
// follows the samples, 2 where every sample meets every other. "examined/block" counts the
// data whose distance a block computes.
//
// Usage: gridding_bench [threads] (every core when left out)

#include "numerics/glenmor/NearestDatumSearch.h"
#include "numerics/glenmor/glenmor.h"
#include "platform/variography/ExperimentalVariogram.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// With 1000 blocks per side over 1000 units a block is one unit wide, so its centre lies at its
// index plus 0.5.
constexpr double kSite = 1000.0;
constexpr int kBlocks = 1000;

// The four columns run in parallel: index i is the same sample in each, so they must keep equal
// lengths.
struct Samples {
    std::vector<double> x, y, z, value;
};

Samples scatter(std::size_t n)
{
    // The seed depends on n, so a size gives the same samples in each run, while a larger set is
    // not the smaller one with more added.
    std::mt19937_64 random(20240601u + n);
    std::uniform_real_distribution<double> coordinate(0.0, kSite);
    std::lognormal_distribution<double> value(0.0, 1.0);
    Samples s;
    for (std::size_t i = 0; i < n; ++i) {
        s.x.push_back(coordinate(random));
        s.y.push_back(coordinate(random));
        // All samples share one height, so only x and y tell their distances apart.
        s.z.push_back(1.0);
        s.value.push_back(value(random));
    }
    return s;
}

double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The sizes differ by a factor of 5, hence the division by log 5: 2 s growing to 10 s gives 1, and
// 2 s growing to 50 s gives 2.
double growth(double at50k, double at250k)
{
    return std::log(at250k / at50k) / std::log(5.0);
}

bool writeNearestFiles(const fs::path& folder, const Samples& s)
{
    std::ofstream grid(folder / "nn.dat");
    // The third dimension starts at .5 with a height of 1, which puts block centres at 1, the
    // height of the samples and of the search in main.
    grid << "0 0 .5\n" << kSite / kBlocks << ' ' << kSite / kBlocks << " 1\n"
         << kBlocks << ' ' << kBlocks << " 1\n" << s.x.size() << '\n';
    std::ofstream data(folder / "temp.dat");
    char line[128];
    for (std::size_t i = 0; i < s.x.size(); ++i) {
        // 17 significant digits bring each double back unchanged when read. A number takes at most
        // 24 characters, so four with their separators fit in the 128.
        std::snprintf(line, sizeof line, "%.17g %.17g %.17g %.17g\n", s.x[i], s.y[i], s.z[i], s.value[i]);
        data << line;
    }
    // A stream stays failed after a failed write, so one test here stands for the writes above.
    return static_cast<bool>(grid) && static_cast<bool>(data);
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is not a number also becomes 0, which means every core.
    const unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 0;
    // The process number keeps two runs at the same time out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("plexa-gridding-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::size_t sizes[] = {10000, 50000, 250000};
    double nearest[3] = {}, anyDirection[3] = {}, azimuth[3] = {};

    std::printf("threads: %s\n\n", threads == 0 ? "every core" : std::to_string(threads).c_str());
    std::printf("%8s %22s %16s %22s %22s\n", "samples", "nearest neighbour s", "examined/block",
                "variogram, any dir s", "variogram, 45+-22.5 s");
    bool ok = true;
    for (int n = 0; n < 3; ++n) {
        const Samples s = scatter(sizes[n]);

        // Once ok is false, && skips the later runs of the benchmark, and main returns 1.
        ok = ok && writeNearestFiles(folder, s);
        // The clock starts after the input files are written, so only the gridding itself, with
        // its own file work, is timed.
        auto start = std::chrono::steady_clock::now();
        ok = ok && glenmor::RunNearNeighbor(folder, threads).ok();
        nearest[n] = seconds(start);

        std::vector<glenmor::Datum> data;
        for (std::size_t i = 0; i < s.x.size(); ++i)
            data.push_back({s.x[i], s.y[i], s.z[i], s.value[i]});
        // Repeats the search for each block outside the timing, just to count. One scratch serves
        // all the calls, so examined adds up over the grid and is divided by the million blocks
        // when printed.
        const glenmor::NearestDatumSearch search(data);
        glenmor::NearestDatumSearch::Scratch scratch;
        for (int j = 0; j < kBlocks; ++j) {
            for (int i = 0; i < kBlocks; ++i)
                search.nearest(i + 0.5, j + 0.5, 1.0, 1e20, scratch);
        }

        variography::VariogramRequest r;
        r.lagCount = 10;
        r.lagLength = kSite / 100;
        // Half a lag either way makes neighbouring lags meet: the one at 10 takes 5 to 15, the one
        // at 20 takes 15 to 25.
        r.lagTolerance = r.lagLength / 2;
        const variography::VariogramData columns{s.x, s.y, s.z, s.value};
        std::vector<variography::VariogramLag> lags;
        start = std::chrono::steady_clock::now();
        ok = ok && variography::computeExperimentalVariogram(columns, r, lags, threads).ok();
        anyDirection[n] = seconds(start);
        // Set only after the first variogram, which runs with the default direction. All else in
        // the request stays the same, so the two times differ by the direction alone.
        r.direction = {45, 22.5, 1e20, 0, 90, 1e20};
        start = std::chrono::steady_clock::now();
        ok = ok && variography::computeExperimentalVariogram(columns, r, lags, threads).ok();
        azimuth[n] = seconds(start);

        std::printf("%8zu %22.2f %16.1f %22.2f %22.2f\n", sizes[n], nearest[n],
                    static_cast<double>(scratch.examined) / (kBlocks * kBlocks), anyDirection[n], azimuth[n]);
    }
    // Uses the second and third sizes; the 10,000 run is left out of the exponent.
    std::printf("%8s %22.2f %16s %22.2f %22.2f\n", "growth", growth(nearest[1], nearest[2]), "",
                growth(anyDirection[1], anyDirection[2]), growth(azimuth[1], azimuth[2]));
    // Runs whether or not a step failed, so the files do not stay behind.
    fs::remove_all(folder);
    if (!ok)
        std::fprintf(stderr, "a run failed\n");
    return ok ? 0 : 1;
}
