#include "humanhealth/layouts/ToxicologicalLayout.h"

namespace humanhealth::layouts {

const QStringList& ToxicologicalTextColumns()
{
    static const QStringList names{QStringLiteral("Names"), QStringLiteral("CAS"), QStringLiteral("ANATYPE"),
                                   QStringLiteral("VOL_ORG"), QStringLiteral("Type")};
    return names;
}

const QStringList& ToxicologicalValueColumns()
{
    static const QStringList names{
        QStringLiteral("OralReferenceDoseWater"),
        QStringLiteral("OralSlopeFactorWater"),
        QStringLiteral("OralReferenceDoseSoil"),
        QStringLiteral("OralSlopeFactorSoil"),
        QStringLiteral("OralReferenceDoseDiet"),
        QStringLiteral("OralSlopeFactorDiet"),
        QStringLiteral("InhalationReferenceDoseWater"),
        QStringLiteral("InhalationSlopeFactorWater"),
        QStringLiteral("InhalationReferenceDoseSoil"),
        QStringLiteral("InhalationSlopeFactorSoil"),
        QStringLiteral("DermalReferenceDoseWater"),
        QStringLiteral("DermalSlopeFactorWater"),
        QStringLiteral("DermalReferenceDoseSoil"),
        QStringLiteral("DermalSlopeFactorSoil"),
        QStringLiteral("ExternalSlopeFactor"),
        QStringLiteral("BvWet"),
        QStringLiteral("BvDry"),
        QStringLiteral("MilkBioaccumulationFactor"),
        QStringLiteral("BeefBioaccumulationFactor"),
        QStringLiteral("FishBioaccumulationFactor"),
        QStringLiteral("VolatilizationFactor"),
        QStringLiteral("ParticulateEmissionFactor"),
        QStringLiteral("AbsorptionFactor"),
        QStringLiteral("PermeabilityConstant"),
        QStringLiteral("HalfLife"),
        QStringLiteral("SoilSaturation"),
        QStringLiteral("OralSubChronicReferenceDoseWater"),
        QStringLiteral("OralSubChronicReferenceDoseSoil"),
        QStringLiteral("OralSubChronicReferenceDoseDiet"),
        QStringLiteral("InhalationSubChronicReferenceDoseWater"),
        QStringLiteral("InhalationSubChronicReferenceDoseSoil"),
        QStringLiteral("DermalSubchronicReferenceDoseWater"),
        QStringLiteral("DermalSubchronicReferenceDoseSoil"),
        QStringLiteral("RadionuclideWaterInhalationExposureFactor"),
    };
    return names;
}

std::vector<QString> ToxicologicalColumnNames(const std::vector<QString>& valueColumnNames)
{
    std::vector<QString> names(ToxicologicalTextColumns().begin(), ToxicologicalTextColumns().end());
    for (int slot = 1; slot <= kToxicologicalValueColumns; ++slot)
        names.push_back(std::size_t(slot) <= valueColumnNames.size() ? valueColumnNames[std::size_t(slot - 1)]
                                                                      : ToxicologicalValueColumns()[slot - 1]);
    names.push_back(QStringLiteral("TableIndexer"));
    return names;
}

void CreateToxicologicalTable(dao::Database& db, const std::vector<ToxicologicalRow>& rows, const QString& table,
                              ToxicologicalValues values, const std::vector<QString>& valueColumnNames)
{
    dao::TableDef def(table);
    const std::vector<QString> names = ToxicologicalColumnNames(valueColumnNames);
    const std::size_t textColumns = std::size_t(ToxicologicalTextColumns().size());
    for (std::size_t position = 0; position < names.size(); ++position) {
        const QString& name = names[position];
        const bool valueColumn = position >= textColumns && name != QLatin1String("TableIndexer");
        dao::FieldType type = dao::FieldType::Text;
        if (name == QLatin1String("TableIndexer"))
            type = dao::FieldType::Long;
        else if (valueColumn && values == ToxicologicalValues::Numbers)
            type = dao::FieldType::Double;
        def.AppendField(dao::Field(name, type).SetAllowZeroLength(true));
    }
    def.AppendIndex(dao::Index(QStringLiteral("TableIndexer")).SetPrimary(true).AppendField(QStringLiteral("TableIndexer")));
    db.TableDefs().Append(def);
    for (const ToxicologicalRow& row : rows)
        AddToxicologicalRow(db, row, table);
}

void AddToxicologicalRow(dao::Database& db, const ToxicologicalRow& row, const QString& table)
{
    dao::Recordset rs = db.OpenRecordset(table, dao::RecordsetType::Table);
    rs.AddNew();
    const dao::Value texts[] = {row.names, row.cas, row.anatype, row.volOrg, row.type};
    for (int i = 0; i < ToxicologicalTextColumns().size(); ++i)
        rs.SetField(ToxicologicalTextColumns()[i], texts[i]);
    for (std::size_t k = 0; k < row.values.size() && k < std::size_t(kToxicologicalValueColumns); ++k)
        rs.SetField(int(k) + 5, row.values[k]);
    rs.SetField(QStringLiteral("TableIndexer"), row.tableIndexer);
    rs.Update();
    rs.Close();
}

} // namespace humanhealth::layouts
