/*
 * Checks how the decision rules turn block estimates into probabilities, flags, counts and areas,
 * and how the probability, area-of-concern and cost-effectiveness drivers pick their threshold and
 * unit. The first tests call the rules directly on tiny grids. The later ones share a fixture that
 * ties samples, one grid, a correlation model and a fake risk bridge into argument structs
 * pointing at its own members. A test changes a member, runs a driver through Probability,
 * Remedial or Cost, and reads the outputs from other members. Drivers report failures in the error
 * report, not by throwing, so table rows reset it before each run.
 */
#include "app/modelling/maps/modDecisionMaps.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/tests/drivers_TestSupport.h"
#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace driverstest;
using namespace modDecisionMaps;
using namespace modMapProducts;

namespace {

// Answers of the risk components, and what was asked of them; a negative concentration's risk is
// refused, as the human-health component refuses it.
class FakeBridge : public RiskBridge {
public:
    // The three factors differ from each other and from 1, so a converted number shows which
    // calculation produced it. A concentration of 4 becomes 8 as a risk, 2 as a benchmark ratio
    // and 12 as a dose, while an unconverted value stays 4.
    double riskFactor = 2, ratioFactor = 0.5, doseFactor = 3;
    // As set here, no decision value can be had: the goal is 0 and both the ecological and the
    // custom lookups answer false. The tests of stopped runs rely on these defaults, and a test
    // that needs a value has to set it first.
    double prg = 0;
    bool ecologicalOk = false, benchmarkOk = true, customOk = false;
    double ecologicalValue = 0, customValue = 0;
    QString customName;
    // Logs the requests in the order they arrive, so a test can check both what was asked and in
    // which sequence. IsSetUp, CalculateSingleRiskValue and ReadToxicologicalClassesOfContaminants
    // leave no entry.
    std::vector<QString> calls;

    bool IsSetUp() const override { return true; }
    bool CalculateRiskValuesForOneContaminant(qint32, bool corrected, const runtime::Array1<double>& c,
                                              runtime::Array1<double>& out, QString& failure) override
    {
        calls.push_back(corrected ? QStringLiteral("corrected risk") : QStringLiteral("risk"));
        // One negative concentration refuses the whole array before anything is written to out.
        // Unset is let through whatever its sign, because it marks a block without an estimate and
        // not a concentration.
        for (double v : c)
            if (v < 0 && v != Unset) {
                failure = QStringLiteral("Lead: the concentration %1 is negative; its risk is refused.").arg(v);
                return false;
            }
        return Scale(c, riskFactor, out);
    }
    bool CalculateSingleRiskValue(qint32, bool, double c, double& r, QString&) override
    {
        r = riskFactor * c;
        return true;
    }
    double CalculatePRGValue(qint32) override
    {
        calls.push_back(QStringLiteral("goal"));
        return prg;
    }
    void SelectHumanHealthScenario(qint32, clsErrorReport&) override { calls.push_back(QStringLiteral("scenario")); }
    // The value is written even when the answer is false. A caller must therefore go by the
    // returned flag: with ecologicalOk false and ecologicalValue 2 it receives a plausible 2 that
    // it may not use.
    bool RetrieveEcologicalDecisionValue(const QString&, double& value) override
    {
        calls.push_back(QStringLiteral("ecological value"));
        value = ecologicalValue;
        return ecologicalOk;
    }
    bool RetrieveCustomCriterionValue(qint32, qint32& field, double& value, QString& name) override
    {
        calls.push_back(QStringLiteral("custom field %1").arg(field));
        value = customValue;
        name = customName;
        return customOk;
    }
    bool RetrieveBenchmarkRatioValues(const QString&, const runtime::Array1<double>& c, runtime::Array1<double>& out,
                                      bool, QString&) override
    {
        calls.push_back(QStringLiteral("ratios"));
        // The short circuit leaves out untouched when the benchmark is refused, so the caller's
        // levels cannot come back half converted from here.
        return benchmarkOk && Scale(c, ratioFactor, out);
    }
    bool RetrieveDailyDoseValues(const QString&, const runtime::Array1<double>& c, runtime::Array1<double>& out, bool,
                                 QString&) override
    {
        calls.push_back(QStringLiteral("doses"));
        return Scale(c, doseFactor, out);
    }
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>&, std::vector<bool>&, std::vector<bool>&,
                                                std::vector<bool>&, QString&) override
    {
        return false;
    }

private:
    // Gives out the same bounds as c, whatever its lower bound, and multiplies each entry. Unset
    // is copied and not scaled, since a scaled marker would no longer compare equal to Unset and
    // would pass for a real value.
    static bool Scale(const runtime::Array1<double>& c, double f, runtime::Array1<double>& out)
    {
        out.ReDim(c.LBound(), c.UBound());
        for (long i = c.LBound(); i <= c.UBound(); ++i)
            out(i) = c(i) == Unset ? Unset : f * c(i);
        return true;
    }
};

// BlockProbability and the flagging rules over small hand-made grids.
TEST(DecisionRules, BlockProbabilityByScheme)
{
    // For the first row z = (15 - 12) / sqrt(4) = 1.5, and the chance of exceeding 15 is 1 -
    // 0.9331928, about 0.067. In the log-normal row the log variance is ln(1 + 25 / 100) = 0.2231
    // and the log mean ln 10 - 0.1116 = 2.1910, so z = (ln 12 - 2.1910) / 0.4724 = 0.622 and the
    // chance is 0.2669. Without a positive variance the answer is 1 or 0, and equality gives 0.
    // Under scheme 4 the estimate already is the probability.
    const struct {
        const char* name;
        qint32 scheme;
        double e, v, t;
        bool logNormal;
        double expected;
    } cases[] = {
        {"kriged", 3, 12, 4, 15, false, 1 - 0.9331928},
        {"log-normal", 3, 10, 25, 12, true, 0.2669205},
        {"no variance, above", 3, 16, 0, 15, false, 1},
        {"no variance, below", 3, 14, 0, 15, false, 0},
        {"no variance, equal", 3, 15, 0, 15, false, 0},
        {"negative variance under log-normal", 3, 16, -1, 15, true, 1},
        {"outside routine's marker", 3, -999, 4, 15, false, Unset},
        {"unestimated", 3, Unset, Unset, 15, false, Unset},
        {"indicator kriging", 4, 0.37, Unset, 15, false, 0.37},
        {"indicator kriging, unestimated", 4, -999, Unset, 15, false, Unset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(BlockProbability(c.scheme, c.e, c.v, c.t, c.logNormal), c.expected, 1e-6);
    }
    // With a positive variance the log-normal form needs the logarithm of the estimate, so 0 and
    // negative estimates throw. The marker -999 and Unset are different: they mean no estimate and
    // yield Unset.
    EXPECT_THROW(BlockProbability(3, 0, 4, 15, true), RuntimeFault);
    EXPECT_THROW(BlockProbability(3, -2, 4, 15, true), RuntimeFault);
}

// Builds a single row of blocks, each 10 x 10 and 2 high. The height only counts where a test asks
// for a volume; with the default of one layer the block numbers simply run along the row from 1.
clsGeospatialParameters Strip(qint32 blocks, qint32 scheme, qint32 layers = 1)
{
    clsGeospatialParameters g = Grid(blocks, 1, 0, 0, 10, scheme);
    g.setNumberOfZ(layers);
    g.setZSize(2);
    return g;
}

TEST(DecisionRules, BlockScaleJudgesEachBlockWithTheConfidence)
{
    // A kriged block is flagged when its upper bound exceeds the threshold. At confidence 0.9 the
    // factor is 1.2816, so estimate 8 with variance 4 gives 8 + 1.2816 x 2 = 10.563, above 10,
    // while 7.4 gives 9.963 and stays clear. In logs, z = 0 gives exp(2.191) = 8.94, below 12, and
    // z = 1.28 gives about 16.4, above it. Under indicator kriging the probability is compared
    // with 1 - 0.9 = 0.1. Inverse distance has no variance, so the estimate decides alone.
    const struct {
        const char* name;
        qint32 scheme;
        double p, e, v, t;
        bool logNormal;
        double flag;
    } cases[] = {
        {"estimate below, bound above (10.5631)", 3, 0.9, 8, 4, 10, false, -1},
        {"bound just below", 3, 0.9, 7.4, 4, 10, false, 0},
        {"no variance: the estimate alone", 3, 0.9, 9.9, 0, 10, false, 0},
        {"no variance, estimate above", 3, 0.2, 10.1, 0, 10, false, -1},
        {"log-normal, z = 0", 3, 0.5, 10, 25, 12, true, 0},
        {"log-normal, z = 1.28", 3, 0.9, 10, 25, 12, true, -1},
        {"indicator: probability above 1 - p", 4, 0.9, 0.2, Unset, 10, false, -1},
        {"indicator: probability below 1 - p", 4, 0.9, 0.05, Unset, 10, false, 0},
        {"inverse distance: the estimate", 2, 0.9, 10.5, Unset, 10, false, -1},
        {"inverse distance, equal", 2, 0.9, 10, Unset, 10, false, 0},
        {"unestimated", 3, 0.9, Unset, 4, 10, false, 0},
        {"outside routine's marker", 3, 0.9, -999, 4, 10, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const clsGeospatialParameters grid = Strip(1, c.scheme);
        // The 7 is neither of the two legal flags, 0 and -1, so a block that the rule skipped
        // without writing would show up in the comparison below.
        runtime::Array1<double> flags{7}, estimates{c.e}, variances{c.v};
        long count = 0;
        FlagBlocksByConfidence(grid, c.p, runtime::Array1<bool>{true}, estimates, variances, c.logNormal, c.t, flags,
                               count);
        EXPECT_EQ(flags(1), c.flag);
        EXPECT_EQ(count, c.flag == -1 ? 1 : 0);
    }
    // An excluded block is never flagged.
    const clsGeospatialParameters grid = Strip(2, 3);
    runtime::Array1<double> flags(1, 2);
    long count = 0;
    // Both blocks hold 50, far above the threshold of 10, so only the inclusion flag can explain
    // the different outcome.
    FlagBlocksByConfidence(grid, 0.9, runtime::Array1<bool>{false, true}, {50, 50}, {1, 1}, false, 10, flags, count);
    EXPECT_EQ(flags, (runtime::Array1<double>{0, -1}));
    EXPECT_EQ(count, 1);
}

// Four blocks with estimates 11, 12, 1 and 13 against 10 give three flags, because scheme 2
// compares the estimate alone. In two dimensions the area is 3 x 10 x 10 = 300; in three it is
// multiplied by the block height of 2 and becomes a volume of 600.
TEST(DecisionRules, AreaIsCountTimesBlockFaceAndDepthOnlyIn3D)
{
    const clsGeospatialParameters grid = Strip(2, 2, 2);  // 10 x 10 x 2 blocks
    const runtime::Array1<double> estimates{11, 12, 1, 13}, none;
    const runtime::Array1<bool> included{true, true, true, true};
    for (bool threeD : {false, true}) {
        long count = 0;
        double area = 0;
        runtime::Array1<double> flags;
        FlagBlocksForRemediation(BlockScale, threeD, grid, 0.9, included, estimates, estimates, false, 10, none, count,
                                 area, flags);
        EXPECT_EQ(count, 3);
        EXPECT_EQ(flags, (runtime::Array1<double>{-1, -1, 0, -1}));
        EXPECT_DOUBLE_EQ(area, threeD ? 600 : 300);
    }
    // A decision scale of 3 selects no rule. The outputs start with stale contents, 9, 9 and a
    // one-element array, to prove that they are still reset: count and area to 0, and the flags to
    // one 0 for each of the four blocks.
    long count = 9;
    double area = 9;
    runtime::Array1<double> flags{1};
    FlagBlocksForRemediation(3, false, grid, 0.9, included, estimates, estimates, false, 10, none, count, area, flags);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(flags, (runtime::Array1<double>{0, 0, 0, 0}));
}

// The third block throws only after 50 and 60 have been flagged. The outputs must then be cleared
// before the fault leaves the function, or a caller that catches it would show a partial area of
// two blocks as if it were the result.
TEST(DecisionRules, FailedFlaggingLeavesNoFlagAndNoArea)
{
    // Log-normal with an estimate not above 0 after two blocks were already flagged.
    const clsGeospatialParameters grid = Strip(3, 3);
    long count = 0;
    double area = 0;
    runtime::Array1<double> flags;
    EXPECT_THROW(FlagBlocksForRemediation(BlockScale, false, grid, 0.9, {true, true, true}, {50, 60, -1}, {1, 1, 1},
                                          true, 10, {}, count, area, flags),
                 RuntimeFault);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(flags, (runtime::Array1<double>{0, 0, 0}));
}

class SiteAverage : public DriversTest {};

TEST_F(SiteAverage, RemediatesHighestFirstUntilTheAverageMeetsTheThreshold)
{
    // In the first row the average is 20 / 4 = 5. Replacing 10 by the post value 6 gives 4,
    // replacing 8 gives 3.5, and replacing 2 would raise it to 4.5, so flagging stops and 3.5 is
    // reported as the lowest possible. In the third row 6 / 4 = 1.5 equals the threshold, which
    // counts as met. With equal estimates the earlier block goes first: 9, then the first 4,
    // leaves 4 / 3, below 2.
    const struct {
        const char* name;
        std::vector<double> estimates;
        std::vector<bool> included;
        double post, t;
        std::vector<double> flags;
        const char* message;  // the lowest average named, empty for none
    } cases[] = {
        {"average rises after two", {10, 8, 2, 0}, {1, 1, 1, 1}, 6, 3, {-1, -1, 0, 0}, "3.5"},
        {"met after one", {10, 8, 2, 0}, {1, 1, 1, 1}, 1, 4, {-1, 0, 0, 0}, ""},
        {"already met", {3, 2, 1, 0}, {1, 1, 1, 1}, 0, 1.5, {0, 0, 0, 0}, ""},
        {"last block raises the average", {10, 4}, {1, 1}, 5, 3, {-1, 0}, "4.5"},
        {"every block and still above", {10, 8}, {1, 1}, 5, 3, {-1, -1}, "5"},
        {"equal estimates keep block order", {4, 9, 4}, {1, 1, 1}, 0, 2, {-1, -1, 0}, ""},
        // With four blocks in the denominator the site would already meet 5.
        {"excluded and unestimated do not count", {10, 100, Unset, 2}, {1, 0, 1, 1}, 0, 5, {-1, 0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up across rows, so without clearing them a row that expects silence would
        // see the text of an earlier one.
        messages.clear();
        const qint32 n = qint32(c.estimates.size());
        runtime::Array1<bool> included(1, n);
        runtime::Array1<double> post(1, n);
        // The arrays handed to the rule start at index 1, the vectors in the table at 0, hence the
        // shift by one.
        for (qint32 i = 1; i <= n; ++i) {
            included(i) = c.included[i - 1];
            post(i) = c.post;
        }
        runtime::Array1<double> flags;
        long count = 0;
        FlagBlocksForSiteAverage(n, included, runtime::Array1<double>::FromVector(c.estimates), c.t, flags, count,
                                 post);
        EXPECT_EQ(flags, runtime::Array1<double>::FromVector(c.flags));
        long flagged = 0;
        for (double f : c.flags)
            flagged += f == -1 ? 1 : 0;
        EXPECT_EQ(count, flagged);
        if (*c.message)
            EXPECT_EQ(messages, std::vector<QString>{LowestSiteAverageMessage(QString::fromLatin1(c.message).toDouble())});
        else
            EXPECT_TRUE(messages.empty());
    }
    // The loop above compares the message with the output of the same function, so a change of
    // wording would go unnoticed there. This check pins the text itself, including the double
    // space after the first sentence and 3.5 printed without trailing zeros.
    EXPECT_EQ(LowestSiteAverageMessage(3.5),
              QStringLiteral("It is not possible to achieve the decision goal given the post remediation value.  The "
                             "lowest site average possible is 3.5. Result shows area to remediate to achieve this "
                             "value."));
}

// Five samples on a 10 x 10 grid of 10 m blocks, kriged with a 30 m search (the far corner
// stays unestimated); the general analysis with criterion 3.
class DecisionMapsTest : public DriversTest {
protected:
    DecisionMapsTest()
    {
        // The same grid object is held by this member and by the collection under key "1". A
        // change made through the member therefore reaches Probability and Remedial, which take it
        // from Settings, as well as Cost, which also passes the collection.
        grid = std::make_shared<clsGeospatialParameters>(Grid(10, 10, 0, 0, 10, clsGeospatialParameters::OrdinaryKriging));
        grid->setSearchRadiusAlongMajorAxis(30);
        grid->setSearchRadiusAlongMinorAxis(30);
        grids.Add(QStringLiteral("1"), grid);
        cutoffs.Add(QStringLiteral("1"), std::make_shared<clsIndicatorCutoffs>());
        auto& model = *structural.Add(QStringLiteral("1"))->BasicCorrelationModels().Item(1);  // slot "OK"
        // With no nugget, kriging reproduces a sample at its own location with zero variance.
        // Several tests rely on this for block 1, whose sample has the value 1.
        model.setNugget(0);
        model.FirstModel().setStructureId(1);
        model.FirstModel().setMajorRange(50);
        model.FirstModel().setMinorRange(50);
        model.FirstModel().setContribution(1);
        model.FirstModel().setHorizontalAngle(0);
        analysisTypes.setNumber(4);
        analysisTypes.setSelectedAnalysis(1);
        analysisTypes.setSelectedCriteria(4, 6);
        // Stores the addresses of fixture members. Later changes to the analysis types, the bridge
        // or the ecological parameters therefore take effect without rebuilding this struct, while
        // the criterion of 3 is a copy that has to be changed in analysis itself.
        analysis = {&analysisTypes, true, &bridge, &riskParameters, &ecological, 1, 1, QStringLiteral("Lead"), 3, 6};
        ecological.setDecisionBasis(1);
    }

    // The sample count is taken anew at every call, so a test may replace the arrays with ones of
    // another length. All four have to be replaced together, because one count serves them all.
    MapSamples Samples() const { return {qint32(values.Count()), &eastings, &northings, &depths, &values, false}; }
    // The log-normal switch is passed by value at the moment of the call, so it must be set before
    // the run. It does not affect Cost, which reads the logNormals array.
    EstimationSettings Settings() const
    {
        return {grid.get(), &structural.Item(QStringLiteral("1"))->BasicCorrelationModels(),
                cutoffs.Item(QStringLiteral("1")).get(), false, logNormal};
    }
    MapProductArrays Arrays()
    {
        return {&resultValues, &varianceValues, &includeFlags, &dataResultValues, &dataIncludeFlags, &note};
    }
    // The returned function captures this and writes into statusTexts, so it must not outlive the
    // fixture. Each entry joins panel and text with a colon, as in "1:Calculating . . .".
    StatusText Status()
    {
        return [this](int panel, const QString& text) { statusTexts.push_back(QString::number(panel) + ":" + text); };
    }
    DecisionValues Values() { return {&threshold, &customValue, &customName}; }

    void Probability() { DevelopProbabilityMap(Status(), analysis, {}, Samples(), Settings(), Arrays(), Values(), success, report); }
    void Remedial(qint32 scale, double confidence = 0.9, double post = 0)
    {
        remedial.DecisionScale = scale;
        remedial.ConfidenceLevel = confidence;
        remedial.PostRemediationValue = post;
        DevelopRemedialMap(Status(), analysis, remedial, {}, Samples(), Settings(), Arrays(),
                           {&estimateValues, &blocks, &area}, Values(), report);
    }
    // Cost passes the collections of grids and models in the curve settings and the item's own
    // grid as a separate argument. Costs and levels come back in members that the next run
    // overwrites, so a test that compares two curves has to copy the first.
    void Cost(qint32 scale)
    {
        CostEffectivenessSettings s;
        s.Curve.DecisionScale = scale;
        s.Curve.GeospatialParameters = &grids;
        s.Curve.StructuralModels = &structural;
        s.Curve.IndicatorCutoffs = &cutoffs;
        s.Curve.AssumeLogNormal = &logNormals;
        s.Curve.PostRemediationConcentrations = &postValues;
        s.Curve.NumberOfCleanupLevels = 21;
        s.ConfidenceLevels = &confidences;
        s.CostPerBlock = &costPerBlock;
        DevelopCostEffectivenessMap(Status(), analysis, s, {}, Samples(), *grid, Arrays(), costs, levels, Values(),
                                    success, report);
    }

    std::shared_ptr<clsGeospatialParameters> grid;
    colGeospatialParameters grids;
    colStructuralModels structural;
    colIndicatorCutoffs cutoffs;
    bool logNormal = false;
    clsAnalysisTypes analysisTypes;
    clsRiskParameters riskParameters;
    clsEcologicalRiskParameters ecological;
    FakeBridge bridge;
    DecisionAnalysis analysis;
    RemedialSettings remedial;
    // The namespace is spelled out here because the member function Values of this class hides the
    // helper of the same name.
    runtime::Array1<double> values = driverstest::Values({1, 3, 6, 2, 4});
    runtime::Array1<double> eastings = driverstest::Values({5, 25, 45, 15, 35});
    runtime::Array1<double> northings = driverstest::Values({5, 15, 45, 35, 25});
    runtime::Array1<double> depths = driverstest::Values({0, 0, 0, 0, 0});
    runtime::Array1<bool> logNormals = runtime::Array1<bool>(0, 1);
    runtime::Array1<double> postValues = runtime::Array1<double>(0, 1);
    // These arrays run from 0 to 1, and slot 0 is filler. The data of item 1 sit at index 1: a
    // confidence of 0.8 and a cost of 100 per block.
    runtime::Array1<double> confidences = runtime::Array1<double>::FromVector({0, 0.8}, 0);
    runtime::Array1<double> costPerBlock = runtime::Array1<double>::FromVector({0, 100}, 0);

    runtime::Array1<double> resultValues, varianceValues, dataResultValues, estimateValues, costs, levels;
    runtime::Array1<bool> includeFlags, dataIncludeFlags;
    double threshold = 0, customValue = 0, area = 0;
    long blocks = 0;
    QString customName, note;
    std::vector<QString> statusTexts;
    clsErrorReport report;
    bool success = false;
};

// The general analysis takes its threshold from the criterion and must not consult the bridge at
// all, hence the check for an empty call log. The driver appends its own name to the caller's
// error location even when it succeeds.
TEST_F(DecisionMapsTest, ProbabilityMapOfTheGeneralAnalysis)
{
    report.setErrorLocation(QStringLiteral("Toolbar"));
    Probability();

    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_TRUE(success);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("Toolbar\\DevelopProbabilityMap"));
    EXPECT_EQ(statusTexts, std::vector<QString>{QStringLiteral("1:Calculating . . .")});
    EXPECT_EQ(threshold, 3);
    EXPECT_TRUE(bridge.calls.empty());
    ASSERT_EQ(resultValues.UBound(), 100);
    EXPECT_NEAR(resultValues(1), 0, 1e-9);  // block of sample 1 (value 1, no variance)
    // Block 100 lies more than 60 m from the nearest sample, at (45, 45), well outside the 30 m
    // search, so it keeps the marker and does not become a probability of 0.
    EXPECT_EQ(resultValues(100), Unset);
    for (double p : resultValues)
        EXPECT_TRUE(p == Unset || (p >= 0 && p <= 1)) << p;
    // Sample 2 equals the threshold and does not exceed it.
    EXPECT_EQ(dataResultValues, (runtime::Array1<double>{0, 0, 1, 0, 1}));
}

TEST_F(DecisionMapsTest, ProbabilityMapStopsWhenNoDecisionValue)
{
    // Each analysis stops in its own way: the rows differ in description, in whether the location
    // is kept, emptied or set to "(NA)", and in whether the user also sees a message. They are
    // exact expectations, so merging the stop paths of the driver would break some of them.
    const struct {
        const char* name;
        qint32 analysis;
        bool notSetUp;
        const char* description;
        const char* location;
        bool success;
        bool message;
    } cases[] = {
        {"ecological", 3, false, "Benchmark value not available or canceled.", "", false, false},
        {"human health, goal 0", 2, false, "Risk component could not be calculated or was equal to zero", "(NA)",
         false, true},
        {"custom", 4, false, "Criteria not available.", "(NA)", true, false},
        {"ecological, not set up", 3, true, "Benchmark value not available or canceled.", "", false, false},
        {"human health, not set up", 2, true, "The risk component is not set up, so no risk value can be calculated.",
         "Toolbar\\DevelopProbabilityMap", false, false},
        {"custom, not set up", 4, true, "Criteria not available.", "(NA)", true, false},
    };
    RiskBridgeNotSetUp none;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        report.Reset();
        report.setErrorLocation(QStringLiteral("Toolbar"));
        // Preset to true so that a stop that sets it to false can be told from one that leaves it
        // alone.
        success = true;
        resultValues.Erase();
        analysisTypes.setSelectedAnalysis(c.analysis);
        // The cast is needed because the two branches point to different derived classes and the
        // conditional operator finds no common type for them by itself.
        analysis.Risk = c.notSetUp ? static_cast<RiskBridge*>(&none) : &bridge;
        Probability();
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QString::fromLatin1(c.description));
        EXPECT_EQ(report.ErrorLocation(), QString::fromLatin1(c.location));
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message)
            EXPECT_EQ(messages[0], QStringLiteral("Risk component could not be calculated or was equal to zero. Check toxicological and scenario "
                           "parameters."));
        EXPECT_FALSE(resultValues.IsAllocated());
    }
}

// Sample 5 has the value 4, which lies between the thresholds: it exceeds 2.5 and gets 1, but not
// 4.5 or 5.5 and gets 0. The custom row must stay last, since the checks after the loop read the
// value, name and bridge call that it leaves behind.
TEST_F(DecisionMapsTest, ProbabilityMapTakesTheAnalysisValue)
{
    bridge.ecologicalOk = true;
    bridge.ecologicalValue = 2.5;
    bridge.prg = 4.5;
    bridge.customOk = true;
    bridge.customValue = 5.5;
    bridge.customName = QStringLiteral("Tier 2");
    const struct {
        qint32 analysis;
        double threshold;
    } cases[] = {{2, 4.5}, {3, 2.5}, {4, 5.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis);
        report.Reset();
        analysisTypes.setSelectedAnalysis(c.analysis);
        Probability();
        ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
        EXPECT_EQ(threshold, c.threshold);
        EXPECT_EQ(dataResultValues(5), 4 > c.threshold ? 1 : 0);
    }
    EXPECT_EQ(customValue, 5.5);
    EXPECT_EQ(customName, QStringLiteral("Tier 2"));
    EXPECT_EQ(bridge.calls.back(), QStringLiteral("custom field 6"));
}

// A threshold of 0 has no logarithm. The run ends before any result array is allocated, and the
// fault arrives in the report with its runtime number, unlike the -1 used when a decision value is
// missing.
TEST_F(DecisionMapsTest, LogNormalThresholdNotAboveZeroIsReportedNotMapped)
{
    logNormal = true;
    analysis.ConcentrationCriterion = 0;
    Probability();
    EXPECT_EQ(report.ErrorID(), RuntimeFault::InvalidProcedureCall);
    EXPECT_TRUE(report.ErrorDescription().contains(QStringLiteral("decision threshold")));
    EXPECT_FALSE(success);
    EXPECT_FALSE(resultValues.IsAllocated());
}

// Counts the blocks marked -1, the value that means remediate, so that the driver's own count can
// be checked against the array it returned.
long Flagged(const runtime::Array1<double>& flags)
{
    long n = 0;
    for (double f : flags)
        n += f == -1 ? 1 : 0;
    return n;
}

TEST_F(DecisionMapsTest, AreaOfConcernOfTheGeneralAnalysis)
{
    report.setErrorLocation(QStringLiteral("Toolbar"));
    Remedial(BlockScale);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("Toolbar\\DevelopRemedialMap"));
    EXPECT_EQ(threshold, 3);
    ASSERT_EQ(resultValues.UBound(), 100);
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(blocks, Flagged(resultValues));
    // The item is two-dimensional, so each flagged block adds its face of 10 x 10 = 100 and no
    // height.
    EXPECT_DOUBLE_EQ(area, blocks * 100.0);
    // In this map the result array holds flags and the estimates go to an array of their own. A
    // block without an estimate is therefore 0 among the flags but Unset among the estimates.
    EXPECT_EQ(resultValues(100), 0);     // unestimated
    EXPECT_EQ(estimateValues(100), Unset);
    EXPECT_NEAR(estimateValues(1), 1, 1e-6);
    EXPECT_EQ(varianceValues.UBound(), 100);
    EXPECT_EQ(dataResultValues, values);

    // The site scale on the same estimates remediates until the average is at most 3.
    Remedial(SiteScale, 0.9, 0);
    ASSERT_EQ(report.ErrorID(), 0);
    // Recomputes the site average independently: flagged blocks count with the post value 0, the
    // others with their estimate, and blocks without an estimate are left out of both sum and
    // divisor. Since the post value is 0, the goal of 3 can be reached.
    double sum = 0;
    long valid = 0;
    for (long b = 1; b <= 100; ++b)
        if (estimateValues(b) != Unset) {
            sum += resultValues(b) == -1 ? 0 : estimateValues(b);
            ++valid;
        }
    EXPECT_LE(sum / valid, 3);
    EXPECT_EQ(blocks, Flagged(resultValues));
}

TEST_F(DecisionMapsTest, AreaOfConcernFailureLeavesNoArea)
{
    // The successful first run fills blocks and area with real numbers. Without it the zeros
    // checked after the failure could simply be the initial values of the members.
    Remedial(BlockScale);
    ASSERT_GT(blocks, 0);
    // Under log-normal a threshold of 0 has no logarithm; the flagging fails after the kriging.
    logNormal = true;
    analysis.ConcentrationCriterion = 0;
    Remedial(BlockScale);
    EXPECT_EQ(report.ErrorID(), RuntimeFault::InvalidProcedureCall);
    EXPECT_TRUE(report.ErrorDescription().contains(QStringLiteral("decision threshold")));
    EXPECT_EQ(blocks, 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(Flagged(resultValues), 0);
}

TEST_F(DecisionMapsTest, AreaOfConcernPostsInTheAnalysisUnit)
{
    bridge.prg = 6;
    bridge.ecologicalOk = true;
    bridge.ecologicalValue = 2;
    // The factors are those of the fake bridge: 2 for risks, 0.5 for benchmark ratios, 3 for
    // doses, with the basis choosing between the last two. Sample 3, with the value 6, is thus
    // posted as 12, 3 or 18. When the goal is not taken, the threshold stays at the criterion 3
    // and the samples remain concentrations, although the analysis is still human health.
    const struct {
        const char* name;
        qint32 analysis;
        qint32 basis;
        bool useGoal;
        double threshold;
        double factor;  // posted = factor * sample value
    } cases[] = {
        {"human health", 2, 1, true, 6, 2},
        {"ecological benchmark", 3, 1, true, 2, 0.5},
        {"ecological dose", 3, 2, true, 2, 3},
        {"goal not taken", 2, 1, false, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report.Reset();
        analysisTypes.setSelectedAnalysis(c.analysis);
        ecological.setDecisionBasis(c.basis);
        analysis.UseAnalysisCriteria = c.useGoal;
        Remedial(BlockScale);
        ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
        EXPECT_EQ(threshold, c.threshold);
        for (long i = 1; i <= 5; ++i)
            EXPECT_DOUBLE_EQ(dataResultValues(i), c.factor * values(i));
    }
}

TEST_F(DecisionMapsTest, AreaOfConcernStopsWhenNoDecisionValue)
{
    RiskBridgeNotSetUp none;
    const struct {
        const char* name;
        qint32 analysis;
        bool notSetUp;
        const char* description;
        // The report starts with an empty location here, so an appended name shows a leading
        // backslash. The rows without one expect the location to have been replaced and not
        // extended.
        const char* location;
    } cases[] = {
        {"ecological", 3, false, "Unavailable value.", "DevelopRemedialMap"},
        {"human health, goal 0", 2, false, "Risk component could not be calculated or was equal to zero", "(NA)"},
        {"custom", 4, false, "Criteria not available.", "(NA)"},
        {"ecological, not set up", 3, true, "Unavailable value.", "DevelopRemedialMap"},
        {"human health, not set up", 2, true, "The risk component is not set up, so no risk value can be calculated.",
         "\\DevelopRemedialMap"},
        {"custom, not set up", 4, true, "Criteria not available.", "(NA)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report.Reset();
        analysisTypes.setSelectedAnalysis(c.analysis);
        analysis.Risk = c.notSetUp ? static_cast<RiskBridge*>(&none) : &bridge;
        Remedial(BlockScale);
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QString::fromLatin1(c.description));
        EXPECT_EQ(report.ErrorLocation(), QString::fromLatin1(c.location));
        EXPECT_FALSE(resultValues.IsAllocated());
    }
}

TEST_F(DecisionMapsTest, ProfessionalJudgementItemDecidesOnTheBayesianProbabilities)
{
    remedial.Medium = 8;
    Remedial(BlockScale);
    EXPECT_EQ(report.ErrorID(), -1);  // no Bayesian map given

    // A 4 x 1 judgement grid of 5 m blocks, unlike the item's own 10 x 10 grid; posterior
    // probabilities 0.05, 0.15, 0.5 and 0.95 with large variances, which must not matter.
    double asked = 0;
    // Stands in for the Bayesian map and records the threshold it was asked for. It replaces the
    // grid as well as the estimates, and it sets the fixture's includeFlags, which the driver also
    // sees through Arrays(). Block 4 is excluded there, so its probability of 0.95 must not lead
    // to a flag.
    remedial.Bayesian = [&](double t, clsGeospatialParameters& judgement, runtime::Array1<double>& e,
                            runtime::Array1<double>& v, clsErrorReport&) {
        asked = t;
        judgement = Grid(4, 1, 0, 0, 5, clsGeospatialParameters::OrdinaryKriging);
        e = driverstest::Values({0.05, 0.15, 0.5, 0.95});
        v = driverstest::Values({0.2, 0.2, 0.2, 0.2});
        includeFlags = runtime::Array1<bool>::FromVector({true, true, true, false}, 1);
    };
    // At confidence 0.9 a block needs a probability above 0.1, which 0.15 and 0.5 have and 0.05
    // has not. At 0.5 the third block only equals the limit and is not flagged. Read as a kriged
    // concentration, that block would have the bound 0.5 + 1.28 x 0.447 = 1.07, below 3, and
    // nothing would be flagged in any row.
    const struct {
        const char* name;
        qint32 scheme;  // the item's own scheme plays no part
        double confidence;
        long blocks;
        std::vector<double> flags;
    } cases[] = {
        {"kriging, 0.9: above 0.1", clsGeospatialParameters::OrdinaryKriging, 0.9, 2, {0, -1, -1, 0}},
        {"inverse distance, 0.9", clsGeospatialParameters::InverseDistance, 0.9, 2, {0, -1, -1, 0}},
        {"kriging, 0.5: strictly above 0.5", clsGeospatialParameters::OrdinaryKriging, 0.5, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report.Reset();
        grid->setChosenInterpolationScheme(c.scheme);
        Remedial(BlockScale, c.confidence);
        ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
        EXPECT_EQ(asked, 3);
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_DOUBLE_EQ(area, double(c.blocks) * 25);  // judgement blocks of 5 x 5
        ASSERT_EQ(resultValues.UBound(), 4);
        for (long b = 1; b <= 4; ++b)
            EXPECT_EQ(resultValues(b), c.flags[std::size_t(b - 1)]) << b;
    }

    report.Reset();
    // Set back to 0 so that the check below proves the site scale is refused before the Bayesian
    // map is requested.
    asked = 0;
    Remedial(SiteScale);
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("Site scale is not available for professional judgment data."));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(blocks, 0);
}

TEST_F(DecisionMapsTest, CostCurveLevelsInTheAnalysisUnit)
{
    Cost(BlockScale);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    ASSERT_TRUE(success);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\DevelopCostEffectivenessMap"));
    // Taken as copies, because every later run overwrites levels. Both reference curves come from
    // the general analysis and are therefore in concentrations; the rows below must equal one of
    // them times the factor.
    const runtime::Array1<double> concentrations = levels;
    ASSERT_EQ(concentrations.UBound(), 21);
    Cost(SiteScale);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    const runtime::Array1<double> siteConcentrations = levels;

    bridge.prg = 6;
    bridge.ecologicalOk = true;
    bridge.ecologicalValue = 2;
    bridge.customOk = true;
    bridge.customValue = 5.5;
    // The asked column fixes the order of the calls: for human health the scenario is selected
    // before the goal is calculated, and the levels are converted last. On the site scale the
    // ecological analysis still fetches its decision value but keeps its levels in concentrations,
    // so no ratios are requested and the factor is 1.
    const struct {
        const char* name;
        qint32 analysis;
        qint32 basis;
        bool useGoal;
        qint32 scale;
        double factor;
        const char* asked;  // the bridge's calls, joined
    } cases[] = {
        {"general", 1, 1, true, BlockScale, 1, ""},
        {"human health, goal not taken", 2, 1, false, BlockScale, 1, ""},
        {"human health", 2, 1, true, BlockScale, 2, "scenario goal corrected risk"},
        {"ecological benchmark", 3, 1, true, BlockScale, 0.5, "ecological value ratios"},
        {"ecological dose", 3, 2, true, BlockScale, 3, "ecological value doses"},
        {"ecological, site scale", 3, 1, true, SiteScale, 1, "ecological value"},
        {"custom", 4, 1, true, BlockScale, 1, "custom field 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report.Reset();
        bridge.calls.clear();
        analysisTypes.setSelectedAnalysis(c.analysis);
        ecological.setDecisionBasis(c.basis);
        analysis.UseAnalysisCriteria = c.useGoal;
        Cost(c.scale);
        ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
        EXPECT_TRUE(success);
        // Call names may contain spaces, so the joined text has to be read as a whole: "scenario
        // goal corrected risk" stands for three calls, not four.
        QStringList asked(bridge.calls.begin(), bridge.calls.end());
        EXPECT_EQ(asked.join(QLatin1Char(' ')), QString::fromLatin1(c.asked));
        const runtime::Array1<double>& expected = c.scale == BlockScale ? concentrations : siteConcentrations;
        ASSERT_EQ(levels.UBound(), expected.UBound());
        for (long i = 1; i <= levels.UBound(); ++i)
            EXPECT_DOUBLE_EQ(levels(i), c.factor * expected(i));
    }
    // These values come from the last row, the custom analysis, and depend on the order of the
    // table.
    EXPECT_EQ(threshold, 5.5);
    EXPECT_EQ(customValue, 5.5);
}

// Kriging falling samples gives the two blocks beyond the last sample negative estimates. Cost
// curves whose levels become risks leave them out, as they leave out blocks without estimate: the
// block-scale curve runs from the smallest estimate at or above zero, the site-scale curve
// averages the others, and each says how many it left out. In concentrations both take every
// estimate, as they always have.
TEST_F(DecisionMapsTest, CostCurvesInRisksLeaveOutTheBlocksBelowZero)
{
    FallingSamples::Krige(*grid, *structural.Item(QStringLiteral("1"))->BasicCorrelationModels().Item(1));
    values = runtime::Array1<double>::FromVector(FallingSamples::Values);
    eastings = runtime::Array1<double>::FromVector(FallingSamples::Eastings);
    northings = runtime::Array1<double>::FromVector(FallingSamples::Northings);
    depths = driverstest::Values({0, 0, 0, 0});
    bool estimated = false;
    // A plain estimation with the same grid, model and samples yields the estimates that the
    // curves are built from. The limits below have to be gathered before the first Cost run,
    // because that run writes to the same result arrays.
    DevelopEstimationMap({}, {}, Samples(), Settings(), Arrays(), estimated, report);
    ASSERT_TRUE(estimated) << report.ErrorDescription().toStdString();
    double lowest = 1e300, lowestKept = 1e300, highest = -1e300, kept = 0;
    long below = 0;
    for (double e : resultValues) {
        lowest = std::min(lowest, e);
        highest = std::max(highest, e);
        below += e < 0 ? 1 : 0;
        if (e >= 0) {
            lowestKept = std::min(lowestKept, e);
            kept += e;
        }
    }
    ASSERT_EQ(below, 2);

    // A goal other than 0 is needed, or the human-health rows would stop before any curve is made.
    // The fake bridge also refuses negative concentrations, so a level below zero sent for
    // conversion would fail the run.
    bridge.prg = 6;
    // On the block scale the first level is the lowest estimate, or in risks 2 times the lowest
    // one not below zero. On the site scale in risks it is 2 times the average of the ten blocks
    // kept, before any is remediated. The 0 in the site-scale row for concentrations is only a
    // placeholder and is not compared.
    const struct {
        const char* name;
        qint32 analysis;
        qint32 scale;
        double first;  // the curve's first level
        bool leavesOut;
    } cases[] = {
        {"concentrations, block scale", 1, BlockScale, lowest, false},
        {"risks, block scale", 2, BlockScale, bridge.riskFactor * lowestKept, true},
        {"concentrations, site scale", 1, SiteScale, 0, false},
        {"risks, site scale", 2, SiteScale, bridge.riskFactor * kept / 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report.Reset();
        note.clear();
        analysisTypes.setSelectedAnalysis(c.analysis);
        Cost(c.scale);
        ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
        ASSERT_TRUE(success);
        if (c.scale == BlockScale) {
            ASSERT_EQ(levels.UBound(), 21);
            EXPECT_NEAR(levels(1), c.first, 1e-12);
            EXPECT_NEAR(levels(21), (c.analysis == 2 ? bridge.riskFactor : 1) * highest, 1e-12);
        } else if (c.leavesOut) {
            EXPECT_NEAR(levels(1), c.first, 1e-12);
        }
        // The note names the two blocks left out and must stay empty for curves in concentrations,
        // which use every estimate. It is cleared before each row so that an earlier text cannot
        // satisfy or spoil the check.
        EXPECT_EQ(note, c.leavesOut ? BlocksBelowZeroLeftOutText(2) : QString());
    }
}

TEST_F(DecisionMapsTest, CostCurveStopsWhenNoDecisionValue)
{
    RiskBridgeNotSetUp none;
    // The two ecological rows split the condition: a retrieved value of 0 stops the curve, and so
    // does a value of 2 whose retrieval was refused. The row without a benchmark gets past the
    // decision value and fails later, when the finished levels are to be converted.
    const struct {
        const char* name;
        qint32 analysis;
        qint32 basis;
        bool notSetUp;
        bool ecologicalOk;
        double ecologicalValue;
        bool benchmarkOk;
        const char* description;
        const char* location;
    } cases[] = {
        {"human health, goal 0", 2, 1, false, true, 1, true,
         "Risk component could not be calculated or was equal to zero", "(NA)"},
        {"ecological value 0", 3, 1, false, true, 0, true, "Unavailable ecological benchmark or process was canceled.",
         "DevelopCostEffectivenessMap"},
        {"ecological cancelled", 3, 1, false, false, 2, true,
         "Unavailable ecological benchmark or process was canceled.", "DevelopCostEffectivenessMap"},
        {"custom", 4, 1, false, true, 1, true, "Unavailable custom criteria or process was canceled.",
         "DevelopCostEffectivenessMap"},
        {"no benchmark for the levels", 3, 1, false, true, 2, false, "Unavailable ecological benchmark.",
         "\\DevelopCostEffectivenessMap"},
        {"human health, not set up", 2, 1, true, true, 1, true,
         "The risk component is not set up, so no risk value can be calculated.", "\\DevelopCostEffectivenessMap"},
        {"ecological, not set up", 3, 1, true, true, 1, true,
         "Unavailable ecological benchmark or process was canceled.", "DevelopCostEffectivenessMap"},
        {"custom, not set up", 4, 1, true, true, 1, true, "Unavailable custom criteria or process was canceled.",
         "DevelopCostEffectivenessMap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        report.Reset();
        // The row without a benchmark leaves 21 levels behind, and the rows after it expect none,
        // so the array has to be emptied before each run.
        levels.Erase();
        analysisTypes.setSelectedAnalysis(c.analysis);
        ecological.setDecisionBasis(c.basis);
        bridge.ecologicalOk = c.ecologicalOk;
        bridge.ecologicalValue = c.ecologicalValue;
        bridge.benchmarkOk = c.benchmarkOk;
        analysis.Risk = c.notSetUp ? static_cast<RiskBridge*>(&none) : &bridge;
        Cost(BlockScale);
        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QString::fromLatin1(c.description));
        EXPECT_EQ(report.ErrorLocation(), QString::fromLatin1(c.location));
        EXPECT_FALSE(success);
        // The message belongs to the human-health row with goal 0 alone. That row is recognised by
        // its name, so renaming it in the table means changing the text compared here as well.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), QStringLiteral("Risk component could not be calculated or was equal to zero. Check toxicological and scenario "
                           "parameters.")),
                  QString::fromLatin1(c.name) == QLatin1String("human health, goal 0") ? 1 : 0);
        if (c.benchmarkOk)
            EXPECT_FALSE(levels.IsAllocated());
        else  // the curve stays in concentrations rather than half converted
            EXPECT_EQ(levels.UBound(), 21);
    }
}

}  // namespace
