/*
 * Picks the equation picture for beef from water by the radionuclide flag and lists both variants
 * with their formulas. The list is static and has no object to ask for the flag, so it passes
 * false and true itself.
 */
#include "humanhealth/pathways/clsBeefToWaterIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

QString clsBeefToWaterIngestionRisk::IntakeEquation() const
{
    return RiskModelsPath(FoodIntakeImageName(QStringLiteral("water"), Radionuclide(), QStringLiteral("beef")));
}

QList<EquationImage> clsBeefToWaterIngestionRisk::EquationImages()
{
    // Water needs no sum over feed and soil: the transfer is the product Fb x Qw, so 0.02 day/kg x
    // 50 L/day gives 1 L/kg. These lines follow the formulas of both entries.
    const QStringList transfer = {QStringLiteral("Qw: water drunk by the cattle (L/day)"),
                                  QStringLiteral("Fb: beef transfer coefficient (day/kg)")};
    return {
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("water"), false, QStringLiteral("beef")),
         QStringLiteral("Beef from water, chemical"),
         QStringList{QStringLiteral("Cancer term = BW x LT x 365 / (SFo x IR x FI x EF x ED x Fb x Qw)"),
                     QStringLiteral("Hazard term = BW x ED x 365 / ((1 / RfDo) x IR x FI x EF x ED x Fb x Qw)")}
             + transfer},
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("water"), true, QStringLiteral("beef")),
         QStringLiteral("Beef from water, radionuclide"),
         QStringList{QStringLiteral("Cancer term = 1 / (SFo x IR x FI x EF x ED x Fb x Qw)")} + transfer},
    };
}

} // namespace humanhealth
