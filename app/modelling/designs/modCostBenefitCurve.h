#pragma once

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/designs/modPooledRiskMap.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// What a cleanup costs at each cleanup level: block scale (a block is remediated when its
// own value is judged above the level) and site scale (modSiteScaleCostCurve).
namespace modCostBenefitCurve {

struct CostCurveInputs {
    // The current index is a pooled item (above the number of contaminants).
    bool Pooled = false;
    qint32 ContaminantIndex = 0;
    // 1 block scale, 2 site scale.
    qint32 DecisionScale = 0;
    // 1 - RemedialConfidenceLevel of the current index.
    double ExceedanceThreshold = 0;
    // The included samples of the map.
    const runtime::Array1<double>* IncludedValues = nullptr;
    const runtime::Array1<double>* IncludedEastings = nullptr;
    const runtime::Array1<double>* IncludedNorthings = nullptr;
    const runtime::Array1<double>* IncludedDepths = nullptr;
    const colGeospatialParameters* GeospatialParameters = nullptr;
    const runtime::Array1<bool>* BlockIsIncluded = nullptr;
    double CostPerBlock = 0;
    // The pooled path marks every retrieved sample included when no selection is active.
    runtime::Array1<bool>* DataIsIncluded = nullptr;
    qint32 DataCount = 0;
    const colStructuralModels* StructuralModels = nullptr;
    bool DataIsThreeDimensional = false;
    const colIndicatorCutoffs* IndicatorCutoffs = nullptr;
    qint32 NumberOfCleanupLevels = 21;
    // PostRemediationConcentrations, per contaminant index (site scale).
    const runtime::Array1<double>* PostRemediationConcentrations = nullptr;
    bool UseAnalysisCriteria = false;
    const clsAnalysisTypes* AnalysisTypes = nullptr;
    bool SpatialSelectionActive = false;
    const runtime::Array1<bool>* AssumeLogNormal = nullptr;
    // The control panel's verdict; a pooled curve is built only when it passed.
    bool LastCheckPassed = true;
    RiskBridge* Risk = nullptr;
    // The pooled risk map's inputs (pooled path only).
    const modPooledRiskMap::PooledRiskInputs* PooledRisk = nullptr;
    // Receives what the curve left out (blocks below zero, pooled contaminants the route does
    // not evaluate), when given.
    QString* ResultNote = nullptr;
};

// Trail "\CalculateCostBenefitCurve". Fills CostCurveCosts and CostCurveLevels: one
// interpolation run of the contaminant's scheme (indicator kriging adds one post-processing
// pass per level), or the pooled risk map for a pooled item. A curve whose levels become risks
// (the human-health analysis with its criteria in use) leaves out the blocks whose estimate is
// below zero, which have no risk, as it leaves out blocks without estimate. success is true only for a
// curve that was built (or a pooled step whose check had not passed); every failure (a run
// that failed, an unknown scheme or decision scale, no included block with an estimate) is
// on the trail, and then the curve arrays are left empty unless levels before a failing
// indicator post-processing pass had been computed.
void CalculateCostBenefitCurve(const CostCurveInputs& inputs, runtime::Array1<double>& costs,
                               runtime::Array1<double>& levels, bool& success, clsErrorReport& report);

// Smallest and largest value of the included blocks whose value is neither -1E+20 nor -999
// (1E+20 and -1E+20 when there is none). This walk and the two counts below keep the windows
// painted (runtime::Pulse): a curve walks a map of millions of blocks once a level.
void FindMinimumAndMaximumEstimates(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                                    double& minimum, double& maximum);

// Included blocks whose value differs from skip and is strictly above the level.
qint32 CountBlocksAboveLevel(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                             double level, double skip);

// Included blocks with an estimate (blocks 1 to the last flag) that count at the level under
// kriging: with a variance, those whose probability of exceeding the level is above the
// threshold (log-normal or normal estimates); without one, those whose estimate is above it.
qint32 CountBlocksLikelyAboveLevel(const runtime::Array1<double>& estimates, const runtime::Array1<double>& variances,
                                   const runtime::Array1<bool>& included, double level, bool logNormal,
                                   double threshold);

// The block-scale curve over a value grid: N levels from the smallest to the largest
// included value in equal steps, cost(i) = count(level(i)) * costPerBlock. A count without
// answer ends the curve there (that level and the later ones cost 0). False (the arrays
// untouched) when no included block has a value.
bool BuildBlockScaleCurve(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                          qint32 numberOfLevels, double costPerBlock,
                          const std::function<std::optional<qint32>(qint32 levelNumber, double level)>& count,
                          runtime::Array1<double>& levels, runtime::Array1<double>& costs);

// Failure texts of an unknown scheme code and decision scale.
QString UnknownSchemeText(qint32 scheme);
QString UnknownDecisionScaleText(qint32 scale);

}  // namespace modCostBenefitCurve
