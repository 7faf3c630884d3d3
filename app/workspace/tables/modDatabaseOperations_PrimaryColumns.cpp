/*
 * Keeps the assignment of imported columns to data roles in a table, one row per array entry,
 * keyed by the entry's index plus 1. Saving gathers the rows in memory and replaces the table in
 * one step; loading sizes the array from the row count and then seeks each key.
 */
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString ColumnsTable = QStringLiteral("Primary Columns");
const QString ColumnField = QStringLiteral("Primary Column ID");
const QString DescriptionField = QStringLiteral("Description");

// The role names of indices 0 to 8, written for the reader of the file only.
const QStringList& RoleNames()
{
    static const QStringList names = {"Name", "CAS", "Easting", "Northing", "Depth",
                                      "Value", "Detect", "Media", "Time"};
    return names;
}

}  // namespace

void CreatePrimaryColumnsTable(dao::Database& db, const runtime::Array1<qint32>& primaryColumns)
{
    using namespace modTableBuilder;
    IgnoringFailure([&] {
        std::vector<Row> rows;
        // Entries below index 0 are left out, and those past 8 have no role name: entry 9 becomes
        // row 10 with a Null description.
        for (long i = std::max(0L, primaryColumns.LBound()); i <= primaryColumns.UBound(); ++i) {
            const dao::Value description = i < RoleNames().size() ? dao::Value(RoleNames()[i]) : dao::Value::Null();
            rows.push_back({{ColumnField, primaryColumns[i]}, {DescriptionField, description}, {TableIndexer, qint32(i + 1)}});
        }
        ReplaceTable(db,
                     DefineTable(ColumnsTable, {LongField(ColumnField), TextField(DescriptionField), LongField(TableIndexer)}),
                     rows);
    });
}

void LoadPrimaryColumns(dao::Database& db, runtime::Array1<qint32>& primaryColumns, qint32& count)
{
    using namespace modTableBuilder;
    count = 0;
    // Stays empty when opening fails, which is how the swallowed failure is noticed below.
    std::optional<dao::Recordset> table;
    IgnoringFailure([&] { table.emplace(OpenIndexed(db, ColumnsTable)); });
    if (!table)
        return;
    count = CountRows(*table);
    if (count <= 0)
        return;
    primaryColumns.ReDim(0, count - 1);
    // Rows are sought by key, not by position. With keys 1, 2 and 4 the count is 3, entry 2 stays
    // 0 and row 4 is not read.
    for (qint32 i = 0; i < count; ++i) {
        IgnoringFailure([&] {
            SeekRow(*table, i + 1);
            if (!table->NoMatch())
                primaryColumns[i] = table->Fields(ColumnField).Value().toLong();
        });
    }
    table->Close();
}

}  // namespace modDatabaseOperations
