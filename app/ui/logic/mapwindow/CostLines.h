#pragma once

#include "app/ui/logic/mapwindow/MapOverlayModel.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The pointer that follows the cost-benefit curve: the curve point at the pointer's cleanup
// level, a vertical line from it to the cost at the curve's highest level and a horizontal
// line from it to the curve's lowest level, in the graph's own units.
namespace uilogic {

struct CostLinePointer {
    double X = 0;  // the curve point the lines start from
    double Y = 0;
    OverlayLine Vertical;    // TheCostLines(1)
    OverlayLine Horizontal;  // TheCostLines(2)
};

// The point and lines for a pointer at level pointerX. Levels are expected ascending with the
// index for the "Block" framework (1) and descending for any other. pointerY is the answer's
// Y when no point is found (an empty curve). The lines' Visible is left false: the caller
// shows them by the "Cost Line Pointer On" check mark.
CostLinePointer MoveTheCostLines(const runtime::Array1<double>& levels, const runtime::Array1<double>& costs,
                                 qint32 decisionFramework, double pointerX, double pointerY);

// The status read-out of a curve point: "(" level ",$" cost ")" in the axis number formats.
QString CostLineReadout(double x, double y, const QString& xAxisFormat, const QString& yAxisFormat);

// The cost (or level) at v along the curve through (xs(i), ys(i)): the first segment whose
// closed range holds v, whichever way it runs; 1E+20 for a segment vertical in xs, -1E+20
// when no segment holds v (also for fewer than two points).
double InterpolateAlongCurve(const runtime::Array1<double>& xs, const runtime::Array1<double>& ys, double v);

// One scenario of the cost-line query: a cleanup level and a cleanup cost, one of them typed.
struct CostQueryScenario {
    QString Level;
    QString Cost;
};

struct CostQueryOutcome {
    // The first refusal, to show in a message box; empty when the input was accepted.
    QString Message;
    // The boxes after the query: typed boxes as they were, computed ones filled in.
    std::array<CostQueryScenario, 3> Scenarios;
};

// Reads points off the curve for each scenario with one box filled. Both boxes filled or a
// box that is not a number refuses the whole query. A value beyond the curve gives 0 (above
// the largest) or the other quantity's largest value (below the smallest); every scenario is
// computed whatever the one before it gave.
CostQueryOutcome QueryCostCurve(const runtime::Array1<double>& levels, const runtime::Array1<double>& costs,
                                const std::array<CostQueryScenario, 3>& scenarios, const QString& xAxisFormat,
                                const QString& yAxisFormat);

} // namespace uilogic
