#pragma once

// The variography grid of the "Cov" tab: filling it from one cut-off's variography set,
// storing it back (with the two Parameterized flags), and its full and light checks.

#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/clsSetOfVariographyParameters.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"

#include <QStringList>

namespace uilogic {

// Rows of grdVariographyParameters; column 0 holds their captions.
enum VariographyRow : int {
    VariographyNameRow = 0,
    VariographyCaptionRow,
    LagNumberRow,
    LagDistanceRow,
    LagToleranceRow,
    AngleRow,
    AngleToleranceRow,
    BandRow,
    DipRow,
    DipToleranceRow,
    ZBandRow,
};
inline constexpr int MajorDirectionColumn = 1;
inline constexpr int MinorDirectionColumn = 2;

// List indices of cmbDirection: which directions take part in the variogram.
enum DirectionChoice : int { MajorOnly = 0, MinorOnly = 1, BothDirections = 2, NeitherDirection = 3 };

// "Name", "Caption", "Lag Number", ... "ZBand": the caption of each row.
QStringList VariographyRowCaptions();
// "Major", "Minor", "Both", "Neither".
QStringList DirectionChoices();

// Writes the set into both direction columns: "Major" and "Minor" in row "Name", the
// captions, and each number that is set (the vertical rows for 3-D data only). A cell of an
// unset number is left as the caller left it.
void FillInVariographyParameters(ControlPanelModel& panel, const clsVariographyParameters& parameters,
                                 bool threeDimensional);

// Stores the grid into the set carrying the key of the cut-off position (nothing when no set
// carries it), chkUseOnlySelectedData into UseOnlySelectedDataForVariogram, and the hidden
// option boxes into the three out-flags.
void LoadVariography(const ControlPanelModel& panel, clsSetOfVariographyParameters& set, long cutoffCounter,
                     bool threeDimensional, const clsIndicatorCutoffs& cutoffs, bool& showNumberOfPairs,
                     bool& includeZeroResults, bool& includeZeroPairs);

// Stores both direction columns into one set and derives MajorDirectionParameterized and
// MinorDirectionParameterized from what was stored and from cmbDirection. Never refuses: an
// empty or non-numeric cell, and a lag number that a Long cannot hold, store -999.
void LoadVariographyParameters(const ControlPanelModel& panel, clsVariographyParameters& parameters,
                               const clsIndicatorCutoffs& cutoffs, bool threeDimensional, long cutoffCounter);

// The full check of the directions cmbDirection chooses, before a variography picture.
PanelCheck CheckVariographyParameters(const ControlPanelModel& panel, bool threeDimensional);
PanelCheck CheckParametersForSpecifiedDirection(const ControlPanelModel& panel, bool threeDimensional,
                                                bool thisIsMajor);
// The light check of one direction column: every number cell empty or numeric, and a lag
// number that a Long can hold.
PanelCheck HalfwayCheckVariographyParametersForSpecifiedDirection(const ControlPanelModel& panel,
                                                                  bool threeDimensional, bool thisIsMajor);

} // namespace uilogic
