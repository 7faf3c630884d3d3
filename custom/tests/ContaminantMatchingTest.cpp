#include "custom/setup/modContaminantMatching.h"
#include "custom/setup/modCustomValuesTable.h"
#include "custom/tests/OstrelTestSupport.h"

#include <gmock/gmock.h>

using namespace ostrel;
using ostreltest::ScriptedPages;
using ostreltest::Workspace;

namespace {

std::vector<ecosetup::AnalyteChoice> Choices(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::vector<ecosetup::AnalyteChoice> choices;
    for (const auto& [name, cas] : rows)
        choices.push_back({QString::fromUtf8(name), QString::fromUtf8(cas), qint32(choices.size() + 1)});
    return choices;
}

TEST(SmartMatchTest, CasNumbersCompareByTheirDigitsAndTheNameTriesOnlyWithoutACasNumber)
{
    const struct {
        const char* what;
        const char* name;
        const char* cas;
        std::vector<ecosetup::AnalyteChoice> choices;
        bool hasCasColumn;
        int category;
        int recommended;  // 0-based choice, -1 none
    } cases[] = {
        {"digits and the name in other case", "Lead", "7439921", Choices({{"Zinc", "1"}, {"LEAD", "7439921"}}), true, 2, 1},
        {"hyphenated CAS against digits, the name agreeing", "Lead", "7439-92-1", Choices({{"Zinc", "1"}, {"lead", "7439921"}}), true, 2, 1},
        {"hyphenated CAS under another name only", "Lead", "7439-92-1", Choices({{"Zinc", "7439-92-1"}, {"lead", "x"}}), true, 1, 0},
        {"CAS nowhere, exact name: the name is not tried", "Lead", "7439921", Choices({{"Lead", "1"}}), true, 0, -1},
        {"hyphenated CAS nowhere, exact name", "Lead", "7439-92-1", Choices({{"Lead", "1"}}), true, 0, -1},
        {"empty CAS, exact name", "Lead", "", Choices({{"Lead", "1"}}), true, 1, 0},
        {"a CAS text that is no number, exact name", "Lead", "unknown", Choices({{"Lead", "1"}}), true, 1, 0},
        {"CAS nowhere, no such name", "Lead", "7439-92-1", Choices({{"Zinc", "1"}}), true, 0, -1},
        {"three with the CAS, none named", "Lead", "5", Choices({{"A", "5"}, {"B", "5"}, {"C", "5"}}), true, 1, 2},
        {"three with the CAS, the second named", "Lead", "5", Choices({{"A", "5"}, {"lead", "5"}, {"C", "5"}}), true, 2, 1},
        {"no CAS column: name only", "Lead", "5", Choices({{"lead", ""}}), false, 1, 0},
        {"an apostrophe is searched literally", "Lead's", "", Choices({{"Leads", ""}, {"LEAD'S", ""}}), true, 1, 1},
    };
    for (const auto& c : cases) {
        std::vector<ecosetup::DistinctContaminant> distinct{{QString::fromUtf8(c.name), QString::fromUtf8(c.cas)}};
        modContaminantMatching::SmartMatch(distinct, c.choices, c.hasCasColumn);
        EXPECT_EQ(distinct[0].category, c.category) << c.what;
        EXPECT_EQ(distinct[0].recommended, c.recommended) << c.what;
        EXPECT_EQ(distinct[0].cas, QString::fromUtf8(c.cas)) << c.what;
    }
}

struct ScanTest : testing::Test {
    Workspace ws{{{"Lead", "7439921"}, {"Zinc", "7440-66-6"}, {"Lead", "999"}, {"zinc", ""}}};
    ScriptedPages pages;
    QStringList names, cas;
    std::vector<bool> assigned;
    std::vector<qint32> indexes;

    void SetUp() override
    {
        ASSERT_TRUE(modCustomValuesTable::ConvertSourceToCustomValuesTable(
            ws.db, ws.Csv("l.csv", "Name,CAS,Soil\nlead,7439921,1\nZINC,7440666,2\n,,3\n"), {}, {"Name", "CAS", "Soil"},
            3, "limits", {}));
        modContaminantMatching::ReadContaminantList(ws.db, "General Indexes", ostreltest::kNameField,
                                                    ostreltest::kCasField, names, cas);
    }
    bool Scan(qint32 casColumn = 1, const QString& table = QStringLiteral("limits"))
    {
        return modContaminantMatching::ScanAndMatchContaminants(ws.db, pages, table, 0, casColumn, names, cas,
                                                                assigned, indexes);
    }
};

TEST_F(ScanTest, RegistrationsReachEveryRowOfTheName)
{
    EXPECT_THAT(names, testing::ElementsAre("Lead", "Zinc", "Lead", "zinc"));
    ASSERT_TRUE(Scan());
    // One entry per distinct name, with the CAS number of its first row.
    ASSERT_EQ(pages.shownContaminants.size(), 3u);
    EXPECT_EQ(pages.shownContaminants[0].cas, "7439921");
    EXPECT_EQ(pages.shownContaminants[0].category, ecosetup::Matched);
    // "7440-66-6" is the values table's 7440666.
    EXPECT_EQ(pages.shownContaminants[1].category, ecosetup::Matched);
    EXPECT_EQ(pages.shownContaminants[2].category, ecosetup::PartialMatch);
    EXPECT_EQ(pages.shownChoices.size(), 3u);
    EXPECT_THAT(assigned, testing::ElementsAre(true, true, true, true));
    EXPECT_THAT(indexes, testing::ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(names, testing::ElementsAre("lead", "ZINC", "lead", "ZINC"));
    EXPECT_THAT(cas, testing::ElementsAre("7439921", "7440666", "7439921", "7440666"));
}

TEST_F(ScanTest, WithoutACasColumnRegisteredRowsGetAnEmptyCasNumber)
{
    ASSERT_TRUE(Scan(-2));
    EXPECT_EQ(pages.shownContaminants[0].category, ecosetup::PartialMatch);
    EXPECT_THAT(cas, testing::ElementsAre("", "", "", ""));
    for (const ecosetup::AnalyteChoice& choice : pages.shownChoices)
        EXPECT_TRUE(choice.cas.isEmpty());
}

TEST_F(ScanTest, ARegisteredRowWithAnEmptyNameGivesAnEmptyName)
{
    pages.matchUp = [](auto& contaminants, const auto&) {
        contaminants[1].registered = true;
        contaminants[1].chosen = 2;
        return true;
    };
    ASSERT_TRUE(Scan());
    EXPECT_THAT(assigned, testing::ElementsAre(false, true, false, false));
    EXPECT_THAT(names, testing::ElementsAre("Lead", "", "Lead", "zinc"));
    EXPECT_THAT(indexes, testing::ElementsAre(0, 3, 0, 0));
}

TEST_F(ScanTest, CancellingAssignsNothing)
{
    pages.matchUp = [](auto&, const auto&) { return false; };
    EXPECT_FALSE(Scan());
    EXPECT_THAT(assigned, testing::ElementsAre(false, false, false, false));
    EXPECT_THAT(indexes, testing::ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(names, testing::ElementsAre("Lead", "Zinc", "Lead", "zinc"));
    EXPECT_TRUE(pages.messages.isEmpty());
}

TEST_F(ScanTest, AnUnreadableValuesTableEndsWithTheSupplementalMessage)
{
    ws.db.Execute("DELETE FROM [limits]");
    EXPECT_FALSE(Scan());
    EXPECT_FALSE(Scan(7));
    EXPECT_FALSE(Scan(1, "missing"));
    ASSERT_EQ(pages.messages.size(), 3);
    for (const QString& m : pages.messages)
        EXPECT_TRUE(m.contains(") occured while accessing the supplemental information database.")) << m.toStdString();
    EXPECT_TRUE(pages.shownContaminants.empty());
}

} // namespace
