#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"

#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/tables/modDatabaseOperations_FieldNames.h"
#include "app/workspace/tables/modTableBuilder.h"

namespace modDatabaseOperations {

namespace {

const QString DuplicateOptionsTable = QStringLiteral("Duplicate Options");
// The table is created as "Nondetect Option"; table names match without regard to case,
// and the readers have always spelled it this way.
const QString NondetectOptionTable = QStringLiteral("NonDetect Option");

void WriteValue(dao::Recordset& table, qint32 key, qint32 value)
{
    modTableBuilder::SeekRow(table, key);
    table.Edit();
    table.SetField(kValueField, value);
    table.Update();
}

qint32 ReadValue(dao::Recordset& table, qint32 key)
{
    modTableBuilder::SeekRow(table, key);
    return table.Fields(kValueField).Value().toLong();
}

}  // namespace

void CreateDuplicateOptionsTable(dao::Database& db, qint32 reductionOption, qint32 valueOption)
{
    using namespace modTableBuilder;
    modTableBuilder::IgnoringFailure([&] {
        ReplaceTable(db,
                     DefineTable(DuplicateOptionsTable,
                                 {TextField(QStringLiteral("Description")), LongField(kValueField), LongField(TableIndexer)}),
                     {{{QStringLiteral("Description"), QStringLiteral("Duplicate Reduction")},
                       {kValueField, reductionOption},
                       {TableIndexer, 1}},
                      {{QStringLiteral("Description"), QStringLiteral("Value Option")},
                       {kValueField, valueOption},
                       {TableIndexer, 2}}});
    });
}

TableStatus SaveDuplicateOptions(dao::Database& db, const clsDuplicatesData& duplicates)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, DuplicateOptionsTable);
    WriteValue(table, 1, duplicates.DuplicateReductionOption());
    WriteValue(table, 2, duplicates.ValueOption());
    table.Close();
    return {};
}

TableStatus LoadDuplicateOptions(dao::Database& db, clsDuplicatesData& duplicates)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, DuplicateOptionsTable);
    duplicates.setDuplicateReductionOption(ReadValue(table, 1));
    duplicates.setValueOption(ReadValue(table, 2));
    table.Close();
    return {};
}

void CreateNondetectOptionTable(dao::Database& db)
{
    using namespace modTableBuilder;
    modTableBuilder::IgnoringFailure([&] {
        ReplaceTable(db, DefineTable(QStringLiteral("Nondetect Option"), {LongField(TableIndexer), LongField(kValueField)}),
                     {{{kValueField, 1}, {TableIndexer, 1}}});
    });
}

void SaveNondetectOption(dao::Database& db, qint32 nondetectCode)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, NondetectOptionTable);
    WriteValue(table, 1, nondetectCode);
    table.Close();
}

qint32 ReadNondetectOption(dao::Database& db)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, NondetectOptionTable);
    const qint32 code = ReadValue(table, 1);
    table.Close();
    return code;
}

}  // namespace modDatabaseOperations
