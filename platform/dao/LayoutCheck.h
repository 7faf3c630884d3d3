#pragma once

// Whether a table another program wrote has the columns this program reads from it, asked
// before anything is copied from it: a reference database the user picks replaces tables of
// the workspace, and a column gone or of another type would be carried in as if sound.

#include "platform/dao/Database.h"

#include <QString>

#include <vector>

namespace dao {

// Number takes Integer, Long and Double fields; Text takes Text fields only; Any takes every type.
enum class ColumnKind { Any, Text, Number, Boolean };

struct ColumnRule {
    QString name;
    ColumnKind kind = ColumnKind::Any;
};

// Whether the table must hold a row: a reference table whose rows the workspace reads would,
// taken empty, leave the workspace's copy empty as surely as a column gone leaves it unread.
enum class TableRows { Any, Required };

// Empty when the table is there, has a column of each rule's name (letter case ignored) and
// kind, and holds a row when rows are required; else the first fault as part of a sentence
// that names the table and the column:
//   the table "Residential Soil" is missing
//   the table "Residential Soil" has no column "Value"
//   the column "Value" of the table "Residential Soil" holds text where numbers belong
//   the table "Residential Soil" has no rows
QString TableLayoutProblem(const Database& db, const QString& table, const std::vector<ColumnRule>& rules,
                           TableRows rows = TableRows::Any);

// The same for one column of a field list, for the checks of a layout read by position.
QString ColumnKindProblem(const Field& field, const QString& table, ColumnKind kind);

// Empty when the database passes the full integrity check; else the problems found, as part of
// a sentence.
QString IntegrityProblem(const Database& db);

}  // namespace dao
