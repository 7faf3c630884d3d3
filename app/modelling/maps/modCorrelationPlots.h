#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/modVariogram.h"
#include "app/modelling/maps/modBayesianMaps.h"
#include "app/modelling/maps/modMapProducts.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The correlation plot (picture content 5): the experimental variogram of the current
// contaminant for the cut-off slot shown, in the major and the minor direction where they are
// parameterised, left in the variogram tables for the graph, which evaluates the correlation
// model itself. A slot with neither direction parameterised computes nothing: its graph shows
// the model alone. Neither step touches the block arrays or the posted sample values.
namespace modCorrelationPlots {

inline constexpr qint32 CorrelationPlotPictureContent = 5;

// What the variogram of one slot reads besides the samples.
struct VariogramSettings {
    const clsVariographyParameters* Parameters = nullptr;  // the slot's set
    bool UseOnlySelectedDataForVariogram = false;
    bool ThreeDimensionalFramework = false;  // the workspace has depth
    bool ShowZeroPairedPoints = false;       // keep lags without pairs
    bool ShowZeroValuedPoints = false;       // keep lags whose value is 0
};

// Trail "\DevelopCorrelationPlot". Sample inclusion from the polygon restriction (the depth
// data levels for three-dimensional data; all true without one) into dataIncludeFlags, a
// stop with modMapProducts::NoDataText() when no sample is used, then the variogram of slot
// cutoffCounter at its cut-off value (slot 0 on the logarithms under assumeLogNormal). A
// run-time fault goes on the trail and clears success; a clean trail is the success signal.
void DevelopCorrelationPlot(const modMapProducts::StatusText& status,
                            const modMapProducts::PolygonRestriction& polygon,
                            const modMapProducts::MapSamples& samples, qint32 cutoffCounter,
                            const clsGeospatialParameters& grid, const clsIndicatorCutoffs& cutoffs,
                            bool assumeLogNormal, runtime::Array1<bool>& dataIncludeFlags,
                            const VariogramSettings& settings, modVariogram::VariogramResultTables& tables,
                            bool& success, clsErrorReport& report);

// The hard samples supporting a professional-judgement data set, as retrieved from the
// workspace (elements 1..Count), and whether they are three-dimensional.
using SupportingSamples = modBayesianMaps::HardData;
using SupportingSampleSource = std::function<SupportingSamples()>;

// The sample arrays the professional-judgement plot overwrites with the used supporting
// samples (1..m; depths only for three-dimensional data).
struct SampleArrays {
    runtime::Array1<double>* Eastings = nullptr;
    runtime::Array1<double>* Northings = nullptr;
    runtime::Array1<double>* Depths = nullptr;
    runtime::Array1<double>* Values = nullptr;
};

// Trail "\DevelopBayesianCorrelationPlot". The variogram, always in slot 0, of the exceedance
// indicators of the supporting samples: 1 above probabilisticThreshold, 0 at or below it.
// Inclusion from the polygon restriction against the depth data levels; the used samples are
// compacted into `samples` and supportingDataIncludeFlags becomes m times true.
void DevelopBayesianCorrelationPlot(const modMapProducts::StatusText& status,
                                    const SupportingSampleSource& retrieve,
                                    const modMapProducts::PolygonRestriction& polygon,
                                    const VariogramSettings& settings, double probabilisticThreshold,
                                    const SampleArrays& samples, runtime::Array1<bool>& supportingDataIncludeFlags,
                                    modVariogram::VariogramResultTables& tables, bool& success,
                                    clsErrorReport& report);

}  // namespace modCorrelationPlots
