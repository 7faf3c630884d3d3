#include "platform/files/FileChecks.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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

} // namespace
