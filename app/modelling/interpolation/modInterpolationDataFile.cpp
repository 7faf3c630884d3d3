/*
 * Copies the samples that pass a mask into compact arrays, writes the sample file in the layout of
 * the chosen scheme, and averages an array. The first two run their whole body under
 * RunUnderErrorTrail, so a fault reaches the caller through the report. All arrays are read from
 * element 1 up to the upper bound of the values, which the other arrays must reach wherever they
 * are read.
 */
#include "app/modelling/interpolation/modInterpolationDataFile.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/gis/ExchangeFiles.h"

#include <cmath>
#include <exception>

namespace modInterpolationDataFile {

void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const runtime::Array1<double>& values, const runtime::Array1<double>& eastings,
    const runtime::Array1<double>& northings, const runtime::Array1<double>& depths, const runtime::Array1<bool>& mask,
    bool threeDimensional, runtime::Array1<double>& outValues, runtime::Array1<double>& outEastings,
    runtime::Array1<double>& outNorthings, runtime::Array1<double>& outDepths, bool useMask, qint32& outCount,
    clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("ProduceArrayOfIncludedPointsFromCompleteSetOfPoints"), [&] {
        const long n = values.UBound();
        qint32 count = 0;
        // A first pass counts, so the copies can be sized exactly: flags true, false, true give 2,
        // and samples 1 and 3 become elements 1 and 2. Without useMask the mask is not read at
        // all.
        for (long i = 1; i <= n; ++i)
            if (!useMask || mask(i))
                ++count;
        runtime::Array1<double> v(1, count), x(1, count), y(1, count), z;
        if (threeDimensional)
            z.ReDim(1, count);
        qint32 k = 0;
        for (long i = 1; i <= n; ++i) {
            if (useMask && !mask(i))
                continue;
            ++k;
            v(k) = values(i);
            x(k) = eastings(i);
            y(k) = northings(i);
            if (threeDimensional)
                z(k) = depths(i);
        }
        // The out arrays change only after the last read, so a subscript fault midway leaves them
        // and the count as they were.
        outValues = std::move(v);
        outEastings = std::move(x);
        outNorthings = std::move(y);
        if (threeDimensional)
            outDepths = std::move(z);
        outCount = count;
    });
}

void SetupTheTemporaryDataFile(const runtime::Array1<double>& values, const runtime::Array1<double>& eastings,
                               const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                               bool logNormal, bool threeDimensional, const clsGeospatialParameters& grid,
                               clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("SetupTheTemporaryDataFile"), [&] {
        gis::DataFileContents contents;
        const long n = values.UBound();
        const qint32 scheme = grid.ChosenInterpolationScheme();
        // A sample that cannot be written ends the file before it, and its fault is the one
        // reported.
        std::exception_ptr stop;
        try {
            // The range test relies on the codes from nearest neighbour to indicator kriging being
            // consecutive.
            if (scheme >= clsGeospatialParameters::NearestNeighbor
                && scheme <= clsGeospatialParameters::IndicatorKriging) {
                if (scheme == clsGeospatialParameters::IndicatorKriging)
                    contents.header = 4;
                // Under any other scheme logNormal has no effect, and the values are written as
                // they are.
                const bool takeLogarithm = logNormal && scheme == clsGeospatialParameters::OrdinaryKriging;
                for (long i = 1; i <= n; ++i) {
                    double v = values(i);
                    if (takeLogarithm) {
                        // Written as a negation so that a value that is not a number is refused
                        // together with zero and negatives.
                        if (!(v > 0))
                            throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
                        v = std::log(v);
                    }
                    // Two-dimensional samples get the constant depth 1, and the depths array is
                    // then not read.
                    contents.records.push_back({eastings(i), northings(i), threeDimensional ? depths(i) : 1.0, v});
                }
            } else if (scheme == clsGeospatialParameters::NaturalNeighbor) {
                contents.withDepth = false;
                for (long i = 1; i <= n; ++i)
                    contents.records.push_back({eastings(i), northings(i), 0.0, values(i)});
            }
        } catch (...) {
            // Held back rather than passed on at once, so that the records gathered up to here are
            // still written below.
            stop = std::current_exception();
        }
        // A failed write throws before the held fault is looked at, so when both happen the access
        // fault is the one that leaves this body.
        if (!gis::WriteDataFile(modWorkFolder::WorkFolderPath(), "temp.dat", contents).ok())
            throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
        if (stop)
            std::rethrow_exception(stop);
    });
}

double MeanOfArray(const runtime::Array1<double>& values)
{
    // Keeps the division by the element count from meeting zero.
    if (!values.IsAllocated() || values.UBound() < 1)
        return 0;
    double sum = 0;
    for (long i = 1; i <= values.UBound(); ++i)
        sum += values(i);
    return sum / double(values.UBound());
}

}  // namespace modInterpolationDataFile
