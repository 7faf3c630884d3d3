#include "custom/setup/modSourceReading.h"

#include "app/workspace/import/CsvReader.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/ExternalSource.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/LayoutCheck.h"

namespace ostrel::modSourceReading {

namespace {

void Tell(const MessageSink& message, const QString& text)
{
    if (message)
        message(text);
}

QString UnreadableSource(const QString& fileName, const QString& cause)
{
    return QStringLiteral("The source \"%1\" could not be read: %2").arg(fileName, cause);
}

bool ReadHeaderRecord(const QString& fileName, QStringList& names, const MessageSink& message)
{
    CsvReader reader;
    if (!reader.Open(fileName)) {
        Tell(message, UnreadableSource(fileName, reader.ErrorText()));
        return false;
    }
    switch (reader.ReadRecord(names)) {
    case CsvReader::Status::Record:
        return true;
    case CsvReader::Status::End:
        Tell(message, UnreadableSource(fileName, QStringLiteral("it holds no line of column names.")));
        return false;
    case CsvReader::Status::UnterminatedQuote:
        Tell(message, UnreadableSource(fileName, QStringLiteral("the quoted name that begins on line %1 is never closed.")
                                                     .arg(reader.RecordLine())));
        return false;
    case CsvReader::Status::RecordTooLong:
        Tell(message, UnreadableSource(fileName, QStringLiteral("the line of column names is too long.")));
        return false;
    case CsvReader::Status::Failed:
        Tell(message, reader.ErrorText());
        return false;
    }
    return false;
}

} // namespace

bool ReadSourceHeaderNames(const QString& fileName, qint32 fileType, const QString& tableName, QStringList& names,
                           const MessageSink& message)
{
    QStringList read;
    if (fileType == modCommonDatabase::ImportFileIsDatabase) {
        try {
            // A database of this program's kind is checked whole before a table of it is taken
            // (an Access file's damage is found by its reader as it reads).
            if (!dao::IsAccessFile(fileName)) {
                const QString damaged = dao::IntegrityProblem(dao::DbEngine::OpenDatabase(fileName, true));
                if (!damaged.isEmpty()) {
                    Tell(message, UnreadableSource(fileName, damaged + QLatin1Char('.')));
                    return false;
                }
            }
            std::unique_ptr<dao::ExternalSource> source = dao::OpenExternalSource(fileName);
            const dao::TableDef table = source->Table(tableName);
            for (const dao::Field& field : table.Fields())
                read << field.Name();
        } catch (const dao::DaoError& error) {
            Tell(message, UnreadableSource(fileName, error.description()));
            return false;
        }
    } else if (!ReadHeaderRecord(fileName, read, message)) {
        return false;
    }
    if (read.size() > kMaximumColumns) {
        Tell(message, QStringLiteral("You cannot have more than 250 columns of data in you data file."));
        return false;
    }
    names = read;
    return true;
}

bool CheckSourceHeaderNames(QStringList& names, const MessageSink& message)
{
    for (int c = 0; c < names.size(); ++c) {
        const qint32 i = c + 1;
        names[c] = names[c].trimmed();
        const QString& name = names[c];
        QString problem;
        if (name.size() > kMaximumNameLength)
            problem = QStringLiteral("Header names must be less than 65 characters long.  This violation occured with "
                                     "the field %1.")
                          .arg(name);
        else if (name == QLatin1String("TableIndexer"))
            problem = QStringLiteral("You may not include the field TableIndexer as input. This is a Plexa control "
                                     "field.  Note that plexaCasNumbers is also not a valid field name.");
        else if (name == QLatin1String("plexaCasNumbers"))
            problem = QStringLiteral("You may not include the field plexaCasNumbers as input. This is a Plexa control "
                                     "field.  Note that TableIndexer is also not a valid field name.");
        else if (name.isEmpty())
            problem = QStringLiteral("Field Names cannot be null.  Error in column number %1 named %2.  Note check "
                                     "that no quotation marks are in any of the column headers.")
                          .arg(i)
                          .arg(name);
        else if (name.front().isDigit())
            problem = QStringLiteral("The first element of a field cannot be a number.  Error was in column number %1 "
                                     "named %2.")
                          .arg(i)
                          .arg(name);
        else if (std::any_of(name.begin(), name.end(), [](QChar ch) {
                     return ch.unicode() < 32 || QStringLiteral(".*!`[]\"").contains(ch);
                 }))
            problem = QStringLiteral("Field names may not include periods (.), asterisks(*),exclamation points (!), "
                                     "quotation marks (\" and accent grave (`) or brackets ([]). This occured in "
                                     "field %1.")
                          .arg(name);
        else
            for (int k = 0; k < c; ++k)
                if (names[k] == name) {
                    problem = QStringLiteral("Field names must be unique.  Columns %1 and %2 both have the name %3")
                                  .arg(i)
                                  .arg(k + 1)
                                  .arg(name);
                    break;
                }
        if (!problem.isEmpty()) {
            Tell(message, problem);
            return false;
        }
    }
    return true;
}

bool ScanCommaDelimitedSource(const QString& fileName)
{
    CsvReader reader;
    if (!reader.Open(fileName))
        return false;
    QStringList fields;
    return reader.ReadRecord(fields) == CsvReader::Status::Record
           && reader.ReadRecord(fields) == CsvReader::Status::Record;
}

bool TableExistsInDatabase(dao::Database& database, const QString& tableName)
{
    try {
        if (database.TableDefs().Contains(tableName))
            return true;
        // A query of that name answers as well; its rows are not wanted.
        database.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(dao::JetSql::bracket(tableName)),
                               dao::RecordsetType::Snapshot);
        return true;
    } catch (const std::exception& failure) {
        return !dao::IsNoSuchTable(failure);
    }
}

QString IndexTableName(const QString& analysisName)
{
    return analysisName + QStringLiteral(" Indexes");
}

bool IsBuiltInAnalysisName(const QString& name)
{
    for (const char* builtIn : {"General", "Human Health", "Ecological"})
        if (name.compare(QLatin1String(builtIn), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString AnalysisNameProblem(dao::Database& workspace, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("An analysis needs a name.");
    // The name and its index table's name both become table names.
    if (IndexTableName(name).size() > kMaximumNameLength)
        return QStringLiteral("The name \"%1\" is longer than %2 characters.")
            .arg(name)
            .arg(kMaximumNameLength - IndexTableName(QString()).size());
    if (name.front().isSpace()
        || std::any_of(name.begin(), name.end(),
                       [](QChar ch) { return ch.unicode() < 32 || QStringLiteral(".!`[]").contains(ch); }))
        return QStringLiteral("A table name may not begin with a blank or hold . ! ` [ ] or control characters.");
    if (IsBuiltInAnalysisName(name))
        return QStringLiteral("\"%1\" names one of the program's own analyses.").arg(name);
    if (TableExistsInDatabase(workspace, name) || TableExistsInDatabase(workspace, IndexTableName(name)))
        return QStringLiteral("An analysis with this name already exists.");
    return {};
}

} // namespace ostrel::modSourceReading
