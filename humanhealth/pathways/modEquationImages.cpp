/*
 * Builds the list of equation pictures with their text lines. FamilyEquationImages supplies the
 * two that the pathways share, and AllEquationImages gathers these and the lists of the pathway
 * classes, then keeps one entry per file name. The order of the groups is the order of the result.
 */
#include "humanhealth/pathways/modEquationImages.h"

// Soil and fish pathways.
#include "humanhealth/pathways/clsFishIngestionRisk.h"
#include "humanhealth/pathways/clsSoilDermalRisk.h"
#include "humanhealth/pathways/clsSoilExternalRisk.h"
#include "humanhealth/pathways/clsSoilIngestionRisk.h"
#include "humanhealth/pathways/clsSoilInhalationRisk.h"

// Food pathways.
#include "humanhealth/pathways/clsBeefIngestionRisk.h"
#include "humanhealth/pathways/clsBeefToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsBeefToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsMilkIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsVegToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsVegToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsVegetableIngestionRisk.h"

// Water pathways and the totals.
#include "humanhealth/pathways/modWaterEquationImages.h"

#include <QSet>

namespace humanhealth {

QList<EquationImage> FamilyEquationImages()
{
    // Each entry is a file name, a title and the text lines. The goal formulas are the risk
    // formulas solved for C: with a term of 250, C = 5 gives a risk of 0.02, and a target of 0.02
    // gives back the goal 5. The limits 0.01 and 1,000,000 are plain text here, so a change to
    // kHighRiskThreshold or kGoalCap has to be repeated in these lines.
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
    // A class contributes pictures only through its entry in this list. The shared pictures stand
    // first, so their text wins when a class names the same file.
    const QList<QList<EquationImage>> groups = {
        FamilyEquationImages(),

        // Soil and fish pathways.
        clsSoilIngestionRisk::EquationImages(),
        clsSoilDermalRisk::EquationImages(),
        clsSoilExternalRisk::EquationImages(),
        clsSoilInhalationRisk::EquationImages(),
        clsFishIngestionRisk::EquationImages(),

        // Food pathways.
        clsBeefIngestionRisk::EquationImages(),
        clsBeefToSoilIngestionRisk::EquationImages(),
        clsBeefToWaterIngestionRisk::EquationImages(),
        clsMilkIngestionRisk::EquationImages(),
        clsMilkToSoilIngestionRisk::EquationImages(),
        clsMilkToWaterIngestionRisk::EquationImages(),
        clsVegetableIngestionRisk::EquationImages(),
        clsVegToSoilIngestionRisk::EquationImages(),
        clsVegToWaterIngestionRisk::EquationImages(),

        // Water pathways and the totals.
        WaterEquationImages(),
    };
    QList<EquationImage> images;
    // The set answers whether a name was met, while the list keeps the order. Names are compared
    // exactly, so two spellings that differ in case count as two files.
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
