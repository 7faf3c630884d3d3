/*
 * Combines the dose-response denominators of a collection's pathways into one term for a receptor,
 * separately for cancer and for hazard. Summed does the work in a fixed order: the receptor's
 * values, the collection, the pathways' checks, and last the division. Check hands out its verdict
 * and the two term methods its value, so both follow the same rules. Nothing is cached: each call
 * walks the collection again.
 */
#include "humanhealth/pathways/clsSummedRiskTerms.h"

#include "humanhealth/pathways/CombinedPathwayTotal.h"
#include "humanhealth/pathways/colRiskFunctions.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <cmath>

namespace humanhealth {

namespace {

PathwayCheck Stated(PathwayState state, QList<CheckedInput> inputs = {}, const QString& detail = {})
{
    PathwayCheck check;
    check.state = state;
    check.inputs = std::move(inputs);
    check.detail = detail;
    return check;
}

} // namespace

clsSummedRiskTerms::Sum clsSummedRiskTerms::Summed(ResultKind kind) const
{
    Sum sum;
    // The receptor's own values first: a value out of range is named even where another is
    // absent, as a pathway's check does.
    QList<CheckedInput> receptor;
    // A radionuclide's cancer numerator is 1, so body weight and lifetime are neither read nor
    // checked for it.
    if (!(kind == ResultKind::Cancer && radionuclide_))
        receptor = {{QStringLiteral("Body Weight"), QStringLiteral("BW"), bodyWeight_, false},
                    {QStringLiteral("Life Time"), QStringLiteral("LT"), lifeTime_, false}};
    QList<CheckedInput> absent;
    for (const CheckedInput& input : receptor) {
        // NaN fails both comparisons and falls through to the absent test below. The first value
        // out of range ends the sum, while absent ones are gathered and reported together.
        if (input.value < 0.0 || (IsReceptorDivisor(input.symbol) && input.value == 0.0)) {
            sum.check = Stated(PathwayState::Refused, {input});
            return sum;
        }
        if (std::isnan(input.value))
            absent << input;
    }
    if (!absent.isEmpty()) {
        sum.check = Stated(PathwayState::NotComputed, absent);
        return sum;
    }
    if (!collection_) {
        sum.check = Stated(PathwayState::NotComputed, {}, QStringLiteral("no pathway is given to sum"));
        return sum;
    }

    PartsCheck parts;
    QList<CheckedInput> read = receptor;
    double denominators = 0.0;
    for (const std::shared_ptr<IRiskFunction>& pathway : *collection_) {
        if (dynamic_cast<const CombinedPathwayTotal*>(pathway.get()))
            continue;
        PathwayCheck check = pathway->CheckOfDenominator(kind);
        if (check.key.isEmpty())
            check.key = pathway->Key();
        // The check is moved from here and must not be read afterwards. A denominator is asked for
        // only when Add returns true.
        if (parts.Add(std::move(check))) {
            for (const CheckedInput& input : pathway->InputsRead(kind))
                if (!IsReceptorDivisor(input.symbol))
                    read << input;
            denominators += (kind == ResultKind::Cancer ? pathway->CarcinogenicDenominatorTerm()
                                                        : pathway->NonCarcinogenicDenominatorTerm())
                                .Value();
        }
    }
    sum.check = parts.Result(QString(), QStringLiteral("no pathway of the sum applies"));
    if (sum.check.state != PathwayState::Computed)
        return sum;
    // Averaged over the lifetime, not an exposure duration: the sum serves a lifetime receptor.
    const double numerator =
        kind == ResultKind::Cancer && radionuclide_ ? 1.0 : bodyWeight_ * lifeTime_ * kDaysPerYear;
    // With BW 70, LT 70 and denominators 2 and 3 the term is 70 x 70 x 365 / 5 = 357700; a
    // radionuclide's cancer term would be 1 / 5 = 0.2.
    const double term = Quotient(numerator, denominators);
    // A zero, negative, infinite or NaN term becomes a check that carries the values read, not a
    // result.
    if (!std::isfinite(term) || !(term > 0.0)) {
        sum.check = UncomputableResult(QString(), read);
        return sum;
    }
    sum.value = term;
    return sum;
}

PathwayCheck clsSummedRiskTerms::Check(ResultKind kind) const
{
    return Summed(kind).check;
}

VariantResult clsSummedRiskTerms::SummedNonCarcinogenTerms() const
{
    const Sum sum = Summed(ResultKind::Hazard);
    return sum.check.state == PathwayState::Computed ? VariantResult::Of(sum.value) : VariantResult::Failed();
}

VariantResult clsSummedRiskTerms::SummedCarcinogenTerms() const
{
    const Sum sum = Summed(ResultKind::Cancer);
    return sum.check.state == PathwayState::Computed ? VariantResult::Of(sum.value) : VariantResult::Failed();
}

} // namespace humanhealth
