/*
 * Tests the path from a query to the samples an analysis works on: building the SQL condition,
 * reading rows, applying the non-detect option, reducing duplicate groups to one value, pooling
 * contaminants, and filling the analysis arrays and extent. Most tests add rows to a
 * queryfixture::Workspace, adjust its query or duplicates object and call Retrieve. The duplicates
 * object is output as well as input, so its per-sample numbers are checked after the call. Later
 * tests cover stored priors, texts that are no numbers, and the program state after a failure.
 */
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "app/workspace/tests/query_fixture.h"

#include "platform/dao/DaoError.h"
#include "platform/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <tuple>
#include <vector>

using namespace modDataQuery;
using queryfixture::Sample;
using queryfixture::Workspace;

namespace {

// Items 1 to numberOfContaminants are single contaminants, and the tests reach the pooled
// retrieval with numbers above that. The call also rewrites w.duplicates, except when the item is
// pooled.
RetrievedSamples Retrieve(Workspace& w, long chemical, long numberOfContaminants = 3)
{
    return RetrieveSelectedData(w.db, w.media, w.duplicates, numberOfContaminants, chemical, w.query, w.layout, true);
}

QDateTime At(int y, int m, int d, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hour, minute));
}

} // namespace

TEST(QueryCriteria, BindsEveryValueAndBracketsColumnNames)
{
    Workspace w;
    // A closing bracket inside a name must be doubled, giving [East]]ing]. Only the layout is
    // changed: the test reads the text of the condition and never runs it, so the table needs no
    // such column.
    w.layout.ImportColumnNames(2) = "East]ing";
    w.query.setQueryByDate(false);
    // A starting date alone must have no effect while the query by date is off.
    w.query.setStartingDate("1/1/2020");
    auto single = BuildDataQueryCriteria(w.media, 3, 2, w.query, w.layout);
    EXPECT_EQ(single.Source, "[Selected Data]");
    EXPECT_TRUE(single.Condition.contains("[Selected Data].[East]]ing] <= ?"));
    EXPECT_FALSE(single.Condition.contains("SampleDate")) << "no date clause without QueryByDate";
    // Placeholders are matched to values by position, so one too many or too few on either side
    // would shift or break the binding.
    EXPECT_EQ(single.Condition.count('?'), int(single.Parameters.size()));
    // For a single contaminant its number is the first value bound.
    EXPECT_EQ(single.Parameters.front(), dao::Value(qint32(2)));

    w.query.setQueryByDate(true);
    w.query.setEndingDate("2/1/2020");
    auto pooled = BuildDataQueryCriteria(w.media, 3, 5, w.query, w.layout);
    // The pooled item finds its contaminants through the join. The joined table does not exist in
    // this workspace, which does no harm as long as the statement is only built.
    EXPECT_TRUE(pooled.Source.contains("INNER JOIN [Contaminants Currently Included]"));
    EXPECT_TRUE(pooled.Condition.contains("[SampleDate]"));
    EXPECT_EQ(pooled.Condition.count('?'), int(pooled.Parameters.size()));
    EXPECT_EQ(pooled.Parameters[1], dao::Value(QString("SO")));
    for (const auto& value : pooled.Parameters)
        EXPECT_FALSE(pooled.Condition.contains(value.toString()) && value.type() == dao::ValueType::Text)
            << "values are bound, never written into the text";

    // An unreadable date is refused while the criteria are built, before any query could quietly
    // select the wrong samples.
    w.query.setStartingDate("not a date");
    EXPECT_THROW(BuildDataQueryCriteria(w.media, 3, 1, w.query, w.layout), dao::DaoError);
}

TEST(QueryRetrieval, PlainSamplesWithoutDetectColumnAreAllDetectedAndUnchanged)
{
    Workspace w(/*withDetect=*/false, /*withDate=*/false);
    // Option 0 would turn a non-detect into 0, so the unchanged 4.5 and 7 show that samples count
    // as detected when there is no Detect column.
    w.SetNondetect(0);
    w.Add({1, 10, 20, 0, "4.5"});
    w.Add({1, 11, 21, 0, "7"});
    w.Add({2, 12, 22, 0, "9"});
    auto s = Retrieve(w, 1);
    ASSERT_EQ(s.Count, 2);
    EXPECT_EQ(s.Value(1), 4.5);
    EXPECT_EQ(s.Value(2), 7);
    EXPECT_TRUE(s.Detected(1) && s.Detected(2));
    EXPECT_EQ(s.TableIndexer(1), 1);
    EXPECT_EQ(w.duplicates.NumberOfData(), 2);
    // A plain sample belongs to no group and has nothing to resolve, so both numbers are 0.
    EXPECT_EQ(w.duplicates.DuplicateID(2), 0);
    EXPECT_EQ(w.duplicates.DuplicateResolvementID(2), 0);
}

TEST(QueryRetrieval, NondetectOptionAndOneNumericDetectTest)
{
    struct Case {
        qint32 option;
        double nondetected;
    };
    // A non-detect of 4 counts as nothing, as half or in full: 0, 2 or 4. With the last option the
    // values no longer tell detects from non-detects, and only the Detected flags do.
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 4}}) {
        Workspace w;
        w.SetNondetect(c.option);
        w.Add({1, 1, 1, 0, "4", "0"});
        w.Add({1, 2, 2, 0, "4", "1"});
        // Detect is a text column, but "1.0" and "0.0" must count as 1 and 0, which a comparison
        // of texts would miss.
        w.Add({1, 3, 3, 0, "4", "1.0"});
        w.Add({1, 4, 4, 0, "4", "0.0"});
        auto s = Retrieve(w, 1);
        ASSERT_EQ(s.Count, 4);
        EXPECT_EQ(s.Value(1), c.nondetected) << "option " << c.option;
        EXPECT_EQ(s.Value(2), 4);
        EXPECT_TRUE(s.Detected(3)) << "\"1.0\" is a detect wherever detection is decided";
        EXPECT_EQ(s.Value(3), 4);
        EXPECT_FALSE(s.Detected(4));
    }
}

// Three plain samples and two groups of two rows make five results. Plain samples take places 1 to
// 3 although the groups' rows lie between them in the table, and the groups follow at 4 and 5.
TEST(QueryRetrieval, GroupsFollowPlainSamples)
{
    Workspace w;
    w.SetNondetect(2);
    w.duplicates.setDuplicateReductionOption(0);
    w.Add({1, 1, 1, 0, "1"});
    w.Add({1, 5, 5, 0, "3", "1", "SO", {}, 2});
    w.Add({1, 2, 2, 0, "2"});
    w.Add({1, 5, 5, 0, "6", "1", "SO", {}, 2});
    w.Add({1, 3, 3, 0, "3"});
    w.Add({1, 7, 7, 0, "8", "1", "SO", {}, 6});
    w.Add({1, 7, 7, 0, "9", "1", "SO", {}, 6});
    auto s = Retrieve(w, 1);
    ASSERT_EQ(s.Count, 5);
    // A group's value stands for several rows, so it has no row number of its own and reports 0.
    EXPECT_EQ(s.TableIndexer(4), 0);
    EXPECT_EQ(s.TableIndexer(5), 0);
    EXPECT_EQ(w.duplicates.DuplicateID(4), 2);
    EXPECT_EQ(w.duplicates.DuplicateID(5), 6);
    // With this reduction each group gives its larger value: 6 out of 3 and 6, and 9 out of 8 and
    // 9.
    EXPECT_EQ(s.Value(4), 6);
    EXPECT_EQ(s.Easting(5), 7);
    EXPECT_EQ(s.Value(5), 9);

    Workspace only;
    only.duplicates.setDuplicateReductionOption(0);
    only.Add({1, 5, 5, 0, "3", "1", "SO", {}, 1});
    only.Add({1, 5, 5, 0, "6", "1", "SO", {}, 1});
    EXPECT_EQ(Retrieve(only, 1).Count, 1) << "only groups: the count is the number of groups";
}

TEST(QueryRetrieval, GroupsComeInAscendingNumberOnceEachWhateverTheirRowsOrderOrTheQueryLeaves)
{
    // Group 9's rows lie before group 4's in the table, group 6 lies wholly outside the
    // query's box and group 4 partly; the plain rows keep their order.
    struct Case {
        const char* name;
        double endingX;
        long count;
        std::vector<long> duplicateIds;  // of samples 1..count
        std::vector<double> values;
    };
    // Group 9 gives the larger of 7 and 8. Group 4 gives 5, because its row of value 9 lies at
    // easting 70, outside the box that ends at 50. The last case ends the box at -1 while it
    // begins at 0, so no row can satisfy it.
    const Case cases[] = {
        {"plain rows and groups", 50, 5, {0, 0, 0, 4, 9}, {1, 2, 3, 5, 8}},
        {"groups alone", 50, 2, {4, 9}, {5, 8}},
        {"nothing in the box", -1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace w;
        w.duplicates.setDuplicateReductionOption(0);
        w.SetNondetect(2);
        // The plain rows are added only for the case that expects five results; the others must
        // manage with groups alone.
        const bool plain = c.count == 5;
        w.Add({1, 20, 20, 0, "7", "1", "SO", {}, 9});
        if (plain)
            w.Add({1, 1, 1, 0, "1"});
        w.Add({1, 20, 20, 0, "8", "1", "SO", {}, 9});
        w.Add({1, 60, 60, 0, "4", "1", "SO", {}, 6});
        w.Add({1, 10, 10, 0, "5", "1", "SO", {}, 4});
        if (plain)
            w.Add({1, 2, 2, 0, "2"});
        w.Add({1, 60, 60, 0, "4", "1", "SO", {}, 6});
        w.Add({1, 10, 10, 0, "3", "1", "SO", {}, 4});
        w.Add({1, 70, 10, 0, "9", "1", "SO", {}, 4});
        if (plain)
            w.Add({1, 3, 3, 0, "3"});
        // This group lies inside the box but belongs to contaminant 2, so it must not turn up
        // among the results of contaminant 1.
        w.Add({2, 30, 30, 0, "6", "1", "SO", {}, 5});
        w.query.setBeginningX(0);
        w.query.setEndingX(c.endingX);
        const auto s = Retrieve(w, 1);
        ASSERT_EQ(s.Count, c.count);
        for (long k = 1; k <= c.count; ++k) {
            EXPECT_EQ(w.duplicates.DuplicateID(qint32(k)), c.duplicateIds[std::size_t(k - 1)]) << k;
            EXPECT_EQ(s.Value(k), c.values[std::size_t(k - 1)]) << k;
            // A row number of 0 and a group number other than 0 must go together, for each sample.
            EXPECT_EQ(s.TableIndexer(k) == 0, c.duplicateIds[std::size_t(k - 1)] != 0) << k;
        }
    }
}

TEST(QueryRetrieval, GroupOfDetectedThreeAndNondetectedFive)
{
    struct Case {
        qint32 nondetect, valueOption;
        double value;
        bool detected;
    };
    // Value option 0 takes the largest value, 1 the mean and 2 the smallest. Non-detect option 2
    // keeps the 5, giving 5, 4 and 3; option 1 halves it to 2.5 before the reduction, giving 3,
    // 2.75 and 2.5. The result is detected when the chosen row is, and a mean of these two rows
    // counts as detected.
    const Case cases[] = {
        {2, 0, 5, false}, {2, 1, 4, true}, {2, 2, 3, true},
        {1, 0, 3, true},  {1, 1, 2.75, true}, {1, 2, 2.5, false},
    };
    for (const Case& c : cases) {
        Workspace w;
        w.SetNondetect(c.nondetect);
        w.duplicates.setDuplicateReductionOption(0);
        w.duplicates.setValueOption(c.valueOption);
        w.Add({1, 5, 5, 0, "3", "1", "SO", {}, 1});
        w.Add({1, 5, 5, 0, "5", "0", "SO", {}, 1});
        auto s = Retrieve(w, 1);
        ASSERT_EQ(s.Count, 1);
        EXPECT_DOUBLE_EQ(s.Value(1), c.value) << "non-detect " << c.nondetect << " value option " << c.valueOption;
        EXPECT_EQ(s.Detected(1), c.detected) << "non-detect " << c.nondetect << " value option " << c.valueOption;
        // Option 0 was asked for and could be applied, so no fall-back shows here.
        EXPECT_EQ(w.duplicates.DuplicateResolvementID(1), 0);
    }
}

TEST(QueryRetrieval, ReductionOptionsAndTheirFallBacks)
{
    struct Case {
        const char* name;
        qint32 option;
        std::vector<Sample> rows;
        double value;
        qint32 applied;
    };
    const Sample det3{1, 5, 5, 0, "3", "1", "SO", At(2020, 1, 1), 1};
    const Sample nd5{1, 5, 5, 0, "5", "0", "SO", At(2020, 1, 2), 1};
    const Sample nd7{1, 5, 5, 0, "7", "0", "SO", At(2020, 1, 1), 1};
    Sample undated8{1, 5, 5, 0, "8", "1", "SO", {}, 1};
    Sample undated2{1, 5, 5, 0, "2", "1", "SO", {}, 1};
    // The latest sample carries a time of day: it is still the one selected.
    Sample timed9{1, 5, 5, 0, "9", "1", "SO", At(2020, 3, 4, 10, 30), 1};
    Sample day4{1, 5, 5, 0, "4", "1", "SO", At(2020, 3, 4), 1};
    // The last number is the option really applied. Option 1 without a detected row falls back to
    // 0 and takes the larger, 7. Option 2 without one falls back to 3 and takes the latest, 5 of
    // January 2, although 7 is larger. A group without dates falls back to 0, but one dated row is
    // enough for option 3: it then picks the 3 and passes over the undated 8.
    const Case cases[] = {
        {"detected only", 1, {det3, nd5}, 3, 1},
        {"detected only, none detected", 1, {nd5, nd7}, 7, 0},
        {"most recent detected, none detected", 2, {nd5, nd7}, 5, 3},
        {"most recent detected", 2, {det3, nd5}, 3, 2},
        {"most recent, undated group", 3, {undated8, undated2}, 8, 0},
        {"most recent detected, undated group", 2, {undated8, undated2}, 8, 0},
        {"most recent with a time of day", 3, {day4, timed9}, 9, 3},
        {"most recent ignores undated rows", 3, {undated8, det3}, 3, 3},
    };
    for (const Case& c : cases) {
        Workspace w;
        // Non-detects keep their full value here, so a result can be traced to its row by the
        // number alone.
        w.SetNondetect(2);
        w.duplicates.setDuplicateReductionOption(c.option);
        // When a fall-back ends at option 0, this makes the largest value win.
        w.duplicates.setValueOption(0);
        for (const Sample& row : c.rows)
            w.Add(row);
        auto s = Retrieve(w, 1);
        ASSERT_EQ(s.Count, 1) << c.name;
        EXPECT_EQ(s.Value(1), c.value) << c.name;
        EXPECT_EQ(w.duplicates.DuplicateResolvementID(1), c.applied) << c.name;
    }
}

TEST(QueryRetrieval, PooledItemGivesDistinctLocationsOfIncludedContaminants)
{
    Workspace w;
    // This row and the next share a place but not a contaminant, and the pooled result must hold
    // that place once.
    w.Add({1, 1, 1, 0});
    w.Add({2, 1, 1, 0});
    w.Add({2, 2, 2, 0});
    w.Add({3, 3, 3, 0});          // excluded contaminant
    w.Add({1, 4, 4, 0, "1", "1", "SW"});  // another medium
    dao::TableDef t("Contaminants Currently Included");
    t.AppendField(dao::Field("Included", dao::FieldType::Integer));
    t.AppendField(dao::Field("ChemicalID", dao::FieldType::Long));
    w.db.TableDefs().Append(t);
    // Contaminant 3 gets 0 and the others -1, so its place at (3, 3) is left out.
    for (int id = 1; id <= 12; ++id)
        w.db.Execute("INSERT INTO [Contaminants Currently Included] VALUES (?, ?)",
                     {qint16(id == 3 ? 0 : -1), qint32(id)});
    // A number no retrieval here would produce, set beforehand to show that the pooled call does
    // not write the duplicates object.
    w.duplicates.setNumberOfData(7);
    auto s = Retrieve(w, 3 + 2);
    ASSERT_EQ(s.Count, 2);
    EXPECT_EQ(s.Easting(1), 1);
    EXPECT_EQ(s.Easting(2), 2);
    // A pooled entry is only a place where samples were taken, so it carries neither a value nor a
    // row number.
    EXPECT_EQ(s.Value(1), 0);
    EXPECT_EQ(s.TableIndexer(2), 0);
    EXPECT_EQ(w.duplicates.NumberOfData(), 7) << "a pooled retrieval leaves the duplicate rows alone";
}

// Many rows over few places, so that places repeat within and across contaminants, coordinates
// tie on the easting or the northing alone, and whole, negative and fractional values mix; some
// rows lie outside the query's box, in another medium or belong to an excluded contaminant:
// every distinct place of the included contaminants' soil rows inside the box, once each, in
// the order of easting, northing and depth.
TEST(QueryRetrieval, PooledItemGivesEveryDistinctPlaceOnceInCoordinateOrder)
{
    Workspace w;
    dao::TableDef t("Contaminants Currently Included");
    t.AppendField(dao::Field("Included", dao::FieldType::Integer));
    t.AppendField(dao::Field("ChemicalID", dao::FieldType::Long));
    w.db.TableDefs().Append(t);
    for (int id = 1; id <= 4; ++id)
        w.db.Execute("INSERT INTO [Contaminants Currently Included] VALUES (?, ?)",
                     {qint16(id == 3 ? 0 : -1), qint32(id)});
    // Of the ten coordinates below, -50 and 45 fall outside this range. Northing and depth stay
    // unrestricted, so the same numbers are valid there.
    w.query.setBeginningX(-40);
    w.query.setEndingX(40);
    // A fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<double> coordinates = {-50, -12.5, -3, 0, 0.25, 1, 7.75, 12, 39.5, 45};
    std::uniform_int_distribution<std::size_t> pick(0, coordinates.size() - 1);
    std::uniform_int_distribution<int> chemical(1, 4), medium(0, 9);
    // The set removes repeated places and sorts tuples by easting, then northing, then depth,
    // which is the order the retrieval has to deliver.
    std::set<std::tuple<double, double, double>> expected;  // in coordinate order
    for (int i = 0; i < 600; ++i) {
        // The compiler may draw the arguments in any order. The expected places are taken from the
        // finished sample, so they agree with the stored row either way.
        const Sample s(chemical(random), coordinates[pick(random)], coordinates[pick(random)],
                       coordinates[pick(random)] / 10, "1", "1", medium(random) == 0 ? "SW" : "SO");
        w.Add(s);
        // States the query's conditions a second time and independently: contaminant 3 is
        // excluded, the medium must be soil, and both ends of the box belong to it.
        if (s.chemical != 3 && s.media == "SO" && s.x >= -40 && s.x <= 40)
            expected.insert({s.x, s.y, s.z});
    }
    // Item 5 of four contaminants lies just above the single ones and is pooled as well.
    const auto pooled = Retrieve(w, 4 + 1, 4);
    using Place = std::tuple<double, double, double>;
    std::vector<Place> places;
    for (long k = 1; k <= pooled.Count; ++k)
        places.emplace_back(pooled.Easting(k), pooled.Northing(k), pooled.Depth(k));
    EXPECT_EQ(places, std::vector<Place>(expected.begin(), expected.end()));
    // Keeps the test from passing on a handful of places. Eight eastings inside the box, ten
    // northings and ten depths allow up to 800.
    EXPECT_GT(places.size(), 200u);
}

TEST(QueryRetrieval, EmptyResultAndTheAnalysisDataSet)
{
    Workspace w;
    w.Add({1, 10, 50, 1, "2"});
    w.Add({1, 20, 50, 2, "3"});
    w.Add({1, 30, 50, 3, "4"});

    AnalysisDataArrays data;
    clsDataSpatialExtent extent;
    RetrieveDataArraysForAnalysis(w.db, 1, w.query, w.layout, 3, w.media, w.duplicates, {}, true, data, extent);
    ASSERT_EQ(data.NumberOfData, 3);
    // The depths 1, 2 and 3 differ, which is enough for this call although the three northings are
    // all 50.
    EXPECT_TRUE(data.ThreeDimensional);
    EXPECT_TRUE(data.IncludeID(1) && data.IncludeID(3));
    EXPECT_FALSE(data.ScreenFlags(2));
    // The shared northing of 50 is widened by a hundredth of itself, so the extent begins at 49.5.
    EXPECT_EQ(extent.NorthingMinimum(), 49.5);
    EXPECT_EQ(extent.VerticalMaximum(), 3);

    bool threeD = true;
    // This call judges the same samples differently: here a constant northing is enough to clear
    // the flag.
    RetrieveDataAndExtents(w.db, w.media, w.duplicates, 3, 1, w.query, w.layout, true, threeD);
    EXPECT_FALSE(threeD) << "one shared northing makes the data two-dimensional";

    // The box now lies beyond all three samples. The data and extent objects are reused on
    // purpose, so that the checks below show the earlier results being cleared and not merely a
    // fresh object.
    w.query.setBeginningX(100);
    w.query.setEndingX(200);
    RetrieveDataArraysForAnalysis(w.db, 1, w.query, w.layout, 3, w.media, w.duplicates, {}, true, data, extent);
    EXPECT_EQ(data.NumberOfData, 0);
    EXPECT_FALSE(data.Easting.IsAllocated());
    EXPECT_FALSE(data.ThreeDimensional);
    // Without samples the extent falls back to a small range around zero.
    EXPECT_EQ(extent.EastingMinimum(), -0.01);
    EXPECT_EQ(extent.VerticalMaximum(), 0.01);
}

// The ending date has no time, yet the sample taken at 16:45 on January 31 belongs to the range.
// Midnight of February 1 and the last minute of December 31 lie just outside, which leaves two of
// the four.
TEST(QueryRetrieval, DateQueryTakesTheWholeEndingDay)
{
    Workspace w;
    w.Add({1, 1, 1, 0, "1", "1", "SO", At(2020, 1, 1)});
    w.Add({1, 2, 2, 0, "1", "1", "SO", At(2020, 1, 31, 16, 45)});
    w.Add({1, 3, 3, 0, "1", "1", "SO", At(2020, 2, 1)});
    w.Add({1, 4, 4, 0, "1", "1", "SO", At(2019, 12, 31, 23, 59)});
    w.query.setQueryByDate(true);
    w.query.setStartingDate("1/1/2020");
    w.query.setEndingDate("1/31/2020");
    auto s = Retrieve(w, 1);
    ASSERT_EQ(s.Count, 2);
    EXPECT_EQ(s.Easting(2), 2);

    QString earliest, latest;
    // The range comes from the whole column and ignores the query's dates, so it includes the two
    // samples left out above. The dates are written without the time of day and without leading
    // zeros in month and day.
    DetermineDataDateRange(w.db, w.layout.PrimaryDataColumns(8), earliest, latest);
    EXPECT_EQ(earliest, "12/31/2019");
    EXPECT_EQ(latest, "2/1/2020");
}

// The range of the data's dates, as the Data tab shows it and takes it for its query, reads back
// as the dates stored whatever their year: a query over it selects every sample.
TEST(QueryRetrieval, TheDateRangeOfAnEarlyYearSelectsItsSamples)
{
    // Years are written with four digits, so that year 24 becomes "0024" and cannot be mistaken
    // for 2024 when the text is read back.
    const struct {
        int year;
        const char* earliest;
        const char* latest;
    } cases[] = {{1, "3/10/0001", "3/12/0001"},
                 {24, "3/10/0024", "3/12/0024"},
                 {999, "3/10/0999", "3/12/0999"},
                 {1000, "3/10/1000", "3/12/1000"},
                 {2024, "3/10/2024", "3/12/2024"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        Workspace w;
        w.Add({1, 1, 1, 0, "1", "1", "SO", At(c.year, 3, 10)});
        // The time of day matters: the ending text names only the day, and the sample at 8:30 has
        // to be selected all the same.
        w.Add({1, 2, 2, 0, "1", "1", "SO", At(c.year, 3, 12, 8, 30)});
        QString earliest, latest;
        DetermineDataDateRange(w.db, w.layout.PrimaryDataColumns(8), earliest, latest);
        EXPECT_EQ(earliest, c.earliest);
        EXPECT_EQ(latest, c.latest);
        w.query.setQueryByDate(true);
        w.query.setStartingDate(earliest);
        w.query.setEndingDate(latest);
        // Stays at -1 if Retrieve throws, so the count check fails too and cannot pass on an old
        // value.
        long count = -1;
        EXPECT_NO_THROW(count = Retrieve(w, 1).Count);
        EXPECT_EQ(count, 2);
    }
}

TEST(QueryRetrieval, MarkingListedPointsAndSingleRecords)
{
    Workspace w;
    const long second = w.Add({1, 2, 2, 0});
    w.Add({1, 3, 3, 0});
    bool threeD = false;
    runtime::Array1<bool> flags;
    // With no points listed nothing is marked, but the flags are still sized to the two samples,
    // so a caller can index them.
    auto s = RetrieveDataMarkingListedPoints(w.db, w.media, w.duplicates, 3, 1, w.query, w.layout, true, threeD, flags,
                                             {}, {}, {});
    ASSERT_EQ(flags.UBound(), 2);
    EXPECT_FALSE(flags(1) || flags(2));
    // The listed depth of 9 matches no sample. Both samples lie at depth 0, which makes the data
    // two-dimensional, and then easting and northing alone decide.
    RetrieveDataMarkingListedPoints(w.db, w.media, w.duplicates, 3, 1, w.query, w.layout, true, threeD, flags,
                                    runtime::Array1<double>{3.0}, runtime::Array1<double>{3.0},
                                    runtime::Array1<double>{9.0});
    EXPECT_FALSE(flags(1));
    EXPECT_TRUE(flags(2));

    // The key Add returned picks out one row among those of the contaminant.
    auto one = OpenSelectedDataRecord(w.db, w.media, 3, 1, second, w.query, w.layout);
    ASSERT_FALSE(one.IsEOF());
    EXPECT_EQ(one.Fields("Easting").Value().toDouble(), 2);
    // The sample's easting is 2, so a box ending at 1 excludes it even though its key is still
    // correct.
    w.query.setEndingX(1);
    EXPECT_TRUE(OpenSelectedDataRecord(w.db, w.media, 3, 1, second, w.query, w.layout).IsEOF())
        << "the row must also satisfy the query";
}

TEST(QueryRetrieval, ListedPointsMatchOnlyOnExactlyEqualCoordinates)
{
    // NaN equals nothing, itself included, so a listed place with a NaN in a compared coordinate
    // can mark no sample.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Workspace w;
    // Contaminant 1 varies in depth (three-dimensional), contaminant 2 does not.
    for (const Sample& s : {Sample(1, 0, 0, 1), Sample(1, 10, 0, 1), Sample(1, 10, 5, 2), Sample(1, 20, 20, 0),
                            Sample(2, 0, 0, 4), Sample(2, 10, 5, 4), Sample(2, 20, 20, 4), Sample(2, 30, 30, 4)})
        w.Add(s);
    // -0 against 0, one place listed twice, a NaN place, and a place only right in plan.
    const runtime::Array1<double> eastings{-0.0, 10, 10, nan, 20, 30};
    const runtime::Array1<double> northings{0, 5, 5, nan, 20, nan};
    const runtime::Array1<double> depths{1, 2, 2, nan, 5, 4};
    struct Case {
        long chemical;
        bool threeD;
        std::vector<bool> marks;
    };
    // Slot 0 of the marks is unused. For contaminant 1 the depth counts: samples 1 and 3 match,
    // while sample 4 at (20, 20) has depth 0 against the listed 5. For contaminant 2 it does not
    // count, so the first three match in plan, and the fourth fails on the NaN listed as its
    // northing.
    for (const Case& c : {Case{1, true, {false, true, false, true, false}}, Case{2, false, {false, true, true, true, false}}}) {
        SCOPED_TRACE(c.chemical);
        // Starts as the opposite of the expected answer, so the check passes only if the call sets
        // it.
        bool threeD = !c.threeD;
        runtime::Array1<bool> flags;
        RetrieveDataMarkingListedPoints(w.db, w.media, w.duplicates, 3, c.chemical, w.query, w.layout, true, threeD,
                                        flags, eastings, northings, depths);
        EXPECT_EQ(threeD, c.threeD);
        EXPECT_EQ(flags.ToVector(), c.marks);
    }
}

TEST(QueryRetrieval, SelectedDataIsIndexedForTheContaminantQueries)
{
    Workspace w;
    w.Add({1, 1, 1, 0});
    // The retrieval itself adds the index, as the fixture creates nothing but the primary key on
    // TableIndexer.
    Retrieve(w, 1);
    const auto table = w.db.TableDefs().Item("Selected Data");
    bool indexed = false;
    // Looks for an index over two fields that starts with ChemicalId, the field by which a single
    // contaminant is selected.
    for (const auto& index : table.Indexes())
        indexed = indexed || (index.Fields().size() == 2 && index.Fields()[0].name == "ChemicalId");
    EXPECT_TRUE(indexed);
    // A second retrieval must recognise the index and not add another.
    Retrieve(w, 1);
    EXPECT_EQ(w.db.TableDefs().Item("Selected Data").Indexes().size(), table.Indexes().size());
}

namespace {

// Two definitions over one extent; only "Smith's prior" has a stored prior, in which three
// blocks have a probability (one of them without a deviation).
void AddProfessionalJudgmentDefinitions(Workspace& w)
{
    ASSERT_TRUE(modDatabaseOperations::CreateProfessionalJudgmentManagerTable(w.db).ok());
    clsDataSpatialExtent defined;
    defined.setEastingMinimum(0);
    defined.setEastingMaximum(100);
    defined.setNorthingMinimum(10);
    defined.setNorthingMaximum(50);
    defined.setVerticalMinimum(2);
    defined.setVerticalMaximum(12);
    // The apostrophe in the name is deliberate: it would end a quoted text early if the name were
    // written into a statement.
    modProfessionalJudgmentDefinitions::AddProfessionalJudgmentDefinition(w.db, "Smith's prior", 0.4, defined, 4, 2, 1);
    modProfessionalJudgmentDefinitions::AddProfessionalJudgmentDefinition(w.db, "Unstored", 0.7, defined, 5, 4, 2);

    PriorBlockGrid p(4, 2, 1), s(4, 2, 1);
    for (qint32 y = 1; y <= 2; ++y)
        for (qint32 x = 1; x <= 4; ++x) {
            // -1E+20 marks a block without a value. All eight start that way, and three receive a
            // probability below.
            p(x, y, 1) = -1E+20;
            s(x, y, 1) = 0.1;
        }
    p(1, 1, 1) = 0.2;
    p(4, 1, 1) = 0.9;
    p(2, 2, 1) = 0.5;
    // The block keeps its probability of 0.5 but loses its deviation, and it still counts as
    // defined.
    s(2, 2, 1) = -1E+20;
    ASSERT_TRUE(modDatabaseOperations::SavePriorStorageGrid(w.db, "Smith's prior", p, s, 4, 2, 1).ok());
}

} // namespace

TEST(QueryRetrieval, ProfessionalJudgmentReadsTheDefinitionInsteadOfSamples)
{
    Workspace w;
    w.Add({1, 1, 1, 0});
    AddProfessionalJudgmentDefinitions(w);
    // With this medium the item number picks a name from the list below, and the samples of the
    // workspace are not read.
    w.media.setMediaID(clsMediaData::ProfessionalJudgment);
    const runtime::Array1<QString> names{"Smith's prior", "Unstored"};
    struct Case {
        long item;
        double threshold;
        double x, y, z;
    };
    // A block is the extent divided by the number of blocks. The extent measures 100 by 40 by 10,
    // so 4, 2 and 1 blocks give 25, 20 and 10, and 5, 4 and 2 blocks give 20, 10 and 5.
    for (const Case c : {Case{1, 0.4, 25, 20, 10}, Case{2, 0.7, 20, 10, 5}}) {
        AnalysisDataArrays data;
        // Stands for the results of an earlier retrieval: the count of 3 must survive, while the
        // values are replaced by zeros.
        data.NumberOfData = 3;
        data.Value = runtime::Array1<double>{7.0, 8.0, 9.0};
        clsDataSpatialExtent extent;
        RetrieveDataArraysForAnalysis(w.db, c.item, w.query, w.layout, 3, w.media, w.duplicates, names, true, data,
                                      extent);
        EXPECT_EQ(data.NumberOfData, 3) << "the sample count is left as it was";
        ASSERT_EQ(data.Value.UBound(), 3);
        EXPECT_EQ(data.Value(3), 0);
        EXPECT_FALSE(data.IncludeID(1));
        EXPECT_TRUE(data.ThreeDimensional);
        EXPECT_EQ(extent.NorthingMinimum(), 10);
        EXPECT_EQ(extent.VerticalMaximum(), 12);
        EXPECT_EQ(data.ProfessionalJudgment.Threshold, c.threshold) << c.item;
        EXPECT_EQ(data.ProfessionalJudgment.BlockSizeX, c.x) << c.item;
        EXPECT_EQ(data.ProfessionalJudgment.BlockSizeY, c.y) << c.item;
        EXPECT_EQ(data.ProfessionalJudgment.BlockSizeZ, c.z) << c.item;
    }
}

TEST(QueryRetrieval, ProfessionalJudgmentCountsTheBlocksWithAStoredProbability)
{
    Workspace w;
    AddProfessionalJudgmentDefinitions(w);
    // Three of the eight blocks have a probability, the one without a deviation among them. A
    // definition with no stored prior gives 0, but a name that is not defined at all is an error.
    EXPECT_EQ(RetrieveProfessionalJudgmentGridInformation(w.db, "Smith's prior").DefinedBlocks, 3);
    EXPECT_EQ(RetrieveProfessionalJudgmentGridInformation(w.db, "Unstored").DefinedBlocks, 0);
    EXPECT_THROW(RetrieveProfessionalJudgmentGridInformation(w.db, "Nobody"), dao::DaoError);
}

TEST(QueryRetrieval, PooledRecordsetIsOrderedByName)
{
    Workspace w;
    w.Add({3, 1, 1, 0});
    w.Add({1, 2, 2, 0});
    w.Add({2, 3, 3, 0});
    w.Add({1, 4, 4, 0, "1", "1", "SW"});
    dao::TableDef t("Contaminants Currently Included");
    t.AppendField(dao::Field("Included", dao::FieldType::Integer));
    t.AppendField(dao::Field("ChemicalID", dao::FieldType::Long));
    w.db.TableDefs().Append(t);
    for (int id = 1; id <= 12; ++id)
        w.db.Execute("INSERT INTO [Contaminants Currently Included] VALUES (?, ?)", {qint16(-1), qint32(id)});

    // Rows were added as C3, C1, C2 and come back by name. The second C1 row is missing because
    // the pooled query is limited to soil.
    auto pooled = OpenSelectedDataRecordset(w.db, w.media, 3, 3 + 2, w.query, w.layout);
    QStringList names;
    // The loop starts without MoveFirst, relying on the recordset being opened on its first
    // record.
    for (; !pooled.IsEOF(); pooled.MoveNext())
        names << pooled.Fields("Name").Value().toString();
    EXPECT_EQ(names, (QStringList{"C1", "C2", "C3"}));

    auto single = OpenSelectedDataRecordset(w.db, w.media, 3, 1, w.query, w.layout);
    ASSERT_FALSE(single.IsEOF());
    EXPECT_EQ(single.Fields("Easting").Value().toDouble(), 2);
    single.MoveNext();
    EXPECT_EQ(single.Fields("Easting").Value().toDouble(), 4) << "the medium is not a restriction for one contaminant";
}

namespace {

// Texts a laboratory file, a spreadsheet or a careless edit may put in the Value column: the
// edges of a double's range written as people and programs write them, grouped thousands,
// ordinary results, and texts made from random doubles, some of them mangled.
std::vector<QString> ValueTexts()
{
    // Four hundred zeros after the point put the number far below the smallest double, about
    // 4.9E-324, although it is written without an exponent.
    const QString tinyDecimal = "0." + QString(400, u'0') + "17";
    std::vector<QString> texts = {
        "1.79769313486232E+308", "-1.79769313486232E+308", "1.7976931348623159e308", "1.797693134862316E+308",
        "1e-400", "-1e-400", "1e-5000", tinyDecimal, "-" + tinyDecimal, "0." + QString(323, u'0') + "24703282292062328",
        "4.94065645841247E-324", "2.2250738585072011e-308", "1" + QString(400, u'0') + "E-5",
        "1,000", "12,345.5", "1 000", "1e400", "Inf", "-Inf", "NaN", "1D2", "0x10", "1e", "", "abc", "--1",
        "4.5", "0.001", ".5", "-.25", "1E-05", "1.5E+20", "7", "  3.25 ", "+2", "5.", "0", "-0", "-0.000", "1e5",
        "0.1000000000000000055511151231257827021181583404541015625", "123456789012345678901234567890"};
    std::mt19937_64 random(20270214);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> precision(0, 25), form(0, 5), zeros(290, 340);
    const QString noise = "0123456789.,eE+- dD\t";
    while (texts.size() < 400) {
        double d = 0;
        // Taking 64 random bits as a double spreads the numbers over the whole range of exponents,
        // where a uniform distribution would give almost only huge ones. Patterns that are
        // infinite or NaN are skipped.
        const std::uint64_t b = bits(random);
        std::memcpy(&d, &b, sizeof d);
        if (!std::isfinite(d))
            continue;
        QString text;
        switch (form(random)) {
        case 0: text = QString::asprintf("%.15G", d); break;
        case 1: text = QString::asprintf("%.17g", d); break;
        case 2: text = QString::asprintf("%.*e", precision(random), d); break;
        // With 290 to 340 zeros before the digits, these texts fall on both sides of the limit
        // below which a double becomes 0.
        case 3: text = "0." + QString(zeros(random), u'0') + QString::number(b % 100000); break;
        // Dividing by a power from 300 to 329 pushes most numbers towards the lower limit. From
        // 309 on the power itself is infinite, and the quotient is 0 or -0.
        case 4: text = QString::asprintf("%.15G", d / std::pow(10.0, 300 + int(b % 30))); break;
        default: text = QString::asprintf("%.*g", precision(random), d); break;
        }
        // About one text in five is damaged by a single character. An even number removes one and
        // an odd one inserts noise; where the position is just past the end there is nothing to
        // remove, so noise is added instead.
        if (b % 5 == 0) {
            const int at = int((b >> 8) % quint64(text.size() + 1));
            const QChar c = noise.at(int((b >> 20) % quint64(noise.size())));
            if (b % 2 == 0 && at < text.size())
                text.remove(at, 1);
            else
                text.insert(at, c);
        }
        texts.push_back(text);
    }
    return texts;
}

} // namespace

// A sample value the import's check accepts is the value every map and table of its
// contaminant takes, to the bit; one the check refuses would stop them, so it never gets past
// the check.
TEST(QueryRetrieval, TheAnalysisReadsASampleValueAsTheImportCheckDoes)
{
    const std::vector<QString> texts = ValueTexts();
    Workspace w;
    const long n = long(texts.size());
    // Each text gets a contaminant of its own, so a refused value stops one retrieval and leaves
    // the rest to be tested. Passing n as the number of contaminants keeps all these items single.
    for (long k = 1; k <= n; ++k)
        w.Add({k, double(k), 0, 0, texts[std::size_t(k - 1)]});
    int accepted = 0, refused = 0;
    for (long k = 1; k <= n; ++k) {
        const QString& text = texts[std::size_t(k - 1)];
        const long valueColumn = w.layout.PrimaryDataColumns(SelectedDataLayout::ValueRole);
        const bool checked = modImportValidation::ValidateDataValue(text, valueColumn, w.layout.PrimaryDataColumns).ok;
        double read = 0;
        // The number parser must accept exactly the texts the import check accepts; the value it
        // reads is then the standard for the analysis.
        ASSERT_EQ(runtime::TryParseNumber(text, read), checked) << text.toStdString();
        AnalysisDataArrays data;
        clsDataSpatialExtent extent;
        try {
            RetrieveDataArraysForAnalysis(w.db, k, w.query, w.layout, n, w.media, w.duplicates, {}, true, data, extent);
            ASSERT_EQ(data.NumberOfData, 1);
            // The bits are compared because == would let -0 pass for 0.
            if (!checked)
                ADD_FAILURE() << "the analysis read a value the check refuses: \"" << text.toStdString() << "\"";
            else
                EXPECT_EQ(std::bit_cast<std::uint64_t>(data.Value(1)), std::bit_cast<std::uint64_t>(read))
                    << "\"" << text.toStdString() << "\" is " << read << " to the check, " << data.Value(1)
                    << " to the analysis";
            ++accepted;
        } catch (const dao::DaoError& e) {
            // A refusal is right only where the check refuses as well, and it must carry the
            // conversion error, not some other database error.
            EXPECT_FALSE(checked) << "the analysis refused a value the check accepts: \"" << text.toStdString()
                                  << "\": " << e.what();
            EXPECT_EQ(e.number(), dao::err::TypeConversion);
            ++refused;
        }
    }
    // Both kinds must occur in number, or the comparison would say little: a reader that accepted
    // or refused everything is caught here.
    EXPECT_GT(accepted, 200);
    EXPECT_GT(refused, 20);
}

// A workspace written before the import checked values (or by another program) may hold a
// value that is no number: the analysis of its contaminant is refused naming the contaminant,
// the sample's row and place, the text as it can be read, and why; the others are analysed.
TEST(QueryRetrieval, AStoredValueThatIsNoNumberIsNamedWithItsContaminantAndRow)
{
    struct Case {
        QString value;
        long duplicateId;
        QString expected;  // a part of the message
    };
    // An invisible character follows the 5, then 5000 zeros, 5002 characters in all. The message
    // shows the first 40 of them, which are the 5, the character written as <U+200B>, and 38
    // zeros, and then an ellipsis.
    const QString longText = QStringLiteral("5\u200B") + QString(5000, u'0');
    const Case cases[] = {
        {"1,000", 0,
         "The C2 sample in row 2 of the data (at 7, 8) has the value \"1,000\", which cannot be analysed: a comma is "
         "not read in a number"},
        {"ND", 4, "The C2 sample in row 2 of the data (at 7, 8) has the value \"ND\", which cannot be analysed: it is "
                  "not a number: a nondetect"},
        {"1.8E+308", 0, "has the value \"1.8E+308\", which cannot be analysed: it is too large"},
        {longText, 0, "has the value \"5<U+200B>" + QString(38, u'0') + "...\" (5,002 characters in all), which "
                      "cannot be analysed: it holds a character that does not show (<U+200B>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.left(10).toStdString());
        Workspace w;
        w.Add({1, 1, 2, 0, "4"});
        // The second row added, which is the "row 2" the messages name; 7 and 8 are its easting
        // and northing.
        w.Add({2, 7, 8, 0, c.value, "1", "SO", {}, c.duplicateId});
        // A good value for the same contaminant, and in the "ND" case for the same group, does not
        // rescue the retrieval.
        w.Add({2, 7, 8, 0, "3", "1", "SO", {}, c.duplicateId});
        try {
            Retrieve(w, 2);
            ADD_FAILURE() << "the analysis read the value";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.number(), dao::err::TypeConversion);
            EXPECT_TRUE(e.description().contains(c.expected)) << e.description().toStdString();
            // The limit holds for the text of 5002 characters too, so a long value cannot flood
            // the message.
            EXPECT_LT(e.description().size(), 400);
        }
        // Contaminant 1 lives in the same table and is still read.
        EXPECT_EQ(Retrieve(w, 1).Value(1), 4.0);
    }
}

// A contaminant whose samples cannot be read leaves none in the program's state: the picture
// and the analyses that follow find no samples for it, never those of the item shown before.
TEST(QueryRetrieval, AFailedRetrievalLeavesNoSamplesOfTheItemShownBefore)
{
    ProgramStateScope scope;
    ProgramState& s = State();
    modGlobalVariables::InitializeGlobalVariables(s);
    Workspace w;
    w.Add({1, 1, 2, 0, "4"});
    w.Add({2, 7, 8, 0, "1,000"});
    // This overload of RetrieveDataArraysForAnalysis takes its inputs from the program state, so
    // database, layout, query and medium are set there by hand.
    s.WorkspaceDatabase = w.db;
    s.PrimaryDataColumns = w.layout.PrimaryDataColumns;
    s.ImportColumnNames = w.layout.ImportColumnNames;
    s.TotalNumberOfImportColumns = w.layout.TotalNumberOfImportColumns;
    s.NumberOfContaminants = 2;
    *s.QueryParameters = w.query;
    s.MediaData->setMediaID(clsMediaData::Soil);
    s.CurrentContaminantIndex = 1;
    RetrieveDataArraysForAnalysis(s);
    // The first item has to succeed, or there would be no samples left over for the failing call
    // to clear.
    ASSERT_EQ(s.NumberOfData, 1);
    s.CurrentContaminantIndex = 2;
    EXPECT_THROW(RetrieveDataArraysForAnalysis(s), dao::DaoError);
    // After the error the state must be empty, not partly filled: a count of 0 together with
    // arrays that are not allocated.
    EXPECT_EQ(s.NumberOfData, 0);
    EXPECT_FALSE(s.DataValues.IsAllocated());
    EXPECT_FALSE(s.DataX.IsAllocated());
    modGlobalVariables::ReleaseGlobalVariables(s);
}
