/*
 * Picks the equation picture for beef from soil by the radionuclide flag and lists both variants
 * with their formulas. Both methods get the file name from FoodIntakeImageName with the same
 * medium and food words, so those words must change together.
 */
#include "humanhealth/pathways/clsBeefToSoilIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

QString clsBeefToSoilIngestionRisk::IntakeEquation() const
{
    return RiskModelsPath(FoodIntakeImageName(QStringLiteral("soil"), Radionuclide(), QStringLiteral("beef")));
}

QList<EquationImage> clsBeefToSoilIngestionRisk::EquationImages()
{
    // Shared by both entries, as the transfer is the same for either kind: with Qp 10, Fp 1, Fs
    // 0.5, BvDry + MLF 0.2, Qs 0.5 and Fb 0.02, Ts = (1 + 0.5) x 0.02 = 0.03.
    const QStringList transfer = {
        QStringLiteral("Ts = (Qp x Fp x Fs x (BvDry + MLF) + Qs x Fp) x Fb"),
        QStringLiteral("Qp: pasture eaten (kg/day)   Qs: soil swallowed (kg/day)"),
        QStringLiteral("Fp: fraction of the year on site   Fs: fraction of feed from the site"),
        QStringLiteral("Fb: beef transfer coefficient (day/kg)")};
    return {
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("soil"), false, QStringLiteral("beef")),
         QStringLiteral("Beef from soil, chemical"),
         QStringList{QStringLiteral("Cancer term = BW x LT x 365 / (SFo x IR x FI x EF x ED x Ts)")} + transfer},
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("soil"), true, QStringLiteral("beef")),
         QStringLiteral("Beef from soil, radionuclide"),
         QStringList{QStringLiteral("Cancer term = 1 / (SFo x 1000 x IR x FI x EF x ED x Ts)")} + transfer},
    };
}

} // namespace humanhealth
