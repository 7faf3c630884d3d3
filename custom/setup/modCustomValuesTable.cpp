#include "custom/setup/modCustomValuesTable.h"

#include "app/workspace/import/CsvReader.h"
#include "app/workspace/import/modCopyExternalTable.h"
#include "app/workspace/tables/BatchInserter.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "custom/setup/modSourceReading.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/ExternalSource.h"
#include "platform/dao/Transaction.h"

namespace ostrel::modCustomValuesTable {

namespace {

// A failure whose text is ready for the user.
struct ImportRefused {
    QString text;
};

QString GeneralFailure(const QString& description)
{
    return QStringLiteral("An error (%1) has occured in importing the data.").arg(description);
}

// The database compares field names without regard to letter case, so two header names that
// differ only in case, or a name spelling TableIndexer in another case, cannot both be fields.
void RefuseNamesTheDatabaseConfuses(const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(modTableBuilder::TableIndexer, Qt::CaseInsensitive) == 0)
            throw ImportRefused{GeneralFailure(
                QStringLiteral("column %1 named %2 would clash with the field TableIndexer the table needs")
                    .arg(i + 1)
                    .arg(names[i]))};
        for (int k = 0; k < i; ++k)
            if (names[i].compare(names[k], Qt::CaseInsensitive) == 0)
                throw ImportRefused{GeneralFailure(
                    QStringLiteral("columns %1 and %2, named %3 and %4, differ only in letter case, which field names "
                                   "may not")
                        .arg(k + 1)
                        .arg(i + 1)
                        .arg(names[k], names[i]))};
    }
}

void ImportTextFile(dao::Database& workspace, const QString& fileName, const QStringList& names,
                    const QString& analysisName)
{
    dao::TableDef table(analysisName);
    for (const QString& name : names)
        table.AppendField(modTableBuilder::TextField(name, true));
    table.AppendField(modTableBuilder::LongField(modTableBuilder::TableIndexer).SetAutoIncrement(true));
    table.AppendIndex(dao::Index(modTableBuilder::TableIndexer).SetPrimary(true).AppendField(modTableBuilder::TableIndexer));
    workspace.TableDefs().Append(table);

    CsvReader reader;
    if (!reader.Open(fileName))
        throw ImportRefused{GeneralFailure(reader.ErrorText())};
    QStringList fields;
    const CsvReader::Status header = reader.ReadRecord(fields);
    if (header == CsvReader::Status::Failed)
        throw ImportRefused{GeneralFailure(reader.ErrorText())};
    if (header != CsvReader::Status::Record)
        throw ImportRefused{GeneralFailure(QStringLiteral("the file \"%1\" holds no line of column names").arg(fileName))};
    QStringList targetFields = names;
    targetFields << modTableBuilder::TableIndexer;
    BatchInserter inserter(workspace, analysisName, targetFields);
    qint32 counter = 0;
    for (;;) {
        const CsvReader::Status status = reader.ReadRecord(fields);
        if (status == CsvReader::Status::End)
            break;
        if (status == CsvReader::Status::Failed)
            throw ImportRefused{GeneralFailure(reader.ErrorText())};
        if (status == CsvReader::Status::UnterminatedQuote)
            throw ImportRefused{GeneralFailure(
                QStringLiteral("in \"%1\" the quoted value that begins on line %2 is never closed")
                    .arg(fileName)
                    .arg(reader.RecordLine()))};
        if (status == CsvReader::Status::RecordTooLong)
            throw ImportRefused{GeneralFailure(
                QStringLiteral("in \"%1\" the record on line %2 is too long").arg(fileName).arg(reader.RecordLine()))};
        if (fields.size() != names.size())
            throw ImportRefused{GeneralFailure(
                QStringLiteral("in \"%1\" the record on line %2 holds %3 values where the first line names %4 "
                               "columns; nothing was imported")
                    .arg(fileName)
                    .arg(reader.RecordLine())
                    .arg(fields.size())
                    .arg(names.size()))};
        std::vector<dao::Value> row;
        row.reserve(fields.size() + 1);
        for (const QString& field : fields)
            row.emplace_back(field);
        row.emplace_back(++counter);
        inserter.Add(std::move(row));
    }
    inserter.Flush();
}

void CopyDatabaseTable(dao::Database& workspace, const QString& fileName, const QString& tableName,
                       const QStringList& names, const QString& analysisName, const MessageSink& message)
{
    if (tableName.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive))
        throw ImportRefused{QStringLiteral("The table \"%1\" of \"%2\" is a system table of the database and cannot "
                                           "be imported.")
                                .arg(tableName, fileName)};
    std::unique_ptr<dao::ExternalSource> source = dao::OpenExternalSource(fileName);
    const modCopyExternalTable::CopyReport report =
        modCopyExternalTable::CopyExternalTable(*source, tableName, workspace, analysisName);
    for (const QString& notice : report.notices)
        if (message)
            message(notice);
    // The set-up counts the table's columns by the names it read and checked: a source that
    // changed in between must not shift them.
    QStringList copied;
    const dao::TableDef made = workspace.TableDefs().Item(analysisName);
    for (const dao::Field& field : made.Fields())
        copied << field.Name();
    QStringList expected = names;
    expected << modTableBuilder::TableIndexer;
    if (!report.copied || copied != expected)
        throw ImportRefused{GeneralFailure(
            QStringLiteral("the fields of \"%1\" in \"%2\" changed while it was imported").arg(tableName, fileName))};
}

} // namespace

bool ConvertSourceToCustomValuesTable(dao::Database& workspace, const QString& fileName, const QString& tableName,
                                      const QStringList& headerNames, qint32 fileType, const QString& analysisName,
                                      const MessageSink& message)
{
    QString failure;
    try {
        if (modSourceReading::TableExistsInDatabase(workspace, analysisName))
            throw ImportRefused{GeneralFailure(QStringLiteral("the workspace already has a table named %1").arg(analysisName))};
        dao::Transaction transaction(workspace);
        if (fileType == modCommonDatabase::ImportFileIsDatabase) {
            // A source's own TableIndexer gives way to the copy's fresh numbering.
            QStringList kept = headerNames;
            kept.removeAll(modTableBuilder::TableIndexer);
            RefuseNamesTheDatabaseConfuses(kept);
            CopyDatabaseTable(workspace, fileName, tableName, kept, analysisName, message);
        } else {
            RefuseNamesTheDatabaseConfuses(headerNames);
            ImportTextFile(workspace, fileName, headerNames, analysisName);
        }
        transaction.Commit();
        return true;
    } catch (const ImportRefused& refused) {
        failure = refused.text;
    } catch (const dao::DaoError& error) {
        failure = error.number() == dao::err::InvalidName
                      ? QStringLiteral("Error number 3125:  One of the field names (can't identify from here) is "
                                       "invalid.  Field names must be less than 40 characters, must begin with a "
                                       "letter, and may not include punctuation or spaces.")
                      : GeneralFailure(error.description());
    } catch (const std::exception& error) {
        failure = GeneralFailure(QString::fromLocal8Bit(error.what()));
    }
    if (message)
        message(failure);
    return false;
}

} // namespace ostrel::modCustomValuesTable
