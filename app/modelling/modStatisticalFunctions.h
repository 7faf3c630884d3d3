#pragma once

#include "app/modelling/clsErrorReport.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The summary statistics of one contaminant's samples and the small array statistics used
// for pooling duplicates and for the ranges of the cost and indicator-kriging routines.
namespace modStatisticalFunctions {

// Entries of the 21 summary statistics, addressed by number; an entry that cannot be had
// holds -1E+20.
enum SummaryStatistic : int {
    Mean = 1,
    Variance = 2,
    UCL95 = 3,
    Range = 4,
    MinimumValue = 5,
    MaximumValue = 6,
    EastingMinimum = 7,
    EastingMaximum = 8,
    NorthingMinimum = 9,
    NorthingMaximum = 10,
    VerticalMinimum = 11,
    VerticalMaximum = 12,
    MaximumDetectEasting = 13,
    MaximumDetectNorthing = 14,
    MaximumDetectVertical = 15,
    MaximumDetectValue = 16,
    BackTransformedMean = 17,
    BackTransformedUCL95 = 18,
    BackTransformedVariance = 19,
    NumberOfData = 20,
    NumberOfDetects = 21,
};
inline constexpr int NumberOfSummaryStatistics = 21;

// The name the statistics window lists for an entry 1 to 21 ("Mean", ..., "Number of
// Detects"); empty for other numbers.
QString SummaryStatisticName(int entry);

// Fills entries 1 to 21 of statistics (made 1..21 when it does not cover them) from samples
// 1 to n, n being the upper bound of the eastings. Entries 1 to 3 are of the values, or of
// their natural logarithms under assumeLogNormal; 17 to 19 are the exposure entries,
// back-transformed under assumeLogNormal. Depth extents (11, 12) need dataHaveDepth, the
// depth of the largest detect (15) needs dataIsThreeDimensional. A contaminant index above
// numberOfContaminants is a pooled item. The caller's arrays are not changed.
//
// No samples gives entry 20 = 0, entries 2 and 21 = 0 and -1E+20 elsewhere.
// Failures are recorded in errorReport under "\CalculateSummaryStatistics" and leave -1E+20
// in every entry that could not be had:
// - a value that is not above 0 under assumeLogNormal stops with ErrorID -1 (entries 1 to 3
//   and 17 to 19 unavailable; the entries of the raw values stay);
// - a Student t quantile the library cannot give stops with ErrorID -1;
// - a back-transform beyond the range of a double records an overflow fault;
// - sample arrays that do not cover samples 1 to n record a subscript fault, and then every
//   entry is unavailable.
void CalculateSummaryStatistics(qint32 contaminantIndex, qint32 numberOfContaminants,
                                runtime::Array1<double>& statistics, const runtime::Array1<double>& eastings,
                                const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                                const runtime::Array1<double>& values, const runtime::Array1<bool>& detected,
                                bool dataIsThreeDimensional, bool dataHaveDepth, bool assumeLogNormal,
                                clsErrorReport& errorReport);

// mean = sum of values 1..n / n (n = the upper bound); anyDetected = some flag 1..n is set.
// mean is 0 on entry and stays 0 without values; anyDetected is false for an array with no
// sample and untouched for one without elements. A fault ends it with what it has.
void MeanAndAnyDetected(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags, double& mean,
                        bool& anyDetected);

// The smallest (largest) of values 1..n; nothing when there is no value.
std::optional<double> MinimumOfArray(const runtime::Array1<double>& values);
std::optional<double> MaximumOfArray(const runtime::Array1<double>& values);

// The largest (smallest) value and whether a sample holding it is detected. Without a
// sample 1 both outputs are left as they were; a fault ends it with what it has.
void MaximumWithDetectFlag(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags, double& maximum,
                           bool& detected);
void MinimumWithDetectFlag(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags, double& minimum,
                           bool& detected);

} // namespace modStatisticalFunctions
