#include "platform/files/FileChecks.h"
#include "platform/files/FileState.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path Native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

class FileChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        drawing = folder.write("roads.dxf", "0\nEOF\n");
        pipe = folder.file("pipe.dxf");
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    }
    testsupport::TempFolder folder;
    QString drawing;
    QString pipe;
};

// Only a regular file passes, reached directly or through a link; the answer never waits on
// a pipe that nobody writes (a wait would hang this test, which ctest then fails by its time).
TEST_F(FileChecks, OnlyARegularFileIsReadable)
{
    ASSERT_TRUE(QFile::link(drawing, folder.file("link.dxf")));
    ASSERT_TRUE(QFile::link(pipe, folder.file("pipelink.dxf")));
    const struct {
        QString path;
        bool readable;
    } cases[] = {
        {drawing, true},
        {folder.file("link.dxf"), true},
        {pipe, false},
        {folder.file("pipelink.dxf"), false},
        {folder.path(), false},
        {folder.file("missing.dxf"), false},
        {QStringLiteral("/dev/zero"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::IsReadableRegularFile(Native(c.path)), c.readable) << c.path.toStdString();
}

TEST_F(FileChecks, TheSameFileIsKnownHoweverItIsSpelt)
{
    QDir().mkpath(folder.file("sub"));
    ASSERT_TRUE(QFile::link(drawing, folder.file("link.dxf")));
    ASSERT_EQ(::link(QFile::encodeName(drawing).constData(), QFile::encodeName(folder.file("hard.dxf")).constData()), 0);
    const QString twin = folder.write("twin.dxf", "0\nEOF\n");
    EXPECT_TRUE(files::AreSameFile(Native(drawing), Native(folder.file("sub/../roads.dxf"))));
    EXPECT_TRUE(files::AreSameFile(Native(drawing), Native(folder.file("link.dxf"))));
    EXPECT_TRUE(files::AreSameFile(Native(drawing), Native(folder.file("hard.dxf"))));
    EXPECT_FALSE(files::AreSameFile(Native(drawing), Native(twin)));
    EXPECT_FALSE(files::AreSameFile(Native(folder.file("missing.dxf")), Native(folder.file("missing.dxf"))));
}

void Execute(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Each way another program may change a database leaves a state that differs from the one
// noted before it, even where the size stays.
TEST(FileState, EveryKindOfChangeIsTold)
{
    testsupport::TempFolder folder;
    const QString db = folder.file("site.pxa");
    Execute(db, "CREATE TABLE t (x); INSERT INTO t VALUES (1);");
    const struct {
        const char* name;
        std::function<void()> change;
        bool sizeStays;
    } cases[] = {
        {"nothing", [] {}, true},
        {"a row written by another connection", [&] { Execute(db, "INSERT INTO t VALUES (2);"); }, true},
        {"a copy renamed over it", [&] {
             ASSERT_TRUE(QFile::copy(db, folder.file("copy")));
             ASSERT_EQ(std::rename(QFile::encodeName(folder.file("copy")).constData(), QFile::encodeName(db).constData()), 0);
         }, true},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(db)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!QFile::exists(db))
            Execute(db, "CREATE TABLE t (x); INSERT INTO t VALUES (1);");
        const files::FileState before = files::StateOf(Native(db));
        ASSERT_TRUE(before.Exists);
        EXPECT_GT(before.ChangeCounter, 0u);
        c.change();
        const files::FileState after = files::StateOf(Native(db));
        EXPECT_EQ(after == before, std::string(c.name) == "nothing");
        if (c.sizeStays) {
            EXPECT_EQ(after.Size, before.Size);
        }
    }
    // The counter alone tells a write that kept the size and the time: SQLite raised it.
    Execute(db, "CREATE TABLE t (x); INSERT INTO t VALUES (1);");
    const files::FileState before = files::StateOf(Native(db));
    Execute(db, "UPDATE t SET x = 3;");
    EXPECT_NE(files::StateOf(Native(db)).ChangeCounter, before.ChangeCounter);
    // A file of another kind has no counter, and a missing one no state.
    EXPECT_EQ(files::StateOf(Native(folder.write("notes.txt", "SQLite format 2 and then some text"))).ChangeCounter, 0u);
    EXPECT_FALSE(files::StateOf(Native(folder.file("missing.pxa"))).Exists);
}

} // namespace
