#include "humanhealth/parameters/ConvSPVOneToSPVTwo.h"

#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/RuntimeFault.h"

#include <array>

namespace humanhealth {

namespace {

using dao::JetSql::bracket;

const QString kRowNumberColumn = QStringLiteral("TableIndexer");
const QString kVersionTable = QStringLiteral("ScenarioVersion");

struct TablePair {
    const char* older;
    const char* first;
    const char* second;
};

constexpr std::array<TablePair, 14> kTablePairs{{
    {"Agricultural Farming Soil Parameters", "Agricultural Farming Soil", "Agricultural Farming Sediment"},
    {"Agricultural Soil", "Agricultural Soil", "Agricultural Sediment"},
    {"Excavation Soil", "Excavation Soil", "Excavation Sediment"},
    {"Industrial Soil", "Industrial Soil", "Industrial Sediment"},
    {"Recreational Soil", "Recreational Soil", "Recreational Sediment"},
    {"Residential Farming Soil Parameters", "Residential Farming Soil", "Residential Farming Sediment"},
    {"Residential Soil", "Residential Soil", "Residential Sediment"},
    {"Agricultural Farming Water Parameters", "Agricultural Farming Surfacewater", "Agricultural Farming Groundwater"},
    {"Agricultural Water", "Agricultural Surfacewater", "Agricultural Groundwater"},
    {"Excavation Water", "Excavation Surfacewater", "Excavation Groundwater"},
    {"Industrial Water", "Industrial Surfacewater", "Industrial Groundwater"},
    {"Recreational Water", "Recreational Surfacewater", "Recreational Groundwater"},
    {"Residential Farming Water Parameters", "Residential Farming Surfacewater", "Residential Farming Groundwater"},
    {"Residential Water", "Residential Surfacewater", "Residential Groundwater"},
}};

// One table of the current layout from the copy of an older one: TableIndexer, then the
// description, unit and symbol columns and the chosen value column under their new names, and
// the primary index "TableIndexer". The columns keep the types of those they come from.
void MakeCurrentTable(dao::Database& db, const QString& copy, const QString& target, const QStringList& older,
                      int valuePosition)
{
    db.Execute(QStringLiteral("SELECT %1, %2 AS [Description], %3 AS [Unit], %4 AS [Symbol], %5 AS [Value] INTO %6 FROM %7;")
                   .arg(bracket(kRowNumberColumn), bracket(older.at(0)), bracket(older.at(3)), bracket(older.at(4)),
                        bracket(older.at(valuePosition)), bracket(target), bracket(copy)));
    db.TableDefs().Item(target).AppendIndex(dao::Index(kRowNumberColumn).SetPrimary(true).AppendField(kRowNumberColumn));
}

void ConvertTable(dao::Database& db, const TablePair& pair)
{
    const QString older = QString::fromLatin1(pair.older);
    // Five older tables share their names with the soil tables they become: work from a copy.
    const QString copy = older + QStringLiteral("temp");
    db.Execute(QStringLiteral("SELECT * INTO %1 FROM %2;").arg(bracket(copy), bracket(older)));
    db.TableDefs().Delete(older);

    const dao::TableDef copied = db.TableDefs().Item(copy);
    if (copied.Fields().size() < 5)
        throw dao::DaoError(dao::err::ItemNotFound,
                            QStringLiteral("The table '%1' has fewer than five columns before TableIndexer.").arg(older));
    QStringList names;
    for (int position = 0; position < 5; ++position)
        names << copied.Fields()[std::size_t(position)].Name();

    MakeCurrentTable(db, copy, QString::fromLatin1(pair.first), names, 1);
    MakeCurrentTable(db, copy, QString::fromLatin1(pair.second), names, 2);
    db.TableDefs().Delete(copy);
}

// The version mark: whatever was there before gives way to one row "2.0". A step that fails
// is passed over, as the mark is only ever tested for being there.
void WriteVersionTable(dao::Database& db)
{
    try {
        if (db.TableDefs().Contains(kVersionTable))
            db.TableDefs().Delete(kVersionTable);
    } catch (const dao::DaoError&) {
    }
    try {
        dao::TableDef version(kVersionTable);
        version.AppendField(dao::Field(QStringLiteral("Version"), dao::FieldType::Text).SetAllowZeroLength(true));
        db.TableDefs().Append(version);
    } catch (const dao::DaoError&) {
    }
    try {
        dao::Recordset rs = db.OpenRecordset(kVersionTable, dao::RecordsetType::Table);
        rs.AddNew();
        rs.SetField(QStringLiteral("Version"), QStringLiteral("2.0"));
        rs.Update();
        rs.Close();
    } catch (const dao::DaoError&) {
    }
}

} // namespace

ComponentError ConvSPVOneToSPVTwo::ConvertRiskScenarioParameters(dao::Database& adbVersionOneFile)
{
    try {
        dao::Transaction transaction(adbVersionOneFile);
        for (const TablePair& pair : kTablePairs)
            ConvertTable(adbVersionOneFile, pair);
        WriteVersionTable(adbVersionOneFile);
        transaction.Commit();
        return {};
    } catch (const dao::DaoError& error) {
        return {error.number(), error.description()};
    } catch (const RuntimeFault& fault) {
        return {fault.number(), fault.description()};
    } catch (const std::exception& error) {
        return {dao::err::EngineError, QString::fromUtf8(error.what())};
    } catch (...) {
        return {dao::err::EngineError, QStringLiteral("The scenario parameters could not be converted.")};
    }
}

} // namespace humanhealth
