#include "humanhealth/pathways/CombinedPathwayTotal.h"

#include "humanhealth/pathways/colRiskFunctions.h"
#include "humanhealth/pathways/modPathwayRules.h"

namespace humanhealth {

VariantResult CombinedPathwayTotal::CarcinogenicTerm() const
{
    return CombinedTerm(TermKind::Carcinogenic);
}

VariantResult CombinedPathwayTotal::NoncarcinogenicTermForAge(qint32) const
{
    return CombinedTerm(TermKind::Noncarcinogenic);
}

VariantResult CombinedPathwayTotal::CombinedTerm(TermKind kind) const
{
    const std::shared_ptr<colRiskFunctions> components = RiskFunctionsToCombine();
    if (!components)
        return VariantResult::Failed();
    QList<double> accepted;
    for (qint32 pathway = 1; pathway < numberOfPathways_; ++pathway) {
        const QString key = QString::number(mediaId_) + QString::number(scenarioId_) + QString::number(pathway);
        const std::shared_ptr<IRiskFunction> component = components->Item(key);
        // A total never counts itself, whatever NumberOfPathways says.
        if (!component || component.get() == this || !component->Included())
            continue;
        const VariantResult term =
            kind == TermKind::Carcinogenic ? component->CarcinogenicTerm() : component->NoncarcinogenicTerm();
        if (term.IsAvailable() && term.Value() > 0.0)
            accepted << term.Value();
    }
    return CommonTermResult(accepted);
}

VariantResult CombinedPathwayTotal::CommonTermResult(const QList<double>& terms)
{
    if (terms.isEmpty())
        return VariantResult::Failed();
    if (terms.size() < 2)
        return VariantResult::Of(terms.first());
    double reciprocalSum = 0.0;
    for (double term : terms)
        reciprocalSum += Quotient(1.0, term);
    return VariantResult::Of(Quotient(1.0, reciprocalSum));
}

VariantResult CombinedPathwayTotal::CapAtLimit(const VariantResult& goal, double limit)
{
    if (!goal.IsNumber() || !(limit > 0.0))
        return goal;
    return humanhealth::Min(goal, VariantResult::Of(limit));
}

} // namespace humanhealth
