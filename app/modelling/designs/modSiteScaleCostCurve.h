#pragma once

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

// The site-scale cost curve: blocks remediated highest value first, the curve following the
// site average over the included blocks.
namespace modSiteScaleCostCurve {

// The inputs of one contaminant's site-scale curve.
struct SiteScaleInputs {
    qint32 ContaminantIndex = 0;
    const runtime::Array1<double>* IncludedValues = nullptr;
    const runtime::Array1<double>* IncludedEastings = nullptr;
    const runtime::Array1<double>* IncludedNorthings = nullptr;
    const runtime::Array1<double>* IncludedDepths = nullptr;
    const runtime::Array1<bool>* BlockIsIncluded = nullptr;
    double CostPerBlock = 0;
    const clsGeospatialParameters* Grid = nullptr;
    const colBasicCorrelationModels* Models = nullptr;
    const clsIndicatorCutoffs* Cutoffs = nullptr;
    bool DataIsThreeDimensional = false;
    bool AssumeLogNormal = false;
    double PostRemediationConcentration = 0;
    bool UseAnalysisCriteria = false;
    const clsAnalysisTypes* AnalysisTypes = nullptr;
    RiskBridge* Risk = nullptr;
    // Receives what the curve left out (blocks below zero under the risks), when given.
    QString* ResultNote = nullptr;
};

// One interpolation run of the contaminant's scheme (into the caller's trail: a failed run
// ends the curve with its failure), the block values (the corrected risk of each estimate
// under the human-health analysis with its criteria in use, else the estimates; a block whose
// estimate is below zero then has no risk and is left out, as a block without estimate is) and
// the replacement value (the post-remediation concentration or its risk), then
// BuildSiteAverageCostCurve. No included block with a value is a stop on the trail and
// leaves the curve empty. Trail "\CalculateSiteScaleCostCurve".
void CalculateSiteScaleCostCurve(const SiteScaleInputs& inputs, runtime::Array1<double>& levels,
                                 runtime::Array1<double>& costs, clsErrorReport& report);

// Point 1 the site average of the n included blocks with a value (not -1E+20) at cost 0;
// then, blocks taken in descending order (equal values in node order), one point for each
// block above its replacement value: the average with blocks 1..k replaced, at cost k *
// costPerBlock. Returns false (the outputs untouched) when n is 0. The windows go on painting
// while a map of millions of blocks is sorted and walked.
bool BuildSiteAverageCostCurve(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                               double costPerBlock, runtime::Array1<double>& levels, runtime::Array1<double>& costs,
                               const runtime::Array1<double>& replacements);

// The text of a site-scale curve without any included block with a value.
QString NoIncludedBlockText();

}  // namespace modSiteScaleCostCurve
