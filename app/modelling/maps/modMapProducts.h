#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The map products of the simplest analysis steps: the data plot (picture content 1), the
// block grid (7), the estimation map (8) and the variance map (14). A product computes
// nothing it draws: it leaves its result in the block and sample arrays it is handed, which
// the drawing pipeline and the 3-D view read afterwards.
//
// Every product appends "\" and its name to the trail and leaves it there; a failure of a
// service ends the product with the trail as the service left it; a run-time fault is
// recorded on the trail (and clears the success flag). Nothing is cleared when a product
// fails part-way, so the arrays may then hold a mix of old and new content.
namespace modMapProducts {

// Status bar panel and text; an empty callback shows nothing.
using StatusText = std::function<void(int panel, const QString& text)>;

// The polygon restriction (the select tool or the space-definition tool is on) and what the
// inclusion routines read of it; with Active false nothing else is read.
using PolygonRestriction = modSampleNodeQualification::SpatialSelection;

// The samples of the current contaminant and medium, 1..NumberOfSamples; depths are read
// only for three-dimensional data.
struct MapSamples {
    qint32 NumberOfSamples = 0;
    const runtime::Array1<double>* Eastings = nullptr;
    const runtime::Array1<double>* Northings = nullptr;
    const runtime::Array1<double>* Depths = nullptr;
    const runtime::Array1<double>* Values = nullptr;
    bool ThreeDimensional = false;
};

// What the gridded products read: the current contaminant's grid and scheme, its correlation
// models and cut-offs, and its two control-panel switches.
struct EstimationSettings {
    const clsGeospatialParameters* Grid = nullptr;
    const colBasicCorrelationModels* Models = nullptr;
    const clsIndicatorCutoffs* Cutoffs = nullptr;
    bool UseOnlySelectedData = false;
    bool AssumeLogNormal = false;
};

// The arrays a product writes. Blocks 1..nx*ny*nz, easting fastest, then northing, then depth;
// samples 1..NumberOfSamples. Unestimated blocks hold -1E+20.
struct MapProductArrays {
    runtime::Array1<double>* ResultValues = nullptr;
    runtime::Array1<double>* VarianceValues = nullptr;
    runtime::Array1<bool>* IncludeFlags = nullptr;
    runtime::Array1<double>* DataResultValues = nullptr;
    runtime::Array1<bool>* DataIncludeFlags = nullptr;
    // What the product says of itself beside its picture (blocks it left out, the target it
    // used); a product that has nothing to say leaves it as it is. May be null.
    QString* ResultNote = nullptr;
};

inline constexpr qint32 DataPlotPictureContent = 1;
inline constexpr qint32 GridPictureContent = 7;
inline constexpr qint32 EstimationPictureContent = 8;
inline constexpr qint32 VariancePictureContent = 14;

// The stop of a product that has no sample to estimate from.
QString NoDataText();

// Estimates (ResultValues) and their variances (VarianceValues) on the grid, IncludeFlags
// and DataIncludeFlags from the polygon restriction (all true without one), DataResultValues
// a copy of the sample values. success becomes true at the end of a complete run and false
// on a run-time fault; a stop (no sample included: ErrorID -1, NoDataText(), nothing written
// to the work folder) leaves it as it was.
void DevelopEstimationMap(const StatusText& status, const PolygonRestriction& polygon, const MapSamples& samples,
                          const EstimationSettings& settings, const MapProductArrays& arrays, bool& success,
                          clsErrorReport& report);

// As the estimation map (inclusions of picture content 8, no cut-offs), with the variances in
// ResultValues (VarianceValues is not touched) and every posted value 0.
void DevelopVarianceMap(const StatusText& status, const PolygonRestriction& polygon, const MapSamples& samples,
                        const EstimationSettings& settings, const MapProductArrays& arrays, bool& success,
                        clsErrorReport& report);

// The block grid: IncludeFlags (without a polygon restriction all true, DataIncludeFlags kept
// as they were), DataResultValues a copy of the sample values. No interpolation and no check
// for data.
void DevelopGridMap(const StatusText& status, const PolygonRestriction& polygon, const MapSamples& samples,
                    const clsGeospatialParameters& grid, const MapProductArrays& arrays, bool& success,
                    clsErrorReport& report);

// What the data plot reads of the views and their slices.
struct DataPlotView {
    bool ThreeDimensionalData = false;  // the workspace's data carry a depth column
    qint32 CurrentContaminantIndex = 0;
    qint32 LastSelectedContaminant = 0;
    bool ShowingXY = false;
    bool ShowingXZ = false;
    bool ShowingYZ = false;
    // The slices of the plan, easting-depth and northing-depth views (in and out).
    long* CurrentDepthLevel = nullptr;
    long* CurrentNorthingLevel = nullptr;
    long* CurrentEastingLevel = nullptr;
};

// The data plot: the slices of the views shown go back to 1 when another contaminant has
// been chosen (the plan slice always without depth data), DataIncludeFlags from the polygon
// restriction (all true without one), DataResultValues a copy of the sample values. It
// writes no block array.
void DevelopDataPlotMap(const DataPlotView& view, const MapSamples& samples, const PolygonRestriction& polygon,
                        const clsGeospatialParameters& grid, const MapProductArrays& arrays, clsErrorReport& report);

// What the data screen compares the samples with and where it leaves its result.
struct DataScreen {
    bool Pooled = false;     // a pooled item is refused
    double Criterion = 0;    // the concentration criterion of the general analysis
    double* DecisionValue = nullptr;
    runtime::Array1<bool>* ScreenFlags = nullptr;  // 1..NumberOfSamples
    // The decision value of a risk analysis in place of the criterion; false (the stop on
    // the trail) when none could be had.
    std::function<bool(double& value, clsErrorReport& report)> Decision = {};
};

// The refusal of a data screen for a pooled item.
QString PooledItemIsNotScreenedText();

// The "No points exceeded specified threshold." notice of a screen that flagged no sample.
QString NoPointsExceededText();

// The data screen of the general analysis (picture contents 19 and 20): the data plot, then
// the criterion in DecisionValue and every sample at or above it flagged in ScreenFlags,
// included or not. A screen that flags none tells so and still succeeds. A pooled item, and an
// item without samples (NoDataText()), stop with ErrorID -1 and keep the former flags and value.
void DevelopDataScreenMap(const DataPlotView& view, const MapSamples& samples, const PolygonRestriction& polygon,
                          const clsGeospatialParameters& grid, const MapProductArrays& arrays,
                          const DataScreen& screen, clsErrorReport& report);

// Appends "\" and the product's name to the trail, where it stays whether the product ends
// well or not.
void Enter(clsErrorReport& report, const char* name);

// "Calculating . . ." in panel 1.
void ShowCalculating(const StatusText& status);

// Runs a product body; a run-time fault goes on the trail and clears the success flag.
template <class Body>
void Guarded(bool& success, clsErrorReport& report, Body&& body)
{
    try {
        body();
    } catch (...) {
        report.RecordCurrentException();
        success = false;
    }
}

// Frame step 5: the included samples (the selected ones only when useOnlySelectedData) in
// compact arrays; none gives the NoDataText stop. False when the product must end here.
bool IncludedPoints(const MapSamples& samples, const runtime::Array1<bool>& included, bool useOnlySelectedData,
                    SampleSet& compact, clsErrorReport& report);

// nx*ny*nz of the grid; a count beyond the 32-bit range raises an overflow fault that names
// the grid, so no array is sized from a wrapped count.
qint32 BlockCount(const clsGeospatialParameters& grid);

// Frame step 4: both masks from the polygons, or everything included (the sample flags only
// when resetSampleFlags). False when the inclusion routine failed (on the trail).
bool SetInclusions(qint32 pictureContent, const PolygonRestriction& polygon, const MapSamples& samples,
                   const clsGeospatialParameters& grid, const MapProductArrays& arrays, bool resetSampleFlags,
                   clsErrorReport& report);

// Frame steps 2 to 6 of the gridded products: status text, inclusions of the picture content,
// the included points (none: the NoDataText stop) and one run of the contaminant's scheme with
// the indicator post-processing option and parameter, into run's estimates and variances, both
// with -1E+20 for every unestimated block. False when the product must end here.
bool EstimateOnGrid(const StatusText& status, qint32 inclusionContent, const PolygonRestriction& polygon,
                    const MapSamples& samples, const EstimationSettings& settings, const clsIndicatorCutoffs& cutoffs,
                    qint32 postProcessingOption, double postProcessingParameter, const MapProductArrays& arrays,
                    GridRunResult& run, clsErrorReport& report);

// Every block value the drivers left at the outside routines' -999 becomes -1E+20, the one
// marker the legend range and the block painting skip.
void NormaliseUnestimatedBlocks(runtime::Array1<double>& values);

}  // namespace modMapProducts
