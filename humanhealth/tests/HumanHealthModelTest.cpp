#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/dao/Database.h"

#include <gtest/gtest.h>

#include <map>

namespace humanhealth {
namespace {

// Residential soil and a contaminant of both classes whose goals and risks were worked out by
// hand from the pathway formulas (its inhalation unit risk, field 10, per ug/m3).
const std::map<int, double> kResidentialSoil{{1, 0.2},  {2, 80},   {3, 20},  {4, 100}, {5, 0.5},
                                             {6, 20},   {7, 5},    {8, 200}, {9, 250}, {10, 0.5},
                                             {11, 0.5}, {12, 0.2}, {13, 20}, {14, 75}, {15, 25}};
const std::map<int, double> kBenzeneLike{{4, 2},     {3, 0.02},   {28, 0.2},   {14, 1.5}, {13, 0.05},
                                         {33, 0.5},  {23, 0.1},   {10, 1E-6}, {9, 0.2},  {31, 0},
                                         {21, 2000}, {22, 1.36E9}, {26, 500}};

// Records the component's messages while it lives.
struct RecordedMessages {
    QStringList texts;
    MessageSink previous = SetMessageSink([this](const QString& text) { texts << text; });
    ~RecordedMessages() { SetMessageSink(previous); }
};

struct ModelFixture : ::testing::Test {
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    RecordedMessages messages;
    HumanHealthModel model;
    const runtime::Array1<qint32> total{1, 2, 3};
    const runtime::Array1<qint32> none;

    void SetUp() override
    {
        fixtures::BuildVersionTwoScenarioDatabase(db, [](const QString& table, int row) {
            return table == "Residential Soil" ? kResidentialSoil.at(row) : fixtures::DistinctScenarioValue(table, row);
        });
        std::map<int, double> stronger = kBenzeneLike;
        stronger[4] = 4;
        fixtures::CreateToxicologicalTable(
            db,
            {fixtures::ProfileRow(5, "Benzene", "71-43-2", "Organics", "YES", "Both", kBenzeneLike),
             fixtures::ProfileRow(6, "Stronger", "", "Organics", "YES", "Carcinogen", stronger),
             fixtures::ProfileRow(12, "Cesium-137", "", "Radionuclides", "NO", "Carcinogen", {{15, 1E-6}}),
             fixtures::ProfileRow(13, "Uranium-238", "", "Radionuclides", "NO", "Noncarcinogen", {{15, 1E-6}})},
            fixtures::kChemicalParametersTable);
        model.setScenarioDatabase(db);
    }
    void SetProfiles()
    {
        ASSERT_TRUE(model.setTableOfToxicologicalProfiles(
            std::make_shared<dao::Recordset>(db.OpenRecordset("SELECT * FROM [Chemical Parameters]"))));
    }
    runtime::Array1<double> Risks(qint32 medium, qint32 carcinogenic, const runtime::Array1<long>& ids,
                                  const runtime::Array1<double>& concentrations, qint32 pathway = 9)
    {
        runtime::Array1<double> results{-5.0};
        model.ProduceSingleRiskValueForOneOrMoreContaminants(medium, 1, 2, carcinogenic, 2, pathway, total, ids, false,
                                                             concentrations, results);
        return results;
    }
    runtime::Array1<double> Goals(qint32 medium, qint32 carcinogenic, const runtime::Array1<long>& ids)
    {
        runtime::Array1<double> results{-5.0};
        model.ProducePRGValues(medium, 1, 2, carcinogenic, 2, 9, total, 1E-6, 1, ids, results);
        return results;
    }
    runtime::Array1<double> Many(qint32 medium, long id, const runtime::Array1<double>& concentrations)
    {
        runtime::Array1<double> results{-5.0};
        model.ProduceMultipleRiskValuesForOneContaminants(medium, 1, 2, 1, 2, 9, total, id, false, concentrations,
                                                          results);
        return results;
    }
};

TEST_F(ModelFixture, TheTotalOfResidentialSoilMatchesTheWorkedExample)
{
    SetProfiles();
    const runtime::Array1<long> benzene{5};
    const runtime::Array1<double> at100{100.0};
    const auto risk = Risks(2, 1, benzene, at100);
    ASSERT_EQ(risk.UBound(), 1);
    EXPECT_NEAR(risk(1), 1.22717E-4, 1E-9);
    EXPECT_NEAR(Goals(2, 1, benzene)(1), 0.814884, 1E-6);
    EXPECT_NEAR(Risks(2, 2, benzene, at100)(1), 0.175086, 1E-6);
    // The noncancer goal of 571.148 stops at the soil saturation limit.
    EXPECT_DOUBLE_EQ(Goals(2, 2, benzene)(1), 500.0);
    EXPECT_TRUE(messages.texts.isEmpty());

    // Every request reads the tables again.
    db.Execute("UPDATE [Residential Soil] SET [Value] = 50 WHERE [TableIndexer] = 9");
    EXPECT_NEAR(Risks(2, 1, benzene, at100)(1), 1.22717E-4 * 50 / 250, 1E-9);
}

TEST_F(ModelFixture, ResultsRunFromZeroToTheNumberOfAnalytes)
{
    SetProfiles();
    const runtime::Array1<long> ids{5, 99, 6};
    const auto goals = Goals(2, 1, ids);
    ASSERT_EQ(goals.LBound(), 0);
    ASSERT_EQ(goals.UBound(), 3);
    EXPECT_EQ(goals(0), 0.0);
    EXPECT_EQ(goals(2), 0.0);
    EXPECT_GT(goals(1), goals(3));
    EXPECT_GT(goals(3), 0.0);
    EXPECT_TRUE(model.Profiles()->Item("5")->Included());
    EXPECT_TRUE(model.Profiles()->Item("6")->Included());
    EXPECT_FALSE(model.Profiles()->Item("12")->Included());

    // Analyte i is read at concentration i; one without a concentration gives 0.
    const auto risks = Risks(2, 1, ids, runtime::Array1<double>{100.0, 100.0});
    ASSERT_EQ(risks.UBound(), 3);
    EXPECT_NEAR(risks(1), 1.22717E-4, 1E-9);
    EXPECT_EQ(risks(2), 0.0);
    EXPECT_EQ(risks(3), 0.0);

    const auto empty = Goals(2, 1, runtime::Array1<long>());
    ASSERT_EQ(empty.LBound(), 0);
    EXPECT_EQ(empty.UBound(), 0);

    const auto many = Many(2, 5, runtime::Array1<double>{100.0, 200.0, -1E+20});
    ASSERT_EQ(many.UBound(), 3);
    EXPECT_EQ(many(0), 0.0);
    EXPECT_NEAR(many(2), 2 * 1.22717E-4, 2E-9);
    EXPECT_EQ(many(3), 0.0);
    EXPECT_TRUE(model.Profiles()->Item("5")->Included());
    EXPECT_FALSE(model.Profiles()->Item("6")->Included());
    EXPECT_EQ(Many(2, 5, runtime::Array1<double>()), runtime::Array1<double>(0, 1));
    EXPECT_EQ(Many(2, 99, runtime::Array1<double>{100.0}), runtime::Array1<double>(0, 1));
}

TEST_F(ModelFixture, NothingIsComputedWithoutProfiles)
{
    const runtime::Array1<long> benzene{5};
    EXPECT_FALSE(Goals(2, 1, benzene).IsAllocated());
    EXPECT_FALSE(Risks(2, 1, benzene, runtime::Array1<double>{100.0}).IsAllocated());
    EXPECT_EQ(Many(2, 5, runtime::Array1<double>{100.0}), runtime::Array1<double>(0, 1));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ModelFixture, ATableThatCannotBeReadIsToldAndNothingIsComputed)
{
    SetProfiles();
    const runtime::Array1<long> benzene{5};
    struct Case {
        QStringList dropped;
        qint32 medium;
        QString named; // the table the message names; empty: no message
    };
    const Case cases[] = {
        {{"Residential Soil"}, 2, "Residential Soil"},
        {{"Food Ingestion"}, 4, "Food Ingestion"},
        // Tables are read in order: the first missing one is told.
        {{"Residential Farming Soil", "Industrial Soil"}, 2, "Industrial Soil"},
        {{}, 4, "Excavation Sediment"},
        // The water media read no excavation tables, nor any table of another medium.
        {{"Excavation Groundwater", "Excavation Surfacewater", "Residential Sediment"}, 3, ""},
        {{}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.toStdString() + " " + std::to_string(c.medium));
        for (const QString& table : c.dropped)
            db.Execute("DROP TABLE [" + table + "]");
        if (c.medium == 4 && c.dropped.isEmpty())
            db.Execute("DROP TABLE [Excavation Sediment]");
        messages.texts.clear();
        const auto goals = Goals(c.medium, 1, benzene);
        const auto risks = Risks(c.medium, 1, benzene, runtime::Array1<double>{100.0}, 1);
        const auto many = Many(c.medium, 5, runtime::Array1<double>{100.0});
        if (c.named.isEmpty()) {
            EXPECT_TRUE(messages.texts.isEmpty());
            EXPECT_EQ(goals.UBound(), 1);
            EXPECT_EQ(risks.UBound(), 1);
            EXPECT_EQ(many.UBound(), 1);
        } else {
            ASSERT_EQ(messages.texts.size(), 3); // once for each request
            EXPECT_TRUE(messages.texts[0].startsWith("An error ("));
            EXPECT_TRUE(messages.texts[0].contains("'" + c.named + "'"));
            EXPECT_TRUE(messages.texts[0].endsWith(
                ") has occured while setting up the database information.  Setup terminating."));
            EXPECT_FALSE(goals.IsAllocated());
            EXPECT_FALSE(risks.IsAllocated());
            EXPECT_FALSE(many.IsAllocated());
        }
        // Put the database back for the next case.
        db = dao::DbEngine::CreateMemoryDatabase();
        SetUp();
        SetProfiles();
    }
}

TEST_F(ModelFixture, TheIndexListGrowsAndKeepsItsContents)
{
    model.setToxicologicalIndex(5, 50);
    model.setToxicologicalIndex(3, 30);
    const auto& indexes = model.ToxicologicalIndexes();
    ASSERT_EQ(indexes.LBound(), 0);
    ASSERT_EQ(indexes.UBound(), 5);
    EXPECT_EQ(indexes(5), 50);
    EXPECT_EQ(indexes(3), 30);
}

TEST_F(ModelFixture, ADocumentCoversTheProfilesOfItsKindAndClass)
{
    SetProfiles();
    const runtime::Array1<long> all{5, 6, 12, 13, 99};
    struct Case {
        qint32 analyteType, carcinogenicChoice;
        QStringList included;
    };
    for (const Case& c : {Case{1, 3, {"12", "13"}}, Case{2, 1, {"5", "6"}}, Case{2, 2, {"5"}}, Case{3, 2, {"5", "13"}},
                          Case{3, 3, {"5", "6", "12", "13"}}, Case{1, 4, {}}}) {
        model.IncludeToxicologicalProfilesToDocument(all, c.carcinogenicChoice, c.analyteType);
        QStringList included;
        for (const auto& p : *model.Profiles())
            if (p->Included())
                included << p->Key();
        EXPECT_EQ(included, c.included) << c.analyteType << c.carcinogenicChoice;
    }
}

} // namespace
} // namespace humanhealth
