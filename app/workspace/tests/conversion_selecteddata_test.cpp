#include "ConversionFixture.h"

#include "app/workspace/conversion/modConvertVersionOneSelectedData.h"
#include "app/workspace/conversion/modConvertVersionTwoSelectedData.h"
#include "app/workspace/conversion/modOldValues.h"

using modConvertVersionOneSelectedData::RebuildVersionOneSelectedData;
using modConvertVersionOneSelectedData::RoundUpQuotient;
using modConvertVersionTwoSelectedData::RebuildVersionTwoSelectedData;

namespace {

TEST(OldValues, ReadAsTheOldFilesMeantThem)
{
    const modOldValues::Cell cell{"Miscellaneous", 2, "Original File Name"};
    struct LongCase {
        dao::Value stored;
        qint32 expected;
    };
    for (const auto& c : std::vector<LongCase>{{"2.5", 2}, {"3.5", 4}, {2.5, 2}, {-2.5, -2}, {" 7 ", 7}, {qint32(12), 12}})
        EXPECT_EQ(modOldValues::ReadLong(c.stored, cell), c.expected) << c.stored.toString().toStdString();
    struct BoolCase {
        dao::Value stored;
        bool expected;
    };
    for (const auto& c : std::vector<BoolCase>{{"True", true}, {"false", false}, {"0", false}, {"-1", true}, {qint32(0), false},
                                               {2.0, true}, {true, true}})
        EXPECT_EQ(modOldValues::ReadBoolean(c.stored, cell), c.expected) << c.stored.toString().toStdString();
    EXPECT_EQ(modOldValues::ReadDoubleOr(dao::Value(), -999, cell), -999);
    EXPECT_EQ(modOldValues::ReadDoubleOr("0.5", -999, cell), 0.5);

    // Every refusal names the table, row and field; a decimal comma is no number.
    for (const dao::Value& refused : {dao::Value(), dao::Value("1,5"), dao::Value("1,500"), dao::Value("yes please")}) {
        try {
            modOldValues::ReadDouble(refused, cell);
            ADD_FAILURE() << "read " << refused.toString().toStdString();
        } catch (const ConversionFault& fault) {
            EXPECT_TRUE(fault.message().contains("row 2, field \"Original File Name\" of the table \"Miscellaneous\""))
                << fault.message().toStdString();
        }
    }
    EXPECT_THROW(modOldValues::ReadBoolean("maybe", cell), ConversionFault);
    EXPECT_THROW(modOldValues::ReadLong("3e12", cell), ConversionFault);
}

TEST(OldValues, RoundUpQuotientCountsTheOldTables)
{
    const std::vector<std::array<qint32, 3>> cases = {{0, 200, 0},   {1, 200, 1},   {200, 200, 1},
                                                      {201, 200, 2}, {400, 200, 2}, {401, 200, 3}};
    for (const auto& [n, d, expected] : cases)
        EXPECT_EQ(RoundUpQuotient(n, d), expected) << n;
}

struct VersionOneRebuild : ConversionFixture {
    // Six data fields without depth or media; roles name 1, CAS 2, easting 3, northing 4,
    // value 5, and depth, detect and media without a column (7).
    void SixFields(const std::vector<std::vector<dao::Value>>& rows, qint32 contaminants = 2)
    {
        old.Miscellaneous(contaminants, {1, 2, 3, 4, 7, 5, 7, 7});
        old.VersionOneSelectedData({OldTextField("Name"), OldTextField("CAS"), OldTextField("East"), OldDoubleField("North"),
                                    OldTextField("Result"), OldTextField("Units")},
                                   false, rows);
    }
    static std::vector<dao::Value> Sample(const QString& name, const dao::Value& east, qint32 key)
    {
        return {name, "1-2-3", east, 20.0, "0.5", "mg/kg", key};
    }
};

TEST_F(VersionOneRebuild, LinksRenumbersRetypesAndAddsTheMissingColumns)
{
    SixFields({Sample("lead", "10.5", 5), Sample("zinc", 11.0, 9), Sample("lead", "12", 12), Sample("tin", 13.0, 20)});
    old.DataSummary({{true, qint32(2), 2}, {false, "0", 1}});
    old.PointerTable(1, {{1, {5, 12}}, {2, {9}}, {3, {20}}});  // column 3 is a pooled item: not read

    ConversionLog log;
    RebuildVersionOneSelectedData(db, &log);

    const QString t = "Selected Data";
    EXPECT_EQ(FieldNames(t), QStringList({"Name", "CAS", "East", "North", "Result", "Units", "PlexaDepth1", "PlexaMedia1",
                                          "DuplicateID", "ChemicalID", "ContaminantIsIncluded", "TableIndexer"}));
    EXPECT_EQ(TypeOf(t, "East"), dao::FieldType::Double);
    EXPECT_EQ(TypeOf(t, "Result"), dao::FieldType::Text);
    EXPECT_EQ(Column(t, "TableIndexer"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Column(t, "Name"), QStringList({"lead", "zinc", "lead", "tin"}));
    EXPECT_EQ(Column(t, "East"), QStringList({"10.5", "11", "12", "13"}));
    EXPECT_EQ(Column(t, "ChemicalID"), QStringList({"1", "2", "1", "<null>"}));
    EXPECT_EQ(Column(t, "ContaminantIsIncluded"), QStringList({"-1", "0", "-1", "<null>"}));
    EXPECT_EQ(Column(t, "DuplicateID"), QStringList({"0", "0", "0", "<null>"}));
    EXPECT_EQ(Column(t, "PlexaDepth1"), QStringList({"0", "0", "0", "<null>"}));
    EXPECT_EQ(Column(t, "PlexaMedia1"), QStringList({"Basic", "Basic", "Basic", "<null>"}));
    EXPECT_TRUE(db.TableDefs().Item(t).IndexByName("TableIndexer").Primary());
    EXPECT_FALSE(db.TableDefs().Contains("Selected Data2"));
    EXPECT_TRUE(db.TableDefs().Contains("Pointer Table 1"));  // left for the pointer conversion
    // Depth and media at their new places; detect and time one past the data fields.
    EXPECT_EQ(Roles(), (std::vector<qint32>{1, 2, 3, 4, 7, 5, 9, 8, 9}));
    // Medium 0 (a number or its text) becomes Basic; others stay.
    EXPECT_EQ(Column("Data Summary", "MediaType"), QStringList({"2", "9", "9", "9", "9", "9"}));
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(VersionOneRebuild, ASampleListedTwiceKeepsTheLastLinkAndIsCounted)
{
    SixFields({Sample("lead", 10.0, 1), Sample("zinc", 11.0, 2)});
    old.DataSummary({{true, qint32(2), 2}, {true, qint32(2), 1}});
    old.PointerTable(1, {{1, {1, 2}}, {2, {2}}});
    ConversionLog log;
    RebuildVersionOneSelectedData(db, &log);
    EXPECT_EQ(Column("Selected Data", "ChemicalID"), QStringList({"1", "2"}));
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(log.Lines()[0].startsWith("1 sample(s)")) << log.Lines()[0].toStdString();
}

// Pointers the old tables promise but do not hold, or that name no sample, link nothing and
// are counted; the samples themselves are all kept.
TEST_F(VersionOneRebuild, PointersThatLeadNowhereAreCounted)
{
    SixFields({Sample("lead", 10.0, 1), Sample("zinc", 11.0, 2)});
    old.DataSummary({{true, qint32(2), 3}, {true, qint32(2), 1}});
    old.PointerTable(1, {{1, {1, 99}}, {2, {2}}});
    ConversionLog log;
    RebuildVersionOneSelectedData(db, &log);
    EXPECT_EQ(Column("Selected Data", "ChemicalID"), QStringList({"1", "2"}));
    ASSERT_EQ(log.Lines().size(), 2);
    EXPECT_TRUE(log.Lines()[0].startsWith("1 pointer(s) named no sample")) << log.Lines()[0].toStdString();
    EXPECT_TRUE(log.Lines()[1].startsWith("1 pointer(s) of the pointer tables were missing")) << log.Lines()[1].toStdString();
}

TEST_F(VersionOneRebuild, NoContaminantsOpensNoPointerTable)
{
    SixFields({Sample("lead", 10.0, 8), Sample("zinc", 11.0, 3)}, 0);
    old.DataSummary({});
    RebuildVersionOneSelectedData(db);
    EXPECT_EQ(Column("Selected Data", "TableIndexer"), QStringList({"1", "2"}));
    EXPECT_EQ(Column("Selected Data", "Name"), QStringList({"zinc", "lead"}));
    EXPECT_EQ(Column("Selected Data", "ChemicalID"), QStringList({"<null>", "<null>"}));
}

// 201 contaminants fill two pointer tables; a third one is not read.
TEST_F(VersionOneRebuild, TheNumberOfPointerTablesFollowsTheContaminants)
{
    SixFields({Sample("a", 1.0, 1), Sample("b", 2.0, 2), Sample("c", 3.0, 3)}, 201);
    std::vector<OldWorkspaceBuilder::SummaryRow> summary(201);
    summary[0].pointers = 1;
    summary[200].pointers = 1;
    old.DataSummary(summary);
    old.PointerTable(1, {{1, {1}}});
    old.PointerTable(2, {{201, {2}}});
    old.PointerTable(3, {{1, {3}}});
    RebuildVersionOneSelectedData(db);
    EXPECT_EQ(Column("Selected Data", "ChemicalID"), QStringList({"1", "201", "<null>"}));
}

// The CAS-number copy of old imports is no data column: a depth role one past the data fields
// has no column, so a depth field is added; a name already taken (in any letter case) is skipped.
TEST_F(VersionOneRebuild, TheCasNumberCopyIsDroppedBeforeTheRolesAreJudged)
{
    old.Miscellaneous(1, {1, 2, 3, 4, 8, 5, 6, 7});
    old.VersionOneSelectedData({OldTextField("Name"), OldTextField("plexadepth1"), OldDoubleField("E"), OldDoubleField("N"),
                                OldTextField("Result"), OldTextField("Detect"), OldTextField("Media")},
                               true, {{"lead", "x", 1.0, 2.0, "3", "1", "SO", "7439-92-1", qint32(1)}});
    old.DataSummary({{true, qint32(2), 1}});
    old.PointerTable(1, {{1, {1}}});
    RebuildVersionOneSelectedData(db);
    EXPECT_EQ(FieldNames("Selected Data"), QStringList({"Name", "plexadepth1", "E", "N", "Result", "Detect", "Media",
                                                        "PlexaDepth2", "DuplicateID", "ChemicalID", "ContaminantIsIncluded",
                                                        "TableIndexer"}));
    EXPECT_EQ(Roles(), (std::vector<qint32>{1, 2, 3, 4, 8, 5, 6, 7, 9}));
    EXPECT_EQ(Column("Selected Data", "PlexaDepth2"), QStringList({"0"}));
}

// A coordinate that is no number fails the rebuild, naming the table, field and count, and
// leaves the old table as it was.
TEST_F(VersionOneRebuild, ACoordinateThatIsNoNumberFailsAndChangesNothing)
{
    SixFields({Sample("lead", "12,5", 1), Sample("zinc", "east", 2), Sample("tin", "3", 3)});
    old.DataSummary({{true, qint32(0), 3}, {true, qint32(2), 0}});
    old.PointerTable(1, {{1, {1, 2, 3}}});
    const QString message = FaultOf([&] { RebuildVersionOneSelectedData(db); });
    EXPECT_TRUE(message.contains("2 value(s) of the field \"East\" of the table \"Selected Data\"")) << message.toStdString();
    EXPECT_TRUE(message.contains("12,5")) << message.toStdString();
    EXPECT_EQ(FieldNames("Selected Data"), QStringList({"Name", "CAS", "East", "North", "Result", "Units", "TableIndexer"}));
    EXPECT_EQ(Column("Selected Data", "East"), QStringList({"12,5", "east", "3"}));
    EXPECT_FALSE(db.TableDefs().Contains("Selected Data2"));
    EXPECT_FALSE(db.TableDefs().Contains("Primary Columns"));
    EXPECT_EQ(Column("Data Summary", "MediaType").first(), "0");
}

TEST_F(VersionOneRebuild, TheOldRoleCodesFillTheFirstEightRolesOnly)
{
    old.Miscellaneous(1, {3, 1, 4, 1, 5, 9, 2, 6});
    old.SetMiscellaneous(5, "Primary Data Columns", "2.5");  // halves go to the even neighbour
    runtime::Array1<qint32> roles(0, 8);
    roles[8] = 42;
    modConvertVersionOneSelectedData::ReadOldMiscellaneousCodes(db, roles);
    EXPECT_EQ(std::vector<qint32>(roles.begin(), roles.end()), (std::vector<qint32>{3, 1, 4, 1, 2, 9, 2, 6, 42}));
}

struct VersionTwoRebuild : ConversionFixture {};

TEST_F(VersionTwoRebuild, TenColumnsGainDepthAndMediaAndRenumberInStoredOrder)
{
    std::vector<dao::Field> fields;
    for (int i = 1; i <= 10; ++i)
        fields.push_back(i == 3 || i == 4 ? OldTextField(QStringLiteral("C%1").arg(i)) : OldTextField(QStringLiteral("C%1").arg(i)));
    old.Miscellaneous(2, {1, 0, 3, 4, 11, 5, 11, 11});
    auto row = [](const QString& name, const dao::Value& east, const dao::Value& chemical, qint32 key) {
        return std::vector<dao::Value>{name, "x", east, "5", "1", "u", dao::Value(), "h", "i", "j", chemical, key};
    };
    old.VersionTwoSelectedData(fields, {row("lead", "1.5", qint32(1), 7), row("zinc", dao::Value(), qint32(2), 3),
                                        row("tin", "3", qint32(9), 5)});
    old.DataSummary({{true, qint32(2)}, {false, qint32(0)}});
    RebuildVersionTwoSelectedData(db);

    const QString t = "Selected Data";
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("C%1").arg(i);
    expected << "PlexaDepth1" << "PlexaMedia1" << "ChemicalID" << "DuplicateID" << "ContaminantIsIncluded" << "TableIndexer";
    EXPECT_EQ(FieldNames(t), expected);
    EXPECT_EQ(TypeOf(t, "C3"), dao::FieldType::Double);
    EXPECT_EQ(TypeOf(t, "C5"), dao::FieldType::Text);
    EXPECT_EQ(Column(t, "C1"), QStringList({"lead", "zinc", "tin"}));
    EXPECT_EQ(Column(t, "C3"), QStringList({"1.5", "<null>", "3"}));
    EXPECT_EQ(Column(t, "C7"), QStringList({"<null>", "<null>", "<null>"}));
    EXPECT_EQ(Column(t, "ContaminantIsIncluded"), QStringList({"-1", "0", "<null>"}));
    EXPECT_EQ(Column(t, "DuplicateID"), QStringList({"0", "0", "<null>"}));
    EXPECT_EQ(Column(t, "PlexaDepth1"), QStringList({"0", "0", "<null>"}));
    EXPECT_EQ(Column(t, "PlexaMedia1"), QStringList({"Basic", "Basic", "<null>"}));
    EXPECT_EQ(Column(t, "ChemicalID"), QStringList({"1", "2", "9"}));
    // CAS role 0 stays 0; depth 11, media 12; detect and time 13.
    EXPECT_EQ(Roles(), (std::vector<qint32>{1, 0, 3, 4, 11, 5, 13, 12, 13}));
    EXPECT_EQ(Column("Data Summary", "MediaType").mid(0, 2), QStringList({"2", "9"}));
}

TEST_F(VersionTwoRebuild, DepthAndMediaColumnsPresentAddNothing)
{
    old.Miscellaneous(1, {1, 2, 3, 4, 5, 6, 9, 7});
    old.VersionTwoSelectedData({OldTextField("Name"), OldTextField("CAS"), OldDoubleField("E"), OldDoubleField("N"),
                                OldTextField("Depth"), OldTextField("Lead's \"ppm\""), OldTextField("Media")},
                               {{"lead", "1", 1.0, 2.0, "0.5", "3", "SO", qint32(1), qint32(4)}});
    old.DataSummary({{false, qint32(2)}});
    RebuildVersionTwoSelectedData(db);
    // Import headers are names, whatever they hold.
    EXPECT_EQ(FieldNames("Selected Data"), QStringList({"Name", "CAS", "E", "N", "Depth", "Lead's \"ppm\"", "Media", "ChemicalID",
                                                        "DuplicateID", "ContaminantIsIncluded", "TableIndexer"}));
    EXPECT_EQ(TypeOf("Selected Data", "Depth"), dao::FieldType::Double);
    EXPECT_EQ(Column("Selected Data", "Depth"), QStringList({"0.5"}));
    EXPECT_EQ(Column("Selected Data", "Lead's \"ppm\""), QStringList({"3"}));
    EXPECT_EQ(Column("Selected Data", "ContaminantIsIncluded"), QStringList({"0"}));
    EXPECT_EQ(Roles(), (std::vector<qint32>{1, 2, 3, 4, 5, 6, 8, 7, 8}));
}

TEST_F(VersionTwoRebuild, AMissingRowOfTheOldSettingsFailsNamingIt)
{
    old.Miscellaneous(1, {1, 2, 3, 4, 5, 6, 9, 7});
    db.Execute("DELETE FROM [Miscellaneous] WHERE [TableIndexer] = 5");
    old.VersionTwoSelectedData({OldTextField("Name")}, {});
    old.DataSummary({{true, qint32(2)}});
    const QString message = FaultOf([&] { RebuildVersionTwoSelectedData(db); });
    EXPECT_TRUE(message.contains("the table \"Miscellaneous\" has no row 5")) << message.toStdString();
}

}  // namespace
