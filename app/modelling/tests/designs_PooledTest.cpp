#include "app/modelling/designs/modPooledDataDesign.h"
#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/designs/modCostBenefitCurve.h"
#include "app/modelling/maps/modDecisionMaps.h"
#include "app/modelling/tests/designs_TestSupport.h"

#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/dao/RowReader.h"
#include "platform/gis/ExchangeFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>

using namespace designstest;
using namespace modPooledContaminantSelection;
using driverstest::DriversTest;

namespace {

class FakeServices : public PooledRiskServices {
public:
    std::map<qint32, ContaminantSamples> data;
    std::vector<std::vector<std::array<QString, 3>>> reports;
    // Retrievals from this call on fail (0: never).
    int failFrom = 0;
    int calls = 0;
    std::function<void(qint32 c)> onRetrieval;

    void Add(qint32 c, std::vector<double> e, std::vector<double> n, std::vector<double> v)
    {
        ContaminantSamples s;
        s.Eastings = runtime::Array1<double>::FromVector(e);
        s.Northings = runtime::Array1<double>::FromVector(n);
        s.Values = runtime::Array1<double>::FromVector(v);
        s.Count = qint32(e.size());
        s.EastingMinimum = *std::min_element(e.begin(), e.end());
        s.EastingMaximum = *std::max_element(e.begin(), e.end());
        s.NorthingMinimum = *std::min_element(n.begin(), n.end());
        s.NorthingMaximum = *std::max_element(n.begin(), n.end());
        data[c] = s;
    }
    bool RetrieveDataArraysForAnalysis(qint32 c, ContaminantSamples& samples, QString& failure) override
    {
        if (failFrom > 0 && ++calls >= failFrom) {
            failure = QStringLiteral("unreadable");
            return false;
        }
        if (onRetrieval)
            onRetrieval(c);
        samples = data.at(c);
        return true;
    }
    QString CreateResultsTable(dao::Database& db, qint32 n, bool& ok) override
    {
        if (db.TableDefs().Contains(QStringLiteral("Results Table")))
            db.TableDefs().Delete(QStringLiteral("Results Table"));
        dao::TableDef t(QStringLiteral("Results Table"));
        for (qint32 k = 1; k <= n; ++k)
            t.AppendField(dao::Field(QString::number(k), dao::FieldType::Double));
        t.AppendField(dao::Field(QStringLiteral("TableIndexer"), dao::FieldType::Long));
        t.AppendIndex(dao::Index(QStringLiteral("TableIndexer")).SetPrimary(true).AppendField(
            QStringLiteral("TableIndexer")));
        db.TableDefs().Append(t);
        ok = true;
        return {};
    }
    void ShowSummedRiskReport(const std::vector<std::array<QString, 3>>& rows) override { reports.push_back(rows); }
};

// A pooled item 3 over a 4 x 3 grid of 10 m blocks with two nearest-neighbour contaminants:
// 1 measured in the western half only, 2 everywhere.
struct PooledWorkspace {
    dao::Database db;
    colGeospatialParameters grids;
    colStructuralModels structural;
    colIndicatorCutoffs cutoffs;
    runtime::Array1<bool> logNormal = runtime::Array1<bool>(0, 3);
    runtime::Array1<bool> flags = runtime::Array1<bool>{true, true, true};
    runtime::Array1<long> analysisIndexes = runtime::Array1<long>{11, 12, 0};
    runtime::Array1<QString> names = runtime::Array1<QString>{QStringLiteral("A"), QStringLiteral("B"), QString()};
    clsRiskParameters riskParameters;
    FakeRiskBridge risk;
    FakeServices services;
    runtime::Array1<double> sampleE = driverstest::Values({5, 35}), sampleN = driverstest::Values({5, 25}), sampleD;
    modPooledRiskMap::PooledRiskInputs inputs;

    explicit PooledWorkspace(const QString& folder)
    {
        db = dao::DbEngine::CreateDatabase(folder + QStringLiteral("/w.db"));
        for (qint32 c = 1; c <= 3; ++c) {
            const QString key = QString::number(c);
            auto g = std::make_shared<clsGeospatialParameters>(
                driverstest::Grid(4, 3, 0, 0, 10, clsGeospatialParameters::NearestNeighbor));
            grids.Add(key, g);
            structural.Add(key);
            cutoffs.Add(key, std::make_shared<clsIndicatorCutoffs>());
        }
        services.Add(1, {5, 15}, {5, 25}, {2, 4});
        services.Add(2, {5, 35, 25}, {5, 25, 15}, {10, 30, 20});
        risk.factor = {{1, 0.001}, {2, 0.0001}};
        riskParameters.setRadId(2);
        riskParameters.setCarcId(2);
        inputs.Database = &db;
        inputs.PictureContent = 17;
        inputs.PooledItemIndex = 3;
        inputs.GeospatialParameters = &grids;
        inputs.StructuralModels = &structural;
        inputs.IndicatorCutoffs = &cutoffs;
        inputs.AssumeLogNormal = &logNormal;
        inputs.RiskParameters = &riskParameters;
        inputs.Candidates.MediumContaminants = runtime::Array1<qint32>{1, 2};
        inputs.Candidates.ContaminantIncluded = &flags;
        inputs.Candidates.ContaminantRegistered = &flags;
        inputs.Candidates.ContaminantAnalysisIndexes = &analysisIndexes;
        inputs.Candidates.ContaminantNames = &names;
        inputs.Samples = {&sampleE, &sampleN, &sampleD, 2, false};
        inputs.Risk = &risk;
        inputs.Services = &services;
    }
};

// Where one contaminant's samples lie.
struct Box {
    double x0, x1, y0, y1;
};

// Three contaminants by inverse distance (radius 35, at most 6 data) and the pooled item 4 on
// a 12 x 10 grid of 10 m blocks: each contaminant sampled at its box's corners, then at 40
// places inside it; every third sample of each is a pooled sample.
void SpreadSamplesOfThreeContaminants(PooledWorkspace& w, const std::array<Box, 3>& boxes)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<double> place(0.0, 1.0);
    std::lognormal_distribution<double> value(1.0, 1.0);
    runtime::Array1<double> pooledE, pooledN;
    for (qint32 c = 1; c <= 3; ++c) {
        clsGeospatialParameters& g = *w.grids.Item(QString::number(c));
        g = driverstest::Grid(12, 10, 0, 0, 10, clsGeospatialParameters::InverseDistance);
        g.setSearchRadiusAlongMajorAxis(35);
        g.setSearchRadiusAlongMinorAxis(35);
        g.setMaximumData(6);
        const Box& b = boxes[std::size_t(c - 1)];
        std::vector<double> e{b.x0, b.x1, b.x0, b.x1}, n{b.y0, b.y0, b.y1, b.y1}, v{1, 2, 3, 4};
        for (int i = 0; i < 40; ++i) {
            e.push_back(std::round(b.x0 + (b.x1 - b.x0) * place(random)));
            n.push_back(std::round(b.y0 + (b.y1 - b.y0) * place(random)));
            v.push_back(std::round(value(random) * 100) / 100);
        }
        w.services.Add(c, e, n, v);
        for (std::size_t i = 0; i < e.size(); i += 3) {
            pooledE.Append(e[i]);
            pooledN.Append(n[i]);
        }
    }
    auto pooledGrid = std::make_shared<clsGeospatialParameters>(
        driverstest::Grid(12, 10, 0, 0, 10, clsGeospatialParameters::InverseDistance));
    w.grids.Add(QStringLiteral("4"), pooledGrid);
    w.structural.Add(QStringLiteral("4"));
    w.cutoffs.Add(QStringLiteral("4"), std::make_shared<clsIndicatorCutoffs>());
    w.logNormal = runtime::Array1<bool>(0, 4);
    w.flags = runtime::Array1<bool>{true, true, true, true};
    w.analysisIndexes = runtime::Array1<long>{11, 12, 13, 0};
    w.names = runtime::Array1<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()};
    w.risk.factor = {{1, 0.001}, {2, 0.0003}, {3, 0.002}};
    w.inputs.PooledItemIndex = 4;
    w.inputs.Candidates.MediumContaminants = runtime::Array1<qint32>{1, 2, 3};
    w.sampleE = pooledE;
    w.sampleN = pooledN;
    w.inputs.Samples = {&w.sampleE, &w.sampleN, &w.sampleD, qint32(pooledE.Count()), false};
}

// FNV-1a over bytes.
struct Digest {
    std::uint64_t value = 14695981039346656037ull;
    void Add(const void* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(data)[i];
            value *= 1099511628211ull;
        }
    }
    template <class T>
    void Add(const T& item)
    {
        Add(&item, sizeof item);
    }
};

using PooledTest = DriversTest;

// A folder of its own for each case of a table, so that every case opens a fresh workspace.
QString CaseFolder(const testsupport::TempFolder& folder, int round)
{
    const QString own = folder.path() + QStringLiteral("/") + QString::number(round);
    QDir().mkpath(own);
    return own;
}

// Contaminant A kriged from falling samples: blocks 4 (35, 5) and 8 (35, 15) get negative
// estimates.
void KrigeAWithNegativeWeights(PooledWorkspace& w)
{
    using driverstest::FallingSamples;
    w.services.Add(1, FallingSamples::Eastings, FallingSamples::Northings, FallingSamples::Values);
    FallingSamples::Krige(*w.grids.Item(QStringLiteral("1")),
                          *w.structural.Item(QStringLiteral("1"))->BasicCorrelationModels().Item(1));
}

// A kriged from falling samples and B on the western half only: blocks 4 and 8, below zero for
// A, get a risk from neither.
void KrigeAWithNegativeWeightsWhereBIsNotEstimated(PooledWorkspace& w)
{
    KrigeAWithNegativeWeights(w);
    w.services.Add(2, {5, 15}, {5, 25}, {10, 30});
}

double StoredEstimate(dao::Database& db, qint64 block, const QString& column)
{
    dao::Recordset t = db.OpenRecordset(QStringLiteral("Results Table"), dao::RecordsetType::Table);
    t.SetIndex(QStringLiteral("TableIndexer"));
    t.Seek(QStringLiteral("="), {dao::Value(static_cast<long long>(block))});
    return t.NoMatch() || t.Fields(column).Value().isNull() ? std::nan("") : t.Fields(column).Value().toDouble();
}

// A's risk is not assessed by the route (no toxicity value of that kind): it is never retrieved
// nor estimated, its summary row says why, and the sums, the point sums and the pooled design
// are B's alone; with B not assessed either, the map is refused naming both.
TEST_F(PooledTest, AContaminantTheRouteDoesNotEvaluateIsLeftOutBeforeItIsEstimated)
{
    const QString noSlopeFactor = QStringLiteral("A, Soil Residential Ingestion: not evaluated: no Oral Slope Factor "
                                                 "(SFo) in the toxicological profile of A, so the contaminant is not "
                                                 "assessed by this route.");
    const QString leftOutNote = QStringLiteral("Not evaluated by the chosen route, so left out of the sums: A.");
    struct Case {
        const char* what;
        std::vector<qint32> notEvaluated;
    };
    int round = 0;
    for (const Case& c : {Case{"A only", {1}}, Case{"A and B", {1, 2}}}) {
        SCOPED_TRACE(c.what);
        PooledWorkspace w(CaseFolder(folder, ++round));
        for (qint32 k : c.notEvaluated)
            w.risk.notEvaluated[k] = QString(noSlopeFactor).replace(QStringLiteral("A"), w.names(k));
        std::map<qint32, int> retrievals;
        w.services.onRetrieval = [&](qint32 k) { ++retrievals[k]; };
        modPooledRiskMap::PooledRiskResults r;
        clsErrorReport report;
        modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
        EXPECT_EQ(retrievals.count(1), 0u);
        if (c.notEvaluated.size() == 2) {
            EXPECT_EQ(report.ErrorDescription(),
                      QStringLiteral("None of the pooled contaminants is evaluated by the chosen route, so there is no "
                                     "risk to sum:\n")
                          + w.risk.notEvaluated[1] + QLatin1Char('\n') + w.risk.notEvaluated[2]);
            EXPECT_FALSE(r.Success);
            EXPECT_TRUE(retrievals.empty());
            EXPECT_TRUE(w.services.reports.empty());
            continue;
        }
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_TRUE(r.Success);
        EXPECT_NEAR(r.BlockSums(1), 0.0001 * 10, 1e-15);  // B alone
        EXPECT_NEAR(r.PointSums(1), 0.0001 * 10, 1e-15);
        EXPECT_EQ(r.Note, leftOutNote);
        ASSERT_EQ(w.services.reports.size(), 1u);
        const auto& rows = w.services.reports[0];
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][0], QStringLiteral("A"));
        EXPECT_EQ(rows[0][1], QStringLiteral("Not evaluated: ") + noSlopeFactor);
        EXPECT_EQ(rows[1][0], QStringLiteral("B"));
        EXPECT_EQ(rows[1][1], QStringLiteral("0"));
        // The table holds B's estimates in its one column.
        EXPECT_EQ(StoredEstimate(w.db, 4, QStringLiteral("1")), 20);

        // The summed point risk of the samples alone, and the pooled design, leave A out as well.
        runtime::Array1<double> values;
        runtime::Array1<bool> flags;
        bool ok = false;
        QString failure, note;
        SumPointRiskOverContaminants(w.riskParameters, w.inputs.Candidates, w.inputs.Samples, {},
                                     driverstest::Grid(4, 3), w.risk, w.services, values, flags, ok, failure, &note);
        ASSERT_TRUE(ok) << failure.toStdString();
        EXPECT_EQ(values.ToVector(), r.PointSums.ToVector());
        EXPECT_EQ(note, leftOutNote);
        Samples pooledData({5, 35}, {5, 25}, {1, 1});
        NewSamples found;
        note.clear();
        modPooledDataDesign::CalculateSamplesForPooledData(2, w.inputs, pooledData.Design(), {}, {}, found, report,
                                                           &note);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(found.Identified, 2);
        EXPECT_EQ(note, leftOutNote);
        EXPECT_EQ(retrievals.count(1), 0u);
    }
}

// A kriged block estimate below zero gets no risk, as a block without estimate gets none: B's
// risk alone is summed there, the table keeps A's estimate, and the summary row and the note
// say how many were left out.
TEST_F(PooledTest, ABlockEstimateBelowZeroAddsNoRiskAndTheMapSaysHowManyWereLeftOut)
{
    PooledWorkspace w(folder.path());
    KrigeAWithNegativeWeights(w);
    modPooledRiskMap::PooledRiskResults r;
    clsErrorReport report;
    modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    ASSERT_TRUE(r.Success);
    for (qint64 b : {4, 8}) {
        SCOPED_TRACE(b);
        EXPECT_LT(StoredEstimate(w.db, b, QStringLiteral("1")), 0);
        EXPECT_NEAR(r.BlockSums(b), 0.0001 * StoredEstimate(w.db, b, QStringLiteral("2")), 1e-15);
    }
    // Every other block adds both contaminants' risks, as it always has.
    for (qint64 b = 1; b <= 12; ++b) {
        const double a = StoredEstimate(w.db, b, QStringLiteral("1"));
        if (b == 4 || b == 8)
            continue;
        ASSERT_GE(a, 0) << b;
        EXPECT_EQ(r.BlockSums(b), 0.0 + 0.001 * a + 0.0001 * StoredEstimate(w.db, b, QStringLiteral("2"))) << b;
    }
    ASSERT_EQ(w.services.reports.size(), 1u);
    EXPECT_EQ(w.services.reports[0][0][1], QStringLiteral("0; 2 below zero, left out"));
    EXPECT_EQ(w.services.reports[0][1][1], QStringLiteral("0"));
    EXPECT_EQ(r.Note, BlocksBelowZeroLeftOutText(2));
    EXPECT_EQ(r.Note.toStdString(),
              "2 block estimates below zero left out (no risk).");
}

// The pooled Area of Concern of item 3 at a decision scale under the human-health goal, the
// criterion concentrations at 0: its flags (-1 remediate), their count, the sums it was decided
// on, the threshold and the note.
struct PooledAreaOfConcern {
    std::vector<double> flags;
    long blocks = 0;
    runtime::Array1<double> estimates;
    double threshold = 0;
    QString note;
};

PooledAreaOfConcern DecidePooledAreaOfConcern(PooledWorkspace& w, qint32 scale, clsErrorReport& report)
{
    runtime::Array1<double> criteria = driverstest::Values({0, 0, 0});
    w.inputs.CriterionConcentrations = &criteria;
    clsAnalysisTypes types;
    types.setSelectedAnalysis(2);
    modDecisionMaps::DecisionAnalysis analysis;
    analysis.AnalysisTypes = &types;
    analysis.UseAnalysisCriteria = true;
    analysis.Risk = &w.risk;
    analysis.RiskParameters = &w.riskParameters;
    analysis.ItemIndex = 3;
    analysis.NumberOfContaminants = 2;
    modDecisionMaps::RemedialSettings settings;
    settings.DecisionScale = scale;
    settings.ConfidenceLevel = 0.9;
    settings.PooledRisk = &w.inputs;
    runtime::Array1<double> result, variance, posted, values = driverstest::Values({1, 1});
    runtime::Array1<bool> included, postedIncluded;
    const modMapProducts::MapSamples samples{2, &w.sampleE, &w.sampleN, &w.sampleD, &values, false};
    const clsGeospatialParameters& grid = *w.grids.Item(QStringLiteral("3"));
    PooledAreaOfConcern out;
    double area = 0, custom = 0;
    QString customName;
    const modMapProducts::EstimationSettings estimation{&grid, nullptr, nullptr, false, false};
    modDecisionMaps::DevelopRemedialMap({}, analysis, settings, {}, samples, estimation,
                                        {&result, &variance, &included, &posted, &postedIncluded, &out.note},
                                        {&out.estimates, &out.blocks, &area}, {&out.threshold, &custom, &customName},
                                        report);
    w.inputs.CriterionConcentrations = nullptr;
    out.flags = result.ToVector();
    return out;
}

// The pooled cost curve of item 3 at a decision scale, five levels at 100 a block.
struct PooledCostCurve {
    std::vector<double> levels, costs;
    QString note;
};

PooledCostCurve BuildPooledCostCurve(PooledWorkspace& w, qint32 scale, clsErrorReport& report)
{
    runtime::Array1<double> criteria = driverstest::Values({0, 0, 0});
    w.inputs.CriterionConcentrations = &criteria;
    const runtime::Array1<bool> blocks = driverstest::AllIncluded(12);
    runtime::Array1<bool> data;
    modCostBenefitCurve::CostCurveInputs in;
    in.Pooled = true;
    in.ContaminantIndex = 3;
    in.DecisionScale = scale;
    in.GeospatialParameters = &w.grids;
    in.BlockIsIncluded = &blocks;
    in.CostPerBlock = 100;
    in.DataIsIncluded = &data;
    in.DataCount = 2;
    in.NumberOfCleanupLevels = 5;
    in.PooledRisk = &w.inputs;
    in.Risk = &w.risk;
    PooledCostCurve out;
    in.ResultNote = &out.note;
    runtime::Array1<double> costs, levels;
    bool success = false;
    modCostBenefitCurve::CalculateCostBenefitCurve(in, costs, levels, success, report);
    w.inputs.CriterionConcentrations = nullptr;
    out.levels = levels.ToVector();
    out.costs = costs.ToVector();
    return out;
}

// A on the western half (x 0 to 20), as ever, and B on the three western columns (x 0 to 30):
// the eastern column (blocks 4, 8 and 12) has no estimate of either.
void LeaveTheEasternColumnToNone(PooledWorkspace& w)
{
    w.services.Add(2, {5, 25}, {5, 25}, {10, 30});
}

// A measured at 0 on the western half, B on the third column alone: the western blocks' risks
// sum to exactly 0, and the eastern column (blocks 4, 8 and 12) has a risk from neither.
void MeasureZerosBesideTheEasternColumnReachedByNone(PooledWorkspace& w)
{
    w.services.Add(1, {5, 15}, {5, 25}, {0, 0});
    w.services.Add(2, {25, 25}, {5, 25}, {10, 30});
}

QString OutsidePartNote(const QString& named)
{
    const bool several = named.contains(QStringLiteral("), "));
    return (several ? QStringLiteral("Left out where their samples do not reach: ")
                    : QStringLiteral("Left out where its samples do not reach: "))
           + named + QLatin1Char('.');
}

// The pooled area of concern judges summed hazard quotients against the target health index and
// summed cancer risks against the target risk, and its note says which, then what the sums left
// out.
TEST_F(PooledTest, PooledAreaOfConcernTakesTheTargetOfTheCarcinogenicChoice)
{
    struct Case {
        qint32 carcId;
        double threshold;
        const char* target;
    };
    int round = 0;
    // The block sums run from 0.002 to 0.006.
    for (const Case& c : {Case{2, 0.0025, "Decided at the Target Health Index (Noncarcinogens)."},
                          Case{1, 0.0045, "Decided at the Target Risk (Carcinogens)."}}) {
        SCOPED_TRACE(c.carcId);
        PooledWorkspace w(CaseFolder(folder, ++round));
        w.riskParameters.setCarcId(c.carcId);
        w.risk.carcinogen = {{11, c.carcId == 1}, {12, c.carcId == 1}};
        w.riskParameters.setTargetRisk(0.0045);
        w.riskParameters.setTargetIndex(0.0025);
        clsErrorReport report;
        const PooledAreaOfConcern aoc = DecidePooledAreaOfConcern(w, 1, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(aoc.threshold, c.threshold);
        long above = 0;
        for (double e : aoc.estimates)
            above += e > c.threshold ? 1 : 0;
        EXPECT_EQ(aoc.blocks, above);
        EXPECT_GT(aoc.blocks, 0);
        EXPECT_LT(aoc.blocks, 12);
        EXPECT_EQ(aoc.note.toStdString(),
                  (QString::fromLatin1(c.target) + QLatin1Char(' ') + OutsidePartNote("A (6 of 12 blocks)")).toStdString());
    }
}

// Each pooled contaminant is estimated on the part of the grid its samples cover: the note names
// each whose part leaves blocks of the grid out, with their number, and says nothing when every
// part covers the grid. A block to which no contaminant gave a risk (none estimated it, or each
// estimate there was below zero) holds the no-value marker; one whose risks sum to 0 holds 0.
TEST_F(PooledTest, APooledMapNamesAContaminantLeftOutOfPartOfTheGridAndMarksBlocksWithoutAnyRisk)
{
    const double none = modModeling::NoValueMarker;
    struct Case {
        const char* what;
        std::function<void(PooledWorkspace&)> site;
        QString note;
        std::set<qint64> withoutRisk;
        std::set<qint64> zero = {};
    };
    const std::vector<Case> cases = {
        {"A and B over the whole grid", [](PooledWorkspace& w) { w.services.Add(1, {5, 35}, {5, 25}, {2, 4}); }, {},
         {}},
        {"A on the western half", [](PooledWorkspace&) {}, OutsidePartNote("A (6 of 12 blocks)"), {}},
        {"the eastern column reached by neither", LeaveTheEasternColumnToNone,
         OutsidePartNote("A (6 of 12 blocks), B (3 of 12 blocks)"), {4, 8, 12}},
        {"A's risks of 0 on the west, B on the east",
         [](PooledWorkspace& w) {
             w.services.Add(1, {5, 15}, {5, 25}, {0, 0});
             w.services.Add(2, {25, 35}, {5, 25}, {10, 30});
         },
         OutsidePartNote("A (6 of 12 blocks), B (6 of 12 blocks)"), {}, {1, 2, 5, 6, 9, 10}},
        {"A's risks of 0 on the west, B on the third column alone", MeasureZerosBesideTheEasternColumnReachedByNone,
         OutsidePartNote("A (6 of 12 blocks), B (9 of 12 blocks)"), {4, 8, 12}, {1, 2, 5, 6, 9, 10}},
        {"A below zero where B is not estimated",
         KrigeAWithNegativeWeightsWhereBIsNotEstimated,
         OutsidePartNote("B (6 of 12 blocks)") + QLatin1Char(' ') + BlocksBelowZeroLeftOutText(2), {4, 8}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PooledWorkspace w(CaseFolder(folder, ++round));
        c.site(w);
        modPooledRiskMap::PooledRiskResults r;
        clsErrorReport report;
        modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        ASSERT_TRUE(r.Success);
        EXPECT_EQ(r.Note.toStdString(), c.note.toStdString());
        ASSERT_EQ(r.BlockSums.Count(), 12);
        for (qint64 b = 1; b <= 12; ++b) {
            SCOPED_TRACE(b);
            if (c.withoutRisk.count(b)) {
                EXPECT_EQ(r.BlockSums(b), none);
            } else if (c.zero.count(b)) {
                EXPECT_EQ(r.BlockSums(b), 0.0);
            } else {
                EXPECT_GT(r.BlockSums(b), 0.0);
            }
        }
        // The summary counts a contaminant's unestimated blocks inside its own part, as ever.
        ASSERT_EQ(w.services.reports.size(), 1u);
        EXPECT_EQ(w.services.reports[0][1][1], QStringLiteral("0"));
    }
}

// On the site whose eastern column no contaminant reaches, the decisions are those taken when
// such a block counted as no risk: the same blocks to clean up and the same cost curve at either
// scale; only the note says more.
TEST_F(PooledTest, PooledDecisionsCountABlockWithoutAnyRiskAsNoRisk)
{
    struct Case {
        qint32 scale;
        std::vector<double> flags;
        std::vector<double> levels, costs;
    };
    const std::vector<Case> cases = {
        {1,
         {-1, -1, 0, 0, -1, -1, -1, 0, -1, -1, -1, 0},
         {0, 0x1.cac083126e979p-10, 0x1.cac083126e979p-9, 0x1.5810624dd2f1bp-8, 0x1.cac083126e979p-8},
         {900, 800, 300, 100, 0}},
        {2,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0},
         {0x1.6872b020c49bbp-9, 0x1.1bfd44f307827p-9, 0x1.cac083126e979p-10, 0x1.5d867c3ece2a5p-10,
          0x1.1bfd44f307827p-10, 0x1.b4e81b4e81b4fp-11, 0x1.31d5acb6f4651p-11, 0x1.5d867c3ece2a5p-12,
          0x1.5d867c3ece2a5p-14, 0},
         {0, 100, 200, 300, 400, 500, 600, 700, 800, 900}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        PooledWorkspace w(CaseFolder(folder, ++round));
        LeaveTheEasternColumnToNone(w);
        w.riskParameters.setTargetIndex(0.0025);
        clsErrorReport report;
        const PooledAreaOfConcern aoc = DecidePooledAreaOfConcern(w, c.scale, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        const QString note = OutsidePartNote("A (6 of 12 blocks), B (3 of 12 blocks)");
        EXPECT_EQ(aoc.note.toStdString(), ("Decided at the Target Health Index (Noncarcinogens). " + note).toStdString());
        EXPECT_EQ(aoc.flags, c.flags);
        const PooledCostCurve curve = BuildPooledCostCurve(w, c.scale, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(curve.note.toStdString(), note.toStdString());
        EXPECT_EQ(curve.levels, c.levels);
        EXPECT_EQ(curve.costs, c.costs);
    }
}

TEST_F(PooledTest, PooledRiskMapSumsRisksOverEachContaminantsOwnPartOfTheGrid)
{
    PooledWorkspace w(folder.path());
    modPooledRiskMap::PooledRiskResults r;
    clsErrorReport report;
    modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    EXPECT_TRUE(r.Success);
    ASSERT_EQ(r.BlockSums.Count(), 12);
    // Block 1 (5, 5): A = 2 and B = 10; block 4 (35, 5), outside A's box: B only.
    EXPECT_NEAR(r.BlockSums(1), 0.001 * 2 + 0.0001 * 10, 1e-15);
    EXPECT_NEAR(r.BlockSums(4), 0.0001 * 20, 1e-15);  // B's nearest datum is (25, 15)
    dao::Recordset t = w.db.OpenRecordset(QStringLiteral("Results Table"), dao::RecordsetType::Table);
    t.SetIndex(QStringLiteral("TableIndexer"));
    t.Seek(QStringLiteral("="), {dao::Value(4)});
    ASSERT_FALSE(t.NoMatch());
    EXPECT_TRUE(t.Fields(QStringLiteral("1")).Value().isNull());
    EXPECT_EQ(t.Fields(QStringLiteral("2")).Value().toDouble(), 20);
    // The point sums: (5, 5) measured by both, (35, 25) by B only.
    EXPECT_NEAR(r.PointSums(1), 0.001 * 2 + 0.0001 * 10, 1e-15);
    EXPECT_NEAR(r.PointSums(2), 0.0001 * 30, 1e-15);
    ASSERT_EQ(w.services.reports.size(), 1u);
    EXPECT_EQ(w.services.reports[0][0][0], QStringLiteral("A"));
}

TEST_F(PooledTest, AFailedContaminantIsNamedAndOnlyAMapWithoutAnyContributionFails)
{
    // Kriging without a variogram model cannot estimate.
    constexpr qint32 NoScheme = clsGeospatialParameters::OrdinaryKriging;
    const QString ingestionRateMissing =
        QStringLiteral("A, Soil Residential Ingestion: not computed: Adult Ingestion Rate (IRa) missing in the "
                       "scenario table \"Residential Soil\".");
    struct Case {
        std::vector<qint32> failing;
        int failRetrievalFrom;
        bool fails;
        QString stop;  // the stop's text where the map itself words it
        QString notComputed = {};  // the component's reasons for A's risks
    };
    const std::vector<Case> cases = {
        {{1}, 0, false, {}},
        {{1, 2}, 0, true, {}},  // the first estimation's failure stays on the trail
        // B's samples cannot be read: the map stops with the reason.
        {{}, 2, true, QStringLiteral("unreadable")},
        // A's blocks were not estimated, so its risk is first asked at its points: the stop
        // names the contaminant, the pathway and the missing value.
        {{1}, 0, true,
         QStringLiteral("An error occured summing the total point risk.\n") + ingestionRateMissing,
         ingestionRateMissing},
    };
    int round = 0;
    for (const Case& c : cases) {
        PooledWorkspace w(CaseFolder(folder, ++round));
        for (qint32 k : c.failing)
            w.grids.Item(QString::number(k))->setChosenInterpolationScheme(NoScheme);
        w.services.failFrom = c.failRetrievalFrom;
        if (!c.notComputed.isEmpty())
            w.risk.notComputed[1] = c.notComputed;
        modPooledRiskMap::PooledRiskResults r;
        clsErrorReport report;
        modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
        if (!c.fails) {
            ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
            EXPECT_TRUE(r.Success);
            EXPECT_NEAR(r.BlockSums(1), 0.0001 * 10, 1e-15);  // B alone
            ASSERT_EQ(w.services.reports.size(), 1u);
            EXPECT_TRUE(w.services.reports[0][0][1].startsWith(QStringLiteral("Not estimated")));
            EXPECT_EQ(w.services.reports[0][1][1], QStringLiteral("0"));
        } else {
            EXPECT_NE(report.ErrorID(), 0);
            if (!c.stop.isEmpty()) {
                EXPECT_EQ(report.ErrorDescription().toStdString(), c.stop.toStdString());
            }
            EXPECT_FALSE(r.Success);
        }
        if (c.failRetrievalFrom == 2) {
            // A's estimates stay in the table, every block's row there.
            long rows = 0, estimates = 0;
            dao::RowReader t(w.db, QStringLiteral("SELECT [1], [2] FROM [Results Table]"));
            while (t.Next()) {
                ++rows;
                estimates += t.IsNull(0) ? 0 : 1;
                EXPECT_TRUE(t.IsNull(1));
            }
            EXPECT_EQ(rows, 12);
            EXPECT_EQ(estimates, 6);
        }
    }
}

TEST_F(PooledTest, AddedPointsJoinTheEstimationInTheDatasOwnLayout)
{
    PooledWorkspace w(folder.path());
    runtime::Array1<double> e = driverstest::Values({35}), n = driverstest::Values({5}), d = driverstest::Values({0});
    modPooledRiskMap::PointValueTable values;
    values.ReDim(1, 2);
    values.Set(1, 1, 7);
    values.Set(1, 2, 100);
    w.inputs.Added = {true, 1, &e, &n, &d, &values};
    modPooledRiskMap::PooledRiskResults r;
    clsErrorReport report;
    modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    // Block 4 (35, 5), outside A's box, takes the added point's value for B.
    EXPECT_NEAR(r.BlockSums(4), 0.0001 * 100, 1e-15);
    // The last exchange file is B's: three data lines plus the added one, all in the
    // two-dimensional layout.
    QFile file(QString::fromStdString((modWorkFolder::WorkFolderPath() / "temp.dat").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains(QStringLiteral("100")));
    EXPECT_EQ(lines.last().simplified().split(QLatin1Char(' ')).size(),
              lines.at(lines.size() - 2).simplified().split(QLatin1Char(' ')).size());
}

TEST_F(PooledTest, CarcinogenicSumsAreCorrectedOnceAndSelectionFollowsTheScenario)
{
    PooledWorkspace w(folder.path());
    w.risk.carcinogen = {{11, true}, {12, true}};
    w.riskParameters.setCarcId(1);
    w.risk.factor = {{1, 0.003}, {2, 0.0006}};
    modPooledRiskMap::PooledRiskResults r;
    clsErrorReport report;
    modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_NEAR(r.BlockSums(1), 1 - std::exp(-(0.006 + 0.006)), 1e-15);

    EXPECT_TRUE(FitsScenario(3, 2, false, true, false));
    EXPECT_FALSE(FitsScenario(3, 2, false, false, true));
    EXPECT_FALSE(FitsScenario(2, 1, true, true, false));
    EXPECT_FALSE(FitsScenario(7, 1, true, true, true));
}

TEST_F(PooledTest, EachContaminantAddsItsFirstSampleAtExactlyTheSamePlace)
{
    PooledWorkspace w(folder.path());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto samples = [](std::vector<double> e, std::vector<double> n, std::vector<double> d, std::vector<double> v,
                      bool threeD) {
        ContaminantSamples s;
        s.Eastings = runtime::Array1<double>::FromVector(e);
        s.Northings = runtime::Array1<double>::FromVector(n);
        s.Depths = runtime::Array1<double>::FromVector(d);
        s.Values = runtime::Array1<double>::FromVector(v);
        s.Count = qint32(e.size());
        s.ThreeDimensional = threeD;
        return s;
    };
    // Contaminant 1 two-dimensional: two samples at (0, 0), the first written -0; one where a
    // coordinate is NaN. Contaminant 2 three-dimensional: two samples at (0, 0, 1), one at a
    // NaN depth.
    w.services.data[1] = samples({-0.0, 0, 10, nan}, {0, 0, 0, 0}, {9, 1, 7, 1}, {2, 3, 5, 7}, false);
    w.services.data[2] = samples({10, 0, 0, 20}, {0, 0, 0, 0}, {2, 1, 1, nan}, {10, 20, 30, 40}, true);
    w.sampleE = driverstest::Values({0, -0.0, 10, 10, nan, 20});
    w.sampleN = driverstest::Values({0, 0, 0, 0, 0, 0});
    w.sampleD = driverstest::Values({1, 1, 1, 2, 1, 1});
    w.inputs.Samples = {&w.sampleE, &w.sampleN, &w.sampleD, 6, true};

    runtime::Array1<double> values;
    runtime::Array1<bool> flags;
    bool ok = false;
    QString failure;
    const clsGeospatialParameters grid = driverstest::Grid(4, 3);
    SumPointRiskOverContaminants(w.riskParameters, w.inputs.Candidates, w.inputs.Samples, {}, grid, w.risk, w.services,
                                 values, flags, ok, failure);
    ASSERT_TRUE(ok) << failure.toStdString();
    const double none = modModeling::NoValueMarker;
    // Summed in contaminant order from 0, as the risks of the first matching samples.
    const std::vector<double> expected = {0.0 + 0.001 * 2 + 0.0001 * 20, 0.0 + 0.001 * 2 + 0.0001 * 20,
                                          0.0 + 0.001 * 5, 0.0 + 0.001 * 5 + 0.0001 * 10, none, none};
    EXPECT_EQ(values.ToVector(), expected);
    EXPECT_EQ(flags.ToVector(), (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(PooledTest, FitGridToBoxTakesBothBlocksOfABoundary)
{
    const clsGeospatialParameters grid = driverstest::Grid(10, 10);
    clsGeospatialParameters sub;
    qint32 fx, fy, fz, lx, ly, lz;
    bool ok = false;
    modPooledRiskMap::FitGridToBox(grid, 20, 40, -5, 55, 0, 0, fx, fy, fz, lx, ly, lz, sub, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(std::make_pair(fx, lx), std::make_pair(2, 5));
    EXPECT_EQ(std::make_pair(fy, ly), std::make_pair(1, 6));  // an edge below the grid takes its first block
    EXPECT_EQ(sub.XBegin(), 10);
    EXPECT_EQ(sub.NumberOfX(), 4);
}

TEST_F(PooledTest, PooledDesignReadsBackTheChosenBlocksRow)
{
    PooledWorkspace w(folder.path());
    // Contaminant 1 everywhere too, so that every block has both estimates.
    w.services.Add(1, {5, 35}, {5, 25}, {2, 4});
    Samples pooledData({5, 35}, {5, 25}, {1, 1});
    NewSamples found;
    clsErrorReport report;
    modPooledDataDesign::CalculateSamplesForPooledData(3, w.inputs, pooledData.Design(), {}, {}, found, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    EXPECT_EQ(found.Identified, 3);
    std::set<std::pair<double, double>> distinct;
    for (long i = 1; i <= 3; ++i)
        distinct.insert({found.Easting(i), found.Northing(i)});
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_TRUE(w.services.reports.empty());  // no summary window while placing samples

    // Block (ix 2, iy 3) of the 4 x 3 grid is row 10.
    dao::Recordset t = w.db.OpenRecordset(QStringLiteral("Results Table"), dao::RecordsetType::Table);
    t.SetIndex(QStringLiteral("TableIndexer"));
    t.Seek(QStringLiteral("="), {dao::Value(10)});
    ASSERT_FALSE(t.NoMatch());
    const double a = t.Fields(QStringLiteral("1")).Value().toDouble();
    const double b = t.Fields(QStringLiteral("2")).Value().toDouble();
    t.Close();
    modPooledRiskMap::PointValueTable table;
    table.ReDim(1, 2);
    qint32 error = 0;
    QString text;
    modPooledDataDesign::RetrieveEstimatesFromResultsTable(w.db, 2, table, 3, 2, 1, 1, 4, 3, error, text);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(table(1, 1), a);
    EXPECT_EQ(table(1, 2), b);
}

// The map over three contaminants whose samples cover different parts of the site (so that each
// leaves blocks of the table empty where another has estimates, and blocks inside its part that
// no datum reaches): the results table as it has always been written, row by row in its stored
// order with each field's kind and bits, the block and criterion sums (a block whose row holds no
// estimate at all has no sum), the point sums, and each contaminant's samples asked of the
// workspace once.
TEST_F(PooledTest, PooledRiskMapWritesTheResultsTableItAlwaysHasAndRetrievesEachContaminantOnce)
{
    PooledWorkspace w(folder.path());
    SpreadSamplesOfThreeContaminants(w, {Box{0, 60, 0, 100}, Box{20, 120, 10, 90}, Box{0, 120, 50, 100}});
    // B's data reach only the blocks near them.
    w.grids.Item(QStringLiteral("2"))->setSearchRadiusAlongMajorAxis(9);
    w.grids.Item(QStringLiteral("2"))->setSearchRadiusAlongMinorAxis(9);
    std::map<qint32, int> retrievals;
    w.services.onRetrieval = [&](qint32 c) { ++retrievals[c]; };
    w.inputs.PictureContent = modPooledRiskMap::AreaOfConcernPictureContent;
    runtime::Array1<double> criteria = driverstest::Values({5, 7, 11, 0});
    w.inputs.CriterionConcentrations = &criteria;
    modPooledRiskMap::PooledRiskResults r;
    clsErrorReport report;
    modPooledRiskMap::PooledRiskMap(w.inputs, r, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    ASSERT_TRUE(r.Success);

    Digest table;
    long rows = 0, nulls = 0;
    std::set<qint64> withoutEstimate;
    dao::RowReader stored(w.db, QStringLiteral("SELECT * FROM [Results Table]"));
    ASSERT_EQ(stored.ColumnCount(), 4);
    while (stored.Next()) {
        ++rows;
        int rowNulls = 0;
        for (int k = 0; k < stored.ColumnCount(); ++k) {
            const dao::RowReader::Storage kind = stored.StorageOf(k);
            table.Add(kind);
            if (kind == dao::RowReader::Storage::Double)
                table.Add(stored.Double(k));
            else if (kind == dao::RowReader::Storage::Integer)
                table.Add(stored.Integer(k));
            else
                ++nulls, ++rowNulls;
        }
        if (rowNulls == 3)
            withoutEstimate.insert(stored.Integer(3));
    }
    EXPECT_EQ(rows, 120);
    EXPECT_EQ(nulls, 154);
    EXPECT_EQ(table.value, 4300531691156720146ull);

    std::set<qint64> withoutSum;
    for (qint64 b = 1; b <= r.BlockSums.UBound(); ++b)
        if (r.BlockSums(b) == modModeling::NoValueMarker)
            withoutSum.insert(b);
    EXPECT_FALSE(withoutSum.empty());
    EXPECT_EQ(withoutSum, withoutEstimate);
    // Every other sum as it has always been; those blocks once held 0.
    Digest sums;
    for (const runtime::Array1<double>* values : {&r.BlockSums, &r.CriterionRiskSums, &r.PointSums})
        for (double v : *values)
            sums.Add(v == modModeling::NoValueMarker ? 0.0 : v);
    for (bool f : r.PointFlags)
        sums.Add(f);
    EXPECT_EQ(sums.value, 12574829649596380795ull);
    ASSERT_EQ(w.services.reports.size(), 1u);
    std::vector<QString> unestimated;
    for (const auto& row : w.services.reports[0])
        unestimated.push_back(row[1]);
    EXPECT_EQ(unestimated, (std::vector<QString>{QStringLiteral("0"), QStringLiteral("46"), QStringLiteral("0")}));
    EXPECT_EQ(retrievals, (std::map<qint32, int>{{1, 1}, {2, 1}, {3, 1}}));
}

// Three contaminants gridded by inverse distance on a 12 x 10 grid of 10 m blocks, each over
// samples of its own spread over the site, and four new samples placed one after the other,
// each new sample's estimates joining the next ranking: the places the design has always
// chosen, and every selected contaminant's estimate at each.
TEST_F(PooledTest, PooledDesignByInverseDistancePlacesItsSamplesWhereItAlwaysHas)
{
    PooledWorkspace w(folder.path());
    SpreadSamplesOfThreeContaminants(w, {Box{0, 120, 0, 100}, Box{0, 120, 0, 100}, Box{0, 120, 0, 100}});

    DesignSamples pooledData;
    runtime::Array1<bool> included = driverstest::AllIncluded(w.sampleE.Count());
    runtime::Array1<double> pooledValues(1, w.sampleE.Count()), noDepths;
    pooledData.DataCount = qint32(w.sampleE.Count());
    pooledData.DataEasting = &w.sampleE;
    pooledData.DataNorthing = &w.sampleN;
    pooledData.DataDepth = &noDepths;
    pooledData.DataValue = &pooledValues;
    pooledData.DataIsIncluded = &included;
    NewSamples found;
    clsErrorReport report;
    modPooledDataDesign::CalculateSamplesForPooledData(4, w.inputs, pooledData, {true, 15}, {}, found, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    std::vector<std::pair<double, double>> places;
    for (long i = 1; i <= found.Identified; ++i)
        places.emplace_back(found.Easting(i), found.Northing(i));
    EXPECT_EQ(places, (std::vector<std::pair<double, double>>{{25, 45}, {45, 25}, {75, 95}, {25, 95}}));

    // The last pass's table: the estimates at each new sample's block.
    std::vector<double> estimates;
    modPooledRiskMap::PointValueTable table;
    table.ReDim(1, 3);
    for (long i = 1; i <= found.Identified; ++i) {
        qint32 error = 0;
        QString text;
        const qint32 ix = qint32(found.Easting(i) / 10) + 1, iy = qint32(found.Northing(i) / 10) + 1;
        modPooledDataDesign::RetrieveEstimatesFromResultsTable(w.db, 3, table, iy, ix, 1, 1, 12, 10, error, text);
        ASSERT_EQ(error, 0) << text.toStdString();
        for (qint32 j = 1; j <= 3; ++j)
            estimates.push_back(table(1, j));
    }
    EXPECT_EQ(estimates, (std::vector<double>{0x1.3ce2bep+3, 0x1.99ccdcp+1, 0x1.6f7707fffffffp+1, 0x1.cc66bep+2,
                                               0x1.4f75820000001p+1, 0x1.ae92c6p+1, 0x1.369478p+1, 0x1.ad00220000001p+1,
                                               0x1.633066p+2, 0x1.e7aaa5545f82cp+1, 0x1.77765e13fd11fp+1,
                                               0x1.a6531ebb7ebebp+1}));
}

// The summed point risk fails at its first asking (A's blocks are never estimated, so its
// risk is first asked at its samples): the design places nothing and says why.
TEST_F(PooledTest, PooledDesignStopsOnAPointRiskThatCannotBeSummed)
{
    PooledWorkspace w(folder.path());
    w.services.Add(1, {5, 35}, {5, 25}, {2, 4});
    w.grids.Item(QStringLiteral("1"))->setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
    const QString reason = QStringLiteral("A: not computed: a value is missing.");
    w.risk.notComputed[1] = reason;
    Samples pooledData({5, 35}, {5, 25}, {1, 1});
    NewSamples found;
    clsErrorReport report;
    modPooledDataDesign::CalculateSamplesForPooledData(3, w.inputs, pooledData.Design(), {}, {}, found, report);
    EXPECT_EQ(report.ErrorDescription(), modPooledRiskMap::PointRiskSumFailedText(reason));
    EXPECT_EQ(found.Identified, 0);
}

// A is measured in the western half only, B everywhere, and B's risk leads the ranking: the
// design places every sample asked for. Each later pass gives B every sample placed before, with
// its estimate there, and A only those inside its part of the grid; the note and the closing
// message say where A had none.
TEST_F(PooledTest, PooledDesignGivesAContaminantNoDatumWhereItHasNoEstimate)
{
    PooledWorkspace w(folder.path());
    w.risk.factor = {{1, 0.001}, {2, 0.001}};
    // What each contaminant's gridding was given beyond its own samples, pass by pass.
    std::map<qint32, std::vector<std::vector<gis::DataRecord>>> added;
    w.risk.onRisks = [&](qint32 c, const runtime::Array1<double>& conc) {
        // The samples' own risks (the first pass) are no gridding.
        if (conc.Count() == w.services.data.at(c).Count)
            return;
        gis::DataFileContents file;
        ASSERT_TRUE(gis::ReadDataFileContents(modWorkFolder::WorkFolderPath(), "temp.dat", true, file).ok());
        const auto own = std::size_t(w.services.data.at(c).Count);
        ASSERT_GE(file.records.size(), own);
        added[c].emplace_back(file.records.begin() + std::ptrdiff_t(own), file.records.end());
    };
    // A's part of the 4 x 3 grid: x 0 to 20.
    const auto inA = [](double e) { return e < 20; };
    Samples pooledData({5, 35}, {5, 25}, {1, 1});
    NewSamples found;
    clsErrorReport report;
    QString note;
    const qint32 requested = 5;
    modPooledDataDesign::CalculateSamplesForPooledData(requested, w.inputs, pooledData.Design(), {}, {}, found,
                                                       report, &note);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    ASSERT_EQ(found.Identified, requested);
    std::vector<qint32> outsideA;
    QStringList places;
    for (qint32 m = 1; m <= requested; ++m)
        if (!inA(found.Easting(m))) {
            outsideA.push_back(m);
            places << QString("(%1, %2)").arg(found.Easting(m)).arg(found.Northing(m));
        }
    ASSERT_FALSE(outsideA.empty());
    ASSERT_LT(outsideA.size(), std::size_t(requested)) << "some sample inside A's part too";

    // B's value at a place by nearest neighbour over its own samples and the places given to it
    // before: any of the nearest where several are equally near.
    const auto nearestB = [](double e, double n, const std::vector<gis::DataRecord>& before) {
        std::vector<std::array<double, 3>> data{{5, 5, 10}, {35, 25, 30}, {25, 15, 20}};
        for (const gis::DataRecord& r : before)
            data.push_back({r.x, r.y, r.value});
        double best = 1e300;
        std::set<double> values;
        for (const auto& s : data) {
            const double d = std::hypot(s[0] - e, s[1] - n);
            if (d < best)
                best = d, values.clear();
            if (d == best)
                values.insert(s[2]);
        }
        return values;
    };
    for (qint32 c : {1, 2}) {
        SCOPED_TRACE(c);
        ASSERT_EQ(added[c].size(), std::size_t(requested));
        for (qint32 pass = 1; pass <= requested; ++pass) {
            SCOPED_TRACE(pass);
            const std::vector<gis::DataRecord>& given = added[c][std::size_t(pass - 1)];
            std::vector<std::array<double, 2>> expected, got;
            for (qint32 m = 1; m < pass; ++m)
                if (c == 2 || inA(found.Easting(m)))
                    expected.push_back({found.Easting(m), found.Northing(m)});
            for (std::size_t k = 0; k < given.size(); ++k) {
                const gis::DataRecord& r = given[k];
                got.push_back({r.x, r.y});
                // Never a 0, the marker or another block's value: the estimate at the place itself,
                // the same in every pass that follows.
                if (c == 2)
                    EXPECT_TRUE(nearestB(r.x, r.y, {given.begin(), given.begin() + std::ptrdiff_t(k)}).count(r.value))
                        << r.x << ", " << r.y << ": " << r.value;
                else
                    EXPECT_TRUE(r.value == 2 || r.value == 4) << r.value;
                if (pass < requested)
                    EXPECT_EQ(r.value, added[c][std::size_t(pass)].at(k).value);
            }
            EXPECT_EQ(got, expected);
        }
    }
    const QString count = QString::number(outsideA.size());
    EXPECT_EQ(note.toStdString(), (OutsidePartNote("A (6 of 12 blocks)") + " No estimate of A at " + count
                                   + " of the 5 new sample locations: no extra datum of it there.")
                                      .toStdString());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "A pooled contaminant without an estimate at a new sample location was given no extra "
                           "datum there:\nA: " + count + " of the 5 locations, "
                               + (places.size() == 1 ? places[0]
                                                     : QStringList(places.mid(0, places.size() - 1)).join(", ")
                                                           + " and " + places.last())
                               + ".");
}

// The note and the message over several contaminants, in selection order, and for depths.
TEST_F(PooledTest, TheTextsOfContaminantsWithoutEstimateNameEachWithItsPlaces)
{
    NewSamples found;
    found.Append(695, 875, 2.5);
    found.Append(705, 885.5, 3);
    found.Append(-10, 0, 0);
    const std::vector<modPooledDataDesign::ContaminantWithoutEstimate> two{{"Trichloroethylene", {1, 3}},
                                                                           {"Benzene", {2}}};
    EXPECT_EQ(modPooledDataDesign::NoEstimateAtNewLocationsNote(two, 3),
              "No estimate of Trichloroethylene at 2 and of Benzene at 1 of the 3 new sample locations: no extra "
              "datum of them there.");
    EXPECT_EQ(modPooledDataDesign::NoEstimateAtNewLocationsText(two, found, true),
              "A pooled contaminant without an estimate at a new sample location was given no extra datum there:\n"
              "Trichloroethylene: 2 of the 3 locations, (695, 875, 2.5) and (-10, 0, 0).\n"
              "Benzene: 1 of the 3 locations, (705, 885.5, 3).");
    EXPECT_TRUE(modPooledDataDesign::NoEstimateAtNewLocationsNote({}, 3).isEmpty());
}

// The closing message lists at most ten places of a contaminant and says how many more; the
// counts stay whole and the status note is the same.
TEST_F(PooledTest, TheClosingMessageListsAtMostTenPlacesOfAContaminant)
{
    NewSamples found;
    for (qint32 m = 1; m <= 40; ++m)
        found.Append(10 * m, 5, 0);
    const auto firstOf = [](qint32 count) {
        std::vector<qint32> samples(static_cast<std::size_t>(count));
        std::iota(samples.begin(), samples.end(), 1);
        return samples;
    };
    const auto places = [](qint32 count) {
        QStringList listed;
        for (qint32 m = 1; m <= count; ++m)
            listed << QString("(%1, 5)").arg(10 * m);
        return listed;
    };
    struct Case {
        qint32 count;
        QString listed;
    };
    for (const Case& c : {Case{9, places(8).join(", ") + " and (90, 5)"},
                          Case{10, places(9).join(", ") + " and (100, 5)"},
                          Case{11, places(10).join(", ") + " and 1 more"},
                          Case{35, places(10).join(", ") + " and 25 more"}}) {
        SCOPED_TRACE(c.count);
        const std::vector<modPooledDataDesign::ContaminantWithoutEstimate> missing{{"Copper", firstOf(c.count)},
                                                                               {"Zinc", {40}}};
        EXPECT_EQ(modPooledDataDesign::NoEstimateAtNewLocationsText(missing, found, false).toStdString(),
                  ("A pooled contaminant without an estimate at a new sample location was given no extra datum "
                   "there:\nCopper: "
                   + QString::number(c.count) + " of the 40 locations, " + c.listed
                   + ".\nZinc: 1 of the 40 locations, (400, 5).")
                      .toStdString());
        EXPECT_EQ(modPooledDataDesign::NoEstimateAtNewLocationsNote(missing, 40),
                  "No estimate of Copper at " + QString::number(c.count)
                      + " and of Zinc at 1 of the 40 new sample locations: no extra datum of them there.");
    }
}

// The eastern column reached by neither, and the pooled samples at both ends of the western
// column, so that a separation leaves blocks of the east qualifying.
void LeaveTheEasternColumnToNoneAndSampleTheWest(PooledWorkspace& w)
{
    LeaveTheEasternColumnToNone(w);
    w.sampleE = driverstest::Values({5, 5});
    w.sampleN = driverstest::Values({5, 25});
    w.inputs.Samples = {&w.sampleE, &w.sampleN, &w.sampleD, 2, false};
}

// The closing message over the lines of its contaminants.
QString WithoutEstimateMessage(const QStringList& lines)
{
    return "A pooled contaminant without an estimate at a new sample location was given no extra datum there:\n"
           + lines.join('\n');
}

// A block to which no contaminant gave a risk ranks as a pooled risk of 0, as the Area of Concern
// and the cost curve count it: the design places every sample asked for that qualifies, at the
// places and in the order it always has (the tie-break deciding among such blocks), ends early
// only when no block qualifies any more, and names each contaminant without an estimate at its
// places, ten of them and then how many more.
TEST_F(PooledTest, PooledDesignRanksABlockWithoutAnyRiskAsNoRisk)
{
    using Places = std::vector<std::pair<double, double>>;
    struct Case {
        const char* what;
        std::function<void(PooledWorkspace&)> site;
        modSampleNodeQualification::Separation separation;
        qint32 requested;
        Places places;
        std::vector<QString> messages;
    };
    const std::vector<Case> cases = {
        {"the eastern column reached by neither, every block asked",
         LeaveTheEasternColumnToNone,
         {},
         12,
         {{15, 25}, {15, 15}, {5, 25}, {5, 5}, {15, 5}, {5, 15}, {25, 15}, {25, 25}, {25, 5}, {35, 25}, {35, 5},
          {35, 15}},
         {WithoutEstimateMessage({"A: 6 of the 12 locations, (25, 15), (25, 25), (25, 5), (35, 25), (35, 5) and "
                                  "(35, 15).",
                                  "B: 3 of the 12 locations, (35, 25), (35, 5) and (35, 15)."})}},
        {"separated by at least 11, more asked than qualify",
         LeaveTheEasternColumnToNoneAndSampleTheWest,
         {true, 11},
         8,
         {{15, 15}, {25, 25}, {25, 5}, {35, 15}},
         {modSampleNodeQualification::NoMoreQualifyingNodesText(4),
          WithoutEstimateMessage({"A: 3 of the 4 locations, (25, 25), (25, 5) and (35, 15).",
                                  "B: 1 of the 4 locations, (35, 15)."})}},
        {"separated by at least 25, only a block without a risk qualifying",
         LeaveTheEasternColumnToNoneAndSampleTheWest,
         {true, 25},
         5,
         {{35, 5}},
         {modSampleNodeQualification::NoMoreQualifyingNodesText(1),
          WithoutEstimateMessage({"A: 1 of the 1 locations, (35, 5).", "B: 1 of the 1 locations, (35, 5)."})}},
        // The blocks summing to 0 and those without a risk tie, the tie-break taking them in turn:
        // ranked last, the eastern column would wait for every western block.
        {"risks summing to 0 beside the eastern column reached by neither, every block asked",
         MeasureZerosBesideTheEasternColumnReachedByNone,
         {},
         12,
         {{25, 25}, {25, 15}, {25, 5}, {5, 5}, {35, 25}, {15, 5}, {35, 5}, {5, 15}, {15, 15}, {35, 15}, {5, 25},
          {15, 25}},
         {WithoutEstimateMessage({"A: 6 of the 12 locations, (25, 25), (25, 15), (25, 5), (35, 25), (35, 5) and "
                                  "(35, 15).",
                                  "B: 9 of the 12 locations, (5, 5), (35, 25), (15, 5), (35, 5), (5, 15), (15, 15), "
                                  "(35, 15), (5, 25) and (15, 25)."})}},
        {"risks summing to 0 beside the eastern column reached by neither, separated by at least 11",
         MeasureZerosBesideTheEasternColumnReachedByNone,
         {true, 11},
         8,
         {{25, 15}, {35, 5}, {15, 25}},
         {modSampleNodeQualification::NoMoreQualifyingNodesText(3),
          WithoutEstimateMessage({"A: 2 of the 3 locations, (25, 15) and (35, 5).",
                                  "B: 2 of the 3 locations, (35, 5) and (15, 25)."})}},
        {"A below zero where B is not estimated",
         KrigeAWithNegativeWeightsWhereBIsNotEstimated,
         {},
         12,
         {{5, 25}, {5, 15}, {5, 5}, {15, 5}, {15, 15}, {15, 25}, {35, 25}, {25, 5}, {35, 5}, {25, 15}, {35, 15},
          {25, 25}},
         {WithoutEstimateMessage({"A: 6 of the 12 locations, (15, 15), (15, 25), (35, 5), (25, 15), (35, 15) and "
                                  "(25, 25).",
                                  "B: 6 of the 12 locations, (35, 25), (25, 5), (35, 5), (25, 15), (35, 15) and "
                                  "(25, 25)."})}},
        {"three contaminants sampled west of x = 70 on 12 x 10 blocks, 100 asked",
         [](PooledWorkspace& w) {
             SpreadSamplesOfThreeContaminants(w, {Box{0, 70, 0, 100}, Box{0, 60, 0, 100}, Box{10, 70, 20, 100}});
         },
         {},
         100,
         {{55, 65}, {25, 55}, {15, 45}, {15, 55}, {55, 75}, {25, 65}, {5, 85}, {25, 75}, {15, 75}, {55, 85}, {5, 75},
          {35, 65}, {35, 55}, {35, 45}, {15, 85}, {15, 65}, {25, 45}, {25, 35}, {5, 95}, {55, 95}, {5, 55}, {5, 65},
          {35, 35}, {15, 35}, {65, 75}, {5, 45}, {45, 45}, {45, 35}, {45, 65}, {15, 95}, {25, 25}, {45, 85},
          {55, 45}, {55, 55}, {55, 35}, {5, 35}, {65, 85}, {65, 95}, {65, 45}, {45, 95}, {35, 75}, {35, 25},
          {45, 75}, {25, 85}, {45, 55}, {35, 15}, {65, 35}, {75, 95}, {75, 45}, {25, 15}, {75, 85}, {25, 95},
          {75, 75}, {75, 35}, {75, 55}, {65, 55}, {65, 65}, {45, 25}, {15, 25}, {75, 65}, {35, 85}, {75, 25},
          {5, 25}, {65, 25}, {45, 15}, {55, 25}, {15, 15}, {5, 15}, {55, 15}, {75, 15}, {35, 95}, {35, 5}, {65, 15},
          {45, 5}, {15, 5}, {25, 5}, {5, 5}, {55, 5}, {65, 5}, {75, 5}, {85, 5}, {95, 5}, {105, 5}, {115, 5},
          {85, 15}, {95, 15}, {105, 15}, {115, 15}, {85, 25}, {95, 25}, {105, 25}, {115, 25}, {85, 35}, {95, 35},
          {105, 35}, {115, 35}, {85, 45}, {95, 45}, {105, 45}, {115, 45}},
         {WithoutEstimateMessage(
             {"A: 20 of the 100 locations, (85, 5), (95, 5), (105, 5), (115, 5), (85, 15), (95, 15), (105, 15), "
              "(115, 15), (85, 25), (95, 25) and 10 more.",
              "B: 30 of the 100 locations, (75, 95), (75, 45), (75, 85), (75, 75), (75, 35), (75, 55), (75, 65), "
              "(75, 25), (75, 15), (75, 5) and 20 more.",
              "C: 28 of the 100 locations, (35, 5), (45, 5), (15, 5), (25, 5), (5, 5), (55, 5), (65, 5), (75, 5), "
              "(85, 5), (95, 5) and 18 more."})}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PooledWorkspace w(CaseFolder(folder, ++round));
        c.site(w);
        Samples pooledData({}, {}, {});
        pooledData.eastings = w.sampleE;
        pooledData.northings = w.sampleN;
        pooledData.values = runtime::Array1<double>(1, w.sampleE.Count());
        pooledData.included = driverstest::AllIncluded(w.sampleE.Count());
        NewSamples found;
        clsErrorReport report;
        messages.clear();
        modPooledDataDesign::CalculateSamplesForPooledData(c.requested, w.inputs, pooledData.Design(), c.separation,
                                                           {}, found, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        Places places;
        for (qint32 m = 1; m <= found.Identified; ++m)
            places.emplace_back(found.Easting(m), found.Northing(m));
        EXPECT_EQ(places, c.places);
        const auto texts = [](const std::vector<QString>& shown) {
            std::vector<std::string> out;
            for (const QString& text : shown)
                out.push_back(text.toStdString());
            return out;
        };
        EXPECT_EQ(texts(messages), texts(c.messages));
    }
}

}  // namespace
