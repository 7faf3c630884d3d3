#pragma once

#include "app/picture/colAxisFormats.h"
#include "app/picture/colTitles.h"
#include "platform/dao/Database.h"

#include <QtGlobal>

// The plot titles and axis formats of older workspaces in the current "Title Formats" and
// "Axis Formats". Version 2 kept one record of text rows per picture kind under its old
// picture code; version 1's are not carried over. Every operation writes the current table
// (through the table procedures, which report nothing), with the defaults wherever the old
// table gave nothing.
namespace modConvertFormats {

// The current picture-content code of an old picture code 0 to 46; 0 when the old code has
// none (and for any code outside 0 to 46): 1 to 11 stay, 16 gives 12, 17 13, 22 14, 23 21,
// 32 22, 43 to 46 give 17 to 20.
qint32 OldPictureCodeMap(qint32 oldCode);

// Version 2: the default sets of every picture kind (custom texts for the custom analyses of
// "AnalysisTypeTable"), overwritten by the old records, written as the current table.
void ConvertVersionTwoTitleFormats(dao::Database& db);
void ConvertVersionTwoAxisFormats(dao::Database& db);

// Version 1: the current tables with the defaults and no custom rows.
void ResetVersionOneTitleFormats(dao::Database& db);
void ResetVersionOneAxisFormats(dao::Database& db);

// Overwrite the sets from the old table's records (53 + 2n rows a title record, 41 + n an
// axis-format record, n custom analyses), at most as many records as the collection has
// sets. A record whose code maps to no set is passed over whole; the walk stops at the first
// missing row; a row that does not read as its kind leaves its value. Without the old table
// the sets stay as they are.
//
// The old title record has no ecology text of the second decision type, and its row 48 + 2n
// sets the z title's y position in the northing-depth view a second time (so the one in the
// easting-depth view keeps its default); rows 25 and 26 of an axis-format record set the
// z axis's easting-depth positions that rows 9 and 10 set before them.
void ReadVersionTwoTitleFormats(dao::Database& db, graphics::colTitles& titles, long customCount);
void ReadVersionTwoAxisFormats(dao::Database& db, graphics::colAxisFormats& formats, long customCount);

}  // namespace modConvertFormats
