/*
 * Gathers what one picture needs from the program state into a single DrawingContext. Arrays and
 * larger objects go in as addresses, so a later change to the state shows through them, while
 * codes, counts and thresholds are copies taken at the time of the call. An object the state lacks
 * is no error here: it arrives as a null pointer, and whoever uses it has to test for it.
 */
#include "app/graphics/DrawingContext.h"

#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/StateTitleKeywords.h"
#include "platform/runtime/OneOf.h"

#include <initializer_list>

namespace graphics {

namespace {

using runtime::OneOf;

template <class T>
T* ElementOrNull(runtime::Array1<T>& array, long i)
{
    // The bounds are read only after the array is known to be allocated. With bounds 1 to 4, index
    // 4 gives the address of the last element, and 0 or 5 gives null.
    return array.IsAllocated() && i >= array.LBound() && i <= array.UBound() ? &array(i) : nullptr;
}

} // namespace

DrawingContext DrawingContextFromState(draw::Surface* surface, MapWindowHost* mapWindow,
                                       runtime::ProgressSink* statusBar)
{
    ProgramState& s = State();
    DrawingContext c;
    const long code = s.PictureContent;
    const long item = s.CurrentContaminantIndex;
    const QString key = QString::number(item);

    c.Database = &s.WorkspaceDatabase;
    c.MediaData = s.MediaData.get();
    c.AnalysisTypes = s.AnalysisTypes.get();
    c.Titles = s.TitleFormats.get();
    c.AxisFormats = s.AxisFormats.get();
    c.Legends = s.Legends.get();
    if (const QString* legendKey = ElementOrNull(s.LegendKeys, code))
        c.LegendKey = *legendKey;
    c.WorkspaceFileType = s.PlexaFileType;
    // Made before Keywords is set, since Keywords is the plain pointer to this object. Copies of
    // the context share the ownership, so the pointer holds while one of them lives.
    c.OwnedKeywords = std::make_shared<StateTitleKeywords>();
    c.Keywords = c.OwnedKeywords.get();

    c.PictureContent = code;
    c.CurrentContaminantIndex = item;
    c.NumberOfContaminants = s.NumberOfContaminants;
    c.Extent = s.DataSpatialExtent.get();
    c.Picture = s.PictureProperties.get();
    c.GISLayers = &s.GISLayers;
    c.ThreeDimensionalFramework = s.ThreeDimensionalFramework;
    c.DataIsThreeDimensional = s.DataIsThreeDimensional;
    if (s.EcologicalRiskParameters && OneOf(code, {9, 10, 13, 17, 18, 19, 32, 33}))
        c.EcologicalDecisionBasis = s.EcologicalRiskParameters->DecisionBasis();

    // Only the count depends on the code; the sample arrays set below are the same ones for either
    // choice.
    c.NumberOfSamples = (code >= 23 && code <= 31) ? s.SupportingSampleCount : s.NumberOfData;
    c.SampleX = &s.DataX;
    c.SampleY = &s.DataY;
    c.SampleZ = &s.DataZ;
    c.PostedValues = &s.DataResultValues;
    c.SampleIncluded = &s.DataIsIncluded;
    c.RowKeys = &s.DataTableIndexer;
    c.RolePositions = &s.PrimaryDataColumns;
    c.LabelChoice = s.DataLabelChoice;
    c.NumberOfLabelFields = s.TotalNumberOfImportColumns;
    c.ScreenFlags = &s.DataScreenFlags;
    // The flags must reach the last sample: with 50 data, flags that end at 49 leave screening
    // off.
    c.ScreeningActive = (code == 19 || code == 20) && s.DataScreenFlags.IsAllocated()
                        && s.DataScreenFlags.UBound() >= s.NumberOfData;

    c.DataLevelCounts = &s.DataLevelCounts;
    c.EastingLevels = &s.XDataLevels;
    c.NorthingLevels = &s.YDataLevels;
    c.DepthLevels = &s.ZDataLevels;
    c.CurrentDepthLevel = &s.CurrentXYDataLevel;
    c.CurrentNorthingLevel = &s.CurrentXZDataLevel;
    c.CurrentEastingLevel = &s.CurrentYZDataLevel;
    c.DataScreenValue = s.DecisionValue;

    // Grids are keyed by the item number as text, so item 3 looks up "3".
    if (s.GeospatialParameters && s.GeospatialParameters->Contains(key))
        c.Grid = s.GeospatialParameters->Item(key).get();
    c.ResultValues = &s.ResultValues;
    c.ResultIncluded = &s.IncludeFlags;
    c.CurrentZLayer = ElementOrNull(s.CurrentZLayerIndex, item);
    c.CurrentYLayer = ElementOrNull(s.CurrentYLayerIndex, item);
    c.CurrentXLayer = ElementOrNull(s.CurrentXLayerIndex, item);
    c.CleanupGoal = s.DecisionThreshold;
    c.BlocksToClean = s.BlocksToRemediate;
    c.VolumeToClean = s.AreaToRemediate;
    c.ResultNote = s.ResultNote;

    c.Surface = surface;
    c.MapWindow = mapWindow;
    c.StatusBar = statusBar;
    return c;
}

} // namespace graphics
