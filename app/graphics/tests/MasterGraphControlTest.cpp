/*
 * Draws pictures through MasterGraphControl against recording doubles and checks what came out.
 * The fixture builds a workspace, a test changes the shared program state behind State(), and one
 * draw then carries that state to a picture box, a printer or the 3-D view. Results are read back
 * from the surface records, the fake main window and CurrentMapStructure(). Tests that need
 * estimates run DevelopEstimation first, and again where an earlier draw may have replaced the
 * results. The failure page is tested apart from the fixture, by calling its functions directly on
 * a window.
 */
#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/PictureProcedures.h"
#include "app/picture/RecordingMapWindowHost.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/modelling/modModellingMessages.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"
#include "platform/testsupport/TempFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace graphics;

namespace {

// Stands in for the 3-D view and keeps what it was sent. The call count tells a test which view a
// picture took, and the answer in shows decides whether the drawing stays there or goes on to 2-D.
class FakeThreeDView : public ThreeDView {
public:
    int calls = 0;
    long lastCode = 0;
    long resultElements = 0;
    // Held by value, so the grid can still be checked after the draw has returned.
    clsGeospatialParameters lastGrid;
    bool shows = true; // false: the view cannot show the picture

    bool SendResultToThreeDView(long code, MapWindowHost&, clsMapStructure&, const runtime::Array1<bool>&,
                                const runtime::Array1<double>& resultValues, const clsGeospatialParameters& grid,
                                const runtime::Array1<double>&, const runtime::Array1<bool>&,
                                const runtime::Array1<double>&, const runtime::Array1<double>&,
                                const runtime::Array1<double>&) override
    {
        ++calls;
        lastCode = code;
        // Both bounds are inclusive: an array from 0 to 1 counts 1 - 0 + 1 = 2 elements. An
        // unallocated array counts 0 and is not asked for its bounds.
        resultElements = resultValues.IsAllocated() ? resultValues.UBound() - resultValues.LBound() + 1 : 0;
        lastGrid = grid;
        return shows;
    }
};

// Plays the main window. A test sets viewer and design before drawing, and afterwards reads the
// button state, the number of rule passes and the null picture texts. The counters run on over
// several draws, so a test with two draws expects the sum.
class FakeMainWindow : public DrawingWindows {
public:
    runtime::RecordingProgressSink statusBar;
    bool addToReport = false;
    int rulePasses = 0;
    QStringList nullPictures;
    // Not owned. The fixture points it at its own view; a window made inside a test has none until
    // it is set.
    ThreeDView* viewer = nullptr;
    NewSampleDesign design;

    runtime::ProgressSink* MainStatusBar() override { return &statusBar; }
    void setEnableTheAddToReportButton(bool value) override { addToReport = value; }
    void ControlMenuAndToolBarPropertiesOfMainForm() override { ++rulePasses; }
    // Sets the caller's flag through the reference and keeps the text, so a test can check both
    // that a null picture was asked for and with what words.
    void SetupANullPicture(bool& shown, const QString& message) override
    {
        shown = true;
        nullPictures << message;
    }
    ThreeDView* ThreeDViewer() override { return viewer; }
    NewSampleDesign NewSampleDesignToShow() override { return design; }
};

// Member order matters here. The scope is declared first, so it is made before the other members
// and destroyed after them, and messages comes before the sink whose lambda appends to it. The
// constructor body runs last, so the workspace is built with the scope and the sink already in
// place.
class MasterGraphControlTest : public ::testing::Test {
protected:
    MasterGraphControlTest()
    {
        graphics::fixtures::BuildEstimationWorkspace();
        main.viewer = &viewer;
    }

    bool Draw(draw::Surface& surface, bool forceTwoDimensional = false)
    {
        // The fourth argument is null for these draws; the PDF test calls MasterGraphControl
        // itself to pass the screen image there.
        return MasterGraphControl(window, surface, &main.statusBar, nullptr, forceTwoDimensional, main);
    }
    bool Draw(bool forceTwoDimensional = false) { return Draw(window.pictureBox, forceTwoDimensional); }

    ProgramStateScope scope;
    testsupport::TempFolder folder;
    QStringList messages;
    modModellingMessages::ScopedMessageSink sink{[this](const QString& text) { messages << text; }};
    RecordingMapWindowHost window{600, 400};
    FakeThreeDView viewer;
    FakeMainWindow main;
};

TEST_F(MasterGraphControlTest, EstimationMapIsDrawnWholeAndOffered)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    // Starts with the 3-D view in front, so the checks below prove that the draw hid it.
    window.setViewerVisible(true);
    EXPECT_TRUE(Draw());

    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_TRUE(main.addToReport);
    EXPECT_EQ(main.rulePasses, 1);
    EXPECT_TRUE(main.nullPictures.isEmpty()) << main.nullPictures.join("\n").toStdString();
    // value(0) gives an empty string for an empty list too, so this holds whether the first text
    // written was blank or none was written.
    EXPECT_EQ(main.statusBar.StatusTextsOf(2).value(0), QString());
    EXPECT_FALSE(window.ViewerVisible());
    EXPECT_TRUE(window.pictureBox.Visible());
    // The sixteen blocks are painted and the legend box shows its six labels.
    EXPECT_EQ(window.pictureBox.RecordsOf(draw::Event::FilledBox).size(), 16u);
    EXPECT_TRUE(window.legendBox.Visible());
    EXPECT_EQ(window.legendBox.Texts().size(), 6);
    ASSERT_TRUE(CurrentMapStructure());
    // The test sets no picture code itself; the 8 is what the workspace and the draw leave.
    EXPECT_EQ(CurrentMapStructure()->PictureContent, 8);
    EXPECT_FALSE(State().ANullPictureIsPresent);
}

TEST_F(MasterGraphControlTest, CodeWithoutPictureGivesFreshEmptyStructuresAndStillSucceeds)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    ASSERT_TRUE(Draw());
    // Kept to compare identity: a draw that only emptied the earlier structure would fail the
    // check below.
    const auto earlier = CurrentMapStructure();
    // Leaves a text and a cleared flag behind, so the second draw has something to undo. The sink
    // keeps the history of texts, so last() is empty only if the draw wrote a blank after this
    // one.
    main.statusBar.SetStatusText(QStringLiteral("left from before"), 2);
    main.addToReport = false;

    State().PictureContent = 11;
    EXPECT_TRUE(Draw());
    ASSERT_TRUE(CurrentMapStructure());
    EXPECT_NE(CurrentMapStructure(), earlier);
    EXPECT_EQ(CurrentMapStructure()->NumberOfData(), 0);
    EXPECT_EQ(CurrentMapStructure()->NumberOfHorizontalBlocks(), 0);
    EXPECT_EQ(main.statusBar.StatusTextsOf(2).last(), QString());
    EXPECT_TRUE(main.addToReport);
    // One pass for each of the two draws, as both report to the same window.
    EXPECT_EQ(main.rulePasses, 2);
}

// Draws twice with the same sizes in the state. Under the workspace's medium the posted block
// keeps its own size of 7; under medium 8 the draw overwrites it with the judgement sizes. Only
// the settings are checked, so the results of the draws are not looked at.
TEST_F(MasterGraphControlTest, JudgementMediumPostsBlocksOfTheJudgementGrid)
{
    ProgramState& s = State();
    // Three different sizes, so that mixed-up axes would show.
    s.JudgementBlockXSize = 2;
    s.JudgementBlockYSize = 3;
    s.JudgementBlockZSize = 4;
    s.PictureProperties->DataBlockXSize = 7;
    s.PictureContent = 11;

    Draw();
    EXPECT_TRUE(s.PictureProperties->PlotDataAsCircles_BlocksIfFalse);
    EXPECT_EQ(s.PictureProperties->DataBlockXSize, 7);

    s.MediaData->setMediaID(8);
    // Turned off by hand, so that the true expected below can only come from the draw.
    s.PictureProperties->PlotDataAsCircles_BlocksIfFalse = false;
    Draw();
    EXPECT_TRUE(s.PictureProperties->PlotDataAsCircles_BlocksIfFalse);
    EXPECT_EQ(s.PictureProperties->DataBlockXSize, 2);
    EXPECT_EQ(s.PictureProperties->DataBlockYSize, 3);
    EXPECT_EQ(s.PictureProperties->DataBlockZSize, 4);
}

// Makes the same fault happen under eight picture codes. All of them return false and leave the
// button and the rules untouched, but 8, 11 and 1 show the composed text while 3, 4, 5, 21 and 22
// stay silent.
TEST_F(MasterGraphControlTest, FailureShowsTheComposedTextExceptForTheQuietCodes)
{
    const QString expected = QStringLiteral("An error has occured (")
                             + RuntimeFault::StandardDescription(RuntimeFault::ObjectNotSet)
                             + QStringLiteral(") ErrorId = 91 ErrorLocation = MasterGraphControl");
    struct Case {
        long code;
        bool nullPicture;
    };
    for (const Case& c : {Case{8, true}, Case{11, true}, Case{1, true}, Case{3, false}, Case{4, false},
                          Case{5, false}, Case{21, false}, Case{22, false}}) {
        SCOPED_TRACE(c.code);
        // A new window for each code, so its counters and its list of texts start empty and the
        // exact comparison of the list holds.
        FakeMainWindow fresh;
        State().PictureProperties.reset();  // the posting step fails for every code
        State().PictureContent = c.code;
        // Has to be cleared each time: code 8 leaves it true, and a later quiet code would
        // otherwise seem to have shown a null picture.
        State().ANullPictureIsPresent = false;
        State().UseDefaultThreeDView = true;
        EXPECT_FALSE(MasterGraphControl(window, window.pictureBox, &fresh.statusBar, nullptr, false, fresh));
        EXPECT_FALSE(fresh.addToReport);
        EXPECT_EQ(fresh.rulePasses, 0);
        EXPECT_TRUE(State().UseDefaultThreeDView);
        EXPECT_EQ(State().ANullPictureIsPresent, c.nullPicture);
        EXPECT_EQ(fresh.nullPictures, c.nullPicture ? QStringList{expected} : QStringList{});
    }
}

TEST_F(MasterGraphControlTest, MissingLegendSetFailsTheBuilderIntoTheNullPicture)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    // Replaced only after the estimation has succeeded, so the failure belongs to the drawing. The
    // set exists but is empty, unlike the missing object of the test above.
    State().TitleFormats = std::make_shared<colTitles>();
    EXPECT_FALSE(Draw());
    ASSERT_EQ(main.nullPictures.size(), 1);
    // Only the start and the end are compared, which leaves the description and the error number
    // in between open.
    EXPECT_TRUE(main.nullPictures[0].startsWith(QStringLiteral("An error has occured (")));
    EXPECT_TRUE(main.nullPictures[0].endsWith(QStringLiteral(" ErrorLocation = MasterGraphControl")));
    EXPECT_FALSE(main.addToReport);
}

// Which view a picture takes: 3-D only with the view on, 2-D not forced, on screen, and for
// pictures that have a 3-D form.
TEST_F(MasterGraphControlTest, ViewChoice)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    struct Case {
        long code;
        bool threeDOn;
        bool force;
        bool printer;
        bool toViewer;
    };
    // The first row meets every condition for code 8 and the next three break one each: 2-D
    // forced, view off, printer. Codes 7 and 13 stay in 2-D although nothing else stands against
    // the 3-D view.
    const Case cases[] = {
        {8, true, false, false, true},   {8, true, true, false, false},  {8, false, false, false, false},
        {8, true, false, true, false},   {1, true, false, false, true},  {1, true, true, false, false},
        {7, true, false, false, false},  {13, true, false, false, false}, {18, true, false, true, false},
    };
    for (const Case& c : cases) {
        // The flags become numbers in the trace, so the first row reads 8, 1, 0, 0.
        SCOPED_TRACE(::testing::PrintToString(std::vector<long>{c.code, c.threeDOn, c.force, c.printer}));
        ProgramState& s = State();
        // Developed again for each row, because a sample picture such as code 1 replaces the
        // results with one empty block.
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        s.PictureContent = c.code;
        s.ThreeDViewIsOn = c.threeDOn;
        viewer.calls = 0;
        // Both visibilities start opposite to what a screen drawing should leave, so the draw has
        // to switch them. For a printer row the view starts visible and must stay so.
        window.setViewerVisible(!c.toViewer);
        window.pictureBox.setVisible(c.toViewer);
        draw::RecordingSurface printer(800, 600, true, QStringLiteral("Printer"));
        draw::Surface& surface = c.printer ? static_cast<draw::Surface&>(printer) : window.pictureBox;
        EXPECT_TRUE(Draw(surface, c.force));
        EXPECT_EQ(viewer.calls, c.toViewer ? 1 : 0);
        if (c.printer) {
            // Drawn on paper, the job ended, and the screen left as it was.
            EXPECT_FALSE(printer.RecordsOf(draw::Event::Line).empty());
            EXPECT_EQ(printer.RecordsOf(draw::Event::EndDocument).size(), 1u);
            EXPECT_EQ(window.ViewerVisible(), true);
        } else {
            EXPECT_EQ(window.ViewerVisible(), c.toViewer);
            EXPECT_EQ(window.pictureBox.Visible(), !c.toViewer);
        }
    }
}

// A picture the 3-D view cannot show is drawn in 2-D instead: the picture box in front, the
// view hidden, the map (or the samples) drawn, and the drawing a success.
TEST_F(MasterGraphControlTest, WhatTheThreeDViewCannotShowIsDrawnInTwoD)
{
    ProgramState& s = State();
    s.ThreeDViewIsOn = true;
    // The view refuses but is still asked: the one call expected below shows that 3-D was tried
    // before the drawing fell back.
    viewer.shows = false;
    // Names the kind of record that proves the picture was drawn, and the least number of them:
    // sixteen blocks for the map, four circles for the samples.
    const struct {
        long code;
        draw::Event drawn;
        std::size_t count;
    } cases[] = {{8, draw::Event::FilledBox, 16}, {1, draw::Event::Circle, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        s.PictureContent = c.code;
        // Without this the records of the first case would count towards the second.
        window.pictureBox.ClearRecords();
        window.setViewerVisible(true);
        window.pictureBox.setVisible(false);
        viewer.calls = 0;
        EXPECT_TRUE(Draw());
        EXPECT_EQ(viewer.calls, 1);
        EXPECT_FALSE(window.ViewerVisible());
        EXPECT_TRUE(window.pictureBox.Visible());
        EXPECT_GE(window.pictureBox.RecordsOf(c.drawn).size(), c.count);
        EXPECT_FALSE(s.ANullPictureIsPresent);
    }
}

// A sample picture has no estimates of its own, so the draw replaces the results and the flags
// with a single empty block, whichever view is used.
TEST_F(MasterGraphControlTest, SamplePicturesLeaveOneEmptyBlockInEitherView)
{
    ProgramState& s = State();
    for (bool threeD : {false, true}) {
        SCOPED_TRACE(threeD);
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        // Makes sure that the full results are there before each draw, so the short arrays below
        // come from the draw and not from the previous pass.
        ASSERT_EQ(s.ResultValues.UBound(), 16);
        s.PictureContent = 1;
        s.ThreeDViewIsOn = threeD;
        EXPECT_TRUE(Draw());
        EXPECT_EQ(s.ResultValues, (runtime::Array1<double>::FromVector({0, 0}, 0)));
        EXPECT_EQ(s.IncludeFlags, (runtime::Array1<bool>::FromVector({false, false}, 0)));
    }
    // The 3-D view got the one block over the data extent.
    EXPECT_EQ(viewer.lastCode, 1);
    // The estimates of sixteen blocks end at index 16, so those of one block end at 1; with the
    // element at 0 that makes two values.
    EXPECT_EQ(viewer.resultElements, 2);
    EXPECT_EQ(viewer.lastGrid.NumberOfX(), 1);
    EXPECT_EQ(viewer.lastGrid.XSize(), 40);
    EXPECT_EQ(viewer.lastGrid.ZSize(), 10);
}

TEST_F(MasterGraphControlTest, NewSamplePictureShowsTheDesignUnlessJudgmental)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    State().PictureContent = 13;
    const runtime::Array1<double> eastings{15}, northings{25}, depths{0};
    // The design holds pointers to the three arrays, so they must stay in scope until the last
    // draw that uses it.
    main.design = {1, &eastings, &northings, &depths, false};
    EXPECT_TRUE(Draw());
    EXPECT_EQ(CurrentMapStructure()->NumberOfNewSamples(), 1);

    // Nothing but the scheme changes and the points are still in the design, so the scheme alone
    // keeps them off the map.
    main.design.SamplingScheme = 6;
    EXPECT_TRUE(Draw());
    EXPECT_EQ(CurrentMapStructure()->NumberOfNewSamples(), 0);

    // No design computed yet: the map without new samples.
    main.design = {};
    EXPECT_TRUE(Draw());
    EXPECT_EQ(CurrentMapStructure()->NumberOfNewSamples(), 0);
}

TEST_F(MasterGraphControlTest, TheStatesDesignIsDrawnWithItsDepthsWhenAskedFor)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    ProgramState& s = State();
    s.PictureContent = 13;
    s.SampleDesignMethod = 5;
    s.NewSamples.Append(15, 25, 0);
    s.NewSamples.Append(35, 5, 0);
    s.ShowSampleDepthValue = true;
    // Taken after the state has been filled, and taken again below once the method has changed.
    main.design = NewSampleDesignOf(s);
    EXPECT_TRUE(Draw());
    const auto& map = *CurrentMapStructure();
    ASSERT_EQ(map.NumberOfNewSamples(), 2);
    EXPECT_TRUE(map.PrintLayerWithNewSampleLocation);
    // Rows and columns count from 1: row 2 is the second point appended, with its easting 35 in
    // column 1 and its northing 5 in column 2.
    EXPECT_EQ(map.NewDataStructure(2, 1), 35);
    EXPECT_EQ(map.NewDataStructure(2, 2), 5);
    // The new locations are drawn where the design put them.
    std::set<std::pair<double, double>> circles;
    // Other circles may be on the picture, so positions are gathered and only looked up. The
    // records hold map units, which is why 15 and 25 can be compared directly.
    for (const draw::Record& circle : window.pictureBox.RecordsOf(draw::Event::Circle))
        circles.insert({circle.x1, circle.y1});
    EXPECT_TRUE(circles.count({15, 25}));
    EXPECT_TRUE(circles.count({35, 5}));

    // A judgemental design shows its points on the map window instead.
    s.SampleDesignMethod = 6;
    main.design = NewSampleDesignOf(s);
    EXPECT_TRUE(Draw());
    EXPECT_EQ(CurrentMapStructure()->NumberOfNewSamples(), 0);
}

TEST(NullPicture, ShowsTheFixedTextWithTheReasonAndHidesTheLegend)
{
    RecordingMapWindowHost window(600, 400);
    // The negative height makes y run upwards: the top edge is at 50 and the bottom at 50 - 60 =
    // -10.
    window.pictureBox.setScale(-10, 50, 120, -60);
    window.legendBox.setVisible(true);
    window.setViewerVisible(true);
    window.pictureBox.setVisible(false);
    window.setCaption(QStringLiteral("Lead Estimate"));
    // This is a copy, so the new height must be written back to the window, and the label must be
    // read again after the call to see its new place.
    OverlayLabel heading = window.NullPictureLabel();
    heading.height = 8;
    window.setNullPictureLabel(heading);

    ShowDrawingFailureMessage(window, QStringLiteral("An error has occured (x) ErrorId = 9"));
    const OverlayLabel message = window.GeneralMessageLabel();
    heading = window.NullPictureLabel();
    EXPECT_TRUE(message.caption.startsWith(QStringLiteral("Something happened that caused the picture not to draw. You might have canceled the process, had an "
                       "invalid parameter, or the model couldn't produce the results. To get rid of this screen, correct "
                       "any reported errors and/or try pushing another button, such as the data button.")));
    EXPECT_TRUE(message.caption.endsWith(QStringLiteral("\n\nAn error has occured (x) ErrorId = 9")));
    EXPECT_TRUE(message.visible);
    EXPECT_TRUE(heading.visible);
    EXPECT_EQ(heading.caption, QStringLiteral("Oops!"));
    EXPECT_EQ(window.Caption(), QString()) << "the title named the picture the page replaced";
    EXPECT_FALSE(window.legendBox.Visible());
    EXPECT_FALSE(window.ViewerVisible());
    EXPECT_TRUE(window.pictureBox.Visible());
    // Records pile up over the whole test: one clear here, a second from the message without a
    // reason and a third from ClearNullPictureMessage give the 3 expected further down.
    EXPECT_EQ(window.pictureBox.RecordsOf(draw::Event::Clear).size(), 1u);
    // Laid out in the picture's units, the heading on top and the message below it.
    EXPECT_EQ(heading.left, -10);
    EXPECT_EQ(heading.top, 50);
    EXPECT_EQ(heading.width, 120);
    EXPECT_EQ(message.left, -10);
    // The heading takes 8 units from the top at 50, which puts the message at 50 - 8 = 42. What
    // remains down to -10 is 42 + 10 = 52, the height checked below.
    EXPECT_EQ(message.top, 42);
    EXPECT_EQ(message.width, 120);
    EXPECT_EQ(message.height, 52);

    // Without a reason only the fixed text.
    ShowDrawingFailureMessage(window, QString());
    // Compared whole, so a blank line left over from the missing reason would fail.
    EXPECT_EQ(window.GeneralMessageLabel().caption, QStringLiteral("Something happened that caused the picture not to draw. You might have canceled the process, had an "
                       "invalid parameter, or the model couldn't produce the results. To get rid of this screen, correct "
                       "any reported errors and/or try pushing another button, such as the data button."));

    ClearNullPictureMessage(window);
    EXPECT_FALSE(window.GeneralMessageLabel().visible);
    EXPECT_FALSE(window.NullPictureLabel().visible);
    EXPECT_FALSE(window.legendBox.Visible());
    EXPECT_EQ(window.pictureBox.RecordsOf(draw::Event::Clear).size(), 3u);

    // A stop already told leaves an empty picture, under no title either.
    window.setCaption(QStringLiteral("Lead Estimate"));
    ShowEmptyPicture(window);
    EXPECT_EQ(window.Caption(), QString());
    EXPECT_FALSE(window.GeneralMessageLabel().visible);
}

// End to end on paper and on an image: the kriged estimation map as a one-page landscape PDF
// and on an offscreen picture box.
// Kriged, equal data come back equal only within the rounding of their weighted sums. The map
// shows such estimates as it shows exactly equal ones: every block and sample in one colour.
TEST_F(MasterGraphControlTest, EstimatesEqualWithinTheirRoundingAreDrawnInOneColourAsEqualOnesAre)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    ProgramState& s = State();
    // The colours of the blocks and the samples with the estimates that many units in the last
    // place from 5, by turns, and the samples at 5.
    const auto colours = [&](std::vector<int> units) {
        // Counts only the elements that get a value, so the pattern of units runs evenly over the
        // blocks. With six units, blocks 0 and 6 get the same one.
        long block = 0;
        for (double& v : s.ResultValues)
            if (v != -1E+20) {
                // Setting the value first wipes out the shift of the previous call, so one
                // estimation serves all calls of the lambda.
                v = 5;
                // Moves one representable double at a time while k counts down to zero from either
                // side; 6.0 and 4.0 only give the direction. Near 5 a step is 2 to the power -50,
                // about 8.9E-16, so 64 steps come to roughly 5.7E-14.
                for (int k = units[std::size_t(block) % units.size()]; k != 0; k += k > 0 ? -1 : 1)
                    v = std::nextafter(v, k > 0 ? 6.0 : 4.0);
                ++block;
            }
        for (double& v : s.DataResultValues)
            v = 5;
        window.pictureBox.ClearRecords();
        EXPECT_TRUE(Draw());
        // Blocks are told by their box colour and samples by their fill; circles that are not
        // solid are left out, as their fill colour is not what is seen.
        std::set<draw::Color> seen;
        for (const draw::Record& r : window.pictureBox.Records())
            if (r.event == draw::Event::FilledBox)
                seen.insert(r.color);
            else if (r.event == draw::Event::Circle && r.fillStyle == draw::Fill::Solid)
                seen.insert(r.fillColor);
        // A block that was not drawn would also make for fewer colours, so the full sixteen are
        // required each time.
        EXPECT_EQ(window.pictureBox.RecordsOf(draw::Event::FilledBox).size(), 16u);
        return seen;
    };
    // The reference for all cases: with every estimate exactly 5, blocks and samples share one
    // colour.
    const std::set<draw::Color> exact = colours({0});
    ASSERT_EQ(exact.size(), 1u);
    // The widest of these cases spans 128 units, from -64 to 64, and must still count as one
    // value. The case after the loop spans 200 and must not, so the limit lies between the two.
    const struct {
        const char* name;
        std::vector<int> units;
    } equal[] = {
        {"the spread of the default 20 neighbours", {-7, 7, 3, 0, -2, 5}},
        {"above only", {1, 2, 14}},
        {"the widest rounding taken as one value", {-64, 64, 0}},
    };
    for (const auto& c : equal) {
        SCOPED_TRACE(c.name);
        // Compares the colours themselves and not just their number, so one uniform but different
        // colour would fail.
        EXPECT_EQ(colours(c.units), exact);
    }
    // Just wider than rounding the legend spreads its colours over the range as before.
    EXPECT_GT(colours({-100, 100, 0}).size(), 1u);

    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS")) {
        // The last call left the wide spread in the state, so the near-equal estimates are put
        // back before the picture is saved.
        colours({-7, 7, 3, 0, -2, 5});
        draw::PictureBoxWidget box(QStringLiteral("GraphicsPictureBox"));
        box.resize(600, 400);
        EXPECT_TRUE(MasterGraphControl(window, box.Surface(), &main.statusBar, nullptr, false, main));
        box.Surface().Image().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/equal-data-2d.png");
    }
}

// Takes the same map through three surfaces in turn: an offscreen image, the window's own box and
// a PDF printer. The image is checked by its colours, the PDF by reading its page objects as text.
TEST_F(MasterGraphControlTest, EstimationMapPrintsOneLandscapePageAndPaintsAnImage)
{
    ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
    draw::PictureBoxWidget box(QStringLiteral("GraphicsPictureBox"));
    box.resize(600, 400);
    draw::ImageSurface& image = box.Surface();
    EXPECT_TRUE(MasterGraphControl(window, image, &main.statusBar, nullptr, false, main));
    // The window's own box takes the picture's scale, as the screen drawing leaves it.
    EXPECT_TRUE(MasterGraphControl(window, window.pictureBox, &main.statusBar, nullptr, false, main));
    std::set<QRgb> colours;
    const QImage& drawn = image.Image();
    // Looks at every fourth pixel both ways, which is enough to meet each large area. The mask
    // drops the alpha byte, so only red, green and blue tell colours apart.
    for (int y = 0; y < drawn.height(); y += 4)
        for (int x = 0; x < drawn.width(); x += 4)
            colours.insert(drawn.pixel(x, y) & 0xFFFFFF);
    // White, black and the block colours of four different estimates at least.
    EXPECT_GE(colours.size(), 6u);

    // Printed after the screen drawing, as the program prints.
    const QString pdf = folder.file(QStringLiteral("estimation.pdf"));
    {
        // The printer lives only in this block, so it is destroyed before the file is copied and
        // read.
        draw::PrinterSurface printer(pdf);
        EXPECT_TRUE(MasterGraphControl(window, printer, &main.statusBar, &image, true, main));
        EXPECT_TRUE(printer.FailureText().isEmpty());
    }
    // QFile::copy does not overwrite, so a PDF kept by an earlier run stays until it is removed.
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/estimation-map.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Latin-1 turns each byte into one character, so the binary parts of the PDF do no harm. The
    // class after Page shuts out /Pages, the node of the page tree, which would otherwise be
    // counted as a page.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1)
        << "one page";
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)"));
    const auto match = mediaBox.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(match.hasMatch());
    // The two captures are the width and the height of the first media box found; wider than high
    // means landscape.
    EXPECT_GT(match.captured(1).toDouble(), match.captured(2).toDouble()) << "landscape";
}

} // namespace
