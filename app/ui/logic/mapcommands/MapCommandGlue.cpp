#include "app/ui/logic/mapcommands/MapCommandGlue.h"

#include "app/workspace/maps/modBayesianMapsOfState.h"

#include "app/modelling/designs/modNewSampleDesign.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modCorrelationPlotsOfState.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "app/workspace/maps/modRiskMapsOfState.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "platform/runtime/RuntimeFault.h"

#include <optional>

namespace uilogic {

namespace {

using modMapProductsOfState::WorkingPolygon;

// The restriction the runner decided on, over the state's working polygons.
WorkingPolygon PolygonOf(bool polygonToolIsOn);

WorkingPolygon PolygonOf(const RoutineCall& call) { return PolygonOf(call.PolygonToolIsOn); }

WorkingPolygon PolygonOf(bool polygonToolIsOn)
{
    WorkingPolygon polygon = modMapProductsOfState::CurrentWorkingPolygon();
    polygon.RestrictionIsOn = polygonToolIsOn;
    return polygon;
}

modDecisionMapsOfState::DecisionServices DecisionServicesOf(RiskBridge& risk,
                                                            modPooledContaminantSelection::PooledRiskServices* pooled)
{
    return {&risk, pooled, {}};
}

template <class T>
T& Existing(const std::shared_ptr<T>& p)
{
    if (!p)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *p;
}

} // namespace

void StateMapRoutines::DevelopDataPlotMap(RoutineCall& call)
{
    modMapProductsOfState::DevelopDataPlotMap(PolygonOf(call), call.Report);
}

void StateMapRoutines::DevelopGridMap(RoutineCall& call, bool& spare)
{
    modMapProductsOfState::DevelopGridMap(call.Status, PolygonOf(call), spare, call.Report);
}

void StateMapRoutines::DevelopEstimationMap(RoutineCall& call, bool& spare)
{
    modMapProductsOfState::DevelopEstimationMap(call.Status, PolygonOf(call), spare, call.Report);
}

void StateMapRoutines::DevelopVarianceMap(RoutineCall& call, bool& spare)
{
    modMapProductsOfState::DevelopVarianceMap(call.Status, PolygonOf(call), spare, call.Report);
}

void StateMapRoutines::DevelopProbabilityMap(RoutineCall& call, bool& spare)
{
    modDecisionMapsOfState::DevelopProbabilityMap(call.Status, PolygonOf(call), DecisionServicesOf(risk_, pooled_), spare,
                                                  call.Report);
}

void StateMapRoutines::DevelopRemedialMap(RoutineCall& call, long /*hardDataLink: the state's link is read*/)
{
    modDecisionMapsOfState::DevelopRemedialMap(call.Status, PolygonOf(call), DecisionServicesOf(risk_, pooled_), call.Report);
}

void StateMapRoutines::DevelopCostEffectivenessMap(RoutineCall& call, long numberOfCostCurvePoints, bool& spare)
{
    State().NumberOfCostCurvePoints = numberOfCostCurvePoints;
    modDecisionMapsOfState::DevelopCostEffectivenessMap(call.Status, PolygonOf(call), DecisionServicesOf(risk_, pooled_), spare,
                                                        call.Report);
}

void StateMapRoutines::DevelopNewSampleMap(RoutineCall& call, const NewSampleMapCall& design)
{
    bool unused = false;
    modMapProductsOfState::Recorded(unused, call.Report, [&] {
        ProgramState& s = State();
        const modMapProductsOfState::StateInputs in(PolygonOf(call));
        const long entries = design.EntriesIndex;
        modNewSampleDesign::NewSampleMapInputs i;
        i.SampleDesignMethod = design.Design;
        i.GeospatialParameters =
            design.GeospatialParameters ? design.GeospatialParameters.get() : s.GeospatialParameters.get();
        i.StructuralModels = s.StructuralModels.get();
        i.IndicatorCutoffs = s.IndicatorCutoffs.get();
        i.ContaminantIndex = qint32(design.ContaminantIndex);
        i.NumberOfContaminants = qint32(s.NumberOfContaminants);
        i.Data.DataCount = qint32(s.NumberOfData);
        i.Data.DataEasting = &s.DataX;
        i.Data.DataNorthing = &s.DataY;
        i.Data.DataDepth = &s.DataZ;
        i.Data.DataValue = &s.DataValues;
        i.Data.DataIsIncluded = &s.DataIsIncluded;
        i.Data.DataIsThreeDimensional = s.DataIsThreeDimensional;
        i.Data.UseOnlySelectedData = ElementOr(s.UseOnlySelectedData, entries, false);
        i.Separation = {ElementOr(s.SeparateNewSamples, entries, false),
                        ElementOr(s.NewSampleSeparationDistances, entries, 0.0)};
        i.Selection = in.restriction;
        i.PercentileRankParameter = ElementOr(s.PercentileRankParameters, entries, 0.0);
        i.CustomCleanupGoal = ElementOr(s.CustomCleanupGoals, s.CurrentContaminantIndex, 0.0);
        i.ContaminantNames = &s.ContaminantNames;
        i.AssumeLogNormal = &s.ContaminantIsLogTransformed;
        i.NewSamplesRequested = s.NewSamplesRequested;
        i.AnalysisTypes = s.AnalysisTypes.get();
        i.UseAnalysisCriteria = s.UseAnalysisCriteria;
        i.JudgmentalDesignName = s.JudgmentalDesignName;
        i.Risk = &risk_;
        // A pooled item's estimate rank ranks the risk summed over its contaminants.
        std::optional<modPooledRiskMap::PooledRiskInputs> pooled;
        if (design.ContaminantIndex > s.NumberOfContaminants && pooled_)
            i.PooledRisk = &pooled.emplace(
                modDecisionMapsOfState::PooledInputsOfState(DecisionServicesOf(risk_, pooled_), in.restriction));
        i.ReadUserDefinedSampleDesign = [&s](const QString& name, modSampleNodeQualification::NewSamples& found,
                                             clsErrorReport& report) {
            runtime::Array1<double> e, n, d;
            runtime::Array1<QString> ids;
            qint32 count = 0;
            modDatabaseOperations::ReadUserDefinedSampleDesign(s.WorkspaceDatabase, name, e, n, d, ids, count, report);
            found.Clear();
            if (report.ErrorID() != 0)
                return;
            for (long k = 1; k <= count; ++k)
                found.Append(e(k), n(k), d(k));
        };
        modNewSampleDesign::NewSampleMapResults out;
        out.DecisionCriterion = s.DecisionThreshold;
        out.CustomCriterionValue = s.CustomCriterionValue;
        modNewSampleDesign::DevelopNewSampleMap(i, out, call.Report);
        // A cancelled or failed design leaves the goal and custom value the titles show as they were.
        if (call.Report.ErrorID() != 0)
            return;
        s.DecisionThreshold = out.DecisionCriterion;
        s.CustomCriterionValue = out.CustomCriterionValue;
        s.NewSamples = out.Found;
        s.DataResultValues = out.PostedDataValues;
        s.ResultNote = out.Note;
    });
}

double StateMapRoutines::CutoffValue(long slot)
{
    const ProgramState& s = State();
    return Existing(Existing(s.IndicatorCutoffs).Item(modMapProductsOfState::CurrentKey())).CutoffValue(qint32(slot));
}

VariographyChoice StateMapRoutines::VariographyFor(const QString& key)
{
    const ProgramState& s = State();
    const QString item = modMapProductsOfState::CurrentKey();
    VariographyChoice choice;
    choice.Key = key;
    // A missing set or model only means the key is not parameterized.
    try {
        const auto& set = Existing(Existing(s.VariographyParameterSets).Item(item));
        choice.Parameters = Existing(set.VariographyParameterCollection()).VariographyParametersAssociatedWithAKey(key);
    } catch (const std::exception&) {
        choice.Parameters.reset();
    }
    try {
        const auto model =
            Existing(Existing(s.StructuralModels).Item(item)).BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(key);
        choice.ModelIsComplete = model && model->CompleteModelParameters();
    } catch (const std::exception&) {
        choice.ModelIsComplete = false;
    }
    return choice;
}

void StateMapRoutines::DevelopCorrelationPlot(RoutineCall& call, const VariographyChoice&, bool& spare)
{
    modCorrelationPlotsOfState::DevelopCorrelationPlot(call.Status, PolygonOf(call), spare, call.Report);
}

void StateMapRoutines::DevelopBayesianCorrelationPlot(RoutineCall& call, long, double probabilisticThreshold,
                                                      const VariographyChoice&, bool& spare)
{
    modCorrelationPlotsOfState::DevelopBayesianCorrelationPlot(call.Status, PolygonOf(call), probabilisticThreshold,
                                                               spare, call.Report);
}

bool StateMapRoutines::RetrieveDataAndExtents(long hardDataLink, long& retrievedCount, clsErrorReport& report)
{
    return RunUnderErrorTrail(report, QStringLiteral("RetrieveDataAndExtents"), [&] {
        ProgramState& s = State();
        // The hard data lie in another medium than the judgement item: a fresh media object,
        // and the link read as an ordinary contaminant.
        clsMediaData media;
        bool threeDimensional = s.DataIsThreeDimensional;
        modDataQuery::RetrievedSamples r = modDataQuery::RetrieveDataAndExtents(
            s.WorkspaceDatabase, media, Existing(s.DuplicatesData), hardDataLink + 1, hardDataLink,
            Existing(s.QueryParameters), SelectedDataLayout::FromState(s), s.ThreeDimensionalFramework,
            threeDimensional);
        s.DataX = std::move(r.Easting);
        s.DataY = std::move(r.Northing);
        s.DataZ = std::move(r.Depth);
        s.DataValues = std::move(r.Value);
        retrievedCount = r.Count;
    });
}

void StateMapRoutines::SetGridFromProfessionalJudgmentDefinition(const QString& definitionName,
                                                                 clsGeospatialParameters& grid, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("SetGridFromProfessionalJudgmentDefinition"), [&] {
        modDatabaseOperations::SetGridFromProfessionalJudgmentDefinition(State().WorkspaceDatabase, definitionName,
                                                                         grid);
    });
}

void RiskMapRoutinesOverBridge::Stop(RoutineCall& call, const QString& routine)
{
    RunUnderErrorTrail(call.Report, routine, [&] { call.Report.Stop(RiskBridgeNotSetUpText()); });
}

void RiskMapRoutinesOverBridge::DevelopDataScreenMap(RoutineCall& call)
{
    // The general analysis screens against the panel's goal, and a pooled item is never
    // screened: neither asks a risk component. The others ask theirs for the decision value.
    const ProgramState& s = State();
    const bool general = s.AnalysisTypes && s.AnalysisTypes->SelectedAnalysis() == 1;
    const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0;
    if (general || s.CurrentContaminantIndex > s.NumberOfContaminants)
        modMapProductsOfState::DevelopDataScreenMap(PolygonOf(call), call.Report);
    else if ((analysis == 2 || analysis == 3 || modModeling::IsUserDefinedAnalysis(analysis)) && risk_.IsSetUp())
        modRiskMapsOfState::DevelopDataScreenMap(PolygonOf(call), risk_, tell_, call.Report);
    else
        Stop(call, "DevelopDataScreenMap");
}
void RiskMapRoutinesOverBridge::DevelopTotalPointRiskMap(RoutineCall& call)
{
    if (!risk_.IsSetUp())
        return Stop(call, "DevelopTotalPointRiskMap");
    bool success = false;
    modRiskMapsOfState::DevelopTotalPointRiskMap(risk_, tell_, success, call.Report, pooled_);
}

void RiskMapRoutinesOverBridge::DevelopPointDoseMap(RoutineCall& call)
{
    if (!risk_.IsSetUp())
        return Stop(call, "DevelopPointDoseMap");
    bool success = false;
    modRiskMapsOfState::DevelopPointDoseMap(risk_, tell_, success, call.Report);
}

void RiskMapRoutinesOverBridge::DevelopContouredRiskMap(RoutineCall& call)
{
    if (!risk_.IsSetUp())
        return Stop(call, "DevelopContouredRiskMap");
    bool success = false;
    modRiskMapsOfState::DevelopContouredRiskMap(PolygonOf(call), risk_, tell_, success, call.Report, pooled_);
}

void RiskMapRoutinesOverBridge::DevelopContouredEcologicalDoseMap(RoutineCall& call)
{
    if (!risk_.IsSetUp())
        return Stop(call, "DevelopContouredEcologicalDoseMap");
    bool success = false;
    modRiskMapsOfState::DevelopContouredEcologicalDoseMap(PolygonOf(call), risk_, tell_, success, call.Report);
}

void PanelStepCalls::CheckForm(long code)
{
    ShowStepCheck(uilogic::CheckForm(code, panel_, services_), services_.Windows);
}

bool PanelStepCalls::LoadTheForm(long code) { return uilogic::LoadTheForm(code, panel_).Ok; }

QString PanelStepCalls::NumberOfNewSamplesText() { return panel_.Text(PanelControl::NumberOfNewSamplesTextBox); }

int PanelStepCalls::SelectedNewSamplesOption() { return panel_.SelectedOption(PanelControl::NewSamplesOption); }

bool StateHardDataSupport::ChangeSoftModel(double& probabilisticThreshold, long& hardDataLink, long currentIndex)
{
    return modProfessionalJudgmentData::ChangeSoftModel(dialogs_, probabilisticThreshold, hardDataLink, currentIndex);
}


void StateBayesianRoutines::DevelopAPriorMuMap2(const PriorArguments& a, const Status& status, bool& completion,
                                                clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopAPriorMuMap2(status, PolygonOf(a.PolygonToolIsOn), completion, report);
}

void StateBayesianRoutines::DevelopAPriorSigmaMap(const PriorArguments& a, const Status& status, bool& completion,
                                                  clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopAPriorSigmaMap(status, PolygonOf(a.PolygonToolIsOn), completion, report);
}

void StateBayesianRoutines::DevelopBayesianProbabilityMap(const BayesianUpdateArguments& a, const Status& status,
                                                          bool& completion, clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopBayesianProbabilityMap(status, PolygonOf(a.PolygonToolIsOn),
                                                          a.ProbabilisticThreshold, completion, report);
}

void StateBayesianRoutines::DevelopBayesianVarianceMap(const BayesianUpdateArguments& a, const Status& status,
                                                       bool& completion, clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopBayesianVarianceMap(status, PolygonOf(a.PolygonToolIsOn), a.ProbabilisticThreshold,
                                                       completion, report);
}

void StateBayesianRoutines::DevelopIterimOKProbabilityMapForBayesianModel(const BayesianUpdateArguments& a,
                                                                          const Status& status, bool& completion,
                                                                          clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopIterimOKProbabilityMapForBayesianModel(
        status, PolygonOf(a.PolygonToolIsOn), a.ProbabilisticThreshold, completion, report);
}

void StateBayesianRoutines::DevelopIterimOKVarianceMapForBayesianModel(const BayesianUpdateArguments& a,
                                                                       const Status& status, bool& completion,
                                                                       clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopIterimOKVarianceMapForBayesianModel(
        status, PolygonOf(a.PolygonToolIsOn), a.ProbabilisticThreshold, completion, report);
}

void StateBayesianRoutines::DevelopIterimAlphaMapForBayesianUpdateModel(const BayesianUpdateArguments& a,
                                                                        const Status& status, bool& completion,
                                                                        clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopIterimAlphaMapForBayesianUpdateModel(
        status, PolygonOf(a.PolygonToolIsOn), a.ProbabilisticThreshold, completion, report);
}

void StateBayesianRoutines::DevelopIterimBetaMapForBayesianUpdateModel(const BayesianUpdateArguments& a,
                                                                       const Status& status, bool& completion,
                                                                       clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopIterimBetaMapForBayesianUpdateModel(
        status, PolygonOf(a.PolygonToolIsOn), a.ProbabilisticThreshold, completion, report);
}

void StateBayesianRoutines::DevelopIterimPseudoSamplesMapForBayesianUpdateModel(const BayesianUpdateArguments& a,
                                                                                const Status& status,
                                                                                bool& completion,
                                                                                clsErrorReport& report)
{
    modBayesianMapsOfState::DevelopIterimPseudoSamplesMapForBayesianUpdateModel(
        status, PolygonOf(a.PolygonToolIsOn), a.ProbabilisticThreshold, completion, report);
}

} // namespace uilogic
