#pragma once

// Small routines the component's windows share.

#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace ostrel::modOstrelHelpers {

// Reads the field (0-based) of the custom values row whose TableIndexer is key as a number.
// fieldName is set whenever the row was found; value only when ok. A Null or a text that does
// not read as a number gives its message and false. A missing table, index or row raises
// dao::DaoError.
bool RetrieveDoubleByTableIndexer(dao::Database& workspace, const QString& tableName, qint32 key, qint32 fieldNumber,
                                  double& value, QString& fieldName, const std::function<void(const QString&)>& message);

} // namespace ostrel::modOstrelHelpers
