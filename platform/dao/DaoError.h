#pragma once

#include <QString>
#include <stdexcept>

namespace dao {

// Error numbers callers test for. They follow the numbering the workspace code was
// written against, so a caller can tell "no such table" from "no current record"
// without reading descriptions.
namespace err {
constexpr int InvalidUseOfNull = 94;
constexpr int EngineError = 3000;           // anything SQLite reports that has no closer number
constexpr int InvalidArgument = 3001;
constexpr int TableExists = 3010;
constexpr int NoSuchTable = 3011;
constexpr int NoCurrentIndex = 3019;
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;
constexpr int NotValidPassword = 3031;
constexpr int NoTransaction = 3034;
constexpr int DiskError = 3043;
constexpr int FileInUse = 3045;
constexpr int CannotOpenFile = 3051;
constexpr int NullInPrimaryKey = 3058;
constexpr int UnknownName = 3061;
constexpr int CannotExecuteSelect = 3065;
constexpr int SyntaxError = 3075;
constexpr int InvalidName = 3125;
constexpr int InsertUnknownField = 3127;
constexpr int TrailingCharacters = 3142;
constexpr int FieldTooSmall = 3163;
constexpr int FieldNotUpdatable = 3164;
constexpr int RecordDeleted = 3167;
constexpr int FieldDefinedTwice = 3191;
constexpr int DatabaseExists = 3204;
constexpr int RecordLocked = 3218;
constexpr int NotSupported = 3251;
constexpr int NoFieldDefined = 3264;
constexpr int ItemNotFound = 3265;
constexpr int FieldInIndex = 3280;
constexpr int PrimaryKeyExists = 3283;
constexpr int IndexExists = 3284;
constexpr int ZeroLengthNotAllowed = 3315;
constexpr int UnrecognizedFormat = 3343;
constexpr int NumericOverflow = 3349;
constexpr int ObjectClosed = 3420;
constexpr int TypeConversion = 3421;
}  // namespace err

class DaoError : public std::runtime_error {
public:
    DaoError(int number, const QString& description);

    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

// The one test of "the table is not there" (3011): opening, reading or changing a table
// that the database does not hold. Any other failure, DaoError or not, is false.
bool IsNoSuchTable(const std::exception& failure);

}  // namespace dao
