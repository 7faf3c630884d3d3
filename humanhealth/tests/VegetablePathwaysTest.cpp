#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/clsBeefIngestionRisk.h"
#include "humanhealth/pathways/clsBeefToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsBeefToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsMilkIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsVegToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsVegToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsVegetableIngestionRisk.h"
#include "humanhealth/pathways/modEquationImages.h"

#include "PathwayTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace humanhealth {
namespace {

// The vegetable object with a chemical's worked example, and a vegetables-from-soil and an
// irrigated-vegetables object linked to it.
struct VegetableWorld {
    std::shared_ptr<clsVegetableIngestionRisk> vegetables = std::make_shared<clsVegetableIngestionRisk>();
    clsVegToSoilIngestionRisk soil;
    clsVegToWaterIngestionRisk water;

    VegetableWorld()
    {
        vegetables->setBodyWeight(70);
        vegetables->setLifeTime(70);
        vegetables->setOralSlopeFactor(1);
        vegetables->setVegetableIngestionRate(0.1);
        vegetables->setFractionIngested(0.25);
        vegetables->setExposureFrequency(350);
        vegetables->setExposureDuration(30);
        vegetables->setOralReferenceDose(0.01);
        vegetables->setSubChronicOralReferenceDose(0.02);
        soil.setClsVegetableIngestionRisk(vegetables);
        soil.setPlantMassLoadingFactorForVegetables(0.001);
        soil.setSoilToPlantUptakeWetWeight(0.25);
        water.setClsVegetableIngestionRisk(vegetables);
        water.setIrrigationRate(1);
        water.setIrrigationPeriod(0.25);
        water.setSoilToPlantUptakeWetWeight(0.25);
        water.setSoilLeachingRate(0.001);
        water.setLongTermDepositionAndBuildup(10950);
        water.setAreaDensityForRootZone(240);
        water.setPlantMassLoadingFactor(0.01);
        water.setWetPlantYield(2);
        water.setAboveGroundExposureTime(60);
        water.setWeatheringHalfLife(14);
        water.setTranslocationFactor(1);
        water.setInterceptionFraction(0.4);
    }
    void MakeRadionuclide()
    {
        vegetables->setRadionuclide(true);
        soil.setRadionuclide(true);
        water.setRadionuclide(true);
        water.setHalfLife(10000);
    }
};

using VegetableRow = testing::PathwayRow<VegetableWorld>;

constexpr double kVegetableCancerTerm = 70.0 * 70.0 * 365.0 / 262.5;
constexpr double kIrrigationTransfer = 1.2291080625507358;

TEST(VegetablePathways, WorkedValuesOfTheVegetableSoilAndWaterObjects)
{
    const std::function<void(VegetableWorld&)> same;
    const auto radionuclide = [](VegetableWorld& w) { w.MakeRadionuclide(); };
    testing::RunPathwayTable<VegetableWorld>([] { return VegetableWorld(); }, {
        {"vegetable cancer denominator", same,
         [](const VegetableWorld& w) { return w.vegetables->CarcinogenicDenominatorTerm(); }, 262.5},
        {"vegetable cancer term", same, [](const VegetableWorld& w) { return w.vegetables->CarcinogenicTerm(); },
         kVegetableCancerTerm},
        {"vegetable cancer risk at 1", same,
         [](const VegetableWorld& w) { return w.vegetables->UnCorrectedCarcinogenicRisk(1); }, 1.467710372E-04},
        {"vegetable cancer goal at 1E-6", same,
         [](const VegetableWorld& w) { return w.vegetables->CarcinogenicPRG(1E-6); }, 6.813333333E-03},
        {"vegetable hazard denominator at ED 30", same,
         [](const VegetableWorld& w) { return w.vegetables->NonCarcinogenicDenominatorTerm(); }, 26250},
        {"vegetable hazard term at ED 30", same,
         [](const VegetableWorld& w) { return w.vegetables->NoncarcinogenicTerm(); }, 29.2},
        {"ED 5 uses the subchronic dose", [](VegetableWorld& w) { w.vegetables->setExposureDuration(5); },
         [](const VegetableWorld& w) { return w.vegetables->NoncarcinogenicTerm(); }, 58.4},
        {"ED 5 without a subchronic dose uses the chronic one",
         [](VegetableWorld& w) {
             w.vegetables->setExposureDuration(5);
             w.vegetables->setSubChronicOralReferenceDose(0);
         },
         [](const VegetableWorld& w) { return w.vegetables->NoncarcinogenicTerm(); }, 29.2},
        {"FI 0 fails both terms", [](VegetableWorld& w) { w.vegetables->setFractionIngested(0); },
         [](const VegetableWorld& w) { return w.vegetables->CarcinogenicTerm(); }, 0},
        {"FI 0 fails the hazard term too", [](VegetableWorld& w) { w.vegetables->setFractionIngested(0); },
         [](const VegetableWorld& w) { return w.vegetables->NoncarcinogenicTerm(); }, 0},
        {"radionuclide vegetable cancer denominator", radionuclide,
         [](const VegetableWorld& w) { return w.vegetables->CarcinogenicDenominatorTerm(); }, 262500},
        {"radionuclide vegetable cancer term", radionuclide,
         [](const VegetableWorld& w) { return w.vegetables->CarcinogenicTerm(); }, 1 / 262500.0},
        {"radionuclide vegetable hazard term", radionuclide,
         [](const VegetableWorld& w) { return w.vegetables->NoncarcinogenicTerm(); }, 0},
        {"soil transfer", same, [](const VegetableWorld& w) { return w.soil.CarcinogenicDenominatorTerm(); }, 0.251},
        {"soil cancer term", same, [](const VegetableWorld& w) { return w.soil.CarcinogenicTerm(); },
         kVegetableCancerTerm / 0.251},
        {"soil hazard term", same, [](const VegetableWorld& w) { return w.soil.NoncarcinogenicTerm(); },
         116.3346614},
        {"soil cancer risk at 1", same, [](const VegetableWorld& w) { return w.soil.UnCorrectedCarcinogenicRisk(1); },
         3.683953033E-05},
        {"soil cancer goal at 1E-6", same, [](const VegetableWorld& w) { return w.soil.CarcinogenicPRG(1E-6); },
         2.714475432E-02},
        {"chemical soil goal is capped", same, [](const VegetableWorld& w) { return w.soil.CarcinogenicPRG(100); },
         1000000},
        {"radionuclide soil goal is not capped",
         [](VegetableWorld& w) {
             w.MakeRadionuclide();
             w.vegetables->setOralSlopeFactor(1E-12);
         },
         [](const VegetableWorld& w) { return w.soil.CarcinogenicPRG(1); }, 1 / (262500E-12 * 0.251)},
        {"soil transfer of 0 fails both terms",
         [](VegetableWorld& w) {
             w.soil.setPlantMassLoadingFactorForVegetables(0);
             w.soil.setSoilToPlantUptakeWetWeight(0);
         },
         [](const VegetableWorld& w) { return w.soil.CarcinogenicTerm(); }, 0},
        {"soil transfer of 0 fails the risk",
         [](VegetableWorld& w) {
             w.soil.setPlantMassLoadingFactorForVegetables(0);
             w.soil.setSoilToPlantUptakeWetWeight(0);
         },
         [](const VegetableWorld& w) { return w.soil.UnCorrectedCarcinogenicRisk(1); }, 0, testing::kFailure},
        {"root uptake", same, [](const VegetableWorld& w) { return VariantResult::Term(w.water.RootUptakeFromIrrigation()); }, 0.2604120943},
        {"resuspension", same, [](const VegetableWorld& w) { return VariantResult::Term(w.water.ResuspensionFromIrrigation()); }, 0.01041648377},
        {"aerial deposition", same, [](const VegetableWorld& w) { return VariantResult::Term(w.water.AerialDepositionFromIrrigation()); },
         0.9582794845},
        {"irrigation transfer", same, [](const VegetableWorld& w) { return w.water.CarcinogenicDenominatorTerm(); },
         kIrrigationTransfer},
        {"irrigation cancer term", same, [](const VegetableWorld& w) { return w.water.CarcinogenicTerm(); },
         kVegetableCancerTerm / kIrrigationTransfer},
        {"irrigation hazard term", same, [](const VegetableWorld& w) { return w.water.NoncarcinogenicTerm(); },
         23.75706489},
        {"radionuclide root uptake", radionuclide, [](const VegetableWorld& w) { return VariantResult::Term(w.water.RootUptakeFromIrrigation()); },
         0.243537385},
        {"radionuclide resuspension", radionuclide,
         [](const VegetableWorld& w) { return VariantResult::Term(w.water.ResuspensionFromIrrigation()); }, 0.009741495401},
        {"radionuclide aerial deposition", radionuclide,
         [](const VegetableWorld& w) { return VariantResult::Term(w.water.AerialDepositionFromIrrigation()); }, 0.9571544948},
        {"radionuclide irrigation transfer carries 0.001", radionuclide,
         [](const VegetableWorld& w) { return w.water.CarcinogenicDenominatorTerm(); }, 1.210433375E-03},
        {"radionuclide irrigation hazard transfer", radionuclide,
         [](const VegetableWorld& w) { return w.water.NonCarcinogenicDenominatorTerm(); }, 0},
        {"radionuclide irrigation hazard term", radionuclide,
         [](const VegetableWorld& w) { return w.water.NoncarcinogenicTerm(); }, 0},
        {"no leaching: the root zone keeps all it is given", [](VegetableWorld& w) { w.water.setSoilLeachingRate(0); },
         [](const VegetableWorld& w) { return w.water.CarcinogenicDenominatorTerm(); },
         0.25 * 0.26 * 10950 / 240 + 0.9582794845},
        {"no weathering half-life: no deposition", [](VegetableWorld& w) { w.water.setWeatheringHalfLife(0); },
         [](const VegetableWorld& w) { return w.water.CarcinogenicDenominatorTerm(); }, 0.2604120943 + 0.01041648377},
        {"radionuclide without a half-life: no route counts",
         [](VegetableWorld& w) {
             w.MakeRadionuclide();
             w.water.setHalfLife(0);
         },
         [](const VegetableWorld& w) { return w.water.CarcinogenicTerm(); }, 0},
        {"a change of the vegetable object reaches the soil object",
         [](VegetableWorld& w) { w.vegetables->setBodyWeight(35); },
         [](const VegetableWorld& w) { return w.soil.CarcinogenicTerm(); }, kVegetableCancerTerm / 0.251 / 2},
        {"a change of the vegetable object reaches the water object",
         [](VegetableWorld& w) { w.vegetables->setExposureDuration(5); },
         [](const VegetableWorld& w) { return w.water.NoncarcinogenicTerm(); }, 58.4 / kIrrigationTransfer},
    });
}

// Irrigated vegetables are computed only when every route is: a value of any route left blank
// makes the result not computed and names it (a blank weathering half-life once dropped the
// deposition, 78% of the transfer, and the result still read as computed). A leaching rate of 0
// keeps the root zone's whole build-up (Tb in place of (1 - exp(-SLR x Tb)) / SLR), a weathering
// half-life of 0 leaves nothing on the plants, and a root-zone density, plant yield or lifetime
// of 0 is refused rather than divided by (a lifetime of 0 once read as no exposure, a risk of 0).
TEST(VegetablePathways, IrrigatedVegetablesAreComputedOnlyWhenEveryRouteIs)
{
    using Set = std::function<void(VegetableWorld&, double)>;
    const auto water = [](void (clsVegToWaterIngestionRisk::*set)(double)) {
        return Set([set](VegetableWorld& w, double value) { (w.water.*set)(value); });
    };
    const auto diet = [](void (clsVegetableIngestionRisk::*set)(double)) {
        return Set([set](VegetableWorld& w, double value) { (*w.vegetables.*set)(value); });
    };
    const std::map<QString, Set> setters = {
        {"Ir", water(&clsVegToWaterIngestionRisk::setIrrigationRate)},
        {"F", water(&clsVegToWaterIngestionRisk::setIrrigationPeriod)},
        {"BvWet", water(&clsVegToWaterIngestionRisk::setSoilToPlantUptakeWetWeight)},
        {"SLR", water(&clsVegToWaterIngestionRisk::setSoilLeachingRate)},
        {"Tb", water(&clsVegToWaterIngestionRisk::setLongTermDepositionAndBuildup)},
        {"P", water(&clsVegToWaterIngestionRisk::setAreaDensityForRootZone)},
        {"MLF", water(&clsVegToWaterIngestionRisk::setPlantMassLoadingFactor)},
        {"Yv", water(&clsVegToWaterIngestionRisk::setWetPlantYield)},
        {"Tv", water(&clsVegToWaterIngestionRisk::setAboveGroundExposureTime)},
        {"Tw", water(&clsVegToWaterIngestionRisk::setWeatheringHalfLife)},
        {"T", water(&clsVegToWaterIngestionRisk::setTranslocationFactor)},
        {"If", water(&clsVegToWaterIngestionRisk::setInterceptionFraction)},
        {"BW", diet(&clsVegetableIngestionRisk::setBodyWeight)},
        {"LT", diet(&clsVegetableIngestionRisk::setLifeTime)},
        {"ED", diet(&clsVegetableIngestionRisk::setExposureDuration)},
        {"EF", diet(&clsVegetableIngestionRisk::setExposureFrequency)},
        {"IR", diet(&clsVegetableIngestionRisk::setVegetableIngestionRate)},
        {"FI", diet(&clsVegetableIngestionRisk::setFractionIngested)},
    };
    const double blank = std::numeric_limits<double>::quiet_NaN();
    // The routes of the worked example: root uptake, resuspension, deposition on the plants.
    const double uptake = 0.2604120943, resuspension = 0.01041648377, deposition = 0.9582794845;
    // Without leaching the root zone keeps all Tb days of irrigation: Ir x F x Bv x Tb / P.
    const double unleached = 1 * 0.25 * (0.25 + 0.01) * 10950 / 240.0;

    struct Case {
        QString symbol;  // the value changed; empty for the example as it stands
        double value;
        PathwayState state;
        double transfer;  // the hand transfer where computed
    };
    std::vector<Case> cases = {
        {{}, 0, PathwayState::Computed, kIrrigationTransfer},
        {"SLR", 0, PathwayState::Computed, unleached + deposition},
        {"Tw", 0, PathwayState::Computed, uptake + resuspension},
        {"P", 0, PathwayState::Refused, 0},
        {"Yv", 0, PathwayState::Refused, 0},
        {"LT", 0, PathwayState::Refused, 0},
    };
    for (const auto& [symbol, set] : setters)
        cases.push_back({symbol, blank, PathwayState::NotComputed, 0});

    for (const Case& c : cases) {
        SCOPED_TRACE((c.symbol.isEmpty()      ? QStringLiteral("the worked example")
                      : std::isnan(c.value) ? c.symbol + QStringLiteral(" blank")
                                            : c.symbol + QStringLiteral(" = ") + QString::number(c.value))
                         .toStdString());
        VegetableWorld w;
        w.water.setKey(QStringLiteral("316"));
        if (!c.symbol.isEmpty())
            setters.at(c.symbol)(w, c.value);
        const PathwayCheck check = w.water.Check(ResultKind::Cancer);
        EXPECT_EQ(int(check.state), int(c.state));
        if (c.state == PathwayState::Computed) {
            // A value set to 0 is said with the number, never passed over.
            QStringList named;
            for (const CheckedInput& input : check.inputs)
                named << input.symbol;
            EXPECT_EQ(named, c.symbol.isEmpty() ? QStringList() : QStringList{c.symbol});
            EXPECT_NEAR(w.water.CarcinogenicDenominatorTerm().Value(), c.transfer, c.transfer * 1E-9);
            EXPECT_NEAR(w.water.CarcinogenicTerm().Value(), kVegetableCancerTerm / c.transfer,
                        kVegetableCancerTerm / c.transfer * 1E-9);
            EXPECT_NEAR(w.water.NoncarcinogenicTerm().Value(), 29.2 / c.transfer, 29.2 / c.transfer * 1E-9);
            EXPECT_EQ(w.water.Check(ResultKind::Hazard).state, PathwayState::Computed);
            continue;
        }
        // The value is named, alone, and the note under the table says so; no route of it is
        // counted as 0 in a term either.
        EXPECT_EQ(check.inputs.size(), 1);
        EXPECT_EQ(check.inputs.value(0).symbol, c.symbol);
        EXPECT_EQ(w.water.CarcinogenicTerm().Value(), 0.0);
        const QString note = modRiskFunctions::DescribePathwayCheck(check, QStringLiteral("Benzene"),
                                                                    modRiskFunctions::StandardRiskNameTables())
                                 .join(QLatin1Char('\n'));
        const QString said = c.state == PathwayState::NotComputed ? QStringLiteral(") missing in ")
                                                                   : QStringLiteral(") is 0 in ");
        EXPECT_TRUE(note.contains(QStringLiteral("Groundwater Residential Vegetables: ")))
            << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("(") + c.symbol + said)) << note.toStdString();
    }
}

// A radionuclide's half-life is read by every route of irrigated vegetables: blank it is missing,
// 0 or negative it is refused (a half-life of -100 days once gave a cancer risk of 9.1E+29), each
// named in the note. A chemical has no decay term and reads none.
TEST(VegetablePathways, IrrigatedVegetablesReadARadionuclidesHalfLife)
{
    const double blank = std::numeric_limits<double>::quiet_NaN();
    const struct {
        bool radionuclide;
        double halfLife;
        PathwayState state;
        QString note;  // among the notes; empty: none
    } cases[] = {
        {true, 10000, PathwayState::Computed, {}},
        {true, blank, PathwayState::NotComputed,
         "Cesium-137, Groundwater Residential Vegetables: not computed: Radioactive Half Life (HalfLife) missing in "
         "the toxicological profile of Cesium-137."},
        {true, 0, PathwayState::Refused,
         "Cesium-137, Groundwater Residential Vegetables: refused: Radioactive Half Life (HalfLife) is 0 in the "
         "toxicological profile of Cesium-137; it must be greater than 0."},
        {true, -100, PathwayState::Refused,
         "Cesium-137, Groundwater Residential Vegetables: refused: Radioactive Half Life (HalfLife) is -100 in the "
         "toxicological profile of Cesium-137; a negative value is not allowed."},
        {false, blank, PathwayState::Computed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.halfLife) + (c.radionuclide ? " radionuclide" : " chemical"));
        VegetableWorld w;
        if (c.radionuclide)
            w.MakeRadionuclide();
        w.water.setHalfLife(c.halfLife);
        w.water.setKey(QStringLiteral("316"));
        const PathwayCheck check = w.water.Check(ResultKind::Cancer);
        EXPECT_EQ(int(check.state), int(c.state));
        const QStringList notes = modRiskFunctions::DescribePathwayCheck(check, QStringLiteral("Cesium-137"),
                                                                         modRiskFunctions::StandardRiskNameTables());
        EXPECT_EQ(notes, c.note.isEmpty() ? QStringList() : QStringList{c.note});
        if (c.state == PathwayState::Computed)
            EXPECT_GT(w.water.CarcinogenicTerm().Value(), 0.0);
    }
    // The half-life is no documented row: the tables stay as they were.
    VegetableWorld w;
    w.MakeRadionuclide();
    StringArray2 toxicology;
    ASSERT_TRUE(w.water.SetToxicologicalParameterAttributes(toxicology));
    EXPECT_EQ(toxicology.UpperRow(), 3);
}

TEST(VegetablePathways, WithoutTheVegetableObjectTermsAreZeroAndTablesRefused)
{
    clsVegToSoilIngestionRisk recreational;
    recreational.setSoilToPlantUptakeWetWeight(0.25);
    EXPECT_EQ(recreational.CarcinogenicTerm(), VariantResult::Term(0.0));
    EXPECT_EQ(recreational.NoncarcinogenicTerm(), VariantResult::Term(0.0));
    EXPECT_TRUE(recreational.CorrectedCarcinogenicRisk(1).IsFailure());
    EXPECT_EQ(recreational.CarcinogenicPRG(1E-6).Value(), 0.0);
    StringArray2 table(2, 4);
    table(1, 1) = QStringLiteral("kept");
    EXPECT_FALSE(recreational.SetParameterAttributes(table));
    EXPECT_FALSE(recreational.SetToxicologicalParameterAttributes(table));
    EXPECT_EQ(table(1, 1), "kept");

    // Once linked, without a loading factor the transfer is the uptake alone.
    auto vegetables = VegetableWorld().vegetables;
    recreational.setClsVegetableIngestionRisk(vegetables);
    EXPECT_EQ(recreational.clsVegetableIngestionRisk(), vegetables);
    EXPECT_DOUBLE_EQ(recreational.CarcinogenicTerm().Value(), kVegetableCancerTerm / 0.25);

    clsVegToWaterIngestionRisk unfilled;
    unfilled.setClsVegetableIngestionRisk(vegetables);
    EXPECT_EQ(unfilled.CarcinogenicTerm().Value(), 0.0);
    EXPECT_EQ(unfilled.NoncarcinogenicPRG(1).Value(), 0.0);
}

TEST(VegetablePathways, DocumentationTables)
{
    VegetableWorld world;
    StringArray2 scenario;
    ASSERT_TRUE(world.soil.SetParameterAttributes(scenario));
    EXPECT_EQ(scenario.UpperRow(), 8);
    EXPECT_EQ(scenario.Row(2), (QStringList{"Body Weight", "kg", "BW", "70"}));
    EXPECT_EQ(scenario.Row(7), (QStringList{"Fraction Ingested", "unitless", "FI", "0.25"}));
    EXPECT_EQ(scenario.Row(8), (QStringList{"Plant Mass Loading Factor", "unitless", "MLF", "0.001"}));

    StringArray2 toxicology;
    world.soil.SetToxicologicalParameterAttributes(toxicology);
    EXPECT_EQ(toxicology.UpperRow(), 5);
    EXPECT_EQ(toxicology.Row(5), (QStringList{"Soil To Plant Uptake (Wet Weight)", "kg/kg", "BvWet", "0.25"}));
    world.vegetables->setRadionuclide(true);
    world.soil.SetToxicologicalParameterAttributes(toxicology);
    EXPECT_EQ(toxicology.UpperRow(), 3);
    EXPECT_EQ(toxicology.Row(3), (QStringList{"Soil To Plant Uptake (Wet Weight)", "kg/kg", "BvWet", "0.25"}));
    world.water.SetToxicologicalParameterAttributes(toxicology);
    EXPECT_EQ(toxicology.UpperRow(), 3);

    ASSERT_TRUE(world.water.SetParameterAttributes(scenario));
    EXPECT_EQ(scenario.UpperRow(), 18);
    EXPECT_EQ(scenario.Row(8), (QStringList{"Irrigation Rate", "L/(m2-day)", "Ir", "1"}));
    EXPECT_EQ(scenario.Row(10), (QStringList{"Soil Leaching Rate'", "1/day", "SLR", "0.001"}));
    EXPECT_EQ(scenario.Row(18), (QStringList{"Interception Fraction", "unitless", "If", "0.4"}));
}

TEST(FoodPathwayPictures, EveryPictureAFoodObjectNamesIsOneTheBuildDraws)
{
    SetComponentFolder(QStringLiteral("/opt/plexa"));
    QStringList drawn;
    for (const EquationImage& image : AllEquationImages())
        drawn << QStringLiteral("/opt/plexa/") + image.fileName;

    auto beef = std::make_shared<clsBeefIngestionRisk>();
    auto milk = std::make_shared<clsMilkIngestionRisk>();
    auto vegetables = std::make_shared<clsVegetableIngestionRisk>();
    const std::shared_ptr<IRiskFunction> objects[] = {
        beef,
        milk,
        vegetables,
        std::make_shared<clsBeefToSoilIngestionRisk>(),
        std::make_shared<clsBeefToWaterIngestionRisk>(),
        std::make_shared<clsMilkToSoilIngestionRisk>(),
        std::make_shared<clsMilkToWaterIngestionRisk>(),
        std::make_shared<clsVegToSoilIngestionRisk>(),
        std::make_shared<clsVegToWaterIngestionRisk>(),
    };
    for (const auto& object : objects)
        for (bool radionuclide : {false, true}) {
            object->setRadionuclide(radionuclide);
            EXPECT_TRUE(drawn.contains(object->IntakeEquation())) << object->IntakeEquation().toStdString();
            EXPECT_TRUE(drawn.contains(object->RiskEquation())) << object->RiskEquation().toStdString();
            EXPECT_TRUE(drawn.contains(QStringLiteral("/opt/plexa/RiskModels/") + object->PRGEquation()));
        }
    EXPECT_EQ(vegetables->IntakeEquation(), "/opt/plexa/VegetableIngestion.jpeg");
    EXPECT_EQ(vegetables->Title(), "Vegetable Ingestion");
    SetComponentFolder(QString());
}

} // namespace
} // namespace humanhealth
