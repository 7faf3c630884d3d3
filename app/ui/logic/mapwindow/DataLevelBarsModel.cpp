/*
 * Keeps three parallel lists per bar (levels, marker heights, label texts) in step while levels
 * are added, dragged, typed or deleted. SetLevel and SetNumberOfLevels change the levels alone, so
 * ArrangeLevelBars must run after them and before a gesture, since the gestures index markers and
 * texts by level position. Dragging and adding go from height to text and then to level; typing
 * goes from text to level and height. The first and last levels of a bar stay fixed, and two
 * optional positions remember the current label and the one open for typing.
 */
#include "app/ui/logic/mapwindow/DataLevelBarsModel.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace uilogic {

QString DataLevelBarsModel::LevelText(double v) { return runtime::GeneralNumberText(v); }

// Slots skipped by a growing write hold 0: index 5 on a bar of three levels leaves level 4 at 0.
void DataLevelBarsModel::SetLevel(int b, long index, double value)
{
    if (index < 1)
        return;
    LevelBar& bar = Bar(b);
    if (std::size_t(index) > bar.levels.size())
        bar.levels.resize(std::size_t(index), 0.0);
    bar.levels[std::size_t(index - 1)] = value;
}

void DataLevelBarsModel::SetNumberOfLevels(int b, long count) { Bar(b).levels.resize(std::size_t(std::max(0L, count)), 0.0); }

double DataLevelBarsModel::HeightOfLevel(int b, double v) const
{
    const LevelBar& bar = Bar(b);
    // Equal bounds would make the division below divide by zero.
    if (HasNoScale(b))
        return kBarTop + kBarHeight / 2;
    // With bounds 0 and 50, level 10 lies at 100 + 800 * 10 / 50 = 260; LevelAtHeight turns 260
    // back into 10.
    return kBarTop + kBarHeight * (v - bar.Minimum) / std::abs(bar.Maximum - bar.Minimum);
}

double DataLevelBarsModel::LevelAtHeight(int b, double m) const
{
    const LevelBar& bar = Bar(b);
    return bar.Maximum + std::abs(bar.Maximum - bar.Minimum) * (m - kBarBottom) / kBarHeight;
}

int DataLevelBarsModel::BarAt(double x)
{
    if (x < kBarLefts[1])
        return 0;
    if (x < kBarLefts[2])
        return 1;
    return 2;
}

double DataLevelBarsModel::TextValue(int b, long element) const
{
    double v = 0;
    runtime::TryParseNumber(Bar(b).texts.at(std::size_t(element)), v);
    return v;
}

bool DataLevelBarsModel::IsInner(int b, long element) const
{
    // A bar with fewer than three levels has no inner one.
    return element > 0 && element < NumberOfLevels(b) - 1;
}

void DataLevelBarsModel::ArrangeLevelBars()
{
    for (int b = 0; b < 3; ++b) {
        LevelBar& bar = Bar(b);
        bar.markers.clear();
        bar.texts.clear();
        for (double v : bar.levels) {
            bar.markers.push_back(HeightOfLevel(b, v));
            bar.texts.push_back(LevelText(v));
        }
    }
}

void DataLevelBarsModel::SurfacePressed(double x, double y)
{
    if (!m_adding)
        return;
    // A press above or below the bars leaves adding switched on, so the user can try again; past
    // this point the press ends it even if nothing is added.
    if (y < kBarTop || y > kBarBottom)
        return;
    m_adding = false;
    const int b = BarAt(x);
    if (HasNoScale(b))
        return;
    LevelBar& bar = Bar(b);
    const long n = NumberOfLevels(b);
    long gap = -1;
    // The upper marker belongs to the gap and the lower one does not, so a press exactly on the
    // last marker adds nothing, and two markers at the same height enclose no gap.
    for (long i = 0; i + 1 < n; ++i)
        if (bar.markers[std::size_t(i)] <= y && y < bar.markers[std::size_t(i + 1)]) {
            gap = i;
            break;
        }
    if (gap < 0)
        return;
    const long c = gap + 1;
    const QString text = LevelText(LevelAtHeight(b, y));
    bar.markers.insert(bar.markers.begin() + c, y);
    bar.texts.insert(bar.texts.begin() + c, text);
    bar.levels.insert(bar.levels.begin() + c, 0.0);
    // TextValue reads the label just inserted at c, so the text must go in before the level
    // replaces its placeholder 0.
    bar.levels[std::size_t(c)] = TextValue(b, c);
}

bool DataLevelBarsModel::DragLabel(int b, long element, double y)
{
    if (m_adding || m_manual || !IsInner(b, element) || HasNoScale(b))
        return false;
    // The label becomes current even when the height test below then refuses the move.
    m_current = {b, element};
    const double h = m_labelHeight;
    if (y < kBarTop - h / 2 || y > kBarBottom - h / 2)
        return false;
    LevelBar& bar = Bar(b);
    const double below = bar.markers[std::size_t(element + 1)];
    const double above = bar.markers[std::size_t(element - 1)];
    // Stops the marker at its neighbour, which keeps the levels ascending; equal heights are
    // allowed. With a label height of 40 and the next marker at 260, y = 250 becomes 240 and the
    // marker 260.
    if (y + h / 2 > below)
        y = below - h / 2;
    if (y + h / 2 < above)
        y = above - h / 2;
    const double marker = y + h / 2;
    bar.markers[std::size_t(element)] = marker;
    bar.texts[std::size_t(element)] = LevelText(LevelAtHeight(b, marker));
    bar.levels[std::size_t(element)] = TextValue(b, element);
    return true;
}

void DataLevelBarsModel::DropOnTrash(int b, long element)
{
    if (!IsInner(b, element))
        return;
    LevelBar& bar = Bar(b);
    bar.markers.erase(bar.markers.begin() + element);
    bar.texts.erase(bar.texts.begin() + element);
    bar.levels.erase(bar.levels.begin() + element);
    for (long j = element; j < NumberOfLevels(b); ++j)
        bar.levels[std::size_t(j)] = TextValue(b, j);
    // The text box belonged to a label that has moved or gone.
    if (m_manual && m_manual->first == b && m_manual->second >= element)
        m_manual.reset();
    // Positions before the deleted one still name the same label and are kept.
    if (m_current && m_current->first == b && m_current->second >= element)
        m_current.reset();
}

bool DataLevelBarsModel::OpenManualLevel(int b, long element)
{
    if (!IsInner(b, element))
        return false;
    m_current = {b, element};
    m_manual = std::make_pair(b, element);
    return true;
}

bool DataLevelBarsModel::ManualLevelEntered(const QString& text)
{
    if (!m_manual || !m_current)
        return false;
    // Both positions name the same label here: OpenManualLevel sets them together, and DragLabel
    // returns before touching m_current while the box is open.
    const auto [b, i] = *m_current;
    if (!IsInner(b, i))
        return false;
    double v = 0;
    if (text.trimmed().isEmpty() || !runtime::TryParseNumber(text, v))
        return false;
    LevelBar& bar = Bar(b);
    // Written as a negated range so that a NaN is refused too. A refusal changes nothing and
    // leaves the box open.
    if (!(bar.Minimum <= v && v <= bar.Maximum))
        return false;
    if (!(TextValue(b, i - 1) <= v && TextValue(b, i + 1) >= v))
        return false;
    // The label keeps the text as typed, not the LevelText form, until ArrangeLevelBars next
    // rebuilds it.
    bar.texts[std::size_t(i)] = text;
    bar.markers[std::size_t(i)] = HeightOfLevel(b, v);
    bar.levels[std::size_t(i)] = v;
    m_manual.reset();
    return true;
}

} // namespace uilogic
