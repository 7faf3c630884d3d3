/*
 * Turns a picture-content code into a drawn x-y graph in two stages: the graph structure is filled
 * from the program state, then a plotter local to the call draws it as a histogram or a line
 * graph. DrawGraphOfCode picks the route, and the map window is switched to its picture box on the
 * way. The structure held here between calls is not drawn by itself: a caller has to pass it in.
 */
#include "app/graphics/modGraphPictures.h"

#include "app/graphics/clsGeneralGrapher.h"
#include "app/graphics/modGraphContents.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/RuntimeFault.h"

namespace graphics {

namespace {

// Created on first use and returned by reference, so that NewCurrentGraphStructure can replace the
// pointer that CurrentGraphStructure hands out.
std::shared_ptr<clsGraphStructure>& HeldGraphStructure()
{
    static std::shared_ptr<clsGraphStructure> graph;
    return graph;
}

clsPictureProperties& PictureOf(DrawingContext& context)
{
    // The context's own properties win over those of the program state; with neither, the error is
    // raised before any content is built.
    clsPictureProperties* picture = context.Picture ? context.Picture : State().PictureProperties.get();
    if (!picture)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *picture;
}

void ShowPictureBox(DrawingContext& context)
{
    if (!context.MapWindow)
        return;
    context.MapWindow->setViewerVisible(false);
    if (draw::Surface* box = context.MapWindow->GraphicsPictureBox())
        box->setVisible(true);
}

void Build(clsGraphStructure& graph, DrawingContext& context, draw::Surface* sourcePictureBox)
{
    modGraphContents::BuildGraphContent(graph, context.Surface, PictureOf(context), sourcePictureBox,
                                        context.MapWindow, context.StatusBar);
}

} // namespace

bool ShowHistogramPicture(clsGraphStructure& graph, DrawingContext& context, draw::Surface* sourcePictureBox)
{
    clsGeneralGrapher plotter;
    Build(graph, context, sourcePictureBox);
    ShowPictureBox(context);
    return plotter.PlotHistogram(graph);
}

bool ShowVariographyPicture(clsGraphStructure& graph, DrawingContext& context, draw::Surface* sourcePictureBox)
{
    clsGeneralGrapher plotter;
    Build(graph, context, sourcePictureBox);
    ShowPictureBox(context);
    return plotter.PlotLineGraph(graph);
}

bool ShowCostBenefitPicture(clsGraphStructure& graph, DrawingContext& context, draw::Surface* sourcePictureBox)
{
    clsGeneralGrapher plotter;
    // The box is shown before the build here, so a build that throws leaves the window already
    // switched; the two functions above switch only after a successful build.
    ShowPictureBox(context);
    Build(graph, context, sourcePictureBox);
    return plotter.PlotLineGraph(graph);
}

bool IsGraphPicture(long code) { return code == 2 || code == 5 || code == 6 || code == 12; }

std::shared_ptr<clsGraphStructure> CurrentGraphStructure() { return HeldGraphStructure(); }

std::shared_ptr<clsGraphStructure> NewCurrentGraphStructure()
{
    // Whoever still holds the previous structure keeps it alive through its own shared pointer.
    HeldGraphStructure() = std::make_shared<clsGraphStructure>();
    return HeldGraphStructure();
}

bool DrawGraphOfCode(long code, clsGraphStructure& graph, DrawingContext& context, draw::Surface* sourcePictureBox)
{
    switch (code) {
    case 2:
    case 6:
        return ShowHistogramPicture(graph, context, sourcePictureBox);
    case 5:
        return ShowVariographyPicture(graph, context, sourcePictureBox);
    case 12:
        return ShowCostBenefitPicture(graph, context, sourcePictureBox);
    default:
        return false;
    }
}

} // namespace graphics
