#pragma once

#include "app/picture/colAxisFormats.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"
#include "platform/dao/Database.h"

namespace modDatabaseOperations {

// Rewrites "Axis Formats" from the axis-format sets: one group of 42 + customCount one-text
// rows per set, in collection order. Every failure is ignored; the sets are not changed.
void SaveAxisFormats(dao::Database& db, const graphics::colAxisFormats& formats, long customCount);

// Replaces the collection by the sets stored in "Axis Formats", or by the default sets when
// the table cannot be opened. customCount must be the one the table was saved with.
void LoadAxisFormats(dao::Database& db, graphics::colAxisFormats& formats, long customCount);

// The rows of one axis-format set after its key row, up to the legend's dependence flag.
// Version 2's rows 8 and 9 held the z axis's easting-depth position (set again by the z
// axis's own rows), where the current layout keeps the x axis's.
void AxisRecord(FormatsRows& rows, graphics::clsAxisFormats& s, long customCount,
                FormatsLayout layout = FormatsLayout::Current);

} // namespace modDatabaseOperations
