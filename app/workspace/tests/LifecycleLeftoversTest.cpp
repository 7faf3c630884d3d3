#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "lifecycle_fixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

#include <signal.h>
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

// A File > New (a database built here, compacted into a new workspace) or a save over a
// workspace, killed while its compacted copy exists, leaves that copy and its journal where
// the next start-up removes them: after the sweep nothing of it is beside the chosen name.
TEST_F(LifecycleLeftovers, ACompactionKilledWhileItsCopyExistsLeavesNothingBesideTheName)
{
    const QString program = folder.path();
    ASSERT_TRUE(QDir(program).mkpath("site"));
    const QString site = folder.file("site");
    const QString target = folder.file("site/chosen.pxa");
    // Large enough that the copy exists for a while: some megabytes to write and check.
    const QString source = folder.file("built.db");
    {
        dao::Database db = dao::DbEngine::CreateDatabase(source);
        db.Execute("CREATE TABLE [Selected Data] ([Name] TEXT, [Value] DOUBLE)");
        db.Execute("INSERT INTO [Selected Data] ([Name], [Value]) VALUES (?, 1.5)", {dao::Value(QString(300, 'x'))});
        for (int i = 0; i < 15; ++i)
            db.Execute("INSERT INTO [Selected Data] ([Name], [Value]) SELECT [Name], [Value] FROM [Selected Data]");
        db.Close();
    }
    // The compacted copies and their journals anywhere under the program folder.
    const auto copies = [&] {
        QStringList found;
        QDirIterator it(program, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(".saving"))
                found << path;
        }
        return found;
    };
    struct Case {
        const char* label;
        bool overExisting;
    };
    for (const Case c : {Case{"File > New", false}, Case{"a save over a workspace", true}}) {
        SCOPED_TRACE(c.label);
        QFile::remove(target);
        if (c.overExisting)
            folder.write("site/chosen.pxa", "the workspace as last saved");
        const QStringList before = Entries(site);
        const QByteArray bytesBefore = c.overExisting ? testsupport::FileBytes(target) : QByteArray();
        bool killedWithItsCopy = false;
        // A kill may land before the copy is begun or after it is in place: then try again.
        for (int attempt = 0; attempt < 20 && !killedWithItsCopy; ++attempt) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                QString error;
                if (c.overExisting) {
                    modWorkspaceFiles::CompactReplacing(source, target, error);
                } else {
                    dao::Database built = dao::DbEngine::OpenDatabase(source);
                    modWorkspaceFiles::CompactReplacing(built, target, error, nullptr,
                                                        modWorkspaceFiles::CopyCheck::Pages);
                }
                ::_exit(0);
            }
            int status = 0;
            for (int waited = 0; waited < 20'000 && copies().isEmpty(); ++waited) {
                if (::waitpid(child, &status, WNOHANG) == child)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            killedWithItsCopy = WIFSIGNALED(status) && !copies().isEmpty();

            modWorkspaceFiles::RemoveFilesOfEndedProcesses(program);
            EXPECT_EQ(copies().join(", ").toStdString(), "");
            EXPECT_FALSE(QFileInfo::exists(folder.file("work-" + QString::number(child))));
            if (!killedWithItsCopy) {
                QFile::remove(target);
                if (c.overExisting)
                    folder.write("site/chosen.pxa", bytesBefore);
            }
        }
        ASSERT_TRUE(killedWithItsCopy) << "no kill landed while the copy existed";
        EXPECT_EQ(Entries(site).join(", ").toStdString(), before.join(", ").toStdString());
        if (c.overExisting)
            EXPECT_EQ(testsupport::FileBytes(target), bytesBefore);
    }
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
