#pragma once

// The database layer: a DAO-shaped API of our own over SQLite.
//
//   dao::Database db = dao::DbEngine::OpenDatabase(path);          // or CreateDatabase
//   dao::TableDef t("Version");
//   t.AppendField(dao::Field("Version", dao::FieldType::Text).SetAllowZeroLength(true));
//   t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
//   t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
//   db.TableDefs().Append(t);
//
//   dao::Recordset rs = db.OpenRecordset("Version");               // table type
//   rs.AddNew();
//   rs.SetField("Version", QStringLiteral("Version 3.1.84"));      // write: SetField
//   rs.Update();
//   rs.SetIndex("TableIndexer");
//   rs.Seek("=", {1});
//   if (!rs.NoMatch())
//       QString v = rs.Fields("Version").Value().toString();        // read: Fields(..).Value()
//
//   auto q = db.OpenRecordset("SELECT * FROM [Selected Data] WHERE [ChemicalId] = ?",
//                             dao::RecordsetType::Dynaset, {chemical});
//   for (q.MoveFirst(); !q.IsEOF(); q.MoveNext()) ...               // MoveFirst raises 3021 when empty
//   db.Execute("DELETE FROM [Selected Data] WHERE [ChemicalId] = ?", {chemical});
//   { dao::Transaction t(db); ...; t.Commit(); }                   // rolled back unless committed
//
// SQL given to Execute and OpenRecordset is the engine's dialect (translated in JetSql):
// names in [brackets] (JetSql::bracket), strings in '...' or "...", #month/day/year#
// dates, Like with * and ?, True/False as -1/0. Values never go into the text: pass
// them as positional ? parameters. Errors are DaoError with the numbers in DaoError.h.
//
// A Database is a handle: copies refer to the same open database, and Close() closes it
// for all of them. A database and everything opened on it (recordsets, readers, writers)
// are used by one thread at a time: the engine does not lock a connection for each call.

#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace dao {

class RowSource;

namespace detail {
class Connection;
}

// The tables of a database, without SQLite's own tables, the layer's hidden metadata and
// names beginning "MSys"; in alphabetical order, letter case ignored.
class TableDefs {
public:
    int Count() const { return static_cast<int>(names_.size()); }
    const QStringList& Names() const { return names_; }
    bool Contains(const QString& name) const;
    TableDef Item(int position) const;        // 3265 when out of range
    TableDef Item(const QString& name) const;  // 3265 when missing
    TableDef operator[](int position) const { return Item(position); }

    // Creates the table with its fields and indexes, all or nothing. Raises 3010 when
    // the table exists, 3125 for a refused name, 3264 without fields.
    void Append(const TableDef& table);
    void Delete(const QString& name);  // 3265 when missing
    void Refresh();

    class const_iterator {
    public:
        TableDef operator*() const { return owner_->Item(position_); }
        const_iterator& operator++()
        {
            ++position_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return position_ != other.position_; }

    private:
        friend class TableDefs;
        const_iterator(const TableDefs* owner, int position) : owner_(owner), position_(position) {}
        const TableDefs* owner_;
        int position_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

private:
    friend class Database;
    explicit TableDefs(std::shared_ptr<detail::Connection> conn);
    std::shared_ptr<detail::Connection> conn_;
    QStringList names_;
};

// One call of a function registered with Database::CreateFunction: its arguments as SQLite
// holds them, read without making Values (a bulk statement calls it once a row), and its
// result. Without a Set... call the result is Null.
class FunctionCall {
public:
    int ArgumentCount() const { return argc_; }
    bool IsNull(int argument) const;
    std::string_view Text(int argument) const;  // UTF-8; a number as SQLite writes it as text
    qint64 Integer(int argument) const;
    void SetNull();
    void SetDouble(double value);
    void SetText(std::string_view utf8);

private:
    friend struct FunctionCallAccess;
    FunctionCall(void* context, int argc, void** argv) : context_(context), argc_(argc), argv_(argv) {}
    void* context_;
    int argc_;
    void** argv_;
};

class Database {
public:
    Database() = default;

    QString Name() const;  // the file's path
    bool IsOpen() const;
    bool IsReadOnly() const;
    void Close();

    dao::TableDefs TableDefs() const;
    TableDef CreateTableDef(const QString& name) const { return TableDef(name); }

    // Runs an action statement (DELETE, UPDATE, INSERT INTO ... VALUES / SELECT,
    // SELECT ... INTO, CREATE / DROP); returns the number of rows it affected.
    // INSERT INTO t SELECT ... without a field list fills the fields named like the
    // query's columns. SELECT ... INTO keeps the source fields' types, sizes and
    // AllowZeroLength, and an auto-increment field stays one unless the query repeats its
    // numbers; indexes are not copied. A SELECT alone raises 3065.
    int Execute(const QString& sql, const std::vector<Value>& params = {});

    // A table name gives a table-type recordset by default, SQL a dynaset.
    Recordset OpenRecordset(const QString& source, RecordsetType type = RecordsetType::Default,
                            const std::vector<Value>& params = {});

    // Nested transactions; Rollback undoes everything since the matching BeginTrans.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const;
    // The rows inserted, changed or deleted through this connection since it opened, and
    // the number the engine gives the schema (it moves with every table or index created,
    // altered or dropped): together they tell whether anything was written in between.
    qint64 RowsChanged() const;
    qint64 SchemaVersion() const;

    // SQLite's quick check of the file's structure (pages, records, free list; indexes are not
    // compared with their tables): empty when sound, else the problems found (at most ten).
    // A file damaged beyond reading gives its error as the one problem.
    QStringList QuickCheckProblems() const;
    // The full check: the quick check's, and every index compared with its table (an index
    // out of step with its table passes the quick check, and a compaction copies it as it is).
    QStringList IntegrityProblems() const;

    // Makes name(arg1, ..., argN) callable in this database's statements until DeleteFunction
    // or Close, so a conversion a procedure applies to every row can run inside one
    // statement. The body must not use this database; what it raises fails the statement
    // with its message. A name SQLite or the layer already defines is replaced.
    using FunctionBody = std::function<void(FunctionCall& call)>;
    void CreateFunction(const QString& name, int argumentCount, FunctionBody body);
    void DeleteFunction(const QString& name, int argumentCount);

    // Off suits a working copy: much faster writes (no waiting for the disk, a page cache
    // of up to 256 MB, temporary journals in memory), and a crash of the machine (not of
    // the program) may lose the file.
    void SetSynchronousWrites(bool on);

    // Writes a compacted copy of this database to destination, which must not exist (3204),
    // and waits until it is on disk. No transaction may be open. On failure nothing is left
    // at the destination.
    void CompactInto(const QString& destination);

private:
    friend class DbEngine;
    friend class BoundedMemoryScope;
    friend class Transaction;
    friend class RowReader;
    friend class RowWriter;
    friend long AppendRows(Database&, const QString&, const QStringList&, RowSource&);
    explicit Database(std::shared_ptr<detail::Connection> conn);
    detail::Connection& connection() const;
    std::shared_ptr<detail::Connection> conn_;
};

// While it lives, the database keeps a page cache of a few megabytes, which also bounds what a
// sort holds in memory before it goes on in files, and (outside a transaction) its temporary
// tables in files too; then it takes back its own settings. For one statement that sorts or
// picks the distinct rows of most of a large table, which would otherwise hold them in memory
// beside the working copy's cache of up to 256 MB. The pages it read are not kept after it.
class BoundedMemoryScope {
public:
    explicit BoundedMemoryScope(const Database& db);
    ~BoundedMemoryScope();
    BoundedMemoryScope(const BoundedMemoryScope&) = delete;
    BoundedMemoryScope& operator=(const BoundedMemoryScope&) = delete;

private:
    std::shared_ptr<detail::Connection> conn_;
    qint64 cacheSize_ = 0;
    qint64 tempStore_ = -1;  // -1 when left as it was
};

class DbEngine {
public:
    // A new, empty database; 3204 when the file exists.
    static Database CreateDatabase(const QString& path);
    // A new, empty database held in memory only, gone when closed; its Name() is ":memory:".
    // Suits a database built in one go and then written out whole with CompactInto.
    static Database CreateMemoryDatabase();
    // Refuses what is not a database (3343; an empty file is not one), a missing file
    // (3024), a file it may not read or, for read-write, may not write (3051) and one
    // another program holds locked (3045). A Microsoft Access file opens read-only, through
    // a copy of its tables (AccessCopyOf) that Name() does not show; opened for writing it is
    // refused (3027), and one that cannot be read raises as OpenExternalSource does.
    static Database OpenDatabase(const QString& path, bool readOnly = false);
    // OpenDatabase for the program's temporary working copy: synchronous writes off, and the
    // layer's hidden definitions of tables, fields and indexes the file no longer holds dropped.
    static Database OpenWorkingCopy(const QString& path);
    // Writes a compacted copy of source to destination, which must not exist (3204).
    // On failure nothing is left at the destination.
    static void CompactDatabase(const QString& source, const QString& destination);
};

}  // namespace dao
