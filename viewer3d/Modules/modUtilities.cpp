#include "viewer3d/Modules/modUtilities.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace viewer3d::modUtilities {

bool IsRunningInDevelopmentEnvironment()
{
    const QByteArray mark = qgetenv(kDevelopmentVariable);
    return !mark.isEmpty() && mark != "0";
}

bool ContainsText(const QString& text, const QString& sought, bool ignoreCase)
{
    return text.contains(sought, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

double Max(double x, double y) { return x > y ? x : y; }
double Min(double x, double y) { return x >= y ? y : x; }
double MaxOfThree(double a, double b, double c) { return Max(Max(a, b), c); }
long MaxLong(long a, long b) { return std::max(a, b); }
long MinLong(long a, long b) { return std::min(a, b); }

double LineValueAt(double x1, double x2, double y1, double y2, double x)
{
    if (x1 == x2)
        return 1E+20;
    return y2 + (y2 - y1) / (x2 - x1) * (x - x2);
}

bool IsWholeNumber(double value) { return value == std::trunc(value); }

double PositiveModulo(double x, double m)
{
    const double a = std::abs(x), b = std::abs(m);
    if (b == 0)
        return 0;
    double r = a - std::floor(a / b) * b;
    // Only rounding can leave r outside 0..b.
    if (r < 0) {
        while (r <= 0)
            r += b;
    } else if (r > b) {
        while (r > b)
            r -= b;
    }
    return x >= 0 ? r : b - r;
}

long NumberDimensionsofVariantArray(const QVariant& value)
{
    long dimensions = 0;
    QVariant level = value;
    while (level.typeId() == QMetaType::QVariantList) {
        ++dimensions;
        const QVariantList list = level.toList();
        if (list.isEmpty())
            break;
        level = list.front();
    }
    return dimensions;
}

} // namespace viewer3d::modUtilities
