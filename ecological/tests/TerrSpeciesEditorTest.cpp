#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/terrestrial/TerrSpeciesEditorLogic.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ecological;

namespace {

class SpeciesEditor : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;

    QString Stored(const QString& sexAge, const QString& field)
    {
        QString text;
        bool ok = false;
        modDatabaseRoutines::RetrieveStringByKey(ecotest::kRobin, ws.db(), ExposureTableOfClass(sexAge),
                                                 "CommonName", field, text, ok);
        return text;
    }
};

TEST_F(SpeciesEditor, ARejectedEntryKeepsItsStoredValueAndTheOthersAreSaved)
{
    SpeciesRecord robin = LoadSpeciesRecord(ws.db(), "Female", ecotest::kRobin);
    ASSERT_TRUE(robin.found);
    EXPECT_EQ(robin.values[1], "0.3");
    SpeciesParameterTexts boxes = robin.values;
    boxes[1] = "1.5";    // a fraction above 1
    boxes[9] = "-2";     // a negative body weight
    boxes[5] = "1.5";    // soil ingestion takes any number of 0 or more
    boxes[2] = "0.50";
    boxes[12] = "";      // no value known
    const SpeciesSaveOutcome outcome = SaveSpeciesParameters(ws.db(), "Female", ecotest::kRobin, boxes);
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.boxes[1], "0.3");
    EXPECT_EQ(outcome.boxes[9], robin.values[9]);
    EXPECT_EQ(outcome.boxes[2], "0.5");
    ASSERT_GE(outcome.messages.size(), 2);
    EXPECT_TRUE(outcome.messages[0].startsWith("Foliage Fraction value is non-numeric or outside the range of zero to "
                                               "one.  The stored value is kept."));
    EXPECT_TRUE(outcome.messages[1].startsWith("Body Weight (kg) value is non-numeric or less than zero.  The stored "
                                               "value is kept."));
    EXPECT_EQ(Stored("Female", "Foliage Fraction"), ".3");
    EXPECT_EQ(Stored("Female", "Soil Fraction"), "1.5");
    EXPECT_EQ(Stored("Female", "Seed Fraction"), ".5");
    EXPECT_EQ(Stored("Female", "Prey Seed Fraction"), "");
    EXPECT_EQ(Stored("SSL", "Seed Fraction"), ".2") << "another class's table is untouched";
}

TEST_F(SpeciesEditor, ASpeciesWithoutARecordSavesNothingAndSaysSo)
{
    SpeciesParameterTexts boxes;
    boxes[0] = "0.2";
    const SpeciesSaveOutcome outcome = SaveSpeciesParameters(ws.db(), "SSL", "Unknown Owl", boxes);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.messages.contains(
        "\"Ecological Terrestrial Exposure Parameters SSL\" has no record of Unknown Owl, so nothing was saved."));
}

TEST_F(SpeciesEditor, DietFractionsAreWarnedOutsideTheirBounds)
{
    struct Case {
        QString foliage, mammal, preySoil;
        int warnings;
    };
    // Foliage plus 0.5 of seed; the prey diet counts only while the mammal fraction is above 0.
    const Case cases[] = {{"0.45", "0", "", 0}, {"0.55", "", "", 0},  {"0.44", "0", "", 1},
                          {"0.56", "x", "", 1}, {"0.4", "0.05", "1", 0}, {"0.4", "0.05", "0.5", 1}};
    for (const Case& c : cases) {
        SpeciesParameterTexts boxes;
        boxes[1] = c.foliage;
        boxes[2] = "0.5";
        boxes[4] = c.mammal;
        boxes[14] = c.preySoil;
        EXPECT_EQ(DietSumWarnings(boxes).size(), c.warnings) << c.foliage.toStdString() << " " << c.mammal.toStdString();
    }
    SpeciesParameterTexts low;
    low[1] = "0.94";
    EXPECT_EQ(DietSumWarnings(low),
              QStringList({"Sum of Foliage, Seed, Earthworm, and Mammal fractions is 0.94.  These values should sum "
                           "to 1."}));
    EXPECT_FALSE(PreyBoxesEnabled(""));
    EXPECT_FALSE(PreyBoxesEnabled("0"));
    EXPECT_TRUE(PreyBoxesEnabled("0.1"));
}

// The adherence factor is kept in kg/cm2; a value above 1E-3 kg/cm2 was most likely typed in
// mg/cm2 and is refused with the range and its unit.
TEST_F(SpeciesEditor, TheAdherenceFactorIsInKilogramsPerSquareCentimetreAndRefusedAboveItsRange)
{
    const auto& rows = SpeciesParameterRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const SpeciesParameterRow& r) { return std::string(r.field) == "Adherence Factor"; });
    ASSERT_NE(row, rows.end());
    const std::size_t box = std::size_t(row - rows.begin());
    EXPECT_EQ(row->units, std::string("kg/ cm^2"));
    const QString stored = Stored("SSL", "Adherence Factor");
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (const Case& c : {Case{"0.5", false}, Case{"1500", false}, Case{"0.001", true}, Case{"2E-6", true}}) {
        SpeciesParameterTexts boxes = LoadSpeciesRecord(ws.db(), "SSL", ecotest::kRobin).values;
        boxes[box] = c.typed;
        const SpeciesSaveOutcome outcome = SaveSpeciesParameters(ws.db(), "SSL", ecotest::kRobin, boxes);
        const QString refusal = QStringLiteral(
            "Adherence Factor value is non-numeric or outside the range of 0 to 0.001 kg/ cm^2.  The stored value is "
            "kept.  Either enter a value within the range of 0 to 0.001 kg/ cm^2 or, if the value is unknown, leave "
            "it blank.  1 mg/cm^2 is 1E-6 kg/cm^2.");
        EXPECT_EQ(outcome.messages.contains(refusal), !c.accepted) << c.typed;
        if (c.accepted) {
            double value = 0;
            EXPECT_TRUE(runtime::TryParseNumber(Stored("SSL", "Adherence Factor"), value)) << c.typed;
            EXPECT_DOUBLE_EQ(value, QString(c.typed).toDouble()) << c.typed;
        } else {
            EXPECT_EQ(Stored("SSL", "Adherence Factor"), stored) << c.typed;
        }
    }
}

TEST_F(SpeciesEditor, TheSummaryHasARowPerParameter)
{
    runtime::GridContents grid;
    FillSpeciesSummary(ecotest::kRobin, "SSL", {}, ecotest::TenPerCharacter, grid);
    EXPECT_EQ(grid.Rows(), 16);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(ecotest::GridRow(grid, 0), QStringList({"American Robin parameters for SSL", "Value", "Units"}));
    EXPECT_EQ(ecotest::GridRow(grid, 1), QStringList({"Food Ingestion Rate", "", "kg dw / kg bw day"}));
    EXPECT_EQ(ecotest::GridRow(grid, 15), QStringList({"Prey Fraction Soil", "", "Unitless"}));
}

}  // namespace
