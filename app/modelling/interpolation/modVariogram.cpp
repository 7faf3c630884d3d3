/*
 * Selects samples, has the variography routine count their pairs by lag, and stores the usable
 * lags in tables by direction and slot. VariogramModel makes a private copy of the samples and
 * calls CalculateSingleVariogram once for each parameterised direction, then copies its compacted
 * lags into the tables. Stops and recorded faults are seen through the shared error report, while
 * a failure of the routine itself is raised past both methods. The tables must be sized for a
 * direction before its lags are written.
 */
#include "app/modelling/interpolation/modVariogram.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/modModellingMessages.h"
#include "platform/runtime/Progress.h"
#include "platform/variography/gamv3m.h"

#include <cmath>

namespace modVariogram {

// The three tables share one lag position, so they are resized together. VariogramLagCount has a
// fixed size and is left as it is.
void VariogramResultTables::ReDimPreserve(qint32 upperLag)
{
    VariogramLagDistance.ReDimPreserve(upperLag);
    VariogramValue.ReDimPreserve(upperLag);
    VariogramPairCount.ReDimPreserve(upperLag);
}

QString NotEnoughDataText()
{
    return QStringLiteral("Not enough data to perform variography. Need a minimum of 3 data points.");
}

QString NoPairsText()
{
    return QStringLiteral("No paired points were found for any lag under the given constraints.");
}

namespace {

void StopWithMessage(clsErrorReport& report, const QString& text)
{
    report.Stop(text);
    modModellingMessages::ShowMessage(text);
}

// Inside a catch block: records the fault and tells the user the analysis was abandoned.
void RecordUnexpectedFault(clsErrorReport& report)
{
    // Recorded first, because the message below takes its description from the report.
    report.RecordCurrentException();
    modModellingMessages::ShowMessage(QStringLiteral("An unexpected error (") + report.ErrorDescription()
                                      + QStringLiteral(") occured while using the variographic dll.  Aborting "
                                                       "variogram analysis."));
}

qint32 FaultNumber(variography::VariogramFault fault)
{
    return fault == variography::VariogramFault::OutOfMemory ? qint32(RuntimeFault::OutOfMemory)
                                                             : qint32(RuntimeFault::InvalidProcedureCall);
}

// MajorDirection and MinorDirection fill this by position, and all fields after the first are
// doubles, so a changed order would compile and silently swap settings.
struct Direction {
    qint32 lagNumber;
    double lagLength, lagTolerance, horizontalAngle, horizontalAngleTolerance, horizontalBandwidth, zAngle,
        zAngleTolerance, zBandwidth;
};

Direction MajorDirection(const clsVariographyParameters& p)
{
    return {p.MajorDirectionLagNumber(),           p.MajorDirectionLagLength(),
            p.MajorDirectionLagTolerance(),        p.MajorDirectionHorizontalAngle(),
            p.MajorDirectionHorizontalAngleTolerance(), p.MajorDirectionHorizontalBandwidth(),
            p.MajorDirectionZAngle(),              p.MajorDirectionZAngleTolerance(),
            p.MajorDirectionZBandwidth()};
}

Direction MinorDirection(const clsVariographyParameters& p)
{
    return {p.MinorDirectionLagNumber(),           p.MinorDirectionLagLength(),
            p.MinorDirectionLagTolerance(),        p.MinorDirectionHorizontalAngle(),
            p.MinorDirectionHorizontalAngleTolerance(), p.MinorDirectionHorizontalBandwidth(),
            p.MinorDirectionZAngle(),              p.MinorDirectionZAngleTolerance(),
            p.MinorDirectionZBandwidth()};
}

}  // namespace

void VariogramModel(qint32 n, bool useInclusion, const runtime::Array1<double>& eastings,
                    const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                    const runtime::Array1<double>& values, const runtime::Array1<bool>& included, bool logNormal,
                    bool depthFlag, bool threeDimensional, qint32 slot, const clsVariographyParameters& parameters,
                    VariogramResultTables& tables, double cutoffValue, bool keepUnpairedLags, bool keepZeroLags,
                    clsErrorReport& report)
{
    clsErrorReport::Trail trail(report, QStringLiteral("VariogramModel"));
    // The samples the variogram is computed from: those included, depths or 0 in place.
    SampleSet used;
    used.ThreeDimensional = threeDimensional;
    // These are other names for the arrays in used, so whatever is appended or changed through
    // them is what CalculateSingleVariogram later receives.
    runtime::Array1<double>& x = used.Eastings;
    runtime::Array1<double>& y = used.Northings;
    runtime::Array1<double>& z = used.Depths;
    runtime::Array1<double>& v = used.Values;
    qint32 m = 0;
    try {
        for (qint32 i = 1; i <= n; ++i) {
            // The flags are read only under useInclusion; without it, included may be shorter than
            // n.
            if (useInclusion && !included(i))
                continue;
            x.Append(eastings(i));
            y.Append(northings(i));
            z.Append(depthFlag ? depths(i) : 0.0);
            v.Append(values(i));
            ++m;
        }
        // Returns before the tables are touched, so earlier results stay in place.
        if (m < 3) {
            StopWithMessage(report, NotEnoughDataText());
            return;
        }
        // Replaces the depths with m zeros even when depthFlag had copied real ones, so that depth
        // cannot add to the distances of two-dimensional data.
        if (!threeDimensional)
            z = runtime::Array1<double>(1, m);
        if (logNormal && slot == 0)
            for (qint32 i = 1; i <= m; ++i) {
                // Written as a negated test so that a NaN is caught as well as zero and negative
                // values.
                if (!(v(i) > 0))
                    throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
                // Changes the copy only; the caller's values stay as they were.
                v(i) = std::log(v(i));
            }
    } catch (...) {
        RecordUnexpectedFault(report);
        return;
    }

    // From here a fault, the routine's included, belongs to the caller's trap.
    auto runDirection = [&](const Direction& d, qint32 direction) {
        // Fresh arrays for each direction, so that no lags of the major direction are left over in
        // the minor one.
        runtime::Array1<double> distances, gammas;
        runtime::Array1<qint32> pairs;
        qint32 kept = 0;
        CalculateSingleVariogram(m, slot, d.lagNumber, d.lagLength, d.lagTolerance, cutoffValue, d.horizontalAngle,
                                 d.horizontalAngleTolerance, d.horizontalBandwidth, d.zAngle, d.zAngleTolerance,
                                 d.zBandwidth, keepUnpairedLags, keepZeroLags, used, distances, gammas, kept, pairs,
                                 report);
        // CalculateSingleVariogram has no return value, so its stops show only here. A direction
        // that stops, for instance with one kept lag, writes neither its count nor its lags to the
        // tables, and the minor direction is not tried after a failed major one.
        if (report.ErrorID() != 0)
            return false;
        tables.VariogramLagCount.at(std::size_t(direction)).at(std::size_t(slot)) = kept;
        for (qint32 p = 1; p <= kept; ++p) {
            tables.VariogramLagDistance(p, direction, slot) = distances(p);
            tables.VariogramValue(p, direction, slot) = gammas(p);
            tables.VariogramPairCount(p, direction, slot) = pairs(p);
        }
        return true;
    };
    qint32 majorLags = 0;
    if (parameters.MajorDirectionParameterized()) {
        const Direction major = MajorDirection(parameters);
        // Leaves room for every lag that can be kept: with 10 lags the positions run from 0 to 14,
        // and at most 12 are filled, from position 1.
        tables.ReDimPreserve(major.lagNumber + 4);
        if (!runDirection(major, 1))
            return;
        majorLags = major.lagNumber;
    }
    if (parameters.MinorDirectionParameterized()) {
        const Direction minor = MinorDirection(parameters);
        // Resizes only upwards, since a smaller bound would cut off the major lags just stored.
        // Major 12 and minor 8 leave the bound at 16.
        if (minor.lagNumber > majorLags)
            tables.ReDimPreserve(minor.lagNumber + 4);
        if (!runDirection(minor, 2))
            return;
    }
}

// Works in three steps: it sizes the arrays, runs the routine on raw work arrays, then compacts
// the lags that pass the filters into the out arrays. Only the first step has a trap of its own,
// so faults of the later ones reach the caller.
void CalculateSingleVariogram(qint32 m, qint32 slot, qint32 nlag, double lagLength, double lagTolerance,
                              double cutoffValue, double horizontalAngle, double horizontalAngleTolerance,
                              double horizontalBandwidth, double zAngle, double zAngleTolerance, double zBandwidth,
                              bool keepUnpairedLags, bool keepZeroLags, const SampleSet& samples,
                              runtime::Array1<double>& lagDistances, runtime::Array1<double>& variogramValues,
                              qint32& keptLagCount, runtime::Array1<qint32>& pairCounts, clsErrorReport& report)
{
    clsErrorReport::Trail trail(report, QStringLiteral("CalculateSingleVariogram"));
    std::vector<double> dis, gam, np;
    try {
        if (m < 1) {
            StopWithMessage(report, NotEnoughDataText());
            return;
        }
        auto grow = [&](auto& a) {
            // An array that has never been allocated has no contents to preserve, so it is
            // dimensioned from 0 first.
            if (!a.IsAllocated())
                a.ReDim(0, nlag + 4);
            else
                a.ReDimPreserve(nlag + 4);
        };
        grow(lagDistances);
        grow(variogramValues);
        grow(pairCounts);
        // Must come before the conversion to std::size_t below, where a negative length would wrap
        // to a huge one.
        if (nlag < 0)
            throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
        // With 10 lags this is 32 * 20 = 640 entries for each work array. The same nlag + 10 is
        // passed on as lagCapacity, so the two must change together.
        const std::size_t workLength = std::size_t(32) * std::size_t(nlag + 10);
        dis.assign(workLength, 0.0);
        gam.assign(workLength, 0.0);
        np.assign(workLength, 0.0);
        // One or two samples get this far and stop with the out arrays already sized, whereas m
        // below 1 stops before they are touched.
        if (m < 3) {
            StopWithMessage(report, NotEnoughDataText());
            return;
        }
    } catch (...) {
        RecordUnexpectedFault(report);
        return;
    }

    // The routine takes its numbers as addresses of doubles, so counts and constants alike need a
    // named variable that lives until the call ends.
    const double nd = m, c5 = 5, dataCapacity = m, work = double(dis.size()), c4 = 4, c8 = 8, lagCapacity = nlag + 10;
    const double eps = 1e-6, tmin = modModeling::NoValueMarker, tmax = -modModeling::NoValueMarker;
    // Slot 0 ignores the caller's cutoffValue: it runs with type 1 and cut 0, while slot 3 with a
    // cut-off of 2.5 runs with type 10 and cut 2.5.
    const double lags = nlag, one = 1, type = slot == 0 ? 1 : 10, cut = slot == 0 ? 0 : cutoffValue;
    // The routine reads plain arrays starting at sample 1, so all four must hold at least m
    // elements from there.
    const double *x = &samples.Eastings(1), *y = &samples.Northings(1), *z = &samples.Depths(1),
                 *v = &samples.Values(1);
    // Counting the pairs may take minutes on a large data set: it runs while the windows keep
    // painting. It reads the samples and the numbers above and writes dis, gam and np, none of
    // which a repaint or a status action reaches.
    variography::VariogramStatus status;
    runtime::RunWhilePulsing([&] {
        status = variography::gamv3m(x, y, z, v, &nd, &c5, &dataCapacity, &work, &c4, &c8, &lagCapacity, &eps,
                                     &horizontalAngle, &horizontalAngleTolerance, &horizontalBandwidth, &zAngle,
                                     &zAngleTolerance, &zBandwidth, &tmin, &tmax, &lags, &lagLength, &lagTolerance,
                                     &one, &one, &one, &one, &type, dis.data(), gam.data(), np.data(), &cut);
    });
    // Outside the try block above, so this fault is neither recorded nor shown here.
    if (!status.ok())
        modInterpolationRuns::RaiseOutsideRoutineFault(FaultNumber(status.fault), status.message);

    qint32 kept = 0;
    // Reads the first nlag + 2 results; the work arrays count from 0, hence i - 1.
    for (qint32 i = 1; i <= nlag + 2; ++i) {
        const double distance = dis[std::size_t(i - 1)];
        const double value = gam[std::size_t(i - 1)];
        // The counts come back as doubles; rounding makes 2.9999 three pairs, where a plain
        // conversion would give two.
        const qint32 pairs = qint32(std::llround(np[std::size_t(i - 1)]));
        // A zero distance drops the lag whatever the flags say; the other two tests can each be
        // switched off by their flag.
        if (distance == 0 || (!keepUnpairedLags && pairs == 0) || (!keepZeroLags && value == 0))
            continue;
        // Kept lags close up, so a position is no longer the routine's lag number: if the first
        // lag is dropped, the second goes to position 1.
        ++kept;
        lagDistances(kept) = distance;
        variogramValues(kept) = value;
        pairCounts(kept) = pairs;
    }
    // Set before the stop below, so the caller gets the true count in either case. Entries past it
    // are not cleared and must not be read as results.
    keptLagCount = kept;
    if (kept < 2)
        StopWithMessage(report, NoPairsText());
}

}  // namespace modVariogram
