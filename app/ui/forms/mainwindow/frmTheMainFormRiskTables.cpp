// The main window's human-health table commands: the goal table and the target values.

#include "app/risk/modRiskFunctions.h"
#include "app/ui/forms/dialogs/frmTargetRisk.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/reports/ReportRelevance.h"
#include "app/workspace/ProgramState.h"
#include "humanhealth/IHumanHealthTable.h"
#include "platform/com/ReportHandOver.h"
#include "platform/ui/UiServices.h"

void frmTheMainForm::CalculateRBGsMenu_Click()
{
    ProgramState& s = State();
    // The new object is held first, so its report events reach this window from here on.
    NewHumanHealthTable();
    auto* table = dynamic_cast<humanhealth::IHumanHealthTable*>(s.HumanHealthTable.get());
    if (!table) {
        ui::MsgBox(modRiskFunctions::HumanHealthTableNotAvailableText());
        return;
    }
    const double targetRisk = s.RiskParameters ? s.RiskParameters->TargetRisk() : 1e-6;
    const double targetIndex = s.RiskParameters ? s.RiskParameters->TargetIndex() : 1;
    RunWithReportHandOver([&](com::ReportHandOver& reports) {
        modDatabaseOperations::OpenReportList list;
        if (s.OpenReportList)
            list = *s.OpenReportList;
        const modRiskFunctions::TableOutcome outcome = modRiskFunctions::PresentPRGTable(
            *table, s, targetRisk, targetIndex, list, [](const QString& text) { ui::MsgBox(text); });
        for (long i = 1; i <= outcome.ModifiedCount; ++i)
            reports.AddToListOfModifiedReports(outcome.Modified(i));
    });
}

void frmTheMainForm::mnuTargetRisk_Click()
{
    frmTargetRisk::Instance(this)->ShowTheForm();
    const ProgramState& s = State();
    const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
    if (uilogic::AChangeInRiskWouldAffectAutoDocumentation(qint32(s.PictureContent), s.UseAnalysisCriteria, analysis))
        mbEnableTheAddToReportButton = false;
}
