#pragma once

#include "app/modelling/clsErrorReport.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <string>

// What the five interpolation drivers share: the block grid's node order, the markers of a
// block without estimate, the work-folder files and the count of unestimated blocks.
//
// Block (i, j, k), each counted from 1, is node i + NumberOfX * (j - 1) + NumberOfX *
// NumberOfY * (k - 1); its centre is begin + (i - 0.5) * size along each axis.
namespace modInterpolationRuns {

// The marker the outside routines write for a node without estimate.
inline constexpr double OutsideNoEstimate = -999.0;

// An outside routine's value as the grids keep it: -999 becomes -1E+20.
double FromOutsideMarker(double value);

// The node number of block (i, j, k).
qint64 NodeNumber(qint32 i, qint32 j, qint32 k, qint32 numberOfX, qint32 numberOfY);

// True for an estimate that counts as unestimated: exactly -999 or exactly -1E+20.
bool IsUnestimated(double estimate);

// What the user is told when not one included block could be estimated.
QString NoEstimatesText();

// Counts the included blocks (nodes 1 to the upper bound of the estimates) whose estimate
// is unestimated and, when showMessages is set, tells the user:
// - every included block unestimated (also when none is included): "None of the estimates
//   where possible.  Check the parameters and try again." and success becomes false;
// - some: "There were <count> unestimated point(s) that will not be included in the
//   analysis. ..." with success untouched, told once for the same estimates (a map drawn
//   again from an unchanged estimation does not repeat it);
// - none: no message.
// Without messages success is left alone. Flags shorter than the grid raise a subscript
// fault.
void CheckForUnestimatedValues(const runtime::Array1<double>& estimates, const runtime::Array1<bool>& included,
                               bool showMessages, bool& success, qint32& unestimatedCount);

// Makes the next unestimated-points notice be told whatever was told before (a workspace
// opened or closed).
void ForgetToldUnestimatedPoints();

// CheckForUnestimatedValues with a verdict of its own: false only when it found no included
// block estimable with messages on.
bool EstimatesAreUsable(const runtime::Array1<double>& estimates, const runtime::Array1<bool>& included,
                        bool showMessages, qint32& unestimatedCount);

// Inside a catch block of a driver: records the fault being handled with the description
// "An error (<fault>) occured while setting up the model. " and WorkFolderHint().
void RecordSetUpFault(clsErrorReport& report);

// What to look at when the exchange files of the work folder cannot be written: the folder
// itself, by its path (the files in it are the program's own, no name the user knows).
QString WorkFolderHint();

// Deletes a file of the work folder; a missing file or a failure is no error: the caller
// only needs that no old output can be read as a new one.
void DeleteWorkFile(const QString& name);

// Raises the run-time fault the error trail records for an outside routine that reported a
// failure: its number by the kind of failure (file not found, past end of file, type
// mismatch, access error, out of memory, invalid argument) and the routine's own account
// as the description.
[[noreturn]] void RaiseOutsideRoutineFault(qint32 faultNumber, const std::string& message);

}  // namespace modInterpolationRuns
