/*
 * Computes the cancer and noncancer terms for drinking water. The litres drunk over the exposure
 * are weighted by the slope factor or by the inverse of the reference dose, and the term is the
 * numerator over that denominator: the concentration at which the risk or the hazard quotient is
 * 1. Chemicals and radionuclides share the cancer denominator and part only at the numerator,
 * while the noncancer side is for chemicals. WideTermForAge follows the same formulas in long
 * double and must be kept in step with them.
 */
#include "humanhealth/pathways/clsWaterIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <limits>

namespace humanhealth {

VariantResult clsWaterIngestionRisk::CarcinogenicDenominatorTerm() const
{
    // With IR 2 L/day, EF 350 and ED 30 the intake is 21,000 L; a slope factor of 0.5 makes the
    // denominator 10,500.
    return VariantResult::Term(oralSlopeFactor_ * waterIngestionRate_ * exposureFrequency_ * exposureDuration_);
}

VariantResult clsWaterIngestionRisk::CarcinogenicTerm() const
{
    const double denominator = CarcinogenicDenominatorTerm().Value();
    // A radionuclide's slope factor is already risk per unit of activity taken in, so neither body
    // weight nor lifetime averaging enters. For a chemical the factor is per mg/kg-day, and both
    // are needed: 70 x 70 x 365 / 10,500 is about 170 mg/L.
    if (Radionuclide())
        return VariantResult::Term(Quotient(1.0, denominator));
    return VariantResult::Term(Quotient(bodyWeight_ * lifeTime_ * kDaysPerYear, denominator));
}

VariantResult clsWaterIngestionRisk::NonCarcinogenicDenominatorTerm() const
{
    // Leaves before the reference dose is looked up, since the hazard quotient is for chemicals.
    // The zero then becomes the divisor in NoncarcinogenicTermForAge.
    if (Radionuclide())
        return VariantResult::Term(0.0);
    // Exposures shorter than six years are judged against the subchronic dose when the profile
    // has one; the chronic dose would understate the hazard of a short, heavier exposure.
    const double referenceDose =
        ReferenceDoseInForce(exposureDuration_, oralReferenceDose_, subChronicOralReferenceDose_);
    return VariantResult::Term(Quotient(1.0, referenceDose) * waterIngestionRate_ * exposureFrequency_ *
                               exposureDuration_);
}

VariantResult clsWaterIngestionRisk::NoncarcinogenicTermForAge(qint32) const
{
    // ED cancels between numerator and denominator, so it acts only by selecting the dose. For
    // 21,000 L, a dose of 0.02 and BW 70 the result is 766,500 / 1,050,000 = 0.73 mg/L. The age
    // plays no part.
    return VariantResult::Term(
        Quotient(bodyWeight_ * exposureDuration_ * kDaysPerYear, NonCarcinogenicDenominatorTerm().Value()));
}

long double clsWaterIngestionRisk::WideTermForAge(ResultKind kind, qint32) const
{
    using Wide = long double;
    // Widened factor by factor, so the product is not first rounded to double.
    const Wide intake = Wide(waterIngestionRate_) * Wide(exposureFrequency_) * Wide(exposureDuration_);
    const double dose = ReferenceDoseInForce(exposureDuration_, oralReferenceDose_, subChronicOralReferenceDose_);
    // Radionuclides are not turned away beforehand as in the dermal pathway: the flag goes along
    // with the intake. The dose is passed for the cancer kind too, although the cancer formula has
    // no use for it.
    return WideIntakeTerm(kind == ResultKind::Cancer,
                          {Radionuclide(), intake, oralSlopeFactor_, dose, bodyWeight_, lifeTime_, exposureDuration_});
}

bool clsWaterIngestionRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Body Weight"), QStringLiteral("kg"), QStringLiteral("BW"), bodyWeight_},
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"),
                                  exposureDuration_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Ingestion Rate"), QStringLiteral("L/day"), QStringLiteral("IR"),
                                  waterIngestionRate_},
                             });
    return true;
}

bool clsWaterIngestionRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows = {
        {QStringLiteral("Oral Slope Factor"), QStringLiteral("(mg/kg-day)^-1"), QStringLiteral("SFo"), oralSlopeFactor_},
    };
    // A radionuclide gets the slope factor row alone, because the two doses enter only the hazard
    // quotient.
    if (!Radionuclide())
        rows << ParameterAttributeRow{QStringLiteral("Subchronic Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("SRfDo"), subChronicOralReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Oral Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("RfDo"), oralReferenceDose_};
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kChemicalParametersHeader), rows);
    return true;
}

QString clsWaterIngestionRisk::IntakeEquation() const
{
    // These names must stay the same as the ones listed in EquationImages, where they carry the
    // RiskModels folder in front.
    return RiskModelsPath(Radionuclide() ? QStringLiteral("water_rad_ingestion.jpg")
                                         : QStringLiteral("water_nonrad_ingestion.jpg"));
}

QList<EquationImage> clsWaterIngestionRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/water_nonrad_ingestion.jpg"), QStringLiteral("Drinking water ingestion, chemicals"),
         {QStringLiteral("Intake = C x IR x EF x ED / (BW x AT x 365)"),
          QStringLiteral("Cancer: AT = LT;   noncancer: AT = ED and intake / RfDo"),
          QStringLiteral("RfDo: the subchronic SRfDo when ED < 6 yr and SRfDo is not 0"),
          QStringLiteral("C: mg/L   IR: L/day   EF: day/yr   ED, LT: yr   BW: kg")}},
        {QStringLiteral("RiskModels/water_rad_ingestion.jpg"), QStringLiteral("Drinking water ingestion, radionuclides"),
         {QStringLiteral("Risk = C x SFo x IR x EF x ED"),
          QStringLiteral("C: activity per L   SFo: risk per unit activity"),
          QStringLiteral("IR: L/day   EF: day/yr   ED: yr")}},
    };
}

} // namespace humanhealth
