#include "app/workspace/tables/modDatabaseOperations_Media.h"

#include "app/workspace/clsMediaData.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <vector>

namespace modDatabaseOperations {

namespace {

const QString MediaTable = QStringLiteral("Available Media");
const QString AvailableField = QStringLiteral("Media Is Available");
const QString MediaDescriptionField = QStringLiteral("Media Description");

}  // namespace

void SaveAvailableMedia(dao::Database& db, const clsMediaData& media)
{
    using namespace modTableBuilder;
    IgnoringFailure([&] {
        std::vector<Row> rows;
        for (qint32 code = 1; code <= clsMediaData::NumberOfMedia; ++code) {
            rows.push_back({{AvailableField, media.MediaIsAvailable(code)},
                            {MediaDescriptionField, media.FullMediaName(code)},
                            {TableIndexer, code}});
        }
        ReplaceTable(db,
                     DefineTable(MediaTable, {LongField(TableIndexer), BooleanField(AvailableField),
                                              TextField(MediaDescriptionField, true)}),
                     rows);
    });
}

void LoadAvailableMedia(dao::Database& db, clsMediaData& media)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, MediaTable);
    for (qint32 code = 1; code <= clsMediaData::NumberOfMedia; ++code) {
        modTableBuilder::SeekRow(table, code);
        media.setMediaIsAvailable(code, table.Fields(AvailableField).Value().toBool());
    }
    table.Close();
}

}  // namespace modDatabaseOperations
