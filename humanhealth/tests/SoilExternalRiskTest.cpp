#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/clsSoilExternalRisk.h"
#include "PathwayTable.h"
#include "humanhealth/model/modRiskNotes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace humanhealth {
namespace {

using testing::kFailure;
using testing::kNotAvailable;
using X = clsSoilExternalRisk;
using ExternalRow = testing::PathwayRow<X>;

X ExternalRadionuclide()
{
    X x;
    x.setRadionuclide(true);
    x.setExternalSlopeFactor(2E-6);
    x.setExposureDuration(30);
    x.setExposureFrequency(350);
    x.setGammaShieldingFactor(0.2);
    x.setGammaExposureFactor(0.5);
    return x;
}

TEST(SoilExternalRisk, RadionuclideTermsRisksAndUncappedGoals)
{
    const double denominator = 2E-6 * 30 * 350 / 365 * 0.8 * 0.5;
    testing::RunPathwayTable<X>(
        ExternalRadionuclide,
        {
            ExternalRow{"denominator", {}, [](const X& x) { return x.CarcinogenicDenominatorTerm(); }, 2.30137E-5, testing::kNumber, 1E-5},
            ExternalRow{"term", {}, [](const X& x) { return x.CarcinogenicTerm(); }, 43452.38, testing::kNumber, 1E-7},
            ExternalRow{"risk at 10", {}, [](const X& x) { return x.UnCorrectedCarcinogenicRisk(10); }, 10 * denominator},
            ExternalRow{"corrected risk at 10", {}, [](const X& x) { return x.CorrectedCarcinogenicRisk(10); }, 10 * denominator},
            ExternalRow{"risk at 1E+5", {}, [](const X& x) { return x.UnCorrectedCarcinogenicRisk(1E+5); }, 2.30137, testing::kNumber,
                1E-5},
            ExternalRow{"corrected risk at 1E+5", {}, [](const X& x) { return x.CorrectedCarcinogenicRisk(1E+5); },
                1 - std::exp(-1E+5 * denominator)},
            ExternalRow{"goal at 1E-6", {}, [](const X& x) { return x.CarcinogenicPRG(1E-6); }, 0.0434524, testing::kNumber, 1E-6},
            ExternalRow{"goal above 1E+6 uncapped", {}, [](const X& x) { return x.CarcinogenicPRG(100); }, 100 / denominator},
            ExternalRow{"no noncarcinogenic term", {}, [](const X& x) { return x.NoncarcinogenicTerm(); }, 0, kNotAvailable},
            ExternalRow{"no noncarcinogenic denominator", {}, [](const X& x) { return x.NonCarcinogenicDenominatorTerm(); }, 0,
                kNotAvailable},
            ExternalRow{"no hazard quotient", {}, [](const X& x) { return x.NonCarcinogenicRisk(10); }, 0, kNotAvailable},
            ExternalRow{"no noncarcinogenic goal", {}, [](const X& x) { return x.NoncarcinogenicPRG(1); }, 0, kNotAvailable},
            ExternalRow{"full shielding: term 0", [](X& x) { x.setGammaShieldingFactor(1); },
                [](const X& x) { return x.CarcinogenicTerm(); }, 0},
        });
    EXPECT_NEAR(ExternalRadionuclide().CorrectedCarcinogenicRisk(1E+5).Value(), 0.89988, 1E-5);
}

// The shielding fraction's complement is what reaches the receptor: a fraction of 1 shields it
// all (risk 0, said so), one above 1 is a mistake refused by name, never a result that "could
// not be computed".
TEST(SoilExternalRisk, AShieldingFractionOfOneIsNoExposureAndAboveOneIsRefused)
{
    const struct {
        double shielding;
        PathwayState state;
        const char* note;
    } cases[] = {
        {0.2, PathwayState::Computed, ""},
        {1.0, PathwayState::NoExposure,
         "Cesium-137, Soil Residential External: no exposure: Gamma Shielding Factor (Se) set to 1 in the scenario "
         "table \"Residential Soil\" (risk 0)."},
        {1.5, PathwayState::Refused,
         "Cesium-137, Soil Residential External: refused: Gamma Shielding Factor (Se) is 1.5 in the scenario table "
         "\"Residential Soil\"; a fraction greater than 1 is not allowed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shielding);
        X x = ExternalRadionuclide();
        x.setKey("214");
        x.setGammaShieldingFactor(c.shielding);
        const PathwayCheck check = x.Check(ResultKind::Cancer);
        EXPECT_EQ(int(check.state), int(c.state));
        EXPECT_EQ(modRiskFunctions::DescribePathwayCheck(check, "Cesium-137", modRiskFunctions::StandardRiskNameTables())
                      .join("\n")
                      .toStdString(),
                  c.note);
    }
}

TEST(SoilExternalRisk, AChemicalOrAnObjectNeverFilledGivesZero)
{
    const auto chemical = [] {
        X x = ExternalRadionuclide();
        x.setRadionuclide(false);
        return x;
    };
    const auto unfilled = [] {
        X x;
        x.setKey(QStringLiteral("114"));
        return x;
    };
    for (const auto& make : {std::function<X()>(chemical), std::function<X()>(unfilled)})
        testing::RunPathwayTable<X>(
            make, {
                      ExternalRow{"denominator", {}, [](const X& x) { return x.CarcinogenicDenominatorTerm(); }, 0, kFailure},
                      ExternalRow{"term", {}, [](const X& x) { return x.CarcinogenicTerm(); }, 0},
                      ExternalRow{"risk", {}, [](const X& x) { return x.UnCorrectedCarcinogenicRisk(10); }, 0, kFailure},
                      ExternalRow{"corrected risk", {}, [](const X& x) { return x.CorrectedCarcinogenicRisk(10); }, 0, kFailure},
                      ExternalRow{"goal", {}, [](const X& x) { return x.CarcinogenicPRG(1E-6); }, 0, kFailure},
                  });
    EXPECT_EQ(unfilled().Title(), "External Exposure");
}

TEST(SoilExternalRisk, Documentation)
{
    SetComponentFolder(QStringLiteral("/opt/plexa"));
    const X x = ExternalRadionuclide();
    StringArray2 rows;
    x.SetParameterAttributes(rows);
    EXPECT_EQ(rows.UpperRow(), 5);
    EXPECT_EQ(rows.Row(5), (QStringList{"Gamma Exposure Factor", "hr/hr", "Te", "0.5"}));
    x.SetToxicologicalParameterAttributes(rows);
    EXPECT_EQ(rows.UpperRow(), 2);
    EXPECT_EQ(rows.Row(2), (QStringList{"External Slope Factor", "(risk/yr)/(pCi/g)", "SFX", "2E-06"}));
    EXPECT_EQ(x.IntakeEquation(), "/opt/plexa/RiskModels/soil_rad_external.jpg");
    SetComponentFolder(QString());
}

} // namespace
} // namespace humanhealth
