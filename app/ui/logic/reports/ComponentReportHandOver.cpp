#include "app/ui/logic/reports/ComponentReportHandOver.h"

namespace uilogic {

void FillReportHandOver(const modDatabaseOperations::OpenReportList* list, com::ReportHandOver& reports)
{
    if (!list)
        return;
    reports.setCurrentReport(list->alReportId);
    for (long i = 1; i <= list->alNumberOfReports; ++i) {
        reports.setReportName(i, list->asHTMLReportNames(i));
        reports.setReportDirectory(i, list->asHTMLReportDirectories(i));
        reports.setTemporaryFile(i, list->asTemporaryHTMLFiles(i));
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
    bool current = false;
    for (long i = 1; i <= reports.NumberOfModifiedReports(); ++i) {
        long report = 0;
        reports.ModifiedReports(i, report);
        if (!open || report < 1 || report > list->alNumberOfReports)
            continue;
        if (list->abHTMLFileHasChanged.IsAllocated() && report <= list->abHTMLFileHasChanged.UBound())
            list->abHTMLFileHasChanged(report) = true;
        current = current || report == list->alReportId;
    }
    if (current && steps.reload)
        steps.reload();
    return true;
}

} // namespace uilogic
