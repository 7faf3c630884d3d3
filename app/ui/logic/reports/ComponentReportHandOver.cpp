#include "app/ui/logic/reports/ComponentReportHandOver.h"

#include <algorithm>

namespace uilogic {

bool CurrentReportWasUpdatedByExternalDll(long currentReportId, long count, const runtime::Array1<long>& modified)
{
    if (!modified.IsAllocated())
        return false;
    for (long i = std::max(1L, modified.LBound()); i <= count && i <= modified.UBound(); ++i)
        if (modified(i) == currentReportId)
            return true;
    return false;
}

namespace {

// Entry i of a report list, empty where the list does not reach.
QString EntryOf(const runtime::Array1<QString>& list, long i)
{
    return list.IsAllocated() && i >= list.LBound() && i <= list.UBound() ? list(i) : QString();
}

} // namespace

void FillReportHandOver(const modDatabaseOperations::OpenReportList* list, com::ReportHandOver& reports)
{
    if (!list)
        return;
    reports.setCurrentReport(list->alReportId);
    for (long i = 1; i <= list->alNumberOfReports; ++i) {
        reports.setReportName(i, EntryOf(list->asHTMLReportNames, i));
        reports.setReportDirectory(i, EntryOf(list->asHTMLReportDirectories, i));
        reports.setTemporaryFile(i, EntryOf(list->asTemporaryHTMLFiles, i));
    }
}

bool HandOverReportsToComponent(modDatabaseOperations::OpenReportList* list, const ComponentHandOverSteps& steps,
                                QString& error)
{
    const bool open = list && list->alNumberOfReports > 0;
    if (open && steps.writeTemporaryFile && !steps.writeTemporaryFile(error))
        return false;
    com::ReportHandOver reports;
    FillReportHandOver(list, reports);
    steps.run(reports);
    const long count = reports.NumberOfModifiedReports();
    runtime::Array1<long> modified;
    if (count > 0)
        modified = runtime::Array1<long>(1, count);
    for (long i = 1; i <= count; ++i) {
        long& report = modified(i);
        reports.ModifiedReports(i, report);
        // Closing or saving offers to keep what the component appended.
        if (open && report >= 1 && report <= list->alNumberOfReports && list->abHTMLFileHasChanged.IsAllocated()
            && report <= list->abHTMLFileHasChanged.UBound())
            list->abHTMLFileHasChanged(report) = true;
    }
    if (open && steps.reload && CurrentReportWasUpdatedByExternalDll(list->alReportId, count, modified))
        steps.reload();
    return true;
}

} // namespace uilogic
