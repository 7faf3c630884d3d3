#pragma once

// The state the generator tests and the sample reports share: Lead kriged by ordinary kriging
// (contaminant 1, four samples, a 4 x 4 grid) and a pooled soil item (2) standing for it, the
// general analysis, a carcinogenic risk scenario, a fresh picture counter and the trackers of a
// new workspace.

#include "app/workspace/ProgramState.h"
#include "app/workspace/clsDocumentationTracker.h"
#include "app/workspace/tests/KrigedContaminant.h"

namespace reportstesting {

inline void UseSampleState(ProgramState& s)
{
    s.WorkspaceDatabase = dao::DbEngine::CreateMemoryDatabase();
    s.DocumentationObjects = std::make_shared<clsDocumentationObjects>();
    BuildDocumentationObjects(*s.DocumentationObjects);
    workspacetesting::AddKrigedContaminant(s);
    s.ContaminantNames = workspacetesting::ZeroBased<QString>({"", "Lead", "Pooled soil"});
    s.GeospatialParameters->Add("2", std::make_shared<clsGeospatialParameters>());
    s.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
    s.AnalysisTypes->setSelectedAnalysis(1);
    s.RiskParameters = std::make_shared<clsRiskParameters>();
    s.RiskParameters->setRadId(2);
    s.RiskParameters->setCarcId(1);
    s.MediaData = std::make_shared<clsMediaData>();
    s.MediaData->setMediaID(2);
    s.NumberOfMediaContaminants(2) = 1;
    s.MediaTypeContaminantArray.ReDim(1);
    s.MediaTypeContaminantArray(1, 2) = 1;
    s.ContaminantIsIncluded = workspacetesting::ZeroBased<bool>({false, true, false});
    s.ContaminantIsRegisteredForCurrentAnalysis = workspacetesting::ZeroBased<bool>({false, true, false});
    s.ContaminantMatchIndices = workspacetesting::ZeroBased<long>({0, 11, 0});
    s.AreaToRemediate = 1234.5;
    s.ImportColumnNames = workspacetesting::ZeroBased<QString>({"", "East", "North", "Depth", "Pb mg/kg"});
    s.TotalNumberOfImportColumns = 4;
    s.PrimaryDataColumns = workspacetesting::ZeroBased<long>({0, 0, 1, 2, 3, 4, 0, 0, 0});
}

} // namespace reportstesting
