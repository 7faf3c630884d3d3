#pragma once

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The secondary sampling design: where to take the next samples.
namespace modNewSampleDesign {

// SampleDesignMethod codes, the options of the control panel's "Sample Design" frame.
enum SampleDesignMethod : qint32 {
    EstimateRank = 1,
    PercentileRank = 2,
    Uncertainty = 3,
    VarianceRank = 4,
    AdaptiveFill = 5,
    Judgmental = 6,
};

// The judgemental design list's entry for a new, empty design.
QString NewJudgmentalDesignName();

// Reads the locations of a stored user-placed design into found (ReadUserDefinedSampleDesign
// of the workspace); failures on the trail.
using StoredDesignReader =
    std::function<void(const QString& designName, modSampleNodeQualification::NewSamples& found, clsErrorReport& report)>;

struct NewSampleMapInputs {
    qint32 SampleDesignMethod = 0;
    const colGeospatialParameters* GeospatialParameters = nullptr;
    const colStructuralModels* StructuralModels = nullptr;
    const colIndicatorCutoffs* IndicatorCutoffs = nullptr;
    qint32 ContaminantIndex = 0;
    qint32 NumberOfContaminants = 0;
    modSampleNodeQualification::DesignSamples Data;
    modSampleNodeQualification::Separation Separation;
    modSampleNodeQualification::SpatialSelection Selection;
    // The contaminant's PercentileRankParameter and CustomCleanupGoal.
    double PercentileRankParameter = 0;
    double CustomCleanupGoal = 0;
    const runtime::Array1<QString>* ContaminantNames = nullptr;
    const runtime::Array1<bool>* AssumeLogNormal = nullptr;
    qint32 NewSamplesRequested = 0;
    const clsAnalysisTypes* AnalysisTypes = nullptr;
    bool UseAnalysisCriteria = false;
    QString JudgmentalDesignName;
    RiskBridge* Risk = nullptr;
    // The pooled risk map's inputs, for the estimate rank of a pooled item.
    const modPooledRiskMap::PooledRiskInputs* PooledRisk = nullptr;
    StoredDesignReader ReadUserDefinedSampleDesign;
};

struct NewSampleMapResults {
    modSampleNodeQualification::NewSamples Found;
    // In and out: written for the uncertainty design only.
    double DecisionCriterion = 0;
    double CustomCriterionValue = 0;
    runtime::Array1<double> PostedDataValues;
    // What the design's pooled sums left out (a pooled item's estimate rank); empty otherwise.
    QString Note;
};

// Trail "\DevelopNewSampleMap". Runs the chosen design (the uncertainty design after
// finding its decision criterion from the selected analysis), then copies the data values
// 1..DataCount into PostedDataValues. A design's failure stays on the trail as the design
// left it and PostedDataValues is then not refilled.
void DevelopNewSampleMap(const NewSampleMapInputs& inputs, NewSampleMapResults& results, clsErrorReport& report);

}  // namespace modNewSampleDesign
