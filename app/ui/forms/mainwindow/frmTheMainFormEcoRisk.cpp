#include "app/risk/modEcologicalSetup.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mainwindow/AnalysisRefresh.h"
#include "app/ui/logic/reports/ReportRelevance.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcologicalRiskSetup.h"
#include "platform/com/ComRegistry.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QFileInfo>

namespace {

using modEcologicalSetup::kEcological;

std::shared_ptr<ecological::IEcologicalRiskSetup> CreateEcologicalSetup()
{
    QString failure;
    auto setup = com::CreateObject<ecological::IEcologicalRiskSetup>(
        QString::fromLatin1(ecological::kEcologicalRiskSetupClassId), &failure);
    if (!setup)
        ui::MsgBox(failure);
    return setup;
}

// The array as long as the links need it, the state's entries kept where it has them.
template <class T>
runtime::Array1<T> Sized(const runtime::Array1<T>& from, long upper)
{
    runtime::Array1<T> to(0, upper);
    for (long i = std::max(0L, from.LBound()); i <= std::min(upper, from.UBound()); ++i)
        to(i) = from(i);
    return to;
}

} // namespace

void frmTheMainForm::mnuEcologicalRiskSetup_Click()
{
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    modEcologicalSetup::SetupInputs in;
    try {
        in.links = modHumanHealthSetup::ReadImportedLinks(s.WorkspaceDatabase, n);
    } catch (const dao::DaoError& error) {
        TellTableFailure(error.description(), modHumanHealthSetup::kGeneralIndexes);
        return;
    }
    in.links.registered = Sized(s.ContaminantIsRegisteredForCurrentAnalysis, n + 9);
    in.links.matchIndexes = Sized(s.ContaminantMatchIndices, n + 9);
    in.mediaTypes = Sized(s.MediaTypeOfContaminant, n + 9);
    in.n = n;
    // The benchmark database shipped beside the program is offered; where none is there, the
    // wizard starts in the program folder for the user to choose one.
    const QString shipped = runtime::ShippedFile(QStringLiteral("eco_toxdata.mdb"));
    in.benchmarkDatabase = QFileInfo::exists(shipped) ? shipped : QString();
    in.installationPath = runtime::ProgramFolder() + QLatin1Char('/');
    ControlPanel()->DisableAll();

    if (std::shared_ptr<ecological::IEcologicalRiskSetup> wizard = CreateEcologicalSetup()) {
        bool sinceOpen = s.AnalysisSetupHasRun(kEcological);
        const modEcologicalSetup::SetupOutcome outcome =
            modEcologicalSetup::SetupEcologicalRisk(*wizard, s.WorkspaceDatabase, in, *s.AnalysisTypes, sinceOpen);
        if (!outcome.failure.isEmpty())
            ui::MsgBox(outcome.failure);
        if (outcome.ok) {
            s.AnalysisSetupHasRun(kEcological) = sinceOpen;
            ShowAnalysisAfterSetup(kEcological);
        }
    }
    if (uilogic::AChangeInRiskWouldAffectAutoDocumentation(s.PictureContent, s.UseAnalysisCriteria,
                                                           s.AnalysisTypes->SelectedAnalysis()))
        mbEnableTheAddToReportButton = false;
    ControlMenuAndToolBarPropertiesOfMainForm();
    TheMainToolBar_ButtonClick(QStringLiteral("DataTool"));
}

void frmTheMainForm::mnuCheckEcoVersion_Click()
{
    if (std::shared_ptr<ecological::IEcologicalRiskSetup> setup = CreateEcologicalSetup())
        setup->CheckEcoVersion(State().WorkspaceDatabase);
}

void frmTheMainForm::mnuSingleContaminantRematch_Click()
{
    ProgramState& s = State();
    const long c = s.CurrentContaminantIndex;
    if (c < 1 || c > s.NumberOfContaminants)
        return;
    std::shared_ptr<ecological::IEcologicalRiskSetup> setup = CreateEcologicalSetup();
    if (!setup)
        return;
    bool selected = false;
    QString name;
    QString cas;
    QString failure;
    setup->SingleContaminantRematch(s.WorkspaceDatabase, s.ContaminantNames(c), s.CasNumbers(c), selected, name, cas,
                                    failure);
    if (!failure.isEmpty())
        ui::MsgBox(failure);
    if (!selected)
        return;
    const std::vector<long> moved = modEcologicalSetup::ContaminantsToRematch(
        c, s.NumberOfContaminants, s.ContaminantIsRegisteredForCurrentAnalysis, s.ContaminantNames);
    try {
        modEcologicalSetup::WriteRematch(s.WorkspaceDatabase, moved, name, cas, s.ContaminantNames, s.CasNumbers,
                                         s.ContaminantIsRegisteredForCurrentAnalysis, s.ContaminantMatchIndices);
    } catch (const dao::DaoError& error) {
        TellTableFailure(error.description(), modEcologicalSetup::kEcologicalIndexes);
        return;
    }
    ShowAnalytesAfterRematch(kEcological);
}

void frmTheMainForm::mnuDeleteEcologicalRisk_Click()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to delete your ecological analysis?"), ui::MsgButtons::YesNo)
        != ui::MsgResult::Yes)
        return;
    std::shared_ptr<ecological::IEcologicalRiskSetup> component = CreateEcologicalSetup();
    if (!component)
        return;
    ProgramState& s = State();
    const QString failure =
        modEcologicalSetup::DeleteEcologicalAnalysisFromWorkspace(*component, s.WorkspaceDatabase, *s.AnalysisTypes);
    if (!failure.isEmpty()) {
        TellTableFailure(failure, modEcologicalSetup::kEcologicalIndexes);
        return;
    }
    const TableStatus loaded = modDatabaseOperations::LoadAnalysisTypeTable(s.WorkspaceDatabase, *s.AnalysisTypes);
    if (!loaded.ok() && !loaded.message().isEmpty())
        ui::MsgBox(loaded.message());
    ShowAnalysisAfterSetup(1);
    ControlMenuAndToolBarPropertiesOfMainForm();
}
