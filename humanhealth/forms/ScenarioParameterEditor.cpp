#include "humanhealth/forms/ScenarioParameterEditor.h"

#include "humanhealth/forms/frmScenarioParameterEditor.h"

#include <QApplication>

namespace humanhealth {

ScenarioParameterEditor::ScenarioParameterEditor()
{
    connect(&reports_, &com::ReportHandOver::PlexaHTMLReportWasUpdated, this,
            &ScenarioParameterEditor::PlexaHTMLReportWasUpdated);
}

ScenarioParameterEditor::~ScenarioParameterEditor() = default;

void ScenarioParameterEditor::ShowScenarioEditor()
{
    // The chooser's order; a table left empty is not offered.
    std::vector<frmScenarioParameterEditor::Table> tables;
    for (const auto& table : {food_, residential_, industrial_, agricultural_, recreational_, excavation_,
                              residentialFarming_, agriculturalFarming_})
        if (table)
            tables.push_back({table->Name(), table});
    // The modified list is the last window's: each window starts it afresh.
    com::ReportHandOver windowReports;
    for (long i = 1; i <= reports_.NumberOfReports(); ++i) {
        windowReports.setReportName(i, reports_.ReportName(i));
        windowReports.setTemporaryFile(i, reports_.TemporaryFile(i));
    }
    windowReports.setCurrentReport(reports_.CurrentReport());
    connect(&windowReports, &com::ReportHandOver::PlexaHTMLReportWasUpdated, &reports_,
            &com::ReportHandOver::PlexaHTMLReportWasUpdated);
    frmScenarioParameterEditor window(std::move(tables), windowReports, QApplication::activeWindow());
    window_ = &window;
    window.ShowTheForm();
    window_ = nullptr;
    if (windowReports.NumberOfModifiedReports() > 0) {
        reports_.ClearModifiedReports();
        for (long i = 1; i <= windowReports.NumberOfModifiedReports(); ++i) {
            long report = 0;
            windowReports.ModifiedReports(i, report);
            reports_.AddToListOfModifiedReports(report);
        }
    }
}

frmScenarioParameterEditor* ScenarioParameterEditor::Window() const
{
    return window_;
}

} // namespace humanhealth
