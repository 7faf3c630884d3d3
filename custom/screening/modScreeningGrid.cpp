#include "custom/screening/modScreeningGrid.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/runtime/NumberText.h"

namespace ostrel::modScreeningGrid {

namespace {

const QString kKey = QStringLiteral("TableIndexer");

} // namespace

ScreeningGrid BuildScreeningGrid(dao::Database& workspace, const QString& tableName, const std::vector<ScreeningRow>& rows,
                                 qint32 namesFieldIndex, qint32 casNumberFieldIndex)
{
    const dao::TableDef table = workspace.TableDefs().Item(tableName);
    std::vector<int> shown;  // the table's field numbers, by grid column
    ScreeningGrid grid;
    for (int j = 0; j < int(table.Fields().size()); ++j)
        if (table.Fields()[std::size_t(j)].Name() != kKey) {
            shown.push_back(j);
            grid.header << table.Fields()[std::size_t(j)].Name();
        }
    grid.header << QStringLiteral("Conc");
    const int nameField = namesFieldIndex - 1;
    const int casField = casNumberFieldIndex >= 1 ? casNumberFieldIndex - 1 : -1;
    const QString query = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                              .arg(dao::JetSql::bracket(tableName), dao::JetSql::bracket(kKey));
    for (const ScreeningRow& row : rows) {
        QStringList cells;
        dao::Recordset found = workspace.OpenRecordset(query, dao::RecordsetType::Snapshot, {dao::Value(row.customIndex)});
        const bool hasRow = !found.IsEOF();
        if (hasRow)
            found.MoveFirst();
        for (int j : shown) {
            QString cell;
            if (!hasRow) {
                if (j == nameField)
                    cell = (row.contaminantName + QStringLiteral(" (not matched)")).trimmed();
            } else {
                const dao::Value v = found.Fields(j).Value();
                if (j == nameField || j == casField) {
                    cell = v.isNull() ? QString() : v.toString();
                } else if (!v.isNull()) {
                    bool numeric = false;
                    const double value = v.type() == dao::ValueType::Text ? runtime::TextToNumber(v.toString(), &numeric)
                                                                          : (numeric = true, v.toDouble());
                    if (numeric && value < row.concentration)
                        cell = QStringLiteral("Yes");
                }
            }
            cells << cell;
        }
        cells << runtime::NumberToText(row.concentration);
        grid.rows.push_back(cells);
    }
    return grid;
}

} // namespace ostrel::modScreeningGrid
