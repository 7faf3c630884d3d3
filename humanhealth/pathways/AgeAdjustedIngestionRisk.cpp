#include "humanhealth/pathways/AgeAdjustedIngestionRisk.h"

#include "humanhealth/pathways/modPathwayRules.h"

#include <cmath>
#include <limits>

namespace humanhealth {

namespace {

// A scenario without a child (a worker) sets the child's duration or rate to 0 and may leave
// the weight blank. Eating nothing adds nothing, whatever the weight (absent included); an
// intake over a weight that is 0 or absent fails the term.
double PeriodIntakePerBodyWeight(double amountEaten, double bodyWeight)
{
    if (amountEaten == 0.0)
        return 0.0;
    return Quotient(amountEaten, bodyWeight);
}

bool IsChildInput(const QString& symbol)
{
    return symbol == QLatin1String("BWc") || symbol == QLatin1String("EDc") || symbol == QLatin1String("IRc");
}

bool IsAdultInput(const QString& symbol)
{
    return symbol == QLatin1String("BWa") || symbol == QLatin1String("EDa") || symbol == QLatin1String("IRa");
}

} // namespace

VariantResult AgeAdjustedIngestionRisk::CarcinogenicDenominatorTerm() const
{
    if (Radionuclide()) {
        const double amountEaten = adultIngestionRate_ * adultExposureDuration_ + childIngestionRate_ * childExposureDuration_;
        return VariantResult::Term(oralSlopeFactor_ * radionuclideFactor_ * exposureFrequency_ * fractionIngested_
                                   * amountEaten);
    }
    const double ageAdjusted = PeriodIntakePerBodyWeight(adultIngestionRate_ * adultExposureDuration_, adultBodyWeight_)
        + PeriodIntakePerBodyWeight(childIngestionRate_ * childExposureDuration_, childBodyWeight_);
    return VariantResult::Term(oralSlopeFactor_ * chemicalFactor_ * exposureFrequency_ * fractionIngested_ * ageAdjusted);
}

bool AgeAdjustedIngestionRisk::UsesInput(const QString& symbol, ResultKind kind, qint32 age) const
{
    if (!IRiskFunction::UsesInput(symbol, kind, age))
        return false;
    if (kind == ResultKind::Hazard)
        return age == kChildAge ? !IsAdultInput(symbol) : !IsChildInput(symbol);
    // A period in which nothing is eaten does not need its body weight.
    if (IsChildInput(symbol))
        return childIngestionRate_ * childExposureDuration_ != 0.0 || symbol != QLatin1String("BWc");
    if (IsAdultInput(symbol))
        return adultIngestionRate_ * adultExposureDuration_ != 0.0 || symbol != QLatin1String("BWa");
    return true;
}

VariantResult AgeAdjustedIngestionRisk::CarcinogenicTerm() const
{
    const double denominator = CarcinogenicDenominatorTerm().Value();
    if (Radionuclide())
        return VariantResult::Term(Quotient(1.0, denominator));
    return VariantResult::Term(Quotient(lifeTime_ * kDaysPerYear, denominator));
}

double AgeAdjustedIngestionRisk::NoncarcinogenicDenominatorForPeriod(double exposureDuration, double ingestionRate) const
{
    if (Radionuclide())
        return 0.0;
    const double dose = ReferenceDoseInForce(exposureDuration, oralReferenceDose_, oralSubChronicReferenceDose_);
    return VariantResult::Term(Quotient(1.0, dose) * chemicalFactor_ * exposureDuration * exposureFrequency_
                               * ingestionRate * fractionIngested_)
        .Value();
}

double AgeAdjustedIngestionRisk::NoncarcinogenicTermForPeriod(double bodyWeight, double exposureDuration,
                                                              double ingestionRate) const
{
    return Quotient(bodyWeight * exposureDuration * kDaysPerYear,
                    NoncarcinogenicDenominatorForPeriod(exposureDuration, ingestionRate));
}

VariantResult AgeAdjustedIngestionRisk::NoncarcinogenicTermForAge(qint32 age) const
{
    if (age == kAdultAge)
        return VariantResult::Term(
            NoncarcinogenicTermForPeriod(adultBodyWeight_, adultExposureDuration_, adultIngestionRate_));
    if (age == kChildAge)
        return VariantResult::Term(
            NoncarcinogenicTermForPeriod(childBodyWeight_, childExposureDuration_, childIngestionRate_));
    return VariantResult::Term(0.0);
}

long double AgeAdjustedIngestionRisk::WideTermForAge(ResultKind kind, qint32 age) const
{
    using Wide = long double;
    const Wide frequency = Wide(exposureFrequency_) * Wide(fractionIngested_);
    if (kind == ResultKind::Cancer) {
        if (Radionuclide())
            return WideQuotient(1.0L, Wide(oralSlopeFactor_) * Wide(radionuclideFactor_) * frequency
                                      * (Wide(adultIngestionRate_) * Wide(adultExposureDuration_)
                                         + Wide(childIngestionRate_) * Wide(childExposureDuration_)));
        const auto period = [](Wide rate, Wide duration, Wide bodyWeight) {
            const Wide eaten = rate * duration;
            return eaten == 0.0L ? 0.0L : eaten / bodyWeight;
        };
        const Wide ageAdjusted = period(adultIngestionRate_, adultExposureDuration_, adultBodyWeight_)
                                 + period(childIngestionRate_, childExposureDuration_, childBodyWeight_);
        return WideQuotient(Wide(lifeTime_) * Wide(kDaysPerYear),
                        Wide(oralSlopeFactor_) * Wide(chemicalFactor_) * frequency * ageAdjusted);
    }
    if (Radionuclide() || (age != kAdultAge && age != kChildAge))
        return std::numeric_limits<Wide>::quiet_NaN();
    const bool adult = age == kAdultAge;
    const Wide bodyWeight = adult ? adultBodyWeight_ : childBodyWeight_;
    const Wide duration = adult ? adultExposureDuration_ : childExposureDuration_;
    const Wide rate = adult ? adultIngestionRate_ : childIngestionRate_;
    const Wide dose = ReferenceDoseInForce(double(duration), oralReferenceDose_, oralSubChronicReferenceDose_);
    return WideQuotient(bodyWeight * duration * Wide(kDaysPerYear) * dose,
                    Wide(chemicalFactor_) * duration * frequency * rate);
}

bool AgeAdjustedIngestionRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(
        asParameterAttributes, QString::fromLatin1(kScenarioParametersHeader),
        {
            {QStringLiteral("Adult Body Weight"), QStringLiteral("kg"), QStringLiteral("BWa"), adultBodyWeight_},
            {QStringLiteral("Adult Exposure Duration"), QStringLiteral("yr"), QStringLiteral("EDa"), adultExposureDuration_},
            {QStringLiteral("Adult Ingestion Rate"), rateUnit_, QStringLiteral("IRa"), adultIngestionRate_},
            {QStringLiteral("Child Body Weight"), QStringLiteral("kg"), QStringLiteral("BWc"), childBodyWeight_},
            {QStringLiteral("Child Exposure Duration"), QStringLiteral("yr"), QStringLiteral("EDc"), childExposureDuration_},
            {QStringLiteral("Child Ingestion Rate"), rateUnit_, QStringLiteral("IRc"), childIngestionRate_},
            {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"), exposureFrequency_},
            {QStringLiteral("Fraction Ingested"), QStringLiteral("unitless"), QStringLiteral("FI"), fractionIngested_},
            {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
        });
    return true;
}

bool AgeAdjustedIngestionRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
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

} // namespace humanhealth
