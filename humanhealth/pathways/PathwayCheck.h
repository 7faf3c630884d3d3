#pragma once

// What a pathway can say about one of its results before the number is used: computed, or
// why not. A value the pathway reads that is absent is never taken for 0: the result is "not
// computed" and names it; a pathway without a toxicity value for its route is "not evaluated"
// (the contaminant is not assessed by that route, which is not a missing input); an input out
// of range refuses the result; an exposure the user set to 0 gives no exposure (risk 0).

#include <QList>
#include <QString>

#include <vector>

namespace humanhealth {

// A stored value that is no number (a text, an infinite number): not-a-number like an absent
// value, so that no equation reads it, with a mark of its own so that it is named for what it
// is. Copies keep the mark; arithmetic need not.
double NotANumberValue();
bool IsNotANumber(double value);

enum class PathwayState { Computed, NoExposure, NotEvaluated, NotComputed, Refused };
enum class ResultKind { Cancer, Hazard };
// What a result is asked for: a risk at a concentration, or a goal (the concentration that meets
// a target). A goal can read values no risk reads: the saturation limit caps goals alone.
enum class ResultUse { Risk, Goal };

// One input behind a state: as the pathway documents it, and whether it comes from the
// toxicological profile (chemical) or from the scenario table (exposure).
struct CheckedInput {
    QString description;
    QString symbol;
    double value = 0.0;
    bool chemical = false;
    // Given with the request, from neither table (the concentration a risk is asked at).
    bool given = false;
};

struct PathwayCheck {
    PathwayState state = PathwayState::Computed;
    // The key of the pathway object the check is of (medium, land use and pathway digits).
    QString key;
    // Not computed: the absent inputs; refused: the input out of range; not evaluated: the
    // toxicity value that is absent or 0; no exposure: the exposure inputs that are 0; computed:
    // the inputs set to 0 whose routes count nothing in the number.
    QList<CheckedInput> inputs;
    // A sentence when no input explains the state (no model for the contaminant's kind), or that
    // says what the inputs did (a result no double holds: the values that made it).
    QString detail;
    // A total: the checks of its components that are not computed (when it is not computed)
    // or that it leaves out (not evaluated or without exposure, when it is computed).
    std::vector<PathwayCheck> parts;

    // The pathway's value may be used: a number, or 0 for no exposure.
    bool Usable() const { return state == PathwayState::Computed || state == PathwayState::NoExposure; }
};

// The check of a result made of parts (a total over its components, a sum over pathways): not
// computed when a part is not computed or refused (those parts named); computed, naming the
// parts it leaves out (not evaluated, no exposure), when at least one part is computed; else
// without exposure when a part has none, or not evaluated.
class PartsCheck {
public:
    // Counts a part; true when it is computed, so that its value is to be taken.
    bool Add(PathwayCheck part);
    // The check of the whole under key; nothingApplies is its detail when no part applies.
    PathwayCheck Result(const QString& key, const QString& nothingApplies) const;

private:
    std::vector<PathwayCheck> failed_;
    std::vector<PathwayCheck> leftOut_;
    bool anyComputed_ = false;
    bool anyNoExposure_ = false;
};

// Classifies a documented symbol: the route's toxicity value of a result kind (slope factors and
// unit risks for cancer; chronic and subchronic reference doses and concentrations for hazard,
// of which a result reads the one in force).
bool IsToxicityValueOf(const QString& symbol, ResultKind kind);
// An input that may be absent without harm: subchronic doses (the chronic one stands in) and the
// saturation limit (no cap).
bool IsOptionalInput(const QString& symbol);
// A fraction of the exposure shielded away, whose complement enters the equation: 1 shields all
// of it (no exposure), more than 1 is out of range.
bool IsShieldingFraction(const QString& symbol);
// A value that caps a goal and enters no risk: the saturation limit.
bool IsGoalCap(const QString& symbol);
// Of the values a result read, those that can have kept it from being a number although each is
// one: a magnitude above 1E+100 or below 1E-100, which the products and quotients of an equation
// take beyond what a double holds; failing those, the values of the greatest magnitude.
QList<CheckedInput> ValuesBeyondTheArithmetic(const QList<CheckedInput>& read);
// The check of a result of present values that is no number: not computed, naming those values.
PathwayCheck UncomputableResult(const QString& key, const QList<CheckedInput>& read);
// A body weight.
bool IsBodyWeight(const QString& symbol);
// The lifetime: the time a chemical's cancer intake is averaged over.
bool IsLifetime(const QString& symbol);
// A body weight or the lifetime, the receptor's values the intake is divided by: each must be
// greater than 0, since 0 makes the intake infinite, not 0.
bool IsReceptorDivisor(const QString& symbol);

} // namespace humanhealth
