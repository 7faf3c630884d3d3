#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/maps/modBayesianMaps.h"
#include "app/modelling/maps/modDecisionMaps.h"
#include "app/modelling/maps/modMapProducts.h"
#include "app/workspace/maps/modMapProductsOfState.h"

// The Bayesian update maps and the prior maps of the current item, a professional-judgement
// data set, over the program state.
//
// Read from the state: the item's name (ContaminantNames of CurrentContaminantIndex), which
// names its definition row and its " Storage" table; its hard-data link
// (SoftDataIndexes of the item: the contaminant whose samples are retrieved as hard data, 0
// when none is linked, which retrieves nothing); the query, duplicate options and table
// layout of the retrieval; the item's grid (its search neighbourhood only), its "OK"
// correlation model and UseOnlySelectedData. The dispatcher's hard-data dialog writes its
// choice into SoftDataIndexes before the call.
//
// Written: DataX, DataY, DataZ (the hard data), SupportingSampleCount, DataIsThreeDimensional,
// ResultValues, IncludeFlags; DataResultValues and DataIsIncluded for the probability, the
// variance and the two ordinary-kriging maps; VarianceValues for the probability map only.
// The prior maps write ResultValues, IncludeFlags and DataIsThreeDimensional.
//
// success and report as for every map product: the trail carries the step's segment, a stop
// sets ErrorID -1 and leaves success, a fault (a missing definition, model or grid) sets the
// fault's number and clears success.
namespace modBayesianMapsOfState {

using modMapProductsOfState::WorkingPolygon;

// threshold: the exceedance threshold of the hard-data indicators; the dispatcher passes
// State().ProbabilisticThreshold (which its hard-data dialog may just have set).
void DevelopBayesianProbabilityMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                                   double threshold, bool& success, clsErrorReport& report);
void DevelopBayesianVarianceMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon,
                                double threshold, bool& success, clsErrorReport& report);
void DevelopIterimOKProbabilityMapForBayesianModel(const modMapProducts::StatusText& status,
                                                   const WorkingPolygon& polygon, double threshold, bool& success,
                                                   clsErrorReport& report);
void DevelopIterimOKVarianceMapForBayesianModel(const modMapProducts::StatusText& status,
                                                const WorkingPolygon& polygon, double threshold, bool& success,
                                                clsErrorReport& report);
void DevelopIterimAlphaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                 const WorkingPolygon& polygon, double threshold, bool& success,
                                                 clsErrorReport& report);
void DevelopIterimBetaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                const WorkingPolygon& polygon, double threshold, bool& success,
                                                clsErrorReport& report);
void DevelopIterimPseudoSamplesMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                         const WorkingPolygon& polygon, double threshold,
                                                         bool& success, clsErrorReport& report);

// The prior maps need no hard data and no threshold.
void DevelopAPriorMuMap2(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                         clsErrorReport& report);
void DevelopAPriorSigmaMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                           clsErrorReport& report);

// The samples of the current item's hard-data contaminant under the current query, as its
// own retrieval would give them (never the pooled form); none while no contaminant is linked.
modBayesianMaps::HardData RetrieveHardData();

// The Bayesian probability map as the area-of-concern step of a professional-judgement item
// asks for it: the posterior probabilities of exceeding its decision value into the
// estimates and their variances, the judgement grid, the inclusions and posted values into
// the state. The decision maps of the state use it when their caller gives none.
modDecisionMaps::BayesianProbabilityMap BayesianProbabilityMapOfState(const modMapProducts::StatusText& status,
                                                                      const WorkingPolygon& polygon);

}  // namespace modBayesianMapsOfState
