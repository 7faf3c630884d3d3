#pragma once

// The view geometry of the 2-D drawing pipeline: which slab of the model a map shows, which
// rectangle of world coordinates its surface covers, the block grid and posted samples of that
// slab in the picture's own coordinates, and the colour range of the values.
//
// The view plane comes from the picture properties (ShowingXY, ShowingXZ, ShowingYZ): XY shows
// easting-northing with a slab of depth, XZ easting-depth with a slab of northing, YZ
// northing-depth with a slab of easting. Slab numbers are 1-based and owned by the caller; the
// layer-bound routines repair them in place. A world rectangle is left, top, width and a
// negative height (y grows upward).
//
// The fits answer false when there is nothing to draw (a picture box without width or height,
// as a minimised window has); they then leave their outputs as they were and the caller skips
// the drawing. The other procedures let a failure (RuntimeFault, a database error, an index out
// of range) travel to the caller, which handles it by its own rules.

#include "app/picture/MapWindowHost.h"
#include "app/picture/clsMapStructure.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/clsPictureProperties.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "platform/dao/Database.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Array1.h"

#include <memory>

class clsGISDraw;

namespace modGraphicFunctionsLibrary {

// A value per cell (i)(j)(k), each dimension from 1.
using ValueGrid3 = runtime::Array1<runtime::Array1<runtime::Array1<double>>>;

// ---- Picture-content codes ----

// 1, 11, 13, 18, 19, 20 and 32.
bool IsDataPictureState(long pictureContent);
// 7, 8, 9, 10, 14, 17, 23 to 31 and 33.
bool IsGriddedResultState(long pictureContent);
// 1, 7 to 10, 14, 17 to 20, 23 to 26 and 33; 13 only for workspace file type 1.
bool IsDataPostingPictureState(long pictureContent, long workspaceFileType);

// ---- Layer bounds and extent ----

// Grid pictures: the slab is one layer of blocks. Slab 0, or one beyond the grid's count, is
// taken as 1 and written back. Writes the slab bounds of the shown view into the picture
// properties and the layer bounds of the target (0 and 0 in the XY view without a
// three-dimensional framework; the sections then keep the target's bounds).
void SetGridLayerBounds(clsPictureProperties& picture, long& zSlab, long& ySlab, long& xSlab,
                        const clsGeospatialParameters& grid, bool threeDimensional, graphics::clsMapStructure& target);

// Data pictures: slab k lies between data levels k and k + 1 (level arrays from 1; counts
// element 0 easting, 1 northing, 2 depth). A slab of 0, or one without level k + 1, is taken
// as 1 and written back. Otherwise as SetGridLayerBounds.
void SetDataLevelLayerBounds(long& zSlab, long& xSlab, long& ySlab, const runtime::Array1<long>& levelCounts,
                             clsPictureProperties& picture, const runtime::Array1<double>& depthLevels,
                             const runtime::Array1<double>& northingLevels,
                             const runtime::Array1<double>& eastingLevels, bool threeDimensional,
                             graphics::clsMapStructure& target);

// Pads the world rectangle by 2.5 % of its range on each side and widens it to the picture
// box's aspect, centred; the height comes back negative. False (nothing to draw) for a box
// without width or height, or a rectangle without extent in both directions.
bool FitExtentToPictureBox(const draw::Surface& pictureBox, double xMinimum, double xMaximum, double yMinimum,
                           double yMaximum, double& top, double& height, double& width, double& left);
// The same into a box of the given width and height (a printed page's map area).
bool FitExtentToBox(double boxWidth, double boxHeight, double xMinimum, double xMaximum, double yMinimum,
                    double yMaximum, double& top, double& height, double& width, double& left);

// Puts the rectangle on the map's surface. On the printer the page is laid out as
// PrintedMapPage says: the rectangle whole with one scale for x and y and the legend column
// beside it, centred, and the printer's text magnified in proportion to the map. On
// screen as it is, also kept as the picture properties' zoom rectangle and (errors ignored)
// as the map window's PictureScale values. The tick window Left..Bottom is the rectangle
// itself. mapWindow may be null (a window of its own, or none).
void SetMapScaleAndZoom(graphics::clsMapStructure& map, clsPictureProperties& picture, double left, double width,
                        double top, double height, graphics::MapWindowHost* mapWindow);

// ---- Block grids and posted data ----

// The blocks of the displayed slab of a gridded result: values and inclusion flags from the
// model arrays (block (ix, iy, iz) = ix + nx (iy - 1) + nx ny (iz - 1)), the caption
// "Blocks: nx x ny x nz=product".
void SetupResultBlockGrid(graphics::clsMapStructure& map, const clsGeospatialParameters& grid,
                          const clsPictureProperties& picture, long zSlab, long xSlab, long ySlab,
                          const runtime::Array1<bool>& inclusion, const runtime::Array1<double>& values);

// The same without values (every BlockValue stays 0), for the map of the grid itself.
void SetupGridMapBlocks(graphics::clsMapStructure& map, const clsGeospatialParameters& grid,
                        const clsPictureProperties& picture, long zSlab, long xSlab, long ySlab,
                        const runtime::Array1<bool>& inclusion);

// One layer of a professional-judgement grid, always in the easting-northing arrangement,
// every block included; values(column)(row)(layer).
void SetupJudgementBlockGrid(graphics::clsMapStructure& map, const clsGeospatialParameters& judgementGrid,
                             const clsPictureProperties& picture, long layer, const ValueGrid3& values);

// The samples of the displayed slab (all of them for two-dimensional data) with value,
// inclusion flag, screening mark and label. labelField is the position in the label list:
// 0..U - 1 the fields of "Selected Data", U "Plotted Value", U + 1 "(None)"; the table is
// read only when labels are shown. rolePositions(0..8) are the 1-based columns of the roles
// Name, CAS, Easting, Northing, Depth, Value, Detect, Media, Time. A row key of 0 or less marks
// a sample without a row of its own. LayerMinimum, LayerMaximum and LegendFontType of the map
// must be set before.
struct PostingSamples {
    long count = 0;
    const runtime::Array1<double>* eastings = nullptr;
    const runtime::Array1<double>* northings = nullptr;
    const runtime::Array1<double>* depths = nullptr;
    const runtime::Array1<double>* values = nullptr;
    const runtime::Array1<bool>* inclusion = nullptr;
    const runtime::Array1<long>* rowKeys = nullptr;
    // Read only when marksOn is set.
    bool marksOn = false;
    const runtime::Array1<bool>* marks = nullptr;
};
void LoadDataForPosting(graphics::clsMapStructure& map, long labelField, const clsMediaData& media,
                        long numberOfUserFields, dao::Database& database, bool threeDimensional, bool showingXY,
                        bool showingXZ, bool showingYZ, const PostingSamples& samples, long currentContaminantIndex,
                        long numberOfContaminants, const runtime::Array1<long>& rolePositions);

// The new sample locations of a design inside the displayed slab.
void LoadNewSampleLocations(graphics::clsMapStructure& map, long count, bool threeDimensional,
                            const clsPictureProperties& picture, const runtime::Array1<double>& eastings,
                            const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                            bool printLayer);

// ---- Map window and value ranges ----

void GetStoredZoomScale(const clsPictureProperties& picture, double& left, double& top, double& height,
                        double& width);

// The colour range (DataPlotMinimum, DataPlotMaximum): entries of -1E+20 are skipped; equal
// bounds v give v..v + 1E-8; nothing counted leaves 1E+20..-1E+20. A result map takes the
// posted values when it posts data and the result values unless its code is 1, 7, 10, 13, 18,
// 19 or 20; the probability maps (9, 23) always get 0..1. resultValues null means there is no
// result at all: a map that reads it then keeps 1E+20..-1E+20.
void ComputeResultPlotRange(graphics::clsMapStructure& map, long pictureContent,
                            const runtime::Array1<double>& postedValues, const runtime::Array1<double>* resultValues);
void ComputeGridPlotRange(graphics::clsMapStructure& map, const ValueGrid3& grid);
void ComputeDataPlotRange(graphics::clsMapStructure& map, const runtime::Array1<double>& values);

// The smallest window of the box's aspect that holds w x h (1 x 1 for 0 x 0). False for a box
// without width or height.
bool FitExtentToAspect(double w, double h, double boxWidth, double boxHeight, double& fittedWidth,
                       double& fittedHeight);

// Drawing scales framing the block grid (with the data in the plan view) or the data extent
// of the map, 1.25 times the fitted extent. False when the map's picture box has no width or
// height (or there is no picture box).
bool FitGridViewToPictureBox(const graphics::clsMapStructure& map, const clsPictureProperties& picture,
                             const clsGeospatialParameters& grid, double& width, double& height, double& left,
                             double& top);
bool FitDataViewToPictureBox(const graphics::clsMapStructure& map, const clsPictureProperties& picture,
                             double& width, double& height, double& left, double& top);

void SetGridPlotWindow(graphics::clsMapStructure& map, const clsPictureProperties& picture,
                       const clsDataSpatialExtent& extent, const clsGeospatialParameters& grid);
void SetDataPlotWindow(graphics::clsMapStructure& map, const clsPictureProperties& picture,
                       const clsDataSpatialExtent& extent);

// True at the first of layers 1..count that is on; false when none is (or none is loaded).
using LayerOnQuery = bool (*)(const clsGISDraw& layer);
bool AnyGISLayerOn(const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers, long count, LayerOnQuery layerOn);
// The same over the program's loaded layers (State().GISLayers).
bool AnyGISLayerOn();

// True for two-dimensional data (State().DataIsThreeDimensional off); otherwise whether the
// coordinate along the shown view's normal lies within bottom..top, both included.
bool PointIsInDisplayedLayer(bool showingXY, bool showingXZ, bool showingYZ, double x, double y, double z,
                             double bottom, double top);

} // namespace modGraphicFunctionsLibrary
