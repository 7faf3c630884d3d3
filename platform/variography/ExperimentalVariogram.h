#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The experimental semivariogram of one variable along one direction: every unordered
// pair of data whose separation lies in the direction's tolerance cone and bandwidths
// goes into each lag whose centre lies within the lag tolerance of its length.
namespace variography {

enum class VariogramType {
    Values = 1,     // half the mean squared difference of the values
    Indicator = 10, // the same for the indicator "value at or below the cut-off"
};

// Angles in degrees. The azimuth runs clockwise from north (+y) toward east (+x); a
// positive dip points toward larger z. A tolerance of 90 degrees or more accepts every
// orientation; the bandwidths cap the offset of a pair from the direction's axis.
struct VariogramDirection {
    double azimuth = 0.0;
    double azimuthTolerance = 90.0;
    double horizontalBandwidth = 1e20;
    double dip = 0.0;
    double dipTolerance = 90.0;
    double verticalBandwidth = 1e20;
};

struct VariogramRequest {
    VariogramDirection direction;
    std::int64_t lagCount = 0;   // lags centred at 0, L, 2L, ..., lagCount·L
    double lagLength = 0.0;      // L
    double lagTolerance = 0.0;   // a pair joins every lag whose centre is within this of it
    VariogramType type = VariogramType::Values;
    double cutoff = 0.0;         // for VariogramType::Indicator
    double coincidence = 1e-6;   // separations at or below this count as the same place
    double trimMin = -1e20;      // only values in [trimMin, trimMax] take part
    double trimMax = 1e20;
};

// Columns of equal length.
struct VariogramData {
    std::span<const double> x, y, z, value;
};

struct VariogramLag {
    double distance = 0.0;    // mean separation of its pairs; 0 without pairs
    double value = 0.0;       // semivariogram; 0 without pairs
    std::int64_t pairs = 0;
};

enum class VariogramFault { None, InvalidParameter, OutOfMemory };

struct VariogramStatus {
    VariogramFault fault = VariogramFault::None;
    std::string message;
    bool ok() const { return fault == VariogramFault::None; }
};

// Fills `lags` with lagCount + 2 entries: entry 0 holds the pairs at coincident places
// (whatever their orientation), entry k + 1 the lag centred at k·L. On failure `lags` is
// left as it was. `threads` 0 uses every core; the result is the same for any count.
VariogramStatus computeExperimentalVariogram(const VariogramData& data, const VariogramRequest& request,
                                             std::vector<VariogramLag>& lags, unsigned threads = 0);

}  // namespace variography
