#include "ConversionFixture.h"

#include "app/workspace/conversion/modConvertCutoffTables.h"
#include "app/workspace/conversion/modConvertGeospatialParameters.h"
#include "app/workspace/conversion/modSplitOldMiscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"

using modConvertCutoffTables::ConvertCutoffTables;
using modConvertGeospatialParameters::ConvertVersionOneAnalysisTables;
using modConvertGeospatialParameters::UpdateVersionTwoGeospatialParameters;
using modSplitOldMiscellaneous::SplitOldMiscellaneousTable;

namespace {

const QString Geo = "Geospatial Parameters";

struct GeospatialConversion : ConversionFixture {};

TEST_F(GeospatialConversion, VersionOneColumnsBecomeRowsWithRadiiFromTheRatios)
{
    old.Miscellaneous(2, {});
    old.AnalysisTable(1, {{1, {{1, 77.0}, {4, 10.0}, {13, 100.0}, {20, 0.5}, {21, dao::Value()}, {22, dao::Value()}, {29, 5.0}}},
                          {2, {{13, 80.0}, {20, -999.0}, {21, 0.25}, {14, 2.5}}},
                          {3, {{13, 60.0}}},
                          {4, {{20, 0.5}}}});  // a ratio of an unset radius leaves it unset
    ConversionLog log;
    ConvertVersionOneAnalysisTables(db, &log);

    EXPECT_FALSE(db.TableDefs().Contains("Analysis Table 1"));
    EXPECT_EQ(Column(Geo, "TableIndexer"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(Column(Geo, "XSize").mid(0, 2), QStringList({"10", "-999"}));
    EXPECT_EQ(Column(Geo, "NorthSouthSearchRadius").mid(0, 4), QStringList({"50", "80", "60", "-999"}));
    EXPECT_EQ(Column(Geo, "VerticalSearchRadius").mid(0, 3), QStringList({"100", "20", "60"}));
    EXPECT_EQ(Column(Geo, "InverseDistancePower").first(), "-999");  // an empty cell is "not set"
    EXPECT_EQ(Column(Geo, "MinimumConditioningDataToUseInInterpolation")[1], "2");  // 2.5 to the even neighbour
    EXPECT_EQ(Column(Geo, "NumberOfNewSamples").first(), "5");
    EXPECT_EQ(Column(Geo, "PostRemediationConcentrations").mid(0, 3), QStringList({"0", "0", "0"}));
    // Items 5 and 6 had no column: they start unset like the new pooled items 7 to 11.
    for (const QString field : {"XSize", "PostRemediationConcentrations", "EcologicalDoseCriteria", "Octant"})
        EXPECT_EQ(Column(Geo, field).mid(4), QStringList(7, "-999")) << field.toStdString();
    EXPECT_EQ(Column(Geo, "EcologicalDoseCriteria").mid(0, 4), QStringList(4, "-999"));
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(log.Lines()[0].contains("item(s) 5, 6;")) << log.Lines()[0].toStdString();
}

// 201 old items fill two tables; their columns are matched by name, not by place.
TEST_F(GeospatialConversion, VersionOneItemsAreMatchedByTheirColumnNames)
{
    old.Miscellaneous(197, {});
    old.AnalysisTable(1, {{1, {{4, 1.0}}}});
    old.AnalysisTable(2, {{201, {{4, 7.0}}}});
    old.AnalysisTable(3, {{2, {{4, 9.0}}}});
    ConvertVersionOneAnalysisTables(db);
    const QStringList x = Column(Geo, "XSize");
    ASSERT_EQ(x.size(), 206);
    EXPECT_EQ(x[0], "1");
    EXPECT_EQ(x[1], "-999");
    EXPECT_EQ(x[200], "7");
    EXPECT_TRUE(db.TableDefs().Contains("Analysis Table 3"));
}

TEST_F(GeospatialConversion, VersionOneRefusalsNameTheCauseAndChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void(OldWorkspaceBuilder&)> build;
        QString message;
    };
    const std::vector<Case> cases = {
        {"text in a cell", [](OldWorkspaceBuilder& b) { b.AnalysisTable(1, {{1, {{5, "1,5"}}}}); },
         "row 5, field \"1\" of the table \"Analysis Table 1\" holds \"1,5\""},
        {"a second table missing", [](OldWorkspaceBuilder& b) { b.AnalysisTable(1, {{1, {}}}); },
         "has no table \"Analysis Table 2\""},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder caseFolder;
        dao::Database caseDb = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
        OldWorkspaceBuilder b(caseDb);
        b.Miscellaneous(c.message.contains("Analysis Table 2") ? 197 : 1, {});
        c.build(b);
        try {
            ConvertVersionOneAnalysisTables(caseDb);
            ADD_FAILURE() << c.what;
        } catch (const ConversionFault& fault) {
            EXPECT_TRUE(fault.message().contains(c.message)) << c.what << ": " << fault.message().toStdString();
        }
        EXPECT_TRUE(caseDb.TableDefs().Contains("Analysis Table 1")) << c.what;
        EXPECT_FALSE(caseDb.TableDefs().Contains(Geo)) << c.what;
    }
}

TEST_F(GeospatialConversion, VersionTwoGainsThePooledRowsAndTheDoseCriterion)
{
    old.Miscellaneous(1, {});
    auto row = [](double x, qint32 samples) {
        std::vector<dao::Value> r(19, dao::Value(1.0));
        r[0] = x;
        r[16] = samples;
        r[18] = 0.25;
        return r;
    };
    old.VersionTwoGeospatialParameters({row(10, 7), row(20, 8), row(30, 9), row(40, 9), row(50, 9)});
    db.Execute("DELETE FROM [Geospatial Parameters] WHERE [TableIndexer] = 4");
    UpdateVersionTwoGeospatialParameters(db);

    EXPECT_EQ(FieldNames(Geo).last(), "EcologicalDoseCriteria");
    EXPECT_EQ(Column(Geo, "TableIndexer"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Column(Geo, "XSize"), QStringList({"10", "20", "30", "-999", "50", "-999", "-999", "-999", "-999", "-999"}));
    EXPECT_EQ(Column(Geo, "NumberOfNewSamples"), QStringList({"7", "8", "9", "7", "9", "7", "7", "7", "7", "7"}));
    EXPECT_EQ(Column(Geo, "PostRemediationConcentrations").first(), "0.25");
    EXPECT_EQ(Column(Geo, "EcologicalDoseCriteria"), QStringList(10, "-999"));
}

struct CutoffConversion : ConversionFixture {};

TEST_F(CutoffConversion, ColumnsOfTheNumberedTablesBecomeOneRowPerContaminant)
{
    old.Miscellaneous(3, {});
    old.SetMiscellaneous(8, "Original File Name", "2");
    std::vector<dao::Value> ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back(double(i));
    old.CutoffTable(1, {{qint32(2), qint32(3), ten}, {qint32(1), qint32(3), ten}});
    old.CutoffTable(2, {{qint32(2), "2", {20.0, "30", dao::Value()}}});
    ConvertCutoffTables(db);

    EXPECT_FALSE(db.TableDefs().Contains("Cutoff Table 1"));
    EXPECT_FALSE(db.TableDefs().Contains("Cutoff Table 2"));
    const QString t = "Cutoff Table";
    EXPECT_EQ(Column(t, "TableIndexer"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(t, "NumberOfCutoffs"), QStringList({"3", "2", "0"}));
    EXPECT_EQ(Column(t, "IKCutoff_1"), QStringList({"1", "20", "<null>"}));
    EXPECT_EQ(Column(t, "IKCutoff_2"), QStringList({"2", "30", "<null>"}));
    EXPECT_EQ(Column(t, "IKCutoff_3"), QStringList({"3", "<null>", "<null>"}));
    EXPECT_EQ(Column(t, "IKCutoff_4"), QStringList(3, "<null>"));
}

TEST_F(CutoffConversion, NoNumberedTablesGiveEveryContaminantNoCutoffs)
{
    old.Miscellaneous(2, {});
    ConvertCutoffTables(db);
    EXPECT_EQ(Column("Cutoff Table", "NumberOfCutoffs"), QStringList({"0", "0"}));
}

TEST_F(CutoffConversion, AnEmptyOrUnknownOwnerOrCountFails)
{
    struct Case {
        OldWorkspaceBuilder::CutoffColumn column;
        QString message;
    };
    const std::vector<Case> cases = {
        {{dao::Value(), qint32(1), {}}, "row 1, field \"1\" of the table \"Cutoff Table 1\" is empty"},
        {{qint32(5), qint32(1), {}}, "names contaminant 5"},
        {{qint32(1), dao::Value(), {}}, "row 2, field \"1\" of the table \"Cutoff Table 1\" is empty"},
        {{qint32(1), qint32(11), {}}, "contaminant 1 has 11 indicator cut-offs"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder caseFolder;
        dao::Database caseDb = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
        OldWorkspaceBuilder b(caseDb);
        b.Miscellaneous(2, {});
        b.SetMiscellaneous(8, "Original File Name", "1");
        b.CutoffTable(1, {c.column});
        try {
            ConvertCutoffTables(caseDb);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const ConversionFault& fault) {
            EXPECT_TRUE(fault.message().contains(c.message)) << fault.message().toStdString();
        }
        EXPECT_TRUE(caseDb.TableDefs().Contains("Cutoff Table 1"));
        EXPECT_FALSE(caseDb.TableDefs().Contains("Cutoff Table"));
    }
}

struct MiscellaneousSplit : ConversionFixture {
    // A current "Selected Data" whose media column (the first) holds the given values.
    void Media(const std::vector<dao::Value>& values)
    {
        dao::TableDef t("Selected Data");
        t.AppendField(OldTextField("Media"));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
        db.TableDefs().Append(t);
        auto rs = db.OpenRecordset("Selected Data");
        for (std::size_t i = 0; i < values.size(); ++i) {
            rs.AddNew();
            rs.SetField("Media", values[i]);
            rs.SetField("TableIndexer", qint32(i + 1));
            rs.Update();
        }
        runtime::Array1<qint32> roles(0, 8);
        roles[7] = 1;
        modDatabaseOperations::CreatePrimaryColumnsTable(db, roles);
    }
    QStringList Available() { return Column("Available Media", "Media Is Available"); }
};

TEST_F(MiscellaneousSplit, SettingsBoundariesAndLevelsMoveToTheirTables)
{
    old.Miscellaneous(3, {});
    old.SetMiscellaneous(1, "Date", "2.5");
    old.SetMiscellaneous(13, "Original File Name", "1");
    old.Levels("XDataLevels", {5, 1, 5});
    Media({"Basic"});
    SplitOldMiscellaneousTable(db);

    EXPECT_EQ(FieldNames("Miscellaneous"), QStringList({"Description", "Value", "TableIndexer"}));
    EXPECT_EQ(Column("Miscellaneous", "Description"), QStringList({"Plot Radius", "Number Of Contaminants", "PaperStyle"}));
    EXPECT_EQ(Column("Miscellaneous", "Value"), QStringList({"2.5", "3", "1"}));
    EXPECT_EQ(Column("Global Boundaries", "Value"), QStringList({"0", "100", "0", "100", "0", "10"}));
    // Row 2 also holds the first easting level; the levels keep their old order and repeats.
    EXPECT_EQ(Column("X Levels", "Levels"), QStringList({"5", "1", "5"}));
    EXPECT_EQ(Column("Y Levels", "Levels"), QStringList({"0", "100"}));
    EXPECT_EQ(Column("Z Levels", "Levels"), QStringList({"0", "10"}));
}

TEST_F(MiscellaneousSplit, AvailableMediaAreDecidedFromEverySample)
{
    struct Case {
        const char* what;
        std::vector<dao::Value> media;
        std::vector<std::pair<qint32, QString>> flags;  // old rows 9 to 12
        QStringList expected;                           // ids 1 to 9
    };
    const QString T = "True", F = "False";
    const std::vector<Case> cases = {
        {"only Basic, the old flags not read", {"Basic", dao::Value(), "Basic"}, {{9, "not read"}},
         {F, F, F, F, F, F, F, F, T}},
        {"lower-case basic reads the flags", {"basic"}, {{11, T}}, {F, F, F, T, F, F, F, F, F}},
        {"a blank first sample hides nothing", {dao::Value(), "GW"}, {{12, T}, {9, "-1"}}, {T, F, T, F, F, F, F, F, F}},
        {"no flag set gives Basic", {"SO"}, {}, {F, F, F, F, F, F, F, F, T}},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder caseFolder;
        db = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
        OldWorkspaceBuilder b(db);
        b.Miscellaneous(1, {});
        for (const auto& [row, value] : c.flags)
            b.SetMiscellaneous(row, "Original File Name", value);
        Media(c.media);
        modSplitOldMiscellaneous::ConvertAvailableMedia(db);
        EXPECT_EQ(Available(), c.expected) << c.what;
        db.Close();
    }
}

}  // namespace
