/*
 * Checks the path from a number to a colour: wavelength to RGB, wavelengths to a palette of 300
 * entries, and a value within a range to a palette entry or a category. Copies of a legend, its
 * ColorLegend interface for viewers and the keyed collection filled by CreateDefaultLegends are
 * covered as well. Many tests take one of the default legends as their subject, so a change to
 * those defaults shows up here too. A missing colour is an empty optional in clsLegend but 0
 * through the viewer interface.
 */
#include "app/picture/clsLegend.h"
#include "app/picture/colLegends.h"
#include "app/picture/modDefaultLegends.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

using namespace graphics;

namespace {

// Splits a packed colour into its channels, so that expected values can be written as red, green
// and blue.
std::tuple<int, int, int> Rgb(double colour)
{
    int r, g, b;
    SplitRGBNumber(colour, r, g, b);
    return {r, g, b};
}

// The collection and the key array end with this call; the returned shared pointer keeps its
// legend alive on its own.
std::shared_ptr<clsLegend> DefaultLegend(const char* key)
{
    PictureLegendKeyArray keys;
    colLegends legends;
    CreateDefaultLegends(keys, legends);
    return legends.Item(QString::fromLatin1(key));
}

} // namespace

TEST(RGBColorGivenWavelength, ReferenceColours)
{
    // The span from 380 to 780 includes both ends: 380 gives a dimmed (97, 0, 97), while 379.9 is
    // black. Brightness falls off towards the ends, so red is 255 at 700, 181 at 740 and 97 at
    // 780.
    const struct {
        double nm;
        std::tuple<int, int, int> rgb;
    } cases[] = {
        {380, {97, 0, 97}},   {400, {131, 0, 181}}, {420, {106, 0, 255}}, {440, {0, 0, 255}},
        {490, {0, 255, 255}}, {510, {0, 255, 0}},   {580, {255, 255, 0}}, {600, {255, 190, 0}},
        {645, {255, 0, 0}},   {700, {255, 0, 0}},   {740, {181, 0, 0}},   {780, {97, 0, 0}},
        {379.9, {0, 0, 0}},   {780.1, {0, 0, 0}},   {0, {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rgb(RGBColorGivenWavelength(c.nm)), c.rgb) << c.nm << " nm";
}

TEST(clsLegend, DefaultContinuousPalette)
{
    auto legend = DefaultLegend("Default Continuous");
    EXPECT_EQ(legend->LegendResolution(), 300);
    EXPECT_EQ(Rgb(legend->ColorPalette(1)), std::make_tuple(97, 0, 97));
    EXPECT_EQ(Rgb(legend->ColorPalette(150)), std::make_tuple(92, 255, 0));
    EXPECT_EQ(Rgb(legend->ColorPalette(300)), std::make_tuple(255, 0, 0));
    // Entry 0 can be read and is black; lookups use it for values below the range.
    EXPECT_EQ(legend->ColorPalette(0), 0);
    // Past the palette: rebuilt, and nothing there.
    EXPECT_EQ(legend->ColorPalette(301), 0);
    EXPECT_EQ(Rgb(legend->ColorPalette(300)), std::make_tuple(255, 0, 0));
}

TEST(clsLegend, ContinuousLookupOverRange)
{
    auto legend = DefaultLegend("Default Continuous");
    // The expected entries fit 1 + 299 * share, rounded to the nearest whole number with halves
    // going to the even one. A share of 0.5 gives 150.5 and so entry 150; -0.0016 gives 0.52 and
    // entry 1; -0.0017 gives 0.49 and entry 0. Results outside 0 to 300 are clamped, as the two
    // values of 1e300 show.
    const struct {
        double value;
        int entry;
    } cases[] = {{0, 1}, {1, 300}, {0.5, 150}, {2, 300}, {-0.0016, 1}, {-0.0017, 0}, {1e300, 300}, {-1e300, 0}};
    for (const auto& c : cases) {
        const auto colour = legend->InterpretColorLegend(c.value, 0, 1);
        ASSERT_TRUE(colour.has_value()) << c.value;
        EXPECT_EQ(*colour, legend->ColorPalette(c.entry)) << c.value;
    }
}

TEST(clsLegend, ZeroWidthRangeGivesFirstColour)
{
    auto legend = DefaultLegend("Default Continuous");
    // With no width there is no share to compute, so values below, on and above the range alike
    // take entry 1.
    for (double value : {5.0, 4.0, 6.0}) {
        const auto colour = legend->InterpretColorLegend(value, 5, 5);
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(*colour, legend->ColorPalette(1));
    }
    // The viewer interface returns a whole number instead of an optional, hence the cast.
    EXPECT_EQ(legend->AsColorLegend().InterpretColorLegend(5, 5, 5), static_cast<int>(legend->ColorPalette(1)));
}

// Values equal within the rounding of arithmetic on them are one value to the legend: each
// takes the colour the values of an exactly equal map take (the bottom one, at 5 in the range
// 5 to 5 + 1E-8 its builder gives it). Any wider range keeps its spread of colours.
TEST(clsLegend, ARangeAsWideAsTheRoundingOfItsValuesIsOneValue)
{
    // So many units in the last place up (or down) from x.
    const auto step = [](double x, int units) {
        // One nextafter call moves to the neighbouring double, so the loop counts exact units
        // whatever the size of x; the sign of units gives the direction.
        for (; units != 0; units += units > 0 ? -1 : 1)
            x = std::nextafter(x, units > 0 ? HUGE_VAL : -HUGE_VAL);
        return x;
    };
    const double largest = std::numeric_limits<double>::max();
    // Where the colours of a wider range are looked at: its top takes the top colour.
    enum Colours { OneColour, ToTheTop, NotLookedAt };
    // The limit lies at 128 units: 1E+9 and the double 128 steps above it are one value, 129 steps
    // make a range. Seven units either side of 5 give a width of 14. Zero is treated differently:
    // its nearest neighbour is one step away and the two still count as a range.
    const struct {
        const char* name;
        double minimum, maximum;
        bool oneValue;
        Colours colours;
    } cases[] = {
        {"kriged equal data", step(5, -7), step(5, 7), true, OneColour},
        {"exactly equal", 5, 5, true, OneColour},
        {"128 units of a large value", 1E+9, step(1E+9, 128), true, OneColour},
        {"129 units", 1E+9, step(1E+9, 129), false, ToTheTop},
        {"negative and tiny", step(-3.2E-200, -40), -3.2E-200, true, OneColour},
        {"near the largest double", step(largest, -100), largest, true, OneColour},
        {"the range an exactly equal map is widened to", 5, 5 + 1E-8, false, ToTheTop},
        {"an ordinary range", 0, 1, false, ToTheTop},
        {"zero and the smallest number above it", 0, std::numeric_limits<double>::denorm_min(), false, NotLookedAt},
        {"across the whole of the doubles", -largest, largest, false, NotLookedAt},
        {"no number", std::nan(""), std::nan(""), false, NotLookedAt},
    };
    auto legend = DefaultLegend("Default Continuous");
    const double bottom = legend->ColorPalette(1), top = legend->ColorPalette(300);
    // Fixes the reference first: the bottom of the widened range has to give entry 1, or comparing
    // the narrow ranges with that colour would not prove they match an equal map.
    ASSERT_EQ(legend->InterpretColorLegend(5, 5, 5 + 1E-8), bottom);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RangeIsOneValue(c.minimum, c.maximum), c.oneValue);
        if (c.colours == OneColour) {
            // Halving before adding keeps the midpoint finite near the largest double, where
            // minimum + maximum would overflow.
            for (const double value : {c.minimum, c.minimum / 2 + c.maximum / 2, c.maximum})
                EXPECT_EQ(legend->InterpretColorLegend(value, c.minimum, c.maximum), bottom) << value;
        }
        // A real range must reach both ends of the palette, even the one that is 1E-8 wide.
        if (c.colours == ToTheTop) {
            EXPECT_EQ(legend->InterpretColorLegend(c.minimum, c.minimum, c.maximum), bottom);
            EXPECT_EQ(legend->InterpretColorLegend(c.maximum, c.minimum, c.maximum), top);
        }
    }
}

// A range of any width places its values on the palette as the range 0 to 1 does: one too narrow
// for the reciprocal of its width, or too wide for its width to be a number, was painted black.
TEST(clsLegend, ARangeOfAnyWidthTakesTheColoursOfAnOrdinaryOne)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        double minimum, maximum;
    } cases[] = {
        {"zero to 1E-300", 0, 1E-300},
        {"subnormal", 1E-310, 2E-310},
        {"negative and subnormal", -2E-310, -1E-310},
        {"near the largest double", 1.6E+308, 1.7E+308},
        {"wider than the largest double", -1.7E+308, 1.7E+308},
        {"the whole of the doubles", -largest, largest},
    };
    auto legend = DefaultLegend("Default Continuous");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The shares -0.2 and 1.2 lie outside the range, so the clamping at both ends is compared
        // too.
        for (const double share : {0.0, 0.1, 0.25, 0.6, 0.9, 1.0, -0.2, 1.2}) {
            const double width = c.maximum - c.minimum;
            // When maximum - minimum overflows to infinity, the value is blended from the two ends
            // instead. From -1.7E+308 to 1.7E+308 a share of 1.2 makes the value itself infinite,
            // and it must still take the colour that 1.2 has in the range 0 to 1.
            const double value = std::isfinite(width) ? c.minimum + share * width
                                                      : c.minimum * (1 - share) + c.maximum * share;
            EXPECT_EQ(legend->InterpretColorLegend(value, c.minimum, c.maximum),
                      legend->InterpretColorLegend(share, 0, 1))
                << share;
        }
    }
}

TEST(clsLegend, NewLegendAskedForColourBecomesContinuous)
{
    clsLegend legend;
    // Nothing was set up, so the lookup itself has to choose the style and build the palette, and
    // it changes the legend in doing so. The middle and the last entry are both (97, 0, 97), the
    // colour of 380 nm.
    const auto colour = legend.InterpretColorLegend(0.5, 0, 1);
    EXPECT_EQ(legend.Style(), LS_CONTINUOUS);
    EXPECT_EQ(legend.LegendResolution(), 300);
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(Rgb(*colour), std::make_tuple(97, 0, 97));
    EXPECT_EQ(Rgb(legend.ColorPalette(300)), std::make_tuple(97, 0, 97));
}

TEST(clsLegend, CategoricalRiskScale)
{
    auto legend = DefaultLegend("Risk Scale");
    // A class includes its upper threshold: 1E-06 still takes colour 1, and 1.5E-06 takes colour
    // 2. The range 0 to 1 plays no part, so -5 is coloured as well. 1E+21 lies above the last
    // threshold and falls in no class.
    const struct {
        double value;
        int colour; // 0: none
    } cases[] = {{-5, 1}, {1E-06, 1}, {1.5E-06, 2}, {1E-05, 2}, {1.0000001E-05, 3}, {0.001, 4}, {0.002, 5}, {1E+21, 0}};
    for (const auto& c : cases) {
        const auto colour = legend->InterpretColorLegend(c.value, 0, 1);
        if (c.colour == 0) {
            EXPECT_FALSE(colour.has_value()) << c.value;
            // Through the viewer interface a missing colour and black look the same: both are 0.
            EXPECT_EQ(legend->AsColorLegend().InterpretColorLegend(c.value, 0, 1), 0);
        } else {
            ASSERT_TRUE(colour.has_value()) << c.value;
            EXPECT_EQ(*colour, legend->CategoryColor(c.colour)) << c.value;
        }
    }
}

TEST(clsLegend, CategoricalWithOneThresholdColoursNothing)
{
    clsLegend legend;
    legend.setStyle(LS_CATEGORICAL);
    legend.setNumberOfCategories(1);
    legend.setCategoryThreshold(1, 0);
    legend.setCategoryColor(1, 255);
    // A class lies between two neighbouring thresholds, so a single threshold bounds none and
    // values on either side stay uncoloured.
    EXPECT_FALSE(legend.InterpretColorLegend(-1, 0, 1).has_value());
    EXPECT_FALSE(legend.InterpretColorLegend(1, 0, 1).has_value());
}

TEST(clsLegend, NumberOfCategoriesKeepsRemainingEntries)
{
    clsLegend legend;
    legend.setNumberOfCategories(5);
    for (int i = 1; i <= 5; ++i) {
        legend.setCategoryThreshold(i, i * 10);
        legend.setCategoryColor(i, i * 100);
    }
    // Shrinking to 3 really drops entries 4 and 5: growing back to 5 brings them in as 0, not as
    // 40 and 500.
    legend.setNumberOfCategories(3);
    EXPECT_THROW(legend.CategoryThreshold(4), std::out_of_range);
    legend.setNumberOfCategories(5);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(legend.CategoryThreshold(i), i * 10);
        EXPECT_EQ(legend.CategoryColor(i), i * 100);
    }
    EXPECT_EQ(legend.CategoryThreshold(4), 0);
    EXPECT_EQ(legend.CategoryColor(5), 0);
}

TEST(clsLegend, PaletteNeverBuiltIsAnError)
{
    clsLegend legend;
    // Reading an entry does not build a first palette, unlike InterpretColorLegend, which does so
    // on a new legend.
    EXPECT_THROW(legend.ColorPalette(1), std::out_of_range);
}

TEST(clsLegend, ViewerInterfaceForwardsToTheLegend)
{
    auto legend = DefaultLegend("Default Categorical");
    std::shared_ptr<ColorLegend> viewer = AsColorLegend(legend);
    viewer->setKey(QStringLiteral("Renamed"));
    // Runs after the key is changed and must leave both the key and the categories alone.
    viewer->setToDefault();
    EXPECT_EQ(legend->Key(), QStringLiteral("Renamed"));
    EXPECT_EQ(viewer->NumberOfCategories(), 5);
    // A range of 0 to 0 does not matter here, since a categorical lookup goes by the thresholds;
    // 65280 is pure green.
    EXPECT_EQ(viewer->InterpretColorLegend(3.5, 0, 0), 65280);
    legend.reset();
    EXPECT_EQ(viewer->Style(), LS_CATEGORICAL); // the handle keeps the legend alive
}

TEST(clsLegend, CopyIsIndependent)
{
    auto original = DefaultLegend("Risk Scale");
    clsLegend copy(*original);
    copy.setCategoryColor(1, 1);
    EXPECT_EQ(original->CategoryColor(1), 10485760);
    // The copy's viewer interface must forward to the copy. Were it still bound to the original,
    // it would return 10485760 here.
    EXPECT_EQ(copy.AsColorLegend().CategoryColor(1), 1);
}

TEST(colLegends, KeysAreUniqueWithoutRegardToCase)
{
    colLegends legends;
    // Given null, the collection supplies a legend itself: the lookup by key further down yields a
    // non-null pointer.
    legends.Add(nullptr, QStringLiteral("Risk Scale"));
    EXPECT_THROW(legends.Add(nullptr, QStringLiteral("risk scale")), RuntimeFault);
    // The refused Add must not leave an entry behind.
    EXPECT_EQ(legends.Count(), 1);
    EXPECT_TRUE(legends.Item(QStringLiteral("RISK SCALE")));
    legends.Add(nullptr, QString()); // no key
    EXPECT_EQ(legends.Count(), 2);
    EXPECT_THROW(legends.Item(3), RuntimeFault);
    EXPECT_THROW(legends.Remove(QStringLiteral("Nothing")), RuntimeFault);
    legends.Remove(1);
    EXPECT_EQ(legends.Count(), 1);
}

TEST(colLegends, CheckLegendName)
{
    PictureLegendKeyArray keys;
    colLegends legends;
    CreateDefaultLegends(keys, legends);
    // The result is the message to show the user; an empty string means that the name is accepted.
    EXPECT_EQ(CheckLegendName(legends, QString()), QStringLiteral("You must enter a legend name."));
    EXPECT_EQ(CheckLegendName(legends, QStringLiteral("risk SCALE")),
              QStringLiteral("A legend with that name already exists.  Please try another."));
    // Refused although none of the default legends has this key, so the check covers more than
    // duplicates.
    EXPECT_FALSE(CheckLegendName(legends, QStringLiteral("tableindexer")).isEmpty());
    EXPECT_TRUE(CheckLegendName(legends, QStringLiteral("My [odd] \"legend\"")).isEmpty());
}

TEST(DefaultLegends, Content)
{
    PictureLegendKeyArray keys;
    colLegends legends;
    CreateDefaultLegends(keys, legends);
    // The second call must replace the first set: simply adding again would clash with the keys
    // already present.
    CreateDefaultLegends(keys, legends);
    ASSERT_EQ(legends.Count(), 4);
    const QStringList order = {"Default Continuous", "Default Categorical", "Risk Scale", "Professional Judgment Scale"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(legends.Item(i)->Key(), order[i - 1]);
        EXPECT_EQ(legends.KeyAt(i), order[i - 1]);
        EXPECT_EQ(legends.Item(i)->FontName(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(legends.Item(i)->FontSize(), 8);
        EXPECT_EQ(legends.Item(i)->NumberFormat(), QStringLiteral("Fixed"));
    }
    // The array arrives without bounds and the call dimensions it. Picture kinds start at 1, so
    // the loop leaves out element 0.
    EXPECT_EQ(keys.LBound(), 0);
    EXPECT_EQ(keys.UBound(), 33);
    for (long k = 1; k <= 33; ++k)
        EXPECT_EQ(keys(k), QStringLiteral("Default Continuous"));

    auto risk = legends.Item(QStringLiteral("Risk Scale"));
    const double riskColours[] = {10485760, 16744448, 6472704, 8454143, 255};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(risk->CategoryColor(i), riskColours[i - 1]);
    EXPECT_TRUE(risk->EvenSpacing());
    EXPECT_FALSE(risk->HasPalette());
    // The margin is 5 % of the visible span: 0.001 - 0.000001 = 0.000999 gives 0.00004995, added
    // above 0.001 and taken off 0.000001.
    EXPECT_NEAR(risk->VirtualCategoryTop(), 0.00104995, 1e-12);
    EXPECT_NEAR(risk->VirtualCategoryBottom(), -4.895e-05, 1e-12);

    auto categorical = legends.Item(QStringLiteral("Default Categorical"));
    EXPECT_DOUBLE_EQ(categorical->VirtualCategoryTop(), 4.1);
    EXPECT_DOUBLE_EQ(categorical->VirtualCategoryBottom(), 1.9);
    auto judgement = legends.Item(QStringLiteral("Professional Judgment Scale"));
    EXPECT_EQ(judgement->NumberOfCategories(), 12);
    // These bounds fit visible thresholds from 0.01 to 0.9, with a margin of 0.05 * 0.89 = 0.0445.
    EXPECT_DOUBLE_EQ(judgement->VirtualCategoryTop(), 0.9445);
    EXPECT_DOUBLE_EQ(judgement->VirtualCategoryBottom(), -0.0345);
    EXPECT_EQ(judgement->CategoryColor(9), 3644415);
}
