#pragma once

// Field names several workspace tables share.

#include <QString>

namespace modDatabaseOperations {

inline const QString kTableIndexer = QStringLiteral("TableIndexer");
inline const QString kValueField = QStringLiteral("Value");

}  // namespace modDatabaseOperations
