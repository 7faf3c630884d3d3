#pragma once

// Every table read and write of the ecological component: opening a benchmark database,
// reading one value of a keyed record as a whole number, text, Boolean or number, reading a
// list kept down one column, opening the records of a list of keys, rewriting such a column
// and writing one value into a keyed record through an index. The routines hold no state; the
// caller owns every database and recordset and closes it.
//
// The routines that carry an ok flag never raise: what the user should know is shown through
// modEcoMessages. Keys are always bound as values, so a key with an apostrophe (4,4'-DDT) is
// matched like any other; table and field names stand in brackets, and a field name that the
// table does not have is never put into a statement: it reads as "no value".

#include "ecological/data/modEntryChecks.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <optional>
#include <vector>

namespace modDatabaseRoutines {

// Opens the file read-write (a Microsoft Access file read-only). On failure shows "Cannot open database: " and the path, leaves
// the database as it was and sets ok false.
void OpenDatabaseFile(const QString& path, dao::Database& database, bool& ok);

// Deletes the table; ok false when it could not (a missing table too), without a message.
void DropTableChecked(dao::Database& database, const QString& tableName, bool& ok);

// Opens a table by name (a table-type recordset, which the Save routines need) or a SELECT
// statement (a dynaset). On failure shows the engine's description alone, sets ok false and
// leaves the recordset as the caller passed it.
void OpenRecordsetChecked(const QString& source, std::optional<dao::Recordset>& recordset, dao::Database& database,
                          bool& ok);

// Text that a number was stored as reads as that number; other values convert as the engine
// converts them. Null, empty text and text that is no number give nothing.
std::optional<double> NumberOf(const dao::Value& value);

// The 0-based position of the first field named exactly so (letter case counts); -1 when none.
long FieldIndexByName(const dao::Recordset& recordset, const QString& fieldName);

// The field's non-empty values in the table's record order, from position 1. The list first
// becomes one empty text at position 1, which stays when the query fails (with the message
// "Cannot open ...") or finds nothing. Sets ok only to true, when at least one value was read:
// callers preset it false.
void RetrieveNonEmptyFieldValues(dao::Database& database, const QString& tableName, const QString& fieldName,
                                 runtime::Array1<QString>& values, bool& ok);

// The named field of the records whose key field equals the key. ok false with the
// data-access message when the query cannot run; ok false without a message when the table
// lacks the field or the key field. The recordset is assigned only when ok is true.
void OpenKeyedRecordset(const QString& key, dao::Database& database, const QString& tableName,
                        const QString& keyFieldName, const QString& fieldName, std::optional<dao::Recordset>& recordset,
                        bool& ok);

// How one keyed read ended.
enum class KeyedReadOutcome {
    Found,    // a record has the key; its value may still be Null
    NoValue,  // no record has the key, or the table lacks one of the fields: silent
    Failed,   // the query could not run; the data-access message has been shown
};
struct KeyedValue {
    KeyedReadOutcome outcome = KeyedReadOutcome::NoValue;
    dao::Value value;
};
// The value of the field in the first record with the key.
KeyedValue ReadKeyedValue(const QString& key, dao::Database& database, const QString& tableName,
                          const QString& keyFieldName, const QString& fieldName);

// What a keyed read looked for and did not find: the table, the key, the field, and whether
// the table has no record with the key at all (else the record's field is empty or no number).
// A value that is there but not above 0 where the model divides by it, and a value outside the
// range its editor holds it to, are noted with it, so each is named as it stands.
struct MissingValue {
    QString table;
    QString key;
    QString field;
    bool noRecord = false;
    std::optional<double> notAboveZero;
    std::optional<double> outsideRange;
    // Of a value outside its range, the editor's words for it: "less than zero", "outside the
    // range of 0 to 0.001 kg/ cm^2, where 1 mg/cm^2 is 1E-6 kg/cm^2".
    QString outsideWords;
};

// While one lives on a thread, the number reads below that find no value note what they looked
// for, so a computation that failed can name the value the user has to enter. The newest one
// takes the notes; it hands none to an older one.
class MissingValueNotes {
public:
    MissingValueNotes();
    ~MissingValueNotes();
    MissingValueNotes(const MissingValueNotes&) = delete;
    MissingValueNotes& operator=(const MissingValueNotes&) = delete;

    const std::vector<MissingValue>& Notes() const { return notes_; }
    static void Note(MissingValue missing);

private:
    std::vector<MissingValue> notes_;
    MissingValueNotes* previous_ = nullptr;
};

// The typed keyed reads. A query that cannot run shows its message, sets ok false and leaves
// the value as it was. Otherwise a value that is Null, that does not convert, or that no
// record holds gives 0 / "" / false with ok false, silently except for the Boolean read of a
// Null (or empty) value, which shows "No value retrieved for boolean, assigned a false value.".
void RetrieveLongByKey(const QString& key, dao::Database& database, const QString& tableName,
                       const QString& keyFieldName, const QString& fieldName, qint32& value, bool& ok);
void RetrieveStringByKey(const QString& key, dao::Database& database, const QString& tableName,
                         const QString& keyFieldName, const QString& fieldName, QString& value, bool& ok);
void RetrieveBooleanByKey(const QString& key, dao::Database& database, const QString& tableName,
                          const QString& keyFieldName, const QString& fieldName, bool& value, bool& ok);
void RetrieveDoubleByKey(const QString& key, dao::Database& database, const QString& tableName,
                         const QString& keyFieldName, const QString& fieldName, double& value, bool& ok);

// A value read with ok true that lies outside the range its editor holds it to is no value: it
// becomes 0 with ok false and is noted with its number and the range. Returns whether it was
// refused.
bool RefuseOutsideRange(const modEntryChecks::ValueRange& range, const QString& tableName, const QString& key,
                        const QString& fieldName, double& value, bool& ok);
// RetrieveDoubleByKey, then RefuseOutsideRange.
void RetrieveDoubleByKeyInRange(const QString& key, dao::Database& database, const QString& tableName,
                                const QString& keyFieldName, const QString& fieldName,
                                const modEntryChecks::ValueRange& range, double& value, bool& ok);

// Every field of the records whose key field equals one of keys(1..UBound). On failure shows
// the data-access message and sets ok false; never sets ok true (callers preset it). With no
// key the recordset holds no record and ok is false.
void OpenRecordsetForKeyList(const runtime::Array1<QString>& keys, dao::Database& database, const QString& tableName,
                             const QString& keyFieldName, std::optional<dao::Recordset>& recordset, bool& ok);

// Writes values(1..UBound) into the field of the table's records in record order and the
// empty text into every record after them. The table must have at least as many records as
// the list has values; an engine error (dao::DaoError) passes to the caller.
void WriteStringArrayToColumn(dao::Database& database, const QString& tableName, const QString& fieldName,
                              const runtime::Array1<QString>& values);

// Seek the record whose index value equals the key through the named index of a table-type
// recordset and store the value into the field. A number goes into a text field as
// runtime::NumberToText writes it. A missing field (3265), an index the table lacks and a key
// the seek does not find (3021) raise dao::DaoError to the caller; nothing is written then.
void SaveDoubleByIndexSeek(double value, dao::Recordset& recordset, const QString& indexName, const QString& key,
                           const QString& fieldName);
void SaveStringByIndexSeek(const QString& value, dao::Recordset& recordset, const QString& indexName,
                           const QString& key, const QString& fieldName);
void SaveLongByIndexSeek(qint32 value, dao::Recordset& recordset, const QString& indexName, const QString& key,
                         const QString& fieldName);
// "No value": the empty text into a text field, Null into a field of any other type, so the
// reads give it back as empty whatever the column's type.
void SaveEmptyByIndexSeek(dao::Recordset& recordset, const QString& indexName, const QString& key,
                          const QString& fieldName);

}  // namespace modDatabaseRoutines
