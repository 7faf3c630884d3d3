#include "app/workspace/maps/modMapProductsOfState.h"

#include "app/workspace/ProgramState.h"

namespace modMapProductsOfState {

using namespace modMapProducts;

StateInputs::StateInputs(const WorkingPolygon& polygon)
{
    ProgramState& s = State();
    if (polygon.RestrictionIsOn) {
        const long upper = s.DataLevelCounts.IsAllocated() ? s.DataLevelCounts.UBound() : -1;
        levelCounts.ReDim(0, upper < 2 ? 2 : upper);
        for (long i = 0; i <= upper; ++i)
            levelCounts(i) = qint32(s.DataLevelCounts(i));
        restriction = {true, polygon.LineCounts, polygon.Lines, &levelCounts, &s.ZDataLevels};
    }
    samples = {qint32(s.NumberOfData), &s.DataX, &s.DataY, &s.DataZ, &s.DataValues, s.DataIsThreeDimensional};
    arrays = {&s.ResultValues, &s.VarianceValues, &s.IncludeFlags, &s.DataResultValues, &s.DataIsIncluded};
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

void DevelopDataPlotMap(const WorkingPolygon& polygon, clsErrorReport& report)
{
    bool unused = false;
    Recorded(unused, report, [&] {
        ProgramState& s = State();
        StateInputs in(polygon);
        const clsPictureProperties& picture = *s.PictureProperties;
        const DataPlotView view{s.ThreeDimensionalFramework, qint32(s.CurrentContaminantIndex),
                                qint32(s.LastSelectedContaminant), picture.ShowingXY, picture.ShowingXZ,
                                picture.ShowingYZ, &s.CurrentXYDataLevel, &s.CurrentXZDataLevel,
                                &s.CurrentYZDataLevel};
        // The grid only places the polygons' levels; without a restriction none is needed.
        const clsGeospatialParameters none;
        const clsGeospatialParameters& grid = polygon.RestrictionIsOn ? CurrentGrid() : none;
        modMapProducts::DevelopDataPlotMap(view, in.samples, in.restriction, grid, in.arrays, report);
    });
}

WorkingPolygon CurrentWorkingPolygon()
{
    const ProgramState& s = State();
    return {s.SelectToolOn || s.SpaceDefinitionToolOn, &s.WorkingPolygons.WorkingPolygonLineCount,
            &s.WorkingPolygons.WorkingPolygon};
}

}  // namespace modMapProductsOfState
