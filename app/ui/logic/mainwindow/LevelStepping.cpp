#include "app/ui/logic/mainwindow/LevelStepping.h"

#include "app/ui/logic/mapwindow/PolygonTools.h"

#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mainwindow/PictureCommands.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/OneOf.h"

namespace uilogic {

namespace {

using runtime::OneOf;

// The data level a view shows and the count of bound values along its normal axis.
template <class State>
auto& DataLevelOf(State& s, LevelView view)
{
    switch (view) {
    case LevelView::EastingDepth:
        return s.CurrentXZDataLevel;
    case LevelView::NorthingDepth:
        return s.CurrentYZDataLevel;
    case LevelView::EastingNorthing:
        break;
    }
    return s.CurrentXYDataLevel;
}

long DataLevelCountOf(const ProgramState& s, LevelView view)
{
    const long axis = view == LevelView::EastingNorthing ? 2 : view == LevelView::EastingDepth ? 1 : 0;
    return HasElement(s.DataLevelCounts, axis) ? s.DataLevelCounts(axis) : 0;
}

template <class State>
auto& GridLayersOf(State& s, LevelView view)
{
    switch (view) {
    case LevelView::EastingDepth:
        return s.CurrentYLayerIndex;
    case LevelView::NorthingDepth:
        return s.CurrentXLayerIndex;
    case LevelView::EastingNorthing:
        break;
    }
    return s.CurrentZLayerIndex;
}

// The current item's number of blocks along the view's normal axis; 0 without a grid.
long BlocksAlong(const ProgramState& s, LevelView view)
{
    const QString key = QString::number(s.CurrentContaminantIndex);
    if (!s.GeospatialParameters || !s.GeospatialParameters->Contains(key))
        return 0;
    const auto& grid = s.GeospatialParameters->Item(key);
    if (!grid)
        return 0;
    switch (view) {
    case LevelView::EastingDepth:
        return grid->NumberOfY();
    case LevelView::NorthingDepth:
        return grid->NumberOfX();
    case LevelView::EastingNorthing:
        break;
    }
    return grid->NumberOfZ();
}

// One level up within 1..last, or down to no less than 1.
long Stepped(long level, long last, LevelDirection direction)
{
    if (direction == LevelDirection::Higher)
        return level < last ? level + 1 : level;
    return level > 1 ? level - 1 : level;
}

bool ToolOn(const ProgramState& s) { return s.SelectToolOn || s.SpaceDefinitionToolOn; }

} // namespace

bool StepsDataLevels(long pictureContent) { return OneOf(pictureContent, {1, 13, 18, 19, 20}); }

bool StepsGridLayers(long pictureContent)
{
    return OneOf(pictureContent, {7, 8, 9, 10, 14, 17}) || (pictureContent >= 23 && pictureContent <= 31);
}

std::vector<LevelStep> LevelSteps(const ProgramState& s, LevelDirection direction)
{
    std::vector<LevelStep> steps;
    const bool data = StepsDataLevels(s.PictureContent);
    if ((!data && !StepsGridLayers(s.PictureContent)) || !s.PictureProperties)
        return steps;
    const clsPictureProperties& p = *s.PictureProperties;
    for (const auto& [shown, view] : {std::pair{p.ShowingXY, LevelView::EastingNorthing},
                                      std::pair{p.ShowingXZ, LevelView::EastingDepth},
                                      std::pair{p.ShowingYZ, LevelView::NorthingDepth}}) {
        if (!shown)
            continue;
        LevelStep step;
        step.View = view;
        if (data) {
            step.Kind = LevelKind::Data;
            step.From = DataLevelOf(s, view);
            step.To = Stepped(step.From, DataLevelCountOf(s, view) - 1, direction);
        } else {
            step.Kind = LevelKind::Grid;
            const runtime::Array1<long>& layers = GridLayersOf(s, view);
            // An item without its layer entry has no layer to move.
            if (!HasElement(layers, s.CurrentContaminantIndex))
                continue;
            step.From = layers(s.CurrentContaminantIndex);
            step.To = Stepped(step.From, BlocksAlong(s, view), direction);
        }
        steps.push_back(step);
    }
    return steps;
}

bool PolygonToolsCannotFollow(const LevelStep& step, const ProgramState& s)
{
    return step.View == LevelView::EastingNorthing && ToolOn(s) &&
           step.To > modPolygonalCode::MaximumPolygonLevels;
}

void ApplyLevelStep(const LevelStep& step, ProgramState& s)
{
    if (step.Kind == LevelKind::Data)
        DataLevelOf(s, step.View) = step.To;
    else
        GridLayersOf(s, step.View)(s.CurrentContaminantIndex) = step.To;
    if (step.View == LevelView::EastingNorthing)
        s.LastXYLevel = step.To;
}

void StepTheLevel(LevelDirection direction, PictureWindows& windows, ProgramState& s)
{
    if (s.PictureContent == 2)
        ReverseTheHistogramView(windows);
    for (const LevelStep& step : LevelSteps(s, direction)) {
        if (!step.Moves())
            continue;
        if (PolygonToolsCannotFollow(step, s)) {
            windows.Tell(TooManyPolygonLevelsText(LevelsOfPicture(s)));
            continue;
        }
        ApplyLevelStep(step, s);
        const bool plan = step.View == LevelView::EastingNorthing;
        if (plan && ToolOn(s)) {
            modPolygonalCode::WorkingPolygonArrays& wp = s.WorkingPolygons;
            windows.UnloadPolygonLineControls();
            wp.CurrentPolygonLevel = qint16(step.To);
            const qint32 lines = wp.WorkingPolygonLineCount(step.To);
            if (step.Kind == LevelKind::Data) {
                // A level without a polygon takes a new one at once.
                s.PolygonIsBeingDrawn = lines < 1;
                if (lines >= 1)
                    windows.LoadPolygonLineControls();
                s.PolygonIsBeingEdited = false;
            } else if (lines > 0) {
                windows.LoadPolygonLineControls();
            }
        }
        windows.Redraw(true);
        if (plan && step.Kind == LevelKind::Data && s.PlacingUserDefinedSamples && s.PictureProperties)
            windows.RevealJudgementalVertices(s.PictureProperties->ZCrossMin, s.PictureProperties->ZCrossMax);
    }
}

} // namespace uilogic
