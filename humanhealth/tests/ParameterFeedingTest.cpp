/*
 * Builds the full collection of risk functions, feeds it from scenario sets and a toxicological
 * profile, and checks that values land in the right objects and come out correctly in evaluations.
 * Objects are found by a key of medium, land use and pathway digits, so "211" is medium 2, land
 * use 1, pathway 1; the shared food objects have keys of one digit. Building leaves the objects
 * unfed, so a test walks the collection itself before it reads or evaluates. The last test leaves
 * the collection aside and copies database rows over a profile.
 */
#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/model/modRiskNotes.h"

#include "humanhealth/parameters/modToxicologicalRecords.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/dao/Database.h"
#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <cmath>

namespace humanhealth {
namespace {

using namespace modRiskFunctions;

// Every cell of every set holds a value of its own: set, land use, medium kind and row in its
// digits, so a value read from the wrong set, land use or kind shows.
void FillDistinct(LandUseScenarioParameters& set, int setCode)
{
    // Set 2, land use 1, kind 1, row 5 holds 21105, for example. The digits stay apart as long as
    // there are fewer than 100 rows and fewer than ten kinds and land uses. Index 0 is filled as
    // well, so a read with an index that was never set also shows up as a wrong number.
    for (qint32 l = 0; l < LandUseScenarioParameters::kLandUses; ++l)
        for (qint32 k = 0; k < LandUseScenarioParameters::kMediumKinds; ++k)
            for (int row = 1; row <= set.NumberOfRows(); ++row)
                set.SetValue(l, k, row, setCode * 10000 + l * 1000 + k * 100 + row);
}

// Gives every slot a different number: with base 1, slot 2 holds 1.002. Profiles with different
// whole bases share no value while there are fewer than 1000 slots, so a test can tell which
// profile and which slot a number came from.
clsToxicologicalProfile Profile(double base, const QString& anatype = QStringLiteral("Organics"))
{
    clsToxicologicalProfile p;
    p.setName(QStringLiteral("Benzene"));
    p.setAnatype(anatype);
    p.setHealthType(QStringLiteral("Both"));
    p.setVolatileOrganicString(QStringLiteral("YES"));
    // Slots count from 1, so element 0 exists but is not filled here.
    runtime::Array1<double> values(0, clsToxicologicalProfile::kNumberOfValues);
    for (long slot = 1; slot <= clsToxicologicalProfile::kNumberOfValues; ++slot)
        values(slot) = base + slot / 1000.0;
    p.BuildToxicologicalInformationFromArray(values);
    return p;
}

// GoogleTest makes a new fixture for every test, so a test may refill the sets, remove objects or
// walk the collection without affecting the others.
struct Feeding : ::testing::Test {
    std::shared_ptr<colRiskFunctions> collection;
    ScenarioParameterSets sets;
    clsToxicologicalProfile profile = Profile(1);

    void SetUp() override
    {
        // After this call the objects exist but still hold their initial zeros. The test of an
        // interrupted walk relies on that to recognise objects that were not reached.
        BuildCollectionOfRiskFunctions(collection, StandardRiskNameTables());
        FillDistinct(sets.water, 1);
        FillDistinct(sets.soil, 2);
        FillDistinct(sets.agriculturalFarmingSoil, 3);
        FillDistinct(sets.agriculturalFarmingWater, 4);
        FillDistinct(sets.residentialFarmingSoil, 5);
        FillDistinct(sets.residentialFarmingWater, 6);
        // Food values have no land use or medium kind, so the row number alone tells them apart.
        // The 70000 keeps them clear of the other sets, whose codes here run from 1 to 6.
        for (int row = 1; row <= sets.food.NumberOfRows(); ++row)
            sets.food.SetValue(row, 70000 + row);
    }

    // Looks an object up and checks its type too: an entry of another class under the key casts to
    // null and is reported with the key.
    template <class T>
    std::shared_ptr<T> At(const QString& key) const
    {
        auto object = std::dynamic_pointer_cast<T>(collection->Item(key));
        EXPECT_NE(object, nullptr) << key.toStdString();
        return object;
    }
};

// Goes through all four media and five land uses, comparing each object with the cell it should
// have read. Since the cells differ, equality also proves the set, land use and kind.
TEST_F(Feeding, EachObjectReadsItsMediumLandUseAndFarm)
{
    UpdateCollectionOfRiskFunctions(collection, sets, profile);
    for (qint32 m = 1; m <= 4; ++m) {
        // Media 1 and 3 read the water set, 2 and 4 the soil set. Within a set, media 1 and 2 use
        // kind 1 and media 3 and 4 use kind 2, so medium 3 is water of kind 2.
        const bool water = m == 1 || m == 3;
        const qint32 kind = m <= 2 ? 1 : 2;
        for (qint32 l = 1; l <= 5; ++l) {
            SCOPED_TRACE(RiskFunctionKey(m, l, 0).toStdString());
            const auto key = [&](qint32 d) { return RiskFunctionKey(m, l, d); };
            // Land uses 1 and 3 have farms, with separate parameter sets. In the others the farm
            // pathway objects still exist in the collection, but keep zeros and have no link to a
            // food object.
            const bool farming = l == 1 || l == 3;
            if (water) {
                EXPECT_EQ(At<clsWaterIngestionRisk>(key(1))->BodyWeight(), sets.water.BodyWeight(l, kind));
                EXPECT_EQ(At<clsWaterDermalRisk>(key(3))->SurfaceArea(), sets.water.SurfaceArea(l, kind));
                // Fish has a wider rule than farming, as land use 4 has it too.
                const bool fish = l == 1 || l == 3 || l == 4;
                EXPECT_EQ(At<clsFishIngestionRisk>(key(5))->FishExposureFrequency(),
                          fish ? sets.water.FishExposureFrequency(l, kind) : 0.0);
                // For land uses without a farm this picks the agricultural set, which does no harm
                // because the expectations below then ask for 0 or null.
                const clsFarmingWaterParameters& farm =
                    l == 1 ? sets.residentialFarmingWater : sets.agriculturalFarmingWater;
                const auto milk = At<clsMilkToWaterIngestionRisk>(key(7));
                EXPECT_EQ(milk->QuantityOfWaterIngestedByDairyCattle(),
                          farming ? farm.QuantityOfWaterIngestedByDairyCattle(l, kind) : 0.0);
                // Compares pointers, not contents: the link must be the collection's own food
                // object, so that feeding that one object serves every medium linked to it.
                EXPECT_EQ(milk->clsMilkIngestionRisk(), farming ? collection->Item("7") : nullptr);
                EXPECT_EQ(At<clsBeefToWaterIngestionRisk>(key(8))->clsBeefIngestionRisk(), farming ? collection->Item("8") : nullptr);
                EXPECT_EQ(At<clsVegToWaterIngestionRisk>(key(6))->clsVegetableIngestionRisk(), farming ? collection->Item("6") : nullptr);
            } else {
                const auto ingestion = At<clsSoilIngestionRisk>(key(1));
                EXPECT_EQ(ingestion->ChildIngestionRate(), sets.soil.ChildIngestionRate(l, kind));
                // The reference dose comes from the profile's soil value, which differs from its
                // water and diet values.
                EXPECT_EQ(ingestion->OralReferenceDose(), profile.OralReferenceDoseSoil());
                // Skin contact takes the adult's body weight but the general duration.
                const auto dermal = At<clsSoilDermalRisk>(key(3));
                EXPECT_EQ(dermal->BodyWeight(), sets.soil.AdultBodyWeight(l, kind));
                EXPECT_EQ(dermal->ExposureDuration(), sets.soil.ExposureDuration(l, kind));
                const clsFarmingSoilParameters& farm = l == 1 ? sets.residentialFarmingSoil : sets.agriculturalFarmingSoil;
                const auto vegetables = At<clsVegToSoilIngestionRisk>(key(6));
                EXPECT_EQ(vegetables->PlantMassLoadingFactorForVegetables(),
                          farming ? farm.PlantMassLoadingFactorForVegetables(l, kind) : 0.0);
                EXPECT_EQ(vegetables->clsVegetableIngestionRisk(), farming ? collection->Item("6") : nullptr);
                EXPECT_EQ(At<clsMilkToSoilIngestionRisk>(key(7))->clsMilkIngestionRisk(), farming ? collection->Item("7") : nullptr);
            }
            const auto total = std::dynamic_pointer_cast<CombinedPathwayTotal>(collection->Item(key(9)));
            EXPECT_EQ(total->MediaId(), m);
            EXPECT_EQ(total->ScenarioId(), l);
            EXPECT_EQ(total->NumberOfPathways(), 9);
            // The total refers back to the collection that holds it, which is where the pathways
            // it combines are found.
            EXPECT_EQ(total->RiskFunctionsToCombine(), collection);
        }
    }
    EXPECT_EQ(At<clsMilkIngestionRisk>("7")->ChildIngestionRate(), sets.food.MilkIngestionRateChild());
    EXPECT_EQ(At<clsCombinedSoilRiskFunctions>("429")->SoilSaturationLimit(), profile.SoilSaturation());
}

// The exposure side and the toxicity side can be fed separately. Totals belong to the toxicity
// side, so a scenario-only walk must not touch them.
TEST_F(Feeding, OneSidedWalksLeaveTheOtherSideAsItWas)
{
    UpdateCollectionOfRiskFunctions(collection, sets, profile);
    // These pointers are kept across the later walks. The checks hold only if a walk changes the
    // objects in place and does not put new ones into the collection.
    const auto ingestion = At<clsSoilIngestionRisk>("211");
    const auto total = At<clsCombinedSoilRiskFunctions>("219");
    const double weight = ingestion->AdultBodyWeight();

    // A scenario-only walk over other exposure values keeps the toxicity values and the totals.
    FillDistinct(sets.soil, 8);
    // No slot of the test profiles is negative, so -1 survives only if the walk does not write to
    // the total.
    total->setSoilSaturationLimit(-1);
    UpdateCollectionOfRiskFunctionsScenarioOnly(collection, sets);
    EXPECT_EQ(ingestion->AdultBodyWeight(), sets.soil.AdultBodyWeight(1, 1));
    // Makes sure the refill really changed the value, from the 20000s to the 80000s; otherwise the
    // check above would pass without any feeding.
    EXPECT_NE(ingestion->AdultBodyWeight(), weight);
    EXPECT_EQ(ingestion->OralSlopeFactor(), profile.OralSlopeFactorSoil());
    EXPECT_EQ(total->SoilSaturationLimit(), -1);

    // A toxicological-only walk keeps the exposure values and sets the totals.
    const clsToxicologicalProfile radionuclide = Profile(5, QStringLiteral("Radionuclides"));
    UpdateCollectionOfRiskFunctionsToxicologicalOnly(collection, radionuclide);
    EXPECT_EQ(ingestion->AdultBodyWeight(), sets.soil.AdultBodyWeight(1, 1));
    EXPECT_EQ(ingestion->OralSlopeFactor(), radionuclide.OralSlopeFactorSoil());
    EXPECT_TRUE(ingestion->Radionuclide());
    EXPECT_EQ(total->SoilSaturationLimit(), radionuclide.SoilSaturation());
    EXPECT_TRUE(total->Radionuclide());
}

// Fish, vegetables, milk and beef all read the diet dose, while water ingestion has a dose of its
// own and must keep it.
TEST_F(Feeding, OneProfileValueReachesEveryObjectThatReadsIt)
{
    UpdateCollectionOfRiskFunctions(collection, sets, profile);
    clsToxicologicalProfile noDiet = profile;
    noDiet.setOralReferenceDoseDiet(0);
    // The second walk runs over objects that already hold a dose, so it also shows that a 0 in the
    // profile is written and not skipped as absent.
    UpdateCollectionOfRiskFunctions(collection, sets, noDiet);
    EXPECT_EQ(At<clsFishIngestionRisk>("135")->OralReferenceDose(), 0.0);
    EXPECT_EQ(At<clsVegetableIngestionRisk>("6")->OralReferenceDose(), 0.0);
    EXPECT_EQ(At<clsMilkIngestionRisk>("7")->OralReferenceDose(), 0.0);
    EXPECT_EQ(At<clsBeefIngestionRisk>("8")->OralReferenceDose(), 0.0);
    EXPECT_EQ(At<clsWaterIngestionRisk>("111")->OralReferenceDose(), profile.OralReferenceDoseWater());
}

// A walk has no rollback: when it throws, the objects visited so far keep their new values. A
// caller that catches the fault is left with a partly fed collection.
TEST_F(Feeding, AWalkOverACollectionWithoutAVisitedObjectStopsThere)
{
    // Key 317 is the milk pathway of medium 3, land use 1. It comes after 311 and before 331 in
    // the walk. No earlier walk may run in this test, or 331 would already hold a body weight.
    collection->Remove("317");
    EXPECT_THROW(UpdateCollectionOfRiskFunctions(collection, sets, profile), RuntimeFault);
    // Objects before the gap were fed, those after it were not.
    EXPECT_EQ(At<clsWaterIngestionRisk>("311")->BodyWeight(), sets.water.BodyWeight(1, 2));
    EXPECT_EQ(At<clsWaterIngestionRisk>("331")->BodyWeight(), 0.0);
}

// Evaluations of one contaminant, checked against what the asked object itself answers.
TEST_F(Feeding, EvaluationsAskTheEntryOfMediumLandUseAndPathway)
{
    const runtime::Array1<qint32> none;
    UpdateCollectionOfRiskFunctions(collection, sets, profile);
    const auto soilIngestion = collection->Item("211");
    const double term = soilIngestion->CarcinogenicTerm().Value();
    ASSERT_GT(term, 0);
    // Uncorrected risk is the concentration divided by the term, so half the term gives exactly
    // 0.5. The corrected form is 1 - exp(-0.5), about 0.393.
    const double half = 0.5 * term;
    // The leading numbers are land use, medium, pathway, choice (1 for cancer, 2 for hazard) and
    // age. The land use comes before the medium here, the other way round from the key.
    EXPECT_DOUBLE_EQ(SingleRisk(1, 2, 1, 1, 2, sets, profile, collection, false, none, half), 0.5);
    EXPECT_DOUBLE_EQ(SingleRisk(1, 2, 1, 1, 2, sets, profile, collection, true, none, half), 1 - std::exp(-0.5));
    // No concentration, a negative one or a choice that is neither: no value, never a risk of 0.
    EXPECT_TRUE(std::isnan(SingleRisk(1, 2, 1, 1, 2, sets, profile, collection, true, none, -1E+20)));
    EXPECT_TRUE(std::isnan(SingleRisk(1, 2, 1, 1, 2, sets, profile, collection, true, none, -5)));
    EXPECT_TRUE(std::isnan(SingleRisk(1, 2, 1, 3, 2, sets, profile, collection, true, none, half)));
    EXPECT_TRUE(std::isnan(SinglePRG(1, 2, 1, 3, 2, 1E-6, 1, sets, profile, collection, none)));

    // The age reaches sediment ingestion and the milk chains; 0 counts as adult.
    struct AgeCase {
        qint32 medium, pathway;
    };
    for (const AgeCase c : {AgeCase{4, 1}, {1, 7}, {2, 7}}) {
        SCOPED_TRACE(c.medium * 10 + c.pathway);
        const auto entry = collection->Item(RiskFunctionKey(c.medium, 1, c.pathway));
        // The calls take the age by reference and can rewrite it, so each age needs a variable.
        qint32 child = 1, adult = 2;
        const double childHazard = entry->NonCarcinogenicRisk(100, child).Value();
        const double adultHazard = entry->NonCarcinogenicRisk(100, adult).Value();
        // If the two hazards were equal, the checks below could not tell whether the age had been
        // passed on.
        ASSERT_NE(childHazard, adultHazard);
        EXPECT_DOUBLE_EQ(SingleRisk(1, c.medium, c.pathway, 2, 1, sets, profile, collection, false, none, 100), childHazard);
        EXPECT_DOUBLE_EQ(SingleRisk(1, c.medium, c.pathway, 2, 2, sets, profile, collection, false, none, 100), adultHazard);
        EXPECT_DOUBLE_EQ(SingleRisk(1, c.medium, c.pathway, 2, 0, sets, profile, collection, false, none, 100), adultHazard);
        qint32 childAgain = 1;
        // With choice 2 the goal follows the hazard target of 1, and the cancer target of 1E-6
        // plays no part.
        EXPECT_DOUBLE_EQ(SinglePRG(1, c.medium, c.pathway, 2, 1, 1E-6, 1, sets, profile, collection, none),
                         entry->NoncarcinogenicPRG(1, childAgain).Value());
    }
    // A total passes no age: its members answer with their adult terms.
    const runtime::Array1<qint32> components{1, 2, 3};
    EXPECT_DOUBLE_EQ(SingleRisk(1, 2, 9, 2, 1, sets, profile, collection, false, components, 100),
                     SingleRisk(1, 2, 9, 2, 2, sets, profile, collection, false, components, 100));

    // External exposure has no hazard (not evaluated); a land use of 0 has no single pathway.
    EXPECT_TRUE(std::isnan(SingleRisk(1, 2, 4, 2, 2, sets, profile, collection, false, none, 100)));
    // Land use 0 is accepted for the total, pathway 9, as the next line shows, but raises a fault
    // for a single pathway.
    EXPECT_THROW(SinglePRG(0, 2, 1, 1, 2, 1E-6, 1, sets, profile, collection, none), RuntimeFault);
    EXPECT_GT(SinglePRG(0, 2, 9, 1, 2, 1E-6, 1, sets, profile, collection, components), 0.0);
}

TEST_F(Feeding, ManyConcentrationsOfOneContaminant)
{
    const runtime::Array1<qint32> none;
    // The 7 is a marker: with an empty list of concentrations the results must be left exactly as
    // the caller passed them, neither cleared nor resized.
    runtime::Array1<double> results{7.0};
    RiskForMultipleRepresentativeConcentrationsOfASingleContaminant(1, 3, 2, 1, 2, sets, profile, collection, false,
                                                                     none, runtime::Array1<double>(), results);
    EXPECT_EQ(results, runtime::Array1<double>{7.0});

    // The elements count from 1, and the results use the same positions with an extra element 0
    // that stays 0.
    const auto concentrations = runtime::Array1<double>::FromVector({10, 20, -1E+20, 0, 40});
    RiskForMultipleRepresentativeConcentrationsOfASingleContaminant(1, 3, 2, 1, 2, sets, profile, collection, false,
                                                                     none, concentrations, results);
    ASSERT_EQ(results.LBound(), 0);
    ASSERT_EQ(results.UBound(), 5);
    EXPECT_EQ(results(0), 0.0);
    // Uncorrected risk grows in proportion to concentration, so 20 and 40 must give two and four
    // times the result for 10.
    const double one = SingleRisk(1, 3, 2, 1, 2, sets, profile, collection, false, none, 10);
    ASSERT_GT(one, 0);
    EXPECT_DOUBLE_EQ(results(1), one);
    EXPECT_DOUBLE_EQ(results(2), 2 * one);
    EXPECT_TRUE(std::isnan(results(3)));  // the marker of no value
    EXPECT_EQ(results(4), 0.0);           // a concentration of 0 is a risk of 0
    EXPECT_DOUBLE_EQ(results(5), 4 * one);

    // External exposure has no hazard: no element is a value, nothing raises, and the note says why.
    QStringList notes;
    RiskForMultipleRepresentativeConcentrationsOfASingleContaminant(1, 2, 4, 2, 2, sets, profile, collection, false,
                                                                     none, concentrations, results, &notes);
    for (long i = 1; i <= 5; ++i)
        EXPECT_TRUE(std::isnan(results(i))) << i;
    // Five concentrations meet the same obstacle, but the note is given once and not five times.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first().contains("not evaluated")) << notes.first().toStdString();
}

// Many concentrations of one contaminant give, one by one, the value of each alone and every
// note each alone gives (once, in their order): the entry's check, a concentration refused or
// absent, a total's components and an age alike.
TEST_F(Feeding, EachOfManyConcentrationsIsItsSingleRisk)
{
    const runtime::Array1<qint32> none, components{1, 2, 3};
    const struct {
        const char* what;
        qint32 landUse, medium, pathway, choice, age;
        bool corrected;
        // A pointer to one of the two arrays above, which outlive the table. Single pathways use
        // the empty one.
        const runtime::Array1<qint32>* components;
    } cases[] = {
        {"soil ingestion, corrected cancer risk", 1, 2, 1, 1, 2, true, &none},
        {"soil ingestion, child hazard", 1, 2, 1, 2, 1, false, &none},
        {"groundwater inhalation, cancer risk", 1, 3, 2, 1, 2, false, &none},
        {"soil total of three pathways, hazard", 1, 2, 9, 2, 1, false, &components},
        {"external exposure has no hazard", 1, 2, 4, 2, 2, false, &none},
        {"a choice that is neither", 1, 2, 1, 3, 2, false, &none},
    };
    // Mixes ordinary values with a negative one, the marker of no value, 0 and NaN. The -5 appears
    // twice so that a repeated note would be noticed.
    const std::vector<double> concentrations{10, -5, -1E+20, 0, 2.5e-3, 40, -5, std::nan(""), 1e6};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runtime::Array1<double> results;
        QStringList notes;
        RiskForMultipleRepresentativeConcentrationsOfASingleContaminant(
            c.landUse, c.medium, c.pathway, c.choice, c.age, sets, profile, collection, c.corrected, *c.components,
            runtime::Array1<double>::FromVector(concentrations), results, &notes);
        QStringList expectedNotes;
        for (std::size_t i = 0; i < concentrations.size(); ++i) {
            const RiskOutcome alone = EvaluateRisk(c.landUse, c.medium, c.pathway, c.choice, c.age, sets, profile,
                                                   collection, c.corrected, *c.components, concentrations[i]);
            // The results count from 1 and the vector from 0, so concentration i belongs to result
            // i + 1.
            const double got = results(long(i) + 1);
            // NaN is not equal to itself, so it has to be tested separately. Numbers are compared
            // exactly, without a tolerance.
            if (std::isnan(alone.value))
                EXPECT_TRUE(std::isnan(got)) << i;
            else
                EXPECT_EQ(got, alone.value) << i;
            // Collects the notes in order of first appearance, which is the order the batch must
            // keep, since the lists are compared as a whole.
            for (const QString& note : alone.notes)
                if (!expectedNotes.contains(note))
                    expectedNotes << note;
        }
        EXPECT_EQ(notes, expectedNotes);
    }
}

// A workspace row copied over a profile that already holds values: a row without a name changes
// nothing; texts come by name, numbers by position, and what is not a number is absent.
TEST(RecordCopier, CopiesNamedRowsOverAProfile)
{
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    // The row carries a radionuclide type and a value of its own, so copying any of it over the
    // organic profile would be visible.
    fixtures::ToxicologicalRow unnamed = fixtures::ProfileRow(1, "", "", "Radionuclides", "YES", "Both", {{1, 9}});
    unnamed.names = dao::Value();
    fixtures::ToxicologicalRow words = fixtures::ProfileRow(2, "Toluene", "108-88-3", "Organics", "NO", "Noncarcinogen");
    // One text is no number and the next is a number written as text; the first must become absent
    // and the second must be converted to 2.5.
    words.values[0] = "a word";
    words.values[1] = "2.5";
    words.values[33] = "";
    fixtures::CreateToxicologicalTable(db, {unnamed, words}, fixtures::kChemicalParametersTable);
    // The sort puts the unnamed row first, so that it meets the untouched profile before the named
    // row overwrites it.
    dao::Recordset rows = db.OpenRecordset("SELECT * FROM [Chemical Parameters] ORDER BY TableIndexer");

    clsToxicologicalProfile profile = Profile(3);
    // A separate copy to compare with, as the profile itself is changed in place.
    const clsToxicologicalProfile before = profile;
    modToxicologicalRecords::UpdateToxicologicalProfileFromASingleRecord(profile, rows);
    EXPECT_EQ(profile.Name(), before.Name());
    EXPECT_EQ(profile.OralReferenceDoseWater(), before.OralReferenceDoseWater());
    EXPECT_EQ(profile.RadionuclideWaterInhalationExposureFactor(), before.RadionuclideWaterInhalationExposureFactor());
    EXPECT_FALSE(profile.Radionuclide());

    // The copier reads the record the set stands on and does not advance it; moving on is the
    // caller's task.
    rows.MoveNext();
    modToxicologicalRecords::UpdateToxicologicalProfileFromASingleRecord(profile, rows);
    EXPECT_EQ(profile.Name(), "Toluene");
    EXPECT_TRUE(profile.Noncarcinogen());
    EXPECT_FALSE(profile.Carcinogen());
    EXPECT_FALSE(profile.VolatileOrganic());
    // Absent is NaN, neither 0 nor the 3.001 the profile held before, so an old number does not
    // live on under the new name.
    EXPECT_TRUE(std::isnan(profile.OralReferenceDoseWater()));
    EXPECT_EQ(profile.OralSlopeFactorWater(), 2.5);
    EXPECT_TRUE(std::isnan(profile.OralReferenceDoseSoil())); // Null
    EXPECT_TRUE(std::isnan(profile.RadionuclideWaterInhalationExposureFactor()));
}

} // namespace
} // namespace humanhealth
