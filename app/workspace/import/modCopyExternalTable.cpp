#include "app/workspace/import/modCopyExternalTable.h"

#include "app/workspace/tables/BatchInserter.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/JetSql.h"

namespace modCopyExternalTable {

namespace {

bool isTableIndexer(const QString& name)
{
    return name.compare(modTableBuilder::TableIndexer, Qt::CaseInsensitive) == 0;
}

}  // namespace

CopyReport CopyExternalTable(dao::Database& sourceDatabase, const QString& sourceTableName,
                             dao::Database& targetDatabase, const QString& targetTableName)
{
    CopyReport report;
    if (sourceTableName.startsWith(QStringLiteral("MSys")))
        return report;

    const dao::TableDef source = sourceDatabase.TableDefs().Item(sourceTableName);
    modTableBuilder::DeleteTableIfPresent(targetDatabase, targetTableName);

    dao::TableDef copy(targetTableName);
    QStringList copiedFields;
    for (const dao::Field& field : source.Fields()) {
        if (isTableIndexer(field.Name()))
            continue;
        copy.AppendField(modTableBuilder::TextField(field.Name(), true));
        copiedFields << field.Name();
    }
    copy.AppendField(modTableBuilder::LongField(modTableBuilder::TableIndexer).SetAutoIncrement(true));
    copy.AppendIndex(dao::Index(modTableBuilder::TableIndexer).SetPrimary(true).AppendField(modTableBuilder::TableIndexer));
    targetDatabase.TableDefs().Append(copy);

    // Indexes go onto the table one by one, so that one the engine refuses costs only itself.
    dao::TableDef attached = targetDatabase.TableDefs().Item(targetTableName);
    for (const dao::Index& index : source.Indexes()) {
        if (isTableIndexer(index.Name())) {
            report.notices << QStringLiteral("Eliminating index TableIndexer from import process.");
            continue;
        }
        dao::Index again(index.Name());
        again.SetUnique(index.Unique()).SetIgnoreNulls(index.IgnoreNulls());
        for (const dao::IndexField& f : index.Fields())
            again.AppendField(f.name, f.descending);
        try {
            attached.AppendIndex(again);
        } catch (const dao::DaoError& e) {
            report.skipped << QStringLiteral("index ") + index.Name() + QStringLiteral(": ") + e.description();
        }
    }
    report.copied = true;

    QStringList selectList;
    for (const QString& name : copiedFields)
        selectList << dao::JetSql::bracket(name);
    QStringList targetFields = copiedFields;
    targetFields << modTableBuilder::TableIndexer;
    BatchInserter inserter(targetDatabase, targetTableName, targetFields);
    if (!copiedFields.isEmpty()) {
        dao::Recordset rows = sourceDatabase.OpenRecordset(QStringLiteral("SELECT ") + selectList.join(QStringLiteral(", "))
                                                               + QStringLiteral(" FROM ")
                                                               + dao::JetSql::bracket(sourceTableName),
                                                           dao::RecordsetType::Snapshot);
        const int n = int(copiedFields.size());
        long number = 0;
        while (!rows.IsEOF()) {
            std::vector<dao::Value> row;
            row.reserve(std::size_t(n) + 1);
            for (int i = 0; i < n; ++i) {
                const dao::Value v = rows.Fields(i).Value();
                row.push_back(v.isNull() ? dao::Value::Null() : dao::Value(v.toString()));
            }
            row.push_back(dao::Value(qint32(++number)));
            inserter.Add(std::move(row));
            rows.MoveNext();
        }
        inserter.Flush();
    }
    report.rowsCopied = inserter.RowsWritten();
    return report;
}

}  // namespace modCopyExternalTable
