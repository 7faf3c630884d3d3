#include "app/workspace/maps/modRiskMapsOfState.h"

#include "app/modelling/maps/modRiskMaps.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"

namespace modRiskMapsOfState {

namespace {

modRiskMaps::RiskInputs InputsOfState(RiskBridge& risk, const Tell& tell)
{
    ProgramState& s = State();
    modRiskMaps::RiskInputs in;
    in.SelectedAnalysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
    in.ContaminantIndex = qint32(s.CurrentContaminantIndex);
    in.Pooled = s.CurrentContaminantIndex > s.NumberOfContaminants;
    const long i = s.CurrentContaminantIndex;
    if (s.ContaminantNames.IsAllocated() && i >= s.ContaminantNames.LBound() && i <= s.ContaminantNames.UBound())
        in.ContaminantName = s.ContaminantNames(i);
    in.Risk = &risk;
    if (s.EcologicalRiskParameters)
        in.DecisionBasis = s.EcologicalRiskParameters->DecisionBasis();
    in.Tell = tell;
    if (s.AnalysisTypes && in.SelectedAnalysis >= 0 && in.SelectedAnalysis <= s.AnalysisTypes->Number())
        in.SelectedCustomField = s.AnalysisTypes->SelectedCriteria(in.SelectedAnalysis);
    in.CustomCriterionValue = &s.CustomCriterionValue;
    in.CustomCriterionFieldName = &s.CustomCriterionFieldName;
    return in;
}

// The pooled item's sums over the state: the blocks of the risk map, or the samples alone.
void AttachPooledSums(modRiskMaps::RiskInputs& in, RiskBridge& risk, PooledRiskServices* pooled,
                      const modMapProductsOfState::StateInputs& state)
{
    // The sums are of human-health risks; under any other analysis a pooled item stops.
    if (!in.Pooled || !pooled || in.SelectedAnalysis != 2)
        return;
    modDecisionMapsOfState::DecisionServices services;
    services.Risk = &risk;
    services.PooledRisk = pooled;
    in.PooledRiskMap = [services, &state](bool& success, clsErrorReport& report) {
        ProgramState& s = State();
        const clsGeospatialParameters& grid = modMapProductsOfState::CurrentGrid();
        if (!modMapProducts::SetInclusions(modRiskMaps::RiskMapPictureContent, state.restriction, state.samples, grid,
                                           state.arrays, true, report))
            return;
        modPooledRiskMap::PooledRiskInputs inputs =
            modDecisionMapsOfState::PooledInputsOfState(services, state.restriction);
        inputs.PictureContent = modRiskMaps::RiskMapPictureContent;
        modPooledRiskMap::PooledRiskResults results;
        modPooledRiskMap::PooledRiskMap(inputs, results, report);
        if (report.ErrorID() != 0)
            return;
        s.ResultValues = std::move(results.BlockSums);
        s.DataResultValues = std::move(results.PointSums);
        s.DataIsIncluded = std::move(results.PointFlags);
        s.ResultNote = results.Note;
        success = results.Success;
    };
    in.SumPointRiskOverContaminants = [services](bool& ok, QString& failure) {
        ProgramState& s = State();
        const modPooledRiskMap::PooledRiskInputs inputs = modDecisionMapsOfState::PooledInputsOfState(services, {});
        modPooledContaminantSelection::SumPointRiskOverContaminants(
            *inputs.RiskParameters, inputs.Candidates, inputs.Samples, inputs.Polygon,
            modMapProductsOfState::CurrentGrid(), *services.Risk, *services.PooledRisk, s.DataResultValues,
            s.DataIsIncluded, ok, failure, &s.ResultNote);
    };
}

} // namespace

void DevelopContouredRiskMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell, bool& success,
                             clsErrorReport& report, PooledRiskServices* pooled)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        modRiskMaps::RiskInputs in = InputsOfState(risk, tell);
        modMapProductsOfState::StateInputs state(polygon);
        AttachPooledSums(in, risk, pooled, state);
        modRiskMaps::DevelopContouredRiskMap(in, state.restriction, state.samples,
                                             modMapProductsOfState::CurrentSettings(), state.arrays, success, report);
    });
}

void DevelopContouredEcologicalDoseMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell,
                                       bool& success, clsErrorReport& report)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        modMapProductsOfState::StateInputs state(polygon);
        modRiskMaps::DevelopContouredEcologicalDoseMap(InputsOfState(risk, tell), state.restriction, state.samples,
                                                       modMapProductsOfState::CurrentSettings(), state.arrays,
                                                       success, report);
    });
}

void DevelopTotalPointRiskMap(RiskBridge& risk, const Tell& tell, bool& success, clsErrorReport& report,
                              PooledRiskServices* pooled)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        modRiskMaps::RiskInputs in = InputsOfState(risk, tell);
        modMapProductsOfState::StateInputs state(WorkingPolygon{});
        AttachPooledSums(in, risk, pooled, state);
        modRiskMaps::DevelopTotalPointRiskMap(in, state.samples, state.arrays, success, report);
    });
}

void DevelopPointDoseMap(RiskBridge& risk, const Tell& tell, bool& success, clsErrorReport& report)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        modMapProductsOfState::StateInputs state(WorkingPolygon{});
        modRiskMaps::DevelopPointDoseMap(InputsOfState(risk, tell), state.samples, state.arrays, success, report);
    });
}

void DevelopDataScreenMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell, clsErrorReport& report)
{
    const modRiskMaps::RiskInputs in = InputsOfState(risk, tell);
    modMapProductsOfState::DevelopDataScreenMap(polygon, report, [in](double& value, clsErrorReport& trail) {
        return modRiskMaps::DataScreenDecisionValue(in, value, trail);
    });
}

} // namespace modRiskMapsOfState
