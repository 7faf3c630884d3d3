#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modCloseWorkspace.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/lifecycle/modSaveWorkspace.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "import_fixture.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

using LifecycleProgressLog = ProgressLog;

// Soil and groundwater samples of three contaminants, with dates and detect flags.
inline const char* kLifecycleSamples =
    "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
    "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
    "Lead,7439-92-1,100,200,0,10,0,SO,2/5/2003\n"
    "Lead,7439-92-1,150,250,1,8,1,SO,3/1/2003\n"
    "Lead,7439-92-1,120,210,2,0.5,0,GW,1/9/2003\n"
    "Zinc,7440-66-6,110,220,0,40,1,SO,12/31/2002\n"
    "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n";

// The first field of every row a query returns, as text.
inline QStringList Column(dao::Database& db, const QString& sql)
{
    QStringList values;
    auto rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        values << rs.Fields(0).Value().toString();
    return values;
}

// A program folder of its own, a fresh state, and a workspace created from the samples above
// and opened the ordinary way.
class LifecycleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        State().ProgramVersionText = QStringLiteral("Version 3.1.84");
        modGlobalVariables::InitializeGlobalVariables(State());
        workspace = folder.file(QStringLiteral("site.pxa"));
    }
    void TearDown() override { modGlobalVariables::ReleaseGlobalVariables(State()); }

    // Creates the workspace file and opens it (opening reports to log).
    // The state a creation from csv into target starts from: the target named, the CSV's
    // columns read and the nine roles given columns 1 to 9.
    static void PrepareCreation(const QString& target, const QString& csv)
    {
        ProgramState& s = State();
        s.WorkspaceFileName = target;
        ASSERT_TRUE(modImportValidation::CheckNumberOfImportColumns(csv, 3, {}, s.TotalNumberOfImportColumns,
                                                                    s.ImportColumnNames)
                        .ok);
        s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    }

    void CreateAndOpen(const char* csvText = kLifecycleSamples)
    {
        const QString csv = folder.write(QStringLiteral("samples.csv"), QByteArray(csvText));
        ASSERT_NO_FATAL_FAILURE(PrepareCreation(workspace, csv));
        modWorkspaceCreation::CreationRequest request;
        request.ImportPath = csv;
        request.OpenWorkspace = [&](ProgramState& state) {
            openResult = modOpenWorkspace::OpenTheWorkspace(OpenRequestWithLog(), state);
            return openResult.Succeeded;
        };
        const modWorkspaceCreation::CreationResult created = modWorkspaceCreation::CreateWorkspaceFromData(request);
        ASSERT_TRUE(created.Succeeded) << created.Messages.join('\n').toStdString();
        ASSERT_TRUE(openResult.Succeeded) << openResult.Messages.join('\n').toStdString();
    }

    modOpenWorkspace::OpenRequest OpenRequestWithLog()
    {
        log = LifecycleProgressLog{};
        modOpenWorkspace::OpenRequest request;
        request.Progress = &log;
        return request;
    }

    // Resets the state and opens path as the Open command does.
    modOpenWorkspace::OpenResult Open(const QString& path, modOpenWorkspace::OpenRequest request = {})
    {
        modGlobalVariables::ReleaseGlobalVariables(State());
        modGlobalVariables::InitializeGlobalVariables(State());
        State().WorkspaceFileName = path;
        if (!request.Progress) {
            log = LifecycleProgressLog{};
            request.Progress = &log;
        }
        return modOpenWorkspace::OpenTheWorkspace(request);
    }

    modSaveWorkspace::SaveResult Save()
    {
        modSaveWorkspace::SaveRequest request;
        request.Progress = &saveLog;
        return modSaveWorkspace::SaveTheWorkspace(request);
    }

    static QByteArray Digest(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }

    testsupport::TempFolder folder;
    ProgramStateScope scope;
    QString workspace;
    modOpenWorkspace::OpenResult openResult;
    LifecycleProgressLog log;
    LifecycleProgressLog saveLog;
};
