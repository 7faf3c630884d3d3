#include "app/modelling/interpolation/modInterpolationParameterFiles.h"

#include "app/modelling/interpolation/ExchangeFiles.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/interpolation/modWorkFolder.h"

namespace modInterpolationParameterFiles {

namespace {

using W = ExchangeFileWriter;
using modInterpolationTiles::GridTile;

QString Quoted(const char* name)
{
    return QLatin1Char('\'') + QLatin1String(name) + QLatin1Char('\'');
}

// Lines nx xmn xsiz, ny ymn ysiz and nz zmn zsiz (or 1 1 1) of a tile.
void WriteTileGridLines(ExchangeFileWriter& file, bool threeDimensional, const clsGeospatialParameters& grid,
                        const GridTile& tile)
{
    file.Line({W::Integer(tile.nx), W::Number(tile.x0 + grid.XSize() / 2), W::Number(grid.XSize())});
    file.Line({W::Integer(tile.ny), W::Number(tile.y0 + grid.YSize() / 2), W::Number(grid.YSize())});
    if (threeDimensional)
        file.Line({W::Integer(tile.nz), W::Number(tile.z0 + grid.ZSize() / 2), W::Number(grid.ZSize())});
    else
        file.Line(QStringLiteral("1 1 1"));
}

void WriteSearchEllipsoidLine(ExchangeFileWriter& file, bool threeDimensional, const clsGeospatialParameters& grid)
{
    if (threeDimensional)
        file.Line({W::Number(grid.MajorAxisHorizontalSearchAngle()), W::Number(grid.MajorAxisVerticalSearchAngle()),
                   W::Number(grid.RotationAngleAboutMajorAxis()), W::Number(grid.HorizontalSearchAnisotropy()),
                   W::Number(grid.VerticalSearchAnisotropy())});
    else
        file.Line({W::Number(grid.MajorAxisHorizontalSearchAngle()), W::Integer(0), W::Integer(0),
                   W::Number(grid.HorizontalSearchAnisotropy()), W::Integer(1)});
}

bool IsUsed(const clsBaseCorrelationModelParameters& s)
{
    return s.StructureId() != qint32(modModeling::UnsetValue);
}

void WriteStructureLines(ExchangeFileWriter& file, bool threeDimensional, const clsBaseCorrelationModelParameters& s)
{
    if (!IsUsed(s))
        return;
    file.Line({W::Integer(s.StructureId()), W::Number(s.MajorRange()), W::Number(s.Contribution())});
    if (threeDimensional)
        file.Line({W::Number(s.HorizontalAngle()), W::Number(s.VerticalAngle()), W::Number(s.RotationAboutMajorAxis()),
                   W::Number(s.Anisotropy()), W::Number(s.ZAnisotropy())});
    else
        file.Line({W::Number(s.HorizontalAngle()), W::Integer(0), W::Integer(0), W::Number(s.Anisotropy()),
                   W::Integer(1)});
}

void WriteModelStructures(ExchangeFileWriter& file, bool threeDimensional, const clsBasicCorrelationModel& model)
{
    WriteStructureLines(file, threeDimensional, model.FirstModel());
    WriteStructureLines(file, threeDimensional, model.SecondModel());
}

}  // namespace

qint32 UsedStructureCount(const clsBasicCorrelationModel& model)
{
    return (IsUsed(model.FirstModel()) ? 1 : 0) + (IsUsed(model.SecondModel()) ? 1 : 0);
}

void WriteInverseDistanceParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                          const GridTile& tile, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("WriteInverseDistanceParametersToFile"), [&] {
        ExchangeFileWriter file(modWorkFolder::WorkFile(QStringLiteral("id.par")));
        file.Line(Quoted("temp.dat"));
        file.Line(QStringLiteral("1 2 3 4"));
        file.Line(Quoted("id.out"));
        file.Line(Quoted("id.dbg"));
        WriteTileGridLines(file, threeDimensional, grid, tile);
        file.Line({W::Integer(grid.MinimumData()), W::Integer(grid.MaximumData())});
        file.Line(W::Integer(grid.Octant()));
        file.Line(W::Number(grid.SearchRadiusAlongMajorAxis()));
        WriteSearchEllipsoidLine(file, threeDimensional, grid);
        file.Line(W::Number(grid.InverseDistancePower()));
        file.Close();
    });
}

void WriteOrdinaryKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                          const clsBasicCorrelationModel* model, const GridTile& tile, double mean,
                                          clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("WriteOrdinaryKrigingParametersToFile"), [&] {
        ExchangeFileWriter file(modWorkFolder::WorkFile(QStringLiteral("kt3d.par")));
        file.Line(Quoted("temp.dat"));
        file.Line(QStringLiteral("1 2 3 4"));
        file.Line({W::Number(modModeling::NoValueMarker), W::Number(-modModeling::NoValueMarker)});
        file.Line(Quoted("kt3d.out"));
        file.Line(W::Integer(0));
        file.Line(Quoted("kt3d.dbg"));
        WriteTileGridLines(file, threeDimensional, grid, tile);
        file.Line(QStringLiteral("1 1 1"));
        file.Line({W::Integer(grid.MinimumData()), W::Integer(grid.MaximumData())});
        file.Line(W::Integer(grid.Octant()));
        file.Line(W::Number(grid.SearchRadiusAlongMajorAxis()));
        WriteSearchEllipsoidLine(file, threeDimensional, grid);
        file.Line({W::Integer(0), W::Number(mean)});
        file.Line(QStringLiteral("0 0 0 0 0 0 0 0 0"));
        file.Line(W::Integer(0));
        file.Line(W::Integer(0));
        file.Line(W::Integer(4));
        file.Line(Quoted("extdrift.dat"));
        file.Line(W::Integer(4));
        if (!model) {
            file.Close();
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
        }
        file.Line({W::Integer(UsedStructureCount(*model)), W::Number(model->Nugget())});
        WriteModelStructures(file, threeDimensional, *model);
        file.Close();
    });
}

void WriteIndicatorKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters& grid,
                                           const colBasicCorrelationModels& models, qint32 numberOfCutoffs,
                                           const runtime::Array1<double>& cutoffs, const runtime::Array1<double>& cdf,
                                           const GridTile& tile, const QString& tileFileName, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("WriteIndicatorKrigingParametersToFile"), [&] {
        ExchangeFileWriter file(modWorkFolder::WorkFile(QStringLiteral("ik3d.par")));
        file.Line(Quoted("temp.dat"));
        file.Line(QStringLiteral("1 2 3 4"));
        file.Line(Quoted("directik"));
        file.Line({W::Number(modModeling::NoValueMarker), W::Number(-modModeling::NoValueMarker)});
        file.Line(tileFileName);
        file.Line(W::Integer(0));
        file.Line(Quoted("ik3d.dbg"));
        WriteTileGridLines(file, threeDimensional, grid, tile);
        file.Line({W::Integer(grid.MinimumData()), W::Integer(grid.MaximumData())});
        file.Line(W::Number(grid.SearchRadiusAlongMajorAxis()));
        WriteSearchEllipsoidLine(file, threeDimensional, grid);
        file.Line(W::Integer(grid.Octant()));
        file.Line(QStringLiteral("0 0"));
        file.Line(W::Integer(1));
        file.Line(W::Integer(numberOfCutoffs));
        for (qint32 k = 1; k <= numberOfCutoffs; ++k) {
            const auto model = models.BasicModelAssociatedWithCutoffKey(modModeling::CutoffKey(cutoffs(k)));
            if (!model) {
                file.Close();
                throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
            }
            file.Line({W::Number(cutoffs(k)), W::Number(cdf(k)), W::Integer(UsedStructureCount(*model)),
                       W::Number(model->Nugget())});
            WriteModelStructures(file, threeDimensional, *model);
        }
        file.Close();
    });
}

void WritePostIKParametersToFile(qint32 numberOfCutoffs, const runtime::Array1<double>& cutoffs, double minimumValue,
                                 double maximumValue, qint32 tileNx, qint32 tileNy, qint32 numberOfZ,
                                 bool threeDimensional, qint32 option, double parameter, const QString& tileFileName)
{
    ExchangeFileWriter file(modWorkFolder::WorkFile(QStringLiteral("postik.par")));
    file.Line(tileFileName);
    file.Line(Quoted("postik.out"));
    file.Line({W::Integer(option), W::Number(parameter)});
    file.Line(W::Integer(numberOfCutoffs));
    for (qint32 k = 1; k <= numberOfCutoffs; ++k)
        file.Line(W::Number(cutoffs(k)));
    file.Line(QStringLiteral("0 1 0"));
    file.Line(Quoted("temp.dat"));
    file.Line({W::Integer(4), W::Integer(0), W::Number(minimumValue), W::Number(maximumValue)});
    file.Line({W::Number(minimumValue), W::Number(maximumValue)});
    for (int k = 0; k < 3; ++k)
        file.Line(QStringLiteral("1 1"));
    file.Line(W::Integer(100));
    file.Line(W::Integer(0));
    file.Line({W::Integer(tileNx), W::Integer(1)});
    file.Line({W::Integer(tileNy), W::Integer(1)});
    file.Line({W::Integer(threeDimensional ? numberOfZ : 1), W::Integer(1)});
    file.Close();
}

void WriteNearestNeighborGridFile(const clsGeospatialParameters& grid, qint32 numberOfSamples)
{
    ExchangeFileWriter file(modWorkFolder::WorkFile(QStringLiteral("nn.dat")));
    file.Line({W::Number(grid.XBegin()), W::Number(grid.yBegin()), W::Number(grid.ZBegin())});
    file.Line({W::Number(grid.XSize()), W::Number(grid.YSize()), W::Number(grid.ZSize())});
    file.Line({W::Integer(grid.NumberOfX()), W::Integer(grid.NumberOfY()), W::Integer(grid.NumberOfZ())});
    file.Line(W::Integer(numberOfSamples));
    file.Close();
}

}  // namespace modInterpolationParameterFiles
