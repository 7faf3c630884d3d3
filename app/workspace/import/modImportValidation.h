#pragma once

#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

// The checks an import source passes before a workspace is built from it, and the rule
// each sample value must satisfy for the role of its column. This layer shows no windows:
// a failed check returns the message for the caller to show with an OK button.
namespace modImportValidation {

// The roles of the primary data columns (entries 0 to 8), as the sample table lays them out.
using Role = SelectedDataLayout::Role;
using enum SelectedDataLayout::Role;

constexpr long MaximumImportColumns = 250;

// The outcome of a check: ok, or the message that explains the refusal (empty when there
// is nothing to tell).
struct CheckResult {
    bool ok = false;
    QString message;
};

// Classifies the source: 1 when it opens as a database (Microsoft Access files included),
// else 3 (comma-delimited text). A text source that cannot be read is refused with "An error
// occured while opening the file or the file is not in the required format."; one that is
// not text at all (see CsvReader) with a message that names the file and says so; an Access
// file that cannot be read (protected by a password, of a later version, damaged) with the
// message of the database layer, which names the file and the cause.
CheckResult CheckImportFileCanBeOpened(const QString& path, qint32& fileType);

// Counts the columns and reads their names into entries 1 to n of names (bounds 0 to n):
// the first record of a text source, the fields of tableName in a database source. More
// than 250 columns is refused with its message and leaves names as they were. A source
// whose first line or table cannot be read is refused with a message naming the cause.
CheckResult CheckNumberOfImportColumns(const QString& path, qint32 fileType, const QString& tableName,
                                       long& totalNumberOfImportColumns, runtime::Array1<QString>& names);

// The field-name rules, column by column, the first failure ending the check. Every name
// examined is written back without its leading and trailing blanks. Reserved names and
// duplicates are recognised without regard to letter case, as the database tells field
// names apart.
CheckResult ValidateImportFieldNames(runtime::Array1<QString>& names);

// One column may play only one of the roles Easting, Northing, Depth, Value and Name. A
// column that plays two is refused with a message naming the column and both roles (the
// first pair in that order). A role without a column (position outside 1 to the number of
// names, as "(None)") pairs with nothing.
CheckResult CheckRequiredRolesUseDistinctColumns(const runtime::Array1<long>& primaryDataColumns,
                                                 const runtime::Array1<QString>& columnNames);

// The outcome of a value check: error number 0 (no failure) or 1 to 8 by role.
struct ValueCheck {
    bool ok = true;
    qint32 errorNumber = 0;
    QString message;
};

// The rule of the role that column columnPosition (1-based) plays, roles tried in the
// order Time, Name, Easting, Northing, Depth, Value, Detect, Media. A CAS value or a value
// of a column without a role always passes.
ValueCheck ValidateDataValue(const QString& value, long columnPosition, const runtime::Array1<long>& primaryDataColumns);

// The media codes imported data may carry (exact, letter case included): Basic, AIR, SO,
// SW, SD, GW, BIO, SOFT.
bool IsAcceptedMediaCode(const QString& code);

// The message that goes with a refused media code: every accepted code and its meaning.
QString MediaCodeMessage();

// The refusal of a record of the text file at path longer than CsvReader allows, naming the
// line it begins on; insideQuotes when a quoted value was still open where reading stopped.
QString RecordTooLongMessage(const QString& path, qint64 line, bool insideQuotes);

// The hint that goes with a refused value: how to look for stray quotation marks.
QString DataValueHint();

}  // namespace modImportValidation
