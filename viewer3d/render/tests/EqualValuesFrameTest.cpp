// A map of equal data in the 3-D view, coloured by the program's own legend as the hand-off gives
// it: kriged, the values come back equal only within the rounding of their weighted sums, and
// the view draws them as it draws values that are exactly equal, in the one colour of the
// legend's bottom, lit or not, opaque or seen through by value.

#include "GLSceneFixture.h"

#include "app/picture/clsLegend.h"
#include "app/picture/modDefaultLegends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace equalvaluesframe {

using namespace viewer3d;
using namespace viewer3d::testing;

constexpr long kBrownBackground = 40 + (30 << 8) + (20 << 16);

enum class Look { Lit, Unlit, SeeThroughByValue };

// The grid's blocks at 5, each that many units in the last place from it by turns, over the
// range the map's builder gives them: their least to their greatest, or 5 to 5 + 1E-8 where
// they are all exactly 5.
QImage Draw(GLTarget& target, long nx, long ny, long nz, Look look, const std::vector<int>& units)
{
    HostedGrid h(nx, ny, nz);
    h.holder.setColorLegend(graphics::AsColorLegend(graphics::NewDefaultContinuousLegend()));
    long block = 0;
    for (double& v : h.values) {
        v = 5;
        for (int k = units[std::size_t(block++) % units.size()]; k != 0; k += k > 0 ? -1 : 1)
            v = std::nextafter(v, k > 0 ? 6.0 : 4.0);
    }
    const auto [least, greatest] = std::minmax_element(h.values.begin(), h.values.end());
    h.Range(*least, *least == *greatest ? *least + 1E-8 : *greatest);
    h.view.setBackgroundColor(kBrownBackground);
    h.view.LightingProperties().setIsLightingEnabled(look != Look::Unlit);
    h.view.setbTransparencyDependsonValue(look == Look::SeeThroughByValue);
    h.Decide();
    return h.Paint(target);
}

TEST(EqualValuesFrame, DataEqualWithinTheirRoundingAreDrawnInOneColourAsEqualDataAre)
{
    GLTarget target;
    ASSERT_TRUE(target.ok) << "no OpenGL context";
    const struct {
        const char* name;
        long nx, ny, nz;
        Look look;
    } frames[] = {
        {"plan-unlit", 12, 9, 1, Look::Unlit},
        {"plan-lit", 12, 9, 1, Look::Lit},
        {"grid-unlit", 8, 6, 4, Look::Unlit},
        {"grid-byvalue", 8, 6, 4, Look::SeeThroughByValue},
    };
    // The spread of kriging 5,000 samples of 5.0 with the default 20 neighbours.
    const std::vector<int> rounded = {-7, 3, 7, 0, -2, 5, 1};
    const QColor bottom(97, 0, 97), background(40, 30, 20);
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        const QImage exact = Draw(target, f.nx, f.ny, f.nz, f.look, {0});
        const QImage equal = Draw(target, f.nx, f.ny, f.nz, f.look, rounded);
        Keep(equal, QStringLiteral("equal-values-%1").arg(QString::fromLatin1(f.name)));
        long shown = 0, differing = 0, otherColour = 0;
        for (int y = 0; y < equal.height(); ++y)
            for (int x = 0; x < equal.width(); ++x) {
                const QColor pixel = equal.pixelColor(x, y);
                differing += pixel != exact.pixelColor(x, y);
                if (pixel == background)
                    continue;
                ++shown;
                otherColour += !SameColour(pixel, bottom.red(), bottom.green(), bottom.blue());
            }
        EXPECT_GT(shown, 2000) << "the frame shows little of the grid";
        EXPECT_EQ(differing, 0) << "pixels unlike the frame of exactly equal data";
        if (f.look == Look::Unlit)
            EXPECT_EQ(otherColour, 0) << "pixels of another colour than the legend's bottom";
    }
}

} // namespace equalvaluesframe
