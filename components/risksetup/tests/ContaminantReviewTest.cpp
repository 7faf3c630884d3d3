#include "components/risksetup/ContaminantMatch.h"
#include "components/risksetup/ContaminantReview.h"

#include <gtest/gtest.h>

namespace {

using namespace risksetup;

struct Record {
    QString name;
    QString cas;
};

struct Contaminant {
    QString name;
    QString cas;
    int category = NoMatch;
    int recommended = -1;
    bool registered = false;
    int chosen = -1;
};

const std::vector<Record> kRecords{{"Cadmium", "7440439"}, {"Lead", "7439921"}, {"Zinc", "7440666"}};

// The same workspace and the same clicks must give the same registrations whether the caller
// numbers its records from 0 or from 1; only the numbers it reads back move with its numbering.
class EitherNumbering : public ::testing::TestWithParam<int> {
protected:
    int First() const { return GetParam(); }

    std::vector<Contaminant> Matched() const
    {
        std::vector<Contaminant> contaminants =
            DistinctContaminants<Contaminant>({"Zinc", "Plumbum", "zinc oxide", "Plumbum", "Tin"},
                                              {"7440666", "12", "", "", "7440315"});
        for (Contaminant& c : contaminants)
            MatchContaminant(c, kRecords, First());
        return contaminants;
    }
};

TEST_P(EitherNumbering, TheMatchProposesTheSameRecords)
{
    const std::vector<Contaminant> c = Matched();
    ASSERT_EQ(c.size(), 4u);  // the second Plumbum is the first one again
    EXPECT_EQ(c[0].category, risksetup::Matched);
    EXPECT_EQ(c[0].recommended, First() + 2);
    EXPECT_EQ(c[1].category, NoMatch);  // a CAS number no record carries, nor the name
    EXPECT_EQ(c[1].recommended, First() - 1);
    EXPECT_EQ(c[2].category, NoMatch);
    EXPECT_EQ(c[3].category, NoMatch);
}

// A CAS number no record carries is no reason to believe the name: a workspace's "Lead" under
// another substance's number is left for the user. Only a contaminant without a CAS number is
// proposed by its name.
TEST_P(EitherNumbering, OnlyAContaminantWithoutACasNumberIsProposedByName)
{
    const struct {
        const char* what;
        const char* cas;
        int category;
        int record;  // in kRecords, -1 for none
    } cases[] = {
        {"digits no record carries", "1111111", NoMatch, -1},
        {"hyphenated, no record carries it", "111-11-1", NoMatch, -1},
        {"another record's number", "7440-43-9", PartialMatch, 0},
        {"empty", "", PartialMatch, 1},
        {"blanks", "  ", PartialMatch, 1},
        {"a text that is no number", "n/a", PartialMatch, 1},
        {"digits with a letter", "7439-92-1a", PartialMatch, 1},
    };
    for (const auto& c : cases) {
        Contaminant lead{"LEAD", QString::fromUtf8(c.cas)};
        MatchContaminant(lead, kRecords, First());
        EXPECT_EQ(lead.category, c.category) << c.what;
        EXPECT_EQ(lead.recommended, First() + c.record) << c.what;
    }
}

TEST_P(EitherNumbering, ReviewShowsAndRegistersTheSameRecords)
{
    std::vector<Contaminant> contaminants = Matched();
    contaminants[2].category = PartialMatch;  // "zinc oxide" proposed as Zinc by hand
    contaminants[2].recommended = First() + 2;
    ContaminantReview<Contaminant, Record> review(contaminants, kRecords, First());

    EXPECT_EQ(review.ActiveCategory(), risksetup::Matched);
    EXPECT_EQ(review.SelectedRecord(risksetup::Matched), 3);  // Zinc, after "(None)"
    review.Register();
    EXPECT_EQ(review.Contaminants()[0].chosen, First() + 2);
    EXPECT_EQ(review.ActiveCategory(), PartialMatch);
    review.SelectRecord(PartialMatch, 1);  // Cadmium instead
    review.RegisterAll();
    review.SelectContaminant(NoMatch, 1);  // Tin
    review.SelectRecord(NoMatch, 2);
    review.Register();
    EXPECT_EQ(review.RegisteredEntries(), (QStringList{"Zinc (7440666) as Zinc (7440666)",
                                                       "zinc oxide () as Cadmium (7440439)", "Tin (7440315) as Lead (7439921)"}));
    EXPECT_EQ(review.Contaminants()[2].chosen, First());
    EXPECT_EQ(review.Contaminants()[3].chosen, First() + 1);

    review.Unregister({2, 0});
    EXPECT_EQ(review.RegisteredEntries(), QStringList{"zinc oxide () as Cadmium (7440439)"});
    EXPECT_EQ(review.Contaminants()[0].chosen, -1);
    EXPECT_EQ(review.RecordEntries(risksetup::Matched).size(), 4);
}

INSTANTIATE_TEST_SUITE_P(FromZeroAndFromOne, EitherNumbering, ::testing::Values(0, 1));

} // namespace
