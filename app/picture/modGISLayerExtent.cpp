/*
 * Folds the bounds of the switched-on GIS layers into one rectangle held in the caller's
 * variables. The bounds restart at their start values on each call, so nothing carries over from
 * an earlier one, and the same values tell afterwards whether a layer contributed.
 */
#include "app/picture/modGISLayerExtent.h"

#include <algorithm>

namespace modGISLayerExtent {

void DetermineExtentOfVisibleGISLayers(const long& numberOfLayers,
                                       const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers,
                                       double& maximumEasting, double& minimumEasting, double& maximumNorthing,
                                       double& minimumNorthing, bool& anyLayerShown, bool& finished)
{
    finished = false;
    maximumEasting = kNoLargestBound;
    minimumEasting = kNoSmallestBound;
    maximumNorthing = kNoLargestBound;
    minimumNorthing = kNoSmallestBound;
    // A count beyond the list (a list being cut back) never reads past its end.
    const long last = std::min(numberOfLayers, layers.UBound());
    for (long i = std::max(1L, layers.LBound()); i <= last; ++i) {
        const std::shared_ptr<clsGISDraw>& layer = layers(i);
        if (!layer || !layer->LayerOn())
            continue;
        maximumEasting = std::max(layer->MaxX(), maximumEasting);
        maximumNorthing = std::max(layer->MaxY(), maximumNorthing);
        minimumEasting = std::min(layer->MinX(), minimumEasting);
        minimumNorthing = std::min(layer->MinY(), minimumNorthing);
    }
    // The exact comparison works because an untouched bound still holds the very constant assigned
    // above. The flag is only ever cleared here, so the caller must set it to true beforehand.
    if (maximumEasting == kNoLargestBound || minimumEasting == kNoSmallestBound ||
        maximumNorthing == kNoLargestBound || minimumNorthing == kNoSmallestBound)
        anyLayerShown = false;
    finished = true;
}

} // namespace modGISLayerExtent
