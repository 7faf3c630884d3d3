#pragma once

// The layouts of the ecological reference tables as the component reads them and a set-up
// copies them into a workspace. The shipped benchmark database is written through these
// builders, and so are the tests' invented tables.
// - The four benchmark tables keep typed fields: text "casnum" and "Analyte" (primary index
//   "Analyte"), a Double per benchmark or TRV type, and in the soil table the uptake-model
//   columns (codes as Long, the rest Double); the sediment table's "Organics" is a Boolean.
// - Every other table holds text fields that allow the empty text, with a Long key
//   "TableIndexer" (primary index) numbered in record order; "Ecological Physical Parameters"
//   has an index "Parameter" and the species tables an index "CommonName".

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace ecological::layouts {

// A record as field names and values, in the order they are written.
using Row = std::vector<std::pair<QString, dao::Value>>;

// The species columns the exposure model reads, in the editor's order.
QStringList ExposureColumns();
// The uptake-model columns of the soil table that hold codes (Long).
QStringList UptakeCodeColumns();
// The uptake-model columns of the soil table that hold numbers (Double).
QStringList UptakeNumberColumns();

void CreateBenchmarkTable(dao::Database& database, const QString& name, const QStringList& numberFields,
                          const QStringList& booleanFields = {}, const QStringList& longFields = {});
void CreateTextTable(dao::Database& database, const QString& name, const QStringList& fields,
                     const QString& indexedField = QString());
void AddRecord(dao::Database& database, const QString& table, const Row& values);

}  // namespace ecological::layouts
