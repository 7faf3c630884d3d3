/*
 * Picks the equation picture for milk from soil by the radionuclide flag and lists both variants
 * with their formulas. The text shows how the transfer T divides the milk object's own terms: a
 * milk term of 600 with T 0.03 becomes 20000.
 */
#include "humanhealth/pathways/clsMilkToSoilIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

QString clsMilkToSoilIngestionRisk::IntakeEquation() const
{
    return RiskModelsPath(FoodIntakeImageName(QStringLiteral("soil"), Radionuclide(), QStringLiteral("milk")));
}

QList<EquationImage> clsMilkToSoilIngestionRisk::EquationImages()
{
    // Fs scales only the pasture part. With Fs 0 the cattle still swallow soil while on site, and
    // T is Qs x Fp x Fb, not 0.
    const QStringList transfer = {
        QStringLiteral("T = (Qp x Fp x Fs x (BvDry + MLF) + Qs x Fp) x Fb"),
        QStringLiteral("Qp: pasture eaten (kg/day)   Qs: soil swallowed (kg/day)"),
        QStringLiteral("Fp: fraction of the year on site   Fs: fraction of feed from the site"),
        QStringLiteral("Fb: milk transfer coefficient (day/kg)")};
    // The hazard line belongs to the chemical entry alone, and one line stands for both child and
    // adult.
    return {
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("soil"), false, QStringLiteral("milk")),
         QStringLiteral("Milk from soil, chemical"),
         QStringList{QStringLiteral("Cancer term = milk cancer term / T"),
                     QStringLiteral("Hazard term (child, adult) = milk hazard term of the age / T")}
             + transfer},
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("soil"), true, QStringLiteral("milk")),
         QStringLiteral("Milk from soil, radionuclide"),
         QStringList{QStringLiteral("Cancer term = 1 / (SFo x 1000 x EF x FI x (IRa x EDa + IRc x EDc) x T)")}
             + transfer},
    };
}

} // namespace humanhealth
