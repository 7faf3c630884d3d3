#include "app/risk/modHumanHealthSetup.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mainwindow/AnalysisRefresh.h"
#include "app/ui/logic/reports/ReportRelevance.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modDataSummaryTables.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "humanhealth/IHumanHealthRiskSetup.h"
#include "humanhealth/ISingleToxicologicalRelink.h"
#include "platform/com/ComRegistry.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QFileInfo>

namespace {

constexpr qint32 kHumanHealth = 2;

// The link tables belong to the workspace; a failure to read or write them is told with its
// cause, and the command goes no further.
void TellTableFailure(const dao::DaoError& error, const QString& table)
{
    ui::MsgBox(QStringLiteral("An error (%1) occured while updating \"%2\".").arg(error.description(), table));
}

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

void frmTheMainForm::mnuHumanHealthRiskSetup_Click()
{
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    modHumanHealthSetup::ContaminantLinks imported;
    try {
        imported = modHumanHealthSetup::ReadImportedLinks(s.WorkspaceDatabase, n);
    } catch (const dao::DaoError& error) {
        TellTableFailure(error, modHumanHealthSetup::kGeneralIndexes);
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
                TellTableFailure(error, modHumanHealthSetup::kHumanHealthIndexes);
                written = false;
            }
        }
        const TableStatus saved = modDatabaseOperations::SaveAnalysisTypeTable(s.WorkspaceDatabase, *s.AnalysisTypes);
        if (!saved.ok() && !saved.message().isEmpty())
            ui::MsgBox(saved.message());
        if (written) {
            s.AnalysisTypes->setSelectedAnalysis(kHumanHealth);
            FillInTheAnalysisTypeComboBox();
            RefreshAfterAnalysisChange();
            uilogic::SelectorList& analytes = AnalyteComboBox();
            uilogic::ChangeTheAnalysisType(analytes, s);
            if (!analytes.Items.isEmpty()) {
                analytes.ListIndex = 0;
                AnalyteComboBox_Click();
            }
            SyncSelectorWidgets();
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
        TellTableFailure(error, modHumanHealthSetup::kHumanHealthIndexes);
        return;
    }
    uilogic::SelectorList& analytes = AnalyteComboBox();
    uilogic::FillInTheAnalyteCombobox(analytes, s);
    if (!analytes.Items.isEmpty()) {
        analytes.ListIndex = 0;
        AnalyteComboBox_Click();
    }
    SyncSelectorWidgets();
    RedrawPicture(false);
    if (uilogic::AChangeInRiskWouldAffectAutoDocumentation(s.PictureContent, true, kHumanHealth))
        mbEnableTheAddToReportButton = false;
    ControlMenuAndToolBarPropertiesOfMainForm();
}
