#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

// The experimental variogram of the correlation plot: up to two directions (major, minor)
// of one cut-off slot (0 ordinary kriging, 1..10 the indicator cut-offs), computed by the
// variography routine and kept, lag by lag, in the result tables.
namespace modVariogram {

inline constexpr qint32 HighestDirection = 5;

// A table indexed (lag position 0..UpperLag, direction 0..5, slot 0..10).
template <class T>
class VariogramTable {
public:
    qint32 UpperLag() const { return upperLag_; }
    // Lag positions 0..upperLag, keeping the entries of the positions that remain.
    void ReDimPreserve(qint32 upperLag)
    {
        if (upperLag < -1)
            throw std::out_of_range("Lag position bound below -1");
        std::vector<T> grown(std::size_t(upperLag + 1) * Stride(), T{});
        for (qint32 lag = 0; lag <= std::min(upperLag, upperLag_); ++lag)
            for (std::size_t k = 0; k < Stride(); ++k)
                grown[std::size_t(lag) * Stride() + k] = values_[std::size_t(lag) * Stride() + k];
        values_ = std::move(grown);
        upperLag_ = upperLag;
    }
    T& operator()(qint32 lag, qint32 direction, qint32 slot) { return values_[Offset(lag, direction, slot)]; }
    const T& operator()(qint32 lag, qint32 direction, qint32 slot) const
    {
        return values_[Offset(lag, direction, slot)];
    }

private:
    static constexpr std::size_t Stride() { return std::size_t(HighestDirection + 1) * 11; }
    std::size_t Offset(qint32 lag, qint32 direction, qint32 slot) const
    {
        if (lag < 0 || lag > upperLag_ || direction < 0 || direction > HighestDirection || slot < 0 || slot > 10)
            throw std::out_of_range("Variogram table subscript out of range");
        return std::size_t(lag) * Stride() + std::size_t(direction) * 11 + std::size_t(slot);
    }

    qint32 upperLag_ = -1;
    std::vector<T> values_;
};

// The variogram result tables of the program's state.
struct VariogramResultTables {
    VariogramTable<double> VariogramLagDistance;
    VariogramTable<double> VariogramValue;
    VariogramTable<qint32> VariogramPairCount;
    // Kept lags per direction (0..5) and slot (0..10).
    std::array<std::array<qint32, 11>, HighestDirection + 1> VariogramLagCount{};

    void ReDimPreserve(qint32 upperLag);
};

QString NotEnoughDataText();  // "Not enough data to perform variography. Need a minimum of 3 data points."
QString NoPairsText();        // "No paired points were found for any lag under the given constraints."

// The variogram of one slot (trail "\VariogramModel"): the used samples (all n, or with
// useInclusion those whose flag is set), depths only with the depth flag (zeros for
// two-dimensional data), natural logarithms for slot 0 under logNormal; then each
// parameterised direction through CalculateSingleVariogram, its kept lags stored at lag
// positions 1.. of direction 1 (major) or 2 (minor) of the slot. Fewer than 3 used samples
// stop with NotEnoughDataText() (ErrorID -1, also shown). A fault of the sample selection
// (the logarithm of a value not above 0, short arrays) is recorded and shown as "An
// unexpected error (...) occured while using the variographic dll.  Aborting variogram
// analysis."; a fault of the routine itself is raised to the caller's trap.
void VariogramModel(qint32 n, bool useInclusion, const runtime::Array1<double>& eastings,
                    const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                    const runtime::Array1<double>& values, const runtime::Array1<bool>& included, bool logNormal,
                    bool depthFlag, bool threeDimensional, qint32 slot, const clsVariographyParameters& parameters,
                    VariogramResultTables& tables, double cutoffValue, bool keepUnpairedLags, bool keepZeroLags,
                    clsErrorReport& report);

// One direction (trail "\CalculateSingleVariogram"). The out arrays are grown to positions
// 0..nlag+4 (contents kept); lags 1..nlag+2 of the routine are kept unless their distance
// is exactly 0, or (without keepUnpairedLags) their rounded pair count is 0, or (without
// keepZeroLags) their value is exactly 0; the kept lags go to positions 1.. and their
// number to keptLagCount. Fewer than two kept lags stop with NoPairsText() (ErrorID -1,
// also shown). The pairs are counted on another thread while this one pulses (on the
// user-interface thread): the samples must be nothing a repaint changes, as the copy
// VariogramModel makes is.
void CalculateSingleVariogram(qint32 m, qint32 slot, qint32 nlag, double lagLength, double lagTolerance,
                              double cutoffValue, double horizontalAngle, double horizontalAngleTolerance,
                              double horizontalBandwidth, double zAngle, double zAngleTolerance, double zBandwidth,
                              bool keepUnpairedLags, bool keepZeroLags, const SampleSet& samples,
                              runtime::Array1<double>& lagDistances, runtime::Array1<double>& variogramValues,
                              qint32& keptLagCount, runtime::Array1<qint32>& pairCounts, clsErrorReport& report);

}  // namespace modVariogram
