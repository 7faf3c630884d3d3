#include "humanhealth/pathways/modEquationImages.h"

// Soil and fish pathways.
#include "humanhealth/pathways/clsFishIngestionRisk.h"
#include "humanhealth/pathways/clsSoilDermalRisk.h"
#include "humanhealth/pathways/clsSoilExternalRisk.h"
#include "humanhealth/pathways/clsSoilIngestionRisk.h"
#include "humanhealth/pathways/clsSoilInhalationRisk.h"

// Food pathways.

// Water pathways and the totals.
#include "humanhealth/pathways/modWaterEquationImages.h"

#include <QSet>

namespace humanhealth {

QList<EquationImage> FamilyEquationImages()
{
    return {
        {QStringLiteral("RiskModels/risk.jpg"), QStringLiteral("Cancer risk"),
         {QStringLiteral("Risk = C / CarcinogenicTerm"),
          QStringLiteral("Corrected risk = 1 - exp(-Risk) when Risk > 0.01"),
          QStringLiteral("Hazard quotient HQ = C / NoncarcinogenicTerm"),
          QStringLiteral("C: representative concentration")}},
        {QStringLiteral("RiskModels/hazard.jpg"), QStringLiteral("Preliminary remediation goal"),
         {QStringLiteral("PRG(cancer) = TR x CarcinogenicTerm"),
          QStringLiteral("PRG(noncancer) = THI x NoncarcinogenicTerm"),
          QStringLiteral("chemical goals at most 1,000,000; radionuclide cancer goals uncapped"),
          QStringLiteral("TR: target risk   THI: target hazard index")}},
    };
}

QList<EquationImage> AllEquationImages()
{
    const QList<QList<EquationImage>> groups = {
        FamilyEquationImages(),

        // Soil and fish pathways.
        clsSoilIngestionRisk::EquationImages(),
        clsSoilDermalRisk::EquationImages(),
        clsSoilExternalRisk::EquationImages(),
        clsSoilInhalationRisk::EquationImages(),
        clsFishIngestionRisk::EquationImages(),

        // Food pathways.

        // Water pathways and the totals.
        WaterEquationImages(),
    };
    QList<EquationImage> images;
    QSet<QString> seen;
    for (const QList<EquationImage>& group : groups)
        for (const EquationImage& image : group)
            if (!seen.contains(image.fileName)) {
                seen.insert(image.fileName);
                images << image;
            }
    return images;
}

} // namespace humanhealth
