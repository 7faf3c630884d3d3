/*
 * Checks how sets of eleven correlation models are stored, one set to a row of the Correlation
 * Modeling Table. The tests cover the field layout, the default rows, a round trip of a partly
 * filled set, and the in-memory routines that clear or default a set. Positions in the collection
 * run from 1 to 11 while the field name suffixes run from 0 to 10, so the model at position 4 is
 * stored in the fields ending in 3. The value -999 stands for a number that isn't set.
 */
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsCorrelationModels.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

class CorrelationTableTest : public ::testing::Test {
protected:
    void SetUp() override { CreateCorrelationModelingTable(db); }

    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

// Every number of a structure, in one list, for comparing.
std::vector<double> Numbers(const clsBasicCorrelationModel& m)
{
    // The list has 17 entries: the nugget plus eight numbers for each of the two structures.
    // Cutoff key and three-dimensional flag are left out, so tests check those separately.
    std::vector<double> v{m.Nugget()};
    for (const clsBaseCorrelationModelParameters* s : {&m.FirstModel(), &m.SecondModel()}) {
        v.insert(v.end(), {s->MajorRange(), s->MinorRange(), s->HorizontalAngle(), s->VerticalAngle(),
                           s->RotationAboutMajorAxis(), double(s->StructureId()), s->Contribution(), s->ZRange()});
    }
    return v;
}

TEST_F(CorrelationTableTest, TableLayout)
{
    const dao::TableDef table = db.TableDefs().Item("Correlation Modeling Table");
    // One leading field plus 18 for each of eleven slots: 1 + 11 * 18 = 199. The 18 are the cutoff
    // key, the nugget and eight numbers for each of two structures.
    ASSERT_EQ(table.Fields().size(), 199u);
    EXPECT_EQ(table.Fields()[1].Name(), "Cutoff Key 0");
    EXPECT_EQ(table.Fields()[13].Name(), "First Structure 0");
    EXPECT_EQ(table.Fields()[13].Type(), dao::FieldType::Long);
    EXPECT_EQ(table.Fields()[198].Name(), "Second Z Range 10");
}

TEST_F(CorrelationTableTest, DefaultRows)
{
    WriteDefaultCorrelationModels(2, db);
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Correlation Modeling Table]").Fields(0).Value().toLong(), 2);
    dao::Recordset row = modTableBuilder::OpenIndexed(db, "Correlation Modeling Table");
    modTableBuilder::SeekRow(row, 2);
    // Slot 0 has the key OK and the later slots have -1E+20, held as text.
    EXPECT_EQ(row.Fields("Cutoff Key 0").Value().toString(), "OK");
    EXPECT_EQ(row.Fields("Cutoff Key 10").Value().toString(), "-1E+20");
    EXPECT_EQ(row.Fields("Second Structure 7").Value().toLong(), -999);
    EXPECT_EQ(row.Fields("Nugget 3").Value().toDouble(), -999);
}

TEST_F(CorrelationTableTest, FittedModelsRoundTripWithoutTouchingTheThreeDimensionalFlag)
{
    colStructuralModels sets;
    clsCorrelationModels& saved = *sets.Add("1");
    // Position 4 belongs to the fields with suffix 3, hence the variable's name.
    clsBasicCorrelationModel& slot3 = *saved.BasicCorrelationModels().Item(4);
    slot3.setlsCutoffKey("2.5");
    slot3.setNugget(0.1);
    slot3.FirstModel().setStructureId(1);
    slot3.FirstModel().setMajorRange(120);
    slot3.FirstModel().setMinorRange(60);
    slot3.FirstModel().setHorizontalAngle(45);
    slot3.FirstModel().setContribution(0.9);
    slot3.FirstModel().setZRange(3);
    // A nugget of 0 is a real value and must not come back as the unset -999.
    saved.BasicCorrelationModels().Item(1)->setNugget(0);
    SaveAllCorrelationModels(db, 1, sets);

    clsCorrelationModels loaded;
    // The flag is set only on the receiving object. It isn't part of the row, so the load has to
    // leave it true.
    loaded.BasicCorrelationModels().Item(4)->setThreeDimensionalModel(true);
    LoadCorrelationModel(db, 1, loaded.BasicCorrelationModels());
    for (qint32 position = 1; position <= 11; ++position) {
        const clsBasicCorrelationModel& a = *saved.BasicCorrelationModels().Item(position);
        const clsBasicCorrelationModel& b = *loaded.BasicCorrelationModels().Item(position);
        EXPECT_EQ(b.lsCutoffKey(), a.lsCutoffKey());
        EXPECT_EQ(Numbers(b), Numbers(a)) << position;
    }
    // The second structure was never filled in, so it travels through the table as -999.
    EXPECT_EQ(loaded.BasicCorrelationModels().Item(4)->SecondModel().StructureId(), -999);
    EXPECT_TRUE(loaded.BasicCorrelationModels().Item(4)->ThreeDimensionalModel());

    // Saving an index without a row adds it; a load of a missing row changes nothing.
    clsCorrelationModels untouched;
    untouched.BasicCorrelationModels().Item(2)->setNugget(5);
    // Only row 1 was saved. Loading row 2 throws before it changes the set, so the nugget of 5
    // stays.
    EXPECT_THROW(LoadCorrelationModel(db, 2, untouched.BasicCorrelationModels()), dao::DaoError);
    EXPECT_EQ(untouched.BasicCorrelationModels().Item(2)->Nugget(), 5);
}

TEST(CorrelationDefaults, DefaultSetAndClearing)
{
    clsCorrelationModels set;
    // Values are changed in all eleven models first; otherwise a routine that did nothing could
    // pass.
    for (qint32 position = 1; position <= 11; ++position) {
        clsBasicCorrelationModel& m = *set.BasicCorrelationModels().Item(position);
        m.setlsCutoffKey("7");
        m.setNugget(1);
        m.SecondModel().setZRange(2);
        m.FirstModel().setStructureId(3);
    }
    // Clearing resets the 17 numbers and keeps the cutoff key, whereas SetDefaultCorrelationModels
    // below resets the key too.
    ClearBasicCorrelationModel(*set.BasicCorrelationModels().Item(2));
    EXPECT_EQ(set.BasicCorrelationModels().Item(2)->lsCutoffKey(), "7");
    EXPECT_EQ(Numbers(*set.BasicCorrelationModels().Item(2)), std::vector<double>(17, -999));

    SetDefaultCorrelationModels(set);
    EXPECT_EQ(set.BasicCorrelationModels().Item(1)->lsCutoffKey(), "OK");
    for (qint32 position = 1; position <= 11; ++position) {
        const clsBasicCorrelationModel& m = *set.BasicCorrelationModels().Item(position);
        if (position > 1) {
            EXPECT_EQ(m.lsCutoffKey(), "-1E+20");
        }
        EXPECT_EQ(Numbers(m), std::vector<double>(17, -999));
    }
}

}  // namespace
