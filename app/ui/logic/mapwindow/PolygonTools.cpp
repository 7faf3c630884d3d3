/*
 * Switches the Select tool and the space-definition tool on and off and keeps the flags, the
 * working polygons and the overlay in ProgramState and MapOverlayModel in step with them.
 * SelectToolControl and SpaceDefinitionManagerControl are toggles: the tool's own flag decides
 * whether a call starts or ends it, and a start is refused when the picture has too many levels.
 * Ending a tool removes the line controls; the Select tool then discards its polygons, while the
 * space-definition tool first stores them in the current definition. The two TurnOff methods
 * release a tool without asking whether it was on.
 */
#include "app/ui/logic/mapwindow/PolygonTools.h"

#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mapwindow/SpaceDefinitionManagerModel.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"

#include <algorithm>

namespace uilogic {

namespace {

using namespace modPolygonalCode;

// Pictures whose polygon levels are the depth levels of the data, so their number comes from
// DataLevelCounts and the level shown from CurrentXYDataLevel.
bool IsDataPicture(qint32 content)
{
    return content == 1 || content == 18 || content == 19 || content == 20 || content == 32;
}

// Pictures whose polygon levels are the layers of the current item's grid. This set is wider than
// the one in PolygonLevelOfPicture, which returns 0 for 23 to 31 and 33.
bool IsGriddedPicture(qint32 content)
{
    switch (content) {
    case 7: case 8: case 9: case 10: case 14: case 17: case 33:
        return true;
    default:
        return content >= 23 && content <= 31;
    }
}

const QString kSelectKey = QStringLiteral("SelectTool");
const QString kSpaceKey = QStringLiteral("SpaceDefinitionManagerTool");

} // namespace

QString SiteScaleWarningText()
{
    return QStringLiteral(
        "Warning! By changing the polygonal view or turning it off, the site scale decision framework results may "
        "not reflect the blocks needed to be remediated within the new region. If you are turning a polygon on it "
        "will simply trim off the results of the previous application. You must reapply the remedial map with the "
        "new polygon in place to obtain the results for the new region.");
}

QString SiteScaleWarningTitle() { return QStringLiteral("WARNING!"); }

// The 30 is written into the text, so it has to change together with MaximumPolygonLevels, the
// limit that is really tested.
QString TooManyPolygonLevelsText(qint32 levels)
{
    return QStringLiteral("Polygons can be drawn on at most 30 levels; this picture has ") + QString::number(levels) +
           QStringLiteral(" levels.");
}

// Only references are kept, so the overlay, the windows and the state must outlive this object.
PolygonTools::PolygonTools(MapOverlayModel& overlay, WindowInterface& windows, PolygonToolWindows& tools,
                           ProgramState& state)
    : m_overlay(overlay), m_windows(windows), m_tools(tools), m_s(state)
{
}

qint32 LevelsOfPicture(const ProgramState& s)
{
    // DataLevelCounts(2) counts the boundaries between depth levels, one more than the levels: 5
    // boundaries give 4 levels.
    if (IsDataPicture(s.PictureContent))
        return HasElement(s.DataLevelCounts, 2) ? qint32(s.DataLevelCounts(2)) - 1 : 0;
    if (IsGriddedPicture(s.PictureContent)) {
        const auto grid = GeospatialParametersOf(s, s.CurrentContaminantIndex);
        return grid ? qint32(grid->NumberOfZ()) : 0;
    }
    return -1;
}

// A picture without levels gives -1 and so passes. Callers ask before they change any flag, so a
// refusal only has to put the menu check or the key back.
bool PolygonTools::RefusedForTooManyLevels()
{
    const qint32 levels = LevelsOfPicture(m_s);
    if (levels <= MaximumPolygonLevels)
        return false;
    m_windows.Tell(TooManyPolygonLevelsText(levels));
    return true;
}

// On a picture that is neither data nor grid this returns early and leaves the level, the number
// of levels and the line counts as they were.
void PolygonTools::LevelSetUp(bool clearLineCounts)
{
    WorkingPolygonArrays& w = m_s.WorkingPolygons;
    const qint32 content = m_s.PictureContent;
    qint32 level = 0;
    if (IsDataPicture(content))
        level = qint32(m_s.CurrentXYDataLevel);
    else if (IsGriddedPicture(content))
        level = HasElement(m_s.CurrentZLayerIndex, m_s.CurrentContaminantIndex)
                    ? qint32(m_s.CurrentZLayerIndex(m_s.CurrentContaminantIndex))
                    : 0;
    else
        return;
    // A boundary count of 0 would give -1 levels; it is raised to 0 before it is stored.
    const qint32 levels = std::max<qint32>(0, LevelsOfPicture(m_s));
    w.CurrentPolygonLevel = qint16(std::clamp<qint32>(level, 0, MaximumPolygonLevels));
    w.WorkingPolygonNumberOfLevels = std::min<qint32>(levels, MaximumPolygonLevels);
    if (!clearLineCounts)
        return;
    // A data picture clears one count more than it has levels: its boundaries.
    const qint32 last = IsDataPicture(content) ? levels + 1 : levels;
    // With 4 data levels the counts 1 to 5 are cleared, with 4 grid layers 1 to 4. The cap keeps
    // the index within the working polygons.
    for (qint32 i = 1; i <= std::min<qint32>(last, MaximumPolygonLevels); ++i)
        w.WorkingPolygonLineCount(i) = 0;
}

// Undoes the effect of a polygon on samples and blocks. It changes flags only, so the picture
// shows the result after the next redraw.
void PolygonTools::FullInclusion()
{
    if (m_s.PictureContent == 11)
        return;
    // Samples are numbered from 1; a number without an element in DataIsIncluded is passed over.
    for (long i = 1; i <= m_s.NumberOfData; ++i)
        if (HasElement(m_s.DataIsIncluded, i))
            m_s.DataIsIncluded(i) = true;
    if (IsGriddedPicture(m_s.PictureContent))
        for (auto&& flag : m_s.IncludeFlags)
            flag = true;
}

void PolygonTools::RemovePolygonControls(bool withCircles)
{
    // Element 0 stays in both arrays: the vertex circles start at 1, and the line control at 0 is
    // hidden instead of removed.
    if (withCircles)
        m_overlay.VertexCircle.resize(1);
    m_overlay.PolygonLineControls.resize(1);
    m_overlay.PolygonLineControls[0].Visible = false;
    m_tools.OverlayChanged();
}

void PolygonTools::ClearSelectionPolygons()
{
    WorkingPolygonArrays& w = m_s.WorkingPolygons;
    if (m_s.DataIsThreeDimensional) {
        // This is the number of boundaries, not of levels, so the loop covers the same counts that
        // LevelSetUp clears on a data picture.
        const qint32 last = HasElement(m_s.DataLevelCounts, 2) ? qint32(m_s.DataLevelCounts(2)) : 0;
        for (qint32 level = 1; level <= std::min<qint32>(last, MaximumPolygonLevels); ++level) {
            // The line count says how many lines hold values, so it must be read before it is set
            // to 0 below.
            const qint32 lines = std::clamp<qint32>(w.WorkingPolygonLineCount(level), 0, MaximumLinesPerLevel);
            for (qint32 line = 1; line <= lines; ++line)
                for (int v = LineX1; v <= LineZHigh; ++v)
                    w.WorkingPolygon(level, line, v) = 0;
            w.WorkingPolygonLineCount(level) = 0;
        }
    } else {
        // Here only the count is reset; the line values stay in the array but no longer count as
        // lines.
        w.WorkingPolygonLineCount(std::clamp<qint32>(w.CurrentPolygonLevel, 0, MaximumPolygonLevels)) = 0;
    }
}

// Without withPointRisk, picture 18 gets a plain redraw like the pictures that have no case of
// their own.
void PolygonTools::RedrawAfterRelease(bool withPointRisk)
{
    if (m_s.PictureContent == 1)
        m_windows.PressToolbarKey(QStringLiteral("DataTool"));
    else if (m_s.PictureContent == 7)
        m_windows.PressToolbarKey(QStringLiteral("GridTool"));
    else if (withPointRisk && m_s.PictureContent == 18)
        m_windows.PressToolbarKey(QStringLiteral("PointRiskTool"));
    else
        m_windows.Redraw(false);
}

void PolygonTools::ReleaseSelectTool()
{
    // The hourglass is not taken back here; both callers end with DefaultPointers.
    m_tools.HourglassPointer();
    m_tools.SetSelectMenuChecked(false);
    m_s.SelectToolOn = false;
    m_s.PolygonIsBeingDrawn = false;
    m_s.PolygonIsBeingEdited = false;
    m_s.PolygonIsFinished = false;
    m_s.SpaceDefinitionIsBeingDrawn = false;
    RemovePolygonControls(true);
    ClearSelectionPolygons();
    m_tools.UnloadPolygonCollection();
}

void PolygonTools::ReleaseSpaceDefinitionControls()
{
    // The flag decides whether the circles go too, so it has to be read before the next line
    // clears it.
    RemovePolygonControls(m_s.PolygonIsBeingEdited);
    m_s.PolygonIsBeingEdited = false;
    m_tools.DefaultPointers();
    m_tools.SetToolbarKeyPressed(kSpaceKey, false);
}

// Storing comes before clearing, since the working polygons are the source of what is stored.
void PolygonTools::StoreDefinitionPolygons()
{
    StoreWorkingPolygonsInSpaceDefinition(m_windows, m_s);
    ClearWorkingPolygons(m_s);
    m_s.PolygonIsFinished = false;
    m_s.PolygonIsBeingEdited = false;
    m_s.SpaceDefinitionIsBeingDrawn = false;
}

void PolygonTools::SiteScaleWarningDueToSpaceDefinitionChange()
{
    // Only picture 10 is concerned, and only while DecisionFramework is not 1.
    if (m_s.PictureContent == 10 && m_s.DecisionFramework != 1)
        m_tools.CriticalWarning(SiteScaleWarningText(), SiteScaleWarningTitle());
}

void PolygonTools::SelectToolControl()
{
    m_tools.ShowAndRestoreMap();
    if (!m_s.SelectToolOn) {
        if (RefusedForTooManyLevels()) {
            m_tools.SetSelectMenuChecked(false);
            return;
        }
        SiteScaleWarningDueToSpaceDefinitionChange();
        m_s.ShiftMode = false;
        m_tools.LeaveShiftPicture();
        m_s.PolygonIsBeingDrawn = true;
        m_s.PolygonIsBeingEdited = false;
        m_tools.SetSelectMenuChecked(true);
        // The Select tool starts with empty polygons, so the line counts are cleared as well.
        LevelSetUp(true);
        m_s.SpaceDefinitionIsBeingDrawn = true;
        m_s.PolygonIsFinished = false;
        m_tools.CrossHairPointer();
        m_s.SelectToolOn = true;
        m_windows.ApplyRules();
        return;
    }
    SiteScaleWarningDueToSpaceDefinitionChange();
    ReleaseSelectTool();
    // Inclusion is restored before the redraw, otherwise the picture would still be drawn with the
    // samples the polygon left out.
    FullInclusion();
    RedrawAfterRelease(false);
    m_tools.DefaultPointers();
}

void PolygonTools::SpaceDefinitionManagerControl()
{
    m_tools.ShowAndRestoreMap();
    if (!m_s.SpaceDefinitionToolOn) {
        if (RefusedForTooManyLevels()) {
            m_tools.SetToolbarKeyPressed(kSpaceKey, false);
            return;
        }
        // Set before the modal manager opens, because its Form_Unload clears the flag again. The
        // key is later shown pressed or raised by whatever value is left.
        m_s.SpaceDefinitionToolOn = true;
        m_s.ShiftMode = false;
        m_tools.LeaveShiftPicture();
        m_tools.ShowSpaceDefinitionManager();
        // The manager has gone by now and these flags carry its outcome: "New", or an "Apply"
        // whose layering does not match, leaves SpaceDefinitionIsBeingDrawn set, a completed
        // "Apply" leaves PolygonIsFinished set.
        if (m_s.SpaceDefinitionIsBeingDrawn) {
            SiteScaleWarningDueToSpaceDefinitionChange();
            // The line counts are kept, since an "Apply" may just have filled the working
            // polygons.
            LevelSetUp(false);
            m_tools.SetFinishedVisible(true);
        } else if (m_s.PolygonIsFinished && !m_s.SpaceDefinitionLayeringMismatch) {
            SiteScaleWarningDueToSpaceDefinitionChange();
            SetupPolygonalViewState();
        }
        m_tools.SetToolbarKeyPressed(kSpaceKey, m_s.SpaceDefinitionToolOn);
        return;
    }
    // Taken before anything is released, because ReleaseSpaceDefinitionControls clears
    // PolygonIsBeingEdited.
    const bool store = m_s.PolygonIsFinished || m_s.PolygonIsBeingEdited || m_s.SpaceDefinitionIsBeingDrawn;
    m_s.SpaceDefinitionToolOn = false;
    m_tools.SetFinishedVisible(false);
    SiteScaleWarningDueToSpaceDefinitionChange();
    m_tools.UnloadPolygonCollection();
    m_s.PolygonIsBeingDrawn = false;
    FullInclusion();
    ReleaseSpaceDefinitionControls();
    if (store) {
        StoreDefinitionPolygons();
        m_windows.Redraw(false);
    }
}

void PolygonTools::TurnOffSelectToolForNewDataQuery()
{
    m_tools.ShowAndRestoreMap();
    ReleaseSelectTool();
    m_tools.SetToolbarKeyPressed(kSelectKey, false);
    m_tools.DefaultPointers();
}

// Unlike switching the tool off by its key, this gives no site-scale warning and leaves the
// inclusion flags alone.
void PolygonTools::TurnOffSpaceDefinitionManagerForNewDataQuery()
{
    m_tools.ShowAndRestoreMap();
    const bool store = m_s.PolygonIsFinished || m_s.PolygonIsBeingEdited || m_s.SpaceDefinitionIsBeingDrawn;
    m_s.SpaceDefinitionToolOn = false;
    m_tools.SetFinishedVisible(false);
    m_tools.UnloadPolygonCollection();
    m_s.PolygonIsBeingDrawn = false;
    ReleaseSpaceDefinitionControls();
    if (store) {
        StoreDefinitionPolygons();
        // With true, picture 18 is made again by its own command too, not merely redrawn.
        RedrawAfterRelease(true);
    }
}

void PolygonTools::SetupPolygonalViewState()
{
    m_s.PolygonIsFinished = true;
    m_windows.ApplyRules();
    const qint32 level = PolygonLevelOfPicture(m_s);
    // Level 0 means the picture has no polygon level of its own; the former level is then kept.
    if (level > 0)
        m_s.WorkingPolygons.CurrentPolygonLevel = qint16(std::min<qint32>(level, MaximumPolygonLevels));
    m_tools.SetStatusText(QStringLiteral("Calculating . . . "));
    // The inclusions must be marked before the redraw that shows them. Picture 11 is left out here
    // as it is in FullInclusion.
    if (m_s.PictureContent != 11)
        m_tools.ConfigureSpatialInclusions();
    m_windows.Redraw(false);
    m_tools.SetStatusText(QStringLiteral("Ready"));
}

} // namespace uilogic
