#include "ConversionFixture.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/workspace/conversion/modConvertFormats.h"
#include "app/workspace/conversion/modConvertLegends.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modDatabaseOperations_AxisFormats.h"
#include "app/workspace/tables/modDatabaseOperations_Legends.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"

using namespace modConvertFormats;
using namespace modConvertLegends;

namespace {

TEST(OldPictureCodes, MapOntoTheCurrentPictureKinds)
{
    std::map<qint32, qint32> expected = {{16, 12}, {17, 13}, {22, 14}, {23, 21}, {32, 22},
                                         {43, 17}, {44, 18}, {45, 19}, {46, 20}};
    for (qint32 c = 1; c <= 11; ++c)
        expected[c] = c;
    for (qint32 old = -1; old <= 47; ++old) {
        const auto found = expected.find(old);
        EXPECT_EQ(OldPictureCodeMap(old), found == expected.end() ? 0 : found->second) << old;
    }
}

// A version-2 workspace with one custom analysis, so records carry one custom row per text.
struct FormatsConversion : ConversionFixture {
    static constexpr long n = 1;

    FormatsConversion()
    {
        clsAnalysisTypes types;
        types.setNumber(4);
        types.setName(4, QStringLiteral("Dioxins"));
        EXPECT_TRUE(modDatabaseOperations::SaveAnalysisTypeTable(db, types).ok());
    }

    // A record of rowCount rows: row 1 the old code, every other row r the text of r.
    static std::vector<dao::Value> Record(qint32 code, long rowCount)
    {
        std::vector<dao::Value> rows = {QString::number(code)};
        for (long r = 2; r <= rowCount; ++r)
            rows.push_back(QString::number(r));
        return rows;
    }
    static void Append(std::vector<dao::Value>& table, const std::vector<dao::Value>& record)
    {
        table.insert(table.end(), record.begin(), record.end());
    }

    // The rows SaveTitleFormats and SaveAxisFormats write for the default sets.
    static QStringList DefaultRows(const QString& table, long custom)
    {
        testsupport::TempFolder scratch;
        dao::Database written = dao::DbEngine::CreateDatabase(scratch.file("defaults.pxa"));
        graphics::colTitles titles;
        modDatabaseOperations::CreateTitlesCollection(titles);
        modDatabaseOperations::SetDefaultTitles(titles, custom);
        modDatabaseOperations::SaveTitleFormats(written, titles, custom);
        graphics::colAxisFormats formats;
        modDatabaseOperations::CreateAxisFormatsCollection(formats);
        modDatabaseOperations::SetDefaultAxisFormats(formats, custom);
        modDatabaseOperations::SaveAxisFormats(written, formats, custom);
        QStringList rows;
        auto rs = written.OpenRecordset(QStringLiteral("SELECT [Formats] FROM %1 ORDER BY [TableIndexer]").arg(dao::JetSql::bracket(table)),
                                        dao::RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << rs.Fields(0).Value().toString();
        return rows;
    }
    // Block b (from 0, in collection order) of a formats table's rows.
    static QStringList Block(const QStringList& rows, int b, long length) { return rows.mid(int(b * length), int(length)); }

    graphics::colTitles DefaultTitles()
    {
        graphics::colTitles titles;
        modDatabaseOperations::CreateTitlesCollection(titles);
        modDatabaseOperations::SetDefaultTitles(titles, n);
        return titles;
    }
    graphics::colTitles WrittenTitles()
    {
        graphics::colTitles titles;
        modDatabaseOperations::LoadTitleFormats(db, titles, n);
        return titles;
    }
    graphics::colAxisFormats DefaultAxisFormats(long custom = n)
    {
        graphics::colAxisFormats formats;
        modDatabaseOperations::CreateAxisFormatsCollection(formats);
        modDatabaseOperations::SetDefaultAxisFormats(formats, custom);
        return formats;
    }
    graphics::colAxisFormats WrittenAxisFormats(long custom = n)
    {
        graphics::colAxisFormats formats;
        modDatabaseOperations::LoadAxisFormats(db, formats, custom);
        return formats;
    }
};

TEST_F(FormatsConversion, WithoutOldTablesEverySetHasItsDefaults)
{
    ConvertVersionTwoTitleFormats(db);
    ConvertVersionTwoAxisFormats(db);
    EXPECT_EQ(Column("Title Formats", "Formats"), DefaultRows("Title Formats", n));
    EXPECT_EQ(Column("Axis Formats", "Formats"), DefaultRows("Axis Formats", n));
}

TEST_F(FormatsConversion, TitleRecordsGoToTheirNewCodesAndUnknownCodesAreSkippedWhole)
{
    const long rows = 53 + 2 * n;
    std::vector<dao::Value> table;
    Append(table, Record(11, rows));  // no current set 11
    Append(table, Record(40, rows));  // no current picture kind
    std::vector<dao::Value> record = Record(16, rows);
    record[std::size_t(12 + 2 * n - 1)] = dao::Value();  // main font size: Null keeps the default
    record[std::size_t(13 + 2 * n - 1)] = dao::Value();  // main font name: Null is empty
    record[std::size_t(10 + 2 * n - 1)] = QStringLiteral("yes");  // not a truth value
    for (long r = 50 + 2 * n; r <= 53 + 2 * n; ++r)
        record[std::size_t(r - 1)] = QStringLiteral("False");
    Append(table, record);
    old.FormatsTable("Title Formats", table);
    ConvertVersionTwoTitleFormats(db);

    const graphics::colTitles titles = WrittenTitles(), defaults = DefaultTitles();
    const graphics::clsTitles& t = *titles.Item("12");
    const graphics::clsTitles& d = *defaults.Item("12");
    EXPECT_EQ(t.Maintitle.ConcentrationBased(), "2");
    EXPECT_EQ(t.Maintitle.HumanHealthBased(), "3");
    EXPECT_EQ(t.Maintitle.EcologyBased(1), "4");
    EXPECT_EQ(t.Maintitle.EcologyBased(2), d.Maintitle.EcologyBased(2));  // the old record has no such row
    EXPECT_EQ(t.Maintitle.CustomBased("1"), "5");
    EXPECT_EQ(t.XTitle.ConcentrationBased(), "6");
    EXPECT_EQ(t.XTitle.CustomBased("1"), "9");
    EXPECT_EQ(t.YTitle.ConcentrationBased(), "10");
    EXPECT_EQ(t.ZTitle.ConcentrationBased(), "11");
    EXPECT_FALSE(t.Maintitle.AnalysisDependent());
    EXPECT_EQ(t.MainTitleFontBold, d.MainTitleFontBold);
    EXPECT_TRUE(t.MainTitleFontItalic);
    EXPECT_EQ(t.MainTitleFontSize, d.MainTitleFontSize);
    EXPECT_EQ(t.MainTitleFontName, "");
    EXPECT_EQ(t.MainTitleXPosition, 16);
    EXPECT_EQ(t.XTitleFontName, "20");
    EXPECT_EQ(t.XTitleXPosition.GeneralGraph, 21);
    EXPECT_EQ(t.XTitleYPosition.YZView, 28);
    EXPECT_EQ(t.XTitleFontSize, 29);
    EXPECT_EQ(t.YTitleFontSize, 41);
    EXPECT_EQ(t.ZTitleXPosition.YZView, 45);
    EXPECT_EQ(t.ZTitleYPosition.YZView, 50);  // written twice; the later row stays
    EXPECT_EQ(t.ZTitleXPosition.XZView, 49);
    EXPECT_EQ(t.ZTitleYPosition.XZView, d.ZTitleYPosition.XZView);
    EXPECT_EQ(t.ZTitleFontSize, 51);
    // The record walk ended at the first missing key row: every other set keeps its defaults.
    const QStringList written = Column("Title Formats", "Formats"), expected = DefaultRows("Title Formats", n);
    const long length = 55 + 2 * n;
    EXPECT_EQ(Block(written, 0, length), Block(expected, 0, length));    // set 1
    EXPECT_EQ(Block(written, 11, length), Block(expected, 11, length));  // set 13
}

TEST_F(FormatsConversion, AMissingRowEndsTheWalkLeavingTheRestAtItsDefaults)
{
    const long rows = 41 + n;
    std::vector<dao::Value> table = Record(43, rows);
    Append(table, Record(1, rows));
    old.FormatsTable("Axis Formats", table);
    db.Execute("DELETE FROM [Axis Formats] WHERE [TableIndexer] = ?", {qint32(rows + 20)});
    ConvertVersionTwoAxisFormats(db);

    const graphics::colAxisFormats formats = WrittenAxisFormats(), defaults = DefaultAxisFormats();
    const graphics::clsAxisFormats& a = *formats.Item("17");
    const graphics::clsAxisFormats& d = *defaults.Item("17");
    EXPECT_EQ(a.XAxisFontName, "4");
    EXPECT_EQ(a.XAxisFontSize, 5);
    EXPECT_EQ(a.XAxisYPosition.GeneralGraph, 6);
    EXPECT_EQ(a.XAxisXPosition.XZView, d.XAxisXPosition.XZView);
    EXPECT_EQ(a.ZAxisXPosition.XZView, 25);  // rows 9 and 10 are set again by 25 and 26
    EXPECT_EQ(a.ZAxisYPosition.XZView, 26);
    EXPECT_EQ(a.YAxisYPosition.YZView, 19);
    EXPECT_EQ(a.ZAxisNumberFormat, "31");
    EXPECT_EQ(a.LegendAxisYPosition, 37);
    EXPECT_EQ(a.LegendNumberFormat.ConcentrationBased(), "38");
    EXPECT_EQ(a.LegendNumberFormat.EcologyBased(1), "39");
    EXPECT_EQ(a.LegendNumberFormat.EcologyBased(2), d.LegendNumberFormat.EcologyBased(2));
    EXPECT_EQ(a.LegendNumberFormat.HumanHealthBased(), "40");
    EXPECT_EQ(a.LegendNumberFormat.CustomBased("1"), "41");
    EXPECT_TRUE(a.LegendNumberFormat.AnalysisDependent());
    // Set 1 lost row 20 of its record: rows before it count, the rest and later sets do not.
    const graphics::clsAxisFormats& one = *formats.Item("1");
    EXPECT_EQ(one.YAxisYPosition.YZView, 19);
    EXPECT_EQ(one.ZAxisFontBold, defaults.Item("1")->ZAxisFontBold);
    EXPECT_EQ(one.ZAxisNumberFormat, defaults.Item("1")->ZAxisNumberFormat);
}

TEST_F(FormatsConversion, VersionOneTablesAreRewrittenWithDefaults)
{
    old.FormatsTable("Title Formats", Record(1, 53));
    old.FormatsTable("Axis Formats", Record(1, 41));
    ResetVersionOneTitleFormats(db);
    ResetVersionOneAxisFormats(db);
    EXPECT_EQ(Column("Title Formats", "Formats"), DefaultRows("Title Formats", 0));
    EXPECT_EQ(Column("Axis Formats", "Formats"), DefaultRows("Axis Formats", 0));
}

struct LegendConversion : ConversionFixture {
    QStringList WrittenKeys() { return Column("Legend Keys", "Keys"); }
    QStringList WrittenLegends()
    {
        graphics::colLegends legends;
        EXPECT_TRUE(modDatabaseOperations::LoadLegendCollection(db, legends).ok());
        QStringList keys;
        for (const auto& l : legends)
            keys << l->Key();
        return keys;
    }
    // The cells of a legend's column: key, style, font, size, format, spacing, then the count,
    // the virtual top and bottom, thresholds and colours.
    static std::vector<dao::Value> Legend(const QString& key, const std::vector<double>& thresholds,
                                          const std::vector<double>& colors)
    {
        std::vector<dao::Value> cells = {key, "2", "Arial", "9", "Fixed", "True", QString::number(thresholds.size()), "5", "-5"};
        for (double t : thresholds)
            cells.push_back(QString::number(t));
        for (double c : colors)
            cells.push_back(QString::number(c));
        return cells;
    }
};

TEST_F(LegendConversion, WithoutOldTablesEveryPictureKindTakesTheDefaultLegends)
{
    ConvertLegendKeys(db);
    ConvertLegendCollection(db);
    EXPECT_EQ(WrittenKeys(), QStringList(33, "Default Continuous"));
    EXPECT_EQ(WrittenLegends(),
              QStringList({"Default Continuous", "Default Categorical", "Risk Scale", "Professional Judgment Scale"}));
}

TEST_F(LegendConversion, OldKeysMoveToTheirNewPictureCodes)
{
    std::map<qint32, dao::Value> rows;
    for (qint32 r = 1; r <= 46; ++r)
        if (r != 44)
            rows[r] = QStringLiteral("K%1").arg(r);
    old.LegendKeys(rows);
    ConvertLegendKeys(db);
    const QStringList keys = WrittenKeys();
    ASSERT_EQ(keys.size(), 33);
    for (int code = 1; code <= 11; ++code)
        EXPECT_EQ(keys[code - 1], QStringLiteral("K%1").arg(code));
    EXPECT_EQ(keys[12 - 1], "K16");
    EXPECT_EQ(keys[14 - 1], "K22");
    EXPECT_EQ(keys[17 - 1], "K43");
    EXPECT_EQ(keys[18 - 1], "");  // the old row is missing
    EXPECT_EQ(keys[21 - 1], "K23");
    EXPECT_EQ(keys[22 - 1], "K32");
    for (int code : {15, 16, 23, 28, 33})
        EXPECT_EQ(keys[code - 1], "Default Continuous") << code;
}

TEST_F(LegendConversion, ScaleLegendsFollowTheSecondOldLegendAndEveryKeyNamesALegend)
{
    old.LegendKeys({{1, "A"}, {2, "Gone"}, {3, "c"}});
    old.LegendCollection({{"A", Legend("A", {1, 2, 3}, {400, 500, 600})},
                          {"B", Legend("B", {0, 1}, {380, 680})},
                          {"Risk Scale", Legend("Risk Scale", {0}, {1})},
                          {"C", Legend("C", {7}, {8})}});
    ConvertLegendKeys(db);
    ConvertLegendCollection(db);
    EXPECT_EQ(WrittenLegends(), QStringList({"A", "B", "Risk Scale", "Professional Judgment Scale", "C", "Default Continuous",
                                             "Default Categorical"}));
    const QStringList keys = WrittenKeys();
    EXPECT_EQ(keys.mid(0, 3), QStringList({"A", "Default Continuous", "c"}));
    EXPECT_EQ(keys[17], "Default Continuous");  // an empty old key names no legend

    graphics::colLegends legends;
    ASSERT_TRUE(modDatabaseOperations::LoadLegendCollection(db, legends).ok());
    const graphics::clsLegend& a = *legends.Item("A");
    ASSERT_EQ(a.NumberOfCategories(), 3);
    EXPECT_EQ(a.CategoryThreshold(3), 3);
    EXPECT_EQ(a.CategoryColor(1), 400);
    EXPECT_EQ(a.CategoryColor(3), 600);
    EXPECT_EQ(a.FontName(), "Arial");
    EXPECT_TRUE(a.EvenSpacing());
    EXPECT_EQ(legends.Item("Risk Scale")->NumberOfCategories(), 6);  // the old one in the third field is dropped
}

TEST_F(LegendConversion, FewOldLegendsStillGiveTheFourDefaults)
{
    const QStringList defaults = {"Default Continuous", "Default Categorical", "Risk Scale", "Professional Judgment Scale"};
    old.LegendCollection({});  // only TableIndexer
    ConvertLegendCollection(db);
    EXPECT_EQ(WrittenLegends(), defaults);

    testsupport::TempFolder caseFolder;
    dao::Database one = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
    OldWorkspaceBuilder(one).LegendCollection({{"Only", Legend("Only", {1}, {2})}});
    ConvertLegendCollection(one);
    graphics::colLegends legends;
    ASSERT_TRUE(modDatabaseOperations::LoadLegendCollection(one, legends).ok());
    QStringList keys;
    for (const auto& l : legends)
        keys << l->Key();
    EXPECT_EQ(keys, QStringList({"Only"}) + defaults);
}

TEST_F(LegendConversion, AnUnreadableCountGivesALegendWithoutCategories)
{
    std::vector<dao::Value> huge = Legend("Huge", {1}, {2});
    huge[6] = QStringLiteral("2000000000");
    std::vector<dao::Value> none = Legend("None", {1}, {2});
    none[6] = QStringLiteral("many");
    old.LegendCollection({{"Huge", huge}, {"None", none}});
    ConvertLegendCollection(db);
    graphics::colLegends legends;
    ASSERT_TRUE(modDatabaseOperations::LoadLegendCollection(db, legends).ok());
    EXPECT_EQ(legends.Item("Huge")->NumberOfCategories(), 0);
    EXPECT_EQ(legends.Item("None")->NumberOfCategories(), 0);
}

}  // namespace
