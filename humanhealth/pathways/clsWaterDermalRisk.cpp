/*
 * Computes the cancer and noncancer terms for a chemical absorbed through the skin from water.
 * Both denominators start from one contact volume, and each term divides body weight times
 * averaging time by its denominator, which makes the term the water concentration in mg/L at which
 * the risk or the hazard quotient equals 1. WideTermForAge repeats the formulas in long double, so
 * a change to one path has to be made in the other. Nothing is cached: results follow the fields
 * as they stand at the call.
 */
#include "humanhealth/pathways/clsWaterDermalRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <limits>

namespace humanhealth {

// Litres of water cleared through the skin over the whole exposure. With SA 2 m2, Kp 0.001 cm/hr,
// ET 0.5 hr/day, EF 350 and ED 30 the product is 10.5 m2 x cm, and the factor 10 makes it 105 L.
double clsWaterDermalRisk::DermalContactFactor() const
{
    return surfaceArea_ * permeabilityConstant_ * exposureTime_ * exposureFrequency_ * exposureDuration_ *
           kDermalUnitFactor;
}

VariantResult clsWaterDermalRisk::CarcinogenicDenominatorTerm() const
{
    if (Radionuclide())
        return VariantResult::Term(0.0);
    return VariantResult::Term(dermalSlopeFactor_ * DermalContactFactor());
}

VariantResult clsWaterDermalRisk::CarcinogenicTerm() const
{
    // Continuing with 105 L and a slope factor of 0.5, the denominator is 52.5; BW 70 and LT 70
    // give 1,788,500 / 52.5, about 34,067 mg/L.
    return VariantResult::Term(
        Quotient(bodyWeight_ * lifeTime_ * kDaysPerYear, CarcinogenicDenominatorTerm().Value()));
}

VariantResult clsWaterDermalRisk::NonCarcinogenicDenominatorTerm() const
{
    // Fails instead of answering 0, unlike the cancer denominator above, so callers must be ready
    // for a result without a number.
    if (Radionuclide())
        return VariantResult::Failed();
    // Short exposures are judged against the subchronic dose when the profile has one.
    const double referenceDose =
        ReferenceDoseInForce(exposureDuration_, dermalReferenceDose_, dermalSubchronicReferenceDose_);
    return VariantResult::Of(Quotient(1.0, referenceDose) * DermalContactFactor());
}

VariantResult clsWaterDermalRisk::NoncarcinogenicTermForAge(qint32) const
{
    // ED stands in the numerator and in the contact volume, so it cancels and matters only through
    // the choice of dose. With 105 L, a dose of 0.02, BW 70 and ED 30: 766,500 / 5,250 = 146 mg/L.
    // The age is ignored.
    return VariantResult::Of(
        Quotient(bodyWeight_ * exposureDuration_ * kDaysPerYear, NonCarcinogenicDenominatorTerm().Value()));
}

long double clsWaterDermalRisk::WideTermForAge(ResultKind kind, qint32) const
{
    using Wide = long double;
    if (Radionuclide())
        return std::numeric_limits<Wide>::quiet_NaN();
    // Each factor is widened before multiplying, so no intermediate product is rounded to double
    // first.
    const Wide contact = Wide(surfaceArea_) * Wide(permeabilityConstant_) * Wide(exposureTime_)
                         * Wide(exposureFrequency_) * Wide(exposureDuration_) * Wide(kDermalUnitFactor);
    const double dose = ReferenceDoseInForce(exposureDuration_, dermalReferenceDose_, dermalSubchronicReferenceDose_);
    // The leading false is the radionuclide flag; it can be fixed because radionuclides have
    // already returned above.
    return WideIntakeTerm(kind == ResultKind::Cancer,
                          {false, contact, dermalSlopeFactor_, dose, bodyWeight_, lifeTime_, exposureDuration_});
}

bool clsWaterDermalRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    // The exposure time enters both formulas, so the table shows it too (between frequency and
    // surface area).
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Body Weight"), QStringLiteral("kg"), QStringLiteral("BW"), bodyWeight_},
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"),
                                  exposureDuration_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Exposure Time"), QStringLiteral("hr/day"), QStringLiteral("ET"),
                                  exposureTime_},
                                 {QStringLiteral("Surface Area"), QStringLiteral("m2"), QStringLiteral("SA"),
                                  surfaceArea_},
                             });
    return true;
}

bool clsWaterDermalRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows = {
        {QStringLiteral("Permeability Constant"), QStringLiteral("cm/hr"), QStringLiteral("Kp"), permeabilityConstant_},
        {QStringLiteral("Dermal Slope Factor"), QStringLiteral("(mg/kg-day)^-1"), QStringLiteral("SFad"),
         dermalSlopeFactor_},
    };
    // Reference doses serve only the hazard quotient, which a radionuclide does not have here, so
    // its table stops after the slope factor.
    if (!Radionuclide())
        rows << ParameterAttributeRow{QStringLiteral("Dermal Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("RfDad"), dermalReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Subchronic Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("SRfDad"), dermalSubchronicReferenceDose_};
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kChemicalParametersHeader), rows);
    return true;
}

QString clsWaterDermalRisk::IntakeEquation() const
{
    return RiskModelsPath(QStringLiteral("water_nonrad_dermal.jpg"));
}

QList<EquationImage> clsWaterDermalRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/water_nonrad_dermal.jpg"), QStringLiteral("Dermal contact with water"),
         {QStringLiteral("Cancer risk = C x SFad x SA x Kp x ET x EF x ED x 10 / (BW x LT x 365)"),
          QStringLiteral("Hazard quotient = C x SA x Kp x ET x EF x ED x 10 / (RfDad x BW x ED x 365)"),
          QStringLiteral("RfDad: the subchronic SRfDad when ED < 6 yr and SRfDad is not 0"),
          QStringLiteral("SA: m2   Kp: cm/hr   ET: hr/day   10: m2 x cm to L   chemicals only")}},
    };
}

} // namespace humanhealth
