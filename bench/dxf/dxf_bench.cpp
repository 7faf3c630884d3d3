// Times reading DXF line layers of 2, 8 and 32 MB: the two readings a layer used to make (count,
// then load into a table of that size) against the one reading, median of five runs each; then,
// for the largest file, the share of the time gone when the progress reports 25, 50 and 75 %.
//
//   build/bench/dxf/dxf_bench [folder for the generated files, default /tmp]

#include "platform/gis/DXFReader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A drawing of LINE and closed LWPOLYLINE entities, as a surveyed site plan has them, of about
// `bytes` bytes.
void WriteDrawing(const std::filesystem::path& file, std::size_t bytes)
{
    std::ofstream out(file, std::ios::binary);
    std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    char buffer[256];
    for (long k = 0; text.size() < bytes; ++k) {
        const double x = 500000 + (k % 1000) * 1.25, y = 4000000 + (k / 1000) * 1.25;
        if (k % 2 == 0) {
            std::snprintf(buffer, sizeof buffer, "0\nLINE\n8\nROADS\n10\n%.3f\n20\n%.3f\n30\n0.0\n11\n%.3f\n21\n%.3f\n31\n0.0\n",
                          x, y, x + 3.5, y + 2.25);
            text += buffer;
        } else {
            text += "0\nLWPOLYLINE\n8\nPARCELS\n90\n4\n70\n1\n";
            for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
                std::snprintf(buffer, sizeof buffer, "10\n%.3f\n20\n%.3f\n", x + dx, y + dy);
                text += buffer;
            }
        }
    }
    text += "0\nENDSEC\n0\nEOF\n";
    out << text;
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

template <class Work>
double Median(Work&& work)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        work();
        times.push_back(Seconds(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp";
    std::printf("%8s %10s %18s %14s %8s\n", "MB", "segments", "count+load (s)", "one read (s)", "s/MB");
    std::filesystem::path largest;
    for (const std::size_t mb : {2, 8, 32}) {
        const std::filesystem::path file = folder / ("dxf_bench_" + std::to_string(mb) + ".dxf");
        WriteDrawing(file, mb << 20);
        long segments = 0;
        const double twice = Median([&] {
            const gis::DXFStatus counted = gis::DXFCount(file);
            std::vector<double> records(4 * (std::size_t(counted.value) + 1));
            segments = gis::DXFLoad(file, records).value - 1;
        });
        const double once = Median([&] {
            gis::DXFLines lines;
            gis::DXFRead(file, lines);
        });
        std::printf("%8zu %10ld %18.3f %14.3f %8.3f\n", mb, segments, twice, once, once / double(mb));
        largest = file;
    }

    std::vector<std::pair<double, double>> curve; // fraction reported, seconds gone
    const auto start = Clock::now();
    gis::DXFLines lines;
    gis::DXFRead(largest, lines, [&](double fraction) { curve.emplace_back(fraction, Seconds(start)); });
    const double total = Seconds(start);
    std::printf("\nprogress of the 32 MB reading (%zu reports): ", curve.size());
    for (const double mark : {0.25, 0.5, 0.75}) {
        const auto at = std::find_if(curve.begin(), curve.end(), [&](const auto& p) { return p.first >= mark; });
        std::printf("%.0f %% at %.0f %% of the time  ", mark * 100, at == curve.end() ? 100.0 : 100 * at->second / total);
    }
    std::printf("\n");
    for (const std::size_t mb : {2, 8, 32})
        std::filesystem::remove(folder / ("dxf_bench_" + std::to_string(mb) + ".dxf"));
    return 0;
}
