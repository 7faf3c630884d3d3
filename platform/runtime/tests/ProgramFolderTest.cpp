#include "platform/runtime/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A shipped reference file is found beside the executable; a name shipped nowhere is looked
// for in the program folder, where a user may have put one.
TEST(ShippedFile, BesideTheProgramElseInTheProgramFolder)
{
    QTemporaryDir programFolder;
    ASSERT_TRUE(programFolder.isValid());
    qputenv("PLEXA_PROGRAM_FOLDER", programFolder.path().toLocal8Bit());
    int argc = 1;
    char name[] = "runtime_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("plexa-shipped-test.mdb");
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(runtime::ShippedFile("plexa-shipped-test.mdb"), beside);
    EXPECT_EQ(runtime::ShippedFile("plexa-not-shipped.mdb"), QDir(programFolder.path()).filePath("plexa-not-shipped.mdb"));
    QFile::remove(beside);
    EXPECT_EQ(runtime::ShippedFile("plexa-shipped-test.mdb"), QDir(programFolder.path()).filePath("plexa-shipped-test.mdb"));
    qunsetenv("PLEXA_PROGRAM_FOLDER");
}

}  // namespace
