/*
 * Keeps one process-wide pointer to the newest living watch and passes the drivers' reports on to
 * it; when the pointer is null, the free functions do nothing. The counters are separate relaxed
 * atomics, so a reader on another thread gets each number whole, but with no ordering between
 * them.
 */
#include "app/modelling/interpolation/modGriddingProgress.h"

#include <algorithm>
#include <chrono>

namespace modGriddingProgress {

namespace {

std::atomic<Watch*>& Installed()
{
    static std::atomic<Watch*> installed{nullptr};
    return installed;
}

qint64 NowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Watch::Watch() : m_previous(Installed().exchange(this)) {}

// Puts back the watch found at construction, so nested watches must end in the reverse order of
// their creation.
Watch::~Watch() { Installed().store(m_previous); }

Watch* Watch::Current() { return Installed().load(); }

std::optional<qint64> Watch::ElapsedMilliseconds() const
{
    const qint64 began = m_began.load(std::memory_order_relaxed);
    if (began < 0)
        return std::nullopt;
    return NowMilliseconds() - began;
}

std::optional<double> Watch::Percent() const
{
    const qint64 planned = m_planned.load(std::memory_order_relaxed);
    // Also keeps the division below from dividing by zero; 50 blocks run of 200 planned give 25.
    if (planned <= 0)
        return std::nullopt;
    // Read from another thread while a run begins, the two counts may be of different runs for
    // a moment: the share is held to 0..100.
    return std::clamp(100.0 * double(m_ran.load(std::memory_order_relaxed)) / double(planned), 0.0, 100.0);
}

void Watch::GriddingBegins()
{
    qint64 none = -1;
    // The exchange succeeds only while the start is still -1, so later griddings under the same
    // watch leave the first start time standing.
    m_began.compare_exchange_strong(none, NowMilliseconds(), std::memory_order_relaxed);
}

void Watch::TiledRunBegins(qint64 blocks)
{
    m_ran.store(0, std::memory_order_relaxed);
    m_planned.store(blocks, std::memory_order_relaxed);
}

void Watch::TileRan(qint64 blocks) { m_ran.fetch_add(blocks, std::memory_order_relaxed); }

void GriddingBegins()
{
    if (Watch* watch = Watch::Current())
        watch->GriddingBegins();
}

void TiledRunBegins(qint64 blocks)
{
    if (Watch* watch = Watch::Current())
        watch->TiledRunBegins(blocks);
}

void TileRan(qint64 blocks)
{
    if (Watch* watch = Watch::Current())
        watch->TileRan(blocks);
}

}  // namespace modGriddingProgress
