#pragma once

#include "platform/dao/Value.h"

#include <QString>
#include <vector>

namespace modDataQuery {

// The restriction of a query: the row source, the condition (without "WHERE") and one
// bound value per "?" of the condition. Every value is bound; column names are bracketed.
struct DataQueryCriteria {
    QString Source;
    QString Condition;
    std::vector<dao::Value> Parameters;

    // " FROM <source> WHERE <condition>".
    QString FromWhere() const;
    // The same restriction with " AND <clause>" and the clause's values appended.
    DataQueryCriteria And(const QString& clause, const std::vector<dao::Value>& values) const;
};

} // namespace modDataQuery
