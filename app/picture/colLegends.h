#pragma once

#include "app/picture/PictureCollection.h"
#include "app/picture/clsLegend.h"

namespace graphics {

// The legends of a workspace, in insertion order, keyed by name without regard to case.
class colLegends : public PictureCollection<clsLegend> {
public:
    // Appends the legend (a new empty one when none is given) under the key, or without a key
    // when the key is empty. Does not set the legend's Key.
    std::shared_ptr<clsLegend> Add(std::shared_ptr<clsLegend> legend, const QString& sKey)
    {
        if (!legend)
            legend = std::make_shared<clsLegend>();
        return PictureCollection<clsLegend>::Add(legend, sKey);
    }
};

// The name a legend's column carries in the workspace's legend table, which no legend may take.
inline constexpr const char* kReservedLegendName = "TableIndexer";

// Checks a name for a new legend. Returns the message that refuses it, or an empty text when
// the name can be used: it must not be empty, must differ (in any case) from every legend's
// Key, and must not be the reserved column name.
QString CheckLegendName(const colLegends& legends, const QString& name);

} // namespace graphics
