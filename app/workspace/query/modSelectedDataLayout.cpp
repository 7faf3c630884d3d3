/*
 * Takes a copy of the column layout from the program state and turns a role into a column name,
 * plain or qualified for SQL. Both name functions pass through the HasColumn test, so an absent
 * role throws before the name array is indexed.
 */
#include "app/workspace/query/modSelectedDataLayout.h"

#include "app/workspace/ProgramState.h"
#include "platform/dao/JetSql.h"

#include <stdexcept>

SelectedDataLayout SelectedDataLayout::FromState(const ProgramState& state)
{
    SelectedDataLayout layout;
    layout.PrimaryDataColumns = state.PrimaryDataColumns;
    layout.ImportColumnNames = state.ImportColumnNames;
    layout.TotalNumberOfImportColumns = state.TotalNumberOfImportColumns;
    return layout;
}

bool SelectedDataLayout::HasColumn(Role role) const
{
    // Numbers below 1 are absent as well: with 12 import columns, 12 is a column, 0 and 13 are
    // not.
    const long column = PrimaryDataColumns(role);
    return column >= 1 && column <= TotalNumberOfImportColumns;
}

QString SelectedDataLayout::ColumnName(Role role) const
{
    if (!HasColumn(role))
        throw std::out_of_range("The data have no column for role " + std::to_string(int(role)));
    return ImportColumnNames(PrimaryDataColumns(role));
}

QString SelectedDataLayout::QualifiedColumn(Role role) const
{
    return QStringLiteral("[Selected Data].") + dao::JetSql::bracket(ColumnName(role));
}

bool DetectQualifierIsDetected(const dao::Value& qualifier)
{
    return qualifier.toDouble() != 0;
}
