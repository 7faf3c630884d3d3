#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/terrestrial/ContaminantEditorLogic.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

using namespace ecological;

namespace {

class ContaminantEditor : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;

    dao::Value Stored(const QString& column)
    {
        return modDatabaseRoutines::ReadKeyedValue("Zinc", ws.db(), QString::fromLatin1(kSoilBenchmarks), "Analyte",
                                                   column)
            .value;
    }
};

TEST_F(ContaminantEditor, StoredCodesChooseTheirButtonsAndOpenTheirBoxes)
{
    ws.SetSoilValue("Zinc", "Mammal_Model", dao::Value(qint32(4)));
    const ContaminantParameters zinc = LoadContaminantParameters(ws.db(), "Zinc");
    EXPECT_EQ(zinc.choices[GroupVolatile], 1) << "0 is Non-Volatile";
    EXPECT_EQ(zinc.choices[GroupFoliage], 2);
    EXPECT_EQ(zinc.choices[GroupSeed], 0);
    EXPECT_FALSE(zinc.choices[GroupMammal].has_value()) << "4 is beyond the mammal group";
    EXPECT_EQ(zinc.boxes[BoxFoliageSlope], "0.554");
    EXPECT_EQ(zinc.plantKowFactor, "") << "no Log Kow is stored";
    const auto enabled = ContaminantBoxesEnabled(zinc.choices);
    EXPECT_EQ(enabled[BoxVF], false);
    EXPECT_EQ(enabled[BoxPEF], true);
    EXPECT_EQ(enabled[BoxFoliageBAF], false);
    EXPECT_EQ(enabled[BoxFoliageSlope], true);
    EXPECT_EQ(enabled[BoxSeedBAF], true);
    EXPECT_EQ(enabled[BoxSeedSlope], false);
    EXPECT_FALSE(enabled[BoxSoilMammalBAF].has_value()) << "a group without a button leaves its boxes alone";

    runtime::GridContents grid;
    FillContaminantSummary("Zinc", zinc, ecotest::TenPerCharacter, grid);
    EXPECT_EQ(grid.Rows(), 28);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(ecotest::GridRow(grid, 0), QStringList({"Zinc Parameters", "Value", "Units"}));
    EXPECT_EQ(ecotest::GridRow(grid, 2), QStringList({"Volatile Type", "Non-Volatile", ""}));
    EXPECT_EQ(ecotest::GridRow(grid, 6), QStringList({"Foliage Model Type", "Tissue Regression", ""}));
    EXPECT_EQ(ecotest::GridRow(grid, 21), QStringList({"Mammal Model Type", "", ""}));
    EXPECT_EQ(grid.Text(3, 2), "m3/kg");
    EXPECT_EQ(grid.Text(4, 2), "kg/m3");
    EXPECT_EQ(grid.Text(5, 2), "(mg/L)/(mg/L)");
}

TEST_F(ContaminantEditor, ARefusedBoxKeepsItsStoredValueAndTheRestIsStored)
{
    ContaminantParameters zinc = LoadContaminantParameters(ws.db(), "Zinc");
    ContaminantTexts boxes = zinc.boxes;
    boxes[BoxFoliageBAF] = "-2";
    boxes[BoxFoliageSlope] = "-1";
    boxes[BoxVF] = "1e-3";
    boxes[BoxLogKow] = "high";
    boxes[BoxSeedBAF] = "";
    ContaminantChoices choices = zinc.choices;
    choices[GroupFoliage] = 1;
    choices[GroupMammal].reset();
    const ContaminantSaveOutcome outcome = SaveContaminantParameters(ws.db(), "Zinc", boxes, choices);
    EXPECT_FALSE(outcome.ok);
    ASSERT_EQ(outcome.messages.size(), 2) << outcome.messages.join(" | ").toStdString();
    EXPECT_TRUE(outcome.messages[0].startsWith("Log Kow value is non-numeric.  The stored value is kept."));
    EXPECT_TRUE(outcome.messages[1].startsWith("Foliage_BAF value is non-numeric or less than zero.  The stored value "
                                               "is kept."));
    EXPECT_EQ(outcome.boxes[BoxVF], "0.001");
    EXPECT_EQ(outcome.boxes[BoxFoliageBAF], "");
    EXPECT_DOUBLE_EQ(Stored("VF").toDouble(), 0.001);
    EXPECT_DOUBLE_EQ(Stored("Foliage_Slope").toDouble(), -1);
    EXPECT_TRUE(Stored("Seed_BAF").isNull() || Stored("Seed_BAF").toString().isEmpty());
    EXPECT_EQ(Stored("Foliage_Model").toDouble(), 1);
    EXPECT_EQ(Stored("Mammal_Model").toDouble(), 1) << "a group without a button writes nothing";
}

TEST_F(ContaminantEditor, AContaminantWithoutARecordSavesNothingAndSaysSo)
{
    const ContaminantSaveOutcome outcome = SaveContaminantParameters(ws.db(), "Unobtainium", {}, {});
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.messages,
              QStringList({"\"Ecological SO Benchmarks\" has no record of Unobtainium, so nothing was saved."}));
}

}  // namespace
