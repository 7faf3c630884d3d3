/*
 * Exercises the list of map layers with a fake viewer class and a recording window host. The
 * fixture registers the fake under the viewer's class id, so layers made here read small text
 * files from a temporary folder in place of drawings. Cases put layers straight into the program
 * state and call Load(), or press toolbar keys with the dialog answers queued beforehand. They
 * then check that the state's layer array, the model's rows and the calls the host received agree.
 * Layers and rows count from 1, and a selection of 0 means none.
 */
#include "app/picture/clsGISStructurePrint.h"
#include "app/picture/modGISLayerExtent.h"
#include "app/ui/logic/mapwindow/LayerControlModel.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsPictureProperties.h"
#include "app/workspace/modGlobalVariables.h"
#include "platform/com/ComRegistry.h"
#include "platform/testsupport/TempFolder.h"

#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

#include <deque>

using namespace uilogic;

namespace {

// A stand-in for the viewer's layer class: its "DXF file" is a text "extent minX minY maxX maxY";
// any other content does not translate.
class FakeLayer : public QObject, public graphics::clsGISStructurePrint {
public:
    void setPictureBox(draw::Surface*) override {}
    draw::Surface* PictureBox() const override { return nullptr; }
    QString KeyforClsGISStructurePrintsIAmIn() const override { return key; }
    void setAlphaforTransparency(double) override {}
    double AlphaforTransparency() const override { return 1; }
    void setLayerColor(draw::Color value) override { color = value; }
    draw::Color LayerColor() const override { return color; }
    void setLayerOn(bool value) override { on = value; }
    bool LayerOn() const override { return on; }
    // A file that cannot be opened gives an empty word list and so fails like wrong content. The
    // fault is thrown before the extent is touched, and translated stays false after a fresh
    // setDXFFile.
    void Translate() override
    {
        QFile file(path);
        // The split is on single spaces: "extent 0 0 10 10" gives the required five words, while a
        // doubled space would add an empty one and fail.
        const QStringList words =
            file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(' ') : QStringList();
        if (words.size() != 5 || words[0] != "extent")
            throw graphics::ComponentFault(graphics::ERR_CANNOT_TRANSLATE_DXF_FILE, "clsGISStructurePrint",
                                           graphics::kCannotTranslateDXFFileText);
        minX = words[1].toDouble(), minY = words[2].toDouble(), maxX = words[3].toDouble(), maxY = words[4].toDouble();
        translated = true;
    }
    bool Translated() const override { return translated; }
    double MaxY() const override { return maxY; }
    double MaxX() const override { return maxX; }
    double MinY() const override { return minY; }
    double MinX() const override { return minX; }
    // A new path makes the old translation invalid; the old extent stays in place until Translate
    // succeeds.
    void setDXFFile(const QString& value) override { path = value, translated = false; }
    QString DXFFile() const override { return path; }
    void setKeyforClsGISStructurePrintsIAmIn(const QString& value) override { key = value; }
    void DrawMap() override {}
    void PrintMap(draw::Surface*, double, double, double, double, double, double, double, double) override {}
    void PrintorDraw(std::span<const draw::Segment>, draw::Surface*, draw::Color, draw::Color, bool,
                     const graphics::PrintWindow&, draw::Pen, int, std::int32_t) override
    {
    }
    double Z() const override { return 0; }
    void setZ(double) override {}

    QString path, key;
    draw::Color color = 0;
    bool on = false, translated = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

struct RecordingHost : LayerControlHost {
    QStringList messages;
    // Answers are taken from the front, one per dialog. A nullopt entry is a cancelled dialog, and
    // so is an empty queue.
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<draw::Color>> colors;
    std::vector<draw::Color> colorStarts;
    std::vector<std::pair<const clsGISDraw*, QString>> added;
    // Addresses serve for comparison and must not be followed, because a closed layer may already
    // be destroyed.
    std::vector<const clsGISDraw*> removed;
    // Both show flags start as true so that switching them off can be seen.
    bool showEnabled = true, showChecked = true, zoomed = false;
    int redraws = 0;
    QString rememberedFolderOf;

    void Message(const QString& text) override { messages << text; }
    std::optional<QString> ChooseFile(const QString& defaultName, const QString& filter) override
    {
        // Checked here so that every case that opens a file also verifies what the dialog was
        // offered.
        EXPECT_EQ(defaultName, "*.dxf");
        EXPECT_TRUE(filter.startsWith("Data eXchange Format (.dxf)"));
        if (files.empty())
            return std::nullopt;
        auto file = files.front();
        files.pop_front();
        return file;
    }
    void RememberWorkingFolderOf(const QString& path) override { rememberedFolderOf = path; }
    std::optional<draw::Color> ChooseColor(draw::Color initial) override
    {
        // Recorded before the answer is taken, so cancelled dialogs count too.
        colorStarts.push_back(initial);
        auto color = colors.empty() ? std::nullopt : colors.front();
        if (!colors.empty())
            colors.pop_front();
        return color;
    }
    void SetBusy(bool) override {}
    // With a 3-D view present, the model has to report added and removed layers to the host.
    bool HasThreeDView() const override { return true; }
    void AddToThreeDView(const std::shared_ptr<clsGISDraw>& layer, const QString& key) override
    {
        added.emplace_back(layer.get(), key);
    }
    void RemoveFromThreeDView(const clsGISDraw& layer) override { removed.push_back(&layer); }
    void SetShowLayersEnabled(bool enabled) override { showEnabled = enabled; }
    void SetShowLayersChecked(bool checked) override { showChecked = checked; }
    bool GISViewWasZoomed() const override { return zoomed; }
    void Redraw() override { ++redraws; }
};

class LayerControl : public ::testing::Test {
protected:
    LayerControl()
    {
        // Runs before the bounds are set, so it cannot overwrite them.
        modGlobalVariables::InitializeGlobalVariables(s);
        // The data occupy (0,0)..(100,100).
        s.GlobalEastingMinimum = 0, s.GlobalNorthingMinimum = 0;
        s.GlobalEastingMaximum = 100, s.GlobalNorthingMaximum = 100;
    }

    // Writes a file that FakeLayer can translate and returns its path.
    QString File(const QString& name, double minX, double minY, double maxX, double maxY)
    {
        return folder.write(name, QStringLiteral("extent %1 %2 %3 %4").arg(minX).arg(minY).arg(maxX).arg(maxY).toUtf8());
    }
    // A layer of the list as the workspace opening leaves it.
    void AddLayer(const QString& path, bool on, draw::Color color = 0)
    {
        // The path must be set before Translate, which reads it. This route bypasses the model: no
        // row, warning or 3-D entry appears, and rows exist after Load().
        auto layer = std::make_shared<clsGISDraw>();
        layer->setDXFFile(path);
        layer->Translate();
        layer->setLayerOn(on);
        layer->setLayerColor(color);
        // The count rises inside the call, so the array grows to the new count and the layer goes
        // into its last place: from 0 layers, both become 1.
        s.GISLayers.ReDimPreserve(++s.NumberOfGISLayers);
        s.GISLayers(s.NumberOfGISLayers) = layer;
    }
    void Open(const QString& path)
    {
        // Queued before the click, because the click asks for the file at once.
        host.files.push_back(path);
        model.ToolbarButtonClick(kOpenDXFKey);
    }
    QStringList Files() const
    {
        QStringList paths;
        for (long i = 1; i <= s.NumberOfGISLayers; ++i)
            paths << s.GISLayers(i)->DXFFile();
        return paths;
    }

    // Stands first among the members, so the class is registered before a layer can be created and
    // is unregistered after the other members are gone.
    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId,
                                   [] { return std::shared_ptr<QObject>(std::make_shared<FakeLayer>()); }};
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    ProgramState& s = State();
    RecordingHost host;
    // Holds on to the state and the host, so both are declared before it.
    LayerControlModel model{s, host};
};

TEST_F(LayerControl, TheExtentCountsOnlyTheVisibleLayers)
{
    AddLayer(File("a", 0, 0, 10, 10), true);
    AddLayer(File("b", -50, 20, 5, 80), true);
    AddLayer(File("c", 1000, 1000, 2000, 2000), false);
    double maxX = 0, minX = 0, maxY = 0, minY = 0;
    bool shown = true, finished = false;
    // The arguments go maximum before minimum for each axis, unlike the order of the comparison
    // below.
    modGISLayerExtent::DetermineExtentOfVisibleGISLayers(s.NumberOfGISLayers, s.GISLayers, maxX, minX, maxY, minY,
                                                         shown, finished);
    // The box joins both visible layers: -50 and 80 come from b, 0 and 10 from a. The hidden c
    // would have raised both maxima to 2000.
    EXPECT_EQ((std::array{minX, minY, maxX, maxY}), (std::array<double, 4>{-50, 0, 10, 80}));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(finished);

    // Nothing visible: the bounds keep their start values and the flag is cleared.
    s.GISLayers(1)->setLayerOn(false);
    s.GISLayers(2)->setLayerOn(false);
    modGISLayerExtent::DetermineExtentOfVisibleGISLayers(s.NumberOfGISLayers, s.GISLayers, maxX, minX, maxY, minY,
                                                         shown, finished);
    // The start values are the wrong way round, minimum 1E+20 and maximum -1E+20, so that any real
    // layer replaces them. A caller must look at the flag before using the bounds.
    EXPECT_EQ((std::array{minX, maxX}), (std::array<double, 2>{1E+20, -1E+20}));
    EXPECT_FALSE(shown);
}

TEST(LayerControlWarning, BoxesThatMeetOrTouchGiveNoWarning)
{
    // Each box is held against data from (0,0) to (100,100). An edge at exactly 100 still touches
    // and gives no warning, while 100.5 does.
    struct Case {
        const char* what;
        double minX, minY, maxX, maxY;
        bool warns;
    } cases[] = {
        {"inside", 10, 10, 20, 20, false},   {"overlapping", -10, -10, 5, 5, false},
        {"touching east", 100, 0, 150, 50, false}, {"touching south", 0, -50, 50, 0, false},
        {"east of it", 100.5, 0, 150, 50, true},   {"north of it", 0, 101, 50, 150, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!LayerControlModel::OverlapWarningText(c.minX, c.minY, c.maxX, c.maxY, 0, 0, 100, 100, "p").isEmpty(),
                  c.warns)
            << c.what;
    // The wording is under test here, so the layer's Y bounds may run backwards; X from 200.5
    // already misses the data. Numbers are written out in full, as in 1234567.125, and large ones
    // with a capital exponent.
    EXPECT_EQ(LayerControlModel::OverlapWarningText(200.5, 300, 1234567.125, 0.5, 0, -2.5, 100, 1E+20, "/d/roads.dxf"),
              "The layer /d/roads.dxf does not even partially overlay your data and may not be viewable on the "
              "screen.  The GISLayer occupies a block from (200.5,300) to (1234567.125,0.5).  The data occupies a "
              "block from (0,-2.5) to (100,1E+20).");
}

TEST_F(LayerControl, AnOpenedLayerFarFromTheDataIsAddedVisibleAndBlackWithTheWarning)
{
    const QString far = File("far.dxf", 500, 600, 700, 800);
    Open(far);
    ASSERT_EQ(s.NumberOfGISLayers, 1);
    // The warning is no failure: the layer is added and the check passes.
    EXPECT_TRUE(s.LastCheckPassed);
    const clsGISDraw& layer = *s.GISLayers(1);
    EXPECT_TRUE(layer.LayerOn());
    EXPECT_EQ(layer.LayerColor(), draw::kBlack);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith("The layer " + far + " does not even"));
    EXPECT_TRUE(host.messages[0].contains("(500,600) to (700,800)") && host.messages[0].contains("(0,0) to (100,100)"));
    EXPECT_EQ(model.RowCount(), 1);
    EXPECT_TRUE(model.Row(1).shown);
    // The newly opened layer becomes the selected one.
    EXPECT_EQ(model.SelectedLayer(), 1);
    EXPECT_EQ(host.rememberedFolderOf, far);
    // The 3-D view has it under its identity number.
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].first, &layer);
    // The number is the layer object's address in decimal, which no other living layer can share.
    EXPECT_EQ(host.added[0].second, QString::number(quint64(reinterpret_cast<std::uintptr_t>(&layer))));

    // Once a layer over the data is shown too, a second far layer is no news: the extent of all
    // visible layers counts.
    host.messages.clear();
    // With this layer the joint extent runs from (50,50) to (700,800) and meets the data. The next
    // one stretches it to (6000,6000), which still overlaps, so neither gives a message.
    Open(File("near.dxf", 50, 50, 60, 60));
    Open(File("far2.dxf", 5000, 5000, 6000, 6000));
    EXPECT_EQ(host.messages.size(), 0) << host.messages.join('\n').toStdString();
    EXPECT_EQ(model.SelectedLayer(), 3);
}

TEST_F(LayerControl, AFileThatCannotBeOpenedOrReadLeavesTheListAsItWas)
{
    AddLayer(File("kept.dxf", 0, 0, 1, 1), true);
    // Gives the layer its row; without it the row count below would be 0 and not 1.
    model.Load();
    struct Case {
        const char* what;
        std::optional<QString> path;
        QString message;
    } cases[] = {
        {"cancelled", std::nullopt, QString()},
        {"missing", folder.file("missing.dxf"), "File was not found. Try again."},
        {"missing folder", folder.file("no/such.dxf"), "File was not found. Try again."},
        {"a folder", folder.path(), "File name was invalid. Try again."},
        {"not a drawing", folder.write("text.dxf", "hello"),
         "Error interpreting the DXF file " + folder.file("text.dxf") + ".\n" + graphics::kCannotTranslateDXFFileText},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        host.files.push_back(c.path);
        model.ToolbarButtonClick(kOpenDXFKey);
        // Joining also exposes surplus messages, since two would leave a bar in the text. The
        // cancelled dialog expects no text.
        EXPECT_EQ(host.messages.join('|'), c.message) << c.what;
        // A cancelled dialog counts as a failed check just like an unreadable file.
        EXPECT_FALSE(s.LastCheckPassed) << c.what;
        EXPECT_EQ(s.NumberOfGISLayers, 1) << c.what;
        // The array must not keep an empty place for the layer that failed.
        EXPECT_EQ(s.GISLayers.UBound(), 1) << c.what;
        EXPECT_EQ(model.RowCount(), 1) << c.what;
    }
    EXPECT_TRUE(host.added.empty());
}

TEST_F(LayerControl, OpeningTheWindowWarnsOncePerVisibleLayerThatMissesTheData)
{
    const QString a = File("a.dxf", 200, 200, 300, 300);
    const QString b = File("b.dxf", 400, 400, 500, 500);
    AddLayer(a, true);
    // This layer lies over the data; if hidden layers counted, the joint extent would meet the
    // data and no warning would come.
    AddLayer(File("hidden.dxf", 0, 0, 10, 10), false);
    AddLayer(b, true);
    model.Load();
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_TRUE(host.messages[0].startsWith("The layer " + a));
    EXPECT_TRUE(host.messages[1].startsWith("The layer " + b));
    // The second warning names b but gives the joint block of both visible layers: (200,200) from
    // a and (500,500) from b.
    EXPECT_TRUE(host.messages[1].contains("from (200,200) to (500,500)"));
    EXPECT_EQ(model.SelectedLayer(), 1);
    EXPECT_FALSE(model.Row(2).shown);
    EXPECT_FALSE(s.GISLayers(2)->LayerOn());
}

TEST(LayerControlCaption, LongPathsAreShortenedInTheMiddle)
{
    const QString thirty = QString("/abcdefghijklmnopqrstuvwxyz.dx").left(30);
    ASSERT_EQ(thirty.size(), 30);
    EXPECT_EQ(LayerControlModel::LayerLabelCaption(thirty), thirty);
    const QString thirtyOne = "/data/site-plans/roads-2019.dxf";
    ASSERT_EQ(thirtyOne.size(), 31);
    // At 31 characters the path is over the limit of 30. The first 7 and the last 17 characters
    // stay, so "ite-pla" gives way to the dots and the file name remains readable.
    EXPECT_EQ(LayerControlModel::LayerLabelCaption(thirtyOne), "/data/s . . . ns/roads-2019.dxf");
}

TEST_F(LayerControl, TheOnlyVisibleLayerCannotBeHidden)
{
    AddLayer(File("a.dxf", 0, 0, 10, 10), true);
    AddLayer(File("b.dxf", 0, 0, 10, 10), false);
    model.Load();
    model.ShowBoxClicked(1, false);
    // The refusal also sets the row back to shown, so a view has to take its check box from the
    // row again.
    EXPECT_EQ(host.messages, QStringList{kAtLeastOneLayerVisibleText});
    EXPECT_TRUE(model.Row(1).shown);
    EXPECT_TRUE(s.GISLayers(1)->LayerOn());

    // With another one shown it can.
    host.messages.clear();
    // The second layer must be shown first. Both clicks reach the layers at once, without Apply.
    model.ShowBoxClicked(2, true);
    model.ShowBoxClicked(1, false);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(s.GISLayers(1)->LayerOn());
    EXPECT_TRUE(s.GISLayers(2)->LayerOn());
}

TEST_F(LayerControl, MovingKeepsEachLayersVisibilityAndShowsFullPaths)
{
    const QString a = File("a-rather-long-name-of-a-layer.dxf", 0, 0, 10, 10);
    const QString b = File("b.dxf", 0, 0, 10, 10);
    AddLayer(a, true);
    AddLayer(b, false);
    model.Load();
    EXPECT_EQ(model.Row(1).caption, LayerControlModel::LayerLabelCaption(a));
    // Guards the test itself: if the caption were not shortened here, the full path expected after
    // the move would prove nothing.
    ASSERT_NE(model.Row(1).caption, a);

    // [A on, B off]: moving A down leaves B off and asks nothing.
    model.ToolbarButtonClick(kMoveLayerDownKey);
    // A is the one visible layer, so a swap that hid it even for a moment would bring up the
    // message about keeping one layer visible.
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('\n').toStdString();
    EXPECT_EQ(Files(), (QStringList{b, a}));
    EXPECT_FALSE(s.GISLayers(1)->LayerOn());
    EXPECT_TRUE(s.GISLayers(2)->LayerOn());
    EXPECT_FALSE(model.Row(1).shown);
    EXPECT_TRUE(model.Row(2).shown);
    // A move writes full paths into both rows, whereas Load() shortens long ones.
    EXPECT_EQ(model.Row(1).caption, b);
    EXPECT_EQ(model.Row(2).caption, a);
    // The selection follows the moved layer, so pressing the key again would go on moving the same
    // one.
    EXPECT_EQ(model.SelectedLayer(), 2);

    // Down on the last row and up on the first do nothing.
    model.ToolbarButtonClick(kMoveLayerDownKey);
    EXPECT_EQ(Files(), (QStringList{b, a}));
    model.ToolbarButtonClick(kMoveLayerUpKey);
    EXPECT_EQ(Files(), (QStringList{a, b}));
    EXPECT_EQ(model.SelectedLayer(), 1);
    model.ToolbarButtonClick(kMoveLayerUpKey);
    EXPECT_EQ(Files(), (QStringList{a, b}));
}

TEST_F(LayerControl, ClosingLayersShiftsTheRestAndEmptiesTheGISView)
{
    const QString a = File("a.dxf", 0, 0, 1, 1), b = File("b.dxf", 0, 0, 1, 1), c = File("c.dxf", 0, 0, 1, 1);
    AddLayer(a, true);
    AddLayer(b, true);
    // Hidden, unlike the others, so that the shift after closing has to carry its visibility
    // along.
    AddLayer(c, false);
    s.PictureProperties->ShowingGIS = true;
    model.Load();
    // Row 1 is selected, yet moving up is enabled: the buttons depend on there being more than one
    // layer, not on the selected row.
    EXPECT_TRUE(model.MoveUpEnabled() && model.MoveDownEnabled() && model.CloseEnabled());

    // Taken before the close, because the array place then belongs to the next layer.
    const clsGISDraw* middle = s.GISLayers(2).get();
    model.SelectLayer(2);
    model.ToolbarButtonClick(kCloseLayerKey);
    EXPECT_EQ(Files(), (QStringList{a, c}));
    EXPECT_EQ(model.RowCount(), 2);
    // The selected number stays 2, which now means c.
    EXPECT_EQ(model.SelectedLayer(), 2);
    EXPECT_EQ(model.Row(2).caption, c);
    EXPECT_FALSE(model.Row(2).shown);
    EXPECT_EQ(host.removed, std::vector<const clsGISDraw*>{middle});

    // The last row closed: the selection follows to the new last row.
    model.ToolbarButtonClick(kCloseLayerKey);
    EXPECT_EQ(Files(), QStringList{a});
    EXPECT_EQ(model.SelectedLayer(), 1);
    // A single layer has nowhere to move, but it can still be closed, as the next click does.
    EXPECT_FALSE(model.MoveUpEnabled() || model.MoveDownEnabled());
    EXPECT_TRUE(s.PictureProperties->ShowingGIS);

    model.ToolbarButtonClick(kCloseLayerKey);
    EXPECT_EQ(s.NumberOfGISLayers, 0);
    EXPECT_EQ(model.RowCount(), 0);
    EXPECT_EQ(model.SelectedLayer(), 0);
    EXPECT_FALSE(model.CloseEnabled() || model.MoveUpEnabled() || model.MoveDownEnabled());
    // Closing the last layer disables and unchecks the show command and turns the GIS view off at
    // once, without Apply.
    EXPECT_FALSE(host.showEnabled);
    EXPECT_FALSE(host.showChecked);
    EXPECT_FALSE(s.PictureProperties->ShowingGIS);
    EXPECT_EQ(host.removed.size(), 3u);
}

TEST_F(LayerControl, ApplySetsTheGISViewFromTheVisibleLayersAndRedraws)
{
    clsPictureProperties& picture = *s.PictureProperties;
    // The plan view is on for the whole case; the last part needs it to get the remembered zoom
    // back.
    picture.ShowingXY = true;
    // No layers at all.
    picture.ShowingGIS = true;
    model.Load();
    model.ToolbarButtonClick(kApplyKey);
    EXPECT_FALSE(picture.ShowingGIS);
    EXPECT_FALSE(host.showChecked);
    EXPECT_EQ(host.redraws, 1);

    // Every layer hidden, as a workspace may store them.
    AddLayer(File("a.dxf", 0, 0, 1, 1), false);
    // The layer was added past the model, so its row has to be loaded again.
    model.Load();
    picture.ShowingGIS = true;
    picture.ThePictureIsZoomed = true;
    model.ToolbarButtonClick(kApplyKey);
    EXPECT_FALSE(picture.ShowingGIS);
    // With nothing visible the zoom mark is dropped along with the GIS view.
    EXPECT_FALSE(picture.ThePictureIsZoomed);

    // A visible layer on the plan view takes back the zoom the map window remembered.
    s.GISLayers(1)->setLayerOn(true);
    host.zoomed = true;
    model.ToolbarButtonClick(kApplyKey);
    EXPECT_TRUE(picture.ShowingGIS);
    EXPECT_TRUE(host.showChecked);
    EXPECT_TRUE(picture.ThePictureIsZoomed);
    // One redraw for each of the three Apply clicks, including the two that turned the view off.
    EXPECT_EQ(host.redraws, 3);
}

TEST_F(LayerControl, TheColourDialogStartsFromTheColourLastChosen)
{
    AddLayer(File("a.dxf", 0, 0, 1, 1), true, draw::RGB(1, 2, 3));
    AddLayer(File("b.dxf", 0, 0, 1, 1), true, draw::RGB(4, 5, 6));
    model.Load();
    host.colors = {draw::RGB(255, 0, 0), std::nullopt, draw::RGB(0, 255, 0)};
    model.ChooseLayerColor(1);
    model.ChooseLayerColor(2);  // cancelled
    model.ChooseLayerColor(2);
    // The first dialog starts from black and not from the layer's own (1,2,3). Red is then
    // remembered across layers, and the cancelled dialog does not change it, so the third starts
    // from red as well.
    EXPECT_EQ(host.colorStarts,
              (std::vector<draw::Color>{draw::kBlack, draw::RGB(255, 0, 0), draw::RGB(255, 0, 0)}));
    EXPECT_EQ(s.GISLayers(1)->LayerColor(), draw::RGB(255, 0, 0));
    // The cancelled dialog left this layer's colour alone; green comes from the third.
    EXPECT_EQ(s.GISLayers(2)->LayerColor(), draw::RGB(0, 255, 0));
    EXPECT_EQ(model.Row(2).color, draw::RGB(0, 255, 0));
}

TEST_F(LayerControl, ScrollingHidesTheRowsBeforeThePosition)
{
    for (int i = 0; i < 4; ++i)
        AddLayer(File(QString("l%1.dxf").arg(i), 0, 0, 1, 1), true);
    model.Load();
    EXPECT_EQ(model.ScrollMaximum(), 4);
    model.ShiftTheControlBoxes(3);
    // Rows 1 and 2 lie before position 3 and have no slot. The others get row - position + 1: row
    // 3 takes slot 1 and row 4 takes slot 2.
    EXPECT_FALSE(model.RowSlot(2));
    EXPECT_EQ(model.RowSlot(3), 1);
    EXPECT_EQ(model.RowSlot(4), 2);
    // Closing pulls a position beyond the new maximum back.
    model.SelectLayer(4);
    model.ToolbarButtonClick(kCloseLayerKey);
    // The selection moved to row 3 when row 4 closed, so this click closes row 3.
    model.ToolbarButtonClick(kCloseLayerKey);
    EXPECT_EQ(model.ScrollMaximum(), 2);
    // Two rows remain, so position 3 exceeds the maximum and is reduced to 2.
    EXPECT_EQ(model.ScrollValue(), 2);
}

} // namespace
