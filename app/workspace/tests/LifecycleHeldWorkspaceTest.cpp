#include "lifecycle_fixture.h"
#include "other_program.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using modCloseWorkspace::SaveAnswer;

// A transaction of the other program's, left open: a table of its own with a row written; the
// exclusive one writes enough through a small cache that its pages reach the file before it
// commits.
const char* kReserved = "BEGIN IMMEDIATE; CREATE TABLE [Their Work] (x); INSERT INTO [Their Work] VALUES (1);";
const char* kExclusive =
    "PRAGMA cache_size = 10; BEGIN EXCLUSIVE; CREATE TABLE [Their Work] (x);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
    " INSERT INTO [Their Work] SELECT randomblob(300) FROM n;";

class LifecycleHeldWorkspace : public LifecycleFixture {
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        CreateAndOpen();
    }

    // What another program finds in path once it has committed: its table, in a sound file
    // with no journal beside it.
    static void ExpectTheirWorkKept(const QString& path, const char* rows)
    {
        EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
        OtherProgram later(path);
        EXPECT_EQ(later.Answer("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(later.Answer("SELECT count(*) FROM [Their Work]"), rows);
        EXPECT_EQ(later.Answer("SELECT count(*) FROM sqlite_master WHERE name = 'Selected Data'"), "1");
    }

    static void ExpectHeldMessage(const QStringList& messages, const QString& path, const QString& start)
    {
        ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
        EXPECT_TRUE(messages[0].startsWith(start + path + " is being written by another program"))
            << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("damaged")) << messages[0].toStdString();
    }
};

TEST_F(LifecycleHeldWorkspace, ASaveOverAFileAnotherProgramIsWritingIsRefused)
{
    const QString other = folder.file("other.pxa");
    ASSERT_TRUE(QFile::copy(workspace, other));
    const QString csv = folder.write("samples.csv", kLifecycleSamples);
    const auto save = [&](const QString&) { return Save().Messages; };
    const auto saveAs = [&](const QString& target) { return modSaveWorkspace::SaveTheWorkspaceAs(target).Messages; };
    const auto create = [&](const QString& target) {
        EXPECT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
        PrepareCreation(target, csv);
        modWorkspaceCreation::CreationRequest request;
        request.ImportPath = csv;
        const QStringList messages = modWorkspaceCreation::CreateWorkspaceFromData(request).Messages;
        EXPECT_TRUE(Open(workspace).Succeeded);
        return messages;
    };
    const struct {
        const char* name;
        QString target;
        const char* transaction;
        const char* rows;
        std::function<QStringList(const QString& target)> save;
    } cases[] = {
        {"Save, a row written", workspace, kReserved, "1", save},
        {"Save, pages written", workspace, kExclusive, "3000", save},
        {"Save As, a row written", other, kReserved, "1", saveAs},
        {"Save As, pages written", other, kExclusive, "3000", saveAs},
        {"a new workspace, a row written", other, kReserved, "1", create},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = Digest(c.target);
        OtherProgram writer(c.target);
        ASSERT_EQ(writer.Run(c.transaction), "");
        const QStringList messages = c.save(c.target);
        const QString all = messages.join('\n');
        EXPECT_TRUE(all.contains(c.target + " is being written by another program")) << all.toStdString();
        EXPECT_FALSE(all.contains("open by another application")) << all.toStdString();
        if (c.transaction == kReserved) {
            EXPECT_EQ(Digest(c.target), before);
        }
        ASSERT_EQ(writer.Run("COMMIT"), "");
        ExpectTheirWorkKept(c.target, c.rows);
        ASSERT_EQ(writer.Run("DROP TABLE [Their Work]"), "");
        EXPECT_EQ(State().WorkspaceFileName, workspace);
    }
    // Once the other program has finished, the save goes ahead.
    EXPECT_TRUE(Save().Succeeded);
    EXPECT_TRUE(modSaveWorkspace::SaveTheWorkspaceAs(other).Succeeded);
}

TEST_F(LifecycleHeldWorkspace, AFileAnotherProgramIsWritingIsNotOpenedNorCalledDamaged)
{
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    const struct {
        const char* name;
        const char* transaction;
        const char* rows;
    } cases[] = {
        {"a row written", kReserved, "1"},
        {"pages written", kExclusive, "3000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OtherProgram writer(workspace);
        ASSERT_EQ(writer.Run(c.transaction), "");
        const modOpenWorkspace::OpenResult opened = Open(workspace);
        EXPECT_FALSE(opened.Succeeded);
        ExpectHeldMessage(opened.Messages, workspace, QString());
        ASSERT_EQ(writer.Run("COMMIT"), "");
        ExpectTheirWorkKept(workspace, c.rows);
        EXPECT_TRUE(Open(workspace).Succeeded);
        ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
        ASSERT_EQ(writer.Run("DROP TABLE [Their Work]"), "");
    }
}

// A program that keeps the file in write-ahead-log mode: what it committed may lie in the log
// beside the file, which any of its connections may write while open.
TEST_F(LifecycleHeldWorkspace, AWorkspaceKeptInAWriteAheadLog)
{
    const QString other = folder.file("other.pxa");
    ASSERT_TRUE(QFile::copy(workspace, other));
    {
        OtherProgram logging(other);
        ASSERT_EQ(logging.Answer("PRAGMA journal_mode = WAL"), "wal");
        ASSERT_EQ(logging.Run("PRAGMA wal_autocheckpoint = 0; CREATE TABLE [Their Work] (x);"
                              "INSERT INTO [Their Work] VALUES (1);"),
                  "");
        ASSERT_TRUE(QFileInfo(other + "-wal").size() > 0);

        // Open copies what was committed, the log's part too.
        const modOpenWorkspace::OpenResult opened = Open(other);
        ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
        EXPECT_EQ(Column(State().WorkspaceDatabase, "SELECT count(*) FROM [Their Work]"), QStringList{"1"});

        ASSERT_EQ(logging.Run("BEGIN IMMEDIATE; INSERT INTO [Their Work] VALUES (2);"), "");
        const modOpenWorkspace::OpenResult held = Open(other);
        EXPECT_FALSE(held.Succeeded);
        ExpectHeldMessage(held.Messages, other, QString());
        EXPECT_TRUE(Open(workspace).Succeeded);

        // While any connection has it open, the log beside it is in use.
        for (const char* end : {"", "COMMIT"}) {
            SCOPED_TRACE(*end ? "idle" : "writing");
            ASSERT_EQ(logging.Run(end), "");
            const modSaveWorkspace::SaveResult saved = modSaveWorkspace::SaveTheWorkspaceAs(other);
            EXPECT_FALSE(saved.Succeeded);
            ExpectHeldMessage(saved.Messages, other, "Error while saving " + other + ".  ");
            EXPECT_EQ(State().WorkspaceFileName, workspace);
        }
    }
    ExpectTheirWorkKept(other, "2");
    ASSERT_TRUE(modSaveWorkspace::SaveTheWorkspaceAs(other).Succeeded);
    EXPECT_FALSE(QFileInfo::exists(other + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(other + "-shm"));
    OtherProgram later(other);
    EXPECT_EQ(later.Answer("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(later.Answer("SELECT count(*) FROM sqlite_master WHERE name = 'Their Work'"), "0");
    EXPECT_EQ(later.Answer("SELECT count(*) FROM sqlite_master WHERE name = 'Selected Data'"), "1");
}

// A program that ended in the middle of writing leaves its journal beside the file: SQLite undoes
// the unfinished write from it when the file is next opened, so it may never meet a new file.
TEST_F(LifecycleHeldWorkspace, AJournalLeftByAProgramThatEndedMeetsNoNewFile)
{
    const QString crashed = folder.file("crashed.pxa");
    const auto leaveUnfinished = [&] {
        OtherProgram writer(workspace);
        ASSERT_EQ(writer.Run(kExclusive), "");
        ASSERT_TRUE(QFileInfo::exists(workspace + "-journal"));
        QFile::remove(crashed);
        QFile::remove(crashed + "-journal");
        ASSERT_TRUE(QFile::copy(workspace, crashed));
        ASSERT_TRUE(QFile::copy(workspace + "-journal", crashed + "-journal"));
        ASSERT_EQ(writer.Run("ROLLBACK"), "");
    };
    ASSERT_NO_FATAL_FAILURE(leaveUnfinished());
    const modOpenWorkspace::OpenResult opened = Open(crashed);
    EXPECT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    ASSERT_TRUE(Open(workspace).Succeeded);

    ASSERT_NO_FATAL_FAILURE(leaveUnfinished());
    ASSERT_TRUE(modSaveWorkspace::SaveTheWorkspaceAs(crashed).Succeeded);
    EXPECT_FALSE(QFileInfo::exists(crashed + "-journal"));
    OtherProgram later(crashed);
    EXPECT_EQ(later.Answer("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(later.Answer("SELECT count(*) FROM sqlite_master WHERE name = 'Their Work'"), "0");
    EXPECT_TRUE(Open(crashed).Succeeded);
}

} // namespace
