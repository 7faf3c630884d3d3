#include "app/workspace/maps/modMapProductsOfState.h"

#include "app/workspace/ProgramState.h"

#include <algorithm>

namespace modMapProductsOfState {

using namespace modMapProducts;

runtime::Array1<qint32> DataLevelCountsOfState(const ProgramState& s)
{
    const long upper = s.DataLevelCounts.IsAllocated() ? s.DataLevelCounts.UBound() : -1;
    runtime::Array1<qint32> counts(0, std::max(2L, upper));
    for (long i = std::max(0L, s.DataLevelCounts.IsAllocated() ? s.DataLevelCounts.LBound() : 0L); i <= upper; ++i)
        counts(i) = qint32(s.DataLevelCounts(i));
    return counts;
}

SampleSet SampleSetOfState(const ProgramState& s)
{
    SampleSet samples;
    samples.Values = s.DataValues;
    samples.Eastings = s.DataX;
    samples.Northings = s.DataY;
    samples.Depths = s.DataZ;
    samples.ThreeDimensional = s.DataIsThreeDimensional;
    samples.Included = s.DataIsIncluded;
    return samples;
}

StateInputs::StateInputs(const WorkingPolygon& polygon)
{
    ProgramState& s = State();
    if (polygon.RestrictionIsOn) {
        levelCounts = DataLevelCountsOfState(s);
        restriction = {true, polygon.LineCounts, polygon.Lines, &levelCounts, &s.ZDataLevels};
    }
    samples = {qint32(s.NumberOfData), &s.DataX, &s.DataY, &s.DataZ, &s.DataValues, s.DataIsThreeDimensional};
    arrays = {&s.ResultValues, &s.VarianceValues, &s.IncludeFlags, &s.DataResultValues, &s.DataIsIncluded,
              &s.ResultNote};
    // A note belongs to the product that wrote it: a new product starts without one.
    s.ResultNote.clear();
}

QString CurrentKey()
{
    return QString::number(State().CurrentContaminantIndex);
}

const clsGeospatialParameters& CurrentGrid()
{
    return *State().GeospatialParameters->Item(CurrentKey());
}

EstimationSettings CurrentSettings()
{
    ProgramState& s = State();
    const long i = s.CurrentContaminantIndex;
    return {&CurrentGrid(), &s.StructuralModels->Item(CurrentKey())->BasicCorrelationModels(),
            s.IndicatorCutoffs->Item(CurrentKey()).get(), s.UseOnlySelectedData(i), s.ContaminantIsLogTransformed(i)};
}

void DevelopEstimationMap(const StatusText& status, const WorkingPolygon& polygon, bool& success,
                          clsErrorReport& report)
{
    Recorded(success, report, [&] {
        StateInputs in(polygon);
        modMapProducts::DevelopEstimationMap(status, in.restriction, in.samples, CurrentSettings(), in.arrays, success,
                                             report);
    });
}

void DevelopVarianceMap(const StatusText& status, const WorkingPolygon& polygon, bool& success, clsErrorReport& report)
{
    Recorded(success, report, [&] {
        StateInputs in(polygon);
        modMapProducts::DevelopVarianceMap(status, in.restriction, in.samples, CurrentSettings(), in.arrays, success,
                                           report);
    });
}

void DevelopGridMap(const StatusText& status, const WorkingPolygon& polygon, bool& success, clsErrorReport& report)
{
    Recorded(success, report, [&] {
        StateInputs in(polygon);
        modMapProducts::DevelopGridMap(status, in.restriction, in.samples, CurrentGrid(), in.arrays, success, report);
    });
}

namespace {

DataPlotView DataPlotViewOfState(ProgramState& s)
{
    const clsPictureProperties& picture = *s.PictureProperties;
    return DataPlotView{s.ThreeDimensionalFramework, qint32(s.CurrentContaminantIndex),
                        qint32(s.LastSelectedContaminant), picture.ShowingXY, picture.ShowingXZ,
                        picture.ShowingYZ, &s.CurrentXYDataLevel, &s.CurrentXZDataLevel,
                        &s.CurrentYZDataLevel};
}

// The grid only places the polygons' levels; without a restriction none is needed.
clsGeospatialParameters GridPlacingThePolygons(const WorkingPolygon& polygon)
{
    return polygon.RestrictionIsOn ? CurrentGrid() : clsGeospatialParameters();
}

}  // namespace

void DevelopDataPlotMap(const WorkingPolygon& polygon, clsErrorReport& report)
{
    bool unused = false;
    Recorded(unused, report, [&] {
        ProgramState& s = State();
        StateInputs in(polygon);
        const clsGeospatialParameters grid = GridPlacingThePolygons(polygon);
        modMapProducts::DevelopDataPlotMap(DataPlotViewOfState(s), in.samples, in.restriction, grid, in.arrays,
                                           report);
    });
}

void DevelopDataScreenMap(const WorkingPolygon& polygon, clsErrorReport& report,
                          const std::function<bool(double&, clsErrorReport&)>& decision)
{
    bool unused = false;
    Recorded(unused, report, [&] {
        ProgramState& s = State();
        StateInputs in(polygon);
        const clsGeospatialParameters grid = GridPlacingThePolygons(polygon);
        const long item = s.CurrentContaminantIndex;
        DataScreen screen;
        screen.Pooled = item > s.NumberOfContaminants;
        screen.DecisionValue = &s.DecisionValue;
        screen.ScreenFlags = &s.DataScreenFlags;
        screen.Decision = decision;
        if (!screen.Pooled && !decision) {
            screen.Criterion = s.CustomCleanupGoals(item);
            // The general analysis screens against no scenario.
            if (s.RiskParameters)
                s.RiskParameters->setScenarioId(-1);
        }
        modMapProducts::DevelopDataScreenMap(DataPlotViewOfState(s), in.samples, in.restriction, grid, in.arrays,
                                             screen, report);
    });
}

WorkingPolygon CurrentWorkingPolygon()
{
    const ProgramState& s = State();
    return {s.SelectToolOn || s.SpaceDefinitionToolOn, &s.WorkingPolygons.WorkingPolygonLineCount,
            &s.WorkingPolygons.WorkingPolygon};
}

}  // namespace modMapProductsOfState
