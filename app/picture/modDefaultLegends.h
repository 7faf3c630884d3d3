#pragma once

#include "app/picture/colLegends.h"

#include "platform/runtime/Array1.h"

#include <QString>

namespace graphics {

// The legend key of each picture-content code, indices 0..33; element 0 is neither stored
// nor read.
using PictureLegendKeyArray = runtime::Array1<QString>;

inline constexpr int kPictureLegendKeyCount = 33;

// The legend a picture falls back on when the legend its kind names does not exist.
inline const QString kDefaultContinuousKey = QStringLiteral("Default Continuous");

inline const QString kDefaultCategoricalKey = QStringLiteral("Default Categorical");

// A new "Default Continuous" legend as the default set holds it.
std::shared_ptr<clsLegend> NewDefaultContinuousLegend();
// A new "Default Categorical" legend as the default set holds it.
std::shared_ptr<clsLegend> NewDefaultCategoricalLegend();

// The fallback legend: the collection's "Default Continuous", or, when the workspace holds
// none of that name (its key was renamed, the legend deleted), a new default one, so that a
// picture whose legend is gone still draws.
std::shared_ptr<clsLegend> FallbackLegend(const colLegends& legends);

// Keys every picture kind (sizing the key array to 0..33 when it is smaller) to "Default Continuous" and replaces the collection by a new one
// holding "Default Continuous", "Default Categorical", "Risk Scale" and
// "Professional Judgment Scale", in that order.
void CreateDefaultLegends(PictureLegendKeyArray& legendKeys, colLegends& legends);

// Appends "Risk Scale" and "Professional Judgment Scale".
void AddScaleLegends(colLegends& legends);

// The rule that places the open end classes of a categorical legend box: a twentieth of the
// span of the inner thresholds beyond the outermost inner threshold on each side.
void SetVirtualCategoryBounds(clsLegend& legend);

} // namespace graphics
