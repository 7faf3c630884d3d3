#include "app/ui/forms/mainwindow/modFileCommands.h"

#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "app/ui/forms/dialogs/frmGeneralMessageForm.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/workspace/conversion/modConvertOlderWorkspace.h"
#include "app/ui/forms/dialogs/modCommonFileFunctions.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/reports/modHTMLDocumenter.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modCloseWorkspace.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "app/workspace/lifecycle/modSaveWorkspace.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WidgetProgressSink.h"

#include <QLabel>
#include <QProgressBar>

#include <QFileInfo>
#include <QPointer>

#include <optional>

namespace modFileCommands {

namespace {

void ShowAll(const QStringList& messages)
{
    for (const QString& message : messages)
        ui::MsgBox(message);
}

// The report files the save brings up to date from their temporary copies: with the viewer
// loaded, its source first, and the viewer shows the copy that is saved.
std::optional<modHTMLDocumenter::ReportFiles> ReportFilesOfState()
{
    ProgramState& s = State();
    if (!s.OpenReportList)
        s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>();
    frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded(s);
    if (!viewer)
        return std::optional<modHTMLDocumenter::ReportFiles>(std::in_place, *s.OpenReportList, s.WorkspaceDatabase);
    QPointer<frmEditHTMLReport> guard(viewer);
    return std::optional<modHTMLDocumenter::ReportFiles>(std::in_place, *s.OpenReportList, s.WorkspaceDatabase, viewer,
                                                         [guard](long report) {
                                                             if (guard)
                                                                 guard->Commands().ReloadReport(report);
                                                         });
}

} // namespace

bool AskForWorkspaceToOpen(QString& path)
{
    return modCommonFileFunctions::ShowFileDialog(true, QString(), path, "Plexa File (*.pxa)|*.pxa");
}

QString OpenProblemMessage(const QString& path)
{
    using modRecentWorkspaces::FileOpenOutcome;
    switch (modRecentWorkspaces::TestOpenForReading(path)) {
    case FileOpenOutcome::Opens:
        return {};
    case FileOpenOutcome::BadFileName:
        return "File name was invalid. Try again.";
    case FileOpenOutcome::FileNotFound:
    case FileOpenOutcome::PathNotFound:
        return "File was not found. Try again.";
    case FileOpenOutcome::AccessDenied:
        return "The file " + path + " cannot be read (access denied).  Try again.";
    case FileOpenOutcome::OtherError:
        break;
    }
    return "An error has occured.  Please check the format of the file and file path and retry";
}

QString WithWorkspaceExtension(const QString& path)
{
    const QFileInfo info(path);
    if (!info.suffix().isEmpty())
        return path;
    return path.endsWith('.') ? path + "pxa" : path + ".pxa";
}

bool AskForSaveAsTarget(QString& path)
{
    QString chosen;
    if (!modCommonFileFunctions::ShowFileDialog(false, QString(), chosen, "Plexa File (.pxa)|*.pxa"))
        return false;
    modMiscellaneousCode::RememberWorkingFolderOf(chosen);
    chosen = WithWorkspaceExtension(chosen);
    if (QFileInfo::exists(chosen) &&
        ui::MsgBox("File already exists.  Overwrite?", ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
        return false;
    path = chosen;
    return true;
}

modWorkspaceFiles::ChangedFileAnswer AskAboutChangedFile(const QString& file, const QDateTime& changed)
{
    using Choice = modWorkspaceFiles::ChangedFileAnswer::Choice;
    // The default keeps both: the other program's file and this work, in another file.
    switch (ui::MsgBox(modWorkspaceFiles::ChangedSinceQuestion(file, changed), ui::MsgButtons::YesNoCancel, {},
                       ui::MsgIcon::Exclamation, ui::MsgDefault::Second)) {
    case ui::MsgResult::Yes:
        return {Choice::Replace, {}};
    case ui::MsgResult::No:
        if (QString path; AskForSaveAsTarget(path))
            return {Choice::AnotherFile, path};
        return {};
    default:
        return {};
    }
}

namespace {

// Converts the working copy of an older workspace, showing the steps in the progress window.
bool ConvertOlderWorkspace(const QString& workingCopy, qint32 major, const QString& programVersionText)
{
    QPointer<frmGeneralMessageForm> window = new frmGeneralMessageForm(frmTheMainForm::Instance());
    window->setWindowTitle(QStringLiteral("Converting to Version 3"));
    window->ProgressBar()->setRange(0, 100);
    window->ProgressBar()->setValue(0);
    window->show();
    ui::WidgetProgressSink sink(nullptr, window->ProgressBar(), window->lblMessage());
    modConvertOlderWorkspace::ConversionCalls calls;
    calls.Progress = &sink;
    calls.Tell = [](const QString& message) { ui::MsgBox(message); };
    calls.WorkspaceFileName = State().WorkspaceFileName;
    const bool converted = modConvertOlderWorkspace::ConvertOlderWorkspace(workingCopy, major, programVersionText, calls);
    if (window)
        window->UnloadMessageBox();
    return converted;
}

}  // namespace

OpenOutcome OpenWorkspace(runtime::ProgressSink* progress,
                          std::function<void(const std::shared_ptr<clsGISDraw>&)> handLayerToThreeDView)
{
    modOpenWorkspace::OpenRequest request;
    request.Progress = progress;
    request.ConvertOlderWorkspace = &ConvertOlderWorkspace;
    request.HandLayerToThreeDView = std::move(handLayerToThreeDView);
    request.ConfirmConversion = [](const QString& question) {
        return ui::MsgBox(question, ui::MsgButtons::YesNo, {}, ui::MsgIcon::Question) == ui::MsgResult::Yes;
    };
    const modOpenWorkspace::OpenResult result = modOpenWorkspace::OpenTheWorkspace(request);
    ShowAll(result.Messages);
    return {result.Succeeded, !result.Succeeded && result.RestartOpenCommand};
}

bool SaveWorkspace(runtime::ProgressSink* progress)
{
    modSaveWorkspace::SaveRequest request;
    request.Progress = progress;
    std::optional<modHTMLDocumenter::ReportFiles> reports = ReportFilesOfState();
    request.Reports = &*reports;
    request.AskAboutChangedFile = &AskAboutChangedFile;
    const modSaveWorkspace::SaveResult result = modSaveWorkspace::SaveTheWorkspace(request);
    ShowAll(result.Messages);
    return result.Succeeded;
}

bool SaveWorkspaceAs(const QString& path, runtime::ProgressSink* progress)
{
    modSaveWorkspace::SaveRequest request;
    request.Progress = progress;
    std::optional<modHTMLDocumenter::ReportFiles> reports = ReportFilesOfState();
    request.Reports = &*reports;
    request.AskAboutChangedFile = &AskAboutChangedFile;
    const modSaveWorkspace::SaveResult result = modSaveWorkspace::SaveTheWorkspaceAs(path, request);
    ShowAll(result.Messages);
    return result.Succeeded;
}

void CloseForExit()
{
    ShowAll(modCloseWorkspace::ExitTheProgram(modCloseWorkspace::SaveAnswer::No).Messages);
}

} // namespace modFileCommands
