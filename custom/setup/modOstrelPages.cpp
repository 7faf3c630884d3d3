#include "custom/setup/modOstrelPages.h"

#include "app/workspace/tables/modCommonDatabase.h"
#include "platform/files/FileChecks.h"

#include <QFileInfo>

#include <algorithm>

namespace ostrel::modOstrelPages {

QString FileNameWithoutDirectory(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? path : path.mid(slash + 1);
}

qint32 LocationOfFirstPeriod(const QString& text)
{
    return qint32(text.indexOf(QLatin1Char('.')) + 1);
}

QString ProposedNameOfTextSource(const QString& path)
{
    const QString name = FileNameWithoutDirectory(path);
    const qint32 period = LocationOfFirstPeriod(name);
    // A name without a period proposes itself whole rather than nothing.
    return period == 0 ? name : name.left(period - 1);
}

bool CheckTheFileName(const QString& path, const MessageSink& message)
{
    QString problem;
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || path.contains(QChar(0)))
        problem = QStringLiteral("The database you selected was invalid. Try again.");
    else if (!info.exists() || info.isDir())
        problem = QStringLiteral("The database you selected was not found.");
    else if (!files::IsReadableRegularFile(path.toStdString()))
        problem = QStringLiteral("An error has occured in checking the selected database.  Please check the format of "
                                 "the file and file path and retry or make sure no other application is using it.");
    if (problem.isEmpty())
        return true;
    if (message)
        message(problem);
    return false;
}

std::optional<SourceChoice> FilePageNext(const QString& path, const TablePicker& picker, const MessageSink& message)
{
    if (!CheckTheFileName(path, message))
        return std::nullopt;
    SourceChoice choice;
    choice.dataFileName = path;
    choice.fileType = modCommonDatabase::DetermineImportFileType(path);
    if (choice.fileType == modCommonDatabase::ImportFileIsDatabase) {
        QString table;
        if (!picker || !picker(path, table) || table.isEmpty())
            return std::nullopt;
        choice.importTableName = table;
        choice.analysisName = table;
    } else {
        choice.fileType = modCommonDatabase::ImportFileIsText;
        choice.analysisName = ProposedNameOfTextSource(path);
    }
    return choice;
}

QString SourceFileFilter()
{
    return QStringLiteral("Comma Delimited (.csv)|*.csv|Database (.mdb)|*.mdb|All Files (*.*)|*.*");
}

QString BrowseStartName(const QString& entry)
{
    return entry.endsWith(QLatin1Char('\\')) || entry.endsWith(QLatin1Char('/')) ? QString() : entry;
}

QStringList NameEntries(const QStringList& columnNames)
{
    return columnNames;
}

QStringList CasEntries(const QStringList& columnNames)
{
    return QStringList(columnNames) << QStringLiteral("(none)");
}

qint32 NamesColumnIndexAt(qint32 position)
{
    return position + 1;
}

qint32 CasNumbersColumnIndexAt(qint32 position, qint32 columnCount)
{
    return position + 1 > columnCount ? -1 : position + 1;
}

} // namespace ostrel::modOstrelPages
