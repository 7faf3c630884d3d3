#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/designs/modRankedSampleDesigns.h"
#include "app/modelling/interpolation/modWorkFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <random>

namespace {

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("PLEXA_PROGRAM_FOLDER", folder.path().toLocal8Bit());
    modModellingMessages::ScopedMessageSink quiet([](const QString&) {});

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
