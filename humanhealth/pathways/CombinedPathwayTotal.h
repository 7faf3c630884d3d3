#pragma once

#include "humanhealth/pathways/IRiskFunction.h"

#include <QList>

#include <memory>

namespace humanhealth {

class colRiskFunctions;

// The "All" pathway of one medium and land use: the included component pathways (ids 1 to
// NumberOfPathways - 1) of that medium and land use, looked up in the collection, combined so
// that the total risk at a concentration is the sum of the component risks and a goal is the
// concentration at which that sum meets the target. It holds no exposure parameters, no
// title, no denominators, documentation or pictures (those members answer "not available").
//
// A component counts by its check (IRiskFunction::Check): a computed one adds its term; one that
// is not evaluated (no toxicity value for its route, no model for the contaminant's kind) or has
// no exposure is left out, and the total's check names it, so the total is visibly partial; one
// that is not computed or refused makes the total not computed: a total never shows a smaller
// number as the whole. A component missing from the collection or not included is no part of it.
class CombinedPathwayTotal : public IRiskFunction {
public:
    qint32 NumberOfPathways() const { return numberOfPathways_; }
    void setNumberOfPathways(qint32 alNumberOfPathways) { numberOfPathways_ = alNumberOfPathways; }
    qint32 MediaId() const { return mediaId_; }
    void setMediaId(qint32 value) { mediaId_ = value; }
    qint32 ScenarioId() const { return scenarioId_; }
    void setScenarioId(qint32 value) { scenarioId_ = value; }
    // The collection the components are looked up in. The collection holds this object too, so
    // only a weak reference is kept: the collection's owner decides how long both live.
    std::shared_ptr<colRiskFunctions> RiskFunctionsToCombine() const { return riskFunctionsToCombine_.lock(); }
    void setRiskFunctionsToCombine(const std::shared_ptr<colRiskFunctions>& acolRiskFunctionsToCombine)
    {
        riskFunctionsToCombine_ = acolRiskFunctionsToCombine;
    }

    // Not computed when a component is not computed or refused (its check among the parts);
    // computed, with the components left out among the parts, when at least one is computed;
    // else not evaluated (or no exposure when a component has none).
    PathwayCheck Check(ResultKind kind, qint32 age = 0, ResultUse use = ResultUse::Risk) const override;
    // The inputs of the components it adds.
    QList<CheckedInput> InputsRead(ResultKind kind, qint32 age = 0, ResultUse use = ResultUse::Risk) const override;

    VariantResult CarcinogenicDenominatorTerm() const override { return VariantResult::NotAvailable(); }
    // The combined carcinogenic term; the failure value when no component qualifies.
    VariantResult CarcinogenicTerm() const override;

    QString RiskEquation() const override { return QString(); }
    QString PRGEquation() const override { return QString(); }

protected:
    CombinedPathwayTotal() = default;

    // The combined noncarcinogenic term (components are asked without an age: adult terms).
    VariantResult NoncarcinogenicTermForAge(qint32 age) const override;
    // The combined term over the components' wide terms.
    long double WideTermForAge(ResultKind kind, qint32 age) const override;

    // The goal capped at the limit when the goal is a number and the limit greater than 0.
    static VariantResult CapAtLimit(const VariantResult& goal, double limit);

private:
    // 1 / (1/t1 + ... + 1/tn), the concentration at which the summed risks are 1; the failure
    // value for an empty list. The reciprocal sum stays in range where the product of the terms
    // would not.
    static VariantResult CommonTermResult(const QList<double>& terms);

    VariantResult CombinedTerm(ResultKind kind) const;
    // The reciprocal sum in a long double, each component's term or, where its term is beyond a
    // double, its wide term; whether any component needed its wide term.
    long double WideReciprocalSum(ResultKind kind, bool& widened) const;
    // The included components other than the total itself, in pathway order.
    std::vector<std::shared_ptr<IRiskFunction>> Components() const;

    qint32 numberOfPathways_ = 0;
    qint32 mediaId_ = 0;
    qint32 scenarioId_ = 0;
    std::weak_ptr<colRiskFunctions> riskFunctionsToCombine_;
};

} // namespace humanhealth
