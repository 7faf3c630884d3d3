#include "app/modelling/parameters/clsGeospatialParameters.h"

#include <cmath>

namespace {

// A search radius ratio as the parameter files want it: an unusable division (major radius
// 0, overflow) or a zero ratio means "isotropic", that is 1. Negative ratios pass through.
double SearchRatio(double numerator, double majorRadius)
{
    if (majorRadius == 0.0)
        return 1.0;
    const double q = numerator / majorRadius;
    if (!std::isfinite(q) || q == 0.0)
        return 1.0;
    return q;
}

} // namespace

QString clsGeospatialParameters::SchemeDisplayName(qint32 scheme)
{
    switch (scheme) {
    case NearestNeighbor: return QStringLiteral("Nearest Neighbor");
    case InverseDistance: return QStringLiteral("Inverse Distance");
    case OrdinaryKriging: return QStringLiteral("Ordinary Kriging");
    case IndicatorKriging: return QStringLiteral("Indicator Kriging");
    case NaturalNeighbor: return QStringLiteral("Natural Neighbor");
    default: return QStringLiteral("");
    }
}

double clsGeospatialParameters::VerticalSearchAnisotropy() const
{
    return SearchRatio(verticalRadius_, majorRadius_);
}

double clsGeospatialParameters::HorizontalSearchAnisotropy() const
{
    return SearchRatio(minorRadius_, majorRadius_);
}
