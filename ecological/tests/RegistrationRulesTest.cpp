#include "ecological/setup/RegistrationRules.h"

#include <gtest/gtest.h>

using namespace ecosetup;

namespace {

std::vector<AnalyteChoice> Choices()
{
    return {{"Cadmium", "7440-43-9", 3}, {"Pyrene", "129-00-0", 1}, {"Zinc", "7440-66-6", 2}};
}

// Zinc and Lead matched, Pyrenes partial, Mystery without a match.
std::vector<DistinctContaminant> Contaminants()
{
    return {{"Zinc", "1", Matched, 2},        {"Pyrenes", "2", PartialMatch, 1},
            {"Mystery", "3", NoMatch, -1},    {"Cadmium", "4", Matched, 0}};
}

TEST(RegistrationRules, RegisteringTheLastOfARowMovesToTheHighestFilledRow)
{
    RegistrationRules rules(Contaminants(), Choices());
    EXPECT_EQ(rules.CurrentCategory(), Matched);
    EXPECT_EQ(rules.SelectedMatch(Matched), 3);  // Zinc's recommendation, after "(None)"
    EXPECT_TRUE(rules.RegisterAllEnabled());

    rules.Register();  // Zinc
    EXPECT_EQ(rules.CategoryEntries(Matched), (QStringList{"Cadmium (4)"}));
    rules.Register();  // Cadmium: the Matched row empties
    EXPECT_FALSE(rules.CategoryEnabled(Matched));
    EXPECT_TRUE(rules.MatchEntries(Matched).isEmpty());
    EXPECT_EQ(rules.CurrentCategory(), PartialMatch);
    // Registered in contaminant order, whatever the order of registration.
    EXPECT_EQ(rules.RegisteredEntries(),
              (QStringList{"Zinc (1) as Zinc (7440-66-6)", "Cadmium (4) as Cadmium (7440-43-9)"}));
}

TEST(RegistrationRules, NoMatchRegistersOnlyAChosenAnalyteAndUnregisteringRestoresTheRow)
{
    RegistrationRules rules(Contaminants(), Choices());
    rules.SelectContaminant(NoMatch, 0);
    EXPECT_EQ(rules.SelectedMatch(NoMatch), 0);
    EXPECT_FALSE(rules.RegisterEnabled());
    rules.SelectMatch(NoMatch, 1);
    EXPECT_TRUE(rules.RegisterEnabled());
    EXPECT_FALSE(rules.RegisterAllEnabled());
    rules.Register();
    EXPECT_FALSE(rules.CategoryEnabled(NoMatch));
    EXPECT_TRUE(rules.CanFinish());

    rules.Unregister({0});
    EXPECT_EQ(rules.CategoryEntries(NoMatch), (QStringList{"Mystery (3)"}));
    EXPECT_EQ(rules.MatchEntries(NoMatch).size(), 4);
    EXPECT_FALSE(rules.CanFinish());
}

TEST(RegistrationRules, RegisterAllTakesTheChoiceForTheSelectedAndRecommendationsForTheRest)
{
    RegistrationRules rules(Contaminants(), Choices());
    rules.SelectMatch(Matched, 2);  // Zinc as Pyrene
    rules.RegisterAll();
    const auto& c = rules.Contaminants();
    EXPECT_EQ(c[0].chosen, 1);
    EXPECT_EQ(c[3].chosen, 0);
    EXPECT_FALSE(c[1].registered);
}

}  // namespace
