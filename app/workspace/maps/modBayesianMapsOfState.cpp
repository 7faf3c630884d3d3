#include "app/workspace/maps/modBayesianMapsOfState.h"

#include "app/modelling/maps/modBayesianMaps.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "platform/runtime/RuntimeFault.h"

#include <exception>
#include <utility>

namespace modBayesianMapsOfState {

namespace {

using modBayesianMaps::BayesianStep;
using modMapProductsOfState::StateInputs;

template <class T>
T& Existing(const std::shared_ptr<T>& p)
{
    if (!p)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *p;
}

long CurrentItem()
{
    const ProgramState& s = State();
    const long item = s.CurrentContaminantIndex;
    if (!s.ContaminantNames.IsAllocated() || item < s.ContaminantNames.LBound() || item > s.ContaminantNames.UBound())
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    return item;
}

QString CurrentPriorName() { return State().ContaminantNames(CurrentItem()); }

long CurrentHardDataLink()
{
    const ProgramState& s = State();
    const long item = CurrentItem();
    if (!s.SoftDataIndexes.IsAllocated() || item < s.SoftDataIndexes.LBound() || item > s.SoftDataIndexes.UBound())
        return 0;
    return s.SoftDataIndexes(item);
}


// The block values of a grid by block number, easting fastest.
runtime::Array1<double> ByBlockNumber(const PriorBlockGrid& grid, qint32 nx, qint32 ny, qint32 nz)
{
    runtime::Array1<double> values(1, qint64(nx) * ny * nz);
    qint64 b = 0;
    for (qint32 z = 1; z <= nz; ++z)
        for (qint32 y = 1; y <= ny; ++y)
            for (qint32 x = 1; x <= nx; ++x)
                values(++b) = grid(x, y, z);
    return values;
}

void LoadPrior(const QString& name, modBayesianMaps::PriorData& prior)
{
    dao::Database& db = State().WorkspaceDatabase;
    modDatabaseOperations::SetGridFromProfessionalJudgmentDefinition(db, name, prior.Grid);
    const qint32 nx = prior.Grid.NumberOfX(), ny = prior.Grid.NumberOfY(), nz = prior.Grid.NumberOfZ();
    PriorBlockGrid probabilities;
    PriorBlockGrid deviations;
    qint32 defined = 0;
    try {
        prior.Read = modDatabaseOperations::LoadPriorStorage(db, name, probabilities, deviations, nx, ny, nz, defined)
                         .ok();
    } catch (const std::exception&) {
        prior.Read = false;
    }
    if (!prior.Read)
        return;
    prior.Probabilities = ByBlockNumber(probabilities, nx, ny, nz);
    prior.StandardDeviations = ByBlockNumber(deviations, nx, ny, nz);
}

void LoadPriorColumn(const QString& name, bool probability, modBayesianMaps::PriorColumn& column)
{
    dao::Database& db = State().WorkspaceDatabase;
    modDatabaseOperations::SetGridFromProfessionalJudgmentDefinition(db, name, column.Grid);
    const qint32 nx = column.Grid.NumberOfX(), ny = column.Grid.NumberOfY(), nz = column.Grid.NumberOfZ();
    try {
        column.Read = (probability ? modDatabaseOperations::LoadPriorStorageProbability(db, name, column.Values, nx, ny, nz)
                                   : modDatabaseOperations::LoadPriorStorageVariance(db, name, column.Values, nx, ny, nz))
                          .ok();
    } catch (const std::exception&) {
        column.Read = false;
    }
}

const clsBasicCorrelationModel* CurrentOrdinaryKrigingModel()
{
    ProgramState& s = State();
    const auto models = Existing(s.StructuralModels).Item(modMapProductsOfState::CurrentKey());
    if (!models)
        return nullptr;
    return models->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(modModeling::OrdinaryKrigingKey()).get();
}

modBayesianMaps::BayesianSources SourcesOfState(const QString& priorName)
{
    modBayesianMaps::BayesianSources sources;
    sources.RetrieveHardData = [] { return RetrieveHardData(); };
    sources.LoadPrior = [priorName](modBayesianMaps::PriorData& prior) { LoadPrior(priorName, prior); };
    return sources;
}

modBayesianMaps::BayesianSettings SettingsOfState(const QString& priorName, double threshold)
{
    ProgramState& s = State();
    modBayesianMaps::BayesianSettings settings;
    settings.PriorName = priorName;
    settings.Search = &modMapProductsOfState::CurrentGrid();
    settings.Model = CurrentOrdinaryKrigingModel();
    settings.Threshold = threshold;
    const long item = CurrentItem();
    settings.UseOnlySelectedData = s.UseOnlySelectedData.IsAllocated() && item >= s.UseOnlySelectedData.LBound() &&
                                   item <= s.UseOnlySelectedData.UBound() && s.UseOnlySelectedData(item);
    return settings;
}

modBayesianMaps::BayesianArrays ArraysOfState()
{
    ProgramState& s = State();
    modBayesianMaps::BayesianArrays a;
    a.SampleEastings = &s.DataX;
    a.SampleNorthings = &s.DataY;
    a.SampleDepths = &s.DataZ;
    a.SupportingSampleCount = &s.SupportingSampleCount;
    a.DataIsThreeDimensional = &s.DataIsThreeDimensional;
    a.ResultValues = &s.ResultValues;
    a.VarianceValues = &s.VarianceValues;
    a.IncludeFlags = &s.IncludeFlags;
    a.DataResultValues = &s.DataResultValues;
    a.DataIncludeFlags = &s.DataIsIncluded;
    return a;
}

void RunStep(BayesianStep step, const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
             double threshold, bool& success, clsErrorReport& report)
{
    // A lookup that fails before the step runs is the step's own fault, under its name.
    bool entered = false;
    modMapProductsOfState::Recorded(success, report, [&] {
        const StateInputs in(polygon);
        const QString name = CurrentPriorName();
        const auto settings = SettingsOfState(name, threshold);
        entered = true;
        modBayesianMaps::DevelopBayesianStep(step, status, SourcesOfState(name), in.restriction, settings,
                                             ArraysOfState(), success, report);
    });
    if (!entered)
        modMapProducts::Enter(report, modBayesianMaps::StepName(step));
}

void RunPriorMap(bool probability, const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                 bool& success, clsErrorReport& report)
{
    bool entered = false;
    modMapProductsOfState::Recorded(success, report, [&] {
        ProgramState& s = State();
        const StateInputs in(polygon);
        const QString name = CurrentPriorName();
        const modBayesianMaps::PriorColumnSource source = [name, probability](modBayesianMaps::PriorColumn& c) {
            LoadPriorColumn(name, probability, c);
        };
        entered = true;
        if (probability)
            modBayesianMaps::DevelopAPriorMuMap2(status, name, source, in.restriction, s.DataIsThreeDimensional,
                                                 s.ResultValues, s.IncludeFlags, success, report);
        else
            modBayesianMaps::DevelopAPriorSigmaMap(status, name, source, in.restriction, s.DataIsThreeDimensional,
                                                   s.ResultValues, s.IncludeFlags, success, report);
    });
    if (!entered)
        modMapProducts::Enter(report, probability ? "DevelopAPriorMuMap2" : "DevelopAPriorSigmaMap");
}

}  // namespace

modBayesianMaps::HardData RetrieveHardData()
{
    ProgramState& s = State();
    const long link = CurrentHardDataLink();
    clsMediaData media;
    bool threeDimensional = s.DataIsThreeDimensional;
    const SelectedDataLayout layout = SelectedDataLayout::FromState(s);
    modDataQuery::RetrievedSamples r =
        modDataQuery::RetrieveDataAndExtents(s.WorkspaceDatabase, media, Existing(s.DuplicatesData), link + 1, link,
                                             Existing(s.QueryParameters), layout, s.ThreeDimensionalFramework,
                                             threeDimensional);
    modBayesianMaps::HardData hard;
    hard.Count = qint32(r.Count);
    hard.Eastings = std::move(r.Easting);
    hard.Northings = std::move(r.Northing);
    hard.Depths = std::move(r.Depth);
    hard.Values = std::move(r.Value);
    hard.ThreeDimensional = threeDimensional;
    return hard;
}

void DevelopBayesianProbabilityMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                                   double threshold, bool& success, clsErrorReport& report)
{
    RunStep(BayesianStep::Probability, status, polygon, threshold, success, report);
}

void DevelopBayesianVarianceMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                                double threshold, bool& success, clsErrorReport& report)
{
    RunStep(BayesianStep::Variance, status, polygon, threshold, success, report);
}

void DevelopIterimOKProbabilityMapForBayesianModel(const modMapProducts::StatusText& status,
                                                   const WorkingPolygon& polygon, double threshold, bool& success,
                                                   clsErrorReport& report)
{
    RunStep(BayesianStep::OKProbability, status, polygon, threshold, success, report);
}

void DevelopIterimOKVarianceMapForBayesianModel(const modMapProducts::StatusText& status,
                                                const WorkingPolygon& polygon, double threshold, bool& success,
                                                clsErrorReport& report)
{
    RunStep(BayesianStep::OKVariance, status, polygon, threshold, success, report);
}

void DevelopIterimAlphaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                 const WorkingPolygon& polygon, double threshold, bool& success,
                                                 clsErrorReport& report)
{
    RunStep(BayesianStep::Alpha, status, polygon, threshold, success, report);
}

void DevelopIterimBetaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                const WorkingPolygon& polygon, double threshold, bool& success,
                                                clsErrorReport& report)
{
    RunStep(BayesianStep::Beta, status, polygon, threshold, success, report);
}

void DevelopIterimPseudoSamplesMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                         const WorkingPolygon& polygon, double threshold,
                                                         bool& success, clsErrorReport& report)
{
    RunStep(BayesianStep::PseudoSamples, status, polygon, threshold, success, report);
}

void DevelopAPriorMuMap2(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                         clsErrorReport& report)
{
    RunPriorMap(true, status, polygon, success, report);
}

void DevelopAPriorSigmaMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                           clsErrorReport& report)
{
    RunPriorMap(false, status, polygon, success, report);
}

modDecisionMaps::BayesianProbabilityMap BayesianProbabilityMapOfState(const modMapProducts::StatusText& status,
                                                                      const WorkingPolygon& polygon)
{
    return [status, polygon](double threshold, clsGeospatialParameters& grid, runtime::Array1<double>& estimates,
                             runtime::Array1<double>& variances, clsErrorReport& report) {
        const StateInputs in(polygon);
        const QString name = CurrentPriorName();
        modBayesianMaps::BayesianArrays arrays = ArraysOfState();
        arrays.ResultValues = &estimates;
        arrays.VarianceValues = &variances;
        modBayesianMaps::BayesianSources sources = SourcesOfState(name);
        // The decision is taken over the judgement grid the update used.
        const auto load = sources.LoadPrior;
        sources.LoadPrior = [load, &grid](modBayesianMaps::PriorData& prior) {
            load(prior);
            grid = prior.Grid;
        };
        bool success = false;
        modBayesianMaps::DevelopBayesianProbabilityMap(status, sources, in.restriction, SettingsOfState(name, threshold),
                                                       arrays, success, report);
    };
}

}  // namespace modBayesianMapsOfState
