#include "app/risk/modEcologicalCommands.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/workspace/ProgramState.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcoBenchmarkWindows.h"
#include "ecological/IEcoRiskWindows.h"
#include "platform/com/ComRegistry.h"
#include "platform/com/ReportHandOver.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/UiServices.h"

#include <functional>
#include <memory>

namespace {

// Runs a window of an ecological class (created by its identifier) between the two halves of
// the report hand-over.
template <class Windows>
void RunEcologicalWindow(frmTheMainForm& main, const char* classId, const std::function<void(Windows&)>& show)
{
    QString failure;
    const auto screening = com::CreateObject<Windows>(QString::fromLatin1(classId), &failure);
    if (!screening) {
        ui::MsgBox(failure);
        return;
    }
    main.RunWithReportHandOver([&](com::ReportHandOver& reports) {
        if (reports.NumberOfReports() > 0) {
            screening->setHTMLReportID(reports.CurrentReport());
            for (long i = 1; i <= reports.NumberOfReports(); ++i) {
                screening->setHTMLReportDirectories(i, reports.ReportDirectory(i));
                screening->setHTMLReportFiles(i, reports.TemporaryFile(i));
                screening->setHTMLReportNames(i, reports.ReportName(i));
            }
        }
        try {
            show(*screening);
        } catch (const dao::DaoError& error) {
            ui::MsgBox(QStringLiteral("The ecological window could not be shown: ") + error.description());
        }
        for (long i = 1; i <= screening->NumberOfModifiedReports(); ++i) {
            long report = 0;
            if (screening->ModifiedReports(i, report))
                reports.AddToListOfModifiedReports(report);
        }
    });
}

} // namespace

void frmTheMainForm::mnuViewBenchmarks_Click()
{
    ProgramState& s = State();
    const qint32 medium = s.MediaData ? s.MediaData->MediaID() : 0;
    const runtime::Array1<QString> analytes = modEcologicalCommands::BenchmarkTableAnalytes(s, medium);
    if (!analytes.IsAllocated())
        return;
    RunEcologicalWindow<ecological::IEcoBenchmarkWindows>(*this, ecological::kEcoBenchmarkScreeningClassId, [&](ecological::IEcoBenchmarkWindows& screening) {
            screening.ShowBenchmarkValues(medium, analytes, s.WorkspaceDatabase);
        });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnusetPhysicalParameters_Click()
{
    ProgramState& s = State();
    RunEcologicalWindow<ecological::IEcoBenchmarkWindows>(*this, ecological::kEcoBenchmarkScreeningClassId,
        [&](ecological::IEcoBenchmarkWindows& screening) { screening.SetPhysicalParameters(s.WorkspaceDatabase); });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuSetTerrestrialExposureParameters_Click()
{
    ProgramState& s = State();
    RunEcologicalWindow<ecological::IEcoRiskWindows>(*this, ecological::kEcoRiskClassId, [&](ecological::IEcoRiskWindows& risk) {
        risk.SetTerrestrialExposureParameters(s.WorkspaceDatabase);
    });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuSetTerrestrialContaminantParameters_Click()
{
    ProgramState& s = State();
    const long c = s.CurrentContaminantIndex;
    const QString contaminant = c >= 1 && c <= s.ContaminantNames.UBound() ? s.ContaminantNames(c) : QString();
    RunEcologicalWindow<ecological::IEcoRiskWindows>(*this, ecological::kEcoRiskClassId, [&](ecological::IEcoRiskWindows& risk) {
        risk.SetTerrestrialContaminantParameters(s.WorkspaceDatabase, contaminant);
    });
    ControlMenuAndToolBarPropertiesOfMainForm();
}
