/*
 * Tests adding a contaminant to an open workspace, both in memory and in its tables. The pooled
 * items of the nine media sit right behind the N real contaminants, so the new contaminant takes
 * index N + 1 and the pools move up by one. The tests remember N before the call, then check that
 * values keyed by index moved with their item or, after a failed step, that the state and tables
 * are as before. The duplicate checks go through the array that lists the contaminant indexes of a
 * medium.
 */
#include "app/workspace/lifecycle/modAddContaminant.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "lifecycle_fixture.h"

namespace {

using modCloseWorkspace::SaveAnswer;

// Counts in the table itself, so the result shows what was written and not what the state in
// memory holds. The name is put in brackets because table names here contain blanks.
long RowCount(dao::Database& db, const QString& table)
{
    auto rs = db.OpenRecordset("SELECT COUNT(*) FROM [" + table + "]", dao::RecordsetType::Snapshot);
    return rs.Fields(0).Value().toLong();
}

class LifecycleAddContaminant : public LifecycleFixture {};

TEST_F(LifecycleAddContaminant, PooledItemsKeepTheirParametersThroughSaveAndReopen)
{
    CreateAndOpen();
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    // Each pool gets values that tell its medium, so a pool that lands on the wrong index is
    // caught. With N = 3 the soil pool (m = 2) has index 5 here, with XSize 1002 and cost 52, and
    // must show the same values at index 6 after the call.
    for (long m = 1; m <= 9; ++m) {
        s.GeospatialParameters->Item(QString::number(n + m))->setXSize(1000 + m);
        s.CostPerBlock(n + m) = 50 + m;
        s.IndicatorCutoffs->Item(QString::number(n + m))->setNumberOfCutoffs(1);
        s.IndicatorCutoffs->Item(QString::number(n + m))->setCutoffValue(1, 200 + m);
        s.StructuralModels->Item(QString::number(n + m))->BasicCorrelationModels().Item(1)->setNugget(300 + m);
    }
    // Contaminant 1 lies below the insertion point, so its value must stay under key 1; it is read
    // back after the reopen.
    s.GeospatialParameters->Item("1")->setXSize(5);

    LifecycleProgressLog progress;
    const QString problem = modAddContaminant::AddANewContaminant("Copper", "7440-50-8", 2, &progress);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_EQ(s.NumberOfContaminants, n + 1);
    EXPECT_EQ(progress.texts, (QStringList{"Loading . . . Indicator Parameters.", "Loading . . . Correlation Parameters."}));
    EXPECT_EQ(progress.percents, (std::vector<double>{70}));

    // In memory: the new contaminant is unset, listed in soil before the soil pool, not included.
    const long c = n + 1;
    EXPECT_EQ(s.ContaminantNames(c), "Copper");
    EXPECT_DOUBLE_EQ(s.GeospatialParameters->Item(QString::number(c))->XSize(), -999);
    EXPECT_EQ(s.GeospatialParameters->Item(QString::number(c))->ChosenInterpolationScheme(), 2);
    EXPECT_EQ(s.IndicatorCutoffs->Item(QString::number(c))->NumberOfCutoffs(), 0);
    // Soil had lead and zinc, so its count rises from 2 to 3 and the new contaminant takes
    // position 3. The pool is not part of the count: it stands at position count + 1, now 4, and
    // its entry must also be raised to its new index c + 2.
    EXPECT_EQ(s.NumberOfMediaContaminants(2), 3);
    EXPECT_EQ(s.MediaTypeContaminantArray(3, 2), c);
    EXPECT_EQ(s.MediaTypeContaminantArray(4, 2), c + 2);
    EXPECT_EQ(s.MediaTypeContaminantArray(2, 3), c + 3);  // groundwater's pool follows its one contaminant
    EXPECT_EQ(s.ContaminantNames(c + 2), "AllSoil");
    EXPECT_FALSE(s.ContaminantIsIncluded(c));
    for (long m = 1; m <= 9; ++m) {
        SCOPED_TRACE(m);
        EXPECT_DOUBLE_EQ(s.GeospatialParameters->Item(QString::number(c + m))->XSize(), 1000 + m);
        EXPECT_DOUBLE_EQ(s.CostPerBlock(c + m), 50 + m);
        const QString key = QString::number(c + m);
        ASSERT_EQ(s.IndicatorCutoffs->Item(key)->NumberOfCutoffs(), 1);
        EXPECT_DOUBLE_EQ(s.IndicatorCutoffs->Item(key)->CutoffValue(1), 200 + m);
        EXPECT_DOUBLE_EQ(s.StructuralModels->Item(key)->BasicCorrelationModels().Item(1)->Nugget(), 300 + m);
    }

    // In the tables: the same, and after a save and a reopen too.
    dao::Database& db = s.WorkspaceDatabase;
    // N + 1 contaminants and nine pools make N + 10 rows, 13 for N = 3. General Indexes has rows
    // for the contaminants alone, hence N + 1.
    EXPECT_EQ(RowCount(db, "Data Summary"), n + 10);
    EXPECT_EQ(RowCount(db, "Geospatial Parameters"), n + 10);
    EXPECT_EQ(RowCount(db, "General Indexes"), n + 1);
    ASSERT_TRUE(Save().Succeeded);
    // Answering No to saving means that whatever is read after the reopen was stored by the
    // explicit save before it.
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    const modOpenWorkspace::OpenResult reopened = Open(workspace);
    ASSERT_TRUE(reopened.Succeeded) << reopened.Messages.join('\n').toStdString();
    ASSERT_EQ(State().NumberOfContaminants, n + 1);
    EXPECT_EQ(State().ContaminantNames(c), "Copper");
    EXPECT_EQ(State().CasNumbers(c), "7440-50-8");
    EXPECT_EQ(State().MediaTypeOfContaminant(c), 2);
    EXPECT_DOUBLE_EQ(State().GeospatialParameters->Item("1")->XSize(), 5);
    for (long m = 1; m <= 9; ++m) {
        SCOPED_TRACE(m);
        EXPECT_DOUBLE_EQ(State().GeospatialParameters->Item(QString::number(c + m))->XSize(), 1000 + m);
        EXPECT_DOUBLE_EQ(State().CostPerBlock(c + m), 50 + m);
        EXPECT_EQ(State().ContaminantNames(c + m), "All" + State().MediaData->FullMediaName(qint32(m)));
    }
}

TEST_F(LifecycleAddContaminant, AFailingTableStepChangesNothing)
{
    CreateAndOpen();
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    // Without this table one of the steps that store the new contaminant fails, and rows written
    // to the other tables by then must not remain.
    s.WorkspaceDatabase.TableDefs().Delete("Variography Table");
    // Adding a contaminant to a medium can affect its availability, so the value from before the
    // call is kept for comparison.
    const bool airWasAvailable = s.MediaData->MediaIsAvailable(7);

    const QString problem = modAddContaminant::AddANewContaminant("Benzene", "71-43-2", 7);
    EXPECT_TRUE(problem.startsWith("Error (")) << problem.toStdString();
    EXPECT_TRUE(problem.endsWith("Nothing has been changed."));
    EXPECT_EQ(s.NumberOfContaminants, n);
    EXPECT_EQ(s.MediaData->MediaIsAvailable(7), airWasAvailable);
    EXPECT_EQ(s.GeospatialParameters->Count(), n + 9);
    dao::Database& db = s.WorkspaceDatabase;
    // The counts from before the call: N contaminants plus nine pools in the first two tables, and
    // N in the other two, which have no rows for pools.
    EXPECT_EQ(RowCount(db, "Data Summary"), n + 9);
    EXPECT_EQ(RowCount(db, "Geospatial Parameters"), n + 9);
    EXPECT_EQ(RowCount(db, "Cutoff Table"), n);
    EXPECT_EQ(RowCount(db, "General Indexes"), n);
}

TEST_F(LifecycleAddContaminant, DuplicateNamesAndCasNumbersAreFoundOnlyInTheirMedium)
{
    CreateAndOpen();
    const ProgramState& s = State();
    struct Case {
        long medium;
        const char* name;
        const char* cas;
        bool nameExists;
        bool casExists;
    };
    const Case cases[] = {
        {2, "Lead", "7439-92-1", true, true},    // soil has lead
        {2, "lead", "7440-66-6", false, true},   // letter case counts; zinc's number
        {3, "Zinc", "7440-66-6", false, false},  // groundwater has no zinc
        {2, "AllSoil", "", false, false},        // the pooled item is not compared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count ends the search before the pool's entry at count + 1. For soil it is 2, so
        // only lead and zinc are compared.
        const long count = s.NumberOfMediaContaminants(c.medium);
        EXPECT_EQ(modAddContaminant::ContaminantNameExistsInMedia(c.medium, c.name, s.ContaminantNames, count,
                                                                  s.MediaTypeContaminantArray),
                  c.nameExists);
        EXPECT_EQ(modAddContaminant::CasNumberExistsInMedia(c.medium, c.cas, s.CasNumbers, count,
                                                            s.MediaTypeContaminantArray),
                  c.casExists);
    }
}

TEST_F(LifecycleAddContaminant, PooledRowsMoveUpWithNullsAsUnset)
{
    CreateAndOpen();
    dao::Database& db = State().WorkspaceDatabase;
    const long n = State().NumberOfContaminants;
    // Both values are changed in the table only, not in memory. Pool 4 moves from N + 4 to N + 5,
    // so finding 321 there shows that the row's own stored values are carried along, while its
    // NULL arrives as the unset value -999.
    db.Execute("UPDATE [Geospatial Parameters] SET [Alpha] = NULL WHERE [TableIndexer] = ?", {dao::Value(qint32(n + 4))});
    db.Execute("UPDATE [Geospatial Parameters] SET [XSize] = ? WHERE [TableIndexer] = ?",
               {dao::Value(321.0), dao::Value(qint32(n + 4))});
    ASSERT_TRUE(modAddContaminant::AddANewContaminant("Copper", "", 2).isEmpty());
    auto rs = db.OpenRecordset("SELECT [XSize], [Alpha] FROM [Geospatial Parameters] WHERE [TableIndexer] = ?",
                               dao::RecordsetType::Snapshot, {dao::Value(qint32(n + 5))});
    EXPECT_DOUBLE_EQ(rs.Fields(0).Value().toDouble(), 321);
    EXPECT_DOUBLE_EQ(rs.Fields(1).Value().toDouble(), -999);
    auto fresh = db.OpenRecordset("SELECT * FROM [Geospatial Parameters] WHERE [TableIndexer] = ?",
                                  dao::RecordsetType::Snapshot, {dao::Value(qint32(n + 1))});
    // Going through the fields by position also covers columns that are added to the table later;
    // the key is the one field that is not unset.
    for (int j = 0; j < fresh.FieldCount(); ++j) {
        if (fresh.Fields(j).Name() != "TableIndexer") {
            EXPECT_DOUBLE_EQ(fresh.Fields(j).Value().toDouble(), -999) << fresh.Fields(j).Name().toStdString();
        }
    }
}

} // namespace
