#pragma once

#include "app/ui/forms/dataentry/frmAddANewContaminant.h"
#include "app/ui/logic/controlpanel/PanelSetup.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/Progress.h"

#include <QString>

// The Tools menu's data commands: "Edit Data . . ." (mnuEditData), "Add A New Contaminant"
// (mnuAddANewContaminant) and "Contaminant Manager" (ContaminantMangerMenu). The commands
// reach the windows through DataCommandWindows, so tests run them against a fake; messages
// and questions go through ui::MsgBox.
namespace modDataCommands {

// How the data editor is to be set up (fields as 0-based field indices of the table).
struct DataEditorRequest {
    dao::Database PlexaFile;
    runtime::Array1<long> ChemicalIdNumbers;  // 1..p
    runtime::Array1<QString> ContaminantNames;
    runtime::Array1<QString> CasNumbers;
    long NamesColumnIndex = 0;
    long MediaColumnIndex = 0;
    long EastingColumn = 0;
    long NorthingColumn = 0;
    long VerticalColumn = 0;
    long DetectColumn = 0;
    long CasNumberColumn = -1;
    long NumberOfDataImportColumns = 0;
    QString MediaName;
    QString RecordSetName;
    runtime::Array1<long> PrimaryDataColumn;      // roles 0..8
    runtime::Array1<long> FieldIndicesToSuppress;  // 1..6 or 1..7
};

struct DataEditorAnswer {
    bool Canceled = true;
    runtime::Array1<QString> CasNumbers;  // 1..p, as edited
};

// What the commands ask of the windows.
class DataCommandWindows {
public:
    virtual ~DataCommandWindows() = default;
    // Shows a fresh data editor modally and unloads it once its answers are read.
    virtual DataEditorAnswer ShowDataEditor(const DataEditorRequest& request) = 0;
    virtual NewContaminantAnswer AskForNewContaminant(const clsMediaData& media) = 0;
    // "Contaminant Manager", modal, made for this one use.
    virtual void ShowContaminantManager() = 0;
    // The professional-judgement painting view of the named data set.
    virtual void SetUpTheProfessionalJudgmentView(const QString& name) = 0;
    virtual void PressToolbarKey(const QString& key) = 0;
    virtual void ApplyRules() = 0;
    virtual void ClearPointInformationGrid() = 0;
    virtual void ResetupTheAnalyzeForm() = 0;
    virtual void SetupAnalyzeForm() = 0;
    // The control panel's "Show only registered contaminants." box, ticked or cleared
    // without running its handler.
    virtual void SetRegisteredOnlyBox(bool checked) = 0;
    // The main window's analyte selector and the handling of a selection in it.
    virtual uilogic::SelectorList& AnalyteComboBox() = 0;
    virtual void AnalyteComboBox_Click() = 0;
    virtual void SetWaitPointer(bool wait) = 0;
    virtual runtime::ProgressSink* StatusBar() = 0;
};

// The contaminants an edit covers: the one index (0 for a contaminant being added), or for a
// pooled item (index above N) the included contaminants of the medium, in the medium's order.
struct EditedContaminants {
    runtime::Array1<long> Ids;  // 1..p
    runtime::Array1<QString> Names;
    runtime::Array1<QString> CasNumbers;
};
EditedContaminants ChooseContaminantsToEdit(long chemicalId, long numberOfContaminants,
                                            long numberOfContaminantsInThisMedia, long medium,
                                            const ProgramState& state);

// The editor's settings for those contaminants over "Temporary Selected Data": the name,
// media and CAS fields and the four trailing fields are hidden (the editor writes name, CAS
// number and medium itself).
DataEditorRequest BuildDataEditorRequest(dao::Database& db, const EditedContaminants& edited,
                                         const SelectedDataLayout& layout, const QString& mediaName);

// Shows the editor until it is cancelled or submitted with at least one row in the scratch
// table (an empty table asks whether to correct it; No gives up). On success the edited CAS
// numbers are in state.CasNumbers and names and ids list the contaminants edited.
bool InitializeAndShowTheDataEditor(DataCommandWindows& windows, long chemicalId, long numberOfContaminantsInThisMedia,
                                    const clsMediaData& media, runtime::Array1<QString>& namesUsed,
                                    runtime::Array1<long>& idsUsed, ProgramState& state = State());

void mnuEditData_Click(DataCommandWindows& windows, ProgramState& state = State());
void mnuAddANewContaminant_Click(DataCommandWindows& windows, ProgramState& state = State());
void ContaminantMangerMenu_Click(DataCommandWindows& windows, ProgramState& state = State());
// What follows a change of inclusion (the manager's close, the panel's "Show only registered
// contaminants." box): inclusion for the selected analysis, the analyte list and its first
// entry current, the rules, the data map (the prior mean map for medium 8).
void RefreshAfterInclusionChange(DataCommandWindows& windows, ProgramState& state = State());

// The question asked when the name or CAS number is already used in the medium; empty when
// neither is.
QString DuplicateContaminantQuestion(bool nameFound, bool casFound, const QString& name, const QString& casNumber,
                                     const QString& fullMediaName);

} // namespace modDataCommands
