#pragma once

#include "app/picture/TitleKeywordSource.h"
#include "app/picture/clsPictureTitleFormats.h"
#include "app/picture/colTitles.h"

namespace graphics {

// Fills a map's titles, label fonts, number formats and placements from the title set of the
// code (texts) and from the map's TitleInformation and AxisFormat (placements, fonts, formats),
// for the selected analysis, the ecological decision basis and the view planes shown. Both
// sets must be attached before the call (std::invalid_argument otherwise); a code without a
// title set fails with RuntimeFault.
void ApplyMapTitlesAndFormats(long code, long reserved, clsMapTitleFormats& map, const colTitles& titles,
                              long selectedAnalysis, const PictureViewFlags& picture, long decisionBasis,
                              const TitleKeywordSource& state);

// The same for an x-y graph: placements always come from the graph values.
void ApplyGraphTitlesAndFormats(long code, clsPictureTitleFormats& graph, const colTitles& titles,
                                long selectedAnalysis, long reserved, long decisionBasis,
                                const TitleKeywordSource& state);

} // namespace graphics
