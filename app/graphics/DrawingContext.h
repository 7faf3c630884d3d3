#pragma once

// The program state one picture is drawn from, handed by reference to the map-structure
// builders (and the picture procedures that call them). DrawingContextFromState fills it from
// the program state; tests fill it by hand. Nothing is owned except the title-keyword source
// made from the state: every pointer refers to an object that outlives the drawing, and the
// level and layer pointers are in-out (a builder writes a corrected slice back).

#include "app/picture/MapWindowHost.h"
#include "app/picture/TitleKeywordSource.h"
#include "app/picture/colAxisFormats.h"
#include "app/picture/colLegends.h"
#include "app/picture/colTitles.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/clsPictureProperties.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "platform/dao/Database.h"
#include "platform/draw/DrawSurface.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <memory>

class clsGISDraw;

namespace runtime {
class ProgressSink;
}

namespace graphics {

struct DrawingContext {
    // ---- Workspace.
    dao::Database* Database = nullptr;
    const clsMediaData* MediaData = nullptr;
    const clsAnalysisTypes* AnalysisTypes = nullptr;
    const colTitles* Titles = nullptr;
    const colAxisFormats* AxisFormats = nullptr;
    const colLegends* Legends = nullptr;
    QString LegendKey;              // the legend chosen for the picture-content code
    long WorkspaceFileType = 0;     // decides whether the new-sample picture posts data
    const TitleKeywordSource* Keywords = nullptr;
    std::shared_ptr<const TitleKeywordSource> OwnedKeywords;  // kept alive for Keywords

    // ---- Current item.
    long PictureContent = 0;
    long CurrentContaminantIndex = 0;
    long NumberOfContaminants = 0;
    const clsDataSpatialExtent* Extent = nullptr;
    clsPictureProperties* Picture = nullptr;
    const runtime::Array1<std::shared_ptr<clsGISDraw>>* GISLayers = nullptr;
    bool ThreeDimensionalFramework = false;  // the workspace has depth
    bool DataIsThreeDimensional = false;     // the current data are three-dimensional
    long EcologicalDecisionBasis = 0;        // 1 benchmark, 2 dose; 0 for pictures without one

    // ---- Samples of the current retrieval, 1..NumberOfSamples.
    long NumberOfSamples = 0;
    const runtime::Array1<double>* SampleX = nullptr;
    const runtime::Array1<double>* SampleY = nullptr;
    const runtime::Array1<double>* SampleZ = nullptr;
    const runtime::Array1<double>* PostedValues = nullptr;
    const runtime::Array1<bool>* SampleIncluded = nullptr;
    const runtime::Array1<long>* RowKeys = nullptr;        // TableIndexer of each sample's row
    const runtime::Array1<long>* RolePositions = nullptr;  // columns of the data roles 0..8
    long LabelChoice = 0;        // position in the label list
    long NumberOfLabelFields = 0;
    bool ScreeningActive = false;
    const runtime::Array1<bool>* ScreenFlags = nullptr;

    // ---- Data pictures.
    const runtime::Array1<long>* DataLevelCounts = nullptr;  // 0 easting, 1 northing, 2 depth
    const runtime::Array1<double>* EastingLevels = nullptr;
    const runtime::Array1<double>* NorthingLevels = nullptr;
    const runtime::Array1<double>* DepthLevels = nullptr;
    long* CurrentDepthLevel = nullptr;
    long* CurrentEastingLevel = nullptr;
    long* CurrentNorthingLevel = nullptr;
    double DataScreenValue = 0;

    // ---- Block pictures.
    const clsGeospatialParameters* Grid = nullptr;
    const runtime::Array1<double>* ResultValues = nullptr;
    const runtime::Array1<bool>* ResultIncluded = nullptr;
    long* CurrentZLayer = nullptr;
    long* CurrentYLayer = nullptr;
    long* CurrentXLayer = nullptr;
    double CleanupGoal = 0;
    long BlocksToClean = 0;
    double VolumeToClean = 0;
    // What the product says of itself beside its picture (ProgramState::ResultNote).
    QString ResultNote;

    // ---- Where the picture goes.
    draw::Surface* Surface = nullptr;  // the map picture box or the printer
    MapWindowHost* MapWindow = nullptr;
    runtime::ProgressSink* StatusBar = nullptr;
};

// The context of the current picture (State().PictureContent) from the program state. The
// grid is the current contaminant's (none when it has none); the professional-judgement
// pictures (23 to 31) post SupportingSampleCount samples and take their grid from the
// caller, who replaces Grid. The decision basis is the ecological one for the pictures that
// have one (9, 10, 13, 17, 18, 19, 32, 33), else 0.
DrawingContext DrawingContextFromState(draw::Surface* surface, MapWindowHost* mapWindow,
                                       runtime::ProgressSink* statusBar);

} // namespace graphics
