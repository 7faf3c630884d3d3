/*
 * Computes the dermal cancer and hazard terms for a chemical in soil, and supplies the parameter
 * tables and equation text that go with them. Both terms divide a body-weight-and-time numerator
 * by a denominator built on DailySkinSoil, so a change there moves cancer and hazard results
 * alike. WideTermForAge repeats the same arithmetic in long double and has to be kept in step with
 * the double version by hand. The object must have its inputs set first, because they start at
 * zero.
 */
#include "humanhealth/pathways/clsSoilDermalRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <limits>

namespace humanhealth {

namespace {
// 1E4 cm2 per m2 times 1E-6 kg per mg.
constexpr double kSoilDermalKilogramsFactor = 0.01;
} // namespace

clsSoilDermalRisk::clsSoilDermalRisk() : IRiskFunction(QStringLiteral("Dermal Contact")) {}

// The product already includes absorption, exposure frequency and duration, so callers must not
// multiply by these again. With SA 0.5 m2, AF 0.2 mg/cm2, ABS 0.1, EF 200 day/yr and ED 10 yr it
// is 0.01 x 0.5 x 0.2 x 0.1 x 200 x 10 = 0.2 kg over the whole exposure.
double clsSoilDermalRisk::DailySkinSoil() const
{
    return kSoilDermalKilogramsFactor * surfaceArea_ * adherenceFactor_ * absorptionFactor_ * exposureFrequency_ *
           exposureDuration_;
}

VariantResult clsSoilDermalRisk::CarcinogenicDenominatorTerm() const
{
    if (Radionuclide())
        return VariantResult::Failed();
    return VariantResult::Of(dermalSlopeFactor_ * DailySkinSoil());
}

VariantResult clsSoilDermalRisk::CarcinogenicTerm() const
{
    // Averages over the lifetime. Continuing the 0.2 kg example with BW 70, LT 70 and a slope
    // factor of 2, it gives 70 x 70 x 365 / 0.4 = 4,471,250.
    return VariantResult::Term(Quotient(bodyWeight_ * lifeTime_ * kDaysPerYear, CarcinogenicDenominatorTerm().Value()));
}

VariantResult clsSoilDermalRisk::NonCarcinogenicDenominatorTerm() const
{
    // A radionuclide has no hazard model here, so the denominator is a plain zero and no reference
    // dose is read.
    if (Radionuclide())
        return VariantResult::Term(0.0);
    // The duration selects the chronic or the subchronic dose; the equation text below puts the
    // switch at durations under 6 years.
    const double dose = ReferenceDoseInForce(exposureDuration_, dermalReferenceDose_, dermalSubchronicReferenceDose_);
    return VariantResult::Term(Quotient(1.0, dose) * DailySkinSoil());
}

// Averages over the exposure duration instead of the lifetime, so ED cancels and matters only
// through the choice of dose. With 0.2 kg, BW 70, ED 10 and a dose of 0.5 the result is 70 x 10 x
// 365 / (2 x 0.2) = 638,750. The age is ignored because there is one set of body inputs.
VariantResult clsSoilDermalRisk::NoncarcinogenicTermForAge(qint32) const
{
    return VariantResult::Term(
        Quotient(bodyWeight_ * exposureDuration_ * kDaysPerYear, NonCarcinogenicDenominatorTerm().Value()));
}

long double clsSoilDermalRisk::WideTermForAge(ResultKind kind, qint32) const
{
    using Wide = long double;
    if (Radionuclide())
        return std::numeric_limits<Wide>::quiet_NaN();
    // Each factor is widened before it is multiplied. Widening the result of DailySkinSoil instead
    // would keep any underflow or overflow that had already happened in double.
    const Wide skinSoil = Wide(kSoilDermalKilogramsFactor) * Wide(surfaceArea_) * Wide(adherenceFactor_)
                          * Wide(absorptionFactor_) * Wide(exposureFrequency_) * Wide(exposureDuration_);
    const double dose = ReferenceDoseInForce(exposureDuration_, dermalReferenceDose_, dermalSubchronicReferenceDose_);
    // The values are matched by position, so swapping two of them, such as body weight and
    // lifetime, would still compile.
    return WideIntakeTerm(kind == ResultKind::Cancer,
                          {false, skinSoil, dermalSlopeFactor_, dose, bodyWeight_, lifeTime_, exposureDuration_});
}

bool clsSoilDermalRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    // The units shown here are those the 0.01 factor relies on: area in m2 and adherence in
    // mg/cm2.
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Body Weight"), QStringLiteral("kg"), QStringLiteral("BW"), bodyWeight_},
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"), exposureDuration_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                                 {QStringLiteral("Surface Area"), QStringLiteral("m2"), QStringLiteral("SA"), surfaceArea_},
                                 {QStringLiteral("AdherenceFactor"), QStringLiteral("mg/cm2"), QStringLiteral("AF"), adherenceFactor_},
                             });
    return true;
}

bool clsSoilDermalRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kChemicalParametersHeader),
                             {
                                 {QStringLiteral("Dermal Slope Factor"), QStringLiteral("(mg/kg-day)^-1"), QStringLiteral("SFad"),
                                  dermalSlopeFactor_},
                                 {QStringLiteral("Dermal Reference Dose"), QStringLiteral("mg/kg-day"), QStringLiteral("RfDad"),
                                  dermalReferenceDose_},
                                 {QStringLiteral("Subchronic Reference Dose"), QStringLiteral("mg/kg-day"), QStringLiteral("SRfDad"),
                                  dermalSubchronicReferenceDose_},
                                 {QStringLiteral("Absorption Factor"), QStringLiteral("unitless"), QStringLiteral("ABS"),
                                  absorptionFactor_},
                             });
    return true;
}

QString clsSoilDermalRisk::IntakeEquation() const
{
    return RiskModelsPath(QStringLiteral("soil_nonrad_dermal.jpg"));
}

QList<EquationImage> clsSoilDermalRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/soil_nonrad_dermal.jpg"), QStringLiteral("Dermal contact with soil"),
         {QStringLiteral("CarcinogenicTerm = BW x LT x 365 / (SFad x 0.01 x SA x AF x ABS x EF x ED)"),
          QStringLiteral("NoncarcinogenicTerm = BW x ED x 365 / ((1 / RfDad) x 0.01 x SA x AF x ABS x EF x ED)"),
          QStringLiteral("SRfDad replaces RfDad when ED is below 6 years"),
          QStringLiteral("SA: surface area (m2)   AF: adherence factor (mg/cm2)   ABS: absorption factor"),
          QStringLiteral("BW: body weight (kg)   EF: exposure frequency (day/yr)   ED, LT: duration, lifetime (yr)")}},
    };
}

} // namespace humanhealth
