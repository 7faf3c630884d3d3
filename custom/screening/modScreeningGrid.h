#pragma once

// The screening of representative concentrations against a custom values table: one row per
// screened contaminant, one column per value column, "Yes" where the concentration is above
// the value, the concentration last.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace ostrel::modScreeningGrid {

// One screened contaminant: its concentration, the key of its row of the values table (0 when
// it has none) and its name, shown when it has no row.
struct ScreeningRow {
    double concentration = 0;
    qint32 customIndex = 0;
    QString contaminantName;
};

struct ScreeningGrid {
    QStringList header;             // the table's fields but TableIndexer, then "Conc"
    std::vector<QStringList> rows;  // the cells of each screened row
};

// namesFieldIndex and casNumberFieldIndex count from 1 (below 1: no such column); their cells
// show the row's values, every other value cell "Yes" when its value reads as a number strictly
// below the concentration. A contaminant without a row of the table shows its own name with
// " (not matched)" in the name column, so it is not taken for one below every criterion.
// Raises dao::DaoError when the table cannot be read.
ScreeningGrid BuildScreeningGrid(dao::Database& workspace, const QString& tableName, const std::vector<ScreeningRow>& rows,
                                 qint32 namesFieldIndex, qint32 casNumberFieldIndex);

} // namespace ostrel::modScreeningGrid
