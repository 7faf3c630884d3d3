#include "humanhealth/pathways/PathwayCheck.h"

#include "humanhealth/pathways/IRiskFunction.h"
#include "humanhealth/pathways/modPathwayRules.h"
#include "platform/runtime/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace humanhealth {

namespace {

// A quiet not-a-number whose payload no arithmetic of ours gives.
constexpr std::uint64_t kNotANumberBits = 0x7FF80000004E614EULL;

const QStringList& CancerValues()
{
    static const QStringList symbols{QStringLiteral("SFo"), QStringLiteral("SFi"), QStringLiteral("IUR"),
                                     QStringLiteral("SFad"), QStringLiteral("SFX")};
    return symbols;
}

const QStringList& HazardValues()
{
    static const QStringList symbols{QStringLiteral("RfDo"),  QStringLiteral("RfDad"),  QStringLiteral("RfC"),
                                     QStringLiteral("SRfDo"), QStringLiteral("SRfDad"), QStringLiteral("SRfC")};
    return symbols;
}

} // namespace

double NotANumberValue()
{
    return std::bit_cast<double>(kNotANumberBits);
}

bool IsNotANumber(double value)
{
    return std::bit_cast<std::uint64_t>(value) == kNotANumberBits;
}

namespace {

// The rows of a documentation array (row 1 is its header): a blank value is absent.
QList<CheckedInput> InputsOf(const StringArray2& table, bool chemical)
{
    QList<CheckedInput> inputs;
    for (int row = 2; row <= table.UpperRow(); ++row) {
        if (table.UpperColumn() < 4)
            break;
        CheckedInput input;
        input.description = table(row, 1);
        input.symbol = table(row, 3);
        input.chemical = chemical;
        const QString text = table(row, 4).trimmed();
        double number = 0.0;
        if (text == QString::fromUtf16(kNotANumberText))
            input.value = NotANumberValue();
        else
            input.value = !text.isEmpty() && runtime::TryParseNumber(text, number)
                              ? number
                              : std::numeric_limits<double>::quiet_NaN();
        inputs << input;
    }
    return inputs;
}

PathwayCheck Stated(const QString& key, PathwayState state, QList<CheckedInput> inputs, const QString& detail = {})
{
    PathwayCheck check;
    check.key = key;
    check.state = state;
    check.inputs = std::move(inputs);
    check.detail = detail;
    return check;
}

// Of a chronic reference dose and its subchronic counterpart the formulas read only the one in
// force for the exposure's duration (ReferenceDoseInForce), so the other is no input of the
// result. The duration is the one among the inputs read (a period's own, where a result is by
// age).
void KeepTheDoseInForce(QList<CheckedInput>& used)
{
    double duration = std::numeric_limits<double>::quiet_NaN();
    QString subchronic;
    double subchronicDose = 0.0;
    for (const CheckedInput& input : used) {
        if (input.symbol.startsWith(QLatin1String("ED")))
            duration = input.value;
        else if (input.symbol.startsWith(QLatin1String("SRf"))) {
            subchronic = input.symbol;
            subchronicDose = input.value;
        }
    }
    if (subchronic.isEmpty())
        return;
    const QString unread = SubchronicDoseInForce(duration, subchronicDose) ? subchronic.mid(1) : subchronic;
    used.removeIf([&unread](const CheckedInput& input) { return input.symbol == unread; });
}

} // namespace

bool PartsCheck::Add(PathwayCheck part)
{
    switch (part.state) {
    case PathwayState::Computed:
        anyComputed_ = true;
        return true;
    case PathwayState::NoExposure:
        anyNoExposure_ = true;
        leftOut_.push_back(std::move(part));
        break;
    case PathwayState::NotEvaluated:
        leftOut_.push_back(std::move(part));
        break;
    case PathwayState::NotComputed:
    case PathwayState::Refused:
        failed_.push_back(std::move(part));
        break;
    }
    return false;
}

PathwayCheck PartsCheck::Result(const QString& key, const QString& nothingApplies) const
{
    PathwayCheck whole;
    whole.key = key;
    if (!failed_.empty()) {
        whole.state = PathwayState::NotComputed;
        whole.parts = failed_;
        return whole;
    }
    whole.parts = leftOut_;
    if (anyComputed_)
        whole.state = PathwayState::Computed;
    else if (anyNoExposure_)
        whole.state = PathwayState::NoExposure;
    else {
        whole.state = PathwayState::NotEvaluated;
        if (whole.parts.empty())
            whole.detail = nothingApplies;
    }
    return whole;
}

bool IsToxicityValueOf(const QString& symbol, ResultKind kind)
{
    return (kind == ResultKind::Cancer ? CancerValues() : HazardValues()).contains(symbol);
}

bool IsOptionalInput(const QString& symbol)
{
    return symbol.startsWith(QLatin1String("SRf")) || symbol == QLatin1String("CSAT");
}

QList<CheckedInput> ValuesBeyondTheArithmetic(const QList<CheckedInput>& read)
{
    constexpr double kMagnitudeLimit = 100.0;
    QList<CheckedInput> named;
    double greatest = -1.0;
    QList<CheckedInput> greatestInputs;
    for (const CheckedInput& input : read) {
        if (!std::isfinite(input.value) || input.value == 0.0)
            continue;
        const double magnitude = std::abs(std::log10(std::abs(input.value)));
        if (magnitude > kMagnitudeLimit) {
            named << input;
            continue;
        }
        if (magnitude > greatest) {
            greatest = magnitude;
            greatestInputs.clear();
        }
        if (magnitude == greatest)
            greatestInputs << input;
    }
    return named.isEmpty() ? greatestInputs : named;
}

PathwayCheck UncomputableResult(const QString& key, const QList<CheckedInput>& read)
{
    const QList<CheckedInput> named = ValuesBeyondTheArithmetic(read);
    return Stated(key, PathwayState::NotComputed, named,
                  named.size() == 1 ? QStringLiteral("no number the arithmetic holds carries it through the equation")
                                    : QStringLiteral("no number the arithmetic holds carries them through the equation"));
}

bool IsShieldingFraction(const QString& symbol)
{
    return symbol == QLatin1String("Se");
}

bool IsGoalCap(const QString& symbol)
{
    return symbol == QLatin1String("CSAT");
}

bool IsBodyWeight(const QString& symbol)
{
    return symbol.startsWith(QLatin1String("BW"));
}

bool IsLifetime(const QString& symbol)
{
    return symbol == QLatin1String("LT");
}

bool IsReceptorDivisor(const QString& symbol)
{
    return IsBodyWeight(symbol) || IsLifetime(symbol);
}

bool IRiskFunction::MustBePositive(const QString& symbol) const
{
    return IsReceptorDivisor(symbol);
}

bool IRiskFunction::UsesInput(const QString& symbol, ResultKind kind, qint32) const
{
    if (!ModelsTheContaminant())
        return false;
    const bool lifetime = IsLifetime(symbol);
    if (kind == ResultKind::Hazard)
        return !Radionuclide() && !IsToxicityValueOf(symbol, ResultKind::Cancer) && !lifetime;
    if (IsToxicityValueOf(symbol, ResultKind::Hazard))
        return false;
    return !(Radionuclide() && (IsBodyWeight(symbol) || lifetime));
}

PathwayCheck IRiskFunction::Check(ResultKind kind, qint32 age, ResultUse use) const
{
    qint32 termAge = age;
    VariantResult term = kind == ResultKind::Cancer ? CarcinogenicTerm() : NoncarcinogenicTerm(termAge);
    // A term beyond what a double holds is still a term: its risks and capped goals are numbers.
    if (term.IsAvailable() && !(term.Value() > 0.0)) {
        const long double wide = WideTerm(kind, age);
        if (std::isfinite(wide) && wide > 0.0L)
            term = VariantResult::Of(std::numeric_limits<double>::max());
    }
    return CheckAgainst(kind, age, term, false, use);
}

PathwayCheck IRiskFunction::CheckOfDenominator(ResultKind kind) const
{
    const PathwayCheck check = Check(kind);
    const VariantResult denominator =
        kind == ResultKind::Cancer ? CarcinogenicDenominatorTerm() : NonCarcinogenicDenominatorTerm();
    if (!denominator.IsAvailable())
        return check.state == PathwayState::Computed
                   ? Stated(Key(), PathwayState::NotComputed, {},
                            QStringLiteral("the pathway's result is by age, with no one intake to add to a sum"))
                   : check;
    if (check.state == PathwayState::Computed || check.state == PathwayState::NotEvaluated || check.inputs.isEmpty())
        return check;
    for (const CheckedInput& input : check.inputs)
        if (!IsReceptorDivisor(input.symbol))
            return check;
    return CheckAgainst(kind, 0, denominator, true, ResultUse::Risk);
}

QList<CheckedInput> IRiskFunction::InputsRead(ResultKind kind, qint32 age, ResultUse use) const
{
    return UsedInputs(kind, age, false, use);
}

QList<CheckedInput> IRiskFunction::UsedInputs(ResultKind kind, qint32 age, bool receptorStandsIn, ResultUse use) const
{
    QList<CheckedInput> inputs;
    StringArray2 table;
    if (SetParameterAttributes(table))
        inputs << InputsOf(table, false);
    StringArray2 chemical;
    if (SetToxicologicalParameterAttributes(chemical))
        inputs << InputsOf(chemical, true);
    inputs << UndocumentedInputs();
    QList<CheckedInput> used;
    for (const CheckedInput& input : inputs) {
        if (receptorStandsIn && IsReceptorDivisor(input.symbol))
            continue;
        // A risk never reads a goal's cap, so a cap out of range refuses the goals alone.
        if (use == ResultUse::Risk && IsGoalCap(input.symbol))
            continue;
        if (UsesInput(input.symbol, kind, age))
            used << input;
    }
    KeepTheDoseInForce(used);
    return used;
}

PathwayCheck IRiskFunction::CheckAgainst(ResultKind kind, qint32 age, const VariantResult& value,
                                         bool receptorStandsIn, ResultUse use) const
{
    const QList<CheckedInput> used = UsedInputs(kind, age, receptorStandsIn, use);

    // A route without a toxicity value for the kind has no model of it: nothing it reads is
    // judged, so a value out of range there does not stand in the way of the routes that apply.
    QList<CheckedInput> toxicity;
    for (const CheckedInput& input : used)
        if (IsToxicityValueOf(input.symbol, kind))
            toxicity << input;
    // A subchronic dose in force that is stored as no number leaves the route modelled: the result
    // that reads it is not computed, below, as with any value given wrong.
    for (const CheckedInput& input : toxicity)
        if ((std::isnan(input.value) && !(IsOptionalInput(input.symbol) && IsNotANumber(input.value)))
            || input.value == 0.0)
            return Stated(Key(), PathwayState::NotEvaluated, {input});
    // Then out of range: a negative value, 0 where the equation divides by the value (a body
    // weight, the lifetime), or a shielding fraction above 1, is a mistake to be named, even where
    // another value is absent.
    for (const CheckedInput& input : used) {
        if (input.value < 0.0 || (MustBePositive(input.symbol) && input.value == 0.0)
            || (IsShieldingFraction(input.symbol) && input.value > 1.0))
            return Stated(Key(), PathwayState::Refused, {input});
    }

    if (!value.IsAvailable() || (toxicity.isEmpty() && !(value.IsNumber() && value.Value() > 0.0)))
        return Stated(Key(), PathwayState::NotEvaluated, {},
                      kind == ResultKind::Cancer ? QStringLiteral("the pathway has no cancer model for this contaminant")
                                                 : QStringLiteral("the pathway has no noncancer model for this contaminant"));

    QList<CheckedInput> absent;
    QList<CheckedInput> zero;
    for (const CheckedInput& input : used) {
        // An optional value may be absent; one stored as no number (a text, an infinite number)
        // is a value the table gives wrong, named as any other, not taken for an absent one.
        if (IsOptionalInput(input.symbol) && !IsNotANumber(input.value))
            continue;
        if (std::isnan(input.value) || (input.value == 0.0 && ZeroIsNoValue(input.symbol)))
            absent << input;
        else if (input.value == 0.0 || (IsShieldingFraction(input.symbol) && input.value == 1.0))
            zero << input;
    }
    // Every input the equation reads is looked at before its value is: a route whose input is
    // absent leaves the others standing as a smaller positive number that would pass for the
    // whole.
    if (!absent.isEmpty())
        return Stated(Key(), PathwayState::NotComputed, absent);
    // A value the user set to 0 with the rest still giving a number (a particulate factor of 0:
    // no dust; no translocation) is said with the result, so that a route that counts nothing
    // is seen, not taken for the whole equation without a word.
    if (value.IsNumber() && std::isfinite(value.Value()) && value.Value() > 0.0)
        return Stated(Key(), PathwayState::Computed, zero);
    if (!zero.isEmpty())
        return Stated(Key(), PathwayState::NoExposure, zero);
    return UncomputableResult(Key(), used);
}

} // namespace humanhealth
