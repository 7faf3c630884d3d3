/*
 * Supplies the soil-specific parts of the vegetable pathway: the transfer from soil to plant, the
 * parameter rows that describe its two inputs, and the equation images with their text. The
 * transfer is a plain sum, so either input may be 0 and the other still counts.
 */
#include "humanhealth/pathways/clsVegToSoilIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"

namespace humanhealth {

double clsVegToSoilIngestionRisk::CarcinogenicTransfer() const
{
    // An MLF of 0.25 and a BvWet of 0.05 give 0.30 kg of soil-equivalent per kg of vegetable.
    return plantMassLoading_ + soilToPlantUptake_;
}

double clsVegToSoilIngestionRisk::NoncarcinogenicTransfer() const
{
    return CarcinogenicTransfer();
}

long double clsVegToSoilIngestionRisk::WideTransfer(ResultKind) const
{
    // The cast widens the first operand, so the addition itself runs in long double; without it
    // the sum would be rounded to double first.
    return (long double)plantMassLoading_ + soilToPlantUptake_;
}

QList<ParameterAttributeRow> clsVegToSoilIngestionRisk::ScenarioRows() const
{
    return {{QStringLiteral("Plant Mass Loading Factor"), QStringLiteral("unitless"), QStringLiteral("MLF"),
             plantMassLoading_}};
}

QList<ParameterAttributeRow> clsVegToSoilIngestionRisk::ToxicologicalRows() const
{
    return {{QStringLiteral("Soil To Plant Uptake (Wet Weight)"), QStringLiteral("kg/kg"), QStringLiteral("BvWet"),
             soilToPlantUptake_}};
}

QString clsVegToSoilIngestionRisk::IntakeEquation() const
{
    return RiskModelsPath(FoodIntakeImageName(QStringLiteral("soil"), Radionuclide(), QStringLiteral("produce")));
}

QList<EquationImage> clsVegToSoilIngestionRisk::EquationImages()
{
    // Both entries below end with this legend. Their file names come from the same helper as
    // IntakeEquation's, so the two stay in step.
    const QStringList transfer = {QStringLiteral("MLF: soil carried on the plants (unitless)"),
                                  QStringLiteral("BvWet: soil-to-plant uptake, wet weight (kg/kg)")};
    return {
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("soil"), false, QStringLiteral("produce")),
         QStringLiteral("Vegetables from soil, chemical"),
         QStringList{QStringLiteral("Cancer term = BW x LT x 365 / (SFo x IR x FI x EF x ED x (MLF + BvWet))"),
                     QStringLiteral("Hazard term = BW x ED x 365 / ((1 / RfDo) x IR x FI x EF x ED x (MLF + BvWet))")}
             + transfer},
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("soil"), true, QStringLiteral("produce")),
         QStringLiteral("Vegetables from soil, radionuclide"),
         QStringList{QStringLiteral("Cancer term = 1 / (SFo x 1000 x IR x FI x EF x ED x (MLF + BvWet))")} + transfer},
    };
}

} // namespace humanhealth
