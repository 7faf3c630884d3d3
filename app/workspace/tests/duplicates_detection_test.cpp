#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modDuplicates.h"
#include "app/workspace/tests/query_fixture.h"

#include <gtest/gtest.h>

using namespace modDuplicates;
using queryfixture::Sample;
using queryfixture::Workspace;

namespace {

std::vector<long> StoredIds(Workspace& w, long chemical)
{
    auto rs = w.db.OpenRecordset("SELECT [DuplicateID] FROM [Selected Data] WHERE [ChemicalId] = ? ORDER BY [TableIndexer]",
                                 dao::RecordsetType::Snapshot, {qint32(chemical)});
    std::vector<long> ids;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.Fields(0).Value().toLong());
    return ids;
}

class Progress : public runtime::ProgressSink {
public:
    void SetStatusText(const QString& text, int = 1) override { labels.push_back(text); }
    void SetPercent(double) override {}
    void EndProgress() override {}
    std::vector<QString> labels;
};

} // namespace

TEST(DuplicatesDetection, GroupsNumberedByTheirFirstMember)
{
    Workspace w;
    const double x = 0.1 + 0.2;  // 0.30000000000000004: its 15-digit text reads back as 0.3
    w.Add({1, 9, 9, 0});
    w.Add({1, x, 5, 0});
    w.Add({1, 1, 1, 0});
    w.Add({1, 0.3, 5, 0});  // a different stored number
    w.Add({1, x, 5, 0, "1", "1", "SO", {}, 77});
    w.Add({1, x, 6, 0});
    w.Add({1, 1, 1, 4});
    w.Add({1, 2, 2, 0});
    w.Add({1, x, 5, 0});
    w.Add({2, 9, 9, 0});
    w.Add({2, 9, 9, 0});
    w.Add({3, 1, 1, 0});

    Progress progress;
    auto found = FindDuplicateSamples(w.db, w.media, 3, w.layout, /*threeDimensional=*/true, w.query, &progress);
    EXPECT_EQ(StoredIds(w, 1), (std::vector<long>{0, 2, 0, 0, 2, 0, 0, 0, 2}));
    EXPECT_EQ(StoredIds(w, 2), (std::vector<long>{1, 1}));
    EXPECT_TRUE(found(1) && found(2));
    EXPECT_FALSE(found(3));
    EXPECT_EQ(progress.labels.front(), "Searching for duplicates ... ");
    EXPECT_EQ(progress.labels[1], "Searching for duplicates ... 33%");
    EXPECT_EQ(progress.labels.back(), "Finished");

    // Two-dimensional data ignore depth: rows 3 and 7 now pair up.
    FindDuplicateSamples(w.db, w.media, 3, w.layout, false, w.query, nullptr);
    EXPECT_EQ(StoredIds(w, 1), (std::vector<long>{0, 2, 3, 0, 2, 0, 3, 0, 2}));
}

TEST(DuplicatesDetection, RefindAfterEditing)
{
    Workspace w;
    w.Add({1, 1, 1, 0, "1", "1", "SO", {}, 1});
    w.Add({1, 2, 2, 0, "1", "1", "SO", {}, 1});
    w.Add({2, 3, 3, 0});
    w.Add({2, 3, 3, 0});
    auto none = RefindDuplicatesAfterDataEditing(w.db, w.media, 2, runtime::Array1<long>(), w.layout, true);
    EXPECT_EQ(none.UBound(), 0);
    EXPECT_FALSE(none(0));
    auto found = RefindDuplicatesAfterDataEditing(w.db, w.media, 2, runtime::Array1<long>{1, 2}, w.layout, true);
    EXPECT_FALSE(found(1));
    EXPECT_TRUE(found(2));
    EXPECT_EQ(StoredIds(w, 1), (std::vector<long>{0, 0}));
    EXPECT_EQ(StoredIds(w, 2), (std::vector<long>{1, 1}));
}

// Retrieval reads plain samples as DuplicateID 0; a row holding Null must be numbered by both
// searches, or it drops out of every analysis.
TEST(DuplicatesDetection, StoredNullsAreWritten)
{
    Workspace w;
    w.Add({1, 1, 1, 0});
    w.Add({1, 2, 2, 0});
    w.Add({1, 2, 2, 0});
    w.Add({2, 5, 5, 0});
    w.db.Execute("UPDATE [Selected Data] SET [DuplicateID] = Null");

    FindDuplicateSamples(w.db, w.media, 2, w.layout, true, w.query, nullptr);
    EXPECT_EQ(StoredIds(w, 1), (std::vector<long>{0, 2, 2}));
    EXPECT_EQ(StoredIds(w, 2), (std::vector<long>{0}));
    const auto samples = modDataQuery::RetrieveSelectedData(w.db, w.media, w.duplicates, 2, 1, w.query, w.layout, true);
    EXPECT_EQ(samples.Count, 2);  // the plain sample and the group

    w.db.Execute("UPDATE [Selected Data] SET [DuplicateID] = Null WHERE [ChemicalId] = 2");
    RefindDuplicatesAfterDataEditing(w.db, w.media, 2, runtime::Array1<long>{2}, w.layout, true);
    EXPECT_EQ(StoredIds(w, 2), (std::vector<long>{0}));
}

TEST(DuplicatesPooling, ValueOptionsWithNondetects)
{
    auto row = [](double value, bool detected) {
        DuplicateGroupRow r;
        r.Value = dao::Value(value);
        r.Detected = detected;
        return r;
    };
    struct Case {
        std::vector<DuplicateGroupRow> rows;
        qint32 valueOption, nondetect;
        double value;
        bool detected;
    };
    const Case cases[] = {
        {{row(10, true), row(4, false)}, 1, 1, 6, true},
        {{row(8, false), row(8, true)}, 0, 2, 8, true},
        {{row(8, false), row(5, true)}, 0, 2, 8, false},
        {{row(8, false), row(5, true)}, 0, 0, 5, true},
        {{row(8, false), row(5, true)}, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        const auto reduced = ReduceDuplicateGroup(ChooseDuplicateGroupRows(c.rows, 0), c.valueOption, c.nondetect);
        EXPECT_EQ(reduced.Value, c.value);
        EXPECT_EQ(reduced.Detected, c.detected);
    }
    DuplicateGroupRow empty;
    empty.Value = dao::Value();
    EXPECT_THROW(ReduceDuplicateGroup(ChooseDuplicateGroupRows({empty}, 0), 0, 2), dao::DaoError);
    EXPECT_THROW(ChooseDuplicateGroupRows({}, -1), dao::DaoError);
}

TEST(DuplicatesPooling, SelectOneGroupUnderTheQuery)
{
    Workspace w;
    const QDateTime late(QDate(2021, 6, 1), QTime(9, 15));
    w.Add({1, 5, 5, 0, "2", "1", "SO", QDateTime(QDate(2021, 5, 1), QTime()), 1});
    w.Add({1, 5, 5, 0, "6", "0", "SO", late, 1});
    w.Add({1, 5, 5, 0, "4", "1", "SO", late, 1});
    const auto criteria = modDataQuery::BuildDataQueryCriteria(w.media, 3, 1, w.query, w.layout);
    auto latestDetected = SelectDuplicateGroupRecords(w.db, criteria, 2, 1, w.layout);
    EXPECT_EQ(latestDetected.AppliedOption, 2);
    ASSERT_EQ(latestDetected.Rows.size(), 1u);
    EXPECT_EQ(latestDetected.Rows[0].Value.toDouble(), 4);
    auto latest = SelectDuplicateGroupRecords(w.db, criteria, 3, 1, w.layout);
    EXPECT_EQ(latest.Rows.size(), 2u) << "ties on the latest date all count";
    auto ids = ListDuplicateGroupIDs(w.db, criteria);
    EXPECT_EQ(ids.UBound(), 1);
    EXPECT_EQ(ids(1), 1);
}
