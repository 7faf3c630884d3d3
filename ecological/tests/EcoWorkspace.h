#pragma once

// Ecological workspace tables for tests: the tables an ecological set-up leaves in a
// workspace, filled with invented values, in a database of a fresh temporary folder. Tests
// change single cells, add or remove records and drop tables to reach the case they check.
//
// Layouts: those of ecological/layouts/EcologicalTableLayout.h. Numbers in the text tables are
// written as runtime::NumberToText writes them, flags as "-1" and "0".

#include "ecological/layouts/EcologicalTableLayout.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace ecotest {

using ecological::layouts::AddRecord;
using ecological::layouts::CreateBenchmarkTable;
using ecological::layouts::CreateTextTable;
using ecological::layouts::ExposureColumns;
using ecological::layouts::Row;
using ecological::layouts::UptakeCodeColumns;
using ecological::layouts::UptakeNumberColumns;

// Invented species of the exposure tables.
inline const QString kRobin = QStringLiteral("American Robin");
inline const QString kShrew = QStringLiteral("Short-tailed Shrew");
inline const QString kHawk = QStringLiteral("Red-tailed Hawk");

// The benchmark types of the invented tables.
QStringList SurfaceWaterTypes();  // "NAWQC- Acute", "NAWQC- Chronic", "EPA R4- Acute", "EPA R4- Chronic", "Tier II SAV"
QStringList SedimentTypes();      // "ARCS TEC", "Washington NEL", "Washington MAEL"
QStringList SoilTypes();          // "Plant Benchmark", "Mammal NOAEL", "Avian NOAEL"
QStringList BiotaTypes();         // "Wildlife NOAEL"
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
