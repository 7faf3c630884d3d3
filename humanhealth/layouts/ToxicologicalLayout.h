#pragma once

// The toxicological table as every reader of the component relies on it: Names, CAS, ANATYPE,
// VOL_ORG, Type, the 34 value columns, TableIndexer last (Long, primary index "TableIndexer").
// The values are read by position; a picked reference table must still name each value column
// as the value it holds, so that a column renamed or put in another's place is caught before it
// feeds the wrong parameter. The shipped reference database is written in this layout, and so
// are the small tables the tests make.

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace humanhealth::layouts {

inline const QString kToxicologicalProfilesTable = QStringLiteral("ToxicologicalProfiles");
inline const QString kChemicalParametersTable = QStringLiteral("Chemical Parameters");
inline constexpr int kToxicologicalValueColumns = 34;
inline constexpr int kToxicologicalColumns = kToxicologicalValueColumns + 6;

// The five text columns in table order.
const QStringList& ToxicologicalTextColumns();
// The 34 value columns in table order, OralReferenceDoseWater first.
const QStringList& ToxicologicalValueColumns();

// The reference table holds its values as numbers; the workspace's registered copy holds every
// column before TableIndexer as text.
enum class ToxicologicalValues { Numbers, Texts };

// One row. Unset cells are Null; values[k - 1] is the cell of slot k (position k + 4).
struct ToxicologicalRow {
    qint32 tableIndexer = 0;
    dao::Value names;
    dao::Value cas;
    dao::Value anatype;
    dao::Value volOrg;
    dao::Value type;
    std::vector<dao::Value> values;
};

// The column names in table order (40 of them); the 34 value columns are those of
// ToxicologicalValueColumns unless named.
std::vector<QString> ToxicologicalColumnNames(const std::vector<QString>& valueColumnNames = {});

// Creates the table (ToxicologicalProfiles unless named) and adds the rows in the given order.
void CreateToxicologicalTable(dao::Database& db, const std::vector<ToxicologicalRow>& rows = {},
                              const QString& table = kToxicologicalProfilesTable,
                              ToxicologicalValues values = ToxicologicalValues::Texts,
                              const std::vector<QString>& valueColumnNames = {});
void AddToxicologicalRow(dao::Database& db, const ToxicologicalRow& row, const QString& table = kToxicologicalProfilesTable);

} // namespace humanhealth::layouts
