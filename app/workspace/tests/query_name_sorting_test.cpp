/*
 * Covers the lists of contaminant names behind a query: sorting them with their numbers, choosing
 * those of one medium, reading them from an index table, and saving which are included. Each test
 * works on a new database of its own, and the arrays are read from index 1.
 */
#include "app/workspace/query/modContaminantInclusion.h"
#include "app/workspace/query/modNameSorting.h"

#include "platform/dao/DaoError.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modNameSorting;
using runtime::Array1;

namespace {

// The order of the members matters: folder must exist when the initializer of db asks it for a
// path, and it is destroyed after db.
struct Db {
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("w.pxa"));
};

} // namespace

TEST(QueryNameSorting, CaseInsensitiveEnglishOrderWithIds)
{
    Db w;
    // A table of this name already in the database must neither stop the sort nor be there
    // afterwards.
    dao::TableDef leftover("AlphabeticalNames");
    leftover.AppendField(dao::Field("Name", dao::FieldType::Text));
    w.db.TableDefs().Append(leftover);

    Array1<QString> names{"Copper", "benzene", "arsenic", "BENZENE", "Zinc"};
    Array1<long> ids{11, 12, 13, 14, 15};
    Array1<QString> sorted;
    Array1<long> sortedIds;
    SortNamesAlphabetically(w.db, names, ids, sorted, sortedIds);
    ASSERT_EQ(sorted.UBound(), 5);
    EXPECT_EQ(sorted(1), "arsenic");
    // The two spellings of benzene are equal to the sort, so either may come first and the check
    // ignores case.
    EXPECT_EQ(sorted(2).toLower(), "benzene");
    EXPECT_EQ(sorted(3).toLower(), "benzene");
    EXPECT_EQ(sorted(4), "Copper");
    // Numbers travel with their names: Copper comes in first with 11 and ends up fourth, still
    // with 11.
    EXPECT_EQ(sortedIds(4), 11);
    EXPECT_EQ(sortedIds(5), 15);
    EXPECT_FALSE(w.db.TableDefs().Contains("AlphabeticalNames"));

    // Empty input leaves the output array as it was instead of clearing it.
    Array1<QString> untouched{"kept"};
    SortNamesAlphabetically(w.db, Array1<QString>(), Array1<long>(), untouched, sortedIds);
    EXPECT_EQ(untouched(1), "kept");
}

TEST(QueryNameSorting, IncludedContaminantsOfOneMedium)
{
    Db w;
    MediaContaminantArray lists;
    lists.ReDim(12);
    Array1<QString> names(0, 12);
    Array1<bool> included(0, 12);
    names(2) = "Toluene";
    names(5) = "lead";
    names(7) = "Arsenic";
    // The first index is the position in the list and the second the medium: medium 2 lists
    // contaminants 2, 5 and 7.
    lists(1, 2) = 2;
    lists(2, 2) = 5;
    lists(3, 2) = 7;
    included(2) = true;
    included(7) = true;
    Array1<QString> sorted;
    Array1<long> ids;
    // With the filter on, "lead" (5) drops out, since its flag was never set; Arsenic (7) then
    // comes before Toluene (2).
    SortIncludedContaminantNames(w.db, 3, included, true, lists, 2, names, sorted, ids);
    ASSERT_EQ(sorted.UBound(), 2);
    EXPECT_EQ(ids(1), 7);
    EXPECT_EQ(ids(2), 2);
    // Without the filter the flags do not count, and "lead" sorts between Arsenic and Toluene
    // despite its small letter.
    SortIncludedContaminantNames(w.db, 3, included, false, lists, 2, names, sorted, ids);
    ASSERT_EQ(sorted.UBound(), 3);
    EXPECT_EQ(sorted(2), "lead");
    included(2) = included(7) = false;
    SortIncludedContaminantNames(w.db, 3, included, true, lists, 2, names, sorted, ids);
    // When nothing is included the result is emptied down to an upper bound of 0, so the three
    // names of the previous call do not linger.
    EXPECT_EQ(sorted.UBound(), 0);
}

TEST(QueryNameSorting, ReadAnalysisIndexTable)
{
    Db w;
    dao::TableDef t("General Indexes");
    t.AppendField(dao::Field("Officially Assigned", dao::FieldType::Boolean));
    t.AppendField(dao::Field("Assigned Contaminant Names", dao::FieldType::Text));
    t.AppendField(dao::Field("Assigned CasNumbers", dao::FieldType::Text));
    t.AppendField(dao::Field("Index", dao::FieldType::Long));
    t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
    t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
    w.db.TableDefs().Append(t);
    w.db.Execute("INSERT INTO [General Indexes] VALUES (?, ?, ?, ?, ?)", {true, "Lead", "7439-92-1", qint32(4), qint32(1)});
    w.db.Execute("INSERT INTO [General Indexes] VALUES (?, ?, ?, ?, ?)",
                 {false, "Zinc", dao::Value(), dao::Value(), qint32(2)});

    // The size of this array decides how many rows are read. The last nine entries are pooled
    // items, so an upper bound of 11 takes 11 - 9 = 2 rows from the table.
    Array1<QString> names(0, 11), cas;
    Array1<bool> matched;
    Array1<long> indices;
    ReadAnalysisIndexTable(w.db, "General Indexes", names, cas, matched, indices);
    EXPECT_EQ(names(1), "Lead");
    EXPECT_EQ(cas(1), "7439-92-1");
    EXPECT_TRUE(matched(1));
    EXPECT_EQ(indices(1), 4);
    // Nulls in the table are read as an empty text and as index 0.
    EXPECT_TRUE(cas(2).isEmpty());
    EXPECT_EQ(indices(2), 0);
    EXPECT_EQ(names(3), "Pooled Data");
    EXPECT_EQ(names(11), "Pooled Data");

    // With nine entries there is no room for a contaminant, and the first is already a pooled
    // item.
    Array1<QString> pooledOnly(0, 9);
    ReadAnalysisIndexTable(w.db, "General Indexes", pooledOnly, cas, matched, indices);
    EXPECT_EQ(pooledOnly(1), "Pooled Data");

    // Twelve entries ask for 12 - 9 = 3 rows where the table holds two, which is an error and not
    // a shorter list.
    Array1<QString> tooMany(0, 12);
    EXPECT_THROW(ReadAnalysisIndexTable(w.db, "General Indexes", tooMany, cas, matched, indices), dao::DaoError);
    EXPECT_EQ(tooMany(2), "Zinc") << "rows before the missing one are filled";
}

TEST(QueryContaminantInclusion, SaveContaminantsCurrentlyIncluded)
{
    Db w;
    Array1<bool> included(0, 11);
    included(1) = true;
    included(11) = true;
    ASSERT_TRUE(modContaminantInclusion::SaveContaminantsCurrentlyIncluded(w.db, included));
    // Saving again replaces the earlier rows: there are 11 afterwards, not 22, and the first
    // carries the new flag.
    included(1) = false;
    ASSERT_TRUE(modContaminantInclusion::SaveContaminantsCurrentlyIncluded(w.db, included));
    auto rs = w.db.OpenRecordset("SELECT [Included], [ChemicalID] FROM [Contaminants Currently Included] ORDER BY [ChemicalID]");
    std::vector<int> flags;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        flags.push_back(rs.Fields(0).Value().toLong());
    ASSERT_EQ(flags.size(), 11u);
    EXPECT_EQ(flags[0], 0);
    // An included contaminant is stored as -1, an excluded one as 0.
    EXPECT_EQ(flags[10], -1);
    EXPECT_THROW(modContaminantInclusion::SaveContaminantsCurrentlyIncluded(w.db, Array1<bool>()), std::out_of_range);
}
