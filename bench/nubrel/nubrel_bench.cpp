// Natural-neighbour gridding of a 300 x 300 grid from 5,000 scattered data, through the
// files a map run uses ("temp.dat" in, "natn.out" out), at one thread and at every core.

#include "platform/nubrel/nngridr1.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

int main()
{
    namespace fs = std::filesystem;
    constexpr int kCells = 300;
    constexpr int kData = 5000;
    const fs::path folder = fs::temp_directory_path() / ("nubrel_bench." + std::to_string(getpid()));
    fs::create_directories(folder);
    {
        std::mt19937 random(20240521u);
        std::uniform_real_distribution<double> place(0.0, kCells);
        std::lognormal_distribution<double> value(0.0, 1.0);
        std::ofstream data(folder / "temp.dat");
        data.precision(17);
        for (int i = 0; i < kData; ++i)
            data << place(random) << ' ' << place(random) << ' ' << value(random) << "\r\n";
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("%d data, %d x %d cells\n", kData, kCells, kCells);
    for (unsigned threads : {1u, cores}) {
        const auto start = std::chrono::steady_clock::now();
        const nubrel::GridRunStatus status =
            nubrel::nngridr1(folder, "temp.dat", "natn.out", 0, kCells, 1, 0, kCells, 1, 1, 0, 0, threads);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!status.ok()) {
            std::printf("failed: %s\n", status.message.c_str());
            return 1;
        }
        std::printf("%2u thread(s): %.3f s, %.0f cells/s\n", threads, seconds, kCells * kCells / seconds);
    }
    fs::remove_all(folder);
    return 0;
}
