#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/dao/Database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    EXPECT_TRUE(std::isnan(goals(2)));  // no profile: no value, and a note says so
    EXPECT_TRUE(model.ResultNotes().join("\n").contains("no toxicological profile"));
    EXPECT_GT(goals(1), goals(3));
    EXPECT_GT(goals(3), 0.0);
    EXPECT_TRUE(model.Profiles()->Item("5")->Included());
    EXPECT_TRUE(model.Profiles()->Item("6")->Included());
    EXPECT_FALSE(model.Profiles()->Item("12")->Included());

    // Analyte i is read at concentration i; one without a concentration has no risk.
    const auto risks = Risks(2, 1, ids, runtime::Array1<double>{100.0, 100.0});
    ASSERT_EQ(risks.UBound(), 3);
    EXPECT_NEAR(risks(1), 1.22717E-4, 1E-9);
    EXPECT_TRUE(std::isnan(risks(2)));
    EXPECT_TRUE(std::isnan(risks(3)));

    const auto empty = Goals(2, 1, runtime::Array1<long>());
    ASSERT_EQ(empty.LBound(), 0);
    EXPECT_EQ(empty.UBound(), 0);

    const auto many = Many(2, 5, runtime::Array1<double>{100.0, 200.0, -1E+20});
    ASSERT_EQ(many.UBound(), 3);
    EXPECT_EQ(many(0), 0.0);
    EXPECT_NEAR(many(2), 2 * 1.22717E-4, 2E-9);
    EXPECT_TRUE(std::isnan(many(3)));
    EXPECT_TRUE(model.Profiles()->Item("5")->Included());
    EXPECT_FALSE(model.Profiles()->Item("6")->Included());
    EXPECT_EQ(Many(2, 5, runtime::Array1<double>()), runtime::Array1<double>(0, 1));
    const auto unknown = Many(2, 99, runtime::Array1<double>{100.0});
    ASSERT_EQ(unknown.UBound(), 1);
    EXPECT_TRUE(std::isnan(unknown(1)));
}

// A risk map's values and notes: each note once, in the order its first block gives it, whatever
// the number of blocks that repeat it.
TEST_F(ModelFixture, ARiskMapSaysEachNoteOnceInTheOrderItFirstComes)
{
    SetProfiles();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto risks = Many(2, 5, runtime::Array1<double>{-3, 100, -3, -2.5, nan, -1E+20, -2.5, 200, nan, -7});
    ASSERT_EQ(risks.UBound(), 10);
    for (long i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        if (i == 2 || i == 8)
            EXPECT_NEAR(risks(i), 1.22717E-4 * (i == 2 ? 1 : 2), 2E-9);
        else
            EXPECT_TRUE(std::isnan(risks(i)));
    }
    EXPECT_EQ(model.ResultNotes(), (QStringList{"Benzene: the concentration -3 is negative; its risk is refused.",
                                                "Benzene: the concentration -2.5 is negative; its risk is refused.",
                                                "Benzene: no concentration, so no risk is computed.",
                                                "Benzene: the concentration -7 is negative; its risk is refused."}));
}

// Samples below zero are refused by name, ten of them, then the number of the other distinct
// values: a data set of hundreds would give a message taller than a screen.
TEST_F(ModelFixture, TenConcentrationsBelowZeroAreNamedAndTheRestCounted)
{
    SetProfiles();
    const auto refused = [](double c) {
        return QString("Benzene: the concentration %1 is negative; its risk is refused.").arg(c);
    };
    // n distinct values below zero, -1.26, -2.26, ..., each after a value above it; repeats
    // give the first ones again after the last.
    const auto samples = [](int n, int repeats) {
        std::vector<double> c;
        for (int k = 1; k <= n; ++k)
            c.insert(c.end(), {double(k), -(k + 0.26)});
        for (int k = 1; k <= repeats; ++k)
            c.push_back(k % 2 ? -(k + 0.26) : -(n - k + 0.26));
        return runtime::Array1<double>::FromVector(c);
    };
    struct Case {
        const char* what;
        runtime::Array1<double> concentrations;
        QString rest;  // after the ten named; none when empty
    };
    const Case cases[] = {
        {"ten", samples(10, 0), {}},
        {"eleven", samples(11, 0), "Benzene: 1 more concentration is negative; its risk is refused."},
        {"200 of 400", samples(200, 0), "Benzene: 190 more concentrations are negative; their risks are refused."},
        // Repeats of named values and of the others name or count each value once.
        {"194 distinct of 200", samples(194, 6),
         "Benzene: 184 more concentrations are negative; their risks are refused."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto risks = Many(2, 5, c.concentrations);
        ASSERT_EQ(risks.UBound(), c.concentrations.UBound());
        for (long i = 1; i <= risks.UBound(); ++i)
            EXPECT_EQ(std::isnan(risks(i)), c.concentrations(i) < 0) << i;
        QStringList expected;
        for (int k = 1; k <= 10; ++k)
            expected << refused(-(k + 0.26));
        if (!c.rest.isEmpty())
            expected << c.rest;
        EXPECT_EQ(model.ResultNotes().join("\n").toStdString(), expected.join("\n").toStdString());
    }
}

// A result no number holds at a concentration names it; at many such concentrations ten are
// named, each kind of note bounded on its own, the count right after its tenth.
TEST_F(ModelFixture, ConcentrationsNoNumberCarriesAreNamedTenAndCountedApartFromThoseBelowZero)
{
    SetProfiles();
    db.Execute("UPDATE [Residential Soil] SET [Value] = 1E+300 WHERE [TableIndexer] = 4");
    std::vector<double> c;
    for (int k = 1; k <= 11; ++k)
        c.push_back(-k);
    const auto huge = [](int k) { return QString("1E+%1").arg(100 + k).toDouble(); };
    for (int k = 1; k <= 10; ++k)
        c.push_back(huge(k));
    c.push_back(-12);
    for (int k = 11; k <= 15; ++k)
        c.push_back(huge(k));
    c.push_back(huge(1));
    runtime::Array1<double> risks;
    model.ProduceMultipleRiskValuesForOneContaminants(2, 1, 2, 1, 2, 1, none, 5, false,
                                                      runtime::Array1<double>::FromVector(c), risks);
    ASSERT_EQ(risks.UBound(), long(c.size()));
    for (long i = 1; i <= risks.UBound(); ++i)
        EXPECT_TRUE(std::isnan(risks(i))) << i;
    QStringList expected;
    for (int k = 1; k <= 10; ++k)
        expected << QString("Benzene: the concentration -%1 is negative; its risk is refused.").arg(k);
    expected << "Benzene: 2 more concentrations are negative; their risks are refused.";
    for (int k = 1; k <= 10; ++k)
        expected << QString("Benzene, Soil Residential Ingestion: not computed: the result could not be computed from "
                            "the concentration = 1E+%1; Adult Ingestion Rate (IRa) = 1E+300 in the scenario table "
                            "\"Residential Soil\": no number the arithmetic holds carries them through the equation.")
                        .arg(100 + k);
    expected << "Benzene, Soil Residential Ingestion: at 5 more concentrations no number the arithmetic holds carries "
                "the result through the equation; their risks are not computed.";
    EXPECT_EQ(model.ResultNotes().join("\n").toStdString(), expected.join("\n").toStdString());
}

TEST_F(ModelFixture, NothingIsComputedWithoutProfiles)
{
    const runtime::Array1<long> benzene{5};
    EXPECT_FALSE(Goals(2, 1, benzene).IsAllocated());
    EXPECT_FALSE(Risks(2, 1, benzene, runtime::Array1<double>{100.0}).IsAllocated());
    const auto many = Many(2, 5, runtime::Array1<double>{100.0});
    ASSERT_EQ(many.UBound(), 1);
    EXPECT_TRUE(std::isnan(many(1)));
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
        // A water medium's missing excavation table leaves that land use not computed (named in
        // its notes) without stopping the others; no table of another medium is read.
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

namespace humanhealth {
namespace {

// What a goal or risk of residential soil says when an input is absent, out of range or the
// route has no toxicity value: no number that could be read as "no risk", and a note that names
// the value, where it comes from and the contaminant.
struct CheckedModelFixture : ModelFixture {
    // Benzene again, with its values changed (a slot mapped to NaN is left Null).
    void ReplaceBenzene(const std::map<int, double>& changes)
    {
        std::map<int, double> values = kBenzeneLike;
        for (const auto& [slot, value] : changes) {
            if (std::isnan(value))
                values.erase(slot);
            else
                values[slot] = value;
        }
        db.Execute("DELETE FROM [Chemical Parameters] WHERE [TableIndexer] = 5");
        fixtures::AddToxicologicalRow(db, fixtures::ProfileRow(5, "Benzene", "71-43-2", "Organics", "YES", "Both", values),
                                      fixtures::kChemicalParametersTable);
        SetProfiles();
    }
    double Goal(qint32 pathway, const runtime::Array1<qint32>& components)
    {
        runtime::Array1<double> results;
        model.ProducePRGValues(2, 1, 2, 1, 2, pathway, components, 1E-6, 1, runtime::Array1<long>{5}, results);
        return results(1);
    }
    double Risk(qint32 pathway, double concentration)
    {
        runtime::Array1<double> results;
        model.ProduceSingleRiskValueForOneOrMoreContaminants(2, 1, 2, 1, 2, pathway, none, runtime::Array1<long>{5},
                                                             false, runtime::Array1<double>{concentration}, results);
        return results(1);
    }
    QString Notes() const { return model.ResultNotes().join("\n"); }
    // A fresh workspace with the update of "Residential Soil" (SQL, when given) and Benzene's
    // values changed.
    void Prepare(const char* scenarioUpdate, const std::map<int, double>& profile)
    {
        db = dao::DbEngine::CreateMemoryDatabase();
        SetUp();
        if (scenarioUpdate)
            db.Execute(scenarioUpdate);
        ReplaceBenzene(profile);
    }
};

TEST_F(CheckedModelFixture, AnAbsentOrOutOfRangeInputIsNamedAndNeverAZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        const char* scenarioUpdate;     // SQL on "Residential Soil", or none
        std::map<int, double> profile;  // changes to the profile (NaN: Null)
        QStringList named;              // what the ingestion goal's note names
    };
    const Case cases[] = {
        {"fraction ingested blank", "UPDATE [Residential Soil] SET [Value] = NULL WHERE [TableIndexer] = 10", {},
         {"Benzene, Soil Residential Ingestion: not computed", "Fraction Ingested (FI)",
          "missing in the scenario table \"Residential Soil\""}},
        {"fraction ingested not a number", "UPDATE [Residential Soil] SET [Value] = 'n/a' WHERE [TableIndexer] = 10",
         {}, {"not computed", "Fraction Ingested (FI)"}},
        {"adult body weight 0", "UPDATE [Residential Soil] SET [Value] = 0 WHERE [TableIndexer] = 2", {},
         {"refused", "Adult Body Weight (BWa) is 0 in the scenario table \"Residential Soil\"", "greater than 0"}},
        {"lifetime 0", "UPDATE [Residential Soil] SET [Value] = 0 WHERE [TableIndexer] = 14", {},
         {"refused", "Life Time (LT) is 0 in the scenario table \"Residential Soil\"", "greater than 0"}},
        {"negative exposure frequency", "UPDATE [Residential Soil] SET [Value] = -350 WHERE [TableIndexer] = 9", {},
         {"refused", "Exposure Frequency (EF) is -350", "negative"}},
        {"negative slope factor", nullptr, {{4, -2.0}},
         {"refused", "Oral Slope Factor (SFo) is -2 in the toxicological profile of Benzene", "negative"}},
        {"no oral slope factor", nullptr, {{4, nan}},
         {"not evaluated", "no Oral Slope Factor (SFo) in the toxicological profile of Benzene",
          "not assessed by this route"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.scenarioUpdate, c.profile);

        EXPECT_TRUE(std::isnan(Goal(1, none)));
        for (const QString& part : c.named)
            EXPECT_TRUE(Notes().contains(part)) << Notes().toStdString() << "\n  lacks: " << part.toStdString();
        EXPECT_TRUE(std::isnan(Risk(1, 100)));
        EXPECT_FALSE(Notes().isEmpty());
    }
}

// A soil saturation limit stored as no number caps no goal: every goal that reads it is not
// computed and names it, as any other stored value that is no number is named; an absent limit
// caps nothing and a number caps, as before. No risk reads the limit.
TEST_F(CheckedModelFixture, ASaturationLimitThatIsNoNumberIsNamedOnEveryGoalThatReadsIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const runtime::Array1<qint32> ingestionAndDermal{1, 3};
    struct Case {
        const char* what;
        const char* stored;     // SQL for the limit of Benzene
        double noncancerTotal;  // NaN: not computed, the limit named
    };
    const Case cases[] = {
        {"a number", "500", 500.0}, {"Null", "NULL", 571.148}, {"text", "'n/a'", nan},
        {"+inf", "9e999", nan},     {"-inf", "-9e999", nan},   {"NaN", "'NaN'", nan},
    };
    const QString named = "Soil Saturation Limit (CSAT) not a number in the toxicological profile of Benzene";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db = dao::DbEngine::CreateMemoryDatabase();
        SetUp();
        db.Execute(QStringLiteral("UPDATE [Chemical Parameters] SET [SoilSaturation] = %1 WHERE [TableIndexer] = 5")
                       .arg(QLatin1String(c.stored)));
        SetProfiles();
        // Both kinds of goal: the totals with and without the inhalation goal, and that goal alone.
        for (const qint32 carcinogenic : {2, 1}) {
            const struct {
                const char* what;
                qint32 pathway;
                const runtime::Array1<qint32>& components;
            } goals[] = {{"all", 9, total}, {"all but inhalation", 9, ingestionAndDermal}, {"inhalation", 2, none}};
            for (const auto& [what, pathway, components] : goals) {
                SCOPED_TRACE(QString("%1, choice %2").arg(what).arg(carcinogenic).toStdString());
                runtime::Array1<double> results;
                model.ProducePRGValues(2, 1, 2, carcinogenic, 2, pathway, components, 1E-6, 1,
                                       runtime::Array1<long>{5}, results);
                if (std::isnan(c.noncancerTotal)) {
                    EXPECT_TRUE(std::isnan(results(1))) << results(1);
                    EXPECT_TRUE(Notes().contains(named)) << Notes().toStdString();
                } else {
                    EXPECT_GT(results(1), 0.0);
                    EXPECT_FALSE(Notes().contains("CSAT")) << Notes().toStdString();
                    if (carcinogenic == 2 && &components == &total)
                        EXPECT_NEAR(results(1), c.noncancerTotal, 1E-3);
                }
            }
        }
        runtime::Array1<double> risks;
        model.ProduceSingleRiskValueForOneOrMoreContaminants(2, 1, 2, 1, 2, 9, total, runtime::Array1<long>{5}, false,
                                                             runtime::Array1<double>{100.0}, risks);
        EXPECT_NEAR(risks(1), 1.22717E-4, 1E-9);
    }
}

// The route's check of a risk, asked of no concentration, is the state the risk itself takes at
// any: a value (or 0) when evaluated, none when not evaluated or not computed, with the notes that
// say why.
TEST_F(CheckedModelFixture, TheRiskCheckIsTheStateOfTheRiskAtAnyConcentration)
{
    using Check = IHumanHealthModel::RiskCheck;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        const char* scenarioUpdate;     // SQL on "Residential Soil", or none
        std::map<int, double> profile;  // changes to the profile (NaN: Null)
        qint32 pathway;
        Check check;
        const char* noted;
    };
    const Case cases[] = {
        {"computed", nullptr, {}, 1, Check::Evaluated, ""},
        {"no oral slope factor", nullptr, {{4, nan}}, 1, Check::NotEvaluated,
         "Benzene, Soil Residential Ingestion: not evaluated: no Oral Slope Factor (SFo)"},
        {"no oral slope factor, in a total", nullptr, {{4, nan}}, 9, Check::Evaluated,
         "partial total: leaves out Ingestion (not evaluated)"},
        {"nothing of the total evaluated", nullptr, {{4, nan}, {10, nan}, {14, nan}}, 9, Check::NotEvaluated,
         "Soil Residential All: not evaluated"},
        {"exposure set to 0", "UPDATE [Residential Soil] SET [Value] = 0 WHERE [TableIndexer] = 10", {}, 1,
         Check::Evaluated, "no exposure"},
        {"fraction ingested blank", "UPDATE [Residential Soil] SET [Value] = NULL WHERE [TableIndexer] = 10", {}, 1,
         Check::NotComputed, "Fraction Ingested (FI) missing"},
        {"negative slope factor", nullptr, {{4, -2.0}}, 1, Check::NotComputed, "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.scenarioUpdate, c.profile);
        EXPECT_EQ(model.CheckRiskOfOneContaminant(2, 1, 2, 1, 2, c.pathway, total, 5), c.check);
        const QString checked = Notes();
        EXPECT_TRUE(checked.contains(QString::fromLatin1(c.noted))) << checked.toStdString();
        for (double concentration : {0.0, 100.0}) {
            runtime::Array1<double> results;
            model.ProduceSingleRiskValueForOneOrMoreContaminants(2, 1, 2, 1, 2, c.pathway, total,
                                                                 runtime::Array1<long>{5}, false,
                                                                 runtime::Array1<double>{concentration}, results);
            EXPECT_EQ(std::isnan(results(1)), c.check != Check::Evaluated) << concentration;
            EXPECT_EQ(Notes(), checked) << concentration;
        }
    }
    EXPECT_EQ(model.CheckRiskOfOneContaminant(2, 1, 2, 1, 2, 1, none, 99), Check::NotComputed);
    EXPECT_TRUE(Notes().contains("has no toxicological profile")) << Notes().toStdString();
}

// With the exposure shorter than six years the subchronic dose is in force: one stored as no
// number makes every result that reads it not computed, naming it; 0 or blank leaves the chronic
// dose in force, a negative one is refused, a number is taken. With a long exposure the chronic
// dose is in force whatever the subchronic one holds.
TEST_F(CheckedModelFixture, ASubchronicDoseInForceThatIsNoNumberIsNamedOnEveryResultThatReadsIt)
{
    struct Route {
        const char* what;
        qint32 medium, landUse, pathway;
        const char* scenarioTable;
        std::vector<int> durationRows;
        int chronicSlot;
        const char* subchronicColumn;
        const char* symbol;
    };
    const Route routes[] = {
        {"surface water ingestion, excavation", 1, 5, 1, "Excavation Surfacewater", {4}, 1,
         "OralSubChronicReferenceDoseWater", "SRfDo"},
        {"soil ingestion, residential", 2, 1, 1, "Residential Soil", {3, 7, 15}, 3, "OralSubChronicReferenceDoseSoil",
         "SRfDo"},
        {"soil dermal contact, residential", 2, 1, 3, "Residential Soil", {3, 7, 15}, 13,
         "DermalSubchronicReferenceDoseSoil", "SRfDad"},
    };
    enum class Outcome { Chronic, Subchronic, NotANumber, Refused };
    struct Form {
        const char* what;
        const char* stored;  // SQL
        Outcome shortExposure;
    };
    const Form forms[] = {
        {"blank", "NULL", Outcome::Chronic},       {"0", "0", Outcome::Chronic},
        {"a number", "0.3", Outcome::Subchronic},  {"negative", "-0.1", Outcome::Refused},
        {"text", "'n/a'", Outcome::NotANumber},    {"+inf", "9e999", Outcome::NotANumber},
        {"-inf", "-9e999", Outcome::NotANumber},   {"NaN", "'NaN'", Outcome::NotANumber},
    };
    const double chronicDose = 0.004;
    for (const Route& r : routes) {
        SCOPED_TRACE(r.what);
        const auto results = [&](double& goal, double& risk) {
            runtime::Array1<double> goals, risks;
            model.ProducePRGValues(r.medium, r.landUse, 2, 2, 2, r.pathway, none, 1E-6, 1, runtime::Array1<long>{5},
                                   goals);
            goal = goals(1);
            model.ProduceSingleRiskValueForOneOrMoreContaminants(r.medium, r.landUse, 2, 2, 2, r.pathway, none,
                                                                 runtime::Array1<long>{5}, false,
                                                                 runtime::Array1<double>{100.0}, risks);
            risk = risks(1);
        };
        for (const bool shortExposure : {true, false}) {
            SCOPED_TRACE(shortExposure ? "1 year" : "20 years");
            double chronicGoal = 0, chronicRisk = 0;
            for (const Form& f : forms) {
                SCOPED_TRACE(f.what);
                db = dao::DbEngine::CreateMemoryDatabase();
                SetUp();
                for (int row : r.durationRows)
                    db.Execute(QStringLiteral("UPDATE [%1] SET [Value] = %2 WHERE [TableIndexer] = %3")
                                   .arg(QLatin1String(r.scenarioTable))
                                   .arg(shortExposure ? 1 : 20)
                                   .arg(row));
                ReplaceBenzene({{r.chronicSlot, chronicDose}});
                db.Execute(QStringLiteral("UPDATE [Chemical Parameters] SET [%1] = %2 WHERE [TableIndexer] = 5")
                               .arg(QLatin1String(r.subchronicColumn), QLatin1String(f.stored)));
                SetProfiles();
                double goal = 0, risk = 0;
                results(goal, risk);
                const Outcome expected = shortExposure ? f.shortExposure : Outcome::Chronic;
                const QString symbol = QStringLiteral("(%1)").arg(QLatin1String(r.symbol));
                switch (expected) {
                case Outcome::Chronic:
                    ASSERT_GT(goal, 0.0);
                    ASSERT_GT(risk, 0.0);
                    if (chronicGoal == 0)
                        chronicGoal = goal, chronicRisk = risk;
                    EXPECT_EQ(goal, chronicGoal);
                    EXPECT_EQ(risk, chronicRisk);
                    EXPECT_FALSE(Notes().contains(symbol)) << Notes().toStdString();
                    break;
                case Outcome::Subchronic:
                    ASSERT_GT(chronicGoal, 0.0);
                    EXPECT_NEAR(goal, chronicGoal * 0.3 / chronicDose, goal * 1E-12);
                    EXPECT_NEAR(risk, chronicRisk * chronicDose / 0.3, risk * 1E-12);
                    break;
                case Outcome::NotANumber:
                    EXPECT_TRUE(std::isnan(goal)) << goal;
                    EXPECT_TRUE(std::isnan(risk)) << risk;
                    EXPECT_TRUE(Notes().contains(QStringLiteral("not computed")));
                    EXPECT_TRUE(Notes().contains(symbol + " not a number in the toxicological profile of Benzene"))
                        << Notes().toStdString();
                    break;
                case Outcome::Refused:
                    EXPECT_TRUE(std::isnan(goal)) << goal;
                    EXPECT_TRUE(std::isnan(risk)) << risk;
                    EXPECT_TRUE(Notes().contains(symbol + " is -0.1 in the toxicological profile of Benzene; a "
                                                          "negative value is not allowed."))
                        << Notes().toStdString();
                    break;
                }
            }
        }
    }
}

TEST_F(CheckedModelFixture, ATotalIsNotComputedOrNamesWhatItLeavesOut)
{
    SetProfiles();
    const runtime::Array1<qint32> ingestionAndDermal{1, 3};
    const double withoutInhalation = Goal(9, ingestionAndDermal);
    ASSERT_GT(withoutInhalation, 0);

    // A component not computed makes the total not computed, never a smaller total.
    db.Execute("UPDATE [Residential Soil] SET [Value] = NULL WHERE [TableIndexer] = 10");
    EXPECT_TRUE(std::isnan(Goal(9, total)));
    EXPECT_TRUE(Notes().contains("Soil Residential All: not computed, because of Ingestion (not computed)"))
        << Notes().toStdString();
    EXPECT_TRUE(Notes().contains("Fraction Ingested (FI)"));

    // A component without a toxicity value for its route is left out, and the total says so.
    db = dao::DbEngine::CreateMemoryDatabase();
    SetUp();
    ReplaceBenzene({{10, std::numeric_limits<double>::quiet_NaN()}});
    EXPECT_DOUBLE_EQ(Goal(9, total), withoutInhalation);
    EXPECT_TRUE(Notes().contains("Soil Residential All: partial total: leaves out Inhalation (not evaluated)"))
        << Notes().toStdString();
    EXPECT_TRUE(Notes().contains("no Inhalation Unit Risk (IUR)"));
}

TEST_F(CheckedModelFixture, AnExposureSetToZeroIsARiskOfZeroAndANegativeConcentrationIsRefused)
{
    SetProfiles();
    db.Execute("UPDATE [Residential Soil] SET [Value] = 0 WHERE [TableIndexer] = 10");
    EXPECT_EQ(Risk(1, 100), 0.0);
    EXPECT_TRUE(Notes().contains("no exposure: Fraction Ingested (FI) set to 0")) << Notes().toStdString();
    EXPECT_TRUE(std::isnan(Goal(1, none)));

    db.Execute("UPDATE [Residential Soil] SET [Value] = 1 WHERE [TableIndexer] = 10");
    EXPECT_GT(Risk(1, 100), 0.0);
    EXPECT_TRUE(model.ResultNotes().isEmpty());
    EXPECT_TRUE(std::isnan(Risk(1, -5)));
    EXPECT_TRUE(Notes().contains("Benzene: the concentration -5 is negative")) << Notes().toStdString();
}

TEST_F(CheckedModelFixture, ExcavationUnderWaterReadsItsOwnTablesOrSaysTheyAreMissing)
{
    ReplaceBenzene({{2, 0.055}});  // an oral slope factor for water
    const auto goal = [&](qint32 medium, qint32 landUse) {
        runtime::Array1<double> results;
        model.ProducePRGValues(medium, landUse, 2, 1, 2, 1, none, 1E-6, 1, runtime::Array1<long>{5}, results);
        return results(1);
    };
    for (const char* table : {"Excavation Groundwater", "Excavation Surfacewater"}) {
        SCOPED_TRACE(table);
        const qint32 medium = QString(table).endsWith("Groundwater") ? 3 : 1;
        const QString residential = medium == 3 ? "Residential Groundwater" : "Residential Surfacewater";
        // With the residential values the excavation goal is the residential one.
        db.Execute(QStringLiteral("UPDATE [%1] SET [Value] = (SELECT r.[Value] FROM [%2] r WHERE r.[TableIndexer] = "
                                  "[%1].[TableIndexer])")
                       .arg(table, residential));
        const double residentialGoal = goal(medium, 1);
        ASSERT_GT(residentialGoal, 0);
        EXPECT_DOUBLE_EQ(goal(medium, 5), residentialGoal);

        db.Execute(QStringLiteral("DROP TABLE [%1]").arg(table));
        messages.texts.clear();
        EXPECT_TRUE(std::isnan(goal(medium, 5)));
        EXPECT_TRUE(Notes().contains(QStringLiteral("the workspace has no scenario table \"%1\"").arg(table)))
            << Notes().toStdString();
        EXPECT_DOUBLE_EQ(goal(medium, 1), residentialGoal);
        EXPECT_TRUE(messages.texts.isEmpty());
    }
}

} // namespace
} // namespace humanhealth
