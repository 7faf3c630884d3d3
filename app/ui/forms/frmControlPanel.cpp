#include "app/ui/forms/frmControlPanel.h"

#include "app/ui/forms/MainWindowCalls.h"
#include "app/ui/forms/frmTheMainForm.h"
#include "app/ui/forms/modMiscellaneousCode.h"
#include "app/ui/logic/GeospatialTab.h"
#include "app/ui/logic/CovarianceTab.h"
#include "app/ui/logic/HalfwayProtocol.h"
#include "app/ui/logic/PanelFill.h"
#include "platform/ui/UiServices.h"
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

frmControlPanel::~frmControlPanel() = default;

MainWindowCalls& frmControlPanel::Calls()
{
    if (!m_calls)
        m_calls = std::make_unique<MainWindowCalls>(qobject_cast<frmTheMainForm*>(window()));
    return *m_calls;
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
    ShowEntriesOfCurrentContaminant();
}

void frmControlPanel::ShowEntriesOfCurrentContaminant()
{
    ProgramState& state = State();
    m_entriesShownFor = 0;
    const auto parameters = uilogic::GeospatialParametersOf(state, state.CurrentContaminantIndex);
    if (!state.WorkspaceDatabase.IsOpen() || state.CurrentContaminantIndex < 1 || !parameters)
        return;
    uilogic::SetupConeForm(m_model, state);
    uilogic::FillInTheForm(m_model, *parameters, Calls(), state);
    m_entriesShownFor = state.CurrentContaminantIndex;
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
    const uilogic::PanelCheck verdict = uilogic::HalfwayCheck(m_model, Calls(), State());
    if (verdict.Ok)
        return;
    ui::MsgBox(verdict.Message);
    // A box the panel does not show cannot take the focus; the message suffices then.
    if (!verdict.FocusControl.isEmpty()) {
        if (auto* box = findChild<QWidget*>(verdict.FocusControl); box && box->isVisible() && box->isEnabled())
            box->setFocus();
    }
}

void frmControlPanel::HalfwayLoad()
{
    // Entries never filled for the current contaminant would store empties over its values.
    if (m_entriesShownFor < 1 || m_entriesShownFor != State().CurrentContaminantIndex)
        return;
    uilogic::HalfwayLoad(m_model, State());
}

void frmControlPanel::FillTheMultipleModelGrid(const std::vector<long>& analyteSelectorIndexes)
{
    const uilogic::PooledContaminantGrid contents = uilogic::FillTheMultipleModelGrid(analyteSelectorIndexes, State());
    ui::EditableGrid& grid = *m_multipleModelGrid;
    grid.Clear();
    grid.SetCols(2);
    grid.SetFixedCols(0);
    grid.SetRows(int(contents.Rows.size()));
    grid.SetFixedRows(1);
    for (int row = 0; row < int(contents.Rows.size()); ++row) {
        for (int col = 0; col < 2; ++col) {
            grid.SetTextMatrix(row, col, contents.Rows[std::size_t(row)][std::size_t(col)]);
            grid.SetCellBold(row, col, false);
        }
    }
    const auto widths = uilogic::PooledContaminantGrid::ColumnWidths(grid.width());
    grid.SetColWidth(0, widths[0]);
    grid.SetColWidth(1, widths[1]);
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
