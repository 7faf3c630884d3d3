#pragma once

#include "platform/dao/Field.h"
#include "platform/dao/Value.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
class Connection;
}
class Database;
class Recordset;

enum class RecordsetType {
    Default,   // Table for a table name, Dynaset for SQL
    Table,     // a table by name: live, ordered by the current Index, with Seek
    Dynaset,   // a table or query; rows fixed when opened, rows added here appear at the end
    Snapshot,  // a read-only copy of a query's rows
    // A table's or query's rows read one at a time as MoveNext reaches them, none held
    // beyond the current one: for one walk from start to end over many rows. Read-only;
    // MoveFirst, MoveLast, MovePrevious and Find raise 3251.
    ForwardOnly,
};

enum class EditMode { None, Edit, AddNew };

// One field of a recordset's current record (see Recordset::Fields).
class RecordsetField {
public:
    QString Name() const;
    FieldType Type() const;
    int Position() const { return position_; }
    dao::Value Value() const;  // 3021 without a current record

private:
    friend class Recordset;
    RecordsetField(const Recordset& rs, int position) : rs_(&rs), position_(position) {}
    const Recordset* rs_;
    int position_;
};

// Rows of a table or query with a current record, as the engine's recordsets work:
//   MoveFirst / MoveLast raise 3021 on an empty recordset; MoveNext past the end raises
//   3021; reading a field without a current record (IsEOF(), IsBOF(), after a failed
//   Seek) raises 3021.
//   Fields by name (letter case ignored; 3265 when missing) or by 0-based position.
//   Writing: AddNew() or Edit(), SetField(...), Update() (or CancelUpdate()). After
//   AddNew + Update the current record is the one that was current before AddNew.
//   A value written to a field is converted to the field's type (3421 when it does not
//   convert, 3349 when out of range).
// A Recordset is move-only; it keeps its database connection alive until closed.
class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    RecordsetType Type() const;
    bool Updatable() const;
    bool IsOpen() const;
    void Close();
    // The table a table-type recordset or a single-table query reads; empty otherwise.
    QString Name() const;

    int FieldCount() const;
    RecordsetField Fields(int position) const;  // 3265 when out of range
    RecordsetField Fields(const QString& name) const;
    void SetField(int position, const Value& value);
    void SetField(const QString& name, const Value& value);

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool IsEOF() const;
    bool IsBOF() const;

    // Table-type recordsets only (3251 otherwise). Setting the index orders the rows by it
    // and makes the first row current. Seek takes one value per index field (fewer match
    // on the leading fields) and the comparison "=", ">=", ">", "<=" or "<"; it sets
    // NoMatch and, on a match, makes that row current.
    void SetIndex(const QString& indexName);
    QString Index() const;
    void Seek(const QString& comparison, const std::vector<Value>& keys);
    bool NoMatch() const;

    // The first / next row (from the start / after the current row) the predicate accepts;
    // sets NoMatch. On no match the current record stays where it was.
    using Predicate = std::function<bool(const Recordset&)>;
    bool FindFirst(const Predicate& accept);
    bool FindNext(const Predicate& accept);

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();  // the current record; then there is no current record until a move
    EditMode GetEditMode() const;

    struct Impl;  // internal to the layer

private:
    friend class Database;
    friend class RecordsetField;
    friend class Transaction;
    std::shared_ptr<detail::Connection> connectionOf() const;
    explicit Recordset(std::unique_ptr<Impl> impl);
    static Recordset openTable(const std::shared_ptr<detail::Connection>& conn, const QString& table, RecordsetType type);
    static Recordset openQuery(const std::shared_ptr<detail::Connection>& conn, const QString& jetSql, RecordsetType type,
                               const std::vector<Value>& params);
    int position(const QString& name) const;
    dao::Value valueAt(int position) const;

    std::unique_ptr<Impl> d;
};

}  // namespace dao
