/*
 * Sets the flags that say which plane is shown and whether the stored zoom rectangle applies. All
 * state lives in the picture properties passed in, except the remembered GIS zoom, which the
 * caller keeps and must pass along whenever the plane or the layers change.
 */
#include "app/ui/logic/mapwindow/PictureZoomState.h"

namespace uilogic {

void SelectPlanView(clsPictureProperties& picture)
{
    picture.ShowingXY = true;
    picture.ShowingXZ = false;
    picture.ShowingYZ = false;
}

void ChangePerspective(clsPictureProperties& picture, PicturePlane plane, bool gisViewWasZoomed)
{
    picture.ShowingXY = plane == PicturePlane::EastingNorthing;
    picture.ShowingXZ = plane == PicturePlane::EastingDepth;
    picture.ShowingYZ = plane == PicturePlane::NorthingDepth;
    if (!picture.ShowingXY)
        picture.ThePictureIsZoomed = false;
    else if (picture.ShowingGIS)
        picture.ThePictureIsZoomed = gisViewWasZoomed;
}

void RestorePicture(clsPictureProperties& picture) { picture.ThePictureIsZoomed = false; }

void ZoomToScale(clsPictureProperties& picture, double left, double top, double width, double height)
{
    picture.ZoomScaleLeft = left;
    picture.ZoomScaleTop = top;
    picture.ZoomScaleWidth = width;
    picture.ZoomScaleHeight = height;
    picture.ThePictureIsZoomed = true;
}

bool KeepScaleOnResize(clsPictureProperties& picture, double left, double top, double width, double height)
{
    if (!picture.ShowingXY || !picture.ShowingGIS)
        return false;
    ZoomToScale(picture, left, top, width, height);
    return true;
}

void ShowLayers(clsPictureProperties& picture, bool show, bool gisViewWasZoomed)
{
    // Tested against the old layer state: leaving the layered plan view drops its zoom. The second
    // test sees the new state, so switching layers on brings the remembered zoom back.
    if (picture.ShowingXY && picture.ShowingGIS)
        picture.ThePictureIsZoomed = false;
    picture.ShowingGIS = show;
    if (picture.ShowingXY && picture.ShowingGIS)
        picture.ThePictureIsZoomed = gisViewWasZoomed;
}

void ApplyLayerControl(clsPictureProperties& picture, bool gisViewWasZoomed)
{
    // In a depth view the zoom flag is left alone; ChangePerspective sets it on the way back.
    if (picture.ShowingXY)
        picture.ThePictureIsZoomed = picture.ShowingGIS && gisViewWasZoomed;
}

} // namespace uilogic
