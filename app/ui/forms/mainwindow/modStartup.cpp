/*
 * Builds the main window and brings the program to its state without a workspace behind a splash
 * window. The message sink and the icon theme are set before the main window exists, and the state
 * is reset before the map window and control panel are shown. The caller owns the window returned.
 */
#include "app/ui/forms/mainwindow/modStartup.h"

#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmSplash.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/forms/mainwindow/modProgramSettings.h"
#include "app/modelling/modModellingMessages.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "platform/ui/UiServices.h"
#include "platform/runtime/ProgramFolder.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

namespace modStartup {

int ControlPanelLeft(int frameWidth, int panelWidth)
{
    // Leaves a gap of a twentieth of the panel's width at the right: a frame of 1000 and a panel
    // of 200 give 790.
    return int(std::lround(double(frameWidth) - 1.05 * double(panelWidth)));
}

std::unique_ptr<frmTheMainForm> Main()
{
    // Modelling and drawing have no windows: what they have to say is shown in a message box.
    modModellingMessages::SetMessageSink([](const QString& text) { ui::MsgBox(text); });
    modProgramSettings::ApplyIconTheme();
    auto main = std::make_unique<frmTheMainForm>();
    main->showMaximized();
    {
        frmSplash splash;
        splash.show();
        splash.repaint();
        modWorkspaceFiles::RemoveFilesOfEndedProcesses(runtime::ProgramFolder());
        modMiscellaneousCode::ResetWorkspaceState();
        main->LoadRecentWorkspaceList();
        main->ShowMapWindow();
        QMdiSubWindow* panel = main->ControlPanelFrame();
        // The viewport's width is read after showMaximized, and only the horizontal position
        // changes.
        panel->move(ControlPanelLeft(main->MdiArea()->viewport()->width(), panel->width()), panel->y());
        main->ShowControlPanel();
        splash.hide();
    }
    return main;
}

} // namespace modStartup
