#include "app/graphics/PrintedMapPage.h"

#include "app/picture/MapWindowHost.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

// A map window that has not been shown yet stands for a picture box of this size.
constexpr double kUsualPictureWidth = 640;
constexpr double kUsualPictureHeight = 480;
// The legend box's share of the picture's width before any drawing sized it, and the most
// of it that it may take whatever the screen's box measured.
constexpr double kUsualLegendShare = 0.15;
constexpr double kLargestLegendShare = 0.5;
// White between the map window and the legend column, a share of the picture's width.
constexpr double kGapShare = 0.02;
// The legend's colour band is this share of the picture's width, on screen as on paper.
constexpr double kBandShare = 0.02;

double Sign(double value) { return value < 0 ? -1 : 1; }

} // namespace

PrintedMapPage::PrintedMapPage(const draw::Surface& printer, MapWindowHost* window)
    : m_pageWidth(std::max(0, printer.Width())), m_pageHeight(std::max(0, printer.Height())),
      m_printerPixelsPerInch(printer.PixelsPerInch()), m_pictureWidth(kUsualPictureWidth),
      m_pictureHeight(kUsualPictureHeight)
{
    m_legendWidth = kUsualLegendShare * m_pictureWidth;
    const draw::Surface* picture = window ? window->GraphicsPictureBox() : nullptr;
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0)
        return;
    m_pictureWidth = picture->Width();
    m_pictureHeight = picture->Height();
    m_screenPixelsPerInch = picture->PixelsPerInch();
    m_legendWidth = kUsualLegendShare * m_pictureWidth;
    // The legend box is placed and sized in the picture's scale units.
    const double scaleWidth = std::abs(picture->ScaleWidth());
    const double boxWidth = window->ColorLegendWidth();
    if (scaleWidth > 0 && boxWidth > 0 && std::isfinite(boxWidth / scaleWidth))
        m_legendWidth = std::min(boxWidth / scaleWidth, kLargestLegendShare) * m_pictureWidth;
}

PrintedMapPage::Layout PrintedMapPage::For(double left, double top, double width, double height) const
{
    Layout page;
    page.scale = {left, top, width, height};
    if (m_pageWidth <= 0 || m_pageHeight <= 0 || width == 0 || height == 0 || !std::isfinite(width)
        || !std::isfinite(height))
        return page;
    // The screen's window, gap and legend box in a row, as large as the page holds them.
    const double rowShare = 1 + kGapShare + m_legendWidth / m_pictureWidth;
    const double windowPixels =
        std::min(m_pageWidth / rowShare, m_pageHeight * std::abs(width) / std::abs(height));
    page.pixelRatio = windowPixels / m_pictureWidth;
    if (m_printerPixelsPerInch > 0)
        page.textMagnification = page.pixelRatio * m_screenPixelsPerInch / m_printerPixelsPerInch;

    // User units per printer pixel, the same along both axes.
    const double perPixel = std::abs(width) / windowPixels;
    const double alongX = Sign(width) * perPixel;
    const double alongY = Sign(height) * perPixel;
    const double rowLeft = (m_pageWidth - windowPixels * rowShare) / 2;
    page.scale.width = alongX * m_pageWidth;
    page.scale.height = alongY * m_pageHeight;
    page.scale.left = left + width / 2 - (rowLeft + windowPixels / 2) * alongX;
    page.scale.top = top + height / 2 - m_pageHeight / 2 * alongY;
    page.legendLeft = left + width + kGapShare * windowPixels * alongX;
    page.legendBandWidth = kBandShare * windowPixels * perPixel;
    return page;
}

} // namespace graphics
