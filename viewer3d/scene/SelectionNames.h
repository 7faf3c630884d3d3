#pragma once

// The names that picking reports for the scene's objects, one counter per control: data
// points are named from 2 upward without a cap, so every point keeps a name of its own; other
// named objects (the axes) are named from 2^30 upward, far above any point.

namespace viewer3d {

class SelectionNames {
public:
    static constexpr long kFirstPointName = 2;
    static constexpr long kFirstObjectName = 1L << 30;

    long NextPointName() { return m_nextPoint++; }
    long NextObjectName() { return m_nextObject++; }
    // The next point is named 1 again, as after a reset of all point names.
    void ResetPointSelectionNames() { m_nextPoint = 1; }
    // How many names were given out since the counters began.
    long NamesGiven() const { return (m_nextPoint - 1) + (m_nextObject - kFirstObjectName); }
    static bool IsPointName(long name) { return name >= 1 && name < kFirstObjectName; }

private:
    long m_nextPoint = kFirstPointName;
    long m_nextObject = kFirstObjectName;
};

} // namespace viewer3d
