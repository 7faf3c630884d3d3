#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

class QLabel;
class QProgressBar;

// Shows the data editor over the staging table of a new workspace (every row, only
// TableIndexer hidden, cells checked as they are entered) so that the user corrects the
// imported values before the workspace tables are built. ok: the user submitted.
void ShowDataEditorForImport(dao::Database& db, const runtime::Array1<long>& primaryDataColumns,
                             long numberOfImportColumns, const QString& tableName, bool& ok,
                             QLabel* statusLabel = nullptr, QProgressBar* progressBar = nullptr);
