/*
 * Tests writing edited rows from the temporary table back into the data set, for existing
 * contaminants and for one that is added on the way. A test fills the temporary table with
 * Scratch, edits it by SQL and runs the write-back, then looks at the rows, the measures in the
 * state and their stored copies. Success removes the temporary table; failure must keep it with
 * its edits and leave workspace and state alone, which is checked by comparing a Picture taken
 * before with one taken after.
 */
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/lifecycle/modDataWriteBack.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "lifecycle_fixture.h"
#include "platform/runtime/Dates.h"

namespace {

using namespace modDataManagerUtilities;
using namespace modDataWriteBack;

// Contaminants of the fixture: 1 lead in soil, 2 lead in groundwater, 3 zinc in soil (N = 3).
class DataWriteBack : public LifecycleFixture {
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        CreateAndOpen();
    }
    dao::Database& Db() { return State().WorkspaceDatabase; }
    // Copies soil rows, as contaminant 1 is in soil. Index 0 gives an empty table for a new
    // contaminant, 1 to N a single contaminant, and N + 2 the soil pool.
    void Scratch(long index)
    {
        bool ok = false;
        BuildTemporarySelectedData(Db(), State().PrimaryDataColumns(7) - 1, State().NumberOfContaminants,
                                   State().MediaData->MediaString(State().MediaTypeOfContaminant(1)), index, ok);
        ASSERT_TRUE(ok);
    }
    bool ScratchExists() { return Db().TableDefs().Contains(TemporarySelectedDataTable); }
    // Everything a failed write-back must leave as it was.
    struct Picture {
        QStringList selected, summary, indexes, boundaries;
        long n;
        QStringList names;
        double eastingMaximum;
        // The defaulted comparison takes in each member, so a field added to Picture is compared
        // without further work, provided Take fills it.
        bool operator==(const Picture&) const = default;
    };
    Picture Take()
    {
        ProgramState& s = State();
        Picture p;
        p.selected = Column(Db(), "SELECT [Chemical] || '|' || [X] || '|' || [Result] || '|' || [DuplicateID] || '|' || "
                                  "[TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]");
        // In SQL, joining text with NULL gives NULL, so a missing CAS number would otherwise wipe
        // out the name in the picture.
        p.summary = Column(Db(), "SELECT [Name] || '|' || IFNULL([CASNumber], '') FROM [Data Summary] ORDER BY [TableIndexer]");
        p.indexes = Column(Db(), "SELECT [TableIndexer] FROM [General Indexes]");
        p.boundaries = Column(Db(), "SELECT * FROM [Global Boundaries]");
        p.n = s.NumberOfContaminants;
        for (long i = 0; i <= s.ContaminantNames.UBound(); ++i)
            p.names << s.ContaminantNames(i);
        p.eastingMaximum = s.GlobalEastingMaximum;
        return p;
    }
    // The lower bound is 1, so the first id or name is element 1, as the contaminant arrays are
    // counted.
    runtime::Array1<long> Ids(std::vector<long> ids) { return runtime::Array1<long>::FromVector(ids, 1); }
    runtime::Array1<QString> Names(std::vector<QString> names) { return runtime::Array1<QString>::FromVector(names, 1); }
};

TEST_F(DataWriteBack, EditedRowsReplaceTheContaminantsRowsAndTheDataSetIsMeasuredAgain)
{
    ProgramState& s = State();
    Scratch(1);  // lead in soil: two co-located samples at (100, 200, 0) and one at (150, 250, 1)
    EXPECT_EQ(Column(Db(), "SELECT [DuplicateID] FROM [Selected Data] WHERE [ChemicalId] = 1 ORDER BY [TableIndexer]"),
              (QStringList{"1", "1", "0"}));
    const QStringList keysBefore = Column(Db(), "SELECT [TableIndexer] FROM [Selected Data] WHERE [ChemicalId] = 1");
    // Moves the third lead sample far outside the present extent, so that the maximum, the levels
    // and the query box must all follow. Its new date below does the same for the date range.
    Db().Execute("UPDATE [Temporary Selected Data] SET [X] = 900, [DuplicateID] = 0 WHERE [Result] = '8'");
    Db().Execute("UPDATE [Temporary Selected Data] SET [SampleDate] = ? WHERE [Result] = '8'",
                 {dao::Value(QDateTime(QDate(2004, 6, 30), QTime(0, 0)))});
    // Changed in memory only. The write-back has to carry it into Data Summary, which is checked
    // at the end.
    s.CasNumbers(1) = "LEAD-CAS";

    const WriteBackResult result = WriteBackEditedData(Ids({1}), Names({"Lead"}));
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_TRUE(result.ContaminantHasDuplicates(1));
    // The rows keep their numbers, groups found again, the other contaminants untouched.
    EXPECT_EQ(Column(Db(), "SELECT [TableIndexer] FROM [Selected Data] WHERE [ChemicalId] = 1"), keysBefore);
    EXPECT_EQ(Column(Db(), "SELECT [DuplicateID] FROM [Selected Data] WHERE [ChemicalId] = 1 ORDER BY [TableIndexer]"),
              (QStringList{"1", "1", "0"}));
    EXPECT_EQ(Column(Db(), "SELECT COUNT(*) FROM [Selected Data] WHERE [ChemicalId] = 3"), QStringList{"2"});
    // The extent covers every row of the data set, the levels and query box follow it.
    EXPECT_DOUBLE_EQ(s.GlobalEastingMinimum, 100);
    EXPECT_DOUBLE_EQ(s.GlobalEastingMaximum, 900);
    // Lead in soil reaches a depth of 1 only, so the 2 comes from another contaminant and shows
    // that the extent is not taken from the edited rows alone.
    EXPECT_DOUBLE_EQ(s.GlobalVerticalMaximum, 2);
    EXPECT_DOUBLE_EQ(s.XDataLevels(s.XDataLevels.UBound()), 900);
    EXPECT_DOUBLE_EQ(s.QueryParameters->EndingX(), 900);
    EXPECT_TRUE(s.ThreeDimensionalFramework);
    EXPECT_EQ(s.MaximumEndingDate, runtime::ShortDateText(QDate(2004, 6, 30)));
    double b[6];
    modDatabaseOperations::LoadGlobalBoundaries(Db(), b[0], b[1], b[2], b[3], b[4], b[5]);
    // The values come in pairs of minimum and maximum, easting first, so element 1 is the stored
    // easting maximum.
    EXPECT_DOUBLE_EQ(b[1], 900);
    EXPECT_EQ(Column(Db(), "SELECT [CASNumber] FROM [Data Summary] WHERE [TableIndexer] = 1"), QStringList{"LEAD-CAS"});
    EXPECT_FALSE(ScratchExists());
}

TEST_F(DataWriteBack, APooledEditRewritesEveryContaminantOfTheMedium)
{
    Scratch(State().NumberOfContaminants + 2);  // every soil sample, lead and zinc
    Db().Execute("UPDATE [Temporary Selected Data] SET [Result] = '99' WHERE [Chemical] = 'Zinc'");
    // A pooled edit names each contaminant of the medium by its own index; the pool's index 5 is
    // not passed, because the rows carry the ChemicalId of their contaminant.
    const WriteBackResult result = WriteBackEditedData(Ids({1, 3}), Names({"Lead", "Zinc"}));
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(Column(Db(), "SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = 3"), (QStringList{"99", "99"}));
    // Three rows of lead and two of zinc in soil plus one of lead in groundwater, as many as
    // before the edit.
    EXPECT_EQ(Column(Db(), "SELECT COUNT(*) FROM [Selected Data]"), QStringList{"6"});
}

TEST_F(DataWriteBack, AFailurePartWayLeavesWorkspaceAndStateAsTheyWereAndKeepsTheEdits)
{
    // The date range is stored after the rows are replaced and the groups renumbered.
    Db().Execute("DROP TABLE [Time Intervals]");
    struct Case {
        const char* what;
        std::function<WriteBackResult()> run;
        long scratchIndex;
    };
    const Case cases[] = {
        {"edit", [&] { return WriteBackEditedData(Ids({1}), Names({"Lead"})); }, 1},
        {"new contaminant",
         [&] { return AddNewContaminantAndWriteBack("Copper", "7440-50-8", 2, Names({"Copper"})); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch(c.scratchIndex);
        // With index 0 the table is empty, so the new contaminant needs a row of its own. It
        // carries ChemicalId 0 because its index is not known until it has been added.
        if (c.scratchIndex == 0)
            Db().Execute("INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], "
                         "[ChemicalId]) VALUES ('Copper', 5, 5, 0, '1', 'SO', 0)");
        // An easting of 900 would raise the global maximum, so measures that slip into the state
        // before the failure show up in the picture.
        Db().Execute("UPDATE [Temporary Selected Data] SET [X] = 900");
        const QStringList edits = Column(Db(), "SELECT [X] || [ChemicalId] FROM [Temporary Selected Data]");
        const Picture before = Take();
        // Adding a contaminant makes the per-contaminant arrays longer, which the picture does not
        // cover, so the upper bound is compared on its own.
        const long arrays = State().CostPerBlock.UBound();

        const WriteBackResult result = c.run();
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Message.endsWith("Nothing has been changed.")) << result.Message.toStdString();
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(State().CostPerBlock.UBound(), arrays);
        // The soil pool must be back at position 3 with its old index N + 2, as if no third soil
        // contaminant had been entered.
        EXPECT_EQ(State().MediaTypeContaminantArray(3, 2), before.n + 2);
        ASSERT_TRUE(ScratchExists());
        // The ChemicalId is part of the comparison, so the copper row must still have 0 and not
        // the index it was given during the attempt. The edits can then be written back again.
        EXPECT_EQ(Column(Db(), "SELECT [X] || [ChemicalId] FROM [Temporary Selected Data]"), edits);
    }
}

TEST_F(DataWriteBack, ANewContaminantBecomesNPlusOneWithItsRows)
{
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    s.SoftDataIndexes.ReDim(0, n + 9);
    s.SoftDataIndexes(n + 2) = 1;  // the soil pool is linked; the link moves with it
    Scratch(0);
    // Two samples at the same place and date, which must end up as one duplicate group.
    Db().Execute("INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], "
                 "[ChemicalId], [SampleDate]) VALUES ('Copper', 700, 5, 0, '1', 'SO', 0, ?), ('Copper', 700, 5, 0, '2', "
                 "'SO', 0, ?)",
                 {dao::Value(QDateTime(QDate(2003, 1, 5), QTime(0, 0))), dao::Value(QDateTime(QDate(2003, 1, 5), QTime(0, 0)))});
    // A row that already carries an index keeps it.
    Db().Execute("INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], "
                 "[ChemicalId], [SampleDate]) VALUES ('Zinc', 1, 1, 0, '3', 'SO', 3, ?)",
                 {dao::Value(QDateTime(QDate(2003, 1, 5), QTime(0, 0)))});

    const WriteBackResult result = AddNewContaminantAndWriteBack("Copper", "7440-50-8", 2, Names({"Copper"}));
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    ASSERT_EQ(s.NumberOfContaminants, n + 1);
    EXPECT_EQ(s.ContaminantNames(n + 1), "Copper");
    EXPECT_EQ(s.MediaTypeOfContaminant(n + 1), 2);
    // The pool of each medium stands right behind its contaminants. For soil the count is now 3,
    // so position 4 must hold 3 + 1 + 2 = 6.
    for (long m = 1; m <= 9; ++m)
        EXPECT_EQ(s.MediaTypeContaminantArray(s.NumberOfMediaContaminants(m) + 1, m), n + 1 + m) << m;
    // The array grows by one, the new contaminant starts without a link in the gap at N + 1, and
    // the soil pool's link goes from N + 2 to N + 3.
    EXPECT_EQ(s.SoftDataIndexes.UBound(), n + 10);
    EXPECT_EQ(s.SoftDataIndexes(n + 1), 0);
    EXPECT_EQ(s.SoftDataIndexes(n + 3), 1);
    EXPECT_EQ(Column(Db(), "SELECT [ChemicalId] FROM [Selected Data] WHERE [Chemical] = 'Copper'"),
              (QStringList{"4", "4"}));
    // Copper's group has number 1 although lead in soil has a group 1 in the same table, so groups
    // are counted for each contaminant separately.
    EXPECT_EQ(Column(Db(), "SELECT [DuplicateID] FROM [Selected Data] WHERE [Chemical] = 'Copper'"),
              (QStringList{"1", "1"}));
    // The temporary table holds one row with zinc's index, so zinc counts as edited too and its
    // two old rows give way to that one.
    EXPECT_EQ(Column(Db(), "SELECT COUNT(*) FROM [Selected Data] WHERE [ChemicalId] = 3"), QStringList{"1"});
    EXPECT_DOUBLE_EQ(s.GlobalEastingMaximum, 700);
    EXPECT_EQ(Column(Db(), "SELECT [Name] FROM [Data Summary] WHERE [TableIndexer] = 4"), QStringList{"Copper"});
    EXPECT_FALSE(ScratchExists());
}

TEST_F(DataWriteBack, NothingIsWrittenWithoutContaminantsOrWhenNotAsked)
{
    Scratch(1);
    Db().Execute("UPDATE [Temporary Selected Data] SET [X] = 900");
    const Picture before = Take();
    DataSetMeasures measures = DataSetMeasures::FromState(State());
    const SelectedDataLayout layout = SelectedDataLayout::FromState(State());
    for (bool asked : {true, false}) {
        // Each run lacks one condition: the first has the flag set but an empty list of names, the
        // second has a name but the flag is off.
        const WriteBackResult result = MoveNewDataIntoDataSetAndUpdatePlexaFile(
            Db(), 3, Ids({1}), asked ? runtime::Array1<QString>() : Names({"Lead"}), layout, *State().MediaData,
            measures, TemporarySelectedDataTable, SelectedDataTable, !asked ? false : true);
        EXPECT_FALSE(result.Ok);
        // An empty message with Ok false means that there was nothing to do, while a real failure
        // explains itself in the message. Callers must not take Ok alone as a sign of an error.
        EXPECT_TRUE(result.Message.isEmpty());
    }
    EXPECT_TRUE(Take() == before);
    EXPECT_TRUE(ScratchExists());
}

} // namespace
