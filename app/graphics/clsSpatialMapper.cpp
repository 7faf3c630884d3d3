/*
 * Draws a map picture on a picture box or the printer from one clsMapStructure. A map kind runs
 * its steps inside DrawWhole in painting order, since later shapes cover earlier ones, and sets
 * the scale before it places axes, blocks, titles and points in world units. Fill, font and text
 * position stay on the shared surface from step to step, and m_labelText holds the label being
 * formatted. A failing step shows its own message and returns false, or throws and leaves the
 * message to DrawWhole; the map kind then answers false.
 */
#include "app/graphics/clsSpatialMapper.h"

#include "app/picture/DrawingFailure.h"
#include "app/picture/MapWindowHost.h"
#include "app/picture/clsGISDraw.h"
#include "app/picture/modLegendEngines.h"
#include "app/graphics/modMapProducts.h"
#include "app/modelling/modModellingMessages.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>

namespace graphics {

namespace {

// Marks a block value or a data-plot bound as not set. It is compared with ==, so the marker must
// be stored as exactly this number.
constexpr double kUnset = -1E+20;
constexpr draw::Color kRemediationGrey = draw::RGB(192, 192, 192);
constexpr draw::Color kGridCellGrey = draw::RGB(225, 225, 225);
constexpr draw::Color kDarkGrey = draw::RGB(100, 100, 100);

const QString kDrawingTheMap = QStringLiteral("An unexpected error occured while drawing the map. Err=");

// A step whose failure is of no consequence (a title's font the surface refuses).
template <class Step>
void Quietly(Step&& step)
{
    (void)AttemptDrawing(std::forward<Step>(step));
}

void Show(const QString& text) { modModellingMessages::ShowMessage(text); }

// How a map kind names its failure: most by the error number, the data and base maps by its
// description.
enum class Reported { Number, Description };

// Runs the steps of one map kind. A failure anywhere stops them and is shown; the answer is
// whether the picture was drawn whole (steps that report their own failures count too).
template <class Steps>
bool DrawWhole(Reported reported, Steps&& steps)
{
    bool whole = true;
    const auto failure = AttemptDrawing([&] { whole = steps(); });
    if (failure) {
        Show(kDrawingTheMap
             + (reported == Reported::Number ? QString::number(failure->number) : failure->description));
        return false;
    }
    // False here means that a step has already shown its own message, so no second one is added.
    return whole;
}

draw::Surface& SurfaceOf(const clsMapStructure& map)
{
    // Throwing instead of returning null lets callers use the reference at once; the surrounding
    // AttemptDrawing turns the fault into a message.
    if (!map.PictureBox())
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *map.PictureBox();
}

clsLegend& LegendOf(const clsMapStructure& map)
{
    if (!map.Legend)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *map.Legend;
}

bool Printing(const clsMapStructure& map) { return PrintingPicture(map); }

bool PooledItemIsCurrent()
{
    const ProgramState& s = State();
    // An index past the single contaminants stands for a pooled item: with 3 contaminants, index 4
    // is pooled and index 3 is not.
    return s.CurrentContaminantIndex > s.NumberOfContaminants;
}

draw::Color ColorOf(double colour) { return SurfaceColorOf(colour); }

// The legend colour of a value; a value in no class is black.
draw::Color LegendColor(clsMapStructure& map, double value)
{
    // The plot's minimum and maximum go along with the value, so its colour can depend on the
    // range shown as well as on the value. A map without a legend faults here, which stops the
    // drawing at the first block or point that needs a colour.
    const std::optional<double> colour =
        LegendOf(map).InterpretColorLegend(value, map.DataPlotMinimum(), map.DataPlotMaximum());
    return colour ? ColorOf(*colour) : draw::kBlack;
}

// Text widths carry the direction of the scale's x axis, as heights carry that of its y axis.
double SignedTextWidth(const draw::Surface& surface, const QString& text)
{
    const double w = surface.TextWidth(text);
    // The sign keeps x - width / 2 a true centring on a reversed axis: a text 10 wide counts as
    // -10 there and starts at x + 5, which on such a scale lies to the left of x.
    return surface.ScaleWidth() < 0 ? -w : w;
}

bool PlanView()
{
    const auto& properties = State().PictureProperties;
    // Without picture properties the map counts as a plan view, the same choice DrawDataLevelLines
    // makes.
    return !properties || (!properties->ShowingXZ && !properties->ShowingYZ);
}

// The clip of a printed block map, put back however the drawing ends: the map's window, so
// that the blocks of a zoomed picture stop at its frame as they do at the picture box's edge
// on screen, and leave the page's margins and the legend column white.
class PrinterClipScope {
public:
    PrinterClipScope(draw::Surface& surface, const clsMapStructure& map) : m_surface(surface)
    {
        // On a picture box m_saved stays empty, which turns both Restore and the destructor into
        // no-ops.
        if (!surface.IsPrinter())
            return;
        const double left = surface.ScaleLeft();
        const double top = surface.ScaleTop();
        const double width = surface.ScaleWidth();
        const double height = surface.ScaleHeight();
        m_saved = clsSpatialMapper::SetPrinterClipRegion(surface, left, top + height, left + width, top, map.Left,
                                                         map.Bottom, map.Right, map.Top);
    }
    ~PrinterClipScope()
    {
        // The destructor may run while another exception is unwinding, and one escaping from here
        // would end the program.
        try {
            Restore();
        } catch (...) {
        }
    }
    PrinterClipScope(const PrinterClipScope&) = delete;
    PrinterClipScope& operator=(const PrinterClipScope&) = delete;

    // May be called early and again by the destructor. The saved state is dropped only after the
    // clip is back, so if putting it back throws, the destructor tries once more.
    void Restore()
    {
        if (m_saved) {
            clsSpatialMapper::RestorePrinterClipRegion(m_surface, *m_saved);
            m_saved.reset();
        }
    }

private:
    // Held by reference, so the surface must outlive the scope.
    draw::Surface& m_surface;
    std::optional<draw::ClipState> m_saved;
};

// Clears a picture box; gives the printer its orientation, never clearing paper.
void PrepareSurface(const clsMapStructure& map, draw::Surface& surface)
{
    // PaperStyle 1 gives portrait; any other value gives landscape.
    if (surface.IsPrinter())
        surface.setOrientation(map.PaperStyle == 1 ? draw::Orientation::Portrait : draw::Orientation::Landscape);
    else
        surface.Cls();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Status text

void clsSpatialMapper::StatusOn(clsMapStructure& ThePicture)
{
    // The status bar is optional; without one both status calls do nothing.
    if (ThePicture.TheStatusBar)
        ThePicture.TheStatusBar->SetStatusText(State().GeneratingGraphicStatusText, ThePicture.StatusPanelIndex);
}

void clsSpatialMapper::StatusOff(clsMapStructure& ThePicture, const QString& text)
{
    if (!ThePicture.TheStatusBar)
        return;
    // The picture's note is added to the closing text without leaving stray blanks: "Ready" and "3
    // left" give "Ready  3 left", while if either is empty the other stands alone.
    const QString& note = ThePicture.ResultNote;
    const QString shown = note.isEmpty() ? text : text.isEmpty() ? note : text + QStringLiteral("  ") + note;
    ThePicture.TheStatusBar->SetStatusText(shown, ThePicture.StatusPanelIndex);
}

// ---------------------------------------------------------------------------------------------
// Map kinds

bool clsSpatialMapper::DrawDataMap(clsMapStructure& ThePicture)
{
    // The steps capture by reference and run before DrawWhole returns, so the references stay
    // valid.
    return DrawWhole(Reported::Description, [&] {
        bool whole = true;
        StatusOn(ThePicture);
        draw::Surface& surface = SurfaceOf(ThePicture);
        surface.setFillStyle(draw::Fill::Solid);
        PrepareSurface(ThePicture, surface);
        // The &= on bool runs its right side even when whole is already false. A step that reports
        // its own failure therefore marks the picture as incomplete without keeping the later
        // steps from drawing; only an exception stops them.
        whole &= SetMapScale(ThePicture);
        // GIS layers take the place of the axes, tick marks and level lines.
        if (!ThePicture.ShowingGIS)
            whole &= Axes(ThePicture, surface, true);
        whole &= DrawMapTitles(ThePicture);
        RedisplayWorkingPolygon(ThePicture);
        surface.setDrawStyle(draw::Pen::Solid);
        whole &= DrawGISLayers(ThePicture);
        whole &= PostDataPoints(ThePicture);
        // Polygons need both the picture's switch and a window, since it is the window that draws
        // them.
        if (ThePicture.ShowPolygons && ThePicture.TheForm)
            ThePicture.TheForm->DrawPolygonOnPicture(ThePicture);
        // For a pooled item DrawLegend is not called at all, so the legend box also keeps the
        // visibility it had: showing and hiding it happens in there.
        if (!PooledItemIsCurrent())
            DrawLegend(ThePicture);
        // Comes last, so that the text set by StatusOn stays up while the steps run.
        StatusOff(ThePicture, ThePicture.StatusBarMessage);
        return whole;
    });
}

bool clsSpatialMapper::DrawPointRiskMap(clsMapStructure& ThePicture)
{
    return DrawWhole(Reported::Number, [&] {
        bool whole = true;
        StatusOn(ThePicture);
        draw::Surface& surface = SurfaceOf(ThePicture);
        PrepareSurface(ThePicture, surface);
        whole &= SetMapScale(ThePicture);
        RedisplayWorkingPolygon(ThePicture);
        if (!ThePicture.ShowingGIS)
            whole &= Axes(ThePicture, surface, true);
        whole &= DrawMapTitles(ThePicture);
        whole &= DrawGISLayers(ThePicture);
        whole &= PostDataPoints(ThePicture);
        // ShowPolygons is not asked here: having a window is enough, unlike on the data and base
        // maps.
        if (ThePicture.TheForm)
            ThePicture.TheForm->DrawPolygonOnPicture(ThePicture);
        // Drawn for pooled items too, unlike on the data map.
        DrawLegend(ThePicture);
        StatusOff(ThePicture, ThePicture.StatusBarMessage);
        return whole;
    });
}

bool clsSpatialMapper::DrawNewSampleMap(clsMapStructure& ThePicture)
{
    return DrawWhole(Reported::Number, [&] {
        bool whole = true;
        StatusOn(ThePicture);
        draw::Surface& surface = SurfaceOf(ThePicture);
        // The line controls belong to the window, so they are hidden only when the picture goes to
        // the screen. This map kind does not call RedisplayWorkingPolygon, which would place them
        // again.
        if (!surface.IsPrinter() && ThePicture.TheForm)
            ThePicture.TheForm->HidePolygonLineControls();
        PrepareSurface(ThePicture, surface);
        whole &= SetMapScale(ThePicture);
        surface.setFillStyle(draw::Fill::Solid);
        // Level lines are left out on this map kind: Axes gets false for them. The axes go only
        // when GIS layers are on and the view is the plan; an XZ or YZ section with layers on
        // still gets them.
        surface.setDrawStyle(draw::Pen::Solid);
        // A section keeps its axes under GIS layers, which only the plan view shows.
        if (!(ThePicture.ShowingGIS && PlanView()))
            whole &= Axes(ThePicture, surface, false);
        whole &= DrawMapTitles(ThePicture);
        whole &= DrawGISLayers(ThePicture);
        whole &= PostDataPoints(ThePicture);
        // Drawn after the posted data, so a new location that falls on a data point is seen on top
        // of it.
        NewSampleLocations(ThePicture, surface);
        if (ThePicture.TheForm)
            ThePicture.TheForm->DrawPolygonOnPicture(ThePicture);
        DrawLegend(ThePicture);
        StatusOff(ThePicture, ThePicture.StatusBarMessage);
        return whole;
    });
}

bool clsSpatialMapper::DrawBlockGridMap(clsMapStructure& ThePicture)
{
    return DrawWhole(Reported::Number, [&] {
        bool whole = true;
        StatusOn(ThePicture);
        draw::Surface& surface = SurfaceOf(ThePicture);
        surface.setFillStyle(draw::Fill::Solid);
        PrepareSurface(ThePicture, surface);
        whole &= SetMapScale(ThePicture);
        RedisplayWorkingPolygon(ThePicture);
        if (!ThePicture.ShowingGIS)
            whole &= Axes(ThePicture, surface, true);
        whole &= DrawMapTitles(ThePicture);
        // GridCells passes Box an outline colour only, so the inside of the cells comes from this
        // fill colour and the solid style set above.
        surface.setFillColor(draw::kWhite);
        // The filled cells must come before the layers and data points, which they would otherwise
        // cover.
        GridCells(ThePicture, surface);
        whole &= DrawGISLayers(ThePicture);
        whole &= PostDataPoints(ThePicture);
        if (ThePicture.TheForm)
            ThePicture.TheForm->DrawPolygonOnPicture(ThePicture);
        if (!PooledItemIsCurrent())
            DrawLegend(ThePicture);
        // The block resolution follows the message after a slash, and StatusOff adds the picture's
        // note behind both.
        StatusOff(ThePicture, ThePicture.StatusBarMessage + QStringLiteral("/") + ThePicture.BlockResolutionCaption);
        return whole;
    });
}

bool clsSpatialMapper::DrawBlockMap(clsMapStructure& ThePicture)
{
    return DrawWhole(Reported::Number, [&] {
        bool whole = true;
        StatusOn(ThePicture);
        draw::Surface& surface = SurfaceOf(ThePicture);
        // The page is oriented before its printable rectangle is measured for the clip, so a
        // landscape page is clipped to its own width and not to the portrait one.
        PrepareSurface(ThePicture, surface);
        // Lives inside the steps, so an exception on its way to DrawWhole restores the printer's
        // clip before the failure is shown.
        PrinterClipScope clip(surface, ThePicture);
        whole &= SetMapScale(ThePicture);
        surface.setDrawStyle(draw::Pen::Solid);
        surface.setFillStyle(draw::Fill::Solid);
        RedisplayWorkingPolygon(ThePicture);
        // The blocks fill their whole area, so they go before the axes, layers and points that
        // must stay visible over them.
        ColouredBlocks(ThePicture, surface);
        if (!ThePicture.ShowingGIS)
            whole &= Axes(ThePicture, surface, true);
        whole &= DrawMapTitles(ThePicture);
        whole &= DrawGISLayers(ThePicture);
        // Content 14 shows its blocks without data points; other contents get them on top.
        if (ThePicture.PictureContent != 14)
            whole &= PostDataPoints(ThePicture);
        if (ThePicture.TheForm)
            ThePicture.TheForm->DrawPolygonOnPicture(ThePicture);
        // The legend lies outside the map's window on paper.
        clip.Restore();
        // A pooled item has no legend of its own, except on the risk map.
        if (!PooledItemIsCurrent() || ThePicture.PictureContent == 17)
            DrawLegend(ThePicture);
        // Content 10 adds the remediation totals. With 12 blocks and a volume of 600 the text ends
        // in " Clean 12 blocks. Equivalent to 600 cubic (square for 2d) units." The totals are
        // read from the picture, not counted while drawing, so they must be set beforehand.
        QString status = ThePicture.StatusBarMessage;
        if (ThePicture.PictureContent == 10)
            status += QStringLiteral("/") + ThePicture.BlockResolutionCaption + QStringLiteral(" Clean ")
                + QString::number(ThePicture.NumberOfBlocksToClean) + QStringLiteral(" blocks. Equivalent to ")
                + runtime::GeneralNumberText(ThePicture.VolumeToClean)
                + QStringLiteral(" cubic (square for 2d) units.");
        StatusOff(ThePicture, status);
        return whole;
    });
}

bool clsSpatialMapper::DrawProfessionalJudgementBlockMap(clsMapStructure& ThePicture)
{
    return DrawWhole(Reported::Number, [&] {
        bool whole = true;
        StatusOn(ThePicture);
        draw::Surface& surface = SurfaceOf(ThePicture);
        PrepareSurface(ThePicture, surface);
        PrinterClipScope clip(surface, ThePicture);
        whole &= SetMapScale(ThePicture);
        surface.setDrawStyle(draw::Pen::Solid);
        surface.setFillStyle(draw::Fill::Solid);
        // Unlike DrawBlockMap, this kind neither redisplays the working polygon nor asks the
        // window to draw its polygons.
        ColouredJudgementBlocks(ThePicture, surface);
        // Ends the solid fill used for the blocks. DrawGISLayers and PostDataPoints set the solid
        // style again for themselves, so they do not depend on this line.
        surface.setFillStyle(draw::Fill::Transparent);
        if (!ThePicture.ShowingGIS)
            whole &= Axes(ThePicture, surface, true);
        whole &= DrawMapTitles(ThePicture);
        whole &= DrawGISLayers(ThePicture);
        // Such a map may rest on judgement alone, so having no data is a normal case and the
        // posting step is skipped.
        if (ThePicture.NumberOfData() > 0)
            whole &= PostDataPoints(ThePicture);
        // Must come before the legend, which would otherwise be cut off at the map's window. After
        // an early exit the destructor does the same.
        clip.Restore();
        DrawLegend(ThePicture);
        StatusOff(ThePicture, ThePicture.StatusBarMessage);
        return whole;
    });
}

bool clsSpatialMapper::DrawBaseMap(clsMapStructure& ThePicture)
{
    return DrawWhole(Reported::Description, [&] {
        bool whole = true;
        StatusOn(ThePicture);
        draw::Surface& surface = SurfaceOf(ThePicture);
        surface.setFillStyle(draw::Fill::Solid);
        PrepareSurface(ThePicture, surface);
        whole &= SetMapScale(ThePicture);
        if (!ThePicture.ShowingGIS)
            whole &= Axes(ThePicture, surface, true);
        whole &= DrawMapTitles(ThePicture);
        RedisplayWorkingPolygon(ThePicture);
        surface.setDrawStyle(draw::Pen::Solid);
        // The layers close the map itself: no data points and no legend follow, so the legend box
        // is left as it was.
        whole &= DrawGISLayers(ThePicture);
        if (ThePicture.ShowPolygons && ThePicture.TheForm)
            ThePicture.TheForm->DrawPolygonOnPicture(ThePicture);
        StatusOff(ThePicture, ThePicture.StatusBarMessage);
        return whole;
    });
}

// ---------------------------------------------------------------------------------------------
// What the map kinds draw themselves

bool clsSpatialMapper::Axes(clsMapStructure& ThePicture, draw::Surface& surface, bool withLevelLines)
{
    const double xmin = ThePicture.HorizontalPlotMinimum;
    const double xmax = ThePicture.HorizontalPlotMaximum;
    const double ymin = ThePicture.VerticalPlotMinimum;
    const double ymax = ThePicture.VerticalPlotMaximum;
    // The two axis lines meet at the plot's minimum corner; no frame is drawn along the maximum
    // sides.
    surface.Line(xmin, ymin, xmax, ymin, draw::kBlack);
    surface.Line(xmin, ymin, xmin, ymax, draw::kBlack);
    // DrawTickMarks shows its own failure, so the answer is kept and the level lines are still
    // drawn. A fault in the level lines is not caught here and reaches DrawWhole.
    const bool ticks = DrawTickMarks(ThePicture);
    if (withLevelLines)
        DrawDataLevelLines(ThePicture);
    return ticks;
}

void clsSpatialMapper::ColouredBlocks(clsMapStructure& ThePicture, draw::Surface& surface)
{
    const long columns = ThePicture.NumberOfHorizontalBlocks();
    const long rows = ThePicture.NumberOfVerticalBlocks();
    const double width = ThePicture.HorizontalBlockSize;
    const double height = ThePicture.VerticalBlockSize;
    // Content 10 paints blocks in two colours, to be remediated or not, and does not consult the
    // legend; other contents colour by legend class.
    const bool areaOfConcern = ThePicture.PictureContent == 10;
    const auto colourOf = [&](long i) {
        const double value = ThePicture.BlockValue(i);
        // Exclusion is tested before either colouring, so an excluded block is white whatever its
        // value.
        if (!ThePicture.IncludeTheBlock(i))
            return draw::kWhite;
        // The unset value is caught before the legend is asked, because LegendColor gives black to
        // a value in no class and an unset block must stay white.
        if (!areaOfConcern)
            return value == kUnset ? draw::kWhite : LegendColor(ThePicture, value);
        // A block is to be remediated when its value rounds (halves to even) to a whole number
        // other than 0; a value no 32-bit whole number holds is not.
        const bool representable = value > double(std::numeric_limits<qint32>::min()) - 0.5
            && value < double(std::numeric_limits<qint32>::max()) + 0.5;
        // 0.5 rounds to 0 and stays white, 0.6 and 1.5 turn grey, and so does -0.6, which rounds
        // to -1. An unset block, -1E+20, fails the range test and stays white.
        return representable && std::nearbyint(value) != 0 ? kRemediationGrey : draw::kWhite;
    };
    if (surface.IsPrinter()) {
        // A box a block makes a page of millions of boxes that the printer's writer holds and
        // compresses for seconds at the end of the job: on paper the blocks go as one field.
        if (columns <= 0 || rows <= 0)
            return;
        // Reached only with at least one row and one column, so the field has an extent and the
        // cell counts are positive.
        const double left = ThePicture.HorizontalBlockStart;
        const double bottom = ThePicture.VerticalBlockStart;
        surface.FilledCells(left, bottom, left + double(columns) * width, bottom + double(rows) * height, int(columns),
                            int(rows), [&](int row, std::span<draw::Color> colours) {
                                // Here rows count from 0 while blocks count from 1: with 10
                                // columns, row 1 and k = 3 give block 13, stored in colours[2].
                                // The screen loop below numbers its blocks the same way, so both
                                // surfaces show the same colours.
                                const long first = long(row) * columns;
                                for (long k = 1; k <= columns; ++k)
                                    colours[std::size_t(k - 1)] = colourOf(first + k);
                                runtime::Pulse();
                            });
        return;
    }
    for (long j = 1; j <= rows; ++j) {
        // Blocks are numbered from 1 along a row, and rows follow one another from
        // VerticalBlockStart: with 10 columns, row 2 and column 3 are block (2 - 1) * 10 + 3 = 13.
        const double y = ThePicture.VerticalBlockStart + double(j - 1) * height;
        for (long k = 1; k <= columns; ++k) {
            // Computed from the column number instead of by adding the width each time, so
            // rounding errors do not build up across a wide grid.
            const double x = ThePicture.HorizontalBlockStart + double(k - 1) * width;
            surface.FilledBox(x, y, x + width, y + height, colourOf((j - 1) * columns + k));
        }
        // A grid of millions of blocks takes seconds to draw: the windows go on painting,
        // the picture so far among them.
        runtime::Pulse();
    }
}

void clsSpatialMapper::ColouredJudgementBlocks(clsMapStructure& ThePicture, draw::Surface& surface)
{
    const long columns = ThePicture.NumberOfHorizontalBlocks();
    const long rows = ThePicture.NumberOfVerticalBlocks();
    const double width = ThePicture.HorizontalBlockSize;
    const double height = ThePicture.VerticalBlockSize;
    for (long j = 1; j <= rows; ++j) {
        const double y = ThePicture.VerticalBlockStart + double(j - 1) * height;
        for (long k = 1; k <= columns; ++k) {
            const double value = ThePicture.BlockValue((j - 1) * columns + k);
            // An unset block is left undrawn, so the surface shows through, where ColouredBlocks
            // would paint white. IncludeTheBlock is not asked here: the unset value alone decides
            // which blocks are missing.
            if (value == kUnset)
                continue;
            const double x = ThePicture.HorizontalBlockStart + double(k - 1) * width;
            const draw::Color colour = LegendColor(ThePicture, value);
            // Style and colour remain on the surface after the last block; the caller switches the
            // fill to transparent when this returns.
            surface.setFillStyle(draw::Fill::Solid);
            surface.setFillColor(colour);
            surface.FilledBox(x, y, x + width, y + height, colour);
        }
    }
}

void clsSpatialMapper::GridCells(clsMapStructure& ThePicture, draw::Surface& surface)
{
    const long columns = ThePicture.NumberOfHorizontalBlocks();
    const long rows = ThePicture.NumberOfVerticalBlocks();
    const double width = ThePicture.HorizontalBlockSize;
    const double height = ThePicture.VerticalBlockSize;
    // Rows and columns count from 1, and a cell is laid out from its upper edge: with start 0 and
    // height 5, row 2 has its top at 10 and its bottom at 5.
    const auto cell = [&](long j, long k, draw::Color outline) {
        const double left = ThePicture.HorizontalBlockStart + double(k - 1) * width;
        const double top = ThePicture.VerticalBlockStart + double(j) * height;
        surface.Box(left, top, left + width, top - height, outline);
    };
    // Millions of cells take seconds: the windows go on painting, a row at a time, as they do
    // under the coloured blocks.
    for (long j = 1; j <= rows; ++j) {
        for (long k = 1; k <= columns; ++k)
            cell(j, k, kGridCellGrey);
        runtime::Pulse();
    }
    // A second pass, not one loop choosing the colour: neighbouring cells share edges, so a grey
    // cell drawn after a black one would paint over the shared side. With the included cells last,
    // their black outlines stay whole.
    for (long j = 1; j <= rows; ++j) {
        for (long k = 1; k <= columns; ++k)
            if (ThePicture.IncludeTheBlock((j - 1) * columns + k))
                cell(j, k, draw::kBlack);
        runtime::Pulse();
    }
}

void clsSpatialMapper::NewSampleLocations(clsMapStructure& ThePicture, draw::Surface& surface)
{
    for (long i = 1; i <= ThePicture.NumberOfNewSamples(); ++i) {
        // Columns 1 and 2 of a new sample are its position in world units; column 3 is the number
        // printed beside it on request.
        const double x = ThePicture.NewDataStructure(i, 1);
        const double y = ThePicture.NewDataStructure(i, 2);
        surface.setFillColor(kDarkGrey);
        // The circle is 1.3 times the radius of a posted data circle, so it still shows around one
        // at the same place: radius 10 gives 13.
        surface.Circle(x, y, 1.3 * ThePicture.PlotRadius, draw::kBlack);
        if (ThePicture.PrintLayerWithNewSampleLocation) {
            // Print starts at the current position, which must be set anew for each label because
            // printing moves it.
            surface.setCurrentX(x);
            surface.setCurrentY(y);
            surface.Print(runtime::StrText(ThePicture.NewDataStructure(i, 3)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// GIS layers and posted data

bool clsSpatialMapper::DrawGISLayers(clsMapStructure& ThePicture)
{
    // With layers switched off there is nothing to draw, which counts as success and not as a
    // failure.
    if (!ThePicture.ShowingGIS)
        return true;
    const auto failure = AttemptDrawing([&] {
        draw::Surface& surface = SurfaceOf(ThePicture);
        surface.setFillStyle(draw::Fill::Solid);
        const auto& layers = ThePicture.GisStructure;
        // The whole loop lies inside one attempt, so a layer that fails also ends the drawing of
        // the layers after it.
        for (long i = 1; i <= layers.UBound(); ++i) {
            // The program's list keeps an empty slot when it has no layers.
            const std::shared_ptr<clsGISDraw>& layer = layers(i);
            if (!layer || !layer->LayerOn())
                continue;
            // DrawMap takes no surface, so the layer must be given this one before it draws.
            layer->setPictureBox(&surface);
            if (surface.IsPrinter()) {
                // On the page, within the map's window.
                const double l = surface.ScaleLeft();
                // The lower edge is top plus height, since the height is negative when y grows
                // upwards: top 100 and height -100 give a bottom of 0.
                const double t = surface.ScaleTop();
                const double w = surface.ScaleWidth();
                const double h = surface.ScaleHeight();
                layer->PrintMap(&surface, l, l + w, t + h, t, ThePicture.Left, ThePicture.Right, ThePicture.Bottom,
                                ThePicture.Top);
            } else {
                layer->DrawMap();
            }
        }
    });
    // Two messages appear for one failure, first its description and then the general sentence.
    if (failure) {
        Show(failure->description);
        Show(QStringLiteral("An unexpected error occured while drawing the GIS maps."));
        return false;
    }
    return true;
}

bool clsSpatialMapper::PostDataPoints(clsMapStructure& ThePicture)
{
    const auto failure = AttemptDrawing([&] {
        draw::Surface& surface = SurfaceOf(ThePicture);
        surface.setFillStyle(draw::Fill::Solid);
        // The picture's own content code tells the map kind, while the area-of-concern test below
        // reads the program-wide State().PictureContent. The two are separate values and must not
        // be swapped.
        const double code = ThePicture.PictureContent;
        // Included data of a pooled item are black on the data, grid and new-sample maps
        // (unless the area-of-concern picture is shown); everywhere else they take their
        // legend colour.
        const bool pooledInBlack = PooledItemIsCurrent() && (code == 1 || code == 7 || code == 13)
            && State().PictureContent != 10;
        const double r = ThePicture.PlotRadius;
        for (long i = 1; i <= ThePicture.NumberOfData(); ++i) {
            // Of a data row this step uses column 1 as x, 2 as y, 4 as the value to colour, 5 as
            // the inclusion flag and 6 as the flag for a surrounding box.
            const double x = ThePicture.DataStructure(i, 1);
            const double y = ThePicture.DataStructure(i, 2);
            draw::Color fill = draw::kWhite;
            // Excluded data stay white and do not consult the legend. For included data the legend
            // is needed only when they are not painted black, so a missing legend faults only
            // then.
            if (ThePicture.DataStructure(i, 5) != 0)
                fill = pooledInBlack ? draw::kBlack : LegendColor(ThePicture, ThePicture.DataStructure(i, 4));
            surface.setFillColor(fill);
            // Must be repeated for each point: the box drawn around a flagged point leaves the
            // fill transparent for the next one.
            surface.setFillStyle(draw::Fill::Solid);
            if (ThePicture.PlotDataAsCircles_BlocksIfFalse) {
                surface.Circle(x, y, r, draw::kBlack);
            } else {
                // The block is centred on the data point: x = 50 with a width of 10 spans 45 to
                // 55.
                const double bx = ThePicture.DataBlockXSize;
                const double by = ThePicture.DataBlockYSize;
                surface.FilledBox(x - bx / 2, y - by / 2, x + bx / 2, y + by / 2, fill);
            }
            if (ThePicture.ShowLabels) {
                surface.setFontBold(ThePicture.LegendFontBold);
                surface.setFontItalic(ThePicture.LegendFontItalic);
                surface.setFontSize(double(ThePicture.LegendFontSize));
                surface.setFontName(ThePicture.LegendFontName);
                // The label starts one plot radius from the centre, clear of the circle. The same
                // offset is used when the point is drawn as a block, whatever the block's size.
                surface.setCurrentX(x + r);
                surface.setCurrentY(y);
                surface.Print(ThePicture.LabelInformation(i));
            }
            // The flag is rounded with halves to even, so 0.5 draws no box and 0.6 does. The
            // transparent fill keeps the point visible inside the box, which reaches two radii to
            // each side: radius 3 gives a box 12 wide.
            if (std::nearbyint(ThePicture.DataStructure(i, 6)) != 0) {
                surface.setFillStyle(draw::Fill::Transparent);
                surface.Box(x - 2 * r, y + 2 * r, x + 2 * r, y - 2 * r, draw::kBlack);
            }
            runtime::Pulse();
        }
    });
    // Points posted before the failure stay on the surface; the false answer tells the map kind
    // that its picture is incomplete.
    if (failure) {
        Show(kDrawingTheMap + failure->description);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Legend

void clsSpatialMapper::DrawLegend(clsMapStructure& ThePicture)
{
    // Checked before the bounds, so a missing legend box is a fault even when no legend would be
    // drawn.
    if (!ThePicture.ColorLegendPictureBox)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    draw::Surface& legendBox = *ThePicture.ColorLegendPictureBox;
    const bool printing = Printing(ThePicture);
    // Without both bounds there is no range to explain, so the screen's legend box is hidden.
    // Printing leaves its visibility alone and simply omits the legend.
    if (ThePicture.DataPlotMaximum() == kUnset || ThePicture.DataPlotMinimum() == kUnset) {
        if (!printing)
            legendBox.setVisible(false);
        return;
    }
    // Brings back a box that an earlier drawing without bounds has hidden.
    if (!printing)
        legendBox.setVisible(true);
    // A style other than continuous or categorical draws nothing and is no failure.
    const LegendStyle style = LegendOf(ThePicture).Style();
    if (style == LS_CONTINUOUS)
        DrawContinuousLegend(ThePicture);
    else if (style == LS_CATEGORICAL)
        DrawCategoricalLegend(ThePicture);
}

namespace {

// Labels go in the map window's legend box and on paper; the viewer's legend box and the
// legend editor's preview show the colours only.
bool LegendLabelsDrawn(const clsMapStructure& map)
{
    // On paper the box's NoLabels setting is ignored. The box pointer is used without a check, so
    // callers must make sure that it is set.
    return Printing(map) || !map.ColorLegendPictureBox->NoLabels();
}

draw::Surface& LegendBoxOf(const clsMapStructure& map)
{
    if (!map.ColorLegendPictureBox)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *map.ColorLegendPictureBox;
}

// The data map of a data screen marks the screening value beside its labelled legend.
LegendScreeningMark ScreeningMark(const clsMapStructure& map, bool abDrawTicks)
{
    // All three conditions must hold, so a legend without labels gets no mark even on a data
    // screen; an empty answer tells the legend engine so.
    if (abDrawTicks && map.PictureContent == 1 && State().DataScreenIsShown)
        return State().DecisionValue;
    return std::nullopt;
}

} // namespace

void clsSpatialMapper::DrawCategoricalLegend(clsMapStructure& ThePicture)
{
    // Called only for its check: it raises the fault for a missing legend box before
    // LegendLabelsDrawn uses the pointer.
    LegendBoxOf(ThePicture);
    CategoricalLegendEngine(ThePicture, LegendLabelsDrawn(ThePicture));
}

void clsSpatialMapper::DrawContinuousLegend(clsMapStructure& ThePicture)
{
    // The same check as for the categorical legend, and needed before LegendLabelsDrawn for the
    // same reason.
    LegendBoxOf(ThePicture);
    ContinuousLegendEngine(ThePicture, LegendLabelsDrawn(ThePicture));
}

void clsSpatialMapper::CategoricalLegendEngine(clsMapStructure& ThePicture, bool abDrawTicks)
{
    ColorLegend& legend = LegendOf(ThePicture).AsColorLegend();
    draw::Surface& box = LegendBoxOf(ThePicture);
    // The namespace qualifier is needed: inside the class the plain name would find this member
    // function instead of the free one. The returned text replaces the label in hand.
    m_labelText = graphics::CategoricalLegendEngine(ThePicture, legend, box, abDrawTicks,
                                                    ScreeningMark(ThePicture, abDrawTicks));
}

void clsSpatialMapper::ContinuousLegendEngine(clsMapStructure& ThePicture, bool abDrawTicks)
{
    ColorLegend& legend = LegendOf(ThePicture).AsColorLegend();
    draw::Surface& box = LegendBoxOf(ThePicture);
    // Qualified for the same reason as in the categorical engine, and it replaces the label in
    // hand as well.
    m_labelText = graphics::ContinuousLegendEngine(ThePicture, legend, box, abDrawTicks,
                                                   ScreeningMark(ThePicture, abDrawTicks));
}

void clsSpatialMapper::SetLabelFormatAndFont(int labelCounter, bool forLegend, bool forHorizontalAxis,
                                             clsMapStructure& ThePicture, draw::Surface& surface,
                                             const std::vector<double>& row)
{
    // Works on the member: a caller puts the plain text into m_labelText first and measures and
    // prints it afterwards, as DrawTickMarks does.
    FormatLabelAndSetFont(m_labelText, labelCounter, forLegend, forHorizontalAxis, ThePicture, surface, row);
}

// ---------------------------------------------------------------------------------------------
// Scale, titles, tick marks, level lines, working polygon, printer clip

bool clsSpatialMapper::SetMapScale(clsMapStructure& ThePicture)
{
    const auto failure = AttemptDrawing([&] {
        draw::Surface& surface = SurfaceOf(ThePicture);
        // The four values together define the world units for the steps that follow. If one setter
        // fails, those before it remain in force, and the caller still goes on with its other
        // steps.
        surface.setScaleHeight(ThePicture.ScaleHeight());
        surface.setScaleWidth(ThePicture.ScaleWidth());
        surface.setScaleLeft(ThePicture.ScaleLeft());
        surface.setScaleTop(ThePicture.Scaletop());
    });
    if (failure) {
        Show(kDrawingTheMap + QString::number(failure->number));
        return false;
    }
    return true;
}

bool clsSpatialMapper::DrawMapTitles(clsMapStructure& ThePicture)
{
    const double xmin = ThePicture.HorizontalPlotMinimum;
    const double xmax = ThePicture.HorizontalPlotMaximum;
    const double ymin = ThePicture.VerticalPlotMinimum;
    const double ymax = ThePicture.VerticalPlotMaximum;
    // The axis titles belong to the axes and go with them when GIS layers are shown. They are
    // drawn in one attempt that reports its failure, while the main title further down is drawn
    // quietly.
    if (!ThePicture.ShowingGIS) {
        const auto failure = AttemptDrawing([&] {
            draw::Surface& s = SurfaceOf(ThePicture);
            if (!ThePicture.TitleInformation)
                throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
            const clsTitles& titles = *ThePicture.TitleInformation;
            // The titles keep to the picture's edges: on screen the picture box's, on paper
            // the map window's, which the page holds with room to spare.
            const double sLeft = s.IsPrinter() ? ThePicture.Left : s.ScaleLeft();
            const double sBottom = s.IsPrinter() ? ThePicture.Bottom : s.ScaleTop() + s.ScaleHeight();
            if (s.IsPrinter())
                s.Print(QString());

            // The font must be set before the title is measured, because the width and height used
            // for centring depend on it.
            s.setFontName(titles.XTitleFontName);
            s.setFontSize(double(titles.XTitleFontSize));
            s.setFontBold(titles.XTitleFontBold);
            s.setFontItalic(titles.XTitleFontItalic);
            const QString& xTitle = ThePicture.XAxisTitle;
            // The position is a fraction of the axis: with xmin 0, xmax 100 and 0.5 the title is
            // centred on x = 50.
            const double x = xmin + (xmax - xmin) * ThePicture.XAxisTitleHorizontalPosition;
            s.setCurrentX(x - SignedTextWidth(s, xTitle) / 2);
            // Here the fraction runs from the axis down to the picture's lower edge: with ymin 0,
            // an edge at -20 and 0.5 the title is centred on y = -10.
            const double y = ymin - ThePicture.XAxisTitleVerticalPosition * (ymin - sBottom);
            s.setCurrentY(y - SignedTextHeight(s, xTitle) / 2);
            s.Print(xTitle);

            s.setFontName(titles.YTitleFontName);
            s.setFontSize(double(titles.YTitleFontSize));
            s.setFontBold(titles.YTitleFontBold);
            s.setFontItalic(titles.YTitleFontItalic);
            // Measured from the top of the axis downwards: with ymin 0, ymax 100 and 0.25 the
            // first character starts at y = 75. Only this start is set; the line break after each
            // print moves y on.
            s.setCurrentY(ymax - (ymax - ymin) * ThePicture.YAxisTitleVerticalPosition);
            // The fraction runs from the axis out to the left edge: with xmin 0, an edge at -10
            // and 0.5 the column stands at x = -5.
            const double column = xmin - ThePicture.YAxisTitleHorizontalPosition * (xmin - sLeft);
            // One character per line, reading downwards: each print ends with a line break.
            for (const QChar c : ThePicture.YAxisTitle) {
                const QString character(c);
                // Characters differ in width, so each is centred on the column by itself.
                s.setCurrentX(column - SignedTextWidth(s, character) / 2);
                s.Print(character);
            }
        });
        // A failure ends the step here, so the main title and the window's caption are not set
        // either.
        if (failure) {
            Show(QStringLiteral("An unexpected error occured while creating the titles. Err=") + failure->description);
            return false;
        }
    }

    draw::Surface* s = ThePicture.PictureBox();
    // Can be reached without a surface only when GIS layers are shown, since the axis titles above
    // fault on a missing one. It counts as success.
    if (!s)
        return true;
    const clsTitles* titles = ThePicture.TitleInformation.get();
    if (titles) {
        // Each property has its own attempt, so a font name the surface refuses does not keep the
        // size, bold or italic setting from being applied.
        Quietly([&] { s->setFontName(titles->MainTitleFontName); });
        Quietly([&] { s->setFontSize(double(titles->MainTitleFontSize)); });
        Quietly([&] { s->setFontBold(titles->MainTitleFontBold); });
        Quietly([&] { s->setFontItalic(titles->MainTitleFontItalic); });
    }
    // The title is printed only without GIS layers, though its font has been set in both cases and
    // stays on the surface for later steps.
    if (!ThePicture.ShowingGIS && titles) {
        const QString& title = ThePicture.Maintitle;
        // Horizontal position, vertical position and printing are separate attempts too: if one
        // position cannot be set, the title is still printed from where the text position stands.
        Quietly([&] {
            const double x = xmin + (xmax - xmin) * titles->MainTitleXPosition;
            s->setCurrentX(x - SignedTextWidth(*s, title) / 2);
        });
        Quietly([&] {
            // The fraction runs from the picture's top edge down to the plot: with the edge at
            // 120, ymax 100 and 0.5 the title is centred on y = 110.
            const double sTop = s->IsPrinter() ? ThePicture.Top : s->ScaleTop();
            const double y = sTop - titles->MainTitleYPosition * (sTop - ymax);
            s->setCurrentY(y - SignedTextHeight(*s, title) / 2);
        });
        Quietly([&] { s->Print(title); });
    }
    // The caption is set with or without GIS layers, so the window still names the map when no
    // title is drawn on it.
    if (!s->IsPrinter() && ThePicture.TheForm) {
        MapWindowHost& form = *ThePicture.TheForm;
        Quietly([&] { form.setCaption(ThePicture.Maintitle); });
        // Replaces the plain caption set just before, which therefore remains if the longer one
        // fails. The title "Site" with layers 0 to 5 becomes "Site Layer:(0,5)".
        if (State().DataIsThreeDimensional)
            Quietly([&] {
                form.setCaption(ThePicture.Maintitle + QStringLiteral(" Layer:(")
                                + runtime::GeneralNumberText(ThePicture.LayerMinimum) + QStringLiteral(",")
                                + runtime::GeneralNumberText(ThePicture.LayerMaximum) + QStringLiteral(")"));
            });
    }
    return true;
}

bool clsSpatialMapper::DrawTickMarks(clsMapStructure& ThePicture)
{
    const auto failure = AttemptDrawing([&] {
        draw::Surface& s = SurfaceOf(ThePicture);
        const double xmin = ThePicture.HorizontalPlotMinimum;
        const double xmax = ThePicture.HorizontalPlotMaximum;
        const double ymin = ThePicture.VerticalPlotMinimum;
        const double ymax = ThePicture.VerticalPlotMaximum;
        // Ticks are sized by the map's window, not by the plot, and reach this far to either side
        // of the axis: a window 200 high gives 3 each way.
        const double tickHeight = 0.015 * (ThePicture.Top - ThePicture.Bottom);
        // Each axis's six numbers read apart from their neighbours.
        std::vector<double> xs, ys;
        for (int i = 0; i <= 5; ++i) {
            // Five equal steps give six numbers with both ends included: 0 to 100 yields 0, 20,
            // 40, 60, 80 and 100. Both rows are complete before the first label, because
            // formatting takes the whole row.
            xs.push_back(xmin + (xmax - xmin) / 5 * i);
            ys.push_back(ymin + (ymax - ymin) / 5 * i);
        }
        for (int i = 0; i <= 5; ++i) {
            const double x = xs[std::size_t(i)];
            s.Line(x, ymin + tickHeight, x, ymin - tickHeight, draw::kBlack);
            // The plain text goes in first, then comes format and font, and only then is the label
            // measured. Centring by the unformatted text or the previous font would put it off its
            // tick.
            m_labelText = runtime::GeneralNumberText(x);
            SetLabelFormatAndFont(i, false, true, ThePicture, s, xs);
            s.setCurrentX(x - SignedTextWidth(s, m_labelText) / 2);
            s.setCurrentY(ymin - (ymin - ThePicture.Bottom) * ThePicture.XAxisVerticalPosition
                          + SignedTextHeight(s, m_labelText) / 2);
            s.Print(m_labelText);
        }
        const double tickWidth = 0.015 * (ThePicture.Right - ThePicture.Left);
        for (int j = 0; j <= 5; ++j) {
            const double y = ys[std::size_t(j)];
            s.Line(xmin - tickWidth, y, xmin + tickWidth, y, draw::kBlack);
            m_labelText = runtime::GeneralNumberText(y);
            SetLabelFormatAndFont(j, false, false, ThePicture, s, ys);
            // The full width is taken off, so labels of different lengths all end at the same x
            // beside the axis.
            s.setCurrentX(xmin - (xmin - ThePicture.Left) * ThePicture.YAxisHorizontalPosition
                          - SignedTextWidth(s, m_labelText));
            // Half the height is taken off to centre the label on its tick.
            s.setCurrentY(y - SignedTextHeight(s, m_labelText) / 2);
            s.Print(m_labelText);
        }
    });
    // Ticks and labels drawn before the failure stay; the axis lines come from Axes and do not
    // depend on this result.
    if (failure) {
        Show(QStringLiteral("An unexpected error occured while drawing the tick marks. Err=")
             + QString::number(failure->number));
        return false;
    }
    return true;
}

void clsSpatialMapper::DrawDataLevelLines(clsMapStructure& ThePicture)
{
    const ProgramState& state = State();
    // Level lines belong to three-dimensional work only; otherwise the level arrays are not
    // touched.
    if (!state.ThreeDimensionalFramework)
        return;
    draw::Surface& s = SurfaceOf(ThePicture);
    const double xmin = ThePicture.HorizontalPlotMinimum;
    const double xmax = ThePicture.HorizontalPlotMaximum;
    const double ymin = ThePicture.VerticalPlotMinimum;
    const double ymax = ThePicture.VerticalPlotMaximum;
    // The lines take the surface's current foreground colour, unlike the axes, which are black.
    const draw::Color colour = s.ForeColor();
    // The switch is tested before the bounds are read, so the levels of a direction that is turned
    // off need not be filled.
    const auto vertical = [&](bool on, const runtime::Array1<double>& levels) {
        if (on)
            for (long k = levels.LBound(); k <= levels.UBound(); ++k)
                s.Line(levels(k), ymin, levels(k), ymax, colour);
    };
    const auto horizontal = [&](bool on, const runtime::Array1<double>& levels) {
        if (on)
            for (long k = levels.LBound(); k <= levels.UBound(); ++k)
                s.Line(xmin, levels(k), xmax, levels(k), colour);
    };
    const auto& properties = state.PictureProperties;
    // A section plots z upwards, so the z levels are its horizontal lines and the vertical ones
    // come from x or y. XZ is tested first and wins if both flags are set; with neither, or
    // without properties, the plan view's x and y levels are used.
    if (properties && properties->ShowingXZ) {
        vertical(state.ShowXDataLevelLines, state.XDataLevels);
        horizontal(state.ShowZDataLevelLines, state.ZDataLevels);
    } else if (properties && properties->ShowingYZ) {
        vertical(state.ShowYDataLevelLines, state.YDataLevels);
        horizontal(state.ShowZDataLevelLines, state.ZDataLevels);
    } else {
        vertical(state.ShowXDataLevelLines, state.XDataLevels);
        horizontal(state.ShowYDataLevelLines, state.YDataLevels);
    }
}

void clsSpatialMapper::RedisplayWorkingPolygon(clsMapStructure& ThePicture)
{
    const draw::Surface& s = SurfaceOf(ThePicture);
    const ProgramState& state = State();
    // The working polygon exists only on screen, while a selection or space definition tool is on,
    // and needs a window to show it. In any other case the map is drawn without it.
    if (s.IsPrinter() || !(state.SelectToolOn || state.SpaceDefinitionToolOn) || !ThePicture.TheForm)
        return;
    modMapProducts::ShowPolygonLinesOnMap(*ThePicture.TheForm);
    ThePicture.TheForm->PositionPolygonLineControls();
}

draw::ClipState clsSpatialMapper::SetPrinterClipRegion(draw::Surface& printer, double pageLeft, double pageBottom,
                                                       double pageRight, double pageTop, double clipLeft,
                                                       double clipBottom, double clipRight, double clipTop)
{
    const double pageWidth = pageRight - pageLeft;
    const double pageHeight = pageTop - pageBottom;
    // Both extents are divisors below, so a zero one raises the fault before the printer's clip is
    // touched.
    if (pageWidth == 0 || pageHeight == 0)
        throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);
    // Read before the change and returned, so that the caller can hand it to
    // RestorePrinterClipRegion.
    const draw::ClipState saved = printer.Clip();
    // Device pixels straight from world units: a plot less than one unit tall keeps its height.
    const double sx = printer.Width() / pageWidth;
    const double sy = printer.Height() / pageHeight;
    // Device y runs down from the page's top while world y runs up, hence pageTop minus the clip's
    // edge. With a page from 0 to 100 printed 500 pixels high, sy is 5, and a clip from 10 to 90
    // covers pixels 50 to 450.
    const QPointF topLeft((clipLeft - pageLeft) * sx, (pageTop - clipTop) * sy);
    const QPointF bottomRight((clipRight - pageLeft) * sx, (pageTop - clipBottom) * sy);
    // A reversed axis can put the corners in the wrong order; normalized swaps them so that width
    // and height are not negative.
    printer.setClip(draw::ClipState{true, QRectF(topLeft, bottomRight).normalized()});
    return saved;
}

void clsSpatialMapper::RestorePrinterClipRegion(draw::Surface& printer, const draw::ClipState& savedState)
{
    // Expects the state SetPrinterClipRegion returned and puts it back whole, including whether a
    // clip was active at all.
    printer.setClip(savedState);
}

} // namespace graphics
