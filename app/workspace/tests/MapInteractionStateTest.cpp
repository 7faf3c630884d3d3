#include "app/workspace/modGlobalVariables.h"

#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modGlobalVariables;

namespace {

struct BoolFlag {
    const char* name;
    bool ProgramState::*member;
};

const BoolFlag kClearedFlags[] = {
    {"ZoomInMode", &ProgramState::ZoomInMode},
    {"ZoomOutMode", &ProgramState::ZoomOutMode},
    {"ZoomBoxIsBeingDrawn", &ProgramState::ZoomBoxIsBeingDrawn},
    {"SelectToolOn", &ProgramState::SelectToolOn},
    {"SpaceDefinitionToolOn", &ProgramState::SpaceDefinitionToolOn},
    {"PolygonIsBeingDrawn", &ProgramState::PolygonIsBeingDrawn},
    {"PolygonIsBeingEdited", &ProgramState::PolygonIsBeingEdited},
    {"PolygonIsFinished", &ProgramState::PolygonIsFinished},
    {"PolygonClipboardFilled", &ProgramState::PolygonClipboardFilled},
    {"PlacingUserDefinedSamples", &ProgramState::PlacingUserDefinedSamples},
    {"JudgementalDesignIsSaved", &ProgramState::JudgementalDesignIsSaved},
    {"ControlPanelSetupSuppressed", &ProgramState::ControlPanelSetupSuppressed},
    {"SpaceDefinitionIsBeingDrawn", &ProgramState::SpaceDefinitionIsBeingDrawn},
    {"SpaceDefinitionLayeringMismatch", &ProgramState::SpaceDefinitionLayeringMismatch},
    {"StartEstimationAtDepthZero", &ProgramState::StartEstimationAtDepthZero},
};

} // namespace

// A release ends every mode of the map window except "Shift Picture", and keeps the corners
// of the last zoom box.
TEST(MapInteractionState, ReleaseClearsTheModesButKeepsShiftAndTheZoomBox)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    InitializeGlobalVariables();
    ProgramState& s = State();
    for (const BoolFlag& flag : kClearedFlags)
        s.*flag.member = true;
    s.ShiftMode = true;
    s.ZoomBoxStartX = 1.5;
    s.ZoomBoxStartY = -2.5;
    s.ZoomBoxEndX = 10;
    s.ZoomBoxEndY = 20;
    s.SelectedVertex = 7;
    s.InsertVertexX = 3;
    s.WorkingPolygons.WorkingPolygonNumberOfLevels = 2;
    s.WorkingPolygons.WorkingPolygonLineCount(1) = 4;
    s.WorkingPolygons.CurrentPolygonLevel = 1;
    s.NewSamplesRequested = 12;
    s.SampleDesignMethod = 6;
    s.JudgmentalDesignName = "North field";
    s.NewSamples.Append(1, 2, 3);

    ReleaseGlobalVariables();
    for (const BoolFlag& flag : kClearedFlags)
        EXPECT_FALSE(s.*flag.member) << flag.name;
    EXPECT_TRUE(s.ShiftMode);
    EXPECT_EQ(s.ZoomBoxStartX, 1.5);
    EXPECT_EQ(s.ZoomBoxStartY, -2.5);
    EXPECT_EQ(s.ZoomBoxEndX, 10);
    EXPECT_EQ(s.ZoomBoxEndY, 20);
    EXPECT_EQ(s.SelectedVertex, 0);
    EXPECT_EQ(s.InsertVertexX, 0);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonNumberOfLevels, 0);
    EXPECT_EQ(s.WorkingPolygons.WorkingPolygonLineCount(1), 0);
    EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, 0);
    EXPECT_EQ(s.NewSamplesRequested, 0);
    EXPECT_EQ(s.SampleDesignMethod, 0);
    EXPECT_TRUE(s.JudgmentalDesignName.isEmpty());
    EXPECT_EQ(s.NewSamples.Identified, 0);

    // A second release (no workspace in between) still keeps them.
    ReleaseGlobalVariables();
    EXPECT_TRUE(s.ShiftMode);
    EXPECT_EQ(s.ZoomBoxEndY, 20);
}

// The picture state is a plain store: a new object reads false, 0 and "" in all 27
// properties; only the start-up creation gives the radius multiplier and the paper style.
TEST(MapInteractionState, AFreshPictureStateReadsEmptyEverywhere)
{
    const clsPictureProperties p;
    const bool flags[] = {p.PlotDataAsCircles_BlocksIfFalse, p.ShowingGIS, p.ThePictureIsZoomed,
                          p.ShowingXZ, p.ShowingYZ, p.ShowingXY};
    for (bool flag : flags)
        EXPECT_FALSE(flag);
    const double numbers[] = {p.DataBlockYSize, p.DataBlockXSize, p.DataBlockZSize, p.ZCrossMin, p.YCrossMin,
                              p.XCrossMin, p.XCrossMax, p.YCrossMax, p.ZCrossMax, p.ZoomScaleHeight,
                              p.ZoomScaleWidth, p.ZoomScaleTop, p.ZoomScaleLeft, p.RadiusMultiplier,
                              double(p.PaperStyle)};
    for (double number : numbers)
        EXPECT_EQ(number, 0);
    const QString texts[] = {p.CurrentMainTitle, p.CurrentXAxisTitle, p.CurrentYAxisTitle, p.CurrentZAxisTitle,
                             p.CurrentYAxisNumberFormat, p.CurrentXAxisNumberFormat};
    for (const QString& text : texts)
        EXPECT_EQ(text, "");
    EXPECT_EQ(std::size(flags) + std::size(numbers) + std::size(texts), 27u);

    testsupport::TempFolder folder;
    ProgramStateScope scope;
    InitializeGlobalVariables();
    EXPECT_EQ(State().PictureProperties->RadiusMultiplier, 1);
    EXPECT_EQ(State().PictureProperties->PaperStyle, 2);
}
