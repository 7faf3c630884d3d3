#pragma once

#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace modDatabaseOperations {

// The HTML reports open with the workspace, each a file in a directory of its own edited
// through a temporary copy. Entries run from 1 to alNumberOfReports.
struct OpenReportList {
    long alNumberOfReports = 0;
    long alReportId = 0; // the current report, 0 when there is none
    runtime::Array1<QString> asHTMLReportNames;
    runtime::Array1<QString> asHTMLReportDirectories;
    runtime::Array1<QString> asTemporaryHTMLFiles;
    runtime::Array1<bool> abHTMLFileHasChanged;
};

// What saving the reports needs of the report writer and its viewer window.
class HTMLReportFiles {
public:
    virtual ~HTMLReportFiles() = default;
    // Whether the report viewer window exists.
    virtual bool HasReportViewer() const = 0;
    // Writes the viewer's HTML source into the temporary file of the report; false on failure.
    virtual bool UpdateTemporaryReportFile(long report) = 0;
    // Makes the viewer load the temporary file of the report again.
    virtual void ReloadReportViewer(long report) = 0;
    // Copies the report's temporary file over its report file; false, with the reason, on failure
    // (an empty reason when the user has been told already).
    virtual bool SaveReportFromTemporaryFile(long report, QString& errorDescription) = 0;
};

// Brings the changed reports' files up to date from their temporary copies, then rewrites
// "HTMLReports". When the viewer's source cannot be written, nothing else happens. When a report
// file cannot be written, no further report files are, the table is still written, and the
// status carries the message. Failures writing the table raise dao::DaoError.
TableStatus SaveHTMLReports(dao::Database& db, OpenReportList& reports, HTMLReportFiles* files);

// Rewrites "HTMLReports": row 1 the number of reports, row 2 the current report, then one row
// per report with its file name and directory. Failures after the delete raise dao::DaoError.
void SaveHTMLReportsTable(dao::Database& db, const OpenReportList& reports);

// Reads the list the open starts from: names and directories, the last report current, no
// changes, no temporary files yet. A missing table gives the empty list; a row that cannot be
// read drops that report, and the status says so. The report rows that are there are read,
// whatever number row 1 claims; a claim that differs from them is told once.
TableStatus ReadHTMLReportsTable(dao::Database& db, OpenReportList& reports);

} // namespace modDatabaseOperations
