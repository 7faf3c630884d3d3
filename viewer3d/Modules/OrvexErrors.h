#pragma once

// The viewer's own error codes, their texts, and the error object a failing check hands back:
// number, source and the code's text, ";" and a detail.

#include "app/picture/clsGISStructurePrint.h"

#include <QString>
#include <QtGlobal>

namespace viewer3d {

enum ERROR_LIST : qint32 {
    ERR_ARRAY_HAS_WRONG_DIMENSIONS = qint32(0x80040201u),
    ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID = qint32(0x80040202u),
    ERR_ILLEGAL_GRID_SETUP_PARAMETER = qint32(0x80040203u),
    ERR_CANNOT_TRANSLATE_DXF_FILE = graphics::ERR_CANNOT_TRANSLATE_DXF_FILE,
    ERR_UNSUPPORTED_MAPFILE_TYPE = qint32(0x80040205u),
    ERR_INCONSISTENT_ARRAY_DIMENSIONS = qint32(0x80040206u),
};

struct ControlError {
    qint32 number = 0;
    QString source;
    QString description;
};

namespace OrvexErrors {

// The text of one of the viewer's codes; "" for any other number.
QString getErrorMessage(qint32 code);
// The code's text, ";", the detail.
QString ControlErrorDescription(qint32 code, const QString& detail);
ControlError MakeControlError(qint32 code, const QString& source, const QString& detail);
// Raises the error to the caller of the viewer (graphics::ComponentFault); never returns.
[[noreturn]] void RaiseControlError(qint32 code, const QString& source, const QString& detail);
[[noreturn]] void RaiseControlError(const ControlError& error);

} // namespace OrvexErrors

} // namespace viewer3d
