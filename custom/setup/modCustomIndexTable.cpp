#include "custom/setup/modCustomIndexTable.h"

#include "app/workspace/tables/BatchInserter.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Transaction.h"

namespace ostrel::modCustomIndexTable {

namespace {

QStringList IndexFields()
{
    return {modTableBuilder::TableIndexer, QStringLiteral("Officially Assigned"),
            QStringLiteral("Assigned Contaminant Names"), QStringLiteral("Assigned CasNumbers"), QStringLiteral("Index")};
}

} // namespace

void WriteCustomIndexTable(dao::Database& workspace, const QString& indexTableName, const IndexRows& rows)
{
    const QStringList fields = IndexFields();
    dao::Transaction transaction(workspace);
    modTableBuilder::DeleteTableIfPresent(workspace, indexTableName);
    dao::TableDef table(indexTableName);
    table.AppendField(modTableBuilder::LongField(fields[0]));
    table.AppendField(dao::Field(fields[1], dao::FieldType::Boolean));
    table.AppendField(modTableBuilder::TextField(fields[2], true));
    table.AppendField(modTableBuilder::TextField(fields[3], true));
    table.AppendField(modTableBuilder::LongField(fields[4]));
    table.AppendIndex(dao::Index(modTableBuilder::TableIndexer).SetPrimary(true).AppendField(modTableBuilder::TableIndexer));
    workspace.TableDefs().Append(table);
    BatchInserter inserter(workspace, indexTableName, fields);
    for (int i = 0; i < rows.names.size(); ++i) {
        std::vector<dao::Value> row;
        row.emplace_back(qint32(i + 1));
        row.emplace_back(i < int(rows.officiallyAssigned.size()) && rows.officiallyAssigned[i]);
        row.emplace_back(rows.names[i]);
        row.emplace_back(i < rows.casNumbers.size() ? rows.casNumbers[i] : QString());
        row.emplace_back(i < int(rows.assignedIndexes.size()) ? rows.assignedIndexes[i] : qint32(0));
        inserter.Add(std::move(row));
    }
    inserter.Flush();
    transaction.Commit();
}

bool HasIndexTableLayout(dao::Database& workspace, const QString& tableName)
{
    if (!workspace.TableDefs().Contains(tableName))
        return false;
    QStringList names;
    const dao::TableDef table = workspace.TableDefs().Item(tableName);
    for (const dao::Field& field : table.Fields())
        names << field.Name();
    return names == IndexFields();
}

} // namespace ostrel::modCustomIndexTable
