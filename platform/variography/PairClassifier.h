#pragma once

#include "platform/variography/ExperimentalVariogram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// Which lags a pair of data goes into, and the sums a lag keeps.
namespace variography {

inline constexpr double kDegree = std::numbers::pi / 180.0;

// A sample as pairs see it: its place and the value, or indicator, whose differences are squared.
struct SamplePoint {
    double x, y, z, u;
};

// Sums of one lag; the counts stay exact, the sums are combined in a fixed order.
struct LagSums {
    std::int64_t pairs = 0;
    double distance = 0.0;
    double squares = 0.0;
};

// Whether the direction tests whose outcome is sure are passed over: they are in the
// variogram; every test is worked out for comparison.
enum class SureTests { PassOver, WorkOut };

// The lag classes and the direction of one request.
class PairClassifier {
public:
    explicit PairClassifier(const VariogramRequest& r, SureTests sure = SureTests::PassOver)
        : eps_(r.coincidence), lagLength_(r.lagLength), lagTolerance_(r.lagTolerance), lagCount_(r.lagCount)
    {
        const VariogramDirection& d = r.direction;
        sinAz_ = std::sin(d.azimuth * kDegree);
        cosAz_ = std::cos(d.azimuth * kDegree);
        anyAzimuth_ = d.azimuthTolerance >= 90.0;
        cosAzTolerance_ = std::cos(d.azimuthTolerance * kDegree);
        bandH_ = d.horizontalBandwidth;
        dip_ = d.dip;
        anyDip_ = d.dipTolerance >= 90.0;
        dipTolerance_ = d.dipTolerance;
        bandV_ = d.verticalBandwidth;
        reach_ = static_cast<double>(lagCount_) * lagLength_ + lagTolerance_;
        passOver_ = sure == SureTests::PassOver;
        // |h sin(off)| never exceeds h, and h never exceeds the reach of a pair tested.
        verticalSure_ = anyDip_ && bandV_ >= reach_;
    }

    // No pair farther apart than this counts in any lag.
    double reach() const { return std::max(reach_, eps_); }

    // Adds the pair (a, b) to the lags it belongs to.
    void add(const SamplePoint& a, const SamplePoint& b, LagSums* sums) const
    {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double dz = b.z - a.z;
        const double h = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double du = b.u - a.u;
        if (h <= eps_) {
            enter(sums[0], h, du);
            return;
        }
        if (!(h <= reach_) || !inDirection(dx, dy, dz, h))
            return;
        // Candidate lags from the division, confirmed by the defining test so that a pair
        // on the boundary of two overlapping lags goes into both.
        const double low = std::max(0.0, std::ceil((h - lagTolerance_) / lagLength_) - 1.0);
        const double high = std::min(static_cast<double>(lagCount_), std::floor((h + lagTolerance_) / lagLength_) + 1.0);
        for (auto k = static_cast<std::int64_t>(low); k <= static_cast<std::int64_t>(high); ++k) {
            if (std::fabs(h - static_cast<double>(k) * lagLength_) <= lagTolerance_)
                enter(sums[k + 1], h, du);
        }
    }

private:
    static void enter(LagSums& s, double h, double du)
    {
        ++s.pairs;
        s.distance += h;
        s.squares += du * du;
    }

    bool inDirection(double dx, double dy, double dz, double h) const
    {
        const double dxy = std::sqrt(dx * dx + dy * dy);
        const double along = dx * sinAz_ + dy * cosAz_;
        const bool horizontal = dxy > eps_;
        if (horizontal) {
            if (!anyAzimuth_ && std::fabs(along) / dxy < cosAzTolerance_)
                return false;
            if (std::fabs(dx * cosAz_ - dy * sinAz_) > bandH_)
                return false;
        }
        // A level pair along a level direction lies at no angle to it, so it passes both
        // tests below; so does any pair when neither test can fail.
        if (passOver_ && (verticalSure_ || (dz == 0.0 && dip_ == 0.0)))
            return true;
        // A pair has no orientation: turn it so its horizontal part points along the
        // azimuth; when it has none, or lies square to the azimuth, take the sense nearer
        // to the dip.
        double vz = along < 0.0 ? -dz : dz;
        if (!horizontal || along == 0.0)
            vz = dip_ >= 0.0 ? std::fabs(dz) : -std::fabs(dz);
        const double elevation = std::atan2(vz, horizontal ? dxy : 0.0) / kDegree;
        // Both are axes, so the offset wraps at 180 degrees: a pair at -80 lies 10 from
        // the vertical whichever sense of the vertical the dip names.
        const double off = std::remainder(elevation - dip_, 180.0);
        if (!anyDip_ && !(std::fabs(off) <= dipTolerance_))
            return false;
        return std::fabs(h * std::sin(off * kDegree)) <= bandV_;
    }

    double eps_, lagLength_, lagTolerance_;
    std::int64_t lagCount_;
    double sinAz_ = 0, cosAz_ = 1, cosAzTolerance_ = 0, bandH_ = 0;
    bool anyAzimuth_ = true, anyDip_ = true;
    double dip_ = 0, dipTolerance_ = 0, bandV_ = 0, reach_ = 0;
    bool passOver_ = true, verticalSure_ = false;
};

}  // namespace variography
