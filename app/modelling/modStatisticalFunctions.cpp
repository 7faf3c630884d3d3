/*
 * Computes the numbered summary entries for one contaminant's samples, plus a few mean and extreme
 * helpers for plain arrays. CalculateSummaryStatistics sizes and clears the caller's array, wraps
 * it in SummaryStatistics and runs Calculate under the error trail. Calculate writes straight into
 * that array: counts, extents and raw-value entries first, then the moments and their upper limit,
 * and last the back-transformed entries. An early return therefore keeps what is already stored,
 * while a thrown fault makes every entry unavailable. The array helpers share two loops that take
 * the minimum or maximum function as a parameter.
 */
#include "app/modelling/modStatisticalFunctions.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/modMinimumAndMaximum.h"
#include "app/modelling/parameters/modModeling.h"
#include "numerics/sevrin/sevrin.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace modStatisticalFunctions {

using modModeling::NoValueMarker;

QString SummaryStatisticName(int entry)
{
    // The order must match the SummaryStatistic numbers, because entry e is read from position e -
    // 1: entry 3 gives names[2], "UCL95".
    static const char* const names[NumberOfSummaryStatistics] = {
        "Mean",
        "Variance",
        "UCL95",
        "Range",
        "Minimum Value",
        "Maximum Value",
        "Easting Minimum",
        "Easting Maximum",
        "Northing Minimum",
        "Northing Maximum",
        "Vertical Minimum",
        "Vertical Maximum",
        "Maximum Detect Easting",
        "Maximum Detect Northing",
        "Maximum Detect Vertical",
        "Maximum Detect Value",
        "Back Transformed Mean",
        "Back Transformed UCL95",
        "Back Transformed Variance",
        "Number of Data",
        "Number of Detects",
    };
    if (entry < 1 || entry > NumberOfSummaryStatistics)
        return QString();
    return QString::fromLatin1(names[entry - 1]);
}

namespace {

// Above this many samples the normal quantile stands in for Student's t.
constexpr long LargeSampleCount = 500;
constexpr double NormalQuantile95 = 1.645;

// The one-sided 95 % quantile of Student's t with n - 1 degrees of freedom; nothing when
// the library cannot give it.
std::optional<double> TQuantile95(long n)
{
    if (n > LargeSampleCount)
        return NormalQuantile95;
    // The library overwrites its probability argument, so each call gets a fresh one.
    double upperTail = 0.05;
    // The count is at most 500 here, so narrowing it to 32 bits loses nothing.
    std::int32_t degreesOfFreedom = std::int32_t(n - 1);
    const double t = tvalue(&upperTail, &degreesOfFreedom);
    // A result at or below -99999 counts as the library's failure answer, as does an infinity or a
    // NaN; neither may reach the limit formula.
    if (t <= -99999.0 || !std::isfinite(t))
        return std::nullopt;
    return t;
}

// A view of the caller's statistics array and error report, both held by reference: every write
// shows in the caller's array at once, and both objects must outlive this one.
class SummaryStatistics {
public:
    SummaryStatistics(runtime::Array1<double>& statistics, clsErrorReport& report)
        : s_(statistics), report_(report)
    {
    }

    double& operator()(int entry) { return s_(entry); }

    void SetUnavailable(std::initializer_list<int> entries)
    {
        for (int e : entries)
            s_(e) = NoValueMarker;
    }

    void SetAllUnavailable()
    {
        for (int e = 1; e <= NumberOfSummaryStatistics; ++e)
            s_(e) = NoValueMarker;
    }

    // mean + t * spread / sqrt(n), the upper 95 % limit; nothing (and a recorded stop) when
    // the quantile cannot be had. No spread needs no quantile.
    std::optional<double> UpperLimit(double mean, double spread, long n)
    {
        if (spread == 0.0)
            return mean;
        const std::optional<double> t = TQuantile95(n);
        if (!t) {
            report_.Stop(QStringLiteral("The Student t value for %1 degrees of freedom could not be calculated.")
                             .arg(n - 1));
            return std::nullopt;
        }
        // The spread arrives as a standard error, already scaled for n by the caller, so it is not
        // divided again here. With mean 10, spread 2 and n = 501 the quantile is 1.645 and the
        // limit 13.29.
        return mean + *t * spread;
    }

    // Stores a back-transformed value, or records the overflow and leaves the entry
    // unavailable.
    void SetFinite(int entry, double value)
    {
        if (std::isfinite(value)) {
            s_(entry) = value;
            return;
        }
        s_(entry) = NoValueMarker;
        // An error already in the report is kept, so when several back-transforms overflow the
        // first one recorded stands.
        if (report_.ErrorID() == 0)
            report_.RecordFault(RuntimeFault::Overflow, RuntimeFault::StandardDescription(RuntimeFault::Overflow));
    }

private:
    runtime::Array1<double>& s_;
    clsErrorReport& report_;
};

// Checks the bounds before the loops read samples 1 to count. A lower bound of 0 passes, since
// element 0 is simply not read.
void CheckCovers(long count, std::initializer_list<const runtime::Array1<double>*> arrays)
{
    for (const auto* a : arrays) {
        if (a->LBound() > 1 || a->UBound() < count)
            throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    }
}

// Fills the entries in an order that matters: whatever does not depend on logarithms or on the t
// quantile is stored before the steps that may stop.
void Calculate(qint32 contaminantIndex, qint32 numberOfContaminants, SummaryStatistics& s,
               const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
               const runtime::Array1<double>& depths, const runtime::Array1<double>& values,
               const runtime::Array1<bool>& detected, bool dataIsThreeDimensional, bool dataHaveDepth,
               bool assumeLogNormal, clsErrorReport& report)
{
    const long n = eastings.UBound();
    s(NumberOfData) = double(std::max(n, 0L));
    // Variance and NumberOfDetects are absent from this list because they keep the 0 that
    // CalculateSummaryStatistics stored beforehand.
    if (n <= 0) {
        s.SetUnavailable({Mean, UCL95, Range, MinimumValue, MaximumValue, EastingMinimum, EastingMaximum,
                          NorthingMinimum, NorthingMaximum, VerticalMinimum, VerticalMaximum, MaximumDetectEasting,
                          MaximumDetectNorthing, MaximumDetectVertical, MaximumDetectValue, BackTransformedMean,
                          BackTransformedUCL95, BackTransformedVariance});
        s(NumberOfData) = 0;
        return;
    }

    CheckCovers(n, {&eastings, &northings, &values});
    // Depths are read under either flag, for the vertical extent or for the place of the largest
    // detect; with both off the array may have any bounds.
    if (dataHaveDepth || dataIsThreeDimensional)
        CheckCovers(n, {&depths});
    if (detected.LBound() > 1 || detected.UBound() < n)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);

    // Extent of the samples.
    s(EastingMinimum) = s(EastingMaximum) = eastings(1);
    s(NorthingMinimum) = s(NorthingMaximum) = northings(1);
    s(VerticalMinimum) = s(VerticalMaximum) = dataHaveDepth ? depths(1) : NoValueMarker;
    for (long i = 1; i <= n; ++i) {
        s(EastingMinimum) = std::min(s(EastingMinimum), eastings(i));
        s(EastingMaximum) = std::max(s(EastingMaximum), eastings(i));
        s(NorthingMinimum) = std::min(s(NorthingMinimum), northings(i));
        s(NorthingMaximum) = std::max(s(NorthingMaximum), northings(i));
        if (dataHaveDepth) {
            s(VerticalMinimum) = std::min(s(VerticalMinimum), depths(i));
            s(VerticalMaximum) = std::max(s(VerticalMaximum), depths(i));
        }
    }

    // The largest detected value; of equal ones the first sample gives the place.
    long detects = 0;
    // 0 means no detect found yet, which works as a mark because samples count from 1.
    long largestDetect = 0;
    for (long i = 1; i <= n; ++i) {
        if (!detected(i))
            continue;
        ++detects;
        // The strict comparison keeps the earlier of equal values: detected values 4, 9, 9 give
        // sample 2.
        if (largestDetect == 0 || values(i) > values(largestDetect))
            largestDetect = i;
    }
    s(NumberOfDetects) = double(detects);
    if (detects == 0) {
        s.SetUnavailable({MaximumDetectEasting, MaximumDetectNorthing, MaximumDetectVertical, MaximumDetectValue});
    } else {
        s(MaximumDetectValue) = values(largestDetect);
        s(MaximumDetectEasting) = eastings(largestDetect);
        s(MaximumDetectNorthing) = northings(largestDetect);
        s(MaximumDetectVertical) = dataIsThreeDimensional ? depths(largestDetect) : NoValueMarker;
    }

    // These extremes are of the raw values, detected or not, even under the lognormal option.
    s(MinimumValue) = s(MaximumValue) = values(1);
    for (long i = 1; i <= n; ++i) {
        s(MinimumValue) = std::min(s(MinimumValue), values(i));
        s(MaximumValue) = std::max(s(MaximumValue), values(i));
    }
    const double rawRange = std::fabs(s(MaximumValue) - s(MinimumValue));
    s(Range) = rawRange;

    // The moments are taken of a copy: under the lognormal option of the logarithms, which
    // only values above 0 have.
    std::vector<double> x(static_cast<std::size_t>(n));
    long notPositive = 0;
    for (long i = 1; i <= n; ++i) {
        const double v = values(i);
        // Written as a negated comparison so that a NaN is counted too, not just zero and negative
        // values.
        if (assumeLogNormal && !(v > 0.0))
            ++notPositive;
        x[std::size_t(i - 1)] = assumeLogNormal && v > 0.0 ? std::log(v) : v;
    }
    // The entries for extent, detects and raw range are already stored and stay valid; the moments
    // would mix logarithms with raw values, so they are all withdrawn.
    if (notPositive > 0) {
        s.SetUnavailable({Mean, Variance, UCL95, BackTransformedMean, BackTransformedUCL95, BackTransformedVariance});
        report.Stop(QStringLiteral("The values cannot be treated as lognormal: %1 of the %2 values are not above zero.")
                        .arg(notPositive)
                        .arg(n));
        return;
    }

    double sum = 0;
    for (double v : x)
        sum += v;
    const double mean = sum / double(n);
    s(Mean) = mean;

    double variance = 0;
    double deviation = 0;
    // Equal samples skip the sum of squares, because rounding in the mean could leave a tiny
    // variance above 0. The deviation then stays exactly 0 and UpperLimit returns the mean without
    // asking for a quantile.
    if (n > 1 && rawRange > 0.0) {
        double squares = 0;
        for (double v : x)
            squares += (v - mean) * (v - mean);
        // Dividing by n - 1 gives the sample variance: 2, 4 and 6 have mean 4, squares 8, variance
        // 4 and deviation 2.
        variance = squares / double(n - 1);
        deviation = std::sqrt(variance);
    }
    s(Variance) = variance;
    if (n > 1) {
        const std::optional<double> ucl = s.UpperLimit(mean, deviation / std::sqrt(double(n)), n);
        // UpperLimit has already recorded the stop; Mean and Variance remain, as they need no
        // quantile.
        if (!ucl) {
            s.SetUnavailable({UCL95, BackTransformedMean, BackTransformedUCL95, BackTransformedVariance});
            return;
        }
        s(UCL95) = *ucl;
    } else {
        s(UCL95) = mean;
    }

    // Exposure entries.
    const bool pooledItem = contaminantIndex > numberOfContaminants;
    // A pooled item or a single sample gets no spread correction. Under the lognormal option both
    // entries are exp(mean), which for one sample of 5 gives back 5, apart from rounding.
    if (pooledItem || n < 2) {
        if (assumeLogNormal) {
            s.SetFinite(BackTransformedUCL95, std::exp(mean));
            s.SetFinite(BackTransformedMean, std::exp(mean));
        } else {
            s(BackTransformedUCL95) = s(UCL95);
            s(BackTransformedMean) = mean;
        }
        s(BackTransformedVariance) = 0;
    } else if (assumeLogNormal) {
        // Standard error of mean + variance / 2, the logarithm of a lognormal mean. The second
        // term allows for the variance being an estimate too: variance 1 and n = 4 give sqrt(0.25
        // + 0.1), about 0.59. The limit is formed on the log scale and exponentiated afterwards.
        const double spread = std::sqrt(variance / double(n) + variance * variance / (2.0 * double(n + 1)));
        const std::optional<double> logUcl = s.UpperLimit(mean + variance / 2.0, spread, n);
        if (logUcl)
            s.SetFinite(BackTransformedUCL95, std::exp(*logUcl));
        else
            s(BackTransformedUCL95) = NoValueMarker;
        s.SetFinite(BackTransformedMean, std::exp(mean + variance / 2.0));
        // The variance of a lognormal distribution: log mean 0 and log variance 1 give e * (e -
        // 1), about 4.67. An infinite factor makes the product infinite or NaN, and SetFinite
        // turns down both.
        s.SetFinite(BackTransformedVariance, std::exp(2.0 * mean + variance) * (std::exp(variance) - 1.0));
    } else {
        s(BackTransformedUCL95) = s(UCL95);
        s(BackTransformedMean) = mean;
        s(BackTransformedVariance) = variance;
    }
}

} // namespace

void CalculateSummaryStatistics(qint32 contaminantIndex, qint32 numberOfContaminants,
                                runtime::Array1<double>& statistics, const runtime::Array1<double>& eastings,
                                const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                                const runtime::Array1<double>& values, const runtime::Array1<bool>& detected,
                                bool dataIsThreeDimensional, bool dataHaveDepth, bool assumeLogNormal,
                                clsErrorReport& errorReport)
{
    if (statistics.LBound() > 1 || statistics.UBound() < NumberOfSummaryStatistics)
        statistics.ReDim(1, NumberOfSummaryStatistics);
    // Clears results of an earlier call, and supplies the zeros that the case without samples
    // relies on.
    for (int e = 1; e <= NumberOfSummaryStatistics; ++e)
        statistics(e) = 0;

    SummaryStatistics s(statistics, errorReport);
    bool faulted = false;
    RunUnderErrorTrail(errorReport, QStringLiteral("CalculateSummaryStatistics"), [&] {
        try {
            Calculate(contaminantIndex, numberOfContaminants, s, eastings, northings, depths, values, detected,
                      dataIsThreeDimensional, dataHaveDepth, assumeLogNormal, errorReport);
        } catch (...) {
            // The flag carries the fault past RunUnderErrorTrail, which receives the rethrown
            // exception. An early return from Calculate leaves it false, so the entries stored
            // until then survive.
            faulted = true;
            throw;
        }
    });
    // A fault part way through leaves no entry that can be trusted.
    if (faulted)
        s.SetAllUnavailable();
}

void MeanAndAnyDetected(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags, double& mean,
                        bool& anyDetected)
{
    mean = 0;
    if (!values.IsAllocated())
        return;
    try {
        const long n = values.UBound();
        anyDetected = false;
        double sum = 0;
        for (long i = 1; i <= n; ++i) {
            sum += values(i);
            if (flags(i))
                anyDetected = true;
        }
        // The mean is set after the whole loop, so an exception part way leaves it 0, while
        // anyDetected keeps what the flags read so far gave.
        if (n > 0)
            mean = sum / double(n);
    } catch (const std::exception&) {
    }
}

namespace {

// Starts from sample 1 and folds in the rest; elements below 1 are ignored, and a lower bound
// above 1 counts as having no value.
std::optional<double> FoldArray(const runtime::Array1<double>& values, double (*pick)(double, double))
{
    if (values.UBound() < 1 || values.LBound() > 1)
        return std::nullopt;
    double result = values(1);
    for (long i = 2; i <= values.UBound(); ++i)
        result = pick(result, values(i));
    return result;
}

void ExtremeWithDetectFlag(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags,
                           double (*pick)(double, double), double& extreme, bool& detected)
{
    try {
        extreme = values(1);
        detected = flags(1);
        for (long i = 1; i <= values.UBound(); ++i) {
            const double v = values(i);
            // A new extreme brings its own flag and drops the old one; a tie can turn the flag on
            // but not off. For the maximum, 5 undetected, 7 undetected, 7 detected and 3 detected
            // end as 7, detected.
            if (v != extreme) {
                extreme = pick(extreme, v);
                if (extreme == v)
                    detected = flags(i);
            } else if (!detected) {
                detected = flags(i);
            }
        }
    } catch (const std::exception&) {
    }
}

} // namespace

std::optional<double> MinimumOfArray(const runtime::Array1<double>& values)
{
    // The function is overloaded for double and QVariant; the parameter type of FoldArray selects
    // the double version.
    return FoldArray(values, &modMinimumAndMaximum::MinimumOfTwo);
}

std::optional<double> MaximumOfArray(const runtime::Array1<double>& values)
{
    return FoldArray(values, &modMinimumAndMaximum::MaximumOfTwo);
}

void MaximumWithDetectFlag(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags, double& maximum,
                           bool& detected)
{
    ExtremeWithDetectFlag(values, flags, &modMinimumAndMaximum::MaximumOfTwo, maximum, detected);
}

void MinimumWithDetectFlag(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags, double& minimum,
                           bool& detected)
{
    ExtremeWithDetectFlag(values, flags, &modMinimumAndMaximum::MinimumOfTwo, minimum, detected);
}

} // namespace modStatisticalFunctions
