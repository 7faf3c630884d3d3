#pragma once

// The human-health result table of one medium and land use, laid out in grid contents a window
// loads into its grid: goals, risks at the representative concentrations (with a totals row) or
// the screen of those concentrations against the goals, one row per contaminant and one column
// group per chosen pathway.

#include "humanhealth/model/modRiskFunctions.h"
#include "humanhealth/parameters/colToxicologicalProfiles.h"
#include "humanhealth/pathways/colRiskFunctions.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/GridContents.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace humanhealth {

// What the table shows.
enum TypeOfDisplay : qint32 { kRiskTable = 1, kGoalTable = 2, kScreeningTable = 3 };

namespace modRiskFunctions {

// Rebuilds the whole grid. The pathways (ids 1..9, column order) and the contaminants (profile
// keys, row order) run from 1; the concentrations are read for the risk and screening tables
// only. A contaminant outside the class view (1 carcinogenic, 2 noncarcinogenic, 3 both) gets no
// row and adds nothing to the totals; its row slot stays empty above the totals. Profiles that
// get a row are marked Included, the others cleared; the pathways of the land use become
// included exactly when chosen, so a chosen total combines exactly the other columns. With no
// contaminant the grid is only cleared. A profile key without a profile raises a RuntimeFault,
// the grid partly filled.
//
// A cell whose pathway check (IRiskFunction::Check) does not allow a number reads "Not
// computed", "Not evaluated", "Refused" or, without exposure, "0" (risk) or "No exposure"
// (goal); never a blank that looks like a zero. Each reason is one line of the notes (when
// given), naming the value, its scenario table or toxicological profile, and the contaminant.
// A negative concentration refuses its row's risks. A column's total is "Not computed" when a
// contaminant in it could not be computed, and the notes say which; else "Not evaluated" when no
// contaminant gave it a value (none evaluated for it, or none in the view), and the notes say
// so. Each line about a column names its kind ("HQ", "HQ (Adult)", "HQ (Child)" or "R"), once
// for all the columns of a pathway it holds for; a contaminant the class view leaves out is named
// with the kind it has no model for. The concentrations are rounded like the results.
void BuildLandUseRiskResultsIntoMSFlexGrid(qint32 alScenarioID, qint32 alMediaId, qint32 alCarcinogenicQueryID,
                                           const runtime::Array1<qint32>& alSelectedPathwaysInThisView,
                                           const runtime::Array1<QString>& asPathwayNames, double adTargetRisk,
                                           double adTargetIndex, colToxicologicalProfiles& acolToxicologicalProfiles,
                                           const ScenarioParameterSets& sets,
                                           const std::shared_ptr<colRiskFunctions>& acolRiskFunctions,
                                           const runtime::Array1<long>& alAnalysisIndexesForThisView,
                                           qint32 alTypeOfDisplay,
                                           const runtime::Array1<double>& adRepresentativeConcentrationsForThisView,
                                           runtime::GridContents& aMSFlexGrid, QStringList* notes = nullptr);

// "Yes" when the goal is above 0 and the value above it, else "".
QString ScreeningComparison(double MaximumValue, double ScreeningMaximum);

} // namespace modRiskFunctions
} // namespace humanhealth
