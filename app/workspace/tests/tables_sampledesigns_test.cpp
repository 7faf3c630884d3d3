/*
 * Manages user-defined sample designs: a list table holds their names, starting with "(New)", and
 * each design has its own table of points named with the suffix "pxaSampleDesign". Adding a design
 * must create both or neither. Apart from creating the list table, these calls do not throw to the
 * caller but fill a clsErrorReport. On success its location is as before; on failure the name of
 * the failing procedure stays appended to it.
 */
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"

#include "app/modelling/clsErrorReport.h"
#include "app/workspace/tests/DisplayTablesFixture.h"

#include <optional>

using namespace modDatabaseOperations;

namespace {

// Each test starts with the list table in place and an error record whose location is "frmMap",
// the root of the paths compared below.
struct SampleDesignTables : DisplayTablesFixture {
    clsErrorReport trail;

    SampleDesignTables()
    {
        EXPECT_TRUE(CreateUserDefinedSamplesTable(db).ok());
        trail.setErrorLocation("frmMap");
    }

    // Errors go into the shared trail, so a test can check it after calling this.
    runtime::Array1<QString> Names()
    {
        runtime::Array1<QString> names;
        ReadUserDefinedSampleDesignNames(db, names, trail);
        return names;
    }
};

// Element 0 is an empty string, because names are counted from 1.
runtime::Array1<QString> List(std::vector<QString> names)
{
    names.insert(names.begin(), QString());
    return runtime::Array1<QString>::FromVector(names, 0);
}

TEST_F(SampleDesignTables, NewWorkspaceListsOnlyNew)
{
    EXPECT_EQ(Names(), List({"(New)"}));
    EXPECT_EQ(trail.ErrorID(), 0);
    EXPECT_EQ(trail.ErrorLocation(), "frmMap");
    // Stays empty when the second create throws, and the row count below shows that "(New)" was
    // not entered twice.
    std::optional<TableStatus> again;
    EXPECT_THROW(again = CreateUserDefinedSamplesTable(db), dao::DaoError);
    EXPECT_FALSE(again && again->ok());
    EXPECT_EQ(RowCount("User Defined Samples"), 1);
}

TEST_F(SampleDesignTables, DesignsAreAddedSavedAndReadBack)
{
    // The apostrophe has to work in the table name as well as in the list entry.
    AddANewUserDefinedSampleDesign(db, "O'Neil grid", trail);
    ASSERT_EQ(trail.ErrorID(), 0);
    EXPECT_TRUE(db.TableDefs().Contains("O'Neil gridpxaSampleDesign"));
    EXPECT_EQ(RowCount("O'Neil gridpxaSampleDesign"), 0);
    EXPECT_EQ(Names(), List({"(New)", "O'Neil grid"}));

    SaveUserDefinedSampleDesign(db, "O'Neil grid", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, trail);
    // Two points after three: saving replaces the design, so a left-over third row would show up
    // in the count.
    SaveUserDefinedSampleDesign(db, "O'Neil grid", {{10, 20, 0.5}, {30, 40, 1.5}}, trail);
    ASSERT_EQ(trail.ErrorID(), 0);
    EXPECT_EQ(trail.ErrorLocation(), "frmMap");

    runtime::Array1<double> e, n, d;
    runtime::Array1<QString> ids;
    qint32 count = -1;
    ReadUserDefinedSampleDesign(db, "O'Neil grid", e, n, d, ids, count, trail);
    ASSERT_EQ(trail.ErrorID(), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(e.ToVector(), (std::vector<double>{0, 10, 30}));
    EXPECT_EQ(n.ToVector(), (std::vector<double>{0, 20, 40}));
    EXPECT_EQ(d.ToVector(), (std::vector<double>{0, 0.5, 1.5}));
    // Points are stored without identifiers; reading supplies "dummy" for each of them.
    EXPECT_EQ(ids, List({"dummy", "dummy"}));

    // Saving no points is valid and empties the design; the arrays then shrink to element 0.
    SaveUserDefinedSampleDesign(db, "O'Neil grid", {}, trail);
    ReadUserDefinedSampleDesign(db, "O'Neil grid", e, n, d, ids, count, trail);
    EXPECT_EQ(trail.ErrorID(), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(e.ToVector(), (std::vector<double>{0}));
}

TEST_F(SampleDesignTables, NamesDifferingOnlyInCaseAreRefused)
{
    AddANewUserDefinedSampleDesign(db, "Grid A", trail);
    ASSERT_EQ(trail.ErrorID(), 0);
    // The entry "(New)" is in the list but has no point table, so "(new)" can only be refused by
    // comparing it with the list.
    for (const QString name : {"Grid A", "GRID a", "(new)"}) {
        // The previous refusal left its number and its longer location in the record, so both are
        // set anew for each name.
        trail.Reset();
        trail.setErrorLocation("frmMap");
        AddANewUserDefinedSampleDesign(db, name, trail);
        EXPECT_EQ(trail.ErrorID(), dao::err::TableExists) << name.toStdString();
        EXPECT_EQ(trail.ErrorLocation(), "frmMap\\AddANewUserDefinedSampleDesign");
    }
    EXPECT_EQ(Names(), List({"(New)", "Grid A"}));
    EXPECT_FALSE(db.TableDefs().Contains("(new)pxaSampleDesign"));
    EXPECT_TRUE(UserDefinedSampleDesignNameExists(db, "grid a"));
    EXPECT_FALSE(UserDefinedSampleDesignNameExists(db, "Grid B"));
}

TEST_F(SampleDesignTables, ARefusedNameLeavesNeitherTableNorListEntry)
{
    AddANewUserDefinedSampleDesign(db, "Phase 2.1", trail);  // "." is refused in a table name
    EXPECT_EQ(trail.ErrorID(), dao::err::InvalidName);
    EXPECT_FALSE(trail.ErrorDescription().isEmpty());
    // The name must not stay in the list when its table could not be created.
    EXPECT_EQ(Names(), List({"(New)"}));
}

TEST_F(SampleDesignTables, FailuresGoIntoTheErrorRecord)
{
    runtime::Array1<double> e, n, d;
    runtime::Array1<QString> ids;
    qint32 count = 0;
    ReadUserDefinedSampleDesign(db, "Nowhere", e, n, d, ids, count, trail);
    EXPECT_EQ(trail.ErrorID(), dao::err::NoSuchTable);
    EXPECT_EQ(trail.ErrorLocation(), "frmMap\\ReadUserDefinedSampleDesign");

    trail.Reset();
    trail.setErrorLocation("frmMap");
    AddANewUserDefinedSampleDesign(db, "Kept", trail);
    SaveUserDefinedSampleDesign(db, "Kept", {{1, 1, 1}}, trail);
    db.Execute("CREATE TRIGGER [RefuseDesign] BEFORE INSERT ON [MSysPlexaFields] WHEN NEW.[TableName] = "
               "'KeptpxaSampleDesign' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger was added after the first save, so only this rewrite is refused, at the point
    // where the table is made again.
    SaveUserDefinedSampleDesign(db, "Kept", {{2, 2, 2}, {3, 3, 3}}, trail);
    EXPECT_NE(trail.ErrorID(), 0);
    EXPECT_TRUE(trail.ErrorLocation().endsWith("\\SaveUserDefinedSampleDesign"));
    EXPECT_EQ(RowCount("KeptpxaSampleDesign"), 1);  // the earlier points stay

    trail.Reset();
    // Without even "(New)" the list has no first record, which is reported as an error and not as
    // an empty list.
    db.Execute("DELETE FROM [User Defined Samples]");
    runtime::Array1<QString> names;
    ReadUserDefinedSampleDesignNames(db, names, trail);
    EXPECT_EQ(trail.ErrorID(), dao::err::NoCurrentRecord);
}

}  // namespace
