/*
 * Draws a colour legend's band, labels, frame and optional screening mark within the legend
 * rectangle of the map structure. Both engines clear the surface unless it is a printer, fill the
 * colours, and draw the frame after them so that it stays visible. The label texts are worked out
 * for the whole row beforehand and picked by a running counter, so the order of the values and the
 * order of drawing must match. The font is set at counter 0 and serves the labels after it.
 */
#include "app/picture/modLegendEngines.h"

#include "app/picture/DrawingFailure.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace graphics {

namespace {

constexpr draw::Color kScreeningGrey = draw::RGB(100, 100, 100);

// What both legend engines do first.
void StartLegend(const clsMapStructure& map, draw::Surface& box)
{
    box.setFillStyle(draw::Fill::Solid);
    if (!PrintingPicture(map))
        box.Cls();
}

// The black frame around the band; the text position ends at its top-left corner.
void OutlineBand(draw::Surface& box, double L, double T, double W, double H)
{
    box.Line(L, T, L, T + H, draw::kBlack);
    box.Line(L, T + H, L + W, T + H, draw::kBlack);
    box.Line(L + W, T + H, L + W, T, draw::kBlack);
    box.Line(L + W, T, L, T, draw::kBlack);
    box.setCurrentX(L);
    box.setCurrentY(T);
}

// A legend whose palette was never built gets one before its colours are read; the
// program's legends refuse a palette read until then.
void EnsurePalette(ColorLegend& legend)
{
    // Reading the first colour is the test for a built palette. Only std::out_of_range leads to
    // building one; other exceptions pass through.
    try {
        (void)legend.ColorPalette(1);
    } catch (const std::out_of_range&) {
        legend.BuildTheColorPalette();
    }
}

// Every so many colours of a continuous legend a label; a palette of fewer than five colours
// still labels its ends.
int ContinuousLabelStep(int R) { return std::max(1, int(std::lround(double(R) / 5.0))); }

} // namespace

std::vector<double> ContinuousLegendLabelValues(double Min, double Max, int R)
{
    std::vector<double> values;
    const int step = ContinuousLabelStep(R);
    for (int i = R; i >= 1; --i) {
        if (!(i % step == 0 || i == R || i == 1))
            continue;
        // With R = 10 and a range of 0 to 100, the step is 2 and i = 10, 8, 6, 4, 2, 1 gives 100,
        // 80, 60, 40, 20, 0. The last is Min itself, where the formula would give 10. With R = 1
        // the first test wins and the single label is Max.
        double value = i == R ? Max : i == 1 ? Min : Max - (Max - Min) * double(R - i) / double(R);
        // Near the largest double the product overflows (a label of -Inf): the same place,
        // the range divided first.
        if (!std::isfinite(value) && std::isfinite(Max) && std::isfinite(Min))
            value = Max - (Max / double(R) - Min / double(R)) * double(R - i);
        values.push_back(value);
    }
    return values;
}

std::vector<QString> LegendLabelTexts(const std::vector<double>& values, const clsMapStructure& map)
{
    return runtime::DistinctNumberTexts(values, map.LegendFontType);
}

bool PrintingPicture(const clsMapStructure& map) { return map.PictureBox() && map.PictureBox()->IsPrinter(); }

draw::Color SurfaceColorOf(double colour)
{
    // The range is checked before the cast because converting a NaN or an out-of-range double to
    // an integer is undefined behaviour.
    if (!std::isfinite(colour) || colour < 0 || colour > double(std::numeric_limits<draw::Color>::max()))
        return draw::kBlack;
    return static_cast<draw::Color>(std::nearbyint(colour));
}

double SignedTextHeight(const draw::Surface& surface, const QString& text)
{
    const double h = surface.TextHeight(text);
    // A negative scale height means y grows upwards. A height of 12 then becomes -12, and
    // subtracting half of it raises the text by 6 instead of lowering it.
    return surface.ScaleHeight() < 0 ? -h : h;
}

void FormatLabelAndSetFont(QString& label, int labelCounter, bool forLegend, bool forHorizontalAxis,
                           const clsMapStructure& ThePicture, draw::Surface& surface, const std::vector<double>& row)
{
    const clsPictureTitleFormats& f = ThePicture;
    const QString& format = forLegend ? f.LegendFontType : forHorizontalAxis ? f.XAxisFontType : f.YAxisFontType;
    const bool inRow = labelCounter >= 0 && std::size_t(labelCounter) < row.size();
    // When the counter falls inside the row, the number comes from the row and the incoming label
    // text is ignored. Otherwise the label is formatted on its own. A true result ends the routine
    // before the font is touched.
    if (AttemptDrawing([&] {
            label = inRow ? runtime::DistinctNumberForm(row, format).Text(row[std::size_t(labelCounter)])
                          : runtime::Format(label, format);
        }))
        return;
    SetLabelFont(labelCounter, forLegend, forHorizontalAxis, ThePicture, surface);
}

void SetLabelFont(int labelCounter, bool forLegend, bool forHorizontalAxis, const clsMapStructure& ThePicture,
                  draw::Surface& surface)
{
    const clsPictureTitleFormats& f = ThePicture;
    const QString& name = forLegend ? f.LegendFontName : forHorizontalAxis ? f.XAxisFontName : f.YAxisFontName;
    const long size = forLegend ? f.LegendFontSize : forHorizontalAxis ? f.XAxisFontSize : f.YAxisFontSize;
    const bool bold = forLegend ? f.LegendFontBold : forHorizontalAxis ? f.XAxisFontBold : f.YAxisFontBold;
    const bool italic = forLegend ? f.LegendFontItalic : forHorizontalAxis ? f.XAxisFontItalic : f.YAxisFontItalic;
    (void)AttemptDrawing([&] {
        // Later labels rely on the font set at counter 0, so a pass must start there and must not
        // change the surface's font in between.
        if (labelCounter != 0)
            return;
        if (PrintingPicture(ThePicture))
            surface.Print(QString());
        surface.setFontName(name);
        surface.setFontSize(double(size));
        surface.setFontBold(bold);
        surface.setFontItalic(italic);
    });
}

QString CategoricalLegendEngine(const clsMapStructure& ThePicture, ColorLegend& legend, draw::Surface& box,
                                bool abDrawTicks, LegendScreeningMark screening)
{
    StartLegend(ThePicture, box);
    const double L = ThePicture.LegendLeft;
    const double T = ThePicture.LegendTop;
    const double W = ThePicture.LegendWidth;
    const double H = ThePicture.LegendHeight;
    const double VT = legend.VirtualCategoryTop();
    const double VB = legend.VirtualCategoryBottom();
    const int n = legend.NumberOfCategories();
    QString text;
    // Maps VT to T and VB to T + H, so the two bounds must differ. With VT = 110 and VB = 10, the
    // value 85 lies a quarter of the way down the band.
    const auto y = [&](double v) { return T + H * (VT - v) / (VT - VB); };
    const auto categoryBox = [&](int category, double y1, double y2) {
        box.setFillColor(SurfaceColorOf(legend.CategoryColor(category)));
        box.Box(L, y1, L + W, y2, draw::kBlack);
    };
    // Collected from the highest threshold down, the order in which both branches below count
    // their labels. Without ticks the list stays empty and no label looks into it.
    std::vector<double> thresholds;
    for (int i = n - 1; i >= 2 && abDrawTicks; --i)
        thresholds.push_back(legend.CategoryThreshold(i));
    const std::vector<QString> texts = LegendLabelTexts(thresholds, ThePicture);
    const auto label = [&](int counter, double, double at) {
        text = texts[std::size_t(counter)];
        SetLabelFont(counter, true, false, ThePicture, box);
        box.setCurrentX(L + W);
        box.setCurrentY(at);
        box.Print(text);
    };

    // The two open end classes reach the band's edges and are drawn the same way in both spacings.
    // Class i lies above threshold i, so the top one has colour n - 1 and the bottom one colour 1.
    categoryBox(n - 1, T, y(legend.CategoryThreshold(n - 1)));
    categoryBox(1, y(legend.CategoryThreshold(2)), T + H);
    int counter = 0;
    if (!legend.EvenSpacing()) {
        for (int i = n - 1; i >= 2; --i) {
            // Threshold 2 has only class 1 beneath it, which is already drawn; it still gets its
            // label.
            if (i != 2)
                categoryBox(i - 1, y(legend.CategoryThreshold(i - 1)), y(legend.CategoryThreshold(i)));
            if (abDrawTicks)
                label(counter, legend.CategoryThreshold(i), y(legend.CategoryThreshold(i)));
            ++counter;
        }
    } else {
        const double a = y(legend.CategoryThreshold(n - 1));
        const double b = y(legend.CategoryThreshold(2));
        const double s = std::abs(a - b) / double(n - 3);
        // With n = 6, a = 90 and b = 30, the step is 20 and thresholds 5, 4, 3, 2 stand at 90, 70,
        // 50, 30. Subtracting leads from a to b only where y falls towards the band's bottom, that
        // is, with a negative LegendHeight.
        const auto line = [&](int i) { return a - s * double(n - 1 - i); };
        for (int i = n - 2; i >= 2; --i)
            categoryBox(i, line(i + 1), line(i));
        counter = 0;
        for (int i = n - 1; i >= 2; --i) {
            if (abDrawTicks)
                label(counter, legend.CategoryThreshold(i), line(i));
            ++counter;
        }
    }
    OutlineBand(box, L, T, W, H);
    if (screening) {
        text = runtime::GeneralNumberText(*screening);
        // Only x is set: y is still T, where OutlineBand left it, so the value is printed level
        // with the band's top whatever its size. The returned text is then this one, not the last
        // threshold label.
        box.setCurrentX(L + 1.25 * W);
        box.Print(text);
    }
    return text;
}

QString ContinuousLegendEngine(const clsMapStructure& ThePicture, ColorLegend& legend, draw::Surface& box,
                               bool abDrawTicks, LegendScreeningMark screening)
{
    StartLegend(ThePicture, box);
    const double L = ThePicture.LegendLeft;
    const double T = ThePicture.LegendTop;
    const double W = ThePicture.LegendWidth;
    const double H = ThePicture.LegendHeight;
    const double Max = ThePicture.DataPlotMaximum();
    const double Min = ThePicture.DataPlotMinimum();
    EnsurePalette(legend);
    const int R = legend.LegendResolution();
    QString text;
    const int step = ContinuousLabelStep(R);
    // This condition must stay the same as the one in ContinuousLegendLabelValues. The counter
    // walks through the texts made there, and a label more here would read past their end.
    const auto labelled = [&](int i) { return abDrawTicks && (i % step == 0 || i == R || i == 1); };
    const std::vector<QString> texts =
        abDrawTicks ? LegendLabelTexts(ContinuousLegendLabelValues(Min, Max, R), ThePicture) : std::vector<QString>();
    int counter = 0;
    // One pass serves two directions: the slices go from the bottom up, the labels from the top
    // down. With R = 10 and i = 8, the slice from 0.7 to 0.8 of the height takes palette colour 3,
    // while the label stands at 0.2 of the height and reads the value a fifth of the range below
    // Max.
    for (int i = R; i >= 1; --i) {
        box.FilledBox(L, T + double(i - 1) * H / R, L + W, T + double(i) * H / R,
                      SurfaceColorOf(legend.ColorPalette(R - i + 1)));
        if (!labelled(i))
            continue;
        text = texts[std::size_t(counter)];
        // The font comes before the position because the text height used to centre the label
        // depends on it.
        SetLabelFont(counter, true, false, ThePicture, box);
        box.setCurrentX(L + 1.1 * W);
        box.setCurrentY(T + double(R - i) * H / R - SignedTextHeight(box, text) / 2);
        box.Print(text);
        ++counter;
    }
    OutlineBand(box, L, T, W, H);
    // A value outside the range, or a NaN, gets no mark, and the last label's text is returned.
    // With a range of 0 to 100, the value 75 puts the line a quarter of the way down, reaching
    // across 0.6 of the band's width.
    if (screening && Min <= *screening && *screening <= Max) {
        const double yv = T + H * (Max - *screening) / (Max - Min);
        box.Line(L, yv, L + 1.2 * W / 2, yv, kScreeningGrey);
        text = runtime::GeneralNumberText(*screening);
        box.setCurrentX(L + 1.25 * W);
        box.setCurrentY(yv - SignedTextHeight(box, text) / 2);
        box.Print(text);
    }
    return text;
}

} // namespace graphics
