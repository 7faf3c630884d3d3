#include "app/workspace/modContaminantArrays.h"

#include <limits>
#include <stdexcept>

namespace modContaminantArrays {

namespace {

long CheckedUpperBound(long count)
{
    if (count > long(std::numeric_limits<qint32>::max()) - 9)
        throw std::overflow_error("Overflow: too many contaminants for the per-contaminant arrays");
    return count + 9;
}

template <class T>
void PreserveFromZero(runtime::Array1<T>& array, long upper)
{
    if (array.IsAllocated() && array.LBound() == 0)
        array.ReDimPreserve(upper);
    else
        array.ReDim(0, upper);
}

// Applies f to every per-contaminant array except CasNumbers and ContaminantMatchIndices.
template <class F>
void ForEachSizedArray(ProgramState& s, F&& f)
{
    f(s.ContaminantNames);
    f(s.MediaTypeOfContaminant);
    f(s.ContaminantMayBeIncluded);
    f(s.ContaminantIsIncluded);
    f(s.ContaminantIsRegisteredForCurrentAnalysis);
    f(s.ContaminantIsLogTransformed);
    f(s.CustomCleanupGoals);
    f(s.RemedialConfidenceLevels);
    f(s.CostPerBlock);
    f(s.PostRemediationConcentrations);
    f(s.PercentileRankParameters);
    f(s.EcologicalDoseCriteria);
    f(s.UseOnlySelectedData);
    f(s.SeparateNewSamples);
    f(s.NewSampleSeparationDistances);
    f(s.CurrentXLayerIndex);
    f(s.CurrentYLayerIndex);
    f(s.CurrentZLayerIndex);
}

} // namespace

void DimensionContaminantArrays(ProgramState& s)
{
    const long upper = CheckedUpperBound(s.NumberOfContaminants);
    ForEachSizedArray(s, [upper](auto& array) { array.ReDim(0, upper); });
    s.MediaTypeContaminantArray.ReDim(upper);
}

void ResizeContaminantArraysPreserve(ProgramState& s)
{
    const long upper = CheckedUpperBound(s.NumberOfContaminants);
    ForEachSizedArray(s, [upper](auto& array) { PreserveFromZero(array, upper); });
    PreserveFromZero(s.ContaminantMatchIndices, upper);
    s.MediaTypeContaminantArray.ReDimPreserve(upper);
}

void MovePooledEntriesUp(ProgramState& s)
{
    const long n = s.NumberOfContaminants;
    auto shift = [n](auto& array) {
        if (!array.IsAllocated() || array.LBound() > n || array.UBound() < n + 9)
            return;
        for (long i = n + 9; i > n; --i)
            array(i) = array(i - 1);
        using Element = typename decltype(array.ToVector())::value_type;
        array(n) = Element{};
    };
    ForEachSizedArray(s, shift);
    shift(s.CasNumbers);
    shift(s.ContaminantMatchIndices);
}

void DimensionImportFlagArrays(double count, ProgramState& s)
{
    if (!(count > 0))
        return;
    const long n = long(count);
    const long upper = CheckedUpperBound(n);
    PreserveFromZero(s.ContaminantNames, upper);
    PreserveFromZero(s.CasNumbers, n);
    s.ContaminantIsRegisteredForCurrentAnalysis.ReDim(0, n);
}

void BuildMediaContaminantLists(ProgramState& s)
{
    const long n = s.NumberOfContaminants;
    for (long m = 1; m <= 9; ++m)
        s.ContaminantNames(n + m) = QStringLiteral("All") + s.MediaData->FullMediaName(qint32(m));
    for (long i = 1; i <= n; ++i) {
        const long m = s.MediaTypeOfContaminant(i);
        if (m < 1 || m > 9)
            continue;
        const long position = ++s.NumberOfMediaContaminants(m);
        s.MediaTypeContaminantArray(position, m) = qint32(i);
    }
    for (long m = 1; m <= 9; ++m) {
        s.MediaTypeContaminantArray(s.NumberOfMediaContaminants(m) + 1, m) = qint32(n + m);
        s.NumberOfIncludedMediaContaminants(m) = 0;
    }
}

} // namespace modContaminantArrays
