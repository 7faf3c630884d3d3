#include "app/modelling/interpolation/modInterpolationDispatch.h"

#include "app/modelling/interpolation/modGriddingProgress.h"
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/interpolation/modInterpolationInverseDistance.h"
#include "app/modelling/interpolation/modInterpolationNeighbors.h"
#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"
#include "app/modelling/parameters/modModeling.h"

namespace modInterpolationDispatch {

void ProduceRawContourMap(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                          const colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs, bool logNormal,
                          qint32 postProcessingOption, double postProcessingParameter, bool writeDataFile,
                          bool showMessages, const SampleSet& samples, GridRunResult& result, clsErrorReport& report)
{
    result.Success = true;
    modGriddingProgress::GriddingBegins();
    RunUnderErrorTrail(report, QStringLiteral("ProduceRawContourMap"), [&] {
        switch (grid.ChosenInterpolationScheme()) {
        case clsGeospatialParameters::NaturalNeighbor:
            modInterpolationNeighbors::NaturalNeighborMethod(grid, included, writeDataFile, showMessages, samples,
                                                             result, report);
            break;
        case clsGeospatialParameters::IndicatorKriging: {
            qint32 tileSize = 0, remX = 0, remY = 0, tilesX = 0, tilesY = 0;
            modInterpolationIndicatorKriging::IndicatorKrigingMethod(
                grid, included, models, cutoffs, postProcessingOption, postProcessingParameter, writeDataFile,
                showMessages, samples, result, tileSize, remX, remY, tilesX, tilesY, report);
            break;
        }
        case clsGeospatialParameters::OrdinaryKriging: {
            const auto model = models.BasicModelAssociatedWithCutoffKey(modModeling::OrdinaryKrigingKey());
            modInterpolationOrdinaryKriging::OrdinaryKrigingMethod(grid, included, model.get(), logNormal,
                                                                   writeDataFile, showMessages, samples, result,
                                                                   report);
            break;
        }
        case clsGeospatialParameters::InverseDistance:
            modInterpolationInverseDistance::InverseDistanceMethod(grid, included, writeDataFile, showMessages,
                                                                   samples, result, report);
            break;
        case clsGeospatialParameters::NearestNeighbor:
            modInterpolationNeighbors::NearestNeighborMethod(grid, included, writeDataFile, showMessages, samples,
                                                             result, report);
            break;
        default: break;
        }
    });
    if (report.ErrorID() != 0)
        result.Success = false;
}

}  // namespace modInterpolationDispatch
