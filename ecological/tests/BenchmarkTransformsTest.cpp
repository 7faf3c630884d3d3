#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkTransforms.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modBenchmarkTransforms;

namespace {

const QString kFactors = QString::fromLatin1(ecological::kSurfaceWaterConversionFactors);

class BenchmarkTransforms : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;

    struct Result {
        double value, factor;
    };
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
    EXPECT_DOUBLE_EQ(Sediment("Pyrene", "ARCS TEC", 0.02, 2), 4);
    EXPECT_DOUBLE_EQ(Sediment("Pyrene", "Washington NEL", 0.02, 2), 0.04);
    EXPECT_DOUBLE_EQ(Sediment("Pyrene", "Washington MAEL", 0.02, 2), 0.04);
    EXPECT_DOUBLE_EQ(Sediment("4,4'-DDT", "ARCS TEC", 0.01, 2), 2);
    EXPECT_DOUBLE_EQ(Sediment("Zinc", "ARCS TEC", 0.02, 2), 2);
    EXPECT_DOUBLE_EQ(Sediment("Zinc", "Washington NEL", 0.3, 2), 2);
    EXPECT_DOUBLE_EQ(Sediment("Unobtainium", "ARCS TEC", 0.02, 2), 2);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BenchmarkTransforms, HardnessCriteriaAndDissolvedFactorsOfTheMetals)
{
    // exp(0.7409 ln 100 - 4.719) x 0.001, and the dissolved factor 1.101672 - 0.041838 ln 100.
    const double criterion = 0.00027062277;
    const double dissolved = 0.90900089;
    Result total = SurfaceWater("Cadmium", "NAWQC- Chronic", 0, 0.0022);
    EXPECT_NEAR(total.value, criterion, 5e-12);
    EXPECT_EQ(total.factor, 1.0);
    Result inDissolved = SurfaceWater("Cadmium", "NAWQC- Chronic", 1, 0.0022);
    EXPECT_NEAR(inDissolved.factor, dissolved, 1e-8);
    EXPECT_NEAR(inDissolved.value, 0.00024599634, 5e-12);

    // Copper's criterion in total water; in dissolved water its fixed factor once.
    const double copper = std::exp(0.8545 * std::log(100.0) - 1.702) * 0.001;
    EXPECT_NEAR(SurfaceWater("Copper", "NAWQC- Chronic", 0, 0.009).value, copper, 1e-15);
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
        for (qint32 waterType : {0, 1}) {
            const Result r = SurfaceWater("Pentachlorophenol", c.type, waterType, 0.5);
            EXPECT_NEAR(r.value, c.expected, 5e-8) << c.type;
            EXPECT_EQ(r.factor, 1.0) << c.type;
        }
    }
    EXPECT_DOUBLE_EQ(SurfaceWater("Pentachlorophenol", "Tier II SAV", 0, 0.5).value, 0.5);
    EXPECT_TRUE(messages.texts.isEmpty());

    double value = 0.5;
    PentachlorophenolpHConversion("Phenol", "NAWQC- Acute", 7.8, value);
    EXPECT_EQ(value, 0.5);
    EXPECT_EQ(messages.texts, QStringList{"Invalid call of Pentachlorophenol pH Conversion, improper chemical"});
}

TEST_F(BenchmarkTransforms, DissolvedConversionNamesAnAnalyteItHasNoCaseFor)
{
    ws.AddRecord(kFactors, {{"Analyte", dao::Value("Arsenic")}, {"CF Hardness Dependent", dao::Value("0")},
                            {"Acute CF", dao::Value("1")}});
    double factor = 1.0, value = 0.34;
    SWDissolvedConversion("Arsenic", "NAWQC- Acute", ws.db(), kFactors, 100, factor, value);
    EXPECT_EQ(value, 0.34);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(messages.texts, QStringList{"Case Else in modBenchmarksTransforms.SWDissolvedConversion for Arsenic"});
}

TEST_F(BenchmarkTransforms, WithoutTheConversionTableNothingChanges)
{
    ws.DropTable(kFactors);
    const Result r = SurfaceWater("Cadmium", "NAWQC- Chronic", 1, 0.0022);
    EXPECT_EQ(r.value, 0.0022);
    EXPECT_EQ(r.factor, 1.0);
    EXPECT_EQ(messages.texts,
              QStringList{"The database engine could not find the object 'Ecological SW Conversion Factors'."});
}

}  // namespace
