#pragma once

// The report sections that tell the decisions behind the current result as sentences: the
// decision framework and basis, the screening value, the custom criterion, the ecological
// benchmark and the new-sample design. The words for scenarios, pathways, designs,
// benchmarks and custom criteria are the title keywords' own, so a report reads as the
// picture's titles do; numbers go through the program's one number-to-text conversion, and
// names from the user's data are escaped. What is not passed (the custom criterion in use,
// the current ecological parameters, the picture shown) they read from the program state,
// which they never change.

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/parameters/clsEcologicalRiskParameters.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsRiskParameters.h"
#include "app/reports/modGeostatisticalSections.h"
#include "app/workspace/ProgramState.h"

#include <QString>

namespace modHTMLDocumenter {

// The scenario's words joined by "/" (for example "Res/Ing/Carc/Adult"); an id without a
// word leaves its part empty.
QString ScenarioDescription(qint32 scenarioId, qint32 pathwayId, qint32 carcId, qint32 ageId);

// Framework, confidence, basis and decision value of an area-of-concern, probability or
// cost-benefit result of one contaminant; nothing for another picture.
void WriteDecisionNarrative(const QString& file, qint32 decisionFramework, double decisionValue,
                            const clsAnalysisTypes& analysisTypes, const clsRiskParameters& risk,
                            double confidenceLevel, qint32 pictureState,
                            const clsEcologicalRiskParameters* ecological, const clsGeospatialParameters& geospatial);

// Framework, scenario and target of a pooled result; targetValue is the target risk or, for
// carcinogenic choice 2, the target index.
void WritePooledDecisionNarrative(const QString& file, qint32 decisionFramework, double targetValue,
                                  qint32 scenarioId, qint32 ageId, qint32 pathwayId, qint32 carcId,
                                  qint32 pictureState);

// The screening value: the selected analysis' criterion when the decision is based on it,
// else the concentration limit.
void WriteScreeningInformation(const QString& file, const clsAnalysisTypes& analysisTypes,
                               bool analysisBasedDecision, double concentrationLimit,
                               const QString& benchmarkName, double benchmarkValue, const QString& customName,
                               double customValue, const clsRiskParameters& risk, qint32 pictureState);

// The custom criterion in use, and the current ecological benchmark, as one sentence each.
void WriteCustomCriteria(const QString& file);
void WriteEcologicalBenchmark(const QString& file);

// What the sampling narrative tells of a new-sample design.
struct SamplingSchemeInputs {
    qint32 Design = 0;  // 1 Estimate Rank .. 6 Judgemental
    long Requested = 0;
    long Returned = 0;
    bool Separate = false;
    double SeparationDistance = 0;
    double Percentile = 0;
    double DecisionValue = 0;
    QString DesignName;  // of a judgemental design
    qint32 SelectedAnalysis = 1;
    clsRiskParameters Risk;
    bool Pooled = false;
    ContaminantList PooledContaminants;
};

// The design, the numbers asked for and returned, and what the design rested on; the
// interpolation lines come from the picture shown (of every pooled contaminant for a pooled
// estimate- or variance-rank design).
void WriteSamplingScheme(const QString& file, const SamplingSchemeInputs& design);

} // namespace modHTMLDocumenter
