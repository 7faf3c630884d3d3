#include "viewer3d/scene/cls3DPoint.h"

#include "platform/runtime/Format.h"

namespace viewer3d {

cls3DPoint cls3DPoint::SubtractPointValues(const cls3DPoint& other) const
{
    return cls3DPoint(x() - other.x(), yValue() - other.yValue(), z() - other.z());
}

QString cls3DPoint::strWriteOut() const
{
    const QString format = QStringLiteral("0.00E+0");
    return QStringLiteral("(") + runtime::Format(x(), format) + QStringLiteral(", ") + runtime::Format(yValue(), format)
           + QStringLiteral(", ") + runtime::Format(z(), format) + QStringLiteral(")");
}

} // namespace viewer3d
