#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"

#include "DisplayTablesFixture.h"

#include <QFile>

using namespace modDatabaseOperations;

using SettingsTables = DisplayTablesFixture;

TEST_F(SettingsTables, NumberFormatsRoundTrip)
{
    StatisticFormatArray formats(1, kStatisticFormatCount);
    for (long i = 1; i <= kStatisticFormatCount; ++i)
        formats(i) = DefaultStatisticNumberFormat();
    formats(3) = "0.00";
    formats(21) = "";
    SaveNumberFormatTable(db, formats);
    SaveNumberFormatTable(db, formats);
    EXPECT_EQ(RowCount("Number Format Table"), 21);

    StatisticFormatArray loaded(1, kStatisticFormatCount);
    for (long i = 1; i <= kStatisticFormatCount; ++i)
        loaded(i) = DefaultStatisticNumberFormat();
    db.Execute("DELETE FROM [Number Format Table] WHERE [TableIndexer] = 4");
    LoadNumberFormatTable(db, loaded);
    EXPECT_EQ(loaded(3), "0.00");
    EXPECT_EQ(loaded(21), "");
    EXPECT_EQ(loaded(4), "#.###E-###");
}

TEST_F(SettingsTables, MiscellaneousCreateSaveLoad)
{
    ASSERT_TRUE(CreateMiscellaneousTable(db).ok());
    EXPECT_EQ(Cell("Miscellaneous", "Value", 1), "1");
    EXPECT_EQ(Cell("Miscellaneous", "Value", 2), "<null>");
    EXPECT_EQ(Cell("Miscellaneous", "Value", 3), "2");
    EXPECT_EQ(Cell("Miscellaneous", "Description", 3), "PaperStyle");
    double radius = 9;
    long count = 9, style = 9;
    EXPECT_THROW(LoadMiscellaneous(db, radius, count, style), dao::DaoError); // no count yet
    EXPECT_EQ(radius, 9);

    ASSERT_TRUE(SaveNumberOfContaminants(db, 7).ok());
    EXPECT_EQ(Cell("Miscellaneous", "Value", 1), "1");
    LoadMiscellaneous(db, radius, count, style);
    EXPECT_EQ(radius, 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(style, 2);

    SaveMiscellaneous(db, 0.25, 12, 1);
    EXPECT_EQ(Cell("Miscellaneous", "Value", 1), ".25");
    LoadMiscellaneous(db, radius, count, style);
    EXPECT_EQ(radius, 0.25);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(style, 1);

    SetCell("Miscellaneous", "Value", 3, dao::Value("landscape"));
    EXPECT_THROW(LoadMiscellaneous(db, radius, count, style), dao::DaoError);
}

TEST_F(SettingsTables, MiscellaneousFailuresAreReported)
{
    EXPECT_FALSE(SaveNumberOfContaminants(db, 3).ok()); // no table
    ASSERT_TRUE(CreateMiscellaneousTable(db).ok());
    const TableStatus twice = CreateMiscellaneousTable(db);
    EXPECT_FALSE(twice.ok());
    EXPECT_FALSE(twice.message().isEmpty());
    db.Execute("DELETE FROM [Miscellaneous] WHERE [TableIndexer] = 2");
    EXPECT_FALSE(SaveNumberOfContaminants(db, 3).ok());
}

TEST_F(SettingsTables, GISTable)
{
    ASSERT_TRUE(CreateGISTable(db).ok());
    EXPECT_EQ(RowCount("GIS Table"), 1);
    GISTableContent content = ReadGISTable(db);
    EXPECT_TRUE(content.Layers.empty());
    EXPECT_FALSE(content.ShowingGIS);

    const QString a = folder.write("a.dxf", "0\nEOF\n");
    const QString b = folder.file("b.dxf"); // never written
    const QString c = folder.write("c.dxf", "0\nEOF\n");
    runtime::Array1<GISLayerEntry> layers{{a, 255, true}, {b, 65280, false}, {c, 16711680, true},
                                          {a, 1, true},   {a, 2, false}};
    SaveGISTable(db, 5, true, layers);
    EXPECT_EQ(RowCount("GIS Table"), 5);
    EXPECT_EQ(Cell("GIS Table", "Miscellaneous", 2), "-1");
    EXPECT_EQ(Cell("GIS Table", "LayerOn", 2), "0");
    SaveGISTable(db, 3, false, layers);
    EXPECT_EQ(Cell("GIS Table", "LayerColor", 5), "2"); // rows past the count keep older layers

    content = ReadGISTable(db);
    ASSERT_EQ(content.Layers.size(), 3u);
    EXPECT_FALSE(content.ShowingGIS);
    EXPECT_EQ(content.Layers[1].DXFFile, b);
    EXPECT_TRUE(content.Layers[1].FileMissing);
    EXPECT_FALSE(content.Layers[1].LayerOn);
    EXPECT_EQ(content.Layers[2].LayerColor, 16711680);
    EXPECT_FALSE(content.Layers[0].FileMissing);
    ASSERT_EQ(content.Messages.size(), 1);
    EXPECT_TRUE(content.Messages[0].contains(b));

    // A malformed row is skipped with a message; the others still open.
    SetCell("GIS Table", "LayerColor", 1, dao::Value("red"));
    SetCell("GIS Table", "Miscellaneous", 2, dao::Value("-1"));
    content = ReadGISTable(db);
    ASSERT_EQ(content.Layers.size(), 2u);
    EXPECT_TRUE(content.ShowingGIS);
    EXPECT_EQ(content.Layers[0].DXFFile, b);
    EXPECT_EQ(content.Messages.size(), 2);

    SaveGISTable(db, 0, true, {});
    EXPECT_EQ(Cell("GIS Table", "Miscellaneous", 1), "0");
    EXPECT_TRUE(ReadGISTable(db).Layers.empty());

    db.TableDefs().Delete("GIS Table");
    EXPECT_THROW(ReadGISTable(db), dao::DaoError);
}

namespace {

struct ScriptedReportFiles : HTMLReportFiles {
    bool viewer = true;
    bool sourceWrites = true;
    long failingReport = 0;
    QStringList calls;
    bool HasReportViewer() const override { return viewer; }
    bool UpdateTemporaryReportFile(long r) override
    {
        calls << QStringLiteral("source %1").arg(r);
        return sourceWrites;
    }
    void ReloadReportViewer(long r) override { calls << QStringLiteral("reload %1").arg(r); }
    bool SaveReportFromTemporaryFile(long r, QString& description) override
    {
        calls << QStringLiteral("copy %1").arg(r);
        if (r == failingReport) {
            description = "Disk full";
            return false;
        }
        return true;
    }
};

OpenReportList ThreeReports()
{
    OpenReportList list;
    list.alNumberOfReports = 3;
    list.alReportId = 2;
    list.asHTMLReportNames = {"a.htm", "b.htm", "c.htm"};
    list.asHTMLReportDirectories = {"/r/a", "/r/b", "/r/c"};
    list.asTemporaryHTMLFiles = {"/t/1", "/t/2", "/t/3"};
    list.abHTMLFileHasChanged = {true, false, true};
    return list;
}

} // namespace

TEST_F(SettingsTables, HTMLReportsRoundTrip)
{
    OpenReportList list = ThreeReports();
    ScriptedReportFiles files;
    EXPECT_TRUE(SaveHTMLReports(db, list, &files).ok());
    EXPECT_EQ(files.calls.join(","), "source 2,reload 2,copy 1,copy 3");
    EXPECT_FALSE(list.abHTMLFileHasChanged(1));
    EXPECT_EQ(RowCount("HTMLReports"), 5);
    EXPECT_EQ(Cell("HTMLReports", "NumberOfReports", 2), "2");

    OpenReportList loaded;
    EXPECT_TRUE(ReadHTMLReportsTable(db, loaded).ok());
    EXPECT_EQ(loaded.alNumberOfReports, 3);
    EXPECT_EQ(loaded.alReportId, 3);
    EXPECT_EQ(loaded.asHTMLReportNames(2), "b.htm");
    EXPECT_EQ(loaded.asHTMLReportDirectories(3), "/r/c");
    EXPECT_FALSE(loaded.abHTMLFileHasChanged(3));

    SaveHTMLReportsTable(db, OpenReportList());
    EXPECT_EQ(RowCount("HTMLReports"), 2);
    EXPECT_TRUE(ReadHTMLReportsTable(db, loaded).ok());
    EXPECT_EQ(loaded.alNumberOfReports, 0);
    EXPECT_EQ(loaded.alReportId, 0);
}

TEST_F(SettingsTables, HTMLReportCopyFailures)
{
    OpenReportList list = ThreeReports();
    ScriptedReportFiles files;
    files.failingReport = 1;
    const TableStatus status = SaveHTMLReports(db, list, &files);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.message().contains("Disk full"));
    EXPECT_TRUE(list.abHTMLFileHasChanged(3)); // no later report was copied
    EXPECT_EQ(RowCount("HTMLReports"), 5);     // the list is still stored whole

    // When the viewer's source cannot be written, nothing else happens.
    SaveHTMLReportsTable(db, OpenReportList());
    ScriptedReportFiles stuck;
    stuck.sourceWrites = false;
    EXPECT_TRUE(SaveHTMLReports(db, list, &stuck).ok());
    EXPECT_EQ(stuck.calls.join(","), "source 2");
    EXPECT_EQ(RowCount("HTMLReports"), 2);

    // Without a viewer the changed reports are still copied.
    ScriptedReportFiles noViewer;
    noViewer.viewer = false;
    EXPECT_TRUE(SaveHTMLReports(db, list, &noViewer).ok());
    EXPECT_EQ(noViewer.calls.join(","), "copy 1,copy 3");

    // A report row that cannot be read is left out with a message.
    SetCell("HTMLReports", "ReportNames", 4, dao::Value::Null());
    OpenReportList loaded;
    EXPECT_FALSE(ReadHTMLReportsTable(db, loaded).ok());
    EXPECT_EQ(loaded.alNumberOfReports, 2);
    EXPECT_EQ(loaded.asHTMLReportNames(2), "c.htm");
}
