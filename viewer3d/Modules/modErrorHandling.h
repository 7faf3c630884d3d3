#pragma once

// The last resort of the viewer's routines: an unexpected error is appended to the run's
// error log in the program folder and shown to the user. All reports of one run go into one
// log, named after the time of the first.

#include <QString>

namespace viewer3d::modErrorHandling {

// The report text: "Error n[ In Line l]", the description, the module path, the procedure
// (its parameter list cut off) and the number once more; lines end in CR LF.
QString UntrappedErrorReport(const QString& modulePath, const QString& procedure, const QString& description,
                             long number, long line);
// Appends the report and two empty lines to the log, then shows it, unless quiet440 is set
// and the number is 440: that report stays in the log only. A log that cannot be written is
// skipped; the message still shows.
void ReportUntrappedError(const QString& modulePath, const QString& procedure, const QString& description,
                          long number, long line, bool quiet440 = false);
// The log of this run ("" before the first report) and its full path.
QString ErrorLogFileName();
QString ErrorLogPath();

} // namespace viewer3d::modErrorHandling
