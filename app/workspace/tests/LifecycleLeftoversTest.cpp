#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "lifecycle_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using modCloseWorkspace::SaveAnswer;

// The id of a process that has ended (started, finished and reaped here).
QString EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return QString::number(child);
}

QStringList Entries(const QString& path)
{
    return QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

class LifecycleLeftovers : public LifecycleFixture {
protected:
    const QString dead = EndedProcessId();
    const QString self = QString::number(QCoreApplication::applicationPid());
};

TEST_F(LifecycleLeftovers, StartUpRemovesOnlyWhatEndedProcessesLeft)
{
    const QString program = folder.path();
    const QStringList before = Entries(program);  // this copy's own reservation
    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {"pxa12152024448128077." + dead + ".tmp", true},
        {"pxa12152024448128077." + dead + "_3.tmp", true},
        {"pxa12152024448128077." + dead + ".tmp-journal", true},
        {"pxa12152024448128077." + self + ".tmp", false},        // a running copy's
        {"pxa12152024448128077." + self + ".tmp-journal", false},
        {"pxa12152024448128077.1.tmp", false},                  // process 1 always runs
        {"pxa12152024448128077.tmp", false},                    // no owner to tell
        {"pxa12152024448128077." + dead + ".tmp.bak", false},   // not one of ours
        {"notes." + dead + ".tmp", false},
    };
    for (const auto& c : cases)
        folder.write(c.name, "x");
    QDir(program).mkpath("work-" + dead + "/sub");
    folder.write("work-" + dead + "/temp.dat", "1 2 3");
    QDir(program).mkpath("work-" + self);
    // What an ended run was copying beside a user's file, as its record names it.
    QDir(program).mkpath("site");
    const QString copy = folder.write("site/.goals.xlsx." + dead + "-1.part", "half a workbook");
    folder.write("placing-" + dead + "-1", (copy + "\n").toUtf8());

    const QStringList removed = modWorkspaceFiles::RemoveFilesOfEndedProcesses(program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(QFileInfo::exists(folder.file(c.name)), !c.removed);
        EXPECT_EQ(removed.contains(c.name), c.removed);
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file("work-" + dead)));
    EXPECT_TRUE(QFileInfo::exists(folder.file("work-" + self)));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(folder.file("placing-" + dead + "-1")));
    EXPECT_TRUE(removed.contains(".goals.xlsx." + dead + "-1.part"));
    for (const QString& name : before)
        EXPECT_TRUE(QFileInfo::exists(folder.file(name))) << name.toStdString();
}

// A save killed while compacting leaves its unfinished file beside the workspace; the next
// open or save of that workspace removes it, but never another process's or another file's.
TEST_F(LifecycleLeftovers, OpenAndSaveRemoveUnfinishedSavesOfEndedProcesses)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    const QString stale = ".site.pxa." + dead + ".saving";
    // Another running copy's (our parent's) and another workspace's stay.
    const QStringList kept = {".site.pxa." + QString::number(::getppid()) + ".saving",
                              ".other.pxa." + dead + ".saving"};
    auto plant = [&] {
        folder.write(stale, "half a database");
        folder.write(stale + "-journal", "journal");
        for (const QString& name : kept)
            folder.write(name, "x");
    };

    plant();
    ASSERT_TRUE(Open(workspace).Succeeded);
    EXPECT_FALSE(QFileInfo::exists(folder.file(stale)));
    EXPECT_FALSE(QFileInfo::exists(folder.file(stale + "-journal")));
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(folder.file(name))) << name.toStdString();

    plant();
    ASSERT_TRUE(Save().Succeeded);
    EXPECT_FALSE(QFileInfo::exists(folder.file(stale)));
    EXPECT_FALSE(QFileInfo::exists(folder.file(stale + "-journal")));
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(folder.file(name))) << name.toStdString();
}

// Whatever way a creation ends, the program folder holds one working file: the state's.
TEST_F(LifecycleLeftovers, FailedAndCancelledCreationsLeaveOnlyTheCurrentReservation)
{
    auto workingFiles = [&] { return QDir(folder.path()).entryList({"pxa*"}, QDir::Files | QDir::Hidden); };
    ProgramState& s = State();
    const QString csv = folder.write("samples.csv", kLifecycleSamples);
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "failed");
        ASSERT_NO_FATAL_FAILURE(PrepareCreation(workspace, csv));
        modWorkspaceCreation::CreationRequest request;
        request.ImportPath = cancel ? csv : folder.file("missing.csv");
        request.ReviewOriginalData = [](dao::Database&, const runtime::Array1<long>&) { return false; };
        EXPECT_FALSE(modWorkspaceCreation::CreateWorkspaceFromData(request).Succeeded);
        EXPECT_EQ(workingFiles(), QStringList{QFileInfo(s.TemporaryWorkingFile).fileName()});
    }
    modGlobalVariables::ReleaseGlobalVariables(s);
    EXPECT_TRUE(workingFiles().isEmpty());
    modGlobalVariables::InitializeGlobalVariables(s);
}

} // namespace
