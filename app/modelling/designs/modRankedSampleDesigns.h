#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/designs/modSampleNodeQualification.h"

#include <QString>
#include <QtGlobal>

// The ranked new-sample designs of one contaminant: each pass estimates the grid, takes the
// best-ranked qualifying node, adds it to the data as a provisional sample carrying the
// model's own value there, and removes the nodes too close to it.
namespace modRankedSampleDesigns {

struct RankedDesignInputs {
    const clsGeospatialParameters* Grid = nullptr;
    const colBasicCorrelationModels* Models = nullptr;
    const clsIndicatorCutoffs* Cutoffs = nullptr;
    // The contaminant's AssumeLogNormal.
    bool AssumeLogNormal = false;
    // NewSamplesRequested.
    qint32 Requested = 0;
    modSampleNodeQualification::DesignSamples Data;
    modSampleNodeQualification::Separation Separation;
    modSampleNodeQualification::SpatialSelection Selection;
};

// "Estimate Rank": highest estimate first (indicator kriging ranks on each block's median).
// A contaminant index above numberOfContaminants is a pooled item, handed whole to the
// pooled-data design with `pooled` (a stop when the caller gives none), which leaves what its
// sums left out in note (when given).
void CalculateEstimateRankSampleLocations(const RankedDesignInputs& inputs, qint32 contaminantIndex,
                                          qint32 numberOfContaminants,
                                          const modPooledRiskMap::PooledRiskInputs* pooled,
                                          modSampleNodeQualification::NewSamples& found, clsErrorReport& report,
                                          QString* note = nullptr);

// "Variance Rank": largest kriging variance first; ordinary kriging only.
void CalculateVarianceRankSampleLocations(const RankedDesignInputs& inputs,
                                          modSampleNodeQualification::NewSamples& found, clsErrorReport& report);

// "Percentile Rank": largest upper percentile p of each block's distribution first
// (ordinary kriging: estimate + z_p * sqrt(variance); indicator kriging: the p-quantile).
void CalculatePercentileRankSampleLocations(const RankedDesignInputs& inputs, double percentile,
                                            modSampleNodeQualification::NewSamples& found, clsErrorReport& report);

// "Uncertainty": the probability of exceeding the criterion nearest one half first.
void CalculateUncertaintyRankSampleLocations(const RankedDesignInputs& inputs, double criterion,
                                             modSampleNodeQualification::NewSamples& found, clsErrorReport& report);

// The texts with which a design refuses a scheme that gives no value to rank by.
QString VarianceRankNeedsKrigingText();
QString PercentileRankNeedsKrigingText();
QString UncertaintyRankNeedsKrigingText();

// The uncertainty rank of an ordinary-kriging block: -|0.5 - (1 - P)| with P the
// probability of not exceeding the criterion (under logNormal from the log-normal
// parameters of the block's moments); with a variance not above 0, -0.5 for an estimate
// above 0 and -999 otherwise.
double UncertaintyRankValue(double estimate, double variance, double criterion, bool logNormal);

}  // namespace modRankedSampleDesigns
