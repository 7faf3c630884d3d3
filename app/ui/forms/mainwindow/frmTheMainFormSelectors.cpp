// The main window's selectors: the controller's calls into the panel, the data layer and the
// map window, and the selector interface the control panel's set-up drives.

#include "app/graphics/MasterGraphControl.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/frmTheMainFormSelectors.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mapwindow/MapInteractionController.h"
#include "app/ui/logic/mapwindow/PolygonEditing.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QToolBar>

namespace {

constexpr qint32 ProfessionalJudgment = 8;

QString ItemName(const ProgramState& s, long c)
{
    return uilogic::HasElement(s.ContaminantNames, c) ? s.ContaminantNames(c) : QString();
}

} // namespace

void frmTheMainForm::SelectorCallsOfMain::HalfwayCheck() { m_main.ControlPanel()->HalfwayCheck(); }
void frmTheMainForm::SelectorCallsOfMain::HalfwayLoad() { m_main.ControlPanel()->HalfwayLoad(); }

void frmTheMainForm::SelectorCallsOfMain::RetrieveDataArraysForAnalysis()
{
    ProgramState& s = State();
    const long c = s.CurrentContaminantIndex;
    try {
        modDataQuery::RetrieveDataArraysForAnalysis(s);
        if (s.MediaData && s.MediaData->MediaID() == ProfessionalJudgment)
            if (const auto grid = uilogic::GeospatialParametersOf(s, c))
                modDatabaseOperations::SetGridFromProfessionalJudgmentDefinition(s.WorkspaceDatabase,
                                                                                 ItemName(s, c), *grid);
    } catch (const std::exception& e) {
        ui::MsgBox("The data of " + ItemName(s, c) + " could not be read (" + QString::fromUtf8(e.what()) + ").");
    }
}

void frmTheMainForm::SelectorCallsOfMain::CheckSpaceDefinitionLayering() { modPolygonalCode::CheckSpaceDefinitionLayering(State()); }

void frmTheMainForm::SelectorCallsOfMain::ConfigureSpatialInclusions()
{
    uilogic::ConfigureSpatialInclusionsOfState(State());
}

void frmTheMainForm::SelectorCallsOfMain::Redraw() { m_main.RedrawPicture(false); }
void frmTheMainForm::SelectorCallsOfMain::PressToolbarKey(const QString& key) { m_main.TheMainToolBar_ButtonClick(key); }
void frmTheMainForm::SelectorCallsOfMain::ApplyRules() { m_main.ControlMenuAndToolBarPropertiesOfMainForm(); }
void frmTheMainForm::SelectorCallsOfMain::Tell(const QString& message) { ui::MsgBox(message); }
// The line controls are hidden; the map window makes them again for the next polygon.
void frmTheMainForm::SelectorCallsOfMain::UnloadPolygonLineControls() { m_main.MapWindow()->Host().HidePolygonLineControls(); }
void frmTheMainForm::SelectorCallsOfMain::PositionPolygonLineControls() { m_main.MapWindow()->Host().PositionPolygonLineControls(); }
void frmTheMainForm::SelectorCallsOfMain::ResetupTheAnalyzeForm() { m_main.ControlPanel()->SetupAnalyzeForm(); }

void frmTheMainForm::SelectorCallsOfMain::ShowMultipleModelGrid(const std::vector<long>& listedContaminants)
{
    frmControlPanel* panel = m_main.ControlPanel();
    ui::EditableGrid* grid = panel->MultipleModelGrid();
    if (const QWidget* frame = panel->findChild<QWidget*>(QStringLiteral("SearchDesignFrame")))
        grid->resize(int(0.95 * frame->width()), grid->height());
    panel->FillTheMultipleModelGrid(listedContaminants);
    grid->show();
}
void frmTheMainForm::SelectorCallsOfMain::HideMultipleModelGrid() { m_main.ControlPanel()->MultipleModelGrid()->hide(); }
void frmTheMainForm::SelectorCallsOfMain::ClearPointInformationGrid() { m_main.ControlPanel()->grdPointInformation()->Clear(); }

void frmTheMainForm::SelectorCallsOfMain::ChangeTheAnalysisType(uilogic::SelectorList& analytes)
{
    uilogic::ChangeTheAnalysisType(analytes, State());
}
void frmTheMainForm::SelectorCallsOfMain::FillInTheAnalyteCombobox(uilogic::SelectorList& analytes)
{
    uilogic::FillInTheAnalyteCombobox(analytes, State());
}

void frmTheMainForm::SelectorCallsOfMain::SetBusyPointer(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}


void frmTheMainForm::ConnectPanelToSelectors()
{
    ControlPanelConnections& c = m_controlPanel->Connections();
    c.buttonClick = [this](const QString& key) { TheMainToolBar_ButtonClick(key); };
    c.mediaClick = [this] { cmbMedia_Click(); };
    c.analyteClick = [this] { AnalyteComboBox_Click(); };
    c.labelClick = [this] { LabelCombo_Click(); };
    c.fillAnalysisTypes = [this] { FillInTheAnalysisTypeComboBox(); };
    c.changeTheMedia = [this](qint32 mediaId) { ChangeTheMedia(mediaId); };
    c.setupReportWindowsMenu = [this] { SetupReportNameItems(); };
}

uilogic::ContextSelectors& frmTheMainForm::Selectors()
{
    if (!m_selectors) {
        ControlPanelConnections& lists = ControlPanel()->Connections();
        m_selectorCalls = std::make_unique<SelectorCallsOfMain>(*this);
        m_selectors = std::make_unique<uilogic::ContextSelectors>(lists.cmbAnalysisType(), lists.cmbMedia(),
                                                                  lists.AnalyteComboBox(), *m_selectorCalls);
    }
    return *m_selectors;
}

void frmTheMainForm::AfterSelectorChoice(uilogic::SwitchOutcome outcome)
{
    m_lastSwitch = outcome;
    SyncSelectorWidgets();
}

uilogic::SelectorList& frmTheMainForm::cmbMedia() { return ControlPanel()->Connections().cmbMedia(); }
uilogic::SelectorList& frmTheMainForm::AnalyteComboBox() { return ControlPanel()->Connections().AnalyteComboBox(); }
uilogic::SelectorList& frmTheMainForm::LabelCombo() { return ControlPanel()->Connections().LabelCombo(); }

void frmTheMainForm::cmbAnalysisType_Click() { AfterSelectorChoice(Selectors().cmbAnalysisType_Click()); }
void frmTheMainForm::cmbMedia_Click() { AfterSelectorChoice(Selectors().cmbMedia_Click()); }
void frmTheMainForm::AnalyteComboBox_Click() { AfterSelectorChoice(Selectors().AnalyteComboBox_Click()); }
void frmTheMainForm::FillInTheAnalysisTypeComboBox() { AfterSelectorChoice(Selectors().FillInTheAnalysisTypeComboBox()); }
void frmTheMainForm::ChangeTheMedia(qint32 mediaId) { AfterSelectorChoice(Selectors().ChangeTheMedia(mediaId)); }

void frmTheMainForm::MakeSpaceDefinitionKeyACheckButton()
{
    ControlPanel()->Connections().MakeSpaceDefinitionKeyACheckButton();
}
void frmTheMainForm::CheckMenuItem(const QString& menu) { ControlPanel()->Connections().CheckMenuItem(menu); }
void frmTheMainForm::EnableGraphicsPictureBox() { ControlPanel()->Connections().EnableGraphicsPictureBox(); }
void frmTheMainForm::SetupReportWindowsMenu() { ControlPanel()->Connections().SetupReportWindowsMenu(); }
void frmTheMainForm::DisableControls(const QStringList& names) { ControlPanel()->Connections().DisableControls(names); }

void frmTheMainForm::RedrawPicture(bool twoDimensionalOnly)
{
    frmMap* map = MapWindow();
    graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), StatusBarSink(), nullptr,
                                 twoDimensionalOnly, Drawing());
}

void frmTheMainForm::RefreshControlPanel() { ControlPanel()->ShowEntries(); }
