#include "ecological/data/modReferenceCopy.h"

#include "app/workspace/import/modCopyExternalTable.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/ExternalSource.h"

namespace modReferenceCopy {

namespace {

const QString kCasNumbersField = QStringLiteral("plexaCasNumbers");
const QString kIndexer = QStringLiteral("TableIndexer");
const QString kAnalyte = QStringLiteral("Analyte");

[[noreturn]] void RaiseCopyFailure(const QString& table, const QString& cause, int number = 3001)
{
    throw dao::DaoError(number, QStringLiteral("The table \"%1\" could not be copied: %2").arg(table, cause));
}

// The first record whose key equals the key, letter case counting as the analyte index does.
bool FindKey(dao::Recordset& records, const QString& key)
{
    if (records.IsEOF() && records.IsBOF())
        return false;
    return records.FindFirst([&key](const dao::Recordset& r) {
        const dao::Value value = r.Fields(kAnalyte).Value();
        return !value.isNull() && value.toString() == key;
    });
}

void CopyFields(const dao::Recordset& from, dao::Recordset& to)
{
    for (int i = 0; i < from.FieldCount(); ++i)
        if (to.Fields(i).Name() != kIndexer)
            to.SetField(i, from.Fields(i).Value());
}

}  // namespace

void CopyTableWithIndexer(dao::Database& source, const QString& sourceTable, dao::Database& target,
                          const QString& targetTable)
{
    if (sourceTable.startsWith(QStringLiteral("MSys")))
        return;
    modCopyExternalTable::CopyReport report;
    try {
        const std::unique_ptr<dao::ExternalSource> external = dao::ExternalSourceOver(source);
        report = modCopyExternalTable::CopyExternalTable(*external, sourceTable, target, targetTable);
        target.TableDefs().Refresh();
        dao::TableDef copy = target.TableDefs().Item(targetTable);
        for (const dao::Field& field : copy.Fields())
            if (field.Name() == kCasNumbersField) {
                copy.DeleteField(kCasNumbersField);
                break;
            }
    } catch (const dao::DaoError& error) {
        RaiseCopyFailure(sourceTable, error.description(), error.number());
    }
    if (!report.skipped.isEmpty())
        RaiseCopyFailure(sourceTable, report.skipped.join(QStringLiteral("; ")));
}

void AddPrimaryKeyIndex(dao::Database& database, const QString& table, const QString& field)
{
    database.TableDefs().Refresh();
    dao::TableDef def = database.TableDefs().Item(table);
    def.AppendIndex(dao::Index(field).SetPrimary(true).SetUnique(true).AppendField(field));
    database.TableDefs().Refresh();
}

QStringList CollectMatchedValues(const QStringList& candidates, const std::vector<bool>& flags,
                                 const QStringList& names, const QStringList& candidateValues)
{
    QStringList result;
    for (int j = 0; j < names.size(); ++j) {
        if (j >= static_cast<int>(flags.size()) || !flags[j])
            continue;
        const int k = candidates.indexOf(names[j]);
        if (k >= 0 && k < candidateValues.size())
            result << candidateValues[k];
    }
    return result;
}

void CopyKeyedRowsToDatabase(const QStringList& keys, dao::Database& source, const QString& sourceTable,
                             dao::Database& target, const QString& targetTable, const QString& keyField)
{
    const dao::TableDef plan = source.TableDefs().Item(sourceTable);
    dao::TableDef copy(targetTable);
    for (const dao::Field& field : plan.Fields())
        copy.AppendField(dao::Field(field.Name(), field.Type(), field.Size()).SetAllowZeroLength(true));
    modTableBuilder::DeleteTableIfPresent(target, targetTable);
    target.TableDefs().Append(copy);

    dao::Recordset rows = source.OpenRecordset(sourceTable);
    dao::Recordset into = target.OpenRecordset(targetTable);
    const int keyPosition = rows.Fields(keyField).Position();
    if (!rows.IsEOF())
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            const dao::Value key = rows.Fields(keyPosition).Value();
            if (key.isNull() || !keys.contains(key.toString()))
                continue;
            into.AddNew();
            for (int i = 0; i < rows.FieldCount(); ++i)
                into.SetField(i, rows.Fields(i).Value());
            into.Update();
        }
    into.Close();
    rows.Close();
}

RelinkOutcome RelinkContaminantRow(dao::Database& source, const QString& table, const QString& replacementKey,
                                   dao::Database& target, const QString& currentKey, bool currentKeyStillUsed)
{
    RelinkOutcome outcome;
    dao::Recordset from = source.OpenRecordset(table);
    dao::Recordset to = target.OpenRecordset(table, dao::RecordsetType::Dynaset);
    const QString tail = QStringLiteral("%1 of %2 and %1 of %3 Terminating update.").arg(table, source.Name(), target.Name());
    if (from.FieldCount() != to.FieldCount()) {
        outcome.message = QStringLiteral("Different number of fields for ") + tail;
        return outcome;
    }
    bool same = from.FieldCount() > 0;
    for (int i = 0; same && i < from.FieldCount(); ++i)
        same = from.Fields(i).Name() == to.Fields(i).Name();
    if (!same) {
        outcome.message = QStringLiteral("Inconsistent field names for ") + tail;
        return outcome;
    }

    const bool sourcePresent = FindKey(from, replacementKey);
    const bool targetPresent = FindKey(to, currentKey);
    if (sourcePresent && replacementKey != currentKey) {
        dao::Recordset already = target.OpenRecordset(table, dao::RecordsetType::Dynaset);
        if (FindKey(already, replacementKey)) {
            // Another contaminant is linked to the replacement already: one row serves both.
            already.Edit();
            CopyFields(from, already);
            already.Update();
            if (targetPresent && !currentKeyStillUsed) {
                FindKey(to, currentKey);
                to.Delete();
            }
            outcome.changed = true;
            outcome.message = QStringLiteral("The %1 row of %2 already existed and now serves %3 too.")
                                  .arg(table, replacementKey, currentKey);
            return outcome;
        }
    }
    if (sourcePresent && targetPresent && !currentKeyStillUsed) {
        to.Edit();
        CopyFields(from, to);
        to.Update();
        outcome.changed = true;
    } else if (sourcePresent) {
        to.AddNew();
        CopyFields(from, to);
        to.Update();
        outcome.changed = true;
    } else if (targetPresent && !currentKeyStillUsed) {
        to.Delete();
        outcome.changed = true;
    }
    return outcome;
}

}  // namespace modReferenceCopy
