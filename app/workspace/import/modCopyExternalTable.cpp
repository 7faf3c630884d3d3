/*
 * Copies the outside table in three steps: the definition, then the indexes, then the rows. The
 * definition and the rows pass the same name test, so each value meets the column made for it. No
 * transaction is opened here, so a failure partway can leave a table with only some of its rows.
 */
#include "app/workspace/import/modCopyExternalTable.h"

#include "app/workspace/tables/BatchInserter.h"
#include "app/workspace/tables/modTableBuilder.h"

namespace modCopyExternalTable {

namespace {

bool isTableIndexer(const QString& name)
{
    return name.compare(modTableBuilder::TableIndexer, Qt::CaseInsensitive) == 0;
}

}  // namespace

CopyReport CopyExternalTable(dao::ExternalSource& sourceDatabase, const QString& sourceTableName,
                             dao::Database& targetDatabase, const QString& targetTableName)
{
    CopyReport report;
    if (sourceTableName.startsWith(QStringLiteral("MSys")))
        return report;

    // The source definition is read before the old target is deleted, so a source table that
    // cannot be read costs the user nothing.
    const dao::TableDef source = sourceDatabase.Table(sourceTableName);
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
        // The primary flag is not carried over, because TableIndexer is already the copy's primary
        // key.
        dao::Index again(index.Name());
        again.SetUnique(index.Unique()).SetIgnoreNulls(index.IgnoreNulls());
        for (const dao::IndexField& f : index.Fields())
            again.AppendField(f.name, f.descending);
        try {
            // Only a refusal of the index itself is caught. The rows come later, and an error in
            // writing them is raised to the caller.
            attached.AppendIndex(again);
        } catch (const dao::DaoError& e) {
            report.skipped << QStringLiteral("index ") + index.Name() + QStringLiteral(": ") + e.description();
        }
    }
    report.copied = true;

    std::vector<std::size_t> kept;  // positions in the source's rows of the copied fields
    // For source fields A, TableIndexer, B this gives positions 0 and 2, matching copiedFields A,
    // B. The two lists must keep the same order, since values are matched to columns by place.
    for (std::size_t i = 0; i < source.Fields().size(); ++i)
        if (!isTableIndexer(source.Fields()[i].Name()))
            kept.push_back(i);
    QStringList targetFields = copiedFields;
    targetFields << modTableBuilder::TableIndexer;
    BatchInserter inserter(targetDatabase, targetTableName, targetFields);
    if (!copiedFields.isEmpty()) {
        const std::unique_ptr<dao::ExternalRows> rows = sourceDatabase.Rows(sourceTableName);
        std::vector<dao::Value> values;
        long number = 0;
        while (rows->Next(values)) {
            std::vector<dao::Value> row;
            row.reserve(kept.size() + 1);
            for (const std::size_t i : kept) {
                // The bound check covers a row that arrives with fewer values than the table has
                // fields.
                const dao::Value& v = i < values.size() ? values[i] : dao::Value();
                row.push_back(v.isNull() ? dao::Value::Null() : dao::Value(v.toString()));
            }
            row.push_back(dao::Value(qint32(++number)));
            inserter.Add(std::move(row));
        }
        inserter.Flush();
    }
    report.rowsCopied = inserter.RowsWritten();
    return report;
}

}  // namespace modCopyExternalTable
