/*
 * Gives the forms shared helpers for centring, repainting and the folders that file dialogs use,
 * and resets the program to a state without a workspace. Two remembered folders form a chain: an
 * empty dialog folder falls back to the working folder, and an empty working folder to the program
 * folder. ResetWorkspaceState releases the globals before it initializes them again, and works
 * without a main window too.
 */
#include "app/ui/forms/modMiscellaneousCode.h"

#include "app/ui/forms/frmControlPanel.h"
#include "app/ui/forms/frmTheMainForm.h"
#include "app/ui/forms/modUserInterface.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

// The hourglass for the length of a scope, whatever way it is left.
class WaitCursor {
public:
    WaitCursor()
    {
        // Override cursors need a QApplication; without one both constructor and destructor do
        // nothing, so Qt's cursor stack stays balanced.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time without having set it.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

QPoint CenteredPosition(const QSize& screen, const QSize& window)
{
    const float left = float(screen.width() - window.width()) / 2.0f;
    const float top = float(screen.height() - window.height()) / 2.0f;
    // Fractions are cut off: a window 801 wide on a screen 1920 wide gives 559.5, so 559. A window
    // larger than the screen gives a negative value, raised to 0 so that its top left corner stays
    // visible.
    return {std::max(0, int(left)), std::max(0, int(top))};
}

void CenterTheForm(QWidget* form)
{
    if (!form)
        return;
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The screen's own corner is added because a second screen may start at, say, x = 1920. The
    // size includes the window frame.
    form->move(area.topLeft() + CenteredPosition(area.size(), form->frameGeometry().size()));
}

void RefreshAllControls(QWidget* form)
{
    if (!form)
        return;
    for (QWidget* child : form->findChildren<QWidget*>())
        child->repaint();
}

QVariant ValueOrZero(const QVariant& value, bool zero) { return zero ? QVariant(qint16(0)) : value; }

QString WorkingFolder()
{
    if (WorkingFolderValue().isEmpty())
        return ProgramFolderPath();
    return WorkingFolderValue();
}

void SetWorkingFolder(const QString& folder) { WorkingFolderValue() = folder; }

void RememberWorkingFolderOf(const QString& chosenPath)
{
    // An empty path, as a cancelled file dialog returns it, keeps the folder as it was.
    if (!chosenPath.isEmpty())
        SetWorkingFolder(QFileInfo(chosenPath).absolutePath());
}

QString DialogFolder()
{
    if (DialogFolderValue().isEmpty())
        return WorkingFolder();
    return DialogFolderValue();
}

void ChangeToWorkingDirectory()
{
    const QString folder = WorkingFolder();
    // A working folder that has since gone sends the dialogs to the program folder, but stays
    // remembered as the working folder.
    DialogFolderValue() = QDir(folder).exists() ? folder : ProgramFolderPath();
}

void ChangeToProgramDirectory() { DialogFolderValue() = ProgramFolderPath(); }

void ResetWorkspaceState()
{
    WaitCursor hourglass;
    modGlobalVariables::ReleaseGlobalVariables();
    frmTheMainForm* main = frmTheMainForm::Instance();
    if (main) {
        main->ControlPanel()->ResetFormVariables();
        main->ShowMapWindow();
        main->ControlPanel()->DisableAll();
    }
    modGlobalVariables::InitializeGlobalVariables();
    modUserInterface::ResetUserInterface();
    if (main)
        main->ControlMenuAndToolBarPropertiesOfMainForm();
    // Set last, so that none of the resets above has the final word on it.
    State().ControlPanelNeedsSetup = true;
}

void ResetupTheAnalyzeForm()
{
    if (frmTheMainForm* main = frmTheMainForm::Instance())
        main->ControlPanel()->SetupAnalyzeForm();
}

} // namespace modMiscellaneousCode
