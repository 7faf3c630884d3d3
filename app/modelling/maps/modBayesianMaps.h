#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/maps/modMapProducts.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The Bayesian update of a professional-judgement prior with hard data, and the maps of the
// prior itself. Per block the painted prior (probability p0 of exceeding the data set's
// threshold, standard deviation s0) becomes a Beta distribution; the hard data, coded as
// exceedance indicators, are kriged onto the prior's grid; the kriging variance v becomes an
// equivalent number of pseudo-samples n, and the Beta prior is updated with them.
//
// These steps read no workspace table: the caller hands them sources that retrieve the hard
// data and load the prior's grid and values, called at the point of the step where they are
// needed (so a fault there is the step's own, on its trail). Block arrays run 1..nx*ny*nz,
// easting fastest, then northing, then depth; -1E+20 marks an undefined value.
namespace modBayesianMaps {

inline constexpr double NoValue = -1.0e20;

// The seven update maps by picture content.
enum class BayesianStep : qint32 {
    Probability = 23,     // posterior mean (and its variance)
    Variance = 24,        // posterior standard deviation
    OKProbability = 25,   // kriged indicator
    OKVariance = 26,      // kriging variance
    Alpha = 27,           // posterior alpha
    Beta = 28,            // posterior beta
    PseudoSamples = 29,   // pseudo-sample count
};

inline constexpr qint32 PriorMuPictureContent = 30;
inline constexpr qint32 PriorSigmaPictureContent = 31;

// Method-of-moments Beta parameters of mean m and standard deviation s:
// alpha = ((m - m^2) - s^2) m / s^2, floored at 1e-7 when not above 0;
// beta = ((m - m^2) - s^2) (1 - m) / s^2, floored at 1e-8 when not above 0.
// A zero s^2 raises the division-by-zero fault.
double CalculatePriorAlpha(double m, double s);
double CalculatePriorBeta(double m, double s);

// n = max(0, 2 (nugget + sill) / v - 1).
double PseudoSampleCount(double v, double nugget, double sill);

// One block of the update: the step's value for the block and, for the probability step, its
// posterior variance. p the kriged indicator, v the kriging variance, p0 and s0 the prior.
// Where UpdateNeedsPrior holds, a zero s0 raises the division-by-zero fault: callers check it
// first, as UpdateBlocks does.
struct BlockUpdate {
    double Value = NoValue;
    double Variance = NoValue;
};
BlockUpdate UpdateBlock(BayesianStep step, double p, double v, double p0, double s0, double nugget, double sill);

// Whether the step evaluates the prior's Beta parameters for a block with these inputs.
bool UpdateNeedsPrior(BayesianStep step, double p, double v, double p0, double nugget, double sill);

// The block loops after kriging. included: the blocks inside the polygons; first every block
// without a prior (p0 = -1E+20) is excluded and marked (ResultValues -1E+20, or, in the
// variance step, v -1E+20 with ResultValues 0); then every kept block is updated. results:
// ResultValues as the kriging left it (p for every step but the OK variance step, which holds
// v), sized by the caller; variances: the probability step's VarianceValues (all 0 on entry).
// A kept block whose prior standard deviation is 0 where the step needs it stops with -1 and
// "The prior standard deviation of <name> is 0 in block <b>." and returns false; no block
// value is then left at inf or NaN.
struct KrigedBlocks {
    const runtime::Array1<double>* Probabilities = nullptr;  // p(b)
    const runtime::Array1<double>* Variances = nullptr;      // v(b)
};
struct PriorBlocks {
    const runtime::Array1<double>* Probabilities = nullptr;        // p0(b)
    const runtime::Array1<double>* StandardDeviations = nullptr;   // s0(b)
};
bool UpdateBlocks(BayesianStep step, const QString& priorName, const KrigedBlocks& kriged, const PriorBlocks& prior,
                  double nugget, double sill, runtime::Array1<bool>& included, runtime::Array1<double>& results,
                  runtime::Array1<double>* variances, clsErrorReport& report);

// The sill of the model: the contributions of its used structures (StructureId not -999).
double Sill(const clsBasicCorrelationModel& model);

// The stop messages.
QString PriorNotReadText(const QString& priorName);
QString ZeroPriorDeviationText(const QString& priorName, qint64 block);

// The hard data of one step as retrieved: 1..Count (depths only for three-dimensional data),
// and whether they are three-dimensional (eastings, northings and depths all vary).
struct HardData {
    qint32 Count = 0;
    runtime::Array1<double> Eastings;
    runtime::Array1<double> Northings;
    runtime::Array1<double> Depths;
    runtime::Array1<double> Values;
    bool ThreeDimensional = false;
};

// The prior as its definition and storage table give it: the judgement grid (block counts,
// sizes, corner), the two columns by block number and whether the whole table was read.
struct PriorData {
    clsGeospatialParameters Grid;
    runtime::Array1<double> Probabilities;
    runtime::Array1<double> StandardDeviations;
    bool Read = false;
};

struct BayesianSources {
    std::function<HardData()> RetrieveHardData;
    // Sets the grid from the prior's definition (raising when there is none) and reads both
    // columns of its storage table.
    std::function<void(PriorData&)> LoadPrior;
};

struct BayesianSettings {
    QString PriorName;
    // The current item's grid: only its search neighbourhood is taken.
    const clsGeospatialParameters* Search = nullptr;
    // The item's ordinary-kriging model (cut-off key "OK"); none raises the missing-object fault.
    const clsBasicCorrelationModel* Model = nullptr;
    double Threshold = 0;  // indicator 1 strictly above it
    bool UseOnlySelectedData = false;
};

// What the steps write. The sample coordinates, count and dimension flag always; the posted
// values and sample flags only for the probability, variance and the two OK steps (the
// others keep theirs); VarianceValues only for the probability step.
struct BayesianArrays {
    runtime::Array1<double>* SampleEastings = nullptr;
    runtime::Array1<double>* SampleNorthings = nullptr;
    runtime::Array1<double>* SampleDepths = nullptr;
    long* SupportingSampleCount = nullptr;
    bool* DataIsThreeDimensional = nullptr;  // in: kept when nothing is retrieved
    runtime::Array1<double>* ResultValues = nullptr;
    runtime::Array1<double>* VarianceValues = nullptr;
    runtime::Array1<bool>* IncludeFlags = nullptr;
    runtime::Array1<double>* DataResultValues = nullptr;
    runtime::Array1<bool>* DataIncludeFlags = nullptr;
};

// The name of each step as it goes on the trail.
const char* StepName(BayesianStep step);

// One update map: trail segment and "Calculating . . .", the hard data (none: the no-data
// stop), the judgement grid with the item's search, the prior (not read whole: stop -1 with
// PriorNotReadText), the sample and block inclusions (picture content 23 against the
// polygons), the taking-part samples (none: the no-data stop), their indicators into the
// work folder's data file, ordinary kriging of the indicators over the judgement grid, then
// the block loops. success true at the end of a complete run, false on a run-time fault; a
// stop leaves it.
void DevelopBayesianStep(BayesianStep step, const modMapProducts::StatusText& status, const BayesianSources& sources,
                         const modMapProducts::PolygonRestriction& polygon, const BayesianSettings& settings,
                         const BayesianArrays& arrays, bool& success, clsErrorReport& report);

void DevelopBayesianProbabilityMap(const modMapProducts::StatusText& status, const BayesianSources& sources,
                                   const modMapProducts::PolygonRestriction& polygon, const BayesianSettings& settings,
                                   const BayesianArrays& arrays, bool& success, clsErrorReport& report);
void DevelopBayesianVarianceMap(const modMapProducts::StatusText& status, const BayesianSources& sources,
                                const modMapProducts::PolygonRestriction& polygon, const BayesianSettings& settings,
                                const BayesianArrays& arrays, bool& success, clsErrorReport& report);
void DevelopIterimOKProbabilityMapForBayesianModel(const modMapProducts::StatusText& status,
                                                   const BayesianSources& sources,
                                                   const modMapProducts::PolygonRestriction& polygon,
                                                   const BayesianSettings& settings, const BayesianArrays& arrays,
                                                   bool& success, clsErrorReport& report);
void DevelopIterimOKVarianceMapForBayesianModel(const modMapProducts::StatusText& status,
                                                const BayesianSources& sources,
                                                const modMapProducts::PolygonRestriction& polygon,
                                                const BayesianSettings& settings, const BayesianArrays& arrays,
                                                bool& success, clsErrorReport& report);
void DevelopIterimAlphaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                 const BayesianSources& sources,
                                                 const modMapProducts::PolygonRestriction& polygon,
                                                 const BayesianSettings& settings, const BayesianArrays& arrays,
                                                 bool& success, clsErrorReport& report);
void DevelopIterimBetaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                const BayesianSources& sources,
                                                const modMapProducts::PolygonRestriction& polygon,
                                                const BayesianSettings& settings, const BayesianArrays& arrays,
                                                bool& success, clsErrorReport& report);
void DevelopIterimPseudoSamplesMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                         const BayesianSources& sources,
                                                         const modMapProducts::PolygonRestriction& polygon,
                                                         const BayesianSettings& settings,
                                                         const BayesianArrays& arrays, bool& success,
                                                         clsErrorReport& report);

// What the prior maps read of the prior: the grid from its definition (raising when there is
// none) and one column of its storage table.
struct PriorColumn {
    clsGeospatialParameters Grid;
    runtime::Array1<double> Values;
    bool Read = false;
};
using PriorColumnSource = std::function<void(PriorColumn&)>;

// The prior maps (picture contents 30 and 31): the stored column unchanged in ResultValues
// (-1E+20 passes through), IncludeFlags from the polygons level by level (all true without
// a restriction), threeDimensionalPicture whether the grid has more than one layer. A table
// that cannot be read whole stops with -1 and PriorNotReadText, leaving success as it was.
void DevelopAPriorMuMap2(const modMapProducts::StatusText& status, const QString& priorName,
                         const PriorColumnSource& probabilities, const modMapProducts::PolygonRestriction& polygon,
                         bool& threeDimensionalPicture, runtime::Array1<double>& resultValues,
                         runtime::Array1<bool>& includeFlags, bool& success, clsErrorReport& report);
void DevelopAPriorSigmaMap(const modMapProducts::StatusText& status, const QString& priorName,
                           const PriorColumnSource& standardDeviations,
                           const modMapProducts::PolygonRestriction& polygon, bool& threeDimensionalPicture,
                           runtime::Array1<double>& resultValues, runtime::Array1<bool>& includeFlags, bool& success,
                           clsErrorReport& report);

}  // namespace modBayesianMaps
