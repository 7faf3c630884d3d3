#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "app/workspace/tables/modDatabaseOperations_FieldNames.h"

#include <QStringList>

#include <exception>

namespace modDatabaseOperations {

namespace {

const QString kHTMLReports = QStringLiteral("HTMLReports");
const QString kNumberOfReports = QStringLiteral("NumberOfReports");
const QString kReportNames = QStringLiteral("ReportNames");
const QString kReportDirectories = QStringLiteral("ReportDirectories");

void AddCountRow(dao::Recordset& rs, long row, long value)
{
    rs.AddNew();
    rs.SetField(kNumberOfReports, dao::Value(value));
    rs.SetField(kTableIndexer, dao::Value(row));
    rs.Update();
}

} // namespace

TableStatus SaveHTMLReports(dao::Database& db, OpenReportList& reports, HTMLReportFiles* files)
{
    TableStatus status;
    const long n = reports.alNumberOfReports;
    if (n > 0 && files) {
        const long current = reports.alReportId;
        if (files->HasReportViewer()) {
            if (!files->UpdateTemporaryReportFile(current))
                return status;
            files->ReloadReportViewer(current);
        }
        for (long i = 1; i <= n; ++i) {
            if (!reports.abHTMLFileHasChanged(i))
                continue;
            QString description;
            if (!files->SaveReportFromTemporaryFile(i, description)) {
                // An empty description: the report writer has told the user already.
                status = description.isEmpty() ? TableStatus::Failure() : TableStatus::Failure(
                    QStringLiteral("An error ") + description
                    + QStringLiteral(" has occured while updating the file. Some reports may not be saved.  However "
                                     "Plexa will continue to save the rest of the file."));
                break;
            }
            reports.abHTMLFileHasChanged(i) = false;
        }
    }
    SaveHTMLReportsTable(db, reports);
    return status;
}

void SaveHTMLReportsTable(dao::Database& db, const OpenReportList& reports)
{
    dao::Transaction transaction(db);
    modTableBuilder::IgnoringFailure([&] { modTableBuilder::DeleteTableIfPresent(db, kHTMLReports); });
    modTableBuilder::CreateTable(
        db, modTableBuilder::DefineTable(kHTMLReports, {modTableBuilder::LongField(kTableIndexer),
                                                        modTableBuilder::LongField(kNumberOfReports),
                                                        DisplayTextField(kReportNames), DisplayTextField(kReportDirectories)}));

    dao::Recordset rs = modTableBuilder::OpenIndexed(db, kHTMLReports);
    AddCountRow(rs, 1, reports.alNumberOfReports);
    AddCountRow(rs, 2, reports.alReportId);
    for (long i = 1; i <= reports.alNumberOfReports; ++i) {
        rs.AddNew();
        rs.SetField(kTableIndexer, dao::Value(i + 2));
        rs.SetField(kReportNames, reports.asHTMLReportNames(i));
        rs.SetField(kReportDirectories, reports.asHTMLReportDirectories(i));
        rs.Update();
    }
    rs.Close();
    transaction.Commit();
}

TableStatus ReadHTMLReportsTable(dao::Database& db, OpenReportList& reports)
{
    reports = OpenReportList();
    if (!db.TableDefs().Contains(kHTMLReports))
        return {};
    QStringList problems;
    QStringList names;
    QStringList directories;
    try {
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kHTMLReports);
        long stored = -1;
        if (!FindRow(rs, 1) || rs.Fields(kNumberOfReports).Value().isNull()) {
            problems << QStringLiteral("The number of reports could not be read.");
        } else {
            stored = rs.Fields(kNumberOfReports).Value().toLong();
        }
        // The stored number is only a claim: the rows that are there are read, so a damaged
        // number can neither make the open run for ever nor give a message per missing row.
        long rows = 0;
        bool hasRows = true;
        try {
            rs.MoveFirst();
        } catch (const dao::DaoError&) {
            hasRows = false;
        }
        for (; hasRows && !rs.IsEOF(); rs.MoveNext()) {
            const long row = rs.Fields(kTableIndexer).Value().toLong();
            if (row < 3 || (stored >= 0 && row > stored + 2))
                continue;
            ++rows;
            const std::optional<QString> name = CellText(rs, kReportNames);
            const std::optional<QString> directory = CellText(rs, kReportDirectories);
            if (!name || !directory || name->isEmpty()) {
                problems << QStringLiteral("Report %1 of this workspace could not be read.").arg(row - 2);
                continue;
            }
            names << *name;
            directories << *directory;
        }
        if (stored >= 0 && rows != stored)
            problems << QStringLiteral("The workspace lists %1 reports, but holds %2.").arg(stored).arg(rows);
        rs.Close();
    } catch (const std::exception& e) {
        problems << QStringLiteral("The report list could not be read (%1).").arg(modTableBuilder::FailureDescription(e));
    }

    const long n = names.size();
    reports.alNumberOfReports = n;
    if (n > 0) {
        reports.asHTMLReportNames.ReDim(1, n);
        reports.asHTMLReportDirectories.ReDim(1, n);
        reports.asTemporaryHTMLFiles.ReDim(1, n);
        reports.abHTMLFileHasChanged.ReDim(1, n);
        for (long i = 1; i <= n; ++i) {
            reports.asHTMLReportNames(i) = names[i - 1];
            reports.asHTMLReportDirectories(i) = directories[i - 1];
        }
    }
    reports.alReportId = n;
    if (problems.isEmpty())
        return {};
    return TableStatus::Failure(problems.join(QLatin1Char('\n')) + QStringLiteral("  Those reports are not opened."));
}

} // namespace modDatabaseOperations
