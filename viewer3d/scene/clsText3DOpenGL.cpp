#include "viewer3d/scene/clsText3DOpenGL.h"

namespace viewer3d {

bool clsText3DOpenGL::CreateDisplayListforUsetoDraw3DFonts(quintptr context, long listBase,
                                                            enmLinesorPolygonsfor3DFont kind,
                                                            double maximalChordalDeviation, double extrusion)
{
    const bool wanted = !m_built || m_force || context != m_context;
    m_listBase = listBase;
    m_kind = kind;
    m_deviation = maximalChordalDeviation;
    m_extrusion = extrusion;
    if (wanted) {
        m_context = context;
        m_built = true;
        m_force = false;
    }
    return wanted;
}

} // namespace viewer3d
