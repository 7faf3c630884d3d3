#pragma once

#include <QString>
#include <QtGlobal>

// The checks of the new-workspace wizard, with their messages shown to the user.
namespace modWizardChecks {

// Checks a chosen file of kind "csv" (an import source that must exist) or "pxa" (the new
// workspace file; replacing an existing one is asked). Shows the check's message; true when
// it passed.
bool CheckChosenFile(const QString& kind, const QString& path);

// What the wizard found of the import source.
struct SourceColumns {
    qint32 FileType = 3;  // 1 a table of a database, 3 a comma-delimited text file
    QString TableName;     // the table picked (databases only)
};

// Classifies the source, lets the user pick a table of a database, reads the column names
// into State().ImportColumnNames / TotalNumberOfImportColumns and checks them, each step
// only after the one before it passed. Shows the message of a failed check; false when a
// check failed or the table pick was cancelled.
bool ExamineImportSource(const QString& path, SourceColumns& source);

} // namespace modWizardChecks
