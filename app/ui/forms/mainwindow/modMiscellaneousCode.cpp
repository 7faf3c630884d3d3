/*
 * Keeps two folders and the main window's callbacks in function-local statics, and runs the
 * workspace reset on top of them. The dialog folder is an override: while it is empty DialogFolder
 * asks modStartFolder, so clearing it undoes the choice of the program folder. The reset reaches
 * the main window through the registered hooks and modUserInterface, and an empty hook is skipped.
 */
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/lifecycle/modStartFolder.h"

#include "app/ui/forms/dataentry/frmAnalyteInformationForm.h"
#include "app/ui/forms/mainwindow/modUserInterface.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace modMiscellaneousCode {

namespace {

QString& WorkingFolderValue()
{
    static QString folder;
    return folder;
}

QString& DialogFolderValue()
{
    static QString folder;
    return folder;
}

} // namespace

void RefreshAllControls(QWidget* form)
{
    if (!form)
        return;
    for (QWidget* child : form->findChildren<QWidget*>())
        child->repaint();
}

// The zero is stored as a 16-bit integer, so the result's type can differ from that of value.
QVariant ValueOrZero(const QVariant& value, bool zero) { return zero ? QVariant(qint16(0)) : value; }

QString WorkingFolder()
{
    if (WorkingFolderValue().isEmpty())
        return runtime::ProgramFolder();
    return WorkingFolderValue();
}

void SetWorkingFolder(const QString& folder) { WorkingFolderValue() = folder; }

void RememberWorkingFolderOf(const QString& chosenPath)
{
    // An empty path leaves the remembered folders as they were. Otherwise the file name is cut
    // off: /data/a.csv makes /data the working folder.
    if (chosenPath.isEmpty())
        return;
    SetWorkingFolder(QFileInfo(chosenPath).absolutePath());
    modStartFolder::RememberFolderOf(chosenPath);
}

QString DialogFolder()
{
    if (!DialogFolderValue().isEmpty())
        return DialogFolderValue();
    return modStartFolder::StartFolder();
}

void ChangeToWorkingDirectory() { DialogFolderValue().clear(); }

void ChangeToProgramDirectory() { DialogFolderValue() = runtime::ProgramFolder(); }

namespace {

MainWindowHooks& Hooks()
{
    static MainWindowHooks hooks;
    return hooks;
}

void Run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

} // namespace

void SetMainWindowHooks(MainWindowHooks hooks) { Hooks() = std::move(hooks); }

void ResetWorkspaceState()
{
    const ui::ScopedWaitCursor hourglass;
    modGlobalVariables::ReleaseGlobalVariables();
    Run(Hooks().ClearForReset);
    HideAnalyteInformationForm();
    modGlobalVariables::InitializeGlobalVariables();
    modUserInterface::ResetUserInterface();
    Run(Hooks().ApplyCommandRules);
    // Set after InitializeGlobalVariables, because a mark put on the earlier state would go when
    // that state is released.
    State().ControlPanelNeedsSetup = true;
}

void ResetupTheAnalyzeForm() { Run(Hooks().SetupAnalyzeForm); }

void OpenWebPage(const QString& address, const QString& page)
{
    if (ui::OpenDocument(QUrl(address)))
        return;
    ui::MsgBox("No web browser could be started to show " + page + ".  Its address is " + address +
               "; open it in a web browser.");
}

} // namespace modMiscellaneousCode
