#include "app/ui/forms/frmControlPanel.h"

#include "app/ui/forms/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "platform/ui/EditableGrid.h"
#include "platform/runtime/ProgramFolder.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmControlPanel::frmControlPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmControlPanel");
    setWindowTitle("Control Panel");
    auto* layout = new QVBoxLayout(this);
    m_caption = new QLabel(NoWorkspaceText());
    m_caption->setWordWrap(true);
    layout->addWidget(m_caption);
    m_multipleModelGrid = new ui::EditableGrid;
    m_multipleModelGrid->setObjectName("MultipleModelGrid");
    m_multipleModelGrid->hide();
    layout->addWidget(m_multipleModelGrid);
    layout->addStretch(1);
    // The bar is laid over the main window's status bar while a workspace loads or saves.
    m_loadProgressBar = new QProgressBar;
    m_loadProgressBar->setObjectName("LoadProgressBar");
    m_loadProgressBar->setRange(0, 100);
    m_loadProgressBar->hide();
    resize(300, 560);

    // Loading the panel records the program folder as the user's working folder and
    // creates the global state.
    modMiscellaneousCode::SetWorkingFolder(runtime::ProgramFolder());
    modGlobalVariables::InitializeGlobalVariables();
}

QString frmControlPanel::NoWorkspaceText() { return "Open or create a Plexa file to set the analysis parameters."; }

void frmControlPanel::ResetFormVariables()
{
    m_caption->setText(NoWorkspaceText());
    m_multipleModelGrid->Clear();
    m_multipleModelGrid->SetRows(0);
    m_loadProgressBar->setValue(0);
    m_loadProgressBar->hide();
}

void frmControlPanel::DisableAll() { setEnabled(false); }

void frmControlPanel::SetupAnalyzeForm()
{
    ProgramState& state = State();
    if (state.ControlPanelNeedsSetup)
        state.ControlPanelNeedsSetup = false;
    ShowWorkspaceName();
    setEnabled(state.WorkspaceDatabase.IsOpen());
}

void frmControlPanel::ShowWorkspaceName()
{
    const ProgramState& state = State();
    m_caption->setText(state.WorkspaceDatabase.IsOpen() ? QString("Plexa file: %1\nContaminants: %2")
                                                              .arg(QDir::toNativeSeparators(state.WorkspaceFileName))
                                                              .arg(state.NumberOfContaminants)
                                                        : NoWorkspaceText());
}

void frmControlPanel::HalfwayCheck()
{
    // The panel holds no parameter entries of its own yet, so nothing can fail the check.
    State().LastCheckPassed = true;
}

void frmControlPanel::HalfwayLoad()
{
    // Nothing to copy while the panel holds no parameter entries.
}

void frmControlPanel::closeEvent(QCloseEvent* event)
{
    // The close box only hides the panel; it is still needed by every command.
    event->ignore();
    if (parentWidget())
        parentWidget()->hide();
    hide();
    emit HiddenByUser();
}
