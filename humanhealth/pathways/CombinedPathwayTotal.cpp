/*
 * Merges the terms of several pathways into one by adding their reciprocals. Checks, input lists
 * and terms all start from Components(), which looks the pathways up again on each call, so a
 * change in the collection or in a component takes effect at the next question. CombinedTerm()
 * works in double while every accepted term is greater than 0 and otherwise turns to
 * WideReciprocalSum(), which WideTermForAge() uses directly. The ids, the number of pathways and
 * the collection have to be set first, since without them no component is found.
 */
#include "humanhealth/pathways/CombinedPathwayTotal.h"

#include "humanhealth/pathways/colRiskFunctions.h"
#include "humanhealth/pathways/modPathwayRules.h"

#include <algorithm>
#include <limits>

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
    // The weak reference is empty when no collection was set or its owner has released it. The
    // total then has no components, and its term is the failure value.
    if (!components)
        return found;
    // The upper bound is exclusive: 5 looks up pathways 1 to 4, while 0 or 1 looks up none.
    for (qint32 pathway = 1; pathway < numberOfPathways_; ++pathway) {
        // The ids are joined without a separator, medium first: medium 2, scenario 1 and pathway 3
        // give "213". The collection has to be keyed in the same order.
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
        // A part without a key could not be told from the others in the total's check.
        if (check.key.isEmpty())
            check.key = component->Key();
        total.Add(std::move(check));
    }
    return total.Result(Key(), QStringLiteral("no pathway of the total applies"));
}

QList<CheckedInput> CombinedPathwayTotal::InputsRead(ResultKind kind, qint32, ResultUse use) const
{
    QList<CheckedInput> read;
    for (const auto& component : Components()) {
        if (component->Check(kind, 0, use).state != PathwayState::Computed)
            continue;
        for (const CheckedInput& input : component->InputsRead(kind, 0, use)) {
            // Components often share an input, which is listed once as long as all four fields
            // agree. An exposure duration of 30 in two components gives one entry; 30 in one and 6
            // in the other give two.
            const bool known = std::any_of(read.cbegin(), read.cend(), [&input](const CheckedInput& other) {
                return other.symbol == input.symbol && other.description == input.description
                       && other.chemical == input.chemical && other.value == input.value;
            });
            if (!known)
                read << input;
        }
    }
    return read;
}

long double CombinedPathwayTotal::WideReciprocalSum(ResultKind kind, bool& widened) const
{
    widened = false;
    long double sum = 0.0L;
    for (const auto& component : Components()) {
        if (component->Check(kind).state != PathwayState::Computed)
            continue;
        const VariantResult term =
            kind == ResultKind::Cancer ? component->CarcinogenicTerm() : component->NoncarcinogenicTerm();
        // The comparison is false for 0 and for not-a-number alike, so both go on to the wide
        // term.
        if (term.Value() > 0.0) {
            sum += 1.0L / (long double)term.Value();
            continue;
        }
        widened = true;
        // An infinite wide term adds 0. A not-a-number one spoils the whole sum, which the
        // callers' test for a sum greater than 0 then rejects.
        sum += 1.0L / component->WideTerm(kind);
    }
    return sum;
}

long double CombinedPathwayTotal::WideTermForAge(ResultKind kind, qint32) const
{
    bool widened = false;
    const long double sum = WideReciprocalSum(kind, widened);
    // With no computed component the sum stays 0, and the test keeps that from becoming an
    // infinite term.
    return sum > 0.0L ? 1.0L / sum : std::numeric_limits<long double>::quiet_NaN();
}

VariantResult CombinedPathwayTotal::CombinedTerm(ResultKind kind) const
{
    QList<double> accepted;
    bool beyond = false;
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
        // Written as a negated comparison so that not-a-number counts as beyond a double too.
        beyond = beyond || !(term.Value() > 0.0);
    }
    if (!beyond)
        return CommonTermResult(accepted);
    // A component's term beyond a double adds little to the sum of reciprocals, which the wider
    // arithmetic holds.
    bool widened = false;
    const long double sum = WideReciprocalSum(kind, widened);
    return sum > 0.0L ? VariantResult::Of(double(1.0L / sum)) : VariantResult::Failed();
}

VariantResult CombinedPathwayTotal::CommonTermResult(const QList<double>& terms)
{
    if (terms.isEmpty())
        return VariantResult::Failed();
    // A single term is returned as it stands, without the rounding of taking its reciprocal twice.
    if (terms.size() < 2)
        return VariantResult::Of(terms.first());
    // Terms 2 and 6 give 0.5 + 0.1667 = 0.6667 and so 1.5: for positive terms the result lies
    // below the smallest of them.
    double reciprocalSum = 0.0;
    for (double term : terms)
        reciprocalSum += Quotient(1.0, term);
    return VariantResult::Of(Quotient(1.0, reciprocalSum));
}

VariantResult CombinedPathwayTotal::CapAtLimit(const VariantResult& goal, double limit)
{
    // A limit of 0, a negative one or not-a-number means no cap. A goal of 50 stays 50 with limit
    // 0 and becomes 20 with limit 20.
    if (!goal.IsNumber() || !(limit > 0.0))
        return goal;
    return humanhealth::Min(goal, VariantResult::Of(limit));
}

} // namespace humanhealth
