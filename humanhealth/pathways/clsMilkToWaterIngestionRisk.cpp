/*
 * Builds the names and explanatory texts of the equation pictures for milk from watered cattle.
 * IntakeEquation picks one picture by the object's radionuclide flag, while EquationImages lists
 * both variants without needing an object.
 */
#include "humanhealth/pathways/clsMilkToWaterIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

QString clsMilkToWaterIngestionRisk::IntakeEquation() const
{
    // The flag is read at each call, so a changed contaminant type changes the picture.
    return RiskModelsPath(FoodIntakeImageName(QStringLiteral("water"), Radionuclide(), QStringLiteral("milk")));
}

QList<EquationImage> clsMilkToWaterIngestionRisk::EquationImages()
{
    // Shared by both entries below, so a corrected unit reaches the chemical and the radionuclide
    // text together.
    const QStringList transfer = {QStringLiteral("Qw: water drunk by the cattle (L/day)"),
                                  QStringLiteral("Fb: milk transfer coefficient (day/kg)")};
    return {
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("water"), false, QStringLiteral("milk")),
         QStringLiteral("Milk from water, chemical"),
         QStringList{QStringLiteral("Cancer term = milk cancer term / (Fb x Qw)"),
                     QStringLiteral("Hazard term (child, adult) = milk hazard term of the age / (Fb x Qw)")}
             + transfer},
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("water"), true, QStringLiteral("milk")),
         QStringLiteral("Milk from water, radionuclide"),
         QStringList{QStringLiteral("Cancer term = milk cancer term / (Fb x Qw x 0.001)")} + transfer},
    };
}

} // namespace humanhealth
