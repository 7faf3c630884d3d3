#pragma once

#include "OldWorkspaceBuilder.h"

#include "app/workspace/conversion/ConversionFault.h"
#include "platform/dao/Database.h"
#include "platform/dao/JetSql.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

// A fresh database for each conversion test, with the builder of the older tables and ways to
// read back what a converter wrote.
struct ConversionFixture : ::testing::Test {
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file(QStringLiteral("old.pxa")));
    OldWorkspaceBuilder old{db};

    QStringList FieldNames(const QString& table)
    {
        QStringList names;
        const dao::TableDef definition = db.TableDefs().Item(table);
        for (const auto& f : definition.Fields())
            names << f.Name();
        return names;
    }

    dao::FieldType TypeOf(const QString& table, const QString& field)
    {
        return db.TableDefs().Item(table).FieldByName(field).Type();
    }

    // One field of every row, in TableIndexer order; "<null>" for Null.
    QStringList Column(const QString& table, const QString& field)
    {
        QStringList out;
        auto rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY [TableIndexer]")
                                       .arg(dao::JetSql::bracket(field), dao::JetSql::bracket(table)),
                                   dao::RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const dao::Value v = rs.Fields(0).Value();
            out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        return out;
    }

    // The nine role column numbers of "Primary Columns".
    std::vector<qint32> Roles()
    {
        std::vector<qint32> out;
        for (const auto& v : Column(QStringLiteral("Primary Columns"), QStringLiteral("Primary Column ID")))
            out.push_back(v.toInt());
        return out;
    }

    // Runs the step, which must fail with a ConversionFault; returns its message.
    template <class Step>
    QString FaultOf(Step&& step)
    {
        try {
            step();
        } catch (const ConversionFault& fault) {
            return fault.message();
        }
        ADD_FAILURE() << "no ConversionFault";
        return {};
    }
};

inline dao::Field OldTextField(const QString& name)
{
    return dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true);
}

inline dao::Field OldDoubleField(const QString& name)
{
    return dao::Field(name, dao::FieldType::Double);
}
