#include "app/workspace/tables/modDatabaseOperations_SoftData.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <exception>
#include <optional>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString SoftDataTable = QStringLiteral("Soft Data Support");
const QString SoftDataIndexField = QStringLiteral("Soft Data Index");

}  // namespace

TableStatus SaveSoftDataSupport(dao::Database& db, qint32 numberOfContaminants, const runtime::Array1<long>& links)
{
    using namespace modTableBuilder;
    try {
        std::vector<Row> rows;
        for (qint32 i = 1; i <= numberOfContaminants; ++i)
            rows.push_back({{SoftDataIndexField, links(i)}, {TableIndexer, i}});
        ReplaceTable(db, DefineTable(SoftDataTable, {LongField(TableIndexer), LongField(SoftDataIndexField)}), rows);
    } catch (const std::exception& failure) {
        return TableStatus::Failure(QString(), failure);
    }
    return {};
}

TableStatus LoadSoftDataSupport(dao::Database& db, qint32 numberOfContaminants, runtime::Array1<long>& links)
{
    using modTableBuilder::IgnoringFailure;
    links.ReDim(0, long(numberOfContaminants) + 9);
    std::optional<dao::Recordset> table;
    if (IgnoringFailure([&] { table.emplace(modTableBuilder::OpenIndexed(db, SoftDataTable)); })) {
        for (qint32 i = 1; i <= numberOfContaminants; ++i)
            IgnoringFailure([&] {
                modTableBuilder::SeekRow(*table, i);
                links(i) = table->Fields(SoftDataIndexField).Value().toLong();
            });
        IgnoringFailure([&] { table->Close(); });
    }
    return {};
}

}  // namespace modDatabaseOperations
