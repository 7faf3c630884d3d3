/*
 * Removes the old results table and builds an empty one with a field per contaminant. The removal
 * comes before the limit test, so a refused count does not leave earlier results to be mistaken
 * for new ones.
 */
#include "app/workspace/tables/modDatabaseOperations_Results.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <vector>

namespace modDatabaseOperations {

TableStatus CreateResultsTable(dao::Database& db, qint32 n)
{
    using namespace modTableBuilder;
    const QString resultsTable = QStringLiteral("Results Table");
    IgnoringFailure([&] { DeleteTableIfPresent(db, resultsTable); });
    if (n > MaximumPooledContaminants)
        return TableStatus::Failure(
            QStringLiteral("Too many contaminants.  A limit of 255 contaminants may be spatially estimated at once."));
    std::vector<dao::Field> fields;
    // For n = 3 the fields are "1", "2", "3" and then the block number.
    for (qint32 k = 1; k <= n; ++k)
        fields.push_back(DoubleField(NumberedName(QString(), k)));
    fields.push_back(LongField(TableIndexer));
    IgnoringFailure([&] { db.TableDefs().Append(DefineTable(resultsTable, fields)); });
    return {};
}

}  // namespace modDatabaseOperations
