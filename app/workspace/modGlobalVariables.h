#pragma once

#include "app/workspace/ProgramState.h"

#include <QDateTime>
#include <QString>

// The lifecycle of the program-wide state: InitializeGlobalVariables gives every object and
// variable of the workspace its default, ReleaseGlobalVariables closes the workspace,
// deletes its working copy and empties everything again. Both act on State() unless handed
// another ProgramState.
namespace modGlobalVariables {

// "pxa" + the characters of the date-time text (the general date form, month first) with
// blanks, "/" and ":" dropped, digits kept and every other character written as its
// decimal character code, + ".tmp". "12/15/2024 4:48:12 PM" gives "pxa12152024448128077.tmp".
QString MakeTemporaryWorkingFileName(const QString& dateTimeText);
// The name for the current date and time.
QString MakeTemporaryWorkingFileName();

// Creates an empty file in folder under a fresh temporary name and returns its path: the
// name of MakeTemporaryWorkingFileName with "." + the process's id put before ".tmp"
// ("pxa12152024448128077.4242.tmp"); when an earlier reservation within the same second
// already holds that name, "_1", "_2", ... follows the id until the file can be created
// exclusively. Throws std::runtime_error when no file can be created.
QString ReserveTemporaryWorkingFile(const QString& folder, const QDateTime& now = QDateTime::currentDateTime());

// Creates the global objects with their settings and sets the variables that have a
// default. TemporaryWorkingFile names an empty file reserved in the program folder; an
// empty file reserved by an earlier creation is removed first. Replaces whatever the state
// held, so two creations in a row leave one fresh set of objects.
void InitializeGlobalVariables(ProgramState& state = State());

// Closes the workspace database, deletes the working copy and the report copies the opening
// made, and returns every workspace variable to its empty value, except:
// ShowOnlyRegisteredContaminants, UseDefaultThreeDView, ShowNumberOfPairedPoints, ShowZeroPairedPoints and ShowZeroValuedPoints become true,
// DecisionFramework 1, and GISLayers holds two empty elements (0 and 1). ProgramVersionText,
// ShiftMode and the zoom-box corners are kept. Never fails: a database already closed or a file already gone is skipped.
void ReleaseGlobalVariables(ProgramState& state = State());

} // namespace modGlobalVariables
