#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The checks of the new-workspace wizard, with their messages shown to the user.
namespace modWizardChecks {

// Checks a chosen file of kind "csv" (an import source that must exist) or "pxa" (the new
// workspace file: its folder must take a new file, and replacing an existing one is asked).
// Shows the check's message; true when it passed.
bool CheckChosenFile(const QString& kind, const QString& path);

// Why no new file can be made in a folder, in words for the user; empty when one can.
using FolderProbe = std::function<QString(const QString& folder)>;
// The probe of the running program: it makes a file in the folder and removes it again, so
// whatever stands in the way (permissions, a read-only disk, a missing folder, a file where
// a folder should be) is met before the wizard does any work.
QString ProbeFolderForNewFile(const QString& folder);
// Tests put their own probe in; an empty one restores ProbeFolderForNewFile.
void SetFolderProbe(FolderProbe probe);

// The message that refuses a new workspace file because of its folder, naming the folder
// and the cause; empty when the folder can take it.
QString WorkspaceFolderProblem(const QString& workspacePath);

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
