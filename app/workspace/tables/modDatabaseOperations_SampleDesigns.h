#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class clsErrorReport;

// One user-placed sample point of a judgemental design, in the order the user placed it.
struct UserSamplePoint {
    double Easting = 0;
    double Northing = 0;
    double Depth = 0;
};

// Judgemental sample designs: "User Defined Samples" lists the design names in the order
// they were added, "(New)" first (it stands for a design not yet named); the points of each
// design are in a table named by the design name directly followed by "pxaSampleDesign".
// Design names are told apart without regard to letter case, as the database tells the
// tables apart.
namespace modDatabaseOperations {

// Creates "User Defined Samples" with its one row "(New)". A failure (an existing table
// among them) is raised and leaves the database unchanged.
TableStatus CreateUserDefinedSamplesTable(dao::Database& db);

// Whether "User Defined Samples" lists the name, letter case ignored ("(New)" included).
// A missing table is raised.
bool UserDefinedSampleDesignNameExists(dao::Database& db, const QString& designName);

// Creates the empty table of a new design and appends its name to "User Defined Samples",
// both or neither. A name already listed (letter case ignored), a design table that exists
// or a name the database refuses is recorded in the error record (ErrorID the error number).
void AddANewUserDefinedSampleDesign(dao::Database& db, const QString& designName, clsErrorReport& errorReport);

// Replaces the design's table with the given points (SampleID "dummy" each), all or nothing:
// on a failure, recorded in the error record, the previous points stay. The name list is
// not touched.
void SaveUserDefinedSampleDesign(dao::Database& db, const QString& designName, const std::vector<UserSamplePoint>& samples,
                                 clsErrorReport& errorReport);

// Reads the design's points in stored order into elements 1 to sampleCount of arrays given
// the bounds 0 to sampleCount. A missing table or an empty value is recorded in the error
// record.
void ReadUserDefinedSampleDesign(dao::Database& db, const QString& designName, runtime::Array1<double>& eastings,
                                 runtime::Array1<double>& northings, runtime::Array1<double>& depths,
                                 runtime::Array1<QString>& sampleIds, qint32& sampleCount, clsErrorReport& errorReport);

// Reads every name of "User Defined Samples" in stored order into elements 1 to n of an
// array given the bounds 0 to n. A missing or empty table is recorded in the error record.
void ReadUserDefinedSampleDesignNames(dao::Database& db, runtime::Array1<QString>& designNames,
                                      clsErrorReport& errorReport);

}  // namespace modDatabaseOperations
