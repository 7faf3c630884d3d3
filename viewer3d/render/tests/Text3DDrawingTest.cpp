#include "GLSceneFixture.h"

#include "viewer3d/render/Text3DDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace viewer3d;
using namespace viewer3d::testing;

// A stroke of a glyph in ems (y up from the base line), and which way it runs.
struct Stroke {
    const char* name;
    bool horizontal;
    double x0, y0, x1, y1;
};

struct GlyphStrokes {
    char glyph;
    std::vector<Stroke> strokes;
};

// The strokes of the signs and letters whose loss changes what an axis text reads, as the
// text's font (DejaVu Sans) draws them.
const std::vector<GlyphStrokes>& SignsAndLetters()
{
    static const std::vector<GlyphStrokes> all = {
        {'+', {{"bar", true, 0.106, 0.272, 0.732, 0.355}, {"upright", false, 0.378, 0, 0.460, 0.627}}},
        {'-', {{"bar", true, 0.049, 0.234, 0.312, 0.314}}},
        {'E',
         {{"stem", false, 0.098, 0, 0.197, 0.729},
          {"lower arm", true, 0.197, 0, 0.568, 0.083},
          {"middle arm", true, 0.197, 0.347, 0.544, 0.430},
          {"upper arm", true, 0.197, 0.646, 0.559, 0.729}}},
        {'t', {{"stem", false, 0.093, 0.180, 0.183, 0.702}, {"cross bar", true, 0.027, 0.477, 0.368, 0.547}}},
    };
    return all;
}

// Draws one glyph em pixels high with its origin at (x, y) pixels of the frame, white on black
// under a projection of one unit a pixel, and reads the frame back.
QImage DrawGlyph(GLTarget& target, Text3DDrawing& drawing, const std::shared_ptr<clsText3DOpenGL>& text, char glyph,
                 double em, double x, double y)
{
    InitializeOpenGLState(target.size, target.size, true, true, false, true, true, true);
    ClearToBackground(0);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, target.size, 0, target.size, -target.size, target.size);
    glMatrixMode(GL_MODELVIEW);
    drawing.CreateDisplayListforUsetoDraw3DFonts(text, QFont(QStringLiteral("DejaVu Sans")));
    glColor3d(1, 1, 1);
    glTranslated(x, y, 0);
    glScaled(em, em, em);
    Text3DDrawing::DrawString(*text, QString(QLatin1Char(glyph)));
    MakeFrameOpaque();
    glFinish();
    return target.Image();
}

// How far the lit pixels that share the stroke's rows (its columns, for an upright stroke) reach
// along it, in pixels of the frame (y up); none when none of them is lit.
std::optional<std::pair<double, double>> LitReach(const QImage& image, const Stroke& s, double em, double x, double y)
{
    const double across0 = s.horizontal ? y + s.y0 * em : x + s.x0 * em;
    const double across1 = s.horizontal ? y + s.y1 * em : x + s.x1 * em;
    std::optional<std::pair<double, double>> reach;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const int up = image.height() - 1 - row;
            const int across = s.horizontal ? up : column;
            if (across + 1 <= across0 || across >= across1 || image.pixelColor(column, row).value() < 128)
                continue;
            const double along = (s.horizontal ? column : up) + 0.5;
            reach = reach ? std::pair{std::min(reach->first, along), std::max(reach->second, along)}
                          : std::pair{along, along};
        }
    return reach;
}

// The axes' numbers and titles of a site of 2.8 by 3.9 km seen whole in a view of 764 x 485
// pixels stand 4.5, 7.5 and 10 pixels high at Z-scales 1, 5 and 20. At each of these heights
// and wherever a glyph falls between the pixels, every stroke of a sign or letter is drawn to
// within a pixel of its ends: a stroke thinner than a pixel is not lost, so that "+" reads
// neither "-" nor ":", nor "t" "l".
TEST(Text3D, EveryStrokeOfASignOrLetterIsDrawnAtTheAxesTextHeights)
{
    GLTarget target(32);
    ASSERT_TRUE(target.ok);
    Text3DDrawing drawing;
    const auto text = std::make_shared<clsText3DOpenGL>();
    for (const double em : {4.5, 7.5, 10.0})
        for (const GlyphStrokes& g : SignsAndLetters())
            for (int step = 0; step < 16; ++step) {
                const double x = 8 + (step % 4) / 4.0, y = 8 + (step / 4) / 4.0;
                const QImage image = DrawGlyph(target, drawing, text, g.glyph, em, x, y);
                for (const Stroke& s : g.strokes) {
                    SCOPED_TRACE(::testing::Message() << "'" << g.glyph << "' " << s.name << ", " << em
                                                      << " px high at (" << x << ", " << y << ")");
                    const auto reach = LitReach(image, s, em, x, y);
                    if (!reach) {
                        ADD_FAILURE() << "the stroke is not drawn";
                        continue;
                    }
                    const double from = s.horizontal ? x + s.x0 * em : y + s.y0 * em;
                    const double to = s.horizontal ? x + s.x1 * em : y + s.y1 * em;
                    EXPECT_LE(reach->first, from + 1);
                    EXPECT_GE(reach->second, to - 1);
                }
            }
}

} // namespace
