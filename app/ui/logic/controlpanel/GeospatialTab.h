#pragma once

// The "Geo" tab of the control panel: the interpolation method list and its handler with the
// five mode procedures, the handlers of its three check boxes, the list of the contaminants a
// pooled item stands for, and the validity check of one contaminant's search neighbourhood
// and correlation models before a geospatial map.
//
// The method takes effect at once on the current contaminant's stored scheme; the block
// size and search entries only when the panel's load stores them.

#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace uilogic {

// "Nearest Neighbor", "Inverse Distance", "Ordinary Kriging", "Indicator Kriging",
// "Natural Neighbor": list index i stands for scheme i + 1.
QStringList InterpolationMethodNames();
// The only item of the list for a pooled item.
QString PooledMethodName();

// The geospatial parameters of a contaminant or pooled item; null when the state holds none.
std::shared_ptr<clsGeospatialParameters> GeospatialParametersOf(const ProgramState& s, long contaminantIndex);

// The scheme the list shows: 1 for a pooled item (index above the number of contaminants),
// else the list index + 1.
void ReadInTheInterpolationMethodFromTheComboBox(const ControlPanelModel& panel, long contaminantIndex,
                                                 long numberOfContaminants, clsGeospatialParameters& parameters);

// The user picked a method (the list index is already the new one): stores the scheme, runs
// the mode of the stored scheme, withdraws the add-to-report command when the picture shown
// depends on the method, and re-applies the rules. Nothing else is cleared.
void cmbInterpolationMethod_Click(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s = State());

// Each writes its scheme into the current contaminant's parameters and, when the Maps menu
// marks a picture the scheme cannot produce ("ProbabilityMenu", "VarianceMenu"), presses
// "GridTool" to show the block grid instead.
void NearestNeighborMode(WindowInterface& windows, ProgramState& s = State());
void InverseDistanceMode(WindowInterface& windows, ProgramState& s = State());
void OrdinaryMode(WindowInterface& windows, ProgramState& s = State());
void IndicatorMode(WindowInterface& windows, ProgramState& s = State());
void NaturalNeighborMode(WindowInterface& windows, ProgramState& s = State());

// The notice that turns the log-normal assumption off, and whether the retrieved data of the
// current item call for it (a value of 0 or below).
QString LogNormalNotice();
bool SomeDatumIsNotPositive(const ProgramState& s);

// "Assume lognormal" was clicked (the box already shows the new value). Without a workspace
// nothing happens; a retrieved datum of 0 or below turns the assumption off with a notice.
void chkAssumeLogNormal_Click(ControlPanelModel& panel, WindowInterface& windows, ProgramState& s = State());
// "Start Estimation at Depth Zero" was clicked: the program-wide flag toggles and the box
// follows it.
void chkStartEstimationAtDepthZero_Click(ControlPanelModel& panel, WindowInterface& windows,
                                         ProgramState& s = State());
// "Use only selected data." was clicked; the value itself is stored by the panel's load.
void chkUseOnlySelectedData_Click(WindowInterface& windows, ProgramState& s = State());

// The list of the contaminants a pooled item stands for: a heading row ("Name", "Matched"),
// then one row per entry of the analyte selector, "Yes" for a registered contaminant.
struct PooledContaminantGrid {
    std::vector<std::array<QString, 2>> Rows;
    // The two columns share the grid's width 0.6 / 0.4, each rounded to whole units.
    static std::array<int, 2> ColumnWidths(int gridWidth);
};
PooledContaminantGrid FillTheMultipleModelGrid(const std::vector<long>& analyteSelectorIndexes,
                                               const ProgramState& s = State());

// The verdict of CheckGeospatialParameters: an empty description when it can proceed.
struct GeospatialCheck {
    QString Description;
    bool CanProceed = true;
};

// Whether a geospatial map can be made from these parameters: every search value entered,
// each cut-off's correlation model complete, the ranges held. For the current contaminant
// (pooled false) the correlation model the "Cov" tab shows is first stored from its grid,
// so what the user typed is judged. A cut-off whose key no model carries counts as an
// incomplete model. Shows nothing.
GeospatialCheck CheckGeospatialParameters(const ControlPanelModel& panel, const clsGeospatialParameters& parameters,
                                          colBasicCorrelationModels& models, const clsIndicatorCutoffs& cutoffs,
                                          bool threeDimensional, double missingValue,
                                          const std::vector<qint32>& modelTypeMap, long cutoffCounter,
                                          bool threeDimensionalModel, bool pooled);

} // namespace uilogic
