#pragma once

// The version-2 scenario parameters database as every reader of the component relies on it:
// one table per land use and medium ("Residential Soil", "Excavation Groundwater"), the farming
// tables ("Agricultural Farming Soil", "Residential Farming Surfacewater"), "Food Ingestion" and
// "ScenarioVersion" (one text column Version, one row "2.0"). Scenario tables have the columns
// TableIndexer, Description, Unit, Symbol, Value and the primary index "TableIndexer". The
// shipped reference database is written in this layout, and so are the tests' small databases.

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace humanhealth::layouts {

inline const QString kFoodIngestionTable = QStringLiteral("Food Ingestion");
inline const QString kScenarioVersionTable = QStringLiteral("ScenarioVersion");

struct ScenarioRow {
    qint32 tableIndexer = 0;
    dao::Value description;
    dao::Value unit;
    dao::Value symbol;
    dao::Value value;
};

// Typed: TableIndexer Long, Value Double (a reference database). Texts: every column text, as
// the workspace's copies hold them.
enum class ScenarioColumns { Typed, Texts };

struct ScenarioTableOptions {
    ScenarioColumns columns = ScenarioColumns::Typed;
    bool primaryIndex = true;  // false leaves the table without the index "TableIndexer"
};

// Creates a version-2 scenario table and adds the rows in the given order.
void CreateScenarioTable(dao::Database& db, const QString& table, const std::vector<ScenarioRow>& rows,
                         ScenarioTableOptions options = {});

// The 28 version-2 scenario tables: the five land uses with Soil, Sediment, Surfacewater and
// Groundwater, then Agricultural and Residential Farming with the same four media.
QStringList VersionTwoScenarioTables();
// The rows a table of that name holds: soil and sediment 15, water 11, farming soil and sediment
// 10, farming water 13, "Food Ingestion" 15.
int ScenarioRowCount(const QString& table);
// Whether a table of that name is one of the water tables (surface water or groundwater).
bool IsWaterScenarioTable(const QString& table);

// "ScenarioVersion" with its one text column Version and its one row "2.0".
void CreateScenarioVersionTable(dao::Database& db);

} // namespace humanhealth::layouts
