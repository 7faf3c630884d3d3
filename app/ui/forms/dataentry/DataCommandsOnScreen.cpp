#include "app/ui/forms/dataentry/DataCommandsOnScreen.h"

#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/dataentry/frmContaminantInclusionForm.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/EditableGrid.h"

#include <QApplication>

modDataCommands::DataEditorAnswer DataCommandsOnScreen::ShowDataEditor(const modDataCommands::DataEditorRequest& r)
{
    frmDataEditor editor(&m_main);
    editor.SetPlexaFile(r.PlexaFile);
    for (long p = 1; p <= r.ChemicalIdNumbers.Count(); ++p) {
        editor.SetChemicalIdNumbers(p, r.ChemicalIdNumbers(p));
        editor.SetContaminantNames(p, r.ContaminantNames(p));
        editor.SetCasNumbers(p, r.CasNumbers(p));
    }
    editor.SetNamesColumnIndex(r.NamesColumnIndex);
    editor.SetMediaColumnIndex(r.MediaColumnIndex);
    editor.SetEastingColumn(r.EastingColumn);
    editor.SetNorthingColumn(r.NorthingColumn);
    editor.SetVerticalColumn(r.VerticalColumn);
    editor.SetDetectColumn(r.DetectColumn);
    editor.SetCasNumberColumn(r.CasNumberColumn);
    editor.SetNumberOfDataImportColumns(r.NumberOfDataImportColumns);
    editor.SetAutomaticErrorChecking(true);
    editor.SetMediaName(r.MediaName);
    editor.SetRecordSetName(r.RecordSetName);
    for (long role = r.PrimaryDataColumn.LBound(); role <= r.PrimaryDataColumn.UBound(); ++role)
        editor.SetPrimaryDataColumn(role, r.PrimaryDataColumn(role));
    for (long i = 1; i <= r.FieldIndicesToSuppress.Count(); ++i)
        editor.SetFieldIndicesToSuppress(i, r.FieldIndicesToSuppress(i));
    editor.SetByContaminant(true);
    // The editor takes its own pointer; ours would hide it.
    const int depth = m_waitDepth;
    for (int i = 0; i < depth; ++i)
        QApplication::restoreOverrideCursor();
    editor.ShowEditor();
    for (int i = 0; i < depth; ++i)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    modDataCommands::DataEditorAnswer answer;
    answer.Canceled = editor.EditingWasCanceled();
    if (r.ChemicalIdNumbers.Count() > 0) {
        answer.CasNumbers.ReDim(1, r.ChemicalIdNumbers.Count());
        for (long p = 1; p <= r.ChemicalIdNumbers.Count(); ++p)
            answer.CasNumbers(p) = editor.CasNumbers(p);
    }
    editor.UnloadDataEditor();
    return answer;
}

NewContaminantAnswer DataCommandsOnScreen::AskForNewContaminant(const clsMediaData& media)
{
    return ::AskForNewContaminant(media, &m_main);
}

void DataCommandsOnScreen::ShowContaminantManager()
{
    frmContaminantInclusionForm manager(&m_main);
    manager.exec();
}

void DataCommandsOnScreen::SetUpTheProfessionalJudgmentView(const QString& name)
{
    m_main.SetUpTheProfessionalJudgmentView(State().WorkspaceDatabase, name);
}

void DataCommandsOnScreen::PressToolbarKey(const QString& key) { MainWindowCalls(&m_main).PressToolbarKey(key); }

void DataCommandsOnScreen::ApplyRules() { m_main.ControlMenuAndToolBarPropertiesOfMainForm(); }

void DataCommandsOnScreen::ClearPointInformationGrid()
{
    ui::EditableGrid* grid = m_main.ControlPanel()->grdPointInformation();
    if (grid)
        grid->SetRows(grid->FixedRows());
}

void DataCommandsOnScreen::ResetupTheAnalyzeForm() { modMiscellaneousCode::ResetupTheAnalyzeForm(); }

void DataCommandsOnScreen::SetupAnalyzeForm() { m_main.ControlPanel()->SetupAnalyzeForm(); }

void DataCommandsOnScreen::SetRegisteredOnlyBox(bool checked)
{
    frmControlPanel* panel = m_main.ControlPanel();
    panel->Model().SetChecked(uilogic::PanelControl::chkIncludeOnlyRegisteredContaminants, checked);
    panel->ShowEntries();
}

uilogic::SelectorList& DataCommandsOnScreen::AnalyteComboBox()
{
    return m_main.ControlPanel()->Connections().AnalyteComboBox();
}

void DataCommandsOnScreen::AnalyteComboBox_Click() { m_main.ControlPanel()->Connections().AnalyteComboBox_Click(); }

void DataCommandsOnScreen::SetWaitPointer(bool wait)
{
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_waitDepth;
    } else if (m_waitDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitDepth;
    }
}

runtime::ProgressSink* DataCommandsOnScreen::StatusBar() { return m_main.StatusBarSink(); }

void mnuEditData_Click(frmTheMainForm& main)
{
    DataCommandsOnScreen windows(main);
    modDataCommands::mnuEditData_Click(windows);
}

void mnuAddANewContaminant_Click(frmTheMainForm& main)
{
    DataCommandsOnScreen windows(main);
    modDataCommands::mnuAddANewContaminant_Click(windows);
}

void ContaminantMangerMenu_Click(frmTheMainForm& main)
{
    DataCommandsOnScreen windows(main);
    modDataCommands::ContaminantMangerMenu_Click(windows);
}

