#include "app/graphics/clsGeneralGrapher.h"

#include "app/picture/DrawingFailure.h"
#include "app/picture/MapWindowHost.h"
#include "app/modelling/modModellingMessages.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"

#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>

namespace graphics {

namespace {

draw::Surface& SurfaceOf(const clsGraphStructure& graph)
{
    if (!graph.PictureBox)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *graph.PictureBox;
}

const clsTitles& TitlesOf(const clsGraphStructure& graph)
{
    if (!graph.TitleInformation)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *graph.TitleInformation;
}

bool OnMapPicture(const clsGraphStructure& graph)
{
    return graph.TheForm && graph.PictureBox && graph.TheForm->GraphicsPictureBox() == graph.PictureBox;
}

void SetFont(draw::Surface& s, const QString& name, long size, bool bold, bool italic)
{
    s.setFontName(name);
    s.setFontSize(double(size));
    s.setFontBold(bold);
    s.setFontItalic(italic);
}

void ApplyLegendFont(const clsGraphStructure& g, draw::Surface& s)
{
    SetFont(s, g.LegendFontName, g.LegendFontSize, g.LegendFontBold, g.LegendFontItalic);
}

// Hides the map window's polygon lines; on the printer sets the orientation, on screen clears;
// then the scale, solid fill and a thin solid pen.
void PrepareSurface(clsGraphStructure& g, draw::Surface& s)
{
    if (OnMapPicture(g))
        g.TheForm->HidePolygonLineControls();
    if (s.IsPrinter())
        s.setOrientation(g.PaperStyle == 2 ? draw::Orientation::Landscape : draw::Orientation::Portrait);
    else
        s.Cls();
    s.setScale(g.ScaleLeft, g.Scaletop, g.ScaleWidth, g.ScaleHeight);
    s.setFillStyle(draw::Fill::Solid);
    s.setDrawStyle(draw::Pen::Solid);
    s.setDrawWidth(1);
}

draw::Pen PenOf(long style)
{
    return style >= 0 && style <= 4 ? static_cast<draw::Pen>(style) : draw::Pen::Solid;
}

// A third of the reference circle: the map window's on its picture box and on paper (the
// printed graph keeps the screen's scale); any other surface, such as an exported image,
// measures the circle's fixed pixel width in its own scale.
double MarkerRadius(const clsGraphStructure& g, draw::Surface& s)
{
    const bool windowOwnsSurface =
        g.ReferenceObject && (s.IsPrinter() || g.ReferenceObject->GraphicsPictureBox() == &s);
    return (windowOwnsSurface ? g.ReferenceObject->ReferenceCircleWidth() : ReferenceCircleWidthIn(s)) / 3.0;
}

// The point text of value j of line i, written at the point; a value at or below the axis has
// its text lifted to a quarter of the sum of its y and the next y above the axis.
void WritePointText(const clsGraphStructure& g, draw::Surface& s, long i, long j, long n)
{
    const double vmin = g.VerticalPlotMinimum;
    double y = g.YValues(i, j);
    if (y <= vmin) {
        for (long k = j; k <= n - 1; ++k) {
            if (g.YValues(i, k) > vmin) {
                y = (g.YValues(i, j) + g.YValues(i, k)) / 4.0;
                break;
            }
        }
    }
    s.setCurrentX(g.XValues(i, j));
    s.setCurrentY(y);
    ApplyLegendFont(g, s);
    s.Print(g.PointText(i, j));
}

void EndIfPrinting(draw::Surface* s)
{
    if (s && s->IsPrinter())
        (void)AttemptDrawing([&] { s->EndDoc(); });
}

} // namespace

QString clsGeneralGrapher::PlottingFailedText()
{
    return QStringLiteral("An unexpected error occurred while plotting the results. Err = ");
}
QString clsGeneralGrapher::TitlesFailedText()
{
    return QStringLiteral("An unexpected error occured while creating the titles. Err=");
}
QString clsGeneralGrapher::TicksFailedText()
{
    return QStringLiteral("An unexpected error occured while drawing the tick marks. Err=");
}
QString clsGeneralGrapher::UnsupportedFormatText()
{
    return QStringLiteral("The format for the axis/legend labels is not supported by Plexa.   Please select Format "
                          "Form from the popup menu in your picture box and select another.");
}

bool clsGeneralGrapher::PlotLineGraph(clsGraphStructure& g)
{
    const auto failure = AttemptDrawing([&] {
        draw::Surface& s = SurfaceOf(g);
        PrepareSurface(g, s);
        const double hmin = g.HorizontalPlotMinimum, hmax = g.HorizontalPlotMaximum;
        const double vmin = g.VerticalPlotMinimum, vmax = g.VerticalPlotMaximum;
        const double dV = vmax - vmin;
        s.Line(hmin, vmin, hmin, vmax, draw::kBlack);
        s.Line(hmin, vmin, hmax, vmin, draw::kBlack);
        DrawGraphTickMarks(g);
        DrawGraphTitles(g);

        const double r = MarkerRadius(g, s);
        const double xL = hmax + 2 * r;
        const double sample = 0.2 * (g.ScaleLeft + g.ScaleWidth - xL);
        for (long i = 1; i <= g.NumberOfLines(); ++i) {
            const long n = g.NumberOfValues(i);
            const double yi = vmax - 0.2 * dV - double(i - 1) * 0.1 * dV;
            const draw::Color colour = g.color(i);
            if (g.LineType(i) == 1) {
                s.setDrawStyle(PenOf(g.LineStyle(i)));
                s.setDrawWidth(int(g.LineWidth(i)));
                // A site-scale cost curve has a point a block: millions of them, drawn while the
                // windows go on painting.
                for (long j = 1; j <= n - 1; ++j) {
                    s.Line(g.XValues(i, j), g.YValues(i, j), g.XValues(i, j + 1), g.YValues(i, j + 1), colour);
                    WritePointText(g, s, i, j, n);
                    runtime::Pulse();
                }
                if (g.CreateLegend)
                    s.Line(xL, yi, xL + sample, yi, colour);
            } else if (g.LineType(i) == 0) {
                s.setDrawStyle(draw::Pen::Solid);
                s.setFillColor(colour);
                for (long j = 1; j <= n; ++j) {
                    s.Circle(g.XValues(i, j), g.YValues(i, j), r, colour);
                    WritePointText(g, s, i, j, n);
                    runtime::Pulse();
                }
                if (g.CreateLegend)
                    s.Circle(xL + sample, yi, r, colour);
            }
            if (g.CreateLegend) {
                const double h = s.TextHeight(g.LegendName(i));
                s.setCurrentX(xL + sample + 2 * r);
                s.setCurrentY(yi + h / 2);
                ApplyLegendFont(g, s);
                s.Print(g.LegendName(i));
            }
        }
    });
    if (failure)
        modModellingMessages::ShowMessage(PlottingFailedText() + failure->description);
    EndIfPrinting(g.PictureBox);
    return !failure;
}

bool clsGeneralGrapher::PlotHistogram(clsGraphStructure& g)
{
    const auto failure = AttemptDrawing([&] {
        draw::Surface& s = SurfaceOf(g);
        g.VerticalPlotMinimum = 0;
        const double hmin = g.HorizontalPlotMinimum, hmax = g.HorizontalPlotMaximum;
        const double vmax = g.VerticalPlotMaximum;
        PrepareSurface(g, s);
        s.Line(hmin, 0, hmin, vmax, draw::kBlack);
        s.Line(hmin, 0, hmax, 0, draw::kBlack);
        DrawGraphTickMarks(g);
        DrawGraphTitles(g);
        s.setFillColor(g.color(1));
        s.setFillStyle(draw::Fill::Solid);
        s.setDrawStyle(draw::Pen::Solid);
        s.setDrawWidth(1);
        const long n = g.NumberOfValues(1);
        bool anyBar = false;
        for (long j = 1; j <= n; ++j) {
            const HistogramBar bar = HistogramBarOf(g, j);
            if (bar.height <= 0)
                continue;
            // Edged in white, so that neighbouring classes of one height stay apart.
            s.Box(bar.lower, 0, bar.upper, bar.height, draw::kWhite);
            anyBar = true;
        }
        // The bars' white edges lie over the axes: draw them again.
        if (anyBar) {
            s.Line(hmin, 0, hmin, vmax, draw::kBlack);
            s.Line(hmin, 0, hmax, 0, draw::kBlack);
        }
        if (g.NumberOfLines() >= 2)
            for (long j = 1; j <= g.NumberOfValues(2); ++j)
                s.Line(g.XValues(2, j), 0, g.XValues(2, j), vmax, g.color(2));
    });
    if (failure)
        modModellingMessages::ShowMessage(PlottingFailedText() + QString::number(failure->number));
    EndIfPrinting(g.PictureBox);
    return !failure;
}

HistogramBar HistogramBarOf(const clsGraphStructure& g, long j)
{
    HistogramBar bar;
    bar.upper = g.XValues(1, j);
    bar.lower = j > 1 ? g.XValues(1, j - 1) : bar.upper;
    bar.height = g.YValues(1, j);
    // A class of no width (every value the same) still shows, as a tenth of the range.
    if (bar.upper == bar.lower)
        bar.upper = bar.lower + 0.1 * (g.HorizontalPlotMaximum - g.HorizontalPlotMinimum);
    return bar;
}

void clsGeneralGrapher::DrawGraphTitles(clsGraphStructure& g)
{
    const auto failure = AttemptDrawing([&] {
        draw::Surface& s = SurfaceOf(g);
        const clsTitles& t = TitlesOf(g);
        const double hmin = g.HorizontalPlotMinimum, hmax = g.HorizontalPlotMaximum;
        const double vmin = g.VerticalPlotMinimum, vmax = g.VerticalPlotMaximum;
        const double dH = hmax - hmin, dV = vmax - vmin;
        if (s.IsPrinter())
            s.Print(QString());

        SetFont(s, t.XTitleFontName, t.XTitleFontSize, t.XTitleFontBold, t.XTitleFontItalic);
        double ax = hmin + dH * g.XAxisTitleHorizontalPosition;
        double ay = vmin - (vmin - g.Bottom) * g.XAxisTitleVerticalPosition;
        s.setCurrentX(ax - s.TextWidth(g.XAxisTitle) / 2);
        s.setCurrentY(ay + s.TextHeight(g.XAxisTitle) / 2);
        s.Print(g.XAxisTitle);

        // One character a line, each centred on the anchor.
        SetFont(s, t.YTitleFontName, t.YTitleFontSize, t.YTitleFontBold, t.YTitleFontItalic);
        ax = hmin - (hmin - g.Left) * g.YAxisTitleHorizontalPosition;
        ay = vmax - dV * g.YAxisTitleVerticalPosition;
        s.setCurrentY(ay);
        for (const QChar c : g.YAxisTitle) {
            s.setCurrentX(ax - s.TextWidth(QString(c)) / 2);
            s.Print(QString(c));
        }

        SetFont(s, t.MainTitleFontName, t.MainTitleFontSize, t.MainTitleFontBold, t.MainTitleFontItalic);
        ax = hmin + dH * t.MainTitleXPosition;
        ay = g.Top - (g.Top - vmax) * t.MainTitleYPosition;
        s.setCurrentX(ax - s.TextWidth(g.Maintitle) / 2);
        s.setCurrentY(ay + s.TextHeight(g.Maintitle) / 2);
        s.Print(g.Maintitle);

        if (!s.IsPrinter() && g.TheForm)
            g.TheForm->setCaption(g.Maintitle);
    });
    if (failure)
        modModellingMessages::ShowMessage(TitlesFailedText() + failure->description);
}

void clsGeneralGrapher::DrawGraphTickMarks(clsGraphStructure& g)
{
    const auto failure = AttemptDrawing([&] {
        draw::Surface& s = SurfaceOf(g);
        const double hmin = g.HorizontalPlotMinimum, hmax = g.HorizontalPlotMaximum;
        const double vmin = g.VerticalPlotMinimum, vmax = g.VerticalPlotMaximum;
        const double dH = hmax - hmin, dV = vmax - vmin;
        const double across = 0.015 * (g.Top - g.Bottom);
        const double along = 0.015 * (g.Right - g.Left);
        // Each axis's six numbers read apart from their neighbours.
        std::vector<double> xs, ys;
        for (int k = 0; k <= 5; ++k) {
            xs.push_back(hmin + dH / 5 * k);
            ys.push_back(vmin + dV / 5 * k);
        }
        for (int k = 0; k <= 5; ++k) {
            const double xk = xs[std::size_t(k)];
            s.Line(xk, vmin + across, xk, vmin - across, draw::kBlack);
            m_labelText = runtime::GeneralNumberText(xk);
            SetGraphLabelFormatAndFont(k, false, true, g, s, xs);
            const double y = vmin - (vmin - g.Bottom) * g.XAxisVerticalPosition;
            s.setCurrentX(xk - s.TextWidth(m_labelText) / 2);
            s.setCurrentY(y - s.TextHeight(m_labelText) / 2);
            s.Print(m_labelText);
        }
        for (int k = 0; k <= 5; ++k) {
            const double yk = ys[std::size_t(k)];
            s.Line(hmin - along, yk, hmin + along, yk, draw::kBlack);
            m_labelText = runtime::GeneralNumberText(yk);
            SetGraphLabelFormatAndFont(k, false, false, g, s, ys);
            const double x = hmin - (hmin - g.Left) * g.YAxisHorizontalPosition;
            s.setCurrentX(x - s.TextWidth(m_labelText));
            s.setCurrentY(yk + s.TextHeight(m_labelText) / 2);
            s.Print(m_labelText);
        }
    });
    if (failure)
        modModellingMessages::ShowMessage(TicksFailedText() + failure->description);
}

void clsGeneralGrapher::SetGraphLabelFormatAndFont(int index, bool legend, bool xAxis, clsGraphStructure& g,
                                                   draw::Surface& surface, const std::vector<double>& row)
{
    const clsPictureTitleFormats& f = g;
    const QString& format = legend ? f.LegendFontType : xAxis ? f.XAxisFontType : f.YAxisFontType;
    if (!runtime::IsSupportedNumberFormat(format)) {
        modModellingMessages::ShowMessage(UnsupportedFormatText());
        return;
    }
    m_labelText = index >= 0 && std::size_t(index) < row.size()
                      ? runtime::DistinctNumberForm(row, format).Text(row[std::size_t(index)])
                      : runtime::Format(m_labelText, format);
    if (index != 0)
        return;
    if (surface.IsPrinter())
        surface.Print(QString());
    if (legend)
        SetFont(surface, f.LegendFontName, f.LegendFontSize, f.LegendFontBold, f.LegendFontItalic);
    else if (xAxis)
        SetFont(surface, f.XAxisFontName, f.XAxisFontSize, f.XAxisFontBold, f.XAxisFontItalic);
    else
        SetFont(surface, f.YAxisFontName, f.YAxisFontSize, f.YAxisFontBold, f.YAxisFontItalic);
}

} // namespace graphics
