#include "ecological/benchmarks/modBenchmarkRoutines.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "platform/dao/DaoError.h"

namespace modBenchmarkRoutines {

namespace {

const QString kPhysicalKeyField = QStringLiteral("Parameter");
const QString kPhysicalValueField = QStringLiteral("Value");
const QString kWaterTypeParameter = QString::fromLatin1(kWaterTypeRow);
const QString kHardnessParameter = QString::fromLatin1(kHardnessRow);
const QString kPHParameter = QString::fromLatin1(kPHRow);
const QString kSedimentCarbonParameter = QString::fromLatin1(kSedimentCarbonRow);
const QString kSoilCarbonParameter = QString::fromLatin1(kSoilCarbonRow);

std::optional<double> ReadPhysicalParameter(dao::Database& database, const QString& row)
{
    double value = 0;
    bool ok = false;
    modDatabaseRoutines::RetrieveDoubleByKey(row, database, QString::fromLatin1(ecological::kPhysicalParameters),
                                             kPhysicalKeyField, kPhysicalValueField, value, ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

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

void RetrieveSurfaceWaterPhysicalParameters(dao::Database& database, std::optional<qint32>& waterType,
                                            std::optional<double>& hardness, std::optional<double>& pH)
{
    // The read leaves the value as it was only when the query cannot run; a row without a number
    // reads as 0, the total form, which is a choice and not a value out of range.
    constexpr qint32 kUnread = -1;
    qint32 type = kUnread;
    bool ok = false;
    modDatabaseRoutines::RetrieveLongByKey(kWaterTypeParameter, database,
                                           QString::fromLatin1(ecological::kPhysicalParameters), kPhysicalKeyField,
                                           kPhysicalValueField, type, ok);
    waterType = ok || type != kUnread ? std::optional<qint32>(type) : std::nullopt;
    hardness = ReadPhysicalParameter(database, kHardnessParameter);
    pH = ReadPhysicalParameter(database, kPHParameter);
}

void RetrieveSedimentOrganicCarbon(dao::Database& database, std::optional<double>& fraction)
{
    fraction = ReadPhysicalParameter(database, kSedimentCarbonParameter);
}

void RetrieveSoilOrganicCarbon(dao::Database& database, std::optional<double>& fraction)
{
    fraction = ReadPhysicalParameter(database, kSoilCarbonParameter);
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
    const std::pair<const std::optional<double>*, const QString*> doubles[] = {
        {&values.hardness, &kHardnessParameter},
        {&values.pH, &kPHParameter},
        {&values.organicCarbonSediment, &kSedimentCarbonParameter},
        {&values.organicCarbonSoil, &kSoilCarbonParameter}};
    for (const auto& [value, row] : doubles)
        if (*value)
            save(*row, [&, value = value, row = row] {
                modDatabaseRoutines::SaveDoubleByIndexSeek(**value, parameters, kPhysicalKeyField, *row,
                                                           kPhysicalValueField);
            });
    return missing;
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
