#include "humanhealth/pathways/CattleRiskFunctions.h"

namespace humanhealth {

namespace {
// The water's activity is per litre and the diet side's per kg of food, which carries 1000.
constexpr double kCattleWaterRadionuclideFactor = 0.001;
} // namespace

double CattleSoilRiskFunction::CarcinogenicTransfer() const
{
    return CattleSoilTransfer(pastureIngested_, fractionOfYearOnSite_, fractionOfFeedFromSite_, soilToPlantUptake_,
                              plantMassLoading_, soilIngested_, transferCoefficient_);
}

double CattleSoilRiskFunction::NoncarcinogenicTransfer() const
{
    return CarcinogenicTransfer();
}

long double CattleSoilRiskFunction::WideTransfer(ResultKind) const
{
    using Wide = long double;
    return CattleSoilTransfer(Wide(pastureIngested_), Wide(fractionOfYearOnSite_), Wide(fractionOfFeedFromSite_),
                              Wide(soilToPlantUptake_), Wide(plantMassLoading_), Wide(soilIngested_),
                              Wide(transferCoefficient_));
}

QList<ParameterAttributeRow> CattleSoilRiskFunction::ScenarioRows() const
{
    return {
        {QStringLiteral("Quantity of Pasture Ingested"), QStringLiteral("kg/day"), QStringLiteral("Qp"), pastureIngested_},
        {QStringLiteral("Fraction of Year Cattle is on Site"), QStringLiteral("unitless"), QStringLiteral("Fp"),
         fractionOfYearOnSite_},
        {QStringLiteral("Fraction of Cattle Feed From Site"), QStringLiteral("unitless"), QStringLiteral("Fs"),
         fractionOfFeedFromSite_},
        {QStringLiteral("Plant Mass Loading Factor"), QStringLiteral("unitless"), QStringLiteral("MLF"), plantMassLoading_},
        {QStringLiteral("Quantity of Soil Ingested"), QStringLiteral("kg/day"), QStringLiteral("Qs"), soilIngested_},
    };
}

QList<ParameterAttributeRow> CattleSoilRiskFunction::ToxicologicalRows() const
{
    return {
        {transferCoefficientCaption_, QStringLiteral("day/kg"), QStringLiteral("Fb"), transferCoefficient_},
        {QStringLiteral("Soil To Plant Uptake (Dry Weight)"), QStringLiteral("kg/kg"), QStringLiteral("BvDry"),
         soilToPlantUptake_},
    };
}

double CattleWaterRiskFunction::CarcinogenicTransfer() const
{
    const double transfer = transferCoefficient_ * waterIngested_;
    return Radionuclide() ? transfer * kCattleWaterRadionuclideFactor : transfer;
}

double CattleWaterRiskFunction::NoncarcinogenicTransfer() const
{
    return transferCoefficient_ * waterIngested_;
}

long double CattleWaterRiskFunction::WideTransfer(ResultKind kind) const
{
    const long double transfer = (long double)transferCoefficient_ * waterIngested_;
    return kind == ResultKind::Cancer && Radionuclide() ? transfer * kCattleWaterRadionuclideFactor : transfer;
}

QList<ParameterAttributeRow> CattleWaterRiskFunction::ScenarioRows() const
{
    return {{QStringLiteral("Quantity of Water Ingested"), QStringLiteral("L/day"), QStringLiteral("Qp"), waterIngested_}};
}

QList<ParameterAttributeRow> CattleWaterRiskFunction::ToxicologicalRows() const
{
    return {{transferCoefficientCaption_, QStringLiteral("day/kg"), QStringLiteral("Fb"), transferCoefficient_}};
}

} // namespace humanhealth
