#pragma once

// The GIS layers in the 3-D scene: each layer's segments as lines at the layer's height,
// through a display list that is built again while the layer says its drawing is stale.

#include "viewer3d/render/ContextLists.h"

#include <map>

namespace graphics {
class clsGISStructurePrint;
}

namespace viewer3d {

class CClippingPlaneInfo;
class clsGISStructurePrints;

class GISLayersDrawing {
public:
    // Draws a read layer in its colour, or in colorIfOverride when overrideColor is set, with
    // the layer's alpha. Nothing for an unread layer or one without lines.
    void WriteOpenGL(graphics::clsGISStructurePrint& layer, bool overrideColor, long colorIfOverride = 0);
    // Every layer whose LayerOn is set draws itself, under the enabled clipping planes.
    void WriteOpenGLforONLayers(const clsGISStructurePrints& layers, bool overrideColor, long colorIfOverride,
                                const CClippingPlaneInfo* clipping = nullptr);
    long ListsBuilt() const { return m_built; }

private:
    struct LayerList {
        unsigned list = 0;
        long build = 0;
    };
    using Lists = std::map<const graphics::clsGISStructurePrint*, LayerList>;
    ContextLists<Lists> m_lists;
    // How often each layer's drawing went stale: a context's list of an older build is rebuilt.
    std::map<const graphics::clsGISStructurePrint*, long> m_builds;
    long m_built = 0;
};

} // namespace viewer3d
