#pragma once

#include "platform/dao/Database.h"

class clsMediaData;

// "Available Media": nine rows, TableIndexer = media code 1 to 9, whether the workspace's
// data hold that medium and, for the reader of the file only, its full name.
namespace modDatabaseOperations {

// Rewrites the table from the object, all or nothing. Reports nothing: on a failure the
// previous table stays as it was.
void SaveAvailableMedia(dao::Database& db, const clsMediaData& media);

// Sets the nine availability flags of the object from the table; the names in memory are
// not touched. No failure handling of its own: the first failure is raised and the flags
// set before it stay.
void LoadAvailableMedia(dao::Database& db, clsMediaData& media);

}  // namespace modDatabaseOperations
