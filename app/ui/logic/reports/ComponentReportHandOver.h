#pragma once

// The hand-over of the open reports around a component's modal window: the current report's
// source goes to its temporary file, the component gets the report data and shows its window,
// the reports it appended to come back, are marked changed (so closing or saving offers to
// keep them), and the viewer reloads when the current report is among them.

#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "platform/com/ReportHandOver.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <functional>

namespace uilogic {

struct ComponentHandOverSteps {
    // Writes the viewer's text to the current report's temporary file; false with the cause.
    std::function<bool(QString& error)> writeTemporaryFile;
    // Gives the component the report data in `reports`, runs it, and notes in `reports` the
    // reports it appended to.
    std::function<void(com::ReportHandOver& reports)> run;
    // The viewer loads the current report's temporary file again.
    std::function<void()> reload;
};

// Whether the current report is among the first `count` modified report numbers (from 1).
bool CurrentReportWasUpdatedByExternalDll(long currentReportId, long count, const runtime::Array1<long>& modified);

// The report data of the list: current report, and per open report its name, directory and
// temporary file.
void FillReportHandOver(const modDatabaseOperations::OpenReportList* list, com::ReportHandOver& reports);

// The whole sequence. When the temporary file cannot be written the component is not run (it
// would append to a stale file that the reload would then lay over the user's edits): false
// with the cause.
bool HandOverReportsToComponent(modDatabaseOperations::OpenReportList* list, const ComponentHandOverSteps& steps,
                                QString& error);

} // namespace uilogic
