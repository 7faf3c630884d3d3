#include "humanhealth/layouts/ScenarioLayout.h"

namespace humanhealth::layouts {

namespace {

const QString kScenarioTableIndexer = QStringLiteral("TableIndexer");

dao::Field ScenarioTextField(const QString& name)
{
    return dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true);
}

} // namespace

void CreateScenarioTable(dao::Database& db, const QString& table, const std::vector<ScenarioRow>& rows,
                         ScenarioTableOptions options)
{
    const bool typed = options.columns == ScenarioColumns::Typed;
    dao::TableDef def(table);
    def.AppendField(typed ? dao::Field(kScenarioTableIndexer, dao::FieldType::Long)
                          : ScenarioTextField(kScenarioTableIndexer));
    def.AppendField(ScenarioTextField(QStringLiteral("Description")));
    def.AppendField(ScenarioTextField(QStringLiteral("Unit")));
    def.AppendField(ScenarioTextField(QStringLiteral("Symbol")));
    def.AppendField(typed ? dao::Field(QStringLiteral("Value"), dao::FieldType::Double)
                          : ScenarioTextField(QStringLiteral("Value")));
    if (options.primaryIndex)
        def.AppendIndex(dao::Index(kScenarioTableIndexer).SetPrimary(true).AppendField(kScenarioTableIndexer));
    db.TableDefs().Append(def);

    dao::Recordset rs = db.OpenRecordset(table, dao::RecordsetType::Table);
    for (const ScenarioRow& row : rows) {
        rs.AddNew();
        rs.SetField(kScenarioTableIndexer, row.tableIndexer);
        rs.SetField(QStringLiteral("Description"), row.description);
        rs.SetField(QStringLiteral("Unit"), row.unit);
        rs.SetField(QStringLiteral("Symbol"), row.symbol);
        rs.SetField(QStringLiteral("Value"), row.value);
        rs.Update();
    }
    rs.Close();
}

QStringList VersionTwoScenarioTables()
{
    const QStringList media{QStringLiteral("Soil"), QStringLiteral("Sediment"), QStringLiteral("Surfacewater"),
                            QStringLiteral("Groundwater")};
    QStringList names;
    for (const char* landUse : {"Residential", "Industrial", "Agricultural", "Recreational", "Excavation"})
        for (const QString& medium : media)
            names << QStringLiteral("%1 %2").arg(QLatin1String(landUse), medium);
    for (const char* farm : {"Agricultural", "Residential"})
        for (const QString& medium : media)
            names << QStringLiteral("%1 Farming %2").arg(QLatin1String(farm), medium);
    return names;
}

bool IsWaterScenarioTable(const QString& table)
{
    return table.contains(QLatin1String("water"), Qt::CaseInsensitive);
}

int ScenarioRowCount(const QString& table)
{
    if (table == kFoodIngestionTable)
        return 15;
    const bool water = IsWaterScenarioTable(table);
    if (table.contains(QLatin1String("Farming")))
        return water ? 13 : 10;
    return water ? 11 : 15;
}

void CreateScenarioVersionTable(dao::Database& db)
{
    dao::TableDef version(kScenarioVersionTable);
    version.AppendField(ScenarioTextField(QStringLiteral("Version")));
    db.TableDefs().Append(version);
    db.Execute(QStringLiteral("INSERT INTO [ScenarioVersion] ([Version]) VALUES (?)"), {QStringLiteral("2.0")});
}

} // namespace humanhealth::layouts
