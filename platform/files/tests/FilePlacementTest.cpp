#include "platform/files/FilePlacement.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path Native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

int ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool Running(long long pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

class FilePlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(folder.file("work"));
        QDir().mkpath(folder.file("records"));
        QDir().mkpath(folder.file("site"));
    }
    QString Made(const QByteArray& bytes) const { return folder.write("work/made.xlsx", bytes); }

    testsupport::TempFolder folder;
    const QString records = folder.file("records");
    const QString target = folder.file("site/goals.xlsx");
};

// Renamed or copied, the new file is whole in the target's place with the permissions the
// user's files get there (an old file's own), and nothing else is left beside it or recorded.
TEST_F(FilePlacement, TheFileTakesTheTargetsPlaceWhole)
{
    struct Case {
        const char* label;
        bool copied;
        int existing;  // the mode of the file replaced; -1 for none
        mode_t umask;
        int expected;
    };
    const Case cases[] = {
        {"renamed, new", false, -1, 027, 0640},
        {"renamed over a file of 0604", false, 0604, 077, 0604},
        {"copied, new", true, -1, 002, 0664},
        {"copied over a file of 0600", true, 0600, 022, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(target);
        if (c.existing >= 0) {
            folder.write("site/goals.xlsx", "the user's old workbook");
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode_t(c.existing)), 0);
        }
        const QString made = Made("the new workbook");
        const mode_t previous = ::umask(c.umask);
        std::string error;
        const bool placed = c.copied ? files::CopyInPlace(Native(made), Native(target), Native(records), error)
                                     : files::PutInPlace(Native(made), Native(target), Native(records), error);
        ::umask(previous);
        ASSERT_TRUE(placed) << error;
        EXPECT_EQ(testsupport::FileBytes(target), QByteArray("the new workbook"));
        EXPECT_EQ(QString::number(ModeOf(target), 8).toStdString(), QString::number(c.expected, 8).toStdString());
        EXPECT_EQ(Entries(folder.file("site")), QStringList{"goals.xlsx"});
        EXPECT_EQ(Entries(records), QStringList());
        EXPECT_EQ(QFile::exists(made), c.copied);
    }
}

// Where the made file lies on another file system than the target, the rename cannot cross
// and the file is copied instead.
TEST_F(FilePlacement, AFileMadeOnAnotherFileSystemIsCopiedIntoPlace)
{
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/plexa-placement-XXXXXX"));
    struct stat there {};
    struct stat here {};
    if (!elsewhere.isValid() || ::stat("/dev/shm", &there) != 0
        || ::stat(QFile::encodeName(folder.path()).constData(), &here) != 0 || there.st_dev == here.st_dev)
        GTEST_SKIP() << "no second file system beside the test folder (/dev/shm)";
    const QString made = elsewhere.filePath("made.xlsx");
    QFile file(made);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("built elsewhere");
    file.close();
    folder.write("site/goals.xlsx", "old");
    std::string error;
    ASSERT_TRUE(files::PutInPlace(Native(made), Native(target), Native(records), error)) << error;
    EXPECT_EQ(testsupport::FileBytes(target), QByteArray("built elsewhere"));
    EXPECT_EQ(Entries(folder.file("site")), QStringList{"goals.xlsx"});
    EXPECT_EQ(Entries(records), QStringList());
}

// A process killed while it copies leaves its copy beside the user's file; its record lets the
// next start-up remove it, and nothing else.
TEST_F(FilePlacement, ACopyCutShortIsRemovedAtTheNextStart)
{
    folder.write("site/goals.xlsx", "the user's old workbook");
    // The copy reads from a pipe, so that it is still going when the process is killed.
    const QString made = folder.file("work/made.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(made).constData(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        files::CopyInPlace(Native(made), Native(target), Native(records), error);
        ::_exit(0);
    }
    const int writer = ::open(QFile::encodeName(made).constData(), O_WRONLY);
    ASSERT_GE(writer, 0);
    const QByteArray block(64 * 1024, 'x');
    ASSERT_EQ(::write(writer, block.constData(), std::size_t(block.size())), block.size());
    QString copy;
    for (int waited = 0; waited < 20'000 && copy.isEmpty(); waited += 5) {
        for (const QString& name : Entries(folder.file("site")))
            if (name != "goals.xlsx" && QFileInfo(folder.file("site/" + name)).size() == block.size())
                copy = name;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(writer);
    ASSERT_FALSE(copy.isEmpty()) << "the copy never began";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Entries(records).size(), 1);

    const auto removed = files::RemoveUnfinishedCopies(Native(records), Running);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed.front(), Native(folder.file("site/" + copy)));
    EXPECT_EQ(Entries(folder.file("site")), QStringList{"goals.xlsx"});
    EXPECT_EQ(testsupport::FileBytes(target), QByteArray("the user's old workbook"));
    EXPECT_EQ(Entries(records), QStringList());
}

// A record is acted on only once its process has ended, removes only the copy its own process
// would have made (never a file of the user's it may name), and waits while the copy's folder
// cannot be reached.
TEST_F(FilePlacement, TheSweepRemovesOnlyCopiesOfEndedProcesses)
{
    const long long ended = 999'999'999;  // above any process id the system gives
    const QString self = QString::number(::getpid());
    struct Case {
        const char* record;
        QString names;      // the file the record names
        bool fileRemoved;
        bool recordKept;
    };
    const QString site = folder.file("site/");
    const Case cases[] = {
        {"placing-999999999-1", site + ".goals.xlsx.999999999-1.part", true, false},
        {"placing-999999999-2", site + "goals.xlsx", false, false},
        {"placing-999999999-3", site + ".goals.xlsx.999999999-4.part", false, false},
        {"placing-999999999-5", folder.file("gone/.goals.xlsx.999999999-5.part"), false, true},
    };
    for (const Case& c : cases) {
        if (QFileInfo(c.names).absoluteDir().exists())
            folder.write(QDir(folder.path()).relativeFilePath(c.names), "x");
        folder.write(QStringLiteral("records/") + c.record, (c.names + "\n").toUtf8());
    }
    const QString mine = site + ".goals.xlsx." + self + "-1.part";
    folder.write(QDir(folder.path()).relativeFilePath(mine), "x");
    folder.write("records/placing-" + self + "-1", (mine + "\n").toUtf8());

    const auto removed = files::RemoveUnfinishedCopies(Native(records), [&](long long pid) {
        return pid != ended && Running(pid);
    });
    EXPECT_EQ(removed.size(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(QFile::exists(c.names), !c.fileRemoved && QFileInfo(c.names).absoluteDir().exists());
        EXPECT_EQ(QFile::exists(folder.file(QStringLiteral("records/") + c.record)), c.recordKept);
    }
    EXPECT_TRUE(QFile::exists(mine));
    EXPECT_TRUE(QFile::exists(folder.file("records/placing-" + self + "-1")));
}

} // namespace
