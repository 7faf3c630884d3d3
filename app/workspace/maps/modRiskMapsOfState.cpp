#include "app/workspace/maps/modRiskMapsOfState.h"

#include "app/modelling/maps/modRiskMaps.h"
#include "app/workspace/ProgramState.h"

namespace modRiskMapsOfState {

namespace {

modRiskMaps::RiskInputs InputsOfState(RiskBridge& risk, const Tell& tell)
{
    const ProgramState& s = State();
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
    return in;
}

// The pooled sums need the pooled item's retrieval and results table, which this build does not
// hand over: a pooled item stops before any dialog.
bool StopsAsPooled(const modRiskMaps::RiskInputs& in, clsErrorReport& report)
{
    if (!in.Pooled || in.SelectedAnalysis != 2)
        return false;
    report.Stop(PooledRiskMapsAbsentText());
    return true;
}

} // namespace

QString PooledRiskMapsAbsentText() { return QStringLiteral("The pooled risk maps are not part of this build."); }

void DevelopContouredRiskMap(const WorkingPolygon& polygon, RiskBridge& risk, const Tell& tell, bool& success,
                             clsErrorReport& report)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        const modRiskMaps::RiskInputs in = InputsOfState(risk, tell);
        if (in.Pooled) {
            report.Stop(PooledRiskMapsAbsentText());
            return;
        }
        modMapProductsOfState::StateInputs state(polygon);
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

void DevelopTotalPointRiskMap(RiskBridge& risk, const Tell& tell, bool& success, clsErrorReport& report)
{
    modMapProductsOfState::Recorded(success, report, [&] {
        const modRiskMaps::RiskInputs in = InputsOfState(risk, tell);
        if (StopsAsPooled(in, report))
            return;
        modMapProductsOfState::StateInputs state(WorkingPolygon{});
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
