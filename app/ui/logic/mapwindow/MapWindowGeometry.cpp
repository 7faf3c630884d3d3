/*
 * Works in the picture's user scale: it places a button and a legend box over the map and turns a
 * change of window size into a new zoom rectangle. The functions keep no state between calls;
 * results go back through the reference arguments.
 */
#include "app/ui/logic/mapwindow/MapWindowGeometry.h"

#include <cmath>

namespace uilogic {

namespace {
double Single(double v) { return double(float(v)); }
} // namespace

void ButtonPlace(const PictureScale& s, double buttonWidth, double& left, double& top)
{
    left = s.Left + s.Width - (buttonWidth + 0.02 * s.Width);
    top = s.Top + 0.02 * s.Height;
}

void KeepLegendInside(const PictureScale& s, double legendWidth, double& legendLeft, double& legendTop)
{
    if (Single(s.Left + s.Width) <= Single(legendLeft))
        legendLeft = s.Left + s.Width - legendWidth;
    // The height is negative on maps, so the sum is the bottom edge: with top 100 and height -50,
    // a legend top of 40 lies below 50 and returns to 100.
    if (Single(s.Top + s.Height) >= Single(legendTop))
        legendTop = s.Top;
}

void LegendDropPlace(double x, double y, double grabX, double grabY, double& left, double& top)
{
    left = x - (grabX - left);
    top = y + (top - grabY);
}

bool FollowTheWindowWithTheZoom(clsPictureProperties& picture, double width, double height, double& plotTimeWidth,
                                double& plotTimeHeight, const PictureScale& pictureScale)
{
    if (!picture.ShowingXY || !picture.ShowingGIS)
        return false;
    picture.ThePictureIsZoomed = true;
    picture.ZoomScaleLeft = pictureScale.Left;
    picture.ZoomScaleTop = pictureScale.Top;
    if (plotTimeWidth != 0)
        picture.ZoomScaleWidth = width / plotTimeWidth * pictureScale.Width;
    if (plotTimeHeight != 0)
        picture.ZoomScaleHeight = height / plotTimeHeight * pictureScale.Height;
    // Stored last, because the ratios above need the sizes of the previous call.
    plotTimeWidth = width;
    plotTimeHeight = std::abs(height);
    return true;
}

} // namespace uilogic
