#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "app/modelling/interpolation/GridRunData.h"
#include "app/modelling/maps/modMapProducts.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

// The map products of the current contaminant over the program state: its samples, grid,
// models, cut-offs and control-panel switches in, the state's block and sample arrays out.
// The map-command road calls these; modelling itself never reads the state.
class ProgramState;

namespace modMapProductsOfState {

// The polygon restriction of the select and space-definition tools: whether one of them is
// on, and the working polygon's line counts per level and lines.
struct WorkingPolygon {
    bool RestrictionIsOn = false;
    const runtime::Array1<qint32>* LineCounts = nullptr;
    const modPolygonalCode::PolygonLineArray* Lines = nullptr;
};

// The restriction as the state holds it: on while the select or space-definition tool is on,
// over the state's working polygons.
WorkingPolygon CurrentWorkingPolygon();

// The data levels of the three views as the polygon masks read them: elements 0 to 2 at
// least, each the state's count (0 where the state has none).
runtime::Array1<qint32> DataLevelCountsOfState(const ProgramState& s);

// The current samples as the gridding and the polygon masks take them, with their inclusion.
SampleSet SampleSetOfState(const ProgramState& s);

// The pieces of the state a product reads, held for the length of one call: the restriction
// over the working polygon, the current samples and the state's block and sample arrays, and
// the state's result note, which is cleared for the product about to run.
struct StateInputs {
    runtime::Array1<qint32> levelCounts;
    modMapProducts::PolygonRestriction restriction;
    modMapProducts::MapSamples samples;
    modMapProducts::MapProductArrays arrays;

    explicit StateInputs(const WorkingPolygon& polygon);
};

// The current contaminant's key, grid and estimation settings; a missing one raises a fault.
QString CurrentKey();
const clsGeospatialParameters& CurrentGrid();
modMapProducts::EstimationSettings CurrentSettings();

// A lookup that fails before the product runs goes on the trail as the product's own fault.
template <class Body>
void Recorded(bool& success, clsErrorReport& report, Body&& body)
{
    try {
        body();
    } catch (...) {
        report.RecordCurrentException();
        success = false;
    }
}

// A contaminant without grid, models or cut-offs records the lookup fault on the trail.
void DevelopEstimationMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                          clsErrorReport& report);
void DevelopVarianceMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                        clsErrorReport& report);
void DevelopGridMap(const modMapProducts::StatusText& status, const WorkingPolygon& polygon, bool& success,
                    clsErrorReport& report);
void DevelopDataPlotMap(const WorkingPolygon& polygon, clsErrorReport& report);
// The data screen of the general analysis, or of a pooled item under any analysis: the current
// item's samples against its concentration criterion, into DecisionValue and DataScreenFlags.
// decision, when given, supplies the decision value of a risk analysis in place of the criterion.
void DevelopDataScreenMap(const WorkingPolygon& polygon, clsErrorReport& report,
                          const std::function<bool(double&, clsErrorReport&)>& decision = {});

}  // namespace modMapProductsOfState
