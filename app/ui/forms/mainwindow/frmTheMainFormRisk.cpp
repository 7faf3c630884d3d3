#include "app/risk/modHumanHealthSetup.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mainwindow/AnalysisRefresh.h"
#include "app/ui/logic/reports/ReportRelevance.h"
#include "app/ui/logic/reports/ComponentReportHandOver.h"
#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "app/reports/modHTMLDocumenter.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modDataSummaryTables.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "humanhealth/IHumanHealthRiskSetup.h"
#include "humanhealth/ISingleToxicologicalRelink.h"
#include "humanhealth/IScenarioParameterEditor.h"
#include "humanhealth/IToxicologicalEditor.h"
#include "humanhealth/IHumanHealthTable.h"
#include "platform/dao/JetSql.h"
#include "platform/com/ComRegistry.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QFileInfo>

namespace {

constexpr qint32 kHumanHealth = 2;

} // namespace

void frmTheMainForm::RefreshAfterAnalysisChange()
{
    uilogic::AnalysisRefreshCalls calls;
    calls.tell = [](const QString& message) { ui::MsgBox(message); };
    calls.applyRules = [this] { ControlMenuAndToolBarPropertiesOfMainForm(); };
    calls.redraw = [this] { RedrawPicture(false); };
    uilogic::RefreshAfterAnalysisChange(*this, calls);
    SyncSelectorWidgets();
}

void frmTheMainForm::ShowAnalysisAfterSetup(qint32 analysis)
{
    ProgramState& s = State();
    s.AnalysisTypes->setSelectedAnalysis(analysis);
    FillInTheAnalysisTypeComboBox();
    RefreshAfterAnalysisChange();
    ShowFirstAnalyteOfAnalysis();
}

void frmTheMainForm::ShowFirstAnalyteOfAnalysis()
{
    ProgramState& s = State();
    uilogic::SelectorList& analytes = AnalyteComboBox();
    uilogic::ChangeTheAnalysisType(analytes, s);
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        AnalyteComboBox_Click();
    }
    SyncSelectorWidgets();
}

void frmTheMainForm::ShowAnalytesAfterRematch(qint32 analysis)
{
    ProgramState& s = State();
    uilogic::SelectorList& analytes = AnalyteComboBox();
    uilogic::FillInTheAnalyteCombobox(analytes, s);
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        AnalyteComboBox_Click();
    }
    SyncSelectorWidgets();
    RedrawPicture(false);
    if (uilogic::AChangeInRiskWouldAffectAutoDocumentation(s.PictureContent, true, analysis))
        mbEnableTheAddToReportButton = false;
    ControlMenuAndToolBarPropertiesOfMainForm();
}

// The link tables belong to the workspace; a failure to read or write them is told with its
// cause, and the command goes no further.
void frmTheMainForm::TellTableFailure(const QString& cause, const QString& table)
{
    ui::MsgBox(QStringLiteral("An error (%1) occured while updating \"%2\".").arg(cause, table));
}

void frmTheMainForm::mnuHumanHealthRiskSetup_Click()
{
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    modHumanHealthSetup::ContaminantLinks imported;
    try {
        imported = modHumanHealthSetup::ReadImportedLinks(s.WorkspaceDatabase, n);
    } catch (const dao::DaoError& error) {
        TellTableFailure(error.description(), modHumanHealthSetup::kGeneralIndexes);
        return;
    }
    ControlPanel()->DisableAll();

    QString failure;
    std::shared_ptr<humanhealth::IHumanHealthRiskSetup> wizard =
        com::CreateObject<humanhealth::IHumanHealthRiskSetup>(QString::fromLatin1(humanhealth::kHumanHealthRiskSetupClassId), &failure);
    if (!wizard) {
        ui::MsgBox(failure);
        ControlMenuAndToolBarPropertiesOfMainForm();
        return;
    }
    modHumanHealthSetup::PassContaminants(*wizard, imported, s.MediaTypeOfContaminant, n);
    wizard->setTargetDatabaseForRiskSetup(s.WorkspaceDatabase);
    wizard->setRiskHasBeenPreviouslySetup(s.AnalysisTypes->Setup(kHumanHealth));
    // The reference databases shipped beside the program are offered; where none is there,
    // the wizard starts in the program folder for the user to choose one.
    const auto offered = [](const QString& name) {
        const QString shipped = runtime::ShippedFile(name);
        return QFileInfo::exists(shipped) ? shipped : runtime::ProgramFolder() + QLatin1Char('/');
    };
    wizard->setChemicalDatabaseName(offered(QStringLiteral("ToxicologicalProfiles.mdb")));
    wizard->setScenarioDatabaseName(offered(QStringLiteral("ScenarioParameters.mdb")));
    wizard->ShowRiskWizard();

    if (wizard->RiskIsNowSetup()) {
        if (!s.AnalysisSetupHasRun(kHumanHealth)) {
            s.AnalysisTypes->setExposureStatistic(kHumanHealth, 20);
            s.AnalysisTypes->setScreeningStatistic(kHumanHealth, 16);
        }
        s.AnalysisSetupHasRun(kHumanHealth) = true;
        s.AnalysisTypes->setSetup(kHumanHealth, true);
        bool written = true;
        if (wizard->ResetToxicologicalParameters()) {
            const modHumanHealthSetup::ContaminantLinks links =
                modHumanHealthSetup::LinksAfterSetup(*wizard, imported, s.MediaTypeOfContaminant, n);
            try {
                modDataSummaryTables::CreateAnalysisIndexTable(s.WorkspaceDatabase, modHumanHealthSetup::kHumanHealthIndexes,
                                                               links.names, links.casNumbers, links.registered,
                                                               links.matchIndexes, n);
            } catch (const dao::DaoError& error) {
                TellTableFailure(error.description(), modHumanHealthSetup::kHumanHealthIndexes);
                written = false;
            }
        }
        const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(s.WorkspaceDatabase, *s.AnalysisTypes);
        if (!saved.ok() && !saved.message().isEmpty())
            ui::MsgBox(saved.message());
        if (written) {
            ShowAnalysisAfterSetup(kHumanHealth);
            if (uilogic::AChangeInRiskWouldAffectAutoDocumentation(s.PictureContent, s.UseAnalysisCriteria,
                                                                   s.AnalysisTypes->SelectedAnalysis()))
                mbEnableTheAddToReportButton = false;
        }
    }
    ControlMenuAndToolBarPropertiesOfMainForm();
    TheMainToolBar_ButtonClick(QStringLiteral("DataTool"));
}

void frmTheMainForm::ToxicologicalLinkMenu_Click()
{
    ProgramState& s = State();
    std::shared_ptr<humanhealth::ISingleToxicologicalRelink> relink = com::CreateObject<humanhealth::ISingleToxicologicalRelink>(
        QString::fromLatin1(humanhealth::kSingleToxicologicalRelinkClassId));
    if (!relink || !modHumanHealthSetup::IsHumanHealthMedium(s.MediaTypeOfContaminant(s.CurrentContaminantIndex)))
        return;
    ui::FileDialogRequest request;
    request.defaultName = QStringLiteral("*.mdb");
    // Where the shipped toxicological database is, else the program folder.
    request.initialFolder = QFileInfo(runtime::ShippedFile(QStringLiteral("ToxicologicalProfiles.mdb"))).absolutePath();
    request.filter = QStringLiteral("Reference Database (*.mdb)|*.mdb|All Files (*.*)|*.*");
    const ui::FileDialogResult chosen = ui::CurrentServices().OpenFile(request);
    if (chosen.cancelled)
        return;

    const long current = s.CurrentContaminantIndex;
    const bool registered = s.ContaminantIsRegisteredForCurrentAnalysis(current);
    relink->setCasNumber(s.CasNumbers(current));
    relink->setChemicalName(s.ContaminantNames(current));
    relink->setToxicologicalDatabaseName(chosen.fileName);
    relink->setToxicologicalRecordSetName(QStringLiteral("ToxicologicalProfiles"));
    relink->setUserToxicologicalRecordset(s.WorkspaceDatabase);
    relink->setIndexInUserToxicologicalRecordset(registered ? static_cast<qint32>(s.ContaminantMatchIndices(current)) : 0);
    relink->ShowRelinkOptions();
    if (!relink->ReplacementWasSelected())
        return;

    const std::vector<long> moved =
        modHumanHealthSetup::ContaminantsToRelink(current, s.NumberOfContaminants, s.ContaminantIsRegisteredForCurrentAnalysis,
                                                  s.ContaminantMatchIndices, s.ContaminantNames);
    try {
        modHumanHealthSetup::WriteRelink(s.WorkspaceDatabase, moved, relink->ReplacementName(), relink->ReplacementCasNumber(),
                                         relink->IndexInUserToxicologicalRecordset(), s.ContaminantNames, s.CasNumbers,
                                         s.ContaminantIsRegisteredForCurrentAnalysis, s.ContaminantMatchIndices);
    } catch (const dao::DaoError& error) {
        TellTableFailure(error.description(), modHumanHealthSetup::kHumanHealthIndexes);
        return;
    }
    ShowAnalytesAfterRematch(kHumanHealth);
}

namespace {

// The medium's name in the scenario tables' names, empty outside 1..4.
QString ScenarioMediumName(qint32 medium)
{
    switch (medium) {
    case 1: return QStringLiteral("Surfacewater");
    case 2: return QStringLiteral("Soil");
    case 3: return QStringLiteral("Groundwater");
    case 4: return QStringLiteral("Sediment");
    default: return {};
    }
}

// The workspace's copies hold every key as text, and their records lie in the order of the
// text ("1", "10", "11", ..., "2"): the editors show and write back their rows in the order of
// the number. A table without "TableIndexer" opens as it lies.
std::shared_ptr<dao::Recordset> OpenInTableIndexerOrder(dao::Database& db, const QString& table)
{
    const QString name = dao::JetSql::bracket(table);
    try {
        auto ordered = std::make_shared<dao::Recordset>(
            db.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY CAST([TableIndexer] AS REAL)").arg(name)));
        if (ordered->Updatable())
            return ordered;
    } catch (const dao::DaoError&) {
    }
    return std::make_shared<dao::Recordset>(db.OpenRecordset(table));
}

// The reports an editor appended to, into the hand-over's list.
template <class Editor>
void ReadModifiedReports(const Editor& editor, com::ReportHandOver& reports)
{
    for (long i = 1; i <= editor.NumberOfModifiedReports(); ++i) {
        long report = 0;
        if (editor.ModifiedReports(i, report))
            reports.AddToListOfModifiedReports(report);
    }
}

// A new component object of the class, held in the state's slot so that its report events
// reach the handler; none (and the user told) when it cannot be created.
template <class Interface>
Interface* NewEditor(const char* classId, std::shared_ptr<QObject>& slot, const QString& unavailable)
{
    QString failure;
    const std::shared_ptr<QObject> object = com::Registry::Instance().Create(QString::fromLatin1(classId), &failure);
    auto* editor = dynamic_cast<Interface*>(object.get());
    if (!editor) {
        ui::MsgBox(failure.isEmpty() ? unavailable : failure);
        return nullptr;
    }
    slot = object;
    return editor;
}

} // namespace

void frmTheMainForm::ScenarioParametersMenu_Click()
{
    ProgramState& s = State();
    const qint32 medium = s.MediaData ? s.MediaData->MediaID() : 0;
    const QString mediumName = ScenarioMediumName(medium);
    if (mediumName.isEmpty()) {
        ui::MsgBox(QStringLiteral("The scenario parameters belong to one medium: choose surface water, soil, "
                                  "groundwater or sediment before editing them."));
        return;
    }
    auto* editor = NewEditor<humanhealth::IScenarioParameterEditor>(
        humanhealth::kScenarioParameterEditorClassId, s.ScenarioParameterEditor,
        QStringLiteral("The scenario parameter editor is not available."));
    if (!editor)
        return;
    connect(s.ScenarioParameterEditor.get(), SIGNAL(PlexaHTMLReportWasUpdated(long)), this,
            SLOT(mhScenarioParameterEditor_PlexaHTMLReportWasUpdated(long)));

    using Setter = void (humanhealth::IScenarioParameterEditor::*)(std::shared_ptr<dao::Recordset>);
    const std::pair<QString, Setter> tables[] = {
        {QStringLiteral("Agricultural Farming ") + mediumName,
         &humanhealth::IScenarioParameterEditor::setAgriculturalFarmingParameters},
        {QStringLiteral("Agricultural ") + mediumName, &humanhealth::IScenarioParameterEditor::setAgriculturalParameters},
        {QStringLiteral("Excavation ") + mediumName, &humanhealth::IScenarioParameterEditor::setExcavationParameters},
        {QStringLiteral("Industrial ") + mediumName, &humanhealth::IScenarioParameterEditor::setIndustrialParameters},
        {QStringLiteral("Recreational ") + mediumName, &humanhealth::IScenarioParameterEditor::setRecreationalParameters},
        {QStringLiteral("Residential Farming ") + mediumName,
         &humanhealth::IScenarioParameterEditor::setResidentialFarmingParameters},
        {QStringLiteral("Residential ") + mediumName, &humanhealth::IScenarioParameterEditor::setResidentialParameters},
        {QStringLiteral("Food Ingestion"), &humanhealth::IScenarioParameterEditor::setFoodIngestionParameters}};
    std::vector<std::shared_ptr<dao::Recordset>> opened;
    for (const auto& [name, set] : tables) {
        try {
            opened.push_back(OpenInTableIndexerOrder(s.WorkspaceDatabase, name));
        } catch (const dao::DaoError& error) {
            ui::MsgBox(QStringLiteral("The scenario table \"%1\" could not be opened (%2).").arg(name, error.description()));
            return;
        }
        (editor->*set)(opened.back());
    }

    RunWithReportHandOver([editor](com::ReportHandOver& reports) {
        for (long i = 1; i <= reports.NumberOfReports(); ++i) {
            editor->setAutoDocumentationFullReportPaths(i, reports.TemporaryFile(i));
            editor->setAutoDocumentationReportNames(i, reports.ReportName(i));
        }
        editor->setCurrentAutoReportID(reports.CurrentReport());
        editor->ShowScenarioEditor();
        ReadModifiedReports(*editor, reports);
    });
    for (const auto& table : opened)
        table->Close();
    ControlMenuAndToolBarPropertiesOfMainForm();
}

std::vector<long> frmTheMainForm::ToxicologicalIndexesToShow() const
{
    const ProgramState& s = State();
    std::vector<long> indexes;
    const auto matchIndex = [&s](long contaminant) {
        return s.ContaminantMatchIndices.IsAllocated() && contaminant >= s.ContaminantMatchIndices.LBound()
                       && contaminant <= s.ContaminantMatchIndices.UBound()
                   ? s.ContaminantMatchIndices(contaminant)
                   : 0L;
    };
    const long current = s.CurrentContaminantIndex;
    if (current <= s.NumberOfContaminants) {
        indexes.push_back(matchIndex(current));
        return indexes;
    }
    // The pooled item stands for every contaminant of the medium, registered or not.
    const qint32 medium = s.MediaData ? s.MediaData->MediaID() : 0;
    if (medium < 0 || medium > 9 || !s.MediaTypeContaminantArray.IsAllocated())
        return indexes;
    const long count = std::min(s.NumberOfMediaContaminants(medium), s.MediaTypeContaminantArray.UBoundPosition());
    for (long k = 1; k <= count; ++k)
        indexes.push_back(matchIndex(s.MediaTypeContaminantArray(k, medium)));
    return indexes;
}

void frmTheMainForm::ToxicologicalParametersMenu_Click()
{
    ProgramState& s = State();
    auto* editor = NewEditor<humanhealth::IToxicologicalEditor>(
        humanhealth::kToxicologicalEditorClassId, s.ToxicologicalEditor,
        QStringLiteral("The toxicological editor is not available."));
    if (!editor)
        return;
    connect(s.ToxicologicalEditor.get(), SIGNAL(PlexaHTMLReportWasUpdated(long)), this,
            SLOT(mhToxicologicalEditor_PlexaHTMLReportWasUpdated(long)));
    const QString tableName = QStringLiteral("Chemical Parameters");
    std::shared_ptr<dao::Recordset> table;
    try {
        table = OpenInTableIndexerOrder(s.WorkspaceDatabase, tableName);
    } catch (const dao::DaoError& error) {
        ui::MsgBox(QStringLiteral("The table \"%1\" could not be opened (%2).").arg(tableName, error.description()));
        return;
    }
    RunWithReportHandOver([this, editor, table](com::ReportHandOver& reports) {
        EditToxicologicalParameters(*editor, table, reports);
    });
    if (table->IsOpen())
        table->Close();
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::EditToxicologicalParameters(humanhealth::IToxicologicalEditor& editor,
                                                 const std::shared_ptr<dao::Recordset>& table,
                                                 com::ReportHandOver& reports)
{
    editor.setIndexedToxicologicalRecordSet(table);
    const std::vector<long> indexes = ToxicologicalIndexesToShow();
    for (std::size_t k = 0; k < indexes.size(); ++k)
        editor.setToxicologicalIndexesToShow(long(k) + 1, indexes[k]);
    editor.setFieldsToSuppress(1, QStringLiteral("TableIndexer"));
    for (long i = 1; i <= reports.NumberOfReports(); ++i) {
        editor.setFullReportPaths(i, reports.TemporaryFile(i));
        editor.setAutoDocumentationReportNames(i, reports.ReportName(i));
    }
    editor.setCurrentAutoReportID(reports.CurrentReport());
    editor.ShowTheToxicologicalEditor();
    // The table is the program's again before the reports are read.
    if (const auto shown = editor.IndexedToxicologicalRecordSet(); shown && shown->IsOpen())
        shown->Close();
    ReadModifiedReports(editor, reports);
}

bool frmTheMainForm::UpdateHTMLTempFileBeforeTurningControlOverToExternalDll(QString& error)
{
    ProgramState& s = State();
    frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded();
    if (!viewer || !s.OpenReportList || s.OpenReportList->alNumberOfReports < 1)
        return true;
    bool ok = false;
    modHTMLDocumenter::UpdateTemporaryReportFile(*s.OpenReportList, ok, *viewer, s.WorkspaceDatabase);
    if (!ok)
        error = QStringLiteral("The current report could not be written to its working file, so the component "
                               "was not opened: what it added would be lost on the next reload of the report.");
    return ok;
}

void frmTheMainForm::LoadTheCurrentReport()
{
    if (frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded())
        viewer->LoadTheFile();
}

void frmTheMainForm::RunWithReportHandOver(const std::function<void(com::ReportHandOver&)>& run)
{
    uilogic::ComponentHandOverSteps steps;
    steps.writeTemporaryFile = [this](QString& error) {
        return UpdateHTMLTempFileBeforeTurningControlOverToExternalDll(error);
    };
    steps.run = run;
    steps.reload = [this] { LoadTheCurrentReport(); };
    QString error;
    if (!uilogic::HandOverReportsToComponent(State().OpenReportList.get(), steps, error))
        ui::MsgBox(error);
}

void frmTheMainForm::NewHumanHealthTable()
{
    ProgramState& s = State();
    s.HumanHealthTable =
        com::Registry::Instance().Create(QString::fromLatin1(humanhealth::kHumanHealthTableClassId));
    if (s.HumanHealthTable)
        connect(s.HumanHealthTable.get(), SIGNAL(PlexaHTMLReportWasUpdated(long)), this,
                SLOT(mhHumanHealthTable_PlexaHTMLReportWasUpdated(long)));
}

void frmTheMainForm::ComponentReportWasUpdated(long alReportId)
{
    const ProgramState& s = State();
    if (s.OpenReportList && alReportId == s.OpenReportList->alReportId)
        if (frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded())
            viewer->LoadTheFile();
    QAction* show = MenuItem(QStringLiteral("NoteBookMenu"));
    if (show && !show->isChecked())
        NoteBookMenu_Click();
}

void frmTheMainForm::mhScenarioParameterEditor_PlexaHTMLReportWasUpdated(long alReportId)
{
    ComponentReportWasUpdated(alReportId);
}

void frmTheMainForm::mhToxicologicalEditor_PlexaHTMLReportWasUpdated(long alReportId)
{
    ComponentReportWasUpdated(alReportId);
}

void frmTheMainForm::mhHumanHealthTable_PlexaHTMLReportWasUpdated(long alReportId)
{
    ComponentReportWasUpdated(alReportId);
}

void frmTheMainForm::mOstrelViewer_PlexaHTMLReportWasUpdated(long alReportId)
{
    ComponentReportWasUpdated(alReportId);
}

void frmTheMainForm::mCustomScreenViewer_PlexaHTMLReportWasUpdated(long alReportId)
{
    ComponentReportWasUpdated(alReportId);
}
