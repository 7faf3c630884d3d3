#include "app/ui/forms/newworkspace/modWizardChecks.h"

#include "app/ui/forms/dataentry/modUserPicksTableFromDatabase.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "platform/ui/UiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace modWizardChecks {

namespace {

// Shows a check's message (when there is one) and passes its outcome on.
bool Shown(const modImportValidation::CheckResult& result)
{
    if (!result.message.isEmpty())
        ui::MsgBox(result.message);
    return result.ok;
}

FolderProbe& InstalledProbe()
{
    static FolderProbe probe;
    return probe;
}

QString CauseOf(int error)
{
    switch (error) {
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is a file, not a folder";
    case EACCES:
    case EPERM: return "you do not have permission to write there";
    case EROFS: return "it is on a read-only file system";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString ProbeFolderForNewFile(const QString& folder)
{
    const QString name = QString(".plexa-write-test-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return CauseOf(errno);
    ::close(descriptor);
    ::unlink(path.constData());
    return {};
}

void SetFolderProbe(FolderProbe probe) { InstalledProbe() = std::move(probe); }

QString WorkspaceFolderProblem(const QString& workspacePath)
{
    const QString folder = QFileInfo(workspacePath).absolutePath();
    const QString cause = InstalledProbe() ? InstalledProbe()(folder) : ProbeFolderForNewFile(folder);
    if (cause.isEmpty())
        return {};
    return "The new Plexa file cannot be created in the folder \"" + QDir::toNativeSeparators(folder) + "\": " + cause +
           ". Choose another folder for it.";
}

bool CheckChosenFile(const QString& kind, const QString& path)
{
    if (kind == "pxa" && !path.trimmed().isEmpty()) {
        const QString problem = WorkspaceFolderProblem(path);
        if (!problem.isEmpty()) {
            ui::MsgBox(problem, ui::MsgButtons::OkOnly, {}, ui::MsgIcon::Exclamation);
            return false;
        }
    }
    bool passed = false;
    const auto askReplace = [](const QString& question) {
        switch (ui::MsgBox(question, ui::MsgButtons::YesNoCancel, {}, ui::MsgIcon::Question)) {
        case ui::MsgResult::Yes:
            return modRecentWorkspaces::ReplaceAnswer::Yes;
        case ui::MsgResult::No:
            return modRecentWorkspaces::ReplaceAnswer::No;
        default:
            return modRecentWorkspaces::ReplaceAnswer::Cancel;
        }
    };
    const QString message = modRecentWorkspaces::CheckSelectedFileName(kind, path, false, passed, askReplace);
    if (!message.isEmpty())
        ui::MsgBox(message);
    return passed;
}

bool ExamineImportSource(const QString& path, SourceColumns& source)
{
    ProgramState& state = State();
    source = SourceColumns{};
    if (!Shown(modImportValidation::CheckImportFileCanBeOpened(path, source.FileType)))
        return false;
    if (source.FileType == 1 && !modUserPicksTableFromDatabase::ShowRecordsetSelection(path, source.TableName))
        return false;
    if (!Shown(modImportValidation::CheckNumberOfImportColumns(path, source.FileType, source.TableName,
                                                               state.TotalNumberOfImportColumns,
                                                               state.ImportColumnNames)))
        return false;
    return Shown(modImportValidation::ValidateImportFieldNames(state.ImportColumnNames));
}

} // namespace modWizardChecks
