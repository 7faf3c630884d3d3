#include "ConversionFixture.h"

#include "app/workspace/conversion/modConvertCorrelationModels.h"
#include "app/workspace/conversion/modConvertVariography.h"

using modConvertCorrelationModels::ConvertVersionOneCorrelationModels;
using modConvertCorrelationModels::ConvertVersionTwoCorrelationModels;
using modConvertVariography::ConvertVersionOneVariographyTables;
using modConvertVariography::ConvertVersionTwoVariographyTables;

namespace {

const QString Vario = "Variography Table";
const QString Corr = "Correlation Modeling Table";
const QString Placeholder = "-1E+20";

// The keys of slots 0 to 10 of a contaminant's row.
QStringList Keys(ConversionFixture& f, const QString& table, const QString& stem, int row)
{
    QStringList keys;
    for (int k = 0; k <= 10; ++k)
        keys << f.Column(table, stem + QString::number(k))[row - 1];
    return keys;
}

QStringList Expected(const QStringList& used)
{
    QStringList keys = {"OK"};
    keys << used;
    while (keys.size() < 11)
        keys << Placeholder;
    return keys;
}

struct VariographyConversion : ConversionFixture {};

TEST_F(VariographyConversion, VersionOneWithoutTablesGivesEveryContaminantTheStartingSlots)
{
    old.Miscellaneous(2, {});
    old.CurrentCutoffs({{1.5}, {}});
    ConvertVersionOneVariographyTables(db);
    EXPECT_EQ(Column(Vario, "TableIndexer"), QStringList({"1", "2"}));
    EXPECT_EQ(Keys(*this, Vario, "CutoffKey ", 1), Expected({}));  // keys come from columns, and there are none
    EXPECT_EQ(Column(Vario, "LagNumber_Cutoff_01"), QStringList({"-999", "-999"}));
    EXPECT_EQ(Column(Vario, "ZBandwidth_Cutoff10_Direction_2"), QStringList({"-999", "-999"}));
    EXPECT_EQ(Column(Vario, "Legend_Cutoff0_Direction_1"), QStringList({"", ""}));
}

TEST_F(VariographyConversion, VersionOneColumnsFillTheirOwnersSlotsAndTheLaterTableWins)
{
    old.Miscellaneous(3, {});
    old.SetMiscellaneous(6, "Original File Name", "2");
    old.CurrentCutoffs({{0.5, -999.0, 2.0}, {}, {7.0}});
    // Column 1 is contaminant 1, column 2 contaminant 2; table 2 names contaminant 2 again.
    OldWorkspaceBuilder::ColumnCells first = {{1, "1"},   {24, "2.5"},  {25, "3.5"}, {35, "10"},  {46, "5"},
                                              {101, "45"}, {102, "135"}, {103, "999"}, {104, "999"},
                                              {145, "22.5"}, {365, "Major"}, {366, dao::Value()}, {405, "Slot 10"}};
    old.NumberedColumnTable("Variography Table 1", 408, {first, {{1, "2"}, {24, "8"}}});
    old.NumberedColumnTable("Variography Table 2", 408, {{{1, "2"}, {24, "9"}}});
    ConvertVersionOneVariographyTables(db);

    EXPECT_FALSE(db.TableDefs().Contains("Variography Table 1"));
    EXPECT_FALSE(db.TableDefs().Contains("Variography Table 2"));
    EXPECT_EQ(Column(Vario, "LagNumber_Cutoff_01"), QStringList({"2", "9", "-999"}));
    EXPECT_EQ(Column(Vario, "LagNumber_Cutoff_02")[0], "2");  // both directions share the lags
    EXPECT_EQ(Column(Vario, "LagNumber_Cutoff_11")[0], "4");
    EXPECT_EQ(Column(Vario, "LagDistance_Cutoff_02")[0], "10");
    EXPECT_EQ(Column(Vario, "LagTol_Cutoff_01")[0], "5");
    EXPECT_EQ(Column(Vario, "Angle_Cutoff0_Direction_1")[0], "45");
    EXPECT_EQ(Column(Vario, "Angle_Cutoff0_Direction_2")[0], "135");
    EXPECT_EQ(Column(Vario, "Angle_Cutoff1_Direction_1")[0], "0");  // rows 103 and 104 are not read
    EXPECT_EQ(Column(Vario, "Tolerance_Cutoff0_Direction_1")[0], "22.5");
    EXPECT_EQ(Column(Vario, "Legend_Cutoff0_Direction_1")[0], "Major");
    EXPECT_EQ(Column(Vario, "Legend_Cutoff0_Direction_2")[0], "");
    EXPECT_EQ(Column(Vario, "Legend_Cutoff10_Direction_1")[0], "Slot 10");
    // A cut-off of exactly -999 is no cut-off; contaminant 3 owns no column and keeps the
    // starting keys whatever its cut-offs.
    EXPECT_EQ(Keys(*this, Vario, "CutoffKey ", 1), Expected({".5", Placeholder, "2"}));
    EXPECT_EQ(Keys(*this, Vario, "CutoffKey ", 3), Expected({}));
}

TEST_F(VariographyConversion, VersionTwoRowsTakeTheirColumnsAndKeysFromTheCutoffs)
{
    old.Miscellaneous(2, {});
    old.CurrentCutoffs({{1.5, 2.5, 3.5}, {}});
    old.VersionTwoVariography(2, {{{1, "LagNumber_Cutoff_0"}, 2.5},
                                  {{1, "LagNumber_Cutoff_10"}, 7.0},
                                  {{1, "LagDistance_Cutoff_3"}, 12.0},
                                  {{1, "Angle_Cutoff0_Direction_2"}, 90.0},
                                  {{1, "ZBandwidth_Cutoff2_Direction_1"}, 4.0},
                                  {{1, "Legend_Cutoff0_Direction_1"}, "North"},
                                  {{1, "Legend_Cutoff1_Direction_2"}, dao::Value()},
                                  {{2, "LagTol_Cutoff_4"}, dao::Value()},
                                  {{2, "ZAngle_Cutoff9_Direction_2"}, dao::Value()}});
    ConvertVersionTwoVariographyTables(db);

    EXPECT_FALSE(db.TableDefs().Contains("First Variography Table"));
    EXPECT_FALSE(db.TableDefs().Contains("Second Variography Table"));
    EXPECT_EQ(Keys(*this, Vario, "CutoffKey ", 1), Expected({"1.5", "2.5", "3.5"}));
    EXPECT_EQ(Keys(*this, Vario, "CutoffKey ", 2), Expected({}));
    EXPECT_EQ(Column(Vario, "LagNumber_Cutoff_01")[0], "2");
    EXPECT_EQ(Column(Vario, "LagNumber_Cutoff_102")[0], "7");  // slot 10, minor direction
    EXPECT_EQ(Column(Vario, "LagDistance_Cutoff_31")[0], "12");
    EXPECT_EQ(Column(Vario, "Angle_Cutoff0_Direction_2")[0], "90");
    EXPECT_EQ(Column(Vario, "ZBandwidth_Cutoff2_Direction_1")[0], "4");
    EXPECT_EQ(Column(Vario, "Legend_Cutoff0_Direction_1")[0], "North");
    EXPECT_EQ(Column(Vario, "Legend_Cutoff1_Direction_2")[0], "");  // an empty caption is empty
    // Empty numbers of slots without a cut-off are "not set".
    EXPECT_EQ(Column(Vario, "LagTol_Cutoff_42")[1], "-999");
    EXPECT_EQ(Column(Vario, "ZAngle_Cutoff9_Direction_2")[1], "-999");
}

TEST_F(VariographyConversion, RefusalsNameTheCellAndLeaveTheOldTables)
{
    struct Case {
        const char* what;
        std::function<void(OldWorkspaceBuilder&)> build;
        bool versionOne;
        QString message;
    };
    const std::vector<Case> cases = {
        {"an owner outside the contaminants",
         [](OldWorkspaceBuilder& b) { b.NumberedColumnTable("Variography Table 1", 408, {{{1, "3"}}}); }, true,
         "names contaminant 3"},
        {"an empty owner", [](OldWorkspaceBuilder& b) { b.NumberedColumnTable("Variography Table 1", 408, {{{1, dao::Value()}}}); },
         true, "row 1, field \"1\" of the table \"Variography Table 1\" is empty"},
        {"an empty number of a slot in use",
         [](OldWorkspaceBuilder& b) { b.NumberedColumnTable("Variography Table 1", 408, {{{1, "1"}, {36, dao::Value()}}}); },
         true, "row 36, field \"1\" of the table \"Variography Table 1\" is empty"},
        {"a missing row", [](OldWorkspaceBuilder& b) { b.NumberedColumnTable("Variography Table 1", 300, {{{1, "1"}}}); }, true,
         "has no row 301"},
        {"an empty number of a slot in use, version 2",
         [](OldWorkspaceBuilder& b) { b.VersionTwoVariography(2, {{{2, "Angle_Cutoff1_Direction_1"}, dao::Value()}}); },
         false, "row 2, field \"Angle_Cutoff1_Direction_1\" of the table \"First Variography Table\" is empty"},
        {"a contaminant without a row", [](OldWorkspaceBuilder& b) { b.VersionTwoVariography(1); }, false,
         "\"First Variography Table\" has no row 2"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder caseFolder;
        dao::Database caseDb = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
        OldWorkspaceBuilder b(caseDb);
        b.Miscellaneous(2, {});
        b.SetMiscellaneous(6, "Original File Name", "1");
        b.CurrentCutoffs({{1.0}, {1.0}});
        c.build(b);
        const QStringList before = caseDb.TableDefs().Names();
        try {
            c.versionOne ? ConvertVersionOneVariographyTables(caseDb) : ConvertVersionTwoVariographyTables(caseDb);
            ADD_FAILURE() << c.what;
        } catch (const ConversionFault& fault) {
            EXPECT_TRUE(fault.message().contains(c.message)) << c.what << ": " << fault.message().toStdString();
        }
        caseDb.TableDefs().Refresh();
        EXPECT_EQ(caseDb.TableDefs().Names(), before) << c.what;
    }
}

struct CorrelationConversion : ConversionFixture {};

TEST_F(CorrelationConversion, VersionTwoModelsTakeEveryColumnOfTheirSlot)
{
    old.Miscellaneous(2, {});
    old.CurrentCutoffs({{0.1, 0.2, -999.0}, {}});
    old.VersionTwoCorrelation(2, {{{1, "Nugget 0"}, 0.3},
                                  {{1, "Nugget 10"}, 0.7},
                                  {{1, "Aa_Structure_0_NestedModel_1"}, 400.0},
                                  {{1, "ZAnis_Structure_0_NestedModel_1"}, 0.25},
                                  {{1, "Aa_Structure_0_NestedModel_2"}, 300.0},
                                  {{1, "ZAnis_Structure_0_NestedModel_2"}, -999.0},
                                  {{1, "It_Structure_1_NestedModel_1"}, 2.5},
                                  {{1, "It_Structure_1_NestedModel_2"}, 3.5},
                                  {{1, "Aa_Structure_10_NestedModel_2"}, 55.0},
                                  {{1, "ZAnis_Structure_10_NestedModel_2"}, dao::Value()},
                                  {{1, "Rotation_Structure_2_NestedModel_1"}, 12.0},
                                  {{2, "Cc_Structure_5_NestedModel_1"}, dao::Value()}});
    ConvertVersionTwoCorrelationModels(db);

    EXPECT_FALSE(db.TableDefs().Contains("First Correlation Modeling Table"));
    EXPECT_FALSE(db.TableDefs().Contains("Second Correlation Modeling Table"));
    // The count decides: a stored -999 among the cut-offs keeps its own text.
    EXPECT_EQ(Keys(*this, Corr, "Cutoff Key ", 1), Expected({".1", ".2", "-999"}));
    EXPECT_EQ(Keys(*this, Corr, "Cutoff Key ", 2), Expected({}));
    EXPECT_EQ(Column(Corr, "Nugget 0")[0], "0.3");
    EXPECT_EQ(Column(Corr, "Nugget 10")[0], "0.7");
    EXPECT_EQ(Column(Corr, "First Z Range 0")[0], "100");
    EXPECT_EQ(Column(Corr, "Second Z Range 0")[0], "-999");
    EXPECT_EQ(Column(Corr, "First Structure 1")[0], "2");
    EXPECT_EQ(Column(Corr, "Second Structure 1")[0], "4");
    EXPECT_EQ(Column(Corr, "Second Major Range 10")[0], "55");
    EXPECT_EQ(Column(Corr, "Second Z Range 10")[0], "-999");  // an empty ratio is no ratio
    EXPECT_EQ(Column(Corr, "First Rotation 2")[0], "12");
    EXPECT_EQ(Column(Corr, "First Contribution 5")[1], "-999");
}

TEST_F(CorrelationConversion, VersionOneColumnsFillTheirBlocksAndEveryContaminantGetsKeys)
{
    old.Miscellaneous(2, {});
    old.SetMiscellaneous(7, "Original File Name", "1");
    old.CurrentCutoffs({{4.0, -999.0}, {2.0}});
    // Rows 37, 38 and the block from 167 hold text that would fail any read.
    OldWorkspaceBuilder::ColumnCells column = {{1, "2"},    {13, "0.2"},   {23, "0.9"},  {35, "400"}, {36, "300"},
                                               {37, "x"},   {38, "x"},     {79, "200"},  {123, "30"}, {167, "x"},
                                               {210, "x"},  {211, "5"},    {255, "0.25"}, {256, "-999"}, {299, "15"},
                                               {343, "2.5"}, {344, "3.5"}, {387, "0.8"}, {427, "0.1"}};
    old.NumberedColumnTable("Correlation Table 1", 428, {column});
    ConvertVersionOneCorrelationModels(db);

    EXPECT_FALSE(db.TableDefs().Contains("Correlation Table 1"));
    EXPECT_EQ(Keys(*this, Corr, "Cutoff Key ", 1), Expected({"4", Placeholder}));
    EXPECT_EQ(Keys(*this, Corr, "Cutoff Key ", 2), Expected({"2"}));
    EXPECT_EQ(Column(Corr, "Nugget 0"), QStringList({"-999", "0.2"}));
    EXPECT_EQ(Column(Corr, "Nugget 10")[1], "0.9");
    EXPECT_EQ(Column(Corr, "First Major Range 0")[1], "400");
    EXPECT_EQ(Column(Corr, "Second Major Range 0")[1], "300");
    EXPECT_EQ(Column(Corr, "First Major Range 1")[1], "0");
    EXPECT_EQ(Column(Corr, "First Minor Range 0")[1], "200");
    EXPECT_EQ(Column(Corr, "First Horizontal Angle 0")[1], "30");
    EXPECT_EQ(Column(Corr, "First Vertical Angle 0")[1], "5");
    EXPECT_EQ(Column(Corr, "First Z Range 0")[1], "100");
    EXPECT_EQ(Column(Corr, "Second Z Range 0")[1], "-999");
    EXPECT_EQ(Column(Corr, "First Rotation 0")[1], "15");
    EXPECT_EQ(Column(Corr, "First Structure 0")[1], "2");
    EXPECT_EQ(Column(Corr, "Second Structure 0")[1], "4");
    EXPECT_EQ(Column(Corr, "First Contribution 0")[1], "0.8");
    EXPECT_EQ(Column(Corr, "First Contribution 10")[1], "0.1");
}

TEST_F(CorrelationConversion, NoContaminantsGiveAnEmptyTableAndTheOldTablesGo)
{
    old.Miscellaneous(0, {});
    old.CurrentCutoffs({});
    old.VersionTwoCorrelation(0);
    ConvertVersionTwoCorrelationModels(db);
    EXPECT_TRUE(Column(Corr, "TableIndexer").isEmpty());
    EXPECT_FALSE(db.TableDefs().Contains("First Correlation Modeling Table"));
}

TEST_F(CorrelationConversion, AnEmptyNumberOfASlotInUseFailsAndChangesNothing)
{
    old.Miscellaneous(1, {});
    old.CurrentCutoffs({{1.0}});
    old.VersionTwoCorrelation(1, {{{1, "Am_Structure_1_NestedModel_2"}, dao::Value()}});
    const QString message = FaultOf([&] { ConvertVersionTwoCorrelationModels(db); });
    EXPECT_TRUE(message.contains("field \"Am_Structure_1_NestedModel_2\" of the table \"First Correlation Modeling Table\" "
                                 "is empty"))
        << message.toStdString();
    db.TableDefs().Refresh();
    EXPECT_TRUE(db.TableDefs().Contains("First Correlation Modeling Table"));
    EXPECT_FALSE(db.TableDefs().Contains(Corr));
}

}  // namespace
