/*
 * Checks loading and saving of the per-contaminant settings in the Data Summary table. Each test
 * starts from hand-built rows and in-memory arrays preset to values that differ from the stored
 * ones, so an item that isn't loaded shows up. Loading fills names, CAS numbers, flags,
 * interpolation schemes and media; saving writes all of these except the media. Both take the
 * number of contaminants, here 2, and leave the pooled rows after them alone.
 */
#include "app/workspace/tables/modDatabaseOperations_DataSummary.h"

#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace modDatabaseOperations;
using namespace modTableBuilder;

namespace {

// "Data Summary" as workspace creation leaves it for two contaminants (one soil, one
// groundwater) and the nine pooled items.
class DataSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<dao::Field> fields;
        // All settings are text fields, flags and media codes included, so loading has to convert
        // them.
        for (const char* name : {"Name", "CASNumber", "ContaminantIsIncluded", "Log Transformed", "Interpolation Method",
                                 "MediaType"})
            fields.push_back(TextField(name, true));
        fields.push_back(LongField(TableIndexer));
        std::vector<Row> rows = {
            {{"Name", "Lead"}, {"CASNumber", "7439-92-1"}, {"ContaminantIsIncluded", true},
             {"Log Transformed", "0"}, {"Interpolation Method", "2"}, {"MediaType", "2"}, {TableIndexer, 1}},
            {{"Name", "Benzene"}, {"CASNumber", ""}, {"ContaminantIsIncluded", true},
             {"Log Transformed", "0"}, {"Interpolation Method", "2"}, {"MediaType", "3"}, {TableIndexer, 2}}};
        // Pooled rows get just a name and an index, which leaves their other fields null.
        for (qint32 pooled = 3; pooled <= 11; ++pooled)
            rows.push_back({{"Name", "Pooled"}, {TableIndexer, pooled}});
        CreateTable(db, DefineTable("Data Summary", fields), rows);
        // Parameters are looked up by the row number as text, "1" to "11".
        for (qint32 i = 1; i <= 11; ++i)
            parameters.Add(QString::number(i), std::make_shared<clsGeospatialParameters>());
    }

    void Load()
    {
        LoadDataSummary(db, 2, names, cas, included, logged, parameters, media);
    }

    dao::Value Cell(qint32 row, const QString& field)
    {
        dao::Recordset table = OpenIndexed(db, "Data Summary");
        SeekRow(table, row);
        return table.Fields(field).Value();
    }

    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
    colGeospatialParameters parameters;
    // A brace list fills the array from index 1, so the first two entries belong to the two
    // contaminants and the third is spare.
    runtime::Array1<QString> names{"", "", ""}, cas{"keep", "keep", ""};
    // The flags start out opposite to the stored ones: inclusion is stored as true, log
    // transformation as "0".
    runtime::Array1<bool> included{false, false, false}, logged{true, true, false};
    runtime::Array1<qint32> media{0, 0, 0};
};

TEST_F(DataSummaryTest, CreationRowsLoad)
{
    Load();
    EXPECT_EQ(names[1], "Lead");
    EXPECT_EQ(cas[1], "7439-92-1");
    EXPECT_EQ(cas[2], "keep");  // an empty CAS number leaves memory as it was
    EXPECT_TRUE(included[2]);
    EXPECT_FALSE(logged[1]);   // "0" from creation
    EXPECT_EQ(parameters.Item("2")->ChosenInterpolationScheme(), 2);
    EXPECT_EQ(media[1], 2);
    EXPECT_EQ(media[2], 3);
}

TEST_F(DataSummaryTest, SavedSettingsRoundTripAndMediaStay)
{
    names = {"Lead (total)", "Benzene"};
    cas = {"7439-92-1", "71-43-2"};
    included = {false, true};
    logged = {true, false};
    // Media aren't passed to the save, so these nines must never reach the table; row 2 still
    // holds 3 afterwards.
    media = {9, 9};
    parameters.Item("1")->setChosenInterpolationScheme(4);
    parameters.Item("2")->setChosenInterpolationScheme(3);
    SaveDataSummary(db, 2, logged, included, parameters, names, cas);
    EXPECT_EQ(Cell(1, "Interpolation Method").toString(), "4");
    EXPECT_EQ(Cell(2, "MediaType").toString(), "3");
    EXPECT_EQ(Cell(3, "Name").toString(), "Pooled");
    // Row 3 lies past the count of 2, so the save must not fill its null flag.
    EXPECT_TRUE(Cell(3, "ContaminantIsIncluded").isNull());

    names = {"", ""};
    cas = {"", ""};
    // The flags are reversed and scheme 1 is reset, so the checks below pass only if the load
    // really supplies the values.
    included = {true, false};
    logged = {false, true};
    parameters.Item("1")->setChosenInterpolationScheme(0);
    Load();
    EXPECT_EQ(names[1], "Lead (total)");
    EXPECT_EQ(cas[2], "71-43-2");
    EXPECT_FALSE(included[1]);
    EXPECT_TRUE(included[2]);
    EXPECT_TRUE(logged[1]);
    EXPECT_FALSE(logged[2]);
    EXPECT_EQ(parameters.Item("1")->ChosenInterpolationScheme(), 4);
    EXPECT_EQ(media[1], 2);
}

TEST_F(DataSummaryTest, FlagTextsAndBlankFields)
{
    // Row 1 mixes cases: a null log flag must load as false although memory holds true, and "-1"
    // counts as true for inclusion. The field name differs in case from the created one and still
    // matches.
    db.Execute("UPDATE [Data Summary] SET [Log Transformed] = ?, [Interpolation Method] = ?, [ContaminantisIncluded] = ? "
               "WHERE [TableIndexer] = 1",
               {dao::Value::Null(), "", "-1"});
    db.Execute("UPDATE [Data Summary] SET [Log Transformed] = ? WHERE [TableIndexer] = 2", {"TRUE"});
    // This scheme must survive the load, as row 1 offers none to replace it.
    parameters.Item("1")->setChosenInterpolationScheme(5);
    Load();
    EXPECT_FALSE(logged[1]);
    EXPECT_TRUE(logged[2]);
    EXPECT_TRUE(included[1]);
    EXPECT_EQ(parameters.Item("1")->ChosenInterpolationScheme(), 5);
}

TEST_F(DataSummaryTest, LoadingStopsAtAnEmptyInclusionFlag)
{
    db.Execute("UPDATE [Data Summary] SET [ContaminantIsIncluded] = '' WHERE [TableIndexer] = 2");
    // Within a row the name is read before the inclusion flag and the media type after it. Row 1
    // is therefore complete, while row 2 has its name but still media 0.
    EXPECT_THROW(Load(), dao::DaoError);
    EXPECT_EQ(names[1], "Lead");
    EXPECT_EQ(media[1], 2);
    EXPECT_EQ(names[2], "Benzene");  // read before the flag
    EXPECT_EQ(media[2], 0);
}

}  // namespace
