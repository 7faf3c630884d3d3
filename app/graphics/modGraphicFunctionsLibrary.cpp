/*
 * Prepares a map structure for drawing: which slab of the model is shown, which blocks and samples
 * fall in it, the value range to plot and the window that fits the picture box. The three view
 * flags (XY, XZ, YZ) steer nearly every step by choosing the horizontal and vertical coordinate
 * and the one the slab cuts. Layer bounds have to be set before samples are loaded, because the
 * loaders filter against the bounds stored in the map. The fitting functions return a window as
 * left, top, width and a negative height, which SetMapScaleAndZoom then stores in the map, the
 * picture properties and the map window. Model arrays are numbered from 1 with x running fastest,
 * then y, then z.
 */
#include "app/graphics/modGraphicFunctionsLibrary.h"

#include "app/graphics/PrintedMapPage.h"
#include "app/modelling/modMinimumAndMaximum.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/OneOf.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace modGraphicFunctionsLibrary {

using graphics::clsMapStructure;
using modMinimumAndMaximum::MaximumOfTwo;
using modMinimumAndMaximum::MinimumOfTwo;

namespace {

// Marks a value that is not set. It is compared exactly, so a value merely close to it counts as
// data.
constexpr double kUnset = -1E+20;
constexpr double kRangeStart = 1E+20;
constexpr double kEqualRangeWidening = 1E-8;

using runtime::OneOf;

// A running minimum and maximum over the values that are set, starting from the first of them:
// a start of its own would stand in for the minimum of values all above it.
struct RunningRange {
    double minimum = kRangeStart;
    double maximum = -kRangeStart;
    bool taken = false;

    // Skips the marker and lets the first number set both ends: 3, -1E+20, 7 gives the range 3 to
    // 7.
    void Take(double value)
    {
        if (value == kUnset)
            return;
        if (!taken && !std::isnan(value)) {
            minimum = maximum = value;
            taken = true;
            return;
        }
        if (minimum > value)
            minimum = value;
        if (!(maximum >= value))
            maximum = value;
    }
    void TakeFrom(const runtime::Array1<double>& values)
    {
        for (long i = 1; i <= values.UBound(); ++i)
            Take(values(i));
    }
    // If no value was taken, this stores the inverted start range, 1E+20 down to -1E+20. The
    // comparison reads both ends back from the map, so it sees what the map really holds; a lone
    // value 5 becomes the range 5 to 5.00000001, which keeps the span from being zero.
    void StoreIn(clsMapStructure& map) const
    {
        map.setDataPlotMinimum(minimum);
        map.setDataPlotMaximum(maximum);
        if (map.DataPlotMinimum() == map.DataPlotMaximum())
            map.setDataPlotMaximum(map.DataPlotMinimum() + kEqualRangeWidening);
    }
};

// An empty range is one whose minimum lies above its maximum, the same pair RunningRange starts
// from.
void StoreEmptyRange(clsMapStructure& map)
{
    map.setDataPlotMinimum(kRangeStart);
    map.setDataPlotMaximum(-kRangeStart);
}

// Target layer bounds, shared by the grid and the data-level slabs (the slab bounds are in the
// picture properties already).
void SetTargetLayerBounds(const clsPictureProperties& picture, bool threeDimensional, clsMapStructure& target)
{
    // The slab is cut across the view, so the XY view takes its bounds from z, XZ from y and YZ
    // from x. Two-dimensional data gets 0 to 0 in the XY view, and in the side views the target
    // keeps the bounds it had.
    if (picture.ShowingXY) {
        target.LayerMinimum = threeDimensional ? picture.ZCrossMin : 0;
        target.LayerMaximum = threeDimensional ? picture.ZCrossMax : 0;
    }
    if (threeDimensional) {
        if (picture.ShowingXZ) {
            target.LayerMinimum = picture.YCrossMin;
            target.LayerMaximum = picture.YCrossMax;
        }
        if (picture.ShowingYZ) {
            target.LayerMinimum = picture.XCrossMin;
            target.LayerMaximum = picture.XCrossMax;
        }
    }
}

// A usable picture box: one with an outer size in both directions.
std::optional<std::pair<double, double>> BoxSize(const draw::Surface* box)
{
    // The fitting functions divide by both sizes, so a box without an extent is turned away here.
    if (!box || box->Width() == 0 || box->Height() == 0)
        return std::nullopt;
    return std::make_pair(double(box->Width()), double(box->Height()));
}

// What a map is fitted to: the picture box, also on paper, which shows the screen's window.
std::optional<std::pair<double, double>> BoxSize(const clsMapStructure& map)
{
    const draw::Surface* box = map.PictureBox();
    // A missing box also goes to the overload above, which answers with no size; only a printer
    // needs the page calculation below.
    if (!box || !box->IsPrinter())
        return BoxSize(box);
    const QSizeF picture = graphics::PrintedMapPage(*box, map.TheForm).PictureSize();
    return std::make_pair(picture.width(), picture.height());
}

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The slab's blocks in picture order, each with its model block number, for the view shown.
template <class Visit>
void WalkSlabBlocks(clsMapStructure& map, const clsGeospatialParameters& grid, const clsPictureProperties& picture,
                    long zSlab, long xSlab, long ySlab, Visit visit)
{
    // Visits run row by row from the vertical start upwards, and i counts the blocks of the slab
    // from 1. The visitor gets i as the position in the picture and the second number as the
    // position in the model arrays. With no view flag on, only the caption is set and nothing is
    // visited.
    const long nx = grid.NumberOfX();
    const long ny = grid.NumberOfY();
    const long nz = grid.NumberOfZ();
    // The product is taken in 64 bits, because a large grid can exceed a 32-bit long even when
    // each count fits.
    map.BlockResolutionCaption = QStringLiteral("Blocks: ") + QString::number(nx) + QStringLiteral(" x ")
                                 + QString::number(ny) + QStringLiteral(" x ") + QString::number(nz)
                                 + QStringLiteral("=") + QString::number(qint64(nx) * ny * nz);
    long i = 0;
    if (picture.ShowingXY) {
        map.setNumberOfHorizontalBlocks(qint32(nx));
        map.setNumberOfVerticalBlocks(qint32(ny));
        map.HorizontalBlockSize = grid.XSize();
        map.VerticalBlockSize = grid.YSize();
        map.HorizontalBlockStart = grid.XBegin();
        map.VerticalBlockStart = grid.yBegin();
        // In a grid of 4 x 3 x 2 blocks, layer 2, row 3, column 2 is picture block 10 and model
        // block 2 + 4 * 2 + 12 * 1 = 22.
        for (long r = 1; r <= ny; ++r)
            for (long c = 1; c <= nx; ++c)
                visit(++i, c + nx * (r - 1) + nx * ny * (zSlab - 1));
    } else if (picture.ShowingXZ) {
        map.setNumberOfHorizontalBlocks(qint32(nx));
        map.setNumberOfVerticalBlocks(qint32(nz));
        map.HorizontalBlockSize = grid.XSize();
        map.VerticalBlockSize = grid.ZSize();
        map.HorizontalBlockStart = grid.XBegin();
        map.VerticalBlockStart = grid.ZBegin();
        // Rows are layers here and the y slab is fixed: in the same 4 x 3 x 2 grid, y slab 2,
        // column 3, layer 2 is model block 3 + 4 * 1 + 12 * 1 = 19.
        for (long r = 1; r <= nz; ++r)
            for (long c = 1; c <= nx; ++c)
                visit(++i, c + nx * (ySlab - 1) + nx * ny * (r - 1));
    } else if (picture.ShowingYZ) {
        map.setNumberOfHorizontalBlocks(qint32(ny));
        map.setNumberOfVerticalBlocks(qint32(nz));
        map.HorizontalBlockSize = grid.YSize();
        map.VerticalBlockSize = grid.ZSize();
        map.HorizontalBlockStart = grid.yBegin();
        map.VerticalBlockStart = grid.ZBegin();
        // Columns run along y and the x slab is fixed: x slab 4, column 2, layer 1 of that grid is
        // model block 4 + 4 * 1 + 0 = 8.
        for (long r = 1; r <= nz; ++r)
            for (long c = 1; c <= ny; ++c)
                visit(++i, xSlab + nx * (c - 1) + nx * ny * (r - 1));
    }
}

// Indices into the role position array given to LoadDataForPosting. They are not field numbers:
// the field of a role is the array's entry at that index.
enum Role : long { RoleName = 0, RoleCAS = 1, RoleEasting = 2, RoleNorthing = 3, RoleDepth = 4, RoleDetect = 6, RoleMedia = 7 };

} // namespace

// ---- Picture-content codes ----

bool IsDataPictureState(long pictureContent)
{
    return OneOf(pictureContent, {1, 11, 13, 18, 19, 20, 32});
}

bool IsGriddedResultState(long pictureContent)
{
    return OneOf(pictureContent, {7, 8, 9, 10, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33});
}

bool IsDataPostingPictureState(long pictureContent, long workspaceFileType)
{
    // Code 13 is the one code whose answer depends on the workspace file type; for the others that
    // argument is ignored.
    if (pictureContent == 13)
        return workspaceFileType == 1;
    // This list overlaps both lists above without covering either: the gridded results 27 to 31
    // and the data pictures 11 and 32 are left out.
    return OneOf(pictureContent, {1, 7, 8, 9, 10, 14, 17, 18, 19, 20, 23, 24, 25, 26, 33});
}

// ---- Layer bounds and extent ----

void SetGridLayerBounds(clsPictureProperties& picture, long& zSlab, long& ySlab, long& xSlab,
                        const clsGeospatialParameters& grid, bool threeDimensional, clsMapStructure& target)
{
    // A slab number of zero or past the last slab goes back to 1, and the caller sees the change
    // because the numbers are passed by reference. The slabs come in the order z, y, x here but z,
    // x, y in SetDataLevelLayerBounds and the block functions; all are of type long, so a swapped
    // pair would compile.
    if (zSlab == 0 || zSlab > grid.NumberOfZ())
        zSlab = 1;
    if (ySlab == 0 || ySlab > grid.NumberOfY())
        ySlab = 1;
    if (xSlab == 0 || xSlab > grid.NumberOfX())
        xSlab = 1;

    // Slabs count from 1, so with a start of 10 and a size of 5 slab 3 spans 20 to 25. Only
    // directions whose view is on are updated; the others keep their earlier bounds in the picture
    // properties.
    if (picture.ShowingXY) {
        picture.ZCrossMin = grid.ZBegin() + double(zSlab - 1) * grid.ZSize();
        picture.ZCrossMax = grid.ZBegin() + double(zSlab) * grid.ZSize();
    }
    if (picture.ShowingXZ) {
        picture.YCrossMin = grid.yBegin() + double(ySlab - 1) * grid.YSize();
        picture.YCrossMax = grid.yBegin() + double(ySlab) * grid.YSize();
    }
    if (picture.ShowingYZ) {
        picture.XCrossMin = grid.XBegin() + double(xSlab - 1) * grid.XSize();
        picture.XCrossMax = grid.XBegin() + double(xSlab) * grid.XSize();
    }
    SetTargetLayerBounds(picture, threeDimensional, target);
}

void SetDataLevelLayerBounds(long& zSlab, long& xSlab, long& ySlab, const runtime::Array1<long>& levelCounts,
                             clsPictureProperties& picture, const runtime::Array1<double>& depthLevels,
                             const runtime::Array1<double>& northingLevels,
                             const runtime::Array1<double>& eastingLevels, bool threeDimensional,
                             clsMapStructure& target)
{
    // Slab k needs levels k and k + 1.
    if (zSlab == 0 || zSlab >= levelCounts(2))
        zSlab = 1;
    // The counts are indexed from 0 in the order easting, northing, depth. Four levels make three
    // slabs, so slab 4 goes back to 1.
    if (xSlab == 0 || xSlab >= levelCounts(0))
        xSlab = 1;
    if (ySlab == 0 || ySlab >= levelCounts(1))
        ySlab = 1;

    // The level arrays are read from index 1. A direction on show needs at least two levels, since
    // even slab 1 reads levels 1 and 2.
    if (picture.ShowingXY) {
        picture.ZCrossMin = depthLevels(zSlab);
        picture.ZCrossMax = depthLevels(zSlab + 1);
    }
    if (picture.ShowingXZ) {
        picture.YCrossMin = northingLevels(ySlab);
        picture.YCrossMax = northingLevels(ySlab + 1);
    }
    if (picture.ShowingYZ) {
        picture.XCrossMin = eastingLevels(xSlab);
        picture.XCrossMax = eastingLevels(xSlab + 1);
    }
    SetTargetLayerBounds(picture, threeDimensional, target);
}

bool FitExtentToPictureBox(const draw::Surface& pictureBox, double xMinimum, double xMaximum, double yMinimum,
                           double yMaximum, double& top, double& height, double& width, double& left)
{
    // When there is no usable size, the four results keep the values the caller had in them.
    const auto box = BoxSize(&pictureBox);
    if (!box)
        return false;
    return FitExtentToBox(box->first, box->second, xMinimum, xMaximum, yMinimum, yMaximum, top, height, width, left);
}

bool FitExtentToBox(double boxWidth, double boxHeight, double xMinimum, double xMaximum, double yMinimum,
                    double yMaximum, double& top, double& height, double& width, double& left)
{
    if (boxWidth == 0 || boxHeight == 0 || !std::isfinite(boxWidth) || !std::isfinite(boxHeight))
        return false;
    const double aspect = boxWidth / std::abs(boxHeight);

    // Each side gets 2.5 % of the extent as padding, so 0 to 100 becomes -2.5 to 102.5, a padded
    // width of 105.
    const double dx = 0.025 * (xMaximum - xMinimum);
    const double xl = xMinimum - dx;
    const double paddedX = (xMaximum + dx) - xl;
    const double dy = 0.025 * (yMaximum - yMinimum);
    const double yt = yMaximum + dy;
    const double paddedY = yt - (yMinimum - dy);
    // Both sizes zero means a single point, for which no proportion can be formed. One zero alone
    // is allowed: the other direction then decides the size.
    if (paddedX == 0 && paddedY == 0)
        return false;

    double w, h;
    // The direction that is relatively longer keeps its padded size and the other grows until the
    // window has the proportions of the box. In a box of 200 x 100 (aspect 2), a padded extent of
    // 105 x 105 has ratio 1, so the height stays 105 and the width becomes 210.
    if (paddedX / paddedY >= aspect) {
        w = paddedX;
        h = paddedX * (1 / aspect);
    } else {
        h = paddedY;
        w = paddedY * aspect;
    }
    // The added space is split evenly, which keeps the data centred: in that example the left edge
    // moves from -2.5 to -55 and the right edge lands on 155, with the top still at 102.5.
    const double l = xl - (w - paddedX) / 2;
    const double t = yt + (h - paddedY) / 2;
    // Checked on local copies, so an infinite or undefined extent leaves the caller's four values
    // untouched.
    if (!Finite({w, h, l, t}))
        return false;
    width = w;
    // Map coordinates grow upwards while the scale runs from the top down, so the height is handed
    // out negative and top + height is the lower edge.
    height = -h;
    left = l;
    top = t;
    return true;
}

void SetMapScaleAndZoom(clsMapStructure& map, clsPictureProperties& picture, double left, double width, double top,
                        double height, graphics::MapWindowHost* mapWindow)
{
    // On a printer the map's scale comes from the page layout. The zoom scale in the picture
    // properties and the map window are left alone, so printing does not disturb the view on the
    // screen.
    if (map.PictureBox() && map.PictureBox()->IsPrinter()) {
        draw::Surface& printer = *map.PictureBox();
        const graphics::PrintedMapPage::Layout page =
            graphics::PrintedMapPage(printer, mapWindow ? mapWindow : map.TheForm).For(left, top, width, height);
        map.setScaleLeft(page.scale.left);
        map.setScaletop(page.scale.top);
        map.setScaleWidth(page.scale.width);
        map.setScaleHeight(page.scale.height);
        printer.setTextMagnification(page.textMagnification);
    } else {
        map.setScaleLeft(left);
        map.setScaletop(top);
        map.setScaleWidth(width);
        map.setScaleHeight(height);
        // GetStoredZoomScale returns these four values, which makes them the record of the last
        // window set for the screen.
        picture.ZoomScaleLeft = left;
        picture.ZoomScaleTop = top;
        picture.ZoomScaleWidth = width;
        picture.ZoomScaleHeight = height;
        if (mapWindow) {
            // The window only remembers the scale for its mouse tools; a window that refuses
            // one of them must not stop the drawing.
            const auto ignoringFailure = [](auto&& assign) {
                try {
                    assign();
                } catch (const std::exception&) {
                }
            };
            // Each assignment has its own guard, so a refusal of one does not keep the remaining
            // ones from being tried.
            ignoringFailure([&] { mapWindow->setPictureScaleLeft(map.ScaleLeft()); });
            ignoringFailure([&] { mapWindow->setPictureScaleHeight(map.ScaleHeight()); });
            ignoringFailure([&] { mapWindow->setPictureScaleTop(map.Scaletop()); });
            ignoringFailure([&] { mapWindow->setPictureScaleWidth(map.ScaleWidth()); });
        }
    }
    // The window asked for, also on paper, where the scale above can differ from it. Because the
    // height is negative, a top of 102.5 and a height of -105 give a bottom of -2.5.
    map.Left = left;
    map.Right = left + width;
    map.Top = top;
    map.Bottom = top + height;
}

// ---- Block grids and posted data ----

void SetupResultBlockGrid(clsMapStructure& map, const clsGeospatialParameters& grid,
                          const clsPictureProperties& picture, long zSlab, long xSlab, long ySlab,
                          const runtime::Array1<bool>& inclusion, const runtime::Array1<double>& values)
{
    // Both arrays are read by model block number, so they have to span the whole grid and not just
    // the slab shown.
    WalkSlabBlocks(map, grid, picture, zSlab, xSlab, ySlab, [&](long i, long g) {
        map.setIncludeTheBlock(i, inclusion(g));
        map.setBlockValue(i, values(g));
    });
}

void SetupGridMapBlocks(clsMapStructure& map, const clsGeospatialParameters& grid,
                        const clsPictureProperties& picture, long zSlab, long xSlab, long ySlab,
                        const runtime::Array1<bool>& inclusion)
{
    // Only the inclusion flags are filled; the map's block values are not touched.
    WalkSlabBlocks(map, grid, picture, zSlab, xSlab, ySlab,
                   [&](long i, long g) { map.setIncludeTheBlock(i, inclusion(g)); });
}

void SetupJudgementBlockGrid(clsMapStructure& map, const clsGeospatialParameters& judgementGrid,
                             const clsPictureProperties&, long layer, const ValueGrid3& values)
{
    // This grid is laid out in plan view whatever the view flags say. The layer is used as passed,
    // without the reset to 1 that the slab numbers get elsewhere, so the caller has to give one
    // that exists.
    const long nx = judgementGrid.NumberOfX();
    const long ny = judgementGrid.NumberOfY();
    const long nz = judgementGrid.NumberOfZ();
    map.BlockResolutionCaption = QStringLiteral("Rows: ") + QString::number(ny) + QStringLiteral(" Columns:  ")
                                 + QString::number(nx) + QStringLiteral(" Layers: ") + QString::number(nz);
    map.setNumberOfHorizontalBlocks(qint32(nx));
    map.setNumberOfVerticalBlocks(qint32(ny));
    map.HorizontalBlockSize = judgementGrid.XSize();
    map.VerticalBlockSize = judgementGrid.YSize();
    map.HorizontalBlockStart = judgementGrid.XBegin();
    map.VerticalBlockStart = judgementGrid.yBegin();
    long i = 0;
    for (long r = 1; r <= ny; ++r) {
        for (long c = 1; c <= nx; ++c) {
            ++i;
            map.setIncludeTheBlock(i, true);
            // The values are nested by column, then row, then layer, while i runs along each row
            // first.
            map.setBlockValue(i, values(c)(r)(layer));
        }
    }
}

void LoadDataForPosting(clsMapStructure& map, long labelField, const clsMediaData& media, long numberOfUserFields,
                        dao::Database& database, bool threeDimensional, bool showingXY, bool showingXZ,
                        bool showingYZ, const PostingSamples& samples, long currentContaminantIndex,
                        long numberOfContaminants, const runtime::Array1<long>& rolePositions)
{
    // These five arrays have to be present on every call. The row keys are needed only when labels
    // are on, and the marks only when marksOn is set.
    const auto& x = *samples.eastings;
    const auto& y = *samples.northings;
    const auto& z = *samples.depths;
    const auto& value = *samples.values;
    const auto& inclusion = *samples.inclusion;

    map.ShowLabels = labelField <= numberOfUserFields;
    std::optional<dao::Recordset> selected;
    if (map.ShowLabels) {
        // Seek works on a table-type recordset with a current index, so both are set up before the
        // first label is asked for. Without labels the table is not opened, and labelOf must not
        // be called.
        selected.emplace(database.OpenRecordset(QStringLiteral("Selected Data"), dao::RecordsetType::Table));
        selected->SetIndex(QStringLiteral("TableIndexer"));
    }

    const auto inSlab = [&](long i) {
        return !threeDimensional
               || PointIsInDisplayedLayer(showingXY, showingXZ, showingYZ, x(i), y(i), z(i), map.LayerMinimum,
                                          map.LayerMaximum);
    };
    // A first pass counts the samples to be shown, so that the map knows the number of data before
    // any row is written. Both passes use the same test, which makes p end exactly at this count.
    long count = 0;
    for (long i = 1; i <= samples.count; ++i)
        if (inSlab(i))
            ++count;
    map.setNumberOfData(qint32(count));

    // A contaminant index past the last real contaminant stands for the pooled data.
    const bool pooled = currentContaminantIndex > numberOfContaminants;
    // Role positions count from 1 and label fields from 0, so a role at position 3 matches label
    // field 2.
    const auto isRole = [&](long role) { return rolePositions(role) - 1 == labelField; };
    const auto labelOf = [&](long i) -> QString {
        // The last four fields of the table count as the plotted value: with 20 fields, numbered 0
        // to 19, that is 16 and up. A value that is not set gives an empty label.
        if (labelField >= selected->FieldCount() - 4) {
            // "Plotted Value"
            return value(i) == kUnset ? QString() : runtime::Format(value(i), map.LegendFontType);
        }
        // Pooled samples skip this block when the label is the name, the CAS or the detect field;
        // those get the fixed texts at the end.
        if (!pooled || !(isRole(RoleName) || isRole(RoleCAS) || isRole(RoleDetect))) {
            // A key of zero or less leads to no table row, and pooled samples are not looked up
            // either. Their label comes from the sample's own coordinates or the current media
            // where the field allows it, and is otherwise the fixed word.
            if ((*samples.rowKeys)(i) <= 0 || pooled) {
                QString label = pooled ? QStringLiteral("Pooled") : QStringLiteral("Dup");
                if (isRole(RoleEasting))
                    label = runtime::GeneralNumberText(x(i));
                else if (isRole(RoleNorthing))
                    label = runtime::GeneralNumberText(y(i));
                else if (isRole(RoleDepth))
                    label = runtime::GeneralNumberText(z(i));
                else if (isRole(RoleMedia))
                    label = media.MediaString(media.MediaID());
                return label;
            }
            // A sample with a row of its own is found by its key, and the field is then read by
            // its number counted from 0. A null field becomes an empty label.
            selected->Seek(QStringLiteral("="), {dao::Value(qint32((*samples.rowKeys)(i)))});
            const dao::Value field = selected->Fields(int(labelField)).Value();
            return field.isNull() ? QString() : field.toString();
        }
        return isRole(RoleName) ? QStringLiteral("Pooled Data") : QStringLiteral("NA");
    };

    long p = 0;
    for (long i = 1; i <= samples.count; ++i) {
        if (!inSlab(i))
            continue;
        ++p;
        // Columns 1 and 2 take the horizontal and vertical coordinate of the view, so the drawing
        // can use them without knowing which view is on.
        if (showingXY) {
            map.setDataStructure(p, 1, x(i));
            map.setDataStructure(p, 2, y(i));
        } else if (showingXZ) {
            map.setDataStructure(p, 1, x(i));
            map.setDataStructure(p, 2, z(i));
        } else if (showingYZ) {
            map.setDataStructure(p, 1, y(i));
            map.setDataStructure(p, 2, z(i));
        }
        map.setDataStructure(p, 4, value(i));
        // Truth values are kept in the numeric table as -1 for true and 0 for false, here and in
        // column 6.
        map.setDataStructure(p, 5, inclusion(i) ? -1 : 0);
        if (map.ShowLabels)
            map.setLabelInformation(p, labelOf(i));
        map.setDataStructure(p, 6, samples.marksOn && (*samples.marks)(i) ? -1 : 0);
    }
    if (selected)
        selected->Close();
}

void LoadNewSampleLocations(clsMapStructure& map, long count, bool threeDimensional,
                            const clsPictureProperties& picture, const runtime::Array1<double>& eastings,
                            const runtime::Array1<double>& northings, const runtime::Array1<double>& depths,
                            bool printLayer)
{
    // The same two-pass scheme as for posted samples: count with this test, announce the number,
    // then fill with the test repeated.
    const auto inSlab = [&](long k) {
        return !threeDimensional
               || PointIsInDisplayedLayer(picture.ShowingXY, picture.ShowingXZ, picture.ShowingYZ, eastings(k),
                                          northings(k), depths(k), map.LayerMinimum, map.LayerMaximum);
    };
    long inside = 0;
    for (long k = 1; k <= count; ++k)
        if (inSlab(k))
            ++inside;
    map.setNumberOfNewSamples(qint32(inside));
    map.PrintLayerWithNewSampleLocation = printLayer;

    long p = 0;
    for (long k = 1; k <= count; ++k) {
        if (!inSlab(k))
            continue;
        ++p;
        if (picture.ShowingXY) {
            map.setNewDataStructure(p, 1, eastings(k));
            map.setNewDataStructure(p, 2, northings(k));
            // Column 3 takes the coordinate across the view. The side views below fill it in any
            // case, the XY view only for three-dimensional data.
            if (threeDimensional)
                map.setNewDataStructure(p, 3, depths(k));
        } else if (picture.ShowingXZ) {
            map.setNewDataStructure(p, 1, eastings(k));
            map.setNewDataStructure(p, 2, depths(k));
            map.setNewDataStructure(p, 3, northings(k));
        } else if (picture.ShowingYZ) {
            map.setNewDataStructure(p, 1, northings(k));
            map.setNewDataStructure(p, 2, depths(k));
            map.setNewDataStructure(p, 3, eastings(k));
        }
    }
}

// ---- Map window and value ranges ----

void GetStoredZoomScale(const clsPictureProperties& picture, double& left, double& top, double& height,
                        double& width)
{
    // The results come in the order left, top, height, width, whereas SetMapScaleAndZoom takes
    // left, width, top, height; passing them on by position would mix them up.
    left = picture.ZoomScaleLeft;
    top = picture.ZoomScaleTop;
    height = picture.ZoomScaleHeight;
    width = picture.ZoomScaleWidth;
}

void ComputeResultPlotRange(clsMapStructure& map, long pictureContent, const runtime::Array1<double>& postedValues,
                            const runtime::Array1<double>* resultValues)
{
    StoreEmptyRange(map);
    RunningRange range;
    // Code 13 posts its samples whatever the workspace file type here.
    if (pictureContent == 13 || IsDataPostingPictureState(pictureContent, 0))
        range.TakeFrom(postedValues);
    // For these codes the range comes from the posted samples alone. Code 8, for instance, goes on
    // and merges both sources: samples from 2 to 9 and results from 4 to 12 give 2 to 12.
    if (!OneOf(pictureContent, {1, 7, 10, 13, 18, 19, 20})) {
        // Without a result array the map keeps the empty range stored at the start, even if
        // samples were already taken.
        if (!resultValues)
            return;
        range.TakeFrom(*resultValues);
    }
    // These two codes have a fixed scale of 0 to 1, which replaces whatever the data gave.
    if (pictureContent == 9 || pictureContent == 23) {
        range.minimum = 0;
        range.maximum = 1;
        range.taken = true;
    }
    range.StoreIn(map);
}

void ComputeGridPlotRange(clsMapStructure& map, const ValueGrid3& grid)
{
    StoreEmptyRange(map);
    RunningRange range;
    // The guard surrounds all three loops, so the first element that cannot be read ends the whole
    // walk and not just its row. The values taken up to then still form the range.
    try {
        for (long i = 1; i <= grid.UBound(); ++i)
            for (long j = 1; j <= grid(i).UBound(); ++j)
                for (long k = 1; k <= grid(i)(j).UBound(); ++k)
                    range.Take(grid(i)(j)(k));
    } catch (const std::exception&) {
        // A ragged grid counts what could be read.
    }
    range.StoreIn(map);
}

void ComputeDataPlotRange(clsMapStructure& map, const runtime::Array1<double>& values)
{
    RunningRange range;
    range.TakeFrom(values);
    range.StoreIn(map);
}

bool FitExtentToAspect(double w, double h, double boxWidth, double boxHeight, double& fittedWidth,
                       double& fittedHeight)
{
    if (boxWidth == 0 || boxHeight == 0)
        return false;
    // A single point has no proportions to keep, so it gets a window of 1 x 1 whatever the shape
    // of the box.
    if (w == 0 && h == 0) {
        fittedWidth = 1;
        fittedHeight = 1;
        return true;
    }
    double fw = w;
    // The width is tried first and the height follows from the box. For 100 x 100 in a box of 200
    // x 100 that gives a height of 50, which is too small, so the height is kept at 100 and the
    // width becomes 200.
    double fh = w * (boxHeight / boxWidth);
    if (fh < h) {
        fh = h;
        fw = h * (boxWidth / boxHeight);
    }
    fittedWidth = fw;
    fittedHeight = fh;
    return true;
}

bool FitGridViewToPictureBox(const clsMapStructure& map, const clsPictureProperties& picture,
                             const clsGeospatialParameters& grid, double& width, double& height, double& left,
                             double& top)
{
    const auto box = BoxSize(map);
    if (!box)
        return false;
    const double gridWidthX = grid.NumberOfX() * grid.XSize();
    const double gridWidthY = grid.NumberOfY() * grid.YSize();
    const double gridDepth = grid.NumberOfZ() * grid.ZSize();

    double w = 0, h = 0;
    if (picture.ShowingXY) {
        // The plan view has to hold both the grid and the data, so the larger of the two sizes
        // counts.
        w = MaximumOfTwo(gridWidthX, map.EastingMaximum - map.EastingMinimum);
        h = std::abs(MaximumOfTwo(gridWidthY, map.NorthingMaximum - map.NorthingMinimum));
    } else if (picture.ShowingYZ) {
        w = gridWidthY * 1.4;
        h = -std::abs(gridDepth) * 1.4;
    } else if (picture.ShowingXZ) {
        w = gridWidthX * 1.4;
        h = -std::abs(gridDepth) * 1.4;
    }
    double fw = 0, fh = 0;
    if (!FitExtentToAspect(w, h, box->first, box->second, fw, fh))
        return false;
    // The fitted window grows by a quarter, which leaves a margin even in the direction that
    // filled the box.
    const double fittedWidth = 1.25 * fw;
    const double fittedHeight = -1.25 * fh;

    double l = 0, t = 0;
    if (picture.ShowingXY) {
        // Half of the surplus goes to each side. A grid from 0 to 100 both ways, with the data
        // inside it and a box of 200 x 100, gives a window of 250 x 125 whose left edge is -75 and
        // whose top is 112.5.
        l = MinimumOfTwo(map.EastingMinimum, grid.XBegin()) - (fittedWidth - w) / 2;
        t = MaximumOfTwo(map.NorthingMaximum, gridWidthY + grid.yBegin()) + (-fittedHeight - h) / 2;
    } else if (picture.ShowingYZ) {
        l = MinimumOfTwo(map.NorthingMinimum, grid.yBegin()) - (fittedWidth - w) / 2;
        t = MaximumOfTwo(map.VerticalMaximum, gridDepth + grid.ZBegin()) + (-fittedHeight - h) / 2;
    } else if (picture.ShowingXZ) {
        l = MinimumOfTwo(map.EastingMinimum, grid.XBegin()) - (fittedWidth - w) / 2;
        t = MaximumOfTwo(map.VerticalMaximum, gridDepth + grid.ZBegin()) + (-fittedHeight - h) / 2;
    }
    width = fittedWidth;
    height = fittedHeight;
    left = l;
    top = t;
    return true;
}

bool FitDataViewToPictureBox(const clsMapStructure& map, const clsPictureProperties& picture, double& width,
                             double& height, double& left, double& top)
{
    const auto box = BoxSize(map);
    if (!box)
        return false;
    double w = 0, h = 0, start = 0, upper = 0;
    // Besides the size, each view notes its left and upper edge, from which the window is centred
    // below.
    if (picture.ShowingXY) {
        w = std::abs(map.EastingMaximum - map.EastingMinimum);
        h = std::abs(map.NorthingMaximum - map.NorthingMinimum);
        start = map.EastingMinimum;
        upper = map.NorthingMaximum;
    } else if (picture.ShowingYZ) {
        w = std::abs(map.NorthingMaximum - map.NorthingMinimum);
        h = std::abs(map.VerticalMaximum - map.VerticalMinimum);
        start = map.NorthingMinimum;
        upper = map.VerticalMaximum;
    } else if (picture.ShowingXZ) {
        w = std::abs(map.EastingMaximum - map.EastingMinimum);
        h = std::abs(map.VerticalMaximum - map.VerticalMinimum);
        start = map.EastingMinimum;
        upper = map.VerticalMaximum;
    }
    double fw = 0, fh = 0;
    if (!FitExtentToAspect(w, h, box->first, box->second, fw, fh))
        return false;
    // Data of 40 x 20 starting at 0, 0 in a square box is fitted to 40 x 40 and widened to 50 x
    // 50, with left -5 and top 35. A single point gets a window of 1.25 x 1.25 around it. The last
    // two lines use the width and height just stored, so the order matters.
    width = 1.25 * fw;
    height = -1.25 * fh;
    left = start - (width - w) / 2;
    top = upper + (-height - h) / 2;
    return true;
}

void SetGridPlotWindow(clsMapStructure& map, const clsPictureProperties& picture, const clsDataSpatialExtent& extent,
                       const clsGeospatialParameters& grid)
{
    const double xEnd = grid.NumberOfX() * grid.XSize() + grid.XBegin();
    const double yEnd = grid.NumberOfY() * grid.YSize() + grid.yBegin();
    const double zEnd = grid.NumberOfZ() * grid.ZSize() + grid.ZBegin();
    // Only the plan view is widened to take in data lying outside the grid; the side views end
    // exactly at the grid's edges.
    if (picture.ShowingXY) {
        map.HorizontalPlotMinimum = MinimumOfTwo(grid.XBegin(), extent.EastingMinimum());
        map.VerticalPlotMinimum = MinimumOfTwo(grid.yBegin(), extent.NorthingMinimum());
        map.HorizontalPlotMaximum = MaximumOfTwo(xEnd, extent.EastingMaximum());
        map.VerticalPlotMaximum = MaximumOfTwo(yEnd, extent.NorthingMaximum());
    } else if (picture.ShowingXZ) {
        map.HorizontalPlotMinimum = grid.XBegin();
        map.HorizontalPlotMaximum = xEnd;
        map.VerticalPlotMinimum = grid.ZBegin();
        map.VerticalPlotMaximum = zEnd;
    } else if (picture.ShowingYZ) {
        map.HorizontalPlotMinimum = grid.yBegin();
        map.HorizontalPlotMaximum = yEnd;
        map.VerticalPlotMinimum = grid.ZBegin();
        map.VerticalPlotMaximum = zEnd;
    }
}

void SetDataPlotWindow(clsMapStructure& map, const clsPictureProperties& picture, const clsDataSpatialExtent& extent)
{
    // The first flag that is on decides, and with none on the map keeps its earlier plot window.
    if (picture.ShowingXY) {
        map.HorizontalPlotMinimum = extent.EastingMinimum();
        map.HorizontalPlotMaximum = extent.EastingMaximum();
        map.VerticalPlotMinimum = extent.NorthingMinimum();
        map.VerticalPlotMaximum = extent.NorthingMaximum();
    } else if (picture.ShowingXZ) {
        map.HorizontalPlotMinimum = extent.EastingMinimum();
        map.HorizontalPlotMaximum = extent.EastingMaximum();
        map.VerticalPlotMinimum = extent.VerticalMinimum();
        map.VerticalPlotMaximum = extent.VerticalMaximum();
    } else if (picture.ShowingYZ) {
        map.HorizontalPlotMinimum = extent.NorthingMinimum();
        map.HorizontalPlotMaximum = extent.NorthingMaximum();
        map.VerticalPlotMinimum = extent.VerticalMinimum();
        map.VerticalPlotMaximum = extent.VerticalMaximum();
    }
}

bool AnyGISLayerOn(const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers, long count, LayerOnQuery layerOn)
{
    // The loop stops at the smaller of the count and the array's upper bound, and an empty slot is
    // passed over without asking the query.
    for (long i = 1; i <= count && i <= layers.UBound(); ++i) {
        const auto& layer = layers(i);
        if (layer && layerOn(*layer))
            return true;
    }
    return false;
}

bool PointIsInDisplayedLayer(bool showingXY, bool showingXZ, bool showingYZ, double x, double y, double z,
                             double bottom, double top)
{
    // This reads the program state and not the callers' own three-dimensional argument, so samples
    // are filtered only when both say so.
    if (!State().DataIsThreeDimensional)
        return true;
    bool inside = true;
    // Both bounds belong to the slab, so a point at exactly 20 is shown in the slab 15 to 20 and
    // in the slab 20 to 25.
    const auto within = [&](double v) { return !(v > top || v < bottom); };
    // Each test replaces the result of the one before; were several flags on, the last of them
    // would decide.
    if (showingXY)
        inside = within(z);
    if (showingXZ)
        inside = within(y);
    if (showingYZ)
        inside = within(x);
    return inside;
}

} // namespace modGraphicFunctionsLibrary
