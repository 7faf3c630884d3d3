#pragma once

// The criterion columns a custom analysis offers as a decision goal.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace ostrel::modDecisionGoal {

struct CriterionColumns {
    std::vector<qint32> fields;  // 0-based field numbers, in table order
    QStringList names;           // their names, as listed
    int preselected = -1;        // the list position of the field to preselect; -1 none
};

// Every field of the values table but the name column, the CAS column (1-based positions; below
// 1: none) and the field named exactly "TableIndexer". Raises dao::DaoError when the table
// cannot be read.
CriterionColumns ListCriterionColumns(dao::Database& workspace, const QString& analysisName, qint32 namesFieldIndex,
                                      qint32 casNumbersFieldIndex, qint32 selectedField);

} // namespace ostrel::modDecisionGoal
