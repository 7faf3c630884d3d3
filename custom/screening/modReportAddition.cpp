#include "custom/screening/modReportAddition.h"

namespace ostrel::modReportAddition {

bool MayAddToReport(const com::ReportHandOver& reports)
{
    for (long i = 1; i <= reports.NumberOfReports(); ++i)
        if (!reports.TemporaryFile(i).isEmpty())
            return true;
    return false;
}

bool AddGridToReport(com::ReportHandOver& reports, long& reportId, const AdditionSteps& steps)
{
    QStringList names;
    for (long i = 1; i <= reports.NumberOfReports(); ++i)
        names << reports.ReportName(i);
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    if (names.isEmpty()) {
        steps.message(QStringLiteral("There are no reports to write to."));
        return false;
    }
    long chosen = 1;
    if (names.size() > 1) {
        const std::optional<long> choice = steps.choose(names, reportId);
        if (!choice || *choice < 1 || *choice > names.size())
            return false;
        chosen = *choice;
    }
    reportId = chosen;
    const QString file = reports.TemporaryFile(chosen);
    QString error;
    if (file.isEmpty())
        error = QStringLiteral("the report has no working file");
    else if (!steps.write(file, error)) {
        if (error.isEmpty())
            error = QStringLiteral("the file could not be written");
    }
    if (!error.isEmpty()) {
        steps.message(QStringLiteral("The table could not be added to the report \"%1\": %2.")
                          .arg(reports.ReportName(chosen), error));
        return false;
    }
    reports.AddToListOfModifiedReports(chosen);
    return true;
}

} // namespace ostrel::modReportAddition
