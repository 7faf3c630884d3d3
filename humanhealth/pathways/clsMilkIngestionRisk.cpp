#include "humanhealth/pathways/clsMilkIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

namespace humanhealth {

namespace {
// A radionuclide's slope factor is per unit of activity taken in; milk is weighed in kg and
// its activity given per g.
constexpr double kMilkGramsPerKilogram = 1000.0;
} // namespace

VariantResult clsMilkIngestionRisk::CarcinogenicDenominatorTerm() const
{
    if (Radionuclide()) {
        const double milkTaken = adultIngestionRate_ * adultExposureDuration_ + childIngestionRate_ * childExposureDuration_;
        return VariantResult::Term(oralSlopeFactor_ * kMilkGramsPerKilogram * exposureFrequency_ * fractionIngested_
                                   * milkTaken);
    }
    const double ageAdjusted = Quotient(adultIngestionRate_ * adultExposureDuration_, adultBodyWeight_)
        + Quotient(childIngestionRate_ * childExposureDuration_, childBodyWeight_);
    return VariantResult::Term(oralSlopeFactor_ * exposureFrequency_ * fractionIngested_ * ageAdjusted);
}

VariantResult clsMilkIngestionRisk::CarcinogenicTerm() const
{
    const double denominator = CarcinogenicDenominatorTerm().Value();
    if (Radionuclide())
        return VariantResult::Term(Quotient(1.0, denominator));
    return VariantResult::Term(Quotient(lifeTime_ * kDaysPerYear, denominator));
}

double clsMilkIngestionRisk::NoncarcinogenicDenominatorForPeriod(double exposureDuration, double ingestionRate) const
{
    if (Radionuclide())
        return 0.0;
    const double dose = ReferenceDoseInForce(exposureDuration, oralReferenceDose_, oralSubChronicReferenceDose_);
    const double denominator = Quotient(1.0, dose) * exposureDuration * exposureFrequency_ * ingestionRate * fractionIngested_;
    return VariantResult::Term(denominator).Value();
}

double clsMilkIngestionRisk::NoncarcinogenicTermForPeriod(double bodyWeight, double exposureDuration,
                                                          double ingestionRate) const
{
    return Quotient(bodyWeight * exposureDuration * kDaysPerYear,
                    NoncarcinogenicDenominatorForPeriod(exposureDuration, ingestionRate));
}

VariantResult clsMilkIngestionRisk::NoncarcinogenicTermForAge(qint32 age) const
{
    if (age == kAdultAge)
        return VariantResult::Term(
            NoncarcinogenicTermForPeriod(adultBodyWeight_, adultExposureDuration_, adultIngestionRate_));
    if (age == kChildAge)
        return VariantResult::Term(
            NoncarcinogenicTermForPeriod(childBodyWeight_, childExposureDuration_, childIngestionRate_));
    return VariantResult::Term(0.0);
}

bool clsMilkIngestionRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(
        asParameterAttributes, QString::fromLatin1(kScenarioParametersHeader),
        {
            {QStringLiteral("Adult Body Weight"), QStringLiteral("kg"), QStringLiteral("BWa"), adultBodyWeight_},
            {QStringLiteral("Adult Exposure Duration"), QStringLiteral("yr"), QStringLiteral("EDa"), adultExposureDuration_},
            {QStringLiteral("Adult Ingestion Rate"), QStringLiteral("kg/day"), QStringLiteral("IRa"), adultIngestionRate_},
            {QStringLiteral("Child Body Weight"), QStringLiteral("kg"), QStringLiteral("BWc"), childBodyWeight_},
            {QStringLiteral("Child Exposure Duration"), QStringLiteral("yr"), QStringLiteral("EDc"), childExposureDuration_},
            {QStringLiteral("Child Ingestion Rate"), QStringLiteral("kg/day"), QStringLiteral("IRc"), childIngestionRate_},
            {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"), exposureFrequency_},
            {QStringLiteral("Fraction Ingested"), QStringLiteral("unitless"), QStringLiteral("FI"), fractionIngested_},
            {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
        });
    return true;
}

bool clsMilkIngestionRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows = {
        {QStringLiteral("Oral Slope Factor"), QStringLiteral("(mg/kg-day)^-1"), QStringLiteral("SFo"), oralSlopeFactor_}};
    if (!Radionuclide()) {
        rows << ParameterAttributeRow{QStringLiteral("Oral Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("RfDo"), oralReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Subchronic Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("SRfDo"), oralSubChronicReferenceDose_};
    }
    WriteParameterAttributes(asParameterAttributes, QString::fromLatin1(kChemicalParametersHeader), rows);
    return true;
}

QString clsMilkIngestionRisk::IntakeEquation() const
{
    return ComponentFilePath(QStringLiteral("MilkIngestion.jpeg"));
}

QList<EquationImage> clsMilkIngestionRisk::EquationImages()
{
    return {{QStringLiteral("MilkIngestion.jpeg"), QStringLiteral("Milk ingestion"),
             {QStringLiteral("Cancer term = LT x 365 / (SFo x EF x FI x (IRa x EDa / BWa + IRc x EDc / BWc))"),
              QStringLiteral("Radionuclide: 1 / (SFo x 1000 x EF x FI x (IRa x EDa + IRc x EDc))"),
              QStringLiteral("Hazard term (adult) = BWa x EDa x 365 / ((1 / RfDo) x EDa x EF x IRa x FI)"),
              QStringLiteral("Hazard term (child) = BWc x EDc x 365 / ((1 / RfDo) x EDc x EF x IRc x FI)"),
              QStringLiteral("IR: milk drunk (kg/day)   RfDo: subchronic dose when ED < 6 yr and one exists")}}};
}

} // namespace humanhealth
