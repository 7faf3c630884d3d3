#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/data/modDoseCombiners.h"
#include "ecological/terrestrial/modEcoRiskRoutines.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modEcoRiskRoutines;

namespace {

const QString kModelSoilTable = QString::fromLatin1(ecological::kSoilBenchmarks);
const QString kSSL = ecological::ExposureTableOfClass("SSL");

dao::Value Code(qint32 code)
{
    return dao::Value(code);
}

class ExposureModel : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;

    // Results of a tissue or air routine over the given soil concentrations.
    using Routine = std::function<void(const Concentrations&, Concentrations&, bool&)>;
    std::vector<double> Run(const Routine& routine, std::initializer_list<double> soil, bool& ok)
    {
        Concentrations results(1, long(soil.size()));
        ok = false;
        routine(Concentrations(soil), results, ok);
        return results.ToVector();
    }
    Routine Foliage(const QString& analyte)
    {
        return [=, this](const Concentrations& c, Concentrations& r, bool& ok) {
            RetrieveFoliageConcentration(ws.db(), analyte, c, kModelSoilTable, r, ok);
        };
    }
};

TEST_F(ExposureModel, KowFactorsOfPlantsAndEarthworms)
{
    ws.AddSoilAnalyte("Kow3", {{"Log Kow", dao::Value(3.0)}});
    double factor = -1;
    bool ok = false;
    RetrievePlantKowBAF("Kow3", ws.db(), kModelSoilTable, factor, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(factor, 1.4289, 5e-5);
    RetrieveEarthwormKowBAF("Kow3", ws.db(), kModelSoilTable, factor, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(factor, 28.23, 5e-3);

    factor = -1;
    RetrievePlantKowBAF("Zinc", ws.db(), kModelSoilTable, factor, ok);
    EXPECT_FALSE(ok) << "no Log Kow";
    EXPECT_EQ(factor, -1);
    ws.SetCell(QString::fromLatin1(ecological::kPhysicalParameters), "Parameter", "Soil Organic Carbon content",
               "Value", dao::Value("0"));
    RetrieveEarthwormKowBAF("Kow3", ws.db(), kModelSoilTable, factor, ok);
    EXPECT_FALSE(ok) << "no organic carbon to divide by";
    EXPECT_EQ(factor, -1);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExposureModel, RegressionIsZeroWhereTheInputIsNotPositive)
{
    bool ok = false;
    const auto foliage = Run(
        [&](const Concentrations& c, Concentrations& r, bool& k) {
            RetrieveFoliageRegressionConcentration("Zinc", ws.db(), c, kModelSoilTable, r, k);
        },
        {-1, 0, 10}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(foliage[0], 0);
    EXPECT_EQ(foliage[1], 0);
    EXPECT_NEAR(foliage[2], std::exp(0.554 * std::log(10.0) + 1.575), 1e-12);

    ws.SetSoilValue("Zinc", "Foliage_Intercept", dao::Value());
    Concentrations results{7, 7};
    RetrieveFoliageRegressionConcentration("Zinc", ws.db(), Concentrations{1, 2}, kModelSoilTable, results, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(results.ToVector(), (std::vector<double>{0, 0})) << "a missing intercept zeroes the results";
    ws.SetSoilValue("Zinc", "Foliage_Slope", dao::Value());
    results = Concentrations{7, 7};
    RetrieveFoliageRegressionConcentration("Zinc", ws.db(), Concentrations{1, 2}, kModelSoilTable, results, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(results.ToVector(), (std::vector<double>{7, 7})) << "a missing slope leaves them";
}

TEST_F(ExposureModel, TissueModelsByCode)
{
    ws.AddSoilAnalyte("Tissue", {{"Foliage_BAF", dao::Value(0.4)},
                                 {"Log Kow", dao::Value(3.0)},
                                 {"Foliage_Slope", dao::Value(1.0)},
                                 {"Foliage_Intercept", dao::Value(0.0)}});
    struct Case {
        const char* name;
        dao::Value code;
        std::vector<double> expected;
        bool ok;
    };
    const Case cases[] = {
        {"BAF", Code(0), {-0.8, 0, 4}, true},
        {"Kow factor", Code(1), {-2 * 1.428894, 0, 10 * 1.428894}, true},
        {"regression", Code(2), {0, 0, 10}, true},
        {"a code the model does not know", Code(5), {0, 0, 0}, false},
        {"a missing code, read as BAF", dao::Value(), {-0.8, 0, 4}, false},
    };
    for (const Case& c : cases) {
        ws.SetSoilValue("Tissue", "Foliage_Model", c.code);
        bool ok = !c.ok;
        const auto tissue = Run(Foliage("Tissue"), {-2, 0, 10}, ok);
        EXPECT_EQ(ok, c.ok) << c.name;
        for (std::size_t i = 0; i < tissue.size(); ++i)
            EXPECT_NEAR(tissue[i], c.expected[i], 1e-5) << c.name << " " << i;
    }
    ws.SetSoilValue("Tissue", "Foliage_Model", Code(0));
    ws.SetSoilValue("Tissue", "Foliage_BAF", dao::Value());
    bool ok = true;
    EXPECT_EQ(Run(Foliage("Tissue"), {10}, ok), std::vector<double>{0});
    EXPECT_FALSE(ok) << "model 0 without its BAF";
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ExposureModel, SmallMammalsEatSoilOrPrey)
{
    ws.AddSpecies(kSSL, "Prey eater", {{"Prey Foliage Fraction", 0}, {"Prey Seed Fraction", 0},
                                       {"Prey Soil Fraction", 0.5}, {"Prey Earthworm Fraction", 0}});
    ws.AddSoilAnalyte("Mammal", {{"Soil_Mamm_BAF", dao::Value(0.2)},
                                 {"Diet_Mamm_BAF", dao::Value(3.0)},
                                 {"Diet_Mamm_Slope", dao::Value(2.0)},
                                 {"Diet_Mamm_Intercept", dao::Value(0.0)}});
    struct Case {
        qint32 code;
        double expected;  // at a soil concentration of 10; the prey diet is 5
        bool ok;
    };
    const Case cases[] = {{0, 2, true}, {2, 15, true}, {3, 25, true}, {7, 0, false}};
    for (const Case& c : cases) {
        ws.SetSoilValue("Mammal", "Mammal_Model", Code(c.code));
        Concentrations results(1, 1);
        bool ok = !c.ok;
        RetrieveMammalConcentration(ws.db(), "Prey eater", "Mammal", Concentrations{10}, kSSL, kModelSoilTable, results, ok);
        EXPECT_NEAR(results(1), c.expected, 1e-12) << c.code;
        EXPECT_EQ(ok, c.ok) << c.code;
    }
    ws.SetSoilValue("Mammal", "Mammal_Model", Code(2));
    Concentrations results(1, 1);
    bool ok = true;
    RetrieveMammalConcentration(ws.db(), "Nobody", "Mammal", Concentrations{10}, kSSL, kModelSoilTable, results, ok);
    EXPECT_FALSE(ok) << "a prey diet that cannot be read";
    EXPECT_EQ(results(1), 0);
}

// A volatile analyte is breathed as vapour: without a volatilization factor greater than 0 its air
// concentration is not known (never the dust alone, never 0), and the value is named; an emission
// factor of 0 is no dust, an absent one leaves the dust unknown.
TEST_F(ExposureModel, AirConcentrationUsesTheFactorsThatAreUsable)
{
    const QString pyrene = "Pyrene";
    struct Case {
        const char* name;
        dao::Value volatileCode, vf, pef;
        double expected;  // at 40 mg/kg
        bool ok;
        bool message;
        std::vector<const char*> named;  // the fields the failure names
    };
    const Case cases[] = {
        {"volatile, both factors", Code(1), dao::Value(20.0), dao::Value(80.0), 2.5, true, false, {}},
        {"volatile, VF and a PEF of 0", Code(1), dao::Value(20.0), dao::Value(0.0), 2, true, false, {}},
        {"volatile, VF and no PEF", Code(1), dao::Value(20.0), dao::Value(), 0, false, false, {"PEF"}},
        {"volatile, a VF below 0", Code(1), dao::Value(-5.0), dao::Value(80.0), 0, false, false, {"VF"}},
        {"volatile, a VF of 0", Code(1), dao::Value(0.0), dao::Value(80.0), 0, false, false, {"VF"}},
        {"volatile, no VF", Code(1), dao::Value(), dao::Value(80.0), 0, false, false, {"VF"}},
        {"volatile, neither", Code(1), dao::Value(0.0), dao::Value(-1.0), 0, false, true, {"VF", "PEF"}},
        {"volatile, both absent", Code(1), dao::Value(), dao::Value(), 0, false, true, {"VF", "PEF"}},
        {"non-volatile", Code(0), dao::Value(20.0), dao::Value(1.36e9), 40 / 1.36e9, true, false, {}},
        {"non-volatile with a PEF of 0", Code(0), dao::Value(20.0), dao::Value(0.0), 0, false, false, {"PEF"}},
        {"non-volatile without PEF", Code(0), dao::Value(20.0), dao::Value(), 0, false, false, {"PEF"}},
        {"no volatility code", dao::Value(), dao::Value(20.0), dao::Value(80.0), 0, false, false, {"Volatile?"}},
        {"another volatility code", Code(3), dao::Value(20.0), dao::Value(80.0), 0, false, false, {"Volatile?"}},
    };
    for (const Case& c : cases) {
        ws.SetSoilValue(pyrene, "Volatile?", c.volatileCode);
        ws.SetSoilValue(pyrene, "VF", c.vf);
        ws.SetSoilValue(pyrene, "PEF", c.pef);
        messages.texts.clear();
        bool ok = !c.ok;
        modDatabaseRoutines::MissingValueNotes notes;
        const auto air = Run(
            [&](const Concentrations& s, Concentrations& r, bool& k) {
                RetrieveAirConcentration(ws.db(), pyrene, s, kModelSoilTable, r, k);
            },
            {40}, ok);
        EXPECT_NEAR(air[0], c.expected, std::fabs(c.expected) * 1e-12) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(messages.texts,
                  c.message ? QStringList{"Volatilization factor and particulate emission factor are not present to "
                                          "calculate air concentration for Pyrene"}
                            : QStringList())
            << c.name;
        QStringList named;
        for (const modDatabaseRoutines::MissingValue& missing : notes.Notes())
            named << missing.field;
        QStringList expectedNames;
        for (const char* field : c.named)
            expectedNames << field;
        EXPECT_EQ(named, expectedNames) << c.name;
    }
}

TEST_F(ExposureModel, SoilIngestionAndInhalationDosesAndHazards)
{
    ws.AddSpecies(kSSL, "Vole", {{"Food Ingestion Rate (kg dw/kg BW day)", 0.2}, {"Soil Fraction", 0.05},
                                 {"Body Weight (kg)", 0.5}, {"Inhalation Rate (m3/d)", 0.25}});
    ws.SetSoilValue("Pyrene", "Volatile?", Code(1));
    ws.SetSoilValue("Pyrene", "VF", dao::Value(20.0));
    ws.SetSoilValue("Pyrene", "PEF", dao::Value(0.0));

    Concentrations doses(1, 2);
    bool ok = false;
    RetrieveSoilIngestionDose("Vole", Concentrations{10, 20}, ws.db(), kSSL, doses, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(doses(1), 0.1, 1e-15);
    EXPECT_NEAR(doses(2), 0.2, 1e-15);
    RetrieveInhalationDose("Vole", "Pyrene", Concentrations{40}, ws.db(), kModelSoilTable, kSSL, doses, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(doses(1), 0.25 * 2 / 0.5, 1e-15);

    Concentrations quotients{9, 9};
    RetrieveSoilIngestionHazards("Vole", Concentrations{10, 0}, 0.5, ws.db(), kSSL, quotients, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(quotients(1), 0.2, 1e-15);
    EXPECT_EQ(quotients(2), 0);
    quotients = Concentrations{9, 9};
    RetrieveSoilIngestionHazards("Vole", Concentrations{10, 0}, 0, ws.db(), kSSL, quotients, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(quotients.ToVector(), (std::vector<double>{9, 9}));
    EXPECT_TRUE(messages.texts.isEmpty());

    ws.SetSpeciesValue(kSSL, "Vole", "Body Weight (kg)", 0);
    RetrieveInhalationDose("Vole", "Pyrene", Concentrations{40}, ws.db(), kModelSoilTable, kSSL, doses, ok);
    EXPECT_FALSE(ok) << "a body weight of 0";
    EXPECT_EQ(doses(1), 0);
}

TEST_F(ExposureModel, ASpeciesWithoutARecordFailsEveryPathwayQuietly)
{
    const Concentrations soil{10};
    Concentrations result(1, 1);
    bool ok = true;
    RetrieveSoilIngestionDose("Dodo", soil, ws.db(), kSSL, result, ok);
    EXPECT_FALSE(ok);
    ok = true;
    RetrieveInhalationDose("Dodo", "Zinc", soil, ws.db(), kModelSoilTable, kSSL, result, ok);
    EXPECT_FALSE(ok);
    ok = true;
    modDoseCombiners::RetrieveFoodIngestionDose("Dodo", "Zinc", soil, ws.db(), kModelSoilTable,
                                                QString::fromLatin1(ecological::kPhysicalParameters), kSSL, result, ok);
    EXPECT_FALSE(ok);
    ok = true;
    modDoseCombiners::RetrieveDermalDose("Dodo", "Zinc", soil, ws.db(), kModelSoilTable, kSSL, result, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(result(1), 0);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(ExposureTables, OnlyTheFourSexAgeWordsNameATable)
{
    bool ok = false;
    EXPECT_EQ(ecological::ExposureTableOfClass("Juvenile", &ok), "Ecological Terrestrial Exposure Parameters Juvenile");
    EXPECT_TRUE(ok);
    for (const char* word : {"juvenile", "", "Male] WHERE 1=1; --"}) {
        EXPECT_EQ(ecological::ExposureTableOfClass(word, &ok), "") << word;
        EXPECT_FALSE(ok) << word;
    }
}

TEST_F(ExposureModel, ReceptorListIsTheColumnOfTheHierarchies)
{
    runtime::Array1<QString> species;
    bool ok = false;
    RetrieveTerrestrialReceptorList(ws.db(), species, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(species.ToVector(), (std::vector<QString>{ecotest::kRobin, ecotest::kShrew, ecotest::kHawk}));
}

}  // namespace
