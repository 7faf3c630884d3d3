#include "humanhealth/pathways/clsCombinedSoilRiskFunctions.h"
#include "humanhealth/pathways/clsCombinedWaterFunctions.h"
#include "humanhealth/pathways/clsSoilExternalRisk.h"
#include "humanhealth/pathways/clsSoilIngestionRisk.h"
#include "humanhealth/pathways/clsSummedRiskTerms.h"
#include "humanhealth/pathways/clsWaterIngestionRisk.h"
#include "humanhealth/pathways/clsWaterInhalationRisk.h"
#include "humanhealth/pathways/colRiskFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <optional>
#include <vector>

namespace humanhealth {
namespace {

// A component pathway with fixed terms and denominators; "not available" stands for a member
// its class lacks. Counts how often its terms are asked.
class TotalsFakePathway : public IRiskFunction {
public:
    TotalsFakePathway(VariantResult carcinogenic, VariantResult noncarcinogenic)
        : carcinogenic_(carcinogenic), noncarcinogenic_(noncarcinogenic)
    {
    }
    VariantResult CarcinogenicDenominatorTerm() const override { return carcinogenicDenominator; }
    VariantResult CarcinogenicTerm() const override
    {
        ++asked;
        return carcinogenic_;
    }
    VariantResult NonCarcinogenicDenominatorTerm() const override { return noncarcinogenicDenominator; }

    VariantResult carcinogenicDenominator = VariantResult::NotAvailable();
    VariantResult noncarcinogenicDenominator = VariantResult::NotAvailable();
    mutable int asked = 0;

protected:
    VariantResult NoncarcinogenicTermForAge(qint32) const override
    {
        ++asked;
        return noncarcinogenic_;
    }

private:
    VariantResult carcinogenic_;
    VariantResult noncarcinogenic_;
};

VariantResult TotalsNumber(double value)
{
    return VariantResult::Of(value);
}
const VariantResult kTotalsMissing = VariantResult::NotAvailable();

struct TotalsComponent {
    int pathway;
    bool included;
    VariantResult carcinogenic;
    VariantResult noncarcinogenic;
};

// One medium and land use of a collection: the components under their keys and the total
// under pathway 9, set up as the model does.
struct TotalsSite {
    std::shared_ptr<colRiskFunctions> collection = std::make_shared<colRiskFunctions>();
    std::shared_ptr<CombinedPathwayTotal> total;
    std::vector<std::shared_ptr<TotalsFakePathway>> components;

    TotalsSite(std::shared_ptr<CombinedPathwayTotal> combined, int media, const std::vector<TotalsComponent>& parts,
               int numberOfPathways = 9)
        : total(std::move(combined))
    {
        for (const TotalsComponent& part : parts) {
            auto component = std::make_shared<TotalsFakePathway>(part.carcinogenic, part.noncarcinogenic);
            component->setIncluded(part.included);
            collection->Add(component, QString::number(media) + "1" + QString::number(part.pathway));
            components.push_back(component);
        }
        collection->Add(total, QString::number(media) + "19");
        total->setRiskFunctionsToCombine(collection);
        total->setNumberOfPathways(numberOfPathways);
        total->setMediaId(media);
        total->setScenarioId(1);
    }
};

std::shared_ptr<clsCombinedSoilRiskFunctions> SoilTotal(double saturationLimit = 0, bool radionuclide = false)
{
    auto total = std::make_shared<clsCombinedSoilRiskFunctions>();
    total->setSoilSaturationLimit(saturationLimit);
    total->setRadionuclide(radionuclide);
    return total;
}

std::shared_ptr<clsCombinedWaterFunctions> WaterTotal(bool radionuclide = false)
{
    auto total = std::make_shared<clsCombinedWaterFunctions>();
    total->setRadionuclide(radionuclide);
    return total;
}

void ExpectTotal(const VariantResult& actual, const VariantResult& expected, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(actual.kind(), expected.kind());
    EXPECT_NEAR(actual.Value(), expected.Value(), std::abs(expected.Value()) * 1e-9);
}

struct TotalsCase {
    const char* name;
    std::function<std::shared_ptr<CombinedPathwayTotal>()> makeTotal;
    int media;
    std::vector<TotalsComponent> components;
    VariantResult carcinogenicTerm;
    VariantResult noncarcinogenicTerm;
    int numberOfPathways = 9;
};

void PrintTo(const TotalsCase& c, std::ostream* os)
{
    *os << c.name;
}

class PathwayTotalTerms : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(PathwayTotalTerms, CombineTheIncludedPositiveTerms)
{
    const TotalsCase& c = GetParam();
    TotalsSite site(c.makeTotal(), c.media, c.components, c.numberOfPathways);
    ExpectTotal(site.total->CarcinogenicTerm(), c.carcinogenicTerm, "CarcinogenicTerm");
    ExpectTotal(site.total->NoncarcinogenicTerm(), c.noncarcinogenicTerm, "NoncarcinogenicTerm");
    for (std::size_t i = 0; i < c.components.size(); ++i) {
        if (!c.components[i].included) {
            EXPECT_EQ(site.components[i]->asked, 0) << "component " << c.components[i].pathway << " was asked";
        }
    }
}

const VariantResult kTotalsFailed = VariantResult::Failed();

INSTANTIATE_TEST_SUITE_P(
    Cases, PathwayTotalTerms,
    ::testing::Values(
        TotalsCase{"OneComponent", [] { return SoilTotal(); }, 2, {{1, true, TotalsNumber(200), TotalsNumber(50)}},
                   TotalsNumber(200), TotalsNumber(50)},
        TotalsCase{"TwoComponents",
                   [] { return SoilTotal(); },
                   2,
                   {{1, true, TotalsNumber(100), TotalsNumber(100)}, {3, true, TotalsNumber(300), TotalsNumber(300)}},
                   TotalsNumber(75),
                   TotalsNumber(75)},
        TotalsCase{"ZeroTermSkipped",
                   [] { return SoilTotal(); },
                   2,
                   {{1, true, TotalsNumber(100), TotalsNumber(100)},
                    {2, true, TotalsNumber(0), kTotalsFailed},
                    {3, true, TotalsNumber(300), TotalsNumber(300)}},
                   TotalsNumber(75),
                   TotalsNumber(75)},
        TotalsCase{"ExcludedNeverAsked",
                   [] { return WaterTotal(); },
                   3,
                   {{1, true, TotalsNumber(100), TotalsNumber(100)}, {5, false, TotalsNumber(1), TotalsNumber(1)}},
                   TotalsNumber(100),
                   TotalsNumber(100)},
        TotalsCase{"NothingIncluded",
                   [] { return SoilTotal(); },
                   2,
                   {{1, false, TotalsNumber(100), TotalsNumber(100)}},
                   kTotalsFailed,
                   kTotalsFailed},
        TotalsCase{"ExternalWithoutHazardTermSkipped",
                   [] { return SoilTotal(); },
                   2,
                   {{1, true, TotalsNumber(100), TotalsNumber(100)},
                    {3, true, TotalsNumber(300), TotalsNumber(300)},
                    {4, true, TotalsNumber(150), kTotalsMissing}},
                   TotalsNumber(50),
                   TotalsNumber(75)},
        TotalsCase{"OnlyExternalIncluded",
                   [] { return WaterTotal(); },
                   1,
                   {{1, false, TotalsNumber(100), TotalsNumber(100)}, {4, true, TotalsNumber(0), kTotalsMissing}},
                   kTotalsFailed,
                   kTotalsFailed},
        TotalsCase{"MissingKeySkipped",
                   [] { return WaterTotal(); },
                   1,
                   {{1, true, TotalsNumber(40), TotalsNumber(40)}, {5, true, TotalsNumber(160), TotalsNumber(160)}},
                   TotalsNumber(32),
                   TotalsNumber(32)},
        TotalsCase{"HugeTermsDoNotOverflow",
                   [] { return WaterTotal(); },
                   3,
                   {{1, true, TotalsNumber(1e200), TotalsNumber(1e200)},
                    {2, true, TotalsNumber(1e200), TotalsNumber(1e200)}},
                   TotalsNumber(5e199),
                   TotalsNumber(5e199)},
        TotalsCase{"OnePathwayExaminesNothing",
                   [] { return SoilTotal(); },
                   2,
                   {{1, true, TotalsNumber(100), TotalsNumber(100)}},
                   kTotalsFailed,
                   kTotalsFailed,
                   1},
        TotalsCase{"TotalNeverCountsItself",
                   [] {
                       auto total = SoilTotal();
                       total->setIncluded(true);
                       return total;
                   },
                   2,
                   {{1, true, TotalsNumber(100), TotalsNumber(100)}},
                   TotalsNumber(100),
                   TotalsNumber(100),
                   10}),
    [](const ::testing::TestParamInfo<TotalsCase>& info) { return std::string(info.param.name); });

enum class TotalsMember { Uncorrected, Corrected, Hazard, CancerGoal, HazardGoal };

struct TotalsResultCase {
    const char* name;
    std::function<std::shared_ptr<CombinedPathwayTotal>()> makeTotal;
    std::vector<TotalsComponent> components;
    TotalsMember member;
    double argument;
    VariantResult expected;
};

void PrintTo(const TotalsResultCase& c, std::ostream* os)
{
    *os << c.name;
}

class PathwayTotalResults : public ::testing::TestWithParam<TotalsResultCase> {};

TEST_P(PathwayTotalResults, SumRisksAndCapGoals)
{
    const TotalsResultCase& c = GetParam();
    TotalsSite site(c.makeTotal(), 2, c.components);
    VariantResult actual;
    switch (c.member) {
    case TotalsMember::Uncorrected: actual = site.total->UnCorrectedCarcinogenicRisk(c.argument); break;
    case TotalsMember::Corrected: actual = site.total->CorrectedCarcinogenicRisk(c.argument); break;
    case TotalsMember::Hazard: actual = site.total->NonCarcinogenicRisk(c.argument); break;
    case TotalsMember::CancerGoal: actual = site.total->CarcinogenicPRG(c.argument); break;
    case TotalsMember::HazardGoal: actual = site.total->NoncarcinogenicPRG(c.argument); break;
    }
    ExpectTotal(actual, c.expected, c.name);
}

const std::vector<TotalsComponent> kTotals100And300 = {{1, true, TotalsNumber(100), TotalsNumber(100)},
                                                       {3, true, TotalsNumber(300), TotalsNumber(300)}};
const std::vector<TotalsComponent> kTotals40And160 = {{1, true, TotalsNumber(40), TotalsNumber(40)},
                                                      {5, true, TotalsNumber(160), TotalsNumber(160)}};
const std::vector<TotalsComponent> kTotals800 = {{1, true, TotalsNumber(800), TotalsNumber(800)}};
const std::vector<TotalsComponent> kTotalsBig = {{1, true, TotalsNumber(2.5e6), TotalsNumber(3e6)}};
const std::vector<TotalsComponent> kTotalsNone = {{1, false, TotalsNumber(100), TotalsNumber(100)}};
const std::vector<TotalsComponent> kTotalsWithExternal = {{1, true, TotalsNumber(100), TotalsNumber(100)},
                                                          {3, true, TotalsNumber(300), TotalsNumber(300)},
                                                          {4, true, TotalsNumber(0), kTotalsMissing}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PathwayTotalResults,
    ::testing::Values(
        TotalsResultCase{"SummedRisk", [] { return SoilTotal(); }, kTotals100And300, TotalsMember::Uncorrected, 1.5,
                         TotalsNumber(0.02)},
        TotalsResultCase{"SummedRiskCorrected", [] { return SoilTotal(); }, kTotals100And300, TotalsMember::Corrected,
                         1.5, TotalsNumber(1 - std::exp(-0.02))},
        TotalsResultCase{"WaterRiskAtOneHundredthStays", [] { return WaterTotal(); }, kTotals40And160,
                         TotalsMember::Corrected, 0.32, TotalsNumber(0.01)},
        TotalsResultCase{"NoComponentRiskFails", [] { return SoilTotal(); }, kTotalsNone, TotalsMember::Uncorrected, 1,
                         kTotalsFailed},
        TotalsResultCase{"NoComponentHazardFails", [] { return WaterTotal(); }, kTotalsNone, TotalsMember::Hazard, 1,
                         kTotalsFailed},
        TotalsResultCase{"NoComponentHasNoGoal", [] { return SoilTotal(); }, kTotalsNone, TotalsMember::CancerGoal,
                         1e-6, kTotalsFailed},
        TotalsResultCase{"HazardIndexBesideExternal", [] { return SoilTotal(); }, kTotalsWithExternal,
                         TotalsMember::Hazard, 1.5, TotalsNumber(0.02)},
        TotalsResultCase{"HazardGoalBesideExternal", [] { return WaterTotal(); }, kTotalsWithExternal,
                         TotalsMember::HazardGoal, 1, TotalsNumber(75)},
        TotalsResultCase{"SoilHazardGoalAtSaturation", [] { return SoilTotal(500); }, kTotals800,
                         TotalsMember::HazardGoal, 1, TotalsNumber(500)},
        TotalsResultCase{"SoilHazardGoalWithoutSaturation", [] { return SoilTotal(0); }, kTotals800,
                         TotalsMember::HazardGoal, 1, TotalsNumber(800)},
        TotalsResultCase{"SoilRadionuclideHazardGoalAtSaturation", [] { return SoilTotal(500, true); }, kTotals800,
                         TotalsMember::HazardGoal, 1, TotalsNumber(500)},
        TotalsResultCase{"SoilHazardGoalCapped", [] { return SoilTotal(0); }, kTotalsBig, TotalsMember::HazardGoal, 1,
                         TotalsNumber(1e6)},
        TotalsResultCase{"SoilCancerGoalAtSaturation", [] { return SoilTotal(500); }, kTotals800,
                         TotalsMember::CancerGoal, 1, TotalsNumber(500)},
        TotalsResultCase{"SoilCancerGoalBelowSaturation", [] { return SoilTotal(5000); }, kTotals800,
                         TotalsMember::CancerGoal, 1, TotalsNumber(800)},
        TotalsResultCase{"SoilRadionuclideCancerGoalUncapped", [] { return SoilTotal(500, true); }, kTotals800,
                         TotalsMember::CancerGoal, 1, TotalsNumber(800)},
        TotalsResultCase{"SoilChemicalCancerGoalCapped", [] { return SoilTotal(); }, kTotalsBig,
                         TotalsMember::CancerGoal, 1, TotalsNumber(1e6)},
        TotalsResultCase{"SoilRadionuclideCancerGoalBeyondCap", [] { return SoilTotal(0, true); }, kTotalsBig,
                         TotalsMember::CancerGoal, 1, TotalsNumber(2.5e6)},
        TotalsResultCase{"WaterHazardGoalCapped", [] { return WaterTotal(); }, kTotalsBig, TotalsMember::HazardGoal, 1,
                         TotalsNumber(1e6)},
        TotalsResultCase{"WaterRadionuclideCancerGoalBeyondCap", [] { return WaterTotal(true); },
                         {{1, true, TotalsNumber(3e6), TotalsNumber(0)}}, TotalsMember::CancerGoal, 1,
                         TotalsNumber(3e6)}),
    [](const ::testing::TestParamInfo<TotalsResultCase>& info) { return std::string(info.param.name); });

TEST(PathwayTotals, WaterTotalRiskIsTheSumOfItsPathwayRisks)
{
    auto collection = std::make_shared<colRiskFunctions>();
    auto drinking = std::make_shared<clsWaterIngestionRisk>();
    drinking->setBodyWeight(70);
    drinking->setLifeTime(70);
    drinking->setOralSlopeFactor(1);
    drinking->setWaterIngestionRate(2);
    drinking->setExposureFrequency(350);
    drinking->setExposureDuration(30);
    auto breathing = std::make_shared<clsWaterInhalationRisk>();
    breathing->setVolatile(true);
    breathing->setInhalationSlopeFactor(0.1);
    breathing->setExposureFrequency(350);
    breathing->setExposureDuration(30);
    breathing->setLifeTime(70);
    auto total = std::make_shared<clsCombinedWaterFunctions>();
    collection->Add(drinking, "311");
    collection->Add(breathing, "312");
    collection->Add(total, "319");
    total->setRiskFunctionsToCombine(collection);
    total->setNumberOfPathways(9);
    total->setMediaId(3);
    total->setScenarioId(1);
    drinking->setIncluded(true);
    breathing->setIncluded(true);

    const double c = 0.001;
    EXPECT_NEAR(total->UnCorrectedCarcinogenicRisk(c).Value(),
                drinking->UnCorrectedCarcinogenicRisk(c).Value() + breathing->UnCorrectedCarcinogenicRisk(c).Value(),
                1e-15);
    // The drinking-water object has no reference dose, so its hazard term is 0 and it is left
    // out of the hazard index instead of making it 0.
    EXPECT_NEAR(total->NonCarcinogenicRisk(c).Value(), 0.0, 1e-15);
    breathing->setInhalationReferenceDose(0.2);
    EXPECT_NEAR(total->NonCarcinogenicRisk(c).Value(), breathing->NonCarcinogenicRisk(c).Value(), 1e-15);
}

// Soil ingestion by an adult and a child, without toxicity values.
std::shared_ptr<clsSoilIngestionRisk> SoilIngestionOfAdultAndChild()
{
    auto ingestion = std::make_shared<clsSoilIngestionRisk>();
    ingestion->setAdultIngestionRate(100);
    ingestion->setAdultExposureDuration(20);
    ingestion->setAdultBodyWeight(80);
    ingestion->setChildIngestionRate(200);
    ingestion->setChildExposureDuration(5);
    ingestion->setChildBodyWeight(20);
    ingestion->setExposureFrequency(250);
    ingestion->setFractionIngested(0.5);
    ingestion->setLifeTime(75);
    return ingestion;
}

TEST(PathwayTotals, SoilHazardIndexBesideTheExternalPathwayIsTheIngestionHazard)
{
    auto collection = std::make_shared<colRiskFunctions>();
    auto ingestion = SoilIngestionOfAdultAndChild();
    ingestion->setOralSlopeFactor(2);
    ingestion->setOralReferenceDose(0.02);
    auto external = std::make_shared<clsSoilExternalRisk>();
    auto total = std::make_shared<clsCombinedSoilRiskFunctions>();
    collection->Add(ingestion, "211");
    collection->Add(external, "214");
    collection->Add(total, "219");
    total->setRiskFunctionsToCombine(collection);
    total->setNumberOfPathways(9);
    total->setMediaId(2);
    total->setScenarioId(1);
    ingestion->setIncluded(true);
    external->setIncluded(true);

    // The adult term answers, since a total asks without an age.
    EXPECT_NEAR(total->NoncarcinogenicTerm().Value(), 46720, 1e-6);
    EXPECT_NEAR(total->NonCarcinogenicRisk(467.2).Value(), 0.01, 1e-12);
    EXPECT_NEAR(total->NoncarcinogenicPRG(1).Value(), 46720, 1e-6);
    EXPECT_NEAR(total->CarcinogenicTerm().Value(), 1460000, 1e-3);
}

TEST(PathwayTotals, HaveNoTitleDenominatorsDocumentationOrPictures)
{
    clsCombinedSoilRiskFunctions soil;
    clsCombinedWaterFunctions water;
    for (const IRiskFunction* total : {static_cast<const IRiskFunction*>(&soil), static_cast<const IRiskFunction*>(&water)}) {
        EXPECT_TRUE(total->Title().isEmpty());
        EXPECT_FALSE(total->CarcinogenicDenominatorTerm().IsAvailable());
        EXPECT_FALSE(total->NonCarcinogenicDenominatorTerm().IsAvailable());
        StringArray2 table;
        EXPECT_FALSE(total->SetParameterAttributes(table));
        EXPECT_TRUE(total->IntakeEquation().isEmpty());
        EXPECT_TRUE(total->RiskEquation().isEmpty());
        EXPECT_TRUE(total->PRGEquation().isEmpty());
    }
    // Without a collection there is nothing to combine.
    EXPECT_EQ(soil.CarcinogenicTerm(), VariantResult::Failed());
}

// Sums over a collection of two pathways with denominators 10 and 30 (chemical BW 70, LT 70).
struct SummedTermsFixture : ::testing::Test {
    std::shared_ptr<colRiskFunctions> collection = std::make_shared<colRiskFunctions>();
    std::shared_ptr<TotalsFakePathway> first = std::make_shared<TotalsFakePathway>(TotalsNumber(1), TotalsNumber(1));
    std::shared_ptr<TotalsFakePathway> second = std::make_shared<TotalsFakePathway>(TotalsNumber(1), TotalsNumber(1));
    clsSummedRiskTerms summed;

    void SetUp() override
    {
        first->carcinogenicDenominator = TotalsNumber(10);
        first->noncarcinogenicDenominator = TotalsNumber(10);
        second->carcinogenicDenominator = TotalsNumber(30);
        second->noncarcinogenicDenominator = TotalsNumber(30);
        collection->Add(first, "211");
        collection->Add(second, "213");
        summed.setBodyWeight(70);
        summed.setLifeTime(70);
        summed.setCollectionOfRiskModelsToSum(collection);
    }
};

TEST_F(SummedTermsFixture, SumTheDenominatorsOfEveryPathway)
{
    EXPECT_DOUBLE_EQ(summed.SummedCarcinogenTerms().Value(), 70.0 * 70 * 365 / 40);
    EXPECT_DOUBLE_EQ(summed.SummedNonCarcinogenTerms().Value(), 70.0 * 70 * 365 / 40);
    summed.setRadionuclide(true);
    EXPECT_DOUBLE_EQ(summed.SummedCarcinogenTerms().Value(), 1.0 / 40);
    // A total is no pathway of its own: its components stand in the collection themselves.
    collection->Add(std::make_shared<clsCombinedSoilRiskFunctions>(), "219");
    EXPECT_DOUBLE_EQ(summed.SummedCarcinogenTerms().Value(), 1.0 / 40);
    EXPECT_DOUBLE_EQ(summed.SummedNonCarcinogenTerms().Value(), 70.0 * 70 * 365 / 40);
}

TEST_F(SummedTermsFixture, NothingToSumIsNotAResult)
{
    // Denominators of 0 make no term; no collection, nothing to sum.
    first->carcinogenicDenominator = TotalsNumber(0);
    second->carcinogenicDenominator = TotalsNumber(0);
    first->noncarcinogenicDenominator = TotalsNumber(0);
    second->noncarcinogenicDenominator = TotalsNumber(0);
    EXPECT_EQ(summed.SummedCarcinogenTerms(), VariantResult::Failed());
    EXPECT_EQ(summed.SummedNonCarcinogenTerms(), VariantResult::Failed());
    EXPECT_EQ(summed.Check(ResultKind::Cancer).state, PathwayState::NotComputed);
    summed.setCollectionOfRiskModelsToSum(nullptr);
    EXPECT_EQ(summed.SummedCarcinogenTerms(), VariantResult::Failed());
    EXPECT_EQ(summed.Check(ResultKind::Cancer).detail, "no pathway is given to sum");
}

// A drinking-water and a shower pathway of groundwater, each with its own body weight and
// lifetime unset: the sum brings the receptor's.
struct SummedRealCase {
    const char* name;
    ResultKind kind;
    std::function<void(clsWaterIngestionRisk&, clsWaterInhalationRisk&, clsSummedRiskTerms&, colRiskFunctions&)> change;
    PathwayState state;
    // A computed sum: its term from the denominators of the pathways that apply; else the
    // failure value.
    bool computed;
    QStringList parts;  // "key: symbol or detail" of each part of the check
    QString named = {};  // the receptor input the check names
};

void PrintTo(const SummedRealCase& c, std::ostream* os)
{
    *os << c.name;
}

class SummedRealPathways : public ::testing::TestWithParam<SummedRealCase> {};

TEST_P(SummedRealPathways, AreWholeOrNotComputedWithTheReason)
{
    const SummedRealCase& c = GetParam();
    auto collection = std::make_shared<colRiskFunctions>();
    auto drinking = std::make_shared<clsWaterIngestionRisk>();
    drinking->setKey("311");
    drinking->setOralSlopeFactor(1);
    drinking->setWaterIngestionRate(2);
    drinking->setExposureFrequency(350);
    drinking->setExposureDuration(30);
    drinking->setOralReferenceDose(0.01);
    auto shower = std::make_shared<clsWaterInhalationRisk>();
    shower->setKey("312");
    shower->setVolatile(true);
    shower->setInhalationSlopeFactor(0.1);
    shower->setInhalationReferenceDose(0.2);
    shower->setExposureFrequency(350);
    shower->setExposureDuration(30);
    shower->setInhalationRate(20);
    collection->Add(drinking, "311");
    collection->Add(shower, "312");
    clsSummedRiskTerms summed;
    summed.setBodyWeight(70);
    summed.setLifeTime(70);
    summed.setCollectionOfRiskModelsToSum(collection);
    c.change(*drinking, *shower, summed, *collection);

    const PathwayCheck check = summed.Check(c.kind);
    EXPECT_EQ(int(check.state), int(c.state));
    QStringList parts;
    for (const PathwayCheck& part : check.parts)
        parts << part.key + ": " + (part.inputs.isEmpty() ? part.detail : part.inputs.first().symbol);
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(check.inputs.isEmpty() ? QString() : check.inputs.first().symbol, c.named);

    const VariantResult term = c.kind == ResultKind::Cancer ? summed.SummedCarcinogenTerms()
                                                            : summed.SummedNonCarcinogenTerms();
    if (!c.computed) {
        EXPECT_EQ(term, VariantResult::Failed());
        return;
    }
    double denominators = 0;
    for (const auto& pathway : *collection) {
        if (!pathway->CheckOfDenominator(c.kind).Usable() || dynamic_cast<CombinedPathwayTotal*>(pathway.get()))
            continue;
        denominators += (c.kind == ResultKind::Cancer ? pathway->CarcinogenicDenominatorTerm()
                                                      : pathway->NonCarcinogenicDenominatorTerm())
                            .Value();
    }
    ASSERT_GT(denominators, 0);
    const double numerator = c.kind == ResultKind::Cancer && summed.Radionuclide() ? 1.0 : 70.0 * 70 * 365;
    EXPECT_NEAR(term.Value(), numerator / denominators, 1e-9 * term.Value());
}

const double kAbsent = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, SummedRealPathways,
    ::testing::Values(
        SummedRealCase{"BothPathwaysCancer", ResultKind::Cancer, [](auto&, auto&, auto&, auto&) {},
                       PathwayState::Computed, true, {}},
        SummedRealCase{"BothPathwaysHazard", ResultKind::Hazard, [](auto&, auto&, auto&, auto&) {},
                       PathwayState::Computed, true, {}},
        // Before, the drinking water's denominator read 0 and the sum went on without it.
        SummedRealCase{"AnAbsentIngestionRate", ResultKind::Cancer,
                       [](auto& drinking, auto&, auto&, auto&) { drinking.setWaterIngestionRate(kAbsent); },
                       PathwayState::NotComputed, false, {"311: IR"}},
        SummedRealCase{"ANegativeExposureFrequency", ResultKind::Hazard,
                       [](auto&, auto& shower, auto&, auto&) { shower.setExposureFrequency(-350); },
                       PathwayState::NotComputed, false, {"312: EF"}},
        SummedRealCase{"TheReceptorsBodyWeightAbsent", ResultKind::Cancer,
                       [](auto&, auto&, auto& summed, auto&) { summed.setBodyWeight(kAbsent); },
                       PathwayState::NotComputed, false, {}, "BW"},
        SummedRealCase{"TheReceptorsBodyWeightZero", ResultKind::Hazard,
                       [](auto&, auto&, auto& summed, auto&) { summed.setBodyWeight(0); }, PathwayState::Refused,
                       false, {}, "BW"},
        // The lifetime is what both sums average over: 0 is refused, not a sum that comes to 0.
        SummedRealCase{"TheReceptorsLifetimeZeroCancer", ResultKind::Cancer,
                       [](auto&, auto&, auto& summed, auto&) { summed.setLifeTime(0); }, PathwayState::Refused,
                       false, {}, "LT"},
        SummedRealCase{"TheReceptorsLifetimeZeroHazard", ResultKind::Hazard,
                       [](auto&, auto&, auto& summed, auto&) { summed.setLifeTime(0); }, PathwayState::Refused,
                       false, {}, "LT"},
        SummedRealCase{"ARadionuclideNeedsNoReceptorForCancer", ResultKind::Cancer,
                       [](auto&, auto&, auto& summed, auto&) {
                           summed.setBodyWeight(kAbsent);
                           summed.setRadionuclide(true);
                       },
                       PathwayState::Computed, true, {}},
        // Not volatile: the shower adds nothing and is named, as a total names what it leaves out.
        SummedRealCase{"APathwayThatDoesNotApplyIsNamed", ResultKind::Cancer,
                       [](auto&, auto& shower, auto&, auto&) { shower.setVolatile(false); }, PathwayState::Computed,
                       true,
                       {"312: the contaminant is not volatile, so none of it is breathed from water"}},
        SummedRealCase{"NoPathwayApplies", ResultKind::Hazard,
                       [](auto& drinking, auto& shower, auto&, auto&) {
                           drinking.setOralReferenceDose(0);
                           shower.setVolatile(false);
                       },
                       PathwayState::NotEvaluated, false,
                       {"311: RfDo", "312: the contaminant is not volatile, so none of it is breathed from water"}},
        // Soil ingestion gives its hazard by age, with no one intake to add.
        SummedRealCase{"AHazardByAge", ResultKind::Hazard,
                       [](auto&, auto&, auto&, auto& collection) {
                           auto ingestion = SoilIngestionOfAdultAndChild();
                           ingestion->setKey("211");
                           ingestion->setOralReferenceDose(0.02);
                           collection.Add(ingestion, "211");
                       },
                       PathwayState::NotComputed, false,
                       {"211: the pathway's result is by age, with no one intake to add to a sum"}},
        SummedRealCase{"ATotalIsPassedOver", ResultKind::Cancer,
                       [](auto&, auto&, auto&, auto& collection) {
                           collection.Add(std::make_shared<clsCombinedWaterFunctions>(), "319");
                       },
                       PathwayState::Computed, true, {}}),
    [](const ::testing::TestParamInfo<SummedRealCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace humanhealth
