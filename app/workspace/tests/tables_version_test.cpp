/*
 * Tests the "Version" table, which keeps the history of program versions that saved a workspace,
 * and the reading of numbers from a version text. The last row is the one that counts: it decides
 * whether a new version is appended and which version the workspace is taken to have. The parser
 * raises on a part that is no number, while the workspace check turns the same text into an
 * unknown state.
 */
#include "app/workspace/tables/modDatabaseOperations_Version.h"

#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

class VersionTableTest : public ::testing::Test {
protected:
    QStringList History()
    {
        runtime::Array1<QString> versions;
        ReadVersionHistory(db, versions);
        // Expectations and not assertions, since an assertion cannot be used in a function that
        // returns a value. Entries are numbered from 1, with element 0 left empty.
        EXPECT_EQ(versions.LBound(), 0);
        EXPECT_TRUE(versions[0].isEmpty());
        QStringList rows;
        for (long i = 1; i <= versions.UBound(); ++i)
            rows << versions[i];
        return rows;
    }

    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

TEST_F(VersionTableTest, NewWorkspaceHasOneRow)
{
    CreateVersionTable(db, "Version 3.1.84");
    EXPECT_EQ(History(), QStringList{"Version 3.1.84"});
    dao::Recordset table = modTableBuilder::OpenIndexed(db, "Version");
    modTableBuilder::SeekRow(table, 1);
    EXPECT_EQ(table.Fields("Version").Value().toString(), "Version 3.1.84");
}

TEST_F(VersionTableTest, OnlyAChangeFromTheLastRowIsAppended)
{
    CreateVersionTable(db, "Version 1.x");
    for (const char* saved : {"Version 3.1.84", "Version 3.1.84", "Version 3.2.0", "Version 3.1.84"})
        UpdateVersionHistory(db, saved);
    // Only the immediate repeat is dropped. 3.1.84 appears a second time because 3.2.0 came
    // between.
    EXPECT_EQ(History(), (QStringList{"Version 1.x", "Version 3.1.84", "Version 3.2.0", "Version 3.1.84"}));
    // The comparison is exact: another letter case is another version text.
    UpdateVersionHistory(db, "version 3.1.84");
    EXPECT_EQ(History().size(), 5);
}

TEST_F(VersionTableTest, EmptyHistoryGivesNoEntriesAndRaises)
{
    CreateVersionTable(db, "Version 3.1.84");
    db.Execute("DELETE FROM [Version]");
    // Old contents must not outlast a failed read: the array is left with just element 0.
    runtime::Array1<QString> versions{"stale"};
    EXPECT_THROW(ReadVersionHistory(db, versions), dao::DaoError);
    EXPECT_EQ(versions.LBound(), 0);
    EXPECT_EQ(versions.UBound(), 0);
    EXPECT_THROW(UpdateVersionHistory(db, "Version 3.1.84"), dao::DaoError);
}

TEST(ParseVersionNumbers, SplitsFromTheEnd)
{
    // The text after the last dot is the revision, the part before it the minor number, and the
    // major number follows the space. "Version 2.5" has one dot, so 5 is the revision and the rest
    // stay 0. "Version3.1.84" has no space, so its major is 0. An empty part, as in "Version
    // 3.1.", counts as 0.
    const struct {
        const char* text;
        qint32 major, minor, revision;
    } cases[] = {
        {"Version 3.1.84", 3, 1, 84}, {"Version 10.2.3", 10, 2, 3}, {"Version 3.1.", 3, 1, 0},
        {"Version 2.5", 0, 0, 5},     {"Version 3", 0, 0, 0},       {"", 0, 0, 0},
        {"Version3.1.84", 0, 1, 84},
    };
    for (const auto& c : cases) {
        // Starts at -1 so that a number the parser fails to set is noticed.
        qint32 major = -1, minor = -1, revision = -1;
        ParseVersionNumbers(c.text, major, minor, revision);
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
        EXPECT_EQ(revision, c.revision) << c.text;
    }
}

TEST(ParseVersionNumbers, APartThatIsNoNumberRaisesAndKeepsWhatWasParsed)
{
    qint32 major = -1, minor = -1, revision = -1;
    EXPECT_THROW(ParseVersionNumbers("Version 1.x", major, minor, revision), dao::DaoError);
    // All three are set to 0 before parsing starts, so a failure on the revision leaves no old
    // values.
    EXPECT_EQ(major, 0);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(revision, 0);
    EXPECT_THROW(ParseVersionNumbers("Version x.2.7", major, minor, revision), dao::DaoError);
    EXPECT_EQ(major, 0);
    // Revision and minor are already stored when the major part fails.
    EXPECT_EQ(minor, 2);
    EXPECT_EQ(revision, 7);
}

TEST_F(VersionTableTest, CheckTellsMissingKnownAndUnknownVersions)
{
    using State = WorkspaceVersion::State;
    WorkspaceVersion version = CheckWorkspaceVersion(db);
    EXPECT_EQ(version.state, State::NoVersionTable);
    // Without the table the workspace counts as major version 1, and no error is raised.
    EXPECT_EQ(version.major, 1);

    CreateVersionTable(db, "Version 2.0.5");
    UpdateVersionHistory(db, "Version 3.1.84");
    version = CheckWorkspaceVersion(db);
    EXPECT_EQ(version.state, State::Known);
    EXPECT_EQ(version.text, "Version 3.1.84");
    EXPECT_EQ(version.major, 3);
    EXPECT_EQ(version.revision, 84);

    // A last row that does not parse, or parses to major 0, is not a version to convert from.
    for (const char* last : {"Version 1.x", "Version 2.5", "garbage"}) {
        // Creating replaces the history, so each text is the only row and therefore the last one.
        CreateVersionTable(db, last);
        version = CheckWorkspaceVersion(db);
        EXPECT_EQ(version.state, State::Unknown) << last;
        EXPECT_TRUE(UnknownWorkspaceVersionMessage(version).contains(last));
    }

    // An empty table differs from a missing one: the version is unknown, and there is still a
    // message to show.
    db.Execute("DELETE FROM [Version]");
    version = CheckWorkspaceVersion(db);
    EXPECT_EQ(version.state, State::Unknown);
    EXPECT_FALSE(UnknownWorkspaceVersionMessage(version).isEmpty());
}

}  // namespace
