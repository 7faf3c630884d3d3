// Draws what a resize redraws on a full-screen map: a block map of 500 x 500 blocks and a
// DXF line layer of 200,000 segments, each five times, and prints the time per drawing.

#include "platform/draw/painter/ImageSurface.h"

#include <QGuiApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

template <typename Draw>
double MillisecondsPerDrawing(Draw draw)
{
    constexpr int kRuns = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run)
        draw();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRuns;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    draw::ImageSurface surface(1600, 1200);
    surface.setScale(0, 500, 500, -500);

    const double blocks = MillisecondsPerDrawing([&] {
        surface.Cls();
        for (int j = 0; j < 500; ++j)
            for (int i = 0; i < 500; ++i)
                surface.FilledBox(i, j, i + 1, j + 1, draw::RGB(i % 256, j % 256, (i + j) % 256));
        surface.Image();
    });

    std::vector<draw::Segment> segments;
    segments.reserve(200000);
    for (int k = 0; k < 200000; ++k) {
        const double a = k * 0.001;
        segments.push_back({250 + 200 * std::cos(a), 250 + 200 * std::sin(a * 1.3), 250 + 200 * std::cos(a + 0.01),
                            250 + 200 * std::sin((a + 0.01) * 1.3)});
    }
    const double lines = MillisecondsPerDrawing([&] {
        surface.Cls();
        surface.Lines(segments, draw::kBlack);
        surface.Image();
    });

    std::printf("500 x 500 block map: %.1f ms a drawing\n", blocks);
    std::printf("200,000 DXF segments: %.1f ms a drawing\n", lines);
    return 0;
}
