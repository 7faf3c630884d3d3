#pragma once

// The Data Layers dialog without its widgets: three level bars (easting, northing, depth) in a
// 1000 x 1050 user space, each with its levels, their markers and their labels, and the
// gestures that move, type, add and delete levels. The minimum lies at the top of a bar and
// the maximum at its bottom. After every change a level is the number its label shows.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace uilogic {

struct LevelBar {
    double Minimum = 0;
    double Maximum = 0;
    // Levels 1..N at 0..N-1, ascending.
    std::vector<double> levels;
    // Element k-1 of each shows level k: the marker's height and the label's text.
    std::vector<double> markers;
    std::vector<QString> texts;
};

class DataLevelBarsModel {
public:
    static constexpr double kBarTop = 100;
    static constexpr double kBarHeight = 800;
    static constexpr double kBarBottom = kBarTop + kBarHeight;
    static constexpr double kMarkerLength = 40;
    static constexpr double kScaleWidth = 1000;
    static constexpr double kScaleHeight = 1050;
    static constexpr std::array<double, 3> kBarLefts{100, 400, 700};

    LevelBar& Bar(int b) { return m_bars.at(std::size_t(b)); }
    const LevelBar& Bar(int b) const { return m_bars.at(std::size_t(b)); }
    long NumberOfLevels(int b) const { return long(Bar(b).levels.size()); }
    // Writing beyond the end grows the list to `index` first (1-based), keeping its levels.
    void SetLevel(int b, long index, double value);
    double Level(int b, long index) const { return Bar(b).levels.at(std::size_t(index - 1)); }
    // Sets a list's count: the list grows with zeros or is cut back.
    void SetNumberOfLevels(int b, long count);

    // The height of a label in user units (the same for every label).
    double LabelHeight() const { return m_labelHeight; }
    void SetLabelHeight(double h) { m_labelHeight = h; }
    double LabelTop(int b, long element) const { return Bar(b).markers.at(std::size_t(element)) - m_labelHeight / 2; }

    // A bar whose two bounds are equal has no scale: its levels sit at its middle and cannot
    // be dragged or added to.
    bool HasNoScale(int b) const { return Bar(b).Maximum == Bar(b).Minimum; }
    double HeightOfLevel(int b, double v) const;
    double LevelAtHeight(int b, double m) const;
    // The bar under x.
    static int BarAt(double x);

    // The markers and labels laid out from the levels.
    void ArrangeLevelBars();

    // Adding: a press on the add-level picture starts it; a press on the surface at (x, y)
    // ends it when 100 <= y <= 900 and then adds a level when y falls between two markers.
    bool AddingALevel() const { return m_adding; }
    void StartAddingALevel() { m_adding = true; }
    void SurfacePressed(double x, double y);

    // A label dragged with its top at y; true when it moved.
    bool DragLabel(int b, long element, double y);
    // A label dropped on the trash can.
    void DropOnTrash(int b, long element);

    // Typing: a click on an inner label opens the text box over it with its text.
    bool OpenManualLevel(int b, long element);
    bool ManualLevelOpen() const { return m_manual.has_value(); }
    int ManualLevelBar() const { return m_manual ? m_manual->first : -1; }
    long ManualLevelElement() const { return m_manual ? m_manual->second : -1; }
    // Enter in the text box: true when the entry was accepted (the box then closes).
    bool ManualLevelEntered(const QString& text);
    // The dialog closed: an open entry is dropped.
    void CloseManualLevel() { m_manual.reset(); }

    // The label last dragged or opened for typing.
    std::optional<std::pair<int, long>> CurrentLevelLabel() const { return m_current; }

    // The text a computed level shows.
    static QString LevelText(double v);

private:
    double TextValue(int b, long element) const;
    bool IsInner(int b, long element) const;

    std::array<LevelBar, 3> m_bars;
    double m_labelHeight = 0;
    bool m_adding = false;
    std::optional<std::pair<int, long>> m_manual;
    std::optional<std::pair<int, long>> m_current;
};

} // namespace uilogic
