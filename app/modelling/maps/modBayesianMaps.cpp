/*
 * Turns a painted prior and hard data into one Bayesian update map per call, or shows a stored
 * prior column as a map. Small arithmetic functions handle one block; UpdateBlocks applies them
 * over the grid, and DevelopBayesianStep prepares its input: samples, prior, inclusion flags, data
 * file, kriging. The public Develop functions only choose the step or the column. The order inside
 * a step matters, because each stage reads what the one before it left in the caller's arrays or
 * the data file. Stops go through the error report and return early; run-time faults are thrown
 * and met by Guarded.
 */
#include "app/modelling/maps/modBayesianMaps.h"

#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace modBayesianMaps {

namespace {

// The floors replace a Beta parameter that is not above 0, so that the posterior mean and variance
// are never formed from a zero or negative parameter. Prior and posterior have floors of their
// own.
constexpr double kPriorAlphaFloor = 1e-7;
constexpr double kPriorBetaFloor = 1e-8;
constexpr double kPosteriorAlphaFloor = 1e-7;
constexpr double kPosteriorBetaFloor = 1e-6;
// Handed to the sample inclusion whichever map is being made. It is the number of
// BayesianStep::Probability, so the other six maps select their samples under that number and not
// under their own.
constexpr qint32 kInclusionPictureContent = 23;
constexpr qint32 kUnusedStructure = -999;

// The sum of the prior's two Beta parameters, before any floor; alpha takes the share m of it and
// beta the share 1 - m. For m = 0.3 and s = 0.1 it is (0.21 - 0.01) / 0.01 = 20, so alpha is 6 and
// beta 14. It is negative when s * s exceeds m - m * m: m = 0.5 with s = 0.6 gives about -0.31,
// and both parameters then fall to their floors.
double PriorSpread(double m, double s)
{
    const double s2 = s * s;
    // A standard deviation so small that its square is 0 divides by zero all the same.
    if (s2 == 0)
        throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);
    return ((m - m * m) - s2) / s2;
}

// For these steps DevelopBayesianStep works on local sample values and flags, so the caller's
// posted values and sample flags stay as they were.
bool KeepsValuesOfItsOwn(BayesianStep step)
{
    return step == BayesianStep::Alpha || step == BayesianStep::Beta || step == BayesianStep::PseudoSamples;
}

// The two OK steps show kriging output as it is: once blocks without a prior are masked, their
// results are complete and UpdateBlocks returns.
bool HasSecondLoop(BayesianStep step)
{
    return step != BayesianStep::OKProbability && step != BayesianStep::OKVariance;
}

// Sizes the flags 1..count and sets them, the case where no polygon restricts the samples or
// blocks.
void SetAll(runtime::Array1<bool>& flags, qint64 count)
{
    flags.ReDim(1, count);
    for (bool& f : flags)
        f = true;
}

// Turns a null pointer into the ObjectNotSet fault at the point of use, so a caller that left out
// an array or setting gets a reported fault instead of undefined behaviour. Only the pointers a
// step really needs pass through here.
template <class T>
T& Existing(T* p)
{
    if (!p)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *p;
}

// Moves only the search neighbourhood across. The block counts, sizes and corner of the target
// stay, because the kriged blocks must match the prior's blocks number for number.
void CopySearch(const clsGeospatialParameters& from, clsGeospatialParameters& to)
{
    to.setMajorAxisHorizontalSearchAngle(from.MajorAxisHorizontalSearchAngle());
    to.setMajorAxisVerticalSearchAngle(from.MajorAxisVerticalSearchAngle());
    to.setMaximumData(from.MaximumData());
    to.setMinimumData(from.MinimumData());
    to.setOctant(from.Octant());
    to.setRotationAngleAboutMajorAxis(from.RotationAngleAboutMajorAxis());
    to.setSearchRadiusAlongMajorAxis(from.SearchRadiusAlongMajorAxis());
    to.setSearchRadiusAlongMinorAxis(from.SearchRadiusAlongMinorAxis());
    to.setVerticalSearchRadius(from.VerticalSearchRadius());
}

void Normalise(runtime::Array1<double>& values)
{
    modMapProducts::NormaliseUnestimatedBlocks(values);
}

}  // namespace

// The test a > 0 also sends a NaN to the floor. Throws when s * s is 0, so callers test the
// deviation beforehand.
double CalculatePriorAlpha(double m, double s)
{
    const double a = PriorSpread(m, s) * m;
    return a > 0 ? a : kPriorAlphaFloor;
}

double CalculatePriorBeta(double m, double s)
{
    const double b = PriorSpread(m, s) * (1 - m);
    return b > 0 ? b : kPriorBetaFloor;
}

double PseudoSampleCount(double v, double nugget, double sill)
{
    // The 0.0 stands first on purpose of the result: std::max returns its first argument when the
    // comparison fails, so a NaN count becomes 0.
    return std::max(0.0, 2 * (nugget + sill) / v - 1);
}

// Repeats the early exits of UpdateBlock, so that UpdateBlocks can find a zero prior deviation
// before it writes anything. The two must change together: a block missed here would reach the
// division in PriorSpread and throw instead of giving the stop message that names the block.
bool UpdateNeedsPrior(BayesianStep step, double p, double v, double p0, double nugget, double sill)
{
    switch (step) {
    case BayesianStep::Probability:
        if (p == NoValue || v == NoValue || p0 == NoValue || v == 0)
            return false;
        break;
    case BayesianStep::Variance:
        if (v == NoValue || p0 == NoValue || v == 0)
            return false;
        break;
    case BayesianStep::Alpha:
        // An undefined v needs no test of its own here: -1E+20 makes the pseudo-sample count
        // negative before the clamp, so the last line returns false.
        if (p == NoValue || p0 == NoValue || v == 0)
            return false;
        break;
    case BayesianStep::Beta:
        if (p == NoValue || p0 == NoValue || !(v > 0))
            return false;
        break;
    // The OK steps and the pseudo-sample step never evaluate the prior's Beta parameters, so a
    // zero deviation does not matter to them.
    default:
        return false;
    }
    return PseudoSampleCount(v, nugget, sill) > 0;
}

// Screens the inputs for the step first, then does the shared Beta update. A return before Value
// is set leaves it at NoValue, which marks the block as undefined. With p0 = 0.3, s0 = 0.1 (prior
// 6 and 14), p = 0.8 and n = 3, the posterior alpha is 6 + 2.4 = 8.4 and beta is 14 + 3 - 2.4 =
// 14.6.
BlockUpdate UpdateBlock(BayesianStep step, double p, double v, double p0, double s0, double nugget, double sill)
{
    BlockUpdate out;
    // Only the probability step has its Variance stored by UpdateBlocks; there an early return
    // must leave it undefined, not 0.
    out.Variance = step == BayesianStep::Probability ? NoValue : 0;
    switch (step) {
    case BayesianStep::OKProbability:
        out.Value = p;
        return out;
    case BayesianStep::OKVariance:
        out.Value = v;
        return out;
    case BayesianStep::PseudoSamples: {
        if (v == NoValue || p0 == NoValue || v == 0)
            return out;
        const double n = PseudoSampleCount(v, nugget, sill);
        if (n > 0)
            out.Value = n;
        return out;
    }
    case BayesianStep::Probability:
        if (p == NoValue || v == NoValue || p0 == NoValue)
            return out;
        // With no kriging variance the pseudo-sample count has no finite value, so the data
        // replace the prior outright: the kriged indicator becomes the result, with variance 0.
        if (v == 0) {
            out.Value = p;
            out.Variance = 0;
            return out;
        }
        break;
    case BayesianStep::Variance:
        if (v == NoValue || p0 == NoValue)
            return out;
        // The same limit seen from the deviation map: no kriging variance, so no posterior spread.
        // The alpha, beta and pseudo-sample steps have no finite value to show here and leave the
        // block undefined.
        if (v == 0) {
            out.Value = 0;
            return out;
        }
        break;
    case BayesianStep::Alpha:
        if (p == NoValue || p0 == NoValue || v == 0)
            return out;
        break;
    case BayesianStep::Beta:
        if (p == NoValue || p0 == NoValue || !(v > 0))
            return out;
        break;
    }

    // A count of 0, reached when v is at least 2 * (nugget + sill), leaves the block undefined in
    // each step that gets this far; the prior is not put in its place.
    const double n = PseudoSampleCount(v, nugget, sill);
    if (!(n > 0))
        return out;
    // The pseudo-samples that exceed the threshold; the remaining n - k go to beta.
    const double k = n * p;
    if (step == BayesianStep::Beta) {
        const double beta = (CalculatePriorBeta(p0, s0) + n) - k;
        out.Value = beta > 0 ? beta : kPosteriorBetaFloor;
        return out;
    }
    double alpha = CalculatePriorAlpha(p0, s0) + k;
    // Ordinary kriging weights can be negative, so p may lie outside 0..1. With a prior alpha of
    // 6, n = 20 and p = -0.4 the sum is 6 - 8 = -2, and the floor takes over. A p above 1 does the
    // same to beta.
    if (!(alpha > 0))
        alpha = kPosteriorAlphaFloor;
    if (step == BayesianStep::Alpha) {
        out.Value = alpha;
        return out;
    }
    double beta = (CalculatePriorBeta(p0, s0) + n) - k;
    if (!(beta > 0))
        beta = kPosteriorBetaFloor;
    // Mean and variance of a Beta distribution. For alpha 8.4 and beta 14.6 the sum is 23, q is
    // about 0.365, w is 122.64 / (529 * 24), about 0.0097, and the deviation about 0.098.
    const double sum = alpha + beta;
    const double q = alpha / sum;
    const double w = alpha * beta / (sum * sum * (sum + 1));
    if (step == BayesianStep::Probability) {
        out.Value = q;
        out.Variance = w;
    } else {
        // The variance step puts the standard deviation in Value. A w that has underflowed to 0 or
        // is NaN gives 0.
        out.Value = w > 0 ? std::sqrt(w) : 0;
    }
    return out;
}

// The nugget is not part of this sum; PseudoSampleCount adds it separately.
double Sill(const clsBasicCorrelationModel& model)
{
    double c = 0;
    if (model.FirstModel().StructureId() != kUnusedStructure)
        c += model.FirstModel().Contribution();
    if (model.SecondModel().StructureId() != kUnusedStructure)
        c += model.SecondModel().Contribution();
    return c;
}

QString PriorNotReadText(const QString& priorName)
{
    return QStringLiteral("The prior of ") + priorName + QStringLiteral(" could not be read.");
}

QString ZeroPriorDeviationText(const QString& priorName, qint64 block)
{
    return QStringLiteral("The prior standard deviation of ") + priorName + QStringLiteral(" is 0 in block ") +
           QString::number(block) + QStringLiteral(".");
}

// Works in three passes: mask the blocks without a prior, look for zero deviations, then write.
// Kriged values are read from p and v and written to results, so these must be separate arrays.
// The caller's include flags are changed too: a block without a prior is switched off in them.
bool UpdateBlocks(BayesianStep step, const QString& priorName, const KrigedBlocks& kriged, const PriorBlocks& prior,
                  double nugget, double sill, runtime::Array1<bool>& included, runtime::Array1<double>& results,
                  runtime::Array1<double>* variances, clsErrorReport& report)
{
    const runtime::Array1<double>& p = Existing(kriged.Probabilities);
    const runtime::Array1<double>& v = Existing(kriged.Variances);
    const runtime::Array1<double>& p0 = Existing(prior.Probabilities);
    const runtime::Array1<double>& s0 = Existing(prior.StandardDeviations);
    // The include flags set the number of blocks, so the kriged, prior and result arrays must
    // reach at least as far. Unallocated flags mean no blocks, and the loops do nothing.
    const qint64 blocks = included.IsAllocated() ? included.UBound() : 0;

    // The prior mask. The variance step marks its own copy of v, so its excluded blocks keep
    // the 0 that ResultValues was given.
    runtime::Array1<double> maskedVariances;
    const runtime::Array1<double>* variancesUsed = &v;
    if (step == BayesianStep::Variance) {
        maskedVariances = v;
        variancesUsed = &maskedVariances;
    }
    for (qint64 b = 1; b <= blocks; ++b) {
        // The comparison with NoValue is exact, so an undefined prior has to carry precisely that
        // value.
        if (included(b) && p0(b) != NoValue)
            continue;
        included(b) = false;
        if (step == BayesianStep::Variance)
            maskedVariances(b) = NoValue;
        else
            results(b) = NoValue;
    }
    if (!HasSecondLoop(step))
        return true;

    // A zero prior deviation is found before any block is written, so a stop leaves no map
    // half-updated with a value that came from a division by zero.
    for (qint64 b = 1; b <= blocks; ++b) {
        if (!included(b))
            continue;
        // Squares the deviation just as PriorSpread does. A value such as 1e-170 is not 0 but its
        // square is, and testing s0 alone would let it through to the throw.
        if (UpdateNeedsPrior(step, p(b), (*variancesUsed)(b), p0(b), nugget, sill) && s0(b) * s0(b) == 0) {
            report.Stop(ZeroPriorDeviationText(priorName, b));
            return false;
        }
    }
    for (qint64 b = 1; b <= blocks; ++b) {
        if (!included(b))
            continue;
        const BlockUpdate u = UpdateBlock(step, p(b), (*variancesUsed)(b), p0(b), s0(b), nugget, sill);
        // NoValue is a finite number, so undefined blocks pass this test. It catches overflow: s0
        // = 1e-160 has a square just above 0, and dividing 0.21 by it gives infinity. Blocks
        // before this one have already been written by then, with finite values.
        if (!std::isfinite(u.Value) || (step == BayesianStep::Probability && !std::isfinite(u.Variance))) {
            // A deviation so small that the Beta parameters overflow is as good as 0.
            report.Stop(ZeroPriorDeviationText(priorName, b));
            return false;
        }
        results(b) = u.Value;
        if (step == BayesianStep::Probability && variances)
            (*variances)(b) = u.Variance;
    }
    return true;
}

// The switch has no default, which lets a compiler warn when a new step lacks a name; the empty
// string is only reached by a value outside the enumeration.
const char* StepName(BayesianStep step)
{
    switch (step) {
    case BayesianStep::Probability: return "DevelopBayesianProbabilityMap";
    case BayesianStep::Variance: return "DevelopBayesianVarianceMap";
    case BayesianStep::OKProbability: return "DevelopIterimOKProbabilityMapForBayesianModel";
    case BayesianStep::OKVariance: return "DevelopIterimOKVarianceMapForBayesianModel";
    case BayesianStep::Alpha: return "DevelopIterimAlphaMapForBayesianUpdateModel";
    case BayesianStep::Beta: return "DevelopIterimBetaMapForBayesianUpdateModel";
    case BayesianStep::PseudoSamples: return "DevelopIterimPseudoSamplesMapForBayesianUpdateModel";
    }
    return "";
}

void DevelopBayesianStep(BayesianStep step, const modMapProducts::StatusText& status, const BayesianSources& sources,
                         const modMapProducts::PolygonRestriction& polygon, const BayesianSettings& settings,
                         const BayesianArrays& arrays, bool& success, clsErrorReport& report)
{
    modMapProducts::Enter(report, StepName(step));
    // Read after Enter and put back only at the end of a complete run. A stop returns before that,
    // so the location keeps whatever the failing stage left in it.
    const QString location = report.ErrorLocation();
    modMapProducts::Guarded(success, report, [&] {
        modMapProducts::ShowCalculating(status);
        const bool ownValues = KeepsValuesOfItsOwn(step);

        // The hard data.
        if (!sources.RetrieveHardData || !sources.LoadPrior)
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
        HardData hard = sources.RetrieveHardData();
        const qint32 n = hard.Count;
        bool& threeDimensional = Existing(arrays.DataIsThreeDimensional);
        // With no samples there is nothing to judge the dimension by, so the caller's flag is
        // kept.
        if (n > 0)
            threeDimensional = hard.ThreeDimensional;
        // Coordinates and count are written before the no-data stop, so after it the caller holds
        // this retrieval and not the samples of an earlier map.
        Existing(arrays.SampleEastings) = hard.Eastings;
        Existing(arrays.SampleNorthings) = hard.Northings;
        Existing(arrays.SampleDepths) = hard.Depths;
        Existing(arrays.SupportingSampleCount) = n;
        runtime::Array1<double> ownSampleValues;
        runtime::Array1<bool> ownSampleFlags;
        // Both branches are references, so for the four other steps the indicator coding further
        // down writes straight into the caller's array. The caller's pointer is only checked when
        // it is used.
        runtime::Array1<double>& values = ownValues ? ownSampleValues : Existing(arrays.DataResultValues);
        runtime::Array1<bool>& sampleFlags = ownValues ? ownSampleFlags : Existing(arrays.DataIncludeFlags);
        values = std::move(hard.Values);
        if (n == 0) {
            report.Stop(modMapProducts::NoDataText());
            return;
        }

        // The judgement grid with the item's search, and the prior.
        PriorData prior;
        sources.LoadPrior(prior);
        clsGeospatialParameters& grid = prior.Grid;
        // Must follow LoadPrior, which sets the grid these search settings are written into.
        CopySearch(Existing(settings.Search), grid);
        // Always kriged, whatever the item's scheme: the data file takes the kriging layout.
        grid.setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
        if (!prior.Read) {
            report.Stop(PriorNotReadText(settings.PriorName));
            return;
        }
        const qint32 blocks = modMapProducts::BlockCount(grid);

        // Inclusions.
        runtime::Array1<bool>& blockFlags = Existing(arrays.IncludeFlags);
        const runtime::Array1<double>& eastings = *arrays.SampleEastings;
        const runtime::Array1<double>& northings = *arrays.SampleNorthings;
        const runtime::Array1<double>& depths = *arrays.SampleDepths;
        if (polygon.Active) {
            sampleFlags.ReDim(1, n);
            modInterpolationInclusion::DetermineDataInclusion(
                n, eastings, northings, depths, threeDimensional, kInclusionPictureContent, sampleFlags,
                Existing(polygon.LevelBoundaryCounts), Existing(polygon.DepthLevels), Existing(polygon.LineCounts),
                Existing(polygon.Lines), grid, report);
            if (report.ErrorID() != 0)
                return;
            // LineCounts and Lines can be dereferenced directly because the sample inclusion call
            // above has already checked them.
            modInterpolationInclusion::DetermineBlocksInsidePolygons(
                grid.NumberOfX(), grid.XSize(), grid.XBegin(), grid.NumberOfY(), grid.YSize(), grid.yBegin(),
                grid.NumberOfZ(), grid.ZSize(), grid.ZBegin(), blockFlags, *polygon.LineCounts, *polygon.Lines);
        } else {
            SetAll(sampleFlags, n);
            SetAll(blockFlags, blocks);
        }

        // The taking-part samples and their indicators.
        SampleSet taking;
        taking.ThreeDimensional = threeDimensional;
        qint32 m = 0;
        modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
            values, eastings, northings, depths, sampleFlags, threeDimensional, taking.Values, taking.Eastings,
            taking.Northings, taking.Depths, settings.UseOnlySelectedData, m, report);
        if (report.ErrorID() != 0)
            return;
        // Samples were retrieved, but polygons or the selection left none to krige. This is
        // separate from the n == 0 stop above.
        if (m == 0) {
            report.Stop(modMapProducts::NoDataText());
            return;
        }
        // Coding comes after the extraction, so taking.Values still holds measured values when it
        // is compared with the threshold. Coded earlier, its 0s and 1s would be compared a second
        // time, and with a threshold of 5 each would become 0. A value equal to the threshold
        // gives 0.
        for (qint32 i = 1; i <= n; ++i)
            values(i) = values(i) > settings.Threshold ? 1.0 : 0.0;
        for (qint32 i = 1; i <= m; ++i)
            taking.Values(i) = taking.Values(i) > settings.Threshold ? 1.0 : 0.0;
        // Writes the indicators, not the measured values, so it has to follow the coding, and it
        // has to precede the kriging run.
        modInterpolationDataFile::SetupTheTemporaryDataFile(taking.Values, taking.Eastings, taking.Northings,
                                                            taking.Depths, false, threeDimensional, grid, report);
        if (report.ErrorID() != 0)
            return;

        // Kriging of the indicators over the judgement grid.
        const clsBasicCorrelationModel& model = Existing(settings.Model);
        // Taken from the same model that the kriging uses, so v and nugget + sill are on one scale
        // when the pseudo-samples are counted.
        const double nugget = model.Nugget();
        const double sill = Sill(model);
        GridRunResult run;
        modInterpolationOrdinaryKriging::OrdinaryKrigingMethod(grid, blockFlags, &model, false, false, false, taking,
                                                               run, report);
        if (report.ErrorID() != 0)
            return;
        // Done before the block loops, because their tests for undefined values compare with
        // NoValue exactly.
        Normalise(run.Estimates);
        Normalise(run.Variances);

        // The block loops.
        runtime::Array1<double>& results = Existing(arrays.ResultValues);
        runtime::Array1<double>* variances = nullptr;
        // Starting from 0 matters for excluded blocks, which this step never writes: they show 0,
        // while the other steps mark them with NoValue.
        if (step == BayesianStep::Variance) {
            results.ReDim(1, blocks);
            for (double& r : results)
                r = 0;
        } else {
            // A copy and not a move, since UpdateBlocks still reads the estimates and variances
            // while it overwrites the results.
            results = step == BayesianStep::OKVariance ? run.Variances : run.Estimates;
        }
        if (step == BayesianStep::Probability) {
            variances = &Existing(arrays.VarianceValues);
            variances->ReDim(1, blocks);
            // Excluded blocks are skipped by the update and keep this 0.
            for (double& w : *variances)
                w = 0;
        }
        if (!UpdateBlocks(step, settings.PriorName, {&run.Estimates, &run.Variances},
                          {&prior.Probabilities, &prior.StandardDeviations}, nugget, sill, blockFlags, results,
                          variances, report))
            return;

        // The posted sample values are indicators by now, which do not belong on a map of variance
        // or deviation, so they are set to 0. For these two steps values is the caller's own
        // array.
        if (step == BayesianStep::Variance || step == BayesianStep::OKVariance)
            for (double& d : values)
                d = 0;
        success = true;
        report.setErrorLocation(location);
    });
}

void DevelopBayesianProbabilityMap(const modMapProducts::StatusText& status, const BayesianSources& sources,
                                   const modMapProducts::PolygonRestriction& polygon, const BayesianSettings& settings,
                                   const BayesianArrays& arrays, bool& success, clsErrorReport& report)
{
    DevelopBayesianStep(BayesianStep::Probability, status, sources, polygon, settings, arrays, success, report);
}

void DevelopBayesianVarianceMap(const modMapProducts::StatusText& status, const BayesianSources& sources,
                                const modMapProducts::PolygonRestriction& polygon, const BayesianSettings& settings,
                                const BayesianArrays& arrays, bool& success, clsErrorReport& report)
{
    DevelopBayesianStep(BayesianStep::Variance, status, sources, polygon, settings, arrays, success, report);
}

// The prior takes part only through its undefined blocks, which are masked out; its probabilities
// and deviations do not alter the kriged values.
void DevelopIterimOKProbabilityMapForBayesianModel(const modMapProducts::StatusText& status,
                                                   const BayesianSources& sources,
                                                   const modMapProducts::PolygonRestriction& polygon,
                                                   const BayesianSettings& settings, const BayesianArrays& arrays,
                                                   bool& success, clsErrorReport& report)
{
    DevelopBayesianStep(BayesianStep::OKProbability, status, sources, polygon, settings, arrays, success, report);
}

void DevelopIterimOKVarianceMapForBayesianModel(const modMapProducts::StatusText& status,
                                                const BayesianSources& sources,
                                                const modMapProducts::PolygonRestriction& polygon,
                                                const BayesianSettings& settings, const BayesianArrays& arrays,
                                                bool& success, clsErrorReport& report)
{
    DevelopBayesianStep(BayesianStep::OKVariance, status, sources, polygon, settings, arrays, success, report);
}

void DevelopIterimAlphaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                 const BayesianSources& sources,
                                                 const modMapProducts::PolygonRestriction& polygon,
                                                 const BayesianSettings& settings, const BayesianArrays& arrays,
                                                 bool& success, clsErrorReport& report)
{
    DevelopBayesianStep(BayesianStep::Alpha, status, sources, polygon, settings, arrays, success, report);
}

void DevelopIterimBetaMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                const BayesianSources& sources,
                                                const modMapProducts::PolygonRestriction& polygon,
                                                const BayesianSettings& settings, const BayesianArrays& arrays,
                                                bool& success, clsErrorReport& report)
{
    DevelopBayesianStep(BayesianStep::Beta, status, sources, polygon, settings, arrays, success, report);
}

// Depends on v, nugget and sill, and on p0 only for being defined. A prior deviation of 0 does not
// stop this map.
void DevelopIterimPseudoSamplesMapForBayesianUpdateModel(const modMapProducts::StatusText& status,
                                                         const BayesianSources& sources,
                                                         const modMapProducts::PolygonRestriction& polygon,
                                                         const BayesianSettings& settings,
                                                         const BayesianArrays& arrays, bool& success,
                                                         clsErrorReport& report)
{
    DevelopBayesianStep(BayesianStep::PseudoSamples, status, sources, polygon, settings, arrays, success, report);
}

namespace {

// Shared by both prior maps, which differ in the trail name and the column their source delivers.
// No samples and no kriging are involved. The include flags are set before the read check, so a
// stop leaves them changed but resultValues and threeDimensionalPicture untouched.
void DevelopPriorMap(const char* name, const modMapProducts::StatusText& status, const QString& priorName,
                     const PriorColumnSource& source, const modMapProducts::PolygonRestriction& polygon,
                     bool& threeDimensionalPicture, runtime::Array1<double>& resultValues,
                     runtime::Array1<bool>& includeFlags, bool& success, clsErrorReport& report)
{
    modMapProducts::Enter(report, name);
    const QString location = report.ErrorLocation();
    modMapProducts::Guarded(success, report, [&] {
        modMapProducts::ShowCalculating(status);
        if (!source)
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
        PriorColumn prior;
        source(prior);
        const clsGeospatialParameters& grid = prior.Grid;
        const qint32 blocks = modMapProducts::BlockCount(grid);
        if (polygon.Active)
            modInterpolationInclusion::DetermineBlocksInsidePolygons(
                grid.NumberOfX(), grid.XSize(), grid.XBegin(), grid.NumberOfY(), grid.YSize(), grid.yBegin(),
                grid.NumberOfZ(), grid.ZSize(), grid.ZBegin(), includeFlags, Existing(polygon.LineCounts),
                Existing(polygon.Lines));
        else
            SetAll(includeFlags, blocks);
        if (!prior.Read) {
            // Blocks that were never read would show as a prior of 0.
            report.Stop(PriorNotReadText(priorName));
            return;
        }
        // The column can be moved out because prior is local to this run; grid refers to another
        // member of it and stays valid for the next line.
        resultValues = std::move(prior.Values);
        threeDimensionalPicture = grid.NumberOfZ() > 1;
        success = true;
        report.setErrorLocation(location);
    });
}

}  // namespace

void DevelopAPriorMuMap2(const modMapProducts::StatusText& status, const QString& priorName,
                         const PriorColumnSource& probabilities, const modMapProducts::PolygonRestriction& polygon,
                         bool& threeDimensionalPicture, runtime::Array1<double>& resultValues,
                         runtime::Array1<bool>& includeFlags, bool& success, clsErrorReport& report)
{
    DevelopPriorMap("DevelopAPriorMuMap2", status, priorName, probabilities, polygon, threeDimensionalPicture,
                    resultValues, includeFlags, success, report);
}

void DevelopAPriorSigmaMap(const modMapProducts::StatusText& status, const QString& priorName,
                           const PriorColumnSource& standardDeviations,
                           const modMapProducts::PolygonRestriction& polygon, bool& threeDimensionalPicture,
                           runtime::Array1<double>& resultValues, runtime::Array1<bool>& includeFlags, bool& success,
                           clsErrorReport& report)
{
    DevelopPriorMap("DevelopAPriorSigmaMap", status, priorName, standardDeviations, polygon, threeDimensionalPicture,
                    resultValues, includeFlags, success, report);
}

}  // namespace modBayesianMaps
