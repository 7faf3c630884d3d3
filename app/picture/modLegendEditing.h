#pragma once

// The editing operations of the legend manager, on a legend and without any window, so that
// the program's legend window and the 3-D viewer's share them.
//
// The band: a point of the legend band is given by its depth d, its distance below the band's
// top edge divided by the band's height (0 at the top edge, 1 at the bottom, negative above).
// Thresholds are 1-based, t(1)..t(n); only 2..n-1 are shown and edited.
//   Continuous: t(i) are positions 0..1 from the bottom end, colours are wavelengths.
//   Categorical: t(i) are class bounds in data units, colour c(i) is the class above t(i);
//   the band runs from VirtualCategoryTop at the top edge to VirtualCategoryBottom at the
//   bottom edge, by value or with the visible thresholds spread evenly.

#include "app/picture/colLegends.h"
#include "app/picture/modDefaultLegends.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace graphics {

// ---- Shared by both kinds

// The open end classes: a twentieth of the span of the visible thresholds beyond each end.
inline void CalculateVirtualLegendBoundaries(clsLegend& legend) { SetVirtualCategoryBounds(legend); }

// Sorts t(2)..t(n-1) ascending by stable insertion; colours stay in their slots.
void SortTheCategories(clsLegend& legend);

// Removes threshold i and colour i, moving the ones above down by one.
void DeleteAThreshold(clsLegend& legend, std::int32_t index);

// The depth at which a categorical value lies on the band (0.5 when the band has no height).
double CategoricalDepth(const clsLegend& legend, double value);

// The depth at which visible threshold i of a categorical legend is drawn: by its value, or
// with even spacing at its even place (a single visible threshold keeps its own value).
double ThresholdDepth(const clsLegend& legend, std::int32_t index);

// The depth of the line of control point i of a continuous legend.
double ControlPointDepth(const clsLegend& legend, std::int32_t index);

// ---- Continuous legends

// The band position under the pointer; a pointer above the band counts as the same distance
// below its top edge.
double ContinuousPosition(const clsLegend& legend, double depth);

// The interior line within 2 % of the band's height of a position (the lowest of two); 0 when
// none is.
std::int32_t HitControlPoint(const clsLegend& legend, double position);

// Adds a control point at a position strictly between two others, with the wavelength the
// band already shows there, so the colours stay as they were. Returns its index; 0 when the
// position lies on neither side of any interval (an end of the band), and nothing is added.
std::int32_t AddControlPoint(clsLegend& legend, double position);

// Moves interior line i to the pointer when that stays strictly between its neighbours.
// Returns whether it moved.
bool DragControlPoint(clsLegend& legend, std::int32_t index, double depth);

// ---- Categorical legends

// What a click on the band of a categorical legend falls on: the index k of the threshold
// above the class (0 when none: outside every class, or exactly on a threshold), and the
// value r the click stands for.
struct CategoricalHit {
    std::int32_t k = 0;
    double value = 0;
};
CategoricalHit CategoricalClick(const clsLegend& legend, double depth);

// Splits the class below threshold k at value r; both parts keep the class's colour. The
// open end classes are widened to the new span.
void SplitCategory(clsLegend& legend, std::int32_t k, double value);

// What becomes of a threshold typed into the entry box (Enter pressed).
enum class ThresholdEntry {
    Stored,        // value stored and sorted in, or the threshold deleted; box closes
    NotANumber,    // "You must enter a numerical value."; box stays open with the entry
    TooFew,        // empty entry with fewer than 5 thresholds; box gets the old value back
    NoSpan,        // the lowest and highest visible thresholds would be equal; refused,
                   // box gets the old value back
};
struct ThresholdEntryOutcome {
    ThresholdEntry result = ThresholdEntry::Stored;
    QString message;  // the message to show; empty when Stored
};
ThresholdEntryOutcome EnterCategoryThreshold(clsLegend& legend, std::int32_t index, const QString& text);

// ---- Legend sets

// Copies the legend keyed basisName under newName and appends it to the set, its palette
// built. The copy shares nothing with its basis.
std::shared_ptr<clsLegend> BuildNewLegend(colLegends& legends, const QString& newName, const QString& basisName);

// A rule that refuses a new legend name: the message, or an empty text when it may be used.
using LegendNameRule = std::function<QString(const colLegends&, const QString&)>;

// Gives every picture kind (1..33) that uses the legend `deletedKey` (letter case counts) the
// legend `replacementKey`. Returns whether the picture now shown was one of them.
bool ReleaseLegendKey(PictureLegendKeyArray& keys, const QString& deletedKey, const QString& replacementKey,
                      std::int32_t pictureContent);

// Gives the picture kind shown (0 before any picture) the legend; false when the key array
// has no such element (no workspace state).
bool AssignLegendKey(PictureLegendKeyArray& keys, std::int32_t pictureContent, const QString& key);

} // namespace graphics
