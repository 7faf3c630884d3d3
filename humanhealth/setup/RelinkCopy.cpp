#include "humanhealth/setup/RelinkCopy.h"

#include "humanhealth/setup/WorkspaceRegistration.h"
#include "platform/dao/Transaction.h"

namespace humanhealth::setup {

namespace {

bool HasToxicologicalLayout(const dao::Recordset& rs)
{
    return rs.FieldCount() >= 3 && rs.Fields(0).Name() == QLatin1String("Names") && rs.Fields(1).Name() == QLatin1String("CAS");
}

} // namespace

QString CopyToxicologicalRecord(dao::Database& workspace, const QString& toxicologicalDatabase, const QString& table,
                                qint32 replacementIndex, qint32& userIndex)
{
    try {
        dao::Database toxicological = dao::DbEngine::OpenDatabase(toxicologicalDatabase, true);
        dao::Recordset source = toxicological.OpenRecordset(table);
        dao::Recordset user = workspace.OpenRecordset(kChemicalParametersTable);
        if (!HasToxicologicalLayout(source) || !HasToxicologicalLayout(user) || source.FieldCount() != user.FieldCount())
            return QStringLiteral("The table \"%1\" of %2 does not have the layout of \"%3\" (the same number of columns, "
                                  "beginning with Names and CAS). Nothing was relinked.")
                .arg(table, toxicologicalDatabase, kChemicalParametersTable);
        source.SetIndex(QStringLiteral("TableIndexer"));
        user.SetIndex(QStringLiteral("TableIndexer"));
        source.Seek(QStringLiteral("="), {replacementIndex});
        if (source.NoMatch())
            return QStringLiteral("The chosen record %1 was not found in \"%2\" of %3. Nothing was relinked.")
                .arg(replacementIndex)
                .arg(table, toxicologicalDatabase);
        const int last = user.FieldCount() - 1;
        dao::Transaction transaction(workspace);
        qint32 row = userIndex;
        if (row == 0) {
            row = 1;
            for (;; ++row) {
                user.Seek(QStringLiteral("="), {row});
                if (user.NoMatch())
                    break;
            }
            user.AddNew();
            user.SetField(last, dao::Value(row));
        } else {
            user.Seek(QStringLiteral("="), {row});
            if (user.NoMatch())
                return QStringLiteral("The row %1 of \"%2\" was not found. Nothing was relinked.")
                    .arg(row)
                    .arg(kChemicalParametersTable);
            user.Edit();
        }
        for (int i = 0; i < last; ++i) {
            const dao::Value value = source.Fields(i).Value();
            user.SetField(i, value.isNull() ? dao::Value(QString()) : dao::Value(value.toString()));
        }
        user.Update();
        user.Close();
        source.Close();
        transaction.Commit();
        userIndex = row;
    } catch (const dao::DaoError& error) {
        return QStringLiteral("An error (%1) occured while relinking the contaminant. Nothing was relinked.").arg(error.description());
    }
    return {};
}

} // namespace humanhealth::setup
