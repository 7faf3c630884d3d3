#include "ecological/benchmarks/modBenchmarkRoutines.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "platform/dao/DaoError.h"

#include <cmath>

namespace modBenchmarkRoutines {

namespace {

const QString kPhysicalKeyField = QStringLiteral("Parameter");
const QString kPhysicalValueField = QStringLiteral("Value");
const QString kWaterTypeParameter = QString::fromLatin1(kWaterTypeRow);
const QString kHardnessParameter = QString::fromLatin1(kHardnessRow);
const QString kPHParameter = QString::fromLatin1(kPHRow);
const QString kSedimentCarbonParameter = QString::fromLatin1(kSedimentCarbonRow);
const QString kSoilCarbonParameter = QString::fromLatin1(kSoilCarbonRow);

}  // namespace

void RetrieveBenchmarkVersionText(dao::Database& database, QString& text)
{
    using modDatabaseRoutines::KeyedReadOutcome;
    const QString table = QString::fromLatin1(ecological::kBenchmarkVersion);
    const QString key = QStringLiteral("1");
    const QString id = QStringLiteral("ID");
    // Both reads are made whatever the first gives, so a missing table is reported twice.
    const auto version = modDatabaseRoutines::ReadKeyedValue(key, database, table, id, QStringLiteral("Version"));
    const auto date = modDatabaseRoutines::ReadKeyedValue(key, database, table, id, QStringLiteral("Date"));
    if (version.outcome != KeyedReadOutcome::Found || date.outcome != KeyedReadOutcome::Found) {
        text = QStringLiteral("No benchmark version information was found.");
        return;
    }
    text = QStringLiteral("Benchmark information is from eco_toxdata.mdb version ") + version.value.toString()
           + QStringLiteral(". Dated ") + date.value.toString() + QStringLiteral(".");
}

void SaveSurfaceWaterPhysicalParameters(dao::Recordset& parameters, qint32 waterType, double hardness, double pH)
{
    modDatabaseRoutines::SaveLongByIndexSeek(waterType, parameters, kPhysicalKeyField, kWaterTypeParameter, kPhysicalValueField);
    modDatabaseRoutines::SaveDoubleByIndexSeek(hardness, parameters, kPhysicalKeyField, kHardnessParameter, kPhysicalValueField);
    modDatabaseRoutines::SaveDoubleByIndexSeek(pH, parameters, kPhysicalKeyField, kPHParameter, kPhysicalValueField);
}

void SaveSedimentOrganicCarbon(dao::Recordset& parameters, double fraction)
{
    modDatabaseRoutines::SaveDoubleByIndexSeek(fraction, parameters, kPhysicalKeyField, kSedimentCarbonParameter,
                                               kPhysicalValueField);
}

void SaveSoilOrganicCarbon(dao::Recordset& parameters, double fraction)
{
    modDatabaseRoutines::SaveDoubleByIndexSeek(fraction, parameters, kPhysicalKeyField, kSoilCarbonParameter, kPhysicalValueField);
}

QStringList SavePhysicalParameters(dao::Recordset& parameters, const PhysicalParameterValues& values)
{
    QStringList missing;
    const auto save = [&](const QString& row, const auto& write) {
        try {
            write();
        } catch (const dao::DaoError& error) {
            if (error.number() != dao::err::NoCurrentRecord)
                throw;
            missing << row;
        }
    };
    if (values.waterType)
        save(kWaterTypeParameter, [&] {
            modDatabaseRoutines::SaveLongByIndexSeek(*values.waterType, parameters, kPhysicalKeyField,
                                                     kWaterTypeParameter, kPhysicalValueField);
        });
    const std::pair<const std::optional<EnteredConstant>*, const QString*> doubles[] = {
        {&values.hardness, &kHardnessParameter},
        {&values.pH, &kPHParameter},
        {&values.organicCarbonSediment, &kSedimentCarbonParameter},
        {&values.organicCarbonSoil, &kSoilCarbonParameter}};
    for (const auto& [value, row] : doubles)
        if (*value)
            save(*row, [&, value = value, row = row] {
                if (**value)
                    modDatabaseRoutines::SaveDoubleByIndexSeek(***value, parameters, kPhysicalKeyField, *row,
                                                               kPhysicalValueField);
                else
                    modDatabaseRoutines::SaveEmptyByIndexSeek(parameters, kPhysicalKeyField, *row,
                                                              kPhysicalValueField);
            });
    return missing;
}

StoredPhysicalParameters ReadStoredPhysicalParameters(dao::Database& database)
{
    const QString table = QString::fromLatin1(ecological::kPhysicalParameters);
    const auto stored = [&](const QString& row) -> std::optional<double> {
        const modDatabaseRoutines::KeyedValue read =
            modDatabaseRoutines::ReadKeyedValue(row, database, table, kPhysicalKeyField, kPhysicalValueField);
        if (read.outcome != modDatabaseRoutines::KeyedReadOutcome::Found)
            return std::nullopt;
        return modDatabaseRoutines::NumberOf(read.value);
    };
    StoredPhysicalParameters values;
    if (const std::optional<double> waterType = stored(kWaterTypeParameter))
        values.waterType = qint32(std::lround(*waterType));
    values.hardness = stored(kHardnessParameter);
    values.pH = stored(kPHParameter);
    values.organicCarbonSediment = stored(kSedimentCarbonParameter);
    values.organicCarbonSoil = stored(kSoilCarbonParameter);
    return values;
}

QString MissingPhysicalParametersMessage(const QStringList& missingRows)
{
    if (missingRows.isEmpty())
        return {};
    return QStringLiteral("\"%1\" has no row %2, so %3 not saved; the other values were saved.")
        .arg(QString::fromLatin1(ecological::kPhysicalParameters),
             QStringLiteral("\"") + missingRows.join(QStringLiteral("\", \"")) + QStringLiteral("\""),
             missingRows.size() == 1 ? QStringLiteral("its value was") : QStringLiteral("their values were"));
}

}  // namespace modBenchmarkRoutines
