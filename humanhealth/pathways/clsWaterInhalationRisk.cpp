/*
 * Computes the cancer and noncancer terms for breathing a contaminant released from water. Three
 * cases run through the code: a radionuclide, which uses an inhaled volume and ignores volatility;
 * a volatile chemical, which uses the air concentration derived from the water; and a non-volatile
 * chemical, which has no exposure here and which Check reports as not evaluated. The term methods
 * and WideTermForAge hold the same formulas in double and long double, so they have to change
 * together. The flags and fields are read anew at each call.
 */
#include "humanhealth/pathways/clsWaterInhalationRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <limits>

namespace humanhealth {

namespace {
// Turns the daily inhalation rate into an hourly one; used by the double and the long double
// radionuclide forms alike.
constexpr double kWaterInhalationHoursPerDay = 24.0;
} // namespace

VariantResult clsWaterInhalationRisk::CarcinogenicDenominatorTerm() const
{
    // The radionuclide form takes the profile's own exposure factor and the hourly share of the
    // daily inhalation rate; it is kept as the scenario tables define it, although it does not
    // use the water-to-air factor of the chemical form.
    if (Radionuclide())
        return VariantResult::Term(inhalationSlopeFactor_ * exposureFrequency_ * exposureDuration_ *
                                   radionuclideInhalationExposureFactor_ * (1.0 / kWaterInhalationHoursPerDay) *
                                   inhalationRate_);
    // Tested after the radionuclide case on purpose: volatility decides only for chemicals, and
    // swapping the two tests would zero the radionuclides not marked volatile.
    if (!volatile_)
        return VariantResult::Term(0.0);
    // C x K is an air concentration in mg/m3; the unit risk is per ug/m3 like the soil pathway's.
    return VariantResult::Term(kWaterToAirFactor * UnitRiskPerMilligramPerCubicMetre(inhalationSlopeFactor_) *
                               exposureFrequency_ * exposureDuration_);
}

VariantResult clsWaterInhalationRisk::CarcinogenicTerm() const
{
    const double denominator = CarcinogenicDenominatorTerm().Value();
    if (Radionuclide())
        return VariantResult::Term(Quotient(1.0, denominator));
    // Body weight is absent because a unit risk applies to the air concentration, not to a dose
    // per kilogram. With a unit risk of 0.000002 per ug/m3, which is 0.002 per mg/m3, K 0.5, EF
    // 350 and ED 30 the denominator is 10.5; LT 70 gives 25,550 / 10.5, about 2,433 mg/L.
    return VariantResult::Term(Quotient(lifeTime_ * kDaysPerYear, denominator));
}

VariantResult clsWaterInhalationRisk::NonCarcinogenicDenominatorTerm() const
{
    if (Radionuclide() || !volatile_)
        return VariantResult::Term(0.0);
    // Short exposures are judged against the subchronic concentration when the profile has one.
    const double referenceConcentration =
        ReferenceDoseInForce(exposureDuration_, inhalationReferenceDose_, inhalationSubChronicReferenceDose_);
    return VariantResult::Term(Quotient(1.0, referenceConcentration) * kWaterToAirFactor * exposureFrequency_ *
                               exposureDuration_);
}

VariantResult clsWaterInhalationRisk::NoncarcinogenicTermForAge(qint32) const
{
    // ED cancels and matters only for the choice of reference concentration. With 0.05 mg/m3, K
    // 0.5, EF 365 and ED 30: 10,950 / 109,500 = 0.1 mg/L, and 0.1 x 0.5 is indeed the reference
    // concentration of 0.05 in air.
    return VariantResult::Term(Quotient(exposureDuration_ * kDaysPerYear, NonCarcinogenicDenominatorTerm().Value()));
}

long double clsWaterInhalationRisk::WideTermForAge(ResultKind kind, qint32) const
{
    using Wide = long double;
    const Wide exposure = Wide(exposureFrequency_) * Wide(exposureDuration_);
    if (kind == ResultKind::Cancer) {
        // The divisor is evaluated from left to right, so only the 24 divides and the inhalation
        // rate multiplies the quotient.
        if (Radionuclide())
            return WideQuotient(1.0L, Wide(inhalationSlopeFactor_) * exposure * Wide(radionuclideInhalationExposureFactor_)
                                          / Wide(kWaterInhalationHoursPerDay) * Wide(inhalationRate_));
        // Answers not-a-number where CarcinogenicDenominatorTerm answers 0. A not-a-number
        // compares unequal even to itself, so it has to be tested for explicitly.
        if (!volatile_)
            return std::numeric_limits<Wide>::quiet_NaN();
        return WideQuotient(Wide(lifeTime_) * Wide(kDaysPerYear),
                            Wide(kWaterToAirFactor) * Wide(inhalationSlopeFactor_) * Wide(kMicrogramsPerMilligram) * exposure);
    }
    if (Radionuclide() || !volatile_)
        return std::numeric_limits<Wide>::quiet_NaN();
    const double concentration =
        ReferenceDoseInForce(exposureDuration_, inhalationReferenceDose_, inhalationSubChronicReferenceDose_);
    // The reference concentration multiplies the numerator here instead of entering the
    // denominator as its inverse; for a nonzero value the ratio is the same, without the rounding
    // of the inverse.
    return WideQuotient(Wide(exposureDuration_) * Wide(kDaysPerYear) * Wide(concentration),
                        Wide(kWaterToAirFactor) * exposure);
}

bool clsWaterInhalationRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"),
                                  exposureDuration_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Inhalation Rate"), QStringLiteral("m3/day"), QStringLiteral("IR"),
                                  inhalationRate_},
                             });
    return true;
}

// Settles the non-volatile chemical before the general check, so that its zero denominators are
// explained as a pathway that does not apply. Kind, age and use make no difference in that case.
PathwayCheck clsWaterInhalationRisk::Check(ResultKind kind, qint32 age, ResultUse use) const
{
    if (Radionuclide() || volatile_)
        return IRiskFunction::Check(kind, age, use);
    PathwayCheck check;
    check.key = Key();
    check.state = PathwayState::NotEvaluated;
    check.detail = QStringLiteral("the contaminant is not volatile, so none of it is breathed from water");
    return check;
}

bool clsWaterInhalationRisk::UsesInput(const QString& symbol, ResultKind kind, qint32 age) const
{
    // The chemical form works with the air concentration and a unit risk, which already stands
    // for breathing it.
    if (symbol == QLatin1String("IR") && !Radionuclide())
        return false;
    return IRiskFunction::UsesInput(symbol, kind, age);
}

bool clsWaterInhalationRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows;
    // One field holds two quantities: risk per pCi for a radionuclide, unit risk per ug/m3 for a
    // chemical. Label, unit and symbol must therefore follow the same flag as the formulas.
    if (Radionuclide())
        rows << ParameterAttributeRow{QStringLiteral("Inhalation Slope Factor"), QStringLiteral("risk/pCi"),
                                      QStringLiteral("SFi"), inhalationSlopeFactor_};
    else
        rows << ParameterAttributeRow{QStringLiteral("Inhalation Unit Risk"), QStringLiteral("m^3/ug"),
                                      QStringLiteral("IUR"), inhalationSlopeFactor_};
    if (!Radionuclide())
        rows << ParameterAttributeRow{QStringLiteral("Inhalation Reference Concentration"), QStringLiteral("mg/m^3"),
                                      QStringLiteral("RfC"), inhalationReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Subchronic Inhalation Reference Concentration"),
                                      QStringLiteral("mg/m^3"), QStringLiteral("SRfC"),
                                      inhalationSubChronicReferenceDose_};
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kChemicalParametersHeader), rows);
    return true;
}

QString clsWaterInhalationRisk::IntakeEquation() const
{
    // Volatility does not affect the choice: a non-volatile chemical still gets the chemical
    // picture.
    return RiskModelsPath(Radionuclide() ? QStringLiteral("water_rad_inhalation.jpg")
                                         : QStringLiteral("water_nonrad_inhalation.jpg"));
}

QList<EquationImage> clsWaterInhalationRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/water_nonrad_inhalation.jpg"), QStringLiteral("Inhalation of volatiles from water"),
         {QStringLiteral("Cancer risk = C x K x 1000 x IUR x EF x ED / (LT x 365)"),
          QStringLiteral("Hazard quotient = C x K x EF x ED / (RfC x ED x 365)"),
          QStringLiteral("K = 0.5 L/m3; RfC: the subchronic SRfC when ED < 6 yr and SRfC is not 0"),
          QStringLiteral("IUR: inhalation unit risk (per ug/m3; 1000 ug/mg)   volatile chemicals only   C: mg/L   EF: day/yr   ED, LT: yr")}},
        {QStringLiteral("RiskModels/water_rad_inhalation.jpg"), QStringLiteral("Inhalation from water, radionuclides"),
         {QStringLiteral("Risk = C x SFi x EF x ED x RIEF x IR / 24"),
          QStringLiteral("RIEF: radionuclide inhalation exposure factor"),
          QStringLiteral("IR: m3/day   EF: day/yr   ED: yr")}},
    };
}

} // namespace humanhealth
