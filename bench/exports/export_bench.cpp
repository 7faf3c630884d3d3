// Times WriteContourGridToFile over a million-block grid and reports the file's size and the
// process's peak memory, which shows the writer streams rather than building the file whole.
// Run by hand: export_bench [blocks per axis]
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/reports/modOutputFunctions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100;
    clsGeospatialParameters grid;
    grid.setXBegin(500000);
    grid.setyBegin(4100000);
    grid.setZBegin(0);
    grid.setXSize(2.5);
    grid.setYSize(2.5);
    grid.setZSize(0.5);
    grid.setNumberOfX(n);
    grid.setNumberOfY(n);
    grid.setNumberOfZ(n);
    const long blocks = long(n) * n * n;
    runtime::Array1<double> values(1, blocks);
    runtime::Array1<bool> included(1, blocks);
    for (long b = 1; b <= blocks; ++b) {
        values(b) = b % 97 == 0 ? -1E+20 : 0.001 * double(b % 10007) + 1.0 / 3.0;
        included(b) = true;
    }
    modOutputFunctions::ExportContext c;
    c.Title = "Kriged estimates of Benzene";
    c.PictureContent = 8;
    c.ThreeDimensional = true;
    c.Parameters = &grid;
    c.BlockValues = &values;
    c.BlockIsIncluded = &included;

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QTemporaryDir folder;
    const QString path = folder.filePath("grid.csv");
    const auto start = std::chrono::steady_clock::now();
    const bool ok = modOutputFunctions::WriteContourGridToFile(path, c, [](const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("contour grid export: %ld blocks, %s, %.1f MB written in %.2f s; peak memory %.1f MB before, %.1f MB "
                "after\n",
                blocks, ok ? "ok" : "FAILED", double(QFileInfo(path).size()) / 1e6, seconds,
                double(before.ru_maxrss) / 1024.0, double(after.ru_maxrss) / 1024.0);
    return ok ? 0 : 1;
}
