// The shipped databases, taken as the set-up takes them, give the human-health component what a
// soil or sediment ingestion risk needs: a risk computed from them is the one the standard
// equations give with the shipped figures, not the zero an empty slot would leave.

#include "data/reference/tests/ReferenceFixture.h"

#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthModel.h"

#include <gtest/gtest.h>

namespace reference::test {
namespace {

struct ShippedHumanHealthRisk : ::testing::Test {
    dao::Database scenarios = OpenShipped(kScenarioDatabaseFile);
    dao::Database toxicology = OpenShipped(kToxicologicalDatabaseFile);
    QStringList messages;
    humanhealth::MessageSink previous =
        humanhealth::SetMessageSink([this](const QString& text) { messages << text; });
    humanhealth::HumanHealthModel model;

    void SetUp() override
    {
        model.setScenarioDatabase(scenarios);
        ASSERT_TRUE(model.setTableOfToxicologicalProfiles(std::make_shared<dao::Recordset>(
            toxicology.OpenRecordset(QStringLiteral("SELECT * FROM [ToxicologicalProfiles] ORDER BY [TableIndexer]")))));
    }
    void TearDown() override { humanhealth::SetMessageSink(previous); }

    long IndexOf(const QString& name)
    {
        dao::Recordset rs = toxicology.OpenRecordset(
            QStringLiteral("SELECT [TableIndexer] FROM [ToxicologicalProfiles] WHERE [Names] = ?"),
            dao::RecordsetType::Default, {name});
        return rs.IsEOF() ? -1 : long(rs.Fields(0).Value().toDouble());
    }

    // One pathway alone (1 ingestion, 3 dermal contact), at one concentration.
    double PathwayRisk(qint32 pathway, qint32 medium, qint32 landUse, qint32 carcinogenic, qint32 age,
                       const QString& contaminant, double concentration)
    {
        runtime::Array1<double> results;
        model.ProduceSingleRiskValueForOneOrMoreContaminants(medium, landUse, 2, carcinogenic, age, pathway,
                                                             runtime::Array1<qint32>(), {IndexOf(contaminant)}, false,
                                                             {concentration}, results);
        return results.UBound() == 1 ? results(1) : -1.0;
    }
    double IngestionRisk(qint32 medium, qint32 landUse, qint32 carcinogenic, qint32 age, const QString& contaminant,
                         double concentration)
    {
        return PathwayRisk(1, medium, landUse, carcinogenic, age, contaminant, concentration);
    }
};

TEST_F(ShippedHumanHealthRisk, ResidentialAndIndustrialSoilIngestionOfArsenicGiveTheStandardRisks)
{
    // Arsenic at 100 mg/kg in residential soil, with the shipped figures: oral slope factor 1.5
    // per mg/kg-day, RfD 6E-5 mg/kg-day; 350 days a year; adult 100 mg/day for 24 years at
    // 70 kg, child 200 mg/day for 6 years at 15 kg; fraction ingested 1; lifetime 70 years.
    const double ageAdjusted = 100.0 * 24 / 70 + 200.0 * 6 / 15;
    const double cancerRisk = 100 * 1.5 * 1E-6 * 350 * 1 * ageAdjusted / (70 * 365.0);
    EXPECT_NEAR(IngestionRisk(2, 1, 1, 2, "Arsenic", 100), cancerRisk, cancerRisk * 1E-9);
    EXPECT_NEAR(cancerRisk, 2.348E-4, 1E-7);
    const double adultHazard = 100 * 1E-6 * 100 * 350 * 1 / (6E-5 * 70 * 365);
    EXPECT_NEAR(IngestionRisk(2, 1, 2, 2, "Arsenic", 100), adultHazard, adultHazard * 1E-9);

    // An industrial worker: 50 mg/day, 250 days a year for 25 years at 70 kg, no child years.
    const double workerRisk = 100 * 1.5 * 1E-6 * 250 * 1 * (50.0 * 25 / 70) / (70 * 365.0);
    EXPECT_NEAR(IngestionRisk(2, 2, 1, 2, "Arsenic", 100), workerRisk, workerRisk * 1E-9);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ShippedHumanHealthRisk, ResidentialSoilDermalContactGivesTheStandardRisk)
{
    // Benzo(a)pyrene at 1 mg/kg: dermal slope factor 1 per mg/kg-day (the oral one), 5,700 cm2
    // of skin, 0.07 mg/cm2 adhering, 13% absorbed, 350 days a year for 30 years at 70 kg over a
    // 70-year lifetime.
    const double risk = 1 * 1.0 * 5700 * 1E-6 * 0.07 * 0.13 * 350 * 30 / (70 * 70 * 365.0);
    EXPECT_NEAR(PathwayRisk(3, 2, 1, 1, 2, "Benzo(a)pyrene", 1), risk, risk * 1E-9);
    EXPECT_GT(PathwayRisk(3, 2, 1, 2, 2, "Arsenic", 100), 0.0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ShippedHumanHealthRisk, EveryShippedSoilAndSedimentIngestionScenarioGivesARisk)
{
    // Where a land use gives a soil or sediment ingestion rate it gives the fraction ingested
    // too, so the pathway cannot fall to zero for want of it.
    const QStringList landUses{"", "Residential", "Industrial", "Agricultural", "Recreational", "Excavation"};
    int scenariosWithIntake = 0;
    for (qint32 landUse = 1; landUse <= 5; ++landUse)
        for (const auto& [medium, name] : {std::pair{2, "Soil"}, std::pair{4, "Sediment"}}) {
            const QString table = landUses[landUse] + ' ' + name;
            SCOPED_TRACE(table.toStdString());
            const CsvTable csv = ReadCsv(ScenarioCsvPath(CsvFolder(), table));
            const bool eats = CellNumber(csv, 3, "Value") > 0 || CellNumber(csv, 7, "Value") > 0;
            if (!eats || CellNumber(csv, 8, "Value") <= 0)
                continue;
            ++scenariosWithIntake;
            EXPECT_EQ(CellNumber(csv, 9, "Value"), 1.0) << "fraction ingested";
            EXPECT_GT(IngestionRisk(medium, landUse, 1, 2, "Arsenic", 100), 0.0);
            EXPECT_GT(IngestionRisk(medium, landUse, 2, 2, "Arsenic", 100), 0.0);
        }
    EXPECT_GE(scenariosWithIntake, 4);
}

}  // namespace
}  // namespace reference::test
