#pragma once

// The index table of a custom analysis ("<name> Indexes"): one row per workspace contaminant,
// in the layout every analysis index table of the workspace shares.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace ostrel::modCustomIndexTable {

// Per contaminant i (from 0): its registration, the assigned row's key (0 when none) and the
// name and CAS number under which the analysis knows it.
struct IndexRows {
    QStringList names;
    QStringList casNumbers;
    std::vector<bool> officiallyAssigned;
    std::vector<qint32> assignedIndexes;
};

// Replaces the table whole, in one transaction: a failure raises dao::DaoError and leaves the
// table as it was before the call.
void WriteCustomIndexTable(dao::Database& workspace, const QString& indexTableName, const IndexRows& rows);

// Whether the table has the five fields of an index table, in their order.
bool HasIndexTableLayout(dao::Database& workspace, const QString& tableName);

} // namespace ostrel::modCustomIndexTable
