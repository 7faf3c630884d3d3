#pragma once

// The bar chart of every benchmark (or toxicity reference value) of one analyte in one medium,
// without its window: the checks its inputs must pass, the footnote naming the physical
// parameters the values were computed with, the two-column table of names and values, the
// value axis on a linear or logarithmic scale, and the drawing on any surface (the window's
// picture box, a bitmap file, a recorder in tests).
//
// Names and values are used from position 1 in the caller's order; position 0, where an array
// has one, is passed over.

#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/GridContents.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace modHistogramChart {

enum class Scale { Linear = 0, NaturalLog = 1, Log10 = 2 };

// "Linear", "Log(e)", "Log(10)": the scale box's entries in the order of Scale.
QStringList ScaleNames();

// Why no chart can be shown, or empty: "No benchmarks available to plot." when the values have
// no element, "No labels." when the names have none, "Inconsistent number of values and
// labels." when their upper bounds differ (checked in that order).
QString SetupRefusal(const runtime::Array1<QString>& names, const runtime::Array1<double>& values);

// The physical parameters under the chart: for surface water (1) "Water Type = Total" (or
// "Dissolved"), then ", Hardness = ", the hardness, " mg/L CaCO3, pH = " and the pH; for
// sediment (4) "Organic Carbon = " and the fraction; empty for any other medium.
QString Footnote(qint32 mediaType, qint32 waterType, double hardness, double pH, double organicCarbonSediment);

// The values table: "Benchmark" and "Value" over rowCount rows of name and value in general
// number form; each column 1.25 times as wide as its longest text.
void FillValuesTable(const runtime::Array1<QString>& names, const runtime::Array1<double>& values, long rowCount,
                     const runtime::TextMeasure& measure, runtime::GridContents& grid);

// What the chart shows.
struct Chart {
    QString title;
    QString axisTitle;
    QString footnote;
    QStringList names;
    std::vector<double> values;
};
// The chart of the names and values from position 1 (SetupRefusal must be empty).
Chart MakeChart(const runtime::Array1<QString>& names, const runtime::Array1<double>& values, const QString& title,
                const QString& axisTitle, const QString& footnote);

// The value axis: its ends (in values, or in whole powers of the base on a logarithmic scale),
// the major divisions with their labels.
struct ValueAxis {
    Scale scale = Scale::Linear;
    double low = 0;   // linear: a value; logarithmic: an exponent of the base
    double high = 1;
    struct Tick {
        double at = 0;  // as low and high
        QString label;
    };
    std::vector<Tick> ticks;
};
// Linear: from 0 (or the lowest negative value) to the highest value, rounded out to a whole
// division. Logarithmic: whole powers of the base round the positive values, with the smallest
// value above the lower end so that its bar shows. Zero and negative values have no place on a
// logarithmic axis.
ValueAxis MakeValueAxis(const std::vector<double>& values, Scale scale);
// Where a value lies between the axis' ends (0 at low, 1 at high); false for a value that the
// scale cannot show (zero or negative on a logarithmic axis).
bool AxisFraction(const ValueAxis& axis, double value, double& fraction);
// The bar's fraction of the axis for its base: the zero line on a linear axis, the lower end on
// a logarithmic one.
double BaseFraction(const ValueAxis& axis);

// The bars' colour; bars are the only boxes filled with it.
inline constexpr draw::Color kBarColor = draw::RGB(70, 110, 180);

// Draws the chart over the whole surface (its scale set to its pixels): white background,
// title, value-axis title, divisions with their labels, one bar per value in the given order
// with its name under it, the footnote at the foot.
void DrawHistogram(draw::Surface& surface, const Chart& chart, Scale scale);

}  // namespace modHistogramChart
