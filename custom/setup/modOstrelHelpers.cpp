#include "custom/setup/modOstrelHelpers.h"

#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/runtime/NumberText.h"

namespace ostrel::modOstrelHelpers {

bool RetrieveDoubleByTableIndexer(dao::Database& workspace, const QString& tableName, qint32 key, qint32 fieldNumber,
                                  double& value, QString& fieldName, const std::function<void(const QString&)>& message)
{
    dao::Recordset row = workspace.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
            .arg(dao::JetSql::bracket(tableName), dao::JetSql::bracket(modTableBuilder::TableIndexer)),
        dao::RecordsetType::Snapshot, {dao::Value(key)});
    row.MoveFirst(); // no such row: the caller hears of it
    const dao::RecordsetField field = row.Fields(fieldNumber);
    fieldName = field.Name();
    const dao::Value read = field.Value();
    if (read.isNull()) {
        message(QStringLiteral("Value in %1 doesn't have a value.").arg(fieldName));
        return false;
    }
    bool numeric = read.type() != dao::ValueType::Date;
    double number = 0;
    if (read.type() == dao::ValueType::Text)
        number = runtime::TextToNumber(read.toString(), &numeric);
    else if (numeric)
        number = read.toDouble();
    if (!numeric) {
        message(QStringLiteral("Value in %1 doesn't have a numerical value.").arg(fieldName));
        return false;
    }
    value = number;
    return true;
}

} // namespace ostrel::modOstrelHelpers
