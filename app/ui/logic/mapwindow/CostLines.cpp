/*
 * Works on a cost curve held as two parallel arrays, levels and costs, with points counted from 1.
 * MoveTheCostLines finds the segment under the pointer, or clamps to a curve end, and builds the
 * two lines from that point. QueryCostCurve checks the typed scenarios before computing, then
 * fills each blank box through ReadOffTheCurve, which settles values beyond the curve itself and
 * leaves the rest to InterpolateAlongCurve. Swapping the two arrays turns a cost lookup into a
 * level lookup. No state is kept between calls.
 */
#include "app/ui/logic/mapwindow/CostLines.h"

#include "app/modelling/parameters/modModeling.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>

namespace uilogic {

namespace {

// Levels are compared as the picture's single-precision coordinates hold them.
double AsSingle(double value) { return double(float(value)); }

// The other quantity at v, where the curve's xs run against its ys: 0 above the largest of
// xs, the largest of ys below the smallest of xs, else along the curve.
double ReadOffTheCurve(const runtime::Array1<double>& xs, const runtime::Array1<double>& ys, double v)
{
    // Dereferencing max_element or min_element of an empty range is undefined, so an empty curve
    // skips both tests and gets the interpolation's no-segment value.
    if (xs.Count() == 0)
        return InterpolateAlongCurve(xs, ys, v);
    if (v > *std::max_element(xs.begin(), xs.end()))
        return 0;
    if (v < *std::min_element(xs.begin(), xs.end()))
        return ys.Count() ? *std::max_element(ys.begin(), ys.end()) : 0.0;
    return InterpolateAlongCurve(xs, ys, v);
}

} // namespace

CostLinePointer MoveTheCostLines(const runtime::Array1<double>& levels, const runtime::Array1<double>& costs,
                                 qint32 decisionFramework, double pointerX, double pointerY)
{
    CostLinePointer p;
    p.X = pointerX;
    p.Y = pointerY;
    const long n = std::min(levels.UBound(), costs.UBound());
    // Points 1 and n are read directly below, so both arrays must reach them; a slot 0 is
    // tolerated but ignored.
    if (n < 1 || levels.LBound() > 1 || costs.LBound() > 1)
        return p;
    const auto CL = [&](long i) { return levels(i); };
    const auto C = [&](long i) { return costs(i); };
    const bool block = decisionFramework == 1;
    const double horizontalEnd = block ? CL(1) : CL(n);
    const double verticalEnd = block ? C(n) : C(1);
    const double x = pointerX;

    bool matched = false;
    for (long i = 1; i < n && !matched; ++i) {
        const double a = AsSingle(CL(i)), b = AsSingle(CL(i + 1));
        // Both ends count, and neighbouring segments share a point rounded the same way, so no gap
        // opens between them. With descending levels 50, 30, 10 a pointer at 20 matches i = 2.
        if (block ? (a <= x && x <= b) : (b <= x && x <= a)) {
            // Set before the interpolation, so a step that throws keeps the pointer's y and is not
            // clamped to a curve end afterwards.
            matched = true;
            try {
                const double y = block ? modModeling::LinearlyInterpolate(CL(i), CL(i + 1), C(i), C(i + 1), x)
                                       : modModeling::LinearlyInterpolate(CL(i + 1), CL(i), C(i + 1), C(i), x);
                p.Y = y == modModeling::VerticalSegmentMarker ? C(i) : y;
            } catch (...) {
                // A failing step is skipped: the point keeps the pointer's y.
            }
        }
    }
    if (!matched) {
        if (block) {
            if (AsSingle(CL(n)) < x) {
                p.X = CL(n);
                p.Y = C(n);
            } else if (AsSingle(CL(1)) > x) {
                p.X = CL(1);
                p.Y = C(1);
            } else if (n == 1) {
                p.X = CL(1);
                p.Y = C(1);
            }
        } else {
            // Descending levels put the highest at index 1: beyond it the cost drops to 0, whereas
            // the block case holds the last point's cost.
            if (AsSingle(CL(1)) < x) {
                p.X = CL(1);
                p.Y = 0;
            } else if (AsSingle(CL(n)) > x) {
                p.X = CL(n);
                p.Y = C(n);
            } else if (n == 1) {
                p.X = CL(1);
                p.Y = C(1);
            }
        }
    }
    // For block levels 10, 20, 30 with costs 500, 300, 100 and the point (15, 400), the vertical
    // line ends at (15, 100) and the horizontal one at (10, 400).
    p.Vertical = {p.X, p.Y, p.X, verticalEnd, false};
    p.Horizontal = {p.X, p.Y, horizontalEnd, p.Y, false};
    return p;
}

QString CostLineReadout(double x, double y, const QString& xAxisFormat, const QString& yAxisFormat)
{
    return "(" + runtime::Format(x, xAxisFormat) + ",$" + runtime::Format(y, yAxisFormat) + ")";
}

double InterpolateAlongCurve(const runtime::Array1<double>& xs, const runtime::Array1<double>& ys, double v)
{
    const long n = std::min(xs.UBound(), ys.UBound());
    for (long i = std::max(1L, xs.LBound()); i < n; ++i) {
        const double a = xs(i), b = xs(i + 1);
        const bool contains = a < b ? (a <= v && v <= b) : (b <= v && v <= a);
        if (contains) {
            if (a == b)
                return modModeling::VerticalSegmentMarker;
            // From (10, 100) to (20, 60) at v = 15: 100 + 40 / -10 * 5 = 80.
            return ys(i) + (ys(i) - ys(i + 1)) / (a - b) * (v - a);
        }
    }
    return -modModeling::VerticalSegmentMarker;
}

CostQueryOutcome QueryCostCurve(const runtime::Array1<double>& levels, const runtime::Array1<double>& costs,
                                const std::array<CostQueryScenario, 3>& scenarios, const QString& xAxisFormat,
                                const QString& yAxisFormat)
{
    CostQueryOutcome out;
    out.Scenarios = scenarios;
    std::array<double, 3> level{}, cost{};
    for (std::size_t j = 0; j < scenarios.size(); ++j) {
        const CostQueryScenario& s = scenarios[j];
        // Only a truly empty box counts as blank; one holding spaces counts as filled.
        if (!s.Level.isEmpty() && !s.Cost.isEmpty()) {
            out.Message = "You must leave one entry blank.  Plexa will calculate the other value.";
            return out;
        }
        if (!s.Level.isEmpty() && !runtime::TryParseNumber(s.Level, level[j])) {
            out.Message = "You must enter a valid numerical expression for the cleanup concentration.";
            return out;
        }
        if (!s.Cost.isEmpty() && !runtime::TryParseNumber(s.Cost, cost[j])) {
            out.Message = "You must enter a valid numerical expression for the cleanup cost.";
            return out;
        }
    }
    // Runs only once all three scenarios have passed, so a refusal returns the boxes exactly as
    // typed. A scenario with both boxes blank stays blank.
    for (std::size_t j = 0; j < scenarios.size(); ++j) {
        CostQueryScenario& s = out.Scenarios[j];
        if (!s.Level.isEmpty())
            s.Cost = runtime::Format(ReadOffTheCurve(levels, costs, level[j]), yAxisFormat);
        else if (!s.Cost.isEmpty())
            s.Level = runtime::Format(ReadOffTheCurve(costs, levels, cost[j]), xAxisFormat);
    }
    return out;
}

} // namespace uilogic
