#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"

#include "app/workspace/tables/modDatabaseOperations_FieldNames.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <vector>

namespace modDatabaseOperations {

namespace {

const QString BoundariesTable = QStringLiteral("Global Boundaries");

}  // namespace

void CreateGlobalBoundariesTable(dao::Database& db)
{
    using namespace modTableBuilder;
    static const QString descriptions[] = {QStringLiteral("Easting Minimum"),  QStringLiteral("Easting Maximum"),
                                           QStringLiteral("Northing Minimum"), QStringLiteral("Northing Maximum"),
                                           QStringLiteral("Vertical Minimum"), QStringLiteral("Vertical Maximum")};
    std::vector<Row> rows;
    for (qint32 row = 1; row <= 6; ++row)
        rows.push_back({{kValueField, 0.0}, {QStringLiteral("Description"), descriptions[row - 1]}, {TableIndexer, row}});
    IgnoringFailure([&] {
        ReplaceTable(db,
                     DefineTable(BoundariesTable, {LongField(TableIndexer), DoubleField(kValueField),
                                                   TextField(QStringLiteral("Description"), true)}),
                     rows);
    });
}

void SaveGlobalBoundaries(dao::Database& db, double eastingMinimum, double eastingMaximum, double northingMinimum,
                          double northingMaximum, double verticalMinimum, double verticalMaximum)
{
    const double values[] = {eastingMinimum, eastingMaximum, northingMinimum, northingMaximum, verticalMinimum,
                             verticalMaximum};
    dao::Recordset table = modTableBuilder::OpenIndexed(db, BoundariesTable);
    for (qint32 row = 1; row <= 6; ++row) {
        modTableBuilder::SeekRow(table, row);
        table.Edit();
        table.SetField(kValueField, values[row - 1]);
        table.Update();
    }
    table.Close();
}

void LoadGlobalBoundaries(dao::Database& db, double& eastingMinimum, double& eastingMaximum, double& northingMinimum,
                          double& northingMaximum, double& verticalMinimum, double& verticalMaximum)
{
    double* values[] = {&eastingMinimum, &eastingMaximum, &northingMinimum, &northingMaximum, &verticalMinimum,
                        &verticalMaximum};
    dao::Recordset table = modTableBuilder::OpenIndexed(db, BoundariesTable);
    for (qint32 row = 1; row <= 6; ++row) {
        modTableBuilder::SeekRow(table, row);
        *values[row - 1] = table.Fields(kValueField).Value().toDouble();
    }
    table.Close();
}

}  // namespace modDatabaseOperations
