/*
 * Replaces the table of included contaminants with the given flags, all inside one transaction.
 * BuildDataQueryCriteria joins that table for a pooled item and looks for Included = -1, so the
 * two must agree on the value.
 */
#include "app/workspace/query/modContaminantInclusion.h"

#include "platform/dao/Transaction.h"

#include <stdexcept>

namespace modContaminantInclusion {

bool SaveContaminantsCurrentlyIncluded(dao::Database& db, const runtime::Array1<bool>& contaminantIsIncluded)
{
    if (!contaminantIsIncluded.IsAllocated())
        throw std::out_of_range("The inclusion flags have no elements");
    const long upper = contaminantIsIncluded.UBound();
    const QString table = QStringLiteral("Contaminants Currently Included");
    try {
        // Declared inside the try, so leaving by an exception destroys it without Commit, which is
        // what keeps the previous table.
        dao::Transaction transaction(db);
        if (db.TableDefs().Contains(table))
            db.TableDefs().Delete(table);
        dao::TableDef def(table);
        def.AppendField(dao::Field(QStringLiteral("Included"), dao::FieldType::Integer));
        def.AppendField(dao::Field(QStringLiteral("ChemicalID"), dao::FieldType::Long));
        def.AppendIndex(
            dao::Index(QStringLiteral("ChemicalID")).SetPrimary(true).SetUnique(true).AppendField(QStringLiteral("ChemicalID")));
        db.TableDefs().Append(def);
        auto rs = db.OpenRecordset(table, dao::RecordsetType::Table);
        // Element 0 is not written: ids start at 1, and an upper bound of 0 leaves an empty table.
        for (long id = 1; id <= upper; ++id) {
            rs.AddNew();
            rs.SetField(QStringLiteral("Included"), dao::Value(qint16(contaminantIsIncluded(id) ? -1 : 0)));
            rs.SetField(QStringLiteral("ChemicalID"), dao::Value(qint32(id)));
            rs.Update();
        }
        rs.Close();
        transaction.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace modContaminantInclusion
