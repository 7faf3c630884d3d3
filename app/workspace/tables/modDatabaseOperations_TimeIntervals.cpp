#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString TimeIntervalsTable = QStringLiteral("Time Intervals");
const QString IntervalsField = QStringLiteral("Intervals");
const QString RecentQueriesTable = QStringLiteral("Recent Date Queries");
const QString QueryStringField = QStringLiteral("Query String");

const QString MinimumStartingDate = QStringLiteral("Minimum Starting Date");
const QString MaximumEndingDate = QStringLiteral("Maximum Ending Date");
const QString CurrentStartingDate = QStringLiteral("Current Starting Date");
const QString CurrentEndingDate = QStringLiteral("Current Ending Date");

void WriteInterval(dao::Recordset& table, const QString& rowName, const QString& date)
{
    modTableBuilder::SeekRow(table, rowName);
    table.Edit();
    table.SetField(IntervalsField, date);
    table.Update();
}

QString ReadInterval(dao::Recordset& table, const QString& rowName)
{
    modTableBuilder::SeekRow(table, rowName);
    return modTableBuilder::RequiredText(table.Fields(IntervalsField).Value());
}

}  // namespace

TableStatus CreateTimeIntervalsTable(dao::Database& db, const QString& minimumStartingDate,
                                     const QString& maximumEndingDate, const QString& currentStartingDate,
                                     const QString& currentEndingDate)
{
    using namespace modTableBuilder;
    const std::pair<QString, QString> rows[] = {{MinimumStartingDate, minimumStartingDate},
                                                {MaximumEndingDate, maximumEndingDate},
                                                {CurrentStartingDate, currentStartingDate},
                                                {CurrentEndingDate, currentEndingDate}};
    std::vector<Row> cells;
    for (const auto& [name, date] : rows)
        cells.push_back({{IntervalsField, date}, {TableIndexer, name}});
    try {
        ReplaceTable(db, DefineTable(TimeIntervalsTable, {TextField(IntervalsField, true), TextField(TableIndexer)}),
                     cells);
    } catch (const std::exception& failure) {
        return TableStatus::Failure(QString(), failure);
    }
    return {};
}

TableStatus SaveDataDateRange(dao::Database& db, const QString& minimumStartingDate, const QString& maximumEndingDate)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, TimeIntervalsTable);
    WriteInterval(table, MinimumStartingDate, minimumStartingDate);
    WriteInterval(table, MaximumEndingDate, maximumEndingDate);
    table.Close();
    return {};
}

TableStatus LoadTimeIntervals(dao::Database& db, QString& minimumStartingDate, QString& maximumEndingDate,
                              QString& currentStartingDate, QString& currentEndingDate)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, TimeIntervalsTable);
    minimumStartingDate = ReadInterval(table, MinimumStartingDate);
    maximumEndingDate = ReadInterval(table, MaximumEndingDate);
    currentStartingDate = ReadInterval(table, CurrentStartingDate);
    currentEndingDate = ReadInterval(table, CurrentEndingDate);
    table.Close();
    return {};
}

void SaveRecentDateQueries(dao::Database& db, const runtime::Array1<QString>& queries)
{
    using namespace modTableBuilder;
    std::vector<Row> rows;
    for (long i = std::max(1L, queries.LBound()); i <= queries.UBound(); ++i)
        rows.push_back({{TableIndexer, qint32(i)}, {QueryStringField, queries(i)}});
    IgnoringFailure([&] {
        ReplaceTable(db, DefineTable(RecentQueriesTable, {LongField(TableIndexer), TextField(QueryStringField, true)}),
                     rows);
    });
}

void LoadRecentDateQueries(dao::Database& db, runtime::Array1<QString>& queries)
{
    using modTableBuilder::IgnoringFailure;
    dao::Recordset table = modTableBuilder::OpenIndexed(db, RecentQueriesTable);
    const long count = std::max<long>(
        0, modTableBuilder::CountRows(table));
    queries.ReDim(0, count);
    for (long i = 1; i <= count; ++i)
        IgnoringFailure([&] {
            modTableBuilder::SeekRow(table, qint32(i));
            queries(i) = table.Fields(QueryStringField).Value().toString();
        });
    IgnoringFailure([&] { table.Close(); });
}

}  // namespace modDatabaseOperations
