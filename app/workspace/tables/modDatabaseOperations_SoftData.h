#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

// "Soft Data Support": for each contaminant 1 to N the index of the hard-data contaminant
// that supports it in Bayesian updating ("Soft Data Index", 0 = no link). In memory the
// links are an array with bounds 0 to N + 9; the pooled items N + 1 to N + 9 have no row.
namespace modDatabaseOperations {

// Replaces the table with rows 1 to N from links(1) to links(N), all or nothing. A success
// means the table holds the given links; on a failure, which has no message, the previous
// table stays. Nothing is raised.
TableStatus SaveSoftDataSupport(dao::Database& db, qint32 numberOfContaminants, const runtime::Array1<long>& links);

// Gives the links the bounds 0 to N + 9, all 0, and fills 1 to N from the table; a missing
// table or row leaves 0. Nothing is raised; always a success.
TableStatus LoadSoftDataSupport(dao::Database& db, qint32 numberOfContaminants, runtime::Array1<long>& links);

}  // namespace modDatabaseOperations
