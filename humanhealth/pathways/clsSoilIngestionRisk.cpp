#include "humanhealth/pathways/clsSoilIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

namespace {
// kg of soil per mg, for chemical concentrations in mg/kg.
constexpr double kSoilIngestionKilogramsPerMilligram = 1E-6;
// g of soil per mg, for radionuclide activities per gram.
constexpr double kSoilIngestionGramsPerMilligram = 0.001;
} // namespace

clsSoilIngestionRisk::clsSoilIngestionRisk()
    : AgeAdjustedIngestionRisk(QStringLiteral("Ingestion"), kSoilIngestionKilogramsPerMilligram,
                               kSoilIngestionGramsPerMilligram, QStringLiteral("mg/day"))
{
}

QString clsSoilIngestionRisk::IntakeEquation() const
{
    return RiskModelsPath(Radionuclide() ? QStringLiteral("soil_rad_ingestion.jpg") : QStringLiteral("soil_nonrad_ingestion.jpg"));
}

QList<EquationImage> clsSoilIngestionRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/soil_nonrad_ingestion.jpg"), QStringLiteral("Soil ingestion, chemicals"),
         {QStringLiteral("CarcinogenicTerm = LT x 365 / (SFo x 1E-6 x EF x FI x (IRa x EDa / BWa + IRc x EDc / BWc))"),
          QStringLiteral("NoncarcinogenicTerm(adult) = BWa x EDa x 365 / ((1 / RfDo) x 1E-6 x EDa x EF x IRa x FI)"),
          QStringLiteral("NoncarcinogenicTerm(child) = BWc x EDc x 365 / ((1 / RfDo) x 1E-6 x EDc x EF x IRc x FI)"),
          QStringLiteral("SRfDo replaces RfDo when the duration is below 6 years"),
          QStringLiteral("IR: ingestion rate (mg/day)   ED: exposure duration (yr)   BW: body weight (kg)"),
          QStringLiteral("EF: exposure frequency (day/yr)   FI: fraction ingested   LT: lifetime (yr)")}},
        {QStringLiteral("RiskModels/soil_rad_ingestion.jpg"), QStringLiteral("Soil ingestion, radionuclides"),
         {QStringLiteral("CarcinogenicTerm = 1 / (SFo x 0.001 x EF x FI x (IRa x EDa + IRc x EDc))"),
          QStringLiteral("IR: ingestion rate (mg/day)   ED: exposure duration (yr)"),
          QStringLiteral("EF: exposure frequency (day/yr)   FI: fraction ingested   SFo: slope factor")}},
    };
}

} // namespace humanhealth
