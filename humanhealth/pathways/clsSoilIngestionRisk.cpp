/*
 * Computes cancer and hazard terms for swallowed soil from separate adult and child inputs. The
 * cancer path sums both periods into one denominator, while the hazard path keeps them apart and
 * NoncarcinogenicTermForAge selects one. The radionuclide flag changes the formula itself: body
 * weight, lifetime and the reference doses drop out and the mass unit becomes the gram. The
 * parameter tables and equation texts at the end restate these formulas and must follow any change
 * to them.
 */
#include "humanhealth/pathways/clsSoilIngestionRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

namespace humanhealth {

namespace {
// kg of soil per mg, for chemical concentrations in mg/kg.
constexpr double kSoilIngestionKilogramsPerMilligram = 1E-6;
// g of soil per mg, for radionuclide activities per gram.
constexpr double kSoilIngestionGramsPerMilligram = 0.001;
} // namespace

clsSoilIngestionRisk::clsSoilIngestionRisk() : IRiskFunction(QStringLiteral("Ingestion")) {}

// Adds the adult and child periods, each with its own rate and duration; frequency and fraction
// ingested are common to both.
VariantResult clsSoilIngestionRisk::CarcinogenicDenominatorTerm() const
{
    if (Radionuclide()) {
        // Intake is not divided by body weight for a radionuclide. With 100 mg/day for 20 years
        // and 200 mg/day for 6 years the sum is 2000 + 1200 = 3200.
        const double ingestedSoil = adultIngestionRate_ * adultExposureDuration_ + childIngestionRate_ * childExposureDuration_;
        return VariantResult::Term(oralSlopeFactor_ * kSoilIngestionGramsPerMilligram * exposureFrequency_ * fractionIngested_ *
                                   ingestedSoil);
    }
    // Each period is divided by its own body weight before adding, because one average weight
    // would understate the child. The same intakes with 80 kg and 15 kg give 2000 / 80 + 1200 / 15
    // = 25 + 80 = 105, so the shorter child period dominates.
    const double ageAdjusted = Quotient(adultIngestionRate_ * adultExposureDuration_, adultBodyWeight_) +
                               Quotient(childIngestionRate_ * childExposureDuration_, childBodyWeight_);
    return VariantResult::Term(oralSlopeFactor_ * kSoilIngestionKilogramsPerMilligram * exposureFrequency_ * fractionIngested_ *
                               ageAdjusted);
}

VariantResult clsSoilIngestionRisk::CarcinogenicTerm() const
{
    // Only the chemical form averages over a lifetime. For the sum of 105, with SFo 1, EF 350, FI
    // 1 and LT 70, the term is 25,550 / (1E-6 x 350 x 105), about 695,000.
    const double numerator = Radionuclide() ? 1.0 : lifeTime_ * kDaysPerYear;
    return VariantResult::Term(Quotient(numerator, CarcinogenicDenominatorTerm().Value()));
}

// The dose enters as its reciprocal, so a smaller reference dose raises the denominator and lowers
// the term. A radionuclide returns 0 before any dose is read.
double clsSoilIngestionRisk::AdultNonCarcinogenicDenominatorTerm() const
{
    if (Radionuclide())
        return 0.0;
    // Adult and child share the two stored doses, but each picks by its own duration, so one may
    // use the chronic dose while the other uses the subchronic one.
    const double dose = ReferenceDoseInForce(adultExposureDuration_, oralReferenceDose_, oralSubChronicReferenceDose_);
    return VariantResult::Term(Quotient(1.0, dose) * kSoilIngestionKilogramsPerMilligram * adultExposureDuration_ *
                               exposureFrequency_ * adultIngestionRate_ * fractionIngested_)
        .Value();
}

double clsSoilIngestionRisk::ChildNoncarcinogenicDenominatorTerm() const
{
    if (Radionuclide())
        return 0.0;
    // The child's own duration decides between the chronic and the subchronic dose.
    const double dose = ReferenceDoseInForce(childExposureDuration_, oralReferenceDose_, oralSubChronicReferenceDose_);
    return VariantResult::Term(Quotient(1.0, dose) * kSoilIngestionKilogramsPerMilligram * childExposureDuration_ *
                               exposureFrequency_ * childIngestionRate_ * fractionIngested_)
        .Value();
}

// The duration stands in numerator and denominator and cancels, leaving it to act through the dose
// choice. With BWa 80, EDa 20, IRa 100, EF 350, FI 1 and a dose of 0.5 the term is 584,000 / 1.4,
// about 417,000.
double clsSoilIngestionRisk::AdultNoncarcinogenicTerm() const
{
    return VariantResult::Term(Quotient(adultBodyWeight_ * adultExposureDuration_ * kDaysPerYear,
                                        AdultNonCarcinogenicDenominatorTerm()))
        .Value();
}

// At the same dose, EF and FI, a child of 15 kg taking 200 mg/day for 6 years gets 32,850 / 0.84,
// about 39,100. That is over ten times stricter than the adult figure.
double clsSoilIngestionRisk::ChildNoncarcinogenicTerm() const
{
    return VariantResult::Term(Quotient(childBodyWeight_ * childExposureDuration_ * kDaysPerYear,
                                        ChildNoncarcinogenicDenominatorTerm()))
        .Value();
}

// The age is compared for equality with two codes and is not treated as a range of years.
VariantResult clsSoilIngestionRisk::NoncarcinogenicTermForAge(qint32 age) const
{
    if (age == kAdultAge)
        return VariantResult::Term(AdultNoncarcinogenicTerm());
    if (age == kChildAge)
        return VariantResult::Term(ChildNoncarcinogenicTerm());
    // An age matching neither code yields a zero term, not the failure value, so callers have to
    // pass one of the two codes.
    return VariantResult::Term(0.0);
}

bool clsSoilIngestionRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    // Lists the adult and child inputs side by side whatever the contaminant, although body
    // weights and lifetime do not enter the radionuclide formula.
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Adult Body Weight"), QStringLiteral("kg"), QStringLiteral("BWa"), adultBodyWeight_},
                                 {QStringLiteral("Adult Exposure Duration"), QStringLiteral("yr"), QStringLiteral("EDa"),
                                  adultExposureDuration_},
                                 {QStringLiteral("Adult Ingestion Rate"), QStringLiteral("mg/day"), QStringLiteral("IRa"),
                                  adultIngestionRate_},
                                 {QStringLiteral("Child Body Weight"), QStringLiteral("kg"), QStringLiteral("BWc"), childBodyWeight_},
                                 {QStringLiteral("Child Exposure Duration"), QStringLiteral("yr"), QStringLiteral("EDc"),
                                  childExposureDuration_},
                                 {QStringLiteral("Child Ingestion Rate"), QStringLiteral("mg/day"), QStringLiteral("IRc"),
                                  childIngestionRate_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Fraction Ingested"), QStringLiteral("unitless"), QStringLiteral("FI"),
                                  fractionIngested_},
                                 {QStringLiteral("Life Time"), QStringLiteral("yr"), QStringLiteral("LT"), lifeTime_},
                             });
    return true;
}

bool clsSoilIngestionRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    QList<ParameterAttributeRow> rows = {
        {QStringLiteral("Oral Slope Factor"), QStringLiteral("(mg/kg-day)^-1"), QStringLiteral("SFo"), oralSlopeFactor_},
    };
    // The reference doses serve the hazard terms alone, which do not read them for a radionuclide,
    // so their rows are left out.
    if (!Radionuclide())
        rows << ParameterAttributeRow{QStringLiteral("Oral Reference Dose"), QStringLiteral("mg/kg-day"), QStringLiteral("RfDo"),
                                      oralReferenceDose_}
             << ParameterAttributeRow{QStringLiteral("Subchronic Reference Dose"), QStringLiteral("mg/kg-day"),
                                      QStringLiteral("SRfDo"), oralSubChronicReferenceDose_};
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kChemicalParametersHeader), rows);
    return true;
}

QString clsSoilIngestionRisk::IntakeEquation() const
{
    // These two file names must match those in EquationImages, where they are written out again.
    return RiskModelsPath(Radionuclide() ? QStringLiteral("soil_rad_ingestion.jpg") : QStringLiteral("soil_nonrad_ingestion.jpg"));
}

QList<EquationImage> clsSoilIngestionRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/soil_nonrad_ingestion.jpg"), QStringLiteral("Soil ingestion, chemicals"),
         {QStringLiteral("CarcinogenicTerm = LT x 365 / (SFo x 1E-6 x EF x FI x (IRa x EDa / BWa + IRc x EDc / BWc))"),
          QStringLiteral("NoncarcinogenicTerm(adult) = BWa x EDa x 365 / ((1 / RfDo) x 1E-6 x EDa x EF x IRa x FI)"),
          QStringLiteral("NoncarcinogenicTerm(child) = BWc x EDc x 365 / ((1 / RfDo) x 1E-6 x EDc x EF x IRc x FI)"),
          QStringLiteral("SRfDo replaces RfDo when the duration is below 6 years"),
          QStringLiteral("IR: ingestion rate (mg/day)   ED: exposure duration (yr)   BW: body weight (kg)"),
          QStringLiteral("EF: exposure frequency (day/yr)   FI: fraction ingested   LT: lifetime (yr)")}},
        {QStringLiteral("RiskModels/soil_rad_ingestion.jpg"), QStringLiteral("Soil ingestion, radionuclides"),
         {QStringLiteral("CarcinogenicTerm = 1 / (SFo x 0.001 x EF x FI x (IRa x EDa + IRc x EDc))"),
          QStringLiteral("IR: ingestion rate (mg/day)   ED: exposure duration (yr)"),
          QStringLiteral("EF: exposure frequency (day/yr)   FI: fraction ingested   SFo: slope factor")}},
    };
}

} // namespace humanhealth
