#include "humanhealth/pathways/clsMilkIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

namespace {
// A chemical's concentration is per kg of milk, as the milk drunk is weighed.
constexpr double kMilkChemicalFactor = 1.0;
// A radionuclide's slope factor is per unit of activity taken in; milk is weighed in kg and
// its activity given per g.
constexpr double kMilkGramsPerKilogram = 1000.0;
} // namespace

clsMilkIngestionRisk::clsMilkIngestionRisk()
    : AgeAdjustedIngestionRisk(QStringLiteral("Milk Ingestion"), kMilkChemicalFactor, kMilkGramsPerKilogram,
                               QStringLiteral("kg/day"))
{
}

QString clsMilkIngestionRisk::IntakeEquation() const
{
    return ComponentFilePath(QStringLiteral("MilkIngestion.jpeg"));
}

QList<EquationImage> clsMilkIngestionRisk::EquationImages()
{
    return {{QStringLiteral("MilkIngestion.jpeg"), QStringLiteral("Milk ingestion"),
             {QStringLiteral("Cancer term = LT x 365 / (SFo x EF x FI x (IRa x EDa / BWa + IRc x EDc / BWc))"),
              QStringLiteral("Radionuclide: 1 / (SFo x 1000 x EF x FI x (IRa x EDa + IRc x EDc))"),
              QStringLiteral("Hazard term (adult) = BWa x EDa x 365 / ((1 / RfDo) x EDa x EF x IRa x FI)"),
              QStringLiteral("Hazard term (child) = BWc x EDc x 365 / ((1 / RfDo) x EDc x EF x IRc x FI)"),
              QStringLiteral("IR: milk drunk (kg/day)   RfDo: subchronic dose when ED < 6 yr and one exists")}}};
}

} // namespace humanhealth
