/*
 * Checks a milk ingestion object, and the soil and water objects that feed into it, against worked
 * numbers. The milk object turns exposure and toxicity values into terms for milk itself. The soil
 * and water objects hold the transfer from their medium into milk and divide the linked milk
 * object's term by it, so a change to the milk object shows in their answers too. The table test
 * covers terms, goals and quotients; the later tests cover the age argument, unset or unlinked
 * objects, documentation rows and picture paths.
 */
#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/clsMilkIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToWaterIngestionRisk.h"

#include "PathwayTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace humanhealth {
namespace {

// The milk object with a chemical's worked example, and a milk-from-soil and a
// milk-from-water object linked to it.
struct MilkWorld {
    // Held by shared pointer because soil and water are linked to this same object. A copied
    // MilkWorld would point at the same milk, so changing it through one copy would show in the
    // other.
    std::shared_ptr<clsMilkIngestionRisk> milk = std::make_shared<clsMilkIngestionRisk>();
    clsMilkToSoilIngestionRisk soil;
    clsMilkToWaterIngestionRisk water;

    // With these values the chemical intake is 350 * (0.5 * 6 / 15 + 0.3 * 24 / 70) = 106, and the
    // slope factor 0.1 makes the cancer denominator 10.6. The cancer term is then 70 * 365 / 10.6
    // = 2410.377.
    MilkWorld()
    {
        milk->setAdultBodyWeight(70);
        milk->setAdultExposureDuration(24);
        milk->setAdultIngestionRate(0.3);
        milk->setChildBodyWeight(15);
        milk->setChildExposureDuration(6);
        milk->setChildIngestionRate(0.5);
        milk->setExposureFrequency(350);
        milk->setFractionIngested(1);
        milk->setLifeTime(70);
        milk->setOralSlopeFactor(0.1);
        milk->setOralReferenceDose(0.02);
        milk->setOralSubChronicReferenceDose(0.2);
        soil.setClsMilkIngestionRisk(milk);
        // The transfer into milk is 0.01 * (11.9 * (0.5 + 0.25) + 0.4) = 0.09325, with both
        // fractions at 1. For water it is 0.01 * 55 = 0.55.
        soil.setQuantityOfPastureIngestedByDairyCattle(11.9);
        soil.setFractionOfTheYearDairyCattleIsOnSite(1);
        soil.setFractionOfDairyCattleFeedThatComesFromTheSite(1);
        soil.setSoilToPlantUptakeDryWeight(0.5);
        soil.setPlantMassLoadingFactorForPasture(0.25);
        soil.setQuantityOfSoilIngestedByDairyCattle(0.4);
        soil.setMilkTransferCoefficient(0.01);
        water.setClsMilkIngestionRisk(milk);
        water.setQuantityOfWaterIngestedByDairyCattle(55);
        water.setMilkTransferCoefficient(0.01);
    }
};

using MilkRow = testing::PathwayRow<MilkWorld>;

// Takes the age by value so that rows can pass a literal: the interface's call writes to its
// argument when the age is 0, and here that lands in the local copy.
VariantResult MilkTermForAge(const IRiskFunction& object, qint32 age)
{
    return object.NoncarcinogenicTerm(age);
}

// The medium terms are the milk terms divided by the transfer. For example, the adult's 4.866667 /
// 0.09325 gives 52.189 for soil, and 4.866667 / 0.55 gives 8.848 for water.
TEST(MilkPathways, WorkedValuesOfTheMilkSoilAndWaterObjects)
{
    // An empty function marks a row that leaves the world as built. It must be skipped, not
    // called, since calling an empty std::function throws.
    const std::function<void(MilkWorld&)> same;
    // A child duration of 6 still takes the chronic dose, while 5 takes the subchronic one. The
    // duration itself cancels out of the hazard term, so the result changes by the ratio of the
    // doses, 0.2 / 0.02 = 10.
    const auto childFor5Years = [](MilkWorld& w) { w.milk->setChildExposureDuration(5); };
    // Every object has a flag of its own and does not take it from the linked milk object, so all
    // three are set.
    const auto radionuclide = [](MilkWorld& w) {
        w.milk->setRadionuclide(true);
        w.soil.setRadionuclide(true);
        w.water.setRadionuclide(true);
    };
    // The factory builds a new world, so one row's changes to the milk object cannot leak into
    // another's. Radionuclide intake leaves out body weight: 350 * (0.5 * 6 + 0.3 * 24) * 0.1 *
    // 1000 = 357000, and the term is its inverse. The adult hazard term is 0.02 * 70 * 365 / (350
    // * 0.3) = 4.866667. A missing term is expected as a plain 0, whereas a missing goal or
    // quotient is expected as a failure in the rows marked kFailure.
    testing::RunPathwayTable<MilkWorld>([] { return MilkWorld(); }, {
        {"milk cancer denominator", same, [](const MilkWorld& w) { return w.milk->CarcinogenicDenominatorTerm(); }, 10.6},
        {"milk cancer term", same, [](const MilkWorld& w) { return w.milk->CarcinogenicTerm(); }, 2410.377358},
        {"milk cancer goal at 1E-6", same, [](const MilkWorld& w) { return w.milk->CarcinogenicPRG(1E-6); },
         0.002410377358},
        {"adult term uses the chronic dose at EDa 24", same, [](const MilkWorld& w) { return MilkTermForAge(*w.milk, 2); },
         4.866666667},
        {"child term uses the chronic dose at EDc 6 exactly", same,
         [](const MilkWorld& w) { return MilkTermForAge(*w.milk, 1); }, 0.6257142857},
        {"child term uses the subchronic dose at EDc 5", childFor5Years,
         [](const MilkWorld& w) { return MilkTermForAge(*w.milk, 1); }, 6.257142857},
        {"child at EDc 5 without a subchronic dose uses the chronic one",
         [](MilkWorld& w) {
             // Both changes are needed: at a duration of 6 the chronic dose would be used anyway,
             // and the fallback would go untested.
             w.milk->setChildExposureDuration(5);
             w.milk->setOralSubChronicReferenceDose(0);
         },
         [](const MilkWorld& w) { return MilkTermForAge(*w.milk, 1); }, 0.6257142857},
        {"no age is the adult", same, [](const MilkWorld& w) { return w.milk->NoncarcinogenicTerm(); }, 4.866666667},
        {"age 3 has no term", same, [](const MilkWorld& w) { return MilkTermForAge(*w.milk, 3); }, 0},
        {"age 3 has no goal", same,
         [](const MilkWorld& w) {
             // The age is passed by reference and may be rewritten, so it needs a variable. An age
             // other than 0, 1 or 2 is not mapped to the adult.
             qint32 age = 3;
             return w.milk->NoncarcinogenicPRG(1, age);
         }, 0, testing::kFailure},
        {"radionuclide milk cancer denominator", radionuclide,
         [](const MilkWorld& w) { return w.milk->CarcinogenicDenominatorTerm(); }, 357000},
        {"radionuclide milk cancer term", radionuclide,
         [](const MilkWorld& w) { return w.milk->CarcinogenicTerm(); }, 1 / 357000.0},
        {"radionuclide milk adult term", radionuclide, [](const MilkWorld& w) { return MilkTermForAge(*w.milk, 2); }, 0},
        {"radionuclide milk child goal", radionuclide,
         [](const MilkWorld& w) {
             // The child is a valid age here; the goal fails because a radionuclide has no hazard
             // term.
             qint32 age = 1;
             return w.milk->NoncarcinogenicPRG(1, age);
         }, 0, testing::kFailure},
        {"soil transfer", same, [](const MilkWorld& w) { return w.soil.CarcinogenicDenominatorTerm(); }, 0.09325},
        {"soil cancer term", same, [](const MilkWorld& w) { return w.soil.CarcinogenicTerm(); }, 25848.55076},
        {"soil adult term", same, [](const MilkWorld& w) { return MilkTermForAge(w.soil, 2); }, 52.18945487},
        {"soil child term", same, [](const MilkWorld& w) { return MilkTermForAge(w.soil, 1); }, 6.710072769},
        {"soil cancer goal at 1E-6", same, [](const MilkWorld& w) { return w.soil.CarcinogenicPRG(1E-6); },
         0.02584855076},
        {"soil hazard goal without an age is the adult's", same,
         [](const MilkWorld& w) { return w.soil.NoncarcinogenicPRG(1); }, 52.18945487},
        {"soil hazard goal of the child", same,
         [](const MilkWorld& w) {
             qint32 age = 1;
             return w.soil.NoncarcinogenicPRG(1, age);
         },
         6.710072769},
        {"no feed from the site: the soil swallowed alone",
         [](MilkWorld& w) { w.soil.setFractionOfDairyCattleFeedThatComesFromTheSite(0); },
         [](const MilkWorld& w) { return w.soil.CarcinogenicDenominatorTerm(); }, 0.004},
        {"no time on the site: no term", [](MilkWorld& w) { w.soil.setFractionOfTheYearDairyCattleIsOnSite(0); },
         [](const MilkWorld& w) { return w.soil.CarcinogenicTerm(); }, 0},
        {"no time on the site: no hazard term", [](MilkWorld& w) { w.soil.setFractionOfTheYearDairyCattleIsOnSite(0); },
         [](const MilkWorld& w) { return MilkTermForAge(w.soil, 2); }, 0},
        {"no time on the site: no hazard quotient", [](MilkWorld& w) { w.soil.setFractionOfTheYearDairyCattleIsOnSite(0); },
         [](const MilkWorld& w) { return w.soil.NonCarcinogenicRisk(1); }, 0, testing::kFailure},
        {"water transfer", same, [](const MilkWorld& w) { return w.water.CarcinogenicDenominatorTerm(); }, 0.55},
        {"water hazard transfer", same, [](const MilkWorld& w) { return w.water.NonCarcinogenicDenominatorTerm(); },
         0.55},
        {"water cancer term", same, [](const MilkWorld& w) { return w.water.CarcinogenicTerm(); }, 4382.504288},
        {"water adult term", same, [](const MilkWorld& w) { return MilkTermForAge(w.water, 2); }, 8.848484848},
        {"water child term", same, [](const MilkWorld& w) { return MilkTermForAge(w.water, 1); }, 1.137662338},
        {"water age 3 has no term", same, [](const MilkWorld& w) { return MilkTermForAge(w.water, 3); }, 0},
        {"radionuclide water cancer transfer carries 0.001", radionuclide,
         [](const MilkWorld& w) { return w.water.CarcinogenicDenominatorTerm(); }, 0.00055},
        {"radionuclide water hazard transfer stays", radionuclide,
         [](const MilkWorld& w) { return w.water.NonCarcinogenicDenominatorTerm(); }, 0.55},
        {"radionuclide water hazard quotient", radionuclide,
         [](const MilkWorld& w) { return w.water.NonCarcinogenicRisk(1); }, 0, testing::kFailure},
        {"radionuclide soil cancer goal is not capped",
         [](MilkWorld& w) {
             // The slope factor is 1E-11 times the usual 0.1, so the goal is about 3 million. That
             // lies above the 1000000 at which the chemical row below is capped, so a cap applied
             // here would show.
             w.milk->setRadionuclide(true);
             w.soil.setRadionuclide(true);
             w.milk->setOralSlopeFactor(1E-12);
         },
         [](const MilkWorld& w) { return w.soil.CarcinogenicPRG(1); }, 1 / (357000.0E-11 * 0.09325)},
        {"chemical soil cancer goal is capped", [](MilkWorld& w) { w.milk->setOralSlopeFactor(1E-6); },
         [](const MilkWorld& w) { return w.soil.CarcinogenicPRG(1); }, 1000000},
        {"a body weight of 0 fails the cancer term", [](MilkWorld& w) { w.milk->setChildBodyWeight(0); },
         [](const MilkWorld& w) { return w.milk->CarcinogenicTerm(); }, 0},
        {"an adult duration of 0 fails the adult term", [](MilkWorld& w) { w.milk->setAdultExposureDuration(0); },
         [](const MilkWorld& w) { return MilkTermForAge(*w.milk, 2); }, 0},
    });
}

// An age of 0 is replaced by 2, the adult, in the variable the caller passed. Code that reuses the
// variable after the call therefore sees 2.
TEST(MilkPathways, AnAgeOf0BecomesTheAdultInTheCallersVariable)
{
    MilkWorld world;
    qint32 age = 0;
    // The concentration is the adult's soil goal for a hazard quotient of 1, so the quotient comes
    // back as 1. The child's goal of 6.71 would give about 7.8.
    EXPECT_NEAR(world.soil.NonCarcinogenicRisk(52.18945487, age).Value(), 1.0, 1E-9);
    EXPECT_EQ(age, 2);
    // The age has to be set back to 0 before the next call, because the previous one left 2 in it.
    age = 0;
    world.water.NoncarcinogenicPRG(1, age);
    EXPECT_EQ(age, 2);
    age = 0;
    world.milk->NoncarcinogenicTerm(age);
    EXPECT_EQ(age, 2);
    age = 3;
    EXPECT_TRUE(world.soil.NonCarcinogenicRisk(1, age).IsFailure());
}

// With nothing set, terms and goals come back as the value 0, but risks and quotients are
// failures, so a missing input cannot be read as a risk of zero.
TEST(MilkPathways, TheMilkObjectHasNoSingleHazardDenominatorAndZeroValuesGiveZero)
{
    clsMilkIngestionRisk empty;
    // The adult and child hazard terms rest on different body weights and rates, so there is no
    // one denominator to give. The soil object below does have one, since its transfer is the same
    // for both ages.
    EXPECT_FALSE(empty.NonCarcinogenicDenominatorTerm().IsAvailable());
    EXPECT_EQ(empty.CarcinogenicDenominatorTerm().Value(), 0.0);
    EXPECT_EQ(empty.CarcinogenicTerm().Value(), 0.0);
    EXPECT_EQ(empty.NoncarcinogenicTerm().Value(), 0.0);
    EXPECT_TRUE(empty.UnCorrectedCarcinogenicRisk(1).IsFailure());
    EXPECT_TRUE(empty.CorrectedCarcinogenicRisk(1).IsFailure());
    EXPECT_TRUE(empty.NonCarcinogenicRisk(1).IsFailure());
    EXPECT_EQ(empty.CarcinogenicPRG(1E-6).Value(), 0.0);
    EXPECT_EQ(empty.NoncarcinogenicPRG(1).Value(), 0.0);

    MilkWorld world;
    EXPECT_TRUE(world.soil.NonCarcinogenicDenominatorTerm().IsAvailable());
    // This object has its own transfer of 0.55 but no milk object to take a term from, so its
    // answers match those of the empty one.
    clsMilkToWaterIngestionRisk unlinked;
    unlinked.setQuantityOfWaterIngestedByDairyCattle(55);
    unlinked.setMilkTransferCoefficient(0.01);
    EXPECT_EQ(unlinked.CarcinogenicTerm().Value(), 0.0);
    EXPECT_EQ(unlinked.NoncarcinogenicPRG(1).Value(), 0.0);
    EXPECT_TRUE(unlinked.UnCorrectedCarcinogenicRisk(1).IsFailure());
}

// A medium object writes the milk object's rows first and its own after them, so row numbers up to
// the end of the milk rows mean the same in both tables.
TEST(MilkPathways, DocumentationTablesAppendTheMediumRowsToTheMilkRows)
{
    MilkWorld world;
    StringArray2 milkTable;
    world.milk->SetParameterAttributes(milkTable);
    // Rows count from 1. Soil adds five scenario rows to these ten, and water adds one.
    EXPECT_EQ(milkTable.UpperRow(), 10);
    EXPECT_EQ(milkTable.Row(4), (QStringList{"Adult Ingestion Rate", "kg/day", "IRa", "0.3"}));
    EXPECT_EQ(milkTable.Row(10), (QStringList{"Life Time", "yr", "LT", "70"}));

    StringArray2 scenario;
    ASSERT_TRUE(world.soil.SetParameterAttributes(scenario));
    EXPECT_EQ(scenario.UpperRow(), 15);
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(scenario.Row(row), milkTable.Row(row)) << row;
    EXPECT_EQ(scenario.Row(11), (QStringList{"Quantity of Pasture Ingested", "kg/day", "Qp", "11.9"}));
    EXPECT_EQ(scenario.Row(15), (QStringList{"Quantity of Soil Ingested", "kg/day", "Qs", "0.4"}));

    StringArray2 toxicology;
    world.soil.SetToxicologicalParameterAttributes(toxicology);
    // Four rows come from the milk object, heading included, and the last two from soil.
    EXPECT_EQ(toxicology.UpperRow(), 6);
    EXPECT_EQ(toxicology.Row(3), (QStringList{"Oral Reference Dose", "mg/kg-day", "RfDo", "0.02"}));
    EXPECT_EQ(toxicology.Row(4), (QStringList{"Subchronic Reference Dose", "mg/kg-day", "SRfDo", "0.2"}));
    EXPECT_EQ(toxicology.Row(5), (QStringList{"Milk Transfer Coefficient", "day/kg", "Fb", "0.01"}));
    EXPECT_EQ(toxicology.Row(6), (QStringList{"Soil To Plant Uptake (Dry Weight)", "kg/kg", "BvDry", "0.5"}));

    // The same array still holds the 15 soil rows; ending at 11 shows that the table is replaced
    // and not added to.
    world.water.SetParameterAttributes(scenario);
    EXPECT_EQ(scenario.UpperRow(), 11);
    EXPECT_EQ(scenario.Row(11), (QStringList{"Quantity of Water Ingested", "L/day", "Qp", "55"}));
    // Setting the flag on the milk object alone drops both reference dose rows, although the water
    // object's own flag is still unset.
    world.milk->setRadionuclide(true);
    world.water.SetToxicologicalParameterAttributes(toxicology);
    EXPECT_EQ(toxicology.UpperRow(), 3);
    EXPECT_EQ(toxicology.Row(1), (QStringList{"Chemical Parameters", "Units", "Symbol", "Value"}));
    EXPECT_EQ(toxicology.Row(2), (QStringList{"Oral Slope Factor", "(mg/kg-day)^-1", "SFo", "0.1"}));
    EXPECT_EQ(toxicology.Row(3), (QStringList{"Milk Transfer Coefficient", "day/kg", "Fb", "0.01"}));
}

// The medium objects choose between the rad and nonrad picture by their own flag, so flagging the
// milk object leaves the soil and water pictures unchanged.
TEST(MilkPathways, Pictures)
{
    // The folder belongs to the whole process and not to one object, so it has to be reset before
    // the test ends. The checks here are EXPECT, which carry on after a failure and so still reach
    // the reset.
    SetComponentFolder(QStringLiteral("/opt/plexa"));
    MilkWorld world;
    world.milk->setRadionuclide(true);
    EXPECT_EQ(world.milk->IntakeEquation(), "/opt/plexa/MilkIngestion.jpeg");
    EXPECT_EQ(world.soil.IntakeEquation(), "/opt/plexa/RiskModels/soil_nonrad_ingestion_milk.jpg");
    world.soil.setRadionuclide(true);
    EXPECT_EQ(world.soil.IntakeEquation(), "/opt/plexa/RiskModels/soil_rad_ingestion_milk.jpg");
    EXPECT_EQ(world.water.IntakeEquation(), "/opt/plexa/RiskModels/water_nonrad_ingestion_milk.jpg");
    world.water.setRadionuclide(true);
    EXPECT_EQ(world.water.IntakeEquation(), "/opt/plexa/RiskModels/water_rad_ingestion_milk.jpg");
    EXPECT_EQ(world.milk->Title(), "Milk Ingestion");
    EXPECT_EQ(world.water.Title(), "Milk Ingestion");
    SetComponentFolder(QString());
}

} // namespace
} // namespace humanhealth
