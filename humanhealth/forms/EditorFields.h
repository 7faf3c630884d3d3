#pragma once

// Field positions the parameter editors hand to the grid editor.

#include "platform/dao/Recordset.h"

#include <vector>

namespace humanhealth {

// The field's 0-based position in the recordset, -1 when it has none of that name.
inline qint32 FieldLocationGivenFieldName(const dao::Recordset& recordset, const QString& name)
{
    for (int i = 0; i < recordset.FieldCount(); ++i)
        if (recordset.Fields(i).Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The hidden-field list of a table whose key "TableIndexer" the user never sees (entries from 1).
inline std::vector<qint32> HiddenTableIndexer(const dao::Recordset& recordset)
{
    std::vector<qint32> hidden{0};
    const qint32 indexer = FieldLocationGivenFieldName(recordset, QStringLiteral("TableIndexer"));
    if (indexer >= 0)
        hidden.push_back(indexer);
    return hidden;
}

} // namespace humanhealth
