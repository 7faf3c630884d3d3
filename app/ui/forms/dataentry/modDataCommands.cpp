#include "app/ui/forms/dataentry/modDataCommands.h"

#include "app/workspace/lifecycle/modAddContaminant.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/lifecycle/modDataWriteBack.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/query/modDataQuery.h"
#include "platform/dao/JetSql.h"
#include "platform/ui/UiServices.h"

namespace modDataCommands {

namespace {

namespace utilities = modDataManagerUtilities;


const QString kEmptyTableQuestion = QStringLiteral(
    "You must have at least one data point for each contaminant. If you do not add a data point now, no changes will "
    "be made. Do you wish to correct them now?");

// Restores the default pointer on every way out of a command.
class WaitPointer {
public:
    explicit WaitPointer(DataCommandWindows& windows) : m_windows(windows) { m_windows.SetWaitPointer(true); }
    ~WaitPointer() { m_windows.SetWaitPointer(false); }

private:
    DataCommandWindows& m_windows;
};

long FieldIndex(const SelectedDataLayout& layout, SelectedDataLayout::Role role)
{
    return layout.PrimaryDataColumns(role) - 1;
}

long RowCount(dao::Database& db, const QString& table)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + dao::JetSql::bracket(table),
                                         dao::RecordsetType::Snapshot);
    return rs.Fields(0).Value().toLong();
}

// The analyses read the data of the current item afresh; what the retrieval cannot read
// leaves the arrays empty, and the redraw that follows reports it.
void RetrieveQuietly(ProgramState& s)
{
    try {
        modDataQuery::RetrieveDataArraysForAnalysis(s);
    } catch (const std::exception&) {
    }
}

long IncludedContaminantsOfMedium(const ProgramState& s, long medium)
{
    long included = 0;
    for (long k = 1; k <= s.NumberOfMediaContaminants(medium); ++k)
        if (s.ContaminantIsIncluded(s.MediaTypeContaminantArray(k, medium)))
            ++included;
    return included;
}

} // namespace

EditedContaminants ChooseContaminantsToEdit(long chemicalId, long numberOfContaminants,
                                            long numberOfContaminantsInThisMedia, long medium, const ProgramState& s)
{
    std::vector<long> ids;
    if (chemicalId > numberOfContaminants) {
        for (long k = 1; k <= numberOfContaminantsInThisMedia; ++k) {
            const long c = s.MediaTypeContaminantArray(k, medium);
            if (s.ContaminantIsIncluded(c))
                ids.push_back(c);
        }
    } else {
        ids.push_back(chemicalId);
    }
    EditedContaminants edited;
    if (ids.empty())
        return edited;
    edited.Ids = runtime::Array1<long>::FromVector(ids, 1);
    edited.Names.ReDim(1, long(ids.size()));
    edited.CasNumbers.ReDim(1, long(ids.size()));
    for (long p = 1; p <= long(ids.size()); ++p) {
        const long c = edited.Ids(p);
        edited.Names(p) = s.ContaminantNames(c);
        edited.CasNumbers(p) = c <= s.CasNumbers.UBound() ? s.CasNumbers(c) : QString();
    }
    return edited;
}

DataEditorRequest BuildDataEditorRequest(dao::Database& db, const EditedContaminants& edited,
                                         const SelectedDataLayout& layout, const QString& mediaName)
{
    using R = SelectedDataLayout;
    DataEditorRequest request;
    request.PlexaFile = db;
    request.ChemicalIdNumbers = edited.Ids;
    request.ContaminantNames = edited.Names;
    request.CasNumbers = edited.CasNumbers;
    request.NamesColumnIndex = FieldIndex(layout, R::NameRole);
    request.MediaColumnIndex = FieldIndex(layout, R::MediaRole);
    request.EastingColumn = FieldIndex(layout, R::EastingRole);
    request.NorthingColumn = FieldIndex(layout, R::NorthingRole);
    request.VerticalColumn = FieldIndex(layout, R::DepthRole);
    request.DetectColumn = FieldIndex(layout, R::DetectRole);
    // A CAS column that is the last import column is a CAS column all the same: the editor
    // must write the numbers into it, since it is hidden from the grid.
    const bool casPresent = layout.HasColumn(R::CasNumberRole);
    request.CasNumberColumn = casPresent ? FieldIndex(layout, R::CasNumberRole) : -1;
    request.NumberOfDataImportColumns = layout.TotalNumberOfImportColumns;
    request.MediaName = mediaName;
    request.RecordSetName = utilities::TemporarySelectedDataTable;
    request.PrimaryDataColumn = layout.PrimaryDataColumns;
    const long n = layout.TotalNumberOfImportColumns;
    std::vector<long> hidden{FieldIndex(layout, R::NameRole), n, n + 1, n + 2, n + 3, FieldIndex(layout, R::MediaRole)};
    if (casPresent)
        hidden.push_back(FieldIndex(layout, R::CasNumberRole));
    request.FieldIndicesToSuppress = runtime::Array1<long>::FromVector(hidden, 1);
    return request;
}

bool InitializeAndShowTheDataEditor(DataCommandWindows& windows, long chemicalId, long numberOfContaminantsInThisMedia,
                                    const clsMediaData& media, runtime::Array1<QString>& namesUsed,
                                    runtime::Array1<long>& idsUsed, ProgramState& s)
{
    const SelectedDataLayout layout = SelectedDataLayout::FromState(s);
    for (;;) {
        const EditedContaminants edited = ChooseContaminantsToEdit(chemicalId, s.NumberOfContaminants,
                                                                   numberOfContaminantsInThisMedia, media.MediaID(), s);
        namesUsed = edited.Names;
        idsUsed = edited.Ids;
        const DataEditorAnswer answer = windows.ShowDataEditor(
            BuildDataEditorRequest(s.WorkspaceDatabase, edited, layout, media.MediaString(media.MediaID())));
        if (answer.Canceled)
            return false;
        long rows = 0;
        try {
            rows = RowCount(s.WorkspaceDatabase, utilities::TemporarySelectedDataTable);
        } catch (const std::exception&) {
            rows = 0;
        }
        if (rows == 0) {
            if (ui::MsgBox(kEmptyTableQuestion, ui::MsgButtons::YesNo) == ui::MsgResult::No)
                return false;
            continue;
        }
        for (long p = 1; p <= edited.Ids.Count(); ++p)
            if (p <= answer.CasNumbers.UBound() && edited.Ids(p) <= s.CasNumbers.UBound())
                s.CasNumbers(edited.Ids(p)) = answer.CasNumbers(p);
        return true;
    }
}

void mnuEditData_Click(DataCommandWindows& windows, ProgramState& s)
{
    WaitPointer pointer(windows);
    const long medium = s.MediaData->MediaID();
    const long current = s.CurrentContaminantIndex;
    if (medium == modProfessionalJudgmentData::kProfessionalJudgmentMedium) {
        windows.SetUpTheProfessionalJudgmentView(s.ContaminantNames(current));
        RetrieveQuietly(s);
        s.PictureContent = 1;
        windows.ApplyRules();
        windows.ClearPointInformationGrid();
        windows.PressToolbarKey(QStringLiteral("PriorMu"));
        return;
    }
    if (current > s.NumberOfContaminants && IncludedContaminantsOfMedium(s, medium) == 0) {
        ui::MsgBox(QStringLiteral("There are no included contaminants to edit in this medium."));
        return;
    }
    const SelectedDataLayout layout = SelectedDataLayout::FromState(s);
    bool ok = false;
    QString failure;
    utilities::BuildTemporarySelectedData(s.WorkspaceDatabase, FieldIndex(layout, SelectedDataLayout::MediaRole),
                                          s.NumberOfContaminants, s.MediaData->MediaString(qint32(medium)), current, ok,
                                          &failure);
    if (!ok) {
        ui::MsgBox(QStringLiteral("The data could not be prepared for editing (%1).").arg(failure));
        return;
    }
    const runtime::Array1<QString> casBefore = s.CasNumbers;
    runtime::Array1<QString> names;
    runtime::Array1<long> ids;
    if (!InitializeAndShowTheDataEditor(windows, current, s.NumberOfMediaContaminants(medium), *s.MediaData, names,
                                        ids, s))
        return;
    const modDataWriteBack::WriteBackResult result = modDataWriteBack::WriteBackEditedData(ids, names, s);
    if (!result.Ok) {
        s.CasNumbers = casBefore;
        if (!result.Message.isEmpty())
            ui::MsgBox(result.Message);
        return;
    }
    RetrieveQuietly(s);
    s.PictureContent = 1;
    windows.ApplyRules();
    windows.ClearPointInformationGrid();
    windows.ResetupTheAnalyzeForm();
    windows.PressToolbarKey(QStringLiteral("DataTool"));
}

QString DuplicateContaminantQuestion(bool nameFound, bool casFound, const QString& name, const QString& casNumber,
                                     const QString& fullMediaName)
{
    QString start;
    if (nameFound && casFound)
        start = "Both the name " + name + " and CAS number " + casNumber;
    else if (nameFound)
        start = "The name " + name;
    else if (casFound)
        start = "The CAS number " + casNumber;
    else
        return {};
    return start + " already exists for the media type " + fullMediaName
           + ". Are you sure you want to continue with adding this as a new contaminant?";
}

void mnuAddANewContaminant_Click(DataCommandWindows& windows, ProgramState& s)
{
    const NewContaminantAnswer answer = windows.AskForNewContaminant(*s.MediaData);
    if (!answer.ok)
        return;
    const long m = answer.medium;
    const bool nameFound = modAddContaminant::ContaminantNameExistsInMedia(
        m, answer.name, s.ContaminantNames, s.NumberOfMediaContaminants(m), s.MediaTypeContaminantArray);
    const bool casFound = !answer.casNumber.isEmpty()
                          && modAddContaminant::CasNumberExistsInMedia(m, answer.casNumber, s.CasNumbers,
                                                                       s.NumberOfMediaContaminants(m),
                                                                       s.MediaTypeContaminantArray);
    const QString question =
        DuplicateContaminantQuestion(nameFound, casFound, answer.name, answer.casNumber, s.MediaData->FullMediaName(m));
    if (!question.isEmpty() && ui::MsgBox(question, ui::MsgButtons::YesNo) == ui::MsgResult::No)
        return;

    WaitPointer pointer(windows);
    s.ContaminantNames(0) = answer.name;
    s.CasNumbers(0) = answer.casNumber;
    const SelectedDataLayout layout = SelectedDataLayout::FromState(s);
    bool ok = false;
    QString failure;
    utilities::BuildTemporarySelectedData(s.WorkspaceDatabase, FieldIndex(layout, SelectedDataLayout::MediaRole),
                                          s.NumberOfContaminants, s.MediaData->MediaString(qint32(m)), 0, ok, &failure);
    if (!ok) {
        ui::MsgBox(QStringLiteral("The data could not be prepared for editing (%1).").arg(failure));
        return;
    }
    clsMediaData media = *s.MediaData;
    media.setMediaID(qint32(m));
    runtime::Array1<QString> names;
    runtime::Array1<long> ids;
    if (!InitializeAndShowTheDataEditor(windows, 0, s.NumberOfMediaContaminants(m), media, names, ids, s))
        return;
    const modDataWriteBack::WriteBackResult result = modDataWriteBack::AddNewContaminantAndWriteBack(
        answer.name, answer.casNumber, m, names, windows.StatusBar(), s);
    if (!result.Ok) {
        ui::MsgBox(result.Message);
        return;
    }
    s.ControlPanelNeedsSetup = true;
    windows.SetupAnalyzeForm();
    RetrieveQuietly(s);
    windows.PressToolbarKey(QStringLiteral("DataTool"));
}

void RefreshAfterInclusionChange(DataCommandWindows& windows, ProgramState& s)
{
    uilogic::SelectorList& analytes = windows.AnalyteComboBox();
    uilogic::ChangeTheAnalysisType(analytes, s);
    analytes.ListIndex = analytes.Items.isEmpty() ? -1 : 0;
    windows.AnalyteComboBox_Click();
    windows.ApplyRules();
    windows.PressToolbarKey(s.MediaData->MediaID() == modProfessionalJudgmentData::kProfessionalJudgmentMedium ? QStringLiteral("PriorMu")
                                                                                   : QStringLiteral("DataTool"));
}

void ContaminantMangerMenu_Click(DataCommandWindows& windows, ProgramState& s)
{
    windows.ShowContaminantManager();
    windows.SetRegisteredOnlyBox(s.ShowOnlyRegisteredContaminants);
    RefreshAfterInclusionChange(windows, s);
}

} // namespace modDataCommands
