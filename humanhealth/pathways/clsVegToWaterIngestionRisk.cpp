/*
 * Computes how much of a contaminant in irrigation water reaches vegetables, as the sum of three
 * routes: root uptake, resuspended soil and deposition on the leaves. The two soil routes share
 * one root-zone formula and differ only in the plant factor; deposition has its own removal rate
 * and exposure time. RouteSum feeds both transfers, and the radionuclide flag decides whether
 * decay joins the removal rates, whether the cancer transfer is scaled, and whether a
 * noncarcinogenic transfer exists.
 */
#include "humanhealth/pathways/clsVegToWaterIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <cmath>

namespace humanhealth {

namespace {
// Both decay constants take ln 2 as 0.693, the rounding this pathway's goals have always been
// computed with.
constexpr double kVegetableDecayConstant = 0.693;
// The water's activity is per litre and the vegetable object's per kg of food, which carries
// 1000.
constexpr double kVegetableWaterRadionuclideFactor = 0.001;
} // namespace

double clsVegToWaterIngestionRisk::RootZoneRoute(double plantFactor) const
{
    // Loss rates per day add up: leaching for every contaminant, and decay as well for a
    // radionuclide. A half-life of 69.3 days adds 0.693 / 69.3 = 0.01 per day. A chemical's
    // half-life is not read.
    double removal = soilLeachingRate_;
    if (Radionuclide())
        removal = Quotient(kVegetableDecayConstant, halfLife_) + soilLeachingRate_;
    // The days' worth of irrigation the root zone holds after Tb days, (1 - exp(-removal x Tb))
    // / removal; where nothing leaves it (a chemical that does not leach) it keeps all Tb days.
    const double heldDays = removal == 0.0 ? longTermDepositionAndBuildup_
                                           : Quotient(1.0 - std::exp(-removal * longTermDepositionAndBuildup_), removal);
    // With Ir 4, F 0.25, a plant factor of 0.5, Tb 100 and P 200, no removal holds all 100 days
    // and gives 0.5 x 100 / 200 = 0.25. A removal of 0.01 per day holds (1 - exp(-1)) / 0.01 =
    // 63.2 days and gives 0.158. The exact test for 0 above avoids 0 / 0.
    return Quotient(irrigationRate_ * irrigationPeriod_ * plantFactor * heldDays, areaDensityForRootZone_);
}

double clsVegToWaterIngestionRisk::RootUptakeFromIrrigation() const
{
    return RootZoneRoute(soilToPlantUptake_);
}

double clsVegToWaterIngestionRisk::ResuspensionFromIrrigation() const
{
    return RootZoneRoute(plantMassLoadingFactor_);
}

double clsVegToWaterIngestionRisk::AerialDepositionFromIrrigation() const
{
    // A weathering half-life of 0 washes the plants clean at once: the route's limit is 0.
    if (weatheringHalfLife_ == 0.0)
        return 0.0;
    // Weathering and decay act on the leaves together, so their rates add. Leaching plays no part
    // here, as it concerns the root zone. The early return above keeps a zero half-life out of
    // this division.
    double removal = Quotient(kVegetableDecayConstant, weatheringHalfLife_);
    if (Radionuclide())
        removal += Quotient(kVegetableDecayConstant, halfLife_);
    // The share lost over the exposure time; dividing it by the removal rate below turns it into
    // the days' worth of deposit still on the plant. With Tw 14 the rate is 0.0495 per day, and
    // over a Tv of 60 days the share is 1 - exp(-2.97) = 0.949, or about 19 days' worth.
    const double retained = 1.0 - std::exp(-removal * aboveGroundExposureTime_);
    return Quotient(irrigationRate_ * irrigationPeriod_ * interceptionFraction_ * translocationFactor_ * retained,
                    removal * wetPlantYield_);
}

double clsVegToWaterIngestionRisk::RouteSum() const
{
    return RootUptakeFromIrrigation() + ResuspensionFromIrrigation() + AerialDepositionFromIrrigation();
}

double clsVegToWaterIngestionRisk::CarcinogenicTransfer() const
{
    // The scale applies to the whole sum, after the routes are added, so the three route methods
    // return unscaled values even for a radionuclide. A route sum of 2.4 becomes 0.0024.
    return Radionuclide() ? RouteSum() * kVegetableWaterRadionuclideFactor : RouteSum();
}

double clsVegToWaterIngestionRisk::NoncarcinogenicTransfer() const
{
    // A radionuclide gets 0 without the routes being evaluated.
    return Radionuclide() ? 0.0 : RouteSum();
}

QList<ParameterAttributeRow> clsVegToWaterIngestionRisk::ScenarioRows() const
{
    // The symbols are more than captions: MustBePositive compares against "P" and "Yv" exactly, so
    // renaming one here means renaming it there.
    return {
        {QStringLiteral("Irrigation Rate"), QStringLiteral("L/(m2-day)"), QStringLiteral("Ir"), irrigationRate_},
        {QStringLiteral("Long Term Deposition and Buildup"), QStringLiteral("day"), QStringLiteral("Tb"),
         longTermDepositionAndBuildup_},
        // The apostrophe belongs to the caption reports have always shown.
        {QStringLiteral("Soil Leaching Rate'"), QStringLiteral("1/day"), QStringLiteral("SLR"), soilLeachingRate_},
        {QStringLiteral("Irrigation Period"), QStringLiteral("unitless"), QStringLiteral("F"), irrigationPeriod_},
        {QStringLiteral("Area Density for Root Zone"), QStringLiteral("kg/m2"), QStringLiteral("P"),
         areaDensityForRootZone_},
        {QStringLiteral("Plant Mass Loading Factor"), QStringLiteral("unitless"), QStringLiteral("MLF"),
         plantMassLoadingFactor_},
        {QStringLiteral("Plant Yield (Wet)"), QStringLiteral("kg/m2"), QStringLiteral("Yv"), wetPlantYield_},
        {QStringLiteral("Above Ground Exposure Time"), QStringLiteral("day"), QStringLiteral("Tv"),
         aboveGroundExposureTime_},
        {QStringLiteral("Weathering Half Life"), QStringLiteral("day"), QStringLiteral("Tw"), weatheringHalfLife_},
        {QStringLiteral("Translocation Factor"), QStringLiteral("unitless"), QStringLiteral("T"), translocationFactor_},
        {QStringLiteral("Interception Fraction"), QStringLiteral("unitless"), QStringLiteral("If"), interceptionFraction_},
    };
}

QList<ParameterAttributeRow> clsVegToWaterIngestionRisk::ToxicologicalRows() const
{
    return {{QStringLiteral("Soil To Plant Uptake (Wet Weight)"), QStringLiteral("kg/kg"), QStringLiteral("BvWet"),
             soilToPlantUptake_}};
}

bool clsVegToWaterIngestionRisk::MustBePositive(const QString& symbol) const
{
    // These three are divisors in the routes. SLR and Tw are not named here because the routes
    // give a 0 in either its own limit: full retention in the soil without decay, and no
    // deposition.
    return symbol == QLatin1String("P") || symbol == QLatin1String("Yv") || symbol == QLatin1String("HalfLife")
        || FoodChainRiskFunction::MustBePositive(symbol);
}

// The half-life enters both removal rates but appears in neither row list, so it is declared here.
// A chemical's routes do not use it, hence the empty list.
QList<CheckedInput> clsVegToWaterIngestionRisk::UndocumentedInputs() const
{
    // Named by the profile's column, where the user finds and fills it.
    if (Radionuclide())
        return {{QStringLiteral("Radioactive Half Life"), QStringLiteral("HalfLife"), halfLife_, true}};
    return {};
}

QString clsVegToWaterIngestionRisk::IntakeEquation() const
{
    return RiskModelsPath(FoodIntakeImageName(QStringLiteral("water"), Radionuclide(), QStringLiteral("produce")));
}

QList<EquationImage> clsVegToWaterIngestionRisk::EquationImages()
{
    // The text restates the formulas of the route methods, including their limits at SLR = 0 and
    // Tw = 0, and has to change with them. The radionuclide entry has no hazard line, matching the
    // noncarcinogenic transfer of 0.
    return {
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("water"), false, QStringLiteral("produce")),
         QStringLiteral("Vegetables from irrigation water, chemical"),
         {QStringLiteral("Root uptake = Ir x F x BvWet x (1 - exp(-SLR x Tb)) / (P x SLR)"),
          QStringLiteral("Resuspension = Ir x F x MLF x (1 - exp(-SLR x Tb)) / (P x SLR)"),
          QStringLiteral("Deposition = Ir x F x If x T x (1 - exp(-Lw x Tv)) / (Lw x Yv),  Lw = 0.693 / Tw"),
          QStringLiteral("SLR = 0: Tb in place of (1 - exp(-SLR x Tb)) / SLR;  Tw = 0: no deposition"),
          QStringLiteral("Cancer term = vegetable cancer term / (sum of the three routes)"),
          QStringLiteral("Hazard term = vegetable hazard term / (sum of the three routes)")}},
        {QStringLiteral("RiskModels/") + FoodIntakeImageName(QStringLiteral("water"), true, QStringLiteral("produce")),
         QStringLiteral("Vegetables from irrigation water, radionuclide"),
         {QStringLiteral("L = 0.693 / half-life + SLR,  L' = 0.693 / half-life + 0.693 / Tw"),
          QStringLiteral("Root uptake = Ir x F x BvWet x (1 - exp(-L x Tb)) / (L x P)"),
          QStringLiteral("Resuspension = Ir x F x MLF x (1 - exp(-L x Tb)) / (L x P)"),
          QStringLiteral("Deposition = Ir x F x If x T x (1 - exp(-L' x Tv)) / (L' x Yv)"),
          QStringLiteral("Cancer term = vegetable cancer term / (0.001 x sum of the three routes)")}},
    };
}

} // namespace humanhealth
