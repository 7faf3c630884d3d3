#include "ecological/benchmarks/modHistogramChart.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace modHistogramChart {

namespace {

constexpr draw::Color kGridLineColor = draw::RGB(215, 215, 215);

double LogBase(Scale scale)
{
    return scale == Scale::Log10 ? 10.0 : std::exp(1.0);
}

double LogOf(double value, Scale scale)
{
    return scale == Scale::Log10 ? std::log10(value) : std::log(value);
}

// 1, 2 or 5 times a power of ten, at least the step asked for.
double NiceStep(double rough)
{
    if (!(rough > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough * (1 - 1e-12))
            return factor * power;
    return 10 * power;
}

int ColumnWidth(const runtime::TextMeasure& measure, const QString& text)
{
    return int(std::lround(1.25 * measure(text)));
}

// The text cut at its end (with "...") until it fits the width.
QString Fitted(draw::Surface& surface, const QString& text, double width)
{
    if (surface.TextWidth(text) <= width)
        return text;
    QString cut = text;
    while (!cut.isEmpty() && surface.TextWidth(cut + QStringLiteral("...")) > width)
        cut.chop(1);
    return cut.isEmpty() ? QString() : cut + QStringLiteral("...");
}

void PrintAt(draw::Surface& surface, double x, double y, const QString& text)
{
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.Print(text);
}

void SetFont(draw::Surface& surface, double size, bool bold)
{
    surface.setFontName(QStringLiteral("DejaVu Sans"));
    surface.setFontSize(size);
    surface.setFontBold(bold);
    surface.setFontItalic(false);
}

}  // namespace

QStringList ScaleNames()
{
    return {QStringLiteral("Linear"), QStringLiteral("Log(e)"), QStringLiteral("Log(10)")};
}

QString SetupRefusal(const runtime::Array1<QString>& names, const runtime::Array1<double>& values)
{
    if (!values.IsAllocated())
        return QStringLiteral("No benchmarks available to plot.");
    if (!names.IsAllocated())
        return QStringLiteral("No labels.");
    if (names.UBound() != values.UBound())
        return QStringLiteral("Inconsistent number of values and labels.");
    return {};
}

QString Footnote(qint32 mediaType, qint32 waterType, double hardness, double pH, double organicCarbonSediment)
{
    using runtime::GeneralNumberText;
    switch (mediaType) {
    case ecological::SurfaceWater:
        return QStringLiteral("Water Type = ") +
               (waterType == 1 ? QStringLiteral("Dissolved") : QStringLiteral("Total")) +
               QStringLiteral(", Hardness = ") + GeneralNumberText(hardness) + QStringLiteral(" mg/L CaCO3, pH = ") +
               GeneralNumberText(pH);
    case ecological::Sediment:
        return QStringLiteral("Organic Carbon = ") + GeneralNumberText(organicCarbonSediment);
    default:
        return {};
    }
}

void FillValuesTable(const runtime::Array1<QString>& names, const runtime::Array1<double>& values, long rowCount,
                     const runtime::TextMeasure& measure, runtime::GridContents& grid)
{
    grid.Clear();
    grid.SetCols(2);
    grid.SetRows(int(std::max(0L, rowCount)) + 1);
    grid.SetFixedRows(1);
    grid.SetText(0, 0, QStringLiteral("Benchmark"));
    grid.SetText(0, 1, QStringLiteral("Value"));
    for (int c = 0; c < 2; ++c)
        grid.SetColWidth(c, ColumnWidth(measure, grid.Text(0, c)));
    for (long i = 1; i <= rowCount; ++i) {
        const QString name = i >= names.LBound() && i <= names.UBound() ? names(i) : QString();
        const QString value =
            i >= values.LBound() && i <= values.UBound() ? runtime::GeneralNumberText(values(i)) : QString();
        grid.SetText(int(i), 0, name);
        grid.SetText(int(i), 1, value);
        for (const auto& [col, text] : {std::pair{0, name}, std::pair{1, value}}) {
            const int width = ColumnWidth(measure, text);
            if (width > grid.ColWidth(col))
                grid.SetColWidth(col, width);
        }
    }
}

Chart MakeChart(const runtime::Array1<QString>& names, const runtime::Array1<double>& values, const QString& title,
                const QString& axisTitle, const QString& footnote)
{
    Chart chart{title, axisTitle, footnote, {}, {}};
    for (long i = std::max(1L, values.LBound()); i <= values.UBound(); ++i) {
        chart.values.push_back(values(i));
        chart.names << (i >= names.LBound() && i <= names.UBound() ? names(i) : QString());
    }
    return chart;
}

ValueAxis MakeValueAxis(const std::vector<double>& values, Scale scale)
{
    ValueAxis axis;
    axis.scale = scale;
    if (scale == Scale::Linear) {
        double low = 0;
        double high = 0;
        for (const double v : values) {
            if (!std::isfinite(v))
                continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (high <= low)
            high = low + 1;
        const double step = NiceStep((high - low) / 5);
        axis.low = std::floor(low / step) * step;
        axis.high = std::ceil(high / step) * step;
        if (axis.high <= axis.low)
            axis.high = axis.low + step;
        const long count = std::lround((axis.high - axis.low) / step);
        for (long k = 0; k <= count; ++k) {
            double at = axis.low + double(k) * step;
            if (std::fabs(at) < step * 1e-9)
                at = 0;
            axis.ticks.push_back({at, runtime::GeneralNumberText(modScreeningArithmetic::RoundForDisplay(at))});
        }
        return axis;
    }
    double lowest = 0;
    double highest = 0;
    bool any = false;
    for (const double v : values) {
        if (!(v > 0) || !std::isfinite(v))
            continue;
        const double e = LogOf(v, scale);
        lowest = any ? std::min(lowest, e) : e;
        highest = any ? std::max(highest, e) : e;
        any = true;
    }
    if (!any) {
        axis.low = 0;
        axis.high = 1;
    } else {
        axis.low = std::floor(lowest);
        // The smallest bar stands above the lower end.
        if (lowest - axis.low < 1e-9)
            axis.low -= 1;
        axis.high = std::ceil(highest);
        if (axis.high <= axis.low)
            axis.high = axis.low + 1;
    }
    // At most about a dozen labelled divisions, every whole power when they fit.
    const long span = std::lround(axis.high - axis.low);
    const long every = std::max(1L, (span + 11) / 12);
    const double base = LogBase(scale);
    for (long k = 0; k <= span; k += every) {
        const double at = axis.low + double(k);
        const double value = std::pow(base, at);
        const QString label = scale == Scale::Log10
                                  ? runtime::GeneralNumberText(value)
                                  : runtime::GeneralNumberText(modScreeningArithmetic::RoundForDisplay(value));
        axis.ticks.push_back({at, label});
    }
    return axis;
}

bool AxisFraction(const ValueAxis& axis, double value, double& fraction)
{
    if (!std::isfinite(value))
        return false;
    double at = value;
    if (axis.scale != Scale::Linear) {
        if (!(value > 0))
            return false;
        at = LogOf(value, axis.scale);
    }
    fraction = (at - axis.low) / (axis.high - axis.low);
    return true;
}

double BaseFraction(const ValueAxis& axis)
{
    if (axis.scale != Scale::Linear)
        return 0;
    return (0 - axis.low) / (axis.high - axis.low);
}

void DrawHistogram(draw::Surface& surface, const Chart& chart, Scale scale)
{
    const double width = std::max(1, surface.Width());
    const double height = std::max(1, surface.Height());
    surface.setScale(0, 0, width, height);
    surface.Cls();
    surface.setDrawStyle(draw::Pen::Solid);
    surface.setDrawWidth(1);
    surface.setFillStyle(draw::Fill::Solid);
    surface.FilledBox(0, 0, width, height, draw::kWhite);

    const ValueAxis axis = MakeValueAxis(chart.values, scale);
    const double margin = 10;

    // Title, centred at the top.
    SetFont(surface, 12, true);
    const QString title = Fitted(surface, chart.title, width - 2 * margin);
    PrintAt(surface, std::max(margin, (width - surface.TextWidth(title)) / 2), margin, title);
    double top = margin + surface.TextHeight(QStringLiteral("Ag")) + 6;

    // The value axis' title above it.
    SetFont(surface, 9, false);
    const double line = surface.TextHeight(QStringLiteral("Ag"));
    if (!chart.axisTitle.isEmpty()) {
        PrintAt(surface, margin, top, Fitted(surface, chart.axisTitle, width - 2 * margin));
        top += line + 4;
    }
    top += line / 2;

    double labelWidth = 0;
    for (const ValueAxis::Tick& tick : axis.ticks)
        labelWidth = std::max(labelWidth, surface.TextWidth(tick.label));
    const double left = margin + labelWidth + 8;
    const double right = width - 2 * margin;
    double bottom = height - margin - line - 6;  // the bars' names
    if (!chart.footnote.isEmpty())
        bottom -= line + 6;
    if (right - left < 10 || bottom - top < 10)
        return;
    const double plotHeight = bottom - top;
    const auto yOf = [&](double fraction) { return bottom - fraction * plotHeight; };

    // Divisions with their labels.
    for (const ValueAxis::Tick& tick : axis.ticks) {
        const double y = yOf((tick.at - axis.low) / (axis.high - axis.low));
        surface.Line(left, y, right, y, kGridLineColor);
        surface.Line(left - 4, y, left, y, draw::kBlack);
        PrintAt(surface, left - 6 - surface.TextWidth(tick.label), y - line / 2, tick.label);
    }

    // The bars in the given order, each named under its slot.
    const int n = int(chart.values.size());
    const double slot = n > 0 ? (right - left) / n : 0;
    const double baseY = yOf(BaseFraction(axis));
    for (int i = 0; i < n; ++i) {
        const double x1 = left + slot * i + slot * 0.15;
        const double x2 = left + slot * (i + 1) - slot * 0.15;
        double fraction = 0;
        if (AxisFraction(axis, chart.values[std::size_t(i)], fraction)) {
            const double y = yOf(std::clamp(fraction, 0.0, 1.0));
            if (std::fabs(y - baseY) > 0) {
                surface.setFillStyle(draw::Fill::Solid);
                surface.setFillColor(kBarColor);
                surface.FilledBox(x1, std::min(y, baseY), x2, std::max(y, baseY), kBarColor);
            }
        }
        const QString name = Fitted(surface, chart.names.value(i), slot - 4);
        PrintAt(surface, left + slot * i + (slot - surface.TextWidth(name)) / 2, bottom + 4, name);
    }

    // The axes last, over the bars' feet.
    surface.Line(left, top, left, bottom, draw::kBlack);
    surface.Line(left, baseY, right, baseY, draw::kBlack);

    if (!chart.footnote.isEmpty()) {
        SetFont(surface, 8, false);
        PrintAt(surface, margin, height - margin - surface.TextHeight(chart.footnote),
                Fitted(surface, chart.footnote, width - 2 * margin));
    }
    surface.Refresh();
}

}  // namespace modHistogramChart
