/*
 * Edits legends through their 1-based thresholds and colours, and rewrites the legend keys of the
 * picture kinds. A pointer's depth becomes a band value in ContinuousPosition or CategoricalClick,
 * the form in which the hit, add and split steps take it. Slots are shifted one by one, so the
 * order of copying and of changing the count matters. SplitCategory and EnterCategoryThreshold
 * finish by recomputing the virtual bounds, from which the depths are measured; the sorting and
 * deleting helpers leave that to their caller.
 */
#include "app/picture/modLegendEditing.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace graphics {

namespace {

// The fraction of the band's height within which a press takes hold of a line.
constexpr double kHitTolerance = 0.02;

const QString kNotANumber = QStringLiteral("You must enter a numerical value.");
// The message of a typed value that closes the span is the window's own, as users know it.
const QString kTypedValueClosesSpan = QStringLiteral("You must have at least 3 categories (two threshold values.");
const QString kTooFewCategories = QStringLiteral("You must have at least 3 categories (two threshold values).");

double Interpolate(double x1, double x2, double y1, double y2, double x)
{
    // AddControlPoint passes a position strictly between two thresholds, so this case does not
    // arise from there.
    if (x2 == x1)
        return 1E+20;
    return y2 + (y2 - y1) / (x2 - x1) * (x - x2);
}

// The even place of visible threshold i: thresholds 2 and n-1 keep their values, the ones
// between are spread evenly.
double EvenValue(const clsLegend& legend, std::int32_t i)
{
    const std::int32_t n = legend.NumberOfCategories();
    const double top = legend.CategoryThreshold(n - 1);
    // With n = 6, threshold 2 at 10 and threshold 5 at 40, the step is 30 / 3 = 10 and threshold 3
    // lands on 40 - 2 * 10 = 20. At n = 3 the divisor would be zero, which EvenlySpaced keeps out.
    const double step = (top - legend.CategoryThreshold(2)) / double(n - 3);
    return top - double(n - 1 - i) * step;
}

bool EvenlySpaced(const clsLegend& legend)
{
    // A single visible threshold has no even step: it stands at its own value.
    return legend.EvenSpacing() && legend.NumberOfCategories() > 3;
}

} // namespace

void SortTheCategories(clsLegend& legend)
{
    const std::int32_t n = legend.NumberOfCategories();
    for (std::int32_t i = 2; i <= n - 1; ++i) {
        const double value = legend.CategoryThreshold(i);
        for (std::int32_t j = 2; j <= i - 1; ++j) {
            // The strict comparison leaves equal values in their order. For 10, 30, 40, 20 in
            // slots 2..5, the 20 stops at slot 3, 30 and 40 move up one, and 20 takes slot 3.
            if (value < legend.CategoryThreshold(j)) {
                for (std::int32_t m = i; m > j; --m)
                    legend.setCategoryThreshold(m, legend.CategoryThreshold(m - 1));
                legend.setCategoryThreshold(j, value);
                break;
            }
        }
    }
}

void DeleteAThreshold(clsLegend& legend, std::int32_t index)
{
    const std::int32_t n = legend.NumberOfCategories();
    for (std::int32_t a = index; a <= n - 1; ++a) {
        legend.setCategoryThreshold(a, legend.CategoryThreshold(a + 1));
        legend.setCategoryColor(a, legend.CategoryColor(a + 1));
    }
    // The count drops only now because the last pass of the loop still reads slot n. With n = 5
    // and index 3, slots 4 and 5 have moved to 3 and 4.
    legend.setNumberOfCategories(n - 1);
}

double CategoricalDepth(const clsLegend& legend, double value)
{
    const double top = legend.VirtualCategoryTop();
    const double bottom = legend.VirtualCategoryBottom();
    if (top == bottom)
        return 0.5;
    // With the top at 100 and the bottom at 0, the value 75 gives 0.25. Values beyond the bounds
    // give depths below 0 or above 1.
    return (top - value) / (top - bottom);
}

double ThresholdDepth(const clsLegend& legend, std::int32_t index)
{
    const double value = EvenlySpaced(legend) ? EvenValue(legend, index) : legend.CategoryThreshold(index);
    return CategoricalDepth(legend, value);
}

// This measures against the virtual bounds, while ContinuousPosition measures from t(1) to t(n). A
// drawn line and the pointer agree only while a continuous legend's virtual bounds equal those two
// ends.
double ControlPointDepth(const clsLegend& legend, std::int32_t index)
{
    return CategoricalDepth(legend, legend.CategoryThreshold(index));
}

double ContinuousPosition(const clsLegend& legend, double depth)
{
    const std::int32_t n = legend.NumberOfCategories();
    const double first = legend.CategoryThreshold(1);
    const double last = legend.CategoryThreshold(n);
    // On a band from 0 to 1, depths 0.25 and -0.25 both give 0.75. A depth above 1 gives a
    // position below t(1), which AddControlPoint and DragControlPoint both turn down.
    return last - std::abs(depth) * (last - first);
}

std::int32_t HitControlPoint(const clsLegend& legend, double position)
{
    const std::int32_t n = legend.NumberOfCategories();
    const double span = legend.CategoryThreshold(n) - legend.CategoryThreshold(1);
    for (std::int32_t i = 2; i <= n - 1; ++i)
        if (std::abs(legend.CategoryThreshold(i) - position) / span < kHitTolerance)
            return i;
    return 0;
}

std::int32_t AddControlPoint(clsLegend& legend, double position)
{
    const std::int32_t n = legend.NumberOfCategories();
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const double below = legend.CategoryThreshold(i);
        const double above = legend.CategoryThreshold(i + 1);
        if (!(below < position && position < above))
            continue;
        // Taken before the shift below overwrites slot i + 1. Between 0.2 at wavelength 400 and
        // 0.6 at 500, position 0.3 gets 500 + 100 / 0.4 * (0.3 - 0.6) = 425.
        const double wavelength =
            Interpolate(below, above, legend.CategoryColor(i), legend.CategoryColor(i + 1), position);
        legend.setNumberOfCategories(n + 1);
        // Runs from the top down so that each slot is copied before it is overwritten.
        for (std::int32_t k = n + 1; k >= i + 2; --k) {
            legend.setCategoryThreshold(k, legend.CategoryThreshold(k - 1));
            legend.setCategoryColor(k, legend.CategoryColor(k - 1));
        }
        legend.setCategoryThreshold(i + 1, position);
        legend.setCategoryColor(i + 1, wavelength);
        return i + 1;
    }
    return 0;
}

// The index must be an interior one, 2..n-1, since both neighbours are read. A line can never pass
// or meet a neighbour, so the thresholds stay ascending without a sort.
bool DragControlPoint(clsLegend& legend, std::int32_t index, double depth)
{
    const double position = ContinuousPosition(legend, depth);
    if (legend.CategoryThreshold(index - 1) < position && position < legend.CategoryThreshold(index + 1)) {
        legend.setCategoryThreshold(index, position);
        return true;
    }
    return false;
}

CategoricalHit CategoricalClick(const clsLegend& legend, double depth)
{
    const std::int32_t n = legend.NumberOfCategories();
    const double top = legend.VirtualCategoryTop();
    CategoricalHit hit;
    hit.value = top - depth * (top - legend.VirtualCategoryBottom());
    const double r = hit.value;
    // By value, the outer thresholds t(1) and t(n) also limit the search: a click beyond them
    // finds no class. The evenly spaced branch does not consult them and gives the end classes to
    // anything beyond the visible thresholds.
    if (!EvenlySpaced(legend)) {
        for (std::int32_t i = n; i >= 2; --i) {
            if (legend.CategoryThreshold(i - 1) < r && r < legend.CategoryThreshold(i)) {
                hit.k = i;
                break;
            }
        }
        return hit;
    }
    const double highest = legend.CategoryThreshold(n - 1);
    const double lowest = legend.CategoryThreshold(2);
    if (r > highest) {
        hit.k = n;
    } else if (r < lowest) {
        hit.k = 2;
    } else if (lowest < r && r < highest) {
        // Between the drawn places of thresholds j and k, at the same fraction of the way down
        // from k as the pointer lies between them.
        const double s = highest - r;
        // Example with n = 5 and visible thresholds 0, 10, 100: the step is 50. A click at r = 25
        // lies 1.5 steps down, so k = 3, j = 2, q = 0.5 and the value is 10 - 10 * 0.5 = 5. A
        // click at 50 is exactly on the middle line and returns k = 0.
        const double step = (highest - lowest) / double(n - 3);
        std::int32_t k = 0;
        std::int32_t j = 0;
        double q = 0;
        const double steps = s / step;
        if (s < step) {
            k = n - 1;
            j = n - 2;
            q = steps;
        } else if (steps == std::floor(steps)) {
            return {0, r};
        } else {
            const auto m = std::int32_t(std::floor(steps));
            k = n - m - 1;
            j = n - m - 2;
            q = steps - double(m);
        }
        hit.value = legend.CategoryThreshold(k) - (legend.CategoryThreshold(k) - legend.CategoryThreshold(j)) * q;
        // A value equal to an outermost threshold cannot split a class. This also covers
        // thresholds 2 and 3 being equal, where a click between their drawn lines yields that same
        // value.
        hit.k = (hit.value == lowest || hit.value == highest) ? 0 : k;
    }
    return hit;
}

// Here k must be 2..n, so a CategoricalHit with k = 0 must not be passed on. The clicked class has
// colour k - 1, which stays in place and is copied to the new slot k, giving both halves one
// colour. Splitting at k = 2 or k = n makes the new value an outermost visible threshold, hence
// the recomputed bounds.
void SplitCategory(clsLegend& legend, std::int32_t k, double value)
{
    const double colour = legend.CategoryColor(k - 1);
    const std::int32_t n = legend.NumberOfCategories() + 1;
    legend.setNumberOfCategories(n);
    for (std::int32_t i = n - 1; i >= k; --i) {
        legend.setCategoryColor(i + 1, legend.CategoryColor(i));
        legend.setCategoryThreshold(i + 1, legend.CategoryThreshold(i));
    }
    legend.setCategoryColor(k, colour);
    legend.setCategoryThreshold(k, value);
    CalculateVirtualLegendBoundaries(legend);
}

ThresholdEntryOutcome EnterCategoryThreshold(clsLegend& legend, std::int32_t index, const QString& text)
{
    const std::int32_t n = legend.NumberOfCategories();
    if (!text.isEmpty()) {
        double value = 0;
        if (!runtime::TryParseNumber(text, value))
            return {ThresholdEntry::NotANumber, kNotANumber};
        // A value that closes the visible span would leave the band with no height, and every
        // later drawing divides by it: the entry is refused and the legend kept as it was.
        clsLegend trial(legend);
        // The sort can carry the value to another slot, so the span can be judged only after
        // sorting. Afterwards index may no longer be the slot of the typed value.
        trial.setCategoryThreshold(index, value);
        SortTheCategories(trial);
        // With n = 3, slots 2 and n - 1 are the same threshold and would always compare equal, so
        // the test starts at 4.
        if (n >= 4 && trial.CategoryThreshold(2) == trial.CategoryThreshold(n - 1))
            return {ThresholdEntry::NoSpan, kTypedValueClosesSpan};
        legend.setCategoryThreshold(index, value);
        SortTheCategories(legend);
        CalculateVirtualLegendBoundaries(legend);
        return {};
    }
    // Deleting from 5 leaves 4 categories with two visible thresholds; deleting from 4 would leave
    // only one.
    if (n < 5)
        return {ThresholdEntry::TooFew, kTooFewCategories};
    clsLegend trial(legend);
    DeleteAThreshold(trial, index);
    // The trial holds n - 1 categories, so its highest visible threshold is at n - 2.
    if (trial.CategoryThreshold(2) == trial.CategoryThreshold(n - 2))
        return {ThresholdEntry::NoSpan, kTooFewCategories};
    DeleteAThreshold(legend, index);
    CalculateVirtualLegendBoundaries(legend);
    return {};
}

// The basis is read at once, so basisName must name a legend of the set. The count is set before
// the loop, which is bounded by the new legend's own count, and the palette is built once the
// colours and the resolution are in.
std::shared_ptr<clsLegend> BuildNewLegend(colLegends& legends, const QString& newName, const QString& basisName)
{
    const std::shared_ptr<clsLegend> basis = legends.Item(basisName);
    auto legend = std::make_shared<clsLegend>();
    legend->setStyle(basis->Style());
    legend->setNumberOfCategories(basis->NumberOfCategories());
    legend->setNumberFormat(basis->NumberFormat());
    legend->setLegendResolution(basis->LegendResolution());
    legend->setFontSize(basis->FontSize());
    legend->setFontName(basis->FontName());
    legend->setEvenSpacing(basis->EvenSpacing());
    legend->setKey(newName);
    for (std::int32_t i = 1; i <= legend->NumberOfCategories(); ++i) {
        legend->setCategoryThreshold(i, basis->CategoryThreshold(i));
        legend->setCategoryColor(i, basis->CategoryColor(i));
    }
    legend->setVirtualCategoryBottom(basis->VirtualCategoryBottom());
    legend->setVirtualCategoryTop(basis->VirtualCategoryTop());
    legend->BuildTheColorPalette();
    return legends.Add(legend, legend->Key());
}

bool ReleaseLegendKey(PictureLegendKeyArray& keys, const QString& deletedKey, const QString& replacementKey,
                      std::int32_t pictureContent)
{
    bool shownPictureUsedIt = false;
    // The limits keep the loop inside both 1..33 and the array as it is; an array without elements
    // gives no pass and the answer false.
    for (long i = std::max(1L, keys.LBound()); i <= std::min(long(kPictureLegendKeyCount), keys.UBound()); ++i) {
        if (keys(i) != deletedKey)
            continue;
        keys(i) = replacementKey;
        if (i == pictureContent)
            shownPictureUsedIt = true;
    }
    return shownPictureUsedIt;
}

bool AssignLegendKey(PictureLegendKeyArray& keys, std::int32_t pictureContent, const QString& key)
{
    // Content 0 is accepted when the array starts at 0. ReleaseLegendKey starts at 1 and never
    // changes that element.
    if (keys.UBound() < keys.LBound() || pictureContent < keys.LBound() || pictureContent > keys.UBound())
        return false;
    keys(pictureContent) = key;
    return true;
}

} // namespace graphics
