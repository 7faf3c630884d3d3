#include "app/graphics/modGraphicFunctionsLibrary.h"

#include "app/workspace/ProgramState.h"

// The layer class lives in the picture model; this walk over the program's layers is built
// with it.
#if __has_include("app/graphics/common/clsGISDraw.h")
#include "app/graphics/common/clsGISDraw.h"

namespace modGraphicFunctionsLibrary {

bool AnyGISLayerOn()
{
    const ProgramState& s = State();
    return AnyGISLayerOn(s.GISLayers, s.NumberOfGISLayers, [](const clsGISDraw& layer) { return layer.LayerOn(); });
}

} // namespace modGraphicFunctionsLibrary
#endif
