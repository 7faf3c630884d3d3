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
    windowReports.CopyReportsFrom(reports_);
    connect(&windowReports, &com::ReportHandOver::PlexaHTMLReportWasUpdated, &reports_,
            &com::ReportHandOver::PlexaHTMLReportWasUpdated);
    frmScenarioParameterEditor window(std::move(tables), windowReports, QApplication::activeWindow());
    window_ = &window;
    window.ShowTheForm();
    window_ = nullptr;
    reports_.TakeModifiedReportsFrom(windowReports);
}

frmScenarioParameterEditor* ScenarioParameterEditor::Window() const
{
    return window_;
}

} // namespace humanhealth
