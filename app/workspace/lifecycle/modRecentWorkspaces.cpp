/*
 * Keeps a short list of recently used paths in a one-table database and works out whether a file
 * the user picked may be used. Loading and updating both open the store through openOrCreateStore,
 * which rebuilds it when opening fails, and then address rows by number: the count in row 1, path
 * i in row i + 1. Failures in the store are swallowed, so callers get a list either way. The file
 * checks are separate from the store: CheckSelectedFileName takes the outcome of
 * TestOpenForReading and turns it into a verdict and a message.
 */
#include "platform/runtime/ProgramFolder.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"

#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Database.h"
#include "platform/runtime/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace modRecentWorkspaces {

namespace {

const QString kTable = QStringLiteral("Previous Workspaces");
const QString kNames = QStringLiteral("WorkspaceNames");
// One row for the count and one for each path, so 4 paths need 5 rows.
constexpr int kRows = MaximumRecentWorkspaces + 1;
// The longest file name the file systems in use hold, in bytes.
constexpr qsizetype kLongestFileName = 255;

dao::Database openOrCreateStore()
{
    try {
        return dao::DbEngine::OpenDatabase(RecentWorkspacesStorePath());
    } catch (const dao::DaoError&) {
        // Creation ignores its own failures, so a store that could not be built shows up as a
        // DaoError from the second open. That one leaves this function, and both callers catch it
        // with IgnoringFailure.
        CreateRecentWorkspacesStore();
        return dao::DbEngine::OpenDatabase(RecentWorkspacesStorePath());
    }
}

// Overwrites the names column of a row that is already there. No row is added here, which is why
// the store is created with its full set of rows.
void writeRow(dao::Recordset& table, qint32 row, const dao::Value& value)
{
    modTableBuilder::SeekRow(table, dao::Value(row));
    table.Edit();
    table.SetField(kNames, value);
    table.Update();
}

}  // namespace

QString RecentWorkspacesStorePath()
{
    return QDir(runtime::ProgramFolder()).filePath(QStringLiteral("pxafl.ini"));
}

void CreateRecentWorkspacesStore()
{
    const QString path = RecentWorkspacesStorePath();
    modTableBuilder::IgnoringFailure([&] { QFile::remove(path); });
    modTableBuilder::IgnoringFailure([&] {
        dao::Database db = dao::DbEngine::CreateDatabase(path);
        modTableBuilder::Row first{{kNames, dao::Value(runtime::NumberToText(0))},
                                   {modTableBuilder::TableIndexer, dao::Value(qint32(1))}};
        std::vector<modTableBuilder::Row> rows{first};
        // These rows get their number but no path; LoadRecentWorkspaceList skips a null or empty
        // path.
        for (qint32 i = 2; i <= kRows; ++i)
            rows.push_back({{modTableBuilder::TableIndexer, dao::Value(i)}});
        modTableBuilder::CreateTable(
            db,
            modTableBuilder::DefineTable(kTable, {modTableBuilder::TextField(kNames, true),
                                                  modTableBuilder::LongField(modTableBuilder::TableIndexer)}),
            rows);
        db.Close();
    });
}

QStringList LoadRecentWorkspaceList()
{
    // Declared outside the guard, so paths read before a failure are still returned.
    QStringList list;
    modTableBuilder::IgnoringFailure([&] {
        dao::Database db = openOrCreateStore();
        dao::Recordset table = modTableBuilder::OpenIndexed(db, kTable);
        long count = 0;
        modTableBuilder::IgnoringFailure([&] {
            modTableBuilder::SeekRow(table, dao::Value(qint32(1)));
            // Clamping keeps the loop below within the rows that exist: a stored count of 9
            // becomes 4 and -1 becomes 0. If row 1 cannot be read, the count stays 0 and no path
            // is read.
            count = std::clamp<long>(modTableBuilder::TextAsWholeNumber(table.Fields(kNames).Value()), 0,
                                     MaximumRecentWorkspaces);
        });
        for (qint32 row = 2; row <= count + 1; ++row) {
            // Each row has its own guard, so one unreadable path does not cost the ones after it.
            modTableBuilder::IgnoringFailure([&] {
                modTableBuilder::SeekRow(table, dao::Value(row));
                const dao::Value path = table.Fields(kNames).Value();
                if (!path.isNull() && !path.toString().isEmpty())
                    list << path.toString();
            });
        }
        table.Close();
        db.Close();
    });
    return list;
}

QStringList ListWithWorkspaceOnTop(const QStringList& currentList, const QString& workspaceFileName)
{
    // With A, B, C, D remembered, opening C gives C, A, B, D and opening E gives E, A, B, C. An
    // empty name returns the list merely cut to four.
    QStringList list = currentList.mid(0, MaximumRecentWorkspaces);
    if (workspaceFileName.isEmpty())
        return list;
    list.removeAll(workspaceFileName);
    list.prepend(workspaceFileName);
    return list.mid(0, MaximumRecentWorkspaces);
}

QStringList UpdateRecentWorkspaceList(const QStringList& currentList, const QString& workspaceFileName)
{
    // Worked out before the store is touched, so the caller gets the right list even when nothing
    // could be written.
    const QStringList list = ListWithWorkspaceOnTop(currentList, workspaceFileName);
    if (workspaceFileName.isEmpty())
        return list;
    modTableBuilder::IgnoringFailure([&] {
        dao::Database db = openOrCreateStore();
        dao::Recordset table = modTableBuilder::OpenIndexed(db, kTable);
        modTableBuilder::IgnoringFailure(
            [&] { writeRow(table, 1, dao::Value(runtime::NumberToText(double(list.size())))); });
        // A list of two writes rows 2 and 3. Rows beyond that keep their old text, and the count
        // in row 1 stops them from being read.
        for (qint32 i = 1; i <= qint32(list.size()); ++i)
            modTableBuilder::IgnoringFailure([&] { writeRow(table, i + 1, dao::Value(list.at(i - 1))); });
        table.Close();
        db.Close();
    });
    return list;
}

FileOpenOutcome TestOpenForReading(const QString& path, QString* description)
{
    auto outcome = [&](FileOpenOutcome o, const QString& text) {
        if (description)
            *description = text;
        return o;
    };
    // An embedded null character would end the name early in the C string handed to open, so a
    // different file would be tested.
    if (path.isEmpty() || path.endsWith(u'/') || path.contains(QChar(0)))
        return outcome(FileOpenOutcome::BadFileName, QStringLiteral("Bad file name"));
    const QFileInfo info(path);
    // The limit is in bytes, not letters: a name of 200 two-byte letters takes 400 bytes and is
    // refused.
    if (info.isDir() || info.fileName().isEmpty() || info.fileName().toUtf8().size() > kLongestFileName)
        return outcome(FileOpenOutcome::BadFileName, QStringLiteral("Bad file name"));
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        if (!folder.isDir())
            return outcome(FileOpenOutcome::PathNotFound, QStringLiteral("Path not found"));
        return outcome(FileOpenOutcome::FileNotFound, QStringLiteral("File not found"));
    }
    // A pipe or a device is no workspace or sample file, and opening a pipe would wait for a
    // writer for good.
    if (!info.isFile())
        return outcome(FileOpenOutcome::BadFileName, QStringLiteral("Not a file"));
    // The system's own answer, since QFile reports a refused permission as a plain open error.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return outcome(FileOpenOutcome::Opens, QString());
    }
    // Taken at once, because later library calls may overwrite errno.
    const int error = errno;
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    if (error == EACCES || error == EPERM)
        return outcome(FileOpenOutcome::AccessDenied, text);
    return outcome(FileOpenOutcome::OtherError, text);
}

QString CheckSelectedFileName(const QString& kind, const QString& path, bool quiet, bool& passed,
                              const ReplaceQuestion& askReplace)
{
    const bool csv = kind == QStringLiteral("csv");
    if (!csv && kind != QStringLiteral("pxa"))
        return {};
    // From here on passed becomes true in three cases: a csv file that opens, an existing pxa file
    // whose replacement is confirmed, and a pxa file that does not exist yet in an existing
    // folder.
    passed = false;
    QString description;
    const FileOpenOutcome outcome = TestOpenForReading(path, &description);
    const QString generic =
        QStringLiteral("An error (") + description + QStringLiteral(") has occured in checking the selected ") + kind
        + QStringLiteral(" file.");
    QString message;
    switch (outcome) {
    case FileOpenOutcome::Opens:
        if (csv) {
            passed = true;
        } else if (!quiet && askReplace) {
            // No and Cancel both leave passed false. In that case, and when nobody can be asked,
            // the message is empty too, so callers must look at passed and not at the text.
            passed = askReplace(QStringLiteral("A Plexa file with this name already exists.  Do you want to replace it?"))
                     == ReplaceAnswer::Yes;
        }
        break;
    case FileOpenOutcome::BadFileName:
        message = QStringLiteral("The file name you selected was invalid. Try again.");
        break;
    case FileOpenOutcome::FileNotFound:
        if (csv)
            message = QStringLiteral("The file you selected was not found.");
        else
            passed = true;
        break;
    case FileOpenOutcome::PathNotFound:
    case FileOpenOutcome::AccessDenied:
        message = csv ? QStringLiteral("The file you selected was not found.") : generic;
        break;
    case FileOpenOutcome::OtherError: message = generic; break;
    }
    // Quiet drops just the text; passed still carries the verdict.
    return quiet ? QString() : message;
}

}  // namespace modRecentWorkspaces
