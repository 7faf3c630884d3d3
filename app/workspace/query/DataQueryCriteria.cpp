/*
 * Builds query restrictions by value: And copies the criteria and appends clause and values
 * together, so the nth parameter keeps matching the nth "?".
 */
#include "app/workspace/query/DataQueryCriteria.h"

namespace modDataQuery {

QString DataQueryCriteria::FromWhere() const
{
    return " FROM " + Source + " WHERE " + Condition;
}

DataQueryCriteria DataQueryCriteria::And(const QString& clause, const std::vector<dao::Value>& values) const
{
    DataQueryCriteria combined = *this;
    combined.Condition += " AND " + clause;
    combined.Parameters.insert(combined.Parameters.end(), values.begin(), values.end());
    return combined;
}

} // namespace modDataQuery
