// The risk equations at the edges of what a double holds. Every result of ordinary values stays
// what it is to the bit (a digest over every pathway, medium, land use, kind and age of three
// kinds of contaminant); a value the editors take that no double carries through the equation
// gives the result where the result itself is an ordinary number, and otherwise names the value.

#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "platform/dao/Database.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace humanhealth {
namespace {

using namespace modRiskFunctions;

// Ordinary figures, a different one for most rows: exposure durations on both sides of six
// years, fractions above and below 1.
double OrdinaryScenarioValue(const QString& table, int row)
{
    const int position = fixtures::VersionTwoScenarioTables().indexOf(table) + 1;
    return 0.5 + 2.5 * ((row * 7 + position * 3) % 13);
}

clsToxicologicalProfile Profile(const QString& name, const QString& anatype, const QString& volatileOrganic,
                                int shift)
{
    clsToxicologicalProfile profile;
    profile.setName(name);
    profile.setAnatype(anatype);
    profile.setHealthType(QStringLiteral("Both"));
    profile.setVolatileOrganicString(volatileOrganic);
    runtime::Array1<double> values(1, clsToxicologicalProfile::kNumberOfValues);
    for (int slot = 1; slot <= clsToxicologicalProfile::kNumberOfValues; ++slot)
        values(slot) = std::pow(10.0, (slot + shift) % 7 - 4) * (1.0 + slot * 0.1);
    profile.BuildToxicologicalInformationFromArray(values);
    return profile;
}

struct OrdinaryValues : ::testing::Test {
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    std::shared_ptr<colRiskFunctions> collection;
    const runtime::Array1<qint32> everyComponent{1, 2, 3, 4, 5, 6, 7, 8};

    void SetUp() override
    {
        fixtures::BuildVersionTwoScenarioDatabase(db, OrdinaryScenarioValue);
        BuildCollectionOfRiskFunctions(collection, StandardRiskNameTables());
    }
};

struct Digest {
    std::uint64_t value = 1469598103934665603ULL;
    void Add(std::uint64_t word)
    {
        for (int byte = 0; byte < 8; ++byte) {
            value ^= (word >> (8 * byte)) & 0xFF;
            value *= 1099511628211ULL;
        }
    }
    // The value to the bit: every not-a-number alike, since what the notes say of one may change.
    void Add(const RiskOutcome& outcome)
    {
        Add(std::isnan(outcome.value) ? 0x7FF8000000000000ULL : std::bit_cast<std::uint64_t>(outcome.value));
    }
};

TEST_F(OrdinaryValues, EveryResultStaysWhatItWasToTheBit)
{
    const clsToxicologicalProfile profiles[] = {
        Profile("Solvent", "Organics", "YES", 0),
        Profile("Metal", "Inorganics", "NO", 3),
        Profile("Isotope", "Radionuclides", "NO", 5),
    };
    Digest digest;
    int numbers = 0;
    for (qint32 medium = 1; medium <= 4; ++medium) {
        ScenarioParameterSets sets;
        ASSERT_TRUE(LoadScenarioTables(db, medium, sets));
        for (const clsToxicologicalProfile& profile : profiles)
            for (qint32 landUse = 1; landUse <= 5; ++landUse)
                for (qint32 pathway = 1; pathway <= 9; ++pathway)
                    for (qint32 choice = 1; choice <= 2; ++choice)
                        for (qint32 age = 1; age <= 2; ++age) {
                            const RiskOutcome outcomes[] = {
                                EvaluateRisk(landUse, medium, pathway, choice, age, sets, profile, collection, false,
                                             everyComponent, 3.7),
                                EvaluateRisk(landUse, medium, pathway, choice, age, sets, profile, collection, true,
                                             everyComponent, 370.0),
                                EvaluateGoal(landUse, medium, pathway, choice, age, 1E-6, 1.0, sets, profile,
                                             collection, everyComponent),
                            };
                            for (const RiskOutcome& outcome : outcomes) {
                                digest.Add(outcome);
                                numbers += std::isfinite(outcome.value) && outcome.value > 0.0 ? 1 : 0;
                            }
                        }
    }
    EXPECT_EQ(numbers, 3000);
    EXPECT_EQ(digest.value, 15892073754535819825ULL);
}

// Fractions of 1 for every scenario value, so that a shielding factor leaves some exposure.
double FractionalScenarioValue(const QString& table, int row)
{
    const int position = fixtures::VersionTwoScenarioTables().indexOf(table) + 1;
    return double(1 + (row * 5 + position * 3) % 13) / 14.0;
}

// Each pathway's term in the wider arithmetic is the same term: at ordinary values, where the
// double arithmetic carries it, both forms agree to the rounding of a double, over every
// pathway, total and food total, kind, age and kind of contaminant, every class among them.
TEST_F(OrdinaryValues, EveryWideTermIsItsDoubleTerm)
{
    dao::Database fractions = dao::DbEngine::CreateMemoryDatabase();
    fixtures::BuildVersionTwoScenarioDatabase(fractions, FractionalScenarioValue);
    const clsToxicologicalProfile profiles[] = {
        Profile("Solvent", "Organics", "YES", 0),
        Profile("Metal", "Inorganics", "NO", 3),
        Profile("Isotope", "Radionuclides", "NO", 5),
    };
    const struct {
        ResultKind kind;
        qint32 age;
    } results[] = {{ResultKind::Cancer, 0}, {ResultKind::Hazard, 1}, {ResultKind::Hazard, 2}};
    std::set<std::string> classes, compared;
    for (dao::Database* scenarios : {&db, &fractions})
        for (qint32 medium = 1; medium <= 4; ++medium) {
            ScenarioParameterSets sets;
            ASSERT_TRUE(LoadScenarioTables(*scenarios, medium, sets));
            for (const clsToxicologicalProfile& profile : profiles) {
                UpdateCollectionOfRiskFunctions(collection, sets, profile);
                for (const colRiskFunctions::Pointer& entry : *collection) {
                    const QString key = entry->Key();
                    const std::string name = typeid(*entry).name();
                    classes.insert(name);
                    if (key.size() == 3 && key.at(2) == QLatin1Char('9')) {
                        // A total adds its medium and land use's components.
                        qint32 landUse = key.mid(1, 1).toInt();
                        UpdateRiskFunctionIncludedProperties(*collection, everyComponent, landUse,
                                                             key.left(1).toInt(), 9);
                    }
                    for (const auto& result : results) {
                        qint32 age = result.age;
                        const VariantResult term = result.kind == ResultKind::Cancer
                                                       ? entry->CarcinogenicTerm()
                                                       : entry->NoncarcinogenicTerm(age);
                        if (!(term.IsNumber() && std::isfinite(term.Value()) && term.Value() > 0.0))
                            continue;
                        SCOPED_TRACE(std::string(scenarios == &db ? "ordinary" : "fractional") + " values, "
                                     + profile.Name().toStdString() + " medium " + std::to_string(medium) + " key "
                                     + key.toStdString() + (result.kind == ResultKind::Cancer ? " cancer" : " hazard")
                                     + " age " + std::to_string(result.age));
                        const long double wide = entry->WideTerm(result.kind, result.age);
                        EXPECT_NEAR(double(wide), term.Value(), term.Value() * 1E-13);
                        compared.insert(name);
                    }
                }
            }
        }
    EXPECT_EQ(compared, classes);
}

// Every risk is proportional to its route's slope factor and every hazard quotient inversely to
// its reference dose, totals included; a cattle chain's to its transfer coefficient and fish
// ingestion's to its bioaccumulation factor. With those made 1E+300 times or more (the doses as
// many times less) what they are, products in the equations leave what a double holds while the
// results, as many times the ordinary ones, need not: where they do not, each must be that.
TEST_F(OrdinaryValues, RisksBeyondWhatTheEquationsCarryAreStillProportional)
{
    const std::vector<int> slopeFactors{2, 4, 6, 8, 10, 12, 14, 15};
    std::vector<int> referenceDoses{1, 3, 5, 7, 9, 11, 13, 27, 28, 29, 30, 31, 32, 33};
    std::vector<int> referenceDosesAndTransfers = referenceDoses;
    referenceDosesAndTransfers.insert(referenceDosesAndTransfers.end(), {18, 19});
    const struct {
        const char* what;
        double scale;
        std::vector<int> multiplied;  // profile slots
        std::vector<int> divided;
        std::vector<qint32> pathways;  // those proportional to them
        std::vector<qint32> choices;
        double resultScale;
    } scalings[] = {
        {"toxicity values", 1E+300, slopeFactors, referenceDoses, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2}, 1E+300},
        {"fish bioaccumulation factor", 1E+300, {20}, {}, {5}, {1, 2}, 1E+300},
        // A cattle transfer beyond a double over a reference dose as many times larger: the
        // hazard of the chain is the ordinary one.
        {"cattle transfer coefficients and reference doses", 1E+305, referenceDosesAndTransfers, {}, {7, 8}, {2}, 1.0},
    };
    const clsToxicologicalProfile profiles[] = {
        Profile("Solvent", "Organics", "YES", 0),
        Profile("Metal", "Inorganics", "NO", 3),
        Profile("Isotope", "Radionuclides", "NO", 5),
    };
    for (const auto& scaling : scalings) {
        SCOPED_TRACE(scaling.what);
        int compared = 0;
        for (qint32 medium = 1; medium <= 4; ++medium) {
            ScenarioParameterSets sets;
            ASSERT_TRUE(LoadScenarioTables(db, medium, sets));
            for (const clsToxicologicalProfile& profile : profiles) {
                clsToxicologicalProfile strong = profile;
                runtime::Array1<double> values;
                strong.ReturnToxicologicalInformationToAnArray(values);
                for (int slot : scaling.multiplied)
                    values(slot) *= scaling.scale;
                for (int slot : scaling.divided)
                    values(slot) /= scaling.scale;
                strong.BuildToxicologicalInformationFromArray(values);
                for (qint32 landUse = 1; landUse <= 5; ++landUse)
                    for (qint32 pathway : scaling.pathways)
                        for (qint32 choice : scaling.choices)
                            for (qint32 age = 1; age <= 2; ++age) {
                                const double ordinary = EvaluateRisk(landUse, medium, pathway, choice, age, sets,
                                                                     profile, collection, false, everyComponent, 3.7)
                                                            .value;
                                // Only where the proportional risk is an ordinary number itself.
                                if (!(std::isfinite(ordinary * scaling.resultScale) && ordinary > 0.0))
                                    continue;
                                const RiskOutcome wide = EvaluateRisk(landUse, medium, pathway, choice, age, sets,
                                                                      strong, collection, false, everyComponent, 3.7);
                                const double expected = ordinary * scaling.resultScale;
                                SCOPED_TRACE(profile.Name().toStdString() + " " +
                                             RiskFunctionKey(medium, landUse, pathway).toStdString() + " choice " +
                                             std::to_string(choice) + " age " + std::to_string(age));
                                EXPECT_NEAR(wide.value, expected, expected * 1E-12)
                                    << wide.notes.join("\n").toStdString();
                                ++compared;
                            }
            }
        }
        EXPECT_GT(compared, 20);
    }
}

} // namespace
} // namespace humanhealth
