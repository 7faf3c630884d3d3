#include "app/modelling/interpolation/modGridSpecification.h"

#include "app/modelling/modModellingMessages.h"

#include <cmath>
#include <limits>
#include <optional>

namespace modGridSpecification {

namespace {

struct Axis {
    double origin = 0;
    qint32 count = 0;
    double far = 0;
};

// A whole count that fits a 32-bit integer, or nothing.
std::optional<qint32> Count(double value)
{
    if (!std::isfinite(value) || value > double(std::numeric_limits<qint32>::max())
        || value < double(std::numeric_limits<qint32>::min()))
        return std::nullopt;
    return qint32(value);
}

// The axis from its origin with n cells of the size, one more when they end short of the
// maximum; nothing when the count does not fit.
std::optional<Axis> AxisOfCells(double origin, double n, double size, double maximum)
{
    if (origin + n * size < maximum)
        n += 1;
    const auto count = Count(n);
    if (!count)
        return std::nullopt;
    return Axis{origin, *count, origin + n * size};
}

std::optional<Axis> HorizontalAxis(double minimum, double maximum, double size)
{
    const double q = (maximum - minimum) / size;
    const double whole = std::floor(q);
    double origin = minimum;
    double n = whole;
    if (q - whole > 0) {
        n += 1;
        origin = minimum - size / 2;
    }
    return AxisOfCells(origin, n, size, maximum);
}

std::optional<Axis> VerticalAxis(double minimum, double maximum, double size, bool startAtDepthZero)
{
    if (size == 0)
        return Axis{0, 1, 0};
    const double origin = startAtDepthZero ? 0.0 : minimum;
    const double q = (maximum - origin) / size;
    double n = std::floor(q);
    if (q - n > 0 && n == 0)
        n = 1;
    return AxisOfCells(origin, n, size, maximum);
}

}  // namespace

QString GridFailureText()
{
    return QStringLiteral("An error occured while calculating the grid specifications.  This may have occured due to a "
                          "block size that was too large or too small.  Adjust the block size and try again.");
}

void CalculateGridSpecifications(double eastingMinimum, double eastingMaximum, double northingMinimum,
                                 double northingMaximum, double verticalMinimum, double verticalMaximum,
                                 clsGeospatialParameters& grid, bool startAtDepthZero, double& farX, double& farY,
                                 double& farZ, bool& gridChanged, bool& succeeded)
{
    succeeded = false;
    Axis x, y, z;
    if (grid.XSize() > 0 && grid.YSize() > 0) {
        const auto ax = HorizontalAxis(eastingMinimum, eastingMaximum, grid.XSize());
        const auto ay = HorizontalAxis(northingMinimum, northingMaximum, grid.YSize());
        const auto az = VerticalAxis(verticalMinimum, verticalMaximum, grid.ZSize(), startAtDepthZero);
        if (!ax || !ay || !az) {
            modModellingMessages::ShowMessage(GridFailureText());
            grid.setNumberOfX(0);
            grid.setNumberOfY(0);
            grid.setNumberOfZ(0);
            return;
        }
        x = *ax;
        y = *ay;
        z = *az;
    }
    if (grid.XBegin() != x.origin || grid.yBegin() != y.origin || grid.ZBegin() != z.origin
        || grid.NumberOfX() != x.count || grid.NumberOfY() != y.count || grid.NumberOfZ() != z.count)
        gridChanged = true;
    grid.setXBegin(x.origin);
    grid.setyBegin(y.origin);
    grid.setZBegin(z.origin);
    grid.setNumberOfX(x.count);
    grid.setNumberOfY(y.count);
    grid.setNumberOfZ(z.count);
    farX = x.far;
    farY = y.far;
    farZ = z.far;
    succeeded = true;
}

void CheckCutoffsAreStrictlyIncreasing(qint32 n, const runtime::Array1<double>& values, qint32& first,
                                       qint32& second, bool& result)
{
    result = true;
    for (qint32 i = 1; i <= n; ++i)
        for (qint32 j = i + 1; j <= n; ++j)
            if (!(values(i) < values(j))) {
                first = i;
                second = j;
                result = false;
                return;
            }
}

}  // namespace modGridSpecification
