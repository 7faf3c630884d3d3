/*
 * Computes the cancer term for gamma radiation from radionuclides in soil, which needs neither
 * body weight nor an intake rate. The denominator is the risk per unit activity over the whole
 * exposure, the term is its reciprocal, and CarcinogenicPRG turns the term into a goal for a
 * target risk. WideTermForAge holds the same formula in long double, so both versions must change
 * together.
 */
#include "humanhealth/pathways/clsSoilExternalRisk.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <limits>

namespace humanhealth {

clsSoilExternalRisk::clsSoilExternalRisk() : IRiskFunction(QStringLiteral("External Exposure")) {}

// With SFX 1E-6, ED 25, EF 146, Se 0.2 and Te 0.5 the result is 1E-6 x 25 x 0.4 x 0.8 x 0.5 =
// 4E-6. Se is the part held back, so a value of 1 brings the denominator to zero.
VariantResult clsSoilExternalRisk::CarcinogenicDenominatorTerm() const
{
    if (!Radionuclide())
        return VariantResult::Failed();
    // The exposure days over 365 are the fraction of each year spent exposed.
    return VariantResult::Of(externalSlopeFactor_ * exposureDuration_ * exposureFrequency_ / kDaysPerYear *
                             (1.0 - gammaShieldingFactor_) * gammaExposureFactor_);
}

VariantResult clsSoilExternalRisk::CarcinogenicTerm() const
{
    // The example's 4E-6 gives a term of 250,000.
    return VariantResult::Term(Quotient(1.0, CarcinogenicDenominatorTerm().Value()));
}

VariantResult clsSoilExternalRisk::CarcinogenicPRG(double adTargetRisk) const
{
    // Age 0 is only a filler, since WideTermForAge ignores its age argument.
    return GoalOrWide(CarcinogenicTerm(), adTargetRisk, ResultKind::Cancer, 0, false);
}

long double clsSoilExternalRisk::WideTermForAge(ResultKind kind, qint32) const
{
    using Wide = long double;
    // Not-a-number marks the two cases without a formula: a hazard request and a chemical.
    if (kind != ResultKind::Cancer || !Radionuclide())
        return std::numeric_limits<Wide>::quiet_NaN();
    // The operands are cast one by one so that no intermediate product is limited to the range of
    // double.
    return WideQuotient(1.0L, Wide(externalSlopeFactor_) * Wide(exposureDuration_) * Wide(exposureFrequency_)
                                  / Wide(kDaysPerYear) * (1.0L - Wide(gammaShieldingFactor_))
                                  * Wide(gammaExposureFactor_));
}

bool clsSoilExternalRisk::SetParameterAttributes(StringArray2& asParameterAttributes) const
{
    // Se is listed as entered, whereas the formula uses 1 - Se.
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kScenarioParametersHeader),
                             {
                                 {QStringLiteral("Exposure Duration"), QStringLiteral("yr"), QStringLiteral("ED"), exposureDuration_},
                                 {QStringLiteral("Exposure Frequency"), QStringLiteral("day/yr"), QStringLiteral("EF"),
                                  exposureFrequency_},
                                 {QStringLiteral("Gamma Shielding Factor"), QStringLiteral("unitless"), QStringLiteral("Se"),
                                  gammaShieldingFactor_},
                                 {QStringLiteral("Gamma Exposure Factor"), QStringLiteral("hr/hr"), QStringLiteral("Te"),
                                  gammaExposureFactor_},
                             });
    return true;
}

bool clsSoilExternalRisk::SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const
{
    WriteParameterAttributes(asParameterAttributes, QLatin1String(kChemicalParametersHeader),
                             {
                                 {QStringLiteral("External Slope Factor"), QStringLiteral("(risk/yr)/(pCi/g)"), QStringLiteral("SFX"),
                                  externalSlopeFactor_},
                             });
    return true;
}

QString clsSoilExternalRisk::IntakeEquation() const
{
    return RiskModelsPath(QStringLiteral("soil_rad_external.jpg"));
}

QList<EquationImage> clsSoilExternalRisk::EquationImages()
{
    return {
        {QStringLiteral("RiskModels/soil_rad_external.jpg"), QStringLiteral("External exposure, radionuclides"),
         {QStringLiteral("CarcinogenicTerm = 1 / (SFX x ED x EF / 365 x (1 - Se) x Te)"),
          QStringLiteral("SFX: external slope factor ((risk/yr)/(pCi/g))   ED: exposure duration (yr)"),
          QStringLiteral("EF: exposure frequency (day/yr)   Se: gamma shielding factor   Te: gamma exposure factor (hr/hr)")}},
    };
}

} // namespace humanhealth
