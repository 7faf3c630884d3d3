/*
 * Checks the editing operations on continuous and categorical legends, and the bookkeeping that
 * ties legends to picture kinds. Helpers build small legends; the tests turn a click depth, 0 at
 * the top edge of the band and 1 at the bottom, into a position or a class, apply an edit, and
 * compare thresholds and colours slot by slot. A categorical legend holds n thresholds, the first
 * and last being the open ends -1E+20 and 1E+20, so the visible ones have indices 2 to n - 1.
 * Colour i fills the class between thresholds i and i + 1.
 */
#include "app/picture/modLegendEditing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace graphics;

namespace {

// The key array is dropped on return; the tests about keys fill arrays of their own.
colLegends Defaults()
{
    PictureLegendKeyArray keys;
    colLegends legends;
    CreateDefaultLegends(keys, legends);
    return legends;
}

// Positions and wavelengths pair up by index, so wavelengths must be at least as long as
// positions.
clsLegend Continuous(const std::vector<double>& positions, const std::vector<double>& wavelengths)
{
    clsLegend legend;
    legend.setStyle(LS_CONTINUOUS);
    legend.setNumberOfCategories(std::int32_t(positions.size()));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        legend.setCategoryThreshold(std::int32_t(i + 1), positions[i]);
        legend.setCategoryColor(std::int32_t(i + 1), wavelengths[i]);
    }
    // With the band running from 0 to 1, a position is 1 minus the click depth: depth 0.7 is
    // position 0.3.
    legend.setVirtualCategoryTop(1);
    legend.setVirtualCategoryBottom(0);
    // The palette is derived from the thresholds and colours, so it is built after they are
    // stored.
    legend.BuildTheColorPalette();
    return legend;
}

// Open ends around the visible thresholds; colour i is 10 * i so slots can be followed.
clsLegend Categorical(const std::vector<double>& visible, bool even = false)
{
    clsLegend legend;
    legend.setStyle(LS_CATEGORICAL);
    // Two extra slots hold the open ends: three visible thresholds give n = 5 and sit at indices
    // 2, 3 and 4.
    const auto n = std::int32_t(visible.size() + 2);
    legend.setNumberOfCategories(n);
    legend.setCategoryThreshold(1, -1E+20);
    for (std::size_t i = 0; i < visible.size(); ++i)
        legend.setCategoryThreshold(std::int32_t(i + 2), visible[i]);
    legend.setCategoryThreshold(n, 1E+20);
    for (std::int32_t i = 1; i <= n; ++i)
        legend.setCategoryColor(i, 10.0 * i);
    legend.setEvenSpacing(even);
    // The bounds are the outer visible thresholds plus a margin of 5 % of their span: 0, 10 and 20
    // give 21 and -1. The thresholds must therefore be in place first.
    CalculateVirtualLegendBoundaries(legend);
    return legend;
}

// For categorical legends the result includes both open ends, so expected lists begin with -1E+20
// and end with 1E+20.
std::vector<double> Thresholds(const clsLegend& legend)
{
    std::vector<double> t;
    for (std::int32_t i = 1; i <= legend.NumberOfCategories(); ++i)
        t.push_back(legend.CategoryThreshold(i));
    return t;
}

std::vector<double> Colours(const clsLegend& legend)
{
    std::vector<double> c;
    for (std::int32_t i = 1; i <= legend.NumberOfCategories(); ++i)
        c.push_back(legend.CategoryColor(i));
    return c;
}

} // namespace

TEST(ContinuousEditing, ClickInTheMiddleAddsThePointTheBandAlreadyShows)
{
    clsLegend legend = Continuous({0, 1}, {380, 680});
    std::vector<double> before;
    for (int i = 1; i <= 300; ++i)
        before.push_back(legend.ColorPalette(i));

    const double position = ContinuousPosition(legend, 0.5);
    ASSERT_EQ(HitControlPoint(legend, position), 0);
    // The new point takes slot 2 and the old end moves to slot 3. Position 0.5 lies halfway
    // between 380 and 680, so the point gets 530, the wavelength already interpolated there. That
    // is why the rebuilt palette must match the old one entry for entry.
    EXPECT_EQ(AddControlPoint(legend, position), 2);
    EXPECT_EQ(Thresholds(legend), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(Colours(legend), (std::vector<double>{380, 530, 680}));

    legend.BuildTheColorPalette();
    for (int i = 1; i <= 300; ++i)
        ASSERT_EQ(legend.ColorPalette(i), before[std::size_t(i - 1)]) << "palette entry " << i;
}

TEST(ContinuousEditing, PressesFindLinesOrPlaces)
{
    const clsLegend legend = Continuous({0, 0.3, 0.31, 0.8, 1}, {380, 450, 460, 600, 680});
    const struct {
        double depth;
        std::int32_t line;
    } cases[] = {
        {0.7, 2},     // on the line at 0.3
        {0.695, 2},   // within 2 % of both 0.3 and 0.31: the lower one
        {0.675, 3},   // only 0.31 is near
        {0.2195, 4},  // just inside 2 % of 0.8
        {0.225, 0},   // 2.5 % away: a new line's place
        {-0.2, 4},    // above the band counts as 0.2 below its top edge
        {0.0, 0},     // the ends are no lines
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitControlPoint(legend, ContinuousPosition(legend, c.depth)), c.line) << c.depth;
}

TEST(ContinuousEditing, NothingIsAddedOnTheEndsOfTheBand)
{
    // Depths 0 and 1 fall on the end points and 1.3 lies below the band. The result 0 is a
    // refusal, and the count shows that nothing was inserted.
    for (double depth : {0.0, 1.0, 1.3}) {
        clsLegend legend = Continuous({0, 1}, {380, 680});
        EXPECT_EQ(AddControlPoint(legend, ContinuousPosition(legend, depth)), 0) << depth;
        EXPECT_EQ(legend.NumberOfCategories(), 2);
    }
}

TEST(ContinuousEditing, DragsStayStrictlyBetweenTheNeighbours)
{
    clsLegend legend = Continuous({0, 0.25, 0.5, 1}, {380, 450, 530, 680});
    EXPECT_TRUE(DragControlPoint(legend, 3, 0.4));   // to 0.6
    EXPECT_DOUBLE_EQ(legend.CategoryThreshold(3), 0.6);
    EXPECT_FALSE(DragControlPoint(legend, 3, 0.75)); // onto the neighbour at 0.25
    EXPECT_FALSE(DragControlPoint(legend, 3, 0.9));  // past it
    EXPECT_DOUBLE_EQ(legend.CategoryThreshold(3), 0.6);
    EXPECT_TRUE(DragControlPoint(legend, 3, -0.3));  // above the band: mirrored to 0.7
    EXPECT_DOUBLE_EQ(legend.CategoryThreshold(3), 0.7);
    EXPECT_FALSE(DragControlPoint(legend, 3, 0.0));  // onto the top end
    EXPECT_EQ(Colours(legend), (std::vector<double>{380, 450, 530, 680}));
}

TEST(CategoricalEditing, SortingMovesValuesAndLeavesColoursInTheirSlots)
{
    clsLegend legend = Categorical({2, 3, 4, 5});
    // The 9 starts in slot 2 and sorts up to slot 5, while the colours 10 to 60 stay put: a
    // threshold does not carry its colour along.
    legend.setCategoryThreshold(2, 9);
    SortTheCategories(legend);
    EXPECT_EQ(Thresholds(legend), (std::vector<double>{-1E+20, 3, 4, 5, 9, 1E+20}));
    EXPECT_EQ(Colours(legend), (std::vector<double>{10, 20, 30, 40, 50, 60}));

    // Equal thresholds are kept, not merged: 2, 3, 3, 1 becomes 1, 2, 3, 3.
    clsLegend ties = Categorical({2, 3, 3, 1});
    SortTheCategories(ties);
    EXPECT_EQ(Thresholds(ties), (std::vector<double>{-1E+20, 1, 2, 3, 3, 1E+20}));
}

TEST(CategoricalEditing, DeletingAThresholdJoinsItsClassToTheOneBelow)
{
    clsLegend legend = Categorical({2, 3, 4});
    // Index 3 is the value 3. The class from 3 to 4 had colour 30, which disappears; the class
    // above 2 with colour 20 now reaches up to 4.
    DeleteAThreshold(legend, 3);
    EXPECT_EQ(Thresholds(legend), (std::vector<double>{-1E+20, 2, 4, 1E+20}));
    EXPECT_EQ(Colours(legend), (std::vector<double>{10, 20, 40, 50}));
}

TEST(CategoricalEditing, ClicksMapToClassesByValueAndWithEvenSpacing)
{
    // Both bands run from 21 at the top edge to -1 at the bottom: depth d stands for 21 - 22 d.
    const clsLegend byValue = Categorical({0, 10, 20});
    // Even: thresholds 0, 2, 20 are drawn at the places of 0, 10, 20 (step 10).
    const clsLegend even = Categorical({0, 2, 20}, true);
    // With even spacing a click is measured between drawn places but answered in real values.
    // Place 7 is 30 % down from 10 to 0, so the value is 30 % down from 2 to 0, which is 1.4.
    const struct {
        const char* what;
        const clsLegend* legend;
        double depth;
        // Index of the threshold just above the click, the slot a new threshold would take in
        // SplitCategory; 0 when the click lies on a threshold.
        std::int32_t k;
        double value;
    } cases[] = {
        {"by value, inside the class 10..20", &byValue, CategoricalDepth(byValue, 15), 4, 15},
        {"by value, the open top class", &byValue, 0.01, 5, 20.78},
        {"by value, exactly on a threshold", &byValue, 0.5, 0, 10},
        {"even, 30 % down from the drawn 2 to the drawn 0", &even, CategoricalDepth(even, 7), 3, 2 - 0.3 * 2},
        {"even, 25 % down from the drawn 20 to the drawn 2", &even, CategoricalDepth(even, 17.5), 4,
         20 - 0.25 * 18},
        {"even, exactly on the drawn place of 2", &even, 0.5, 0, 10},
        {"even, below the lowest", &even, 0.99, 2, 21 - 0.99 * 22},
    };
    for (const auto& c : cases) {
        const CategoricalHit hit = CategoricalClick(*c.legend, c.depth);
        EXPECT_EQ(hit.k, c.k) << c.what;
        // On a threshold there is no class to report, so the value is left unchecked.
        if (c.k != 0) {
            EXPECT_NEAR(hit.value, c.value, 1E-9) << c.what;
        }
    }
}

TEST(CategoricalEditing, ASingleVisibleThresholdWithEvenSpacingIsPlacedAndClickedByValue)
{
    clsLegend legend = Categorical({2}, true);
    // One threshold has no span, so bounds set by hand give it room: between 3 and 1 the value 2
    // lies at depth 0.5, and depth 0.25 is 3 - 0.25 * 2 = 2.5.
    legend.setVirtualCategoryTop(3);
    legend.setVirtualCategoryBottom(1);
    EXPECT_DOUBLE_EQ(ThresholdDepth(legend, 2), 0.5);
    const CategoricalHit above = CategoricalClick(legend, 0.25);
    EXPECT_EQ(above.k, 3);
    EXPECT_DOUBLE_EQ(above.value, 2.5);
    // With the bounds the rule gives (both at the threshold) nothing divides by zero either.
    CalculateVirtualLegendBoundaries(legend);
    EXPECT_DOUBLE_EQ(ThresholdDepth(legend, 2), 0.5);
    EXPECT_EQ(CategoricalClick(legend, 0.3).k, 0);
}

TEST(CategoricalEditing, EvenSpacingPlacesTheInnerThresholdsEvenly)
{
    // The outer thresholds 2 and 10 keep their true places. The step is (10 - 2) / 2 = 4, so the 3
    // is drawn where 6 would be.
    const clsLegend legend = Categorical({2, 3, 10}, true);
    EXPECT_DOUBLE_EQ(ThresholdDepth(legend, 2), CategoricalDepth(legend, 2));
    EXPECT_DOUBLE_EQ(ThresholdDepth(legend, 3), CategoricalDepth(legend, 6));
    EXPECT_DOUBLE_EQ(ThresholdDepth(legend, 4), CategoricalDepth(legend, 10));
}

TEST(CategoricalEditing, SplittingAClassKeepsItsColourAndWidensTheBounds)
{
    clsLegend legend = Categorical({2, 3, 4});
    // Slot 5 held the open top end, which moves to slot 6. The class above 4 had colour 40 and
    // both of its halves keep it. The visible span is now 2 to 6, so the margin at each end is 5 %
    // of 4, or 0.2.
    SplitCategory(legend, 5, 6);
    EXPECT_EQ(Thresholds(legend), (std::vector<double>{-1E+20, 2, 3, 4, 6, 1E+20}));
    EXPECT_EQ(Colours(legend), (std::vector<double>{10, 20, 30, 40, 40, 50}));
    EXPECT_DOUBLE_EQ(legend.VirtualCategoryTop(), 6.2);
    EXPECT_DOUBLE_EQ(legend.VirtualCategoryBottom(), 1.8);
}

// Empty text deletes the threshold, a number replaces it, and text that is no number is refused.
// At least two visible thresholds must remain, and the lowest and highest must differ: typing 3
// over the 2 in {2, 3} would leave 3, 3, while 2, 2, 4 still has a span.
TEST(CategoricalEditing, TypedThresholds)
{
    const struct {
        const char* what;
        std::vector<double> visible;
        // Counts the open bottom end, so 2 is the lowest visible threshold.
        std::int32_t index;
        const char* text;
        ThresholdEntry result;
        const char* message;
        std::vector<double> after;  // the visible thresholds afterwards
    } cases[] = {
        {"a number is stored and sorted in", {2, 3, 4}, 2, "9", ThresholdEntry::Stored, "", {3, 4, 9}},
        {"text is no number", {2, 3, 4}, 2, "abc", ThresholdEntry::NotANumber, "You must enter a numerical value.",
         {2, 3, 4}},
        {"clearing with 4 thresholds", {2, 3}, 2, "", ThresholdEntry::TooFew,
         "You must have at least 3 categories (two threshold values).", {2, 3}},
        {"clearing with 5 thresholds", {2, 3, 4}, 3, "", ThresholdEntry::Stored, "", {2, 4}},
        {"a value closing the span", {2, 3}, 2, "3", ThresholdEntry::NoSpan,
         "You must have at least 3 categories (two threshold values.", {2, 3}},
        {"a deletion closing the span", {2, 2, 3}, 4, "", ThresholdEntry::NoSpan,
         "You must have at least 3 categories (two threshold values).", {2, 2, 3}},
        {"an equal value inside the span", {2, 3, 4}, 3, "2", ThresholdEntry::Stored, "", {2, 2, 4}},
    };
    for (const auto& c : cases) {
        clsLegend legend = Categorical(c.visible);
        const double top = legend.VirtualCategoryTop();
        const ThresholdEntryOutcome outcome = EnterCategoryThreshold(legend, c.index, QString::fromLatin1(c.text));
        EXPECT_EQ(outcome.result, c.result) << c.what;
        EXPECT_EQ(outcome.message, QString::fromLatin1(c.message)) << c.what;
        std::vector<double> expected{-1E+20};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        expected.push_back(1E+20);
        EXPECT_EQ(Thresholds(legend), expected) << c.what;
        // A refused entry must leave the bounds as they were. A stored one must leave top above
        // bottom, since click depths are scaled by their difference.
        if (c.result != ThresholdEntry::Stored) {
            EXPECT_EQ(legend.VirtualCategoryTop(), top) << c.what;
        } else {
            EXPECT_GT(legend.VirtualCategoryTop(), legend.VirtualCategoryBottom()) << c.what;
        }
    }
}

TEST(CategoricalEditing, AValueAboveAllOthersGoesToTheTopWhileClassesKeepTheirColours)
{
    clsLegend legend = Categorical({2, 3, 4});
    // The 7 replaces the 2 in slot 2 and then sorts up to slot 4, while 3 and 4 move down one slot
    // each. The span from 3 to 7 gives a margin of 0.2.
    EXPECT_EQ(EnterCategoryThreshold(legend, 2, "7").result, ThresholdEntry::Stored);
    EXPECT_EQ(Thresholds(legend), (std::vector<double>{-1E+20, 3, 4, 7, 1E+20}));
    EXPECT_EQ(Colours(legend), (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_DOUBLE_EQ(legend.VirtualCategoryTop(), 7.2);
    EXPECT_DOUBLE_EQ(legend.VirtualCategoryBottom(), 2.8);
}

TEST(LegendSets, ANewLegendIsAnIndependentCopyAtTheEnd)
{
    colLegends legends = Defaults();
    const auto basis = legends.Item("Risk Scale");
    // The last argument names the legend to copy. Four defaults exist already, so the copy becomes
    // item 5.
    const auto copy = BuildNewLegend(legends, "Mine", "Risk Scale");
    EXPECT_EQ(legends.Count(), 5);
    EXPECT_EQ(legends.Item(5), copy);
    EXPECT_EQ(copy->Key(), "Mine");
    EXPECT_EQ(copy->Style(), LS_CATEGORICAL);
    EXPECT_TRUE(copy->EvenSpacing());
    EXPECT_EQ(Thresholds(*copy), Thresholds(*basis));
    EXPECT_EQ(Colours(*copy), Colours(*basis));
    EXPECT_EQ(copy->VirtualCategoryTop(), basis->VirtualCategoryTop());
    EXPECT_EQ(copy->VirtualCategoryBottom(), basis->VirtualCategoryBottom());
    EXPECT_TRUE(copy->HasPalette());
    EXPECT_EQ(copy->FontName(), basis->FontName());
    EXPECT_EQ(copy->NumberFormat(), basis->NumberFormat());

    // Writes to the copy would show in the basis if the two shared their threshold or colour
    // arrays.
    copy->setCategoryThreshold(2, 5);
    copy->setCategoryColor(1, 7);
    EXPECT_EQ(basis->CategoryThreshold(2), 1E-06);
    EXPECT_NE(basis->CategoryColor(1), 7);

    // For a continuous basis the palette has to come along too; its last entry is compared as a
    // sample.
    const auto continuous = BuildNewLegend(legends, "Spectrum", "Default Continuous");
    EXPECT_EQ(continuous->ColorPalette(300), legends.Item(1)->ColorPalette(300));
}

TEST(LegendSets, DeletingALegendHandsItsPictureKindsTheFirstLegend)
{
    PictureLegendKeyArray keys(0, 33);
    for (long i = 0; i <= 33; ++i)
        keys(i) = "Default Continuous";
    keys(0) = "Mine";
    keys(9) = "Mine";
    keys(17) = "Mine";
    keys(18) = "mine";  // another legend's key only in another letter case: left alone

    const struct {
        std::int32_t shown;
        // True when the shown kind had its key replaced: 9 and 17 used "Mine", while 8 and 18 did
        // not.
        bool redraw;
    } cases[] = {{9, true}, {17, true}, {8, false}, {0, false}, {18, false}};
    for (const auto& c : cases) {
        // Each case works on a fresh copy, because ReleaseLegendKey rewrites the array it is
        // given.
        PictureLegendKeyArray k = keys;
        EXPECT_EQ(ReleaseLegendKey(k, "Mine", "Default Continuous", c.shown), c.redraw) << c.shown;
        EXPECT_EQ(k(9), "Default Continuous");
        EXPECT_EQ(k(17), "Default Continuous");
        EXPECT_EQ(k(18), "mine");
        EXPECT_EQ(k(0), "Mine");  // element 0 belongs to no picture kind
    }
}

TEST(LegendSets, ApplyingWritesTheShownKindOrElementZero)
{
    PictureLegendKeyArray keys(0, 33);
    EXPECT_TRUE(AssignLegendKey(keys, 8, "Risk Scale"));
    EXPECT_EQ(keys(8), "Risk Scale");
    EXPECT_TRUE(AssignLegendKey(keys, 0, "Default Categorical"));
    EXPECT_EQ(keys(0), "Default Categorical");
    PictureLegendKeyArray released;
    // An array without bounds has no element to write, so the answer is false rather than a fault.
    EXPECT_FALSE(AssignLegendKey(released, 8, "Risk Scale"));
}
