#include "app/workspace/tables/modDatabaseOperations_SoftData.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <optional>
#include <vector>

namespace modDatabaseOperations {

namespace {

const QString SoftDataTable = QStringLiteral("Soft Data Support");
const QString SoftDataIndexField = QStringLiteral("Soft Data Index");

}  // namespace

void SaveSoftDataSupport(dao::Database& db, qint32 numberOfContaminants, const runtime::Array1<long>& links, bool& ok)
{
    using namespace modTableBuilder;
    ok = false;
    ok = IgnoringFailure([&] {
        std::vector<Row> rows;
        for (qint32 i = 1; i <= numberOfContaminants; ++i)
            rows.push_back({{SoftDataIndexField, links(i)}, {TableIndexer, i}});
        ReplaceTable(db, DefineTable(SoftDataTable, {LongField(TableIndexer), LongField(SoftDataIndexField)}), rows);
    });
}

void LoadSoftDataSupport(dao::Database& db, qint32 numberOfContaminants, runtime::Array1<long>& links, bool& ok)
{
    using modTableBuilder::IgnoringFailure;
    ok = false;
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
    ok = true;
}

}  // namespace modDatabaseOperations
