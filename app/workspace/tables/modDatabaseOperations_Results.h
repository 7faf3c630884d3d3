#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"
#include <QtGlobal>

// "Results Table": the block estimates of a pooled set of contaminants, one Double field per
// contaminant named by its position in the set ("1", "2", ...), then the block number
// "TableIndexer". The pooled risk map fills it; this procedure only makes it empty.
namespace modDatabaseOperations {

// The most contaminants the table can take.
constexpr qint32 MaximumPooledContaminants = 255;

// Replaces the table with an empty one for n contaminants. With n above 255 the old table
// is removed, nothing is created and the failure's message for the caller to show is "Too
// many contaminants.  A limit of 255 contaminants may be spatially estimated at once." The
// database steps run with failures ignored: with n up to 255 the status is a success.
TableStatus CreateResultsTable(dao::Database& db, qint32 n);

}  // namespace modDatabaseOperations
