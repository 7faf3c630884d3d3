#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

// Import column names as the checks take them: elements 1..n of an array from 0.
inline runtime::Array1<QString> namesOf(const QStringList& list)
{
    runtime::Array1<QString> names(0, list.size());
    for (int i = 0; i < list.size(); ++i)
        names(i + 1) = list.at(i);
    return names;
}

// A temporary program folder, a fresh global state and a new database to build tables in.
class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        modGlobalVariables::InitializeGlobalVariables(State());
        db = dao::DbEngine::CreateDatabase(folder.file(QStringLiteral("build.tmp")));
    }
    void TearDown() override
    {
        if (db.IsOpen())
            db.Close();
        modGlobalVariables::ReleaseGlobalVariables(State());
    }

    QString WriteCsv(const QString& name, const QString& text) const { return folder.write(name, text.toUtf8()); }

    // The values of one column of a query, as text ("" for Null).
    QStringList Column(const QString& sql, int column = 0)
    {
        QStringList values;
        auto rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            values << rs.Fields(column).Value().toString();
        return values;
    }

    testsupport::TempFolder folder;
    ProgramStateScope scope;
    dao::Database db;
};

// Keeps the progress texts and percentages, in order.
class ProgressLog final : public runtime::ProgressSink {
public:
    void SetStatusText(const QString& text, int = 1) override { texts << text; }
    void SetPercent(double percent) override { percents.push_back(percent); }
    void EndProgress() override { ended = true; }

    QStringList texts;
    std::vector<double> percents;
    bool ended = false;
};
