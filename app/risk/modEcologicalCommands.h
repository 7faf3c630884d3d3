#pragma once

// What the Ecological menu's commands hand the ecological component of the program's state.

#include "app/workspace/ProgramState.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

namespace modEcologicalCommands {

// The analytes of "Benchmark Table" (positions 1 to n): for the pooled item of a medium (the
// current index above the number of contaminants) every matched contaminant of that medium in
// the medium's order, included or not; for a single contaminant its name when it is matched.
// No element when none qualifies.
runtime::Array1<QString> BenchmarkTableAnalytes(const ProgramState& state, qint32 medium);

// What a screen, ratio or dose window is handed: its analytes and their representative
// concentrations (positions 1 to n, in step). A contaminant without a concentration is left
// out and named with the reason in LeftOut (modRiskFunctions::LeftOutEntry); Refusal says why no window can be shown (nothing left, or a pooled
// gridded result, whose blocks hold no one contaminant's concentration).
struct WindowInput {
    runtime::Array1<QString> Analytes;
    runtime::Array1<double> Concentrations;
    QStringList LeftOut;
    QString Refusal;
};

// The matched contaminant shown, or for the pooled item of the medium every matched and
// included contaminant in the medium's order. While a gridded result is shown its included
// blocks give the concentration (the maximum for screens, the mean otherwise); else the
// included samples through the statistic code.
WindowInput ConcentrationWindowInput(ProgramState& state, bool screen, bool gridded, qint32 statistic);

// What "Benchmark Histogram" charts: positions 0 and 1, the current contaminant's name at 1
// and position 0 empty (an index outside the list leaves 1 empty too).
runtime::Array1<QString> HistogramAnalyte(const ProgramState& state);

// "No contaminant of this selection is matched ..."
QString NoMatchedContaminantText();

}  // namespace modEcologicalCommands
