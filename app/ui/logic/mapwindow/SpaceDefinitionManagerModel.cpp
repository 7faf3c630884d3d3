/*
 * Runs the Space Definition Manager on the numbered slots of definitions in ProgramState, where
 * slots count from 1 and list entries from 0. Command1_Click passes the selected slot to Apply,
 * Copy or Delete, and UpdateSpaceDefinitionForm rebuilds the view from the store after a change.
 * Apply copies a definition into the working polygons, and New starts an empty one to be drawn.
 * Both report back through the polygon flags of the state, which PolygonTools reads once the
 * manager is hidden.
 */
#include "app/ui/logic/mapwindow/SpaceDefinitionManagerModel.h"

#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"

#include <algorithm>

namespace uilogic {

namespace {

using Defs = SpaceDefinitionArrays;
using namespace modPolygonalCode;

// Moves or copies every part of definition `from` into slot `to`: name, levels, the line
// counts of all levels and all six values of every line. Lines beyond the source's count are
// written as 0, so nothing of the slot's former contents is left behind.
void CopyDefinition(Defs& d, qint32 from, qint32 to, bool withName)
{
    if (withName)
        d.Name(to) = d.Name(from);
    d.LevelCount(to) = d.LevelCount(from);
    for (qint32 level = 1; level <= Defs::MaximumLevels; ++level) {
        const qint32 lines = std::clamp(std::max(d.LineCount(from, level), d.LineCount(to, level)), 0,
                                        Defs::MaximumLines);
        for (qint32 line = 1; line <= lines; ++line)
            for (int v = LineX1; v <= LineZHigh; ++v)
                d.LineValue(to, level, line, v) = d.LineValue(from, level, line, v);
        // Set last, because the slot's old count is needed above to find its leftover lines.
        d.LineCount(to, level) = d.LineCount(from, level);
    }
}

// Each level's count is read before it is reset, as it tells how many lines have to be emptied.
void ClearDefinition(Defs& d, qint32 slot)
{
    for (qint32 level = 1; level <= Defs::MaximumLevels; ++level) {
        const qint32 lines = std::clamp(d.LineCount(slot, level), 0, Defs::MaximumLines);
        for (qint32 line = 1; line <= lines; ++line)
            for (int v = LineX1; v <= LineZHigh; ++v)
                d.LineValue(slot, level, line, v) = 0;
        d.LineCount(slot, level) = 0;
    }
    d.LevelCount(slot) = 0;
    d.Name(slot).clear();
}

// The stored number held within the slots that exist, so loops over the definitions cannot run
// past them.
qint32 Count(const ProgramState& s)
{
    return std::clamp<qint32>(s.SpaceDefinitions.NumberOfSpaceDefinitions, 0, Defs::MaximumDefinitions);
}

} // namespace

// Callers take 0 as "no level" and then leave CurrentPolygonLevel unchanged. A grid picture whose
// current item has no layer index also gives 0.
qint32 PolygonLevelOfPicture(const ProgramState& s)
{
    switch (s.PictureContent) {
    case 1: case 18:
        return qint32(s.CurrentXYDataLevel);
    case 7: case 8: case 9: case 10: case 14: case 17:
        return HasElement(s.CurrentZLayerIndex, s.CurrentContaminantIndex)
                   ? qint32(s.CurrentZLayerIndex(s.CurrentContaminantIndex))
                   : 0;
    default:
        return 0;
    }
}

SpaceDefinitionManagerModel::SpaceDefinitionManagerModel(SpaceDefinitionManagerWindows& windows, ProgramState& state)
    : m_windows(windows), m_s(state)
{
}

void SpaceDefinitionManagerModel::Form_Load()
{
    UpdateSpaceDefinitionForm();
    EnabledCopyAndNew();
}

// Judged against the filled list, so Items and ListIndex must both be set before this is asked.
bool SpaceDefinitionManagerModel::HasSelection() const
{
    return m_view.ListIndex >= 0 && m_view.ListIndex < m_view.Items.size();
}

void SpaceDefinitionManagerModel::UpdateSpaceDefinitionForm()
{
    const qint32 n = Count(m_s);
    m_view.Items.clear();
    for (qint32 d = 1; d <= n; ++d)
        m_view.Items << m_s.SpaceDefinitions.Name(d);
    m_view.ListIndex = -1;
    if (n == 0) {
        // NewEnabled is not touched on this path; Form_Load and Command1_Click set it by calling
        // EnabledCopyAndNew afterwards.
        m_view.ListEnabled = m_view.ApplyEnabled = m_view.DeleteEnabled = m_view.CopyEnabled = false;
        return;
    }
    // A current definition beyond the list selects the last entry: 7 with 5 definitions gives
    // index 4. With 0 nothing is selected.
    if (m_s.CurrentSpaceDefinition > 0)
        m_view.ListIndex = std::min<qint32>(m_s.CurrentSpaceDefinition, n) - 1;
    m_view.ListEnabled = true;
    const bool selected = HasSelection();
    m_view.ApplyEnabled = m_view.DeleteEnabled = selected;
    m_view.NewEnabled = n < Defs::MaximumDefinitions;
    m_view.CopyEnabled = selected && n < Defs::MaximumDefinitions;
}

void SpaceDefinitionManagerModel::EnabledCopyAndNew()
{
    const qint32 n = Count(m_s);
    m_view.CopyEnabled = n >= 1 && n < Defs::MaximumDefinitions && HasSelection();
    m_view.NewEnabled = n < Defs::MaximumDefinitions;
}

void SpaceDefinitionManagerModel::Combo1_Click(int index)
{
    if (index < 0 || index >= m_view.Items.size())
        return;
    m_view.ListIndex = index;
    // List index 2 is definition 3.
    m_s.CurrentSpaceDefinition = index + 1;
    m_view.ApplyEnabled = m_view.DeleteEnabled = true;
    EnabledCopyAndNew();
}

void SpaceDefinitionManagerModel::Command1_Click(int index)
{
    switch (index) {
    case ApplyButton:
    case CopyButton:
    case DeleteButton: {
        // Only a selected entry is acted on: without one the slot would be 0.
        if (!HasSelection())
            return;
        const qint32 cur = m_view.ListIndex + 1;
        m_s.CurrentSpaceDefinition = cur;
        if (index == ApplyButton)
            Apply(cur);
        else if (index == CopyButton)
            Copy(cur);
        else
            Delete(cur);
        break;
    }
    case NewButton:
        New();
        break;
    case CloseButton:
        // Closing returns at once, since there are no controls left to bring up to date.
        m_windows.UnloadManager();
        Form_Unload();
        return;
    default:
        return;
    }
    // Runs after each of the other buttons, because they can change the number of definitions or
    // the selection.
    EnabledCopyAndNew();
}

void SpaceDefinitionManagerModel::Form_Unload()
{
    m_windows.RaiseSpaceDefinitionKey();
    m_s.SpaceDefinitionToolOn = false;
}

void SpaceDefinitionManagerModel::Apply(qint32 cur)
{
    const Defs& d = m_s.SpaceDefinitions;
    WorkingPolygonArrays& w = m_s.WorkingPolygons;
    // Held within what the working polygons can take, as are the line counts below.
    const qint32 levels = std::clamp<qint32>(d.LevelCount(cur), 0, MaximumPolygonLevels);
    w.WorkingPolygonNumberOfLevels = levels;
    for (qint32 level = 1; level <= levels; ++level) {
        const qint32 lines = std::clamp<qint32>(d.LineCount(cur, level), 0, MaximumLinesPerLevel);
        w.WorkingPolygonLineCount(level) = lines;
        for (qint32 line = 1; line <= lines; ++line)
            for (int v = LineX1; v <= LineZHigh; ++v)
                w.WorkingPolygon(level, line, v) = d.LineValue(cur, level, line, v);
    }
    // The check follows the copying, so the working polygons already hold the definition whichever
    // way it ends.
    CheckSpaceDefinitionLayering(m_s);
    if (m_s.SpaceDefinitionLayeringMismatch) {
        // The mismatch is used up here. What remains is SpaceDefinitionIsBeingDrawn, which makes
        // PolygonTools continue as with a polygon being drawn, while the collection window is
        // open.
        m_s.SpaceDefinitionLayeringMismatch = false;
        m_s.SpaceDefinitionIsBeingDrawn = true;
        m_s.PolygonIsBeingEdited = false;
        m_s.PolygonIsFinished = false;
        m_windows.HideManager();
        m_windows.ShowPolygonCollection();
        return;
    }
    UpdateSpaceDefinitionForm();
    if (const qint32 level = PolygonLevelOfPicture(m_s); level > 0)
        w.CurrentPolygonLevel = qint16(std::min<qint32>(level, MaximumPolygonLevels));
    // The controls show the current level's polygon, so the level has to be set first.
    m_windows.LoadPolygonLineControls();
    m_s.PolygonIsFinished = true;
    m_s.PolygonIsBeingEdited = false;
    m_s.SpaceDefinitionIsBeingDrawn = false;
    // Hidden, not unloaded: Form_Unload would switch the tool off, but an applied definition needs
    // it on.
    m_windows.HideManager();
}

void SpaceDefinitionManagerModel::Copy(qint32 cur)
{
    Defs& d = m_s.SpaceDefinitions;
    if (d.NumberOfSpaceDefinitions >= Defs::MaximumDefinitions)
        return;
    // The copy goes into the first slot after the last: copying 1 of 3 definitions fills slot 4.
    ++d.NumberOfSpaceDefinitions;
    const qint32 added = d.NumberOfSpaceDefinitions;
    CopyDefinition(d, cur, added, false);
    d.Name(added).clear();
    // The name dialog writes to the slot CurrentSpaceDefinition, so the copy must be current
    // before it opens. The list is rebuilt afterwards to show the name.
    m_s.CurrentSpaceDefinition = added;
    m_windows.AskForNewDefinitionName();
    UpdateSpaceDefinitionForm();
}

void SpaceDefinitionManagerModel::New()
{
    Defs& d = m_s.SpaceDefinitions;
    if (d.NumberOfSpaceDefinitions >= Defs::MaximumDefinitions)
        return;
    // The flag is cleared before the redraw, so that the picture is no longer drawn with the
    // polygon as finished.
    if (m_s.CurrentSpaceDefinition > 0 && m_s.PolygonIsFinished) {
        m_s.PolygonIsFinished = false;
        m_windows.Redraw();
    }
    ++d.NumberOfSpaceDefinitions;
    m_s.CurrentSpaceDefinition = d.NumberOfSpaceDefinitions;
    d.Name(m_s.CurrentSpaceDefinition).clear();
    m_s.SpaceDefinitionToolOn = true;
    m_windows.CrossHairPointer();
    m_s.PolygonIsBeingDrawn = true;
    m_s.SpaceDefinitionIsBeingDrawn = true;
    m_s.PolygonIsFinished = false;
    m_s.PolygonIsBeingEdited = false;
    WorkingPolygonArrays& w = m_s.WorkingPolygons;
    // Only the level shown starts empty; the line counts of the other levels are not changed here.
    w.WorkingPolygonLineCount(std::clamp<qint32>(w.CurrentPolygonLevel, 0, MaximumPolygonLevels)) = 0;
    m_windows.HideManager();
}

void SpaceDefinitionManagerModel::Delete(qint32 cur)
{
    Defs& d = m_s.SpaceDefinitions;
    const qint32 n = Count(m_s);
    if (cur < 1 || cur > n)
        return;
    // Closes the gap in ascending order, so each slot is read before it is overwritten. Deleting 2
    // of 5 moves 3 to 2, 4 to 3 and 5 to 4.
    for (qint32 i = cur + 1; i <= n; ++i)
        CopyDefinition(d, i, i - 1, true);
    // The last slot is now a duplicate. New clears only the name of the slot it takes, so lines
    // left here would turn up in the next new definition.
    ClearDefinition(d, n);
    d.NumberOfSpaceDefinitions = qint16(n - 1);
    // The last remaining definition becomes current, whichever was deleted; 0 when none is left.
    m_s.CurrentSpaceDefinition = n - 1;
    UpdateSpaceDefinitionForm();
}

} // namespace uilogic
