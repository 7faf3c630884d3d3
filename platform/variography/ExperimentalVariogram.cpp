#include "platform/variography/ExperimentalVariogram.h"

#include "platform/variography/PairCells.h"
#include "platform/variography/PairClassifier.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <new>
#include <thread>

namespace variography {

namespace {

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

// Runs of the index's places, about equal in points. The split depends on the number of
// points and of lags only, never on the threads, and the runs are summed in order, so every
// thread count gives the same bits.
std::vector<std::size_t> chunkStarts(std::size_t m, std::size_t lagSlots)
{
    constexpr std::size_t kPointsPerChunk = 256;
    constexpr std::size_t kMaxChunkSlots = 1 << 22;  // bounds the per-chunk sums kept
    std::size_t chunks = std::max<std::size_t>(1, m / kPointsPerChunk);
    chunks = std::min({chunks, std::max<std::size_t>(1, kMaxChunkSlots / lagSlots), std::size_t{1024}});
    std::vector<std::size_t> starts;
    for (std::size_t c = 0; c <= chunks; ++c)
        starts.push_back(m * c / chunks);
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
        std::vector<double> xs, ys, zs, us;
        for (std::size_t i = 0; i < data.value.size(); ++i) {
            const double v = data.value[i];
            if (!(v >= request.trimMin && v <= request.trimMax))
                continue;
            xs.push_back(data.x[i]);
            ys.push_back(data.y[i]);
            zs.push_back(data.z[i]);
            us.push_back(request.type == VariogramType::Indicator ? (v <= request.cutoff ? 1.0 : 0.0) : v);
        }
        const PairClassifier classifier(request);
        // Only pairs within the reach can count: the index visits those and few others.
        const PairCells cells(xs, ys, zs, classifier.reach());
        const std::vector<std::uint32_t>& order = cells.order();
        std::vector<SamplePoint> points;
        points.reserve(order.size());
        for (const std::uint32_t i : order)
            points.push_back({xs[i], ys[i], zs[i], us[i]});
        xs = {}, ys = {}, zs = {}, us = {};

        const std::vector<std::size_t> starts = chunkStarts(points.size(), slots);
        const std::size_t chunks = starts.size() - 1;
        std::vector<LagSums> chunkSums(chunks * slots);
        std::atomic<std::size_t> next{0};
        std::mutex failureLock;
        std::exception_ptr failure;
        auto work = [&] {
            try {
                for (std::size_t c = next++; c < chunks; c = next++) {
                    LagSums* sums = chunkSums.data() + c * slots;
                    // The earlier sample of a pair first, as a scan of every pair in sample order meets it.
                    cells.visitPairs(starts[c], starts[c + 1], [&](std::size_t p, std::size_t q) {
                        const bool inOrder = order[p] < order[q];
                        classifier.add(points[inOrder ? p : q], points[inOrder ? q : p], sums);
                    });
                }
            } catch (...) {
                const std::lock_guard guard(failureLock);
                if (!failure)
                    failure = std::current_exception();
                next = chunks;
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
        if (failure)
            std::rethrow_exception(failure);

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
