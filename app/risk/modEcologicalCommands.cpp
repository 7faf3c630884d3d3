#include "app/risk/modEcologicalCommands.h"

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

}  // namespace modEcologicalCommands
