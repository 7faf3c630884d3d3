#include "humanhealth/pathways/clsSoilInhalationRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <cmath>
#include <limits>

namespace humanhealth {

namespace {
// The radionuclide slope factor is per pCi inhaled; the factor stands in that product alone.
constexpr double kSoilInhalationRadionuclideFactor = 1000.0;

// A route's share in the air: 1/factor for a factor above 0, nothing for a factor of 0 (that
// route does not happen), not-a-number for an absent or negative one.
double RouteShare(double factor)
{
    if (factor == 0.0)
        return 0.0;
    return factor > 0.0 ? 1.0 / factor : std::numeric_limits<double>::quiet_NaN();
}
} // namespace

clsSoilInhalationRisk::clsSoilInhalationRisk() : IRiskFunction(QStringLiteral("Inhalation")) {}

clsSoilInhalationRisk::Routes clsSoilInhalationRisk::RoutesRead(bool bothRoutes) const
{
    // A volatile chemical needs its volatilization factor: without it the vapour, its main
    // route, would be left out and the goal come out far too high (VapourShare). A chemical that
    // is not volatile has vapour only where the profile gives a volatilization factor.
    const bool vapour = volatile_ || !std::isnan(volatilizationFactor_);
    // Kept as the model has it: a chemical not flagged volatile counts vapour alone (1/VF)
    // whenever it has a volatilization factor, although its carcinogenic factor adds the dust.
    const bool vapourAlone = !bothRoutes && vapour && RouteShare(volatilizationFactor_) > 0.0;
    return {vapour, !vapourAlone};
}

bool clsSoilInhalationRisk::ZeroIsNoValue(const QString& symbol) const
{
    return symbol == QLatin1String("VF") && volatile_ && !Radionuclide();
}

double clsSoilInhalationRisk::VapourShare() const
{
    // Older tables store 0 where they have no value: for a volatile chemical a factor of 0 is
    // no factor, never "no vapour", which would leave the dust alone, thousands of times less.
    if (ZeroIsNoValue(QStringLiteral("VF")) && volatilizationFactor_ == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return RouteShare(volatilizationFactor_);
}

double clsSoilInhalationRisk::SoilToAirFactor(bool bothRoutes) const
{
    const Routes routes = RoutesRead(bothRoutes);
    const double vapour = routes.vapour ? VapourShare() : 0.0;
    const double dust = routes.dust ? RouteShare(particulateEmissionFactor_) : 0.0;
    if (bothRoutes)
        return vapour + dust;
    return routes.dust ? dust : vapour;
}

bool clsSoilInhalationRisk::UsesInput(const QString& symbol, ResultKind kind, qint32 age) const
{
    if (!IRiskFunction::UsesInput(symbol, kind, age))
        return false;
    // A unit risk already stands for breathing the air: the rate enters the radionuclide
    // formula alone.
    if (symbol == QLatin1String("IR"))
        return Radionuclide();
    const Routes routes = RoutesRead(kind == ResultKind::Cancer || volatile_);
    if (symbol == QLatin1String("VF"))
        return routes.vapour;
    if (symbol == QLatin1String("PEF"))
        return routes.dust;
    return true;
}

double clsSoilInhalationRisk::CarcinogenicSoilToAirFactor() const
{
    return SoilToAirFactor(true);
}

double clsSoilInhalationRisk::NoncarcinogenicSoilToAirFactor() const
{
    return SoilToAirFactor(volatile_);
}

VariantResult clsSoilInhalationRisk::CarcinogenicDenominatorTerm() const
{
    const double factor = CarcinogenicSoilToAirFactor();
    if (Radionuclide())
        return VariantResult::Term(factor * inhalationSlopeFactor_ * exposureFrequency_ * kSoilInhalationRadionuclideFactor *
                                   exposureDuration_ * inhalationRate_);
    // C x F is an air concentration in mg/m3. No inhalation rate: a unit risk already stands
    // for breathing that air.
    return VariantResult::Term(factor * UnitRiskPerMilligramPerCubicMetre(inhalationSlopeFactor_) * exposureFrequency_ *
                               exposureDuration_);
}

VariantResult clsSoilInhalationRisk::CarcinogenicTerm() const
{
    const double numerator = Radionuclide() ? 1.0 : lifeTime_ * kDaysPerYear;
    return VariantResult::Term(Quotient(numerator, CarcinogenicDenominatorTerm().Value()));
}

VariantResult clsSoilInhalationRisk::NonCarcinogenicDenominatorTerm() const
{
    if (Radionuclide())
        return VariantResult::Term(0.0);
    const double concentration =
        ReferenceDoseInForce(exposureDuration_, inhalationReferenceDose_, inhalationSubChronicReferenceDose_);
    return VariantResult::Term(
        Quotient(NoncarcinogenicSoilToAirFactor() * exposureFrequency_ * exposureDuration_, concentration));
}

VariantResult clsSoilInhalationRisk::NoncarcinogenicTermForAge(qint32) const
{
    return VariantResult::Term(Quotient(exposureDuration_ * kDaysPerYear, NonCarcinogenicDenominatorTerm().Value()));
}

long double clsSoilInhalationRisk::WideTermForAge(ResultKind kind, qint32) const
{
    using Wide = long double;
    // The soil-to-air factor as SoilToAirFactor takes it, each route's share in the wider range.
    const bool bothRoutes = kind == ResultKind::Cancer || volatile_;
    const Routes routes = RoutesRead(bothRoutes);
    const Wide none = std::numeric_limits<Wide>::quiet_NaN();
    const auto share = [none](double factor) { return factor == 0.0 ? 0.0L : factor > 0.0 ? 1.0L / Wide(factor) : none; };
    const Wide vapour = routes.vapour ? (std::isnan(VapourShare()) ? none : share(volatilizationFactor_)) : 0.0L;
    const Wide dust = routes.dust ? share(particulateEmissionFactor_) : 0.0L;
    const Wide factor = bothRoutes ? vapour + dust : routes.dust ? dust : vapour;
    const Wide exposure = Wide(exposureFrequency_) * Wide(exposureDuration_);
    if (kind == ResultKind::Cancer) {
        if (Radionuclide())
            return WideQuotient(1.0L, factor * Wide(inhalationSlopeFactor_) * exposure
                                      * Wide(kSoilInhalationRadionuclideFactor) * Wide(inhalationRate_));
        return WideQuotient(Wide(lifeTime_) * Wide(kDaysPerYear),
                        factor * Wide(inhalationSlopeFactor_) * Wide(kMicrogramsPerMilligram) * exposure);
    }
    if (Radionuclide())
        return std::numeric_limits<Wide>::quiet_NaN();
    const Wide concentration =
        ReferenceDoseInForce(exposureDuration_, inhalationReferenceDose_, inhalationSubChronicReferenceDose_);
    return WideQuotient(Wide(exposureDuration_) * Wide(kDaysPerYear) * concentration, factor * exposure);
}

VariantResult clsSoilInhalationRisk::CapAtSaturation(const VariantResult& goal) const
{
    VariantResult capped = goal;
    if (soilSaturationLimit_ > 0.0)
        capped = CapGoal(capped, soilSaturationLimit_);
    return CapGoal(capped, kGoalCap);
}

VariantResult clsSoilInhalationRisk::CarcinogenicPRG(double adTargetRisk) const
{
    const VariantResult goal = GoalOrWide(CarcinogenicTerm(), adTargetRisk, ResultKind::Cancer, 0, !Radionuclide());
    return Radionuclide() ? goal : CapAtSaturation(goal);
}

VariantResult clsSoilInhalationRisk::NoncarcinogenicPRGForAge(double adTargetHealthIndex, qint32 age) const
{
    return CapAtSaturation(GoalOrWide(NoncarcinogenicTermForAge(age), adTargetHealthIndex, ResultKind::Hazard, age, true));
}

bool clsSoilInhalationRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"), exposureDuration_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Inhalation Rate"), QStringLiteral("m3/day"), QStringLiteral("IR"), inhalationRate_},
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                             });
    return true;
}

bool clsSoilInhalationRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows = {
        {QStringLiteral("Particulate Emission Factor"), QStringLiteral("m3/kg"), QStringLiteral("PEF"),
         particulateEmissionFactor_},
        {QStringLiteral("Volatilization Factor"), QStringLiteral("m3/kg"), QStringLiteral("VF"), volatilizationFactor_},
    };
    if (Radionuclide()) {
        rows << ParameterAttributeRow{QStringLiteral("Inhalation Slope Factor"), QStringLiteral("risk/pCi"), QStringLiteral("SFi"),
                                      inhalationSlopeFactor_};
    } else {
        rows << ParameterAttributeRow{QStringLiteral("Inhalation Unit Risk"), QStringLiteral("m^3/ug"), QStringLiteral("IUR"),
                                      inhalationSlopeFactor_}
             << ParameterAttributeRow{QStringLiteral("Inhalation Reference Concentration"), QStringLiteral("mg/m^3"),
                                      QStringLiteral("RfC"), inhalationReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Subchronic Inhalation Reference Concentration"), QStringLiteral("mg/m^3"),
                                      QStringLiteral("SRfC"), inhalationSubChronicReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Soil Saturation Limit"), QStringLiteral("mg/kg"), QStringLiteral("CSAT"),
                                      soilSaturationLimit_};
    }
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kChemicalParametersHeader), rows);
    return true;
}

QString clsSoilInhalationRisk::IntakeEquation() const
{
    return RiskModelsPath(Radionuclide() ? QStringLiteral("soil_rad_inhalation.jpg")
                                         : QStringLiteral("soil_nonrad_inhalation.jpg"));
}

QList<EquationImage> clsSoilInhalationRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/soil_nonrad_inhalation.jpg"), QStringLiteral("Soil inhalation, chemicals"),
         {QStringLiteral("CarcinogenicTerm = LT x 365 / (F x 1000 x IUR x EF x ED)"),
          QStringLiteral("NoncarcinogenicTerm = ED x 365 / (F x EF x ED / RfC)"),
          QStringLiteral("F = 1/VF + 1/PEF (noncarcinogenic: volatile chemicals only), else 1/VF, else 1/PEF"),
          QStringLiteral("SRfC replaces RfC when ED is below 6 years; goals at most CSAT"),
          QStringLiteral("VF: volatilization factor (m3/kg)   PEF: particulate emission factor (m3/kg)"),
          QStringLiteral("IUR: inhalation unit risk (per ug/m3; 1000 ug/mg)   EF: exposure frequency (day/yr)   ED, LT: duration, lifetime (yr)")}},
        {QStringLiteral("RiskModels/soil_rad_inhalation.jpg"), QStringLiteral("Soil inhalation, radionuclides"),
         {QStringLiteral("CarcinogenicTerm = 1 / (F x SFi x EF x 1000 x ED x IR)"),
          QStringLiteral("F = 1/VF + 1/PEF, else 1/VF, else 1/PEF"),
          QStringLiteral("SFi: inhalation slope factor (risk/pCi)   IR: inhalation rate (m3/day)"),
          QStringLiteral("EF: exposure frequency (day/yr)   ED: exposure duration (yr)")}},
    };
}

} // namespace humanhealth
