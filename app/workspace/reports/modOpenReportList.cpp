/*
 * Keeps the list of open HTML reports, four parallel arrays counted from 1 with a count and a
 * current id, and gives reports a temporary copy in their own directory. Preparing a list drops
 * unreadable reports, then repeated ones, then reserves temporary files and finally fills them; a
 * report whose copy fails is dropped with a message. Single entries leave through
 * RemoveReportFromList, which closes the gap in all four arrays alike. Releasing the list deletes
 * the temporary files. Separately, numbered picture names are drawn from a counter table in the
 * workspace database.
 */
#include "app/workspace/reports/modOpenReportList.h"

#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/files/FileChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace modOpenReportList {

namespace {

const QString kJPEGIndices = QStringLiteral("JPEGIndices");
const QString kValues = QStringLiteral("Values");

// Upper bound on the temporary names tried in one directory; a directory holding that many
// files of the pattern is not one a copy should be made in.
constexpr long kTemporaryNameAttempts = 100000;

// Entries 1..n, keeping the elements of those indexes whatever bounds the array had.
template <class T>
void Resize(runtime::Array1<T>& a, long n)
{
    runtime::Array1<T> sized(1, n);
    if (a.IsAllocated()) {
        // Only the overlap of old and new bounds is copied: from 0..5 to n = 3, elements 1..3
        // survive and 0, 4 and 5 are dropped.
        for (long i = std::max(1L, a.LBound()); i <= std::min(n, a.UBound()); ++i)
            sized(i) = a(i);
    }
    a = std::move(sized);
}

void ResizeAll(OpenReportList& list, long n)
{
    Resize(list.asHTMLReportDirectories, n);
    Resize(list.asHTMLReportNames, n);
    Resize(list.asTemporaryHTMLFiles, n);
    Resize(list.abHTMLFileHasChanged, n);
}

// The arrays may arrive sized for fewer entries than the count (a list read from the table
// carries no temporary names yet); every operation works on four arrays of n entries.
void EnsureSized(OpenReportList& list)
{
    const long n = list.alNumberOfReports;
    auto short_ = [n](const auto& a) { return !a.IsAllocated() || a.LBound() != 1 || a.UBound() != n; };
    // One array with other bounds is enough to resize all four, which keeps their entries. An
    // empty list is left alone, since no element of it will be read.
    if (n > 0 && (short_(list.asHTMLReportDirectories) || short_(list.asHTMLReportNames)
                  || short_(list.asTemporaryHTMLFiles) || short_(list.abHTMLFileHasChanged)))
        ResizeAll(list, n);
}

// A report's path comes from the workspace or a dialog: it may name a pipe, whose opening
// would wait for good.
bool CanBeRead(const QString& path)
{
    return files::IsReadableRegularFile(QFile::encodeName(path).toStdString());
}

QString AccessError(const QString& workspaceName, const QString& description, int number)
{
    return QStringLiteral("Error accessing ") + workspaceName + QStringLiteral(": ") + description + QStringLiteral("(")
           + QString::number(number) + QStringLiteral(")");
}

} // namespace

QString ReportFilePath(const OpenReportList& list, long i)
{
    return list.asHTMLReportDirectories(i) + QLatin1Char('/') + list.asHTMLReportNames(i);
}

// Afterwards position is 1, or 0 for an empty list, even when it was out of range and nothing was
// removed. The temporary file on disk is not deleted here, and alReportId is left to the caller.
void RemoveReportFromList(long& position, OpenReportList& list, bool& abOk)
{
    EnsureSized(list);
    const long p = position;
    long n = list.alNumberOfReports;
    if (p >= 1 && p <= n) {
        // Later entries move down by one: removing 2 of 4 puts 3 into 2 and 4 into 3. The old last
        // entry is then a leftover that the resize below cuts off.
        for (long i = p; i <= n - 1; ++i) {
            list.asHTMLReportDirectories(i) = list.asHTMLReportDirectories(i + 1);
            list.asHTMLReportNames(i) = list.asHTMLReportNames(i + 1);
            list.abHTMLFileHasChanged(i) = list.abHTMLFileHasChanged(i + 1);
            list.asTemporaryHTMLFiles(i) = list.asTemporaryHTMLFiles(i + 1);
        }
        n -= 1;
    }
    list.alNumberOfReports = n;
    position = n > 0 ? 1 : 0;
    if (n > 0)
        ResizeAll(list, n);
    else
        ResizeAll(list, 0);
    abOk = true;
}

QString RemoveMissingReports(OpenReportList& list)
{
    EnsureSized(list);
    QStringList missing;
    long position = 0;
    bool ok = false;
    // The index advances only past a report that is kept, because a removal brings the next report
    // into the same position.
    for (long i = 1; i <= list.alNumberOfReports;) {
        if (CanBeRead(ReportFilePath(list, i))) {
            ++i;
            continue;
        }
        missing << QDir::toNativeSeparators(ReportFilePath(list, i));
        position = i;
        const long current = list.alReportId;
        RemoveReportFromList(position, list, ok);
        // The current id must not point past the shortened list: with 4 reports and id 4, one
        // removal makes it 3, and removing the last report makes it 0.
        list.alReportId = std::min(current, list.alNumberOfReports);
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("These reports of the workspace could not be found or read and are not opened:\n")
           + missing.join(QLatin1Char('\n'));
}

long FindOpenReport(const OpenReportList& list, const QString& path, long last)
{
    // A negative last searches the whole list; a larger one than the count is cut to the count.
    // The result 0 can mean "not found" because entries start at 1.
    const long n = last < 0 ? list.alNumberOfReports : std::min(last, list.alNumberOfReports);
    const std::filesystem::path wanted(QFile::encodeName(path).toStdString());
    for (long i = 1; i <= n; ++i) {
        if (files::AreSameFile(QFile::encodeName(ReportFilePath(list, i)).toStdString(), wanted))
            return i;
    }
    return 0;
}

void RemoveRepeatedReports(OpenReportList& list)
{
    EnsureSized(list);
    bool ok = false;
    // Each report is compared only with those before it, so the first occurrence stays. In A, B, A
    // the third entry is found at 1 and removed.
    for (long i = 2; i <= list.alNumberOfReports;) {
        if (FindOpenReport(list, ReportFilePath(list, i), i - 1) == 0) {
            ++i;
            continue;
        }
        long position = i;
        const long current = list.alReportId;
        RemoveReportFromList(position, list, ok);
        list.alReportId = std::min(current, list.alNumberOfReports);
    }
}

QString CreateTemporaryReportFile(const QString& directory, QString* cause)
{
    for (long i = 1; i <= kTemporaryNameAttempts; ++i) {
        const QString path = directory + QLatin1Char('/') + modWorkspaceFiles::ReportCopyName(i);
        if (QFileInfo::exists(path))
            continue;
        QFile file(path);
        // NewOnly makes the open fail if the file already exists, so two processes cannot both
        // take one name. The empty file left behind keeps the name reserved until the copy is
        // made.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            modWorkspaceFiles::RecordReportCopyFolder(directory);
            return path;
        }
        if (QFileInfo::exists(path))
            continue; // taken between the test and the creation
        // The name is still free, so the failure is not a collision, and trying further numbers is
        // given up at once.
        if (cause)
            *cause = file.errorString();
        return {};
    }
    if (cause)
        *cause = QStringLiteral("no free temporary file name in the report's directory");
    return {};
}

void BuildTemporaryReportFileNames(OpenReportList& list)
{
    EnsureSized(list);
    // A failed creation leaves an empty name, which CopyReportsToTemporaryFiles recognises and
    // turns into a message.
    for (long i = 1; i <= list.alNumberOfReports; ++i)
        list.asTemporaryHTMLFiles(i) = CreateTemporaryReportFile(list.asHTMLReportDirectories(i));
}

QStringList CopyReportsToTemporaryFiles(OpenReportList& list)
{
    EnsureSized(list);
    QStringList messages;
    for (long i = 1; i <= list.alNumberOfReports;) {
        const QString temporary = list.asTemporaryHTMLFiles(i);
        bool ok = false;
        QString cause;
        if (temporary.isEmpty()) {
            CreateTemporaryReportFile(list.asHTMLReportDirectories(i), &cause);
            if (cause.isEmpty())
                cause = QStringLiteral("the temporary file could not be created");
        } else {
            CopyFileQuietly(ReportFilePath(list, i), temporary, ok, &cause);
        }
        if (ok) {
            ++i;
            continue;
        }
        // The message is put together before the removal, since entry i belongs to the next report
        // afterwards.
        messages << QStringLiteral("An error has occured while incorporating previously created reports. The error (")
                        + cause + QStringLiteral(") occured while trying to create a temporary file (")
                        + QDir::toNativeSeparators(temporary.isEmpty() ? list.asHTMLReportDirectories(i) : temporary)
                        + QStringLiteral(") for report (")
                        + list.asHTMLReportNames(i)
                        + QStringLiteral("). This report will be closed out for now.  You may try to reopen it after "
                                         "the Plexa file is loaded.");
        // The file was made for this copy alone.
        if (!temporary.isEmpty())
            QFile::remove(temporary);
        long position = i;
        const long current = list.alReportId;
        RemoveReportFromList(position, list, ok);
        list.alReportId = std::min(current, list.alNumberOfReports);
    }
    return messages;
}

void AddReportToList(const QString& directory, const QString& name, OpenReportList& list, bool& abOk)
{
    EnsureSized(list);
    const long n = list.alNumberOfReports + 1;
    // The count is raised before the resize so that entry n exists in all four arrays when it is
    // filled.
    list.alNumberOfReports = n;
    ResizeAll(list, n);
    list.asHTMLReportDirectories(n) = directory;
    list.asHTMLReportNames(n) = name;
    list.abHTMLFileHasChanged(n) = false;
    list.asTemporaryHTMLFiles(n) = CreateTemporaryReportFile(directory);
    // The new entry stays in the list when no temporary file could be made or the copy fails; abOk
    // is the one sign of it.
    abOk = false;
    if (!list.asTemporaryHTMLFiles(n).isEmpty())
        CopyFileQuietly(ReportFilePath(list, n), list.asTemporaryHTMLFiles(n), abOk);
}

// Copies without showing anything: the outcome is in abOk and, if cause is given, the reason for a
// failure. cause is not touched on success.
void CopyFileQuietly(const QString& source, const QString& target, bool& abOk, QString* cause)
{
    abOk = false;
    QFile in(source);
    if (!CanBeRead(source)) {
        if (cause)
            *cause = QFileInfo::exists(source) ? QStringLiteral("not a file that can be read")
                                               : QStringLiteral("no such file");
        return;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        if (cause)
            *cause = in.errorString();
        return;
    }
    // QSaveFile collects the data in a file of its own and replaces the target on commit, so a
    // copy that breaks off leaves the target as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        if (cause)
            *cause = out.errorString();
        return;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        // An empty block counts as a failure only together with an error; reading in blocks of 1
        // MiB keeps a large report out of memory.
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            if (cause)
                *cause = in.errorString();
            out.cancelWriting();
            return;
        }
        // A write that takes fewer bytes than offered, or returns -1, ends the copy, so a
        // truncated report is never committed.
        if (out.write(block) != block.size()) {
            if (cause)
                *cause = out.errorString();
            out.cancelWriting();
            return;
        }
    }
    // Some write errors show up only at the commit, so success is reported after it and not after
    // the last block.
    if (!out.commit()) {
        if (cause)
            *cause = out.errorString();
        return;
    }
    abOk = true;
}

QStringList PrepareOpenedReportList(OpenReportList& list)
{
    QStringList messages;
    EnsureSized(list);
    if (list.alNumberOfReports > 0) {
        const QString missing = RemoveMissingReports(list);
        if (!missing.isEmpty())
            messages << missing;
        // Repeated and unreadable reports go before temporary files are created, so no file is
        // made for a report that these two steps drop.
        RemoveRepeatedReports(list);
        BuildTemporaryReportFileNames(list);
        messages << CopyReportsToTemporaryFiles(list);
    }
    // The last report becomes the current one, or 0 when none is left.
    list.alReportId = list.alNumberOfReports;
    for (long i = 1; i <= list.alNumberOfReports; ++i)
        list.abHTMLFileHasChanged(i) = false;
    return messages;
}

void ReleaseReportList(OpenReportList& list)
{
    if (list.asTemporaryHTMLFiles.IsAllocated()) {
        // The loop follows the array's own bounds rather than the report count. Empty names stand
        // for files that were never created.
        for (long i = list.asTemporaryHTMLFiles.LBound(); i <= list.asTemporaryHTMLFiles.UBound(); ++i) {
            if (!list.asTemporaryHTMLFiles(i).isEmpty())
                QFile::remove(list.asTemporaryHTMLFiles(i));
        }
    }
    list = OpenReportList();
}

// Returns an empty string and fills message on failure. A successful call uses up a number,
// whether or not a picture is ever written under that name.
QString NextJPEGName(dao::Database& db, const QString& text, QString& message, const QString& workspaceName)
{
    message.clear();
    const QString shown = workspaceName.isEmpty() ? db.Name() : workspaceName;
    try {
        // On first use the table starts with a row "0", so that MoveLast finds a row and the first
        // number handed out is 1.
        if (!db.TableDefs().Contains(kJPEGIndices)) {
            try {
                modTableBuilder::CreateTable(
                    db,
                    modTableBuilder::DefineTable(kJPEGIndices, {modTableBuilder::TextField(kValues),
                                                                modTableBuilder::LongField(modTableBuilder::TableIndexer)}),
                    {{{kValues, dao::Value(QStringLiteral("0"))}, {modTableBuilder::TableIndexer, dao::Value(0)}}});
            } catch (const dao::DaoError& e) {
                message = AccessError(shown, e.description(), e.number());
                return {};
            }
        }
        dao::Recordset table = modTableBuilder::OpenIndexed(db, kJPEGIndices);
        table.MoveLast();
        bool parsed = false;
        const qint64 last = table.Fields(kValues).Value().toString().trimmed().toLongLong(&parsed);
        // The largest 32-bit value is refused too, because the next number would not fit the
        // qint32 stored in the index field. Text that is not a whole number and negative numbers
        // cannot be continued either.
        if (!parsed || last < 0 || last >= std::numeric_limits<qint32>::max()) {
            table.Close();
            message = AccessError(shown, QStringLiteral("the last picture number cannot be continued"),
                                  dao::err::TypeConversion);
            return {};
        }
        const qint64 n = last + 1;
        // The new number is stored before the name is returned, so the next call continues from
        // it. After a last row "7" the text "Pic" gives a name ending in "Pic8.jpg".
        table.AddNew();
        table.SetField(kValues, dao::Value(QString::number(n)));
        table.SetField(modTableBuilder::TableIndexer, dao::Value(static_cast<qint32>(n)));
        table.Update();
        table.Close();
        return QStringLiteral("Plexa") + text + QString::number(n) + QStringLiteral(".jpg");
    } catch (const dao::DaoError& e) {
        message = AccessError(shown, e.description(), e.number());
        return {};
    }
}

QString NewPictureFileName(dao::Database& db, const QString& directory, QString& message,
                           const QString& workspaceName)
{
    message.clear();
    // Each round draws a fresh number, so names already on disk are stepped over: if the last
    // number is 4 and the picture for 5 exists, the result is the name for 6.
    for (int attempt = 0; attempt < kPictureNameAttempts; ++attempt) {
        const QString name = NextJPEGName(db, QStringLiteral("Pic"), message, workspaceName);
        // NextJPEGName has already filled message here, and repeating the call is not attempted
        // after a database error.
        if (name.isEmpty())
            return {};
        if (!QFileInfo::exists(directory + QLatin1Char('/') + name))
            return name;
    }
    message = QStringLiteral("An error (") + QString::number(kPictureNameAttempts)
              + QStringLiteral(" picture names are taken in ") + QDir::toNativeSeparators(directory)
              + QStringLiteral(") has occured while obtaining a new JPEG name for exporting graphical results to "
                               "HTML. Terminating process.");
    return {};
}

} // namespace modOpenReportList
