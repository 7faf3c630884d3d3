#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/designs/modAdaptiveFillDesign.h"
#include "app/modelling/designs/modRankedSampleDesigns.h"
#include "app/modelling/interpolation/modWorkFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The adaptive fill of 5 new samples on a grid that grows with the data (ceil(sqrt n) blocks a
// side over a 1000 m square), without and with a separation of half a block: each node's
// nearest sample, and with the separation the qualifying test, at 10,000, 50,000 and
// optionally more samples.
int AdaptiveFill(const std::vector<long>& sizes)
{
    std::printf("adaptive fill, 5 new samples, ceil(sqrt n) blocks a side over 1000 m\n");
    std::printf("%9s %9s %14s %14s\n", "samples", "blocks", "no separation", "separation");
    double previous[2] = {};
    for (const long n : sizes) {
        std::mt19937_64 random(20261219u + n);
        std::uniform_real_distribution<double> place(0, 1000);
        runtime::Array1<double> values(1, n), eastings(1, n), northings(1, n), depths(1, n);
        runtime::Array1<bool> included(1, n);
        for (long i = 1; i <= n; ++i) {
            eastings(i) = std::round(place(random) * 100) / 100;
            northings(i) = std::round(place(random) * 100) / 100;
            values(i) = 1;
            included(i) = true;
        }
        const long side = long(std::ceil(std::sqrt(double(n))));
        clsGeospatialParameters grid;
        grid.setNumberOfX(qint32(side));
        grid.setNumberOfY(qint32(side));
        grid.setNumberOfZ(1);
        grid.setXSize(1000.0 / double(side));
        grid.setYSize(1000.0 / double(side));
        grid.setZSize(1);
        modSampleNodeQualification::DesignSamples data;
        data.DataCount = qint32(n);
        data.DataEasting = &eastings;
        data.DataNorthing = &northings;
        data.DataDepth = &depths;
        data.DataValue = &values;
        data.DataIsIncluded = &included;
        double seconds[2] = {};
        for (int separate = 0; separate < 2; ++separate) {
            modSampleNodeQualification::NewSamples found;
            clsErrorReport report;
            const auto start = std::chrono::steady_clock::now();
            modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(
                5, grid, data, {separate == 1, grid.XSize() / 2}, {}, found, report);
            seconds[separate] = Seconds(std::chrono::steady_clock::now() - start);
            if (report.ErrorID() != 0 || found.Identified != 5) {
                std::printf("design failed (%d found): %s\n", found.Identified, qPrintable(report.MessageText()));
                return 1;
            }
        }
        std::printf("%9ld %9ld %12.3f s %12.3f s", n, side * side, seconds[0], seconds[1]);
        if (previous[0] > 0)
            std::printf("   growth %.1fx / %.1fx", seconds[0] / previous[0], seconds[1] / previous[1]);
        std::printf("\n");
        std::fflush(stdout);
        previous[0] = seconds[0];
        previous[1] = seconds[1];
    }
    return 0;
}

}  // namespace

// Usage: designs_bench [--adaptive-fill [n,n,...]] (default 10000,50000)
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("PLEXA_PROGRAM_FOLDER", folder.path().toLocal8Bit());
    modModellingMessages::ScopedMessageSink quiet([](const QString&) {});
    if (argc > 1 && std::strcmp(argv[1], "--adaptive-fill") == 0) {
        modModellingMessages::ScopedMessageSink shown([](const QString& m) { std::printf("%s\n", qPrintable(m)); });
        std::vector<long> sizes;
        for (const QString& n : QString::fromLocal8Bit(argc > 2 ? argv[2] : "10000,50000").split(QLatin1Char(',')))
            sizes.push_back(n.toLong());
        return AdaptiveFill(sizes);
    }

    constexpr int DataCount = 500;
    constexpr int Requested = 100;
    std::mt19937 random(13);
    std::uniform_real_distribution<double> place(0, 1000);
    std::lognormal_distribution<double> concentration(2, 0.8);
    runtime::Array1<double> values(1, DataCount), eastings(1, DataCount), northings(1, DataCount), depths;
    runtime::Array1<bool> included(1, DataCount);
    for (int i = 1; i <= DataCount; ++i) {
        eastings(i) = place(random);
        northings(i) = place(random);
        values(i) = concentration(random);
    }

    clsGeospatialParameters grid;
    grid.setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
    grid.setNumberOfX(100);
    grid.setNumberOfY(100);
    grid.setNumberOfZ(1);
    grid.setXSize(10);
    grid.setYSize(10);
    grid.setMinimumData(1);
    grid.setMaximumData(16);
    grid.setSearchRadiusAlongMajorAxis(150);
    grid.setSearchRadiusAlongMinorAxis(150);
    grid.setVerticalSearchRadius(150);

    colBasicCorrelationModels models;
    auto& ok = *models.Item(1);
    ok.setNugget(0.1);
    ok.FirstModel().setStructureId(1);
    ok.FirstModel().setMajorRange(300);
    ok.FirstModel().setMinorRange(300);
    ok.FirstModel().setContribution(1);
    clsIndicatorCutoffs cutoffs;

    modRankedSampleDesigns::RankedDesignInputs inputs;
    inputs.Grid = &grid;
    inputs.Models = &models;
    inputs.Cutoffs = &cutoffs;
    inputs.Requested = Requested;
    inputs.Data.DataCount = DataCount;
    inputs.Data.DataEasting = &eastings;
    inputs.Data.DataNorthing = &northings;
    inputs.Data.DataDepth = &depths;
    inputs.Data.DataValue = &values;
    inputs.Data.DataIsIncluded = &included;
    inputs.Separation = {false, 0};

    // The interpolation runs a design is made of, timed on their own: one run of the whole
    // grid and one of a single block.
    runtime::Array1<bool> blocks(1, 100 * 100);
    for (bool& b : blocks)
        b = true;
    clsErrorReport report;
    modInterpolationDataFile::SetupTheTemporaryDataFile(values, eastings, northings, depths, false, false, grid,
                                                        report);
    const SampleSet samples{values, eastings, northings, depths, false, {}};
    GridRunResult result;
    auto start = std::chrono::steady_clock::now();
    modInterpolationDispatch::ProduceRawContourMap(grid, blocks, models, cutoffs, false, 0, 0, false, false, samples,
                                                   result, report);
    const double gridRun = Seconds(std::chrono::steady_clock::now() - start);
    clsGeospatialParameters single = grid;
    single.setNumberOfX(1);
    single.setNumberOfY(1);
    single.setXBegin(500);
    single.setyBegin(500);
    const runtime::Array1<bool> one{true};
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        modInterpolationDispatch::ProduceRawContourMap(single, one, models, cutoffs, false, 0, 0, false, false,
                                                       samples, result, report);
    const double blockRun = Seconds(std::chrono::steady_clock::now() - start) / 20;
    if (report.ErrorID() != 0) {
        std::printf("interpolation failed: %s\n", qPrintable(report.MessageText()));
        return 1;
    }

    modSampleNodeQualification::NewSamples found;
    start = std::chrono::steady_clock::now();
    modRankedSampleDesigns::CalculateVarianceRankSampleLocations(inputs, found, report);
    const double design = Seconds(std::chrono::steady_clock::now() - start);
    if (report.ErrorID() != 0 || found.Identified != Requested) {
        std::printf("design failed (%d found): %s\n", found.Identified, qPrintable(report.MessageText()));
        return 1;
    }
    const double runs = Requested * (gridRun + blockRun);
    std::printf("variance-rank design, %d new samples, 100 x 100 grid, %d data, ordinary kriging\n", Requested,
                DataCount);
    std::printf("  seconds per design            %.3f\n", design);
    std::printf("  one grid run / one block run  %.4f s / %.5f s\n", gridRun, blockRun);
    std::printf("  design outside the runs       %.3f s (%.1f %% of the design)\n", design - runs,
                100 * (design - runs) / design);
    return 0;
}
