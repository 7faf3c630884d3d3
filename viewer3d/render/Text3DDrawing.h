#pragma once

// The 3-D text of axis numbers and titles: 256 glyph display lists from the text object's list
// base, made from the outlines of a font's characters 0 to 255 (Latin-1) drawn as lines, over
// their inside tessellated into polygons unless the text asks for lines only, one em high,
// each ending in a move by the glyph's advance so that a string draws as one call. With an
// extrusion the polygons get a back face that far down the negative z axis and the sides
// between; without one they are flat. The outline's lines are a pixel wide, so that every
// stroke shows however small the text is drawn.
//
// The lists live in the context they were built in. The text object decides when to build
// them (another context, or a rebuild asked for); a destroyed context makes the next drawing
// build again, even in a new context that happens to get the old one's address.

#include "viewer3d/scene/clsText3DOpenGL.h"

#include <QFont>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

namespace viewer3d {

class Text3DDrawing {
public:
    // The width of a glyph's outline on the screen: a drawn text reaches half of it beyond its
    // glyphs' outlines.
    static constexpr double kOutlinePixels = 1;

    // Builds the glyph lists in the current context from the font when the text object says
    // so; true when it built them.
    bool CreateDisplayListforUsetoDraw3DFonts(const std::shared_ptr<clsText3DOpenGL>& text, const QFont& font);
    // Draws a string at the current origin along x, one em high times the scale factor.
    static void DrawString(const clsText3DOpenGL& text, const QString& string);
    // The width of a string in ems, by the font's advances.
    static double StringWidth(const QFont& font, const QString& string);

    // A character's closed outlines in ems (y upwards), its curves cut into lines no farther
    // than the deviation (in ems) from the true outline; 0 takes the finest cut.
    static std::vector<std::vector<QPointF>> GlyphOutlines(const QFont& font, QChar c, double deviation);

    long GlyphListsBuilt() const { return m_built; }

private:
    long m_built = 0;
};

} // namespace viewer3d
