/*
 * Tests the painting of probabilities and standard deviations on block grids, and the choice of a
 * supporting contaminant in a tree. The fixture prepares unpainted grids and a database; Open then
 * fills and shows the window, after which mouse events are sent to pixels computed from site
 * coordinates. A stroke is checked in the window's grids, in the picture's pixels and, after
 * closing, in the table read back from the database. Changes to the starting grids must therefore
 * come before Open. The last test uses no fixture and drives the tree through direct calls.
 */
#include "FormsFixture.h"

#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/ui/forms/judgement/frmProfessionalJudgementDataEntry.h"
#include "app/ui/forms/judgement/frmSoftDataSupport.h"
#include "app/workspace/modGlobalVariables.h"
#include "platform/dao/Database.h"
#include "platform/draw/painter/PictureBoxWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Held by a block that nobody has painted; erasing a block writes this same value back.
constexpr double kUnpainted = -1E+20;

// The painting window on a data set of 5 x 4 blocks of 10 x 20 m from (100, 200), two layers of
// 5 m from depth 0, kept in a database of its own.
struct PaintingWindow : FormsFixture {
    clsGeospatialParameters grid;
    clsDataSpatialExtent extent;
    runtime::Array1<double> layers{0, 5};
    PriorBlockGrid probabilities{5, 4, 2};
    PriorBlockGrid deviations{5, 4, 2};
    dao::Database db;
    // Made by Open rather than SetUp, so that a test can change the grids first.
    std::unique_ptr<frmProfessionalJudgementDataEntry> window;

    void SetUp() override
    {
        // The state is initialised before State() is used, and each collection is created before
        // its defaults are set. Open passes both collections to the window.
        modGlobalVariables::InitializeGlobalVariables();
        ProgramState& s = State();
        modDatabaseOperations::CreateTitlesCollection(*s.TitleFormats);
        modDatabaseOperations::SetDefaultTitles(*s.TitleFormats, 0);
        modDatabaseOperations::CreateAxisFormatsCollection(*s.AxisFormats);
        modDatabaseOperations::SetDefaultAxisFormats(*s.AxisFormats, 0);
        grid.setNumberOfX(5);
        grid.setNumberOfY(4);
        grid.setNumberOfZ(2);
        grid.setXBegin(100);
        grid.setyBegin(200);
        grid.setZBegin(0);
        grid.setXSize(10);
        grid.setYSize(20);
        grid.setZSize(5);
        // The extent must agree with the grid above: 100 + 5 * 10 = 150 east, 200 + 4 * 20 = 280
        // north and 0 + 2 * 5 = 10 deep.
        extent.setEastingMinimum(100);
        extent.setEastingMaximum(150);
        extent.setNorthingMinimum(200);
        extent.setNorthingMaximum(280);
        extent.setVerticalMinimum(0);
        extent.setVerticalMaximum(10);
        // Blocks and layers count from 1, as they do in the grids the window returns.
        for (qint32 z = 1; z <= 2; ++z)
            for (qint32 y = 1; y <= 4; ++y)
                for (qint32 x = 1; x <= 5; ++x) {
                    probabilities(x, y, z) = kUnpainted;
                    deviations(x, y, z) = kUnpainted;
                }
        db = dao::DbEngine::CreateDatabase(folder.file("judgement.pxa"));
    }

    void TearDown() override
    {
        // The window works on db and stores into it when closed, so it is unloaded and destroyed
        // before the database is closed. It is null if a test ended before Open made it.
        if (window)
            window->UnloadTheForm();
        window.reset();
        db.Close();
        FormsFixture::TearDown();
    }

    void Open()
    {
        window = std::make_unique<frmProfessionalJudgementDataEntry>();
        window->Fill(db, "Expert", 1, grid, extent, layers, probabilities, deviations, 0.5, nullptr,
                     *State().AxisFormats, *State().TitleFormats);
        // The window gets its final size and is on the screen before a test asks for pixels,
        // because the conversion from site points depends on the size of the picture.
        window->show();
        window->resize(900, 620);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }

    draw::PictureBoxWidget& Box(bool probability) const
    {
        return probability ? *window->pbxProfessionalJudgementEntry() : *window->pbxProfessionalVariance();
    }
    // The pixel of a site point on a picture.
    QPoint PixelAt(bool probability, double x, double y) const
    {
        return Box(probability).Surface().ToDevice({x, y}).toPoint();
    }
    // The centre of a block's pixels.
    QPoint BlockCentre(bool probability, int column, int row) const
    {
        // Columns and rows count from 1, so half a block is taken off to reach the middle: block
        // (2, 3) gives x = 100 + 1.5 * 10 = 115 and y = 200 + 2.5 * 20 = 250.
        return PixelAt(probability, 100 + (column - 0.5) * 10, 200 + (row - 0.5) * 20);
    }
    QColor PixelColour(bool probability, QPoint p) const
    {
        return QColor(Box(probability).Surface().Image().pixel(p));
    }
    // A move with the left button held, as a drag sends it.
    void Drag(bool probability, QPoint p)
    {
        // Qt reports no button as the cause of a move; the one held down goes into the next
        // argument, and that is all that sets this event apart from Hover's.
        QMouseEvent move(QEvent::MouseMove, QPointF(p), Box(probability).mapToGlobal(QPointF(p)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Box(probability), &move);
    }
    void Hover(bool probability, QPoint p)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), Box(probability).mapToGlobal(QPointF(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Box(probability), &move);
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The stored table read back.
    void Stored(PriorBlockGrid& p, PriorBlockGrid& sd)
    {
        qint32 defined = 0;
        // Reads from the database and not from the window, so it shows what was really written.
        // The sizes must match the fixture's 5 x 4 x 2 grid.
        ASSERT_TRUE(modDatabaseOperations::LoadPriorStorage(db, "Expert", p, sd, 5, 4, 2, defined).ok());
    }
    void Keep(const char* name)
    {
        // Pictures are saved only when the environment variable names a folder; an ordinary run
        // leaves no files behind.
        if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
            window->grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
    }
};

TEST_F(PaintingWindow, AStrokePaintsTheBlocksInTheGridAndThePicture)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(window->windowTitle(), "Professional Judgement");
    EXPECT_EQ(window->cmbDepth()->count(), 2);
    EXPECT_EQ(window->cmbDepth()->itemText(1), "5");
    EXPECT_EQ(window->CurrentLayer(), 1);
    EXPECT_FALSE(window->txtDecisionThreshold()->isVisible());

    // Class ".5" (green), brush 1x1: press on block (2, 3), drag to (3, 3), release.
    Click(window->lblProbabilityColor(5));
    EXPECT_EQ(window->ProbabilityClass(), 5);
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 2, 3));
    Drag(true, BlockCentre(true, 3, 3));
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 3, 3));
    // Moving on without the button paints nothing more.
    Hover(true, BlockCentre(true, 4, 3));

    const PriorBlockGrid& p = window->ProbabilityValues();
    for (qint32 x = 1; x <= 5; ++x)
        for (qint32 y = 1; y <= 4; ++y) {
            // The stroke covers two blocks of row 3. Every other block of the layer is compared
            // too, so paint that spills over would fail the test.
            const bool stroke = y == 3 && (x == 2 || x == 3);
            EXPECT_EQ(p(x, y, 1), stroke ? 0.5 : kUnpainted) << x << "," << y;
        }
    EXPECT_EQ(PixelColour(true, BlockCentre(true, 2, 3)), QColor(0, 255, 0));
    EXPECT_EQ(PixelColour(true, BlockCentre(true, 3, 3)), QColor(0, 255, 0));
    EXPECT_NE(PixelColour(true, BlockCentre(true, 4, 3)), QColor(0, 255, 0));
    // The pointer's site coordinates are read out.
    const QStringList readout = window->StatusBar1()->currentMessage().mid(1).chopped(1).split(',');
    ASSERT_EQ(readout.size(), 2);
    // The last event was the hover over block (4, 3), whose centre is 100 + 3.5 * 10 = 135 and 200
    // + 2.5 * 20 = 250. The tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(readout[0].toDouble(), 135, 0.5);
    EXPECT_NEAR(readout[1].toDouble(), 250, 0.5);

    // The outlines follow the pointer: opaque over the painted picture, a frame over the other.
    EXPECT_TRUE(window->shpProbabilityBrush()->isVisible());
    EXPECT_TRUE(window->shpStandardDeviationBrush()->isVisible());
    Keep("judgement-painted");

    // Redrawn from the grid, the stroke stays.
    Click(window->Command1());
    EXPECT_EQ(PixelColour(true, BlockCentre(true, 2, 3)), QColor(0, 255, 0));
}

TEST_F(PaintingWindow, BrushesCoverTheirBlocksAndStopAtTheGridsEdge)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Click(window->lblProbabilityColor(10));
    // Brush "2x2" at the corner block (1, 1): 2 x 2 blocks painted, the outline 3 x 3 wide.
    Click(window->lblBrushSize(1));
    EXPECT_EQ(window->BrushSize(), 1);
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 1, 1));
    // A move without the button lets the outline follow the pointer, while the painted blocks
    // remain those of the press.
    Hover(true, BlockCentre(true, 1, 1));
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 1, 1));
    long painted = 0;
    // The comparison adds 1 for a painted block and 0 for any other; class 10 stands for 0.99.
    for (qint32 x = 1; x <= 5; ++x)
        for (qint32 y = 1; y <= 4; ++y)
            painted += window->ProbabilityValues()(x, y, 1) == 0.99;
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(window->ProbabilityValues()(2, 2, 1), 0.99);
    // Three blocks are 30 site units, from 100 to 130. Measuring them on the picture keeps the
    // check independent of the window's scale.
    const int threeBlocks = PixelAt(true, 130, 200).x() - PixelAt(true, 100, 200).x();
    EXPECT_NEAR(window->shpProbabilityBrush()->width(), threeBlocks, 2);
    // The outline on the other picture starts at the grid's western edge, x = 100, although the
    // pointer is not over that picture.
    EXPECT_NEAR(window->shpStandardDeviationBrush()->x(), PixelAt(false, 100, 200).x(), 1);
    // The pointer over the window beside the pictures hides both outlines.
    QMouseEvent aside(QEvent::MouseMove, QPointF(2, 2), window->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &aside);
    EXPECT_FALSE(window->shpProbabilityBrush()->isVisible());
    EXPECT_FALSE(window->shpStandardDeviationBrush()->isVisible());

    // Brush "4x4" on the last column: the last three columns.
    Click(window->lblBrushSize(2));
    Click(window->lblProbabilityColor(1));
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 4));
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 4));
    // Columns 3 to 5 must hold 0.1 and columns 1 and 2 must not. The earlier stroke painted 0.99,
    // so it cannot be mistaken for this one.
    for (qint32 x = 1; x <= 5; ++x)
        EXPECT_EQ(window->ProbabilityValues()(x, 4, 1) == 0.1, x >= 3) << x;

    // Outside the grid nothing is painted and both outlines hide.
    const PriorBlockGrid before = window->ProbabilityValues();
    // East 160 is beyond the grid's edge at 150, while north 240 lies within 200 to 280, so the
    // point misses the grid by its column alone.
    const QPoint outside = PixelAt(true, 160, 240);
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, outside);
    Drag(true, outside);
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(window->ProbabilityValues(), before);
    EXPECT_FALSE(window->shpProbabilityBrush()->isVisible());
    EXPECT_FALSE(window->shpStandardDeviationBrush()->isVisible());
}

TEST_F(PaintingWindow, CertaintyErasesFirstLayersKeepTheirStrokesAndClosingStores)
{
    // Certainty 0.2 everywhere to begin with, so an erasing stroke shows.
    for (qint32 z = 1; z <= 2; ++z)
        for (qint32 y = 1; y <= 4; ++y)
            for (qint32 x = 1; x <= 5; ++x)
                deviations(x, y, z) = 0.2;
    ASSERT_NO_FATAL_FAILURE(Open());
    // No certainty class chosen yet: the stroke erases.
    QTest::mousePress(&Box(false), Qt::LeftButton, Qt::NoModifier, BlockCentre(false, 4, 2));
    QTest::mouseRelease(&Box(false), Qt::LeftButton, Qt::NoModifier, BlockCentre(false, 4, 2));
    EXPECT_EQ(window->StandardDeviationValues()(4, 2, 1), kUnpainted);
    EXPECT_EQ(window->StandardDeviationValues()(3, 2, 1), 0.2);
    // An erased block shows the window's background colour, not a colour of some certainty class.
    EXPECT_EQ(PixelColour(false, BlockCentre(false, 4, 2)), window->palette().color(QPalette::Window));

    // "Uncertain" on layer 1, then ".9" on layer 2.
    Click(window->lblVarianceColors(3));
    QTest::mousePress(&Box(false), Qt::LeftButton, Qt::NoModifier, BlockCentre(false, 1, 1));
    QTest::mouseRelease(&Box(false), Qt::LeftButton, Qt::NoModifier, BlockCentre(false, 1, 1));
    window->cmbDepth()->setCurrentIndex(1);
    // Emitted by hand because setCurrentIndex does not send activated; the layer is expected to
    // change with it.
    emit window->cmbDepth()->activated(1);
    EXPECT_EQ(window->CurrentLayer(), 2);
    // Layer 2 shows its own values: the stroke of layer 1 is not on it.
    EXPECT_NE(PixelColour(false, BlockCentre(false, 1, 1)), QColor(255, 0, 0));
    Click(window->lblProbabilityColor(9));
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 1));
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 1));
    // Each stroke lands in the grid of the picture pressed and in the layer shown at that moment:
    // class 3 gives 0.3 on layer 1, class 9 gives 0.9 on layer 2.
    EXPECT_EQ(window->StandardDeviationValues()(1, 1, 1), 0.3);
    EXPECT_EQ(window->ProbabilityValues()(5, 1, 2), 0.9);
    EXPECT_EQ(window->ProbabilityValues()(5, 1, 1), kUnpainted);

    // "Erase" in the probability picture stores the unpainted value.
    Click(window->lblProbabilityColor(11));
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 1));
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 1));
    EXPECT_EQ(window->ProbabilityValues()(5, 1, 2), kUnpainted);
    // Painted again after the erasing, so that a value other than the unpainted one is there to be
    // found in the stored table below.
    Click(window->lblProbabilityColor(9));
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 1));
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 5, 1));
    Keep("judgement-layer-2");

    // Closing stores both grids and only hides the window.
    window->close();
    EXPECT_FALSE(window->isVisible());
    PriorBlockGrid p, sd;
    ASSERT_NO_FATAL_FAILURE(Stored(p, sd));
    // The hidden window still holds its grids, so the table can be compared with them block by
    // block.
    EXPECT_EQ(p, window->ProbabilityValues());
    EXPECT_EQ(sd, window->StandardDeviationValues());
    EXPECT_EQ(p(5, 1, 2), 0.9);
    EXPECT_EQ(sd(1, 1, 1), 0.3);
}

TEST_F(PaintingWindow, ClosingWithoutPaintingRewritesTheTableAndAFailedStoreIsTold)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Command1 stores as well as redraws, so the table is there for the UPDATE that follows.
    Click(window->Command1());
    // Changes one stored row without the window knowing. Nothing was painted, yet closing writes
    // both grids whole, so the 0.7 is gone and the table equals the starting grids again.
    db.Execute("UPDATE [Expert Storage] SET Probability = 0.7 WHERE TableIndexer = 3");
    window->close();
    PriorBlockGrid p, sd;
    ASSERT_NO_FATAL_FAILURE(Stored(p, sd));
    EXPECT_EQ(p, probabilities);
    EXPECT_EQ(sd, deviations);

    // A table that cannot be replaced: the message is shown and the painting is kept.
    window->show();
    Click(window->lblProbabilityColor(3));
    QTest::mousePress(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 1, 1));
    QTest::mouseRelease(&Box(true), Qt::LeftButton, Qt::NoModifier, BlockCentre(true, 1, 1));
    db.TableDefs().Delete("Expert Storage");
    // A view now has the table's name, which makes the store fail until the view is dropped.
    db.Execute("CREATE VIEW [Expert Storage] AS SELECT 1 AS x");
    answers->AnswerMessage(ui::MsgResult::Ok, "has occurred updating the Plexa file.");
    Click(window->Command1());
    // The failed store must not cost the user the stroke: class 3 painted 0.3, and it is still in
    // the grid for the next attempt.
    EXPECT_EQ(window->ProbabilityValues()(1, 1, 1), 0.3);
    // Once the table can be written again, closing stores the strokes kept.
    db.Execute("DROP VIEW [Expert Storage]");
    window->close();
    ASSERT_NO_FATAL_FAILURE(Stored(p, sd));
    EXPECT_EQ(p(1, 1, 1), 0.3);
}

// Soil (1): Lead, excluded Zinc, Arsenic; groundwater (2): Copper; the judgement item Prior (8).
TEST(SoftDataSupportWindow, OffersTheIncludedMeasuredContaminantsAndInsistsOnAChoice)
{
    // Without a fixture the test makes its own folder, program state and answerer; they are
    // released in reverse order when it ends.
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    ui::ScriptedAnswererGuard answers;
    clsMediaData media;
    for (qint32 m : {1, 2, 8})
        media.setMediaIsAvailable(m, true);
    auto names = runtime::Array1<QString>::FromVector({"", "Lead", "Zinc", "Arsenic", "Copper", "Prior"}, 0);
    auto included = runtime::Array1<bool>::FromVector({false, true, false, true, true, true}, 0);
    // Lead and Zinc are flagged and Arsenic is not, which is why the marks of Lead and Arsenic
    // must differ below.
    auto ik = runtime::Array1<bool>::FromVector({false, true, true, false, false, false}, 0);
    runtime::Array1<long> counts(0, 9);
    MediaContaminantArray lists;
    lists.ReDim(3);
    // Position within the medium, medium, contaminant id, as the loop below reads them; no medium
    // has more than the three positions given to ReDim.
    const long entries[][3] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {1, 2, 4}, {1, 8, 5}};
    for (const auto& e : entries) {
        lists(e[0], e[1]) = qint32(e[2]);
        counts(e[1]) = std::max(counts(e[1]), e[0]);
    }
    const modProfessionalJudgmentData::HardDataChoices choices{&media, &names, &lists, &counts, &included};

    frmSoftDataSupport window;
    // Item 5 is Prior, the data set that needs support, and 3 suggests Arsenic.
    window.Fill(choices, ik, 5, 3);
    QTreeWidget* tree = window.TreeView1();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(frmSoftDataSupport::KeyOf(tree->topLevelItem(0)), media.FullMediaName(1));
    QTreeWidgetItem* soil = tree->topLevelItem(0);
    ASSERT_EQ(soil->childCount(), 2);  // Zinc is excluded
    EXPECT_EQ(soil->child(0)->text(0), "Lead");
    // The key carries the contaminant's id and not its place in the tree: Arsenic is the second
    // child, yet its id is 3.
    EXPECT_EQ(frmSoftDataSupport::KeyOf(soil->child(1)), "ChemicalID3");
    EXPECT_EQ(tree->topLevelItem(2)->childCount(), 0);  // the item itself is not offered
    // The suggestion is selected, its medium opened; the marks tell which models are complete.
    EXPECT_TRUE(soil->isExpanded());
    EXPECT_EQ(tree->currentItem(), soil->child(1));
    EXPECT_EQ(window.MediaSpecificChemicalID(), 3);
    EXPECT_NE(soil->child(0)->icon(0).pixmap(16).toImage(), soil->child(1)->icon(0).pixmap(16).toImage());

    // A medium's node chooses nothing; a contaminant's does.
    window.TreeView1_NodeClick(tree->topLevelItem(1));
    // Clicking a medium leaves the earlier choice of Arsenic in place and does not clear it.
    EXPECT_EQ(window.MediaSpecificChemicalID(), 3);
    window.TreeView1_NodeClick(tree->topLevelItem(1)->child(0));
    EXPECT_EQ(window.MediaSpecificChemicalID(), 4);

    // Without a suggestion, OK is refused until a contaminant is chosen; closing only hides.
    frmSoftDataSupport fresh;
    // A suggestion of 0 means none, since ids start at 1.
    fresh.Fill(choices, ik, 5, 0);
    fresh.show();
    answers->AnswerMessage(ui::MsgResult::Ok, "You must choose a supporting contaminant.");
    fresh.cmdOK_Click();
    EXPECT_TRUE(fresh.isVisible());
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS")) {
        window.show();
        window.grab().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/soft-data-support.png");
    }
    fresh.close();
    EXPECT_FALSE(fresh.isVisible());
    // The choice is made while the window is hidden and must survive showing it again, so that OK
    // accepts Lead, id 1.
    fresh.TreeView1_NodeClick(fresh.TreeView1()->topLevelItem(0)->child(0));
    fresh.show();
    fresh.cmdOK_Click();
    EXPECT_FALSE(fresh.isVisible());
    EXPECT_EQ(fresh.MediaSpecificChemicalID(), 1);
    fresh.UnloadTheForm();
    window.UnloadTheForm();
}

} // namespace
