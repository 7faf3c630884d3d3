/*
 * Fills a map structure with what a drawing needs, for result, grid, data and judgement pictures.
 * The public builders fix a kind and a picture code; one of two build routines gathers the inputs
 * into a Build record, and the step helpers read that record and write into the map. The order
 * matters: surface and identity, then plot window and scale, then the slab, then the samples or
 * blocks of that slab, then the value range, and then the legend, whose screen width is measured
 * from the range's labels. A false return means the surface has no area and leaves the map partly
 * filled.
 */
#include "app/graphics/modMapStructureBuilders.h"

#include "app/graphics/PrintedMapPage.h"
#include "app/picture/clsGISDraw.h"
#include "app/picture/modApplyTitles.h"
#include "app/picture/modDefaultLegends.h"
#include "app/picture/modLegendEngines.h"
#include "app/picture/modTitleKeywords.h"
#include "app/modelling/modMinimumAndMaximum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace modMapStructureBuilders {

using graphics::clsMapStructure;
using graphics::DrawingContext;
using namespace modGraphicFunctionsLibrary;

namespace {

// Result and Grid are framed by the block grid, Data by the data's own extent, and Judgement by
// easting and northing alone.
enum class Kind { Result, Grid, Data, Judgement };

// Share of the legend box's height kept free above the colour band.
constexpr double kLegendTopBorder = 0.05;
constexpr double kLegendBoxHeight = 0.7;
// Comes to 0.15: a box of 0.7 leaves 0.15 of the map's height above and below, which centres it
// when the screen gives no usable position.
constexpr double kPrintedLegendTop = (1 - kLegendBoxHeight) / 2;

// What one build reads, whichever builder was called.
struct Build {
    Kind kind = Kind::Result;
    long code = 0;
    // The pointers are borrowed from the caller for one build. Those that only some kinds need may
    // be null and are checked by the step that uses them.
    const clsDataSpatialExtent* extent = nullptr;
    clsPictureProperties* picture = nullptr;
    const clsGeospatialParameters* grid = nullptr;
    const runtime::Array1<std::shared_ptr<clsGISDraw>>* layers = nullptr;
    const graphics::colTitles* titles = nullptr;
    const graphics::colAxisFormats* axisFormats = nullptr;
    const graphics::TitleKeywordSource* keywords = nullptr;
    long selectedAnalysis = 1;
    long decisionBasis = 0;
    draw::Surface* surface = nullptr;
    // Needed for printing too, since the legend layout sets the visibility of the window's legend
    // box and reads its screen position.
    graphics::MapWindowHost* window = nullptr;
    runtime::ProgressSink* statusBar = nullptr;
};

// Turns a null pointer into an ObjectNotSet fault before it is dereferenced, so a missing input
// reaches the caller as an error it can handle.
template <class T>
T& Required(T* object)
{
    if (!object)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *object;
}

// Steps after the legend box is sized: on screen a failing one is skipped alone.
template <class Step>
void Tolerated(bool onScreen, Step&& step)
{
    // On paper the step runs unguarded and its failure travels to the caller.
    if (!onScreen) {
        step();
        return;
    }
    // Assignments the step made before it failed stay in place.
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The first exact match wins. Without one the choice passes to FallbackLegend, and a null result
// is refused in Identity.
std::shared_ptr<graphics::clsLegend> ChooseLegend(const graphics::colLegends& legends, const QString& key)
{
    // Exact, letter case included, although the collection's own lookup ignores case.
    for (const auto& legend : legends)
        if (legend && legend->Key() == key)
            return legend;
    return graphics::FallbackLegend(legends);
}

// Steps 2 to 5: identity, extent, GIS, legend, surfaces.
void Identity(clsMapStructure& map, const Build& b, std::shared_ptr<graphics::clsLegend> legend)
{
    const clsPictureProperties& picture = *b.picture;
    const clsDataSpatialExtent& extent = Required(b.extent);
    map.StatusPanelIndex = b.kind == Kind::Judgement ? 1 : 2;
    map.PaperStyle = qint32(picture.PaperStyle);
    map.IsZoomed = picture.ThePictureIsZoomed;
    map.PictureContent = double(b.code);
    map.EastingMaximum = extent.EastingMaximum();
    map.EastingMinimum = extent.EastingMinimum();
    map.NorthingMaximum = extent.NorthingMaximum();
    map.NorthingMinimum = extent.NorthingMinimum();
    map.VerticalMinimum = extent.VerticalMinimum();
    map.VerticalMaximum = extent.VerticalMaximum();
    // The layers lie in easting and northing, so a section view turns them off even when the
    // picture's setting is on.
    map.ShowingGIS = picture.ShowingGIS && picture.ShowingXY;
    if (b.layers)
        map.GisStructure = *b.layers;
    map.Legend = std::move(legend);
    // A map without a legend is refused here, before the surface is attached or the page is
    // turned.
    if (!map.Legend)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    map.setPictureBox(b.surface);
    // The page is turned before anything measures it: the map is fitted to the page it is
    // printed on.
    if (b.surface->IsPrinter())
        b.surface->setOrientation(map.PaperStyle == 1 ? draw::Orientation::Portrait : draw::Orientation::Landscape);
    // A printed legend is drawn on the page itself, while on screen it has the window's own box.
    map.ColorLegendPictureBox = b.surface->IsPrinter() ? b.surface : Required(b.window).ColorLegendBox();
    map.TheForm = b.window;
    map.TheStatusBar = b.statusBar;
}

// Step 6: the plot window, then the scale rectangle. False when the surface has no area.
bool PlotWindowAndScale(clsMapStructure& map, const Build& b)
{
    clsPictureProperties& picture = *b.picture;
    const clsDataSpatialExtent& extent = *b.extent;
    switch (b.kind) {
    case Kind::Data:
        SetDataPlotWindow(map, picture, extent);
        break;
    case Kind::Judgement:
        // Judgement blocks are laid out easting against northing, so the view flags are not
        // consulted.
        map.HorizontalPlotMinimum = extent.EastingMinimum();
        map.HorizontalPlotMaximum = extent.EastingMaximum();
        map.VerticalPlotMinimum = extent.NorthingMinimum();
        map.VerticalPlotMaximum = extent.NorthingMaximum();
        break;
    default:
        // For result and grid pictures this check also covers the plain dereferences of the grid
        // further on.
        SetGridPlotWindow(map, picture, extent, Required(b.grid));
        break;
    }

    // The routines below list these four outputs in different orders, and all are plain doubles,
    // so a swapped pair would still compile. Compare each call with its declaration before
    // changing it.
    double left = 0, top = 0, width = 0, height = 0;
    // A stored zoom wins over every fit and is taken as it stands, so this branch cannot answer
    // false. The GIS plan view comes next, framed by the whole data extent, and then the data or
    // grid fit.
    if (map.IsZoomed) {
        GetStoredZoomScale(picture, left, top, height, width);
    } else if (picture.ShowingGIS && picture.ShowingXY) {
        // The list may be unallocated, may not include index 1 or may hold an empty slot there.
        // Each case is ruled out before the layer is touched.
        if (b.layers && b.layers->IsAllocated() && b.layers->LBound() <= 1 && b.layers->UBound() >= 1 && (*b.layers)(1))
            (*b.layers)(1)->setPictureBox(b.surface);
        // On paper the map gets only part of the page, so the extent is fitted to that area and
        // not to the whole surface.
        const QSizeF box = b.surface->IsPrinter() ? graphics::PrintedMapPage(*b.surface, b.window).PictureSize()
                                                  : QSizeF(b.surface->Width(), b.surface->Height());
        if (!FitExtentToBox(box.width(), box.height(), extent.EastingMinimum(), extent.EastingMaximum(),
                            extent.NorthingMinimum(), extent.NorthingMaximum(), top, height, width, left))
            return false;
    } else if (b.kind == Kind::Data) {
        // This fit and the grid fit below measure the picture box held by the map, so Identity
        // must have set it first.
        if (!FitDataViewToPictureBox(map, picture, width, height, left, top))
            return false;
    } else if (!FitGridViewToPictureBox(map, picture, *b.grid, width, height, left, top)) {
        return false;
    }
    // Step 7.
    SetMapScaleAndZoom(map, picture, left, width, top, height, b.window);
    return true;
}

// The page of a printed map, for its window.
graphics::PrintedMapPage::Layout PrintedPage(const clsMapStructure& map, const Build& b)
{
    // Reads the window that SetMapScaleAndZoom has put on the map, so it must not be called
    // earlier. The last argument is negative, as y grows upward.
    return graphics::PrintedMapPage(*b.surface, b.window).For(map.Left, map.Top, map.Right - map.Left,
                                                             map.Bottom - map.Top);
}

// Step 8: the posting circle. On paper it keeps the share of the map it has on screen.
double PostingRadius(const clsMapStructure& map, const Build& b)
{
    // Halving turns the circle's width into a radius: a width of 10 with a multiplier of 3 gives
    // 15. The window is dereferenced directly because both build routines have checked it.
    const double circle = b.surface->IsPrinter()
                              ? graphics::ReferenceCircleWidthIn(*b.surface) * PrintedPage(map, b).pixelRatio
                              : b.window->ReferenceCircleWidth();
    return circle * b.picture->RadiusMultiplier / 2;
}

// Steps 9 and 10: the posting block sizes of the view, each later rule overriding.
void PostingBlockSizes(clsMapStructure& map, const clsPictureProperties& picture, bool dataAreThreeDimensional)
{
    // Two-dimensional data start with the plan sizes, but a section flag still overrides them
    // below.
    if (picture.ShowingXY || !dataAreThreeDimensional) {
        map.DataBlockXSize = picture.DataBlockXSize;
        map.DataBlockYSize = picture.DataBlockYSize;
    }
    // Sections have depth on the vertical axis, so the Z size becomes the height of the drawn
    // block.
    if (picture.ShowingXZ) {
        map.DataBlockXSize = picture.DataBlockXSize;
        map.DataBlockYSize = picture.DataBlockZSize;
    }
    if (picture.ShowingYZ) {
        // Northing runs across in this view: sizes of X 10, Y 20 and Z 2 are drawn 20 wide and 2
        // high.
        map.DataBlockXSize = picture.DataBlockYSize;
        map.DataBlockYSize = picture.DataBlockZSize;
    }
}

// Steps 12 and 13: the code's title and axis-format sets, then the titles and formats.
void TitlesAndFormats(clsMapStructure& map, const Build& b)
{
    // Both collections are keyed by the code as decimal text, so code 9 looks up "9".
    const QString key = QString::number(b.code);
    map.AxisFormat = Required(b.axisFormats).Item(key);
    map.TitleInformation = Required(b.titles).Item(key);
    const graphics::PictureViewFlags views{b.picture->ShowingXY, b.picture->ShowingXZ, b.picture->ShowingYZ};
    // Titles and keywords have been checked once this call is made. CopyTitlesToPicture
    // dereferences them without a check and must therefore run later.
    graphics::ApplyMapTitlesAndFormats(b.code, 0, map, *b.titles, b.selectedAnalysis, views, b.decisionBasis,
                                       Required(b.keywords));
}

// Passes the context's sample arrays on by pointer. The slab is not an argument: it is taken from
// the layer bounds on the map, which must be set by now, as must its LegendFontType.
void PostSamples(clsMapStructure& map, const DrawingContext& c)
{
    const clsPictureProperties& picture = *c.Picture;
    PostingSamples samples;
    samples.count = c.NumberOfSamples;
    samples.eastings = c.SampleX;
    samples.northings = c.SampleY;
    samples.depths = c.SampleZ;
    samples.values = c.PostedValues;
    samples.inclusion = c.SampleIncluded;
    samples.rowKeys = c.RowKeys;
    samples.marksOn = c.ScreeningActive;
    samples.marks = c.ScreenFlags;
    LoadDataForPosting(map, c.LabelChoice, Required(c.MediaData), c.NumberOfLabelFields, Required(c.Database),
                       c.DataIsThreeDimensional, picture.ShowingXY, picture.ShowingXZ, picture.ShowingYZ, samples,
                       c.CurrentContaminantIndex, c.NumberOfContaminants, Required(c.RolePositions));
}

// Step 18's visibility, then step 19 on screen and the legend frame (step 20) on both.
void LayOutLegend(clsMapStructure& map, const Build& b, bool legendShown, bool recordPlotSize)
{
    map.LegendTopBorder = kLegendTopBorder;
    graphics::MapWindowHost& window = Required(b.window);
    draw::Surface& legendBox = Required(window.ColorLegendBox());
    // This affects only the window's box; the geometry below is worked out for a hidden legend as
    // well.
    legendBox.setVisible(legendShown);

    draw::Surface& surface = *b.surface;
    const bool onScreen = !surface.IsPrinter();
    double boxLeft = 0, boxTop = 0, boxHeight = 0, bandWidth = 0;
    if (onScreen) {
        // As wide as the widest label of the range the legend shows (at the palette a legend
        // gets where it has none yet).
        const std::int32_t colours =
            map.Legend && map.Legend->LegendResolution() > 0 ? map.Legend->LegendResolution() : 300;
        // Starting from 0, an empty label list leaves a box of just the margin, 0.025 of the
        // surface's width.
        double labelWidth = 0;
        for (const QString& label : graphics::LegendLabelTexts(
                 graphics::ContinuousLegendLabelValues(map.DataPlotMinimum(), map.DataPlotMaximum(), colours), map))
            labelWidth = modMinimumAndMaximum::MaximumOfTwo(labelWidth, surface.TextWidth(label));
        // The surface's scale height is negative, so the minus sign stores a positive height in
        // the window, and setScale below negates it again. A scale height of -200 gives 140 here
        // and -140 as the box's scale.
        window.setColorLegendHeight(-kLegendBoxHeight * surface.ScaleHeight());
        window.setColorLegendWidth(0.025 * surface.ScaleWidth() + labelWidth);
        legendBox.setScale(window.ColorLegendLeft(), window.ColorLegendTop(), window.ColorLegendWidth(),
                           -window.ColorLegendHeight());
        // Only map-window pictures record their plot size; a judgement picture leaves the window's
        // former values. The two setters are tolerated separately, so one failing does not stop
        // the other.
        if (recordPlotSize) {
            Tolerated(true, [&] { window.setPlotTimeWidth(surface.ScaleWidth()); });
            Tolerated(true, [&] { window.setPlotTimeHeight(surface.ScaleHeight()); });
        }
        // A failing read keeps what was read before it and leaves the rest at 0, so a box whose
        // height cannot be read gets a legend of height 0.
        Tolerated(true, [&] {
            boxLeft = legendBox.ScaleLeft();
            boxTop = legendBox.ScaleTop();
            boxHeight = legendBox.ScaleHeight();
        });
        bandWidth = 0.02 * surface.ScaleWidth();
    } else {
        // The screen's box of 0.7 of the picture's height, as high up the window as the user
        // left it on screen, in the page's column beside the map rather than over it.
        const graphics::PrintedMapPage::Layout page = PrintedPage(map, b);
        const double windowHeight = map.Top - map.Bottom;
        double topFraction = kPrintedLegendTop;
        // The screen position counts only if the legend has a size there and the picture scale
        // gives something to divide by. Otherwise the centred position stands.
        if (window.ColorLegendWidth() > 0 && window.ColorLegendHeight() > 0 && window.PictureScaleHeight() != 0) {
            // Both differences are negative for a legend below the top edge, so the fraction is
            // positive: picture top 100, height -200 and legend top 60 give -40 / -200 = 0.2.
            const double screenFraction =
                (window.ColorLegendTop() - window.PictureScaleTop()) / window.PictureScaleHeight();
            // The upper limit of 0.3 keeps the whole box on the map, so a fraction of 0.5 becomes
            // 0.3. The test comes first because clamping does not remove a NaN.
            if (std::isfinite(screenFraction))
                topFraction = std::clamp(screenFraction, 0.0, 1 - kLegendBoxHeight);
        }
        boxLeft = page.legendLeft;
        // With Top 100, a window height of 200 and a fraction of 0.2, the box starts at 60 and its
        // height of -140 takes it down to -80.
        boxTop = map.Top - topFraction * windowHeight;
        boxHeight = -kLegendBoxHeight * windowHeight;
        bandWidth = page.legendBandWidth;
    }
    // The box height is negative, so both products run downward: 0.05 stays free above the band,
    // 0.9 is the band and 0.05 is left below. A box from 60 with height -140 gives a band from 53
    // to -73.
    Tolerated(onScreen, [&] {
        map.LegendLeft = boxLeft;
        map.LegendHeight = 0.9 * boxHeight;
        map.LegendTop = boxTop + map.LegendTopBorder * boxHeight;
        map.LegendWidth = bandWidth;
    });
}

// Steps 20 and 21: what the report writer, the read-out and the cost-line tools take.
void CopyTitlesToPicture(const clsMapStructure& map, const Build& b, bool dataAreThreeDimensional)
{
    const bool onScreen = !b.surface->IsPrinter();
    clsPictureProperties& picture = *b.picture;
    // Each copy is tolerated by itself on screen: one that fails does not keep the others from
    // going through.
    Tolerated(onScreen, [&] { picture.CurrentXAxisNumberFormat = map.XAxisFontType; });
    Tolerated(onScreen, [&] { picture.CurrentYAxisNumberFormat = map.YAxisFontType; });
    Tolerated(onScreen, [&] { picture.CurrentYAxisTitle = map.YAxisTitle; });
    Tolerated(onScreen, [&] { picture.CurrentXAxisTitle = map.XAxisTitle; });
    Tolerated(onScreen, [&] { picture.CurrentMainTitle = map.Maintitle; });
    Tolerated(onScreen, [&] {
        // The depth title uses the concentration-based template whatever analysis is selected, and
        // is emptied for two-dimensional data.
        picture.CurrentZAxisTitle =
            dataAreThreeDimensional
                ? graphics::ExpandTitleTemplate(b.titles->Item(QString::number(b.code))->ZTitle.ConcentrationBased(),
                                                graphics::kDepthAxisTitle, *b.keywords)
                : QString();
    });
}

// Demands only the picture, the analysis types and the surface. The other pointers may be null at
// this point, so a data picture can be built without a grid.
Build FromContext(Kind kind, long code, DrawingContext& c)
{
    Build b;
    b.kind = kind;
    b.code = code;
    b.extent = c.Extent;
    b.picture = &Required(c.Picture);
    b.grid = c.Grid;
    b.layers = c.GISLayers;
    b.titles = c.Titles;
    b.axisFormats = c.AxisFormats;
    b.keywords = c.Keywords;
    b.selectedAnalysis = Required(c.AnalysisTypes).SelectedAnalysis();
    b.decisionBasis = kind == Kind::Grid ? 0 : c.EcologicalDecisionBasis;
    b.surface = &Required(c.Surface);
    b.window = c.MapWindow;
    b.statusBar = c.StatusBar;
    return b;
}

// The three layer indices of the context; a missing one reads and keeps 0 (taken as 1).
struct Layers {
    long z = 0, y = 0, x = 0;
    explicit Layers(const DrawingContext& c)
        : z(c.CurrentZLayer ? *c.CurrentZLayer : 0), y(c.CurrentYLayer ? *c.CurrentYLayer : 0),
          x(c.CurrentXLayer ? *c.CurrentXLayer : 0)
    {
    }
    // Hands the repaired indices back to the context; one for which the context has no place is
    // dropped.
    void WriteBack(DrawingContext& c) const
    {
        if (c.CurrentZLayer)
            *c.CurrentZLayer = z;
        if (c.CurrentYLayer)
            *c.CurrentYLayer = y;
        if (c.CurrentXLayer)
            *c.CurrentXLayer = x;
    }
};

// The builds of the map window: result, grid and data pictures.
bool BuildOnMapWindow(clsMapStructure& map, Kind kind, long code, DrawingContext& c)
{
    const Build b = FromContext(kind, code, c);
    clsPictureProperties& picture = *b.picture;
    // Called just for its null check, which covers the direct uses of the window below and in
    // PostingRadius.
    Required(b.window);

    // Step 1.
    b.window->setCostLineVisible(1, false);
    b.window->setCostLineVisible(2, false);
    Identity(map, b, ChooseLegend(Required(c.Legends), c.LegendKey));
    // On false the map already has its identity and plot window but no new scale, and the caller's
    // layer indices have not been touched.
    if (!PlotWindowAndScale(map, b))
        return false;

    map.PlotRadius = PostingRadius(map, b);
    // Result maps post circles whatever the picture's setting says.
    map.PlotDataAsCircles_BlocksIfFalse = kind == Kind::Result ? true : picture.PlotDataAsCircles_BlocksIfFalse;
    PostingBlockSizes(map, picture, c.DataIsThreeDimensional);

    // The slice must be in place before the samples of it are posted.
    if (kind == Kind::Data) {
        // The levels are repaired in local copies and stored only after the call returns, so a
        // failure leaves the caller's levels unchanged.
        long depth = Required(c.CurrentDepthLevel), easting = Required(c.CurrentEastingLevel),
             northing = Required(c.CurrentNorthingLevel);
        // The slabs go in as depth, easting, northing, but the level arrays as depth, northing,
        // easting.
        SetDataLevelLayerBounds(depth, easting, northing, Required(c.DataLevelCounts), picture,
                                Required(c.DepthLevels), Required(c.NorthingLevels), Required(c.EastingLevels),
                                c.ThreeDimensionalFramework, map);
        *c.CurrentDepthLevel = depth;
        *c.CurrentEastingLevel = easting;
        *c.CurrentNorthingLevel = northing;
    } else {
        Layers layers(c);
        SetGridLayerBounds(picture, layers.z, layers.y, layers.x, *b.grid, c.ThreeDimensionalFramework, map);
        // Must come before the block setup, which reads the indices from the context again.
        layers.WriteBack(c);
    }

    TitlesAndFormats(map, b);

    // Grid and data pictures always post their samples. A result map does so only for the posting
    // codes, among which 13 also needs workspace file type 1.
    const bool posts = kind != Kind::Result || IsDataPostingPictureState(code, c.WorkspaceFileType);
    if (posts)
        PostSamples(map, c);

    const Layers layers(c);
    // Code 7 counts as gridded but is the map of the grid itself, whose blocks carry no values and
    // are set up for Kind::Grid below.
    if (kind == Kind::Result && IsGriddedResultState(code) && code != 7)
        SetupResultBlockGrid(map, *b.grid, picture, layers.z, layers.x, layers.y, Required(c.ResultIncluded),
                             Required(c.ResultValues));
    if (kind == Kind::Grid)
        SetupGridMapBlocks(map, *b.grid, picture, layers.z, layers.x, layers.y, Required(c.ResultIncluded));

    // Cleared first, so that a map structure used before does not keep its old message.
    map.StatusBarMessage = QString();
    if (kind == Kind::Result && (code == 9 || code == 10))
        map.StatusBarMessage = QStringLiteral("Cleanup Goal: ") + runtime::GeneralNumberText(c.CleanupGoal);
    if (kind == Kind::Data && (code == 19 || code == 20))
        map.StatusBarMessage = QStringLiteral("Screening Value: ") + runtime::GeneralNumberText(c.DataScreenValue);
    // A product's note goes with its picture: the result maps, and the point risk and new-sample
    // maps posted over the data; a data map drawn on its own has none.
    map.ResultNote = kind == Kind::Result || code == 13 || code == 18 ? c.ResultNote : QString();

    // The posted values are required, but the result values go in unchecked because null has a
    // meaning there: no result at all.
    if (kind == Kind::Result)
        ComputeResultPlotRange(map, code, Required(c.PostedValues), c.ResultValues);
    else
        ComputeDataPlotRange(map, Required(c.PostedValues));

    if (kind == Kind::Result) {
        map.NumberOfBlocksToClean = qint32(c.BlocksToClean);
        map.VolumeToClean = c.VolumeToClean;
    }
    // With 3 contaminants, indices up to 3 show the legend and 4 hides it, except on result map
    // 17, which shows it in either case.
    const bool single = c.CurrentContaminantIndex <= c.NumberOfContaminants;
    LayOutLegend(map, b, single || (kind == Kind::Result && code == 17), true);
    CopyTitlesToPicture(map, b, c.DataIsThreeDimensional);
    return true;
}

// Follows the order of BuildOnMapWindow without posting samples, hiding cost lines or copying
// titles to the picture. The legend comes ready from the caller and is not looked up by key.
// Picture, grid, surface, window, values and layer are checked before the map is changed.
bool BuildJudgement(clsMapStructure& map, long code, const JudgementPicture& in)
{
    Build b;
    b.kind = Kind::Judgement;
    b.code = code;
    b.extent = in.Extent;
    b.picture = &Required(in.Picture);
    b.grid = &Required(in.Grid);
    b.layers = in.GISLayers;
    b.titles = in.Titles;
    b.axisFormats = in.AxisFormats;
    b.keywords = in.Keywords;
    // Concentration-based titles whatever analysis is selected; the program's selection is
    // neither read nor changed.
    b.selectedAnalysis = 1;
    b.decisionBasis = in.EcologicalDecisionBasis;
    b.surface = &Required(in.Surface);
    b.window = &Required(in.Window);
    b.statusBar = in.StatusBar;
    const auto& values = Required(in.Values);
    long& layer = Required(in.Layer);

    Identity(map, b, in.Legend);
    if (!PlotWindowAndScale(map, b))
        return false;
    map.PlotRadius = PostingRadius(map, b);

    // Only the depth layer belongs to the caller, and being a reference it receives a repaired
    // index at once. Row and column are placeholders whose repaired values are discarded.
    long row = 0, column = 0;
    SetGridLayerBounds(*b.picture, layer, row, column, *b.grid, in.ThreeDimensional, map);
    TitlesAndFormats(map, b);
    SetupJudgementBlockGrid(map, *b.grid, *b.picture, layer, values);
    map.StatusBarMessage = QString();
    // Code 15 has the fixed range 0 to 1 whatever the values are, so a colour means the same on
    // each such map. Code 16 is scaled to its values.
    if (code == 15) {
        map.setDataPlotMinimum(0);
        map.setDataPlotMaximum(1);
    } else {
        ComputeGridPlotRange(map, values);
    }
    // The legend is shown in every case, and the window's recorded plot size is left alone.
    LayOutLegend(map, b, true, false);
    return true;
}

} // namespace

// A code outside the gridded set still gets its window, titles, range and legend, but no blocks.
bool BuildResultMapStructure(clsMapStructure& map, long pictureContent, DrawingContext& context)
{
    return BuildOnMapWindow(map, Kind::Result, pictureContent, context);
}

bool BuildGridMapStructure(clsMapStructure& map, DrawingContext& context)
{
    // The fixed 7 also selects the title and axis-format sets.
    return BuildOnMapWindow(map, Kind::Grid, 7, context);
}

// The Data kind takes its slab from the data levels and not from grid layers.
bool BuildDataMapStructure(clsMapStructure& map, long pictureContent, DrawingContext& context)
{
    return BuildOnMapWindow(map, Kind::Data, pictureContent, context);
}

bool BuildJudgementProbabilityMapStructure(clsMapStructure& map, const JudgementPicture& picture)
{
    // Besides the fixed range, 15 selects the title and axis-format sets.
    return BuildJudgement(map, 15, picture);
}

bool BuildJudgementUncertaintyMapStructure(clsMapStructure& map, const JudgementPicture& picture)
{
    return BuildJudgement(map, 16, picture);
}

} // namespace modMapStructureBuilders
