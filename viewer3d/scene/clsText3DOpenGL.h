#pragma once

// What the 3-D text of axis numbers and titles keeps between paints: the glyph lists' base and
// build settings, the drawing context they were built in, and the size factor of drawn text.
// The drawing builds the lists when this says they are wanted.

#include <QtGlobal>

namespace viewer3d {

enum enmLinesorPolygonsfor3DFont : long { enmFont_Lines = 0, enmFont_Polygons = 1 };

class clsText3DOpenGL {
public:
    static constexpr long kGlyphs = 256;

    // True when the glyph lists must be built for this context: another context than the
    // last one built for, or a rebuild was asked for. The settings are stored either way.
    bool CreateDisplayListforUsetoDraw3DFonts(quintptr context, long listBase, enmLinesorPolygonsfor3DFont kind,
                                              double maximalChordalDeviation, double extrusion);

    long ListBase() const { return m_listBase; }
    enmLinesorPolygonsfor3DFont Kind() const { return m_kind; }
    double MaximalChordalDeviationfromTrueOutlines() const { return m_deviation; }
    double ExtrusionValueintheNegativeZDirection() const { return m_extrusion; }
    quintptr BuiltForContext() const { return m_context; }

    // Size factor of drawn text, effective at the next paint; the let only stores.
    double dFontScaleFactor() const { return m_scale; }
    void setdFontScaleFactor(double value) { m_scale = value; }
    void forceUpdateOfDisplayListsNextCall() { m_force = true; }
    bool UpdateForced() const { return m_force; }

private:
    quintptr m_context = 0;
    bool m_built = false;
    bool m_force = false;
    long m_listBase = 1000;
    enmLinesorPolygonsfor3DFont m_kind = enmFont_Polygons;
    double m_deviation = 0;
    double m_extrusion = 0.1;
    double m_scale = 1;
};

} // namespace viewer3d
