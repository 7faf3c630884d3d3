#pragma once

#include "app/picture/ColorLegend.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace graphics {

// A colour legend: the rule that turns a value into the colour it is painted with.
// Continuous: control points at positions 0..1 of a spectrum band, each with a wavelength in
// nanometres, sampled into a palette of LegendResolution RGB colours; a value is coloured by
// its place between a minimum and a maximum the caller gives. Categorical: classes between
// thresholds in data units, one RGB colour per class.
// Colours are RGB numbers red + 256 x green + 65536 x blue held in doubles.
class clsLegend {
public:
    clsLegend();
    clsLegend(const clsLegend& other);
    clsLegend& operator=(const clsLegend& other);

    // Nothing when the value falls in no class (or is not a number).
    std::optional<double> InterpretColorLegend(double adTheValueYouArePlotting, double adTheMinimumLegendValue,
                                               double adTheMaximumLegendValue);

    double VirtualCategoryBottom() const { return m_virtualCategoryBottom; }
    void setVirtualCategoryBottom(double value) { m_virtualCategoryBottom = value; }
    double VirtualCategoryTop() const { return m_virtualCategoryTop; }
    void setVirtualCategoryTop(double value) { m_virtualCategoryTop = value; }

    // Setting it does not rebuild the palette.
    std::int32_t LegendResolution() const { return m_legendResolution; }
    void setLegendResolution(std::int32_t alLegendResolution) { m_legendResolution = alLegendResolution; }

    void BuildTheColorPalette();

    QString Key() const { return m_key; }
    void setKey(const QString& value) { m_key = value; }
    QString NumberFormat() const { return m_numberFormat; }
    void setNumberFormat(const QString& value) { m_numberFormat = value; }
    std::int32_t FontSize() const { return m_fontSize; }
    void setFontSize(std::int32_t value) { m_fontSize = value; }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& value) { m_fontName = value; }
    LegendStyle Style() const { return m_style; }
    void setStyle(LegendStyle value) { m_style = value; }
    bool EvenSpacing() const { return m_evenSpacing; }
    void setEvenSpacing(bool value) { m_evenSpacing = value; }

    // Indices 0..NumberOfCategories; any other index fails with std::out_of_range.
    double CategoryThreshold(std::int32_t alIndex) const;
    void setCategoryThreshold(std::int32_t alIndex, double value);
    double CategoryColor(std::int32_t alIndex) const;
    void setCategoryColor(std::int32_t alIndex, double value);

    // Resizes thresholds and colours to 0..n, keeping the entries that remain.
    std::int32_t NumberOfCategories() const { return m_numberOfCategories; }
    void setNumberOfCategories(std::int32_t value);

    // Palette entry 1..LegendResolution; 0 outside. An index above the palette rebuilds it;
    // a palette that was never built fails with std::out_of_range.
    double ColorPalette(std::int32_t alIndex);

    bool HasPalette() const { return m_palette.has_value(); }

    // The same legend seen through the viewer's interface.
    ColorLegend& AsColorLegend() { return m_colorLegend; }

private:
    class ColorLegendAdapter : public ColorLegend {
    public:
        explicit ColorLegendAdapter(clsLegend& legend) : m_legend(legend) {}
        std::int32_t LegendResolution() const override { return m_legend.LegendResolution(); }
        void setLegendResolution(std::int32_t v) override { m_legend.setLegendResolution(v); }
        void setStyle(LegendStyle v) override { m_legend.setStyle(v); }
        LegendStyle Style() const override { return m_legend.Style(); }
        void setKey(const QString& v) override { m_legend.setKey(v); }
        QString Key() const override { return m_legend.Key(); }
        void setNumberFormat(const QString& v) override { m_legend.setNumberFormat(v); }
        QString NumberFormat() const override { return m_legend.NumberFormat(); }
        void setFontSize(std::int32_t v) override { m_legend.setFontSize(v); }
        std::int32_t FontSize() const override { return m_legend.FontSize(); }
        void setFontName(const QString& v) override { m_legend.setFontName(v); }
        QString FontName() const override { return m_legend.FontName(); }
        void setEvenSpacing(bool v) override { m_legend.setEvenSpacing(v); }
        bool EvenSpacing() const override { return m_legend.EvenSpacing(); }
        void setCategoryThreshold(std::int32_t i, double v) override { m_legend.setCategoryThreshold(i, v); }
        double CategoryThreshold(std::int32_t i) const override { return m_legend.CategoryThreshold(i); }
        void setCategoryColor(std::int32_t i, double v) override { m_legend.setCategoryColor(i, v); }
        double CategoryColor(std::int32_t i) const override { return m_legend.CategoryColor(i); }
        void setNumberOfCategories(std::int32_t v) override { m_legend.setNumberOfCategories(v); }
        std::int32_t NumberOfCategories() const override { return m_legend.NumberOfCategories(); }
        double ColorPalette(std::int32_t i) override { return m_legend.ColorPalette(i); }
        // The program's legends are always filled by their owner; there is nothing to reset.
        void setToDefault() override {}
        std::int32_t InterpretColorLegend(double value, double minimum, double maximum) override;
        void BuildTheColorPalette() override { m_legend.BuildTheColorPalette(); }
        void setVirtualCategoryBottom(double v) override { m_legend.setVirtualCategoryBottom(v); }
        double VirtualCategoryBottom() const override { return m_legend.VirtualCategoryBottom(); }
        void setVirtualCategoryTop(double v) override { m_legend.setVirtualCategoryTop(v); }
        double VirtualCategoryTop() const override { return m_legend.VirtualCategoryTop(); }

    private:
        clsLegend& m_legend;
    };

    LegendStyle m_style = static_cast<LegendStyle>(0);
    std::int32_t m_numberOfCategories = 0;
    std::vector<double> m_categoryColor;
    std::vector<double> m_categoryThreshold;
    bool m_evenSpacing = false;
    QString m_fontName;
    std::int32_t m_fontSize = 0;
    QString m_numberFormat;
    QString m_key;
    std::optional<std::vector<double>> m_palette;
    std::int32_t m_legendResolution = 0;
    double m_virtualCategoryTop = 0;
    double m_virtualCategoryBottom = 0;
    ColorLegendAdapter m_colorLegend{*this};
};

// Whether a value range is one value to a legend: its ends equal, or apart by no more than the
// rounding of arithmetic on values of their size, 128 units in the last place of the larger end.
// Kriging equal data gives estimates that differ from the data only so: each is a weighted sum
// of its neighbours, which rounds by up to a half unit per term, and 5,000 samples of 5.0
// kriged on 200 x 200 blocks spread over 8 units with 8 neighbours, 14 with the default 20 and
// 40 with 128. No measured or typed number carries the fourteen significant digits that would
// tell such ends apart (128 units are at most 3E-14 of the value).
bool RangeIsOneValue(double minimum, double maximum);

// Where a value lies in a range, as a share of its width: 0 at the minimum, 1 at the maximum,
// beyond them outside it. Computed on the three scaled by one power of two, so that a range
// narrower than the reciprocal of the largest double (from 1E-310 to 2E-310) and one wider
// than the largest double (from -1.7E+308 to 1.7E+308) place their values as any other does.
// NaN for a range of no width or with an end that is not finite.
double ShareOfRange(double value, double minimum, double maximum);

// A shared handle on the legend's viewer interface that keeps the legend alive.
std::shared_ptr<ColorLegend> AsColorLegend(const std::shared_ptr<clsLegend>& legend);

// The RGB number of light of a wavelength in nanometres; black outside 380..780 nm.
double RGBColorGivenWavelength(double WaveLength);

// Packs and unpacks RGB numbers (red in the low byte).
double RGBNumber(int red, int green, int blue);
void SplitRGBNumber(double colour, int& red, int& green, int& blue);

} // namespace graphics
