#include "ecological/layouts/EcologicalTableLayout.h"

namespace ecological::layouts {

QStringList ExposureColumns()
{
    return {"Food Ingestion Rate (kg dw/kg BW day)",
            "Foliage Fraction",
            "Seed Fraction",
            "Earthworm Fraction",
            "Mammal Fraction",
            "Prey Foliage Fraction",
            "Prey Seed Fraction",
            "Prey Earthworm Fraction",
            "Prey Soil Fraction",
            "Soil Fraction",
            "Body Weight (kg)",
            "Inhalation Rate (m3/d)",
            "Surface Area (cm2)",
            "Adherence Factor"};
}

QStringList UptakeCodeColumns()
{
    return {"Foliage_Model", "Seed_Model", "Earthworm_Model", "Mammal_Model", "Volatile?"};
}

QStringList UptakeNumberColumns()
{
    return {"Foliage_BAF",     "Foliage_Slope",       "Foliage_Intercept",   "Seed_BAF",
            "Seed_Slope",      "Seed_Intercept",      "Earthworm_BAF",       "Earthworm_Slope",
            "Earthworm_Intercept", "Soil_Mamm_BAF",   "Soil_Mamm_Slope",     "Soil_Mamm_Intercept",
            "Diet_Mamm_BAF",   "Diet_Mamm_Slope",     "Diet_Mamm_Intercept", "Log Kow",
            "VF",              "PEF",                 "Dermal_ABSF"};
}

void CreateBenchmarkTable(dao::Database& database, const QString& name, const QStringList& numberFields,
                          const QStringList& booleanFields, const QStringList& longFields)
{
    dao::TableDef table(name);
    table.AppendField(dao::Field(QStringLiteral("casnum"), dao::FieldType::Text).SetAllowZeroLength(true));
    table.AppendField(dao::Field(QStringLiteral("Analyte"), dao::FieldType::Text));
    for (const QString& field : booleanFields)
        table.AppendField(dao::Field(field, dao::FieldType::Boolean));
    for (const QString& field : longFields)
        table.AppendField(dao::Field(field, dao::FieldType::Long));
    for (const QString& field : numberFields)
        table.AppendField(dao::Field(field, dao::FieldType::Double));
    table.AppendIndex(dao::Index(QStringLiteral("Analyte")).SetPrimary(true).AppendField(QStringLiteral("Analyte")));
    database.TableDefs().Append(table);
}

void CreateTextTable(dao::Database& database, const QString& name, const QStringList& fields,
                     const QString& indexedField)
{
    dao::TableDef table(name);
    table.AppendField(dao::Field(QStringLiteral("TableIndexer"), dao::FieldType::Long).SetAutoIncrement(true));
    for (const QString& field : fields)
        table.AppendField(dao::Field(field, dao::FieldType::Text).SetAllowZeroLength(true));
    table.AppendIndex(
        dao::Index(QStringLiteral("TableIndexer")).SetPrimary(true).AppendField(QStringLiteral("TableIndexer")));
    if (!indexedField.isEmpty())
        table.AppendIndex(dao::Index(indexedField).AppendField(indexedField));
    database.TableDefs().Append(table);
}

void AddRecord(dao::Database& database, const QString& table, const Row& values)
{
    dao::Recordset recordset = database.OpenRecordset(table, dao::RecordsetType::Table);
    recordset.AddNew();
    for (const auto& [field, value] : values)
        recordset.SetField(field, value);
    recordset.Update();
    recordset.Close();
}

}  // namespace ecological::layouts
