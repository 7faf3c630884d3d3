#include "humanhealth/model/RiskScenarioDialogState.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace humanhealth {
namespace {

using G = RiskScenarioDialogState::Group;

enum class Kind { CarcinogenOnly, NoncarcinogenOnly, BothClasses, NeitherClass, Radionuclides, Mixed };

// A dialog opened as the scenario choices open it for one kind of contaminants.
struct Opening {
    Kind kind = Kind::BothClasses;
    qint32 medium = 2, landUse = 1, pathway = 1;
    std::vector<qint32> components;
};

struct Dialog {
    RiskScenarioDialogState state;
    QStringList messages;

    explicit Dialog(const Opening& o)
    {
        state.ShowMessage = [this](const QString& text) { messages << text; };
        state.MediaId = o.medium;
        state.ScenarioId = o.landUse;
        state.PathwayId = o.pathway;
        state.AllowBothRadAndNonRadSelection = o.kind == Kind::Mixed;
        state.Radionuclide = o.kind == Kind::Radionuclides || o.kind == Kind::Mixed;
        state.Carcinogen = o.kind == Kind::CarcinogenOnly || o.kind == Kind::BothClasses;
        state.Noncarcinogen = o.kind == Kind::NoncarcinogenOnly || o.kind == Kind::BothClasses;
        state.setComponentPathwayIDs(o.components);
        state.SetupRiskOptions();
    }

    int Selected(G group) const
    {
        for (int i = 1; i <= RiskScenarioDialogState::OptionCount(group); ++i)
            if (state.IsSelected(group, i))
                return i;
        return 0;
    }
    // The options of the group a user can click.
    std::vector<int> Clickable(G group) const
    {
        std::vector<int> out;
        for (int i = 1; i <= RiskScenarioDialogState::OptionCount(group); ++i)
            if (state.IsFrameEnabled(group) && state.IsOptionEnabled(group, i))
                out.push_back(i);
        return out;
    }
    std::vector<int> ClickableBoxes() const
    {
        std::vector<int> out;
        for (int i = 1; i <= RiskScenarioDialogState::kComponentBoxes; ++i)
            if (state.IsComponentsFrameEnabled() && state.IsBoxEnabled(i))
                out.push_back(i);
        return out;
    }
    std::vector<int> Ticked() const
    {
        std::vector<int> out;
        for (int i = 1; i <= RiskScenarioDialogState::kComponentBoxes; ++i)
            if (state.IsTicked(i))
                out.push_back(i);
        return out;
    }
};

TEST(RiskScenarioDialog, OpensOnWhatTheContaminantsAllow)
{
    struct Case {
        const char* name;
        Opening opening;
        int analyte, carcinogenic, landUse, pathway;
        bool analyteFrame, carcinogenicFrame, ageOffered;
    };
    const Case cases[] = {
        {"carcinogen only, Recreational", {Kind::CarcinogenOnly, 2, 4, 1}, 2, 1, 4, 1, false, false, false},
        {"noncarcinogen only, soil ingestion", {Kind::NoncarcinogenOnly, 2, 1, 1}, 2, 2, 1, 1, false, false, true},
        {"noncarcinogen only, milk from water", {Kind::NoncarcinogenOnly, 1, 3, 7}, 2, 2, 3, 7, false, false, true},
        {"noncarcinogen only, soil inhalation", {Kind::NoncarcinogenOnly, 2, 1, 2}, 2, 2, 1, 2, false, false, false},
        {"both classes", {Kind::BothClasses, 4, 2, 3}, 2, 1, 2, 3, false, true, false},
        {"neither class", {Kind::NeitherClass, 3, 5, 2}, 2, 1, 5, 2, false, true, false},
        {"radionuclides, dermal refused", {Kind::Radionuclides, 2, 1, 3}, 1, 1, 1, 1, false, false, false},
        {"radionuclides and others", {Kind::Mixed, 1, 1, 2}, 3, 1, 1, 2, true, false, false},
        {"fish on sediment", {Kind::BothClasses, 4, 1, 5}, 2, 1, 1, 1, false, true, false},
        {"milk under Industrial", {Kind::BothClasses, 2, 2, 7}, 2, 1, 2, 1, false, true, false},
        {"external on water", {Kind::Mixed, 3, 1, 4}, 3, 1, 1, 1, true, false, false},
        {"external for other analytes", {Kind::BothClasses, 2, 1, 4}, 2, 1, 1, 1, false, true, false},
        {"land use and pathway unset", {Kind::BothClasses, 2, 0, 0}, 2, 1, 1, 1, false, true, false},
        {"land use and pathway beyond their options", {Kind::BothClasses, 2, 7, 12}, 2, 1, 1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog d(c.opening);
        EXPECT_EQ(d.Selected(G::Analyte), c.analyte);
        EXPECT_EQ(d.Selected(G::Carcinogenic), c.carcinogenic);
        EXPECT_EQ(d.Selected(G::Scenario), c.landUse);
        EXPECT_EQ(d.Selected(G::Pathway), c.pathway);
        EXPECT_EQ(d.Selected(G::Age), 2);
        EXPECT_EQ(d.state.IsFrameEnabled(G::Analyte), c.analyteFrame);
        EXPECT_EQ(d.state.IsFrameEnabled(G::Carcinogenic), c.carcinogenicFrame);
        EXPECT_EQ(d.Clickable(G::Age), c.ageOffered ? (std::vector<int>{1, 2}) : std::vector<int>{});
        EXPECT_EQ(d.state.ScenarioId, c.landUse);
        EXPECT_EQ(d.state.PathwayId, c.pathway);
        // Only a total offers its components.
        EXPECT_TRUE(d.ClickableBoxes().empty());
    }
}

TEST(RiskScenarioDialog, PathwayOptionsFollowMediumLandUseAndAnalyte)
{
    struct Case {
        Opening opening;
        std::vector<int> pathways;
    };
    const Case cases[] = {
        {{Kind::BothClasses, 2, 2, 1}, {1, 2, 3, 9}},
        {{Kind::BothClasses, 1, 1, 1}, {1, 2, 3, 5, 6, 7, 8, 9}},
        {{Kind::Radionuclides, 4, 3, 1}, {1, 2, 4, 6, 7, 8, 9}},
        {{Kind::Mixed, 1, 4, 1}, {1, 2, 3, 4, 5, 9}},
    };
    for (const Case& c : cases) {
        Dialog d(c.opening);
        EXPECT_EQ(d.Clickable(G::Pathway), c.pathways) << c.opening.medium << c.opening.landUse;
    }
}

TEST(RiskScenarioDialog, ATotalOffersTheComponentsThatApplyAndReturnsThemInOrder)
{
    // Industrial soil: Vegetables to Beef do not apply, so an incoming Beef is dropped.
    Dialog d({Kind::BothClasses, 2, 2, 9, {8, 3}});
    EXPECT_EQ(d.Selected(G::Pathway), 9);
    EXPECT_EQ(d.ClickableBoxes(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.Ticked(), std::vector<int>{3});
    EXPECT_TRUE(d.state.PressOK());
    EXPECT_EQ(d.state.ComponentPathwayIDs(), std::vector<qint32>{3});

    // Radionuclides and others in surface water: External is an option, never a component.
    Dialog mixed({Kind::Mixed, 1, 1, 9, {4, 1}});
    EXPECT_TRUE(mixed.state.IsOptionEnabled(G::Pathway, 4));
    EXPECT_EQ(mixed.ClickableBoxes(), (std::vector<int>{1, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(mixed.Ticked(), std::vector<int>{1});

    // Ids the dialog has no box for, and entries beyond eight, are left out.
    Dialog odd({Kind::BothClasses, 1, 1, 9, {0, 12, 2, 2, 1, 1, 1, 1, 1, 7}});
    EXPECT_EQ(odd.Ticked(), (std::vector<int>{1, 2}));
}

TEST(RiskScenarioDialog, OKRefusesATotalWithoutComponents)
{
    Dialog d({Kind::BothClasses, 2, 1, 1});
    ASSERT_TRUE(d.state.ClickOption(G::Pathway, 9));
    EXPECT_EQ(d.ClickableBoxes(), (std::vector<int>{1, 2, 3, 6, 7, 8}));
    EXPECT_FALSE(d.state.PressOK());
    EXPECT_FALSE(d.state.OK);
    EXPECT_EQ(d.messages, QStringList{"When choosing Total you must specify at least one pathway."});
    // Ticked in any order, read back in ascending order; a box unticked again does not count.
    for (int box : {7, 2, 8, 1})
        ASSERT_TRUE(d.state.ClickBox(box, true));
    ASSERT_TRUE(d.state.ClickBox(8, false));
    EXPECT_FALSE(d.state.ClickBox(5, true)); // Fish does not apply to soil
    EXPECT_TRUE(d.state.PressOK());
    EXPECT_EQ(d.state.ComponentPathwayIDs(), (std::vector<qint32>{1, 2, 7}));
    EXPECT_EQ(d.messages.size(), 1);

    // Leaving the total drops its components: the boxes no longer count.
    ASSERT_TRUE(d.state.ClickOption(G::Pathway, 2));
    EXPECT_TRUE(d.ClickableBoxes().empty());
    EXPECT_TRUE(d.state.PressOK());
    EXPECT_EQ(d.state.NumberOfComponentPathways(), 0);
    EXPECT_EQ(d.state.PathwayId, 2);
}

TEST(RiskScenarioDialog, ClicksReapplyTheRules)
{
    Dialog d({Kind::Mixed, 2, 1, 3});
    EXPECT_FALSE(d.state.ClickOption(G::Carcinogenic, 2)); // the frame is off while Both is chosen

    // Nonrad opens the carcinogenic class on Carcinogen and takes External away.
    ASSERT_TRUE(d.state.ClickOption(G::Analyte, 2));
    EXPECT_TRUE(d.state.IsFrameEnabled(G::Carcinogenic));
    EXPECT_EQ(d.Selected(G::Carcinogenic), 1);
    EXPECT_EQ(d.Clickable(G::Pathway), (std::vector<int>{1, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(d.Selected(G::Pathway), 3);

    // Noncarcinogen with soil ingestion under Residential offers the age.
    ASSERT_TRUE(d.state.ClickOption(G::Pathway, 1));
    EXPECT_TRUE(d.Clickable(G::Age).empty());
    ASSERT_TRUE(d.state.ClickOption(G::Carcinogenic, 2));
    EXPECT_EQ(d.Clickable(G::Age), (std::vector<int>{1, 2}));
    ASSERT_TRUE(d.state.ClickOption(G::Age, 1));

    // A land use without the age rule takes it away and falls back to Adult; one without
    // farming takes the food pathways away.
    ASSERT_TRUE(d.state.ClickOption(G::Pathway, 7));
    EXPECT_EQ(d.Selected(G::Age), 1);
    ASSERT_TRUE(d.state.ClickOption(G::Scenario, 2));
    EXPECT_EQ(d.Selected(G::Pathway), 1);
    EXPECT_EQ(d.Selected(G::Age), 2);
    EXPECT_TRUE(d.Clickable(G::Age).empty());

    // Rad takes Dermal away and goes back to Carcinogen.
    ASSERT_TRUE(d.state.ClickOption(G::Pathway, 3));
    ASSERT_TRUE(d.state.ClickOption(G::Analyte, 1));
    EXPECT_EQ(d.Selected(G::Carcinogenic), 1);
    EXPECT_EQ(d.Selected(G::Pathway), 1);
    EXPECT_FALSE(d.state.ClickOption(G::Pathway, 3));

    EXPECT_TRUE(d.state.PressOK());
    EXPECT_EQ((std::vector<qint32>{d.state.RadID, d.state.CarcID, d.state.ScenarioId, d.state.PathwayId, d.state.AgeID}),
              (std::vector<qint32>{1, 1, 2, 1, 2}));
}

TEST(RiskScenarioDialog, ChildChosenForASoilNoncarcinogenComesBack)
{
    Dialog d({Kind::NoncarcinogenOnly, 2, 1, 1});
    ASSERT_TRUE(d.state.ClickOption(G::Age, 1));
    EXPECT_TRUE(d.state.PressOK());
    EXPECT_EQ(d.state.AgeID, 1);
    EXPECT_EQ(d.state.CarcID, 2);
    EXPECT_EQ(d.state.RadID, 2);
}

} // namespace
} // namespace humanhealth
