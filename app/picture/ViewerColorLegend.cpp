#include "app/picture/ViewerColorLegend.h"

#include <cmath>

namespace graphics {

namespace {

constexpr std::int32_t kViewerDefaultResolution = 300;
// Narrower ranges than this have no usable position inside them.
constexpr double kPointRange = 1E-13;

} // namespace

ViewerColorLegend::ViewerColorLegend() { setToDefault(); }

void ViewerColorLegend::setToDefault()
{
    m_legend.setStyle(LS_CONTINUOUS);
    m_legend.setKey(QStringLiteral("Default Continuous"));
    m_legend.setFontName(QStringLiteral("MS Sans Serif"));
    m_legend.setFontSize(8);
    m_legend.setNumberFormat(QStringLiteral("Fixed"));
    m_legend.setEvenSpacing(false);
    m_legend.setNumberOfCategories(2);
    m_legend.setCategoryThreshold(1, 0);
    m_legend.setCategoryThreshold(2, 1);
    m_legend.setCategoryColor(1, 380);
    m_legend.setCategoryColor(2, 680);
    m_legend.setVirtualCategoryTop(1);
    m_legend.setVirtualCategoryBottom(0);
    BuildTheColorPalette();
}

void ViewerColorLegend::CopyFrom(const clsLegend& legend)
{
    m_legend = legend;
    BuildTheColorPalette();
}

void ViewerColorLegend::BuildTheColorPalette()
{
    // A single colour would put its one entry at the position 0/0.
    if (m_legend.LegendResolution() <= 1)
        m_legend.setLegendResolution(kViewerDefaultResolution);
    m_legend.BuildTheColorPalette();
}

double ViewerColorLegend::ColorPalette(std::int32_t index)
{
    if (!m_legend.HasPalette())
        BuildTheColorPalette();
    return m_legend.ColorPalette(index);
}

std::int32_t ViewerColorLegend::InterpretColorLegend(double value, double minimum, double maximum)
{
    const LegendStyle style = m_legend.Style();
    if (style != LS_CONTINUOUS && style != LS_CATEGORICAL)
        return 0;
    if (!m_legend.HasPalette())
        BuildTheColorPalette();
    std::optional<double> colour;
    if (style == LS_CONTINUOUS && std::abs(maximum - minimum) < kPointRange)
        colour = m_legend.ColorPalette(1);
    else
        colour = m_legend.InterpretColorLegend(value, minimum, maximum);
    if (!colour)
        return 0;
    return static_cast<std::int32_t>(std::nearbyint(*colour));
}

} // namespace graphics
