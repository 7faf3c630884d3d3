#include "humanhealth/pathways/CombinedPathwayTotal.h"

#include "humanhealth/pathways/colRiskFunctions.h"
#include "humanhealth/pathways/modPathwayRules.h"

namespace humanhealth {

VariantResult CombinedPathwayTotal::CarcinogenicTerm() const
{
    return CombinedTerm(ResultKind::Cancer);
}

VariantResult CombinedPathwayTotal::NoncarcinogenicTermForAge(qint32) const
{
    return CombinedTerm(ResultKind::Hazard);
}

std::vector<std::shared_ptr<IRiskFunction>> CombinedPathwayTotal::Components() const
{
    std::vector<std::shared_ptr<IRiskFunction>> found;
    const std::shared_ptr<colRiskFunctions> components = RiskFunctionsToCombine();
    if (!components)
        return found;
    for (qint32 pathway = 1; pathway < numberOfPathways_; ++pathway) {
        const QString key = QString::number(mediaId_) + QString::number(scenarioId_) + QString::number(pathway);
        const std::shared_ptr<IRiskFunction> component = components->Item(key);
        // A total never counts itself, whatever NumberOfPathways says.
        if (component && component.get() != this && component->Included())
            found.push_back(component);
    }
    return found;
}

PathwayCheck CombinedPathwayTotal::Check(ResultKind kind, qint32, ResultUse use) const
{
    PartsCheck total;
    for (const auto& component : Components()) {
        PathwayCheck check = component->Check(kind, 0, use);
        if (check.key.isEmpty())
            check.key = component->Key();
        total.Add(std::move(check));
    }
    return total.Result(Key(), QStringLiteral("no pathway of the total applies"));
}

VariantResult CombinedPathwayTotal::CombinedTerm(ResultKind kind) const
{
    QList<double> accepted;
    // A term is a risk's: it reads no goal's cap, whatever the caller makes of it.
    for (const auto& component : Components()) {
        const PathwayCheck check = component->Check(kind);
        if (check.state == PathwayState::NotComputed || check.state == PathwayState::Refused)
            return VariantResult::Failed();
        if (check.state != PathwayState::Computed)
            continue;
        const VariantResult term =
            kind == ResultKind::Cancer ? component->CarcinogenicTerm() : component->NoncarcinogenicTerm();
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
