/*
 * Turns a concentration in one food into cancer and hazard terms, each a quotient over a
 * denominator built from intake and toxicity. Chemicals and radionuclides share the intake product
 * but part ways at body weight, averaging time and the factor 1000. The wide term repeats the same
 * arithmetic in long double from the raw inputs instead of reusing the denominators, so a change
 * to a formula has to be made in both places. The two table methods write the inputs for display.
 */
#include "humanhealth/pathways/DietRiskFunction.h"

#include "humanhealth/pathways/modPathwayRules.h"

namespace humanhealth {

namespace {
// A radionuclide's slope factor is risk per unit of activity, the food is weighed in kg and
// the activity given per g.
constexpr double kDietGramsPerKilogram = 1000.0;
} // namespace

VariantResult DietRiskFunction::CarcinogenicDenominatorTerm() const
{
    const double intake = oralSlopeFactor_ * ingestionRate_ * fractionIngested_ * exposureFrequency_ * exposureDuration_;
    return VariantResult::Term(Radionuclide() ? intake * kDietGramsPerKilogram : intake);
}

VariantResult DietRiskFunction::CarcinogenicTerm() const
{
    const double denominator = CarcinogenicDenominatorTerm().Value();
    // A radionuclide's risk follows from the activity taken in, so neither body weight nor
    // lifetime enters.
    if (Radionuclide())
        return VariantResult::Term(Quotient(1.0, denominator));
    // With BW 70, LT 70, SFo 1, IR 0.1, FI 1, EF 350 and ED 30 this is 1788500 / 1050, about 1703
    // mg/kg.
    return VariantResult::Term(Quotient(bodyWeight_ * lifeTime_ * kDaysPerYear, denominator));
}

VariantResult DietRiskFunction::NonCarcinogenicDenominatorTerm() const
{
    if (Radionuclide())
        return VariantResult::Term(0.0);
    // The exposure duration takes part in choosing between the two reference doses, so changing it
    // can change the dose as well as the intake.
    const double dose = ReferenceDoseInForce(exposureDuration_, oralReferenceDose_, subChronicOralReferenceDose_);
    return VariantResult::Term(Quotient(1.0, dose) * ingestionRate_ * fractionIngested_ * exposureFrequency_
                               * exposureDuration_);
}

VariantResult DietRiskFunction::NoncarcinogenicTermForAge(qint32) const
{
    // The duration stands above and below the line and cancels, provided it is not 0. With BW 70,
    // ED 30, IR 0.1, FI 1, EF 350 and a dose of 0.01 the term is 766500 / 105000 = 7.3, and
    // another duration gives the same unless the dose changes.
    return VariantResult::Term(
        Quotient(bodyWeight_ * exposureDuration_ * kDaysPerYear, NonCarcinogenicDenominatorTerm().Value()));
}

long double DietRiskFunction::WideTermForAge(ResultKind kind, qint32) const
{
    const bool cancer = kind == ResultKind::Cancer;
    // The cast on the first factor carries the whole product in long double. The slope factor is
    // left out here and handed over separately below.
    const long double intake = (long double)ingestionRate_ * fractionIngested_ * exposureFrequency_ * exposureDuration_
                               * (cancer && Radionuclide() ? kDietGramsPerKilogram : 1.0);
    const double dose = ReferenceDoseInForce(exposureDuration_, oralReferenceDose_, subChronicOralReferenceDose_);
    // The values are matched by position, and most are plain doubles, so a swapped pair would
    // compile unnoticed.
    return WideIntakeTerm(cancer, {Radionuclide(), intake, oralSlopeFactor_, dose, bodyWeight_, lifeTime_, exposureDuration_});
}

bool DietRiskFunction::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Body Weight"), QStringLiteral("kg"), QStringLiteral("BW"), bodyWeight_},
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"),
                                  exposureDuration_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Ingestion Rate"), QStringLiteral("kg/day"), QStringLiteral("IR"),
                                  ingestionRate_},
                                 {QStringLiteral("Fraction Ingested"), QStringLiteral("unitless"), QStringLiteral("FI"),
                                  fractionIngested_},
                             });
    return true;
}

bool DietRiskFunction::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows = {
        {QStringLiteral("Oral Slope Factor"), QStringLiteral("(mg/kg-day)^-1"), QStringLiteral("SFo"), oralSlopeFactor_}};
    // A radionuclide gets the slope factor row alone, since its hazard denominator reads no
    // reference dose.
    if (!Radionuclide()) {
        rows << ParameterAttributeRow{QStringLiteral("Subchronic Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("SRfDo"), subChronicOralReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Oral Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("RfDo"), oralReferenceDose_};
    }
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kChemicalParametersHeader), rows);
    return true;
}

} // namespace humanhealth
