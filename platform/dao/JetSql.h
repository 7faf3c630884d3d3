#pragma once

#include <QString>
#include <optional>

namespace dao::JetSql {

// How the layer writes an identifier into SQLite SQL: "name" with any '"' doubled.
QString quoteName(const QString& name);

// How callers write a table or field name into the SQL they hand to Execute and
// OpenRecordset: [name] with any ']' doubled.
QString bracket(const QString& name);

enum class Kind {
    Other,         // passed to SQLite as translated
    Select,        // a query (Execute refuses it)
    SelectInto,    // SELECT ... INTO target: `sql` is the SELECT without INTO
    InsertSelect,  // INSERT INTO target SELECT ... with no column list: `sql` is the SELECT
};

// A query over exactly one table with plain columns, which a recordset can update
// through the table's rowids.
struct SimpleSelect {
    QString list;       // the select list as written
    QString from;       // the table with its alias, as written
    QString qualifier;  // the alias, or the table's name
    QString table;      // the table's name
    QString tail;       // WHERE ... ORDER BY ..., possibly empty
};

struct Statement {
    Kind kind = Kind::Other;
    QString sql;     // SQLite dialect
    QString target;  // table named by INTO (SelectInto, InsertSelect)
    std::optional<SimpleSelect> simple;  // for Kind::Select
};

// Translates the engine's SQL dialect into SQLite's in one place:
//   [name] and `name` become "name"; "text" (a string in this dialect) becomes 'text';
//   #date# literals (month first, or ISO) become the stored date text;
//   True and False become -1 and 0; & (text concatenation) becomes ||;
//   DELETE [T].x FROM [T] becomes DELETE FROM [T]; a trailing ";" is dropped.
// Like patterns keep their * ? # [..] wildcards: the connection's LIKE reads them.
// Raises DaoError 3075 for an unterminated name, string or date literal.
Statement translate(const QString& jetSql);

// The dialect's Like: * any run, ? one character, # one digit, [abc], [a-z], [!abc];
// letters compare without regard to case.
bool like(const QString& text, const QString& pattern);

}  // namespace dao::JetSql
