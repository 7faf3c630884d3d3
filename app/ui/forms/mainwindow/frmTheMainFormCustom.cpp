#include "app/risk/modCustomAnalysis.h"
#include "app/ui/forms/dataentry/modUserPicksTableFromDatabase.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/controlpanel/PanelSetup.h"
#include "app/ui/logic/mainwindow/AnalysisRefresh.h"
#include "app/ui/logic/reports/ReportRelevance.h"
#include "app/workspace/ProgramState.h"
#include "custom/OstrelComponent.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/UiServices.h"

void frmTheMainForm::mnuOstrel_Click()
{
    ProgramState& s = State();
    QString failure;
    const auto setup = com::CreateObject<ostrel::ISetupOstrel>(QString::fromLatin1(ostrel::kSetupOstrelClassId), &failure);
    const auto deletion =
        setup ? com::CreateObject<ostrel::IDeleteAnalysis>(QString::fromLatin1(ostrel::kDeleteAnalysisClassId), &failure)
              : nullptr;
    if (!setup || !deletion) {
        ui::MsgBox(failure);
        return;
    }
    setup->setTablePicker(modUserPicksTableFromDatabase::ShowRecordsetSelection);
    const modCustomAnalysis::SetupOutcome outcome =
        modCustomAnalysis::SetupNewCustomCriteriaAnalysis(*setup, *deletion, s.WorkspaceDatabase, *s.AnalysisTypes);
    if (!outcome.failure.isEmpty())
        ui::MsgBox(outcome.failure);
    if (!outcome.ok) {
        ControlMenuAndToolBarPropertiesOfMainForm();
        return;
    }
    // The new analysis is listed but not selected.
    FillInTheAnalysisTypeComboBox();
    RefreshAfterAnalysisChange();
    if (s.TitleFormats && s.AxisFormats)
        modCustomAnalysis::AddAnalysisTitleEntries(*s.TitleFormats, *s.AxisFormats, outcome.analysis - 3);
    uilogic::SelectorList& analytes = AnalyteComboBox();
    uilogic::ChangeTheAnalysisType(analytes, s);
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        AnalyteComboBox_Click();
    }
    SyncSelectorWidgets();
    ControlMenuAndToolBarPropertiesOfMainForm();
    TheMainToolBar_ButtonClick(QStringLiteral("DataTool"));
}

void frmTheMainForm::mnuDeleteThisOstrel_Click()
{
    ProgramState& s = State();
    const qint32 analysis = s.AnalysisTypes->SelectedAnalysis();
    const qint32 before = s.AnalysisTypes->Number();
    if (analysis < 4 || analysis > before)
        return;
    if (ui::MsgBox(QStringLiteral("Are you certain you wish to delete this analysis from your Plexa file?"),
                   ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return;
    QString failure;
    const auto deletion =
        com::CreateObject<ostrel::IDeleteAnalysis>(QString::fromLatin1(ostrel::kDeleteAnalysisClassId), &failure);
    if (!deletion) {
        ui::MsgBox(failure);
        return;
    }
    failure = modCustomAnalysis::DeleteCustomAnalysisFromWorkspace(*deletion, s.WorkspaceDatabase, *s.AnalysisTypes,
                                                                   analysis);
    if (!failure.isEmpty()) {
        // The list and the titles stay as they were: nothing was removed.
        ui::MsgBox(failure);
        return;
    }
    s.AnalysisTypes->setSelectedAnalysis(1);
    FillInTheAnalysisTypeComboBox();
    RefreshAfterAnalysisChange();
    if (s.TitleFormats && s.AxisFormats)
        modCustomAnalysis::RemoveAnalysisTitleEntries(*s.TitleFormats, *s.AxisFormats, analysis - 3, before - 3);
    uilogic::SelectorList& analytes = AnalyteComboBox();
    uilogic::ChangeTheAnalysisType(analytes, s);
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        AnalyteComboBox_Click();
    }
    SyncSelectorWidgets();
    if (uilogic::AChangeInOstrelWouldAffectAutoDocumentation(s.PictureContent, s.UseAnalysisCriteria,
                                                             s.AnalysisTypes->SelectedAnalysis()))
        mbEnableTheAddToReportButton = false;
    ControlMenuAndToolBarPropertiesOfMainForm();
}
