#pragma once

#include "app/ui/forms/dataentry/modDataCommands.h"

class frmTheMainForm;

// The data commands' windows over the main window: the data editor, the new-contaminant
// dialog and the Contaminant Manager shown modally over it, and the control panel's
// point-information grid, registered-only box and the analyte selector it drives.
class DataCommandsOnScreen final : public modDataCommands::DataCommandWindows {
public:
    explicit DataCommandsOnScreen(frmTheMainForm& main) : m_main(main) {}

    modDataCommands::DataEditorAnswer ShowDataEditor(const modDataCommands::DataEditorRequest& request) override;
    NewContaminantAnswer AskForNewContaminant(const clsMediaData& media) override;
    void ShowContaminantManager() override;
    void SetUpTheProfessionalJudgmentView(const QString& name) override;
    void PressToolbarKey(const QString& key) override;
    void ApplyRules() override;
    void ClearPointInformationGrid() override;
    void ResetupTheAnalyzeForm() override;
    void SetupAnalyzeForm() override;
    void SetRegisteredOnlyBox(bool checked) override;
    uilogic::SelectorList& AnalyteComboBox() override;
    void AnalyteComboBox_Click() override;
    void SetWaitPointer(bool wait) override;
    runtime::ProgressSink* StatusBar() override;

private:
    frmTheMainForm& m_main;
    int m_waitDepth = 0;
};

// The Tools menu's entry points, for the main window's menu items.
void mnuEditData_Click(frmTheMainForm& main);
void mnuAddANewContaminant_Click(frmTheMainForm& main);
void ContaminantMangerMenu_Click(frmTheMainForm& main);
