/*
 * Moves polygon sets between the working polygons, the numbered slots of the definition store and
 * the line controls on the map. Working polygons and store slots share one layout, level, line and
 * value with levels and lines counted from 1, while the controls count from 0. Storing compares
 * the two sets, asks the user where needed and then copies. The layering check reads either set
 * through a common LevelSource and compares its depth bounds with those of the picture. The line
 * counts decide which lines are valid, so they must be kept in step with the values.
 */
#include "app/ui/logic/mapwindow/modPolygonalCode.h"

#include "app/picture/clsMapStructure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace modPolygonalCode {

namespace {

using Defs = SpaceDefinitionArrays;

// Values of one polygon line: x1, y1, x2, y2 always; the depth bounds with depth.
constexpr int kPlanValues = LineY2;
// These constants are inclusive upper bounds of loops that start at LineX1, so the value indexes
// must stay consecutive with the two depth bounds last.
constexpr int kAllValues = LineZHigh;
// With a stored 500000, a working 500004 counts as equal (0.000008) and 500006 as different
// (0.000012).
constexpr double kRelativeTolerance = 0.00001;

// Pictures whose levels are checked against the depth levels of the data. A code in neither this
// list nor the grid list gets no layering check.
bool IsDataPicture(qint32 content) { return content == 1 || content == 18; }

bool IsGridPicture(qint32 content)
{
    return content == 7 || content == 8 || content == 9 || content == 10 || content == 14 || content == 17
        || (content >= 23 && content <= 31);
}

// Tested before a definition number is used as an index; 0 or a number past the maximum means
// there is no current definition.
bool IsStoreSlot(qint32 definition) { return definition >= 1 && definition <= Defs::MaximumDefinitions; }

// A negative count becomes 0, so loops over it do not run, and one that is too large is cut to
// what the arrays are meant to hold.
qint32 Bounded(qint32 value, qint32 maximum) { return std::clamp(value, 0, maximum); }

// The relative difference of a stored and a working value, the stored one the divisor
// unless it is 0.
double RelativeDifference(double stored, double working)
{
    // Catches the case of both being 0, so the divisor below is never 0. A stored 0 against any
    // other finite value gives 1, which is far over the tolerance.
    if (stored == working)
        return 0;
    return stored != 0 ? std::fabs((stored - working) / stored) : std::fabs((stored - working) / working);
}

// One polygon set as the layering check sees it.
struct LevelSource {
    qint32 levels = 0;
    std::function<qint32(qint32)> lineCount;
    std::function<double(qint32)> zLow;   // of line 1 of the level
    std::function<double(qint32)> zHigh;  // of line 1 of the level
};

// True when a level with lines is not bounded by the expected depths.
bool LevelsMismatch(const LevelSource& source, const std::function<double(qint32)>& top,
                    const std::function<double(qint32)>& bottom)
{
    for (qint32 i = 1; i <= Bounded(source.levels, MaximumPolygonLevels); ++i) {
        if (source.lineCount(i) <= 0)
            continue;
        if (source.zLow(i) != top(i) || source.zHigh(i) != bottom(i))
            return true;
    }
    return false;
}

bool DataLayeringMismatch(const ProgramState& s, const LevelSource& source)
{
    // Element 2 holds the number of depth boundaries, one more than the levels between them:
    // boundaries 0, 5 and 10 make 3, so 2 levels are expected. Without the array the count is 0
    // and the expected number -1, which no real level count equals.
    const long boundaries = s.DataLevelCounts.IsAllocated() && s.DataLevelCounts.UBound() >= 2 ? s.DataLevelCounts(2) : 0;
    if (source.levels != boundaries - 1)
        return true;
    // A level count the bounds array cannot back is no fit either.
    if (!s.ZDataLevels.IsAllocated() || s.ZDataLevels.UBound() < boundaries)
        return source.levels > 0;
    // Level i lies between boundaries i and i + 1: with 0, 5 and 10, level 2 must run from 5 to
    // 10.
    return LevelsMismatch(source, [&](qint32 i) { return s.ZDataLevels(i); },
                          [&](qint32 i) { return s.ZDataLevels(i + 1); });
}

// The grids are keyed by the contaminant index as text. The result can be null, so callers test it
// before use.
std::shared_ptr<clsGeospatialParameters> CurrentGrid(const ProgramState& s)
{
    if (!s.GeospatialParameters)
        return {};
    return s.GeospatialParameters->Find(QString::number(s.CurrentContaminantIndex));
}

LevelSource DefinitionSource(const ProgramState& s, qint32 cur)
{
    // The functions returned refer to the state and do not copy it, so the source must not outlive
    // s. The slot number is captured by value and must be a valid slot.
    const Defs& d = s.SpaceDefinitions;
    return {d.LevelCount(cur), [&d, cur](qint32 i) { return d.LineCount(cur, i); },
            [&d, cur](qint32 i) { return d.LineValue(cur, i, 1, LineZLow); },
            [&d, cur](qint32 i) { return d.LineValue(cur, i, 1, LineZHigh); }};
}

LevelSource WorkingSource(const ProgramState& s)
{
    const WorkingPolygonArrays& w = s.WorkingPolygons;
    return {w.WorkingPolygonNumberOfLevels, [&w](qint32 i) { return w.WorkingPolygonLineCount(i); },
            [&w](qint32 i) { return w.WorkingPolygon(i, 1, LineZLow); },
            [&w](qint32 i) { return w.WorkingPolygon(i, 1, LineZHigh); }};
}

// Overwrites slot cur, which the caller has made valid. Lines beyond the new counts keep their old
// values in the slot; the counts written here keep them from being read as part of the definition.
void CopyWorkingPolygonsInto(ProgramState& s, qint32 cur)
{
    const WorkingPolygonArrays& w = s.WorkingPolygons;
    Defs& d = s.SpaceDefinitions;
    const qint32 levels = Bounded(w.WorkingPolygonNumberOfLevels, MaximumPolygonLevels);
    d.LevelCount(cur) = levels;
    for (qint32 level = 1; level <= levels; ++level) {
        const qint32 lines = Bounded(w.WorkingPolygonLineCount(level), MaximumLinesPerLevel);
        d.LineCount(cur, level) = lines;
        for (qint32 line = 1; line <= lines; ++line)
            for (int v = LineX1; v <= LineZHigh; ++v)
                d.LineValue(cur, level, line, v) = w.WorkingPolygon(level, line, v);
    }
}

// The Yes of the rename question, and a definition without a slot: a new definition named
// through the dialog. False when the store is full (the user is told).
bool MakeNamedNewDefinition(uilogic::WindowInterface& windows, ProgramState& s)
{
    Defs& d = s.SpaceDefinitions;
    // Checked before anything changes, so a full store leaves the count and the current definition
    // as they were.
    if (d.NumberOfSpaceDefinitions >= Defs::MaximumDefinitions) {
        windows.Tell(StoreIsFullText());
        return false;
    }
    // The new slot is counted and made current before the dialog opens, and the caller then copies
    // the polygons into it.
    ++d.NumberOfSpaceDefinitions;
    s.CurrentSpaceDefinition = d.NumberOfSpaceDefinitions;
    // The slot already counts as a definition, so an old name left in it would make
    // NewDefinitionNameRefusal refuse that name as taken.
    d.Name(s.CurrentSpaceDefinition).clear();
    windows.AskForNewDefinitionName();
    windows.UpdateSpaceDefinitionForm();
    return true;
}

} // namespace

QString RenameQuestionText(const QString& name)
{
    return QStringLiteral("The space definition (") + name + QStringLiteral(")has changed.  Do you want to rename it?");
}

QString StoreIsFullText()
{
    return QStringLiteral("No more than %1 space definitions can be kept, so the changed polygons cannot be stored "
                          "under a new name.  Delete a space definition first, or store the changes under the "
                          "present name.")
        .arg(Defs::MaximumDefinitions);
}

QString TooManyLinesText()
{
    return QStringLiteral("Only ") + QString::number(MaximumLinesPerLevel) + QStringLiteral(" per polygon is allowed.");
}

void ClearWorkingPolygons(ProgramState& s)
{
    WorkingPolygonArrays& w = s.WorkingPolygons;
    // Every level, not only those of the current definition: a level the definition lacks may
    // still hold lines drawn on it.
    const qint32 levels = std::min(w.WorkingPolygon.UpperLevel(), qint32(w.WorkingPolygonLineCount.UBound()));
    for (qint32 level = 1; level <= levels; ++level) {
        // Runs to the end of the array and not to the line count, so no values are left behind the
        // counted lines.
        for (qint32 line = 1; line <= w.WorkingPolygon.UpperLine(); ++line)
            for (int v = LineX1; v <= LineZHigh; ++v)
                w.WorkingPolygon(level, line, v) = 0;
        w.WorkingPolygonLineCount(level) = 0;
    }
}

// There are three cases: no valid slot makes a new definition, a named slot is compared and may
// bring up the question, and an unnamed slot is named and filled without a comparison. Each path
// that goes on ends in the same copy.
void StoreWorkingPolygonsInSpaceDefinition(uilogic::WindowInterface& windows, ProgramState& s)
{
    const qint32 cur = s.CurrentSpaceDefinition;
    if (!IsStoreSlot(cur)) {
        // No definition to store into: the polygons become a new one rather than be lost.
        if (!MakeNamedNewDefinition(windows, s))
            return;
    } else if (!s.SpaceDefinitions.Name(cur).isEmpty()) {
        // Comes before the question, so an unchanged definition brings up no dialog.
        if (!WorkingPolygonsDifferFromSpaceDefinition(s))
            return;
        switch (windows.Ask(RenameQuestionText(s.SpaceDefinitions.Name(cur)), uilogic::QuestionButtons::YesNoCancel)) {
        case uilogic::QuestionAnswer::Yes:
            if (!MakeNamedNewDefinition(windows, s))
                return;
            break;
        case uilogic::QuestionAnswer::No:
            break;
        // Any answer but Yes or No stores nothing.
        default:
            return;
        }
    } else {
        windows.AskForNewDefinitionName();
        windows.UpdateSpaceDefinitionForm();
    }
    // The current definition is read again because MakeNamedNewDefinition may have moved it to a
    // new slot; the earlier cur would overwrite the old definition.
    CopyWorkingPolygonsInto(s, s.CurrentSpaceDefinition);
}

bool WorkingPolygonsDifferFromSpaceDefinition(const ProgramState& s)
{
    const qint32 cur = s.CurrentSpaceDefinition;
    // Without a stored definition there is nothing to equal, so the polygons count as changed.
    if (!IsStoreSlot(cur))
        return true;
    const Defs& d = s.SpaceDefinitions;
    const WorkingPolygonArrays& w = s.WorkingPolygons;
    if (d.LevelCount(cur) != w.WorkingPolygonNumberOfLevels)
        return true;
    const qint32 levels = Bounded(w.WorkingPolygonNumberOfLevels, MaximumPolygonLevels);
    // The line counts are compared for all levels before any value, so the value loops below read
    // lines that both sets count as theirs.
    for (qint32 level = 1; level <= levels; ++level)
        if (d.LineCount(cur, level) != w.WorkingPolygonLineCount(level))
            return true;
    // Without depth the bounds are left out, so two sets that differ only in them count as equal.
    const int lastValue = s.ThreeDimensionalFramework ? kAllValues : kPlanValues;
    for (qint32 level = 1; level <= Bounded(d.LevelCount(cur), MaximumPolygonLevels); ++level) {
        const qint32 lines = Bounded(d.LineCount(cur, level), MaximumLinesPerLevel);
        for (qint32 line = 1; line <= lines; ++line)
            for (int v = LineX1; v <= lastValue; ++v)
                if (RelativeDifference(d.LineValue(cur, level, line, v), w.WorkingPolygon(level, line, v))
                    > kRelativeTolerance)
                    return true;
    }
    return false;
}

// Each tool has its own block, and the select tool's comes last and resets the flag: with both
// tools on, the working polygons decide. With neither on, the flag keeps its earlier value.
void CheckSpaceDefinitionLayering(ProgramState& s)
{
    const bool data = IsDataPicture(s.PictureContent);
    const bool grid = IsGridPicture(s.PictureContent);

    if (s.SpaceDefinitionToolOn) {
        // Cleared first, so a picture that is neither data nor grid, or a missing definition, ends
        // as no mismatch.
        s.SpaceDefinitionLayeringMismatch = false;
        const qint32 cur = s.CurrentSpaceDefinition;
        if (IsStoreSlot(cur) && (data || grid)) {
            const LevelSource source = DefinitionSource(s, cur);
            if (data) {
                s.SpaceDefinitionLayeringMismatch = DataLayeringMismatch(s, source);
            } else if (const auto g = CurrentGrid(s); !g || g->NumberOfZ() != source.levels) {
                // A missing grid counts as a mismatch, as does a number of layers other than the
                // number of levels.
                s.SpaceDefinitionLayeringMismatch = true;
            } else {
                // The layers start at depth 0 when estimation does or when no data extent is
                // known, otherwise at the smallest vertical value of the data.
                const double base = s.StartEstimationAtDepthZero || !s.DataSpatialExtent
                                        ? 0
                                        : s.DataSpatialExtent->VerticalMinimum();
                // Without depth both expected bounds are 0 for every level, so the stored lines
                // must carry 0 and 0 to fit.
                const bool depth = s.ThreeDimensionalFramework;
                // With base 2 and size 5, layer 1 must run from 2 to 7 and layer 2 from 7 to 12.
                const double size = g->ZSize();
                s.SpaceDefinitionLayeringMismatch = LevelsMismatch(
                    source, [&](qint32 i) { return depth ? base + double(i - 1) * size : 0.0; },
                    [&](qint32 i) { return depth ? base + double(i) * size : 0.0; });
            }
        }
    }

    if (s.SelectToolOn) {
        s.SpaceDefinitionLayeringMismatch = false;
        // Here the polygons being worked on are checked, even when they have not been stored in a
        // definition.
        const LevelSource source = WorkingSource(s);
        if (data) {
            s.SpaceDefinitionLayeringMismatch = DataLayeringMismatch(s, source);
        } else if (grid) {
            const auto g = CurrentGrid(s);
            if (!g || g->NumberOfZ() != source.levels) {
                s.SpaceDefinitionLayeringMismatch = true;
            } else {
                // The slice bounds of a grid picture, computed as the drawing computes them.
                s.SpaceDefinitionLayeringMismatch =
                    LevelsMismatch(source, [&](qint32 i) { return g->ZBegin() + double(i - 1) * g->ZSize(); },
                                   [&](qint32 i) { return g->ZBegin() + double(i) * g->ZSize(); });
            }
        }
    }
}

void CapturePolygonLinesFromMap(const uilogic::MapOverlayModel& overlay, uilogic::WindowInterface& windows,
                                ProgramState& s)
{
    WorkingPolygonArrays& w = s.WorkingPolygons;
    // The level indexes the working arrays directly, so it must be a valid level before the call.
    const qint32 level = w.CurrentPolygonLevel;
    const qint32 n = w.WorkingPolygonLineCount(level);
    // Exactly the maximum number of lines is still accepted.
    if (n > MaximumLinesPerLevel) {
        windows.Tell(TooManyLinesText());
        return;
    }
    // Checked before the first write, so a throw leaves the working polygon as it was. The
    // controls must have been made beforehand, as LoadPolygonLineControls does.
    if (n > qint32(overlay.PolygonLineControls.size()))
        throw std::out_of_range("Fewer line controls on the map than working lines");
    const double zLow = s.PictureProperties ? s.PictureProperties->ZCrossMin : 0;
    const double zHigh = s.PictureProperties ? s.PictureProperties->ZCrossMax : 0;
    for (qint32 i = 1; i <= n; ++i) {
        const uilogic::OverlayLine& control = overlay.PolygonLineControls[std::size_t(i - 1)];
        w.WorkingPolygon(level, i, LineX1) = control.X1;
        w.WorkingPolygon(level, i, LineY1) = control.Y1;
        w.WorkingPolygon(level, i, LineX2) = control.X2;
        w.WorkingPolygon(level, i, LineY2) = control.Y2;
        w.WorkingPolygon(level, i, LineZLow) = zLow;
        w.WorkingPolygon(level, i, LineZHigh) = zHigh;
    }
}

void LoadPolygonLineControls(uilogic::MapOverlayModel& overlay, const ProgramState& s)
{
    const WorkingPolygonArrays& w = s.WorkingPolygons;
    const qint32 n = Bounded(w.WorkingPolygonLineCount(w.CurrentPolygonLevel), MaximumLinesPerLevel);
    // One control stays even for a polygon without lines. The resize also drops the surplus
    // controls of a longer polygon loaded before.
    overlay.PolygonLineControls.resize(std::size_t(std::max<qint32>(1, n)));
    PositionPolygonLineControls(overlay, s);
}

void PositionPolygonLineControls(uilogic::MapOverlayModel& overlay, const ProgramState& s)
{
    const WorkingPolygonArrays& w = s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    const qint32 n = Bounded(w.WorkingPolygonLineCount(level), MaximumLinesPerLevel);
    // Only grows the list: controls past n stay as they are, and it is LoadPolygonLineControls
    // that trims them.
    if (qint32(overlay.PolygonLineControls.size()) < n)
        overlay.PolygonLineControls.resize(std::size_t(n));
    for (qint32 i = 1; i <= n; ++i) {
        uilogic::OverlayLine& control = overlay.PolygonLineControls[std::size_t(i - 1)];
        control.X1 = w.WorkingPolygon(level, i, LineX1);
        control.Y1 = w.WorkingPolygon(level, i, LineY1);
        control.X2 = w.WorkingPolygon(level, i, LineX2);
        control.Y2 = w.WorkingPolygon(level, i, LineY2);
        control.Visible = true;
    }
}

void HidePolygonLineControls(uilogic::MapOverlayModel& overlay)
{
    // The controls keep their coordinates, and PositionPolygonLineControls makes those in use
    // visible again.
    for (uilogic::OverlayLine& control : overlay.PolygonLineControls)
        control.Visible = false;
}

void UnloadPolygonLineControls(uilogic::MapOverlayModel& overlay, const ProgramState& s)
{
    // The flag is read here, so a caller that ends the editing must clear it after this call, or
    // the vertex circles stay. The first circle is kept.
    if (s.PolygonIsBeingEdited)
        overlay.VertexCircle.resize(1);
    // An empty list grows to one control here, so index 0 exists on the next line.
    overlay.PolygonLineControls.resize(1);
    overlay.PolygonLineControls[0].Visible = false;
}

void DrawPolygonOnPicture(graphics::clsMapStructure& map, const ProgramState& s)
{
    if (!s.PictureProperties || !s.PictureProperties->ShowingXY)
        return;
    if (!s.SelectToolOn && !s.SpaceDefinitionToolOn)
        return;
    if (!s.PolygonIsFinished && !s.PolygonIsBeingEdited)
        return;
    draw::Surface* surface = map.PictureBox();
    // Without a picture box there is nothing to draw on, and the call ends quietly.
    if (!surface)
        return;
    const WorkingPolygonArrays& w = s.WorkingPolygons;
    const qint32 level = w.CurrentPolygonLevel;
    const qint32 n = Bounded(w.WorkingPolygonLineCount(level), MaximumLinesPerLevel);
    // The lines come from the working arrays, so a control moved on the map shows here only after
    // CapturePolygonLinesFromMap has run.
    for (qint32 i = 1; i <= n; ++i)
        surface->Line(w.WorkingPolygon(level, i, LineX1), w.WorkingPolygon(level, i, LineY1),
                      w.WorkingPolygon(level, i, LineX2), w.WorkingPolygon(level, i, LineY2), draw::kBlack);
}

QString NewDefinitionNameRefusal(const QString& name, const SpaceDefinitionArrays& definitions)
{
    // Only a name of no characters is refused here; one made of blanks goes on to the comparison.
    if (name.isEmpty())
        return QStringLiteral("Not a valid name.  Try another.");
    // The count includes a definition just added by MakeNamedNewDefinition, whose empty name
    // cannot equal a typed one.
    const qint32 count = Bounded(definitions.NumberOfSpaceDefinitions, Defs::MaximumDefinitions);
    for (qint32 d = 1; d <= count; ++d)
        if (definitions.Name(d) == name)
            return QStringLiteral("Name already exists.  Try a new name.");
    return {};
}

} // namespace modPolygonalCode
