/*
 * Checks the recent-workspace list and the file name checks against real files on disk. Every test
 * makes its TempFolder before calling the code, because the store is expected to lie in that
 * folder and a new folder means an empty list. The list tests pass on the list an update returns,
 * or load it again, and compare what a fresh load reads back, so both the returned value and the
 * stored one matter.
 */
#include "app/workspace/lifecycle/modRecentWorkspaces.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/ReturnsWithin.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using namespace modRecentWorkspaces;

TEST(ImportRecentWorkspaces, StoreLivesInTheProgramFolderWhateverTheCurrentDirectory)
{
    QTemporaryDir elsewhere;
    testsupport::TempFolder folder;
    const QString previous = QDir::currentPath();
    // Moves away from the program folder, so that a store opened by a relative path would turn up
    // in the other folder and be caught below.
    QDir::setCurrent(elsewhere.path());
    EXPECT_TRUE(LoadRecentWorkspaceList().isEmpty());
    // The current directory belongs to the whole process, so it is put back before the temporary
    // folder goes away and other tests run.
    QDir::setCurrent(previous);
    EXPECT_EQ(RecentWorkspacesStorePath(), folder.file("pxafl.ini"));
    EXPECT_TRUE(QFile::exists(folder.file("pxafl.ini")));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("pxafl.ini")));

    dao::Database db = dao::DbEngine::OpenDatabase(RecentWorkspacesStorePath(), true);
    auto rows = db.OpenRecordset("SELECT [WorkspaceNames], [TableIndexer] FROM [Previous Workspaces] ORDER BY [TableIndexer]");
    // The list loads as empty while the new table already has five rows, so the row count is not
    // the number of entries.
    EXPECT_EQ(modTableBuilder::CountRows(rows), 5);
    EXPECT_EQ(rows.Fields(0).Value().toString(), "0");
}

TEST(ImportRecentWorkspaces, NewestFirstAtMostFourCaseSensitive)
{
    testsupport::TempFolder folder;
    QStringList list = LoadRecentWorkspaceList();
    // Each path goes to the front, so adding a, b and c in turn reads back as c, b, a.
    for (const char* path : {"/w/a.pxa", "/w/b.pxa", "/w/c.pxa"})
        list = UpdateRecentWorkspaceList(list, path);
    EXPECT_EQ(LoadRecentWorkspaceList(), (QStringList{"/w/c.pxa", "/w/b.pxa", "/w/a.pxa"}));

    // A path already in the list moves to the front and is not added twice: c, b, a becomes a, c,
    // b.
    list = UpdateRecentWorkspaceList(LoadRecentWorkspaceList(), "/w/a.pxa");
    EXPECT_EQ(LoadRecentWorkspaceList(), (QStringList{"/w/a.pxa", "/w/c.pxa", "/w/b.pxa"}));

    // "/w/A.pxa" is a new entry beside "/w/a.pxa", giving A, a, c, b. The next path makes five, so
    // b, the oldest, drops off.
    list = UpdateRecentWorkspaceList(list, "/w/A.pxa");
    list = UpdateRecentWorkspaceList(list, "/w/e.pxa");
    EXPECT_EQ(LoadRecentWorkspaceList(), (QStringList{"/w/e.pxa", "/w/A.pxa", "/w/a.pxa", "/w/c.pxa"}));

    // A null path must not push out an entry or add a fifth; only the size is checked here.
    UpdateRecentWorkspaceList(LoadRecentWorkspaceList(), QString());
    EXPECT_EQ(LoadRecentWorkspaceList().size(), 4);
}

TEST(ImportRecentWorkspaces, CheckSelectedFileName)
{
    testsupport::TempFolder folder;
    const QString existing = folder.write("data.csv", "a\n");
    const QString missing = folder.file("new.pxa");
    const QString noFolder = folder.file("no/such/new.pxa");
    // The name has 3 + 300 + 4 = 307 characters, more than the 255 that common file systems allow.
    const QString invalid = QStringLiteral("bad") + QString(300, u'x') + QStringLiteral(".pxa");
    const QString invalidMessage = QStringLiteral("The file name you selected was invalid. Try again.");
    struct Case {
        QString kind;
        QString path;
        bool passed;
        QString message;
    };
    // The kinds differ on a missing file: a csv must exist to be read, while a pxa may be new as
    // long as its folder exists.
    const Case cases[] = {
        {"csv", existing, true, {}},
        {"csv", folder.file("none.csv"), false, "The file you selected was not found."},
        {"csv", folder.path(), false, invalidMessage},
        {"pxa", missing, true, {}},
        {"pxa", folder.path() + "/" + invalid, false, invalidMessage},
        {"pxa", folder.path() + "/", false, invalidMessage},
        {"pxa", noFolder, false, "An error (Path not found) has occured in checking the selected pxa file."},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so a call that never sets the flag fails
        // the check.
        bool passed = !c.passed;
        EXPECT_EQ(CheckSelectedFileName(c.kind, c.path, false, passed), c.message) << c.path.toStdString();
        EXPECT_EQ(passed, c.passed) << c.path.toStdString();
    }

    // An existing workspace file: quiet refuses without asking; otherwise the answer decides.
    int asked = 0;
    // The first question gets Yes and later ones Cancel, so the order of the calls below decides
    // their results.
    const ReplaceQuestion answer = [&](const QString& q) {
        ++asked;
        EXPECT_EQ(q, "A Plexa file with this name already exists.  Do you want to replace it?");
        return asked == 1 ? ReplaceAnswer::Yes : ReplaceAnswer::Cancel;
    };
    bool passed = true;
    // The flag starts true, so the refusal is visible, and the count must stay 0 to leave the Yes
    // for the next call. The file is named data.csv: the kind passed in decides, not the suffix.
    CheckSelectedFileName("pxa", existing, true, passed, answer);
    EXPECT_FALSE(passed);
    EXPECT_EQ(asked, 0);
    CheckSelectedFileName("pxa", existing, false, passed, answer);
    EXPECT_TRUE(passed);
    CheckSelectedFileName("pxa", existing, false, passed, answer);
    EXPECT_FALSE(passed);

    passed = true;
    CheckSelectedFileName("dxf", missing, false, passed);
    EXPECT_TRUE(passed) << "another kind leaves the flag";
}

// A pipe chosen as a sample or workspace file (or left in the recent list) is no file: the
// check says so at once instead of waiting for a writer.
TEST(ImportRecentWorkspaces, APipeIsRefusedWithoutWaiting)
{
    testsupport::TempFolder folder;
    const QString pipe = folder.file("samples.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears. The assertion ends the
    // test here if that happens, since the calls below have no time limit.
    ASSERT_TRUE(testsupport::ReturnsWithin(std::chrono::seconds(20), [&] { TestOpenForReading(pipe); }))
        << "the check waited on the pipe";
    EXPECT_EQ(TestOpenForReading(pipe), FileOpenOutcome::BadFileName);
    // The pipe does exist, so neither the "not found" message for a csv nor a replace question for
    // a pxa is the right result.
    for (const char* kind : {"csv", "pxa"}) {
        bool passed = true;
        EXPECT_EQ(CheckSelectedFileName(kind, pipe, false, passed),
                  QStringLiteral("The file name you selected was invalid. Try again."));
        EXPECT_FALSE(passed) << kind;
    }
}

}  // namespace
