#pragma once

#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

// A fresh workspace database for each test.
struct DisplayTablesFixture : ::testing::Test {
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file(QStringLiteral("workspace.pxa")));

    long RowCount(const QString& table)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM [%1]").arg(table),
                                             dao::RecordsetType::Snapshot);
        return rs.Fields(0).Value().toLong();
    }

    // The text of one cell, addressed by TableIndexer; "<null>" for Null, "<none>" without the row.
    QString Cell(const QString& table, const QString& field, long row)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE [TableIndexer] = ?").arg(field, table),
                                             dao::RecordsetType::Snapshot, {dao::Value(row)});
        if (rs.IsEOF())
            return QStringLiteral("<none>");
        const dao::Value v = rs.Fields(0).Value();
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }

    void SetCell(const QString& table, const QString& field, long row, const dao::Value& value)
    {
        db.Execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [TableIndexer] = ?").arg(table, field), {value, dao::Value(row)});
    }
};
