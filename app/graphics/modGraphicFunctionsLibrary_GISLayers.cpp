/*
 * Feeds the general layer search with the program state's loaded layers, their count and each
 * layer's own on flag.
 */
#include "app/graphics/modGraphicFunctionsLibrary.h"

#include "app/workspace/ProgramState.h"

#include "app/picture/clsGISDraw.h"

namespace modGraphicFunctionsLibrary {

bool AnyGISLayerOn()
{
    const ProgramState& s = State();
    return AnyGISLayerOn(s.GISLayers, s.NumberOfGISLayers, [](const clsGISDraw& layer) { return layer.LayerOn(); });
}

} // namespace modGraphicFunctionsLibrary
