#include "viewer3d/render/GISLayersDrawing.h"

#include "app/picture/clsGISStructurePrint.h"
#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/clsGISStructurePrints.h"
#include "viewer3d/render/SceneDrawing.h"

#include <GL/gl.h>

namespace viewer3d {

void GISLayersDrawing::WriteOpenGL(graphics::clsGISStructurePrint& layer, bool overrideColor, long colorIfOverride)
{
    if (!layer.Translated() || layer.Segments().empty())
        return;
    long& build = m_builds[&layer];
    if (layer.SceneDrawingStale()) {
        ++build;
        layer.setSceneDrawingStale(false);
    }
    LayerList& entry = m_lists.Current()[&layer];
    if (!entry.list || entry.build != build) {
        if (!entry.list)
            entry.list = glGenLists(1);
        glNewList(entry.list, GL_COMPILE);
        const double z = layer.Z();
        glBegin(GL_LINES);
        for (const draw::Segment& s : layer.Segments()) {
            glVertex3d(s.x1, s.y1, z);
            glVertex3d(s.x2, s.y2, z);
        }
        glEnd();
        glEndList();
        entry.build = build;
        ++m_built;
    }
    const long colour = overrideColor ? colorIfOverride : long(layer.LayerColor());
    glColor4d(modColorUtilities::RedFraction(colour), modColorUtilities::GreenFraction(colour),
              modColorUtilities::BlueFraction(colour), layer.AlphaforTransparency());
    glCallList(entry.list);
}

void GISLayersDrawing::WriteOpenGLforONLayers(const clsGISStructurePrints& layers, bool overrideColor,
                                              long colorIfOverride, const CClippingPlaneInfo* clipping)
{
    if (clipping)
        ApplyClipPlanes(*clipping);
    for (long i = 1; i <= layers.Count(); ++i) {
        const auto& layer = layers.Item(int(i));
        if (layer && layer->LayerOn())
            WriteOpenGL(*layer, overrideColor, colorIfOverride);
    }
    if (clipping)
        RemoveClipPlanes();
}

} // namespace viewer3d
