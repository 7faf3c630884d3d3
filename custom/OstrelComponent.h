#pragma once

// The custom-screening component as the program creates it by class identifier: a custom
// analysis is the user's own screening values brought into the workspace as the table named by
// the analysis, with the table "<name> Indexes" tying each workspace contaminant to one of its
// rows. The program records the analysis in its own list of analyses around these calls.

#include "platform/com/ReportHandOver.h"
#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace ostrel {

inline constexpr const char* kSetupOstrelClassId = "Ostrel.SetupOstrel";
inline constexpr const char* kDeleteAnalysisClassId = "Ostrel.DeleteAnalysis";
inline constexpr const char* kSingleCustomValueClassId = "Ostrel.SingleCustomValue";
inline constexpr const char* kViewCustomValuesClassId = "Ostrel.ViewCustomValues";
inline constexpr const char* kCustomScreenClassId = "Ostrel.CustomScreen";

// The program's own table picker: true with the chosen table of the database file, false when
// the user chose none (the picker tells the user why itself).
using TablePicker = std::function<bool(const QString& databasePath, QString& tableName)>;

// Column positions across this interface count the fields of the custom values table from 0;
// a CAS column below 0 (the user chose "(none)": -2) means the analysis has no CAS column. The
// program stores each position plus 1 and hands the stored value minus 1 back.
class ISetupOstrel {
public:
    virtual ~ISetupOstrel() = default;

    // The picker the file page offers for a database source; without one a database source
    // cannot be chosen.
    virtual void setTablePicker(TablePicker picker) = 0;

    // Runs the import wizard. contaminantTable (the program's "General Indexes") gives the
    // workspace's contaminants, its name and CAS fields by 0-based position. On success ok is
    // true, ostrelName names the new analysis and the columns give its name and CAS columns.
    // On failure or cancel the workspace holds nothing this call made: no caller clean-up.
    virtual void SetupAOstrel(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                              qint32 casNumberFieldIndex, QString& ostrelName, qint32& externalNamesColumn,
                              qint32& externalCasColumn, bool& ok) = 0;

    // Redoes the matching of the analysis ostrelName and rewrites its index table; ok false
    // (the index table as it was) when the user cancelled or the rewrite failed.
    virtual void ResetAOstrel(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                              qint32 casNumberFieldIndex, const QString& ostrelName, qint32 customNamesColumn,
                              qint32 customCasColumn, bool& ok) = 0;
};

class IDeleteAnalysis {
public:
    virtual ~IDeleteAnalysis() = default;
    // Drops the analysis' custom values table and its index table; ok only when both were
    // dropped. Neither a built-in analysis' tables nor a table of another shape is touched.
    virtual void Delete(dao::Database& workspace, const QString& analysisName, bool& ok) = 0;
};

// One custom value as a decision goal: the user picks a criterion column of the analysis'
// values table and the contaminant's value in it comes back.
class ISingleCustomValue {
public:
    virtual ~ISingleCustomValue() = default;
    // key: the contaminant's row (its match index); namesFieldIndex and casNumbersFieldIndex:
    // 1-based as the program stores them (below 1: no CAS column); selectedField: 0-based, in
    // the column to preselect, out the column chosen. ok only when a number was read; the value
    // is 0 otherwise.
    virtual void GetCustomCriteria(dao::Database& workspace, qint32 key, const QString& analysisName,
                                   qint32 namesFieldIndex, qint32 casNumbersFieldIndex, qint32& selectedField,
                                   double& selectedValue, QString& fieldName, bool& ok) = 0;
};

// Rows of a custom values table in an editable spreadsheet window; OK writes the edits back
// into the recordset. The open reports are handed over in Reports() before the call, and the
// reports the window appended to are read there after it.
class IViewCustomValues {
public:
    virtual ~IViewCustomValues() = default;
    virtual com::ReportHandOver& Reports() = 0;
    // The rows to show; the caller keeps and closes it.
    virtual void setRecordSet(dao::Recordset* rows) = 0;
    // Field positions from 0, at list positions from 1.
    virtual void setFieldsToBeFixed(qint32 index, qint32 field) = 0;
    virtual void setFieldsToSuppress(qint32 index, qint32 field) = 0;
    virtual void setUserCaption(const QString& caption) = 0;
    virtual qint32 NumberOfFixedRows() const = 0;
    virtual void setNumberOfFixedRows(qint32 rows) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual void setMakeAutoDocumentationAvailable(bool available) = 0;
    virtual void ViewCustomValuesInASpreadSheet() = 0;
};

// Representative concentrations screened against a custom values table in a results window
// whose grid can be printed, copied, written to a file or a workbook and added to a report.
// Rows are numbered from 1; a write beyond the last row adds rows, holding 0 until written.
class ICustomScreen {
public:
    virtual ~ICustomScreen() = default;
    virtual com::ReportHandOver& Reports() = 0;
    // The workspace and the values table (the analysis name) the window reads the rows from.
    virtual void setCustomValues(const dao::Database& workspace, const QString& tableName) = 0;
    // 1-based positions as the program stores them; a CAS position below 1: no CAS column.
    virtual void setNamesFieldIndex(qint32 index) = 0;
    virtual void setCASNumberFieldIndex(qint32 index) = 0;
    virtual void setRepresentativeConcentrations(qint32 row, double concentration) = 0;
    virtual void setCustomIndexes(qint32 row, qint32 key) = 0;
    // 0 outside the rows written.
    virtual qint32 CustomIndexes(qint32 row) const = 0;
    // The contaminant's name, shown for a row without a values row of its own.
    virtual void setContaminantNames(qint32 row, const QString& name) = 0;
    virtual void ShowScreeningResults() = 0;
};

} // namespace ostrel
