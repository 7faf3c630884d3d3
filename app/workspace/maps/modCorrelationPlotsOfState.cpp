#include "app/workspace/maps/modCorrelationPlotsOfState.h"

#include "app/workspace/maps/modBayesianMapsOfState.h"

#include "app/modelling/maps/modCorrelationPlots.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/runtime/RuntimeFault.h"

namespace modCorrelationPlotsOfState {

namespace {

using namespace modCorrelationPlots;

QString CurrentKey() { return QString::number(State().CurrentContaminantIndex); }

template <class T>
T& Existing(const std::shared_ptr<T>& p)
{
    if (!p)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *p;
}

// The restriction over the state's data levels, held for one call.
struct Restriction {
    runtime::Array1<qint32> levelCounts;
    modMapProducts::PolygonRestriction restriction;

    explicit Restriction(const modMapProductsOfState::WorkingPolygon& polygon)
    {
        ProgramState& s = State();
        if (!polygon.RestrictionIsOn)
            return;
        levelCounts = modMapProductsOfState::DataLevelCountsOfState(s);
        restriction = {true, polygon.LineCounts, polygon.Lines, &levelCounts, &s.ZDataLevels};
    }
};

VariogramSettings CurrentVariogramSettings(const clsVariographyParameters* parameters)
{
    const ProgramState& s = State();
    return {parameters, Existing(Existing(s.VariographyParameterSets).Item(CurrentKey())).UseOnlySelectedDataForVariogram(),
            s.ThreeDimensionalFramework, s.ShowZeroPairedPoints, s.ShowZeroValuedPoints};
}

}  // namespace

std::shared_ptr<clsVariographyParameters> CurrentVariographyParameters()
{
    const ProgramState& s = State();
    const qint32 slot = qint32(s.CurrentCutoffIndex);
    const QString key = slot == 0 ? modModeling::OrdinaryKrigingKey()
                                  : modModeling::CutoffKey(Existing(Existing(s.IndicatorCutoffs).Item(CurrentKey()))
                                                               .CutoffValue(slot));
    const auto& set = Existing(Existing(s.VariographyParameterSets).Item(CurrentKey()));
    return Existing(set.VariographyParameterCollection()).VariographyParametersAssociatedWithAKey(key);
}

void DevelopCorrelationPlot(const modMapProducts::StatusText& status,
                            const modMapProductsOfState::WorkingPolygon& polygon, bool& success,
                            clsErrorReport& report)
{
    RecordFaultClearingSuccess(success, report, [&] {
        ProgramState& s = State();
        const long i = s.CurrentContaminantIndex;
        const Restriction in(polygon);
        const auto parameters = CurrentVariographyParameters();
        const modMapProducts::MapSamples samples{qint32(s.NumberOfData), &s.DataX, &s.DataY, &s.DataZ, &s.DataValues,
                                                 s.DataIsThreeDimensional};
        const clsGeospatialParameters none;
        const clsGeospatialParameters& grid =
            polygon.RestrictionIsOn ? *Existing(s.GeospatialParameters).Item(CurrentKey()) : none;
        modCorrelationPlots::DevelopCorrelationPlot(
            status, in.restriction, samples, qint32(s.CurrentCutoffIndex), grid,
            Existing(Existing(s.IndicatorCutoffs).Item(CurrentKey())), s.ContaminantIsLogTransformed(i),
            s.DataIsIncluded, CurrentVariogramSettings(parameters.get()), s.VariogramTables, success, report);
    });
}

void DevelopBayesianCorrelationPlot(const modMapProducts::StatusText& status,
                                    const modMapProductsOfState::WorkingPolygon& polygon,
                                    double probabilisticThreshold, bool& success, clsErrorReport& report)
{
    RecordFaultClearingSuccess(success, report, [&] {
        ProgramState& s = State();
        const Restriction in(polygon);
        const auto parameters = CurrentVariographyParameters();
        const SupportingSampleSource retrieve = [] { return modBayesianMapsOfState::RetrieveHardData(); };
        modCorrelationPlots::DevelopBayesianCorrelationPlot(
            status, retrieve, in.restriction, CurrentVariogramSettings(parameters.get()), probabilisticThreshold,
            {&s.DataX, &s.DataY, &s.DataZ, &s.DataValues}, s.SupportingDataIncludeFlags, s.VariogramTables, success,
            report);
    });
}

}  // namespace modCorrelationPlotsOfState
