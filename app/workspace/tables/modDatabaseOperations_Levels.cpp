#include "app/workspace/tables/modDatabaseOperations_Levels.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString LevelsField = QStringLiteral("Levels");

void SaveLevels(dao::Database& db, const QString& tableName, runtime::Array1<double>& levels)
{
    using namespace modTableBuilder;
    if (!levels.IsAllocated())
        levels.ReDim(0, 1);
    std::vector<Row> rows;
    for (long i = std::max(1L, levels.LBound()); i <= levels.UBound(); ++i)
        rows.push_back({{LevelsField, levels(i)}, {TableIndexer, qint32(i)}});
    IgnoringFailure([&] {
        ReplaceTable(db, DefineTable(tableName, {LongField(TableIndexer), DoubleField(LevelsField)}), rows);
    });
}

void LoadLevels(dao::Database& db, const QString& tableName, runtime::Array1<double>& levels)
{
    using modTableBuilder::IgnoringFailure;
    std::optional<dao::Recordset> table;
    IgnoringFailure([&] { table.emplace(modTableBuilder::OpenIndexed(db, tableName)); });
    long count = 0;
    if (table)
        count = std::max<long>(0, modTableBuilder::CountRows(*table));
    levels.ReDim(0, count);
    if (!table)
        return;
    for (long i = 1; i <= count; ++i)
        IgnoringFailure([&] {
            modTableBuilder::SeekRow(*table, qint32(i));
            const dao::Value level = table->Fields(LevelsField).Value();
            if (!level.isNull())
                levels(i) = level.toDouble();
        });
    IgnoringFailure([&] { table->Close(); });
}

}  // namespace

void SaveXLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    SaveLevels(db, QStringLiteral("X Levels"), levels);
}

void SaveYLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    SaveLevels(db, QStringLiteral("Y Levels"), levels);
}

void SaveZLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    SaveLevels(db, QStringLiteral("Z Levels"), levels);
}

void LoadXLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    LoadLevels(db, QStringLiteral("X Levels"), levels);
}

void LoadYLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    LoadLevels(db, QStringLiteral("Y Levels"), levels);
}

void LoadZLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    LoadLevels(db, QStringLiteral("Z Levels"), levels);
}

}  // namespace modDatabaseOperations
