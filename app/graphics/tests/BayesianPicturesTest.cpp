// The Bayesian, interim and prior maps of a professional-judgement item drawn through the
// drawing dispatcher over the judgement grid of the item's definition.

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/PictureProcedures.h"
#include "app/picture/RecordingMapWindowHost.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/modelling/maps/modBayesianMaps.h"
#include "app/modelling/modModellingMessages.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace graphics;
using namespace modBayesianMaps;

namespace {

// Gives the dispatcher its surrounding windows without opening any. The dispatcher turns a thrown
// builder failure into a null picture instead of passing it on, so the messages gathered here are
// how a test learns that a map could not be built, and why.
class Windows : public DrawingWindows {
public:
    runtime::RecordingProgressSink statusBar;
    QStringList nullPictures;
    runtime::ProgressSink* MainStatusBar() override { return &statusBar; }
    void setEnableTheAddToReportButton(bool) override {}
    void ControlMenuAndToolBarPropertiesOfMainForm() override {}
    // Marks the null picture as shown and keeps its message. The list is never cleared, so within
    // one test a message from an earlier picture also fails the checks made after later ones.
    void SetupANullPicture(bool& shown, const QString& message) override
    {
        shown = true;
        nullPictures << message;
    }
    ThreeDView* ThreeDViewer() override { return nullptr; }
    NewSampleDesign NewSampleDesignToShow() override { return {}; }
};

// The lead samples of the estimation workspace serve as hard data (threshold 2) of a prior
// named like the item: an 8 x 8 grid of 5 m blocks over the site, painted 0.5 +- 0.1 but for
// its first row.
class BayesianPicturesTest : public ::testing::Test {
protected:
    BayesianPicturesTest()
    {
        // Comes first because the lines below change the workspace it builds, starting with a
        // dereference of s.MediaData.
        graphics::fixtures::BuildEstimationWorkspace();
        ProgramState& s = State();
        s.MediaData->setMediaID(8);
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.file(QStringLiteral("pj.pxa")));
        static_cast<void>(modDatabaseOperations::CreateProfessionalJudgmentManagerTable(s.WorkspaceDatabase));
        clsDataSpatialExtent extent;
        extent.setEastingMaximum(40);
        extent.setNorthingMaximum(40);
        // The definition and prior.Grid describe the same grid separately and must agree: 40 m
        // over 8 blocks gives the 5 m block size set below. The name and the threshold 2 come back
        // in Run.
        modProfessionalJudgmentDefinitions::AddProfessionalJudgmentDefinition(s.WorkspaceDatabase,
                                                                              QStringLiteral("Lead"), 2, extent, 8, 8,
                                                                              1);
        prior.Grid.setNumberOfX(8);
        prior.Grid.setNumberOfY(8);
        prior.Grid.setNumberOfZ(1);
        prior.Grid.setXSize(5);
        prior.Grid.setYSize(5);
        // One entry per block, numbered from 1: 8 x 8 x 1 = 64.
        prior.Probabilities.ReDim(1, 64);
        prior.StandardDeviations.ReDim(1, 64);
        for (long b = 1; b <= 64; ++b) {
            // Blocks 1 to 8 stay unpainted and blocks 9 to 64 get 0.5, so the maps are developed
            // from a prior with gaps. The deviation is set for all 64 blocks, including the
            // unpainted ones.
            prior.Probabilities(b) = b <= 8 ? NoValue : 0.5;
            prior.StandardDeviations(b) = 0.1;
        }
        prior.Read = true;
        // Nugget 0.05 and contribution 0.2 add up to a sill of 0.25. The range of 60 is longer
        // than the site's diagonal of about 56.6 m, so no two points on the site lie beyond it.
        model.setNugget(0.05);
        model.FirstModel().setStructureId(1);
        model.FirstModel().setMajorRange(60);
        model.FirstModel().setMinorRange(60);
        model.FirstModel().setContribution(0.2);
    }

    // Develops the map of one picture code into the program state, ready for drawing. Returns an
    // empty string when the report holds no error and success was set, otherwise the report's
    // message, so a failed ASSERT_EQ prints the reason.
    QString Run(long code)
    {
        ProgramState& s = State();
        clsErrorReport report;
        bool success = false;
        // Codes 30 and 31 only copy a column of the prior and need no samples or model. Lower
        // codes are cast straight to BayesianStep, which relies on its values being the picture
        // codes.
        if (code >= 30) {
            // The column and the function called below are chosen by the same test on the code and
            // must change together: 30 takes the probabilities, 31 the standard deviations.
            PriorColumn column{prior.Grid, code == 30 ? prior.Probabilities : prior.StandardDeviations, true};
            const PriorColumnSource source = [column](PriorColumn& c) { c = column; };
            (code == 30 ? DevelopAPriorMuMap2 : DevelopAPriorSigmaMap)({}, QStringLiteral("Lead"), source, {},
                                                                         s.DataIsThreeDimensional, s.ResultValues,
                                                                         s.IncludeFlags, success, report);
        } else {
            HardData hard{4, s.DataX, s.DataY, s.DataZ, s.DataValues, false};
            BayesianSources sources{[hard] { return hard; }, [this](PriorData& d) { d = prior; }};
            BayesianSettings settings{QStringLiteral("Lead"), &modMapProductsOfState::CurrentGrid(), &model, 2, false};
            // These are pointers to the state's own arrays, so a step works directly on the data
            // the drawing context reads later, and one step's arrays are still there for the next.
            BayesianArrays arrays{&s.DataX,          &s.DataY,       &s.DataZ,         &s.SupportingSampleCount,
                                  &s.DataIsThreeDimensional, &s.ResultValues, &s.VarianceValues, &s.IncludeFlags,
                                  &s.DataResultValues, &s.DataIsIncluded};
            DevelopBayesianStep(BayesianStep(code), {}, sources, {}, settings, arrays, success, report);
        }
        return report.ErrorID() == 0 && success ? QString() : report.MessageText();
    }

    // Members are destroyed in reverse order, so the program state's scope ends while the folder
    // holding the database still exists.
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    QStringList messages;
    // Declared after messages because its callback writes to that list.
    modModellingMessages::ScopedMessageSink sink{[this](const QString& text) { messages << text; }};
    RecordingMapWindowHost window{600, 400};
    Windows main;
    PriorData prior;
    clsBasicCorrelationModel model;
};

// Runs the codes in rising order on one fixture, so each step finds the state left by the one
// before. A step that cannot be developed ends the test at once.
TEST_F(BayesianPicturesTest, EachMapDrawsItsBlocksOverTheJudgementGrid)
{
    ProgramState& s = State();
    for (long code = 23; code <= 31; ++code) {
        SCOPED_TRACE(code);
        ASSERT_EQ(Run(code), QString());
        s.PictureContent = code;
        // Without this, boxes recorded for the previous code would satisfy the filled-box check at
        // the end of the loop.
        window.pictureBox.ClearRecords();
        EXPECT_TRUE(MasterGraphControl(window, window.pictureBox, &main.statusBar, nullptr, true, main));
        EXPECT_TRUE(main.nullPictures.isEmpty()) << main.nullPictures.join("\n").toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        // Must stop the test on failure, since the next lines dereference the structure.
        ASSERT_TRUE(CurrentMapStructure());
        EXPECT_EQ(CurrentMapStructure()->PictureContent, code);
        // Blocks of the judgement grid (8 x 8), not of the item's own 4 x 4 grid.
        EXPECT_EQ(CurrentMapStructure()->NumberOfHorizontalBlocks(), 8);
        EXPECT_FALSE(window.pictureBox.RecordsOf(draw::Event::FilledBox).empty());
    }
}

// Sets the step's products by hand instead of calling Run, so only the drawing is under test.
TEST_F(BayesianPicturesTest, TheAreaOfConcernOfAJudgementItemDrawsOverItsGrid)
{
    ProgramState& s = State();
    s.ResultValues.ReDim(1, 64);
    s.IncludeFlags.ReDim(1, 64);
    for (long b = 1; b <= 64; ++b) {
        // Even blocks get -1 and odd blocks 0, which splits the 64 blocks into 32 and 32. The
        // totals below must match: 32 blocks of 5 m x 5 m make 800.
        s.ResultValues(b) = b % 2 == 0 ? -1 : 0;
        s.IncludeFlags(b) = true;
    }
    s.DataResultValues = s.DataValues;  // the posted hard data
    s.BlocksToRemediate = 32;
    s.AreaToRemediate = 800;
    s.DecisionThreshold = 2;
    s.PictureContent = 10;
    EXPECT_TRUE(MasterGraphControl(window, window.pictureBox, &main.statusBar, nullptr, true, main));
    EXPECT_TRUE(main.nullPictures.isEmpty()) << main.nullPictures.join("\n").toStdString();
    ASSERT_TRUE(CurrentMapStructure());
    EXPECT_EQ(CurrentMapStructure()->NumberOfHorizontalBlocks(), 8);
}

// Code 23 runs first so that the state has been through a Bayesian step before the samples go.
// Code 30 must then develop and draw from the prior's column alone.
TEST_F(BayesianPicturesTest, APriorMapAfterTheItemsDataWereRetrievedAgain)
{
    ProgramState& s = State();
    ASSERT_EQ(Run(23), QString());
    // Choosing the item again retrieves its (empty) data: no sample arrays are left.
    s.NumberOfData = 0;
    // Leaves bounds 0 to 0, so no sample numbered from 1 up remains in the coordinate arrays.
    s.DataX.ReDim(0, 0);
    s.DataY.ReDim(0, 0);
    s.DataZ.ReDim(0, 0);
    ASSERT_EQ(Run(30), QString());
    s.PictureContent = 30;
    EXPECT_TRUE(MasterGraphControl(window, window.pictureBox, &main.statusBar, nullptr, true, main));
    EXPECT_TRUE(main.nullPictures.isEmpty()) << main.nullPictures.join("\n").toStdString();
}

} // namespace
