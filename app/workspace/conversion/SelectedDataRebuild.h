#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/RowReader.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// What the version-1 and version-2 rebuilds of "Selected Data" share: the sample table is
// made once in its final field order in "Selected Data2", filled in one pass over the old
// rows, and made "Selected Data" again by a make-table statement, all inside the caller's
// transaction. Every value is carried explicitly: a coordinate that is not a number, or a row
// that cannot be written, fails the whole rebuild with the table, field and count, instead of
// arriving empty or missing.
namespace SelectedDataRebuild {

inline const QString SelectedData = QStringLiteral("Selected Data");
inline const QString SelectedDataCopy = QStringLiteral("Selected Data2");

// One field of the new table and where its value comes from.
struct NewField {
    enum class Source {
        Copy,            // the old column's value as it is stored
        Coordinate,      // the old column's value as a Double
        AddedDepth,      // 0 in linked rows
        AddedMedia,      // "Basic" in linked rows
        ChemicalId,      // the link's contaminant
        DuplicateId,     // 0 in linked rows
        Included,        // the link's inclusion flag, -1 or 0
    };
    dao::Field field;
    Source source = Source::Copy;
    int oldColumn = -1;  // the column of the old row read for Copy and Coordinate
};

// The contaminant a sample belongs to and whether that contaminant is included.
struct SampleLink {
    qint32 chemical = 0;
    bool included = false;
};

struct Plan {
    QStringList oldColumns;         // the old fields read, in this order, for NewField::oldColumn
    QString oldOrder;               // ORDER BY clause of the walk over the old rows
    std::vector<NewField> fields;   // in the new order, TableIndexer not included
    // The contaminant of the current old row, or none (its link fields stay empty).
    std::function<std::optional<SampleLink>(const dao::RowReader& row)> linkOf;
};

// What both rebuilds read of the old settings table: N (row 2, "Original File Name") and the
// role column numbers of easting, northing, depth and media (rows 3, 4, 5, 8 of "Primary
// Data Columns").
struct OldSettings {
    qint32 contaminants = 0;
    qint32 easting = 0;
    qint32 northing = 0;
    qint32 depth = 0;
    qint32 media = 0;
};
OldSettings ReadOldSettings(dao::Database& db);

// Plans the old data fields in their order, the easting, northing and depth columns as
// Double, every other one with its old type; they are read as old columns 0 to count - 1.
void PlanDataFields(Plan& plan, const std::vector<dao::Field>& dataFields, const OldSettings& settings);
// Plans the added depth (Double) and media (Text) fields; an empty name adds none.
void PlanAddedFields(Plan& plan, const QString& depthName, const QString& mediaName);

// Builds the new table as planned and replaces "Selected Data" with it, TableIndexer last,
// numbering the rows 1, 2, ... in the plan's order, with the primary index "TableIndexer".
// Returns the number of rows. Raises ConversionFault when a value cannot be carried.
long Rebuild(dao::Database& db, const Plan& plan);

// The field name stem followed by the smallest number from 1 that no name in `taken` bears
// (letter case ignored, as the database matches field names).
QString FreeFieldName(const QString& stem, const QStringList& taken);

// The role column numbers of the new table: Time and every role without a column
// (a number above the old data-field count, added depth and media excepted) become one past
// the new data fields; added depth and media take their new positions.
void FinishRoleColumns(runtime::Array1<qint32>& roles, qint32 oldDataFields, bool depthAdded, bool mediaAdded);

}  // namespace SelectedDataRebuild
