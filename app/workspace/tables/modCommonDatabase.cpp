#include "app/workspace/tables/modCommonDatabase.h"

#include "platform/dao/Database.h"
#include "platform/dao/ExternalSource.h"

#include <optional>

namespace modCommonDatabase {

qint32 FieldLocationGivenFieldName(const dao::Recordset& recordset, const QString& fieldName)
{
    const int count = recordset.FieldCount();
    for (int i = 0; i < count; ++i)
        if (recordset.Fields(i).Name() == fieldName)
            return i;
    return -1;
}

qint32 SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(dao::Recordset* recordset)
{
    if (!recordset)
        return 0;
    std::optional<int> lastError;
    auto attempt = [&](auto&& step) {
        try {
            step();
            return true;
        } catch (const dao::DaoError& e) {
            lastError = e.number();
        } catch (const std::exception&) {
            lastError = dao::err::EngineError;
        }
        return false;
    };

    qint32 count = 0;
    if (!attempt([&] { recordset->MoveFirst(); }) && lastError == dao::err::NoCurrentRecord)
        return 0;
    if (!lastError) {
        // A failing step ends the walk; the count is then not to be trusted.
        attempt([&] {
            while (!recordset->IsEOF()) {
                ++count;
                recordset->MoveNext();
            }
        });
    }
    attempt([&] { recordset->MoveFirst(); });
    if (lastError)
        return *lastError == dao::err::NoCurrentRecord ? 0 : -1;
    return count;
}

qint32 DetermineImportFileType(const QString& path)
{
    try {
        dao::OpenExternalSource(path);
        return ImportFileIsDatabase;
    } catch (const std::exception&) {
        return ImportFileIsText;
    }
}

}  // namespace modCommonDatabase
