#include "app/picture/clsGISDraw.h"
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "lifecycle_fixture.h"
#include "platform/com/ComRegistry.h"
#include "platform/testsupport/ReturnsWithin.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"

#include <sys/stat.h>

namespace {

using modCloseWorkspace::SaveAnswer;
using modDatabaseOperations::GISLayerEntry;

class LifecycleGISLayers : public LifecycleFixture {
protected:
    // A created workspace, closed, whose "GIS Table" keeps `layers`.
    void WorkspaceWithLayers(const std::vector<GISLayerEntry>& layers, bool showing)
    {
        CreateAndOpen();
        ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
        dao::Database db = dao::DbEngine::OpenDatabase(workspace);
        modDatabaseOperations::SaveGISTable(db, long(layers.size()), showing,
                                            runtime::Array1<GISLayerEntry>::FromVector(layers));
        db.Close();
    }

    modDatabaseOperations::GISTableContent StoredLayers()
    {
        dao::Database db = dao::DbEngine::OpenDatabase(workspace);
        modDatabaseOperations::GISTableContent content = modDatabaseOperations::ReadGISTable(db);
        db.Close();
        return content;
    }

    QString Drawing(const QString& name)
    {
        return folder.write(name, "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n20\n2\n11\n30\n21\n40\n0\nENDSEC\n0\nEOF\n");
    }

    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
};

TEST_F(LifecycleGISLayers, TwoLayersOneFileMissingOpenAsTwoLayersAndSaveBothBack)
{
    const QString roads = Drawing("roads.dxf");
    const QString rivers = folder.file("rivers.dxf"); // never written
    ASSERT_NO_FATAL_FAILURE(WorkspaceWithLayers({{roads, 255, true}, {rivers, 65280, false}}, true));

    const modOpenWorkspace::OpenResult opened = Open(workspace);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    ProgramState& s = State();
    ASSERT_EQ(s.NumberOfGISLayers, 2);
    ASSERT_EQ(s.GISLayers.UBound(), 2);
    const clsGISDraw& first = *s.GISLayers(1);
    const clsGISDraw& second = *s.GISLayers(2);
    EXPECT_TRUE(first.Translated());
    EXPECT_EQ((std::array{first.MinX(), first.MinY(), first.MaxX(), first.MaxY()}), (std::array<double, 4>{1, 2, 30, 40}));
    EXPECT_EQ(first.DXFFile(), roads);
    EXPECT_EQ(first.LayerColor(), 255);
    EXPECT_TRUE(first.LayerOn());
    EXPECT_FALSE(second.Translated());
    EXPECT_EQ(second.DXFFile(), rivers);
    EXPECT_EQ(second.LayerColor(), 65280);
    EXPECT_FALSE(second.LayerOn());
    EXPECT_TRUE(s.PictureProperties->ShowingGIS);
    // The GIS extent counts the visible layer only.
    EXPECT_EQ((std::array{s.GISMinimumX, s.GISMinimumY, s.GISMaximumX, s.GISMaximumY}),
              (std::array<double, 4>{1, 2, 30, 40}));
    EXPECT_TRUE(opened.Messages.join('\n').contains(rivers));

    // The layers are what the save writes: a change made on a layer reaches the file.
    s.GISLayers(1)->setLayerColor(16711680);
    s.GISLayers(2)->setLayerOn(true);
    const modSaveWorkspace::SaveResult saved = Save();
    ASSERT_TRUE(saved.Succeeded) << saved.Messages.join('\n').toStdString();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);

    const modDatabaseOperations::GISTableContent stored = StoredLayers();
    ASSERT_EQ(stored.Layers.size(), 2u);
    EXPECT_TRUE(stored.ShowingGIS);
    EXPECT_EQ(stored.Layers[0].DXFFile, roads);
    EXPECT_EQ(stored.Layers[0].LayerColor, 16711680);
    EXPECT_TRUE(stored.Layers[0].LayerOn);
    EXPECT_EQ(stored.Layers[1].DXFFile, rivers);
    EXPECT_EQ(stored.Layers[1].LayerColor, 65280);
    EXPECT_TRUE(stored.Layers[1].LayerOn);
}

TEST_F(LifecycleGISLayers, EachTranslatedLayerIsHandedToTheThreeDViewAsItIsRead)
{
    const QString roads = Drawing("roads.dxf");
    const QString rivers = folder.file("rivers.dxf"); // never written
    ASSERT_NO_FATAL_FAILURE(WorkspaceWithLayers({{rivers, 1, true}, {roads, 2, true}}, true));
    modOpenWorkspace::OpenRequest request;
    std::vector<std::shared_ptr<clsGISDraw>> handed;
    request.HandLayerToThreeDView = [&](const std::shared_ptr<clsGISDraw>& layer) { handed.push_back(layer); };
    const modOpenWorkspace::OpenResult opened = Open(workspace, request);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    ASSERT_EQ(handed.size(), 1u) << "the layer whose file is missing stays in the 2-D list only";
    EXPECT_EQ(handed.front(), State().GISLayers(2));
}

// A layer's path may by now name a pipe or a device: the open never waits on it, and the
// layer is kept, undrawn, as a layer whose file is missing is.
TEST_F(LifecycleGISLayers, ALayerNamingAPipeOrADeviceIsKeptAsMissing)
{
    const QString roads = Drawing("roads.dxf");
    const QString pipe = folder.file("rivers.dxf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = QStringLiteral("/dev/zero");
    ASSERT_NO_FATAL_FAILURE(WorkspaceWithLayers({{pipe, 1, true}, {device, 2, true}, {roads, 3, true}}, true));

    ASSERT_TRUE(testsupport::ReturnsWithin(std::chrono::seconds(60), [&] { Open(workspace); }))
        << "the open waited on the pipe";
    const modOpenWorkspace::OpenResult opened = Open(workspace);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    ProgramState& s = State();
    ASSERT_EQ(s.NumberOfGISLayers, 3);
    EXPECT_FALSE(s.GISLayers(1)->Translated());
    EXPECT_FALSE(s.GISLayers(2)->Translated());
    EXPECT_TRUE(s.GISLayers(3)->Translated());
    const QString all = opened.Messages.join('\n');
    for (const QString& path : {pipe, device})
        EXPECT_TRUE(all.contains("The GIS file " + path + " cannot be found.  The layer is kept but not drawn."))
            << all.toStdString();
}

TEST_F(LifecycleGISLayers, AFileThatIsNotDXFDropsItsLayerWithItsMessage)
{
    const QString roads = Drawing("roads.dxf");
    const QString notes = folder.write("notes.dxf", "these are my notes\n");
    ASSERT_NO_FATAL_FAILURE(WorkspaceWithLayers({{notes, 1, true}, {roads, 2, true}}, true));

    const modOpenWorkspace::OpenResult opened = Open(workspace);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    ASSERT_EQ(State().NumberOfGISLayers, 1);
    EXPECT_EQ(State().GISLayers(1)->DXFFile(), roads);
    const QString expected = "Error interpreting the DXF file " + notes + ".  This layer will not be included.";
    const QString all = opened.Messages.join('\n');
    EXPECT_TRUE(all.contains(expected)) << all.toStdString();
    EXPECT_TRUE(all.contains("where a group code belongs")) << "the cause is named";
}

TEST_F(LifecycleGISLayers, WithoutTheViewersLayerClassAWorkspaceWithLayersDoesNotOpen)
{
    ASSERT_NO_FATAL_FAILURE(WorkspaceWithLayers({{Drawing("roads.dxf"), 0, true}}, true));
    com::ScopedRegistration absent(graphics::kGISStructurePrintClassId, nullptr);
    const modOpenWorkspace::OpenResult opened = Open(workspace);
    EXPECT_FALSE(opened.Succeeded);
    EXPECT_TRUE(opened.Messages.join('\n').contains(graphics::kGISStructurePrintClassId))
        << opened.Messages.join('\n').toStdString();
    EXPECT_EQ(State().NumberOfGISLayers, 0);
}

} // namespace
