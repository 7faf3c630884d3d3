#include "app/reports/modResultSections.h"
#include "platform/com/ComRegistry.h"
#include "platform/testsupport/TempFolder.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

namespace doc = modHTMLDocumenter;

QByteArray Written(const std::function<void(const QString&)>& write)
{
    testsupport::TempFolder folder;
    const QString file = folder.file("report.html");
    write(file);
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll().replace("\r\n", "|") : QByteArray();
}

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
