// Ordinary and indicator kriging of a 300 x 300 grid from 5,000 scattered data, through
// the exchange files as the drivers use them. The search radius holds about 280 data, so
// the neighbour count is set by the maximum (16, 32, 64). Indicator kriging uses five
// cut-offs, each with a model of its own, so every node solves five systems.
//
// First, the two neighbour searches side by side: single-thread ordinary kriging with the
// bounded nearest search and with the older collect-everything-and-sort search, on search
// radii holding about 280 and 630 data, with a check that both write the same bytes.
//
// Then inverse distance on a 3-D tile of 90 x 90 x 89 nodes from 5,000 data (radius 12,
// 16 to 32 neighbours), through id.par, temp.dat and id.out, on one thread and on every
// core.
//
// Every run's output is kept in the folder as <output>-<case>.out, so the folders of two
// builds can be compared byte for byte. Runs are best of --rounds (default 1).
//
// Last, --default-search: inverse distance and ordinary kriging side by side with the search a
// new workspace gets (radius half the site's width, 2 to 20 data, no octants) on n samples
// over a 1000 m square (default 250,000) and side x side blocks (default 500), on every core
// (or the threads given);
// the outputs stay in the folder as id-default.out and kt3d-default.out.
//
// Usage: gis_bench [folder [--searches-only | --nearest-only radius maximum | --no-searches | --tile-only
//                           | --kriging-only | --default-search [n [side [threads]]]] [--rounds n]]
// (default folder: a fresh one under the system's temporary folder). --nearest-only runs
// the nearest search alone on one case, three times, for a profiler; --kriging-only runs
// ordinary kriging at 32 neighbours alone, on one thread and on every core.
//
// Each line also gives the processor time per node of the best run on one thread and on
// every core, in microseconds: where the two are close, the threads do not wait on each
// other, whatever else the machine runs.

#include "platform/gis/GisRoutines.h"
#include "platform/gis/OrdinaryKrigingRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kNodes = 300;
constexpr int kData = 5000;
constexpr double kCutoffs[] = {0.5, 1.0, 1.5, 2.0, 2.5};
constexpr double kCdf[] = {0.1, 0.3, 0.5, 0.7, 0.9};

void writeData(const fs::path& folder, bool indicatorHeader)
{
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<double> coordinate(0.0, kNodes);
    std::normal_distribution<double> noise(0.0, 0.3);
    std::ofstream out(folder / "temp.dat", std::ios::binary);
    out.precision(15);
    if (indicatorHeader)
        out << "4\r\n";
    for (int i = 0; i < kData; ++i) {
        const double x = coordinate(random), y = coordinate(random);
        const double v = 1.5 + std::sin(x / 40.0) * std::cos(y / 55.0) + noise(random);
        out << x << ' ' << y << " 1 " << v << "\r\n";
    }
}

// The tile grid: nodes at the centres of unit blocks over the data's square.
std::string gridLines()
{
    return std::to_string(kNodes) + " .5 1\n" + std::to_string(kNodes) + " .5 1\n1 1 1\n";
}

void writeKrigingParameters(const fs::path& folder, int maximum, int radius = 40)
{
    std::ofstream out(folder / "kt3d.par");
    out << "'temp.dat'\n1 2 3 4\n-1E+20 1E+20\n'kt3d.out'\n0\n'kt3d.dbg'\n" << gridLines()
        << "1 1 1\n4 " << maximum << "\n0\n" << radius << "\n0 0 0 1 1\n0 1.5\n0 0 0 0 0 0 0 0 0\n0\n0\n4\n'extdrift.dat'\n4\n"
        << "2 .05\n1 60 .3\n30 0 0 .6 1\n2 20 .1\n0 0 0 1 1\n";
}

void writeIndicatorParameters(const fs::path& folder, int maximum)
{
    std::ofstream out(folder / "ik3d.par");
    out << "'temp.dat'\n1 2 3 4\n'directik'\n-1E+20 1E+20\nik3d11.out\n0\n'ik3d.dbg'\n" << gridLines()
        << "4 " << maximum << "\n40\n0 0 0 1 1\n0\n0 0\n1\n5\n";
    for (int k = 0; k < 5; ++k)
        out << kCutoffs[k] << ' ' << kCdf[k] << " 1 .02\n1 " << 40 + 10 * k << " .2\n0 0 0 1 1\n";
}

double nodesPerSecond(const std::function<gis::GridRunStatus()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    const gis::GridRunStatus status = run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!status.ok()) {
        std::fprintf(stderr, "run failed: %s\n", status.message.c_str());
        std::exit(1);
    }
    return static_cast<double>(kNodes) * kNodes / seconds;
}

int gRounds = 1;

// Processor time of the whole process, every thread's, in seconds.
double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The processor time the best run of the last bestNodesPerSecond took per node, in
// microseconds: on a machine others share, the rate on the clock says little about how well
// the threads work together, the processor time per node says more.
double gLastMicrosecondsPerNode = 0.0;

// Best of gRounds runs; the output of the last is kept under `keptName`.
double bestNodesPerSecond(double nodes, const std::function<gis::GridRunStatus()>& run, const fs::path& output,
                          const std::string& keptName)
{
    double best = 0.0;
    for (int round = 0; round < gRounds; ++round) {
        const double processorStart = processorSeconds();
        const auto start = std::chrono::steady_clock::now();
        const gis::GridRunStatus status = run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double processor = processorSeconds() - processorStart;
        if (!status.ok()) {
            std::fprintf(stderr, "run failed: %s\n", status.message.c_str());
            std::exit(1);
        }
        if (nodes / seconds > best) {
            best = nodes / seconds;
            gLastMicrosecondsPerNode = processor / nodes * 1e6;
        }
    }
    fs::copy_file(output, output.parent_path() / keptName, fs::copy_options::overwrite_existing);
    return best;
}

// The 3-D tile: lognormal values scattered through 90 x 90 x 89 units.
void inverseDistanceTile(const fs::path& folder, unsigned cores)
{
    std::mt19937 random(20240917u);
    std::uniform_real_distribution<float> horizontal(0.0f, 90.0f), vertical(0.0f, 89.0f);
    std::lognormal_distribution<float> value(0.0f, 1.0f);
    {
        std::ofstream out(folder / "temp.dat", std::ios::binary);
        out.precision(9);
        for (int i = 0; i < 5000; ++i) {
            const float x = horizontal(random), y = horizontal(random), z = vertical(random);
            out << x << ' ' << y << ' ' << z << ' ' << value(random) << "\r\n";
        }
        std::ofstream par(folder / "id.par", std::ios::binary);
        par << "'temp.dat'\r\n1 2 3 4\r\n'id.out'\r\n'id.dbg'\r\n90 .5 1\r\n90 .5 1\r\n89 .5 1\r\n16 32\r\n0\r\n"
               "12\r\n0 0 0 1 1\r\n2\r\n";
    }
    const double nodes = 90.0 * 90.0 * 89.0;
    std::printf("%-28s %10s %14s %14s %8s %16s\n", "inverse distance, 3-D tile", "neighbours", "1 thread", "all cores",
                "speed-up", "processor us/node");
    double rate[2] = {}, processor[2] = {};
    for (int t = 0; t < 2; ++t) {
        const unsigned threads = t == 0 ? 1 : cores;
        rate[t] = bestNodesPerSecond(nodes, [&] { return gis::DoInvDist(folder, threads); }, folder / "id.out",
                                     "id-" + std::to_string(t == 0 ? 1 : cores) + ".out");
        processor[t] = gLastMicrosecondsPerNode;
    }
    std::printf("%-28s %10s %12.0f/s %12.0f/s %7.1fx %7.2f %7.2f\n", "90 x 90 x 89, 5000 data", "16-32", rate[0],
                rate[1], rate[1] / rate[0], processor[0], processor[1]);
    std::fflush(stdout);
}

// Inverse distance against ordinary kriging, the same data and the same search.
void defaultSearch(const fs::path& folder, long samples, int side, unsigned cores)
{
    constexpr double kSite = 1000.0;
    std::mt19937_64 random(20261219u);
    std::uniform_real_distribution<double> coordinate(0.0, kSite);
    std::lognormal_distribution<double> value(0.0, 1.0);
    {
        std::ofstream out(folder / "temp.dat", std::ios::binary);
        out.precision(9);
        for (long i = 0; i < samples; ++i) {
            const double x = std::round(coordinate(random) * 100) / 100, y = std::round(coordinate(random) * 100) / 100;
            out << x << ' ' << y << " 0 " << value(random) << "\r\n";
        }
    }
    const double size = kSite / side;
    std::ostringstream grid;
    grid.precision(17);
    grid << side << ' ' << size / 2 << ' ' << size << "\r\n" << side << ' ' << size / 2 << ' ' << size
         << "\r\n1 0 1\r\n";
    const double radius = kSite / 2;
    {
        std::ofstream par(folder / "id.par", std::ios::binary);
        par << "'temp.dat'\r\n1 2 3 4\r\n'id.out'\r\n'id.dbg'\r\n" << grid.str() << "2 20\r\n0\r\n" << radius
            << "\r\n0 0 0 1 1\r\n2\r\n";
        std::ofstream kt(folder / "kt3d.par", std::ios::binary);
        kt << "'temp.dat'\r\n1 2 3 4\r\n-1E+20 1E+20\r\n'kt3d.out'\r\n0\r\n'kt3d.dbg'\r\n" << grid.str()
           << "1 1 1\r\n2 20\r\n0\r\n" << radius << "\r\n0 0 0 1 1\r\n0 1.5\r\n0 0 0 0 0 0 0 0 0\r\n0\r\n0\r\n4\r\n"
           << "'extdrift.dat'\r\n4\r\n1 .05\r\n1 300 .95\r\n0 0 0 1 1\r\n";
    }
    const double nodes = double(side) * side;
    std::printf("%ld samples, %d x %d blocks, radius %.0f, 2 to 20 data, %u cores\n", samples, side, side, radius,
                cores);
    const double idw = nodes / bestNodesPerSecond(nodes, [&] { return gis::DoInvDist(folder, cores); },
                                                  folder / "id.out", "id-default.out");
    const double kriging = nodes / bestNodesPerSecond(nodes, [&] { return gis::DoKrig(folder, cores); },
                                                      folder / "kt3d.out", "kt3d-default.out");
    std::printf("inverse distance %.2f s, ordinary kriging %.2f s, ratio %.2f\n", idw, kriging, idw / kriging);
}

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Single-thread ordinary kriging with each search, best of two alternating runs each.
void compareSearches(const fs::path& folder)
{
    writeData(folder, false);
    std::printf("%-28s %10s %14s %14s %8s %10s\n", "ordinary kriging, 1 thread", "neighbours", "collect+sort",
                "nearest", "speed-up", "output");
    for (const int radius : {40, 60}) {
        for (const int maximum : {16, 32, 64}) {
            writeKrigingParameters(folder, maximum, radius);
            double rate[2] = {};
            std::string output[2];
            for (int round = 0; round < 2; ++round) {
                for (int m = 0; m < 2; ++m) {
                    const gis::SearchMethod method = m == 0 ? gis::SearchMethod::CollectAndSort : gis::SearchMethod::Nearest;
                    rate[m] = std::max(rate[m], nodesPerSecond([&] { return gis::RunOrdinaryKriging(folder, 1, method); }));
                    output[m] = contents(folder / "kt3d.out");
                }
            }
            char label[32];
            std::snprintf(label, sizeof label, "radius %d", radius);
            std::printf("%-28s %10d %12.0f/s %12.0f/s %7.2fx %10s\n", label, maximum, rate[0], rate[1], rate[1] / rate[0],
                        output[0] == output[1] ? "identical" : "DIFFERS");
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / ("gis_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());

    std::printf("%d data, %d x %d grid, %u cores\n", kData, kNodes, kNodes, cores);
    if (argc > 4 && std::string(argv[2]) == "--nearest-only") {
        writeData(folder, false);
        writeKrigingParameters(folder, std::atoi(argv[4]), std::atoi(argv[3]));
        double rate = 0.0;
        for (int round = 0; round < 3; ++round)
            rate = std::max(rate, nodesPerSecond([&] { return gis::RunOrdinaryKriging(folder, 1); }));
        std::printf("nearest, radius %s, %s neighbours: %.0f/s\n", argv[3], argv[4], rate);
        return 0;
    }
    for (int a = 2; a + 1 < argc; ++a)
        if (std::string(argv[a]) == "--rounds")
            gRounds = std::max(1, std::atoi(argv[a + 1]));
    if (argc > 2 && std::string(argv[2]) == "--default-search") {
        const long samples = argc > 3 && argv[3][0] != '-' ? std::atol(argv[3]) : 250000;
        const int side = argc > 4 && argv[4][0] != '-' ? std::atoi(argv[4]) : 500;
        const unsigned threads = argc > 5 && argv[5][0] != '-' ? unsigned(std::atoi(argv[5])) : cores;
        defaultSearch(folder, samples, side, threads);
        return 0;
    }
    if (argc > 2 && std::string(argv[2]) == "--tile-only") {
        inverseDistanceTile(folder, cores);
        return 0;
    }
    if (!(argc > 2 && (std::string(argv[2]) == "--no-searches" || std::string(argv[2]) == "--kriging-only")))
        compareSearches(folder);
    if (argc > 2 && std::string(argv[2]) == "--searches-only")
        return 0;
    std::printf("%-28s %10s %14s %14s %8s %16s\n", "scheme", "neighbours", "1 thread", "all cores", "speed-up",
                "processor us/node");
    const bool krigingOnly = argc > 2 && std::string(argv[2]) == "--kriging-only";
    for (const bool indicator : {false, true}) {
        if (indicator && krigingOnly)
            break;
        writeData(folder, indicator);
        for (const int maximum : {16, 32, 64}) {
            if (krigingOnly && maximum != 32)
                continue;
            double rate[2] = {}, processor[2] = {};
            for (int t = 0; t < 2; ++t) {
                const unsigned threads = t == 0 ? 1 : cores;
                const std::string kept = std::to_string(maximum) + "-" + std::to_string(threads) + ".out";
                const double nodes = static_cast<double>(kNodes) * kNodes;
                if (indicator) {
                    writeIndicatorParameters(folder, maximum);
                    rate[t] = bestNodesPerSecond(nodes, [&] { return gis::DoIK(folder, threads); },
                                                 folder / "ik3d.out", "ik3d-" + kept);
                } else {
                    writeKrigingParameters(folder, maximum);
                    rate[t] = bestNodesPerSecond(nodes, [&] { return gis::DoKrig(folder, threads); },
                                                 folder / "kt3d.out", "kt3d-" + kept);
                }
                processor[t] = gLastMicrosecondsPerNode;
            }
            std::printf("%-28s %10d %12.0f/s %12.0f/s %7.1fx %7.2f %7.2f\n",
                        indicator ? "indicator kriging, 5 cut-offs" : "ordinary kriging", maximum, rate[0], rate[1],
                        rate[1] / rate[0], processor[0], processor[1]);
            std::fflush(stdout);
        }
    }
    if (!krigingOnly)
        inverseDistanceTile(folder, cores);
    if (argc <= 1)
        fs::remove_all(folder);
    return 0;
}
