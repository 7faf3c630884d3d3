#include "app/picture/clsLegend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace graphics {

namespace {

constexpr std::int32_t kDefaultResolution = 300;

// The straight line through (x1, y1) and (x2, y2) evaluated at x; 1E+20 when the line is vertical.
// Where the slope or the width overflows, x is placed by its share of the width instead.
double LinearRule(double x1, double x2, double y1, double y2, double x)
{
    if (x2 == x1)
        return 1E+20;
    const double slope = (y2 - y1) / (x2 - x1);
    if (std::isfinite(slope) && std::isfinite(x2 - x1))
        return y2 + slope * (x - x2);
    const double share = ShareOfRange(x, x1, x2);
    if (std::isnan(share) && !std::isnan(x))
        return y2 + slope * (x - x2);
    return y1 + (y2 - y1) * share;
}

// Rounds to the nearest whole number, exact halves to the even neighbour.
double RoundHalfEven(double x)
{
    return std::nearbyint(x);
}

size_t checkedIndex(std::int32_t index, const std::vector<double>& values)
{
    if (index < 0 || static_cast<size_t>(index) >= values.size())
        throw std::out_of_range("Subscript out of range");
    return static_cast<size_t>(index);
}

} // namespace

clsLegend::clsLegend() = default;

clsLegend::clsLegend(const clsLegend& other)
{
    *this = other;
}

clsLegend& clsLegend::operator=(const clsLegend& other)
{
    // Everything but the interface adapter, which stays bound to this legend.
    m_style = other.m_style;
    m_numberOfCategories = other.m_numberOfCategories;
    m_categoryColor = other.m_categoryColor;
    m_categoryThreshold = other.m_categoryThreshold;
    m_evenSpacing = other.m_evenSpacing;
    m_fontName = other.m_fontName;
    m_fontSize = other.m_fontSize;
    m_numberFormat = other.m_numberFormat;
    m_key = other.m_key;
    m_palette = other.m_palette;
    m_legendResolution = other.m_legendResolution;
    m_virtualCategoryTop = other.m_virtualCategoryTop;
    m_virtualCategoryBottom = other.m_virtualCategoryBottom;
    return *this;
}

double clsLegend::CategoryThreshold(std::int32_t alIndex) const
{
    return m_categoryThreshold[checkedIndex(alIndex, m_categoryThreshold)];
}

void clsLegend::setCategoryThreshold(std::int32_t alIndex, double value)
{
    m_categoryThreshold[checkedIndex(alIndex, m_categoryThreshold)] = value;
}

double clsLegend::CategoryColor(std::int32_t alIndex) const
{
    return m_categoryColor[checkedIndex(alIndex, m_categoryColor)];
}

void clsLegend::setCategoryColor(std::int32_t alIndex, double value)
{
    m_categoryColor[checkedIndex(alIndex, m_categoryColor)] = value;
}

void clsLegend::setNumberOfCategories(std::int32_t value)
{
    if (value < 0)
        throw std::out_of_range("Subscript out of range");
    m_numberOfCategories = value;
    m_categoryThreshold.resize(static_cast<size_t>(value) + 1, 0.0);
    m_categoryColor.resize(static_cast<size_t>(value) + 1, 0.0);
}

void clsLegend::BuildTheColorPalette()
{
    if (m_legendResolution <= 0)
        m_legendResolution = kDefaultResolution;
    const std::int32_t r = m_legendResolution;
    m_palette = std::vector<double>(static_cast<size_t>(r) + 1, 0.0);
    if (m_style == LS_CATEGORICAL)
        return;
    std::vector<double>& palette = *m_palette;
    const std::int32_t n = m_numberOfCategories;
    for (std::int32_t i = 1; i <= r; ++i) {
        const double p = static_cast<double>(i - 1) / static_cast<double>(r - 1);
        double wavelength = 380;
        for (std::int32_t j = 1; j <= n - 1; ++j) {
            const double lower = m_categoryThreshold[static_cast<size_t>(j)];
            const double upper = m_categoryThreshold[static_cast<size_t>(j) + 1];
            if (lower < p && p <= upper) {
                wavelength = LinearRule(lower, upper, m_categoryColor[static_cast<size_t>(j)],
                                        m_categoryColor[static_cast<size_t>(j) + 1], p);
                break;
            }
        }
        palette[static_cast<size_t>(i)] = RGBColorGivenWavelength(wavelength);
    }
}

double clsLegend::ColorPalette(std::int32_t alIndex)
{
    if (m_legendResolution <= 0)
        m_legendResolution = kDefaultResolution;
    if (!m_palette)
        throw std::out_of_range("Subscript out of range");
    if (static_cast<size_t>(alIndex) + 1 > m_palette->size() && alIndex >= 0)
        BuildTheColorPalette();
    if (alIndex < 1 || alIndex > m_legendResolution || static_cast<size_t>(alIndex) >= m_palette->size())
        return 0;
    return (*m_palette)[static_cast<size_t>(alIndex)];
}

std::optional<double> clsLegend::InterpretColorLegend(double adTheValueYouArePlotting, double adTheMinimumLegendValue,
                                                      double adTheMaximumLegendValue)
{
    if (m_style < 1)
        m_style = LS_CONTINUOUS;
    if (!m_palette) {
        try {
            BuildTheColorPalette();
        } catch (...) {
        }
    }
    if (std::isnan(adTheValueYouArePlotting))
        return std::nullopt;

    if (m_style == LS_CONTINUOUS) {
        if (!m_palette || m_palette->empty())
            return std::nullopt;
        const std::vector<double>& palette = *m_palette;
        const double highest = static_cast<double>(palette.size() - 1);
        // A zero-width range has no position inside it: every value takes the bottom colour
        // instead of overflowing the index. A range as wide as the rounding of its values is no
        // wider: spread over it, the palette would paint the rounding of equal values.
        if (RangeIsOneValue(adTheMinimumLegendValue, adTheMaximumLegendValue))
            return palette.size() > 1 ? palette[1] : palette[0];
        const double resolution = static_cast<double>(m_legendResolution);
        double index = RoundHalfEven(LinearRule(adTheMinimumLegendValue, adTheMaximumLegendValue, 1.0, resolution,
                                                adTheValueYouArePlotting));
        // Clamped before conversion, so a value far outside the range cannot overflow.
        if (std::isnan(index))
            return std::nullopt;
        if (index < 0)
            index = 0;
        if (index > highest)
            index = highest;
        return palette[static_cast<size_t>(index)];
    }

    if (m_style == LS_CATEGORICAL) {
        for (std::int32_t k = m_numberOfCategories; k >= 2; --k) {
            const double lower = m_categoryThreshold[static_cast<size_t>(k) - 1];
            const double upper = m_categoryThreshold[static_cast<size_t>(k)];
            if (lower < adTheValueYouArePlotting && adTheValueYouArePlotting <= upper)
                return m_categoryColor[static_cast<size_t>(k) - 1];
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::int32_t clsLegend::ColorLegendAdapter::InterpretColorLegend(double value, double minimum, double maximum)
{
    const std::optional<double> colour = m_legend.InterpretColorLegend(value, minimum, maximum);
    if (!colour)
        return 0;
    return static_cast<std::int32_t>(RoundHalfEven(*colour));
}

bool RangeIsOneValue(double minimum, double maximum)
{
    if (minimum == maximum)
        return true;
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return false;
    const double larger = std::max(std::abs(minimum), std::abs(maximum));
    // One unit in the last place of the larger end; none for zero and numbers below the
    // normal range, which are compared as they are.
    if (larger < std::numeric_limits<double>::min())
        return false;
    const double unit = std::ldexp(std::numeric_limits<double>::epsilon(), std::ilogb(larger));
    return std::abs(maximum - minimum) <= 128 * unit;
}

double ShareOfRange(double value, double minimum, double maximum)
{
    if (minimum == maximum || !std::isfinite(minimum) || !std::isfinite(maximum))
        return std::numeric_limits<double>::quiet_NaN();
    // Powers of two scale exactly: the larger end comes to between 1 and 2, where neither the
    // width nor its reciprocal can overflow.
    const int scale = -std::ilogb(std::max(std::abs(minimum), std::abs(maximum)));
    const double low = std::ldexp(minimum, scale), high = std::ldexp(maximum, scale);
    return (std::ldexp(value, scale) - low) / (high - low);
}

std::shared_ptr<ColorLegend> AsColorLegend(const std::shared_ptr<clsLegend>& legend)
{
    if (!legend)
        return {};
    return std::shared_ptr<ColorLegend>(legend, &legend->AsColorLegend());
}

double RGBColorGivenWavelength(double WaveLength)
{
    const double w = WaveLength;
    double red = 0, green = 0, blue = 0;
    if (w >= 380 && w <= 440) {
        red = -(w - 440) / (440 - 380);
        green = 0;
        blue = 1;
    }
    if (w >= 440 && w <= 490) {
        red = 0;
        green = (w - 440) / (490 - 440);
        blue = 1;
    }
    if (w >= 490 && w <= 510) {
        red = 0;
        green = 1;
        blue = -(w - 510) / (510 - 490);
    }
    if (w >= 510 && w <= 580) {
        red = (w - 510) / (580 - 510);
        green = 1;
        blue = 0;
    }
    if (w >= 580 && w <= 645) {
        red = 1;
        green = -(w - 645) / (645 - 580);
        blue = 0;
    }
    if (w >= 645 && w <= 780) {
        red = 1;
        green = 0;
        blue = 0;
    }

    // Light fades towards the edges of the visible range.
    double factor = 1;
    if (w > 700)
        factor = 0.3 + 0.7 * (780 - w) / (780 - 700);
    else if (w < 420)
        factor = 0.3 + 0.7 * (w - 380) / (420 - 380);

    const auto adjust = [factor](double component) {
        const double scaled = factor * component;
        if (scaled <= 0)
            return 0;
        return static_cast<int>(RoundHalfEven(255.0 * std::pow(scaled, 0.8)));
    };
    return RGBNumber(adjust(red), adjust(green), adjust(blue));
}

double RGBNumber(int red, int green, int blue)
{
    return static_cast<double>(red) + 256.0 * green + 65536.0 * blue;
}

void SplitRGBNumber(double colour, int& red, int& green, int& blue)
{
    const long long value = static_cast<long long>(colour);
    red = static_cast<int>(value & 0xFF);
    green = static_cast<int>((value >> 8) & 0xFF);
    blue = static_cast<int>((value >> 16) & 0xFF);
}

} // namespace graphics
