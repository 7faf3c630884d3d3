/*
 * Computes the experimental variograms behind the correlation plot, one routine for measured
 * samples and one for the hard samples that support a judgement data set. Both leave early when no
 * direction is parameterised, then settle the inclusion flags, compact the included samples, stop
 * on an empty set and hand the data to modVariogram::VariogramModel together with the caller's
 * tables. The first passes the complete arrays with their flags and uses the compacted copies just
 * for the count; the second passes the compacted arrays with flags that are all true. Errors
 * travel in the shared report, which is tested before the next step is taken.
 */
#include "app/modelling/maps/modCorrelationPlots.h"

#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "platform/runtime/RuntimeFault.h"

namespace modCorrelationPlots {

namespace {

const QString kCalculating = QStringLiteral("Calculating . . .");

// Turns a null pointer into a run-time fault that can go on the trail, where a plain dereference
// would be undefined behaviour. It is called inside the guarded lambdas, directly or through
// Include.
template <class T>
T& Existing(T* p)
{
    if (!p)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *p;
}

// One parameterised direction is enough to go on. Both plot routines return on false before they
// touch flags, sample arrays or tables.
bool AnyDirection(const clsVariographyParameters& p)
{
    return p.MajorDirectionParameterized() || p.MinorDirectionParameterized();
}

void Show(const modMapProducts::StatusText& status, const QString& text)
{
    if (status)
        status(1, text);
}

// The inclusion flags of n samples: from the polygon restriction, else all true. The
// depth data levels serve three-dimensional data.
bool Include(const modMapProducts::PolygonRestriction& polygon, qint32 n, const runtime::Array1<double>& eastings,
             const runtime::Array1<double>& northings, const runtime::Array1<double>& depths, bool threeDimensional,
             const clsGeospatialParameters& grid, runtime::Array1<bool>& flags, clsErrorReport& report)
{
    // Sized to 1..n before either branch, so flags(i) belongs to sample i of the arrays passed in.
    flags.ReDim(1, n);
    if (!polygon.Active) {
        for (bool& f : flags)
            f = true;
        return true;
    }
    // The boundary arrays are dereferenced on this path alone: an inactive restriction may leave
    // their pointers null, while an active one with a null pointer faults.
    modInterpolationInclusion::DetermineDataInclusion(
        n, eastings, northings, depths, threeDimensional, CorrelationPlotPictureContent, flags,
        Existing(polygon.LevelBoundaryCounts), Existing(polygon.DepthLevels), Existing(polygon.LineCounts),
        Existing(polygon.Lines), grid, report);
    return report.ErrorID() == 0;
}

}  // namespace

void DevelopCorrelationPlot(const modMapProducts::StatusText& status,
                            const modMapProducts::PolygonRestriction& polygon,
                            const modMapProducts::MapSamples& samples, qint32 cutoffCounter,
                            const clsGeospatialParameters& grid, const clsIndicatorCutoffs& cutoffs,
                            bool assumeLogNormal, runtime::Array1<bool>& dataIncludeFlags,
                            const VariogramSettings& settings, modVariogram::VariogramResultTables& tables,
                            bool& success, clsErrorReport& report)
{
    report.setErrorLocation(report.ErrorLocation() + QStringLiteral("\\DevelopCorrelationPlot"));
    RecordFaultClearingSuccess(success, report, [&] {
        const clsVariographyParameters& parameters = Existing(settings.Parameters);
        if (!AnyDirection(parameters))
            return;
        Show(status, kCalculating);
        const auto& eastings = Existing(samples.Eastings);
        const auto& northings = Existing(samples.Northings);
        const auto& values = Existing(samples.Values);
        // samples.Depths may be null; an empty array is then passed on, so the calls below still
        // get a valid reference.
        const runtime::Array1<double> noDepths;
        const auto& depths = samples.Depths ? *samples.Depths : noDepths;
        const qint32 n = samples.NumberOfSamples;
        if (!Include(polygon, n, eastings, northings, depths, samples.ThreeDimensional, grid, dataIncludeFlags,
                     report))
            return;

        // These copies serve to count the used samples. The variogram call below reads the
        // complete arrays, with n and dataIncludeFlags choosing among them.
        runtime::Array1<double> usedValues, usedEastings, usedNorthings, usedDepths;
        qint32 used = 0;
        modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
            values, eastings, northings, depths, dataIncludeFlags, samples.ThreeDimensional, usedValues,
            usedEastings, usedNorthings, usedDepths, settings.UseOnlySelectedDataForVariogram, used, report);
        if (report.ErrorID() != 0)
            return;
        // Tested after ErrorID, so a failure of the compaction keeps its own description rather
        // than being reported as missing data.
        if (used == 0) {
            report.Stop(modMapProducts::NoDataText());
            return;
        }
        const double cutoffValue = cutoffs.CutoffValue(cutoffCounter);
        modVariogram::VariogramModel(n, settings.UseOnlySelectedDataForVariogram, eastings, northings, depths, values,
                                     dataIncludeFlags, assumeLogNormal, settings.ThreeDimensionalFramework,
                                     samples.ThreeDimensional, cutoffCounter, parameters, tables, cutoffValue,
                                     settings.ShowZeroPairedPoints, settings.ShowZeroValuedPoints, report);
    });
}

void DevelopBayesianCorrelationPlot(const modMapProducts::StatusText& status,
                                    const SupportingSampleSource& retrieve,
                                    const modMapProducts::PolygonRestriction& polygon,
                                    const VariogramSettings& settings, double probabilisticThreshold,
                                    const SampleArrays& samples, runtime::Array1<bool>& supportingDataIncludeFlags,
                                    modVariogram::VariogramResultTables& tables, bool& success,
                                    clsErrorReport& report)
{
    report.setErrorLocation(report.ErrorLocation() + QStringLiteral("\\DevelopBayesianCorrelationPlot"));
    RecordFaultClearingSuccess(success, report, [&] {
        const clsVariographyParameters& parameters = Existing(settings.Parameters);
        if (!AnyDirection(parameters))
            return;
        Show(status, kCalculating);
        // Calling an empty std::function would throw std::bad_function_call; the test raises the
        // same fault as a missing object instead.
        if (!retrieve)
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
        const SupportingSamples hard = retrieve();
        // No grid is given for these data: the depth data levels decide a sample's level.
        const clsGeospatialParameters noGrid;
        if (!Include(polygon, hard.Count, hard.Eastings, hard.Northings, hard.Depths, hard.ThreeDimensional, noGrid,
                     supportingDataIncludeFlags, report))
            return;

        // All four targets must exist, Depths included, even for two-dimensional data. A null one
        // faults here, before any of the arrays is overwritten.
        auto& values = Existing(samples.Values);
        auto& eastings = Existing(samples.Eastings);
        auto& northings = Existing(samples.Northings);
        auto& depths = Existing(samples.Depths);
        qint32 m = 0;
        modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
            hard.Values, hard.Eastings, hard.Northings, hard.Depths, supportingDataIncludeFlags, hard.ThreeDimensional,
            values, eastings, northings, depths, settings.UseOnlySelectedDataForVariogram, m, report);
        if (report.ErrorID() != 0)
            return;
        if (m == 0) {
            report.Stop(modMapProducts::NoDataText());
            return;
        }
        // The flags still match the hard.Count retrieved samples, while the arrays now hold the m
        // used ones. With 10 retrieved and 6 used, flags 1..6 are rebuilt as true; the old ones
        // would be read against the wrong samples.
        supportingDataIncludeFlags.ReDim(1, m);
        runtime::Array1<double> indicators(1, m);
        for (qint32 i = 1; i <= m; ++i) {
            supportingDataIncludeFlags(i) = true;
            // The comparison is strict: with a threshold of 5, values 3, 5 and 8 give 0, 0 and 1.
            // The values themselves stay in samples.Values.
            indicators(i) = values(i) > probabilisticThreshold ? 1.0 : 0.0;
        }
        // The variogram reads the indicators, not the values. The log-normal argument has to stay
        // false here, as an indicator of 0 has no logarithm.
        modVariogram::VariogramModel(m, settings.UseOnlySelectedDataForVariogram, eastings, northings, depths,
                                     indicators, supportingDataIncludeFlags, false, settings.ThreeDimensionalFramework,
                                     hard.ThreeDimensional, 0, parameters, tables, probabilisticThreshold,
                                     settings.ShowZeroPairedPoints, settings.ShowZeroValuedPoints, report);
    });
}

}  // namespace modCorrelationPlots
