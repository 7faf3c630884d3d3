#pragma once

// Which rows of a table a write-back touches, seen from the database itself: triggers of the
// test's own on the table note every row updated, inserted or deleted, by its Result, whether
// or not its values changed.

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QString>
#include <QStringList>

#include <string>

inline constexpr const char* kRowWritesTable = "Row Writes";

// From now on every row of `table` a statement writes is noted as "<tag> changed <Result>",
// "<tag> added <Result>" or "<tag> removed <Result>". A table dropped takes its triggers along.
inline void WatchRowWrites(dao::Database& db, const QString& table, const QString& tag)
{
    db.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS [%1] ([What] TEXT)").arg(kRowWritesTable));
    const struct {
        const char* event;
        const char* what;
        const char* row;
    } events[] = {{"UPDATE", "changed", "NEW"}, {"INSERT", "added", "NEW"}, {"DELETE", "removed", "OLD"}};
    for (const auto& e : events)
        db.Execute(QStringLiteral("CREATE TRIGGER [%1 %2] AFTER %3 ON [%4] BEGIN INSERT INTO [%5] ([What]) "
                                  "VALUES ('%1 %2 ' || %6.[Result]); END")
                       .arg(tag, QLatin1String(e.what), QLatin1String(e.event), table,
                            QLatin1String(kRowWritesTable), QLatin1String(e.row)));
}

// The writes noted since the last call, each once, sorted; the notes are cleared.
inline QStringList TakeRowWrites(dao::Database& db)
{
    QStringList writes;
    {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT DISTINCT [What] FROM [%1] ORDER BY [What]").arg(kRowWritesTable),
            dao::RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            writes << rs.Fields(0).Value().toString();
    }
    db.Execute(QStringLiteral("DELETE FROM [%1]").arg(kRowWritesTable));
    return writes;
}

// A list of writes as one line, for readable comparisons.
inline std::string Listed(const QStringList& writes)
{
    return writes.join(QStringLiteral("; ")).toStdString();
}
