/*
 * Carries out the picture commands: a builder fills the map structure from the drawing context,
 * the window is switched to its 2-D picture box or its 3-D view, and a renderer or the viewer then
 * takes the map. Gridded results, samples and judgement maps have one shared body each, and many
 * of the public procedures do no more than choose one. When the viewer turns a picture down, the
 * same map is drawn in 2-D. The last procedures lay out, or clear away, the page that stands in
 * for a picture that did not draw.
 */
#include "app/graphics/PictureProcedures.h"

#include "app/graphics/ThreeDViewHandOff.h"
#include "app/graphics/clsSpatialMapper.h"
#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

// Gives a reference for a pointer that is set and raises ObjectNotSet for a null one. Members of
// the context and of the view may be null, so the procedures pass them through here at the point
// of use.
template <class T>
T& Required(T* object)
{
    if (!object)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *object;
}

const runtime::Array1<double>& RequiredArray(const runtime::Array1<double>* array)
{
    return Required(array);
}

// The map window's 2-D picture box in front, its 3-D view hidden, or the other way round.
// Printing leaves the screen as it is.
void ShowViewOnScreen(MapWindowHost& window, const draw::Surface& surface, bool threeD)
{
    if (surface.IsPrinter())
        return;
    // The one going away first: while both showed, the window would share its room between
    // them, and the 2-D picture, resized, would draw itself again over the 3-D view's place.
    draw::Surface& picture = Required(window.GraphicsPictureBox());
    if (threeD) {
        picture.setVisible(false);
        window.setViewerVisible(true);
    } else {
        window.setViewerVisible(false);
        picture.setVisible(true);
    }
}

void EndPrintJobOn(const clsMapStructure& map)
{
    // The surface is taken from the map and not from the context, so a map that was never given
    // one ends no job. A screen surface passes through untouched.
    if (map.PictureBox() && map.PictureBox()->IsPrinter())
        map.PictureBox()->EndDoc();
}

// A/B of the gridded results: one body for every code the result builder draws.
bool ShowResultPicture(clsMapStructure& map, DrawingContext& context, const PictureView& view)
{
    clsSpatialMapper renderer;
    // Surface and window are asked for before the builder runs, so a context that lacks either one
    // raises its fault while the map is still untouched.
    draw::Surface& surface = Required(context.Surface);
    MapWindowHost& window = Required(context.MapWindow);
    bool drawn = false;
    // The views are switched only after the builder has succeeded; when it returns false the
    // screen keeps the view it had.
    if (modMapStructureBuilders::BuildResultMapStructure(map, context.PictureContent, context)) {
        bool threeD = GoesToThreeDView(view, surface);
        ShowViewOnScreen(window, surface, threeD);
        // The test of threeD comes first, so the viewer is used only when GoesToThreeDView has
        // found one. The Required checks in the arguments also run on that path alone: a 2-D
        // picture is not stopped here by a missing grid or sample array.
        if (threeD && !view.Viewer->SendResultToThreeDView(
                          context.PictureContent, window, map, Required(context.ResultIncluded),
                          Required(context.ResultValues), Required(context.Grid), Required(context.PostedValues),
                          Required(context.SampleIncluded), RequiredArray(context.SampleX),
                          RequiredArray(context.SampleY), RequiredArray(context.SampleZ))) {
            // What the view cannot show the user still sees, in 2-D.
            threeD = false;
            ShowViewOnScreen(window, surface, false);
        }
        // When the viewer has taken the picture, the 2-D renderer is not called at all.
        drawn = threeD || renderer.DrawBlockMap(map);
    }
    // Also reached when the builder returned false, so a print job is closed even if nothing was
    // drawn on it.
    EndPrintJobOn(map);
    return drawn;
}

// Selects the 2-D renderer method of a sample picture; the building and the 3-D hand-off are the
// same for both kinds.
enum class DataKind { Data, PointRisk };

// D: the sample pictures.
bool ShowSamplePicture(clsMapStructure& map, DrawingContext& context, const PictureView& view, DataKind kind)
{
    clsSpatialMapper renderer;
    draw::Surface& surface = Required(context.Surface);
    MapWindowHost& window = Required(context.MapWindow);
    // MasterGraphControl passes the addresses of the state's own arrays, so the ReDim calls below
    // change the state and not a copy.
    runtime::Array1<double>& resultValues = Required(view.ResultValues);
    runtime::Array1<bool>& includeFlags = Required(view.IncludeFlags);
    bool drawn = false;
    const bool built = modMapStructureBuilders::BuildDataMapStructure(map, context.PictureContent, context);
    bool threeD = GoesToThreeDView(view, surface);
    // The grid arrays of an earlier gridded picture are gone after a sample picture: the 3-D
    // view asks for the one block of the data extent.
    const clsGeospatialParameters oneBlock = OneBlockGridOver(Required(context.Extent));
    // Comes after the build, so the builder still finds the arrays as the last picture left them,
    // and it is done even when the build returned false.
    resultValues.ReDim(0, 1);
    includeFlags.ReDim(0, 1);
    if (built) {
        ShowViewOnScreen(window, surface, threeD);
        if (threeD) {
            // The hand-off asks for flags and values even though this picture has samples only, so
            // local arrays with the same bounds as above are given to it.
            const runtime::Array1<bool> flags(0, 1);
            const runtime::Array1<double> values(0, 1);
            // The grid passed is oneBlock and not the context's, so a sample picture can go to the
            // viewer when Grid is null.
            threeD = view.Viewer->SendResultToThreeDView(context.PictureContent, window, map, flags, values, oneBlock,
                                                         Required(context.PostedValues),
                                                         Required(context.SampleIncluded), RequiredArray(context.SampleX),
                                                         RequiredArray(context.SampleY), RequiredArray(context.SampleZ));
            // What the view cannot show the user still sees, in 2-D.
            if (!threeD)
                ShowViewOnScreen(window, surface, false);
        }
        drawn = threeD || (kind == DataKind::Data ? renderer.DrawDataMap(map) : renderer.DrawPointRiskMap(map));
    }
    EndPrintJobOn(map);
    return drawn;
}

bool DrawJudgementPicture(clsMapStructure& map, const modMapStructureBuilders::JudgementPicture& picture,
                          bool probability)
{
    // Neither view is shown or hidden in this body, and the viewer is not tried. Which of them is
    // in front is left to the caller.
    clsSpatialMapper renderer;
    bool drawn = false;
    const bool built = probability ? modMapStructureBuilders::BuildJudgementProbabilityMapStructure(map, picture)
                                   : modMapStructureBuilders::BuildJudgementUncertaintyMapStructure(map, picture);
    if (built)
        drawn = renderer.DrawProfessionalJudgementBlockMap(map);
    EndPrintJobOn(map);
    return drawn;
}

} // namespace

// The viewer pointer is part of the condition, so callers may use view.Viewer without a further
// test once this returns true.
bool GoesToThreeDView(const PictureView& view, const draw::Surface& surface)
{
    // Nothing of a 3-D view reaches paper: a printed picture is always drawn in 2-D.
    return view.ThreeDViewOn && !view.ForceTwoDimensional && !surface.IsPrinter() && view.Viewer;
}

// The procedures from here to ShowDosePicture share one body, which passes context.PictureContent
// to the builder. The code in the context, not the name called, is therefore what the builder
// receives: with code 8 set, ShowRiskPicture does the same as ShowEstimationPicture.
bool ShowEstimationPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowProbabilityPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowAreaOfConcernPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowVariancePicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowRiskPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowBayesianProbabilityPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowBayesianVariancePicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowOKProbabilityOrVariancePicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowAlphaPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowBetaPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowPseudoSamplesPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowPriorMuPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowPriorSigmaPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }
bool ShowDosePicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowResultPicture(m, c, v); }

bool ShowGridPicture(clsMapStructure& map, DrawingContext& context)
{
    clsSpatialMapper renderer;
    draw::Surface& surface = Required(context.Surface);
    MapWindowHost& window = Required(context.MapWindow);
    bool drawn = false;
    if (modMapStructureBuilders::BuildGridMapStructure(map, context)) {
        // This procedure takes no PictureView, so the grid is drawn in 2-D and the viewer is
        // hidden on screen even while the 3-D view is switched on.
        ShowViewOnScreen(window, surface, false);
        drawn = renderer.DrawBlockGridMap(map);
    }
    EndPrintJobOn(map);
    return drawn;
}

bool ShowNewSamplePicture(clsMapStructure& map, DrawingContext& context, const NewSampleDesign& design)
{
    clsSpatialMapper renderer;
    draw::Surface& surface = Required(context.Surface);
    MapWindowHost& window = Required(context.MapWindow);
    // The code 13 is passed outright, whatever the context holds. This early return closes the
    // print job itself, because the calls further down are not reached.
    if (!modMapStructureBuilders::BuildDataMapStructure(map, 13, context)) {
        EndPrintJobOn(map);
        return false;
    }
    ShowViewOnScreen(window, surface, false);
    constexpr long kJudgmental = 6;
    // Scheme 6 draws the map as it was built, without loading locations from the design. An
    // exception on this branch still goes to the caller, unlike those in the steps below.
    if (design.SamplingScheme == kJudgmental) {
        const bool drawn = renderer.DrawNewSampleMap(map);
        EndPrintJobOn(map);
        return drawn;
    }
    // From here on a failure of one step does not stop the next.
    const auto ignoringFailure = [](auto&& step) {
        try {
            step();
        } catch (...) {
        }
    };
    // If the locations cannot be loaded, the map is still drawn with what the builder put in it.
    // Even missing picture properties, which make Required throw, end this step alone.
    ignoringFailure([&] {
        const runtime::Array1<double>* eastings = design.Eastings;
        // The upper bound serves as the count, which takes the array to start at 1: bounds 1 to 12
        // give 12 locations. Missing or unallocated eastings give 0.
        const long count = eastings && eastings->IsAllocated() ? eastings->UBound() : 0;
        // Stands in for a missing array, since a null pointer cannot be dereferenced for the call.
        const runtime::Array1<double> none;
        modGraphicFunctionsLibrary::LoadNewSampleLocations(
            map, count, context.DataIsThreeDimensional, Required(context.Picture), eastings ? *eastings : none,
            design.Northings ? *design.Northings : none, design.Depths ? *design.Depths : none,
            design.PrintLayerWithNewSampleLocation);
    });
    bool drawn = false;
    // The result is stored through the captured reference; if the renderer throws, drawn stays
    // false and the print job is still ended by the next step.
    ignoringFailure([&] { drawn = renderer.DrawNewSampleMap(map); });
    ignoringFailure([&] { EndPrintJobOn(map); });
    return drawn;
}

clsGeospatialParameters OneBlockGridOver(const clsDataSpatialExtent& extent)
{
    clsGeospatialParameters grid;
    grid.setXBegin(extent.EastingMinimum());
    grid.setyBegin(extent.NorthingMinimum());
    grid.setZBegin(extent.VerticalMinimum());
    // Samples along one line span nothing across it: the block is one unit wide there, since
    // the 3-D view refuses a grid of a size 0. Samples all at one depth (a plan) make a layer
    // of the plan's thickness.
    const auto span = [](double minimum, double maximum) { return maximum > minimum ? maximum - minimum : 1.0; };
    // Eastings from 100 to 250 give a size of 150, while northings that all lie at 40 give a size
    // of 1.
    grid.setXSize(span(extent.EastingMinimum(), extent.EastingMaximum()));
    grid.setYSize(span(extent.NorthingMinimum(), extent.NorthingMaximum()));
    // Has to follow the two horizontal sizes, which are read back from the grid for the plan's
    // thickness. Elevations from 2 to 10 give 8 without using them.
    grid.setZSize(extent.VerticalMaximum() > extent.VerticalMinimum()
                      ? extent.VerticalMaximum() - extent.VerticalMinimum()
                      : PlanLayerThickness(grid.XSize(), grid.YSize()));
    // With one block in each direction, the corner and the sizes set above describe the whole
    // grid.
    grid.setNumberOfX(1);
    grid.setNumberOfY(1);
    grid.setNumberOfZ(1);
    return grid;
}

// The data picture and the two screen pictures use DrawDataMap in 2-D; the point risk and point
// dose pictures use DrawPointRiskMap.
bool ShowDataPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowSamplePicture(m, c, v, DataKind::Data); }
bool ShowScreenPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowSamplePicture(m, c, v, DataKind::Data); }
bool ShowScreenPictureForAnalysis(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowSamplePicture(m, c, v, DataKind::Data); }
bool ShowPointRiskPicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowSamplePicture(m, c, v, DataKind::PointRisk); }
bool ShowPointDosePicture(clsMapStructure& m, DrawingContext& c, const PictureView& v) { return ShowSamplePicture(m, c, v, DataKind::PointRisk); }

bool DrawProfessionalJudgementProbabilityMap(clsMapStructure& map, const modMapStructureBuilders::JudgementPicture& picture)
{
    return DrawJudgementPicture(map, picture, true);
}

bool DrawProfessionalJudgementUncertaintyMap(clsMapStructure& map, const modMapStructureBuilders::JudgementPicture& picture)
{
    return DrawJudgementPicture(map, picture, false);
}

QString NullPictureText()
{
    return QStringLiteral(
        "Something happened that caused the picture not to draw. You might have canceled the process, had an invalid "
        "parameter, or the model couldn't produce the results. To get rid of this screen, correct any reported errors "
        "and/or try pushing another button, such as the data button.");
}

void ShowDrawingFailureMessage(MapWindowHost& window, const QString& errorText)
{
    draw::Surface& picture = Required(window.GraphicsPictureBox());
    picture.Cls();
    // The title named the picture this page replaces.
    window.setCaption(QString());

    // The label is a copy of what the window holds. Changes to it take effect when it is handed
    // back through the setter, after the layout is worked out.
    OverlayLabel message = window.GeneralMessageLabel();
    message.caption = NullPictureText();
    // A blank line parts the error from the general text; with no error text, the general text
    // stands alone.
    if (!errorText.isEmpty())
        message.caption += QStringLiteral("\n\n") + errorText;
    message.visible = true;
    Required(window.ColorLegendBox()).setVisible(false);
    OverlayLabel heading = window.NullPictureLabel();
    heading.visible = true;

    // Laid out in the picture's own units, whose vertical axis may run upward.
    const double top = picture.ScaleTop();
    const double width = picture.ScaleWidth();
    // Size and direction are kept apart so that one formula serves both axes. With a top of 100, a
    // ScaleHeight of -100 and a heading 10 high, the message starts at 100 - 10 = 90 and is 90
    // high.
    const double height = std::abs(picture.ScaleHeight());
    const double downward = picture.ScaleHeight() < 0 ? -1 : 1;
    heading.left = picture.ScaleLeft();
    heading.top = top;
    heading.width = width;
    window.setNullPictureLabel(heading);
    // Read back after the width has been set, so that the message is placed by the height the
    // window holds now and not by the one read earlier.
    heading = window.NullPictureLabel();
    message.left = picture.ScaleLeft();
    message.top = heading.top + downward * heading.height;
    message.width = width;
    // A heading taller than the picture leaves no room: a height of 30 with a heading of 40 gives
    // 0 and not -10.
    message.height = std::max(0.0, height - heading.height);
    window.setGeneralMessageLabel(message);

    // The viewer goes first, in the same order as ShowViewOnScreen, so that the two do not share
    // the window for a moment.
    window.setViewerVisible(false);
    picture.setVisible(true);
}

void ShowEmptyPicture(MapWindowHost& window)
{
    draw::Surface& picture = Required(window.GraphicsPictureBox());
    // This also wipes the picture box, so no separate Cls is needed here.
    ClearNullPictureMessage(window);
    window.setCaption(QString());
    Required(window.ColorLegendBox()).setVisible(false);
    window.setViewerVisible(false);
    picture.setVisible(true);
}

void ClearNullPictureMessage(MapWindowHost& window)
{
    Required(window.GraphicsPictureBox()).Cls();
    // Only the visibility changes. Both labels keep their text and place, and
    // ShowDrawingFailureMessage sets the message text and the layout anew when it next runs.
    OverlayLabel message = window.GeneralMessageLabel();
    message.visible = false;
    window.setGeneralMessageLabel(message);
    OverlayLabel heading = window.NullPictureLabel();
    heading.visible = false;
    window.setNullPictureLabel(heading);
}

} // namespace graphics
