#pragma once

#include "app/picture/colAxisFormats.h"

#include <QStringList>

namespace modDatabaseOperations {

// The keys of the axis-format sets in the order they are added (and so walked and stored):
// every picture-content code but 11, with 15 and 16 after 23.
const QStringList& AxisFormatSetKeys();

// Replaces the collection by a new one holding an empty axis-format set under each key.
void CreateAxisFormatsCollection(graphics::colAxisFormats& formats);

// Fills a collection made by CreateAxisFormatsCollection with the factory fonts, label offsets
// and number formats; customCount is the number of custom analyses.
void SetDefaultAxisFormats(graphics::colAxisFormats& formats, long customCount);

} // namespace modDatabaseOperations
