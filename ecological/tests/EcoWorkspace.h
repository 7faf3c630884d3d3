#pragma once

// Ecological workspace tables for tests: the tables an ecological set-up leaves in a
// workspace, filled with invented values, in a database of a fresh temporary folder. Tests
// change single cells, add or remove records and drop tables to reach the case they check.
//
// Layouts, as a set-up writes them:
// - the four benchmark tables keep typed fields: text "casnum" and "Analyte" (primary index
//   "Analyte"), a Double per benchmark or TRV type, and in the soil table the uptake-model
//   columns (codes as Long, the rest Double); the sediment table's "Organics" is a Boolean;
// - every other table holds text fields that allow the empty text, with a Long key
//   "TableIndexer" (primary index) numbered in record order; "Ecological Physical Parameters"
//   has an index "Parameter" and the species tables an index "CommonName". Numbers are written
//   as runtime::NumberToText writes them, flags as "-1" and "0".

#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace ecotest {

using Row = std::vector<std::pair<QString, dao::Value>>;

// Invented species of the exposure tables.
inline const QString kRobin = QStringLiteral("American Robin");
inline const QString kShrew = QStringLiteral("Short-tailed Shrew");
inline const QString kHawk = QStringLiteral("Red-tailed Hawk");

// The benchmark types of the invented tables.
QStringList SurfaceWaterTypes();  // "NAWQC- Acute", "NAWQC- Chronic", "EPA R4- Acute", "EPA R4- Chronic", "Tier II SAV"
QStringList SedimentTypes();      // "ARCS TEC", "Washington NEL", "Washington MAEL"
QStringList SoilTypes();          // "Plant Benchmark", "Mammal NOAEL", "Avian NOAEL"
QStringList BiotaTypes();         // "Wildlife NOAEL"
// The species columns the exposure model reads, in the editor's order.
QStringList ExposureColumns();
// The uptake-model columns of the soil table that hold codes (Long).
QStringList UptakeCodeColumns();
// The uptake-model columns of the soil table that hold numbers (Double).
QStringList UptakeNumberColumns();

// Table builders for any database (a benchmark database file a test writes, say).
void CreateBenchmarkTable(dao::Database& database, const QString& name, const QStringList& numberFields,
                          const QStringList& booleanFields = {}, const QStringList& longFields = {});
void CreateTextTable(dao::Database& database, const QString& name, const QStringList& fields,
                     const QString& indexedField = QString());
void AddRecord(dao::Database& database, const QString& table, const Row& values);
// The four benchmark tables with their invented rows.
void AddBenchmarkTables(dao::Database& database);

class EcoWorkspace {
public:
    // "workspace.pxa" in a fresh temporary folder with every table filled.
    EcoWorkspace();

    dao::Database& db() { return db_; }
    QString path() const { return path_; }
    const testsupport::TempFolder& folder() const { return folder_; }

    // Sets one field of the records whose key field equals the key (Null with dao::Value()).
    void SetCell(const QString& table, const QString& keyField, const QString& key, const QString& field,
                 const dao::Value& value);
    // The same for a species of one of the exposure tables (a number as its text form).
    void SetSpeciesValue(const QString& speciesTable, const QString& species, const QString& column, double value);
    // The same for an analyte of "Ecological SO Benchmarks".
    void SetSoilValue(const QString& analyte, const QString& column, const dao::Value& value);
    // A record of a table; fields not given stay Null.
    void AddRecord(const QString& table, const Row& values);
    // A species in an exposure table with the given numbers; other columns stay Null.
    void AddSpecies(const QString& speciesTable, const QString& species,
                    const std::vector<std::pair<QString, double>>& values);
    // An analyte in "Ecological SO Benchmarks" with the given values; other columns stay Null.
    void AddSoilAnalyte(const QString& analyte, const Row& values);
    void DeleteRecords(const QString& table, const QString& keyField, const QString& key);
    void DropTable(const QString& table);

private:
    testsupport::TempFolder folder_;
    QString path_;
    dao::Database db_;
};

}  // namespace ecotest
