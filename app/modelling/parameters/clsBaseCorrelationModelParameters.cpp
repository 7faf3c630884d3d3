#include "app/modelling/parameters/clsBaseCorrelationModelParameters.h"

#include "app/modelling/parameters/modModeling.h"

#include <cmath>

namespace {

// A range ratio for the kriging parameter files; an unset range or a failed division
// (major range 0, overflow) leaves the ratio unset.
double RangeRatio(double range, double majorRange)
{
    if (range == modModeling::UnsetValue || majorRange == modModeling::UnsetValue || majorRange == 0.0)
        return modModeling::UnsetValue;
    const double q = range / majorRange;
    return std::isfinite(q) ? q : modModeling::UnsetValue;
}

} // namespace

QString clsBaseCorrelationModelParameters::StructureName(qint32 structureId)
{
    switch (structureId) {
    case Spherical: return QStringLiteral("Spherical");
    case Exponential: return QStringLiteral("Exponential");
    case Gaussian: return QStringLiteral("Gaussian");
    case -999: return QStringLiteral("Not Used");
    default: return QString();
    }
}

double clsBaseCorrelationModelParameters::ZAnisotropy() const
{
    return RangeRatio(zRange_, majorRange_);
}

double clsBaseCorrelationModelParameters::Anisotropy() const
{
    return RangeRatio(minorRange_, majorRange_);
}
