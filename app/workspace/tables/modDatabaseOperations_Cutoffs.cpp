#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"

#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <vector>

namespace modDatabaseOperations {

namespace {

const QString CutoffTable = QStringLiteral("Cutoff Table");
const QString CountField = QStringLiteral("NumberOfCutoffs");

QString CutoffField(qint32 n)
{
    return modTableBuilder::NumberedName(QStringLiteral("IKCutoff_"), n);
}

}  // namespace

void CreateCutoffTable(dao::Database& db)
{
    using namespace modTableBuilder;
    std::vector<dao::Field> fields{LongField(TableIndexer), LongField(CountField)};
    for (qint32 n = 1; n <= clsIndicatorCutoffs::HighestSlot; ++n)
        fields.push_back(DoubleField(CutoffField(n)));
    db.TableDefs().Append(DefineTable(CutoffTable, fields));
}

void SaveIndicatorCutoffs(dao::Database& db, qint32 contaminantIndex, const clsIndicatorCutoffs& cutoffs)
{
    modTableBuilder::SaveKeyedRow(db, CutoffTable, contaminantIndex, [&](dao::Recordset& row) {
        row.SetField(CountField, cutoffs.NumberOfCutoffs());
        for (qint32 n = 1; n <= cutoffs.NumberOfCutoffs(); ++n)
            row.SetField(CutoffField(n), cutoffs.CutoffValue(n));
    });
}

void SaveAllIndicatorCutoffs(dao::Database& db, qint32 count, const colIndicatorCutoffs& cutoffs)
{
    for (qint32 i = 1; i <= count; ++i)
        SaveIndicatorCutoffs(db, i, *cutoffs.Item(QString::number(i)));
}

void LoadIndicatorCutoffs(dao::Database& db, qint32 contaminantIndex, clsIndicatorCutoffs& cutoffs)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, CutoffTable);
    modTableBuilder::SeekRow(table, contaminantIndex);
    cutoffs.setNumberOfCutoffs(table.Fields(CountField).Value().toLong());
    for (qint32 n = 1; n <= cutoffs.NumberOfCutoffs(); ++n)
        cutoffs.setCutoffValue(n, table.Fields(CutoffField(n)).Value().toDouble());
    table.Close();
}

void WriteDefaultIndicatorCutoffs(dao::Database& db, qint32 count)
{
    for (qint32 i = 1; i <= count; ++i) {
        clsIndicatorCutoffs empty;
        empty.setNumberOfCutoffs(0);
        SaveIndicatorCutoffs(db, i, empty);
    }
}

}  // namespace modDatabaseOperations
