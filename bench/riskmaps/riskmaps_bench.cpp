#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/risk/ProgramRiskBridge.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modDatabaseOperations_Results.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/retrieval/BenchmarkRetrieval.h"
#include "ecological/tests/EcoWorkspace.h"
#include "ecological/tests/ScriptedEcoChoices.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/com/ComRegistry.h"

#include <QCoreApplication>
#include <QObject>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A million block estimates, log-normal around e^3, every 97th block unestimated.
runtime::Array1<double> BlockEstimates()
{
    constexpr long Blocks = 1000000;
    std::mt19937 random(5);
    std::lognormal_distribution<double> concentration(3, 1);
    runtime::Array1<double> estimates(1, Blocks);
    for (double& c : estimates)
        c = concentration(random);
    for (long i = 1; i <= Blocks; i += 97)
        estimates(i) = -1E+20;
    return estimates;
}

// Each contaminant's samples held in memory: the map's own work is measured, not the reading.
class SamplesInMemory : public modPooledContaminantSelection::PooledRiskServices {
public:
    std::map<qint32, modPooledContaminantSelection::ContaminantSamples> samples;

    bool RetrieveDataArraysForAnalysis(qint32 c, modPooledContaminantSelection::ContaminantSamples& out,
                                       QString&) override
    {
        out = samples.at(c);
        return true;
    }
    QString CreateResultsTable(dao::Database& db, qint32 n, bool& ok) override
    {
        const TableStatus status = modDatabaseOperations::CreateResultsTable(db, n);
        ok = status.ok();
        return status.message();
    }
    void ShowSummedRiskReport(const std::vector<std::array<QString, 3>>&) override {}
};

// The human-health risk of every block of one contaminant: one component call for the array.
void HumanHealthRiskMap(ProgramRiskBridge& bridge, const runtime::Array1<double>& estimates)
{
    runtime::Array1<double> risks;
    QString failure;
    const auto start = Clock::now();
    if (!bridge.CalculateRiskValuesForOneContaminant(1, true, estimates, risks, failure)) {
        std::printf("human-health risk map failed: %s\n", qPrintable(failure));
        return;
    }
    std::printf("human-health risk map, %ld block estimates: %.3f s per map (risk of block 2: %.3g)\n",
                long(estimates.UBound()), SecondsSince(start), risks(2));
}

// Ten noncarcinogens of soil, 60 samples each over a 1 km square, summed on a 100 x 100 grid of
// 10 m blocks, each estimated by inverse distance over the part of the grid its data cover.
void PooledRiskMapOfTenContaminants(ProgramState& s, ProgramRiskBridge& bridge)
{
    constexpr qint32 N = 10, PerContaminant = 60, Pooled = N + 2;
    std::vector<humanhealth::fixtures::ToxicologicalRow> rows;
    for (qint32 c = 1; c <= N; ++c)
        rows.push_back(humanhealth::fixtures::ProfileRow(c, QStringLiteral("C%1").arg(c), QString(), "Metals", "NO",
                                                         "Noncarcinogen", {{3, 0.001 * c}}));
    s.WorkspaceDatabase.TableDefs().Delete(humanhealth::fixtures::kChemicalParametersTable);
    humanhealth::fixtures::CreateToxicologicalTable(s.WorkspaceDatabase, rows,
                                                    humanhealth::fixtures::kChemicalParametersTable);

    s.NumberOfContaminants = N;
    s.ContaminantMatchIndices.ReDim(0, Pooled);
    s.ContaminantIsRegisteredForCurrentAnalysis.ReDim(0, Pooled);
    s.ContaminantIsIncluded.ReDim(0, Pooled);
    runtime::Array1<QString> names(0, Pooled);
    runtime::Array1<bool> logNormal(0, Pooled);
    colGeospatialParameters grids;
    colStructuralModels models;
    colIndicatorCutoffs cutoffs;
    SamplesInMemory services;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(0, 1000);
    std::lognormal_distribution<double> concentration(3, 1);
    runtime::Array1<double> allE(1, N * PerContaminant), allN(1, N * PerContaminant), allD;
    for (qint32 c = 1; c <= Pooled; ++c) {
        const QString key = QString::number(c);
        auto grid = std::make_shared<clsGeospatialParameters>();
        grid->setChosenInterpolationScheme(clsGeospatialParameters::InverseDistance);
        grid->setNumberOfX(100);
        grid->setNumberOfY(100);
        grid->setNumberOfZ(1);
        grid->setXSize(10);
        grid->setYSize(10);
        grid->setMinimumData(1);
        grid->setMaximumData(8);
        grid->setSearchRadiusAlongMajorAxis(250);
        grid->setSearchRadiusAlongMinorAxis(250);
        grid->setVerticalSearchRadius(1);
        grid->setInverseDistancePower(2);
        grids.Add(key, grid);
        models.Add(key);
        cutoffs.Add(key, std::make_shared<clsIndicatorCutoffs>());
        if (c > N)
            continue;
        s.ContaminantMatchIndices(c) = c;
        s.ContaminantIsRegisteredForCurrentAnalysis(c) = true;
        s.ContaminantIsIncluded(c) = true;
        names(c) = QStringLiteral("C%1").arg(c);
        modPooledContaminantSelection::ContaminantSamples samples;
        samples.Count = PerContaminant;
        samples.Values.ReDim(1, PerContaminant);
        samples.Eastings.ReDim(1, PerContaminant);
        samples.Northings.ReDim(1, PerContaminant);
        samples.Depths.ReDim(1, PerContaminant);
        for (qint32 i = 1; i <= PerContaminant; ++i) {
            samples.Eastings(i) = allE((c - 1) * PerContaminant + i) = place(random);
            samples.Northings(i) = allN((c - 1) * PerContaminant + i) = place(random);
            samples.Values(i) = concentration(random);
        }
        const auto [eMin, eMax] = std::minmax_element(samples.Eastings.begin(), samples.Eastings.end());
        const auto [nMin, nMax] = std::minmax_element(samples.Northings.begin(), samples.Northings.end());
        samples.EastingMinimum = *eMin;
        samples.EastingMaximum = *eMax;
        samples.NorthingMinimum = *nMin;
        samples.NorthingMaximum = *nMax;
        services.samples[c] = samples;
    }

    modPooledRiskMap::PooledRiskInputs in;
    in.Database = &s.WorkspaceDatabase;
    in.PictureContent = 17;
    in.PooledItemIndex = Pooled;
    in.GeospatialParameters = &grids;
    in.StructuralModels = &models;
    in.IndicatorCutoffs = &cutoffs;
    in.AssumeLogNormal = &logNormal;
    in.RiskParameters = s.RiskParameters.get();
    in.Candidates.MediumContaminants.ReDim(1, N);
    for (qint32 c = 1; c <= N; ++c)
        in.Candidates.MediumContaminants(c) = c;
    in.Candidates.ContaminantIncluded = &s.ContaminantIsIncluded;
    in.Candidates.ContaminantRegistered = &s.ContaminantIsRegisteredForCurrentAnalysis;
    in.Candidates.ContaminantAnalysisIndexes = &s.ContaminantMatchIndices;
    in.Candidates.ContaminantNames = &names;
    in.Samples = {&allE, &allN, &allD, N * PerContaminant, false};
    in.Risk = &bridge;
    in.Services = &services;

    modPooledRiskMap::PooledRiskResults results;
    clsErrorReport report;
    const auto start = Clock::now();
    modPooledRiskMap::PooledRiskMap(in, results, report);
    const double seconds = SecondsSince(start);
    if (report.ErrorID() != 0) {
        std::printf("pooled risk map failed: %s\n", qPrintable(report.ErrorDescription()));
        return;
    }
    std::printf("pooled risk map, %d contaminants on a 100 x 100 grid: %.3f s per map (sum of block 1: %.3g)\n", N,
                seconds, results.BlockSums(1));
}

// The component's benchmark retrieval without its windows: the type is known beforehand.
class BenchmarkRetrievalObject : public QObject, public ecological::BenchmarkRetrieval {
public:
    BenchmarkRetrievalObject() : BenchmarkRetrieval(std::make_shared<ecotest::ScriptedEcoChoices>()) {}
};

// Zinc's ratios to its soil plant benchmark of 50 over the same million blocks, the benchmark
// chosen before (no dialog).
void BenchmarkRatioMap(ProgramState& s, ProgramRiskBridge& bridge, const runtime::Array1<double>& estimates)
{
    ecotest::EcoWorkspace eco;
    com::ScopedRegistration retrieval(QString::fromLatin1(ecological::kEcoBenchmarkScreeningClassId),
                                      [] { return std::make_shared<BenchmarkRetrievalObject>(); });
    s.WorkspaceDatabase = eco.db();
    s.EcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
    s.EcologicalRiskParameters->setBenchmarkChoice(QStringLiteral("Plant Benchmark"));
    runtime::Array1<double> ratios;
    QString failure;
    const auto start = Clock::now();
    if (!bridge.RetrieveBenchmarkRatioValues(QStringLiteral("Zinc"), estimates, ratios, false, failure)) {
        std::printf("benchmark-ratio map failed: %s\n", qPrintable(failure));
        return;
    }
    std::printf("benchmark-ratio map, %ld block estimates: %.3f s per map (ratio of block 2: %.3g)\n",
                long(estimates.UBound()), SecondsSince(start), ratios(2));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    // The gridding routines' exchange files go into a work folder of their own.
    qputenv("PLEXA_PROGRAM_FOLDER", folder.path().toUtf8());
    ProgramStateScope scope;
    ProgramState& s = State();
    s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.filePath("site.pxa"));
    humanhealth::fixtures::BuildVersionTwoScenarioDatabase(s.WorkspaceDatabase);
    // Lead with an oral reference dose of soil (slot 3).
    humanhealth::fixtures::CreateToxicologicalTable(
        s.WorkspaceDatabase,
        {humanhealth::fixtures::ProfileRow(1, "Lead", "7439921", "Metals", "NO", "Noncarcinogen", {{3, 0.003}})},
        humanhealth::fixtures::kChemicalParametersTable);
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId,
                                  [] { return std::make_shared<humanhealth::HumanHealthModel>(); });
    s.NumberOfContaminants = 1;
    s.MediaData = std::make_shared<clsMediaData>();
    s.MediaData->setMediaID(2);
    s.RiskParameters = std::make_shared<clsRiskParameters>();
    s.RiskParameters->setScenarioId(1);
    s.RiskParameters->setRadId(2);
    s.RiskParameters->setCarcId(2);
    s.RiskParameters->setAgeId(2);
    s.RiskParameters->setPathwayId(1);
    s.ContaminantMatchIndices = runtime::Array1<long>::FromVector({1});
    s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>::FromVector({true});
    s.ContaminantIsIncluded = runtime::Array1<bool>::FromVector({true});

    const runtime::Array1<double> estimates = BlockEstimates();
    ProgramRiskBridge bridge(&s);
    HumanHealthRiskMap(bridge, estimates);
    PooledRiskMapOfTenContaminants(s, bridge);
    BenchmarkRatioMap(s, bridge, estimates);
    return 0;
}
