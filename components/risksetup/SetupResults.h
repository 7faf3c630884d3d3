#pragma once

// A set-up run's answer per workspace contaminant (Result has registered, resultantNames,
// resultantCasNumbers and tableIndexes, one entry per contaminant in workspace order).

#include <QString>
#include <QStringList>

namespace risksetup {

// n contaminants, none registered yet.
template <class Result>
void ClearResults(Result& result, int n)
{
    result.registered.assign(n, false);
    result.tableIndexes.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        result.resultantNames << QString();
        result.resultantCasNumbers << QString();
    }
}

// Every workspace contaminant of the distinct name is registered as the record, at row.
template <class Result, class Choice>
void RegisterByName(Result& result, const QStringList& names, const QString& name, const Choice& record, int row)
{
    for (int j = 0; j < names.size(); ++j)
        if (names[j] == name) {
            result.registered[j] = true;
            result.resultantNames[j] = record.name;
            result.resultantCasNumbers[j] = record.cas;
            result.tableIndexes[j] = row;
        }
}

} // namespace risksetup
