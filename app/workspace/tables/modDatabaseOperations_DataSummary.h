#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

class colGeospatialParameters;

// "Data Summary", as workspace creation lays it out: per contaminant (TableIndexer 1 to N)
// its name, CAS number, inclusion flag, log-transform flag, interpolation scheme and medium,
// all kept as text; rows N+1 to N+9 (the pooled items) are never touched here, nor is a
// row added or removed. The interpolation scheme is stored in this table alone. Neither
// procedure handles a failure itself: it is raised, and what was done before it stays done.
namespace modDatabaseOperations {

// Writes name, CAS number, both flags and the scheme of contaminants 1 to N; "MediaType"
// stays as creation wrote it.
void SaveDataSummary(dao::Database& db, qint32 contaminantCount, const runtime::Array1<bool>& logTransformed,
                     const runtime::Array1<bool>& included, const colGeospatialParameters& parameters,
                     const runtime::Array1<QString>& names, const runtime::Array1<QString>& casNumbers);

// Reads rows 1 to N. An empty CAS number and an empty scheme leave the value in memory as
// it was; an empty log-transform flag reads as false; a Null name, an empty inclusion flag
// or medium and any text of the wrong kind are failures.
void LoadDataSummary(dao::Database& db, qint32 contaminantCount, runtime::Array1<QString>& names,
                     runtime::Array1<QString>& casNumbers, runtime::Array1<bool>& included,
                     runtime::Array1<bool>& logTransformed, const colGeospatialParameters& parameters,
                     runtime::Array1<qint32>& mediaCodes);

}  // namespace modDatabaseOperations
