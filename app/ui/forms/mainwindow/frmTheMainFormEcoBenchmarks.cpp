#include "app/risk/modEcologicalCommands.h"
#include "app/risk/modRiskFunctions.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mapcommands/MapCommandRunner.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/ProgramState.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcoBenchmarkWindows.h"
#include "ecological/IEcoRiskWindows.h"
#include "platform/com/ComRegistry.h"
#include "platform/com/ReportHandOver.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QFileInfo>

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
        // A database or component failure is told here and leaves the program as it was.
        try {
            show(*screening);
        } catch (const dao::DaoError& error) {
            ui::MsgBox(QStringLiteral("The ecological window could not be shown: ") + error.description());
        } catch (const std::exception& error) {
            ui::MsgBox(QStringLiteral("The ecological window could not be shown: ") +
                       QString::fromLocal8Bit(error.what()));
        }
        for (long i = 1; i <= screening->NumberOfModifiedReports(); ++i) {
            long report = 0;
            if (screening->ModifiedReports(i, report))
                reports.AddToListOfModifiedReports(report);
        }
    });
}

// The analytes and concentrations of a screen (screen true) or of ratios and doses, each from
// the selected analysis' own statistic; nothing (after saying why) when no window can open.
bool ConcentrationInput(ProgramState& s, bool screen, modEcologicalCommands::WindowInput& input)
{
    const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
    if (!s.AnalysisTypes || analysis < 1 || analysis > s.AnalysisTypes->Number())
        return false;
    const qint32 statistic =
        screen ? s.AnalysisTypes->ScreeningStatistic(analysis) : s.AnalysisTypes->ExposureStatistic(analysis);
    try {
        input = modEcologicalCommands::ConcentrationWindowInput(s, screen, uilogic::IsAContouredMap(s.PictureContent),
                                                                statistic);
    } catch (const std::exception& error) {
        ui::MsgBox(QStringLiteral("The concentrations could not be had: ") + QString::fromLocal8Bit(error.what()));
        return false;
    }
    if (!input.Refusal.isEmpty()) {
        ui::MsgBox(input.Refusal);
        return false;
    }
    if (!input.LeftOut.isEmpty())
        ui::MsgBox(modRiskFunctions::LeftOutForWantOfConcentrationText(input.LeftOut));
    return true;
}

qint32 CurrentMedium(const ProgramState& s) { return s.MediaData ? s.MediaData->MediaID() : 0; }

// Where the browse dialogs start: the folder of the benchmark database shipped beside the
// program, else the program folder.
QString BenchmarkDatabaseFolder()
{
    const QString shipped = runtime::ShippedFile(QStringLiteral("eco_toxdata.mdb"));
    return QFileInfo::exists(shipped) ? QFileInfo(shipped).absolutePath() + QLatin1Char('/')
                                      : runtime::ProgramFolder() + QLatin1Char('/');
}

} // namespace

void frmTheMainForm::mnuBenchmarkScreen_Click()
{
    ProgramState& s = State();
    modEcologicalCommands::WindowInput input;
    if (ConcentrationInput(s, true, input))
        RunEcologicalWindow<ecological::IEcoBenchmarkWindows>(
            *this, ecological::kEcoBenchmarkScreeningClassId, [&](ecological::IEcoBenchmarkWindows& screening) {
                screening.ShowBenchmarkScreens(CurrentMedium(s), input.Analytes, input.Concentrations,
                                               s.WorkspaceDatabase);
            });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuCalculateRatios_Click()
{
    ProgramState& s = State();
    modEcologicalCommands::WindowInput input;
    if (ConcentrationInput(s, false, input))
        RunEcologicalWindow<ecological::IEcoBenchmarkWindows>(
            *this, ecological::kEcoBenchmarkScreeningClassId, [&](ecological::IEcoBenchmarkWindows& screening) {
                screening.ShowBenchmarkRatios(CurrentMedium(s), input.Analytes, input.Concentrations,
                                              s.WorkspaceDatabase);
            });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuShowDailyExposureDose_Click()
{
    ProgramState& s = State();
    modEcologicalCommands::WindowInput input;
    if (ConcentrationInput(s, false, input))
        RunEcologicalWindow<ecological::IEcoRiskWindows>(*this, ecological::kEcoRiskClassId,
                                                         [&](ecological::IEcoRiskWindows& risk) {
                                                             risk.ShowDailyExposureDose(CurrentMedium(s), input.Analytes,
                                                                                        input.Concentrations,
                                                                                        s.WorkspaceDatabase);
                                                         });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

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

void frmTheMainForm::mnuShowBenchmarkHistogram_Click()
{
    ProgramState& s = State();
    const runtime::Array1<QString> analyte = modEcologicalCommands::HistogramAnalyte(s);
    RunEcologicalWindow<ecological::IEcoBenchmarkWindows>(
        *this, ecological::kEcoBenchmarkScreeningClassId, [&](ecological::IEcoBenchmarkWindows& screening) {
            screening.ShowBenchmarkHistogram(s.WorkspaceDatabase, CurrentMedium(s), analyte);
        });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuViewAllBenchmarks_Click()
{
    ProgramState& s = State();
    RunEcologicalWindow<ecological::IEcoBenchmarkWindows>(
        *this, ecological::kEcoBenchmarkScreeningClassId, [&](ecological::IEcoBenchmarkWindows& screening) {
            screening.setInstallationPath(BenchmarkDatabaseFolder());
            screening.BrowseBenchmarkTables(CurrentMedium(s));
        });
    ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmTheMainForm::mnuBrowseBenchmarkHistogramFrom_Click()
{
    ProgramState& s = State();
    RunEcologicalWindow<ecological::IEcoBenchmarkWindows>(
        *this, ecological::kEcoBenchmarkScreeningClassId, [&](ecological::IEcoBenchmarkWindows& screening) {
            screening.setInstallationPath(BenchmarkDatabaseFolder());
            screening.BrowseBenchmarkHistograms(CurrentMedium(s));
        });
    ControlMenuAndToolBarPropertiesOfMainForm();
}
