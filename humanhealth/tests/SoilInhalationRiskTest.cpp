#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/clsSoilInhalationRisk.h"
#include "humanhealth/pathways/clsWaterInhalationRisk.h"
#include "PathwayTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace humanhealth {
namespace {

using testing::kFailure;
using I = clsSoilInhalationRisk;
using InhalationRow = testing::PathwayRow<I>;

// A chemical whose soil-to-air factor is 1 (a PEF of 1 m3/kg) and whose goals at target 1 are
// both 800.
I ChemicalWithGoals800()
{
    I i;
    i.setParticulateEmissionFactor(1);
    i.setInhalationSlopeFactor(0.001); // per ug/m3, so 1 per mg/m3
    i.setExposureFrequency(365);
    i.setExposureDuration(10);
    i.setLifeTime(8000);
    i.setInhalationReferenceDose(800);
    i.setInhalationRate(20);
    return i;
}

// A radionuclide whose carcinogenic goal at target 1 is 800 (soil-to-air factor 1).
I RadionuclideWithGoal800()
{
    I i;
    i.setParticulateEmissionFactor(1);
    i.setRadionuclide(true);
    i.setExposureFrequency(365);
    i.setExposureDuration(1);
    i.setInhalationRate(1);
    i.setInhalationSlopeFactor(1.0 / (800.0 * 1000 * 365));
    return i;
}

TEST(SoilInhalationRisk, SoilToAirFactors)
{
    struct Case {
        const char* label;
        double vf, pef;
        bool isVolatile;
        double carcinogenic, noncarcinogenic;
    };
    const double pef = 1.36E+9;
    for (const Case& c : {
             Case{"neither factor: no soil reaches the air", 0, 0, false, 0, 0},
             Case{"particulate only", 0, pef, false, 1 / pef, 1 / pef},
             Case{"both, volatile", 2000, pef, true, 1 / 2000.0 + 1 / pef, 1 / 2000.0 + 1 / pef},
             Case{"both, not volatile", 2000, pef, false, 1 / 2000.0 + 1 / pef, 1 / 2000.0},
             Case{"volatilization only", 2000, 0, true, 1 / 2000.0, 1 / 2000.0},
         }) {
        SCOPED_TRACE(c.label);
        I i = ChemicalWithGoals800();
        i.setVolatilizationFactor(c.vf);
        i.setParticulateEmissionFactor(c.pef);
        i.setVolatile(c.isVolatile);
        EXPECT_DOUBLE_EQ(i.CarcinogenicSoilToAirFactor(), c.carcinogenic);
        EXPECT_DOUBLE_EQ(i.NoncarcinogenicSoilToAirFactor(), c.noncarcinogenic);
        // The chemical denominators carry the factors: IUR 1 per mg/m3 x EF 365 x ED 10 and EF x ED / RfC 800.
        EXPECT_DOUBLE_EQ(i.CarcinogenicDenominatorTerm().Value(), c.carcinogenic * 3650);
        EXPECT_DOUBLE_EQ(i.NonCarcinogenicDenominatorTerm().Value(), c.noncarcinogenic * 3650 / 800);
    }
}

// The soil turns into an air concentration in mg/m3 while unit risks are given per ug/m3:
// 100 mg/kg over a PEF of 1E+9 m3/kg is 1E-4 ug/m3 of air, which at 2E-3 per ug/m3 breathed
// for a whole lifetime is a risk of 2E-7 (a risk a thousand times too low went unnoticed).
TEST(SoilInhalationRisk, AUnitRiskPerMicrogramMeetsTheAirConcentrationInMicrograms)
{
    I i;
    i.setParticulateEmissionFactor(1E+9);
    i.setInhalationSlopeFactor(2E-3);
    i.setExposureFrequency(365);
    i.setExposureDuration(70);
    i.setLifeTime(70);
    EXPECT_NEAR(i.UnCorrectedCarcinogenicRisk(100).Value(), 2E-7, 1E-20);
    EXPECT_NEAR(i.CarcinogenicPRG(1E-6).Value(), 500, 1E-9);
}

// Soil and water take the inhalation unit risk as published, per ug/m3 (benzene's upper value,
// 7.8E-6 per ug/m3, as EPA's NCEA-W-0517 of 1999 quotes the current range "2.2 X 10 to 7.8 X
// 10-6 per ug/m3", https://cfpub.epa.gov/ncea/iris_drafts/recordisplay.cfm?deid=12140), and
// both meet the hand formula risk = C x F x 1000 ug/mg x IUR x EF x ED / (LT x 365), F being
// the medium's share in the air (soil: 1/VF + 1/PEF in kg/m3; water: 0.5 L/m3).
TEST(SoilInhalationRisk, SoilAndWaterTakeAPublishedUnitRiskPerMicrogramAlike)
{
    constexpr double unitRisk = 7.8E-6;
    constexpr double ef = 350, ed = 30, lt = 70;
    const double exposure = ef * ed / (lt * 365.0);

    I soil;
    soil.setVolatile(true);
    soil.setVolatilizationFactor(3000);
    soil.setParticulateEmissionFactor(1.36E+9);
    soil.setInhalationSlopeFactor(unitRisk);
    soil.setExposureFrequency(ef);
    soil.setExposureDuration(ed);
    soil.setLifeTime(lt);
    const double soilByHand = 10.0 * (1 / 3000.0 + 1 / 1.36E+9) * 1000 * unitRisk * exposure;
    EXPECT_NEAR(soil.UnCorrectedCarcinogenicRisk(10).Value(), soilByHand, soilByHand * 1E-12);
    EXPECT_NEAR(soilByHand, 1.0685E-5, 1E-9);

    clsWaterInhalationRisk water;
    water.setVolatile(true);
    water.setInhalationSlopeFactor(unitRisk);
    water.setExposureFrequency(ef);
    water.setExposureDuration(ed);
    water.setLifeTime(lt);
    const double waterByHand = 1.0 * 0.5 * 1000 * unitRisk * exposure;
    EXPECT_NEAR(water.UnCorrectedCarcinogenicRisk(1).Value(), waterByHand, waterByHand * 1E-12);
    EXPECT_NEAR(waterByHand, 1.6027E-3, 1E-7);

    // A volatile chemical without its volatilization factor is not computed, never dust alone.
    soil.setVolatilizationFactor(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(soil.Check(ResultKind::Cancer).state, PathwayState::NotComputed);
    ASSERT_EQ(soil.Check(ResultKind::Cancer).inputs.size(), 1);
    EXPECT_EQ(soil.Check(ResultKind::Cancer).inputs.first().symbol, "VF");
    // One that is not volatile breathes the dust.
    soil.setVolatile(false);
    EXPECT_EQ(soil.Check(ResultKind::Cancer).state, PathwayState::Computed);
}

// Benzene breathed from residential soil, by its volatilization and particulate emission
// factors. A volatile chemical whose VF is 0 (older tables store 0 where they have no value) has
// no known vapour: its results are not computed and name VF, never the dust alone, 1/PEF being
// thousands of times smaller than 1/VF. A PEF of 0 is dust that does not rise, the vapour alone
// stands; both factors 0 for a chemical that is not volatile is no exposure, as stated.
TEST(SoilInhalationRisk, AVolatileChemicalsVolatilizationFactorOf0IsNoValue)
{
    const double blank = std::numeric_limits<double>::quiet_NaN();
    const double pef = 1.36E+9;
    struct Case {
        const char* label;
        bool isVolatile;
        double vf, pef;
        PathwayState state;
        QStringList named;
        double cancerFactor, hazardFactor;  // the hand soil-to-air factors where computed
    };
    const Case cases[] = {
        {"volatile, VF 0", true, 0, pef, PathwayState::NotComputed, {"VF"}, 0, 0},
        {"volatile, VF blank", true, blank, pef, PathwayState::NotComputed, {"VF"}, 0, 0},
        {"volatile, VF and PEF 0", true, 0, 0, PathwayState::NotComputed, {"VF"}, 0, 0},
        {"volatile, both factors", true, 2000, pef, PathwayState::Computed, {}, 1 / 2000.0 + 1 / pef, 1 / 2000.0 + 1 / pef},
        {"volatile, PEF 0: the vapour alone", true, 2000, 0, PathwayState::Computed, {"PEF"}, 1 / 2000.0, 1 / 2000.0},
        {"not volatile, VF 0: the dust", false, 0, pef, PathwayState::Computed, {"VF"}, 1 / pef, 1 / pef},
        {"not volatile, VF and PEF 0: no exposure", false, 0, 0, PathwayState::NoExposure, {"PEF", "VF"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        I benzene;
        benzene.setKey(QStringLiteral("212"));
        benzene.setVolatile(c.isVolatile);
        benzene.setVolatilizationFactor(c.vf);
        benzene.setParticulateEmissionFactor(c.pef);
        benzene.setInhalationSlopeFactor(7.8E-6);
        benzene.setInhalationReferenceDose(0.03);
        benzene.setExposureFrequency(350);
        benzene.setExposureDuration(30);
        benzene.setLifeTime(70);
        benzene.setInhalationRate(20);
        for (const ResultKind kind : {ResultKind::Cancer, ResultKind::Hazard}) {
            const PathwayCheck check = benzene.Check(kind);
            EXPECT_EQ(int(check.state), int(c.state));
            QStringList named;
            for (const CheckedInput& input : check.inputs)
                named << input.symbol;
            EXPECT_EQ(named, c.named);
            const bool cancer = kind == ResultKind::Cancer;
            if (c.state == PathwayState::Computed) {
                const double factor = cancer ? c.cancerFactor : c.hazardFactor;
                const double term = cancer ? 70 * 365.0 / (factor * 7.8E-3 * 350 * 30) : 30 * 365.0 / (factor * 350 * 30 / 0.03);
                const double asked = (cancer ? benzene.CarcinogenicTerm() : benzene.NoncarcinogenicTerm()).Value();
                EXPECT_NEAR(asked, term, term * 1E-12);
                continue;
            }
            // Not a smaller number either: the term fails with its route.
            EXPECT_EQ((cancer ? benzene.CarcinogenicTerm() : benzene.NoncarcinogenicTerm()).Value(), 0.0);
        }
        if (c.vf == 0 && c.isVolatile) {
            const QString note = modRiskFunctions::DescribePathwayCheck(benzene.Check(ResultKind::Cancer),
                                                                        QStringLiteral("Benzene"),
                                                                        modRiskFunctions::StandardRiskNameTables())
                                     .join(QLatin1Char('\n'));
            EXPECT_EQ(note.toStdString(), "Benzene, Soil Residential Inhalation: not computed: Volatilization Factor (VF) "
                                          "given as 0 (no value) in the toxicological profile of Benzene.");
        }
    }
}

TEST(SoilInhalationRisk, GoalsAreCappedAtTheSaturationLimit)
{
    const auto limit500 = [](I& i) { i.setSoilSaturationLimit(500); };
    testing::RunPathwayTable<I>(
        ChemicalWithGoals800,
        {
            InhalationRow{"carcinogenic goal without a limit", {}, [](const I& i) { return i.CarcinogenicPRG(1); }, 800},
            InhalationRow{"noncarcinogenic goal without a limit", {}, [](const I& i) { return i.NoncarcinogenicPRG(1); }, 800},
            InhalationRow{"carcinogenic goal at CSAT 500", limit500, [](const I& i) { return i.CarcinogenicPRG(1); }, 500},
            InhalationRow{"noncarcinogenic goal at CSAT 500", limit500, [](const I& i) { return i.NoncarcinogenicPRG(1); }, 500},
            InhalationRow{"goal of 2.5E+6 without a limit", {}, [](const I& i) { return i.CarcinogenicPRG(3125); }, 1000000},
            InhalationRow{"noncarcinogenic goal of 2.5E+6 without a limit", {}, [](const I& i) { return i.NoncarcinogenicPRG(3125); },
                1000000},
        });
    testing::RunPathwayTable<I>(
        RadionuclideWithGoal800,
        {
            InhalationRow{"radionuclide goal ignores CSAT 500", limit500, [](const I& i) { return i.CarcinogenicPRG(1); }, 800},
            InhalationRow{"radionuclide goal above 1E+6 uncapped", {}, [](const I& i) { return i.CarcinogenicPRG(5000); }, 4000000},
            InhalationRow{"radionuclide noncarcinogenic term", {}, [](const I& i) { return i.NoncarcinogenicTerm(); }, 0},
            InhalationRow{"radionuclide hazard quotient", {}, [](const I& i) { return i.NonCarcinogenicRisk(5); }, 0, kFailure},
            InhalationRow{"radionuclide noncarcinogenic goal stays 0 under the caps", limit500,
                [](const I& i) { return i.NoncarcinogenicPRG(1); }, 0, kFailure},
        });
}

TEST(SoilInhalationRisk, SubchronicConcentrationAndInhalationRate)
{
    const auto shortExposure = [](I& i) {
        i.setExposureDuration(5);
        i.setInhalationSubChronicReferenceDose(0.1);
    };
    testing::RunPathwayTable<I>(
        ChemicalWithGoals800,
        {
            InhalationRow{"ED 5 uses SRfC", shortExposure, [](const I& i) { return i.NonCarcinogenicDenominatorTerm(); }, 365.0 * 5 / 0.1},
            InhalationRow{"ED 6 uses RfC",
                [&](I& i) {
                    shortExposure(i);
                    i.setExposureDuration(6);
                },
                [](const I& i) { return i.NonCarcinogenicDenominatorTerm(); }, 365.0 * 6 / 800},
            InhalationRow{"ED 5 without SRfC uses RfC", [](I& i) { i.setExposureDuration(5); },
                [](const I& i) { return i.NonCarcinogenicDenominatorTerm(); }, 365.0 * 5 / 800},
            InhalationRow{"the inhalation rate leaves a chemical's risk alone", [](I& i) { i.setInhalationRate(40); },
                [](const I& i) { return i.UnCorrectedCarcinogenicRisk(8); }, 0.01},
        });
    const I once = RadionuclideWithGoal800();
    I twice = once;
    twice.setInhalationRate(2);
    EXPECT_DOUBLE_EQ(twice.UnCorrectedCarcinogenicRisk(4).Value(), 2 * once.UnCorrectedCarcinogenicRisk(4).Value());
    EXPECT_DOUBLE_EQ(twice.CarcinogenicPRG(1E-6).Value(), once.CarcinogenicPRG(1E-6).Value() / 2);
}

TEST(SoilInhalationRisk, Documentation)
{
    SetComponentFolder(QStringLiteral("/opt/plexa"));
    I i = ChemicalWithGoals800();
    i.setSoilSaturationLimit(500);
    StringArray2 rows;
    i.SetParameterAttributes(rows);
    EXPECT_EQ(rows.UpperRow(), 5);
    EXPECT_EQ(rows.Row(4), (QStringList{"Inhalation Rate", "m3/day", "IR", "20"}));
    i.SetToxicologicalParameterAttributes(rows);
    EXPECT_EQ(rows.UpperRow(), 7);
    EXPECT_EQ(rows.Row(4), (QStringList{"Inhalation Unit Risk", "m^3/ug", "IUR", "0.001"}));
    EXPECT_EQ(rows.Row(7), (QStringList{"Soil Saturation Limit", "mg/kg", "CSAT", "500"}));
    // A value the tables do not hold is documented as absent, not as a number.
    i.setSoilSaturationLimit(std::numeric_limits<double>::quiet_NaN());
    i.setVolatilizationFactor(std::numeric_limits<double>::quiet_NaN());
    i.SetToxicologicalParameterAttributes(rows);
    EXPECT_EQ(rows.Row(3), (QStringList{"Volatilization Factor", "m3/kg", "VF", QString::fromUtf16(u"\u2014")}));
    EXPECT_EQ(rows.Row(7), (QStringList{"Soil Saturation Limit", "mg/kg", "CSAT", QString::fromUtf16(u"\u2014")}));
    EXPECT_EQ(i.IntakeEquation(), "/opt/plexa/RiskModels/soil_nonrad_inhalation.jpg");
    i.setRadionuclide(true);
    i.SetToxicologicalParameterAttributes(rows);
    EXPECT_EQ(rows.UpperRow(), 4);
    EXPECT_EQ(rows.Row(4), (QStringList{"Inhalation Slope Factor", "risk/pCi", "SFi", "0.001"}));
    EXPECT_EQ(i.IntakeEquation(), "/opt/plexa/RiskModels/soil_rad_inhalation.jpg");
    EXPECT_EQ(i.Title(), "Inhalation");
    SetComponentFolder(QString());
}

} // namespace
} // namespace humanhealth
