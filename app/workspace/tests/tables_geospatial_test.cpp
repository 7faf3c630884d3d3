/*
 * Checks the Geospatial Parameters table, where a row holds the search and grid settings of one
 * item together with its decision values. The tests cover creation with progress messages,
 * defaults worked out from the site extent, default rows, a full round trip and a load that meets
 * a missing row. The grid settings live in a clsGeospatialParameters object, while the decision
 * values travel as separate arguments or arrays. The number of new samples is one value shared by
 * the whole set. Failures of creation and loading are expected as exceptions.
 */
#include "app/workspace/tables/modDatabaseOperations_Geospatial.h"

#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace modDatabaseOperations;

namespace {

// Keeps labels and percentages in the order they arrive, so a test can compare the whole sequence.
struct RecordedProgress : runtime::ProgressSink {
    void SetStatusText(const QString& text, int = 1) override { labels << text; }
    // The cast cuts off any fraction, which allows exact comparison with whole numbers.
    void SetPercent(double percent) override { percents.push_back(int(percent)); }
    void EndProgress() override {}
    QStringList labels;
    std::vector<int> percents;
};

// One row's decision values.
struct Decisions {
    double goal = 0, dose = 0, confidence = 0, cost = 0;
    qint32 newSamples = 0;
    double percentile = 0, post = 0;
};

class GeospatialTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Creation accepts a null progress sink. Every fixture test therefore starts with the
        // table already in place.
        ASSERT_TRUE(CreateGeospatialParametersTable(db, nullptr).ok());
    }

    // Expects success and returns the decision values in one struct, while the grid settings go
    // into the caller's object. Anything the load doesn't set there keeps the caller's value.
    Decisions Load(qint32 index, clsGeospatialParameters& parameters)
    {
        Decisions d;
        EXPECT_TRUE(LoadGeospatialParameters(db, index, parameters, d.goal, d.dose, d.confidence, d.cost, d.newSamples,
                                             d.percentile, d.post)
                        .ok());
        return d;
    }

    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

TEST_F(GeospatialTableTest, TableHasTwentyOneFieldsAndShowsProgress)
{
    const dao::TableDef table = db.TableDefs().Item("Geospatial Parameters");
    ASSERT_EQ(table.Fields().size(), 21u);
    EXPECT_EQ(table.Fields()[0].Name(), "TableIndexer");
    EXPECT_EQ(table.Fields()[4].Name(), "Radius");
    EXPECT_EQ(table.Fields()[17].Name(), "NumberOfNewSamples");
    EXPECT_EQ(table.Fields()[17].Type(), dao::FieldType::Long);
    EXPECT_EQ(table.Fields()[20].Name(), "EcologicalDoseCriteria");

    // A second database is needed because SetUp has already created the table in the first.
    testsupport::TempFolder other;
    dao::Database fresh = dao::DbEngine::CreateDatabase(other.file("other.pxa"));
    RecordedProgress progress;
    EXPECT_TRUE(CreateGeospatialParametersTable(fresh, &progress).ok());
    EXPECT_EQ(progress.labels, (QStringList{"Constructing Analysis Table 0%", "Constructing analysis tables  100%"}));
    EXPECT_EQ(progress.percents, (std::vector<int>{0, 100}));

    // An existing table is a failure and is left alone.
    std::optional<TableStatus> again;
    // The variable stays empty when the call throws, so the next check confirms that no success
    // was returned.
    EXPECT_THROW(again = CreateGeospatialParametersTable(fresh, &progress), dao::DaoError);
    EXPECT_FALSE(again && again->ok());
}

TEST(GeospatialDefaults, FromTheExtent)
{
    clsGeospatialParameters p;
    Decisions d;
    // The first three numbers are the minimum x, y and depth, the last three the maximum. The x
    // extent of 1000 gives cells of 20 (1000 / 50), the y extent of 200 gives 4 (200 / 50), and
    // the depth of 10 gives 1 (10 / 10).
    EXPECT_TRUE(SetDefaultGeospatialParametersFromExtent(0, 100, 2, 1000, 300, 12, p, d.goal, d.dose, d.confidence,
                                                         d.cost, d.newSamples, d.percentile, d.post)
                    .ok());
    EXPECT_DOUBLE_EQ(p.XSize(), 20);
    EXPECT_DOUBLE_EQ(p.YSize(), 4);
    EXPECT_DOUBLE_EQ(p.ZSize(), 1);
    // Both horizontal radii are 500, half the x extent of 1000, although the y extent is only 200.
    EXPECT_DOUBLE_EQ(p.SearchRadiusAlongMajorAxis(), 500);
    EXPECT_DOUBLE_EQ(p.SearchRadiusAlongMinorAxis(), 500);
    EXPECT_DOUBLE_EQ(p.VerticalSearchRadius(), 1);
    EXPECT_EQ(p.MinimumData(), 2);
    EXPECT_EQ(p.MaximumData(), 20);
    EXPECT_DOUBLE_EQ(p.InverseDistancePower(), 2);
    EXPECT_EQ(d.newSamples, 3);
    EXPECT_DOUBLE_EQ(d.confidence, 0.9);
    EXPECT_DOUBLE_EQ(d.percentile, 0.9);
    EXPECT_DOUBLE_EQ(d.cost, 1);
}

TEST_F(GeospatialTableTest, DefaultRowsForEveryItem)
{
    // One case has a depth range of 10 and the other is flat. The flat one must give a layer
    // height and a vertical radius of 0.
    const struct {
        double minDepth, maxDepth, zSize, verticalRadius;
    } cases[] = {{2, 12, 100, 1}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        // Twelve rows: three items plus nine more. The horizontal cell size in these rows is 100,
        // unlike the sizes SetDefaultGeospatialParametersFromExtent derives from the extent.
        WriteDefaultGeospatialParameters(3 + 9, db, 0, 0, c.minDepth, 1000, 50, c.maxDepth);
        // The first and last rows stand for the whole range.
        for (qint32 index : {1, 12}) {
            clsGeospatialParameters p;
            // The marker 7 shows when a load touches the layer count: a stored ZSize of 0 turns it
            // into 1, and any other size leaves 7 in place.
            p.setNumberOfZ(7);
            const Decisions d = Load(index, p);
            EXPECT_DOUBLE_EQ(p.XSize(), 100);
            EXPECT_DOUBLE_EQ(p.YSize(), 100);
            EXPECT_DOUBLE_EQ(p.ZSize(), c.zSize);
            EXPECT_DOUBLE_EQ(p.SearchRadiusAlongMajorAxis(), 500);
            EXPECT_DOUBLE_EQ(p.VerticalSearchRadius(), c.verticalRadius);
            EXPECT_EQ(p.NumberOfZ(), c.zSize == 0 ? 1 : 7);
            EXPECT_EQ(p.Octant(), 0);
            EXPECT_DOUBLE_EQ(d.goal, 0);
            EXPECT_DOUBLE_EQ(d.confidence, 0.9);
            EXPECT_DOUBLE_EQ(d.cost, 1);
            EXPECT_EQ(d.newSamples, 3);
            EXPECT_DOUBLE_EQ(d.percentile, 0.9);
        }
    }
    // The defaults were written twice, once for each case, and there are still twelve rows, so the
    // second pass replaced the first.
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Geospatial Parameters]").Fields(0).Value().toLong(), 12);
}

TEST_F(GeospatialTableTest, SaveAllAndLoadAllRoundTrip)
{
    const qint32 rows = 2 + 9;
    colGeospatialParameters saved;
    // These arrays run from 1 to rows, matching the row numbers and the collection keys.
    runtime::Array1<double> goal(1, rows), dose(1, rows), confidence(1, rows), cost(1, rows), percentile(1, rows),
        post(1, rows);
    // Many values depend on i, so that mixed-up rows would be caught.
    for (qint32 i = 1; i <= rows; ++i) {
        auto p = std::make_shared<clsGeospatialParameters>();
        p->setXSize(i);
        p->setYSize(i + 0.5);
        // A negative size must be stored as it is, and it must not count as the flat case, which
        // is exactly 0.
        p->setZSize(-999);
        p->setSearchRadiusAlongMajorAxis(10 * i);
        p->setSearchRadiusAlongMinorAxis(5 * i);
        p->setVerticalSearchRadius(0.25);
        p->setMajorAxisHorizontalSearchAngle(30);
        p->setMajorAxisVerticalSearchAngle(-10);
        p->setRotationAngleAboutMajorAxis(1.5);
        p->setInverseDistancePower(3);
        p->setMinimumData(i);
        p->setMaximumData(40 + i);
        p->setOctant(2);
        saved.Add(QString::number(i), p);
        goal[i] = 1.25 * i;
        dose[i] = 0.001 * i;
        confidence[i] = 0.8;
        // Very large values such as 1E+20 and the -999 below have to come back unchanged.
        cost[i] = 1E+20;
        percentile[i] = -999;
        post[i] = 0.5;
    }
    // A missing row is added by the save.
    EXPECT_TRUE(SaveAllGeospatialParameters(db, rows, saved, goal, dose, confidence, cost, 17, percentile, post).ok());

    colGeospatialParameters loaded;
    for (qint32 i = 1; i <= rows; ++i)
        loaded.Add(QString::number(i), std::make_shared<clsGeospatialParameters>());
    runtime::Array1<double> goal2(1, rows), dose2(1, rows), confidence2(1, rows), cost2(1, rows),
        percentile2(1, rows), post2(1, rows);
    qint32 newSamples = 0;
    EXPECT_TRUE(
        LoadAllGeospatialParameters(db, rows, loaded, goal2, dose2, confidence2, cost2, newSamples, percentile2, post2)
            .ok());
    EXPECT_EQ(newSamples, 17);
    // The comparison is exact, so values such as 0.001 * i have to be stored without losing
    // digits.
    EXPECT_EQ(goal2, goal);
    EXPECT_EQ(dose2, dose);
    EXPECT_EQ(confidence2, confidence);
    EXPECT_EQ(cost2, cost);
    EXPECT_EQ(percentile2, percentile);
    EXPECT_EQ(post2, post);
    for (qint32 i = 1; i <= rows; ++i) {
        const clsGeospatialParameters& a = *saved.Item(QString::number(i));
        const clsGeospatialParameters& b = *loaded.Item(QString::number(i));
        EXPECT_EQ(b.XSize(), a.XSize());
        EXPECT_EQ(b.YSize(), a.YSize());
        EXPECT_EQ(b.ZSize(), a.ZSize());
        EXPECT_EQ(b.SearchRadiusAlongMajorAxis(), a.SearchRadiusAlongMajorAxis());
        EXPECT_EQ(b.SearchRadiusAlongMinorAxis(), a.SearchRadiusAlongMinorAxis());
        EXPECT_EQ(b.VerticalSearchRadius(), a.VerticalSearchRadius());
        EXPECT_EQ(b.MajorAxisHorizontalSearchAngle(), a.MajorAxisHorizontalSearchAngle());
        EXPECT_EQ(b.MajorAxisVerticalSearchAngle(), a.MajorAxisVerticalSearchAngle());
        EXPECT_EQ(b.RotationAngleAboutMajorAxis(), a.RotationAngleAboutMajorAxis());
        EXPECT_EQ(b.InverseDistancePower(), a.InverseDistancePower());
        EXPECT_EQ(b.MinimumData(), a.MinimumData());
        EXPECT_EQ(b.MaximumData(), a.MaximumData());
        EXPECT_EQ(b.Octant(), a.Octant());
        EXPECT_EQ(b.NumberOfZ(), 0);  // ZSize -999 is not 0: the layer count is the grid's business
    }
}

TEST_F(GeospatialTableTest, LoadingStopsAtAMissingRow)
{
    // Only two rows are written, but the load asks for three.
    WriteDefaultGeospatialParameters(2, db, 0, 0, 0, 100, 100, 0);
    colGeospatialParameters items;
    for (qint32 i = 1; i <= 3; ++i)
        items.Add(QString::number(i), std::make_shared<clsGeospatialParameters>());
    runtime::Array1<double> a(1, 3), b(1, 3), c(1, 3), d(1, 3), e(1, 3), f(1, 3);
    qint32 newSamples = 0;
    std::optional<TableStatus> loaded;
    EXPECT_THROW(loaded = LoadAllGeospatialParameters(db, 3, items, a, b, c, d, newSamples, e, f), dao::DaoError);
    EXPECT_FALSE(loaded && loaded->ok());
    // Rows 1 and 2 were loaded before the exception, so item 2 has its default size of 100 while
    // item 3 is still as constructed.
    EXPECT_DOUBLE_EQ(items.Item("2")->XSize(), 100);
    EXPECT_DOUBLE_EQ(items.Item("3")->XSize(), 0);
    // The array c receives the confidence. Entry 3 would be 0.9 if a default row had been read.
    EXPECT_DOUBLE_EQ(c[3], 0);
}

}  // namespace
