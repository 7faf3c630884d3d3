#include "app/modelling/SampleLocationIndex.h"
#include "app/modelling/designs/modAdaptiveFillDesign.h"
#include "app/modelling/designs/modPooledContaminantSelection.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/tests/designs_TestSupport.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace modPooledContaminantSelection;

namespace {

constexpr int kContaminants = 4;

double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each contaminant measured at the pooled locations, in its own order.
class ShuffledSamples : public PooledRiskServices {
public:
    std::vector<ContaminantSamples> data;
    bool RetrieveDataArraysForAnalysis(qint32 c, ContaminantSamples& samples, QString&) override
    {
        samples = data.at(size_t(c - 1));
        return true;
    }
    QString CreateResultsTable(dao::Database&, qint32, bool& ok) override
    {
        ok = false;
        return {};
    }
    void ShowSummedRiskReport(const std::vector<std::array<QString, 3>>&) override {}
};

struct Timings {
    double pointRisk = 0, sort = 0, fill = 0, lookup = 0;
};

Timings Run(int n)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(0, 1000);
    std::uniform_int_distribution<int> level(1, 400);
    runtime::Array1<double> eastings(1, n), northings(1, n), depths(1, n);
    for (int i = 1; i <= n; ++i) {
        eastings(i) = place(random);
        northings(i) = place(random);
    }
    Timings t;

    // Every contaminant a noncarcinogen whose risk is a tenth of a per cent of its concentration.
    designstest::FakeRiskBridge risk;
    for (int c = 1; c <= kContaminants; ++c)
        risk.factor[c] = 0.001;
    ShuffledSamples services;
    std::vector<long> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i + 1;
    for (int c = 1; c <= kContaminants; ++c) {
        std::shuffle(order.begin(), order.end(), random);
        ContaminantSamples s;
        s.Count = n;
        s.Eastings.ReDim(1, n);
        s.Northings.ReDim(1, n);
        s.Values.ReDim(1, n);
        for (int k = 1; k <= n; ++k) {
            s.Eastings(k) = eastings(order[size_t(k - 1)]);
            s.Northings(k) = northings(order[size_t(k - 1)]);
            s.Values(k) = level(random);
        }
        services.data.push_back(std::move(s));
    }
    runtime::Array1<bool> flags(0, kContaminants);
    for (bool& f : flags)
        f = true;
    runtime::Array1<long> analysis(0, kContaminants);
    PooledCandidates candidates;
    for (int c = 1; c <= kContaminants; ++c)
        candidates.MediumContaminants.Append(c);
    candidates.ContaminantIncluded = &flags;
    candidates.ContaminantRegistered = &flags;
    candidates.ContaminantAnalysisIndexes = &analysis;
    clsRiskParameters parameters;
    parameters.setRadId(2);
    parameters.setCarcId(2);
    const PooledSamples pooled{&eastings, &northings, &depths, n, false};
    clsGeospatialParameters grid;
    grid.setNumberOfX(100);
    grid.setNumberOfY(100);
    grid.setNumberOfZ(1);
    grid.setXSize(10);
    grid.setYSize(10);
    runtime::Array1<double> sums;
    runtime::Array1<bool> sumFlags;
    bool ok = false;
    QString failure;
    t.pointRisk = Seconds([&] {
        SumPointRiskOverContaminants(parameters, candidates, pooled, {}, grid, risk, services, sums, sumFlags, ok,
                                     failure);
    });
    if (!ok)
        std::printf("the summed point risk failed: %s\n", qPrintable(failure));

    runtime::Array1<double> sorted, sortedCompanion;
    runtime::Array1<qint32> index;
    t.sort = Seconds([&] {
        modModeling::SortWithCompanionAndIndex(services.data[0].Values, northings, false, sorted, sortedCompanion,
                                               index, ok);
    });

    runtime::Array1<bool> included(1, n);
    modSampleNodeQualification::DesignSamples data;
    data.DataCount = n;
    data.DataEasting = &eastings;
    data.DataNorthing = &northings;
    data.DataDepth = &depths;
    data.DataIsIncluded = &included;
    modSampleNodeQualification::NewSamples found;
    clsErrorReport report;
    t.fill = Seconds([&] {
        modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(5, grid, data, {true, 0.01}, {}, found, report);
    });

    long matched = 0;
    t.lookup = Seconds([&] {
        const SampleLocationIndex index(n, false, [&](long i) {
            return SampleLocationIndex::Location{eastings(i), northings(i), 0};
        });
        for (int c = 0; c < kContaminants; ++c)
            for (long k = 1; k <= n; ++k)
                matched += index.First(services.data[size_t(c)].Eastings(k), services.data[size_t(c)].Northings(k),
                                       [] { return 0.0; }) > 0;
    });
    if (matched != long(kContaminants) * n)
        std::printf("the lookup missed %ld samples\n", long(kContaminants) * n - matched);
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    modModellingMessages::ScopedMessageSink quiet([](const QString&) {});
    const int small = 50000, large = 250000;
    const Timings a = Run(small), b = Run(large);
    const double scale = std::log(double(large) / small);
    auto line = [&](const char* name, double ta, double tb) {
        std::printf("%-56s %9.3f s %9.3f s   growth %.2f\n", name, ta, tb, std::log(tb / ta) / scale);
    };
    std::printf("%-56s %11s %11s\n", "", "50,000", "250,000");
    line("summed point risk, 4 contaminants", a.pointRisk, b.pointRisk);
    line("sort with companion and index", a.sort, b.sort);
    line("adaptive fill, 5 samples on 100 x 100 nodes, 0.01 apart", a.fill, b.fill);
    line("location lookup, 4 contaminants", a.lookup, b.lookup);
    return 0;
}
