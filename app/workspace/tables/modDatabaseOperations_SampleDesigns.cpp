/*
 * Keeps user-defined sample designs as one table of names and, for each design, a table of points
 * whose name is derived from the design's. Adding a design writes its name and an empty point
 * table in one transaction, saving replaces the point table only, and reading fills arrays from
 * index 1. Creating the names table and testing a name let failures through; the other procedures
 * run under an error trail whose handlers record the fault in the error report.
 */
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"

#include "app/modelling/clsErrorReport.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <algorithm>

namespace modDatabaseOperations {

namespace {

const QString NamesTable = QStringLiteral("User Defined Samples");
const QString DesignNameField = QStringLiteral("Name");
// Stored as an ordinary row when the names table is created, so it turns up in the list of names
// and counts as a name in use.
const QString NewDesign = QStringLiteral("(New)");

// The suffix follows the name without a space: design "North" is kept in "NorthpxaSampleDesign". A
// changed suffix would cut off the designs already stored.
QString DesignTableName(const QString& designName)
{
    return designName + QStringLiteral("pxaSampleDesign");
}

// Adding and saving share this definition, so a replaced table has the same columns as a newly
// added one.
dao::TableDef DesignTableDefinition(const QString& designName)
{
    using namespace modTableBuilder;
    return DefineTable(DesignTableName(designName),
                       {DoubleField(QStringLiteral("Easting")), DoubleField(QStringLiteral("Northing")),
                        DoubleField(QStringLiteral("Depth")), TextField(QStringLiteral("SampleID"))},
                       QString());
}

// Runs a procedure under the error trail: the engine's failures are recorded with their own
// number and description, any other fault as the trail records it.
template <class Body>
void UnderErrorTrail(clsErrorReport& errorReport, const QString& procedureName, Body&& body)
{
    // Built outside the try block so that this procedure's entry still exists when a handler
    // records the fault.
    clsErrorReport::Trail trail(errorReport, procedureName);
    try {
        body();
    } catch (const dao::DaoError& failure) {
        errorReport.RecordFault(failure.number(), failure.description());
    } catch (...) {
        errorReport.RecordCurrentException();
    }
}

// Passes a value through unless it is Null, so an empty cell ends the reading instead of being
// converted.
dao::Value NotNull(const dao::Value& value)
{
    if (value.isNull())
        throw dao::DaoError(dao::err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return value;
}

// The shared counter can give -1 when counting fails. Raising that to 0 keeps the upper bounds
// that the readers pass to ReDim from falling below the lower bound.
long CountRows(dao::Recordset& table)
{
    return std::max<long>(0, modTableBuilder::CountRows(table));
}

}  // namespace

TableStatus CreateUserDefinedSamplesTable(dao::Database& db)
{
    using namespace modTableBuilder;
    // Started outside the try block, so that Rollback runs only for a transaction that did begin.
    // Table and first row are kept or dropped together, and the original failure goes on to the
    // caller.
    db.BeginTrans();
    try {
        db.TableDefs().Append(DefineTable(NamesTable, {TextField(DesignNameField, true)}, QString()));
        AppendRows(db, NamesTable, {{{DesignNameField, NewDesign}}});
    } catch (...) {
        db.Rollback();
        throw;
    }
    db.CommitTrans();
    return {};
}

bool UserDefinedSampleDesignNameExists(dao::Database& db, const QString& designName)
{
    dao::Recordset names = db.OpenRecordset(NamesTable, dao::RecordsetType::Table);
    // Names are compared here row by row and not through a query text, so quotes in a name need no
    // escaping. Letter case is ignored: "north" finds "North".
    return names.FindFirst([&](const dao::Recordset& row) {
        return row.Fields(DesignNameField).Value().toString().compare(designName, Qt::CaseInsensitive) == 0;
    });
}

void AddANewUserDefinedSampleDesign(dao::Database& db, const QString& designName, clsErrorReport& errorReport)
{
    UnderErrorTrail(errorReport, QStringLiteral("AddANewUserDefinedSampleDesign"), [&] {
        // Tested before the transaction starts, so a name in use changes nothing. The clash is
        // thrown as an engine failure and so is recorded with its number and text.
        if (UserDefinedSampleDesignNameExists(db, designName))
            throw dao::DaoError(dao::err::TableExists,
                                QStringLiteral("The sample design name %1 is already in use.").arg(designName));
        // The point table and the name row must come together: a listed name without its table
        // could not be read, and a table without its name would not be listed.
        db.BeginTrans();
        try {
            db.TableDefs().Append(DesignTableDefinition(designName));
            modTableBuilder::AppendRows(db, NamesTable, {{{DesignNameField, designName}}});
        } catch (...) {
            db.Rollback();
            throw;
        }
        db.CommitTrans();
    });
}

void SaveUserDefinedSampleDesign(dao::Database& db, const QString& designName, const std::vector<UserSamplePoint>& samples,
                                 clsErrorReport& errorReport)
{
    UnderErrorTrail(errorReport, QStringLiteral("SaveUserDefinedSampleDesign"), [&] {
        std::vector<modTableBuilder::Row> rows;
        rows.reserve(samples.size());
        // Only the coordinates come from the samples. SampleID gets the same fixed text in every
        // row, which also meets the reader's demand that the field not be Null.
        for (const UserSamplePoint& sample : samples)
            rows.push_back({{QStringLiteral("Easting"), sample.Easting},
                            {QStringLiteral("Northing"), sample.Northing},
                            {QStringLiteral("Depth"), sample.Depth},
                            {QStringLiteral("SampleID"), QStringLiteral("dummy")}});
        // The names table is not touched, so a design appears in the list only if it was added
        // beforehand.
        modTableBuilder::ReplaceTable(db, DesignTableDefinition(designName), rows);
    });
}

void ReadUserDefinedSampleDesign(dao::Database& db, const QString& designName, runtime::Array1<double>& eastings,
                                 runtime::Array1<double>& northings, runtime::Array1<double>& depths,
                                 runtime::Array1<QString>& sampleIds, qint32& sampleCount, clsErrorReport& errorReport)
{
    UnderErrorTrail(errorReport, QStringLiteral("ReadUserDefinedSampleDesign"), [&] {
        dao::Recordset design = db.OpenRecordset(DesignTableName(designName), dao::RecordsetType::Table);
        const long count = CountRows(design);
        sampleCount = qint32(count);
        // Index 0 stays unused: three samples give the bounds 0 to 3 and fill 1 to 3. With no
        // samples each array still has its element 0.
        eastings.ReDim(0, count);
        northings.ReDim(0, count);
        depths.ReDim(0, count);
        sampleIds.ReDim(0, count);
        // Moving to the first row of an empty table would raise, yet a design just added has no
        // points and is a valid one.
        if (count > 0) {
            long i = 1;
            // The second condition keeps the index within the bounds set above, should the table
            // yield more rows than were counted.
            for (design.MoveFirst(); !design.IsEOF() && i <= count; design.MoveNext(), ++i) {
                eastings(i) = NotNull(design.Fields(QStringLiteral("Easting")).Value()).toDouble();
                northings(i) = NotNull(design.Fields(QStringLiteral("Northing")).Value()).toDouble();
                depths(i) = NotNull(design.Fields(QStringLiteral("Depth")).Value()).toDouble();
                sampleIds(i) = NotNull(design.Fields(QStringLiteral("SampleID")).Value()).toString();
            }
        }
        design.Close();
    });
}

void ReadUserDefinedSampleDesignNames(dao::Database& db, runtime::Array1<QString>& designNames,
                                      clsErrorReport& errorReport)
{
    UnderErrorTrail(errorReport, QStringLiteral("ReadUserDefinedSampleDesignNames"), [&] {
        dao::Recordset names = db.OpenRecordset(NamesTable, dao::RecordsetType::Table);
        const long count = CountRows(names);
        designNames.ReDim(0, count);
        long i = 1;
        // No index is chosen, so the names come in the table's own order, not sorted. The "(New)"
        // row takes a place too: two added designs give three names.
        for (names.MoveFirst(); !names.IsEOF() && i <= count; names.MoveNext(), ++i)
            designNames(i) = NotNull(names.Fields(DesignNameField).Value()).toString();
        names.Close();
    });
}

}  // namespace modDatabaseOperations
