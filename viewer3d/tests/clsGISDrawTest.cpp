#include "app/picture/clsGISDraw.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/tests/GISLayerFixture.h"

#include "platform/draw/RecordingSurface.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using viewer3d::testing::LinesDrawing;

class clsGISDrawTest : public ::testing::Test {
protected:
    com::ScopedRegistration viewer_{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
};

TEST(clsGISDrawCreation, FailsWhenTheViewersLayerClassCannotBeCreated)
{
    com::ScopedRegistration absent(graphics::kGISStructurePrintClassId, nullptr);
    try {
        clsGISDraw layer;
        ADD_FAILURE() << "a layer without its viewer object";
    } catch (const RuntimeFault& fault) {
        EXPECT_EQ(fault.number(), 429);
        EXPECT_TRUE(fault.description().contains(graphics::kGISStructurePrintClassId));
    }
}

TEST_F(clsGISDrawTest, OwnLayerOnIsTheMapsAndTheInterfacesIsTheViewers)
{
    clsGISDraw layer;
    graphics::clsGISStructurePrint& viewerSide = layer.GISStructurePrint();
    EXPECT_FALSE(layer.LayerOn());
    EXPECT_TRUE(viewerSide.LayerOn());

    layer.setLayerOn(true);
    viewerSide.setLayerOn(false);
    EXPECT_TRUE(layer.LayerOn());
    EXPECT_FALSE(viewerSide.LayerOn());
}

TEST_F(clsGISDrawTest, ColourFileAndSurfaceAreSharedByBothSides)
{
    testsupport::TempFolder folder;
    draw::RecordingSurface box;
    clsGISDraw layer;
    graphics::clsGISStructurePrint& viewerSide = layer.GISStructurePrint();

    layer.setLayerColor(255);
    EXPECT_EQ(viewerSide.LayerColor(), 255);
    viewerSide.setLayerColor(65280);
    EXPECT_EQ(layer.LayerColor(), 65280);

    layer.setPictureBox(&box);
    EXPECT_EQ(viewerSide.PictureBox(), &box);
    viewerSide.setZ(12);
    viewerSide.setAlphaforTransparency(0.5);
    viewerSide.setKeyforClsGISStructurePrintsIAmIn("k7");
    EXPECT_DOUBLE_EQ(viewerSide.Z(), 12);
    EXPECT_DOUBLE_EQ(viewerSide.AlphaforTransparency(), 0.5);
    EXPECT_EQ(viewerSide.KeyforClsGISStructurePrintsIAmIn(), "k7");

    layer.setDXFFile(folder.write("a.dxf", LinesDrawing({{0, 0, 2, 3}})));
    viewerSide.Translate();
    EXPECT_TRUE(layer.Translated());
    EXPECT_EQ(viewerSide.DXFFile(), layer.DXFFile());
    EXPECT_DOUBLE_EQ(layer.MaxY(), 3);
    layer.DrawMap();
    ASSERT_EQ(box.RecordsOf(draw::Event::Lines).size(), 1u);
    EXPECT_EQ(box.RecordsOf(draw::Event::Lines)[0].color, 65280);

    // The viewer's collection keeps the layer alive through the interface.
    std::weak_ptr<clsGISDraw> watched;
    std::shared_ptr<graphics::clsGISStructurePrint> held;
    {
        auto shared = std::make_shared<clsGISDraw>();
        watched = shared;
        held = clsGISDraw::AsGISStructurePrint(shared);
    }
    EXPECT_FALSE(watched.expired());
    held.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(clsGISDrawTest, ReadingErrorsReachTheCallerUnchanged)
{
    clsGISDraw layer;
    layer.setDXFFile("/no/such/folder/map.dxf");
    try {
        layer.Translate();
        ADD_FAILURE() << "no error";
    } catch (const graphics::ComponentFault& fault) {
        EXPECT_EQ(fault.source(), "clsGISStructurePrint");
        EXPECT_EQ(fault.description(), "Error translating DXF file;File '/no/such/folder/map.dxf' does not exist");
    }
    EXPECT_FALSE(layer.Translated());
}

TEST_F(clsGISDrawTest, DrawGisLinesBatchesBy8192WithThePenGivenAndPutsThePenBack)
{
    clsGISDraw layer;
    draw::RecordingSurface box;
    struct Case {
        long n;
        std::vector<std::size_t> batches;
    };
    for (const Case& c : {Case{8192, {8192}}, Case{8193, {8192, 1}}, Case{20000, {8192, 8192, 3616}}}) {
        SCOPED_TRACE(c.n);
        std::vector<double> X(4 * std::size_t(c.n));
        for (long k = 0; k < c.n; ++k) {
            X[4 * k] = k;
            X[4 * k + 3] = 1;
        }
        box.ClearRecords();
        layer.DrawGisLines(X, c.n, &box, 99, 5, draw::Pen::Dash, 2, 1);
        std::vector<std::size_t> batches;
        for (const draw::Record& r : box.RecordsOf(draw::Event::Lines)) {
            batches.push_back(r.segments.size());
            EXPECT_EQ(r.color, 99);
            EXPECT_EQ(r.drawStyle, draw::Pen::Dash);
            EXPECT_EQ(r.drawWidth, 2);
        }
        EXPECT_EQ(batches, c.batches);
        EXPECT_DOUBLE_EQ(box.RecordsOf(draw::Event::Lines).back().segments.back().x1, double(c.n - 1));
    }
    EXPECT_EQ(box.DrawStyle(), draw::Pen::Solid);
    EXPECT_EQ(box.DrawWidth(), 1);

    // More segments than the array holds is refused before anything is drawn.
    box.ClearRecords();
    std::vector<double> three(12);
    EXPECT_THROW(layer.DrawGisLines(three, 4, &box, 0, 0, draw::Pen::Solid, 0, 0), RuntimeFault);
    EXPECT_TRUE(box.Records().empty());
}

TEST_F(clsGISDrawTest, DrawGisLinesAlternateDrawsEachSegmentMirroredInTheScale)
{
    clsGISDraw layer;
    draw::RecordingSurface box(100, 100);
    box.setScale(0, 10, 10, -10); // y from 10 at the top down to 0
    const std::vector<double> X = {1, 2, 3, 4, 5, 0, 5, 10};
    layer.DrawGisLinesAlternate(X, 2, &box, 42, 0, draw::Pen::Solid, 0, 0);
    const std::vector<draw::Record> lines = box.RecordsOf(draw::Event::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ((std::array{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}), (std::array<double, 4>{1, 8, 3, 6}));
    EXPECT_EQ((std::array{lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}), (std::array<double, 4>{5, 10, 5, 0}));
    EXPECT_EQ(lines[0].color, 42);
}

} // namespace
