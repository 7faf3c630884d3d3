/*
 * Checks how a benchmark is chosen, read, adjusted to the site and applied to concentrations. A
 * type comes either from a scripted dialog or from the caller; the value is then read for the
 * medium and analyte, and ratios or screens are worked out from it. The retrieval object keeps
 * state between calls: the site constants it last used and whether it has already told of those
 * not entered. Tests that depend on that telling therefore make their own object. Out values start
 * at figures the code would not produce, so an untouched one can be recognised.
 */
#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/retrieval/BenchmarkRetrieval.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"
#include "ecological/tests/ScriptedEcoChoices.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ecological;

namespace {

const QString kTypeColumnsTable = QString::fromLatin1(kBenchmarkHierarchies);
const QString kTestium = QStringLiteral("Testium");

// The order of the members matters: dialogs is declared before retrieval because retrieval is
// initialised from it. Both share the one scripted object, so answers set through dialogs in a
// test reach the retrieval made earlier.
class BenchmarkRetrievalTest : public ::testing::Test {
protected:
    BenchmarkRetrievalTest()
    {
        // Soil offers the three soil types; an invented analyte has none, 0.5 and 0.2.
        modDatabaseRoutines::WriteStringArrayToColumn(ws.db(), kTypeColumnsTable, "Soil Choices",
                                                      runtime::Array1<QString>{"Plant Benchmark", "Mammal NOAEL",
                                                                               "Avian NOAEL"});
        // Plant Benchmark is left without a value on purpose, so that a search starting with it
        // has to move on.
        ws.AddSoilAnalyte(kTestium, {{"Mammal NOAEL", dao::Value(0.5)}, {"Avian NOAEL", dao::Value(0.2)}});
    }

    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;
    std::shared_ptr<ecotest::ScriptedEcoChoices> dialogs = std::make_shared<ecotest::ScriptedEcoChoices>();
    BenchmarkRetrieval retrieval{dialogs};

    // Gathers the in and out arguments of one retrieval. The -7 shows whether value was written at
    // all, which a start of 0 could not, as 0 is also a result.
    struct Found {
        QString type;
        double value = -7;
        bool cancelled = false;
        bool exists = false;
    };
    // With query true the type is asked of the dialogs; with false the given type is used. The
    // type is copied into the result first because the call may replace it.
    Found Plexa(qint32 media, const QString& analyte, const QString& type, bool query, bool showMessages = true)
    {
        Found f;
        f.type = type;
        retrieval.PlexaRetrieveBenchmarkValue(ws.db(), media, analyte, f.type, f.value, f.cancelled, f.exists, query,
                                              showMessages);
        return f;
    }
};

TEST_F(BenchmarkRetrievalTest, PrioritisedListTakesTheFirstTypeWithAValue)
{
    // The order decides, not the size: Plant Benchmark has no value, so 0.5 of Mammal NOAEL is
    // taken although Avian NOAEL holds the lower 0.2.
    dialogs->PrioritisedList().Order({"Plant Benchmark", "Mammal NOAEL", "Avian NOAEL"});
    const Found f = Plexa(Soil, kTestium, "previous", true);
    EXPECT_EQ(f.type, "Mammal NOAEL");
    EXPECT_DOUBLE_EQ(f.value, 0.5);
    EXPECT_TRUE(f.exists);
    EXPECT_FALSE(f.cancelled);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BenchmarkRetrievalTest, NoTypeOfTheListHasAValue)
{
    dialogs->PrioritisedList().Order({"Plant Benchmark", "Avian NOAEL"});
    // A Null takes away the only value left among the two types listed.
    ws.SetSoilValue(kTestium, "Avian NOAEL", dao::Value());
    const Found f = Plexa(Soil, kTestium, "previous", true, false);
    // When the search finds nothing, the caller's type stays instead of becoming the last one
    // tried.
    EXPECT_EQ(f.type, "previous");
    // The two blanks after "for" are expected: the list of types tried brings its own leading
    // blank.
    EXPECT_FALSE(f.exists);
    // Shown whatever the caller asked of messages.
    EXPECT_EQ(messages.texts, QStringList{"Testium does not have a benchmark for  Plant Benchmark, Avian NOAEL"});
}

TEST_F(BenchmarkRetrievalTest, CancelledChoiceChangesNothingElse)
{
    // Cancelling sets only the flag; type and value keep what the caller passed in.
    dialogs->CancelSource();
    const Found f = Plexa(Soil, kTestium, "previous", true);
    EXPECT_TRUE(f.cancelled);
    EXPECT_EQ(f.type, "previous");
    EXPECT_EQ(f.value, -7);
    EXPECT_FALSE(f.exists);
}

TEST_F(BenchmarkRetrievalTest, SuppliedTypeMustBeOfferedForTheMedium)
{
    // Plant Benchmark is a soil type. A type not offered for surface water ends as cancelled,
    // which sets it apart from an offered type without a value.
    const Found f = Plexa(SurfaceWater, "Zinc", "Plant Benchmark", false);
    EXPECT_TRUE(f.cancelled);
    EXPECT_EQ(f.value, -7);
    EXPECT_EQ(messages.texts,
              QStringList{"Supplied Benchmark Type (Plant Benchmark) does not match any in database."});
}

TEST_F(BenchmarkRetrievalTest, SuppliedTypeWithoutValue)
{
    // For a supplied type the caller's wish about messages is followed, unlike for a prioritised
    // list: the first call is silent, the second tells.
    EXPECT_FALSE(Plexa(Soil, kTestium, "Plant Benchmark", false, false).exists);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(Plexa(Soil, kTestium, "Plant Benchmark", false, true).exists);
    EXPECT_EQ(messages.texts, QStringList{"Testium does not have a benchmark for Plant Benchmark"});
}

TEST_F(BenchmarkRetrievalTest, SurfaceWaterValueFollowsThePH)
{
    // The stored 1.0 lies far from the expected 0.0195, so a value passed through without the pH
    // adjustment would show.
    ws.SetCell(QString::fromLatin1(kSurfaceWaterBenchmarks), "Analyte", "Pentachlorophenol", "NAWQC- Acute",
               dao::Value(1.0));
    double value = 0;
    bool exists = false;
    bool changed = false;
    bool cancelled = false;
    retrieval.RetrieveBenchmarkValue(ws.db(), SurfaceWater, "Pentachlorophenol", "NAWQC- Acute", value, exists,
                                     changed, cancelled);
    EXPECT_TRUE(exists);
    EXPECT_TRUE(changed);
    EXPECT_NEAR(value, 0.0195, 0.0005);
    EXPECT_DOUBLE_EQ(retrieval.pH(), 7.8);
}

TEST_F(BenchmarkRetrievalTest, SoilAndBiotaValuesAreAsStored)
{
    struct Case {
        qint32 media;
        const char* analyte;
        const char* type;
        double stored;
    };
    for (const Case& c : {Case{Soil, "Zinc", "Plant Benchmark", 50}, Case{Biota, "Mercury", "Wildlife NOAEL", 0.1}}) {
        double value = 0;
        bool exists = false;
        // Starts as true so that the retrieval has to write false for a value it did not adjust.
        bool changed = true;
        bool cancelled = false;
        retrieval.RetrieveBenchmarkValue(ws.db(), c.media, c.analyte, c.type, value, exists, changed, cancelled);
        EXPECT_EQ(value, c.stored) << c.analyte;
        EXPECT_TRUE(exists);
        EXPECT_FALSE(changed);
    }
}

// A dissolved-water factor of 0 turns a stored value into 0, which is no benchmark: a ratio
// map would divide by it.
// A dissolved factor of 0 in the table is no factor: the benchmark is not turned into 0 (which
// every concentration would exceed, or which would not exist); the hardness criterion is used as
// a total value and the user is told so.
TEST_F(BenchmarkRetrievalTest, ADissolvedFactorOfZeroLeavesTheTotalCriterionAndSaysSo)
{
    // With this flag at 0 the factor is looked up in the fixed "Acute CF" column, not worked out
    // from a slope and intercept; the message below names that column.
    ws.SetCell(QString::fromLatin1(kSurfaceWaterConversionFactors), "Analyte", "Cadmium", "CF Hardness Dependent",
               dao::Value("0"));
    // Water type 1 asks for dissolved values; in total water no factor would be looked for.
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "Water Type", "Value", dao::Value("1"));
    // The acute hardness criterion of cadmium at hardness 100: 0.8409 x 4.60517 - 3.719 = 0.1535,
    // exp gives 1.166, and x 0.001 makes about 0.00117.
    const double total = std::exp(0.8409 * std::log(100.0) - 3.719) * 0.001;
    double value = -1;
    bool exists = false;
    bool changed = false;
    bool cancelled = false;
    retrieval.RetrieveBenchmarkValue(ws.db(), SurfaceWater, "Cadmium", "NAWQC- Acute", value, exists, changed,
                                     cancelled);
    EXPECT_NEAR(value, total, 1e-15);
    EXPECT_TRUE(exists);
    EXPECT_EQ(messages.texts,
              QStringList{"Cadmium has no dissolved/total conversion factor (\"Acute CF\") in \"Ecological SW "
                          "Conversion Factors\" of the benchmark database, so its NAWQC- Acute benchmark is used as a "
                          "total value, not converted to dissolved."});

    // The ratio path has to divide by the same total value: 2 / 0.00117 is about 1715, where a
    // benchmark of 0 would leave nothing to divide by.
    runtime::Array1<double> ratios;
    QString type = "NAWQC- Acute";
    retrieval.PlexaRetrieveBenchmarkRatios(ws.db(), SurfaceWater, "Cadmium", type, value, cancelled, exists,
                                           runtime::Array1<double>{1, 2}, ratios, false);
    EXPECT_TRUE(exists);
    ASSERT_EQ(ratios.UBound(), 2);
    EXPECT_NEAR(ratios(2), 2 / total, 1e-6);
}

TEST_F(BenchmarkRetrievalTest, RatiosAndScreensAgainstTheBenchmark)
{
    ws.SetSoilValue(kTestium, "Plant Benchmark", dao::Value(2.0));
    // Against a benchmark of 2, the concentration 2 gives a ratio of 1 but no exceedance, since
    // the screen asks for strictly more. The -1e20 is divided like a number and does not count as
    // exceeding.
    const runtime::Array1<double> concentrations{1, 2, 4, -1e20};
    QString type = "Plant Benchmark";
    double value = 0;
    bool cancelled = false;
    bool exists = false;
    runtime::Array1<double> ratios;
    retrieval.PlexaRetrieveBenchmarkRatios(ws.db(), Soil, kTestium, type, value, cancelled, exists, concentrations,
                                           ratios, false);
    EXPECT_EQ(ratios, (runtime::Array1<double>{0.5, 1, 2, -5e19}));
    runtime::Array1<bool> screens;
    exists = false;
    retrieval.PlexaRetrieveBenchmarkScreens(ws.db(), Soil, kTestium, type, value, cancelled, exists, concentrations,
                                            screens, false);
    EXPECT_EQ(screens, (runtime::Array1<bool>{false, false, true, false}));
    // The results keep the lower bound 1 of the concentrations, so one index serves both arrays.
    EXPECT_EQ(ratios.LBound(), 1);
}

TEST_F(BenchmarkRetrievalTest, UnknownMediumAndOutOfRangeParameters)
{
    ws.SetCell(QString::fromLatin1(kPhysicalParameters), "Parameter", "pH", "Value", dao::Value("20"));
    double value = 5;
    bool exists = true;
    bool changed = true;
    bool cancelled = false;
    // 3 is no known medium. The value becomes 0 and exists false whatever they held, and the
    // stored pH of 20 is not yet complained of, as the single message shows.
    retrieval.RetrieveBenchmarkValue(ws.db(), 3, "Zinc", "Plant Benchmark", value, exists, changed, cancelled);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(exists);
    EXPECT_EQ(messages.texts, QStringList{"Invalid Media Type."});
    retrieval.RetrieveBenchmarkValue(ws.db(), SurfaceWater, "Zinc", "NAWQC- Acute", value, exists, changed, cancelled);
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts.last().startsWith("Valid Range for pH is 0 to 14"));
    // The refused 20 is replaced by the default, and the retrieval goes on with 7.8.
    EXPECT_DOUBLE_EQ(retrieval.pH(), 7.8);
}

// With the site constants left empty, as they ship, each medium tells only of its own, as not
// entered (not as out of range), with the default it uses, once for a screen over many analytes.
TEST_F(BenchmarkRetrievalTest, AScreenTellsOnceWhichOfItsConstantsAreNotEntered)
{
    const QString table = QString::fromLatin1(kPhysicalParameters);
    // Null in each row stands for a constant not entered, which the code tells apart from one out
    // of range.
    for (const char* row : {"Water Type", "Hardness", "pH", "Sediment Organic Carbon content",
                            "Soil Organic Carbon content"})
        ws.SetCell(table, "Parameter", row, "Value", dao::Value());
    const QString tail = QStringLiteral(".  Enter the site's values under Ecological > Configure Ecological Risk > "
                                        "Set Physical Parameters.");
    const QString head = QStringLiteral("Not entered in \"Ecological Physical Parameters\", so the default is used: ");
    struct Case {
        qint32 media;
        const char* analyte;
        const char* type;
        QString told;
    };
    // Soil and biota expect silence although the soil organic carbon is blank too. Surface water
    // and sediment name their own constants with the default in brackets.
    const Case cases[] = {
        {Soil, "Zinc", "Plant Benchmark", {}},
        {Biota, "Mercury", "Wildlife NOAEL", {}},
        // A water type without a number is the total form, a choice, not a constant left out.
        {SurfaceWater, "Zinc", "NAWQC- Acute", head + "Hardness (100 mg/L CaCO3), pH (7.8)" + tail},
        {Sediment, "Pyrene", "ARCS TEC", head + "Sediment Organic Carbon content (0.01)" + tail},
    };
    for (const Case& c : cases) {
        // What has been told is remembered by the object, so each case needs a new one to start
        // untold.
        BenchmarkRetrieval screen{dialogs};
        messages.texts.clear();
        // The second analyte goes through the same object and must not bring the message again.
        for (const char* analyte : {c.analyte, "Cadmium"}) {
            double value = 0;
            bool exists = false, changed = false, cancelled = false;
            screen.RetrieveBenchmarkValue(ws.db(), c.media, analyte, c.type, value, exists, changed, cancelled);
        }
        EXPECT_EQ(messages.texts.join(" | ").toStdString(), c.told.toStdString()) << c.media;
    }
    BenchmarkRetrieval screen{dialogs};
    double value = 0;
    bool exists = false, changed = false, cancelled = false;
    screen.RetrieveBenchmarkValue(ws.db(), SurfaceWater, "Zinc", "NAWQC- Acute", value, exists, changed, cancelled);
    EXPECT_EQ(screen.Hardness(), 100);
    EXPECT_EQ(screen.pH(), 7.8);
    EXPECT_EQ(screen.WaterType(), 0);

    // An entered value out of its range keeps the range message, on every retrieval; the blank
    // beside it is told as not entered.
    ws.SetCell(table, "Parameter", "pH", "Value", dao::Value("20"));
    ws.SetCell(table, "Parameter", "Water Type", "Value", dao::Value("1"));
    BenchmarkRetrieval another{dialogs};
    messages.texts.clear();
    // Two passes separate the two kinds of message: the range message comes each time, the one for
    // the blank hardness only on the first pass.
    for (int i = 0; i < 2; ++i)
        another.RetrieveBenchmarkValue(ws.db(), SurfaceWater, "Zinc", "NAWQC- Acute", value, exists, changed,
                                       cancelled);
    EXPECT_EQ(messages.texts,
              (QStringList{"Valid Range for pH is 0 to 14, ph is reset to default value of 7.8",
                           head + "Hardness (100 mg/L CaCO3)" + tail,
                           "Valid Range for pH is 0 to 14, ph is reset to default value of 7.8"}));
    EXPECT_EQ(another.WaterType(), 1);
}

TEST_F(BenchmarkRetrievalTest, ANegativeConcentrationHasNoRatioAndIsToldOnce)
{
    ws.SetSoilValue(kTestium, "Plant Benchmark", dao::Value(2.0));
    QString type = "Plant Benchmark";
    double value = 0;
    bool cancelled = false;
    bool exists = false;
    runtime::Array1<double> ratios;
    // Ordinary negatives get kNoEstimate, while -1e20 is still divided, giving -5e19, and 0 gives
    // 0.
    retrieval.PlexaRetrieveBenchmarkRatios(ws.db(), Soil, kTestium, type, value, cancelled, exists,
                                           runtime::Array1<double>{4, -1, -1e20, -0.5, 0}, ratios, false);
    EXPECT_EQ(ratios, (runtime::Array1<double>{2, kNoEstimate, -5e19, kNoEstimate, 0}));
    // Two of the five concentrations are counted, -1 and -0.5; neither -1e20 nor 0 is among them.
    EXPECT_EQ(messages.texts, QStringList{NegativeConcentrationText(kTestium, 2, 5)});
    EXPECT_TRUE(messages.texts.at(0).contains("Testium"));
}

// A type is a column name: one the table lacks reads as no value, never as a failed statement.
TEST_F(BenchmarkRetrievalTest, OfferedTypeWithoutAColumnHasNoValue)
{
    // The odd name has to be offered first, or the retrieval would end as cancelled before looking
    // for a column. Its "]" would close a bracketed column name early if put into a statement as
    // it is.
    modDatabaseRoutines::WriteStringArrayToColumn(ws.db(), kTypeColumnsTable, "Soil Choices",
                                                  runtime::Array1<QString>{"Plant Benchmark", "No Such] Column"});
    const Found f = Plexa(Soil, "Zinc", "No Such] Column", false);
    EXPECT_FALSE(f.exists);
    EXPECT_FALSE(f.cancelled);
    // Here value is written, 0 instead of the -7 it started with, so callers have to go by exists.
    EXPECT_EQ(f.value, 0);
    EXPECT_EQ(messages.texts, QStringList{"Zinc does not have a benchmark for No Such] Column"});
}

TEST(BenchmarkTypeList, EachTypeAfterABlankAndBeforeAComma)
{
    // The blank stands before each type and the comma between two, so no comma trails; an empty
    // list gives an empty text.
    EXPECT_EQ(ListOfTypesTried(runtime::Array1<QString>{"A", "B"}), " A, B");
    EXPECT_EQ(ListOfTypesTried(runtime::Array1<QString>{}), "");
}

}  // namespace
