#include "app/reports/modResultSections.h"
#include "app/reports/tests/ReportGolden.h"
#include "app/modelling/tests/designs_TestSupport.h"
#include "app/workspace/tests/query_fixture.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"
#include "platform/testsupport/TempFolder.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"

#include <gtest/gtest.h>

#include <limits>

#include <QFile>

#include <functional>

namespace {

namespace doc = modHTMLDocumenter;

using reportstesting::Written;

TEST(ResultSections, OnlySelectedDataFollowsThePictureKind)
{
    ProgramState s;
    s.NumberOfContaminants = 2;
    s.UseOnlySelectedData = runtime::Array1<bool>(1, 11);
    s.UseOnlySelectedData(2) = true;
    s.VariographyParameterSets = std::make_shared<colSetOfVariographyParameters>();
    auto set = std::make_shared<clsSetOfVariographyParameters>();
    set->setUseOnlySelectedDataForVariogram(true);
    s.VariographyParameterSets->Add(set, "3");
    struct Case {
        qint32 code;
        long contaminant;
        bool selectTool;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{1, 1, true, true},
                                           {1, 1, false, false},
                                           {8, 2, false, true},
                                           {8, 1, true, false},
                                           {5, 3, false, false}, // a pooled item: the variogram flag is not asked
                                           {2, 2, true, false}}) {
        SCOPED_TRACE(c.code);
        s.PictureContent = c.code;
        s.CurrentContaminantIndex = c.contaminant;
        s.SelectToolOn = c.selectTool;
        EXPECT_EQ(doc::ResultUsesOnlySelectedData(s), c.expected);
    }
    s.NumberOfContaminants = 3;
    s.CurrentContaminantIndex = 3;
    s.PictureContent = 5;
    EXPECT_TRUE(doc::ResultUsesOnlySelectedData(s));
}

TEST(ResultSections, DataValuesKeepTheSelectedSamples)
{
    doc::LoadedSamples samples;
    samples.Count = 3;
    samples.Easting = {1, 2, 3};
    samples.Northing = {10, 20, 30};
    samples.Depth = {0, 0, 0};
    samples.Value = {0.5, 1234567, -2};
    samples.Included = {true, false, true};
    doc::TextTable table;
    doc::BuildDataValuesTable(samples, false, {"X<m>", "Y", "Z", "Lead"}, table, true);
    ASSERT_EQ(table.UpperRow(), 3);
    ASSERT_EQ(table.UpperCol(), 3);
    EXPECT_EQ(table(1, 1), "X<m>");
    EXPECT_EQ(table(2, 3), "0.5");
    EXPECT_EQ(table(3, 1), "3");
    doc::BuildDataValuesTable(samples, true, {"X", "Y", "Z", "Lead"}, table, false);
    EXPECT_EQ(table.UpperRow(), 4);
    EXPECT_EQ(table(3, 4), "1234567");
}

TEST(ResultSections, AColumnTheProgramAddedIsNamedAsTheUserKnowsIt)
{
    ProgramStateScope scope;
    ProgramState& s = State();
    s.ImportColumnNames = {"x", "y", "zinc", "PlexaDepth1", "plexadepth12", "PlexaDepthX"};
    s.PrimaryDataColumns.ReDim(0, 8);
    const std::pair<long, const char*> cases[] = {{4, "Depth"}, {5, "Depth"}, {6, "PlexaDepthX"}, {3, "zinc"}};
    for (const auto& [column, shown] : cases) {
        s.PrimaryDataColumns(4) = column;
        EXPECT_EQ(doc::SampleColumnNamesOf(s).Depth, shown) << column;
    }
}

TEST(ResultSections, TheSmallSectionsWriteTheirLines)
{
    EXPECT_EQ(Written([](const QString& f) { doc::WriteCostInformation(f, -999); }),
              "<p>|<b>|Cost Information|</b>|</p>|<br>|<font size = \"3\">|The cost per block is -999.|</font>|");

    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
    runtime::Array1<std::shared_ptr<clsGISDraw>> layers(1, 2);
    layers(1) = std::make_shared<clsGISDraw>();
    layers(1)->setDXFFile("/gis/roads&rivers.dxf");
    layers(1)->setLayerOn(true);
    layers(2) = std::make_shared<clsGISDraw>();
    layers(2)->setDXFFile("/gis/hidden.dxf");
    EXPECT_EQ(Written([&](const QString& f) { doc::WriteVisibleGISLayers(layers, 2, f); }),
              "<p>|<b>|<font size = \"4\">|Visible GIS Layers|</font>|</b>|</p>|"
              "<br>|<font size = \"3\">|/gis/roads&amp;rivers.dxf|</font>|");
}

TEST(ResultSections, PolygonStructureNamesEachLevelsDepth)
{
    modPolygonalCode::WorkingPolygonArrays p;
    p.WorkingPolygonNumberOfLevels = 2;
    p.WorkingPolygonLineCount(1) = 1;
    p.WorkingPolygonLineCount(2) = 1;
    p.WorkingPolygon.SetLine(1, 1, 5, 6, 7, 8);
    p.WorkingPolygon(1, 1, modPolygonalCode::LineZLow) = 0.5;
    p.WorkingPolygon.SetLine(2, 1, 15, 16, 17, 18);
    p.WorkingPolygon(2, 1, modPolygonalCode::LineZLow) = 3;
    const QByteArray threeD = Written([&](const QString& f) { doc::WritePolygonStructure(true, true, p, f, "Lot <A>"); });
    EXPECT_TRUE(threeD.contains("|Name = Lot &lt;A&gt;|")) << threeD.toStdString();
    EXPECT_TRUE(threeD.contains("|Number Of Levels = 2|"));
    EXPECT_TRUE(threeD.contains("|Vertical Level: 1  Vertical Depth:  .5NumberofPolygonalLines:  1|"));
    EXPECT_TRUE(threeD.contains("|Vertical Level: 2  Vertical Depth:  3NumberofPolygonalLines:  1|"));
    EXPECT_TRUE(threeD.contains("|(15,16,3)|"));
    const QByteArray twoD = Written([&](const QString& f) { doc::WritePolygonStructure(false, false, p, f, "Lot"); });
    EXPECT_TRUE(twoD.contains("|Name = (None)|"));
    EXPECT_TRUE(twoD.contains("|NumberofPolygonalLines: 1|"));
    EXPECT_TRUE(twoD.contains("|(5,6)|"));
    EXPECT_FALSE(twoD.contains("Vertical"));
}

} // namespace

namespace {

TEST(ResultSections, TheIncludedContaminantsOfTheMediumInMediumOrder)
{
    ProgramState s;
    s.MediaData = std::make_shared<clsMediaData>();
    s.MediaData->setMediaID(2);
    s.MediaTypeContaminantArray.ReDim(3);
    s.NumberOfMediaContaminants(2) = 3;
    s.MediaTypeContaminantArray(1, 2) = 4;
    s.MediaTypeContaminantArray(2, 2) = 1;
    s.MediaTypeContaminantArray(3, 2) = 3;
    s.MediaTypeContaminantArray(1, 1) = 2;
    s.ContaminantIsIncluded = runtime::Array1<bool>(0, 13);
    for (long c : {1, 2, 4})
        s.ContaminantIsIncluded(c) = true;
    long count = -1;
    doc::ContaminantList list{99};
    doc::ListIncludedContaminantsOfMedium(count, list, s);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list, (doc::ContaminantList{4, 1}));
}

} // namespace

namespace {

using reportstesting::ExpectGolden;

// Lead on the picture shown, titled with a keyword that must be expanded.
class AsciiResult : public ::testing::Test {
protected:
    ProgramStateScope scope;
    ProgramState& s = State();

    void SetUp() override
    {
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureProperties->CurrentXAxisTitle = "East |Analyte Name|";
        s.PictureProperties->CurrentYAxisTitle = "North";
        s.PictureProperties->CurrentZAxisTitle = "Depth";
        s.NumberOfContaminants = 1;
        s.CurrentContaminantIndex = 1;
        s.ContaminantNames = runtime::Array1<QString>::FromVector({"", "Lead <Pb>"}, 0);
    }

    // n samples at (i, 10 i, -i) with value i / 2; the first `included` of them included.
    void Points(long n, long included)
    {
        s.DataX.ReDim(0, n);
        s.DataY.ReDim(0, n);
        s.DataZ.ReDim(0, n);
        s.DataResultValues.ReDim(1, n);
        s.DataIsIncluded.ReDim(0, n);
        for (long i = 1; i <= n; ++i) {
            s.DataX(i) = double(i);
            s.DataY(i) = 10.0 * double(i);
            s.DataZ(i) = -double(i);
            s.DataResultValues(i) = double(i) / 2;
            s.DataIsIncluded(i) = i <= included;
        }
    }
};

TEST_F(AsciiResult, PointAndBlockTablesGoldenFiles)
{
    s.PictureContent = 1;
    Points(3, 3);
    s.DataIsIncluded(2) = false;
    ExpectGolden("ascii_points_2d.html", [&](const QString& f) { doc::WriteAsciiResultTable(f, s); });

    // Two columns of two layers; the unestimated included block is an empty cell, the
    // excluded one is left out.
    s.PictureContent = 8;
    s.ThreeDimensionalFramework = true;
    auto grid = std::make_shared<clsGeospatialParameters>();
    grid->setNumberOfX(2);
    grid->setNumberOfY(1);
    grid->setNumberOfZ(2);
    grid->setXSize(10);
    grid->setYSize(20);
    grid->setZSize(2);
    grid->setyBegin(100);
    s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
    s.GeospatialParameters->Add("1", grid);
    s.ResultValues = runtime::Array1<double>{1, 2, -1E+20, 4};
    s.IncludeFlags = runtime::Array1<bool>{true, false, true, true};
    ExpectGolden("ascii_blocks_3d.html", [&](const QString& f) { doc::WriteAsciiResultTable(f, s); });
}

TEST_F(AsciiResult, PointAndBlockTablesStopAbove100Values)
{
    const QByteArray tooMany = "Number of ascii values exceed 100. Plexa will not add the ascii values to the HTML "
                               "output. This would create large tables that cause problems for HTML viewers.";
    struct Case {
        qint32 picture;
        long included;
        bool refused;
    };
    for (const Case& c : std::vector<Case>{{18, 100, false}, {18, 101, true}, {9, 100, false}, {9, 101, true}}) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.included);
        s.PictureContent = c.picture;
        Points(120, c.included);
        auto grid = std::make_shared<clsGeospatialParameters>();
        grid->setNumberOfX(12);
        grid->setNumberOfY(10);
        grid->setNumberOfZ(1);
        s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
        s.GeospatialParameters->Add("1", grid);
        s.ResultValues = s.DataResultValues;
        s.IncludeFlags = runtime::Array1<bool>(1, 120);
        for (long b = 1; b <= c.included; ++b)
            s.IncludeFlags(b) = true;
        ui::ScriptedAnswererGuard user;
        if (c.refused)
            user->AnswerMessage(ui::MsgResult::Ok, QString::fromLatin1(tooMany));
        const QByteArray text = Written([&](const QString& f) { doc::WriteAsciiResultTable(f, s); });
        if (c.refused)
            EXPECT_TRUE(text.isEmpty());
        else
            EXPECT_EQ(text.count("<tr>"), 101) << "a heading row and one row per included value";
    }
}

TEST_F(AsciiResult, SamplesAndCostCurveAreNotLimitedAndOtherPicturesWriteNothing)
{
    s.NewSamples.Append(1, 2, 3);
    s.NewSamples.Append(4, 5, 6);
    s.CostCurveLevels = runtime::Array1<double>{10, 20};
    s.CostCurveCosts = runtime::Array1<double>{1000, 250.5};
    struct Case {
        qint32 picture;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {13, "<br><b>New Sample Locations</b>|<table width=200 border=1>|<tr>|<td>East Lead &lt;Pb&gt;</td>|"
                  "<td>North</td>|</tr>|<tr>|<td>1</td>|<td>2</td>|</tr>|<tr>|<td>4</td>|<td>5</td>|</tr>|</table>|"},
             {12, "<br><b>Cost values</b>|<table width=200 border=1>|<tr>|<td>East Lead &lt;Pb&gt;</td>|"
                  "<td>North</td>|</tr>|<tr>|<td>10</td>|<td>1000</td>|</tr>|<tr>|<td>20</td>|<td>250.5</td>|</tr>|"
                  "</table>|"},
             {5, ""},
             {7, ""},
         }) {
        SCOPED_TRACE(c.picture);
        s.PictureContent = c.picture;
        EXPECT_EQ(Written([&](const QString& f) { doc::WriteAsciiResultTable(f, s); }), QByteArray(c.expected));
    }
}

TEST(ResultSections, GridTablesAreAsWideAsTheirColumnsUpTo900)
{
    for (auto [columns, width] : {std::pair{12, 900}, std::pair{9, 900}, std::pair{3, 300}}) {
        SCOPED_TRACE(columns);
        ui::EditableGrid grid;
        grid.SetCols(columns);
        grid.SetRows(2);
        grid.SetFixedRows(1);
        grid.SetTextMatrix(0, 0, "Statistic");
        grid.SetTextMatrix(1, 0, "Mean <all>");
        const QByteArray text = Written([&](const QString& f) { doc::WriteGridAsHTMLTable(f, "", &grid); });
        EXPECT_TRUE(text.startsWith("<br><b></b>|<table width= " + QByteArray::number(width) + " border= 1 > |<tr>|"
                                    "<td>Statistic</td>|"))
            << text.toStdString();
        EXPECT_TRUE(text.contains("|<td>Mean &lt;all&gt;</td>|"));
        EXPECT_EQ(text.count("<tr>"), 2);
    }
    QObject notAGrid;
    EXPECT_TRUE(Written([&](const QString& f) { doc::WriteGridAsHTMLTable(f, "", &notAGrid); }).isEmpty());
}

// Two contaminants of soil in a small workspace and the pooled item's loaded samples.
class PooledData : public ::testing::Test {
protected:
    ProgramStateScope scope;
    ProgramState& s = State();
    queryfixture::Workspace w{true, false};
    static constexpr long kPooled = 2 + clsMediaData::Soil;

    void SetUp() override
    {
        w.Add({1, 0, 0, 0, "1"});
        w.Add({1, 10, 0, 0, "2"});
        w.Add({1, 0, 0, 0, "5"});  // the later sample at (0, 0)
        w.Add({2, 10, 0, 0, "7"});
        w.Add({2, 30, 30, 0, "8"});  // where the pooled item has no sample
        s.WorkspaceDatabase = w.db;
        s.QueryParameters = std::make_shared<clsQueryParameters>(w.query);
        s.PrimaryDataColumns = w.layout.PrimaryDataColumns;
        s.ImportColumnNames = w.layout.ImportColumnNames;
        s.TotalNumberOfImportColumns = w.layout.TotalNumberOfImportColumns;
        s.MediaData = std::make_shared<clsMediaData>(w.media);
        s.DuplicatesData = std::make_shared<clsDuplicatesData>();
        s.DataSpatialExtent = std::make_shared<clsDataSpatialExtent>();
        s.NumberOfContaminants = 2;
        s.ContaminantNames.ReDim(0, 11);
        s.ContaminantNames(1) = "C&1";
        s.ContaminantNames(2) = "C2";
        s.UseOnlySelectedData.ReDim(0, 11);
        s.CurrentContaminantIndex = kPooled;
        s.NumberOfData = 3;
        s.DataX = runtime::Array1<double>{0, 10, 20};
        s.DataY = runtime::Array1<double>{0, 0, 20};
        s.DataZ = runtime::Array1<double>{0, 0, 0};
        s.DataValues = runtime::Array1<double>{6, 9, 1};
        s.DataIsIncluded = runtime::Array1<bool>{true, false, true};
        s.IncludeFlags = runtime::Array1<bool>{true, false};
    }
};

TEST_F(PooledData, EachContaminantFillsItsColumnAtTheSharedLocations)
{
    struct Case {
        qint32 picture;
        bool onlySelected;
        std::vector<QStringList> rows;
    };
    for (const Case& c : std::vector<Case>{
             {1, false, {{"Easting", "Northing", "C&1", "C2"}, {"0", "0", "5", ""}, {"10", "0", "2", "7"}, {"20", "20", "", ""}}},
             // A result of the selected samples only has rows for those.
             {8, true, {{"Easting", "Northing", "C&1", "C2"}, {"0", "0", "5", ""}, {"20", "20", "", ""}}},
         }) {
        SCOPED_TRACE(c.picture);
        s.PictureContent = c.picture;
        s.UseOnlySelectedData(kPooled) = c.onlySelected;
        doc::TextTable table;
        doc::BuildPooledDataTable({1, 2}, table, s);
        ASSERT_EQ(table.UpperRow(), int(c.rows.size()));
        ASSERT_EQ(table.UpperCol(), 4);
        for (int r = 1; r <= table.UpperRow(); ++r)
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(table(r, k), c.rows[size_t(r - 1)][k - 1]) << r << "," << k;
    }
}

TEST_F(PooledData, RowsSharingAPlaceAllTakeItsValueAndANaNPlaceNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.PictureContent = 1;
    s.NumberOfData = 5;
    s.DataX = runtime::Array1<double>{0, 10, -0.0, nan, 10};
    s.DataY = runtime::Array1<double>{0, 0, 0, 0, 0};
    s.DataZ = runtime::Array1<double>{0, 0, 0, 0, 0};
    s.DataValues = runtime::Array1<double>{1, 2, 3, 4, 5};
    s.DataIsIncluded = runtime::Array1<bool>{true, true, true, true, true};
    doc::TextTable table;
    doc::BuildPooledDataTable({1, 2}, table, s);
    ASSERT_EQ(table.UpperRow(), 6);
    const std::vector<QStringList> values = {{"5", ""}, {"2", "7"}, {"5", ""}, {"", ""}, {"2", "7"}};
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ((QStringList{table(r, 3), table(r, 4)}), values[size_t(r - 2)]) << r;
}

TEST_F(PooledData, TheResultOnScreenIsAsBefore)
{
    s.PictureContent = 10;
    const auto x = s.DataX.ToVector();
    const auto values = s.DataValues.ToVector();
    const auto included = s.DataIsIncluded.ToVector();
    const auto blocks = s.IncludeFlags.ToVector();
    for (const doc::ContaminantList& pooled : {doc::ContaminantList{1, 2}, doc::ContaminantList{}}) {
        doc::TextTable table;
        doc::BuildPooledDataTable(pooled, table, s);
        EXPECT_EQ(s.CurrentContaminantIndex, kPooled);
        EXPECT_EQ(s.NumberOfData, 3);
        EXPECT_EQ(s.DataX.ToVector(), x);
        EXPECT_EQ(s.DataValues.ToVector(), values);
        EXPECT_EQ(s.DataIsIncluded.ToVector(), included);
        EXPECT_EQ(s.IncludeFlags.ToVector(), blocks);
        if (pooled.empty())
            EXPECT_EQ(table.UpperRow(), 0) << "no pooled contaminant, no table";
    }
}

// Classes read by analysis index: 11 (contaminant 1) carcinogen, the others noncarcinogens;
// or no classes at all.
struct ClassesOfRisk : designstest::FakeRiskBridge {
    bool fails = false;
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>& indexes, std::vector<bool>& rad,
                                                std::vector<bool>& carc, std::vector<bool>& noncarc,
                                                QString& failure) override
    {
        if (fails) {
            failure = "no table";
            return false;
        }
        carcinogen[11] = true;
        return FakeRiskBridge::ReadToxicologicalClassesOfContaminants(indexes, rad, carc, noncarc, failure);
    }
};

TEST(ResultSections, PooledRiskContaminantsAreTheIncludedMatchedOnesOfTheScenario)
{
    ProgramState s;
    s.MediaData = std::make_shared<clsMediaData>();
    s.MediaData->setMediaID(2);
    s.MediaTypeContaminantArray.ReDim(3);
    s.NumberOfMediaContaminants(2) = 3;
    for (long k = 1; k <= 3; ++k)
        s.MediaTypeContaminantArray(k, 2) = qint32(4 - k);  // 3, 2, 1
    s.ContaminantIsIncluded = runtime::Array1<bool>(0, 12);
    s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>(0, 12);
    s.ContaminantMatchIndices = runtime::Array1<long>(0, 12);
    for (long c : {1, 2, 3}) {
        s.ContaminantIsIncluded(c) = true;
        s.ContaminantIsRegisteredForCurrentAnalysis(c) = c != 2;
        s.ContaminantMatchIndices(c) = 10 + c;
    }
    s.RiskParameters = std::make_shared<clsRiskParameters>();
    s.RiskParameters->setRadId(2);
    ClassesOfRisk risk;
    struct Case {
        qint32 carc;
        bool fails;
        doc::ContaminantList expected;
    };
    for (const Case& c : std::vector<Case>{{1, false, {1}}, {2, false, {3}}, {1, true, {}}}) {
        SCOPED_TRACE(c.carc);
        s.RiskParameters->setCarcId(c.carc);
        risk.fails = c.fails;
        long count = -1;
        doc::ContaminantList list{99};
        doc::ListPooledRiskContaminants(count, list, risk, s);
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(count, long(c.expected.size()));
    }
}

} // namespace
