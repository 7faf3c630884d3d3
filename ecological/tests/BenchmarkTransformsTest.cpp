/*
 * Checks the arithmetic that fits stored benchmarks to a site: organic carbon for sediment,
 * hardness, dissolved factors and pH for surface water. The helpers pass a value by copy into
 * transforms that change it in place and hand back the result. In the whole surface water
 * transform a hardness criterion first replaces the stored figure, and in dissolved water a factor
 * then multiplies it. Where the conversion table has no usable entry, that step is left out and a
 * message names the columns concerned.
 */
#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkTransforms.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace modBenchmarkTransforms;

namespace {

const QString kFactors = QString::fromLatin1(ecological::kSurfaceWaterConversionFactors);

class BenchmarkTransforms : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;

    // The factor is returned beside the value because it tells whether a dissolved conversion took
    // place; 1 means none.
    struct Result {
        double value, factor;
    };
    // The factor starts at 1, so a transform that leaves it alone reads as no conversion. The
    // defaults of pH 7.8 and hardness 100 are the ones the expected figures are worked out for.
    Result SurfaceWater(const QString& analyte, const QString& type, qint32 waterType, double value, double pH = 7.8,
                        double hardness = 100)
    {
        double factor = 1.0;
        SWBenchmarkConversion(ws.db(), analyte, type, waterType, hardness, factor, pH, value);
        return {value, factor};
    }
    double Sediment(const QString& analyte, const QString& type, double organicCarbon, double value)
    {
        SDOrganicCarbonConversion(ws.db(), analyte, type, organicCarbon, value);
        return value;
    }
};

TEST_F(BenchmarkTransforms, SedimentValuesOfOrganicAnalytesFollowTheOrganicCarbon)
{
    // ARCS figures scale with organic carbon relative to 0.01: 2 x 0.02 / 0.01 = 4.
    EXPECT_DOUBLE_EQ(Sediment("Pyrene", "ARCS TEC", 0.02, 2), 4);
    // Washington figures are multiplied by the organic carbon itself: 2 x 0.02 = 0.04.
    EXPECT_DOUBLE_EQ(Sediment("Pyrene", "Washington NEL", 0.02, 2), 0.04);
    EXPECT_DOUBLE_EQ(Sediment("Pyrene", "Washington MAEL", 0.02, 2), 0.04);
    // The factor is 1 here; the point is the apostrophe in the name, which must get through the
    // lookup without a message.
    EXPECT_DOUBLE_EQ(Sediment("4,4'-DDT", "ARCS TEC", 0.01, 2), 2);
    EXPECT_DOUBLE_EQ(Sediment("Zinc", "ARCS TEC", 0.02, 2), 2);
    EXPECT_DOUBLE_EQ(Sediment("Zinc", "Washington NEL", 0.3, 2), 2);
    // An analyte the data does not know is left alone, like a metal.
    EXPECT_DOUBLE_EQ(Sediment("Unobtainium", "ARCS TEC", 0.02, 2), 2);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BenchmarkTransforms, HardnessCriteriaAndDissolvedFactorsOfTheMetals)
{
    // exp(0.7409 ln 100 - 4.719) x 0.001, and the dissolved factor 1.101672 - 0.041838 ln 100.
    const double criterion = 0.00027062277;
    const double dissolved = 0.90900089;
    // The stored 0.0022 plays no part in the result: the criterion computed from hardness replaces
    // it.
    Result total = SurfaceWater("Cadmium", "NAWQC- Chronic", 0, 0.0022);
    EXPECT_NEAR(total.value, criterion, 5e-12);
    EXPECT_EQ(total.factor, 1.0);
    Result inDissolved = SurfaceWater("Cadmium", "NAWQC- Chronic", 1, 0.0022);
    EXPECT_NEAR(inDissolved.factor, dissolved, 1e-8);
    // Criterion times factor: 0.00027062 x 0.90900 = 0.00024600.
    EXPECT_NEAR(inDissolved.value, 0.00024599634, 5e-12);

    // Copper's criterion in total water; in dissolved water its fixed factor once.
    const double copper = std::exp(0.8545 * std::log(100.0) - 1.702) * 0.001;
    EXPECT_NEAR(SurfaceWater("Copper", "NAWQC- Chronic", 0, 0.009).value, copper, 1e-15);
    // Applying 0.96 twice would give about 0.0086 instead of 0.00896.
    EXPECT_NEAR(SurfaceWater("Copper", "NAWQC- Chronic", 1, 0.009).value, copper * 0.96, 1e-15);
    // A metal without hardness criterion: its table value, times its factor in dissolved water.
    EXPECT_DOUBLE_EQ(SurfaceWater("Mercury", "NAWQC- Acute", 0, 0.0014).value, 0.0014);
    const Result mercury = SurfaceWater("Mercury", "NAWQC- Acute", 1, 0.0014);
    EXPECT_DOUBLE_EQ(mercury.value, 0.0014 * 0.85);
    EXPECT_DOUBLE_EQ(mercury.factor, 0.85);
    // A type the transforms do not know leaves the value; the dissolved factor becomes 1.
    const Result zinc = SurfaceWater("Zinc", "Tier II SAV", 1, 0.03);
    EXPECT_DOUBLE_EQ(zinc.value, 0.03);
    EXPECT_DOUBLE_EQ(zinc.factor, 1.0);
    // Analytes outside the ten stay as read.
    const Result arsenic = SurfaceWater("Arsenic", "NAWQC- Acute", 1, 0.34);
    EXPECT_DOUBLE_EQ(arsenic.value, 0.34);
    EXPECT_DOUBLE_EQ(arsenic.factor, 1.0);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

TEST_F(BenchmarkTransforms, AHardnessFlagOutsideTheSevenMetalsAppliesTheDissolvedFactorOnce)
{
    // Marks mercury as hardness dependent although it has no hardness equation. The flag must not
    // lead to a second multiplication: 0.00077 x 0.85 = 0.00065, where twice would give 0.00056.
    ws.SetCell(kFactors, "Analyte", "Mercury", "Benchmark Hardness Dependent", dao::Value("-1"));
    EXPECT_DOUBLE_EQ(SurfaceWater("Mercury", "NAWQC- Chronic", 1, 0.00077).value, 0.00077 * 0.85);
}

TEST_F(BenchmarkTransforms, PentachlorophenolFollowsThePH)
{
    struct Case {
        const char* type;
        double expected;
    };
    const Case cases[] = {{"NAWQC- Acute", 0.0194919}, {"NAWQC- Chronic", 0.0149543}, {"EPA R4- Acute", 0.0202671},
                          {"EPA R4- Chronic", 0.0127943}};
    for (const Case& c : cases) {
        // The result comes from the pH alone, so both water types give the same value and the
        // factor stays 1.
        for (qint32 waterType : {0, 1}) {
            const Result r = SurfaceWater("Pentachlorophenol", c.type, waterType, 0.5);
            EXPECT_NEAR(r.value, c.expected, 5e-8) << c.type;
            EXPECT_EQ(r.factor, 1.0) << c.type;
        }
    }
    // A type without a pH rule keeps the stored 0.5.
    EXPECT_DOUBLE_EQ(SurfaceWater("Pentachlorophenol", "Tier II SAV", 0, 0.5).value, 0.5);
    EXPECT_TRUE(messages.texts.isEmpty());

    double value = 0.5;
    // Called directly, the conversion checks the chemical itself: another name leaves the value
    // and brings a message.
    PentachlorophenolpHConversion("Phenol", "NAWQC- Acute", 7.8, value);
    EXPECT_EQ(value, 0.5);
    EXPECT_EQ(messages.texts, QStringList{"Invalid call of Pentachlorophenol pH Conversion, improper chemical"});
}

// A factor the table does not hold never turns a benchmark into 0: the benchmark keeps its value
// (a total value, factor 1), and the user reads which analyte, which factor and which table.
TEST_F(BenchmarkTransforms, ADissolvedFactorTheTableDoesNotHoldLeavesTheBenchmarkAsATotalValueAndSaysSo)
{
    // Builds the expected message; the fields are passed with their quotes because a
    // hardness-based factor names two columns and a fixed one a single column.
    const auto told = [](const char* analyte, const char* type, const char* fields) {
        return QString(analyte) + " has no dissolved/total conversion factor (" + fields
               + ") in \"Ecological SW Conversion Factors\" of the benchmark database, so its " + type
               + " benchmark is used as a total value, not converted to dissolved.";
    };
    const struct {
        const char* name;
        std::function<void(ecotest::EcoWorkspace&)> change;
        const char* analyte;
        const char* type;
        // For a case with a message, stored must survive the dissolved step and expected is the
        // result of the whole transform. For zinc these differ: 0.12 stays in the single step,
        // while the hardness criterion gives about 0.516. Without a message, expected belongs to
        // the single step.
        double stored, expected;
        QString message;
    } cases[] = {
        {"no row", [](ecotest::EcoWorkspace& w) { w.db().Execute("DELETE FROM [Ecological SW Conversion Factors] WHERE [Analyte] = 'Mercury'"); },
         "Mercury", "NAWQC- Acute", 0.0014, 0.0014, told("Mercury", "NAWQC- Acute", "\"Acute CF\"")},
        {"empty fixed factor", [](ecotest::EcoWorkspace& w) { w.SetCell(kFactors, "Analyte", "Chromium VI", "Chronic CF", dao::Value()); },
         "Chromium VI", "NAWQC- Chronic", 0.011, 0.011, told("Chromium VI", "NAWQC- Chronic", "\"Chronic CF\"")},
        {"empty hardness slope", [](ecotest::EcoWorkspace& w) { w.SetCell(kFactors, "Analyte", "Cadmium", "Acute CF m", dao::Value()); },
         "Cadmium", "NAWQC- Acute", 0.0043, std::exp(0.8409 * std::log(100.0) - 3.719) * 0.001,
         told("Cadmium", "NAWQC- Acute", "\"Acute CF m\" and \"Acute CF b\"")},
        {"factor of 0", [](ecotest::EcoWorkspace& w) { w.SetCell(kFactors, "Analyte", "Zinc", "Acute CF", dao::Value("0")); },
         "Zinc", "NAWQC- Acute", 0.12, std::exp(0.9473 * std::log(100.0) + 1.884) * 0.001,
         told("Zinc", "NAWQC- Acute", "\"Acute CF\"")},
        // An analyte the transforms have no rule for takes the fixed factor its row holds.
        {"another analyte's row", [](ecotest::EcoWorkspace& w) {
             // The added row holds a fixed factor of 0.9, so 0.34 becomes 0.306 even though
             // arsenic has no rule of its own.
             w.AddRecord(kFactors, {{"Analyte", dao::Value("Arsenic")}, {"CF Hardness Dependent", dao::Value("0")},
                                    {"Acute CF", dao::Value("0.9")}});
         },
         "Arsenic", "NAWQC- Acute", 0.34, 0.34 * 0.9, QString()},
        {"another analyte without a row", [](ecotest::EcoWorkspace&) {}, "Selenium", "NAWQC- Acute", 0.02, 0.02,
         told("Selenium", "NAWQC- Acute", "\"Acute CF\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own workspace, so a deleted row or emptied factor does not carry
        // over; the message recorder is shared and has to be cleared.
        ecotest::EcoWorkspace fresh;
        c.change(fresh);
        messages.texts.clear();
        double factor = 1.0, value = c.stored;
        SWDissolvedConversion(c.analyte, c.type, fresh.db(), kFactors, 100, factor, value);
        if (c.message.isEmpty()) {
            EXPECT_DOUBLE_EQ(value, c.expected);
            EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
            // A case whose factor was found ends here; the checks below hold only where the
            // conversion was left out.
            continue;
        }
        EXPECT_EQ(factor, 1.0);
        EXPECT_EQ(value, c.stored);
        EXPECT_EQ(messages.texts, QStringList{c.message});
        // Through the whole transform the benchmark is the total criterion, never 0.
        messages.texts.clear();
        double full = c.stored, fullFactor = 1.0;
        // The same change seen from the outer transform with water type 1: the hardness step still
        // applies, only the dissolved step falls away.
        SWBenchmarkConversion(fresh.db(), c.analyte, c.type, 1, 100, fullFactor, 7.8, full);
        EXPECT_NEAR(full, c.expected, 1e-15);
    }
}

// Without the slope or intercept of its hardness equation a metal keeps the table's figure
// instead of exp(0) / 1000, and the user is told.
TEST_F(BenchmarkTransforms, AHardnessEquationTheTableDoesNotHoldLeavesTheStoredBenchmark)
{
    // Only the intercept is emptied, yet the message names slope and intercept together, as the
    // equation needs both.
    ws.SetCell(kFactors, "Analyte", "Copper", "NAWQC Chronic Hardness b", dao::Value());
    EXPECT_DOUBLE_EQ(SurfaceWater("Copper", "NAWQC- Chronic", 0, 0.009).value, 0.009);
    // The dissolved step does not depend on the equation: the stored 0.009 is still multiplied by
    // 0.96, giving 0.00864.
    EXPECT_DOUBLE_EQ(SurfaceWater("Copper", "NAWQC- Chronic", 1, 0.009).value, 0.009 * 0.96);
    // value(0) gives an empty text for an empty list, so a message that did not come fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(messages.texts.value(0),
              "Copper has no hardness equation (\"NAWQC Chronic Hardness m\" and \"NAWQC Chronic Hardness b\") in "
              "\"Ecological SW Conversion Factors\" of the benchmark database, so its NAWQC- Chronic benchmark is "
              "taken from the table, not adjusted to the site's hardness.");
}

TEST_F(BenchmarkTransforms, WithoutTheConversionTableNothingChanges)
{
    ws.DropTable(kFactors);
    // Cadmium in dissolved water would need the table for both its criterion and its factor, yet
    // one message is expected for the whole call.
    const Result r = SurfaceWater("Cadmium", "NAWQC- Chronic", 1, 0.0022);
    EXPECT_EQ(r.value, 0.0022);
    EXPECT_EQ(r.factor, 1.0);
    EXPECT_EQ(messages.texts,
              QStringList{"The database engine could not find the object 'Ecological SW Conversion Factors'."});
}

}  // namespace
