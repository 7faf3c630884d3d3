#include "app/modelling/maps/modRiskMaps.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/tests/drivers_TestSupport.h"

#include <gtest/gtest.h>

using namespace driverstest;
using namespace modMapProducts;

namespace {

constexpr double kNone = modModeling::NoValueMarker;

// Risk = concentration / 100, a negative concentration refused as the human-health component
// refuses it; benchmark 2 (ratio = c / 2); dose = c * 3. Records the query flags of the
// ecological calls.
class ScriptedBridge : public RiskBridge {
public:
    double prg = 5;
    bool benchmark = true, doseChosen = true;
    QString componentFailure;
    std::vector<bool> queries;
    int scenarioCalls = 0;

    bool IsSetUp() const override { return true; }
    bool CalculateRiskValuesForOneContaminant(qint32, bool, const runtime::Array1<double>& c,
                                              runtime::Array1<double>& r, QString& failure) override
    {
        for (double v : c)
            if (v < 0 && v != kNone) {
                failure = QStringLiteral("Lead: the concentration %1 is negative; its risk is refused.").arg(v);
                return false;
            }
        return Map(c, r, 0.01);
    }
    bool CalculateSingleRiskValue(qint32, bool, double c, double& r, QString&) override
    {
        r = c / 100;
        return true;
    }
    double CalculatePRGValue(qint32) override { return prg; }
    QString prgFailure;
    QString PRGFailure() const override { return prgFailure; }
    void SelectHumanHealthScenario(qint32, clsErrorReport&) override { ++scenarioCalls; }
    bool RetrieveEcologicalDecisionValue(const QString&, double&) override { return false; }
    // The custom criterion: the column handed in, then the user's pick (column 3, "Soil", 12.5)
    // unless the choice is cancelled.
    bool customChosen = true;
    qint32 customFieldOffered = 0;
    bool RetrieveCustomCriterionValue(qint32, qint32& field, double& value, QString& name) override
    {
        customFieldOffered = field;
        value = kNone;
        if (!customChosen)
            return false;
        field = 3;
        value = 12.5;
        name = "Soil";
        return true;
    }
    bool RetrieveBenchmarkRatioValues(const QString&, const runtime::Array1<double>& c, runtime::Array1<double>& r,
                                      bool query, QString& failure) override
    {
        queries.push_back(query);
        failure = componentFailure;
        return benchmark && Map(c, r, 0.5);
    }
    bool RetrieveDailyDoseValues(const QString&, const runtime::Array1<double>& c, runtime::Array1<double>& r,
                                 bool query, QString& failure) override
    {
        queries.push_back(query);
        failure = componentFailure;
        return doseChosen && Map(c, r, 3);
    }
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>&, std::vector<bool>&, std::vector<bool>&,
                                                std::vector<bool>&, QString&) override
    {
        return false;
    }

private:
    static bool Map(const runtime::Array1<double>& c, runtime::Array1<double>& r, double factor)
    {
        r.ReDim(1, c.UBound());
        for (long i = 1; i <= c.UBound(); ++i)
            r(i) = c(i) == kNone ? kNone : c(i) * factor;
        return true;
    }
};

// Five samples on a 10 x 10 grid; the 30 m search leaves the far corner unestimated.
class RiskMapsTest : public DriversTest {
protected:
    RiskMapsTest()
    {
        grid = Grid(10, 10, 0, 0, 10, clsGeospatialParameters::OrdinaryKriging);
        grid.setSearchRadiusAlongMajorAxis(30);
        grid.setSearchRadiusAlongMinorAxis(30);
        auto& model = *models.Item(1);
        model.setNugget(0);
        model.FirstModel().setStructureId(1);
        model.FirstModel().setMajorRange(50);
        model.FirstModel().setMinorRange(50);
        model.FirstModel().setContribution(1);
        model.FirstModel().setHorizontalAngle(0);
        risk.SelectedAnalysis = 2;
        risk.ContaminantIndex = 1;
        risk.ContaminantName = "Lead";
        risk.Risk = &bridge;
        risk.Tell = [this](const QString& text) { told << text; };
        report.setErrorLocation("Road");
    }

    MapSamples Samples() const { return {qint32(values.Count()), &eastings, &northings, &depths, &values, false}; }
    EstimationSettings Settings() const { return {&grid, &models, &cutoffs, false, false}; }
    MapProductArrays Arrays()
    {
        return {&resultValues, &varianceValues, &includeFlags, &dataResultValues, &dataIncludeFlags, &note};
    }
    void RiskMap() { modRiskMaps::DevelopContouredRiskMap(risk, {}, Samples(), Settings(), Arrays(), success, report); }

    ScriptedBridge bridge;
    modRiskMaps::RiskInputs risk;
    QStringList told;
    clsGeospatialParameters grid;
    colBasicCorrelationModels models;
    clsIndicatorCutoffs cutoffs;
    runtime::Array1<double> values = Values({100, 300, 600, 200, 400});
    runtime::Array1<double> eastings = Values({5, 25, 45, 15, 35});
    runtime::Array1<double> northings = Values({5, 15, 45, 35, 25});
    runtime::Array1<double> depths = Values({0, 0, 0, 0, 0});
    runtime::Array1<double> resultValues, varianceValues, dataResultValues;
    runtime::Array1<bool> includeFlags, dataIncludeFlags;
    QString note;
    clsErrorReport report;
    bool success = false;
};

TEST_F(RiskMapsTest, HumanHealthRiskOfBlocksAndSamplesKeepsUnestimatedBlocksUnset)
{
    RiskMap();
    ASSERT_TRUE(success) << report.ErrorDescription().toStdString();
    EXPECT_EQ(report.ErrorLocation(), "Road\\DevelopContouredRiskMap");
    EXPECT_EQ(bridge.scenarioCalls, 1);
    EXPECT_DOUBLE_EQ(dataResultValues(3), 6);
    ASSERT_EQ(resultValues.UBound(), 100);
    EXPECT_EQ(resultValues(100), kNone);  // the far corner
    EXPECT_NEAR(resultValues(1), 1, 0.01); // the block of the first sample
}

// Kriging falling samples gives the blocks beyond the last sample negative estimates: they get no
// risk and stay uncoloured, every other block gets the risk of its estimate, and the note says how
// many were left out. The samples' own risks are the user's values, refused by name when negative.
TEST_F(RiskMapsTest, BlockEstimatesBelowZeroGetNoRiskAndTheMapSaysHowManyWereLeftOut)
{
    FallingSamples::Krige(grid, *models.Item(1));
    values = runtime::Array1<double>::FromVector(FallingSamples::Values);
    eastings = runtime::Array1<double>::FromVector(FallingSamples::Eastings);
    northings = runtime::Array1<double>::FromVector(FallingSamples::Northings);
    depths = Values({0, 0, 0, 0});
    bool estimated = false;
    modMapProducts::DevelopEstimationMap({}, {}, Samples(), Settings(), Arrays(), estimated, report);
    ASSERT_TRUE(estimated) << report.ErrorDescription().toStdString();
    const runtime::Array1<double> estimates = resultValues;
    long below = 0;
    for (double e : estimates)
        below += e < 0 ? 1 : 0;
    ASSERT_EQ(below, 2);

    RiskMap();
    ASSERT_TRUE(success) << report.ErrorDescription().toStdString();
    ASSERT_EQ(resultValues.UBound(), 12);
    for (long b = 1; b <= 12; ++b)
        EXPECT_EQ(resultValues(b), estimates(b) < 0 ? kNone : estimates(b) * 0.01) << b;
    EXPECT_EQ(note, BlocksBelowZeroLeftOutText(2));

    values(2) = -5;
    report.Reset();
    RiskMap();
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorDescription(), "Lead: the concentration -5 is negative; its risk is refused.");
}

TEST_F(RiskMapsTest, RiskMapStopsWithoutAGoalNamingWhatIsMissingAndUnderAnAnalysisWithoutRisk)
{
    bridge.prg = 0;
    RiskMap();
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorLocation(), "(NA)");
    EXPECT_EQ(report.ErrorDescription(), modRiskMaps::ZeroGoalMessage());
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(told, QStringList{modRiskMaps::ZeroGoalMessage()});
    EXPECT_FALSE(resultValues.IsAllocated());

    // The bridge's reason is what the user reads; a negative goal is no goal either.
    const QString reason = "Arsenic, Soil Residential Ingestion: not computed: Fraction Ingested (FI) missing in the "
                           "scenario table \"Residential Soil\".";
    bridge.prgFailure = reason;
    for (const double goal : {0.0, -1e-30}) {
        bridge.prg = goal;
        told.clear();
        report.Reset();
        RiskMap();
        EXPECT_FALSE(success);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(reason)) << told.first().toStdString();
        EXPECT_FALSE(told.first().contains("equal to zero"));
        EXPECT_EQ(report.ErrorDescription(), told.first());
    }
    bridge.prgFailure.clear();
    bridge.prg = 5;

    // The general analysis has no risk: old results are not drawn as one.
    risk.SelectedAnalysis = 1;
    resultValues = Values({7});
    report.Reset();
    RiskMap();
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorDescription(), modRiskMaps::NoRiskAnalysisText());
    EXPECT_EQ(resultValues.UBound(), 1);
}

TEST_F(RiskMapsTest, EcologicalRatiosChooseTheBenchmarkOnceAndStopWithoutOne)
{
    risk.SelectedAnalysis = 3;
    RiskMap();
    ASSERT_TRUE(success);
    EXPECT_EQ(bridge.queries, (std::vector<bool>{true, false}));
    EXPECT_EQ(bridge.scenarioCalls, 0);
    EXPECT_DOUBLE_EQ(dataResultValues(2), 150);
    EXPECT_EQ(resultValues(100), kNone);

    bridge.benchmark = false;
    bridge.queries.clear();
    report.Reset();
    RiskMap();
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorLocation(), "DevelopContourMap");
    EXPECT_EQ(report.ErrorDescription(), "Unavailable ecological benchmark.");
    EXPECT_TRUE(report.AlreadyTold());
    EXPECT_EQ(bridge.queries, std::vector<bool>{true});
}

TEST_F(RiskMapsTest, DoseMapAndPointProductsTakeTheirOwnStops)
{
    modRiskMaps::DevelopContouredEcologicalDoseMap(risk, {}, Samples(), Settings(), Arrays(), success, report);
    ASSERT_TRUE(success);
    EXPECT_DOUBLE_EQ(dataResultValues(1), 300);
    EXPECT_EQ(resultValues(100), kNone);
    bridge.doseChosen = false;
    report.Reset();
    modRiskMaps::DevelopContouredEcologicalDoseMap(risk, {}, Samples(), Settings(), Arrays(), success, report);
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorLocation(), "DevelopContouredEcologicalDoseMap");
    // A dose map speaks of doses: no benchmark was asked for.
    EXPECT_EQ(report.ErrorDescription(), "Daily dose not available or process was canceled.");
    // The component has shown why (or the user cancelled), so the window need not show it again;
    // a failure it could not show is still news.
    EXPECT_TRUE(report.AlreadyTold());
    bridge.componentFailure = "the ecological component is not available";
    report.Reset();
    modRiskMaps::DevelopContouredEcologicalDoseMap(risk, {}, Samples(), Settings(), Arrays(), success, report);
    EXPECT_EQ(report.ErrorDescription(), "the ecological component is not available");
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_FALSE(report.AlreadyTold());
    bridge.componentFailure.clear();

    report.Reset();
    modRiskMaps::DevelopPointDoseMap(risk, Samples(), Arrays(), success, report);
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorLocation(), "");
    EXPECT_EQ(report.ErrorDescription(), "Daily dose not available or process was canceled.");

    report.Reset();
    modRiskMaps::DevelopTotalPointRiskMap(risk, Samples(), Arrays(), success, report);
    ASSERT_TRUE(success);
    EXPECT_DOUBLE_EQ(dataResultValues(5), 4);
    bridge.prg = 0;
    report.Reset();
    modRiskMaps::DevelopTotalPointRiskMap(risk, Samples(), Arrays(), success, report);
    EXPECT_EQ(report.ErrorLocation(), "(NA)");

    // A pooled sum that fails leaves an error on the trail, so stale values are not drawn, and
    // says why when the sum knows.
    risk.Pooled = true;
    const QString cause = "Lead, Soil Residential Ingestion: not computed: Adult Ingestion Rate (IRa) missing in the "
                          "scenario table \"Residential Soil\".";
    for (const QString& known : {QString(), cause}) {
        SCOPED_TRACE(known.toStdString());
        risk.SumPointRiskOverContaminants = [known](bool& ok, QString& failure) {
            ok = false;
            failure = known;
        };
        report.Reset();
        told.clear();
        modRiskMaps::DevelopTotalPointRiskMap(risk, Samples(), Arrays(), success, report);
        EXPECT_FALSE(success);
        EXPECT_EQ(report.ErrorID(), -1);
        const QString expected = known.isEmpty()
                                     ? QStringLiteral("An error occured summing the total point risk.")
                                     : QStringLiteral("An error occured summing the total point risk.\n") + cause;
        EXPECT_EQ(told, QStringList{expected});
        EXPECT_EQ(report.ErrorDescription(), expected);
    }
}

TEST_F(RiskMapsTest, DataScreenDecisionValueIsTheGoalOrTheEcologicalValueWithEachItsOwnStop)
{
    double value = 0;
    ASSERT_TRUE(modRiskMaps::DataScreenDecisionValue(risk, value, report));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(bridge.scenarioCalls, 1);
    bridge.prg = 0;
    EXPECT_FALSE(modRiskMaps::DataScreenDecisionValue(risk, value, report));
    EXPECT_EQ(report.ErrorLocation(), "(NA)");
    EXPECT_EQ(report.ErrorDescription(), modRiskMaps::ZeroGoalMessage());

    // The scripted bridge has no ecological value: the benchmark's and the dose's own texts.
    risk.SelectedAnalysis = 3;
    struct Case {
        qint32 basis;
        const char* location;
        const char* text;
    } cases[] = {{1, "", "Benchmark not available or process canceled."},
                 {2, "Road", "Request canceled or no dose comparison was available."}};
    for (const Case& c : cases) {
        report.Reset();
        report.setErrorLocation("Road");
        risk.DecisionBasis = c.basis;
        EXPECT_FALSE(modRiskMaps::DataScreenDecisionValue(risk, value, report));
        EXPECT_EQ(report.ErrorLocation(), c.location);
        EXPECT_EQ(report.ErrorDescription(), c.text);
        EXPECT_EQ(report.ErrorID(), -1);
        // The component has said why (or the user cancelled): the screen is not an error page.
        EXPECT_TRUE(report.AlreadyTold());
    }
    // Without a component nobody has told the user anything: the stop is the news.
    RiskBridgeNotSetUp none;
    risk.Risk = &none;
    report.Reset();
    EXPECT_FALSE(modRiskMaps::DataScreenDecisionValue(risk, value, report));
    EXPECT_EQ(report.ErrorDescription(), RiskBridgeNotSetUpText());
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_FALSE(report.AlreadyTold());
}

// The ecological point maps stop after the component's own message (or the user's cancel) with an
// empty picture; a failure the component could not show stops with that failure as the news.
TEST_F(RiskMapsTest, EcologicalPointMapsStoppedAfterTheComponentsMessageCountAsTold)
{
    risk.SelectedAnalysis = 3;
    bridge.benchmark = false;
    bridge.doseChosen = false;
    const struct {
        const char* name;
        void (*develop)(const modRiskMaps::RiskInputs&, const MapSamples&, const MapProductArrays&, bool&,
                        clsErrorReport&);
        const char* stopText;
    } products[] = {
        {"point risk", modRiskMaps::DevelopTotalPointRiskMap, "Benchmark not available or process was canceled."},
        {"point dose", modRiskMaps::DevelopPointDoseMap, "Daily dose not available or process was canceled."},
    };
    for (const auto& product : products) {
        for (const QString& componentFailure : {QString(), QStringLiteral("the ecological component is not available")}) {
            SCOPED_TRACE(std::string(product.name) + " / " + componentFailure.toStdString());
            bridge.componentFailure = componentFailure;
            report.Reset();
            product.develop(risk, Samples(), Arrays(), success, report);
            EXPECT_FALSE(success);
            EXPECT_EQ(report.ErrorID(), -1);
            EXPECT_EQ(report.ErrorLocation(), "");
            EXPECT_EQ(report.ErrorDescription(), componentFailure.isEmpty() ? QString(product.stopText) : componentFailure);
            EXPECT_EQ(report.AlreadyTold(), componentFailure.isEmpty());
        }
    }
}

TEST_F(RiskMapsTest, DataScreenOfACustomAnalysisTakesThePickedCriterionAndKeepsItOnlyOnceChosen)
{
    double kept = 7;
    QString keptName = "Water";
    risk.SelectedAnalysis = 4;
    risk.SelectedCustomField = 2;
    risk.CustomCriterionValue = &kept;
    risk.CustomCriterionFieldName = &keptName;
    double value = 0;
    ASSERT_TRUE(modRiskMaps::DataScreenDecisionValue(risk, value, report));
    EXPECT_EQ(bridge.customFieldOffered, 2);
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(kept, 12.5);
    EXPECT_EQ(keptName, "Soil");
    EXPECT_EQ(bridge.scenarioCalls, 0);

    // A cancelled choice stops with an empty location; the titles keep the last criterion.
    bridge.customChosen = false;
    EXPECT_FALSE(modRiskMaps::DataScreenDecisionValue(risk, value, report));
    EXPECT_EQ(report.ErrorLocation(), "");
    EXPECT_EQ(report.ErrorDescription(), "Criteria not available or process canceled.");
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(kept, 12.5);
    EXPECT_EQ(keptName, "Soil");
}

// A pooled item's risk is a sum of human-health risks: under the ecological analysis neither the
// risk map nor the point risk asks for a benchmark of "Pooled Data" or draws old values.
TEST_F(RiskMapsTest, PooledRiskIsRefusedUnderAnAnalysisOtherThanHumanHealth)
{
    risk.Pooled = true;
    risk.ContaminantName = "Pooled Data";
    bool summed = false;
    risk.PooledRiskMap = [&summed](bool& ok, clsErrorReport&) { summed = ok = true; };
    risk.SumPointRiskOverContaminants = [&summed](bool& ok, QString&) { summed = ok = true; };
    for (const qint32 analysis : {1, 3, 4}) {
        SCOPED_TRACE(analysis);
        risk.SelectedAnalysis = analysis;
        report.Reset();
        RiskMap();
        EXPECT_FALSE(success);
        EXPECT_EQ(report.ErrorDescription(), modRiskMaps::PooledRiskNeedsHumanHealthText());
        report.Reset();
        modRiskMaps::DevelopTotalPointRiskMap(risk, Samples(), Arrays(), success, report);
        EXPECT_FALSE(success);
        EXPECT_EQ(report.ErrorDescription(), modRiskMaps::PooledRiskNeedsHumanHealthText());
    }
    EXPECT_FALSE(summed);
    EXPECT_TRUE(bridge.queries.empty());

    risk.SelectedAnalysis = 2;
    report.Reset();
    RiskMap();
    EXPECT_TRUE(success);
    EXPECT_TRUE(summed);
    EXPECT_EQ(bridge.scenarioCalls, 0);
}

} // namespace
