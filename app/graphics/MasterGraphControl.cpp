/*
 * Draws the current picture by turning the picture-content code into one drawing call. New map and
 * graph structures come first, then the posting style is written to the picture properties, the
 * context is filled from the state, and the code goes either to the graphs or to the map branches.
 * The 3-D default view is carried from the state into the map and back again. A drawing that
 * returns false ends quietly, while one that throws can end in the null picture with an error
 * text.
 */
#include "app/graphics/MasterGraphControl.h"

#include "app/graphics/DrawingContext.h"
#include "app/graphics/modGraphPictures.h"
#include "app/modelling/clsErrorReport.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "platform/runtime/OneOf.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"

#include <initializer_list>

namespace graphics {

namespace {

// Created on first use and null until a drawing stores its map. The reference lets the dispatcher
// assign to it, while CurrentMapStructure hands out a shared copy, which keeps its map alive after
// the next drawing has replaced the held one.
std::shared_ptr<clsMapStructure>& HeldMapStructure()
{
    static std::shared_ptr<clsMapStructure> map;
    return map;
}

using runtime::OneOf;

constexpr long kMediumProfessionalJudgement = 8;

// Step 5: samples are posted as circles; those of professional judgement as blocks of the
// judgement grid when they are posted as blocks.
void SetPostingStyle(ProgramState& s)
{
    if (!s.PictureProperties)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    clsPictureProperties& picture = *s.PictureProperties;
    // Set again for every drawing, whatever the last one left. The block sizes below are copied
    // for medium 8 alone; with other media they keep their earlier values.
    picture.PlotDataAsCircles_BlocksIfFalse = true;
    if (s.MediaData && s.MediaData->MediaID() == kMediumProfessionalJudgement) {
        picture.DataBlockXSize = s.JudgementBlockXSize;
        picture.DataBlockYSize = s.JudgementBlockYSize;
        picture.DataBlockZSize = s.JudgementBlockZSize;
    }
}

// The grid of the professional-judgement data set shown as the current item.
void SetJudgementGrid(ProgramState& s, clsGeospatialParameters& grid)
{
    const long item = s.CurrentContaminantIndex;
    // The item's name is what its grid definition is looked up by, so the index is checked against
    // the bounds first. With names 1 to 5, item 6 raises SubscriptOutOfRange.
    if (!s.ContaminantNames.IsAllocated() || item < s.ContaminantNames.LBound() || item > s.ContaminantNames.UBound())
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    modDatabaseOperations::SetGridFromProfessionalJudgmentDefinition(s.WorkspaceDatabase, s.ContaminantNames(item),
                                                                     grid);
}

// Step 6: the map branches. True when the picture was drawn whole, or when the code has no
// picture to draw.
bool DrawMapOfCode(long code, clsMapStructure& map, DrawingContext& context, const PictureView& view,
                   DrawingWindows& windows, clsGeospatialParameters& judgementGrid)
{
    ProgramState& s = State();
    // The area of concern of a professional-judgement item was decided over its judgement grid.
    if (code == 10 && s.MediaData && s.MediaData->MediaID() == kMediumProfessionalJudgement) {
        // The grid belongs to the caller because the context keeps its address while the picture
        // is drawn; a local one would be gone too early for anyone reading the context after this
        // function.
        SetJudgementGrid(s, judgementGrid);
        context.Grid = &judgementGrid;
    }
    switch (code) {
    case 1: return ShowDataPicture(map, context, view);
    case 20: return ShowScreenPicture(map, context, view);
    case 19: return ShowScreenPictureForAnalysis(map, context, view);
    case 18: return ShowPointRiskPicture(map, context, view);
    case 32: return ShowPointDosePicture(map, context, view);
    case 7: return ShowGridPicture(map, context);
    case 8: return ShowEstimationPicture(map, context, view);
    case 17: return ShowRiskPicture(map, context, view);
    case 33: return ShowDosePicture(map, context, view);
    case 10: return ShowAreaOfConcernPicture(map, context, view);
    case 14: return ShowVariancePicture(map, context, view);
    case 9: return ShowProbabilityPicture(map, context, view);
    case 13: return ShowNewSamplePicture(map, context, windows.NewSampleDesignToShow());
    default: break;
    }
    // These codes share the judgement grid, so it is loaded once before the choice. Code 24, for
    // example, leaves the first switch by its default, gets the grid here and ends in
    // ShowBayesianVariancePicture.
    if (code >= 23 && code <= 31) {
        SetJudgementGrid(s, judgementGrid);
        context.Grid = &judgementGrid;
        switch (code) {
        case 30: return ShowPriorMuPicture(map, context, view);
        case 23: return ShowBayesianProbabilityPicture(map, context, view);
        case 24: return ShowBayesianVariancePicture(map, context, view);
        case 25:
        case 26: return ShowOKProbabilityOrVariancePicture(map, context, view);
        case 27: return ShowAlphaPicture(map, context, view);
        case 31: return ShowPriorSigmaPicture(map, context, view);
        case 28: return ShowBetaPicture(map, context, view);
        case 29: return ShowPseudoSamplesPicture(map, context, view);
        default: break;
        }
    }
    // 0, 3, 4, 11, 15, 16, 21, 22 and any other code have no picture; the graphs (2, 5, 6,
    // 12) are drawn before the map branches are reached.
    return true;
}

} // namespace

std::shared_ptr<clsMapStructure> CurrentMapStructure() { return HeldMapStructure(); }

NewSampleDesign NewSampleDesignOf(const ProgramState& s)
{
    NewSampleDesign design;
    design.SamplingScheme = s.SampleDesignMethod;
    design.Eastings = &s.NewSamples.Easting;
    design.Northings = &s.NewSamples.Northing;
    design.Depths = &s.NewSamples.Depth;
    design.PrintLayerWithNewSampleLocation = s.ShowSampleDepthValue;
    return design;
}

bool MasterGraphControl(MapWindowHost& form, draw::Surface& surface, runtime::ProgressSink* statusBar,
                        draw::Surface* sourcePictureBox, bool forceTwoDimensional, DrawingWindows& windows)
{
    ProgramState& s = State();
    const long code = s.PictureContent;
    clsErrorReport report;
    report.setErrorLocation(QStringLiteral("MasterGraphControl"));
    try {
        auto map = std::make_shared<clsMapStructure>();
        // Held before anything is drawn, so CurrentMapStructure gives this map during the drawing
        // and also after one that failed.
        HeldMapStructure() = map;
        const auto graph = NewCurrentGraphStructure();
        map->UseDefaultThreeDView = s.UseDefaultThreeDView;
        map->SourcePictureBox = sourcePictureBox;
        runtime::ProgressSink* mainStatusBar = windows.MainStatusBar();
        if (mainStatusBar)
            mainStatusBar->SetStatusText(QString(), 2);

        // Has to come before the builders run, since the context hands them the address of these
        // same picture properties.
        SetPostingStyle(s);

        DrawingContext context = DrawingContextFromState(&surface, &form, statusBar);
        PictureView view;
        view.ThreeDViewOn = s.ThreeDViewIsOn;
        view.ForceTwoDimensional = forceTwoDimensional;
        view.Viewer = windows.ThreeDViewer();
        // The context offers these two arrays as const; the view carries them writable because the
        // sample pictures resize them.
        view.ResultValues = &s.ResultValues;
        view.IncludeFlags = &s.IncludeFlags;
        // A renderer that reported its own failure leaves it pending: the picture is not whole.
        clsGeospatialParameters judgementGrid;
        // The graphs first: always in 2-D, on screen and on paper alike.
        const bool drawn = IsGraphPicture(code) ? DrawGraphOfCode(code, *graph, context, sourcePictureBox)
                                                : DrawMapOfCode(code, *map, context, view, windows, judgementGrid);

        // An exception skips this line, and the state then keeps the default it had before the
        // drawing.
        s.UseDefaultThreeDView = map->UseDefaultThreeDView;
        // No message is shown on this path, and the add-to-report command and the menus stay as
        // they were.
        if (!drawn)
            return false;
        windows.setEnableTheAddToReportButton(true);
        windows.ControlMenuAndToolBarPropertiesOfMainForm();
        return true;
    } catch (...) {
        // The listed codes leave before anything is recorded. For the others the recording has to
        // happen inside this handler, while the exception is still the current one.
        if (OneOf(code, {3, 4, 5, 21, 22}))
            return false;
        report.RecordCurrentException();
    }
    // Reached only after an exception, since the other paths have returned. An ErrorID of 0 shows
    // no message.
    if (report.ErrorID() != 0) {
        const QString message = QStringLiteral("An error has occured (") + report.ErrorDescription()
                                + QStringLiteral(") ErrorId = ") + QString::number(report.ErrorID())
                                + QStringLiteral(" ErrorLocation = ") + report.ErrorLocation();
        windows.SetupANullPicture(s.ANullPictureIsPresent, message);
    }
    return false;
}

} // namespace graphics
