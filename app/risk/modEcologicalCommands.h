#pragma once

// What the Ecological menu's commands hand the ecological component of the program's state.

#include "app/workspace/ProgramState.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace modEcologicalCommands {

// The analytes of "Benchmark Table" (positions 1 to n): for the pooled item of a medium (the
// current index above the number of contaminants) every matched contaminant of that medium in
// the medium's order, included or not; for a single contaminant its name when it is matched.
// No element when none qualifies.
runtime::Array1<QString> BenchmarkTableAnalytes(const ProgramState& state, qint32 medium);

}  // namespace modEcologicalCommands
