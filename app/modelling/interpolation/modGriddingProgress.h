#pragma once

#include <QtGlobal>

#include <atomic>
#include <optional>

// How far the griddings of one command have got, for a clock of the status bar to show: when
// the first of them began, and the share of the blocks of the tiled run under way (or the last
// one) whose tiles have run. The drivers report to the watch that lives, from whatever thread
// they run on; without one they report nothing. The clock reads the watch on its own thread.
namespace modGriddingProgress {

class Watch {
public:
    // The newest watch takes the reports until it goes; the one before it gets them again.
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Milliseconds since the first gridding began; none before one did.
    std::optional<qint64> ElapsedMilliseconds() const;
    // The share, 0 to 100, of the blocks of the tiled run under way or the last one that have
    // run; none before a tiled run began (a driver that runs its grid at once counts none).
    std::optional<double> Percent() const;

    // The reports of the drivers.
    void GriddingBegins();
    void TiledRunBegins(qint64 blocks);
    void TileRan(qint64 blocks);

    // The watch that takes the reports; null when none lives.
    static Watch* Current();

private:
    std::atomic<qint64> m_began{-1};  // the steady clock's milliseconds
    std::atomic<qint64> m_planned{0};
    std::atomic<qint64> m_ran{0};
    Watch* m_previous = nullptr;
};

// The reports as the drivers make them: to the watch that lives, if any.
void GriddingBegins();
void TiledRunBegins(qint64 blocks);
void TileRan(qint64 blocks);

}  // namespace modGriddingProgress
