/*
 * Turns a pathway's term into results: a risk is a concentration divided by the term, a goal is
 * the term multiplied by a target. The public noncarcinogenic members first settle the age and
 * then hand over to the ForAge members, which a derived class can replace. Where the ordinary
 * double calculation fails, RiskOrWide and GoalOrWide try again with the long double term. The
 * remaining members are defaults for classes without a model, documentation or picture of their
 * own.
 */
#include "humanhealth/pathways/IRiskFunction.h"

#include "humanhealth/pathways/ComponentFolder.h"
#include "humanhealth/pathways/modPathwayRules.h"
#include "platform/runtime/NumberText.h"

#include <cmath>
#include <limits>

namespace humanhealth {

// InputsOf reads these cells back by position (description 1, symbol 3, value 4) and recognises
// kNotANumberText by its wording, so the layout and the texts must change together with it. An
// empty list leaves the header row alone.
void WriteParameterAttributes(StringArray2& asParameterAttributes, const QString& header,
                              const QList<ParameterAttributeRow>& rows)
{
    asParameterAttributes.Resize(int(rows.size()) + 1, 4);
    asParameterAttributes(1, 1) = header;
    asParameterAttributes(1, 2) = QStringLiteral("Units");
    asParameterAttributes(1, 3) = QStringLiteral("Symbol");
    asParameterAttributes(1, 4) = QStringLiteral("Value");
    int row = 2;
    for (const ParameterAttributeRow& attribute : rows) {
        asParameterAttributes(row, 1) = attribute.description;
        asParameterAttributes(row, 2) = attribute.unit;
        asParameterAttributes(row, 3) = attribute.symbol;
        // A value the tables do not hold is shown as absent, never as a number it is not.
        asParameterAttributes(row, 4) = std::isfinite(attribute.value) ? runtime::GeneralNumberText(attribute.value)
                                        : IsNotANumber(attribute.value) ? QString::fromUtf16(kNotANumberText)
                                                                        : QString::fromUtf16(kNoValueText);
        ++row;
    }
}

VariantResult IRiskFunction::NonCarcinogenicDenominatorTerm() const
{
    return VariantResult::NotAvailable();
}

VariantResult IRiskFunction::NoncarcinogenicTerm() const
{
    // Age 0 asks for the default age; whatever the age rule stores back ends in this local.
    qint32 age = 0;
    return NoncarcinogenicTerm(age);
}

VariantResult IRiskFunction::NoncarcinogenicTerm(qint32& alAge) const
{
    return NoncarcinogenicTermForAge(HasAgeTerms() ? ResolveAge(alAge) : alAge);
}

long double IRiskFunction::WideTerm(ResultKind kind, qint32 age) const
{
    // Only a hazard has its age resolved; a cancer term gets the age as passed.
    return WideTermForAge(kind, kind == ResultKind::Hazard && HasAgeTerms() ? ResolveAge(age) : age);
}

long double IRiskFunction::WideTermForAge(ResultKind, qint32) const
{
    return std::numeric_limits<long double>::quiet_NaN();
}

namespace {
bool IsPositiveWide(long double value)
{
    return std::isfinite(value) && value > 0.0L;
}
} // namespace

VariantResult IRiskFunction::RiskOrWide(double concentration, const VariantResult& term, ResultKind kind,
                                        qint32 age) const
{
    const VariantResult risk = RiskFromTerm(concentration, term);
    // A positive term that still failed was itself held by a double, so the wide form is not
    // consulted.
    if (!risk.IsFailure() || term.Value() > 0.0 || !std::isfinite(concentration))
        return risk;
    const long double wide = WideTermForAge(kind, age);
    // The division comes before the narrowing: where long double has the wider range, a term of
    // 1E+310 at concentration 1E+5 gives 1E-305, while the term narrowed first would be infinite
    // and the risk 0.
    return IsPositiveWide(wide) ? VariantResult::Of(double((long double)concentration / wide)) : risk;
}

VariantResult IRiskFunction::GoalOrWide(const VariantResult& term, double target, ResultKind kind, qint32 age,
                                        bool capped) const
{
    const VariantResult goal = GoalFromTerm(term, target);
    if (!goal.IsFailure() || term.Value() > 0.0 || !(target > 0.0) || !std::isfinite(target))
        return goal;
    const long double wide = WideTermForAge(kind, age);
    if (!IsPositiveWide(wide))
        return goal;
    // A wide term of 1E+310 with target 1E-6 gives 1E+304, which fits a double. With target 1 it
    // does not, and only a capped goal gets a number.
    const long double widened = wide * (long double)target;
    if (widened <= (long double)std::numeric_limits<double>::max())
        return VariantResult::Of(double(widened));
    return capped ? VariantResult::Of(std::numeric_limits<double>::max()) : goal;
}

VariantResult IRiskFunction::UnCorrectedCarcinogenicRisk(double adRepresentativeConcentration) const
{
    return RiskOrWide(adRepresentativeConcentration, CarcinogenicTerm(), ResultKind::Cancer, 0);
}

VariantResult IRiskFunction::CorrectedCarcinogenicRisk(double adRepresentativeConcentration) const
{
    // The correction comes after the fallback, so it works on the same linear risk that the
    // uncorrected member returns.
    return CorrectedRisk(RiskOrWide(adRepresentativeConcentration, CarcinogenicTerm(), ResultKind::Cancer, 0));
}

VariantResult IRiskFunction::NonCarcinogenicRisk(double adRepresentativeConcentration) const
{
    qint32 age = 0;
    return NonCarcinogenicRisk(adRepresentativeConcentration, age);
}

VariantResult IRiskFunction::NonCarcinogenicRisk(double adRepresentativeConcentration, qint32& alAge) const
{
    return NonCarcinogenicRiskForAge(adRepresentativeConcentration, HasAgeTerms() ? ResolveAge(alAge) : alAge);
}

VariantResult IRiskFunction::CarcinogenicPRG(double adTargetRisk) const
{
    // A radionuclide goal skips CapGoal, so it must not receive the largest double as a
    // placeholder; it keeps its failure instead.
    const VariantResult goal = GoalOrWide(CarcinogenicTerm(), adTargetRisk, ResultKind::Cancer, 0, !Radionuclide());
    return Radionuclide() ? goal : CapGoal(goal, kGoalCap);
}

VariantResult IRiskFunction::NoncarcinogenicPRG(double adTargetHealthIndex) const
{
    qint32 age = 0;
    return NoncarcinogenicPRG(adTargetHealthIndex, age);
}

VariantResult IRiskFunction::NoncarcinogenicPRG(double adTargetHealthIndex, qint32& alAge) const
{
    return NoncarcinogenicPRGForAge(adTargetHealthIndex, HasAgeTerms() ? ResolveAge(alAge) : alAge);
}

VariantResult IRiskFunction::Min(const VariantResult& FirstNumber, const VariantResult& SecondNumber) const
{
    // The namespace qualifier is needed: a plain Min would find this member and call itself
    // without end.
    return humanhealth::Min(FirstNumber, SecondNumber);
}

bool IRiskFunction::SetParameterAttributes(StringArray2&) const
{
    return false;
}

bool IRiskFunction::SetToxicologicalParameterAttributes(StringArray2&) const
{
    return false;
}

QString IRiskFunction::IntakeEquation() const
{
    return QString();
}

QString IRiskFunction::RiskEquation() const
{
    return RiskModelsPath(QStringLiteral("risk.jpg"));
}

QString IRiskFunction::PRGEquation() const
{
    return QStringLiteral("hazard.jpg");
}

VariantResult IRiskFunction::NoncarcinogenicTermForAge(qint32) const
{
    return VariantResult::NotAvailable();
}

VariantResult IRiskFunction::NonCarcinogenicRiskForAge(double adRepresentativeConcentration, qint32 age) const
{
    // The same resolved age goes to both the term and its wide form, so the fallback cannot mix
    // child and adult.
    return RiskOrWide(adRepresentativeConcentration, NoncarcinogenicTermForAge(age), ResultKind::Hazard, age);
}

VariantResult IRiskFunction::NoncarcinogenicPRGForAge(double adTargetHealthIndex, qint32 age) const
{
    return CapGoal(GoalOrWide(NoncarcinogenicTermForAge(age), adTargetHealthIndex, ResultKind::Hazard, age, true),
                   kGoalCap);
}

} // namespace humanhealth
