#include "app/risk/modEcologicalCommands.h"

#include "app/risk/modRiskFunctions.h"

#include <vector>

namespace modEcologicalCommands {

namespace {

bool Matched(const ProgramState& state, long contaminant)
{
    const runtime::Array1<bool>& matched = state.ContaminantIsRegisteredForCurrentAnalysis;
    return contaminant >= matched.LBound() && contaminant <= matched.UBound() && matched(contaminant);
}

}  // namespace

runtime::Array1<QString> BenchmarkTableAnalytes(const ProgramState& state, qint32 medium)
{
    runtime::Array1<QString> analytes;
    const long current = state.CurrentContaminantIndex;
    if (current > state.NumberOfContaminants) {
        if (medium < 0 || medium > 9 || !state.MediaTypeContaminantArray.IsAllocated())
            return analytes;
        const long count = std::min(state.NumberOfMediaContaminants(medium),
                                    state.MediaTypeContaminantArray.UBoundPosition());
        for (long j = 1; j <= count; ++j) {
            const long c = state.MediaTypeContaminantArray(j, medium);
            if (Matched(state, c))
                analytes.Append(state.ContaminantNames(c));
        }
    } else if (current >= 1 && Matched(state, current)) {
        analytes.Append(state.ContaminantNames(current));
    }
    return analytes;
}

WindowInput ConcentrationWindowInput(ProgramState& state, bool screen, bool gridded, qint32 statistic)
{
    WindowInput input;
    const long current = state.CurrentContaminantIndex;
    const bool pooled = current > state.NumberOfContaminants;
    modRiskFunctions::SelectionConcentrations selection;
    if (pooled || (current >= 1 && Matched(state, current)))
        selection = modRiskFunctions::ConcentrationsOfSelection(state, gridded, statistic, screen ? 6 : 17);
    if (selection.PooledGrid) {
        input.Refusal = modRiskFunctions::PooledGridHasNoConcentrationText();
        return input;
    }
    if (selection.Contaminants.empty()) {
        input.Refusal = NoMatchedContaminantText();
        return input;
    }
    for (std::size_t k = 0; k < selection.Contaminants.size(); ++k) {
        const QString name = state.ContaminantNames(selection.Contaminants[k]);
        const modRiskFunctions::Representative& value = selection.Values[k];
        if (!value.Available()) {
            input.LeftOut << modRiskFunctions::LeftOutEntry(name, value);
            continue;
        }
        input.Analytes.Append(name);
        input.Concentrations.Append(value.Value);
    }
    if (!input.Analytes.IsAllocated())
        input.Refusal = modRiskFunctions::LeftOutForWantOfConcentrationText(input.LeftOut);
    return input;
}

runtime::Array1<QString> HistogramAnalyte(const ProgramState& state)
{
    runtime::Array1<QString> analyte(0, 1);
    const long current = state.CurrentContaminantIndex;
    if (current >= state.ContaminantNames.LBound() && current <= state.ContaminantNames.UBound())
        analyte(1) = state.ContaminantNames(current);
    return analyte;
}

QString NoMatchedContaminantText()
{
    return QStringLiteral("No contaminant of this selection is matched to an ecological benchmark, so no window can "
                          "be shown.");
}

}  // namespace modEcologicalCommands
