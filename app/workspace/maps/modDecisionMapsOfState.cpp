#include "app/workspace/maps/modDecisionMapsOfState.h"

#include <algorithm>

#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modBayesianMapsOfState.h"

#include <optional>

namespace modDecisionMapsOfState {

modPooledContaminantSelection::PooledCandidates PooledCandidatesOf(const ProgramState& s, long medium)
{
    modPooledContaminantSelection::PooledCandidates candidates;
    const bool known = medium >= 0 && medium <= 9 && s.MediaTypeContaminantArray.IsAllocated();
    const long count = known ? std::min<long>(s.NumberOfMediaContaminants(medium),
                                              s.MediaTypeContaminantArray.UBoundPosition())
                             : 0;
    candidates.MediumContaminants.ReDim(1, std::max(0L, count));
    for (long k = 1; k <= count; ++k)
        candidates.MediumContaminants(k) = s.MediaTypeContaminantArray(k, medium);
    candidates.ContaminantIncluded = &s.ContaminantIsIncluded;
    candidates.ContaminantRegistered = &s.ContaminantIsRegisteredForCurrentAnalysis;
    candidates.ContaminantAnalysisIndexes = &s.ContaminantMatchIndices;
    candidates.ContaminantNames = &s.ContaminantNames;
    return candidates;
}

// The pooled risk map's inputs over the state, for the current pooled item.
modPooledRiskMap::PooledRiskInputs PooledInputsOfState(const DecisionServices& services,
                                                       const modMapProducts::PolygonRestriction& restriction)
{
    ProgramState& s = State();
    const long item = s.CurrentContaminantIndex;
    const qint32 medium = s.MediaData->MediaID();
    modPooledRiskMap::PooledRiskInputs p;
    p.Database = &s.WorkspaceDatabase;
    p.PooledItemIndex = qint32(item);
    p.GeospatialParameters = s.GeospatialParameters.get();
    p.StructuralModels = s.StructuralModels.get();
    p.IndicatorCutoffs = s.IndicatorCutoffs.get();
    p.AssumeLogNormal = &s.ContaminantIsLogTransformed;
    p.RiskParameters = s.RiskParameters.get();
    p.Candidates = PooledCandidatesOf(s, medium);
    p.Samples = {&s.DataX, &s.DataY, &s.DataZ, qint32(s.NumberOfData), s.DataIsThreeDimensional};
    p.UseOnlySelectedData = s.UseOnlySelectedData(item);
    p.Polygon = restriction;
    p.CriterionConcentrations = &s.PostRemediationConcentrations;
    p.Risk = services.Risk;
    p.Services = services.PooledRisk;
    return p;
}


using namespace modDecisionMaps;
using modMapProductsOfState::StateInputs;

namespace {

DecisionAnalysis AnalysisOfState(const DecisionServices& services)
{
    ProgramState& s = State();
    const long item = s.CurrentContaminantIndex;
    const qint32 selected = s.AnalysisTypes->SelectedAnalysis();
    DecisionAnalysis a;
    a.AnalysisTypes = s.AnalysisTypes.get();
    a.UseAnalysisCriteria = s.UseAnalysisCriteria;
    a.Risk = services.Risk;
    a.RiskParameters = s.RiskParameters.get();
    a.EcologicalRiskParameters = s.EcologicalRiskParameters.get();
    a.ItemIndex = qint32(item);
    a.NumberOfContaminants = qint32(s.NumberOfContaminants);
    a.ItemName = s.ContaminantNames(item);
    a.ConcentrationCriterion = s.CustomCleanupGoals(item);
    a.SelectedCustomField = selected >= 0 && selected <= s.AnalysisTypes->Number()
                                ? s.AnalysisTypes->SelectedCriteria(selected)
                                : 0;
    return a;
}

DecisionValues ValuesOfState()
{
    ProgramState& s = State();
    return {&s.DecisionThreshold, &s.CustomCriterionValue, &s.CustomCriterionFieldName};
}

}  // namespace

void DevelopProbabilityMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                           const DecisionServices& services, bool& success, clsErrorReport& report)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        StateInputs in(polygon);
        modDecisionMaps::DevelopProbabilityMap(status, AnalysisOfState(services), in.restriction, in.samples,
                                               modMapProductsOfState::CurrentSettings(), in.arrays, ValuesOfState(),
                                               success, report);
    });
}

void DevelopRemedialMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                        const DecisionServices& services, clsErrorReport& report)
{
    bool unused = false;
    modMapProductsOfState::Recorded(unused, report, [&] {
        ProgramState& s = State();
        const long item = s.CurrentContaminantIndex;
        StateInputs in(polygon);
        RemedialSettings settings;
        settings.DecisionScale = s.DecisionFramework;
        settings.ConfidenceLevel = s.RemedialConfidenceLevels(item);
        settings.PostRemediationValue = s.PostRemediationConcentrations(item);
        settings.ThreeDimensionalPicture = s.DataIsThreeDimensional;
        settings.Medium = s.MediaData->MediaID();
        std::optional<modPooledRiskMap::PooledRiskInputs> pooled;
        if (item > s.NumberOfContaminants && services.PooledRisk)
            settings.PooledRisk = &pooled.emplace(PooledInputsOfState(services, in.restriction));
        settings.Bayesian = services.Bayesian
                                ? services.Bayesian
                                : modBayesianMapsOfState::BayesianProbabilityMapOfState(status, polygon);
        modDecisionMaps::DevelopRemedialMap(status, AnalysisOfState(services), settings, in.restriction, in.samples,
                                            modMapProductsOfState::CurrentSettings(), in.arrays,
                                            {&s.EstimateValues, &s.BlocksToRemediate, &s.AreaToRemediate},
                                            ValuesOfState(), report);
    });
}

void DevelopCostEffectivenessMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                                 const DecisionServices& services, bool& success, clsErrorReport& report)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        ProgramState& s = State();
        const long item = s.CurrentContaminantIndex;
        StateInputs in(polygon);
        std::optional<modPooledRiskMap::PooledRiskInputs> pooled;
        CostEffectivenessSettings settings;
        modCostBenefitCurve::CostCurveInputs& curve = settings.Curve;
        curve.DecisionScale = s.DecisionFramework;
        curve.GeospatialParameters = s.GeospatialParameters.get();
        curve.StructuralModels = s.StructuralModels.get();
        curve.IndicatorCutoffs = s.IndicatorCutoffs.get();
        curve.NumberOfCleanupLevels = qint32(s.NumberOfCostCurvePoints);
        curve.PostRemediationConcentrations = &s.PostRemediationConcentrations;
        curve.AssumeLogNormal = &s.ContaminantIsLogTransformed;
        curve.LastCheckPassed = s.LastCheckPassed;
        if (item > s.NumberOfContaminants && services.PooledRisk)
            curve.PooledRisk = &pooled.emplace(PooledInputsOfState(services, in.restriction));
        settings.ConfidenceLevels = &s.RemedialConfidenceLevels;
        settings.CostPerBlock = &s.CostPerBlock;
        settings.UseOnlySelectedData = s.UseOnlySelectedData(item);
        modDecisionMaps::DevelopCostEffectivenessMap(status, AnalysisOfState(services), settings, in.restriction,
                                                     in.samples, modMapProductsOfState::CurrentGrid(), in.arrays,
                                                     s.CostCurveCosts, s.CostCurveLevels, ValuesOfState(), success,
                                                     report);
    });
}

}  // namespace modDecisionMapsOfState
