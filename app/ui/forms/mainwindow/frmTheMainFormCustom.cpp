#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/risk/modCustomAnalysis.h"
#include "app/ui/forms/dataentry/modUserPicksTableFromDatabase.h"
#include "app/ui/forms/dialogs/frmExposureCalculationOptions.h"
#include "app/ui/forms/dialogs/frmScreeningCalculationOptions.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "components/ulvane/Ulvane.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/controlpanel/PanelSetup.h"
#include "app/ui/logic/mainwindow/AnalysisRefresh.h"
#include "app/ui/logic/mainwindow/CustomScreenRows.h"
#include "app/ui/logic/mapcommands/MapCommandRunner.h"
#include "app/ui/logic/reports/ReportRelevance.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "custom/OstrelComponent.h"
#include "platform/com/ComRegistry.h"
#include "platform/com/ReportHandOver.h"
#include "platform/ui/UiServices.h"

namespace {

template <class T>
bool Holds(const runtime::Array1<T>& array, long i)
{
    return i >= array.LBound() && i <= array.UBound();
}

// The component's report data from the program's, and the reports it changed back.
void CopyReports(const com::ReportHandOver& from, com::ReportHandOver& to)
{
    for (long i = 1; i <= from.NumberOfReports(); ++i) {
        to.setReportName(i, from.ReportName(i));
        to.setReportDirectory(i, from.ReportDirectory(i));
        to.setTemporaryFile(i, from.TemporaryFile(i));
    }
    to.setCurrentReport(from.CurrentReport());
}

void CopyModified(const com::ReportHandOver& from, com::ReportHandOver& to)
{
    for (long i = 1; i <= from.NumberOfModifiedReports(); ++i) {
        long report = 0;
        if (from.ModifiedReports(i, report))
            to.AddToListOfModifiedReports(report);
    }
}

} // namespace

void frmTheMainForm::ResetThisCustomAnalysis()
{
    ProgramState& s = State();
    const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
    if (analysis < 4 || analysis > s.AnalysisTypes->Number())
        return;
    if (ui::MsgBox(QStringLiteral("Are you sure you want to reset this entire analysis?"), ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return;
    qint32 namePosition = -1;
    qint32 casPosition = -1;
    QString failure;
    if (!modCustomAnalysis::GeneralIndexPositions(s.WorkspaceDatabase, namePosition, casPosition, failure)) {
        ui::MsgBox(failure);
        return;
    }
    const clsAnalysisTypes& types = *s.AnalysisTypes;
    bool ok = false;
    modCustomAnalysis::ResetCustomCriteriaAnalysis(s.WorkspaceDatabase, modCustomAnalysis::kGeneralIndexes, namePosition,
                                                   casPosition, types.Name(analysis), types.NamesFieldIndex(analysis) - 1,
                                                   types.CasNumberFieldIndex(analysis) - 1, ok);
    // The matches are read into the program's arrays when the analysis is selected.
    if (ok)
        ShowAnalysisAfterSetup(analysis);
}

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
    ShowFirstAnalyteOfAnalysis();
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
    ShowFirstAnalyteOfAnalysis();
    if (uilogic::AChangeInOstrelWouldAffectAutoDocumentation(s.PictureContent, s.UseAnalysisCriteria,
                                                             s.AnalysisTypes->SelectedAnalysis()))
        mbEnableTheAddToReportButton = false;
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuViewCustomValues_Click()
{
    ProgramState& s = State();
    const long medium = s.MediaData ? s.MediaData->MediaID() : 0;
    std::vector<long> inMedium;
    if (medium >= 1 && medium <= 9 && s.MediaTypeContaminantArray.IsAllocated())
        for (long i = 1; i <= std::min<long>(s.NumberOfMediaContaminants(medium), s.MediaTypeContaminantArray.UBoundPosition());
             ++i)
            inMedium.push_back(s.MediaTypeContaminantArray(i, medium));
    QString message;
    const modCustomAnalysis::CustomValuesQuery query = modCustomAnalysis::BuildCustomValuesQuery(
        *s.AnalysisTypes, s.CurrentContaminantIndex, s.NumberOfContaminants, inMedium,
        [&s](long c) { return Holds(s.ContaminantIsRegisteredForCurrentAnalysis, c) && s.ContaminantIsRegisteredForCurrentAnalysis(c); },
        [&s](long c) { return Holds(s.ContaminantMatchIndices, c) ? s.ContaminantMatchIndices(c) : 0L; }, message);
    if (query.sql.isEmpty()) {
        ui::MsgBox(message);
        return;
    }
    QString failure;
    const auto view =
        com::CreateObject<ostrel::IViewCustomValues>(QString::fromLatin1(ostrel::kViewCustomValuesClassId), &failure);
    if (!view) {
        ui::MsgBox(failure);
        return;
    }
    std::unique_ptr<dao::Recordset> rows;
    try {
        rows = std::make_unique<dao::Recordset>(
            s.WorkspaceDatabase.OpenRecordset(query.sql, dao::RecordsetType::Dynaset, query.keys));
        view->setFieldsToSuppress(1, modCommonDatabase::FieldLocationGivenFieldName(*rows, QStringLiteral("TableIndexer")));
    } catch (const dao::DaoError& error) {
        ui::MsgBox(QStringLiteral("An error (%1) occured while reading the values of %2.")
                       .arg(error.description(), s.AnalysisTypes->Name(s.AnalysisTypes->SelectedAnalysis())));
        return;
    }
    view->setRecordSet(rows.get());
    for (std::size_t i = 0; i < query.fixedFields.size(); ++i)
        view->setFieldsToBeFixed(qint32(i + 1), query.fixedFields[i]);
    view->setUserCaption(query.caption);
    view->setNumberOfFixedRows(1);
    RunWithReportHandOver([&view](com::ReportHandOver& reports) {
        CopyReports(reports, view->Reports());
        view->ViewCustomValuesInASpreadSheet();
        CopyModified(view->Reports(), reports);
    });
    rows->Close();
    mbEnableTheAddToReportButton = !uilogic::AChangeInOstrelWouldAffectAutoDocumentation(
        s.PictureContent, s.UseAnalysisCriteria, s.AnalysisTypes->SelectedAnalysis());
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuScreenAgainstCustomValues_Click()
{
    ProgramState& s = State();
    const qint32 analysis = s.AnalysisTypes->SelectedAnalysis();
    if (analysis < 4 || analysis > s.AnalysisTypes->Number())
        return;
    QString failure;
    const auto screen = com::CreateObject<ostrel::ICustomScreen>(QString::fromLatin1(ostrel::kCustomScreenClassId), &failure);
    if (!screen) {
        ui::MsgBox(failure);
        return;
    }
    const uilogic::CustomScreenSelection selection = uilogic::CustomScreenRows(
        s, uilogic::IsAContouredMap(s.PictureContent), s.AnalysisTypes->ScreeningStatistic(analysis));
    if (!selection.message.isEmpty())
        ui::MsgBox(selection.message);
    if (!selection.show)
        return;
    const std::vector<uilogic::CustomScreenRow>& rows = selection.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qint32 row = qint32(i + 1);
        screen->setRepresentativeConcentrations(row, rows[i].concentration);
        screen->setCustomIndexes(row, qint32(rows[i].customIndex));
        screen->setContaminantNames(row, rows[i].name);
    }
    screen->setCustomValues(s.WorkspaceDatabase, s.AnalysisTypes->Name(analysis));
    screen->setNamesFieldIndex(s.AnalysisTypes->NamesFieldIndex(analysis));
    screen->setCASNumberFieldIndex(s.AnalysisTypes->CasNumberFieldIndex(analysis));
    RunWithReportHandOver([&screen](com::ReportHandOver& reports) {
        CopyReports(reports, screen->Reports());
        screen->ShowScreeningResults();
        CopyModified(screen->Reports(), reports);
    });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuRematchThisContaminant_Click()
{
    ProgramState& s = State();
    const long c = s.CurrentContaminantIndex;
    const qint32 analysis = s.AnalysisTypes->SelectedAnalysis();
    if (c < 1 || c > s.NumberOfContaminants || analysis < 4 || analysis > s.AnalysisTypes->Number()) {
        ControlMenuAndToolBarPropertiesOfMainForm();
        return;
    }
    QString failure;
    const std::shared_ptr<QObject> object =
        com::Registry::Instance().Create(QString::fromLatin1(ulvane::kUlvaneClassId), &failure);
    auto* matcher = qobject_cast<ulvane::Ulvane*>(object.get());
    if (!matcher) {
        ui::MsgBox(failure);
        return;
    }
    const modCustomAnalysis::RematchSettings settings = modCustomAnalysis::CustomRematchSettings(
        *s.AnalysisTypes, s.ContaminantNames(c), Holds(s.CasNumbers, c) ? s.CasNumbers(c) : QString());
    matcher->setCaptionForMatchupForm(settings.caption);
    matcher->setCasNumber(settings.casNumber);
    matcher->setChemicalName(settings.chemicalName);
    matcher->setFieldWhereMatchingCASMayBeFound(settings.casField);
    matcher->setFieldWhereMatchingNameMayBeFound(settings.nameField);
    matcher->setThereIsACasNumberColumn(settings.thereIsACasNumberColumn);
    matcher->setSourceDatabaseName(s.WorkspaceDatabase.Name());
    matcher->setSourceRecordSetName(settings.sourceRecordSetName);
    matcher->ShowMatchupOptions();
    if (matcher->ReplacementWasSelected()) {
        try {
            modCustomAnalysis::WriteCustomRematch(s.WorkspaceDatabase, settings.sourceRecordSetName, c,
                                                  matcher->ReplacementName(), matcher->ReplacementCasNumber(),
                                                  matcher->ReplacementIndex());
            s.ContaminantNames(c) = matcher->ReplacementName();
            if (Holds(s.CasNumbers, c))
                s.CasNumbers(c) = matcher->ReplacementCasNumber();
            if (Holds(s.ContaminantMatchIndices, c))
                s.ContaminantMatchIndices(c) = matcher->ReplacementIndex();
            if (Holds(s.ContaminantIsRegisteredForCurrentAnalysis, c))
                s.ContaminantIsRegisteredForCurrentAnalysis(c) = true;
        } catch (const dao::DaoError& error) {
            ui::MsgBox(QStringLiteral("An error (%1) occured while recording the new match.").arg(error.description()));
        }
    }
    uilogic::SelectorList& analytes = AnalyteComboBox();
    uilogic::FillInTheAnalyteCombobox(analytes, s);
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        AnalyteComboBox_Click();
    }
    SyncSelectorWidgets();
    mbEnableTheAddToReportButton = !uilogic::AChangeInOstrelWouldAffectAutoDocumentation(
        s.PictureContent, s.UseAnalysisCriteria, analysis);
    RedrawPicture(false);
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::UseStatisticsOptionsForm(bool exposure)
{
    ProgramState& s = State();
    clsAnalysisTypes& types = *s.AnalysisTypes;
    const qint32 analysis = types.SelectedAnalysis();
    if (analysis < 1 || analysis > types.Number())
        return;
    const bool detects = modCustomAnalysis::DetectFlagsAreAvailable(
        Holds(s.PrimaryDataColumns, 6) ? s.PrimaryDataColumns(6) : 0, s.TotalNumberOfImportColumns);
    std::unique_ptr<StatisticalOptionsDialog> dialog;
    if (exposure)
        dialog = std::make_unique<frmExposureCalculationOptions>(this);
    else
        dialog = std::make_unique<frmScreeningCalculationOptions>(this);
    qint32 current = exposure ? types.ExposureStatistic(analysis) : types.ScreeningStatistic(analysis);
    qint32 chosen = current;
    bool canceled = true;
    dialog->ShowStatisticalOptions(current, chosen, detects, canceled);
    if (canceled)
        return;
    if (exposure)
        types.setExposureStatistic(analysis, chosen);
    else
        types.setScreeningStatistic(analysis, chosen);
    // Kept in the workspace at once, so a reload of the list (a deletion) does not lose it.
    const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(s.WorkspaceDatabase, types);
    if (!saved.ok())
        ui::MsgBox(saved.message());
}

void frmTheMainForm::mnuDeleteHumanHealthAnalysis_Click()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to delete your human health analysis?"), ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return;
    ProgramState& s = State();
    const QString failure = modCustomAnalysis::DeleteHumanHealthAnalysisFromWorkspace(s.WorkspaceDatabase, *s.AnalysisTypes);
    if (!failure.isEmpty()) {
        ui::MsgBox(QStringLiteral("An error (%1) occured while removing the human health analysis.").arg(failure));
        return;
    }
    ShowAnalysisAfterSetup(1);
    ControlMenuAndToolBarPropertiesOfMainForm();
}
