/*
 * Names the one picture for eating home-grown vegetables and supplies the formula lines that
 * belong to it.
 */
#include "humanhealth/pathways/clsVegetableIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

QString clsVegetableIngestionRisk::IntakeEquation() const
{
    return ComponentFilePath(QStringLiteral("VegetableIngestion.jpeg"));
}

QList<EquationImage> clsVegetableIngestionRisk::EquationImages()
{
    // Chemical and radionuclide formulas share this single entry, which is why IntakeEquation
    // needs no branch on the contaminant. Both functions spell the file name themselves, so rename
    // it in both.
    return {{QStringLiteral("VegetableIngestion.jpeg"), QStringLiteral("Vegetable ingestion"),
             {QStringLiteral("Cancer term = BW x LT x 365 / (SFo x IR x FI x EF x ED)"),
              QStringLiteral("Radionuclide: 1 / (SFo x 1000 x IR x FI x EF x ED)"),
              QStringLiteral("Hazard term = BW x ED x 365 / ((1 / RfDo) x IR x FI x EF x ED)"),
              QStringLiteral("IR: vegetables eaten (kg/day)   FI: fraction from the site"),
              QStringLiteral("RfDo: subchronic dose when ED < 6 yr and one exists")}}};
}

} // namespace humanhealth
