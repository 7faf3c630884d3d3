/*
 * Computes the cancer and hazard terms of eating contaminated fish and describes their inputs and
 * equations. Both terms divide a body or time numerator by a denominator built on the same intake
 * product, and the radionuclide flag switches numerator, denominator and parameter rows. The terms
 * hold no target risk or concentration. A second path computes the same terms in long double, so a
 * change to a formula has to be made in both.
 */
#include "humanhealth/pathways/clsFishIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <limits>

namespace humanhealth {

clsFishIngestionRisk::clsFishIngestionRisk() : IRiskFunction(QStringLiteral("Fish Ingestion")) {}

double clsFishIngestionRisk::FishIntake() const
{
    // With BF 10, EF 350, ED 30, FI 0.5 and IR 0.02 the intake is 1050; any single factor left at
    // 0 makes it 0.
    return bioaccumulationFactor_ * fishExposureFrequency_ * exposureDuration_ * fractionIngested_ * fishIngestionRate_;
}

VariantResult clsFishIngestionRisk::CarcinogenicDenominatorTerm() const
{
    // Term turns an overflowed product into the number 0, so the caller divides by 0 in that case
    // and not by infinity.
    return VariantResult::Term(oralSlopeFactor_ * FishIntake());
}

VariantResult clsFishIngestionRisk::CarcinogenicTerm() const
{
    // A radionuclide's slope factor is risk per unit of activity taken in, so body weight and
    // averaging time drop out. With intake 1050 and slope factor 0.1 the denominator is 105: the
    // term is 1 / 105 for a radionuclide, and 70 x 70 x 365 / 105, about 17033, for a chemical.
    const double numerator = Radionuclide() ? 1.0 : bodyWeight_ * lifeTime_ * kDaysPerYear;
    return VariantResult::Term(Quotient(numerator, CarcinogenicDenominatorTerm().Value()));
}

VariantResult clsFishIngestionRisk::NonCarcinogenicDenominatorTerm() const
{
    // The answer is a plain number 0, neither the failure value nor "not available", so IsNumber()
    // holds for it.
    if (Radionuclide())
        return VariantResult::Term(0.0);
    // The exposure duration takes part in choosing between the chronic and the subchronic dose,
    // besides being a factor of the intake.
    const double dose = ReferenceDoseInForce(exposureDuration_, oralReferenceDose_, subChronicOralReferenceDose_);
    return VariantResult::Term(Quotient(FishIntake(), dose));
}

// The age is ignored, since the object holds one body weight and one duration. Duration stands in
// numerator and denominator and cancels, so it matters only through the choice of dose: with
// intake 1050 and dose 0.05, 70 x 30 x 365 / 21000 = 36.5.
VariantResult clsFishIngestionRisk::NoncarcinogenicTermForAge(qint32) const
{
    return VariantResult::Term(
        Quotient(bodyWeight_ * exposureDuration_ * kDaysPerYear, NonCarcinogenicDenominatorTerm().Value()));
}

long double clsFishIngestionRisk::WideTermForAge(ResultKind kind, qint32) const
{
    using Wide = long double;
    // Each factor is widened before the first multiplication; widening the result of FishIntake()
    // would come too late, after a double had already overflowed or underflowed. The factors must
    // stay the same as there.
    const Wide intake = Wide(bioaccumulationFactor_) * Wide(fishExposureFrequency_) * Wide(exposureDuration_)
                        * Wide(fractionIngested_) * Wide(fishIngestionRate_);
    const double dose = ReferenceDoseInForce(exposureDuration_, oralReferenceDose_, subChronicOralReferenceDose_);
    return WideIntakeTerm(kind == ResultKind::Cancer,
                          {Radionuclide(), intake, oralSlopeFactor_, dose, bodyWeight_, lifeTime_, exposureDuration_});
}

bool clsFishIngestionRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Body Weight"), QStringLiteral("kg"), QStringLiteral("BW"), bodyWeight_},
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"), exposureDuration_},
                                 {QStringLiteral("Exposure Frequency - Fish"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  fishExposureFrequency_},
                                 {QStringLiteral("Ingestion Rate"), QStringLiteral("kg/day"), QStringLiteral("IR"), fishIngestionRate_},
                                 {QStringLiteral("Fraction Ingested"), QStringLiteral("unitless"), QStringLiteral("FI"),
                                  fractionIngested_},
                             });
    return true;
}

bool clsFishIngestionRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows = {
        {QStringLiteral("Bioaccumulation Factor"), QStringLiteral("L/kg"), QStringLiteral("BF"), bioaccumulationFactor_},
        {QStringLiteral("Oral Slope Factor"), QStringLiteral("risk/pCi"), QStringLiteral("SFo"), oralSlopeFactor_},
    };
    // A radionuclide gets two rows and a chemical four, so readers of the array should go by its
    // upper bound and not by a fixed row count.
    if (!Radionuclide())
        rows << ParameterAttributeRow{QStringLiteral("Subchronic Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("SRfDo"), subChronicOralReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Oral Reference Dose"), QStringLiteral("mg/kg-day"), QStringLiteral("RfDo"),
                                      oralReferenceDose_};
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kChemicalParametersHeader), rows);
    return true;
}

QString clsFishIngestionRisk::IntakeEquation() const
{
    return RiskModelsPath(Radionuclide() ? QStringLiteral("water_rad_ingestion_fish.jpg")
                                         : QStringLiteral("water_nonrad_ingestion_fish.jpg"));
}

QList<EquationImage> clsFishIngestionRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/water_nonrad_ingestion_fish.jpg"), QStringLiteral("Fish ingestion, chemicals"),
         {QStringLiteral("CarcinogenicTerm = BW x LT x 365 / (SFo x BF x EF x ED x FI x IR)"),
          QStringLiteral("NoncarcinogenicTerm = BW x ED x 365 / (BF x EF x ED x FI x IR / RfDo)"),
          QStringLiteral("SRfDo replaces RfDo when ED is below 6 years"),
          QStringLiteral("BF: bioaccumulation factor (L/kg)   IR: fish ingestion rate (kg/day)   FI: fraction ingested"),
          QStringLiteral("BW: body weight (kg)   EF: exposure frequency (day/yr)   ED, LT: duration, lifetime (yr)")}},
        {QStringLiteral("RiskModels/water_rad_ingestion_fish.jpg"), QStringLiteral("Fish ingestion, radionuclides"),
         {QStringLiteral("CarcinogenicTerm = 1 / (SFo x BF x EF x ED x FI x IR)"),
          QStringLiteral("BF: bioaccumulation factor (L/kg)   IR: fish ingestion rate (kg/day)   FI: fraction ingested"),
          QStringLiteral("SFo: slope factor (risk/pCi)   EF: exposure frequency (day/yr)   ED: exposure duration (yr)")}},
    };
}

} // namespace humanhealth
