/*
 * Translates the grid, search and correlation settings into the parameter structures of
 * platform/gis and has their writers put them in the work folder. The tile-based gridding files
 * take nodes and search from the same helpers, and both kriging files also share data file, limits
 * and model translation, so their geometry cannot drift apart. A write status that is not ok
 * becomes an exception. The gridding writers throw it inside their error trail, while the
 * post-processing and nearest-neighbour writers take no report and pass it to their caller.
 */
#include "app/modelling/interpolation/modInterpolationParameterFiles.h"

#include "app/modelling/interpolation/modWorkFolder.h"
#include "app/modelling/parameters/modModeling.h"
#include "platform/gis/IndicatorKrigingRun.h"
#include "platform/gis/InverseDistanceParameters.h"
#include "platform/gis/NearestNeighbourGrid.h"
#include "platform/gis/OrdinaryKrigingRun.h"
#include "platform/gis/PostProcessingRun.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <exception>

namespace modInterpolationParameterFiles {

namespace {

using modInterpolationTiles::GridTile;

// The tile's nodes at the centres of its blocks; two-dimensional data take one layer at 1.
gis::NodeGrid TileNodes(bool threeDimensional, const clsGeospatialParameters& grid, const GridTile& tile)
{
    // Each axis is node count, first centre, spacing: with x0 = 100 and XSize = 10 the nodes lie
    // at 105, 115, 125 and so on.
    gis::NodeGrid nodes;
    nodes.axes[0] = {tile.nx, tile.x0 + grid.XSize() / 2, grid.XSize()};
    nodes.axes[1] = {tile.ny, tile.y0 + grid.YSize() / 2, grid.YSize()};
    // In two dimensions nz, z0 and ZSize are not read, so layer settings left in the grid have no
    // effect.
    nodes.axes[2] = threeDimensional ? gis::GridAxis{tile.nz, tile.z0 + grid.ZSize() / 2, grid.ZSize()}
                                     : gis::GridAxis{1, 1, 1};
    return nodes;
}

// Two-dimensional data search a flat ellipse: no dip, no rotation, no vertical squeeze.
gis::SearchParameters Search(bool threeDimensional, const clsGeospatialParameters& grid)
{
    gis::SearchParameters s;
    s.minimumData = grid.MinimumData();
    s.maximumData = grid.MaximumData();
    s.octantLimit = grid.Octant();
    s.radius = grid.SearchRadiusAlongMajorAxis();
    s.azimuth = grid.MajorAxisHorizontalSearchAngle();
    s.horizontalRatio = grid.HorizontalSearchAnisotropy();
    if (threeDimensional) {
        s.dip = grid.MajorAxisVerticalSearchAngle();
        s.rotation = grid.RotationAngleAboutMajorAxis();
        s.verticalRatio = grid.VerticalSearchAnisotropy();
    } else {
        s.dip = 0;
        s.rotation = 0;
        s.verticalRatio = 1;
    }
    return s;
}

// Compares with the unset marker as an integer; an id of 0 therefore counts as used.
bool IsUsed(const clsBaseCorrelationModelParameters& s)
{
    return s.StructureId() != qint32(modModeling::UnsetValue);
}

// An unused slot adds nothing, so a used second structure behind an unused first one becomes the
// first entry of the list.
void AddStructure(bool threeDimensional, const clsBaseCorrelationModelParameters& s, gis::VariogramModel& model)
{
    if (!IsUsed(s))
        return;
    gis::Structure structure;
    // The cast maps by number: StructureId must follow the numbering of gis::StructureType.
    structure.type = static_cast<gis::StructureType>(s.StructureId());
    structure.range = s.MajorRange();
    structure.contribution = s.Contribution();
    structure.azimuth = s.HorizontalAngle();
    structure.horizontalRatio = s.Anisotropy();
    if (threeDimensional) {
        structure.dip = s.VerticalAngle();
        structure.rotation = s.RotationAboutMajorAxis();
        structure.verticalRatio = s.ZAnisotropy();
    } else {
        structure.dip = 0;
        structure.rotation = 0;
        structure.verticalRatio = 1;
    }
    model.structures.push_back(structure);
}

// The nugget belongs to the model as a whole, not to a structure. With both slots unused the
// result is a nugget with an empty structure list.
gis::VariogramModel Model(bool threeDimensional, const clsBasicCorrelationModel& model)
{
    gis::VariogramModel m;
    m.nugget = model.Nugget();
    AddStructure(threeDimensional, model.FirstModel(), m);
    AddStructure(threeDimensional, model.SecondModel(), m);
    return m;
}

// The data file, its columns and the limits outside which the kriging runs drop a value.
void KrigingData(bool threeDimensional, const clsGeospatialParameters& grid, const GridTile& tile,
                 gis::KrigingInputs& p)
{
    p.dataFile = "temp.dat";
    p.columns = {1, 2, 3, 4};
    // The marker is -1E+20, so its negation gives limits of -1E+20 to 1E+20 and ordinary sample
    // values, negative ones included, stay inside them.
    p.minimumValue = modModeling::NoValueMarker;
    p.maximumValue = -modModeling::NoValueMarker;
    p.grid = TileNodes(threeDimensional, grid, tile);
    p.search = Search(threeDimensional, grid);
}

// Turns a returned status into a fault, so that a failed write stops the caller before the routine
// is run on it.
void Written(const gis::GridRunStatus& status)
{
    if (!status.ok())
        throw RuntimeFault::Standard(RuntimeFault::PathFileAccessError);
}

}  // namespace

// Gives 0, 1 or 2, by the same test AddStructure uses, and so matches the number of structures
// that Model produces.
qint32 UsedStructureCount(const clsBasicCorrelationModel& model)
{
    return (IsUsed(model.FirstModel()) ? 1 : 0) + (IsUsed(model.SecondModel()) ? 1 : 0);
}

void WriteInverseDistanceParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                          const GridTile& tile, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("WriteInverseDistanceParametersToFile"), [&] {
        gis::InverseDistanceParameters p;
        p.grid = TileNodes(threeDimensional, grid, tile);
        p.search = Search(threeDimensional, grid);
        p.power = grid.InverseDistancePower();
        Written(gis::WriteInverseDistanceParameters(modWorkFolder::WorkFolderPath(), p));
    });
}

void WriteOrdinaryKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                          const clsBasicCorrelationModel* model, const GridTile& tile, double mean,
                                          clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("WriteOrdinaryKrigingParametersToFile"), [&] {
        gis::KrigingParameters p;
        KrigingData(threeDimensional, grid, tile, p);
        p.outputFile = "kt3d.out";
        p.mean = mean;
        if (model)
            p.model = Model(threeDimensional, *model);
        // The file is written before the missing model is reported, and the last argument tells
        // the writer whether p.model was filled. If the write itself fails, its access fault is
        // thrown first and the missing-object fault is not reached.
        Written(gis::WriteKrigingParameters(modWorkFolder::WorkFolderPath(), p, model != nullptr));
        if (!model)
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    });
}

void WriteIndicatorKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                           const colBasicCorrelationModels& models, qint32 numberOfCutoffs,
                                           const runtime::Array1<double>& cutoffs, const runtime::Array1<double>& cdf,
                                           const GridTile& tile, const QString& tileFileName, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("WriteIndicatorKrigingParametersToFile"), [&] {
        gis::IndicatorParameters p;
        KrigingData(threeDimensional, grid, tile, p);
        p.outputFile = tileFileName.toStdString();
        // A negative count is taken as 0, since the conversion to size_t would otherwise ask for a
        // huge array.
        p.cutoffs.resize(std::size_t(std::max<qint32>(numberOfCutoffs, 0)));
        // A cut-off that cannot be written ends the file before its block, and its fault is
        // the one reported.
        std::size_t blocks = 0;
        std::exception_ptr stop;
        try {
            for (gis::IndicatorCutoff& cutoff : p.cutoffs) {
                // The cut-off and CDF arrays count from 1, while blocks counts the finished
                // entries from 0.
                const qint32 k = qint32(blocks) + 1;
                const auto model = models.BasicModelAssociatedWithCutoffKey(modModeling::CutoffKey(cutoffs(k)));
                if (!model)
                    throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
                cutoff.value = cutoffs(k);
                cutoff.globalCdf = cdf(k);
                cutoff.model = Model(threeDimensional, *model);
                // Counted after value, CDF and model are all set: if the third of five cut-offs
                // has no model, blocks stays at 2 and the writer is told that two entries are
                // complete.
                ++blocks;
            }
        } catch (...) {
            stop = std::current_exception();
        }
        // Runs even when a fault is held in stop, so the finished blocks still reach the file. A
        // failed write throws here and takes the place of the held fault.
        Written(gis::WriteIndicatorParameters(modWorkFolder::WorkFolderPath(), p, blocks));
        if (stop)
            std::rethrow_exception(stop);
    });
}

void WritePostIKParametersToFile(qint32 numberOfCutoffs, const runtime::Array1<double>& cutoffs, double minimumValue,
                                 double maximumValue, qint32 tileNx, qint32 tileNy, qint32 numberOfZ,
                                 bool threeDimensional, qint32 option, double parameter, const QString& tileFileName)
{
    gis::PostProcessingParameters p;
    p.tileFile = tileFileName.toStdString();
    p.outputFile = "postik.out";
    p.option = static_cast<gis::PostOption>(option);
    p.parameter = parameter;
    for (qint32 k = 1; k <= numberOfCutoffs; ++k)
        p.cutoffs.push_back(cutoffs(k));
    p.minimum = minimumValue;
    p.maximum = maximumValue;
    // The z count must agree with the single layer TileNodes gives two-dimensional data, whatever
    // numberOfZ says.
    p.nodes = {tileNx, tileNy, threeDimensional ? numberOfZ : 1};
    Written(gis::WritePostProcessingParameters(modWorkFolder::WorkFolderPath(), p));
}

// Describes the whole grid rather than a tile, and passes lower edges where TileNodes passes
// centres: XBegin = 100 with XSize = 10 is handed over as 100, not 105.
void WriteNearestNeighborGridFile(const clsGeospatialParameters& grid, qint32 numberOfSamples)
{
    gis::NearestNeighbourGrid g;
    g.grid.axes[0] = {grid.NumberOfX(), grid.XBegin(), grid.XSize()};
    g.grid.axes[1] = {grid.NumberOfY(), grid.yBegin(), grid.YSize()};
    g.grid.axes[2] = {grid.NumberOfZ(), grid.ZBegin(), grid.ZSize()};
    g.sampleCount = numberOfSamples;
    Written(gis::WriteNearestNeighbourGrid(modWorkFolder::WorkFolderPath(), g));
}

}  // namespace modInterpolationParameterFiles
