/*
 * Checks how sets of variography parameters are stored in the "Variography Table", one row per
 * set. A set has eleven slots, 0 to 10, and each slot's values are spread over columns whose names
 * are worked out from their position. The fixture creates the table before each of its tests,
 * which then save, load or write default rows and compare the slots. The last test works on a set
 * in memory only.
 */
#include "app/workspace/tables/modDatabaseOperations_Variography.h"

#include "app/modelling/parameters/clsSetOfVariographyParameters.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/modelling/parameters/colSetOfVariographyParameters.h"
#include "app/modelling/parameters/colVariographyParameters.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace modDatabaseOperations;

namespace {

class VariographyTableTest : public ::testing::Test {
protected:
    // The table already exists when a test body starts, so creating it again there is an error.
    void SetUp() override { CreateVariographyTable(db); }

    // Declared before the database so that it is destroyed after it; the database file lies in
    // this folder.
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

clsVariographyParameters& SlotOf(const clsSetOfVariographyParameters& set, qint32 slot)
{
    // Slots count from 0 but the collection counts from 1. The reference leads to the set's own
    // object, so setting a value through it changes the set.
    return *set.VariographyParameterCollection()->Item(slot + 1);
}

// Every stored value of a slot, as text, for comparing.
QStringList Stored(const clsVariographyParameters& s)
{
    // Three texts and eighteen numbers per slot. The parameterized flags are left out because the
    // table does not store them. Seventeen significant digits tell any two different doubles
    // apart, so equal text means equal numbers.
    QStringList v{s.CutoffKey(), s.MajorDirectionCaption(), s.MinorDirectionCaption()};
    for (double d : {double(s.MajorDirectionLagNumber()), double(s.MinorDirectionLagNumber()),
                     s.MajorDirectionLagLength(), s.MinorDirectionLagLength(), s.MajorDirectionLagTolerance(),
                     s.MinorDirectionLagTolerance(), s.MajorDirectionHorizontalAngle(), s.MinorDirectionHorizontalAngle(),
                     s.MajorDirectionHorizontalAngleTolerance(), s.MinorDirectionHorizontalAngleTolerance(),
                     s.MajorDirectionHorizontalBandwidth(), s.MinorDirectionHorizontalBandwidth(),
                     s.MajorDirectionZAngle(), s.MinorDirectionZAngle(), s.MajorDirectionZAngleTolerance(),
                     s.MinorDirectionZAngleTolerance(), s.MajorDirectionZBandwidth(), s.MinorDirectionZBandwidth()})
        v << QString::number(d, 'g', 17);
    return v;
}

TEST_F(VariographyTableTest, FieldNamesAndOrder)
{
    const dao::TableDef table = db.TableDefs().Item("Variography Table");
    // One column for the row's index, 11 cutoff keys, and ten groups of 22 (11 slots in two
    // directions): 1 + 11 + 220 = 232.
    ASSERT_EQ(table.Fields().size(), 232u);
    for (qint32 position = 1; position <= 232; ++position)
        EXPECT_EQ(table.Fields()[std::size_t(position - 1)].Name(), VariographyFieldName(position));
    // Within a group the direction changes fastest. The first group starts at 13, so slot 10,
    // direction 1 is at 13 + 10 * 2 = 33. There the slot and direction digits are simply joined,
    // giving "101". Position 79 is 13 + 3 * 22, the start of the fourth group.
    const struct {
        qint32 position;
        const char* name;
    } named[] = {{2, "CutoffKey 0"},
                 {12, "CutoffKey 10"},
                 {13, "LagNumber_Cutoff_01"},
                 {14, "LagNumber_Cutoff_02"},
                 {15, "LagNumber_Cutoff_11"},
                 {33, "LagNumber_Cutoff_101"},
                 {79, "Angle_Cutoff0_Direction_1"},
                 {210, "ZBandwidth_Cutoff10_Direction_2"},
                 {232, "Legend_Cutoff10_Direction_2"}};
    for (const auto& n : named)
        EXPECT_EQ(VariographyFieldName(n.position), n.name);
    // A caption may be empty but a cutoff key may not; the saving tests below rely on both.
    EXPECT_TRUE(table.FieldByName("Legend_Cutoff3_Direction_1").AllowZeroLength());
    EXPECT_FALSE(table.FieldByName("CutoffKey 3").AllowZeroLength());
    EXPECT_EQ(table.FieldByName("LagNumber_Cutoff_31").Type(), dao::FieldType::Long);
    EXPECT_THROW(CreateVariographyTable(db), dao::DaoError);
}

TEST_F(VariographyTableTest, SetRoundTripsAllValuesButNotTheFlags)
{
    colSetOfVariographyParameters sets;
    auto saved = std::make_shared<clsSetOfVariographyParameters>();
    // Gives every slot a key that is not empty, without which the row could not be stored.
    SetDefaultVariographyParameters(*saved);
    clsVariographyParameters& slot3 = SlotOf(*saved, 3);
    slot3.setCutoffKey("12.5");
    slot3.setMajorDirectionCaption("Major 12.5");
    slot3.setMajorDirectionLagNumber(10);
    slot3.setMinorDirectionLagNumber(8);
    slot3.setMajorDirectionLagLength(25.5);
    // Major and minor values differ, so a swap of the two directions would show in the comparison.
    slot3.setMinorDirectionZBandwidth(0.125);
    slot3.setMajorDirectionHorizontalAngle(90);
    // This flag and the one on the set are turned on to show that they do not come back from the
    // table.
    slot3.setMajorDirectionParameterized(true);
    saved->setUseOnlySelectedDataForVariogram(true);
    sets.Add(saved, "1");
    SaveAllVariographyParameters(db, 1, sets);
    SaveVariographyParameters(db, 1, *saved);  // the same index twice keeps one row
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Variography Table]").Fields(0).Value().toLong(), 1);

    clsSetOfVariographyParameters loaded;
    LoadVariographyParameters(db, 1, loaded);
    for (qint32 slot = 0; slot <= 10; ++slot)
        EXPECT_EQ(Stored(SlotOf(loaded, slot)), Stored(SlotOf(*saved, slot))) << slot;
    EXPECT_FALSE(SlotOf(loaded, 3).MajorDirectionParameterized());
    EXPECT_FALSE(loaded.UseOnlySelectedDataForVariogram());
    // The empty caption comes back as empty text.
    EXPECT_EQ(SlotOf(loaded, 3).MinorDirectionCaption(), "");
}

TEST_F(VariographyTableTest, DefaultRowsAndMissingRows)
{
    // Writes rows 1 to 3: the third loads below, and the fourth does not exist.
    WriteDefaultVariographyParameters(db, 3);
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Variography Table]").Fields(0).Value().toLong(), 3);
    clsSetOfVariographyParameters loaded;
    // Values other than the defaults, so the checks show that loading overwrites what a set
    // already holds.
    SlotOf(loaded, 2).setCutoffKey("4");
    SlotOf(loaded, 2).setMajorDirectionLagNumber(5);
    LoadVariographyParameters(db, 3, loaded);
    EXPECT_EQ(SlotOf(loaded, 0).CutoffKey(), "OK");
    EXPECT_EQ(SlotOf(loaded, 2).CutoffKey(), "-1E+20");
    EXPECT_EQ(SlotOf(loaded, 2).MajorDirectionLagNumber(), -999);

    SlotOf(loaded, 2).setCutoffKey("4");
    EXPECT_THROW(LoadVariographyParameters(db, 4, loaded), dao::DaoError);
    // The missing row raises before the set is touched, so the caller's values survive.
    EXPECT_EQ(SlotOf(loaded, 2).CutoffKey(), "4");

    // A slot with an empty key cannot be stored; the row keeps what it held.
    SlotOf(loaded, 5).setCutoffKey("");
    // A 9 found after reloading would mean that part of the row had been written before the empty
    // key was refused.
    SlotOf(loaded, 5).setMajorDirectionLagNumber(9);
    EXPECT_THROW(SaveVariographyParameters(db, 3, loaded), dao::DaoError);
    clsSetOfVariographyParameters again;
    // Loads into a new set, because the one in memory still has the 9.
    LoadVariographyParameters(db, 3, again);
    EXPECT_EQ(SlotOf(again, 5).MajorDirectionLagNumber(), -999);
}

TEST(VariographyDefaults, ClearKeepsTheKeyAndDefaultResetsEveryKey)
{
    clsSetOfVariographyParameters set;
    for (qint32 slot = 0; slot <= 10; ++slot) {
        // Every slot, slot 0 included, gets the same key, so the defaults must tell slot 0 from
        // the others by themselves.
        SlotOf(set, slot).setCutoffKey("3");
        SlotOf(set, slot).setMinorDirectionLagLength(4);
        SlotOf(set, slot).setMajorDirectionCaption("x");
        SlotOf(set, slot).setMinorDirectionParameterized(true);
    }
    // Clearing resets one slot's numbers to -999, empties its captions and drops its flags, but
    // leaves the key, so the slot still belongs to its cutoff.
    ClearVariographyParameters(SlotOf(set, 4));
    EXPECT_EQ(SlotOf(set, 4).CutoffKey(), "3");
    EXPECT_EQ(SlotOf(set, 4).MinorDirectionLagLength(), -999);
    EXPECT_EQ(SlotOf(set, 4).MajorDirectionCaption(), "");
    EXPECT_FALSE(SlotOf(set, 4).MinorDirectionParameterized());

    SetDefaultVariographyParameters(set);
    // Slot 0 has a default key of its own; slots 1 to 10 share another.
    EXPECT_EQ(SlotOf(set, 0).CutoffKey(), "OK");
    for (qint32 slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(SlotOf(set, slot).CutoffKey(), "-1E+20");
        EXPECT_EQ(SlotOf(set, slot).MinorDirectionLagLength(), -999);
    }
}

}  // namespace
