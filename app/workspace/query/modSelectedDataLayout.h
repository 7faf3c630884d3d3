#pragma once

#include "platform/dao/Value.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

class ProgramState;

// Where the data of each role live in "Selected Data": the import columns come first, in
// import order, followed by DuplicateID, ChemicalId, ContaminantIsIncluded and TableIndexer.
// PrimaryDataColumns(role) is the 1-based column of the role; a role whose column number is
// above TotalNumberOfImportColumns has no column (the detect qualifier, the date and the CAS
// number may be missing; depth and media always have one).
struct SelectedDataLayout {
    enum Role : int {
        NameRole = 0,
        CasNumberRole = 1,
        EastingRole = 2,
        NorthingRole = 3,
        DepthRole = 4,
        ValueRole = 5,
        DetectRole = 6,
        MediaRole = 7,
        DateRole = 8,
    };

    runtime::Array1<long> PrimaryDataColumns;  // roles 0..8
    runtime::Array1<QString> ImportColumnNames;  // 1..TotalNumberOfImportColumns
    long TotalNumberOfImportColumns = 0;

    static SelectedDataLayout FromState(const ProgramState& state);

    bool HasColumn(Role role) const;
    // The column's name; throws std::out_of_range for a role without a column.
    QString ColumnName(Role role) const;
    // "[Selected Data].[name]" for the role's column.
    QString QualifiedColumn(Role role) const;
};

// The one test of a detect qualifier, used wherever a sample's detection is decided: the
// qualifier read as a number is not 0 ("1", "1.0" and "-1" are detected, "0" and "0.0" are
// not). A qualifier that is empty or not a number raises the database layer's conversion
// error (DaoError 94 for Null, 3421 for text that is not a number).
bool DetectQualifierIsDetected(const dao::Value& qualifier);
