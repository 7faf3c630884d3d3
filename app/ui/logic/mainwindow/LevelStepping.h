#pragma once

// "Higher Level" and "Lower Level": the slice shown moves by one along the axis normal to the
// view. On a data picture (1, 13, 18, 19, 20) the slice is a data level, 1 to the axis' number
// of bound values less 1; on a gridded picture (7, 8, 9, 10, 14, 17, 23 to 31) it is a block
// layer of the current item's grid, 1 to its number of blocks along that axis, kept per item.
// A level of 0 (after a workspace reset) lies below the first: Higher goes to 1, Lower stays.
//
// With a polygon tool on, the polygon level follows the plan-view level; the working polygons
// hold levels 1 to 30 only, so a step beyond level 30 is refused while a tool is on.

#include <QString>

#include <vector>

class ProgramState;

namespace uilogic {

class PictureWindows;

enum class LevelDirection { Lower, Higher };
enum class LevelView { EastingNorthing, EastingDepth, NorthingDepth };
enum class LevelKind { Data, Grid };

// The step of one view: the level it shows and the level it would show after the key.
struct LevelStep {
    LevelKind Kind = LevelKind::Data;
    LevelView View = LevelView::EastingNorthing;
    long From = 0;
    long To = 0;
    bool Moves() const { return To != From; }
};

// True for the pictures whose levels are data levels, resp. grid layers.
bool StepsDataLevels(long pictureContent);
bool StepsGridLayers(long pictureContent);

// The steps of the views whose flag is set, in the order easting-northing, easting-depth,
// northing-depth (one in practice); none for any other picture.
std::vector<LevelStep> LevelSteps(const ProgramState& s, LevelDirection direction);

// The polygon tools cannot follow the step: plan view, a polygon tool on, and a level beyond
// the working polygons' 30.
bool PolygonToolsCannotFollow(const LevelStep& step, const ProgramState& s);

// Writes the step's new level into the state (the data level of its view, or the item's grid
// layer); a plan-view step also becomes LastXYLevel.
void ApplyLevelStep(const LevelStep& step, ProgramState& s);

// The level key's own work, between bringing up the map window and the toolbar's common
// ending: the histogram view left on 2, each moving step applied with the polygon tools
// following it in the plan view, the picture drawn again (2-D) and, in the plan view while
// samples are placed by hand, only the samples of the new slice shown.
void StepTheLevel(LevelDirection direction, PictureWindows& windows, ProgramState& s);

} // namespace uilogic
