#include "app/modelling/interpolation/modWorkFolder.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "lifecycle_fixture.h"
#include "platform/testsupport/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <unistd.h>

namespace {

using modCloseWorkspace::SaveAnswer;

class LifecycleSaveMessages : public LifecycleFixture {
protected:
    // What no message may show: the working copy and the hidden files written beside a target.
    void ExpectNoInternalName(const QString& message)
    {
        EXPECT_FALSE(message.contains(QFileInfo(State().TemporaryWorkingFile).fileName())) << message.toStdString();
        EXPECT_FALSE(message.contains(".saving")) << message.toStdString();
        EXPECT_FALSE(message.contains(".new")) << message.toStdString();
        EXPECT_FALSE(message.contains("open by another application")) << message.toStdString();
    }
};

TEST_F(LifecycleSaveMessages, SaveNamesTheUsersFileAndTheCause)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    QFile::setPermissions(workspace, QFile::ReadOwner);
    ASSERT_TRUE(Open(workspace).Succeeded);
    const QByteArray before = Digest(workspace);

    const modSaveWorkspace::SaveResult saved = Save();
    EXPECT_FALSE(saved.Succeeded);
    ASSERT_EQ(saved.Messages.size(), 1);
    EXPECT_TRUE(saved.Messages[0].startsWith("Error while saving " + workspace + ".  The file " + workspace
                                             + " is read-only."))
        << saved.Messages[0].toStdString();
    ExpectNoInternalName(saved.Messages[0]);
    EXPECT_EQ(Digest(workspace), before);
    QFile::setPermissions(workspace, QFile::ReadOwner | QFile::WriteOwner);

    struct Case {
        const char* name;
        QString target;
        const char* cause;
    };
    std::vector<Case> cases = {
        {"missing folder", folder.file("gone/copy.pxa"), "The folder %1 does not exist."},
        // A folder where nobody, not even the superuser, can create a file.
        {"folder without write permission", "/proc/self/copy.pxa", "The folder %1 cannot be written to."},
    };
    if (::geteuid() != 0) {
        QDir().mkpath(folder.file("locked"));
        QFile::setPermissions(folder.file("locked"), QFile::ReadOwner | QFile::ExeOwner);
        cases.push_back({"folder made read-only", folder.file("locked/copy.pxa"), "The folder %1 cannot be written to."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const modSaveWorkspace::SaveResult as = modSaveWorkspace::SaveTheWorkspaceAs(c.target);
        EXPECT_FALSE(as.Succeeded);
        ASSERT_EQ(as.Messages.size(), 1);
        const QString message = as.Messages[0];
        EXPECT_TRUE(message.startsWith("Error while saving " + c.target + ".  "
                                       + QString(c.cause).arg(QFileInfo(c.target).absolutePath())))
            << message.toStdString();
        ExpectNoInternalName(message);
        EXPECT_EQ(State().WorkspaceFileName, workspace);
        EXPECT_FALSE(QFileInfo::exists(c.target));
    }
    QFile::setPermissions(folder.file("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(Save().Succeeded);
}

// The cause comes before any advice: a folder where the file should be, or a full disk of the
// program folder, where the new version is built before it takes the file's place.
TEST_F(LifecycleSaveMessages, TheCauseComesFirst)
{
    CreateAndOpen();
    const QByteArray before = Digest(workspace);
    const QString aFolder = folder.file("a folder.pxa");
    ASSERT_TRUE(QDir().mkpath(aFolder));
    const struct {
        const char* name;
        QString target;
        QString fullFolder;
        QString cause;
    } cases[] = {
        {"the file is a folder", aFolder, {}, aFolder + " is a folder, not a file."},
        {"the program folder's disk is full", workspace, modWorkFolder::WorkFolder(),
         "The disk holding the program folder " + folder.path() + " is full."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<testsupport::FullDiskScope> full;
        if (!c.fullFolder.isEmpty())
            full.emplace(c.fullFolder);
        const modSaveWorkspace::SaveResult saved =
            c.target == workspace ? Save() : modSaveWorkspace::SaveTheWorkspaceAs(c.target);
        full.reset();
        EXPECT_FALSE(saved.Succeeded);
        ASSERT_EQ(saved.Messages.size(), 1);
        EXPECT_TRUE(saved.Messages[0].startsWith("Error while saving " + c.target + ".  " + c.cause))
            << saved.Messages[0].toStdString();
        ExpectNoInternalName(saved.Messages[0]);
        EXPECT_EQ(State().WorkspaceFileName, workspace);
    }
    EXPECT_TRUE(QFileInfo(aFolder).isDir());
    EXPECT_EQ(Digest(workspace), before);
    EXPECT_TRUE(Save().Succeeded);
}

TEST_F(LifecycleSaveMessages, ACreationThatCannotBePutInPlaceNamesTheTarget)
{
    const QString csv = folder.write("samples.csv", kLifecycleSamples);
    const QString target = "/proc/self/new.pxa";
    ASSERT_NO_FATAL_FAILURE(PrepareCreation(target, csv));
    modWorkspaceCreation::CreationRequest request;
    request.ImportPath = csv;
    const modWorkspaceCreation::CreationResult created = modWorkspaceCreation::CreateWorkspaceFromData(request);
    EXPECT_FALSE(created.Succeeded);
    const QString all = created.Messages.join('\n');
    EXPECT_TRUE(all.contains(target)) << all.toStdString();
    EXPECT_TRUE(all.contains("The folder /proc/self cannot be written to.")) << all.toStdString();
    ExpectNoInternalName(all);
}

TEST(LifecycleWriteFailureCause, DiskFullIsToldFromTheError)
{
    testsupport::TempFolder folder;
    const QString target = folder.file("site.pxa");
    const struct {
        const char* error;
        bool full;
    } cases[] = {
        {"Disk or file error: database or disk is full.", true},
        {"No space left on device", true},
        {"Could not use the file; file already in use.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const QString cause = modWorkspaceFiles::WriteFailureCause(target, c.error);
        EXPECT_EQ(cause, c.full ? "The disk holding " + QFileInfo(target).absolutePath() + " is full." : QString());
    }
}

} // namespace
