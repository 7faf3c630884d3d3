#include "humanhealth/forms/HumanHealthTable.h"

#include "humanhealth/forms/GrowingLists.h"
#include "humanhealth/forms/frmRiskBasedResults.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/results/modLandUseRiskResults.h"

#include <QApplication>

namespace humanhealth {

HumanHealthTable::HumanHealthTable()
    : sets_(std::make_shared<modRiskFunctions::ScenarioParameterSets>()),
      names_(modRiskFunctions::StandardRiskNameTables())
{
    modRiskFunctions::BuildCollectionOfRiskFunctions(riskFunctions_, names_);
    connect(&reports_, &com::ReportHandOver::PlexaHTMLReportWasUpdated, this,
            &HumanHealthTable::PlexaHTMLReportWasUpdated);
}

HumanHealthTable::~HumanHealthTable() = default;

void HumanHealthTable::setRepresentativeConcentrations(long alIndex, double concentration)
{
    SetGrowingEntry(concentrations_, alIndex, concentration);
}

void HumanHealthTable::setToxicologicalIndex(long alContaminantIndex, long key)
{
    SetGrowingEntry(indexes_, alContaminantIndex, key);
}

bool HumanHealthTable::setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles)
{
    return modRiskFunctions::BuildProfilesOfAnOwner(profiles_, profiles.get());
}

void HumanHealthTable::ShowTabularPRGs()
{
    Show(kGoalTable);
}

void HumanHealthTable::ShowTabularRisk()
{
    Show(kRiskTable);
}

void HumanHealthTable::ShowTabularScreen()
{
    Show(kScreeningTable);
}

frmRiskBasedResults* HumanHealthTable::Window() const
{
    return window_;
}

bool HumanHealthTable::LoadScenarioTables()
{
    return humanhealth::LoadScenarioTables(database_, medium_, *sets_);
}

void HumanHealthTable::Show(qint32 typeOfDisplay)
{
    // Parameters half read would be shown as the user's scenario: the user has been told why
    // they could not be read, and no window opens.
    if (!LoadScenarioTables())
        return;
    // The window's list starts afresh; the class keeps the last window's.
    com::ReportHandOver windowReports;
    windowReports.CopyReportsFrom(reports_);
    frmRiskBasedResults window(windowReports, QApplication::activeWindow());
    connect(&window, &frmRiskBasedResults::HTMLReportWasUpdated, this, &HumanHealthTable::PlexaHTMLReportWasUpdated);
    window_ = &window;
    window.setResults(codes_[0]);
    window.setModels(codes_[1]);
    window.setScenarioParameters(codes_[2]);
    window.setToxicologicalParameters(codes_[3]);
    RiskResultsView& view = window.View();
    view.TypeOfDisplay = typeOfDisplay;
    view.MediaId = medium_;
    view.PathwayNames = names_.pathways;
    view.AnalysisIndex = indexes_;
    if (typeOfDisplay != kGoalTable) {
        view.RepresentativeConcentrations = concentrations_;
        view.LeftOut = leftOut_;
    }
    view.TargetRisk = targetRisk_;
    view.TargetIndex = targetIndex_;
    view.Profiles = profiles_;
    view.RiskFunctions = riskFunctions_;
    view.Sets = sets_;
    window.ShowTheForm();
    window_ = nullptr;
    codes_ = {window.Results(), window.Models(), window.ScenarioParameters(), window.ToxicologicalParameters()};
    reports_.TakeModifiedReportsFrom(windowReports);
}

} // namespace humanhealth
