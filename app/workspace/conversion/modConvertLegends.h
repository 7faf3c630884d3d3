#pragma once

#include "app/picture/colLegends.h"
#include "platform/dao/Database.h"

#include <QString>

#include <array>

// The legends of older workspaces in the current "Legend Keys" and "Legend Collection". The
// legend definitions keep their layout; the keys of the 46 old picture codes go to the 33
// current picture-content codes. Afterwards the collection holds "Default Continuous",
// "Default Categorical", "Risk Scale" and "Professional Judgment Scale", and every key names
// a legend of the collection ("Default Continuous" where the old key named none). Both
// operations write through the table procedures, which report nothing.
namespace modConvertLegends {

// The old keys, element i for old picture code i (1 to 46; element 0 unused). A missing row
// or an empty cell gives an empty key. False when the table cannot be opened.
using OldLegendKeys = std::array<QString, 47>;
bool ReadOldLegendKeys(dao::Database& db, OldLegendKeys& keys);

// Rewrites "Legend Keys": each current code takes the key of its old code, the codes no old
// code maps to (15, 16, 23 to 33) "Default Continuous"; without an old table every code
// takes "Default Continuous".
void ConvertLegendKeys(dao::Database& db);

// Replaces the collection by the legends of the old table, one per field after the first, in
// field order, with the two scale legends right after the second (as the current layout
// orders them). A cell that is missing or does not read as its kind leaves the legend's
// value as a new legend has it; a legend whose key is taken is dropped. False when the table
// cannot be opened.
bool ReadOldLegendCollection(dao::Database& db, graphics::colLegends& legends);

// Rewrites "Legend Collection" from the old table (the default legends without one), adds
// whichever of the four default legends is missing, and points every key of "Legend Keys"
// that names no legend at "Default Continuous".
void ConvertLegendCollection(dao::Database& db);

}  // namespace modConvertLegends
