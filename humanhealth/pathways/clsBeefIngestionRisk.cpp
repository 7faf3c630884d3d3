/*
 * Supplies the picture and the written formulas that document the beef pathway. The arithmetic is
 * inherited, so editing the formula text here changes no computed number.
 */
#include "humanhealth/pathways/clsBeefIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

QString clsBeefIngestionRisk::IntakeEquation() const
{
    return ComponentFilePath(QStringLiteral("BeefIngestion.jpeg"));
}

QList<EquationImage> clsBeefIngestionRisk::EquationImages()
{
    // One entry covers both contaminant kinds; its file name must match the one in IntakeEquation.
    return {{QStringLiteral("BeefIngestion.jpeg"), QStringLiteral("Beef ingestion"),
             {QStringLiteral("Cancer term = BW x LT x 365 / (SFo x IR x FI x EF x ED)"),
              QStringLiteral("Radionuclide: 1 / (SFo x 1000 x IR x FI x EF x ED)"),
              QStringLiteral("Hazard term = BW x ED x 365 / ((1 / RfDo) x IR x FI x EF x ED)"),
              QStringLiteral("IR: beef eaten (kg/day)   FI: fraction from the site"),
              QStringLiteral("RfDo: subchronic dose when ED < 6 yr and one exists")}}};
}

} // namespace humanhealth
