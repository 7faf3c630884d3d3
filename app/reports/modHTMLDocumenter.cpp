#include "app/reports/modHTMLDocumenter.h"
#include "app/reports/ReportSectionHelpers.h"
#include "app/reports/ReportSourceText.h"

#include "components/quillet/PageProgress.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/WholeWrite.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>

namespace modHTMLDocumenter {

namespace {

using sections::Tell;

const QString kRecoveryFailed = QStringLiteral(
    "Error during recovery attempt.  This file cannot be saved and will be now be closed out.  Unfortunately, all "
    "changes since the last save will be lost.");

// The text of a file name up to, not including, its first ".".
QString UpToFirstDot(const QString& name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// The report leaves the list, and its copy, which no report holds now, the disk.
void DropReport(long& position, OpenReportList& list, bool& abOk)
{
    const QString copy = list.asTemporaryHTMLFiles(position);
    bool removed = false;
    modOpenReportList::RemoveReportFromList(position, list, removed);
    if (!copy.isEmpty() && QFileInfo(copy).isFile())
        QFile::remove(copy);
    abOk = false;
}

// What the user is told when neither the copy nor the recovery copy takes the source: the report
// stays open with it, to be saved once the cause is gone.
QString KeptUnsavedMessage(const OpenReportList& list, long p, const QString& cause)
{
    return QStringLiteral("The changes to the report ")
           + QDir::toNativeSeparators(modOpenReportList::ReportFilePath(list, p))
           + QStringLiteral(" could not be written (") + cause
           + QStringLiteral(").  The report stays open with them in the HTML source box: make room on the disk and "
                            "save the report again.");
}

} // namespace

namespace {

// The text in the report's encoding into path, in one pass beside the user-interface thread;
// with crlf given, its line ends as the source box's save writes them.
bool WriteReportText(const QString& path, QStringView text, std::optional<bool> crlf, QString* cause,
                     std::span<const qsizetype> omitted = {})
{
    quillet::PageProgress progress(QStringLiteral("Writing the report . . ."), text.size());
    bool written = false;
    QString failure;
    runtime::RunWhilePulsing([&] {
        // Unbuffered: a save file commits what its buffer could not write as if it were whole.
        QSaveFile file(path);
        written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        qint64 done = 0;
        written = written && reports::ReportTextBytes(text, crlf, [&](const QByteArray& piece) {
            progress.Reached(done += piece.size());
            return runtime::WriteWhole(file, piece);
        }, 1 << 20, omitted);
        if (!written || !file.commit()) {
            failure = file.errorString();
            file.cancelWriting();
            written = false;
        }
    });
    if (!written && cause)
        *cause = failure;
    return written;
}

} // namespace

bool WritePlainText(const QString& path, const QString& text, QString* cause)
{
    return WriteReportText(path, text, std::nullopt, cause);
}

namespace {

bool IsSameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// Copies a page beside the user-interface thread while it pulses: with the copy made whole
// and put to disk, a page of hundreds of megabytes takes seconds.
void CopyPage(const QString& source, const QString& target, bool& copied, QString* cause, const QString& phrase)
{
    const quillet::PageProgress progress(phrase, 0);
    runtime::RunWhilePulsing([&] { modOpenReportList::CopyFileQuietly(source, target, copied, cause); });
}

} // namespace

bool WriteSource(const HTMLSourceBox& source, const QString& path, QString* cause)
{
    if (source.SourceIsEdited()) {
        const EditedSource edited = source.EditedText();
        return WriteReportText(path, edited.text, edited.crlf, cause, edited.pieceBreaks);
    }
    const QString file = source.SourceFile();
    if (file.isEmpty())
        return WritePlainText(path, QString(), cause);
    if (IsSameFile(file, path)) {
        if (QFileInfo(path).isFile())
            return true;
        if (cause)
            *cause = QStringLiteral("the file %1 is no longer there").arg(QDir::toNativeSeparators(path));
        return false;
    }
    bool copied = false;
    CopyPage(file, path, copied, cause, QStringLiteral("Writing the report . . ."));
    return copied;
}

void UpdateTemporaryReportFile(OpenReportList& list, bool& abOk, const HTMLSourceBox& sourceBox,
                               dao::Database& adaoPlexaFile)
{
    const long p = list.alReportId;
    if (p < 1 || p > list.alNumberOfReports) {
        abOk = false;
        return;
    }
    QString cause;
    if (WriteSource(sourceBox, list.asTemporaryHTMLFiles(p), &cause)) {
        abOk = true;
        return;
    }
    RecoverReportFile(list.alReportId, list, RecoveryKind::Update, adaoPlexaFile, abOk, &sourceBox, cause);
}

void SaveReportFromTemporaryFile(long& position, OpenReportList& list, dao::Database& adaoPlexaFile, bool& abOk)
{
    const long p = position;
    if (p < 1 || p > list.alNumberOfReports) {
        abOk = false;
        return;
    }
    bool copied = false;
    QString cause;
    CopyPage(list.asTemporaryHTMLFiles(p), modOpenReportList::ReportFilePath(list, p), copied, &cause,
             QStringLiteral("Saving the report . . ."));
    if (copied) {
        list.abHTMLFileHasChanged(p) = false;
        abOk = true;
        return;
    }
    RecoverReportFile(position, list, RecoveryKind::Save, adaoPlexaFile, abOk, nullptr, cause);
}

void RecoverReportFile(long& position, OpenReportList& list, RecoveryKind kind, dao::Database& adaoPlexaFile,
                       bool& abOk, const HTMLSourceBox* sourceBox, const QString& cause)
{
    const long p = position;
    if (p < 1 || p > list.alNumberOfReports) {
        abOk = false;
        return;
    }
    if (kind == RecoveryKind::Update) {
        Tell(QStringLiteral("An error (") + cause + QStringLiteral(") occured while updating the temporary file for ")
             + list.asHTMLReportNames(p)
             + QStringLiteral(".  Plexa will try to reroute the report information another way."));
        // The recovery copy sits beside the temporary file, named after the file alone: a dot
        // in a directory name must not send it elsewhere.
        const QFileInfo temporary(list.asTemporaryHTMLFiles(p));
        const QString stem = UpToFirstDot(temporary.fileName());
        if (stem.isEmpty() || !sourceBox) {
            Tell(kRecoveryFailed);
            DropReport(position, list, abOk);
            return;
        }
        const QString recovery = temporary.path() + QLatin1Char('/') + stem + QStringLiteral("rec.html");
        QString recoveryCause;
        if (!WriteSource(*sourceBox, recovery, &recoveryCause)) {
            // The copy is as it was before, and the source box still holds the user's changes.
            Tell(KeptUnsavedMessage(list, p, recoveryCause.isEmpty() ? cause : recoveryCause));
            abOk = false;
            return;
        }
        Tell(QStringLiteral("Update to the temporary file has been successful.  Further save procedures can now "
                            "continue."));
        // The copy it replaces would be left in the report's folder, under no report.
        if (QFileInfo(list.asTemporaryHTMLFiles(p)).isFile())
            QFile::remove(list.asTemporaryHTMLFiles(p));
        list.asTemporaryHTMLFiles(p) = recovery;
        abOk = true;
        return;
    }

    // A name without a dot keeps nothing of itself: the alternative is "SafelySaved.html".
    const QString& name = list.asHTMLReportNames(p);
    const QString alternative = (name.contains(QLatin1Char('.')) ? UpToFirstDot(name) : QString())
                                + QStringLiteral("SafelySaved.html");
    const ui::MsgResult answer = ui::MsgBox(
        QStringLiteral("An error (") + cause + QStringLiteral(") occured while saving ") + list.asHTMLReportNames(p)
            + QStringLiteral(".  The report will be saved as ") + alternative
            + QStringLiteral(" and Plexa will continue to save to this file from now on.  Do you wish to take this "
                             "course of action?"),
        ui::MsgButtons::YesNoCancel, {}, ui::MsgIcon::Question);
    if (answer == ui::MsgResult::Yes) {
        list.asHTMLReportNames(p) = alternative;
        bool saved = false;
        SaveReportFromTemporaryFile(position, list, adaoPlexaFile, saved);
        // The workspace must remember the new name even before it is saved.
        try {
            modDatabaseOperations::SaveHTMLReportsTable(adaoPlexaFile, list);
        } catch (const std::exception& e) {
            Tell(QStringLiteral("The new report name could not be stored in the workspace (")
                 + QString::fromLocal8Bit(e.what()) + QStringLiteral(").  Save the workspace to keep it."));
        }
        abOk = saved;
        return;
    }
    if (answer == ui::MsgResult::No)
        Tell(QStringLiteral("Report not saved."));
    else
        Tell(QStringLiteral("Save canceled.  Report not saved."));
    abOk = false;
}

void ReportTemporaryFileFailure(long& position, OpenReportList& list, bool& abOk, const QString& cause)
{
    const long p = position;
    if (p >= 1 && p <= list.alNumberOfReports) {
        Tell(QStringLiteral("An error has occured while opening the temporary file (")
             + QDir::toNativeSeparators(list.asTemporaryHTMLFiles(p)) + QStringLiteral(").  for the report ")
             + list.asHTMLReportNames(p) + QStringLiteral(". The error: ") + cause
             + QStringLiteral(".  Plexa will close this report until the problem can be resolved."));
    }
    modOpenReportList::RemoveReportFromList(position, list, abOk);
}

bool ReportFiles::UpdateTemporaryReportFile(long report)
{
    if (!viewer_ || report != list_.alReportId)
        return false;
    bool ok = false;
    modHTMLDocumenter::UpdateTemporaryReportFile(list_, ok, *viewer_, db_);
    return ok;
}

void ReportFiles::ReloadReportViewer(long report)
{
    // A source the user has not edited is the file the viewer shows already.
    if (reload_ && viewer_ && viewer_->SourceIsEdited())
        reload_(report);
}

bool ReportFiles::SaveReportFromTemporaryFile(long report, QString& errorDescription)
{
    errorDescription.clear();
    bool ok = false;
    modHTMLDocumenter::SaveReportFromTemporaryFile(report, list_, db_, ok);
    return ok;
}

} // namespace modHTMLDocumenter
