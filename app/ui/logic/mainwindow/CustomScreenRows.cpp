#include "app/ui/logic/mainwindow/CustomScreenRows.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/dataentry/StatisticsDisplayRules.h"
#include "app/workspace/ProgramState.h"

#include <algorithm>

namespace uilogic {

namespace {

constexpr double kNoValue = -1E+20;

template <class T>
T EntryOr(const runtime::Array1<T>& a, long i, T otherwise)
{
    return i >= a.LBound() && i <= a.UBound() ? a(i) : otherwise;
}

} // namespace

double SelectRepresentativeStatistic(bool logTransformed, const runtime::Array1<double>& statistics, qint32 code)
{
    const double maximumDetect = EntryOr(statistics, 16, kNoValue);
    const double ucl = EntryOr(statistics, logTransformed ? 18 : 3, kNoValue);
    switch (code) {
    case 6: {
        const double maximum = EntryOr(statistics, 6, kNoValue);
        return maximum == kNoValue ? 0 : maximum;
    }
    case 16:
        return maximumDetect == kNoValue ? 0 : maximumDetect;
    case 17:
        return EntryOr(statistics, logTransformed ? 17 : 1, kNoValue);
    case 18:
        return maximumDetect == kNoValue || ucl == kNoValue ? 0 : ucl;
    case 20:
        return maximumDetect == kNoValue || ucl == kNoValue ? 0 : std::min(maximumDetect, ucl);
    default:
        return kNoValue;
    }
}

std::vector<CustomScreenRow> CustomScreenRows(ProgramState& s, bool griddedResult, qint32 statistic)
{
    std::vector<CustomScreenRow> rows;
    const long c = s.CurrentContaminantIndex;
    const bool pooled = c > s.NumberOfContaminants;
    const auto row = [&s](long contaminant, double concentration) {
        return CustomScreenRow{concentration, EntryOr(s.ContaminantMatchIndices, contaminant, 0L),
                               EntryOr(s.ContaminantNames, contaminant, QString())};
    };
    if (griddedResult) {
        if (pooled)
            return rows;
        runtime::Array1<double> statistics(1, StatisticCount);
        modModeling::CalculateGridValueStatistics(s.ResultValues, s.IncludeFlags, statistics);
        rows.push_back(row(c, statistics(6)));
        return rows;
    }
    if (!pooled) {
        rows.push_back(row(c, SelectRepresentativeStatistic(EntryOr(s.ContaminantIsLogTransformed, c, false),
                                                            StatisticsOfIncludedSamples(s), statistic)));
        return rows;
    }
    StatisticsTable table;
    ComputeStatistics(s, 2, table);
    runtime::Array1<double> none(1, StatisticCount);
    for (long i = 1; i <= StatisticCount; ++i)
        none(i) = kNoValue;
    for (long contaminant : StatisticsRowItems(s, 2)) {
        if (!EntryOr(s.ContaminantIsRegisteredForCurrentAnalysis, contaminant, false))
            continue;
        const runtime::Array1<double>* statistics = table.Find(contaminant);
        rows.push_back(row(contaminant, SelectRepresentativeStatistic(
                                            EntryOr(s.ContaminantIsLogTransformed, contaminant, false),
                                            statistics ? *statistics : none, statistic)));
    }
    return rows;
}

} // namespace uilogic
