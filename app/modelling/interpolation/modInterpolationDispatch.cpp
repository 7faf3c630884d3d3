#include "app/modelling/interpolation/modInterpolationDispatch.h"

#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/interpolation/modInterpolationInverseDistance.h"
#include "app/modelling/interpolation/modInterpolationNeighbors.h"
#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"
#include "app/modelling/parameters/modModeling.h"

namespace modInterpolationDispatch {

void ProduceRawContourMap(const clsGeospatialParameters& grid, const runtime::Array1<double>& values,
                          const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
                          const runtime::Array1<double>& depths, const colBasicCorrelationModels& models,
                          const clsIndicatorCutoffs& cutoffs, bool logNormal, bool threeDimensional,
                          qint32 postProcessingOption, double postProcessingParameter, bool writeDataFile,
                          runtime::Array1<double>& estimates, runtime::Array1<double>& variances,
                          const runtime::Array1<bool>& included, bool showMessages, clsErrorReport& report,
                          bool& success)
{
    success = true;
    RunUnderErrorTrail(report, QStringLiteral("ProduceRawContourMap"), [&] {
        qint32 unestimated = 0;
        switch (grid.ChosenInterpolationScheme()) {
        case clsGeospatialParameters::NaturalNeighbor:
            modInterpolationNeighbors::NaturalNeighborMethod(writeDataFile, grid, values, eastings, northings, depths,
                                                             included, estimates, showMessages, report, unestimated,
                                                             success);
            break;
        case clsGeospatialParameters::IndicatorKriging: {
            qint32 tileSize = 0, remX = 0, remY = 0, tilesX = 0, tilesY = 0;
            modInterpolationIndicatorKriging::IndicatorKrigingMethod(
                values, eastings, northings, depths, writeDataFile, grid, included, models, threeDimensional,
                postProcessingOption, postProcessingParameter, cutoffs, tileSize, remX, remY, tilesX, tilesY,
                estimates, showMessages, report, unestimated, success);
            break;
        }
        case clsGeospatialParameters::OrdinaryKriging: {
            const auto model = models.BasicModelAssociatedWithCutoffKey(modModeling::OrdinaryKrigingKey());
            modInterpolationOrdinaryKriging::OrdinaryKrigingMethod(values, eastings, northings, depths, writeDataFile,
                                                                   grid, included, model.get(), threeDimensional,
                                                                   logNormal, estimates, variances, showMessages,
                                                                   success, report, unestimated);
            break;
        }
        case clsGeospatialParameters::InverseDistance:
            modInterpolationInverseDistance::InverseDistanceMethod(values, eastings, northings, depths, writeDataFile,
                                                                   threeDimensional, grid, included, estimates,
                                                                   showMessages, success, report, unestimated);
            break;
        case clsGeospatialParameters::NearestNeighbor:
            modInterpolationNeighbors::NearestNeighborMethod(values, eastings, northings, depths, writeDataFile, grid,
                                                             threeDimensional, included, estimates, showMessages,
                                                             success, report, unestimated);
            break;
        default: break;
        }
    });
    if (report.ErrorID() != 0)
        success = false;
}

}  // namespace modInterpolationDispatch
