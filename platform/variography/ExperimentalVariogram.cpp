#include "platform/variography/ExperimentalVariogram.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <new>
#include <numbers>
#include <thread>

namespace variography {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

VariogramStatus invalid(const std::string& what)
{
    return {VariogramFault::InvalidParameter, what};
}

VariogramStatus checkRequest(const VariogramData& data, const VariogramRequest& r)
{
    const std::size_t n = data.value.size();
    if (data.x.size() != n || data.y.size() != n || data.z.size() != n)
        return invalid("the coordinate and value columns differ in length");
    if (r.lagCount < 0 || r.lagCount > std::numeric_limits<std::int32_t>::max())
        return invalid("the number of lags is negative or too large");
    if (!(r.lagLength > 0.0) || !std::isfinite(r.lagLength))
        return invalid("the lag length is not a positive number");
    if (!(r.lagTolerance >= 0.0) || !std::isfinite(r.lagTolerance))
        return invalid("the lag tolerance is negative");
    if (!(r.coincidence >= 0.0) || !std::isfinite(r.coincidence))
        return invalid("the coincidence distance is negative");
    const VariogramDirection& d = r.direction;
    if (!std::isfinite(d.azimuth) || !std::isfinite(d.dip))
        return invalid("the direction's angles are not numbers");
    if (!(d.azimuthTolerance >= 0.0))
        return invalid("the azimuth tolerance is negative");
    if (!(d.dipTolerance >= 0.0))
        return invalid("the dip tolerance is negative");
    if (!(d.horizontalBandwidth >= 0.0))
        return invalid("the horizontal bandwidth is negative");
    if (!(d.verticalBandwidth >= 0.0))
        return invalid("the vertical bandwidth is negative");
    if (r.type != VariogramType::Values && r.type != VariogramType::Indicator)
        return invalid("the variogram type is neither 1 nor 10");
    if (r.type == VariogramType::Indicator && std::isnan(r.cutoff))
        return invalid("the cut-off is not a number");
    if (std::isnan(r.trimMin) || std::isnan(r.trimMax))
        return invalid("the trimming limits are not numbers");
    return {};
}

struct Point {
    double x, y, z, u;
};

// Sums of one lag; the counts stay exact, the sums are combined in a fixed order.
struct LagSums {
    std::int64_t pairs = 0;
    double distance = 0.0;
    double squares = 0.0;
};

class PairClassifier {
public:
    explicit PairClassifier(const VariogramRequest& r)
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
    }

    // Adds the pair (a, b) to the lags it belongs to.
    void add(const Point& a, const Point& b, LagSums* sums) const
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
};

// Rows of the pair triangle split into chunks of about equal numbers of pairs. The split
// depends on the data count and lag count only, never on the threads, and the chunks are
// summed in order, so every thread count gives the same bits.
std::vector<std::size_t> chunkStarts(std::size_t m, std::size_t lagSlots)
{
    constexpr std::size_t kPairsPerChunk = 1 << 16;
    constexpr std::size_t kMaxChunkSlots = 1 << 22;  // bounds the per-chunk sums kept
    const std::size_t pairs = m < 2 ? 0 : m * (m - 1) / 2;
    std::size_t chunks = std::max<std::size_t>(1, pairs / kPairsPerChunk);
    chunks = std::min({chunks, std::max<std::size_t>(1, kMaxChunkSlots / lagSlots), std::size_t{1024}});
    std::vector<std::size_t> starts{0};
    const std::size_t target = pairs / chunks + 1;
    std::size_t taken = 0;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        taken += m - 1 - i;
        if (taken >= target && starts.size() < chunks) {
            starts.push_back(i + 1);
            taken = 0;
        }
    }
    starts.push_back(m);
    return starts;
}

}  // namespace

VariogramStatus computeExperimentalVariogram(const VariogramData& data, const VariogramRequest& request,
                                             std::vector<VariogramLag>& lags, unsigned threads)
{
    if (VariogramStatus s = checkRequest(data, request); !s.ok())
        return s;
    try {
        const auto slots = static_cast<std::size_t>(request.lagCount) + 2;
        std::vector<Point> points;
        points.reserve(data.value.size());
        for (std::size_t i = 0; i < data.value.size(); ++i) {
            const double v = data.value[i];
            if (!(v >= request.trimMin && v <= request.trimMax))
                continue;
            const double u = request.type == VariogramType::Indicator ? (v <= request.cutoff ? 1.0 : 0.0) : v;
            points.push_back({data.x[i], data.y[i], data.z[i], u});
        }

        const std::vector<std::size_t> starts = chunkStarts(points.size(), slots);
        const std::size_t chunks = starts.size() - 1;
        std::vector<LagSums> chunkSums(chunks * slots);
        const PairClassifier classifier(request);
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t c = next++; c < chunks; c = next++) {
                LagSums* sums = chunkSums.data() + c * slots;
                for (std::size_t i = starts[c]; i < starts[c + 1]; ++i) {
                    for (std::size_t j = i + 1; j < points.size(); ++j)
                        classifier.add(points[i], points[j], sums);
                }
            }
        };
        unsigned workers = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
        workers = static_cast<unsigned>(std::min<std::size_t>(workers, chunks));
        std::vector<std::jthread> pool;
        try {
            for (unsigned t = 1; t < workers; ++t)
                pool.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads only take longer; the chunks and their order stay the same.
        }
        work();
        pool.clear();

        std::vector<VariogramLag> result(slots);
        for (std::size_t k = 0; k < slots; ++k) {
            LagSums total;
            for (std::size_t c = 0; c < chunks; ++c) {
                const LagSums& s = chunkSums[c * slots + k];
                total.pairs += s.pairs;
                total.distance += s.distance;
                total.squares += s.squares;
            }
            if (total.pairs > 0) {
                const auto n = static_cast<double>(total.pairs);
                result[k] = {total.distance / n, 0.5 * total.squares / n, total.pairs};
            }
        }
        lags = std::move(result);
        return {};
    } catch (const std::bad_alloc&) {
        return {VariogramFault::OutOfMemory, "the data and lags do not fit into memory"};
    } catch (const std::length_error&) {
        return {VariogramFault::OutOfMemory, "the data and lags do not fit into memory"};
    }
}

}  // namespace variography
