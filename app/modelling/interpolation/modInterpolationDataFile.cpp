#include "app/modelling/interpolation/modInterpolationDataFile.h"

#include "app/modelling/interpolation/ExchangeFiles.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modWorkFolder.h"

#include <cmath>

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
        using W = ExchangeFileWriter;
        ExchangeFileWriter file(modWorkFolder::WorkFile(QStringLiteral("temp.dat")));
        const long n = values.UBound();
        const qint32 scheme = grid.ChosenInterpolationScheme();
        if (scheme >= clsGeospatialParameters::NearestNeighbor && scheme <= clsGeospatialParameters::IndicatorKriging) {
            if (scheme == clsGeospatialParameters::IndicatorKriging)
                file.Line(W::Integer(4));
            const bool takeLogarithm = logNormal && scheme == clsGeospatialParameters::OrdinaryKriging;
            for (long i = 1; i <= n; ++i) {
                double v = values(i);
                if (takeLogarithm) {
                    if (!(v > 0))
                        throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
                    v = std::log(v);
                }
                const QString z = threeDimensional ? W::Number(depths(i)) : W::Integer(1);
                file.Line({W::Number(eastings(i)), W::Number(northings(i)), z, W::Number(v)});
            }
        } else if (scheme == clsGeospatialParameters::NaturalNeighbor) {
            for (long i = 1; i <= n; ++i)
                file.Line({W::Number(eastings(i)), W::Number(northings(i)), W::Number(values(i))});
        }
        file.Close();
    });
}

double MeanOfArray(const runtime::Array1<double>& values)
{
    if (!values.IsAllocated() || values.UBound() < 1)
        return 0;
    double sum = 0;
    for (long i = 1; i <= values.UBound(); ++i)
        sum += values(i);
    return sum / double(values.UBound());
}

}  // namespace modInterpolationDataFile
