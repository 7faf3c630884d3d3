#include "app/ui/forms/controlpanel/frmControlPanelConnections.h"

#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/workspace/ProgramState.h"

#include <QAction>

frmTheMainForm* ControlPanelConnections::Main() const { return frmTheMainForm::Instance(); }

void ControlPanelConnections::TheMainToolBar_ButtonClick(const QString& key)
{
    if (buttonClick) {
        buttonClick(key);
        return;
    }
    MainWindowCalls(Main()).PressToolbarKey(key);
}

void ControlPanelConnections::cmbMedia_Click()
{
    if (mediaClick)
        mediaClick();
}

void ControlPanelConnections::AnalyteComboBox_Click()
{
    if (analyteClick)
        analyteClick();
}

void ControlPanelConnections::LabelCombo_Click()
{
    if (labelClick)
        labelClick();
}

void ControlPanelConnections::FillInTheAnalysisTypeComboBox()
{
    if (fillAnalysisTypes) {
        fillAnalysisTypes();
        return;
    }
    const ProgramState& s = State();
    m_analysisTypes.Clear();
    if (!s.AnalysisTypes)
        return;
    for (qint32 i = 1; i <= s.AnalysisTypes->Number(); ++i) {
        if (!s.AnalysisTypes->Setup(i))
            continue;
        if (i == s.AnalysisTypes->SelectedAnalysis())
            m_analysisTypes.ListIndex = int(m_analysisTypes.Items.size());
        m_analysisTypes.Items << s.AnalysisTypes->Name(i);
    }
}

void ControlPanelConnections::ChangeTheMedia(qint32 mediaId)
{
    if (changeTheMedia) {
        changeTheMedia(mediaId);
        return;
    }
    ProgramState& s = State();
    if (!s.MediaData)
        return;
    s.MediaData->setMediaID(mediaId);
    uilogic::FillInTheAnalyteCombobox(m_analytes, s);
    if (!m_analytes.Items.isEmpty()) {
        m_analytes.ListIndex = 0;
        AnalyteComboBox_Click();
    }
}

void ControlPanelConnections::MakeSpaceDefinitionKeyACheckButton()
{
    m_spaceDefinitionKeyChecks = true;
    if (frmTheMainForm* main = Main())
        for (QAction* key : main->findChildren<QAction*>(QStringLiteral("SpaceDefinitionManagerTool")))
            key->setCheckable(true);
}

void ControlPanelConnections::CheckMenuItem(const QString& menu)
{
    m_controls.SetChecked(menu, true);
    if (frmTheMainForm* main = Main())
        for (QAction* item : main->findChildren<QAction*>(menu)) {
            item->setCheckable(true);
            item->setChecked(true);
        }
}

void ControlPanelConnections::EnableGraphicsPictureBox()
{
    m_controls.SetEnabled(QStringLiteral("GraphicsPictureBox"), true);
    if (frmTheMainForm* main = Main())
        if (QWidget* picture = main->MapWindow()->GraphicsPictureBox())
            picture->setEnabled(true);
}

void ControlPanelConnections::SetupReportWindowsMenu()
{
    if (setupReportWindowsMenu)
        setupReportWindowsMenu();
}

void ControlPanelConnections::DisableControls(const QStringList& names)
{
    frmTheMainForm* main = Main();
    for (const QString& name : names) {
        m_controls.SetEnabled(name, false);
        if (!main)
            continue;
        for (QAction* action : main->findChildren<QAction*>(name))
            action->setEnabled(false);
        for (QWidget* widget : main->findChildren<QWidget*>(name))
            widget->setEnabled(false);
    }
}
