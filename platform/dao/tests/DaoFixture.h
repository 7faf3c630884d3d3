#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

// Asserts that the statement raises DaoError with the given number.
#define EXPECT_DAO_ERROR(statement, expectedNumber)                                                       \
    do {                                                                                                  \
        try {                                                                                             \
            statement;                                                                                    \
            ADD_FAILURE() << "no DaoError from " #statement;                                              \
        } catch (const dao::DaoError& e) {                                                                \
            EXPECT_EQ(e.number(), expectedNumber) << e.description().toStdString();                       \
            EXPECT_FALSE(e.description().isEmpty());                                                      \
        }                                                                                                 \
    } while (0)

// A fresh database file per test, with the table shapes the workspace uses: text columns
// that allow "", and an auto-increment TableIndexer with its primary index.
class DaoTest : public ::testing::Test {
protected:
    void SetUp() override { db = dao::DbEngine::CreateDatabase(folder.file("test.db")); }

    static dao::TableDef indexedTable(const QString& name, const std::vector<dao::Field>& fields)
    {
        dao::TableDef t(name);
        for (const auto& f : fields)
            t.AppendField(f);
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).SetUnique(true).AppendField("TableIndexer"));
        return t;
    }

    static dao::Field text(const QString& name)
    {
        return dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true);
    }

    void addRows(const QString& table, const std::vector<std::vector<std::pair<QString, dao::Value>>>& rows)
    {
        auto rs = db.OpenRecordset(table);
        for (const auto& row : rows) {
            rs.AddNew();
            for (const auto& [name, value] : row)
                rs.SetField(name, value);
            rs.Update();
        }
    }

    // One column of every row of a query, in order.
    std::vector<dao::Value> column(const QString& sql, int position = 0, const std::vector<dao::Value>& params = {})
    {
        std::vector<dao::Value> out;
        auto rs = db.OpenRecordset(sql, dao::RecordsetType::Dynaset, params);
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(position).Value());
        return out;
    }

    testsupport::TempFolder folder;
    dao::Database db;
};
