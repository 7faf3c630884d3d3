#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthScenarioChoices.h"
#include "humanhealth/model/RiskScenarioDialogState.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/dao/Database.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace humanhealth {
namespace {

using G = RiskScenarioDialogState::Group;

// A stand-in for the dialog: records what it was shown, then acts as the user (OK by default).
struct ScriptedDialog {
    QString caption;
    int shown = 0;
    std::function<void(RiskScenarioDialogState&)> act = [](RiskScenarioDialogState& s) { s.PressOK(); };
    ScenarioDialogPresenter previous;

    ScriptedDialog()
    {
        previous = SetScenarioDialogPresenter([this](RiskScenarioDialogState& state) {
            ++shown;
            caption = state.Caption;
            act(state);
        });
    }
    ~ScriptedDialog() { SetScenarioDialogPresenter(previous); }
};

struct ScenarioChoicesFixture : ::testing::Test {
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    ScriptedDialog dialog;
    HumanHealthScenarioChoices choices;

    void SetUp() override
    {
        fixtures::CreateToxicologicalTable(
            db,
            {fixtures::ProfileRow(3, "Benzene", "71-43-2", "Organics", "YES", "Carcinogen"),
             fixtures::ProfileRow(7, "Toluene", "108-88-3", "Organics", "YES", "Noncarcinogen"),
             fixtures::ProfileRow(12, "Cesium-137", "10045-97-3", "Radionuclides", "NO", "Carcinogen")},
            fixtures::kChemicalParametersTable);
    }

    bool SetProfiles(const QString& sql = QStringLiteral("SELECT * FROM [Chemical Parameters]"))
    {
        return choices.setTableOfToxicologicalProfiles(std::make_shared<dao::Recordset>(db.OpenRecordset(sql)));
    }
    void Preset(qint32 medium, qint32 landUse, qint32 pathway)
    {
        choices.setMediaChoice(medium);
        choices.setScenarioChoice(landUse);
        choices.setPathwayChoice(pathway);
        choices.setAgeChoice(0);
        choices.setAnatypeChoice(0);
        choices.setCarcinogenicChoice(0);
    }
    std::vector<qint32> Choices() const
    {
        return {choices.AnatypeChoice(), choices.CarcinogenicChoice(), choices.ScenarioChoice(), choices.PathwayChoice(),
                choices.AgeChoice()};
    }
};

TEST_F(ScenarioChoicesFixture, WithoutContaminantsOrProfilesNoDialogOpensAndNothingChanges)
{
    Preset(2, 4, 3);
    EXPECT_FALSE(choices.ShowScenarioChoices()); // no profiles, no contaminants
    ASSERT_TRUE(SetProfiles());
    EXPECT_FALSE(choices.ShowScenarioChoices()); // no contaminants
    choices.setToxicologicalIndex(1, 3);
    choices.setToxicologicalIndex(2, 99);
    EXPECT_FALSE(choices.ShowScenarioChoices()); // 99 has no profile
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(Choices(), (std::vector<qint32>{0, 0, 4, 3, 0}));

    // Rows that do not make profiles leave the object with none.
    choices.setToxicologicalIndex(2, 7);
    EXPECT_FALSE(SetProfiles("SELECT * FROM [Chemical Parameters] WHERE TableIndexer = 0"));
    EXPECT_FALSE(choices.ShowScenarioChoices());
    EXPECT_FALSE(SetProfiles("SELECT * FROM [Chemical Parameters] UNION ALL SELECT * FROM [Chemical Parameters]"));
    EXPECT_FALSE(choices.ShowScenarioChoices());
    EXPECT_EQ(dialog.shown, 0);
    ASSERT_TRUE(SetProfiles());
    EXPECT_TRUE(choices.ShowScenarioChoices());
    EXPECT_EQ(dialog.shown, 1);
}

TEST_F(ScenarioChoicesFixture, OneContaminantNamesTheDialogAndTheConfirmedChoicesComeBack)
{
    ASSERT_TRUE(SetProfiles());
    Preset(2, 1, 1);
    choices.setToxicologicalIndex(1, 7);
    choices.setComponentPathways(1, 2);
    choices.setComponentPathways(2, 3);
    dialog.act = [](RiskScenarioDialogState& s) {
        ASSERT_TRUE(s.ClickOption(G::Age, 1));
        s.PressOK();
    };
    ASSERT_TRUE(choices.ShowScenarioChoices());
    EXPECT_EQ(dialog.caption, "Human Health Risk Scenario for Toluene");
    EXPECT_EQ(Choices(), (std::vector<qint32>{2, 2, 1, 1, 1}));
    // Not a total: the caller's components stay as they were.
    EXPECT_EQ(choices.NumberOfComponentPathways(), 2);
    EXPECT_EQ(choices.ComponentPathways(2), 3);
}

TEST_F(ScenarioChoicesFixture, PooledContaminantsAndATotalsComponents)
{
    ASSERT_TRUE(SetProfiles());
    Preset(1, 3, 9);
    choices.setToxicologicalIndex(1, 3);
    choices.setToxicologicalIndex(2, 12);
    choices.setComponentPathways(4, 5); // entries 1..3 stay 0 and select nothing
    dialog.act = [](RiskScenarioDialogState& s) {
        EXPECT_TRUE(s.IsSelected(G::Analyte, 3));
        EXPECT_TRUE(s.IsTicked(5));
        ASSERT_TRUE(s.ClickBox(8, true));
        s.PressOK();
    };
    ASSERT_TRUE(choices.ShowScenarioChoices());
    EXPECT_EQ(dialog.caption, "Human Health Risk Scenario for Pooled Data");
    EXPECT_EQ(Choices(), (std::vector<qint32>{3, 1, 3, 9, 2}));
    ASSERT_EQ(choices.NumberOfComponentPathways(), 2);
    EXPECT_EQ(choices.ComponentPathways(1), 5);
    EXPECT_EQ(choices.ComponentPathways(2), 8);
    EXPECT_EQ(choices.ComponentPathways(3), 0);
}

} // namespace
} // namespace humanhealth
