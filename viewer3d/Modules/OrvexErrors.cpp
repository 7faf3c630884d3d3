#include "viewer3d/Modules/OrvexErrors.h"

namespace viewer3d::OrvexErrors {

QString getErrorMessage(qint32 code)
{
    switch (code) {
    case ERR_ARRAY_HAS_WRONG_DIMENSIONS:
        return QStringLiteral("Array has the wrong number of dimensions");
    case ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID:
        return QStringLiteral("Array is not consistent with the grid");
    case ERR_ILLEGAL_GRID_SETUP_PARAMETER:
        return QStringLiteral("Illegal grid setup parameter");
    case ERR_CANNOT_TRANSLATE_DXF_FILE:
        return QStringLiteral("Error translating DXF file");
    default:
        return {};
    }
}

QString ControlErrorDescription(qint32 code, const QString& detail)
{
    return getErrorMessage(code) + QStringLiteral(";") + detail;
}

ControlError MakeControlError(qint32 code, const QString& source, const QString& detail)
{
    return ControlError{code, source, ControlErrorDescription(code, detail)};
}

void RaiseControlError(qint32 code, const QString& source, const QString& detail)
{
    RaiseControlError(MakeControlError(code, source, detail));
}

void RaiseControlError(const ControlError& error)
{
    throw graphics::ComponentFault(error.number, error.source, error.description);
}

} // namespace viewer3d::OrvexErrors
