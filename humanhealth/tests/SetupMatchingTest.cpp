#include "humanhealth/setup/ContaminantMatching.h"
#include "humanhealth/setup/MatchReview.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"

#include <gtest/gtest.h>

namespace humanhealth::setup {
namespace {

std::vector<ToxicologicalChoice> Choices(std::initializer_list<std::pair<const char*, const char*>> records)
{
    std::vector<ToxicologicalChoice> choices;
    qint32 indexer = 0;
    for (const auto& [name, cas] : records)
        choices.push_back({QString::fromUtf8(name), QString::fromUtf8(cas), ++indexer});
    return choices;
}

TEST(SetupMatching, OnlyExactlyEqualNamesAreOneContaminant)
{
    const auto distinct = DistinctContaminants({"Benzene", "benzene", "Benzene", "Benzene "}, {"71432", "1", "2", "3"});
    ASSERT_EQ(distinct.size(), 3u);
    EXPECT_EQ(distinct[0].name, "Benzene");
    EXPECT_EQ(distinct[0].cas, "71432");  // the first occurrence's CAS
    EXPECT_EQ(distinct[1].name, "benzene");
    EXPECT_EQ(distinct[2].firstPosition, 4);
}

struct MatchCase {
    const char* what;
    const char* name;
    const char* cas;
    int category;
    int recommended;
};

TEST(SetupMatching, CasRuleAndNameRule)
{
    const auto choices = Choices({{"Toluene", "100"},
                                  {"Benzene", "100"},
                                  {"Xylene", "100"},
                                  {"O'Brien's Oil", ""},
                                  {"Lead", "7439-92-1"},
                                  {"Lead", "7439921"},
                                  {"Arsenic", "200"}});
    const MatchCase cases[] = {
        {"numeric CAS on three records, the second with the name", "BENZENE", "100", Matched, 2},
        {"numeric CAS on three records, none with the name", "Mercury", "100", PartialMatch, 3},
        {"a CAS no record carries: the name is not tried", "Arsenic", "999", NoMatch, 0},
        {"a hyphenated CAS no record carries, the name on a record", "Arsenic", "7440-38-2", NoMatch, 0},
        {"hyphenated CAS and name: the first record with both", "lead", "7439-92-1", Matched, 5},
        {"digits against the hyphenated record", "LEAD", "7439921", Matched, 5},
        {"leading zeros do not count", "Lead", "0007439-92-1", Matched, 5},
        {"hyphenated CAS on no record, name absent", "Zinc", "7440-66-6", NoMatch, 0},
        {"a CAS that is a word is no CAS", "xylene", "n/a", PartialMatch, 3},
        {"empty CAS uses the name alone", "xylene", "", PartialMatch, 3},
        {"an apostrophe is part of the name", "O'Brien's Oil", "", PartialMatch, 4},
        {"CAS with blanks around it", "Arsenic", " 200 ", Matched, 7},
    };
    for (const MatchCase& c : cases) {
        DistinctContaminant d;
        d.name = QString::fromUtf8(c.name);
        d.cas = QString::fromUtf8(c.cas);
        MatchContaminant(d, choices);
        EXPECT_EQ(d.category, c.category) << c.what;
        EXPECT_EQ(d.recommended, c.recommended) << c.what;
    }
}

TEST(SetupMatching, ScanPercentShowsNothingBelowOneHalf)
{
    EXPECT_EQ(WholePercentText(1.0 / 300), "");
    EXPECT_EQ(WholePercentText(2.0 / 300), "1");
    EXPECT_EQ(WholePercentText(1.0), "100");
}

TEST(SetupMatching, ChoicesKeepTheRecordsRealTableIndexers)
{
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    fixtures::CreateToxicologicalTable(db, {fixtures::ProfileRow(7, "Benzene", "71432"), fixtures::ProfileRow(2, "Lead"),
                                            fixtures::ProfileRow(40, "Zinc", "7440666")});
    std::vector<int> seen;
    const auto choices = ReadToxicologicalChoices(db, [&](int j, int m) { seen.push_back(j * 100 + m); });
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].name, "Lead");
    EXPECT_EQ(choices[0].cas, "");  // Null reads as empty
    EXPECT_EQ(choices[0].tableIndexer, 2);
    EXPECT_EQ(choices[1].tableIndexer, 7);
    EXPECT_EQ(choices[2].tableIndexer, 40);
    EXPECT_EQ(seen, (std::vector<int>{103, 203, 303}));
}

DistinctContaminant Contaminant(const char* name, const char* cas, int category, int recommended)
{
    DistinctContaminant d;
    d.name = QString::fromUtf8(name);
    d.cas = QString::fromUtf8(cas);
    d.category = category;
    d.recommended = recommended;
    return d;
}

TEST(SetupReview, RegisteringTheLastMatchedActivatesPartialMatch)
{
    MatchReview review({Contaminant("Benzene", "71432", Matched, 1), Contaminant("Lead", "", PartialMatch, 2),
                        Contaminant("Zinc", "", NoMatch, -1)},
                       Choices({{"Benzene", "71432"}, {"Lead", "7439921"}}));
    EXPECT_EQ(review.ActiveCategory(), Matched);
    EXPECT_EQ(review.RecordEntries(Matched), (QStringList{"(None)", "Benzene (71432)", "Lead (7439921)"}));
    EXPECT_EQ(review.SelectedRecord(Matched), 1);
    EXPECT_TRUE(review.RegisterAllEnabled());
    review.Register();
    EXPECT_EQ(review.RegisteredEntries(), QStringList{"Benzene (71432) as Benzene (71432)"});
    EXPECT_FALSE(review.CategoryEnabled(Matched));
    EXPECT_TRUE(review.RecordEntries(Matched).isEmpty());
    EXPECT_EQ(review.ActiveCategory(), PartialMatch);
    EXPECT_EQ(review.SelectedRecord(PartialMatch), 2);

    // "(None)" disables Register and Register All.
    review.SelectRecord(PartialMatch, 0);
    EXPECT_FALSE(review.RegisterEnabled());
    EXPECT_FALSE(review.RegisterAllEnabled());

    // In No Match the record starts at "(None)" and Register All is never offered.
    review.SelectContaminant(NoMatch, 0);
    EXPECT_EQ(review.SelectedRecord(NoMatch), 0);
    review.SelectRecord(NoMatch, 2);
    EXPECT_TRUE(review.RegisterEnabled());
    EXPECT_FALSE(review.RegisterAllEnabled());

    // Unregistering puts Benzene back with a refilled record list.
    review.Unregister({0});
    EXPECT_TRUE(review.RegisteredEntries().isEmpty());
    EXPECT_EQ(review.CategoryEntries(Matched), QStringList{"Benzene (71432)"});
    EXPECT_EQ(review.RecordEntries(Matched).size(), 3);
    EXPECT_EQ(review.Contaminants()[0].chosen, -1);
    EXPECT_FALSE(review.CanFinish());
}

TEST(SetupReview, RegisterAllTakesTheChosenRecordAndTheOthersRecommendations)
{
    MatchReview review({Contaminant("A", "", PartialMatch, 1), Contaminant("B", "", PartialMatch, 2),
                        Contaminant("C", "", PartialMatch, 3)},
                       Choices({{"A1", ""}, {"B1", ""}, {"C1", ""}}));
    review.SelectContaminant(PartialMatch, 1);
    review.SelectRecord(PartialMatch, 3);
    review.RegisterAll();
    const auto& c = review.Contaminants();
    EXPECT_EQ(c[0].chosen, 1);
    EXPECT_EQ(c[1].chosen, 3);
    EXPECT_EQ(c[2].chosen, 3);
    EXPECT_TRUE(review.CanFinish());
}

TEST(SetupReview, WithoutRecordsNothingCanBeRegistered)
{
    MatchReview review({Contaminant("A", "", NoMatch, -1)}, {});
    EXPECT_EQ(review.RecordEntries(NoMatch), QStringList{"(None)"});
    EXPECT_FALSE(review.RegisterEnabled());
    review.Register();
    EXPECT_FALSE(review.CanFinish());
}

} // namespace
} // namespace humanhealth::setup
